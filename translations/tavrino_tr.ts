<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Velmora Hakkında</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Program simgesi</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Sürüm</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Derleme tarihi: 18 Kasım 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Derleme tarihi</translation>
    </message>
</context>
<context>
    <name>CApplyOrderDlg</name>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>Radio</source>
        <translation>Radyo</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sıralamayı Uygula</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Referans: %1, %2 TV ve %3 radyo programı</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Anahtara göre</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Ada göre</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Eşleşmeyen</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 anahtara göre</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 ada göre</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 eşleşmeyen</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Eşleşen programlar referanstaki sırayla başa gelir; eşleşmeyenler kendi sıralarıyla arkadan gelir. Hiçbir şey silinmez veya eklenmez ve Düzen &gt; Geri al hepsini geri alır.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>&amp;Eşleşmeyen programlar:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Eşleşmeyen programlar</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Referanstan alınacaklar</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Favori grupları ve adları</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>Ebeveyn &amp;kilitleri</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Adlar</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Uygulanacak yer</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV &amp;ve radyo</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>Yalnızca &amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>Yalnızca &amp;radyo</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>transponder yok</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>uydu yok</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, servis ID %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Ses Parametreleri</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Ses Dili</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Varsayılan</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Yedekler</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>AD.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Kaydetme işlemi bir veritabanı dosyasının yerine ilk kez yazdığında eski dosya saklansın:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Yedek yok</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Yedek yok</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Tek yedek: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Tek yedek</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>&amp;Numaralı yedekler: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Numaralı yedekler</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Saklanacak numaralı yedek sayısı</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>En fazla &amp;saklanacak</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>yedek; önce en eskisi silinir</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>%n kanalı %1. sıradan şuraya taşı:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Konuma Taşı</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Seçili %n kanalı şu satıra taşı:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Kanal Parametreleri</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Yayıncı Adı</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>TXT PID</translation>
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
        <translation>Ses PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Ses ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Sesi düzenle</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Sesi sil</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sol</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Sağ</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriler</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Durum</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Şifreli</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Karasal</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kablo</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Varsayılan</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transponder bulunamadı</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Ses dilleri dolu</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Lütfen önce bir öğe seçin</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 yinelenen kanal</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanal</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>CSV Dosyaları (*.csv);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV Olarak Dışa Aktar</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Radyo_kanallari</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>TV_kanallari</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Dosya yazılamıyor!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV İçe Aktar</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Dosya okunamıyor!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radyo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>CSV İçe Aktar</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radyo</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 dosyası %2 kanallarına aktarılacak:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Dosyadaki kanallar:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Yeniden adlandırılan:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Yeniden sıralanan:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(diğerleri arasında yer değiştiren en az sayıda kanal)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Değişen:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID&apos;ler, ses, şifreli, kilitli veya FAV grupları)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Dosyada olmayan:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(korunur, dosyadaki kanalların ardından gelir)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Atlanan satırlar:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(transponderinde böyle bir kanal yok)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Atlanan satırlar</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>Tabloda hiçbir şey değişmiyor.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>İçe aktarma tek adımdır: Düzen &gt; Geri al onu geri alır.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>Bir hesap tablosunun büyük olasılıkla değiştirdiği %n ad: Tamam&apos;a basmadan önce bunları denetleyin.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Bir hesap tablosunun büyük olasılıkla değiştirdiği adlar</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Yeniden adlandırılan kanallar:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Yeniden adlandırılan kanallar</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>SDX Dosyaları (*.sdx);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>SDX Dosyaları (*.sdx);;Bin Dosyaları (*.bin);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Yeni Dosya</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Dosya Seçin</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Ayar Dökümünü Dışa Aktar</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>TXT Dosyaları (*.txt);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Dosya yazılamıyor!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Değişen verileri kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>%1 dosyasının yedeği alınamadı, bu yüzden dosya değiştirilmedi.

%2

Yedeksiz kaydedilsin mi?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Eklenen: %1 ve %2; korunan: %3 (%4 güncellendi)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n uydu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, artık listede olmayan %1 silindi</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>%2 ile birlikte %1 eklendi</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (%n satır atlandı: transponder tablosu dolu)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>%1 sitesinin html dosyasından uydu yükle...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>%1 sitesinden kaydedilmiş html dosyasını seçin </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>HTM Dosyaları (*.htm);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>%1 dosyasından hiçbir şey eklenmedi.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>%1 içinde kurulu DVB-S tarama tablosu yok.

