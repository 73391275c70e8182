<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>AlertsTab</name>
    <message>
        <source>Level</source>
        <extracomment>Heads the column of the level at which each figure alerts.</extracomment>
        <translation>しきい値</translation>
    </message>
    <message>
        <source>For</source>
        <extracomment>Heads the column of how long a figure must stay at its level before it alerts.</extracomment>
        <translation>継続時間</translation>
    </message>
    <message>
        <source>%1 alert</source>
        <extracomment>A figure&apos;s alert switch: &quot;CPU alert&quot;.</extracomment>
        <translation>%1 アラート</translation>
    </message>
    <message>
        <source>Alert when the charge stays at or below the level while the battery discharges</source>
        <translation>バッテリーの放電中に残量がしきい値以下のままのときに警告</translation>
    </message>
    <message>
        <source>Alert when the figure stays at or above the level</source>
        <translation>値がしきい値以上のままのときに警告</translation>
    </message>
    <message>
        <source>%1 alert level</source>
        <extracomment>A screen reader&apos;s name for the level box of a figure&apos;s alert: &quot;CPU alert level&quot;.</extracomment>
        <translation>%1 アラートのしきい値</translation>
    </message>
    <message>
        <source>%1 alert seconds</source>
        <extracomment>A screen reader&apos;s name for the seconds box of a figure&apos;s alert: &quot;CPU alert seconds&quot;.</extracomment>
        <translation>%1 アラートの継続秒数</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>The unit after the number of seconds a figure must stay at its level: &quot;10 s&quot;.</extracomment>
        <translation> 秒</translation>
    </message>
    <message>
        <source>Notify me on the desktop</source>
        <translation>デスクトップに通知する</translation>
    </message>
    <message>
        <source>When an alert starts, a desktop notification names the figure and the programs behind it</source>
        <translation>アラートが始まると、デスクトップ通知にその値と原因のプログラムを表示します</translation>
    </message>
</context>
<context>
    <name>Autostart</name>
    <message>
        <source>cannot write %1: %2</source>
        <translation>%1 に書き込めません：%2</translation>
    </message>
    <message>
        <source>no home directory to keep the autostart entry in</source>
        <translation>自動起動エントリーを置くホームディレクトリがありません</translation>
    </message>
    <message>
        <source>%1 starts another program; it is left as it is</source>
        <translation>%1 は別のプログラムを起動するため、変更していません</translation>
    </message>
    <message>
        <source>cannot make %1: %2</source>
        <translation>%1 を作成できません：%2</translation>
    </message>
    <message>
        <source>cannot remove %1: %2</source>
        <translation>%1 を削除できません：%2</translation>
    </message>
    <message>
        <source>cannot make a shortcut (error %1)</source>
        <translation>ショートカットを作成できません（エラー %1）</translation>
    </message>
    <message>
        <source>Windows gives no Startup folder</source>
        <translation>Windows からスタートアップフォルダーを取得できません</translation>
    </message>
    <message>
        <source>%1 starts another program or copy; it is left as it is</source>
        <translation>%1 は別のプログラムまたは別のコピーを起動するため、変更していません</translation>
    </message>
    <message>
        <source>cannot write %1 (error %2)</source>
        <translation>%1 に書き込めません（エラー %2）</translation>
    </message>
    <message>
        <source>cannot switch the shortcut on (error %1)</source>
        <translation>ショートカットを有効にできません（エラー %1）</translation>
    </message>
    <message>
        <source>cannot remove %1 (error %2)</source>
        <translation>%1 を削除できません（エラー %2）</translation>
    </message>
