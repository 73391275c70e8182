<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Limite</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Duração</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Alerta de %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Alertar quando a carga ficar no limite ou abaixo dele enquanto a bateria descarrega</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Alertar quando o valor ficar no limite ou acima dele</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Limite do alerta de %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Duração do alerta de %1 em segundos</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Notificar-me na área de trabalho</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Quando um alerta começa, uma notificação da área de trabalho mostra o valor e os programas que o causam</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>não é possível gravar %1: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>não há pasta pessoal onde guardar a entrada de início automático</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 inicia outro programa; ele não será alterado</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>não é possível criar %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>não é possível remover %1: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>não é possível criar o atalho (erro %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>O Windows não fornece a pasta Inicializar</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 inicia outro programa ou cópia; ele não será alterado</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>não é possível gravar %1 (erro %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>não é possível ativar o atalho (erro %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>não é possível remover %1 (erro %2)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>Núcleos %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>menos de um minuto</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Minutes, abbreviated as the desktop&apos;s clock abbreviates them: &quot;45 min&quot;.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated: &quot;2 h 05 min&quot;.</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <extracomment>The sensor or GPU the figure is read from: &quot;Reading coretemp Package id 0&quot;.</extracomment>
        <translation>Fonte: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Carregando</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descarregando</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Carga completa</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Não está carregando</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Ligado na tomada</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>%1 até a carga completa</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>%1 até descarregar</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Não é possível ler a carga de cada núcleo</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Carga média %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  ocupado %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Nenhum disco medido ainda</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Desde o início %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Não é possível ler o volume do sistema</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Em uso %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Livre %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>Nenhuma GPU encontrada</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>Em uso %1 de %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Não é possível ler a memória</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: não há</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Nenhuma interface medida ainda</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Desde o início ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Nenhum sensor de temperatura encontrado</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>máximo</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>média</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>ainda sem dados</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n núcleo lógico</numerusform>
            <numerusform>%n núcleos lógicos</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Principais programas</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Alertas recentes</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A figure in a list of alerts: &quot;97 %&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long a figure stood at its alert level: &quot;12 s&quot;.</extracomment>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>How long a figure stood at its alert level: &quot;3 min 20 s&quot;.</extracomment>
        <translation>%1 min %2 s</translation>
    </message>
    <message>
        <source>%1 for %2 so far</source>
        <extracomment>An alert that still lasts, in its card: &quot;97 % for 12 s so far&quot;.</extracomment>
        <translation>%1 há %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 por %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Estado da bateria</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Cor da bateria</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Monitor de CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Cor da CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Atividade do disco</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Cor da atividade do disco</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Uso do disco (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Cor do disco</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carga da GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Cor da GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Monitor de RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Cor da RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Tráfego de rede</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Cor da rede</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura da CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Cor da temperatura</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 por %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, baixo</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1, alto</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>nenhum sensor de temperatura encontrado</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>nenhum disco encontrado</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>nenhuma GPU encontrada</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>não é possível ler o sensor de temperatura</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>não é possível ler os contadores do disco</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>não é possível ler a carga da GPU</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>a carga da GPU Intel requer os contadores do perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>falha ao ler a temperatura</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>falha ao ler a GPU</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>medindo</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>não é possível ler os contadores de rede</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>a carga da GPU NVIDIA requer NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Selecionar cor</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Configurações do Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Design</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Nível da janela:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Ativar efeito de vidro</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Bloquear posição do widget</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Mostrar detalhes ao passar o mouse</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Tom / Opacidade:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Raio dos cantos:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Escala de tamanho:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Abrir o Korvel ao iniciar a sessão</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Inicia em %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Outro programa ou cópia do Korvel é aberto com este nome ao iniciar a sessão; ele não será alterado.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>Fixado na área de trabalho</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Sempre no topo</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Padrão do sistema</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Tom do fundo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Cor do texto</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Cor do alerta</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Ocultar enquanto uma janela em tela cheia estiver ativa</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Deixar os cliques passarem</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Para voltar ao Korvel, inicie-o de novo pelo menu</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Indisponível: iniciar o Korvel de novo não traria este widget de volta.</translation>
    </message>
</context>
</TS>
