<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Schwelle</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>%1-Warnung</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Warnen, wenn die Ladung beim Entladen des Akkus auf oder unter der Schwelle bleibt</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Warnen, wenn der Wert auf oder über der Schwelle bleibt</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>%1-Warnschwelle</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>%1-Warndauer in Sekunden</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Auf dem Desktop benachrichtigen</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Beginnt eine Warnung, nennt eine Desktop-Benachrichtigung den Wert und die Programme dahinter</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>kein Persönlicher Ordner für den Autostart-Eintrag vorhanden</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 startet ein anderes Programm und bleibt unverändert</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 kann nicht erstellt werden: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 kann nicht entfernt werden: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>Verknüpfung kann nicht erstellt werden (Fehler %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows nennt keinen Autostart-Ordner</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 startet ein anderes Programm oder eine andere Kopie und bleibt unverändert</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>%1 kann nicht geschrieben werden (Fehler %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>Verknüpfung kann nicht aktiviert werden (Fehler %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>%1 kann nicht entfernt werden (Fehler %2)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>Kerne %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Auslagerungsspeicher</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Zugesichert</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>weniger als eine Minute</translation>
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
        <translation>Quelle: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Wird entladen</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Vollständig geladen</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Wird nicht geladen</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Akku</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Netzbetrieb</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>%1 bis vollständig geladen</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>Noch %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Die Auslastung der einzelnen Kerne kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Durchschnittslast %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  aktiv %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Noch kein Datenträger gemessen</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Seit Programmstart %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Das Systemlaufwerk kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Belegt %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Frei %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Gesamt %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>Keine GPU gefunden</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>Belegt %1 von %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 von %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Der Arbeitsspeicher kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: nicht vorhanden</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Noch keine Schnittstelle gemessen</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Seit Programmstart ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Kein Temperatursensor gefunden</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>Max.</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>Mittel</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>Min.</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>noch kein Wert</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n logischer Kern</numerusform>
            <numerusform>%n logische Kerne</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Top-Programme</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Letzte Warnungen</translation>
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
        <translation>%1 seit %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 für %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Akkustatus</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Akkufarbe</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>CPU-Auslastung</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>CPU-Farbe</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Datenträgeraktivität</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Datenträger-Aktivitätsfarbe</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Datenträgerbelegung (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Datenträgerfarbe</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU-Auslastung</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>GPU-Farbe</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>RAM-Belegung</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>RAM-Farbe</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Netzwerkverkehr</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Netzwerkfarbe</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU-Temperatur</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Temperaturfarbe</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 für %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, niedrig</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1, hoch</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>kein Temperatursensor gefunden</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>kein Datenträger gefunden</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>keine GPU gefunden</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>Temperatursensor nicht lesbar</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>Datenträgerzähler können nicht gelesen werden</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>GPU-Auslastung nicht lesbar</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>Intel-GPU-Auslastung erfordert perf-Zähler</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>Lesen der Temperatur fehlgeschlagen</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>Lesen der GPU fehlgeschlagen</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>wird gemessen</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>Netzwerkzähler können nicht gelesen werden</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>NVIDIA-GPU-Auslastung erfordert NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Farbe auswählen</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Korvel-Einstellungen</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Module</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Fensterebene:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Glaseffekt aktivieren</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Position sperren</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Details beim Überfahren anzeigen</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Tönung / Deckkraft:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Eckenradius:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Skalierung:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Korvel bei der Anmeldung starten</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Startet in %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Unter diesem Namen startet bei der Anmeldung bereits ein anderes Programm oder eine andere Kopie von Korvel; der Eintrag bleibt unverändert.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>Auf dem Desktop (unten)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Immer im Vordergrund</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Systemvoreinstellung</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Hintergrundtönung</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Warnungen</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Warnfarbe</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Ausblenden, solange ein Vollbildfenster aktiv ist</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Klicks durchlassen</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Um Korvel wieder zu erreichen, starten Sie es erneut aus dem Menü</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Nicht verfügbar: Ein erneuter Start von Korvel führte nicht hierher zurück.</translation>
    </message>
</context>
</TS>
