<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Próg</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Czas</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Alert %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Ostrzegaj, gdy naładowanie pozostaje na progu lub poniżej podczas rozładowywania baterii</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Ostrzegaj, gdy wartość pozostaje na progu lub powyżej</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Próg alertu %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Czas alertu %1 w sekundach</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Powiadamiaj mnie na pulpicie</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Gdy zaczyna się alert, powiadomienie na pulpicie podaje wartość i programy, które go wywołały</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>brak katalogu domowego, w którym można umieścić wpis automatycznego uruchamiania</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 uruchamia inny program; pozostaje bez zmian</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>nie można utworzyć %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>nie można usunąć %1: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>nie można utworzyć skrótu (błąd %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows nie udostępnia folderu Autostart</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 uruchamia inny program lub inną kopię; pozostaje bez zmian</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>nie można zapisać %1 (błąd %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>nie można włączyć skrótu (błąd %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>nie można usunąć %1 (błąd %2)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>Rdzenie %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Przestrzeń wymiany</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Zadeklarowana</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>poniżej minuty</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Minutes, abbreviated as the desktop&apos;s clock abbreviates them: &quot;45 min&quot;.</extracomment>
        <translation>%1 min</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated: &quot;2 h 05 min&quot;.</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <extracomment>The sensor or GPU the figure is read from: &quot;Reading coretemp Package id 0&quot;.</extracomment>
        <translation>Źródło: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Ładowanie</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Rozładowywanie</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>W pełni naładowana</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Nie jest ładowana</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Bateria</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Zasilanie sieciowe</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>Do pełnego naładowania: %1</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>Pozostało: %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Nie można odczytać obciążenia poszczególnych rdzeni</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Średnie obciążenie %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  aktywność %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Nie zmierzono jeszcze żadnego dysku</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Od uruchomienia %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Nie można odczytać woluminu systemowego</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Zajęte %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Wolne %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Łącznie %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>Nie znaleziono GPU</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>W użyciu %1 z %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1: %2 z %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Nie można odczytać pamięci</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: brak</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Nie zmierzono jeszcze żadnego interfejsu</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Od uruchomienia ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Nie znaleziono czujnika temperatury</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>maksimum</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>średnia</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>minimum</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>jeszcze brak danych</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n rdzeń logiczny</numerusform>
            <numerusform>%n rdzenie logiczne</numerusform>
            <numerusform>%n rdzeni logicznych</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Główne programy</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Ostatnie alerty</translation>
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
        <translation>%1 od %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 przez %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Stan baterii</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Kolor baterii</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Monitor CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Kolor CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Aktywność dysku</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Kolor aktywności dysku</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Użycie dysku (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Kolor dysku</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Obciążenie GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Kolor GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Monitor RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Kolor RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Ruch sieciowy</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Kolor sieci</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Temperatura CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Kolor temperatury</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 przez %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, niski poziom</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1, wysoki poziom</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>nie znaleziono czujnika temperatury</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>nie znaleziono dysku</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>nie znaleziono GPU</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>nie można odczytać czujnika temperatury</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>nie można odczytać liczników dysku</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>nie można odczytać obciążenia GPU</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>obciążenie GPU Intel wymaga liczników perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>odczyt temperatury się nie powiódł</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>odczyt GPU się nie powiódł</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>trwa pomiar</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>nie można odczytać liczników sieci</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>obciążenie GPU NVIDIA wymaga NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Wybierz kolor</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Ustawienia programu Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Moduły</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Wygląd</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Poziom okna:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Włącz efekt szkła</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Zablokuj położenie</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Szczegóły po najechaniu kursorem</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Zabarwienie / krycie:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Promień narożników:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Skalowanie:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Język:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Uruchamiaj Korvel po zalogowaniu</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Uruchamia się w %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Inny program lub inna kopia programu Korvel uruchamia się po zalogowaniu pod tą nazwą; wpis pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>Na pulpicie (pod oknami)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Normalny</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Zawsze na wierzchu</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Domyślny systemowy</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Zabarwienie tła</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Kolor tekstu</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Alerty</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Kolor alertu</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Ukrywaj, gdy aktywne jest okno pełnoekranowe</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Przepuszczaj kliknięcia</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Aby wrócić do Korvela, uruchom go ponownie z menu</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Niedostępne: ponowne uruchomienie Korvela nie przywróciłoby tego panelu.</translation>
    </message>
</context>
</TS>
