<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>Порог</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>Оповещение %1</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>Оповещать, когда заряд держится на пороге или ниже при разрядке батареи</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>Оповещать, когда значение держится на пороге или выше</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>Порог оповещения %1</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>Длительность оповещения %1 в секундах</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> с</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>Уведомлять на рабочем столе</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>Когда начинается оповещение, уведомление на рабочем столе называет показатель и программы, вызвавшие его</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>не удалось записать %1: %2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>нет домашней папки для записи автозапуска</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 запускает другую программу; файл оставлен как есть</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>не удалось создать %1: %2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>не удалось удалить %1: %2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>не удалось создать ярлык (ошибка %1)</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows не указывает папку «Автозагрузка»</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 запускает другую программу или копию; ярлык оставлен как есть</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>не удалось записать %1 (ошибка %2)</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>не удалось включить ярлык (ошибка %1)</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>не удалось удалить %1 (ошибка %2)</translation>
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
        <translation>Подкачка</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>Выделено</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>меньше минуты</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Minutes, abbreviated as the desktop&apos;s clock abbreviates them: &quot;45 min&quot;.</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated: &quot;2 h 05 min&quot;.</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <extracomment>The sensor or GPU the figure is read from: &quot;Reading coretemp Package id 0&quot;.</extracomment>
        <translation>Источник: %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>Заряжается</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>Разряжается</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>Полностью заряжена</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>Не заряжается</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>Батарея</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>Питание от сети</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>До полной зарядки %1</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>До разрядки %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>Не удаётся прочитать загрузку ядер</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>Средняя загрузка %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  занят %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>Диски ещё не измерены</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>С запуска %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>Не удаётся прочитать системный том</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>Занято %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>Свободно %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>Всего %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>GPU не найден</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>Занято %1 из %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 из %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>Не удаётся прочитать данные о памяти</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1: нет</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>Интерфейсы ещё не измерены</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>С запуска ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>Датчик температуры не найден</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>макс.</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>сред.</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>мин.</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>данных пока нет</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n логическое ядро</numerusform>
            <numerusform>%n логических ядра</numerusform>
            <numerusform>%n логических ядер</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>Основные программы</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>Последние оповещения</translation>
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
        <translation>%1 мин %2 с</translation>
    </message>
    <message>
        <source>%1 for %2 so far</source>
        <extracomment>An alert that still lasts, in its card: &quot;97 % for 12 s so far&quot;.</extracomment>
        <translation>%1 уже %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1 в течение %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>Состояние батареи</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>Цвет батареи</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>Загрузка CPU</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>Цвет CPU</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>Активность дисков</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>Цвет активности дисков</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>Использование диска (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>Цвет диска</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>Загрузка GPU</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>Цвет GPU</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>Использование RAM</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>Цвет RAM</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>Сетевой трафик</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>Цвет сети</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>Температура CPU</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>Цвет температуры</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2 в течение %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1, низкий уровень</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1, высокий уровень</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>датчик температуры не найден</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>диски не найдены</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>GPU не найден</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>не удаётся прочитать датчик температуры</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>не удаётся прочитать счётчики дисков</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>не удаётся прочитать загрузку GPU</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>для чтения загрузки GPU Intel нужны счётчики perf</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>ошибка чтения температуры</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>ошибка чтения GPU</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>идёт измерение</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>не удаётся прочитать счётчики сети</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>для чтения загрузки GPU NVIDIA нужна библиотека NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>Выбор цвета</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Параметры Korvel</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>Модули</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Оформление</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>Уровень окна:</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>Имитация стекла</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>Закрепить положение</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>Подробности при наведении</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>Непрозрачность фона:</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>Радиус углов:</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>Масштаб:</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>Запускать Korvel при входе в систему</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>Запускается в папке %1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>Под этим именем при входе в систему уже запускается другая программа или копия Korvel; она оставлена как есть.</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>На рабочем столе (позади)</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>Поверх всех окон</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>Как в системе</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>Оттенок фона</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>Цвет текста</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>Оповещения</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>Цвет оповещения</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>Скрывать, пока активно полноэкранное окно</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>Пропускать щелчки</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Чтобы вернуться к Korvel, снова запустите его из меню</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>Недоступно: повторный запуск Korvel не вернёт эту панель.</translation>
    </message>
</context>
</TS>
