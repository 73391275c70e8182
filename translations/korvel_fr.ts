<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Seuil</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Durée</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Alerte %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Alerter lorsque la charge reste au seuil ou en dessous pendant que la batterie se décharge</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Alerter lorsque la valeur reste au seuil ou au-dessus</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Seuil d&apos;alerte %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Durée d&apos;alerte %1 en secondes</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Me notifier sur le bureau</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Quand une alerte commence, une notification du bureau indique la valeur et les programmes en cause</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>impossible d’écrire %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>aucun dossier personnel où conserver l’entrée de démarrage automatique</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 lance un autre programme&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>impossible de créer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>impossible de supprimer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>impossible de créer un raccourci (erreur %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows n’indique aucun dossier Démarrage</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 lance un autre programme ou une autre copie&#xa0;; il est laissé tel quel</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>impossible d’écrire %1 (erreur %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>impossible d’activer le raccourci (erreur %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>impossible de supprimer %1 (erreur %2)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>Cœurs %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Espace d’échange</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Validée</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>moins d’une minute</translation>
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
        <translation>Source&#xa0;: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>En charge</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>En décharge</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Batterie pleine</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Pas en charge</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Batterie</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Sur secteur</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>%1 avant chargement complet</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>Il reste %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Impossible de lire la charge de chaque cœur</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Moyenne de charge %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  actif %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Aucun disque mesuré pour l’instant</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Depuis le lancement %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Impossible de lire le volume système</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Utilisé %1</translation>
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
        <translation>Aucun GPU trouvé</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>Utilisé %1 sur %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 sur %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Impossible de lire la mémoire</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1&#xa0;: néant</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Aucune interface mesurée pour l’instant</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Depuis le lancement ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Aucun capteur de température trouvé</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>max.</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>moy.</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>min.</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>pas encore de valeur</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n cœur logique</numerusform>
            <numerusform>%n cœurs logiques</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Principaux programmes</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Alertes récentes</translation>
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
        <translation>%1 depuis %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 pendant %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>État de la batterie</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Couleur de la batterie</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Charge du CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Couleur du CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Activité du disque</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Couleur de l’activité du disque</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Utilisation du disque (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Couleur du disque</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Charge du GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Couleur du GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Utilisation de la RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Couleur de la RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Trafic réseau</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Couleur du réseau</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Température du CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Couleur de la température</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 pendant %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, faible</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1, élevé</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>aucun capteur de température trouvé</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>aucun disque trouvé</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>aucun GPU trouvé</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>capteur de température illisible</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>impossible de lire les compteurs des disques</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>charge du GPU illisible</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>la charge d’un GPU Intel nécessite les compteurs perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>échec de la lecture de la température</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>échec de la lecture du GPU</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>mesure en cours</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>impossible de lire les compteurs réseau</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>la charge d’un GPU NVIDIA nécessite NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Choisir une couleur</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Paramètres de Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Modules</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Niveau de fenêtre&#xa0;:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Activer l’effet verre</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Verrouiller la position</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Afficher les détails au survol</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Teinte / Opacité&#xa0;:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Rayon des coins&#xa0;:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Échelle&#xa0;:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Lancer Korvel à la connexion</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Démarre dans %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Un autre programme ou une autre copie de Korvel se lance à la connexion sous ce nom&#xa0;; l’entrée est laissée telle quelle.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>Sur le bureau (en dessous)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Par défaut du système</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Teinte de fond</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Couleur d&apos;alerte</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Masquer pendant qu’une fenêtre plein écran est active</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Laisser passer les clics</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Pour retrouver Korvel, relancez-le depuis le menu</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Indisponible : relancer Korvel ne ferait pas revenir ce panneau.</translation>
    </message>
</context>
</TS>
