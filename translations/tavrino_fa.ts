<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fa">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>درباره Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>نماد برنامه</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>نسخه</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>تاریخ ساخت: 18 نوامبر 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>تاریخ ساخت</translation>
    </message>
</context>
<context>
    <name>CApplyOrderDlg</name>
    <message>
        <source>TV</source>
        <translation>تلویزیون</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>رادیو</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>اعمال ترتیب</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>مرجع: %1، %2 برنامه تلویزیونی و %3 برنامه رادیویی</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>بر اساس کلید</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>بر اساس نام</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>نامنطبق</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 بر اساس کلید</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 بر اساس نام</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 نامنطبق</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>برنامه‌های منطبق اول می‌آیند، به ترتیب مرجع؛ برنامه‌های نامنطبق با ترتیب خودشان پس از آن‌ها می‌آیند. چیزی حذف یا اضافه نمی‌شود و ویرایش &gt; بازگردانی همه را برمی‌گرداند.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>برنامه‌های نا&amp;منطبق:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>برنامه‌های نامنطبق</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>گرفتن از مرجع</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;گروه‌های علاقه‌مندی و نام آن‌ها</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>&amp;قفل‌های والدین</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;نام‌ها</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>اعمال روی</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>تلویزیون &amp;و رادیو</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>&amp;فقط تلویزیون</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>فقط &amp;رادیو</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>بدون ترانسپوندر</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>بدون ماهواره</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4، شناسه سرویس %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>تنظیمات صدا</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID صدا</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>زبان صدا</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>پیش‌فرض</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>پشتیبان‌ها</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>نام.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>وقتی ذخیره برای نخستین بار جایگزین فایل پایگاه داده می‌شود، فایل قدیمی نگه داشته شود:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;بدون پشتیبان</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>بدون پشتیبان</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;یک پشتیبان: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>یک پشتیبان</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>پشتیبان‌های &amp;شماره‌دار: %1.bak، %1.1.bak، ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>پشتیبان‌های شماره‌دار</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>تعداد پشتیبان‌های شماره‌دار برای نگهداری</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;نگهداری تا</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>پشتیبان، قدیمی‌ترین اول حذف می‌شود</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>جابه‌جایی %n کانال، از %1 به:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>جابه‌جایی به موقعیت</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>جابه‌جایی %n کانال انتخاب‌شده به ردیف:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>تنظیمات کانال</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>شماره</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID تصویر</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>نام ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>نام ارائه‌دهنده</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID تله‌تکست</translation>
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
        <translation>PID صدا</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>افزودن صدا</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>ویرایش صدا</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>حذف صدا</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>چپ</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>استریو</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>راست</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>علاقه‌مندی %1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>وضعیت</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>کدشده</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>قفل</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>زمینی</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>کابلی</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> پیش‌فرض</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>خطا</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>ترانسپوندر پیدا نشد</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>زبان‌های صدا پر است</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>لطفاً ابتدا یک مورد را انتخاب کنید</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 کانال تکراری</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 کانال</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>فایل‌های CSV (*.csv);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>صدور CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>کانال‌های_رادیو</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>کانال‌های_تلویزیون</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>نوشتن فایل ممکن نیست!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>ورود CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>خواندن فایل ممکن نیست!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>رادیویی</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلویزیونی</translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>ورود CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>رادیویی</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>تلویزیونی</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 به کانال‌های %2:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>کانال‌های فایل:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>تغییر نام‌یافته:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>جابه‌جاشده:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(کمترین تعدادی که میان بقیه جابه‌جا می‌شوند)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>تغییریافته:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PIDها، صدا، کدشده، قفل یا گروه‌های علاقه‌مندی)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>در فایل نیست:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(نگه داشته می‌شوند، پس از کانال‌های فایل)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>ردیف‌های ردشده:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(چنین کانالی روی ترانسپوندرش نیست)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>ردیف‌های ردشده</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>سطر %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>چیزی در جدول تغییر نمی‌کند.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>ورود یک گام است: ویرایش &gt; بازگردانی آن را برمی‌گرداند.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n نام که احتمالاً یک صفحه‌گسترده تغییر داده است: پیش از زدن تأیید آن‌ها را بررسی کنید.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>نام‌هایی که احتمالاً یک صفحه‌گسترده تغییر داده است</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>کانال‌های تغییر نام‌یافته:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>کانال‌های تغییر نام‌یافته</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>فایل‌های SDX (*.sdx);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>فایل‌های SDX (*.sdx);;فایل‌های Bin (*.bin);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>فایل جدید</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>انتخاب فایل</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>صدور گزارش تنظیمات</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>فایل‌های TXT (*.txt);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>نوشتن فایل ممکن نیست!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>آیا می‌خواهید داده‌های تغییریافته را ذخیره کنید؟</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>پشتیبان %1 ساخته نشد، پس فایل تغییر نکرده است.

%2

