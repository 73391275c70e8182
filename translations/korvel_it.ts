<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Soglia</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Durata</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Avviso %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Avvisa quando la carica resta alla soglia o sotto mentre la batteria si scarica</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Avvisa quando il valore resta alla soglia o sopra</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Soglia avviso %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Durata avviso %1 in secondi</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Notificami sul desktop</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Quando inizia un avviso, una notifica sul desktop indica il valore e i programmi che lo causano</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossibile scrivere %1: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>nessuna cartella home in cui tenere la voce di avvio automatico</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 avvia un altro programma; resta invariato</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>impossibile creare %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossibile rimuovere %1: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>impossibile creare il collegamento (errore %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows non fornisce la cartella Esecuzione automatica</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 avvia un altro programma o un&apos;altra copia; resta invariato</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>impossibile scrivere %1 (errore %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>impossibile attivare il collegamento (errore %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>impossibile rimuovere %1 (errore %2)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>Core %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Swap</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Impegnata</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>meno di un minuto</translation>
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
        <translation>In carica</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>In scarica</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Completamente carica</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Non in carica</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Batteria</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Alimentazione da rete</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>%1 alla carica completa</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>%1 di autonomia</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Impossibile leggere il carico dei singoli core</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Carico medio %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  attività %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Ancora nessun disco misurato</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Dall&apos;avvio %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Impossibile leggere il volume di sistema</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Usato %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Libero %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Totale %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>Nessuna GPU trovata</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>In uso %1 di %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 di %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Impossibile leggere la memoria</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: assente</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Ancora nessuna interfaccia misurata</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Dall&apos;avvio ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Nessun sensore di temperatura trovato</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>massimo</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>media</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>minimo</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>ancora nessun valore</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n core logico</numerusform>
            <numerusform>%n core logici</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Programmi principali</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Avvisi recenti</translation>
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
        <translation>%1 da %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 per %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Stato batteria</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Colore batteria</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Monitor CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Colore CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Attività disco</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Colore attività disco</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Uso disco (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Colore disco</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Carico GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Colore GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Monitor RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Colore RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Traffico di rete</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Colore rete</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Colore temperatura</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 per %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, basso</translation>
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
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>nessun sensore di temperatura trovato</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>nessun disco trovato</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>nessuna GPU trovata</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>sensore di temperatura non leggibile</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>impossibile leggere i contatori del disco</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>carico GPU non leggibile</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>il carico GPU Intel richiede i contatori perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>lettura della temperatura non riuscita</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>lettura GPU non riuscita</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>misurazione in corso</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>impossibile leggere i contatori di rete</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>il carico GPU NVIDIA richiede NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Seleziona colore</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Impostazioni di Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduli</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Aspetto</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Livello finestra:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Abilita effetto vetro</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Blocca la posizione</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Mostra dettagli al passaggio del mouse</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Tinta / Opacità:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Raggio angoli:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Scala:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Lingua:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Avvia Korvel all&apos;accesso</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Si avvia in %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Un altro programma o un&apos;altra copia di Korvel si avvia all&apos;accesso con questo nome; la voce resta invariata.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>Sul desktop (sotto le finestre)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Sempre in primo piano</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Predefinita di sistema</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Tinta dello sfondo</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Colore del testo</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Avvisi</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Colore avviso</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Nascondi mentre è attiva una finestra a schermo intero</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Lascia passare i clic</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Per raggiungere di nuovo Korvel, avvialo di nuovo dal menu</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Non disponibile: avviare di nuovo Korvel non riporterebbe questo pannello.</translation>
    </message>
</context>
</TS>
