<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>حول Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>أيقونة البرنامج</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>الإصدار</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>تاريخ البناء: 18 نوفمبر 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>تاريخ البناء</translation>
    </message>
</context>
<context>
    <name>CApplyOrderDlg</name>
    <message>
        <source>TV</source>
        <translation>التلفزيون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>الراديو</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>المرجع: %1، %2 برنامج تلفزيون و%3 برنامج راديو</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>حسب المفتاح</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>حسب الاسم</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>غير مطابق</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 حسب المفتاح</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 حسب الاسم</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 غير مطابق</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>تأتي البرامج المطابقة أولًا بترتيب المرجع، وتليها البرامج غير المطابقة بترتيبها الأصلي. لا يُحذف شيء ولا يُضاف شيء، ويمكن التراجع عن كل ذلك بالأمر تحرير &gt; تراجع.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>البرامج &amp;غير المطابقة:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>البرامج غير المطابقة</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>يؤخذ من المرجع</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;مجموعات المفضلة وأسماؤها</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>أقفال ال&amp;رقابة الأبوية</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>الأ&amp;سماء</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>التطبيق على</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>التلفزيون &amp;والراديو</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>التلفزيون &amp;فقط</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>الرا&amp;ديو فقط</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>بلا ترانسبوندر</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>بلا قمر صناعي</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4، معرّف الخدمة %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>إعدادات الصوت</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>لغة الصوت</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>افتراضي</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>الاسم.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>عندما يستبدل الحفظ ملف قاعدة بيانات لأول مرة، يُحتفظ بالملف القديم:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;بدون نسخة احتياطية</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>بدون نسخة احتياطية</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>نسخة احتياطية &amp;واحدة: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>نسخة احتياطية واحدة</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>نسخ احتياطية م&amp;رقّمة: %1.bak و%1.1.bak و...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>نسخ احتياطية مرقّمة</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>عدد النسخ الاحتياطية المرقّمة المحتفظ بها</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>الا&amp;حتفاظ بما يصل إلى</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>نسخة احتياطية، ويُحذف الأقدم أولًا</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>نقل %n قناة من %1 إلى:</numerusform>
            <numerusform>نقل %n قناة من %1 إلى:</numerusform>
            <numerusform>نقل %n قناة من %1 إلى:</numerusform>
            <numerusform>نقل %n قنوات من %1 إلى:</numerusform>
            <numerusform>نقل %n قناة من %1 إلى:</numerusform>
            <numerusform>نقل %n قناة من %1 إلى:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>نقل إلى موضع</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>نقل %n قناة محددة إلى الصف:</numerusform>
            <numerusform>نقل %n قناة محددة إلى الصف:</numerusform>
            <numerusform>نقل %n قناة محددة إلى الصف:</numerusform>
            <numerusform>نقل %n قنوات محددة إلى الصف:</numerusform>
            <numerusform>نقل %n قناة محددة إلى الصف:</numerusform>
            <numerusform>نقل %n قناة محددة إلى الصف:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>إعدادات القناة</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>اسم المزوّد</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID النص المرئي</translation>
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
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>إضافة صوت</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>تعديل الصوت</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>حذف الصوت</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>يسار</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>ستيريو</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>يمين</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>المفضلة</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>مفضلة %1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>مشفرة</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>مقفلة</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>أرضي</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>كابل</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> افتراضي</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>لم يُعثر على الترانسبوندر</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>لغات الصوت ممتلئة</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>يُرجى تحديد عنصر أولًا</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 قناة مكررة</numerusform>
            <numerusform>%1 قناة مكررة</numerusform>
            <numerusform>%1 قناة مكررة</numerusform>
            <numerusform>%1 قنوات مكررة</numerusform>
            <numerusform>%1 قناة مكررة</numerusform>
            <numerusform>%1 قناة مكررة</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قنوات</numerusform>
            <numerusform>%1 قناة</numerusform>
            <numerusform>%1 قناة</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>ملفات CSV (*.csv);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>تصدير CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>قنوات_الراديو</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>قنوات_التلفزيون</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>تعذّرت كتابة الملف!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>استيراد CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>تعذّرت قراءة الملف!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>الراديو</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>التلفزيون</translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>استيراد CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>الراديو</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>التلفزيون</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 إلى قنوات %2:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>القنوات في الملف:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>أُعيدت تسميتها:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>تغيّر ترتيبها:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(أقل عدد منها يغيّر مكانه بين البقية)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>تغيّرت:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(معرّفات PID أو الصوت أو التشفير أو القفل أو مجموعات المفضلة)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>غير موجودة في الملف:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(تُبقى بعد قنوات الملف)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>صفوف متخطّاة:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(لا توجد هذه القناة على الترانسبوندر الخاص بها)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>صفوف متخطّاة</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>لا يتغيّر شيء في الجدول.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>الاستيراد خطوة واحدة: يمكن التراجع عنه بالأمر تحرير &gt; تراجع.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>أسماء ربما غيّرها جدول بيانات: %n، تحقّق منها قبل الضغط على حسنًا.</numerusform>
            <numerusform>أسماء ربما غيّرها جدول بيانات: %n، تحقّق منها قبل الضغط على حسنًا.</numerusform>
            <numerusform>أسماء ربما غيّرها جدول بيانات: %n، تحقّق منها قبل الضغط على حسنًا.</numerusform>
            <numerusform>أسماء ربما غيّرها جدول بيانات: %n، تحقّق منها قبل الضغط على حسنًا.</numerusform>
            <numerusform>أسماء ربما غيّرها جدول بيانات: %n، تحقّق منها قبل الضغط على حسنًا.</numerusform>
            <numerusform>أسماء ربما غيّرها جدول بيانات: %n، تحقّق منها قبل الضغط على حسنًا.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>أسماء ربما غيّرها جدول بيانات</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>القنوات المعاد تسميتها:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>القنوات المعاد تسميتها</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>ملفات SDX (*.sdx);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>ملفات SDX (*.sdx);;ملفات Bin (*.bin);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>ملف جديد</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>تصدير تفريغ الإعدادات</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>ملفات TXT (*.txt);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>تعذّرت كتابة الملف!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>هل تريد حفظ البيانات المعدّلة؟</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>تعذّر إنشاء نسخة احتياطية من %1، لذلك لم يُغيَّر الملف.