بدون پشتیبان ذخیره شود؟</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>%1 و %2 اضافه شد، %3 نگه داشته شد (%4 به‌روز شد)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n ماهواره</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n ترانسپوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>، %1 که دیگر در فهرست نیست حذف شد</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>%1 با %2 اضافه شد</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (%n ردیف رد شد: جدول ترانسپوندرها پر است)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>بارگیری ماهواره از فایل html سایت %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>فایل html ذخیره‌شده از %1 را انتخاب کنید </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>فایل‌های HTM (*.htm);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>چیزی از %1 اضافه نشد.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>هیچ جدول اسکن DVB-S در %1 نصب نشده است.

با این فرمان نصبشان کنید:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>بارگیری ماهواره‌ها از جدول‌های اسکن</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>جدول</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>انتخاب satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;فایل‌های XML (*.xml);;همه فایل‌ها (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 هیچ ماهواره‌ای ندارد.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>بارگیری ماهواره‌ها از %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>کنار گذاشته</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>نام</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>درخت پیمایش</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>تغییر نام گروه علاقه‌مندی</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>منوی گره درخت</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;فایل</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;ویرایش</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;نما</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;ابزارها</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;راهنما</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 ذخیره شد</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>قاب‌ها</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;جدید</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>ساخت یک سند جدید
جدید</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;باز کردن...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>باز کردن یک سند موجود
باز کردن</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>ب&amp;ستن</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;ذخیره</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>ذخیره سند فعال
ذخیره</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>ذخیره با نا&amp;م دیگر...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>ذخیره سند فعال با نامی تازه
ذخیره با نام دیگر</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;پشتیبان‌ها...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>انتخاب پشتیبان‌هایی که ذخیره از فایل جایگزین‌شده نگه می‌دارد
پشتیبان‌ها</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>صدور فهرست کانال‌ها به TXT
صدور</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>صدور TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>صدور</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;صدور CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>صدور کانال‌های تلویزیونی یا رادیویی، بنا بر انتخاب منوی نما، به فایل CSV برای صفحه‌گسترده
صدور CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;ورود CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>خواندن دوباره فایل CSV صادرشده به کانال‌های تلویزیونی یا رادیویی، بنا بر انتخاب منوی نما
ورود CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>صدور &amp;گزارش تنظیمات...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>ذخیره تنظیمات گیرنده به صورت سطرهای خوانا در فایلی که انتخاب می‌کنید
گزارش تنظیمات</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;چاپ...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>چاپ سند فعال
چاپ</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>پیش‌&amp;نمایش چاپ</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>نمایش صفحه‌های کامل
پیش‌نمایش چاپ</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>تنظیم&amp;ات چاپ...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>تغییر چاپگر و گزینه‌های چاپ
تنظیمات چاپ</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>چاپ مستقیم</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>چاپ سند فعال بدون پنجره چاپ
چاپ مستقیم</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>باز کردن این سند</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;خروج</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>خروج از برنامه؛ برای ذخیره سندها می‌پرسد
خروج</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;بازگردانی</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>بازگردانی آخرین کار
بازگردانی</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>باز&amp;انجام</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>انجام دوباره کار بازگردانده‌شده
بازانجام</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>افزودن کانال</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>افزودن یک کانال جدید
افزودن کانال</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>ویرایش کانال</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>ویرایش یک کانال
ویرایش کانال</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف کانال</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>حذف یک کانال
حذف کانال</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>جابه‌جایی کانال</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>جابه‌جایی کانال
جابه‌جایی</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>مرتب‌سازی کانال‌ها از A تا Z
A-Z</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>مرتب‌سازی کانال‌ها از Z تا A
Z-A</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ترانسپوندر
مرتب‌سازی بر اساس ترانسپوندر</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ماهواره
مرتب‌سازی بر اساس ماهواره</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;جستجو</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>نمایش کانال‌هایی که نام، شناسه سرویس یا PID آن‌ها متن نوشته‌شده را دارد
جستجو</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>کانال‌های &amp;تلویزیونی</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>نمایش کانال‌های تلویزیونی
تلویزیون</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>کانال‌های &amp;رادیویی</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>نمایش کانال‌های رادیویی
رادیو</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>انتخاب &amp;تکراری‌ها (شناسه سرویس یکسان)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>انتخاب کانال‌هایی که شناسه سرویس و ترانسپوندرشان با یک کانال پیشین یکی است
تکراری‌ها</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>انتخاب تکراری‌ها (&amp;نام یکسان)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>انتخاب کانال‌هایی که نام و ترانسپوندرشان با یک کانال پیشین یکی است
نام‌های تکراری</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>انتخاب بر اساس &amp;معیار...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>انتخاب کانال‌هایی که با معیارهای انتخابی شما جور درمی‌آیند
انتخاب بر اساس معیار</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;درباره Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>نمایش اطلاعات و نسخه برنامه
درباره</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>قاب بعدی</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>رفتن به قاب بعدی پنجره
قاب بعدی</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>قاب قبلی</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>بازگشت به قاب قبلی پنجره
قاب قبلی</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>نوار منو</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>فایل‌های اخیر</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>مرتب‌سازی کانال‌ها</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;زبان</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>زبان</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>زبان سیستم</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>زبانی که انتخاب کردید از اجرای بعدی Tavrino به کار می‌رود.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>استاندارد</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>نوار ابزار</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>نوار وضعیت</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>آماده</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>پیام وضعیت</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;بازگردانی %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>باز&amp;انجام %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>اعمال &amp;ترتیب از...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>چیدن کانال‌ها به ترتیب یک پایگاه داده دیگر یا یک فهرست ترتیب، همراه با گروه‌های علاقه‌مندی آن
اعمال ترتیب</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>صدور ترت&amp;یب...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>نگه داشتن ترتیب کانال‌ها و گروه‌های علاقه‌مندی آن‌ها به صورت فهرست ترتیب
صدور ترتیب</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>منوی کانال‌ها</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>&amp;بازنشانی ستون‌ها</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>نمایش همه ستون‌های فهرست کانال‌ها با ترتیب و پهنای اصلی خودشان
بازنشانی ستون‌ها</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>بر&amp;ش</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>علامت زدن کانال‌های انتخاب‌شده برای جابه‌جایی با چسباندن
برش</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;رونوشت</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>رونوشت کانال‌های انتخاب‌شده به صورت متن، همراه با عنوان ستون‌ها
رونوشت</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;چسباندن</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>جابه‌جایی کانال‌هایی که با برش علامت خورده‌اند درست پیش از کانال جاری
چسباندن</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>جابه‌جایی به &amp;موقعیت...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده به ردیفی که تعیین می‌کنید
جابه‌جایی به موقعیت</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>جابه‌جایی به &amp;بالا</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده یک ردیف به بالا
جابه‌جایی به بالا</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>جابه‌جایی به &amp;پایین</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده یک ردیف به پایین
جابه‌جایی به پایین</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>جابه‌جایی یک &amp;صفحه به بالا</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده یک صفحه به بالا
جابه‌جایی یک صفحه به بالا</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>جابه‌جایی یک صفحه به پا&amp;یین</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده یک صفحه به پایین
جابه‌جایی یک صفحه به پایین</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>جابه‌جایی به &amp;ابتدا</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده به ابتدای فهرست
جابه‌جایی به ابتدا</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>جابه‌جایی به ان&amp;تها</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>جابه‌جایی کانال‌های انتخاب‌شده به انتهای فهرست
جابه‌جایی به انتها</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>تغییر &amp;نام کانال</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>ویرایش نام کانال جاری در فهرست
تغییر نام</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>افزودن به علاقه‌مندی %1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>گذاشتن کانال‌های انتخاب‌شده در علاقه‌مندی %1
افزودن به علاقه‌مندی %1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>حذف از علاقه‌مندی %1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>بیرون بردن کانال‌های انتخاب‌شده از علاقه‌مندی %1
حذف از علاقه‌مندی %1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>جابه‌جایی ان&amp;تخاب</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>جابه‌جایی انتخاب</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;ستون‌ها</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 -- فهرست ترانسپوندرها</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>ترانسپوندرها</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>افزودن</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>ویرایش</translation>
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
        <translation>جابه‌جایی</translation>
    </message>
    <message>
        <source>From</source>
        <translation>از</translation>
    </message>
    <message>
        <source>To</source>
        <translation>به</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>فایل‌های SDX و فهرست‌های ترتیب (*.sdx *.txt);;فایل‌های SDX (*.sdx);;فهرست‌های ترتیب (*.txt);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>فهرست‌های ترتیب (*.txt);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>اعمال ترتیب از</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>صدور ترتیب</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>نوشتن فایل ممکن نیست!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>تغییر نام گروه علاقه‌مندی</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>نام جدید گروه علاقه‌مندی:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>نام جدید گروه علاقه‌مندی</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;جستجو:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>جستجو</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>نام یا موقعیت، مثلاً Astra یا 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>ماهواره‌ها: آن‌هایی را که باید بارگیری شوند علامت بزنید</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>علامت زدن &amp;همه نمایش‌داده‌ها</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;برداشتن همه علامت‌ها</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 علامت‌خورده، %2 از %3 نمایش داده‌شده</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>تنظیمات ماهواره</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>نام ماهواره</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>ترانسپوندر</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>نوع LNB</translation>
    </message>
    <message>
        <source>22KHz</source>
        <translation>22 کیلوهرتز</translation>
    </message>
    <message>
        <source>0/12V</source>
        <translation>0/12 ولت</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>موتور</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>زاویه ماهواره</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>جهت ماهواره</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>تیونر</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;نام ماهواره</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;ترانسپوندر</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>نوع &amp;LNB</translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation>&amp;22 کیلوهرتز</translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation>&amp;0/12 ولت</translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation>&amp;موتور</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;زاویه ماهواره</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>&amp;جهت ماهواره</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>تیونر </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>افزودن آنتن</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>ویرایش آنتن</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>جابه‌جایی آنتن</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تعویض جای آنتن</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف آنتن</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>تغییر ترانسپوندرها</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>ویرایش ترانسپوندر</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسپوندر</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n برنامه (%1 تلویزیونی، %2 رادیویی)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>همراه با آن حذف می‌شود: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>همراه با آن حذف می‌شود: %1، %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n ترانسپوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>آیا از حذف ماهواره (%1) مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>آیا از حذف این ترانسپوندر مطمئن هستید؟
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>انتخاب بر اساس معیار</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>انتخاب کانال‌هایی که با همه معیارهای علامت‌خورده جور درمی‌آیند:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;کدشده یا رایگان:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>کدشده یا رایگان</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>کدشده (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>رایگان (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;قفل‌شده</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>بدون &amp;تصویر (PID تصویر 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>بدون &amp;صدا (هیچ PID صدایی جز 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>نام &amp;خالی</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>روی &amp;ماهواره:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>روی ت&amp;رانسپوندر:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>ترانسپوندر ماهواره انتخاب‌شده</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>در هیچ گروه &amp;علاقه‌مندی</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>روی ترانسپوندری که &amp;وجود ندارد</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>تنظیمات ترانسپوندر (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>فرکانس</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>سیمبل‌ریت</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>پلاریزاسیون</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;فرکانس</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;سیمبل‌ریت</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;پلاریزاسیون</translation>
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
        <translation>فهرست کانال‌ها</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>انتخاب فایل</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>فایل‌های TXT (*.txt);;همه فایل‌ها (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>نوشتن فایل ممکن نیست!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>اضافه نشد: ترانسپوندر DVB-S ندارد</translation>
    </message>
    <message>
        <source>new</source>
        <translation>جدید</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 به‌روز شد)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>بارگیری ماهواره‌ها</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n ماهواره</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n ترانسپوندر</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>آنچه هر ماهواره می‌گیرد</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>ماهواره</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>موقعیت</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>در پایگاه داده</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>اضافه‌شده</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>نگه‌داشته</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>دیگر در فهرست نیست</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;حذف %1 که دیگر در فهرست نیست، همراه با %2 روی آن‌ها</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n برنامه تلویزیونی و رادیویی</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>حذف ترانسپوندرهایی که دیگر در فهرست نیستند</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;بارگیری</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (نگه داشته شد)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>%1 و %2 افزوده می‌شود؛ %3 نگه داشته می‌شود (%4 به‌روز می‌شود). %5 از فهرست‌ها کنار گذاشته می‌شود: DVB-S2، 8PSK و بالاتر، FEC ناشناخته برای گیرنده، یا مقدارهایی که گیرنده نمی‌پذیرد.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>کنار گذاشته</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>کنار گذاشته به خاطر مقدارها:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>سطرهای کنار گذاشته به خاطر مقدارها</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 از %2 کانال</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>جستجوی کانال‌ها</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>جستجو:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>کانال‌هایی را نشان می‌دهد که نامشان متن را دارد، یا شناسه سرویس یا یکی از PIDهایشان همان عدد نوشته‌شده است</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>نام، شناسه سرویس یا PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>کانال‌های نمایش‌داده‌شده</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>ستون‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>ستون‌های گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>ستون‌ها</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>بازنشانی ستون‌ها</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>انتظار می‌رفت: FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>انتظار می‌رفت: FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv و radio فقط جدول را انتخاب می‌کنند: دست‌کم یک معیار دیگر بیاورید</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>%1 کانال تلویزیونی و %2 کانال رادیویی حذف شد</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>نوشتن خروجی ممکن نیست!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>خروجی استاندارد</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>خواندن فایل CSV ممکن نیست!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>فایل CSV وارد نشد: چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 ردیف: %2 تغییر نام، %3 جابه‌جایی، %4 تغییر، %5 کانال نبوده در فایل (پس از بقیه نگه داشته شد)، %6 ردیف رد شد</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>سطر %1 رد شد: کانالی با %2 نیست</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>باند %1: نام فایل پیش از موقعیت &quot; at &quot; ندارد: چیزی اضافه نشد</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>هیچ ردیف باند %1 در صفحه نیست: ماهواره‌ای اضافه نشد</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>ماهواره %1 &quot;%2&quot; با %n ترانسپوندر اضافه شد</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (%1 ردیف رد شد: جدول پر است)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>کاربرد: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position موقعیتی مانند 19.2E یا 30.0W می‌گیرد، نه %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>گزینه ناشناخته %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>انتظار می‌رفت: FILE، satellites.xml و OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>در %2 ماهواره‌ای در %1 نیست: چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>کاربرد: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>کاربرد: tavrino-cli COMMAND ARGS

فرمان‌ها:
  info FILE          چیدمان، مجموعه نویسه، شمارش‌ها و اندازه‌های سرآیند، اندازه فهرست‌های علاقه‌مندی
  export FILE OUT    متن فهرست کانال‌ها، همان‌گونه که فایل &gt; صدور TXT می‌نویسد
  dump FILE OUT      گزارش تنظیمات گیرنده، همان‌گونه که &quot;log.txt&quot; نگه می‌دارد
  convert IN OUT     باز کردن IN (با پاک‌سازی نام‌ها و بازسازی علاقه‌مندی‌ها) و ذخیره در OUT
  new OUT            یک پایگاه داده جدید، همان‌گونه که فایل &gt; جدید می‌سازد
  import-html FILE PAGE OUT
                     باز کردن FILE، وارد کردن ماهواره‌های صفحه فهرست ذخیره‌شده PAGE همان‌گونه
                     که &quot;بارگیری ماهواره از فایل html&quot; ویرایشگر انجام می‌دهد، و ذخیره در OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     باز کردن FILE، آوردن ماهواره‌های جدول‌های اسکن DVB-S (مانند
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) و ذخیره در OUT: ماهواره‌ای جدید
                     برای موقعیتی که پایگاه داده ندارد؛ برای موقعیتی که دارد، ترانسپوندرهایی
                     که ندارد اضافه و آن‌هایی که دارد نگه داشته می‌شوند (شناسه‌ها و برنامه‌ها می‌مانند).
                     ردیف‌های DVB-S2 و FECهایی که گیرنده ندارد کنار گذاشته می‌شوند. ترانسپوندرهایی
                     که جدول‌ها دیگر فهرست نمی‌کنند گزارش می‌شوند؛ --delete-missing آن‌ها را
                     با برنامه‌هایشان حذف می‌کند
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     همین کار از یک فایل satellites.xml: ماهواره‌های موقعیت‌های
                     داده‌شده، یا همه آن‌ها
  demo OUT           یک پایگاه داده نمایشی برای آزمودن ویرایشگر: ماهواره‌ها، ترانسپوندرها،
                     کانال‌ها و گروه‌های علاقه‌مندی (نام‌ها با مجموعه نویسه زبان سیستم)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     کل فهرست کانال‌های تلویزیونی (یا رادیویی)، همان‌گونه که ویرایشگر چاپ می‌کند
  print FILE tree OUT.pdf
                     درخت با همه گره‌های بازشده، همان‌گونه که ویرایشگر چاپ می‌کند
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: انتظار می‌رفت: FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup مقدار off، one یا عددی از 1 تا 99 می‌گیرد</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup برای فرمان‌هایی است که ذخیره می‌کنند</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>تعداد آرگومان‌ها نادرست است</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>فرمان ناشناخته &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>%1 ماهواره، %2 ترانسپوندر، %3 کانال تلویزیونی و %4 کانال رادیویی اضافه شد</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 عضو گروه علاقه‌مندی)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>از پیش موجود: %1 ماهواره، %2 ترانسپوندر، %3 کانال تلویزیونی و %4 کانال رادیویی</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>کنار گذاشته: %1 ترانسپوندر بدون ماهواره، %2 کانال تلویزیونی و %3 کانال رادیویی بدون ترانسپوندر</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>&quot;%1&quot; موقعیت مداری نیست: آن را مانند 19.2E یا 30.0W بنویسید</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>انتظار می‌رفت: FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>کاربرد: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help همه فرمان‌ها را توضیح می‌دهد)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>در %2 ماهواره‌ای در %1 نیست</translation>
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
        <translation>چیزی برای چاپ نیست: فهرست هیچ ردیفی ندارد.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n صفحه</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>اضافه نشد: ترانسپوندر DVB-S ندارد (%1 کنار گذاشته شد)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>ماهواره جدید %1، %2 اضافه شد، %3 نگه داشته شد</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>ماهواره %1، %2 اضافه شد، %3 نگه داشته شد</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 به‌روز شد)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>، %1 کنار گذاشته شد</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>، %1 دیگر در فهرست نیست</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (همراه با %n برنامه حذف شد)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (نگه داشته شد؛ --delete-missing آن‌ها را حذف می‌کند)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>کاربرد: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv و --radio با هم نمی‌آیند: بدون هیچ‌کدام، هر دو اعمال می‌شوند</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>انتظار می‌رفت: FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n عضو جایی در فهرست ندارد: هر گروه حداکثر 400 برنامه را فهرست می‌کند، تلویزیونی و رادیویی روی هم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n عضو جایی در فهرست ندارند: هر گروه حداکثر 400 برنامه را فهرست می‌کند، تلویزیونی و رادیویی روی هم</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (نگه داشته شد: سطرهایی از فهرست به خاطر مقدارها کنار گذاشته شد)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>کنار گذاشته شد: %1</translation>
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
                     مرتب‌سازی برنامه‌های تلویزیونی (یا رادیویی) FILE و ذخیره در OUT؛ KIND
                     az یا za (بر اساس نام)، tp (بر اساس ترانسپوندر) یا sat (بر اساس ماهواره) است
  dedupe FILE OUT [--names]
                     حذف کانال‌های تکراری FILE و ذخیره در OUT: هر کانال تلویزیونی یا
                     رادیویی با همان شناسه سرویس روی همان ترانسپوندرِ یک کانال پیشین
                     (--names: همان نام روی همان ترانسپوندر)
  delete FILE --where CRITERION... OUT
                     حذف کانال‌هایی از FILE که با همه CRITERIONها جورند و ذخیره در OUT:
                       scrambled, free      کدشده (CAS) یا رایگان (FTA)
                       locked               قفل‌شده با قفل والدین
                       no-video, no-audio   PID تصویر 8191؛ هیچ PID صدایی جز 8191
                       empty-name           نامی از فاصله‌ها یا بدون نام
                       satellite=N          روی ماهواره N (1، 2، ... به شماره‌گذاری درخت)
                       transponder=ID       روی ترانسپوندر با شناسه ID (0-7999)
                       no-favourite         در هیچ گروه علاقه‌مندی
                       orphan               روی ترانسپوندری که وجود ندارد
                       tv, radio            فقط از آن جدول (به طور پیش‌فرض هر دو)
                     گروه‌های علاقه‌مندی کانال‌های حذف‌شده را از دست می‌دهند، مانند حذف کانال.
  compare A B        ماهواره‌ها، ترانسپوندرها، کانال‌های تلویزیونی و رادیویی فقط در A، فقط
                     در B، و در هر دو ولی متفاوت؛ و سطری پایانی با شمارش‌ها
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     افزودن آنچه OTHER دارد و FILE ندارد به FILE، ذخیره در OUT؛ POS آن را
                     به ماهواره‌های OTHER در آن موقعیت محدود می‌کند (19.2E، 30.0W)؛ --favourites
                     کانال‌های افزوده را در گروه‌های علاقه‌مندی‌شان در OTHER می‌گذارد
  export-csv FILE OUT.csv [--radio]
                     برنامه‌های تلویزیونی (یا رادیویی) به صورت فایل CSV فایل &gt; صدور CSV
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     خواندن دوباره فایل CSV به برنامه‌های تلویزیونی (یا رادیویی) FILE همان‌گونه
                     که فایل &gt; ورود CSV انجام می‌دهد و ذخیره در OUT؛ برای فایل ردشده سطر
                     و دلیل آن گفته می‌شود و چیزی ذخیره نمی‌شود.
                     --list هر تغییر نام را چاپ می‌کند؛ نام‌هایی که احتمالاً یک صفحه‌گسترده
                     تغییر داده است همیشه گزارش می‌شوند
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     چیدن کانال‌های FILE به ترتیب REFERENCE (یک پایگاه داده یا
                     یک فهرست ترتیب) و ذخیره در OUT: کانال‌های منطبق اول، به ترتیب
                     مرجع، با گروه‌های علاقه‌مندی و قفل‌های والدین آن (--names: و نام‌هایش)؛
                     شمار منطبق‌ها را چاپ می‌کند
  export-order FILE OUT
                     ترتیب FILE به صورت فهرست ترتیب (متن UTF-8)

OUT می‌تواند - باشد برای خروجی استاندارد (export، dump، export-csv و export-order).

گزینه‌های فرمان‌هایی که ذخیره می‌کنند (convert، new، dedupe، delete، merge، import-csv،
import-scan، import-satxml، apply-order):
  --backup=off       جایگزینی OUT بدون پشتیبان (پیش‌فرض)
  --backup=one       نگه داشتن OUT قدیمی به نام OUT.bak
  --backup=N         نگه داشتن تا N پشتیبان: OUT.bak تازه‌ترین، سپس OUT.1.bak، OUT.2.bak، ...
اگر پشتیبان ساخته نشود، OUT همان‌گونه که بود می‌ماند و چیزی ذخیره نمی‌شود.

نام‌ها با مجموعه نویسه‌ای خوانده و نوشته می‌شوند که فایلشان اعلام می‌کند؛
زبان سیستم (LC_ALL، LC_MESSAGES یا LANG) مجموعهٔ پایگاه دادهٔ تازه و فایلی را
که مجموعه‌ای اعلام نمی‌کند تعیین می‌کند، همان‌طور که در ویرایشگر.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>انتظار می‌رفت: FILE، دست‌کم یک SCANFILE و OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>م&amp;قایسه با...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>باز کردن پایگاه داده دوم به صورت فقط خواندنی کنار فهرست و علامت زدن تفاوت‌ها</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>بستن مقایس&amp;ه</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>بستن پایگاه داده‌ای که فهرست با آن مقایسه می‌شود</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>رونوشت به این &amp;پایگاه داده</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>رونوشت ماهواره‌ها، ترانسپوندرها یا کانال‌های انتخاب‌شده در پایگاه داده مقایسه‌شده به این پایگاه داده</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>مقایسه با</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>پایگاه داده مقایسه‌شده</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>پایگاه داده مقایسه‌شده</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>این پایگاه داده همه موارد انتخاب‌شده را از پیش دارد؛ چیزی رونوشت نشد</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>رونوشت‌شده به این پایگاه داده: ماهواره‌ها %1، ترانسپوندرها %2، کانال‌های تلویزیونی %3، کانال‌های رادیویی %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>فقط در این پایگاه داده</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>فقط در پایگاه داده دیگر</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>تفاوت در: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 فقط اینجا، %2 فقط آنجا، %3 متفاوت</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>ماهواره‌ها: %1. ترانسپوندرها: %2. تلویزیون: %3. رادیو: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>پایگاه داده مقایسه‌شده</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>مقایسه با %1 (فقط خواندنی)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>تفاوت‌ها</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>کانال‌های تلویزیونی یا رادیویی</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>کانال‌های تلویزیونی</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>کانال‌های رادیویی</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>نمایش فقط &amp;تفاوت‌ها</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>نمایش فقط تفاوت‌ها</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>همراه با &amp;گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>همراه با گروه‌های علاقه‌مندی</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>کانال‌های رونوشت‌شده به گروه‌های علاقه‌مندی‌ای که آنجا در آن‌ها هستند می‌پیوندند</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>رونوشت به این پایگاه داده</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>درخت پایگاه داده مقایسه‌شده</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>فهرست کانال‌های پایگاه داده مقایسه‌شده</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>تأیید</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>لطفاً یک عدد صحیح وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>لطفاً یک عدد صحیح بین %1 و %2 وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>لطفاً یک عدد وارد کنید.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>لطفاً عددی بین %1 و %2 وارد کنید.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>این فایل وجود دارد</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 از پیش وجود دارد. آیا می‌خواهید جایگزینش کنید؟</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>ادغام</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>بارگیری ماهواره‌ها</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>حذف کانال‌های تکراری</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>حذف کانال‌ها بر اساس معیار</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>ورود CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>کانال‌ها پر است، افزودن ممکن نیست</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>اطلاعات</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>علاقه‌مندی‌ها پر است، نمی‌توان بیشتر ذخیره کرد</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>افزودن کانال به علاقه‌مندی‌ها ناموفق بود! خطا: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>آیا از حذف کانال مطمئن هستید؟</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>خارج از محدوده</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>افزودن کانال</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>ویرایش کانال</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>حذف کانال</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>جابه‌جایی کانال</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>افزودن کانال به گروه علاقه‌مندی</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>کانالی برای صدور نیست!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>ردیف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>نام</translation>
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
        <translation>PID تصویر</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID صدا</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PID PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID متن</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>مرتب‌سازی کانال‌ها A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>مرتب‌سازی کانال‌ها Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ترانسپوندر</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>مرتب‌سازی کانال‌ها بر اساس ماهواره</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>مرتب‌سازی کانال‌ها</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>رونوشت به این پایگاه داده</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>پایگاه داده نمایشی</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>همه سرویس‌ها</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>آنتن</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>فهرست کانال‌ها</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>فهرست علاقه‌مندی‌ها</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>تغییر نام گروه علاقه‌مندی</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>بارگیری ماهواره از فایل html</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>باز کردن فایل ممکن نیست!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>هیچ ترانسپوندری در این فایل پیدا نشد!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>افزودن آنتن</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>ویرایش آنتن</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>جابه‌جایی آنتن</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>تعویض جای آنتن</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>حذف آنتن</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>ماهواره‌ها پر است، افزودن ماهواره ممکن نیست</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>خارج از محدوده</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>این فایل درست نیست، لطفاً فایل دیگری انتخاب کنید!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>باز کردن فایل ممکن نیست!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>ذخیره فایل ممکن نیست!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>حذف ترانسپوندر</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>ترانسپوندرها پر است</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>این ترانسپوندر از پیش وجود دارد</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>افزودن ترانسپوندر</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>ویرایش ترانسپوندر</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>فهرست ترانسپوندرها خوانده نشد: چیزی وارد نشد.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 انتخاب شد: همان شناسه سرویس روی همان ترانسپوندرِ یک کانال پیشین. نخستین کانال هر دسته انتخاب نمی‌شود.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 انتخاب شد: همان نام روی همان ترانسپوندرِ یک کانال پیشین. نخستین کانال هر دسته انتخاب نمی‌شود.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 انتخاب شد.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>حذف کانال آن‌ها را حذف می‌کند؛ جابه‌جایی کانال و رها کردن روی یک گروه علاقه‌مندی نیز آن‌ها را می‌برد.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>کانال تکراری پیدا نشد.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>هیچ کانالی با معیارها جور نیست.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>فایل وارد نشد: چیزی تغییر نکرد.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>این فایل چیزی را در کانال‌های %1 تغییر نمی‌دهد.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>لطفاً یک نام وارد کنید.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>آیا می‌خواهید پایگاه داده را با نام دیگری ذخیره کنید؟</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>چاپگری نیست. صفحه‌ها ذخیره شدند در
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>چاپ ممکن نیست!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>در حال چاپ...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>در حال آماده‌سازی پیش‌نمایش...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>در حال خواندن صفحه فهرست ذخیره‌شده...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>بارگیری ماهواره‌ها از جدول‌های اسکن...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>بارگیری ماهواره‌ها از satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>اعمال ترتیب</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>تلویزیون: %1 بر اساس کلید، %2 بر اساس نام، %3 نامنطبق</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>رادیو: %1 بر اساس کلید، %2 بر اساس نام، %3 نامنطبق</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 عضو علاقه‌مندی در %2 جایی در فهرست ندارند: هر گروه حداکثر 400 برنامه را فهرست می‌کند، تلویزیونی و رادیویی روی هم. آن‌ها در گروه خود می‌مانند، مانند پس از باز کردن پایگاه داده‌ای با اعضای بیش از گنجایش.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>حذف کانال از گروه علاقه‌مندی</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>تغییر نام کانال</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>هر شناسهٔ آزاد ترانسپوندر را کانالی به کار می‌برد که ترانسپوندرش وجود ندارد: چیزی افزوده نشد. نخست آن کانال‌ها را حذف کنید.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>فیلدها با تب از هم جدا شده‌اند: فایل را با ویرگول (,) یا نقطه‌ویرگول (;) به عنوان جداکننده ذخیره کنید</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>فیلدها با &quot;%1&quot; از هم جدا شده‌اند: فایل را با ویرگول (,) یا نقطه‌ویرگول (;) به عنوان جداکننده ذخیره کنید</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>سطر %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>سطر %1: &quot;%2&quot; به &quot;%3&quot; تبدیل شد، یک عدد: احتمالاً یک صفحه‌گسترده این نام را تغییر داده است</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>سطر %1: &quot;%2&quot; به &quot;%3&quot; تبدیل شد، یک تاریخ: احتمالاً یک صفحه‌گسترده این نام را تغییر داده است</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>سطر %1: &quot;%2&quot; به &quot;%3&quot; تبدیل شد، یک درصد: احتمالاً یک صفحه‌گسترده این نام را تغییر داده است</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>سطر %1: &quot;%2&quot; به &quot;%3&quot; تبدیل شد، یک عدد با نماد علمی (E): احتمالاً یک صفحه‌گسترده این نام را تغییر داده است</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>سطر %1: فرمول &quot;%2&quot; به &quot;%3&quot; تبدیل شد: احتمالاً یک صفحه‌گسترده آن را فرمول دانسته و نتیجه‌اش را نوشته است</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>اروپای مرکزی</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>سیریلیک</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>عربی</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>یونانی</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>ترکی</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>تایلندی</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>اروپای غربی با نماد یورو</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>چینی ساده‌شده</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>اروپای غربی</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>مجموعه نویسهٔ نام‌ها (%2) جایی برای %1 ندارد. لطفاً نام را بدون آن بنویسید.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>&amp;مجموعه نویسهٔ نام‌ها</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>مجموعه نویسهٔ نام‌ها</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>خواندن نام‌های این فایل با مجموعه نویسهٔ دیگری، برای فایلی که نام‌هایش با مجموعه‌ای جز آنچه اعلام می‌کند نوشته شده‌اند</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>همان‌طور که فایل &amp;اعلام می‌کند</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>همان‌طور که فایل &amp;اعلام می‌کند: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>همان‌طور که فایل &amp;اعلام می‌کند (هیچ: %1 زبان سیستم)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>صفحه %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>نمایش صفحه‌های روبه‌رو</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>انصراف</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; فاقد %2 است</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 عدد صحیح نیست: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 خارج از بازه است (%4 تا %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>فایل &lt;%1&gt; دارد، نه &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>بلوک %1 ندارد</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 دو بار در بلوک آمده است</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 عدد صحیح نیست: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>قطبش ناشناخته &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>FEC ناشناخته &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>نام فایل &quot;%1&quot; به موقعیت مداری مانند -19.2E ختم نمی‌شود</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>سرآیند بلوک ] بسته ندارد</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>سطر KEY = VALUE نیست</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 پیش از نخستین سطر [CHANNEL] آمده است</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>جدول هیچ بلوک [CHANNEL] ندارد</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>بسامد %1 بیرون از بازهٔ 2000 تا 20000 MHz است</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>نرخ نماد %1 بیرون از بازهٔ 501 تا 45000 kS/s است</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>سطر %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1، سطر %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>یک &amp; که هیچ موجودیتی مانند &amp;amp; را آغاز نمی‌کند</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>موجودیت ناشناخته &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>متن پس از عنصر ریشه</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>متن پیش از عنصر ریشه</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>یک &apos;&lt;&apos; که هیچ برچسبی را آغاز نمی‌کند</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>عنصر ریشهٔ دوم &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; بیش از %2 عنصر تودرتو است</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>فایل درون برچسب &lt;%1&gt; تمام می‌شود</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; بیش از %2 ویژگی دارد</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>ویژگی بدساخت در &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>ویژگی %1 مقدار ندارد</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>مقدار %1 درون گیومه نیست</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>یک &apos;&lt;&apos; در مقدار %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>ویژگی %1 دو بار آمده است</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>برچسب پایانی بدساخت</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>فایل درون برچسب &lt;/%1&gt; تمام می‌شود</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>برچسب پایانی بدساخت &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; هیچ عنصری را نمی‌بندد</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; عنصر &lt;%2&gt; سطر %3 را می‌بندد</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>فایل درون یک دستور &lt;? ?&gt; تمام می‌شود</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>فایل درون یک توضیح تمام می‌شود</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>یک بخش CDATA بیرون از عنصر ریشه</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>فایل درون یک بخش CDATA تمام می‌شود</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>یک DOCTYPE پس از عنصر ریشه</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>یک DOCTYPE با اعلان‌های خودش، که خوانده نمی‌شود</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>فایل درون DOCTYPE تمام می‌شود</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>نشانه‌گذاری ناشناخته &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>فایل درون &lt;%1&gt; سطر %2 تمام می‌شود</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>فایل هیچ عنصری ندارد</translation>
    </message>
</context>
</TS>