</context>
<context>
    <name>Card</name>
    <message>
        <source>Cores %1</source>
        <extracomment>Before each core&apos;s load on the CPU&apos;s card: &quot;Cores 12% 3% 40% 7%&quot;.</extracomment>
        <translation>各コア %1</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>スワップ</translation>
    </message>
    <message>
        <source>Commit</source>
        <translation>コミット済み</translation>
    </message>
    <message>
        <source>under a minute</source>
        <extracomment>The battery&apos;s time to full or empty, when it is less than a minute.</extracomment>
        <translation>1 分未満</translation>
    </message>
    <message>
        <source>%1 min</source>
        <extracomment>Minutes, abbreviated as the desktop&apos;s clock abbreviates them: &quot;45 min&quot;.</extracomment>
        <translation>%1 分</translation>
    </message>
    <message>
        <source>%1 h %2 min</source>
        <extracomment>Hours and minutes, abbreviated: &quot;2 h 05 min&quot;.</extracomment>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message>
        <source>Reading %1</source>
        <extracomment>The sensor or GPU the figure is read from: &quot;Reading coretemp Package id 0&quot;.</extracomment>
        <translation>%1 から読み取り</translation>
    </message>
    <message>
        <source>Charging</source>
        <translation>充電中</translation>
    </message>
    <message>
        <source>Discharging</source>
        <translation>放電中</translation>
    </message>
    <message>
        <source>Full</source>
        <translation>満充電</translation>
    </message>
    <message>
        <source>Not charging</source>
        <extracomment>Plugged in, but the battery neither charges nor drains.</extracomment>
        <translation>充電していません</translation>
    </message>
    <message>
        <source>Battery</source>
        <extracomment>The battery&apos;s state when the system does not say it.</extracomment>
        <translation>バッテリー</translation>
    </message>
    <message>
        <source>AC</source>
        <extracomment>A machine on mains power, without a battery (as &quot;AC&quot; on the panel).</extracomment>
        <translation>AC 電源</translation>
    </message>
    <message>
        <source>%1 to full</source>
        <extracomment>The time the battery needs until it is full: &quot;1 h 20 min to full&quot;.</extracomment>
        <translation>満充電まで %1</translation>
    </message>
    <message>
        <source>%1 to empty</source>
        <extracomment>The time the battery lasts until it is empty: &quot;2 h 05 min to empty&quot;.</extracomment>
        <translation>残り %1</translation>
    </message>
    <message>
        <source>Each core&apos;s load cannot be read</source>
        <translation>各コアの負荷を読み取れません</translation>
    </message>
    <message>
        <source>Load average %1, %2, %3</source>
        <translation>平均負荷 %1, %2, %3</translation>
    </message>
    <message>
        <source>%1  %2  busy %3%</source>
        <extracomment>A disk&apos;s line: its name, &quot;R 1.2M/s W 340.0K/s&quot;, and the share of the last second in which it was busy.</extracomment>
        <translation>%1  %2  稼働率 %3%</translation>
    </message>
    <message>
        <source>No disk measured yet</source>
        <translation>まだディスクを計測していません</translation>
    </message>
    <message>
        <source>Since start %1</source>
        <extracomment>The bytes read and written since the panel started: &quot;Since start R 1.2G W 30.0M&quot;.</extracomment>
        <translation>起動以降 %1</translation>
    </message>
    <message>
        <source>The system volume cannot be read</source>
        <translation>システムボリュームを読み取れません</translation>
    </message>
    <message>
        <source>Used %1</source>
        <translation>使用領域 %1</translation>
    </message>
    <message>
        <source>Free %1</source>
        <translation>空き領域 %1</translation>
    </message>
    <message>
        <source>Total %1</source>
        <translation>容量 %1</translation>
    </message>
    <message>
        <source>No GPU found</source>
        <translation>GPU が見つかりません</translation>
    </message>
    <message>
        <source>Used %1 of %2</source>
        <extracomment>The memory in use, of all there is: &quot;Used 3.2 GiB of 15.5 GiB&quot;.</extracomment>
        <translation>使用中 %1 / %2</translation>
    </message>
    <message>
        <source>%1 %2 of %3</source>
        <extracomment>%1 is &quot;Swap&quot; (Linux) or &quot;Commit&quot; (Windows&apos; commit charge): &quot;Swap 0.5 GiB of 2.0 GiB&quot;.</extracomment>
        <translation>%1 %2 / %3</translation>
    </message>
    <message>
        <source>Memory cannot be read</source>
        <translation>メモリを読み取れません</translation>
    </message>
    <message>
        <source>%1: none</source>
        <extracomment>%1 is &quot;Swap&quot; or &quot;Commit&quot;: the machine has none of it.</extracomment>
        <translation>%1：なし</translation>
    </message>
    <message>
        <source>No interface measured yet</source>
        <translation>まだインターフェイスを計測していません</translation>
    </message>
    <message>
        <source>Since start ↓%1 ↑%2</source>
        <extracomment>The bytes received and sent since the panel started: &quot;Since start ↓1.2G ↑30.0M&quot;.</extracomment>
        <translation>起動以降 ↓%1 ↑%2</translation>
    </message>
    <message>
        <source>No temperature sensor found</source>
        <translation>温度センサーが見つかりません</translation>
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
        <translation>まだデータなし</translation>
    </message>
    <message numerus="yes">
        <source>%n logical cores</source>
        <translation>
            <numerusform>%n 個の論理コア</numerusform>
        </translation>
    </message>
    <message>
        <source>Top programs</source>
        <extracomment>Above the programs that use the most of the CPU or the memory, on their cards.</extracomment>
        <translation>上位のプログラム</translation>
    </message>
    <message>
        <source>Recent alerts</source>
        <extracomment>Above a figure&apos;s last alerts, on its card.</extracomment>
        <translation>最近のアラート</translation>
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
        <translation>%1、%2 継続中</translation>
    </message>
    <message>
        <source>%1 for %2</source>
        <extracomment>An alert that is over, in its card: &quot;97 % for 12 s&quot;.</extracomment>
        <translation>%1、%2 継続</translation>
    </message>
