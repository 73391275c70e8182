<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>阈值</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>持续</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>%1 警报</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>电池放电时电量持续处于阈值或以下则发出警报</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>数值持续处于阈值或以上时发出警报</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>%1 警报阈值</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>%1 警报持续秒数</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>在桌面上通知我</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>警报开始时，桌面通知会写明该数值及导致它的程序</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>无法写入 %1：%2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>没有可存放自动启动项的主目录</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 启动的是另一个程序，因此未作更改</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>无法创建 %1：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>无法删除 %1：%2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>无法创建快捷方式（错误 %1）</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>无法从 Windows 获取“启动”文件夹</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 启动的是另一个程序或另一份副本，因此未作更改</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>无法写入 %1（错误 %2）</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>无法启用快捷方式（错误 %1）</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>无法删除 %1（错误 %2）</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>各核心 %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>交换空间</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>已提交</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>不到 1 分钟</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Minutes, abbreviated as the desktop&apos;s clock abbreviates them: &quot;45 min&quot;.</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated: &quot;2 h 05 min&quot;.</extracomment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <extracomment>The sensor or GPU the figure is read from: &quot;Reading coretemp Package id 0&quot;.</extracomment>
        <translation>读取自 %1</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>正在充电</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>正在放电</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>已充满</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>未充电</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>电池</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>交流电源</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>充满还需 %1</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>无法读取各核心的负载</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>平均负载 %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  繁忙 %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>尚未测量任何磁盘</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>启动以来 %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>无法读取系统卷</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>已用 %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>可用 %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>总容量 %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>未找到 GPU</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>已用 %1，共 %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2，共 %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>无法读取内存</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1：无</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>尚未测量任何网络接口</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>启动以来 ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>未找到温度传感器</translation>
    </message>
    <message>
        <source>high</source>
        <extracomment>The card&apos;s summary of the last two minutes: the highest figure.</extracomment>
        <translation>最高</translation>
    </message>
    <message>
        <source>mean</source>
        <extracomment>The card&apos;s summary of the last two minutes: the mean figure.</extracomment>
        <translation>平均</translation>
    </message>
    <message>
        <source>low</source>
        <extracomment>The card&apos;s summary of the last two minutes: the lowest figure.</extracomment>
        <translation>最低</translation>
    </message>
    <message>
        <source>no figure yet</source>
        <translation>暂无数据</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n 个逻辑核心</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>占用最多的程序</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>最近的警报</translation>
    </message>
    <message>
        <source>%1 %</source>
        <extracomment>A figure in a list of alerts: &quot;97 %&quot;.</extracomment>
        <translation>%1%</translation>
    </message>
    <message>
        <source>%1 s</source>
        <extracomment>How long a figure stood at its alert level: &quot;12 s&quot;.</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>%1 min %2 s</source>
        <extracomment>How long a figure stood at its alert level: &quot;3 min 20 s&quot;.</extracomment>
        <translation>%1 分 %2 秒</translation>
    </message>
    <message>
        <source>%1 for %2 so far</source>
        <extracomment>An alert that still lasts, in its card: &quot;97 % for 12 s so far&quot;.</extracomment>
        <translation>%1，已持续 %2</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1，持续 %2</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>电池状态</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>电池颜色</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>CPU 监视器</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>CPU 颜色</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>磁盘活动</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>磁盘活动颜色</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>磁盘用量 (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>磁盘颜色</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 负载</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>GPU 颜色</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>RAM 监视器</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>RAM 颜色</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>网络流量</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>网络颜色</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>温度颜色</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2，持续 %3</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1，偏低</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1，偏高</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>设置</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>退出</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>未找到温度传感器</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>未找到磁盘</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>未找到 GPU</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>无法读取温度传感器</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>无法读取磁盘计数器</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>无法读取 GPU 负载</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>读取 Intel GPU 负载需要 perf 计数器</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>读取温度失败</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>读取 GPU 失败</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>正在测量</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>无法读取网络计数器</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>读取 NVIDIA GPU 负载需要 NVML</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>选择颜色</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Korvel 设置</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>模块</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>外观</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>窗口层级：</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>启用仿玻璃效果</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>锁定小部件位置</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>悬停时显示详细信息</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>色调/不透明度：</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>圆角半径：</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>缩放比例：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>登录时启动 Korvel</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>起始位置：%1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>已有另一个程序或另一份 Korvel 以此名称在登录时启动，因此未作更改。</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>固定在桌面（最底层）</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>普通</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>常居顶端</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>系统默认</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>背景色调</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>文本颜色</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>警报</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>警报颜色</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>全屏窗口处于活动状态时隐藏</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>让点击穿透</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>要再次使用 Korvel，请从菜单再次启动它</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>不可用：再次启动 Korvel 无法找回此面板。</translation>
    </message>
</context>
</TS>