%2

هل تريد الحفظ بدون نسخة احتياطية؟</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>أُضيف %1 و%2، وأُبقي %3 (حُدّث %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n قمر صناعي</numerusform>
            <numerusform>%n قمر صناعي</numerusform>
            <numerusform>%n قمر صناعي</numerusform>
            <numerusform>%n أقمار صناعية</numerusform>
            <numerusform>%n قمرًا صناعيًا</numerusform>
            <numerusform>%n قمر صناعي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندرات</numerusform>
            <numerusform>%n ترانسبوندرًا</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>، وحُذف %1 لم يعد مدرجًا</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>أُضيف %1 مع %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (تُخطّي %n صف: جدول الترانسبوندرات ممتلئ)</numerusform>
            <numerusform> (تُخطّي %n صف: جدول الترانسبوندرات ممتلئ)</numerusform>
            <numerusform> (تُخطّي %n صف: جدول الترانسبوندرات ممتلئ)</numerusform>
            <numerusform> (تُخطّيت %n صفوف: جدول الترانسبوندرات ممتلئ)</numerusform>
            <numerusform> (تُخطّي %n صفًّا: جدول الترانسبوندرات ممتلئ)</numerusform>
            <numerusform> (تُخطّي %n صف: جدول الترانسبوندرات ممتلئ)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>تحميل الأقمار الصناعية من ملف html من %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>اختر ملف html محفوظًا من %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>ملفات HTM (*.htm);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>لم يُضَف شيء من %1.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>لا توجد جداول مسح DVB-S مثبّتة في %1.

ثبّتها بالأمر:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>تحميل الأقمار الصناعية من جداول المسح</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>الجدول</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>اختيار satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;ملفات XML (*.xml);;كل الملفات (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>لا يسرد %1 أي قمر صناعي.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>تحميل الأقمار الصناعية من %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>مستبعد</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>شجرة التنقل</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>قائمة عقدة الشجرة</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;ملف</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;تحرير</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;عرض</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;أدوات</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>م&amp;ساعدة</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>حُفظ %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>الأجزاء</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جديد</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>إنشاء مستند جديد
جديد</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;فتح...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>فتح مستند موجود
فتح</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>إ&amp;غلاق</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;حفظ</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>حفظ المستند النشط
حفظ</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>حفظ &amp;باسم...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>حفظ المستند النشط باسم جديد
حفظ باسم</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>ال&amp;نسخ الاحتياطية...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>اختيار النسخ الاحتياطية التي يحتفظ بها الحفظ من الملف الذي يستبدله
النسخ الاحتياطية</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>تصدير قائمة القنوات إلى TXT
تصدير</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>تصدير TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>تصدير</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;تصدير CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>تصدير قنوات التلفزيون أو الراديو، بحسب الاختيار في قائمة عرض، إلى ملف CSV لجدول بيانات
تصدير CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>ا&amp;ستيراد CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>قراءة ملف CSV مُصدَّر وإعادته إلى قنوات التلفزيون أو الراديو، بحسب الاختيار في قائمة عرض
استيراد CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>تصدير تفريغ الإ&amp;عدادات...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>حفظ إعدادات جهاز الاستقبال كأسطر مقروءة في ملف تختاره
تفريغ الإعدادات</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;طباعة...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>طباعة المستند النشط
طباعة</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>معاينة قب&amp;ل الطباعة</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>عرض الصفحات كاملة
معاينة قبل الطباعة</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>إعدا&amp;د الطابعة...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغيير الطابعة وخيارات الطباعة
إعداد الطابعة</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>طباعة مباشرة</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>طباعة المستند النشط بدون مربع حوار الطباعة
طباعة مباشرة</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>فتح هذا المستند</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>إنهاء التطبيق؛ يسأل عن حفظ المستندات
خروج</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;تراجع</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>التراجع عن آخر إجراء
تراجع</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>إ&amp;عادة</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>إعادة الإجراء الذي تم التراجع عنه
إعادة</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>إضافة قناة جديدة
إضافة قناة</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تعديل قناة</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>تعديل قناة
تعديل قناة</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>حذف قناة
حذف قناة</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل قناة</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>نقل القناة
نقل</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>ترتيب القنوات من A إلى Z
A-Z</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>ترتيب القنوات من Z إلى A
Z-A</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>ترتيب القنوات حسب الترانسبوندر
ترتيب حسب الترانسبوندر</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>ترتيب القنوات حسب القمر الصناعي
ترتيب حسب القمر</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;بحث</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>عرض القنوات التي يحتوي اسمها أو معرّف خدمتها أو PID فيها على النص المكتوب
بحث</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>قنوات ال&amp;تلفزيون</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>عرض قنوات التلفزيون
تلفزيون</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>قنوات ال&amp;راديو</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>عرض قنوات الراديو
راديو</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>تحديد الم&amp;كررة (نفس معرّف الخدمة)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>تحديد القنوات التي لها معرّف الخدمة والترانسبوندر نفسهما لقناة سابقة
المكررة</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>تحديد المكررة (نفس الا&amp;سم)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>تحديد القنوات التي لها الاسم والترانسبوندر نفسهما لقناة سابقة
الأسماء المكررة</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>تحديد حسب ال&amp;معايير...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>تحديد القنوات التي تستوفي المعايير التي تختارها
تحديد حسب المعايير</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;حول Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>عرض معلومات البرنامج وإصداره
حول</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>الجزء التالي</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>الانتقال إلى جزء النافذة التالي
الجزء التالي</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>الجزء السابق</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>العودة إلى جزء النافذة السابق
الجزء السابق</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>شريط القوائم</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>الملفات الأخيرة</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>ترتيب القنوات</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>ال&amp;لغة</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>لغة النظام</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>ستُستخدم اللغة التي اخترتها بدءًا من التشغيل التالي لـ Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>قياسي</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>شريط الأدوات</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>شريط الحالة</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>جاهز</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>رسالة الحالة</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;تراجع عن %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>إ&amp;عادة %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>تطبيق الترتيب &amp;من...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>وضع القنوات بترتيب قاعدة بيانات أخرى أو قائمة ترتيب، مع مجموعات المفضلة فيها
تطبيق الترتيب</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>ت&amp;صدير الترتيب...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>حفظ ترتيب القنوات ومجموعات المفضلة فيها كقائمة ترتيب
تصدير الترتيب</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>إعادة &amp;ضبط الأعمدة</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>عرض كل أعمدة قائمة القنوات بترتيبها وعرضها الأصليين
إعادة ضبط الأعمدة</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;قص</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>تعليم القنوات المحددة لنقلها باللصق
قص</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;نسخ</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>نسخ القنوات المحددة كنص، مع عناوين الأعمدة
نسخ</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>ل&amp;صق</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>نقل القنوات المعلَّمة بالقص مباشرة قبل القناة الحالية
لصق</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>نقل إلى &amp;موضع...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>نقل القنوات المحددة إلى الصف الذي تحدده
نقل إلى موضع</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>نقل إلى الأ&amp;على</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>نقل القنوات المحددة صفًا واحدًا إلى الأعلى
نقل إلى الأعلى</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>نقل إلى الأ&amp;سفل</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>نقل القنوات المحددة صفًا واحدًا إلى الأسفل
نقل إلى الأسفل</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>نقل &amp;صفحة إلى الأعلى</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>نقل القنوات المحددة صفحة واحدة إلى الأعلى
نقل صفحة إلى الأعلى</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>نقل صف&amp;حة إلى الأسفل</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>نقل القنوات المحددة صفحة واحدة إلى الأسفل
نقل صفحة إلى الأسفل</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>نقل إلى ال&amp;بداية</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>نقل القنوات المحددة إلى بداية القائمة
نقل إلى البداية</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>نقل إلى ال&amp;نهاية</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>نقل القنوات المحددة إلى نهاية القائمة
نقل إلى النهاية</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>إعادة ت&amp;سمية القناة</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>تعديل اسم القناة الحالية في القائمة
إعادة تسمية</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>إضافة إلى مفضلة %1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>وضع القنوات المحددة في مفضلة %1
إضافة إلى مفضلة %1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>إزالة من مفضلة %1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>إخراج القنوات المحددة من مفضلة %1
إزالة من مفضلة %1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>نقل التح&amp;ديد</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>نقل التحديد</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>مجموعات المف&amp;ضلة</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>مجموعات المفضلة</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>الأ&amp;عمدة</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 -- قائمة الترانسبوندرات</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>الترانسبوندرات</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>إضافة</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>نقل</translation>
    </message>
    <message>
        <source>From</source>
        <translation>من</translation>
    </message>
    <message>
        <source>To</source>
        <translation>إلى</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>ملفات SDX وقوائم الترتيب (*.sdx *.txt);;ملفات SDX (*.sdx);;قوائم الترتيب (*.txt);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>قوائم الترتيب (*.txt);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>تطبيق الترتيب من</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>تصدير الترتيب</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>تعذّرت كتابة الملف!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>الاسم الجديد لمجموعة المفضلة:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>الاسم الجديد لمجموعة المفضلة</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;بحث:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>الاسم أو الموقع، مثل Astra أو 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>الأقمار الصناعية: حدّد ما تريد تحميله</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>تحديد &amp;كل المعروض</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>إلغاء ت&amp;حديد الكل</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>محدّد %1، ومعروض %2 من %3</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>إعدادات القمر الصناعي</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>اسم القمر الصناعي</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>الترانسبوندر</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>22KHz</source>
        <translation>22 كيلوهرتز</translation>
    </message>
    <message>
        <source>0/12V</source>
        <translation>0/12 فولت</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>المحرك</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>زاوية القمر الصناعي</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>اتجاه القمر الصناعي</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>الموالف</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>ا&amp;سم القمر الصناعي</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>ال&amp;ترانسبوندر</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>نوع &amp;LNB</translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation>&amp;22 كيلوهرتز</translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation>&amp;0/12 فولت</translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation>ال&amp;محرك</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;زاوية القمر الصناعي</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>اتجا&amp;ه القمر الصناعي</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>الموالف </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>إضافة هوائي</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>تعديل هوائي</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>نقل هوائي</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تبديل هوائي</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف هوائي</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>تعديل الترانسبوندرات</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تعديل ترانسبوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسبوندر</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n برنامج (%1 تلفزيون، %2 راديو)</numerusform>
            <numerusform>%n برنامج (%1 تلفزيون، %2 راديو)</numerusform>
            <numerusform>%n برنامج (%1 تلفزيون، %2 راديو)</numerusform>
            <numerusform>%n برامج (%1 تلفزيون، %2 راديو)</numerusform>
            <numerusform>%n برنامجًا (%1 تلفزيون، %2 راديو)</numerusform>
            <numerusform>%n برنامج (%1 تلفزيون، %2 راديو)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>يُحذف معه: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>يُحذف معه: %1، %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندرات</numerusform>
            <numerusform>%n ترانسبوندرًا</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>هل أنت متأكد من حذف القمر الصناعي (%1)؟</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>هل أنت متأكد من حذف هذا الترانسبوندر؟
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>تحديد حسب المعايير</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>تحديد القنوات التي تستوفي كل معيار محدّد:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>م&amp;شفرة أو مجانية:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>مشفرة أو مجانية</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>مشفرة (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>مجانية (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>م&amp;قفلة</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>بلا &amp;فيديو (PID الفيديو 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>بلا &amp;صوت (لا PID صوت سوى 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>ا&amp;سم فارغ</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>&amp;على القمر الصناعي:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>على ال&amp;ترانسبوندر:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>ترانسبوندر القمر الصناعي المختار</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>&amp;ليست في أي مجموعة مفضلة</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>على ترانسبوندر &amp;غير موجود</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>إعدادات الترانسبوندر (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>التردد</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>معدل الترميز</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>الاستقطاب</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>ال&amp;تردد</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;معدل الترميز</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>الا&amp;ستقطاب</translation>
    </message>
    <message>
        <source>F&amp;EC</source>
        <translation>&amp;FEC</translation>
    </message>
</context>
<context>
    <name>CTavrinoView</name>
    <message>
        <source>Channel list</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>اختيار ملف</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>ملفات TXT (*.txt);;كل الملفات (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>تعذّرت كتابة الملف!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>لم يُضَف: لا يوجد ترانسبوندر DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جديد</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (حُدّث %1)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>تحميل الأقمار الصناعية</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n قمر صناعي</numerusform>
            <numerusform>%n قمر صناعي</numerusform>
            <numerusform>%n قمر صناعي</numerusform>
            <numerusform>%n أقمار صناعية</numerusform>
            <numerusform>%n قمرًا صناعيًا</numerusform>
            <numerusform>%n قمر صناعي</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
            <numerusform>%n ترانسبوندرات</numerusform>
            <numerusform>%n ترانسبوندرًا</numerusform>
            <numerusform>%n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>ما يحصل عليه كل قمر صناعي</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>القمر الصناعي</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>في قاعدة البيانات</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>مُضاف</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>مُبقى</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>لم يعد مدرجًا</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;حذف %1 التي لم تعد مدرجة، مع %2 عليها</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n برنامج تلفزيون وراديو</numerusform>
            <numerusform>%n برنامج تلفزيون أو راديو</numerusform>
            <numerusform>%n برنامج تلفزيون وراديو</numerusform>
            <numerusform>%n برامج تلفزيون وراديو</numerusform>
            <numerusform>%n برنامجًا تلفزيونيًا وإذاعيًا</numerusform>
            <numerusform>%n برنامج تلفزيون وراديو</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>حذف الترانسبوندرات التي لم تعد مدرجة</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;تحميل</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (أُبقيت)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>يضيف %1 و%2؛ ويُبقي %3 (ويحدّث %4). يُستبعد من القوائم %5: DVB-S2 و8PSK وما فوقه، أو FEC لا يعرفه جهاز الاستقبال، أو قيم لا يقبلها.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>المستبعد</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>مستبعد بسبب قيمه:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>الأسطر المستبعدة بسبب قيمها</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 من %2 قناة</numerusform>
            <numerusform>%1 من %2 قناة</numerusform>
            <numerusform>%1 من %2 قناة</numerusform>
            <numerusform>%1 من %2 قنوات</numerusform>
            <numerusform>%1 من %2 قناة</numerusform>
            <numerusform>%1 من %2 قناة</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>البحث عن القنوات</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>بحث:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>يعرض القنوات التي يحتوي اسمها على النص، أو التي يساوي معرّف خدمتها أو أحد معرّفات PID فيها الرقم المكتوب</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>الاسم أو معرّف الخدمة أو PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>القنوات المعروضة</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>أعمدة المفضلة</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>أعمدة مجموعات المفضلة</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>الأعمدة</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>إعادة ضبط الأعمدة</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>المتوقع: FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>المتوقع: FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>يختار tv وradio جدولًا فقط: اذكر معيارًا آخر على الأقل</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>حُذفت %1 قناة تلفزيون و%2 قناة راديو</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>تعذّرت كتابة المخرجات!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>المخرج القياسي</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>تعذّرت قراءة ملف CSV!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>لم يُستورد ملف CSV: لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 صف: أُعيدت تسمية %2، ونُقل %3، وتغيّر %4، و%5 قناة ليست في الملف (أُبقيت بعد البقية)، وتُخطّي %6 صف</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>تُخطّي السطر %1: لا توجد قناة بـ %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>النطاق %1: اسم الملف لا يحتوي على &quot; at &quot; قبل الموقع: لم يُضَف شيء</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>لا توجد صفوف للنطاق %1 في الصفحة: لم يُضَف أي قمر صناعي</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>أُضيف القمر الصناعي %1 &quot;%2&quot; مع %n ترانسبوندر</numerusform>
            <numerusform>أُضيف القمر الصناعي %1 &quot;%2&quot; مع %n ترانسبوندر</numerusform>
            <numerusform>أُضيف القمر الصناعي %1 &quot;%2&quot; مع %n ترانسبوندر</numerusform>
            <numerusform>أُضيف القمر الصناعي %1 &quot;%2&quot; مع %n ترانسبوندرات</numerusform>
            <numerusform>أُضيف القمر الصناعي %1 &quot;%2&quot; مع %n ترانسبوندرًا</numerusform>
            <numerusform>أُضيف القمر الصناعي %1 &quot;%2&quot; مع %n ترانسبوندر</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (تُخطّي %1 صف: الجدول ممتلئ)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>الاستخدام: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>يأخذ --position موقعًا مثل 19.2E أو 30.0W، وليس %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>خيار غير معروف %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>المتوقع: FILE وsatellites.xml وOUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>لا يوجد قمر صناعي عند %1 في %2: لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>الاستخدام: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>الاستخدام: tavrino-cli COMMAND ARGS

الأوامر:
  info FILE          التخطيط ومجموعة المحارف وأعداد الترويسة وأحجامها وأحجام قوائم المفضلة
  export FILE OUT    نص قائمة القنوات كما يكتبه ملف &gt; تصدير TXT
  dump FILE OUT      تفريغ إعدادات جهاز الاستقبال كما يحفظه &quot;log.txt&quot;
  convert IN OUT     فتح IN (مع تنظيف الأسماء وإعادة بناء المفضلة) وحفظه في OUT
  new OUT            قاعدة بيانات جديدة كما ينشئها ملف &gt; جديد
  import-html FILE PAGE OUT
                     فتح FILE، واستيراد الأقمار الصناعية من صفحة قوائم محفوظة PAGE كما
                     يفعل &quot;تحميل الأقمار الصناعية من ملف html&quot; في المحرر، والحفظ في OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     فتح FILE، وجلب الأقمار الصناعية من جداول مسح DVB-S (مثل
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) والحفظ في OUT: قمر صناعي جديد
                     لموقع لا تحتويه قاعدة البيانات؛ ولموقع تحتويه، تُضاف الترانسبوندرات
                     الناقصة وتُبقى الموجودة (تبقى المعرّفات والبرامج).
                     تُستبعد صفوف DVB-S2 ومعدلات FEC التي لا يدعمها جهاز الاستقبال.
                     يُبلَّغ عن الترانسبوندرات التي لم تعد الجداول تسردها؛ ويحذفها
                     --delete-missing مع برامجها
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     الشيء نفسه من ملف satellites.xml: الأقمار الصناعية في المواقع
                     المحددة، أو جميعها
  demo OUT           قاعدة بيانات تجريبية لتجربة المحرر: أقمار صناعية وترانسبوندرات
                     وقنوات ومجموعات مفضلة (الأسماء بمجموعة محارف لغة النظام)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     قائمة قنوات التلفزيون (أو الراديو) كاملة كما يطبعها المحرر
  print FILE tree OUT.pdf
                     الشجرة بكل عقدها موسّعة كما يطبعها المحرر
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: المتوقع: FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>يأخذ --backup القيمة off أو one أو عددًا من 1 إلى 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>ينطبق --backup على الأوامر التي تحفظ</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>عدد وسائط خاطئ</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>أمر غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>أُضيف %1 قمر صناعي و%2 ترانسبوندر و%3 قناة تلفزيون و%4 قناة راديو</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 عنصر في مجموعات المفضلة)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>موجود مسبقًا: %1 قمر صناعي و%2 ترانسبوندر و%3 قناة تلفزيون و%4 قناة راديو</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>مستبعد: %1 ترانسبوندر بلا قمر صناعي، و%2 قناة تلفزيون و%3 قناة راديو بلا ترانسبوندر</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>&quot;%1&quot; ليس موقعًا مداريًا: اكتبه مثل 19.2E أو 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>المتوقع: FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>الاستخدام: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(يشرح tavrino-cli --help كل أمر)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>لا يوجد قمر صناعي عند %1 في %2</translation>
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
        <translation>لا يوجد ما يُطبع: القائمة بلا صفوف.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n صفحة</numerusform>
            <numerusform>%1: %n صفحة</numerusform>
            <numerusform>%1: %n صفحة</numerusform>
            <numerusform>%1: %n صفحات</numerusform>
            <numerusform>%1: %n صفحة</numerusform>
            <numerusform>%1: %n صفحة</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>لم يُضَف: لا يوجد ترانسبوندر DVB-S (استُبعد %1)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>قمر صناعي جديد %1، أُضيف %2، وأُبقي %3</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>القمر الصناعي %1، أُضيف %2، وأُبقي %3</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (حُدّث %1)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>، واستُبعد %1</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>، و%1 لم يعد مدرجًا</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (حُذف معها %n برنامج)</numerusform>
            <numerusform> (حُذف معها %n برنامج)</numerusform>
            <numerusform> (حُذف معها %n برنامج)</numerusform>
            <numerusform> (حُذفت معها %n برامج)</numerusform>
            <numerusform> (حُذف معها %n برنامجًا)</numerusform>
            <numerusform> (حُذف معها %n برنامج)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (أُبقيت؛ يحذفها --delete-missing)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>الاستخدام: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>يستبعد --tv و--radio أحدهما الآخر: بدون أيٍّ منهما يُطبَّق كلاهما</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>المتوقع: FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n عضو ليس له مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضو ليس له مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضو ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n أعضاء ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضوًا ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضو ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n عضو ليس له مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضو ليس له مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضو ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n أعضاء ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضوًا ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
            <numerusform>%n عضو ليس لهم مدخل: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (أُبقيت: استُبعدت أسطر من القائمة بسبب قيمها)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>مستبعد: %1</translation>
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
                     ترتيب برامج التلفزيون (أو الراديو) في FILE والحفظ في OUT؛ KIND هو
                     az أو za (حسب الاسم) أو tp (حسب الترانسبوندر) أو sat (حسب القمر الصناعي)
  dedupe FILE OUT [--names]
                     حذف القنوات المكررة من FILE والحفظ في OUT: كل قناة تلفزيون أو
                     راديو لها معرّف الخدمة نفسه على الترانسبوندر نفسه لقناة سابقة
                     (--names: الاسم نفسه على الترانسبوندر نفسه)
  delete FILE --where CRITERION... OUT
                     حذف قنوات FILE التي تستوفي كل CRITERION، والحفظ في OUT:
                       scrambled, free      مشفرة (CAS) أو مجانية (FTA)
                       locked               مقفلة بالرقابة الأبوية
                       no-video, no-audio   PID الفيديو 8191؛ لا PID صوت سوى 8191
                       empty-name           اسم من فراغات أو بلا اسم
                       satellite=N          على القمر الصناعي N (1، 2، ... كما ترقّمها الشجرة)
                       transponder=ID       على الترانسبوندر ذي المعرّف ID (0-7999)
                       no-favourite         ليست في أي مجموعة مفضلة
                       orphan               على ترانسبوندر غير موجود
                       tv, radio            من هذا الجدول فقط (كلاهما افتراضيًا)
                     تفقد مجموعات المفضلة القنوات المحذوفة، كما في حذف قناة.
  compare A B        الأقمار الصناعية والترانسبوندرات وقنوات التلفزيون والراديو الموجودة في A فقط،
                     وفي B فقط، وفي كليهما مع اختلاف؛ وسطر أخير بالأعداد
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     إضافة ما يحتويه OTHER ويفتقده FILE إلى FILE، والحفظ في OUT؛ يقصر POS ذلك
                     على أقمار OTHER الصناعية في ذلك الموقع (19.2E، 30.0W)؛ ويضع --favourites
                     القنوات المضافة في مجموعات المفضلة الخاصة بها في OTHER
  export-csv FILE OUT.csv [--radio]
                     برامج التلفزيون (أو الراديو) كملف CSV الذي يكتبه ملف &gt; تصدير CSV
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     قراءة ملف CSV وإعادته إلى برامج التلفزيون (أو الراديو) في FILE كما
                     يفعل ملف &gt; استيراد CSV والحفظ في OUT؛ الملف المرفوض يُذكر سطره
                     والسبب، ولا يُحفظ شيء.
                     يطبع --list كل إعادة تسمية؛ ويُبلَّغ دائمًا عن الأسماء التي ربما غيّرها
                     جدول بيانات
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     وضع قنوات FILE بترتيب REFERENCE (قاعدة بيانات أو قائمة ترتيب)
                     والحفظ في OUT: القنوات المطابقة أولًا بترتيب المرجع، مع مجموعات
                     المفضلة وأقفال الرقابة الأبوية فيه (--names: وأسمائه أيضًا)؛
                     ويطبع عدد المطابقات
  export-order FILE OUT
                     ترتيب FILE كقائمة ترتيب (نص UTF-8)

يمكن أن يكون OUT هو - للمخرج القياسي (export وdump وexport-csv وexport-order).

خيارات الأوامر التي تحفظ (convert وnew وdedupe وdelete وmerge وimport-csv
وimport-scan وimport-satxml وapply-order):
  --backup=off       استبدال OUT بدون نسخة احتياطية (الافتراضي)
  --backup=one       الاحتفاظ بـ OUT القديم باسم OUT.bak
  --backup=N         الاحتفاظ بما يصل إلى N نسخة احتياطية: OUT.bak الأحدث، ثم OUT.1.bak وOUT.2.bak و...
النسخة الاحتياطية التي يتعذّر إنشاؤها تترك OUT كما كان، ولا يُحفظ شيء.

تُقرأ الأسماء وتُكتب بمجموعة المحارف التي يصرّح بها ملفها؛ وتحدد لغة النظام
(LC_ALL أو LC_MESSAGES أو LANG) مجموعة قاعدة البيانات الجديدة والملف الذي
لا يصرّح بمجموعة، كما في المحرر.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>المتوقع: FILE وSCANFILE واحد على الأقل وOUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>م&amp;قارنة مع...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>فتح قاعدة بيانات ثانية للقراءة فقط بجانب القائمة وتعليم ما يختلف</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>إغلاق المقا&amp;رنة</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>إغلاق قاعدة البيانات التي تُقارَن بها القائمة</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>نسخ إلى قاعدة البيانات &amp;هذه</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>نسخ الأقمار الصناعية أو الترانسبوندرات أو القنوات المحددة في قاعدة البيانات المقارَنة إلى قاعدة البيانات هذه</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقارنة مع</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>قاعدة البيانات المقارَنة</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>قاعدة البيانات المقارَنة</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>قاعدة البيانات هذه تحتوي على كل ما اخترته مسبقًا؛ لم يُنسخ شيء</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>نُسخ إلى قاعدة البيانات هذه: أقمار صناعية %1، ترانسبوندرات %2، قنوات تلفزيون %3، قنوات راديو %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>في قاعدة البيانات هذه فقط</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>في قاعدة البيانات الأخرى فقط</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>يختلف في: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 هنا فقط، %2 هناك فقط، %3 مختلف</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>الأقمار الصناعية: %1. الترانسبوندرات: %2. التلفزيون: %3. الراديو: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>قاعدة البيانات المقارَنة</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>مقارَنة مع %1 (للقراءة فقط)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>الاختلافات</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>قنوات التلفزيون أو الراديو</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>قنوات التلفزيون</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>قنوات الراديو</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>عرض الا&amp;ختلافات فقط</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>عرض الاختلافات فقط</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>مع م&amp;جموعات المفضلة</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>مع مجموعات المفضلة</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>تنضم القنوات المنسوخة إلى مجموعات المفضلة التي تنتمي إليها هناك</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>نسخ إلى قاعدة البيانات هذه</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>شجرة قاعدة البيانات المقارَنة</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>قائمة قنوات قاعدة البيانات المقارَنة</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>حسنًا</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>يُرجى إدخال عدد صحيح.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>يُرجى إدخال عدد صحيح بين %1 و%2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>يُرجى إدخال رقم.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>يُرجى إدخال رقم بين %1 و%2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>هذا الملف موجود</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 موجود مسبقًا. هل تريد استبداله؟</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>دمج</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>تحميل الأقمار الصناعية</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>حذف القنوات المكررة</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>حذف القنوات حسب المعايير</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>استيراد CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>القنوات ممتلئة، لا يمكن الإضافة</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>معلومات</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>المفضلة ممتلئة، لا يمكن تخزين المزيد فيها</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>فشلت إضافة القناة إلى المفضلة! الخطأ: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>هل أنت متأكد من حذف القناة؟</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>خارج النطاق</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>إضافة قناة</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>تعديل قناة</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف قناة</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>نقل قناة</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>إضافة القناة إلى مجموعة المفضلة</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>لا توجد قناة للتصدير!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>الفهرس</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID الفيديو</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID الصوت</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID لـ PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID النص</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>ترتيب القنوات A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>ترتيب القنوات Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>ترتيب القنوات حسب الترانسبوندر</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>ترتيب القنوات حسب القمر الصناعي</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>ترتيب القنوات</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>نسخ إلى قاعدة البيانات هذه</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>قاعدة بيانات تجريبية</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>كل الخدمات</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>الهوائي</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>قائمة القنوات</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>قائمة المفضلة</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>إعادة تسمية مجموعة المفضلة</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>تحميل الأقمار الصناعية من ملف html</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>تعذّر فتح الملف!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>لم يُعثر على أي ترانسبوندر في هذا الملف!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>إضافة هوائي</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>تعديل هوائي</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>نقل هوائي</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تبديل هوائي</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف هوائي</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>الأقمار الصناعية ممتلئة، لا يمكن إضافة القمر الصناعي</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>خارج النطاق</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>هذا الملف ليس ملفًا صحيحًا، يُرجى اختيار ملف آخر!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>تعذّر فتح الملف!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>تعذّر حفظ الملف!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسبوندر</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>الترانسبوندرات ممتلئة</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>الترانسبوندر موجود مسبقًا</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>إضافة ترانسبوندر</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>تعديل ترانسبوندر</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>تعذّرت قراءة قائمة الترانسبوندرات: لم يُستورد شيء.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>حُدّد %1: معرّف الخدمة نفسه على الترانسبوندر نفسه لقناة سابقة. القناة الأولى من كل مجموعة غير محدّدة.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>حُدّد %1: الاسم نفسه على الترانسبوندر نفسه لقناة سابقة. القناة الأولى من كل مجموعة غير محدّدة.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>حُدّد %1.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>يحذفها الأمر «حذف قناة»، ويشملها أيضًا «نقل قناة» والإفلات على مجموعة مفضلة.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>لم يُعثر على قنوات مكررة.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>لا توجد قناة تستوفي المعايير.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>لم يُستورد الملف: لم يتغيّر شيء.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>لا يغيّر الملف شيئًا في قنوات %1.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>يُرجى إدخال اسم.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>هل تريد حفظ قاعدة البيانات باسم آخر؟</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>لا توجد طابعة. حُفظت الصفحات في
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>تعذّرت الطباعة!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>جارٍ الطباعة...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>جارٍ تحضير المعاينة...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>جارٍ قراءة صفحة القوائم المحفوظة...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>تحميل الأقمار الصناعية من جداول المسح...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>تحميل الأقمار الصناعية من satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>تطبيق الترتيب</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>التلفزيون: %1 حسب المفتاح، %2 حسب الاسم، %3 غير مطابق</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>الراديو: %1 حسب المفتاح، %2 حسب الاسم، %3 غير مطابق</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 من أعضاء المفضلة ليس لهم مدخل في %2: تسرد المجموعة 400 برنامج كحد أقصى، تلفزيون وراديو معًا. يبقون في مجموعتهم، كما بعد فتح قاعدة بيانات فيها أعضاء أكثر مما يتسع.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>إزالة القناة من مجموعة المفضلة</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>إعادة تسمية القناة</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>كل معرّف ترانسبوندر متاح تشير إليه قناة ترانسبوندرها مفقود: لم يُضف شيء. احذف تلك القنوات أولًا.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>الحقول مفصولة بعلامات جدولة: احفظ الملف بالفاصلة (,) أو الفاصلة المنقوطة (;) فاصلًا بين الحقول</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>الحقول مفصولة بـ &quot;%1&quot;: احفظ الملف بالفاصلة (,) أو الفاصلة المنقوطة (;) فاصلًا بين الحقول</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>السطر %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>السطر %1: أصبح &quot;%2&quot; &quot;%3&quot;، وهو رقم: ربما غيّر جدول بيانات هذا الاسم</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>السطر %1: أصبح &quot;%2&quot; &quot;%3&quot;، وهو تاريخ: ربما غيّر جدول بيانات هذا الاسم</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>السطر %1: أصبح &quot;%2&quot; &quot;%3&quot;، وهو نسبة مئوية: ربما غيّر جدول بيانات هذا الاسم</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>السطر %1: أصبح &quot;%2&quot; &quot;%3&quot;، وهو رقم بالصيغة الأسية (E): ربما غيّر جدول بيانات هذا الاسم</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>السطر %1: أصبحت الصيغة &quot;%2&quot; &quot;%3&quot;: ربما عدّها جدول بيانات صيغة وكتب نتيجتها</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>أوروبا الوسطى</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>السيريلية</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>العربية</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>اليونانية</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>التركية</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>التايلاندية</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>أوروبا الغربية مع رمز اليورو</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>الصينية المبسطة</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>أوروبا الغربية</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>لا مكان لـ %1 في مجموعة محارف الأسماء (%2). يرجى كتابة الاسم من دونه.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>مجموعة م&amp;حارف الأسماء</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>مجموعة محارف الأسماء</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>قراءة أسماء هذا الملف بمجموعة محارف أخرى، لملف كُتبت أسماؤه بمجموعة غير التي يصرّح بها</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>كما ي&amp;صرّح الملف</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>كما ي&amp;صرّح الملف: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>كما ي&amp;صرّح الملف (لا شيء: %1 بحسب لغة النظام)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>الصفحة %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>أظهر الصفحات متقابلةً</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; بلا %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 ليس عددًا صحيحًا: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 خارج النطاق (%4 إلى %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>يحتوي الملف على &lt;%1&gt; لا على &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>الكتلة بلا %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 مذكور مرتين في الكتلة</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 ليس عددًا صحيحًا: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>استقطاب غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>FEC غير معروف &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>اسم الملف &quot;%1&quot; لا ينتهي بموقع مداري مثل -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>رأس الكتلة بلا ] إغلاق</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>ليس سطرًا بصيغة KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 يأتي قبل أول سطر [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>الجدول بلا كتلة [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>التردد %1 خارج النطاق 2000 إلى 20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>معدل الرموز %1 خارج النطاق 501 إلى 45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>السطر %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1، السطر %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>علامة &amp; لا تبدأ كيانًا مثل &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>كيان غير معروف &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>نص بعد العنصر الجذر</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>نص قبل العنصر الجذر</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>علامة &apos;&lt;&apos; لا تبدأ وسمًا</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>عنصر جذر ثانٍ &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; متداخل بعمق يتجاوز %2 عنصرًا</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>ينتهي الملف داخل الوسم &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; فيه أكثر من %2 سمة</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>سمة غير صحيحة الصيغة في &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>السمة %1 بلا قيمة</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>قيمة %1 ليست بين علامتي اقتباس</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>علامة &apos;&lt;&apos; في قيمة %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>السمة %1 مذكورة مرتين</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>وسم إغلاق غير صحيح الصيغة</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>ينتهي الملف داخل الوسم &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>وسم إغلاق غير صحيح الصيغة &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; لا يغلق أي عنصر</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; يغلق &lt;%2&gt; من السطر %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>ينتهي الملف داخل تعليمة &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>ينتهي الملف داخل تعليق</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>قسم CDATA خارج العنصر الجذر</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>ينتهي الملف داخل قسم CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>DOCTYPE بعد العنصر الجذر</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>DOCTYPE بتصريحات خاصة به، ولا يُقرأ</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>ينتهي الملف داخل DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>ترميز غير معروف &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>ينتهي الملف داخل &lt;%1&gt; من السطر %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>لا يحتوي الملف على أي عنصر</translation>
    </message>
</context>
</TS>