</context>
<context>
    <name>Module</name>
    <message>
        <source>Battery Status</source>
        <translation>バッテリー状態</translation>
    </message>
    <message>
        <source>Bat Color</source>
        <translation>バッテリーの色</translation>
    </message>
    <message>
        <source>CPU Monitor</source>
        <translation>CPU モニター</translation>
    </message>
    <message>
        <source>CPU Color</source>
        <translation>CPU の色</translation>
    </message>
    <message>
        <source>Disk Activity</source>
        <translation>ディスクアクティビティ</translation>
    </message>
    <message>
        <source>Disk Activity Color</source>
        <translation>ディスクアクティビティの色</translation>
    </message>
    <message>
        <source>Disk Usage (%1)</source>
        <translation>ディスク使用量 (%1)</translation>
    </message>
    <message>
        <source>Disk Color</source>
        <translation>ディスクの色</translation>
    </message>
    <message>
        <source>GPU Load</source>
        <translation>GPU 負荷</translation>
    </message>
    <message>
        <source>GPU Color</source>
        <translation>GPU の色</translation>
    </message>
    <message>
        <source>RAM Monitor</source>
        <translation>RAM モニター</translation>
    </message>
    <message>
        <source>RAM Color</source>
        <translation>RAM の色</translation>
    </message>
    <message>
        <source>Network Traffic</source>
        <translation>ネットワークトラフィック</translation>
    </message>
    <message>
        <source>Net Color</source>
        <translation>ネットワークの色</translation>
    </message>
    <message>
        <source>CPU Temperature</source>
        <translation>CPU 温度</translation>
    </message>
    <message>
        <source>Temp Color</source>
        <translation>温度の色</translation>
    </message>
</context>
<context>
    <name>Notice</name>
    <message>
        <source>%1 %2 for %3</source>
        <extracomment>A desktop notification of an alert: &quot;CPU 97 % for 12 s&quot;.</extracomment>
        <translation>%1 %2、%3 継続</translation>
    </message>
</context>
<context>
    <name>Panel</name>
    <message>
        <source>Settings</source>
        <extracomment>The gear button&apos;s name for screen readers; it opens the panel menu.</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>%1, low</source>
        <extracomment>A screen reader&apos;s description of the battery&apos;s block in alert: &quot;12%, low&quot;.</extracomment>
        <translation>%1、低い</translation>
    </message>
    <message>
        <source>%1, high</source>
        <extracomment>A screen reader&apos;s description of a block whose figure is in alert: &quot;95%, high&quot;.</extracomment>
        <translation>%1、高い</translation>
    </message>
