<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>О программе Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Значок программы</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Дата сборки: 18 ноя 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Дата сборки</translation>
    </message>
</context>
<context>
    <name>CApplyOrderDlg</name>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Радио</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Образец: %1, ТВ-программ: %2, радиопрограмм: %3</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>По ключу</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>По имени</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Без совпадения</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 по ключу</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 по имени</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 без совпадения</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Найденные программы идут первыми, в порядке образца; остальные следуют за ними в своём порядке. Ничего не удаляется и не добавляется, а Правка &gt; Отменить возвращает всё как было.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>Программы &amp;без совпадения:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Программы без совпадения</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Взять из образца</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Группы избранного и их названия</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>Родительские бл&amp;окировки</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Названия</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Применить к</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>ТВ &amp;и радио</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>Только &amp;ТВ</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>Только &amp;радио</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>нет транспондера</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>нет спутника</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, ID сервиса %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Параметры звука</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Язык звука</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>По умолчанию</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Резервные копии</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>ИМЯ.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Когда сохранение впервые заменяет файл базы данных, сохранять старый файл:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Без резервной копии</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Без резервной копии</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Одна копия: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Одна копия</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>&amp;Нумерованные копии: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Нумерованные копии</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Сколько нумерованных копий хранить</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;Хранить до</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>копий, самые старые удаляются первыми</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>Переместить %n канал с %1 на:</numerusform>
            <numerusform>Переместить %n канала с %1 на:</numerusform>
            <numerusform>Переместить %n каналов с %1 на:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Переместить на позицию</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Переместить %n выделенный канал в строку:</numerusform>
            <numerusform>Переместить %n выделенных канала в строку:</numerusform>
            <numerusform>Переместить %n выделенных каналов в строку:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Параметры канала</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>№</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Название спутника</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Провайдер</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>Телетекст PID</translation>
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
        <translation>Аудио PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Добавить звук</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Изменить звук</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Удалить звук</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Левый</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Стерео</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Правый</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Кодированный</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блокировка</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Эфирное</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Кабельное</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> По умолчанию</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Транспондер не найден</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Больше языков звука добавить нельзя</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Сначала выберите элемент</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 повторяющийся канал</numerusform>
            <numerusform>%1 повторяющихся канала</numerusform>
            <numerusform>%1 повторяющихся каналов</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 канал</numerusform>
            <numerusform>%1 канала</numerusform>
            <numerusform>%1 каналов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>Файлы CSV (*.csv);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Экспорт CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Не удаётся записать файл!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Импорт CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Не удаётся прочитать файл!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>радио</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>Импорт CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>радио</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>ТВ</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 в список каналов %2:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Каналов в файле:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Переименовано:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Переставлено:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(наименьшее число каналов, меняющих место среди остальных)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Изменено:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID, звук, кодирование, блокировка или группы FAV)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Нет в файле:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(сохраняются после каналов из файла)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Пропущено строк:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(такого канала нет на его транспондере)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Пропущенные строки</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>В таблице ничего не меняется.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>Импорт выполняется одним шагом: Правка &gt; Отменить отменяет его.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n название, которое, вероятно, изменила электронная таблица: проверьте его, прежде чем нажать OK.</numerusform>
            <numerusform>%n названия, которые, вероятно, изменила электронная таблица: проверьте их, прежде чем нажать OK.</numerusform>
            <numerusform>%n названий, которые, вероятно, изменила электронная таблица: проверьте их, прежде чем нажать OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Названия, которые, вероятно, изменила электронная таблица</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Переименованные каналы:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Переименованные каналы</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>Файлы SDX (*.sdx);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>Файлы SDX (*.sdx);;Файлы BIN (*.bin);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Новый файл</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Экспорт дампа настроек</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Файлы TXT (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Не удаётся записать файл!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Сохранить изменения?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>Не удалось создать резервную копию %1, поэтому файл не был изменён.

%2

Сохранить без резервной копии?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Добавлено: %1 и %2, сохранено: %3 (обновлено: %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n спутник</numerusform>
            <numerusform>%n спутника</numerusform>
            <numerusform>%n спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, удалено отсутствующих в списках: %1</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>Добавлено: %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (пропущена %n строка: таблица транспондеров заполнена)</numerusform>
            <numerusform> (пропущено %n строки: таблица транспондеров заполнена)</numerusform>
            <numerusform> (пропущено %n строк: таблица транспондеров заполнена)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Загрузить спутник из HTML-файла с %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Выберите сохранённый HTML-файл с %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>Файлы HTM (*.htm);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>Из %1 ничего не добавлено.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>В %1 не установлены таблицы сканирования DVB-S.

Установите их командой:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Загрузить спутники из таблиц сканирования</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Таблица</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>Выбор satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;Файлы XML (*.xml);;Все файлы (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>В %1 нет ни одного спутника.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Загрузить спутники из %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Пропущено</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Дерево навигации</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Переименовать группу FAV</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Меню узла дерева</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Файл</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Правка</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Вид</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Сервис</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Спр&amp;авка</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Сохранено: %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Панели</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Создать</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Создание нового документа
Создать</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Открыть...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Открытие существующего документа
Открыть</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Закрыть</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Со&amp;хранить</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Сохранение активного документа
Сохранить</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Сохранить &amp;как...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Сохранение активного документа под новым именем
Сохранить как</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;Резервные копии...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Выбор резервных копий, которые сохранение оставляет от заменяемого файла
Резервные копии</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Экспорт списка каналов в TXT
Экспорт</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>Экспорт TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Экспорт CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Экспорт ТВ- или радиоканалов, выбранных в меню «Вид», в файл CSV для электронной таблицы
Экспорт CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Импорт CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Чтение экспортированного файла CSV обратно в ТВ- или радиоканалы, выбранные в меню «Вид»
Импорт CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Экспорт &amp;дампа настроек...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Сохранение настроек ресивера в виде читаемых строк в выбранный файл
Дамп настроек</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>П&amp;ечать...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Печать активного документа
Печать</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Пред&amp;варительный просмотр</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Показ страниц целиком
Предварительный просмотр</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Настройка печати...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Выбор принтера и параметров печати
Настройка печати</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Печать без диалога</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Печать активного документа без диалога печати
Печать без диалога</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Открыть этот документ</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>В&amp;ыход</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Завершение работы программы с запросом на сохранение документов
Выход</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Отменить</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Отмена последнего действия
Отменить</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Повторить</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Повтор последнего отменённого действия
Повторить</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Добавление нового канала
Добавить канал</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Изменение канала
Изменить канал</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Удаление канала
Удалить канал</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Переместить канал</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Перемещение канала
Переместить</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Сортировка каналов от A до Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Сортировка каналов от Z до A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>По транспондеру</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Сортировка каналов по транспондеру
По транспондеру</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>По спутнику</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Сортировка каналов по спутнику
По спутнику</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Найти</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Показ каналов, название, ID сервиса или PID которых содержит введённый текст
Найти</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;ТВ-каналы</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Показ ТВ-каналов
ТВ</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Радиоканалы</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Показ радиоканалов
Радио</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>Выделить &amp;дубликаты (одинаковый ID сервиса)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Выделение каналов с тем же ID сервиса и транспондером, что у предыдущего канала
Дубликаты</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Выделить дубликаты (одинаковое &amp;название)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Выделение каналов с тем же названием и транспондером, что у предыдущего канала
Повторяющиеся названия</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Выделить по &amp;условиям...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Выделение каналов, отвечающих выбранным условиям
Выделить по условиям</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;О программе Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Сведения о программе и её версии
О программе</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Следующая панель</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Переход к следующей панели окна
Следующая панель</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Предыдущая панель</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Возврат к предыдущей панели окна
Предыдущая панель</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Строка меню</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Последний файл</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Язык</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Язык системы</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>Выбранный язык будет использоваться при следующем запуске Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандартная</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Панель инструментов</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Строка состояния</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Сообщение о состоянии</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Отменить: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Повторить: %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Применить &amp;порядок из...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Расстановка каналов в порядке другой базы данных или списка порядка, с её группами избранного
Применить порядок</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Экспорт порядк&amp;а...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Сохранение порядка каналов и их групп избранного в виде списка порядка
Экспорт порядка</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Меню каналов</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>С&amp;бросить столбцы</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Показ всех столбцов списка каналов в исходном порядке и ширине
Сбросить столбцы</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Вырезать</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Пометка выделенных каналов для перемещения командой «Вставить»
Вырезать</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Копирование выделенных каналов в виде текста, с заголовками столбцов
Копировать</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Вст&amp;авить</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Перемещение каналов, помеченных командой «Вырезать», непосредственно перед текущим каналом
Вставить</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Переместить на по&amp;зицию...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Перемещение выделенных каналов в указанную строку
Переместить на позицию</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Переместить &amp;вверх</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Перемещение выделенных каналов на одну строку вверх
Переместить вверх</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Переместить в&amp;низ</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Перемещение выделенных каналов на одну строку вниз
Переместить вниз</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Переместить на &amp;страницу вверх</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Перемещение выделенных каналов на одну страницу вверх
Переместить на страницу вверх</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Переместить на страницу вни&amp;з</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Перемещение выделенных каналов на одну страницу вниз
Переместить на страницу вниз</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Переместить в нача&amp;ло</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Перемещение выделенных каналов в начало списка
Переместить в начало</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Переместить в &amp;конец</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Перемещение выделенных каналов в конец списка
Переместить в конец</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>П&amp;ереименовать канал</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Изменение названия текущего канала прямо в списке
Переименовать</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Добавить в FAV%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Добавление выделенных каналов в FAV%1
Добавить в FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Убрать из FAV%1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Удаление выделенных каналов из FAV%1
Убрать из FAV%1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>&amp;Сдвинуть выделенное</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Сдвинуть выделенное</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;Группы FAV</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>Группы FAV</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Столбцы</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 — список транспондеров</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Транспондеры</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Перемещение</translation>
    </message>
    <message>
        <source>From</source>
        <translation>С</translation>
    </message>
    <message>
        <source>To</source>
        <translation>На</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Файлы SDX и списки порядка (*.sdx *.txt);;Файлы SDX (*.sdx);;Списки порядка (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Списки порядка (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Применить порядок из</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Экспорт порядка</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Не удаётся записать файл!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Переименование группы избранного</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Новое название группы избранного:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Новое название группы избранного</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Поиск:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>название или позиция, например Astra или 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Спутники: отметьте те, что нужно загрузить</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Отметить &amp;все показанные</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Снять все отметки</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>Отмечено: %1, показано: %2 из %3</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Параметры спутника</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Название спутника</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Тип LNB</translation>
    </message>
    <message>
        <source>22KHz</source>
        <translation>22 кГц</translation>
    </message>
    <message>
        <source>0/12V</source>
        <translation>0/12 В</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Мотор</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Угол спутника</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Направление спутника</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Тюнер</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Название спутника</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Транспондер</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>Тип &amp;LNB</translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation>&amp;22 кГц</translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation>&amp;0/12 В</translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation>&amp;Мотор</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;Угол спутника</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>Н&amp;аправление спутника</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>Тюнер </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>Добавить антенну</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Изменить антенну</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Переместить антенну</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Поменять антенны местами</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Удалить антенну</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Изменить транспондеры</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n программа (ТВ: %1, радио: %2)</numerusform>
            <numerusform>%n программы (ТВ: %1, радио: %2)</numerusform>
            <numerusform>%n программ (ТВ: %1, радио: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Вместе с ним удаляются: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Вместе с ним удаляются: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Удалить спутник (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Удалить этот транспондер?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Выделение по условиям</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Выделить каналы, отвечающие всем отмеченным условиям:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;Кодированный или открытый:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Кодированный или открытый</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Кодированный (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>Открытый (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Заблокированный</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Без &amp;видео (видео PID 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Без зв&amp;ука (нет аудио PID, кроме 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>&amp;Пустое название</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>На &amp;спутнике:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>На &amp;транспондере:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Транспондер выбранного спутника</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>Ни в одной группе &amp;избранного</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>На &amp;несуществующем транспондере</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>Параметры TP (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Символьная скорость</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Поляризация</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Частота</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Символьная скорость</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Поляризация</translation>
    </message>
    <message>
        <source>F&amp;EC</source>
        <translation>F&amp;EC</translation>
    </message>
</context>
<context>
    <name>CTavrinoView</name>
    <message>
        <source>Channel list</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Выбор файла</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Файлы TXT (*.txt);;Все файлы (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Не удаётся записать файл!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>не добавлен: нет транспондеров DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>новый</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (обновлено: %1)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Загрузка спутников</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n спутник</numerusform>
            <numerusform>%n спутника</numerusform>
            <numerusform>%n спутников</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n транспондер</numerusform>
            <numerusform>%n транспондера</numerusform>
            <numerusform>%n транспондеров</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Что получает каждый спутник</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Позиция</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>В базе данных</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Добавлено</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Нет в списках</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;Удалить отсутствующие в списках (%1) вместе с программами на них (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n ТВ- и радиопрограмма</numerusform>
            <numerusform>%n ТВ- и радиопрограммы</numerusform>
            <numerusform>%n ТВ- и радиопрограмм</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Удалить транспондеры, отсутствующие в списках</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Загрузить</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (сохранены)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Добавляет %1 и %2; сохраняет %3 (обновляя %4). Из списков пропущено %5: DVB-S2, 8PSK и выше, FEC, которого нет у ресивера, или значения, которые он не принимает.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Пропущено</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Пропущены из-за значений:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Строки, пропущенные из-за значений</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 из %2 канала</numerusform>
            <numerusform>%1 из %2 каналов</numerusform>
            <numerusform>%1 из %2 каналов</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Поиск каналов</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Найти:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Показывает каналы, название которых содержит текст или ID сервиса либо один из PID которых равен введённому числу</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Название, ID сервиса или PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Показано каналов</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>Столбцы FAV</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Столбцы групп FAV</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Столбцы</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Сбросить столбцы</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>ожидается ФАЙЛ ВЫВОД [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>ожидается ФАЙЛ --where УСЛОВИЕ... ВЫВОД</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv и radio лишь выбирают таблицу: укажите хотя бы одно другое условие</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>удалено ТВ-каналов: %1, радиоканалов: %2</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: ФАЙЛ ВЫВОД.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Не удаётся записать результат!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>стандартный вывод</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>Не удаётся прочитать файл CSV!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>Файл CSV не импортирован: ничего не изменилось.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>строк: %1; переименовано: %2, перемещено: %3, изменено: %4, каналов нет в файле (сохранены после остальных): %5, пропущено строк: %6</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>строка %1 пропущена: нет канала с %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>диапазон %1: в имени файла нет « at » перед позицией: ничего не добавлено</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>на странице нет строк диапазона %1: спутник не добавлен</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>добавлен спутник %1 «%2» с %n транспондером</numerusform>
            <numerusform>добавлен спутник %1 «%2» с %n транспондерами</numerusform>
            <numerusform>добавлен спутник %1 «%2» с %n транспондерами</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (пропущено строк: %1; таблица заполнена)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Использование: tavrino-cli import-satxml ФАЙЛ satellites.xml ВЫВОД [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position принимает позицию вида 19.2E или 30.0W, а не %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>неизвестный параметр %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>ожидаются ФАЙЛ, satellites.xml и ВЫВОД</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>В %2 нет спутника на позиции %1: ничего не импортировано.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Использование: tavrino-cli import-scan ФАЙЛ ТАБЛИЦА... ВЫВОД [--delete-missing]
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
        <translation>Использование: tavrino-cli КОМАНДА АРГУМЕНТЫ

Команды:
  info ФАЙЛ          формат, кодировка, счётчики и размеры из заголовка, размеры списков
                     избранного
  export ФАЙЛ ВЫВОД  текст списка каналов, как его записывает Файл &gt; Экспорт TXT
  dump ФАЙЛ ВЫВОД    дамп настроек ресивера в том виде, в каком он хранится в «log.txt»
  convert ВВОД ВЫВОД
                     открывает ВВОД (очищая названия и перестраивая избранное) и сохраняет
                     его в ВЫВОД
  new ВЫВОД          новая база данных в том виде, в каком её создаёт Файл &gt; Создать
  import-html ФАЙЛ СТРАНИЦА ВЫВОД
                     открывает ФАЙЛ, импортирует спутники из сохранённой страницы со списком
                     СТРАНИЦА так же, как команда редактора «Загрузить спутник из
                     HTML-файла», и сохраняет в ВЫВОД
  import-scan ФАЙЛ ТАБЛИЦА... ВЫВОД [--delete-missing]
                     открывает ФАЙЛ, добавляет спутники из таблиц сканирования DVB-S
                     (например, /usr/share/dvb/dvb-s/Hotbird-13.0E) и сохраняет в ВЫВОД:
                     новый спутник для позиции, которой нет в базе данных; для имеющейся
                     добавляются недостающие транспондеры, а имеющиеся сохраняются (ID и
                     программы остаются). Строки DVB-S2 и FEC, которых ресивер не
                     поддерживает, пропускаются. О транспондерах, которых больше нет в
                     таблицах, сообщается; --delete-missing удаляет их вместе с их
                     программами
  import-satxml ФАЙЛ satellites.xml ВЫВОД [--position=19.2E]... [--delete-missing]
                     то же из файла satellites.xml: спутники на указанных позициях или все
  demo ВЫВОД         демонстрационная база данных, чтобы опробовать редактор: спутники,
                     транспондеры, каналы и группы избранного (названия в кодировке языка
                     системы)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print ФАЙЛ list ВЫВОД.pdf [--radio]
                     весь список ТВ-каналов (или радиоканалов) так, как его печатает
                     редактор
  print ФАЙЛ tree ВЫВОД.pdf
                     дерево со всеми раскрытыми узлами так, как его печатает редактор
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: ожидается ФАЙЛ {az,za,tp,sat} [--radio] ВЫВОД</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup принимает off, one или число от 1 до 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup относится только к командам, которые сохраняют</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>неверное число аргументов</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>неизвестная команда «%1»</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>добавлено спутников: %1, транспондеров: %2, ТВ-каналов: %3, радиоканалов: %4</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (записей в группах избранного: %1)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>уже есть: спутников: %1, транспондеров: %2, ТВ-каналов: %3, радиоканалов: %4</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>пропущено: транспондеров без спутника: %1, ТВ-каналов без транспондера: %2, радиоканалов без транспондера: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>«%1» — не орбитальная позиция: пишите её как 19.2E или 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>ожидается ФАЙЛ ДРУГОЙ ВЫВОД [--satellite=ПОЗ]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Использование: tavrino-cli merge ФАЙЛ ДРУГОЙ ВЫВОД [--satellite=ПОЗ]... [--favourites] [--backup=...]
(tavrino-cli --help описывает все команды)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>в %2 нет спутника на позиции %1</translation>
    </message>
    <message>
        <source>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</source>
        <translation>tavrino-cli print: ФАЙЛ {list,tree} ВЫВОД.pdf [--radio]
</translation>
    </message>
    <message>
        <source>There is nothing to print: the list has no rows.
</source>
        <translation>Печатать нечего: в списке нет строк.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n страница</numerusform>
            <numerusform>%1: %n страницы</numerusform>
            <numerusform>%1: %n страниц</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>не добавлен: нет транспондеров DVB-S (пропущено: %1)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>новый спутник %1, добавлено: %2, сохранено: %3</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>спутник %1, добавлено: %2, сохранено: %3</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (обновлено: %1)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, пропущено: %1</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, нет в списках: %1</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (удалены вместе с %n программой)</numerusform>
            <numerusform> (удалены вместе с %n программами)</numerusform>
            <numerusform> (удалены вместе с %n программами)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (сохранены; --delete-missing удаляет их)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Использование: tavrino-cli apply-order ФАЙЛ ОБРАЗЕЦ ВЫВОД [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv и --radio исключают друг друга: без них применяются обе таблицы</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>ожидается ФАЙЛ ОБРАЗЕЦ ВЫВОД</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n участнику не хватило места: в группе не более 400 программ, ТВ и радио вместе</numerusform>
            <numerusform>%n участникам не хватило места: в группе не более 400 программ, ТВ и радио вместе</numerusform>
            <numerusform>%n участникам не хватило места: в группе не более 400 программ, ТВ и радио вместе</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n участнику не хватило места: в группе не более 400 программ, ТВ и радио вместе</numerusform>
            <numerusform>%n участникам не хватило места: в группе не более 400 программ, ТВ и радио вместе</numerusform>
            <numerusform>%n участникам не хватило места: в группе не более 400 программ, ТВ и радио вместе</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (сохранены: строки списка пропущены из-за значений)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>пропущено: %1</translation>
    </message>
    <message>
        <source>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]
</source>
        <translation>tavrino-cli import-csv: ФАЙЛ ВВОД.csv ВЫВОД.sdx [--radio] [--list]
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
        <translation>  sort ФАЙЛ ВИД [--radio] ВЫВОД
                     сортирует ТВ- (или радио-) программы ФАЙЛА и сохраняет в ВЫВОД; ВИД —
                     az или za (по названию), tp (по транспондеру) или sat (по спутнику)
  dedupe ФАЙЛ ВЫВОД [--names]
                     удаляет дубликаты каналов ФАЙЛА и сохраняет в ВЫВОД: каждый ТВ- или
                     радиоканал с тем же ID сервиса на том же транспондере, что и у
                     предыдущего (--names: с тем же названием на том же транспондере)
  delete ФАЙЛ --where УСЛОВИЕ... ВЫВОД
                     удаляет каналы ФАЙЛА, отвечающие всем УСЛОВИЯМ, сохраняет в ВЫВОД:
                       scrambled, free      CAS или FTA
                       locked               заблокированные родительским контролем
                       no-video, no-audio   видео PID 8191; нет аудио PID, кроме 8191
                       empty-name           название из пробелов или пустое
                       satellite=N          на спутнике N (1, 2, ... как их нумерует дерево)
                       transponder=ID       на транспондере с идентификатором ID (0-7999)
                       no-favourite         ни в одной группе избранного
                       orphan               на несуществующем транспондере
                       tv, radio            только из этой таблицы (по умолчанию из обеих)
                     Из групп избранного удалённые каналы исчезают, как
                     при команде «Удалить канал».
  compare A B        спутники, транспондеры, ТВ- и радиоканалы, которые есть только в A,
                     только в B, и те, что есть в обоих, но различаются; последняя строка со
                     счётчиками
  merge ФАЙЛ ДРУГОЙ ВЫВОД [--satellite=ПОЗ]... [--favourites]
                     добавляет в ФАЙЛ то, что есть в ДРУГОМ и нет в ФАЙЛЕ, сохраняет в
                     ВЫВОД; ПОЗ ограничивает это спутниками ДРУГОГО на этой позиции (19.2E,
                     30.0W); --favourites помещает добавленные каналы в их группы избранного
                     из ДРУГОГО
  export-csv ФАЙЛ ВЫВОД.csv [--radio]
                     ТВ- (или радио-) программы в виде файла CSV, как в Файл &gt; Экспорт CSV
  import-csv ФАЙЛ ВВОД.csv ВЫВОД.sdx [--radio] [--list]
                     читает файл CSV обратно в ТВ- (или радио-) программы ФАЙЛА так же, как
                     Файл &gt; Импорт CSV, и сохраняет в ВЫВОД; для отвергнутого файла
                     указываются строка и причина, и ничего не сохраняется.
                     --list выводит каждое переименование; о названиях, которые, вероятно,
                     изменила электронная таблица, сообщается всегда
  apply-order ФАЙЛ ОБРАЗЕЦ ВЫВОД [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     расставляет каналы ФАЙЛА в порядке ОБРАЗЦА (базы данных или списка
                     порядка) и сохраняет в ВЫВОД: сначала найденные каналы, в порядке
                     образца, с его группами избранного и родительскими блокировками
                     (--names: и с его названиями); выводит, сколько совпало
  export-order ФАЙЛ ВЫВОД
                     порядок ФАЙЛА в виде списка порядка (текст UTF-8)

ВЫВОД может быть - для стандартного вывода (export, dump, export-csv и export-order).

Параметры команд, которые сохраняют (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       заменить ВЫВОД без резервной копии (по умолчанию)
  --backup=one       сохранить старый ВЫВОД как ВЫВОД.bak
  --backup=N         хранить до N копий: ВЫВОД.bak — самая новая, затем ВЫВОД.1.bak,
                     ВЫВОД.2.bak, ...
Если резервную копию создать не удаётся, ВЫВОД остаётся прежним и ничего не сохраняется.

Названия читаются и записываются в кодировке, которую указывает их файл;
язык системы (LC_ALL, LC_MESSAGES или LANG) задаёт кодировку новой базы и
файла, который её не указывает, как и в редакторе.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>ожидаются ФАЙЛ, хотя бы одна ТАБЛИЦА и ВЫВОД</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Сравнить с &amp;базой данных...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Открытие второй базы данных только для чтения рядом со списком и пометка различий</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Закры&amp;ть сравнение</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Закрытие базы данных, с которой сравнивается список</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Копировать в &amp;эту базу данных</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Копирование спутников, транспондеров или каналов, выделенных в сравниваемой базе данных, в эту базу данных</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Сравнить с</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Сравниваемая база данных</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Сравниваемая база данных</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>В этой базе данных уже есть всё выбранное; ничего не скопировано</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Скопировано в эту базу данных: спутников %1, транспондеров %2, ТВ-каналов %3, радиоканалов %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Только в этой базе данных</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Только в другой базе данных</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Различается: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>только здесь: %1, только там: %2, различаются: %3</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Спутники: %1. Транспондеры: %2. ТВ: %3. Радио: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Сравниваемая база данных</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Сравнение с %1 (только для чтения)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Различия</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>ТВ- или радиоканалы</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>ТВ-каналы</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Радиоканалы</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Показывать только &amp;различия</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Показывать только различия</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Взять &amp;группы избранного</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Взять группы избранного</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Скопированные каналы попадают в те группы избранного, в которых они состоят там</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Копировать в эту базу данных</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Дерево сравниваемой базы данных</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Список каналов сравниваемой базы данных</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Введите целое число.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Введите целое число от %1 до %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Введите число.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Введите число от %1 до %2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Файл существует</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 уже существует. Заменить его?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Объединение</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Загрузка спутников</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Удалить дубликаты каналов</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Удалить каналы по условиям</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Импорт CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Список каналов заполнен, добавить больше нельзя</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Избранное заполнено, добавить больше нельзя</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Не удалось добавить канал в избранное! Ошибка: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Удалить канал?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Вне допустимого диапазона</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Добавить канал</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Изменить канал</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Удалить канал</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Переместить канал</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Добавить канал в группу FAV</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Нет каналов для экспорта!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Номер</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Блок.</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Видео PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Аудио PID</translation>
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
        <translation>TXT PID</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>Сортировка каналов A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Сортировка каналов Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Сортировка каналов по транспондеру</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Сортировка каналов по спутнику</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Сортировка каналов</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Копировать в эту базу данных</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Демонстрационная база данных</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Все сервисы</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Антенна</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Список каналов</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Список FAV</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Переименовать группу FAV</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Загрузить спутник из HTML-файла</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>В этом файле не найдено ни одного транспондера!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Добавить антенну</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Изменить антенну</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Переместить антенну</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Поменять антенны местами</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Удалить антенну</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Список спутников заполнен, добавить спутник нельзя</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Вне допустимого диапазона</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Это неправильный файл, выберите другой!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Не удаётся открыть файл!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Не удаётся сохранить файл!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Удалить транспондер</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Список транспондеров заполнен</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Такой транспондер уже существует</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Добавить транспондер</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Изменить транспондер</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>Не удаётся прочитать список транспондеров: ничего не импортировано.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Выделено: %1 — тот же ID сервиса на том же транспондере, что у предыдущего канала. Первый канал каждой группы не выделяется.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Выделено: %1 — то же название на том же транспондере, что у предыдущего канала. Первый канал каждой группы не выделяется.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>Выделено: %1.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>«Удалить канал» удаляет их; «Переместить канал» и перетаскивание на группу FAV тоже действуют на все выделенные.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Дубликаты каналов не найдены.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Ни один канал не отвечает условиям.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Файл не импортирован: ничего не изменилось.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Файл ничего не меняет в списке каналов %1.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Введите название.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Сохранить базу данных под другим именем?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Принтер не найден. Страницы сохранены в файл
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Не удаётся напечатать!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Печать...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Подготовка предварительного просмотра...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Чтение сохранённой страницы со списком...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Загрузить спутники из таблиц сканирования...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Загрузить спутники из satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Применить порядок</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>ТВ: по ключу %1, по имени %2, без совпадения %3</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Радио: по ключу %1, по имени %2, без совпадения %3</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>Участникам избранного не хватило места в %2: %1. В группе не более 400 программ, ТВ и радио вместе. Они остаются в своей группе, как после открытия базы данных, в которой участников больше, чем помещается.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Удалить канал из группы FAV</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Переименовать канал</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Каждый свободный id транспондера занят каналом, у которого нет транспондера: ничего не добавлено. Сначала удалите эти каналы.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>поля разделены табуляцией: сохраните файл с запятыми (,) или точками с запятой (;) в качестве разделителей</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>поля разделены символом &quot;%1&quot;: сохраните файл с запятыми (,) или точками с запятой (;) в качестве разделителей</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>строка %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>строка %1: &quot;%2&quot; стало &quot;%3&quot;, числом: вероятно, это название изменила электронная таблица</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>строка %1: &quot;%2&quot; стало &quot;%3&quot;, датой: вероятно, это название изменила электронная таблица</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>строка %1: &quot;%2&quot; стало &quot;%3&quot;, процентом: вероятно, это название изменила электронная таблица</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>строка %1: &quot;%2&quot; стало &quot;%3&quot;, числом в экспоненциальной записи (E): вероятно, это название изменила электронная таблица</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>строка %1: формула &quot;%2&quot; стала &quot;%3&quot;: вероятно, электронная таблица приняла её за формулу и записала её результат</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Центральноевропейская</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Кириллица</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Арабская</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Греческая</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Турецкая</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Тайская</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Западноевропейская со знаком евро</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Упрощённая китайская</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Западноевропейская</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>В кодировке названий (%2) нет места для %1. Введите название без этого символа.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>&amp;Кодировка названий</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Кодировка названий</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Прочитать названия этого файла в другой кодировке — для файла, названия в котором записаны не в той кодировке, которую он указывает</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>Как &amp;указано в файле</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>Как &amp;указано в файле: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>Как &amp;указано в файле (не указана: %1 языка системы)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>СТРАНИЦА %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Показать развороты</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>у &lt;%1&gt; нет %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 — не целое число: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 вне диапазона (от %4 до %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>файл содержит &lt;%1&gt;, а не &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>в блоке нет %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 указан в блоке дважды</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 — не целое число: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>неизвестная поляризация &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>неизвестный FEC &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>имя файла &quot;%1&quot; не оканчивается орбитальной позицией вроде -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>в заголовке блока нет закрывающей ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>не строка вида KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 стоит перед первой строкой [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>в таблице нет блока [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>частота %1 вне диапазона 2000–20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>символьная скорость %1 вне диапазона 501–45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>строка %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, строка %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>символ &amp;, с которого не начинается сущность вроде &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>неизвестная сущность &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>текст после корневого элемента</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>текст перед корневым элементом</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>символ &apos;&lt;&apos;, с которого не начинается тег</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>второй корневой элемент &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; вложен глубже, чем на %2 элементов</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>файл обрывается внутри тега &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>у &lt;%1&gt; больше %2 атрибутов</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>некорректный атрибут в &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>у атрибута %1 нет значения</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>значение %1 не в кавычках</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>символ &apos;&lt;&apos; в значении %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>атрибут %1 указан дважды</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>некорректный закрывающий тег</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>файл обрывается внутри тега &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>некорректный закрывающий тег &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; не закрывает ни одного элемента</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; закрывает &lt;%2&gt; из строки %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>файл обрывается внутри инструкции &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>файл обрывается внутри комментария</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>раздел CDATA вне корневого элемента</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>файл обрывается внутри раздела CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>DOCTYPE после корневого элемента</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>DOCTYPE с собственными объявлениями, которые не читаются</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>файл обрывается внутри DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>неизвестная разметка &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>файл обрывается внутри &lt;%1&gt; из строки %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>в файле нет ни одного элемента</translation>
    </message>
</context>
</TS>
