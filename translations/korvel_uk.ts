<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Поріг</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Тривалість</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Сповіщення %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Сповіщати, коли заряд тримається на порозі або нижче під час розряджання акумулятора</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Сповіщати, коли значення тримається на порозі або вище</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Поріг сповіщення %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Тривалість сповіщення %1 у секундах</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> с</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Сповіщати мене на робочому столі</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Коли починається сповіщення, повідомлення на робочому столі називає показник і програми, що його спричинили</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не вдалося записати %1: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>немає домашньої теки для запису автозапуску</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 запускає іншу програму; файл залишено як є</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>не вдалося створити %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>не вдалося вилучити %1: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>не вдалося створити ярлик (помилка %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows не вказує папку «Автозавантаження»</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 запускає іншу програму або копію; ярлик залишено як є</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>не вдалося записати %1 (помилка %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>не вдалося ввімкнути ярлик (помилка %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>не вдалося вилучити %1 (помилка %2)</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>Ядра %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Підкачка</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Виділено</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>менше хвилини</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Minutes, abbreviated as the desktop&apos;s clock abbreviates them: &quot;45 min&quot;.</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated: &quot;2 h 05 min&quot;.</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <extracomment>The sensor or GPU the figure is read from: &quot;Reading coretemp Package id 0&quot;.</extracomment>
        <translation>Джерело: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряджається</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Розряджається</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Повністю заряджено</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Не заряджається</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Акумулятор</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Живлення від мережі</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>До повного заряджання %1</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>До розряджання %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Не вдається прочитати навантаження ядер</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Середнє навантаження %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  зайнятий %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Диски ще не виміряно</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>Від запуску %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Не вдається прочитати системний том</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Зайнято %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Вільно %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Усього %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>GPU не знайдено</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>Зайнято %1 з %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 з %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Не вдається прочитати дані про пам&apos;ять</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: немає</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Інтерфейси ще не виміряно</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>Від запуску ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Датчик температури не знайдено</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>макс.</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>сер.</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>мін.</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>даних поки немає</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n логічне ядро</numerusform>
            <numerusform>%n логічні ядра</numerusform>
            <numerusform>%n логічних ядер</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Основні програми</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Останні сповіщення</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A figure in a list of alerts: &quot;97 %&quot;.</extracomment>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long a figure stood at its alert level: &quot;12 s&quot;.</extracomment>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>How long a figure stood at its alert level: &quot;3 min 20 s&quot;.</extracomment>
        <translation>%1 хв %2 с</translation>
    </message>
    <message>
        <source>%1 for %2 so far</source>
        <extracomment>An alert that still lasts, in its card: &quot;97 % for 12 s so far&quot;.</extracomment>
        <translation>%1 уже %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 протягом %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Стан акумулятора</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Колір акумулятора</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Навантаження CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Колір CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Активність дисків</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Колір активності дисків</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Використання диска (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Колір диска</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Навантаження GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Колір GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Використання RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Колір RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Мережевий трафік</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Колір мережі</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Температура CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Колір температури</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 протягом %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, низький рівень</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1, високий рівень</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>Параметри</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Вийти</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>датчик температури не знайдено</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>дисків не знайдено</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>GPU не знайдено</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>не вдається прочитати датчик температури</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>не вдається прочитати лічильники дисків</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>не вдається прочитати навантаження GPU</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>для читання навантаження GPU Intel потрібні лічильники perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>помилка читання температури</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>помилка читання GPU</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>триває вимірювання</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>не вдається прочитати лічильники мережі</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>для читання навантаження GPU NVIDIA потрібна бібліотека NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Вибір кольору</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Параметри Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модулі</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Оформлення</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Рівень вікна:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Імітація скла</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Заблокувати положення</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Подробиці при наведенні</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Непрозорість тла:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Радіус кутів:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Мова:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Запускати Korvel під час входу в систему</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Запускається в теці %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Під цією назвою під час входу в систему вже запускається інша програма або копія Korvel; її залишено як є.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>На стільниці (під вікнами)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Поверх усіх вікон</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Як у системі</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Відтінок тла</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Колір тексту</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Сповіщення</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Колір сповіщення</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Приховувати, поки активне повноекранне вікно</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Пропускати клацання</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Щоб повернутися до Korvel, знову запустіть його з меню</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Недоступно: повторний запуск Korvel не поверне цю панель.</translation>
    </message>
</context>
</TS>
