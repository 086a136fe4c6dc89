<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>关于 Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>程序图标</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>编译日期：2019年11月18日</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>编译日期</translation>
    </message>
</context>
<context>
    <name>CApplyOrderDlg</name>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>应用顺序</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>参照：%1，%2 个电视节目和 %3 个广播节目</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>按键值</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>按名称</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>未匹配</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1按键值</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1按名称</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1未匹配</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>匹配的节目排在前面，按参照中的顺序；未匹配的节目按各自原有顺序排在后面。不会删除或添加任何内容，“编辑 &gt; 撤销”可全部恢复。</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>未匹配的节目(&amp;U)：</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>未匹配的节目</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>从参照中采用</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>收藏组及其名称(&amp;F)</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>家长锁(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>名称(&amp;N)</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>应用于</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>电视和广播(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>仅电视(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>仅广播(&amp;R)</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>无转发器</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>无卫星</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2：%3（%4，服务 ID %5）</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>音频参数</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>音频 PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>音频语言</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>默认</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>备份</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>名称.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>保存首次替换数据库文件时，保留旧文件：</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>不备份(&amp;N)</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>不备份</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>一个备份(&amp;O)：%1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>一个备份</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>编号备份(&amp;U)：%1.bak、%1.1.bak、...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>编号备份</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>保留的编号备份数</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>最多保留(&amp;K)</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>个备份，最旧的先删除</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>将 %n 个频道从第 %1 位移动到：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>移到位置</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>将选中的 %n 个频道移动到行：</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>频道参数</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>编号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>卫星名称</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>提供商名称</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>图文 PID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>PMT</source>
        <translation>PMT</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>音频 PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>添加音频</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>编辑音频</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>删除音频</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左声道</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>立体声</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右声道</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>收藏</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>收藏%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>加密</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>加锁</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>地面</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>有线</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> 默认</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>找不到转发器</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>音频语言已满</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>请先选择一项</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 个重复频道</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 个频道</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>CSV 文件 (*.csv);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>导出 CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>广播频道</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>电视频道</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>无法写入文件！
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>无法读取文件！
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>广播</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>电视</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 导入到%2频道：</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>文件中的频道：</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>已重命名：</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>已重新排序：</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>（在其他频道之间改变位置的最少频道）</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>已更改：</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>（PID、音频、加密、加锁或收藏组）</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>文件中缺少：</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>（保留，排在文件中的频道之后）</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>已跳过的行：</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>（其转发器上没有此频道）</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>已跳过的行</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>表中没有任何更改。</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>导入是一个步骤：“编辑 &gt; 撤销”可将其撤销。</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n 个名称可能被电子表格改动过：请在按“确定”之前检查。</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>可能被电子表格改动过的名称</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>已重命名的频道：</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>已重命名的频道</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>SDX 文件 (*.sdx);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>SDX 文件 (*.sdx);;Bin 文件 (*.bin);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>新建文件</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>导出设置转储</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>TXT 文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>无法写入文件！
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>是否保存已更改的数据？</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>无法创建 %1 的备份，因此文件未被更改。

%2

是否不备份直接保存？</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>已添加 %1 和 %2，保留 %3 个（更新 %4 个）</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n 颗卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n 个转发器</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>，已删除不再列出的 %1 个</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>已添加 %1，含 %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> （跳过 %n 行：转发器表已满）</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>从 %1 的 html 文件载入卫星...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>选择从 %1 保存的 html 文件 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>HTM 文件 (*.htm);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>未从 %1 添加任何内容。</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>%1 中没有安装 DVB-S 扫描表。

请用以下命令安装：
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>从扫描表载入卫星</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>表</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>选择 satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;XML 文件 (*.xml);;所有文件 (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 中没有列出任何卫星。</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>从 %1 载入卫星</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>排除</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>导航树</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>重命名收藏组</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>树节点菜单</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>文件(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>编辑(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>视图(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>工具(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>帮助(&amp;H)</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>已保存 %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>窗格</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新建(&amp;N)</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>创建新文档
新建</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>打开(&amp;O)...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>打开现有文档
打开</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>关闭(&amp;C)</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>保存(&amp;S)</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>保存当前文档
保存</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>另存为(&amp;A)...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>以新名称保存当前文档
另存为</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>备份(&amp;K)...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>选择保存时为被替换的文件保留哪些备份
备份</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>将频道列表导出为 TXT
导出</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>导出 TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>导出 CSV(&amp;E)...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>将“视图”中显示的电视或广播频道导出为 CSV 文件，供电子表格使用
导出 CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>导入 CSV(&amp;I)...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>将导出的 CSV 文件读回“视图”中显示的电视或广播频道
导入 CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>导出设置转储(&amp;D)...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>将接收机设置以可读文本行保存到您选择的文件
设置转储</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>打印(&amp;P)...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>打印当前文档
打印</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>打印预览(&amp;V)</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>显示整页
打印预览</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>打印设置(&amp;R)...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>更改打印机和打印选项
打印设置</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>直接打印</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>不显示打印对话框直接打印当前文档
直接打印</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>打开此文档</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>退出(&amp;X)</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>退出应用程序；会提示保存文档
退出</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>撤销(&amp;U)</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>撤销上一个操作
撤销</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>重做(&amp;R)</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>重做上次撤销的操作
重做</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>添加频道</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>添加一个新频道
添加频道</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>编辑频道</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>编辑一个频道
编辑频道</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>删除频道</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>删除一个频道
删除频道</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>移动频道</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>移动频道
移动</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>按 A 到 Z 排序频道
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>按 Z 到 A 排序频道
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>按转发器排序频道
按转发器排序</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>按卫星排序频道
按卫星排序</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>查找(&amp;F)</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>显示名称、服务 ID 或 PID 中含有所输入文本的频道
查找</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>电视频道(&amp;T)</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>显示电视频道
电视</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>广播频道(&amp;R)</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>显示广播频道
广播</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>选择重复项（相同服务 ID）(&amp;D)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>选择与前面某个频道服务 ID 和转发器相同的频道
重复项</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>选择重复项（相同名称）(&amp;N)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>选择与前面某个频道名称和转发器相同的频道
重复名称</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>按条件选择(&amp;C)...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>选择符合您所选条件的频道
按条件选择</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>关于 Tavrino(&amp;A)...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>显示程序信息和版本
关于</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>下一个窗格</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>切换到下一个窗口窗格
下一个窗格</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>上一个窗格</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>切换回上一个窗口窗格
上一个窗格</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>菜单栏</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>最近的文件</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>频道排序</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>语言(&amp;L)</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>系统语言</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>您选择的语言将在下次启动 Tavrino 时生效。</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>工具栏</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>状态栏</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>状态消息</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>撤销 %1(&amp;U)</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>重做 %1(&amp;R)</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>从其他文件应用顺序(&amp;F)...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>按另一个数据库或顺序列表的顺序排列频道，并采用其收藏组
应用顺序</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>导出顺序(&amp;T)...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>将频道及其收藏组的顺序保存为顺序列表
导出顺序</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>频道菜单</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>重置列(&amp;O)</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>以默认的顺序和宽度显示频道列表的所有列
重置列</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>剪切(&amp;T)</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>标记选中的频道，以便用“粘贴”移动它们
剪切</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>将选中的频道连同列标题复制为文本
复制</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>粘贴(&amp;P)</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>将用“剪切”标记的频道移到当前频道的正前方
粘贴</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>移到位置(&amp;O)...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>将选中的频道移到指定的行
移到位置</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上移(&amp;U)</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>将选中的频道上移一行
上移</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>下移(&amp;D)</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>将选中的频道下移一行
下移</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>上移一页(&amp;A)</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>将选中的频道上移一页
上移一页</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>下移一页(&amp;G)</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>将选中的频道下移一页
下移一页</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>移到顶部(&amp;T)</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>将选中的频道移到列表顶部
移到顶部</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>移到末尾(&amp;E)</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>将选中的频道移到列表末尾
移到末尾</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>重命名频道(&amp;N)</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>编辑列表中当前频道的名称
重命名</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>添加到收藏%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>将选中的频道放入收藏%1
添加到收藏%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>从收藏%1移除</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>将选中的频道移出收藏%1
从收藏%1移除</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>移动所选频道(&amp;S)</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>移动所选频道</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>收藏组(&amp;G)</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>收藏组</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>列(&amp;C)</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--转发器列表</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>From</source>
        <translation>从</translation>
    </message>
    <message>
        <source>To</source>
        <translation>到</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>SDX 文件和顺序列表 (*.sdx *.txt);;SDX 文件 (*.sdx);;顺序列表 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>顺序列表 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>从其他文件应用顺序</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>导出顺序</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>无法写入文件！
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>重命名收藏组</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>新收藏组名称：</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>新收藏组名称</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>搜索(&amp;S)：</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>名称或位置，例如 Astra 或 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>卫星：勾选要载入的卫星</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>勾选全部显示项(&amp;A)</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>全部不勾选(&amp;N)</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>已勾选 %1 个，显示 %2 个，共 %3 个</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>卫星参数</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>卫星名称</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>转发器</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB 类型</translation>
    </message>
    <message>
        <source>22KHz</source>
        <translation>22KHz</translation>
    </message>
    <message>
        <source>0/12V</source>
        <translation>0/12V</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>马达</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>卫星角度</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>卫星方向</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>调谐器</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>卫星名称(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>转发器(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>LNB 类型(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation>22KHz(&amp;2)</translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation>0/12V(&amp;0)</translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation>马达(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>DiSEqC(&amp;D)</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>卫星角度(&amp;A)</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>卫星方向(&amp;I)</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>调谐器 </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>添加天线</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>编辑天线</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>移动天线</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>交换天线</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>删除天线</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>添加转发器</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>修改转发器</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>编辑转发器</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>删除转发器</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n 个节目（%1 个电视，%2 个广播）</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>随之删除：%1。</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>随之删除：%1，%2。</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n 个转发器</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>确定要删除卫星（%1）吗？</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>确定要删除此转发器吗？
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>按条件选择</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>选择符合所有勾选条件的频道：</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>加密或免费(&amp;S)：</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>加密或免费</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>加密 (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>免费 (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>已加锁(&amp;L)</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>无视频（视频 PID 8191）(&amp;V)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>无音频（除 8191 外无音频 PID）(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>名称为空(&amp;E)</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>所在卫星(&amp;T)：</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>所在转发器(&amp;R)：</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>所选卫星的转发器</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>不在任何收藏组中(&amp;F)</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>所在转发器不存在(&amp;X)</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>TP 参数 (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>频率</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>符号率</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>极化</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>频率(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>符号率(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>极化(&amp;P)</translation>
    </message>
    <message>
        <source>F&amp;EC</source>
        <translation>FEC(&amp;E)</translation>
    </message>
</context>
<context>
    <name>CTavrinoView</name>
    <message>
        <source>Channel list</source>
        <translation>频道列表</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>TXT 文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>无法写入文件！
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>不添加：无 DVB-S 转发器</translation>
    </message>
    <message>
        <source>new</source>
        <translation>新建</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> （更新 %1 个）</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>载入卫星</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n 颗卫星</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n 个转发器</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>每颗卫星获得的内容</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>数据库中</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>保留</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>不再列出</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>删除不再列出的 %1 及其上的 %2(&amp;D)</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n 个电视和广播节目</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>删除不再列出的转发器</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>载入(&amp;L)</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation>（已保留）</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>添加 %1 和 %2；保留 %3 个（其中更新 %4 个）。列表中排除 %5：DVB-S2、8PSK 及更高调制、接收机不支持的 FEC，或接收机无法采用的数值。</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>已排除</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>因数值而排除：</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>因数值而排除的行</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 / %2 个频道</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>查找频道</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>查找：</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>显示名称包含所输入文本，或服务 ID 或某个 PID 等于所输入数字的频道</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>名称、服务 ID 或 PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>显示的频道</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>收藏列</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>各收藏组列</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>重置列</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>应为 FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>应为 FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv 和 radio 只选择表：请至少再指定一个其他条件</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>已删除 %1 个电视频道和 %2 个广播频道</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>无法写入输出！</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>标准输出</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>无法读取 CSV 文件！</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>CSV 文件未导入：没有任何更改。</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 行：%2 个重命名，%3 个移动，%4 个更改，%5 个频道不在文件中（保留在其他频道之后），跳过 %6 行</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>跳过第 %1 行：没有 %2 的频道</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>%1 波段：文件名中位置前没有 &quot; at &quot;：未添加任何内容</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>页面中没有 %1 波段的行：未添加卫星</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>已添加卫星 %1 &quot;%2&quot;，含 %n 个转发器</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> （跳过 %1 行：表已满）</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>用法：tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position 需要 19.2E 或 30.0W 这样的位置，而不是 %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>未知选项 %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>应为 FILE、satellites.xml 和 OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>%2 中在 %1 没有卫星：未导入任何内容。</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>用法：tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli COMMAND ARGS

Commands:
  info FILE          layout, character set, header counts and sizes, favourite list sizes
  export FILE OUT    the channel list text as File &gt; Export TXT writes it
  dump FILE OUT      the receiver settings dump as &quot;log.txt&quot; holds it
  convert IN OUT     open IN (cleaning names, rebuilding favourites) and save it to OUT
  new OUT            a new database as File &gt; New creates it
  import-html FILE PAGE OUT
                     open FILE, import the satellites of a saved listing page PAGE as the
                     editor&apos;s &quot;Load Satellite from html file&quot; does, and save to OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     open FILE, bring in the satellites of DVB-S scan tables (such as
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) and save to OUT: a new satellite
                     for a position the database lacks; for one it has, the transponders
                     it lacks are added and those it has are kept (ids and programs stay).
                     DVB-S2 rows and FECs the receiver lacks are left out. Transponders
                     the tables no longer list are reported; --delete-missing deletes them
                     with their programs
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     the same from a satellites.xml file: the satellites at the positions
                     given, or all of them
  demo OUT           a demo database to try the editor on: satellites, transponders,
                     channels and favourite groups (names in the system language&apos;s set)
</source>
        <translation>用法：tavrino-cli 命令 参数

命令：
  info FILE          布局、字符集、文件头计数和大小、收藏列表大小
  export FILE OUT    频道列表文本，与“文件 &gt; 导出 TXT”写出的相同
  dump FILE OUT      接收机设置转储，与 &quot;log.txt&quot; 中保存的相同
  convert IN OUT     打开 IN（清理名称，重建收藏）并保存到 OUT
  new OUT            新数据库，与“文件 &gt; 新建”创建的相同
  import-html FILE PAGE OUT
                     打开 FILE，像编辑器的“从 html 文件载入卫星”一样导入已保存的列表页面
                     PAGE 中的卫星，并保存到 OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     打开 FILE，载入 DVB-S 扫描表（例如
                     /usr/share/dvb/dvb-s/Hotbird-13.0E）中的卫星并保存到 OUT：数据库中没有的
                     位置会新建卫星；已有的位置则添加缺少的转发器，保留已有的转发器
                     （ID 和节目不变）。DVB-S2 行和接收机不支持的 FEC 会被排除。扫描表
                     不再列出的转发器会被报告；--delete-missing 会将其连同节目一起删除
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     同上，但来自 satellites.xml 文件：给定位置的卫星，
                     或全部卫星
  demo OUT           用于试用编辑器的演示数据库：卫星、转发器、
                     频道和收藏组（名称使用系统语言的字符集）
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     完整的电视（或广播）频道列表，与编辑器打印的相同
  print FILE tree OUT.pdf
                     所有节点均展开的树，与编辑器打印的相同
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort：应为 FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup 的值为 off、one 或 1 到 99 之间的数目</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup 只适用于会保存的命令</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>参数数目错误</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>未知命令 &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>已添加 %1 颗卫星、%2 个转发器、%3 个电视频道和 %4 个广播频道</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> （%1 个收藏组条目）</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>已存在：%1 颗卫星、%2 个转发器、%3 个电视频道和 %4 个广播频道</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>排除：%1 个不在任何卫星上的转发器，%2 个电视频道和 %3 个广播频道不在任何转发器上</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>&quot;%1&quot; 不是轨道位置：请写成 19.2E 或 30.0W 的形式</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>应为 FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>用法：tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
（tavrino-cli --help 说明每个命令）
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>%2 中在 %1 没有卫星</translation>
    </message>
    <message>
        <source>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</source>
        <translation>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</translation>
    </message>
    <message>
        <source>There is nothing to print: the list has no rows.
</source>
        <translation>没有可打印的内容：列表中没有行。
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1：%n 页</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>不添加：无 DVB-S 转发器（排除 %1 个）</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>新卫星 %1，添加 %2 个，保留 %3 个</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>卫星 %1，添加 %2 个，保留 %3 个</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> （更新 %1 个）</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>，排除 %1 个</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>，%1 个不再列出</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> （连同 %n 个节目一起删除）</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> （已保留；--delete-missing 会删除它们）</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>用法：tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv 和 --radio 互斥：两者都不指定时，两者都应用</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>应为 FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n 个成员没有条目：一个组最多列出 400 个节目（电视和广播合计）</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n 个成员没有条目：一个组最多列出 400 个节目（电视和广播合计）</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation>（已保留：列表中有行因数值而被排除）</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>已排除：%1</translation>
    </message>
    <message>
        <source>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]
</source>
        <translation>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]
</translation>
    </message>
    <message>
        <source>  sort FILE KIND [--radio] OUT
                     sort the TV (or radio) programs of FILE and save to OUT; KIND is
                     az or za (by name), tp (by transponder) or sat (by satellite)
  dedupe FILE OUT [--names]
                     delete the duplicate channels of FILE and save to OUT: every TV or
                     radio channel with the same service id on the same transponder as
                     an earlier one (--names: the same name on the same transponder)
  delete FILE --where CRITERION... OUT
                     delete the channels of FILE that meet every CRITERION, save to OUT:
                       scrambled, free      CAS or FTA
                       locked               locked by the parental control
                       no-video, no-audio   video PID 8191; no audio PID but 8191
                       empty-name           a name of blanks or none
                       satellite=N          on satellite N (1, 2, ... as the tree numbers them)
                       transponder=ID       on the transponder with id ID (0-7999)
                       no-favourite         in no favourite group
                       orphan               on a transponder that does not exist
                       tv, radio            of that table only (both by default)
                     Favourite groups lose the channels deleted, as with Delete Channel.
  compare A B        the satellites, transponders, TV and radio channels only in A, only
                     in B, and in both but different; a last line with the counts
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     add to FILE what OTHER has and FILE lacks, save to OUT; POS limits it
                     to OTHER&apos;s satellites at that position (19.2E, 30.0W); --favourites
                     puts the added channels into their favourite groups of OTHER
  export-csv FILE OUT.csv [--radio]
                     the TV (or radio) programs as the CSV file of File &gt; Export CSV
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     read the CSV file back into the TV (or radio) programs of FILE as
                     File &gt; Import CSV does and save to OUT; a refused file names its
                     line and the reason, and nothing is saved. --list prints every
                     rename; names that a spreadsheet probably changed are always told
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     put the channels of FILE into the order of REFERENCE (a database or
                     an order list) and save to OUT: matched channels first, in the
                     reference&apos;s order, with its favourite groups and parental locks
                     (--names: its names too); prints how many matched
  export-order FILE OUT
                     the order of FILE as an order list (UTF-8 text)

OUT may be - for standard output (export, dump, export-csv and export-order).

Options of the commands that save (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       replace OUT without a backup (the default)
  --backup=one       keep the old OUT as OUT.bak
  --backup=N         keep up to N backups: OUT.bak the newest, then OUT.1.bak, OUT.2.bak, ...
A backup that cannot be made leaves OUT as it was, and nothing is saved.

Names are read and written in the character set that their file declares; the
system language (LC_ALL, LC_MESSAGES or LANG) gives the set of a new database and
of a file that declares none, as in the editor.
</source>
        <translation>  sort FILE KIND [--radio] OUT
                     对 FILE 的电视（或广播）节目排序并保存到 OUT；KIND 为
                     az 或 za（按名称）、tp（按转发器）或 sat（按卫星）
  dedupe FILE OUT [--names]
                     删除 FILE 中的重复频道并保存到 OUT：与前面某个频道在同一转发器上
                     服务 ID 相同的每个电视或广播频道（--names：同一转发器上名称相同）
  delete FILE --where CRITERION... OUT
                     删除 FILE 中符合所有 CRITERION 的频道，保存到 OUT：
                       scrambled, free      CAS 或 FTA
                       locked               被家长锁锁定
                       no-video, no-audio   视频 PID 8191；除 8191 外无音频 PID
                       empty-name           名称为空或全是空格
                       satellite=N          在卫星 N 上（1、2……按树中的编号）
                       transponder=ID       在 ID 为 ID 的转发器上（0-7999）
                       no-favourite         不在任何收藏组中
                       orphan               所在转发器不存在
                       tv, radio            只限该表（默认两者）
                     与“删除频道”一样，收藏组会失去被删除的频道。
  compare A B        只在 A 中、只在 B 中以及两者都有但不同的卫星、转发器、
                     电视和广播频道；最后一行为计数
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     将 OTHER 有而 FILE 没有的内容添加到 FILE，保存到 OUT；POS 将其限制为
                     OTHER 在该位置的卫星（19.2E、30.0W）；--favourites
                     将添加的频道放入它们在 OTHER 中的收藏组
  export-csv FILE OUT.csv [--radio]
                     电视（或广播）节目，即“文件 &gt; 导出 CSV”的 CSV 文件
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     像“文件 &gt; 导入 CSV”一样将 CSV 文件读回 FILE 的电视（或广播）节目
                     并保存到 OUT；被拒绝的文件会指出出错的行和原因，且不保存任何内容。
                     --list 列出每一次重命名；可能被电子表格改动过的名称总会报告
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     按 REFERENCE（数据库或顺序列表）的顺序排列 FILE 的频道并保存到
                     OUT：匹配的频道在前，按参照的顺序，并采用其收藏组和家长锁
                     （--names：也采用其名称）；输出匹配的数目
  export-order FILE OUT
                     FILE 的顺序，作为顺序列表（UTF-8 文本）

OUT 可以为 - 表示标准输出（export、dump、export-csv 和 export-order）。

会保存的命令（convert、new、dedupe、delete、merge、import-csv、
import-scan、import-satxml、apply-order）的选项：
  --backup=off       不备份直接替换 OUT（默认）
  --backup=one       将旧的 OUT 保留为 OUT.bak
  --backup=N         最多保留 N 个备份：OUT.bak 为最新，然后是 OUT.1.bak、OUT.2.bak……
如果无法创建备份，OUT 保持原样，且不保存任何内容。

名称按其文件声明的字符集读写；新数据库和未声明字符集的文件使用系统语言
（LC_ALL、LC_MESSAGES 或 LANG）的字符集，与编辑器相同。
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>应为 FILE、至少一个 SCANFILE 和 OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>与其他数据库比较(&amp;M)...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>在列表旁以只读方式打开第二个数据库，并标记不同之处</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>关闭比较(&amp;L)</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>关闭与列表进行比较的数据库</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>复制到此数据库(&amp;H)</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>将比较数据库中选中的卫星、转发器或频道复制到此数据库</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>与其他数据库比较</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>比较数据库</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>比较数据库</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>此数据库已包含所选的全部内容；未复制任何内容</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>已复制到此数据库：卫星 %1 个，转发器 %2 个，电视频道 %3 个，广播频道 %4 个</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>仅在此数据库中</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>仅在另一个数据库中</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>不同之处：%1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>仅此处有 %1，仅对方有 %2，不同 %3</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>卫星：%1。转发器：%2。电视：%3。广播：%4。</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>比较数据库</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>正在与 %1 比较（只读）</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>差异</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>电视或广播频道</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>电视频道</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>广播频道</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>仅显示差异(&amp;D)</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>仅显示差异</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>同时采用收藏组(&amp;F)</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>同时采用收藏组</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>复制的频道会加入它们在对方数据库中所属的收藏组</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>复制到此数据库</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>比较数据库树</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>比较数据库频道列表</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>请输入一个整数。</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的整数。</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>请输入一个数字。</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>请输入 %1 到 %2 之间的数字。</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>文件已存在</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 已存在。是否替换？</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>合并</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>载入卫星</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>删除重复频道</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>按条件删除频道</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>导入 CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>频道已满，无法添加</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>收藏已满，无法再保存更多收藏</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>将频道添加到收藏失败！错误：%d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>确定要删除频道吗？</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>添加频道</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>编辑频道</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>删除频道</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>移动频道</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>将频道添加到收藏组</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>没有可导出的频道！</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>序号</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>免费/加密</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>加锁</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>视频 PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>音频 PID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR PID</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>图文 PID</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>频道排序 A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>频道排序 Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>按转发器排序频道</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>按卫星排序频道</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>频道排序</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>复制到此数据库</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>演示数据库</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>所有服务</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>天线</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>频道列表</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>收藏列表</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>重命名收藏组</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>从 html 文件载入卫星</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>此文件中未找到转发器！</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>添加天线</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>编辑天线</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>移动天线</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>交换天线</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>删除天线</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>卫星已满，无法添加卫星</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>超出范围</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>此文件不是正确的文件，请选择其他文件！</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>无法打开文件！</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>无法保存文件！</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>删除转发器</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>转发器已满</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>转发器已存在</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>添加转发器</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>编辑转发器</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>无法读取转发器列表：未导入任何内容。</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>已选择 %1 个：与前面某个频道在同一转发器上服务 ID 相同。每组的第一个频道不被选择。</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>已选择 %1 个：与前面某个频道在同一转发器上名称相同。每组的第一个频道不被选择。</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>已选择 %1 个。</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>“删除频道”会删除它们；“移动频道”和拖放到收藏组也会作用于它们。</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>未找到重复频道。</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>没有符合条件的频道。</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>文件未导入：没有任何更改。</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>该文件不会更改%1频道中的任何内容。</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>请输入名称。</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>是否以其他名称保存数据库？</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>没有打印机。页面已保存为
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>无法打印！
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>正在打印...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>正在准备预览...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>正在读取已保存的列表页面...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>正在从扫描表载入卫星...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>正在从 satellites.xml 载入卫星...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>应用顺序</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>电视：按键值 %1 个，按名称 %2 个，未匹配 %3 个</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>广播：按键值 %1 个，按名称 %2 个，未匹配 %3 个</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%2 中有 %1 个收藏成员没有条目：一个组最多列出 400 个节目（电视和广播合计）。它们保留在所属组中，就像打开成员数超出容量的数据库后一样。</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>从收藏组移除频道</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>重命名频道</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>每个空闲的转发器编号都被某个缺少转发器的频道占用：未添加任何内容。请先删除这些频道。</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>字段以制表符分隔：请以逗号 (,) 或分号 (;) 作为分隔符保存文件</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>字段以“%1”分隔：请以逗号 (,) 或分号 (;) 作为分隔符保存文件</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>第 %1 行：“%2” -&gt; “%3”</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>第 %1 行：“%2”变成了“%3”，一个数字：电子表格可能改动了这个名称</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>第 %1 行：“%2”变成了“%3”，一个日期：电子表格可能改动了这个名称</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>第 %1 行：“%2”变成了“%3”，一个百分比：电子表格可能改动了这个名称</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>第 %1 行：“%2”变成了“%3”，一个 E 记数法的数字：电子表格可能改动了这个名称</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>第 %1 行：公式“%2”变成了“%3”：电子表格可能把它当作公式并写入了结果</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>中欧</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>西里尔文</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>阿拉伯文</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>希腊文</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>土耳其文</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>泰文</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>西欧（含欧元符号）</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>简体中文</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>西欧</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>名称字符集 %2 中没有 %1 的位置。请输入不含该字符的名称。</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>名称字符集(&amp;N)</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>名称字符集</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>以其他字符集读取此文件的名称，用于名称所用字符集与文件声明不符的文件</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>按文件声明(&amp;D)</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>按文件声明(&amp;D)：%1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>按文件声明(&amp;D)（未声明：系统语言的 %1）</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>第 %1 页</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>对页显示</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; 缺少 %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 不是整数：&quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 超出范围（%4 至 %5）</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>文件包含的是 &lt;%1&gt;，而不是 &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>该块缺少 %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 在块中出现了两次</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 不是整数：&quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>未知的极化方式&quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>未知的 FEC&quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>文件名&quot;%1&quot;不以 -19.2E 这样的轨道位置结尾</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>块头缺少右方括号 ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>不是 KEY = VALUE 形式的行</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 出现在第一个 [CHANNEL] 行之前</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>该表没有 [CHANNEL] 块</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>频率 %1 不在 2000 至 20000 MHz 之间</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>符号率 %1 不在 501 至 45000 kS/s 之间</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>第 %1 行：%2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1，第 %2 行：%3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>一个不构成实体（如 &amp;amp;）的 &amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>未知实体 &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>根元素之后有文本</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>根元素之前有文本</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>一个不构成标签的 &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>第二个根元素 &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; 的嵌套深度超过 %2 层元素</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>文件在标签 &lt;%1&gt; 内部结束</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; 的属性超过 %2 个</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>&lt;%1&gt; 中有格式错误的属性</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>属性 %1 没有值</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>%1 的值没有加引号</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>%1 的值中有 &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>属性 %1 出现了两次</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>格式错误的结束标签</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>文件在标签 &lt;/%1&gt; 内部结束</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>格式错误的结束标签 &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; 没有关闭任何元素</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; 关闭的是第 %3 行的 &lt;%2&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>文件在 &lt;? ?&gt; 指令内部结束</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>文件在注释内部结束</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>根元素之外的 CDATA 段</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>文件在 CDATA 段内部结束</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>根元素之后的 DOCTYPE</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>带有自身声明的 DOCTYPE，不予读取</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>文件在 DOCTYPE 内部结束</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>未知的标记 &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>文件在第 %2 行的 &lt;%1&gt; 内部结束</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>文件中没有任何元素</translation>
    </message>
</context>
</TS>