</context>
<context>
    <name>PanelMenu</name>
    <message>
        <source>Settings</source>
        <extracomment>The panel menu&apos;s entry that opens the settings dialog.</extracomment>
        <translation>設定</translation>
    </message>
    <message>
        <source>Exit</source>
        <extracomment>The panel menu&apos;s entry that ends the panel.</extracomment>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>no temperature sensor found</source>
        <translation>温度センサーが見つかりません</translation>
    </message>
    <message>
        <source>no disk found</source>
        <translation>ディスクが見つかりません</translation>
    </message>
    <message>
        <source>no GPU found</source>
        <translation>GPU が見つかりません</translation>
    </message>
    <message>
        <source>temperature sensor unreadable</source>
        <translation>温度センサーを読み取れません</translation>
    </message>
    <message>
        <source>disk counters cannot be read</source>
        <translation>ディスクカウンターを読み取れません</translation>
    </message>
    <message>
        <source>GPU load unreadable</source>
        <translation>GPU 負荷を読み取れません</translation>
    </message>
    <message>
        <source>Intel GPU load needs perf counters</source>
        <translation>Intel GPU の負荷には perf カウンターが必要です</translation>
    </message>
    <message>
        <source>temperature read failed</source>
        <translation>温度の読み取りに失敗しました</translation>
    </message>
    <message>
        <source>GPU read failed</source>
        <translation>GPU の読み取りに失敗しました</translation>
    </message>
    <message>
        <source>measuring</source>
        <translation>計測中</translation>
    </message>
    <message>
        <source>network counters cannot be read</source>
        <translation>ネットワークカウンターを読み取れません</translation>
    </message>
    <message>
        <source>NVIDIA GPU load needs NVML</source>
        <translation>NVIDIA GPU の負荷には NVML が必要です</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source>Choose Color</source>
        <translation>色を選択</translation>
    </message>
    <message>
        <source>Korvel Settings</source>
        <translation>Korvel の設定</translation>
    </message>
    <message>
        <source>Modules</source>
        <translation>モジュール</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Window Level:</source>
        <translation>ウィンドウの重ね順：</translation>
    </message>
    <message>
        <source>Enable Fake Glass</source>
        <translation>疑似ガラス効果を有効にする</translation>
    </message>
    <message>
        <source>Lock Widget Position</source>
        <translation>ウィジェットの位置をロック</translation>
    </message>
    <message>
        <source>Show details on hover</source>
        <translation>マウスオーバーで詳細を表示</translation>
    </message>
    <message>
        <source>Tint / Opacity:</source>
        <extracomment>The panel&apos;s backdrop: how strongly its tint colour covers what lies behind.</extracomment>
        <translation>色合い/不透明度：</translation>
    </message>
    <message>
        <source>Corner Radius:</source>
        <translation>角の半径：</translation>
    </message>
    <message>
        <source>Size Scale:</source>
        <translation>拡大/縮小：</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>言語：</translation>
    </message>
    <message>
        <source>Start Korvel when I sign in</source>
        <translation>ログイン時に Korvel を起動</translation>
    </message>
    <message>
        <source>Starts in %1</source>
        <extracomment>Under &quot;Start Korvel when I sign in&quot;: the folder the panel starts in, and keeps its settings file in.</extracomment>
        <translation>作業フォルダー：%1</translation>
    </message>
    <message>
        <source>Another program or copy of Korvel starts at sign-in under this name; it is left as it is.</source>
        <translation>この名前で別のプログラムまたは別の Korvel がログイン時に起動するため、変更していません。</translation>
    </message>
    <message>
        <source>Pinned to Desktop (Bottom)</source>
        <extracomment>The window level that keeps the panel below every window, on the desktop.</extracomment>
        <translation>デスクトップに固定（最背面）</translation>
    </message>
    <message>
        <source>Normal</source>
        <extracomment>The window level of an ordinary window.</extracomment>
        <translation>通常</translation>
    </message>
    <message>
        <source>Always on Top</source>
        <extracomment>The window level that keeps the panel above every other window.</extracomment>
        <translation>常に最前面に表示</translation>
    </message>
    <message>
        <source>System default</source>
        <extracomment>The Language combo&apos;s first entry: the language the system asks for.</extracomment>
        <translation>システムの既定</translation>
    </message>
    <message>
        <source>Background Tint</source>
        <translation>背景の色合い</translation>
    </message>
    <message>
        <source>Text Color</source>
        <translation>テキストの色</translation>
    </message>
    <message>
        <source>Alerts</source>
        <extracomment>The tab of the levels at which figures alert.</extracomment>
        <translation>アラート</translation>
    </message>
    <message>
        <source>Alert Color</source>
        <translation>アラートの色</translation>
    </message>
    <message>
        <source>Hide while a full-screen window is active</source>
        <translation>全画面ウィンドウがアクティブな間は隠す</translation>
    </message>
    <message>
        <source>Let clicks pass through</source>
        <translation>クリックを透過する</translation>
    </message>
    <message>
        <source>To reach Korvel again, start it again from the menu</source>
        <extracomment>Under &quot;Let clicks pass through&quot;: the pill takes no clicks then, and starting Korvel again from the system&apos;s menu opens these settings.</extracomment>
        <translation>Korvel に戻るには、メニューからもう一度起動してください</translation>
    </message>
    <message>
        <source>Not available: starting Korvel again would not bring this panel back.</source>
        <translation>使用できません: Korvel をもう一度起動しても、このパネルには戻れません。</translation>
    </message>
</context>
</TS>
