<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Umbral</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Duración</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Alerta de %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Alertar cuando la carga se mantiene en el umbral o por debajo mientras la batería se descarga</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Alertar cuando el valor se mantiene en el umbral o por encima</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Umbral de alerta de %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Duración de alerta de %1 en segundos</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Notificarme en el escritorio</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Cuando empieza una alerta, una notificación del escritorio indica el valor y los programas que la causan</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>no se puede escribir %1: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>no hay ninguna carpeta personal donde guardar la entrada de inicio automático</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 inicia otro programa; no se modificará</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>no se puede eliminar %1: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>no se puede crear el acceso directo (error %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows no proporciona ninguna carpeta Inicio</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 inicia otro programa u otra copia; no se modificará</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>no se puede escribir %1 (error %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>no se puede activar el acceso directo (error %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>no se puede eliminar %1 (error %2)</translation>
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
        <translation>Intercambio</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Confirmada</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>menos de un minuto</translation>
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
        <translation>Fuente: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Cargando</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Cargada completamente</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>No está cargando</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Batería</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Conectado a la corriente</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>%1 hasta la carga completa</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>%1 restante</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>No se puede leer la carga de cada núcleo</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Media de carga %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  ocupado %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Aún no se ha medido ningún disco</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Desde el inicio %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>No se puede leer el volumen del sistema</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>En uso %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Libre %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Total %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>No se ha encontrado ninguna GPU</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>En uso %1 de %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 de %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>No se puede leer la memoria</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: no hay</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Aún no se ha medido ninguna interfaz</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Desde el inicio ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>No se ha encontrado ningún sensor de temperatura</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>máximo</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>media</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>mínimo</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>aún sin datos</translation>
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
        <translation>Programas principales</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Alertas recientes</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A figure in a list of alerts: &quot;97 %&quot;.</extracomment>
        <translation>%1 %</translation>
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
        <translation>%1 desde hace %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 durante %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Estado de la batería</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Color de batería</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Monitor de CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Color de CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Actividad de disco</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Color de actividad de disco</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Uso de disco (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Color de disco</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carga de la GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Color de GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Monitor de RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Color de RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Tráfico de red</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Color de red</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura de la CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Color de temperatura</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 durante %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, bajo</translation>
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
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>no se ha encontrado ningún sensor de temperatura</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>no se ha encontrado ningún disco</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>no se ha encontrado ninguna GPU</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>no se puede leer el sensor de temperatura</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>no se pueden leer los contadores de disco</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>no se puede leer la carga de la GPU</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>la carga de una GPU Intel requiere los contadores de perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>error al leer la temperatura</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>error al leer la GPU</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>midiendo</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>no se pueden leer los contadores de red</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>la carga de una GPU NVIDIA requiere NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Seleccionar color</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Configuración de Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Módulos</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Diseño</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Nivel de ventana:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Activar efecto cristal</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Bloquear posición del widget</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Mostrar detalles al pasar el ratón</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Tinte / Opacidad:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Radio de esquina:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Escala de tamaño:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Iniciar Korvel al iniciar sesión</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Se inicia en %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Otro programa u otra copia de Korvel se inicia con este nombre al iniciar sesión; no se modificará.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>Anclado al escritorio (debajo)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Siempre encima</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Predeterminado del sistema</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Tinte de fondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Color del texto</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Alertas</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Color de alerta</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Ocultar mientras haya una ventana a pantalla completa activa</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Dejar pasar los clics</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Para volver a Korvel, inícielo de nuevo desde el menú</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>No disponible: iniciar Korvel de nuevo no traería de vuelta este widget.</translation>
    </message>
</context>
</TS>