Şu komutla kurabilirsiniz:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Tarama Tablolarından Uydu Yükle</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tablo</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>satellites.xml dosyasını seçin</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;XML Dosyaları (*.xml);;Tüm Dosyalar (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 hiçbir uydu içermiyor.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>%1 dosyasından uydu yükle</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Dışarıda kalan</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Gezinme ağacı</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>FAV Grubunu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Ağaç düğümü menüsü</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Dosya</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>Dü&amp;zen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Görünüm</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Araçlar</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Yardım</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 kaydedildi</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Bölmeler</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Yeni</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Yeni bir belge oluştur
Yeni</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Aç...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Var olan bir belgeyi aç
Aç</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Ka&amp;pat</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Kaydet</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Etkin belgeyi kaydet
Kaydet</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>&amp;Farklı Kaydet...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Etkin belgeyi yeni bir adla kaydet
Farklı Kaydet</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Y&amp;edekler...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Kaydetmenin, yerine yazdığı dosyanın hangi yedeklerini saklayacağını seçin
Yedekler</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Kanal listesini TXT olarak dışa aktar
Dışa Aktar</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>TXT Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;CSV Olarak Dışa Aktar...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Görünüm&apos;de seçili TV veya radyo kanallarını bir elektronik tablo için CSV dosyasına aktar
CSV Dışa Aktar</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV&apos;&amp;den İçe Aktar...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Dışa aktarılmış bir CSV dosyasını Görünüm&apos;de seçili TV veya radyo kanallarına geri oku
CSV İçe Aktar</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Ayar Dökü&amp;münü Dışa Aktar...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Alıcı ayarlarını okunabilir satırlar olarak seçtiğiniz bir dosyaya kaydet
Ayar Dökümü</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Ya&amp;zdır...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Etkin belgeyi yazdır
Yazdır</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Baskı Ö&amp;nizleme</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Sayfaları tam olarak göster
Baskı Önizleme</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Yazıcı Ayar&amp;ları...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Yazıcıyı ve yazdırma seçeneklerini değiştir
Yazıcı Ayarları</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Doğrudan Yazdır</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Etkin belgeyi yazdırma penceresi olmadan yazdır
Doğrudan Yazdır</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Bu belgeyi aç</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Çıkış</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Uygulamadan çık; belgelerin kaydedilmesini sorar
Çıkış</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Geri Al</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Son işlemi geri al
Geri Al</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Yinele</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Geri alınan işlemi yinele
Yinele</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Yeni bir kanal ekle
Kanal Ekle</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Bir kanalı düzenle
Kanal Düzenle</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Bir kanalı sil
Kanal Sil</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Kanalı taşı
Taşı</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Kanalları A&apos;dan Z&apos;ye sırala
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Kanalları Z&apos;den A&apos;ya sırala
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondere Göre</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Kanalları transpondere göre sırala
Transponder Sırası</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uyduya Göre</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Kanalları uyduya göre sırala
Uydu Sırası</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Bul</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Adında, servis ID&apos;sinde veya PID&apos;inde yazılan metin geçen kanalları göster
Bul</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;TV Kanalları</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>TV kanallarını göster
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Radyo Kanalları</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Radyo kanallarını göster
Radyo</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>&amp;Yinelenenleri Seç (Aynı Servis ID)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Önceki bir kanalla aynı servis ID&apos;sine ve transpondere sahip kanalları seç
Yinelenenler</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Yinelenenleri Seç (Aynı &amp;Ad)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Önceki bir kanalla aynı ada ve transpondere sahip kanalları seç
Yinelenen Adlar</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Ölçütlere &amp;Göre Seç...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Seçtiğiniz ölçütleri karşılayan kanalları seç
Ölçütlere Göre Seç</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>Tavrino &amp;Hakkında...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Program bilgilerini ve sürümü göster
Hakkında</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Sonraki Bölme</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Sonraki pencere bölmesine geç
Sonraki Bölme</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Önceki Bölme</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Önceki pencere bölmesine geri dön
Önceki Bölme</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menü çubuğu</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Son Dosyalar</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Dil</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Dil</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Sistem dili</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>Seçtiğiniz dil Tavrino&apos;nun bir sonraki açılışından itibaren kullanılır.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standart</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Araç çubuğu</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Durum çubuğu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Hazır</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Durum iletisi</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Geri Al: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Yinele: %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Sıralamayı Başka Dosyadan &amp;Uygula...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Kanalları favori gruplarıyla birlikte başka bir veritabanının veya bir sıralama listesinin sırasına koy
Sıralamayı Uygula</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Sıralamayı Dışa Ak&amp;tar...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Kanalların sırasını ve favori gruplarını bir sıralama listesi olarak sakla
Sıralamayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Kanal menüsü</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>Sütunları Sıfır&amp;la</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Kanal listesinin tüm sütunlarını varsayılan sıraları ve genişlikleriyle göster
Sütunları Sıfırla</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Kes</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Seçili kanalları Yapıştır ile taşımak için işaretle
Kes</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>K&amp;opyala</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Seçili kanalları sütun başlıklarıyla birlikte metin olarak kopyala
Kopyala</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Ya&amp;pıştır</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Kes ile işaretlenen kanalları geçerli kanalın hemen önüne taşı
Yapıştır</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Konu&amp;ma Taşı...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Seçili kanalları belirttiğiniz satıra taşı
Konuma Taşı</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Seçili kanalları bir satır yukarı taşı
Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Seçili kanalları bir satır aşağı taşı
Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Bir Sayfa Yu&amp;karı Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Seçili kanalları bir sayfa yukarı taşı
Bir Sayfa Yukarı Taşı</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Bir &amp;Sayfa Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Seçili kanalları bir sayfa aşağı taşı
Bir Sayfa Aşağı Taşı</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>&amp;Başa Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Seçili kanalları listenin başına taşı
Başa Taşı</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>S&amp;ona Taşı</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Seçili kanalları listenin sonuna taşı
Sona Taşı</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Kanalı Yeniden &amp;Adlandır</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Listedeki geçerli kanalın adını düzenle
Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>FAV%1 Grubuna Ekle</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Seçili kanalları FAV%1 grubuna koy
FAV%1 Grubuna Ekle</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>FAV%1 Grubundan Çıkar</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Seçili kanalları FAV%1 grubundan çıkar
FAV%1 Grubundan Çıkar</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>&amp;Seçimi Taşı</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Seçimi Taşı</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;FAV Grupları</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>FAV Grupları</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Sütunlar</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 -- Transponder Listesi</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponderler</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ekle</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Düzenle</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Sil</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Taşı</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Nereden</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nereye</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>SDX Dosyaları ve Sıralama Listeleri (*.sdx *.txt);;SDX Dosyaları (*.sdx);;Sıralama Listeleri (*.txt);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Sıralama Listeleri (*.txt);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Sıralamayı Başka Dosyadan Uygula</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Sıralamayı Dışa Aktar</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Dosya yazılamıyor!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Favori Grubunu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Yeni favori grubu adı:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Yeni favori grubu adı</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Ara:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Ara</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>ad veya konum, ör. Astra veya 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Uydular: yüklenecekleri işaretleyin</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Gösterilenlerin &amp;Tümünü İşaretle</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Hiçbirini İşaretleme</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 işaretli, %3 uydudan %2 tanesi gösteriliyor</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Uydu Parametreleri</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Uydu Adı</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB Tipi</translation>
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
        <translation>Motor</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Uydu Açısı</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Uydu yönü</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>Uydu &amp;Adı</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>&amp;LNB Tipi</translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation>&amp;22KHz</translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation>&amp;0/12V</translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation>&amp;Motor</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>Uydu Açı&amp;sı</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>Uydu y&amp;önü</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>Tuner </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>Anten Ekle</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Anteni Düzenle</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Anteni Taşı</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Antenlerin Yerini Değiştir</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Anteni Sil</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Transponderleri Düzenle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderi Düzenle</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderi Sil</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n program (%1 TV, %2 radyo)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Bununla birlikte silinenler: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Bununla birlikte silinenler: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>(%1) uydusunu silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Bu transponderi silmek istediğinizden emin misiniz?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Ölçütlere Göre Seç</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>İşaretlenen tüm ölçütleri karşılayan kanalları seç:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>Ş&amp;ifreli veya şifresiz:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Şifreli veya şifresiz</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Şifreli (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>Şifresiz (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Kilitli</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>&amp;Video yok (video PID 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>&amp;Ses yok (8191 dışında ses PID&apos;i yok)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>&amp;Boş ad</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>&amp;Uyduda:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>&amp;Transponderde:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Seçilen uydunun transponderi</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>Hiçbir &amp;favori grubunda değil</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>&amp;Olmayan bir transponderde</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>TP Parametreleri (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frekans</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Sembol oranı</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizasyon</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frekans</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Sembol oranı</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Polarizasyon</translation>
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
        <translation>Kanal listesi</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Dosya Seçin</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>TXT Dosyaları (*.txt);;Tüm Dosyalar (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Dosya yazılamıyor!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>eklenmedi: DVB-S transponderi yok</translation>
    </message>
    <message>
        <source>new</source>
        <translation>yeni</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 güncellendi)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Uydu Yükle</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n uydu</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Her uydunun alacakları</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Uydu</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Konum</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>Veritabanında</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Eklenen</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Korunan</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Artık listede yok</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>Artık listede olmayan %1, üzerindeki %2 ile birlikte &amp;silinsin</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n TV ve radyo programı</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Artık listede olmayan transponderleri sil</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Yükle</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (korundu)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>%1 ve %2 eklenir; %3 korunur (%4 güncellenir). Listelerden %5 dışarıda kalır: DVB-S2, 8PSK ve üstü, alıcının bilmediği bir FEC ya da alamayacağı değerler.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Dışarıda kalan</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Değerleri yüzünden dışarıda kalanlar:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Değerleri yüzünden dışarıda kalan satırlar</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 / %2 kanal</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Kanal bul</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Bul:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Adında metin geçen ya da servis ID&apos;si veya bir PID&apos;i yazılan sayı olan kanalları gösterir</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Ad, servis ID veya PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Gösterilen kanallar</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>FAV Sütunları</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>FAV Grubu Sütunları</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Sütunlar</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Sütunları Sıfırla</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>beklenen: FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>beklenen: FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv ve radio yalnızca tabloyu seçer: en az bir başka ölçüt belirtin</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>%1 TV ve %2 radyo kanalı silindi</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Çıktı yazılamıyor!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standart çıktı</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>CSV dosyası okunamıyor!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>CSV dosyası içe aktarılmadı: hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 satır: %2 yeniden adlandırıldı, %3 taşındı, %4 değişti, dosyada olmayan %5 kanal (diğerlerinin ardında korundu), %6 satır atlandı</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>satır %1 atlandı: %2 olan kanal yok</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>%1 bandı: dosya adında konumdan önce &quot; at &quot; yok: hiçbir şey eklenmedi</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>sayfada %1 bandı satırı yok: uydu eklenmedi</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>%1 &quot;%2&quot; uydusu %n transponder ile eklendi</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (%1 satır atlandı: tablo dolu)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Kullanım: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position 19.2E veya 30.0W gibi bir konum alır, %1 değil</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>bilinmeyen seçenek %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>beklenen: FILE, satellites.xml ve OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>%2 içinde %1 konumunda uydu yok: hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Kullanım: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>Kullanım: tavrino-cli KOMUT ARGÜMANLAR

Komutlar:
  info FILE          düzen, karakter kümesi, başlık sayıları ve boyutları, favori listesi boyutları
  export FILE OUT    kanal listesi metni, Dosya &gt; TXT Olarak Dışa Aktar&apos;ın yazdığı gibi
  dump FILE OUT      alıcı ayar dökümü, &quot;log.txt&quot; dosyasının tuttuğu gibi
  convert IN OUT     IN&apos;i aç (adları temizleyerek, favorileri yeniden kurarak) ve OUT&apos;a kaydet
  new OUT            Dosya &gt; Yeni&apos;nin oluşturduğu gibi yeni bir veritabanı
  import-html FILE PAGE OUT
                     FILE&apos;ı aç, kaydedilmiş bir liste sayfası PAGE&apos;deki uyduları düzenleyicinin
                     &quot;html dosyasından uydu yükle&quot; komutu gibi içe aktar ve OUT&apos;a kaydet
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     FILE&apos;ı aç, DVB-S tarama tablolarının (ör.
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) uydularını getir ve OUT&apos;a kaydet:
                     veritabanında olmayan bir konum için yeni bir uydu; var olan bir konum
                     için eksik transponderler eklenir, var olanlar korunur (ID&apos;ler ve
                     programlar kalır). DVB-S2 satırları ve alıcının desteklemediği FEC&apos;ler
                     dışarıda kalır. Tabloların artık listelemediği transponderler
                     bildirilir; --delete-missing onları programlarıyla birlikte siler
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     aynısı bir satellites.xml dosyasından: verilen konumlardaki
                     uydular ya da hepsi
  demo OUT           düzenleyiciyi denemek için bir demo veritabanı: uydular, transponderler,
                     kanallar ve favori grupları (adlar sistem dilinin karakter kümesinde)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     TV (veya radyo) kanal listesinin tamamı, düzenleyicinin yazdırdığı gibi
  print FILE tree OUT.pdf
                     tüm düğümleri açılmış ağaç, düzenleyicinin yazdırdığı gibi
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: beklenen: FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup off, one veya 1 ile 99 arasında bir sayı alır</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup yalnızca kaydeden komutlar için geçerlidir</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>yanlış sayıda argüman</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>bilinmeyen komut &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>%1 uydu, %2 transponder, %3 TV ve %4 radyo kanalı eklendi</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 favori grubu girişi)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>zaten var olanlar: %1 uydu, %2 transponder, %3 TV ve %4 radyo kanalı</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>dışarıda kalanlar: hiçbir uyduda olmayan %1 transponder, hiçbir transponderde olmayan %2 TV ve %3 radyo kanalı</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>&quot;%1&quot; bir yörünge konumu değil: 19.2E veya 30.0W gibi yazın</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>beklenen: FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Kullanım: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help her komutu açıklar)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>%2 içinde %1 konumunda uydu yok</translation>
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
        <translation>Yazdırılacak bir şey yok: listede satır yok.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n sayfa</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>eklenmedi: DVB-S transponderi yok (%1 dışarıda kaldı)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>yeni uydu %1, %2 eklendi, %3 korundu</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>uydu %1, %2 eklendi, %3 korundu</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 güncellendi)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 dışarıda kaldı</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, %1 artık listede yok</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (%n programla birlikte silindi)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (korundu; --delete-missing onları siler)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Kullanım: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv ve --radio birbirini dışlar: ikisi de verilmezse her ikisine de uygulanır</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>beklenen: FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n üyenin girişi yok: bir grup TV ve radyo birlikte en fazla 400 program listeler</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n üyenin girişi yok: bir grup TV ve radyo birlikte en fazla 400 program listeler</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (korundu: listenin satırları değerleri yüzünden dışarıda kaldı)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>dışarıda kaldı: %1</translation>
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
                     FILE&apos;ın TV (veya radyo) programlarını sırala ve OUT&apos;a kaydet; KIND
                     az veya za (ada göre), tp (transpondere göre) ya da sat (uyduya göre)
  dedupe FILE OUT [--names]
                     FILE&apos;ın yinelenen kanallarını sil ve OUT&apos;a kaydet: önceki bir kanalla
                     aynı transponderde aynı servis ID&apos;sine sahip her TV veya radyo kanalı
                     (--names: aynı transponderde aynı ad)
  delete FILE --where CRITERION... OUT
                     FILE&apos;ın her CRITERION&apos;ı karşılayan kanallarını sil, OUT&apos;a kaydet:
                       scrambled, free      CAS veya FTA
                       locked               ebeveyn kilidiyle kilitli
                       no-video, no-audio   video PID 8191; 8191 dışında ses PID&apos;i yok
                       empty-name           boşluklardan oluşan ya da boş ad
                       satellite=N          N uydusunda (ağacın numaraladığı gibi 1, 2, ...)
                       transponder=ID       ID kimlikli transponderde (0-7999)
                       no-favourite         hiçbir favori grubunda değil
                       orphan               olmayan bir transponderde
                       tv, radio            yalnızca o tablodan (varsayılan: ikisi de)
                     Favori grupları, Kanalı Sil&apos;de olduğu gibi silinen kanalları yitirir.
  compare A B        yalnızca A&apos;da, yalnızca B&apos;de olan ve ikisinde olup farklı olan uydular,
                     transponderler, TV ve radyo kanalları; son satırda sayılar
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     OTHER&apos;da olup FILE&apos;da olmayanları FILE&apos;a ekle, OUT&apos;a kaydet; POS bunu
                     OTHER&apos;ın o konumdaki uydularıyla sınırlar (19.2E, 30.0W); --favourites
                     eklenen kanalları OTHER&apos;daki favori gruplarına koyar
  export-csv FILE OUT.csv [--radio]
                     TV (veya radyo) programları, Dosya &gt; CSV Olarak Dışa Aktar&apos;ın CSV dosyası olarak
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     CSV dosyasını Dosya &gt; CSV&apos;den İçe Aktar gibi FILE&apos;ın TV (veya radyo)
                     programlarına geri oku ve OUT&apos;a kaydet; reddedilen bir dosya satırını
                     ve nedenini bildirir ve hiçbir şey kaydedilmez.
                     --list her yeniden adlandırmayı yazdırır; bir hesap tablosunun büyük
                     olasılıkla değiştirdiği adlar her zaman bildirilir
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     FILE&apos;ın kanallarını REFERENCE&apos;ın (bir veritabanı ya da bir sıralama
                     listesi) sırasına koy ve OUT&apos;a kaydet: eşleşen kanallar önce, referansın
                     sırasıyla, favori grupları ve ebeveyn kilitleriyle (--names: adlarıyla
                     da); kaç tanesinin eşleştiğini yazar
  export-order FILE OUT
                     FILE&apos;ın sırası, bir sıralama listesi olarak (UTF-8 metin)

OUT, standart çıktı için - olabilir (export, dump, export-csv ve export-order).

Kaydeden komutların seçenekleri (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       OUT&apos;un yerine yedeksiz yaz (varsayılan)
  --backup=one       eski OUT&apos;u OUT.bak olarak sakla
  --backup=N         en fazla N yedek sakla: en yenisi OUT.bak, sonra OUT.1.bak, OUT.2.bak, ...
Alınamayan bir yedek OUT&apos;u olduğu gibi bırakır ve hiçbir şey kaydedilmez.

Adlar, dosyalarının bildirdiği karakter kümesinde okunur ve yazılır; yeni bir
veritabanının ve küme bildirmeyen bir dosyanın kümesini sistem dili (LC_ALL,
LC_MESSAGES veya LANG) belirler; düzenleyicide olduğu gibi.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>beklenen: FILE, en az bir SCANFILE ve OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>&amp;Başka Bir Veritabanıyla Karşılaştır...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>İkinci bir veritabanını listenin yanında salt okunur aç ve farklı olanları işaretle</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Karşılaştı&amp;rmayı Kapat</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Listenin karşılaştırıldığı veritabanını kapat</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Bu Veri&amp;tabanına Kopyala</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Karşılaştırılan veritabanında seçili uyduları, transponderleri veya kanalları bu veritabanına kopyala</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Başka Bir Veritabanıyla Karşılaştır</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Karşılaştırılan Veritabanı</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Karşılaştırılan veritabanı</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Bu veritabanında seçilenlerin hepsi zaten var; hiçbir şey kopyalanmadı</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Bu veritabanına kopyalandı: %1 uydu, %2 transponder, %3 TV kanalı, %4 radyo kanalı</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Yalnızca bu veritabanında</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Yalnızca diğer veritabanında</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Farklı olanlar: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 yalnızca burada, %2 yalnızca orada, %3 farklı</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Uydular: %1. Transponderler: %2. TV: %3. Radyo: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Karşılaştırılan veritabanı</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>%1 ile karşılaştırılıyor (salt okunur)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Farklar</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>TV veya radyo kanalları</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>TV Kanalları</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Radyo Kanalları</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Yalnızca &amp;farkları göster</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Yalnızca farkları göster</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Favori &amp;gruplarını da al</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Favori gruplarını da al</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Kopyalanan kanallar oradaki favori gruplarına da katılır</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Bu Veritabanına Kopyala</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Karşılaştırılan veritabanının ağacı</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Karşılaştırılan veritabanının kanal listesi</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>Tamam</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Lütfen bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir tam sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Lütfen bir sayı girin.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Lütfen %1 ile %2 arasında bir sayı girin.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Bu dosya var</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 zaten var. Yerine yazmak istiyor musunuz?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Birleştir</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Uydu Yükle</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Yinelenen Kanalları Sil</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Kanalları Ölçütlere Göre Sil</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV İçe Aktar</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Kanallar dolu, eklenemiyor</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Favoriler dolu, daha fazla favori saklanamaz</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Kanal favorilere eklenemedi! Hata: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Kanalı silmek istediğinizden emin misiniz?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Aralık Dışında</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Kanal Ekle</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Kanalı Düzenle</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Kanalı Sil</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Kanalı Taşı</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Kanalı FAV Grubuna Ekle</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Dışa aktarılacak kanal yok!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Sıra</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Ad</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Kilit</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Ses PID</translation>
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
        <translation>Kanalları Sırala A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Kanalları Sırala Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Kanalları Transpondere Göre Sırala</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Kanalları Uyduya Göre Sırala</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Kanalları Sırala</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Bu Veritabanına Kopyala</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Demo Veritabanı</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Tüm Servisler</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Anten</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Kanal Listesi</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>FAV Listesi</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>FAV Grubunu Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Html dosyasından uydu yükle</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>Bu dosyada transponder bulunamadı!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Anten Ekle</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Anteni Düzenle</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Anteni Taşı</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Antenlerin Yerini Değiştir</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Anteni Sil</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Uydular dolu, uydu eklenemiyor</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Aralık dışında</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Bu dosya doğru bir dosya değil, lütfen başka bir dosya seçin!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Dosya açılamıyor!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Dosya kaydedilemiyor!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponderi Sil</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Transponderler dolu</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Transponder zaten var</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder Ekle</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponderi Düzenle</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>Transponder listesi okunamıyor: hiçbir şey içe aktarılmadı.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 seçildi: önceki bir kanalla aynı transponderde aynı servis ID. Her kümenin ilk kanalı seçilmez.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 seçildi: önceki bir kanalla aynı transponderde aynı ad. Her kümenin ilk kanalı seçilmez.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 seçildi.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>Kanalı Sil onları siler; Kanalı Taşı ve bir FAV grubuna bırakma da onları alır.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Yinelenen kanal bulunamadı.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Ölçütleri karşılayan kanal yok.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Dosya içe aktarılmadı: hiçbir şey değişmedi.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Dosya %1 kanallarında hiçbir şeyi değiştirmiyor.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Lütfen bir ad girin.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Veritabanını başka bir adla kaydetmek istiyor musunuz?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Yazıcı yok. Sayfalar şuraya kaydedildi:
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Yazdırılamıyor!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Yazdırılıyor...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Önizleme hazırlanıyor...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Kaydedilmiş liste sayfası okunuyor...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Tarama tablolarından uydular yükleniyor...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>satellites.xml dosyasından uydular yükleniyor...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Sıralamayı Uygula</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV: %1 anahtara göre, %2 ada göre, %3 eşleşmeyen</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Radyo: %1 anahtara göre, %2 ada göre, %3 eşleşmeyen</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%2 içinde %1 favori üyesinin girişi yok: bir grup TV ve radyo birlikte en fazla 400 program listeler. Bu üyeler, sığabilecekten fazla üyesi olan bir veritabanı açıldıktan sonra olduğu gibi gruplarında kalır.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Kanalı FAV Grubundan Çıkar</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Kanalı Yeniden Adlandır</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Her boş transponder kimliğini, transponderi eksik olan bir kanal kullanıyor: hiçbir şey eklenmedi. Önce bu kanalları silin.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>alanlar sekmelerle ayrılmış: dosyayı ayırıcı olarak virgül (,) veya noktalı virgülle (;) kaydedin</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>alanlar &quot;%1&quot; ile ayrılmış: dosyayı ayırıcı olarak virgül (,) veya noktalı virgülle (;) kaydedin</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>satır %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>satır %1: &quot;%2&quot;, &quot;%3&quot; oldu, bir sayı: bu adı büyük olasılıkla bir hesap tablosu değiştirdi</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>satır %1: &quot;%2&quot;, &quot;%3&quot; oldu, bir tarih: bu adı büyük olasılıkla bir hesap tablosu değiştirdi</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>satır %1: &quot;%2&quot;, &quot;%3&quot; oldu, bir yüzde: bu adı büyük olasılıkla bir hesap tablosu değiştirdi</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>satır %1: &quot;%2&quot;, &quot;%3&quot; oldu, E gösterimli bir sayı: bu adı büyük olasılıkla bir hesap tablosu değiştirdi</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>satır %1: &quot;%2&quot; formülü &quot;%3&quot; oldu: bir hesap tablosu onu büyük olasılıkla formül sanıp sonucunu yazdı</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Orta Avrupa</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kiril</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arapça</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Yunanca</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkçe</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tayca</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Euro işaretli Batı Avrupa</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Basitleştirilmiş Çince</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Batı Avrupa</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>Adların karakter kümesinde (%2) %1 için yer yok. Lütfen adı bu karakter olmadan yazın.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>&amp;Adların Karakter Kümesi</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Adların Karakter Kümesi</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Bu dosyanın adlarını başka bir karakter kümesinde oku: adları, bildirdiğinden başka bir kümede yazılmış bir dosya için</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>&amp;Dosyanın Bildirdiği Gibi</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>&amp;Dosyanın Bildirdiği Gibi: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>&amp;Dosyanın Bildirdiği Gibi (Yok: Sistem Dilinin %1 Kümesi)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>SAYFA %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Karşılıklı sayfaları göster</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; içinde %2 yok</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 bir tam sayı değil: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 aralık dışında (%4 ile %5 arası)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>dosyada &lt;satellites&gt; değil &lt;%1&gt; var</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>blokta %1 yok</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 blokta iki kez verilmiş</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 bir tam sayı değil: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>bilinmeyen polarizasyon &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>bilinmeyen FEC &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>dosyanın adı &quot;%1&quot;, -19.2E gibi bir yörünge konumuyla bitmiyor</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>blok başlığında kapanış ] yok</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>KEY = VALUE satırı değil</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 ilk [CHANNEL] satırından önce geliyor</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>tabloda [CHANNEL] bloğu yok</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>%1 frekansı 2000-20000 MHz aralığının dışında</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>%1 sembol oranı 501-45000 kS/s aralığının dışında</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>satır %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, satır %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>&amp;amp; gibi bir varlık başlatmayan bir &amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>bilinmeyen varlık &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>kök öğeden sonra metin</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>kök öğeden önce metin</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>etiket başlatmayan bir &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>ikinci bir kök öğe &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt;, %2 öğeden daha derine iç içe geçmiş</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>dosya &lt;%1&gt; etiketinin içinde bitiyor</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; öğesinin %2 özniteliğinden fazlası var</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>&lt;%1&gt; içinde bozuk bir öznitelik</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>%1 özniteliğinin değeri yok</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>%1 değeri tırnak içinde değil</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>%1 değerinde bir &apos;&lt;&apos;</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>%1 özniteliği iki kez verilmiş</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>bozuk bir kapanış etiketi</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>dosya &lt;/%1&gt; etiketinin içinde bitiyor</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>bozuk bir kapanış etiketi &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; hiçbir öğeyi kapatmıyor</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt;, %3. satırdaki &lt;%2&gt; öğesini kapatıyor</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>dosya bir &lt;? ?&gt; talimatının içinde bitiyor</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>dosya bir yorumun içinde bitiyor</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>kök öğenin dışında bir CDATA bölümü</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>dosya bir CDATA bölümünün içinde bitiyor</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>kök öğeden sonra bir DOCTYPE</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>kendi bildirimleri olan bir DOCTYPE; bu okunmaz</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>dosya DOCTYPE içinde bitiyor</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>bilinmeyen işaretleme &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>dosya %2. satırdaki &lt;%1&gt; öğesinin içinde bitiyor</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>dosyada hiç öğe yok</translation>
    </message>
</context>
</TS>
