<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>O programie Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Ikona programu</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Data kompilacji: 18 lis 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data kompilacji</translation>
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
        <translation>Radio</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosuj kolejność</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Wzorzec: %1, programy TV: %2, programy radiowe: %3</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Według klucza</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Według nazwy</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Bez dopasowania</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 według klucza</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 według nazwy</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 bez dopasowania</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Dopasowane programy trafiają na początek, w kolejności wzorca; niedopasowane idą za nimi we własnej kolejności. Nic nie jest usuwane ani dodawane, a Edycja &gt; Cofnij odwraca całość.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>Programy &amp;bez dopasowania:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Programy bez dopasowania</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Przejmij ze wzorca</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Grupy ulubionych i ich nazwy</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>Blokady &amp;rodzicielskie</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nazwy</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Zastosuj do</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV &amp;i radio</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>Tylko &amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>Tylko r&amp;adio</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>brak transpondera</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>brak satelity</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, ID usługi %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Parametry audio</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Język audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Domyślny</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Kopie zapasowe</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>NAZWA.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Gdy zapis po raz pierwszy zastępuje plik bazy danych, zachowaj stary plik:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Bez kopii</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Bez kopii</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Jedna kopia: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Jedna kopia</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>Kopie &amp;numerowane: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Kopie numerowane</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Liczba zachowywanych kopii numerowanych</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;Zachowaj do</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>kopii, najstarsze usuwane najpierw</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>Przenieś %n kanał, z %1 na:</numerusform>
            <numerusform>Przenieś %n kanały, z %1 na:</numerusform>
            <numerusform>Przenieś %n kanałów, z %1 na:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Przenieś na pozycję</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Przenieś %n zaznaczony kanał do wiersza:</numerusform>
            <numerusform>Przenieś %n zaznaczone kanały do wiersza:</numerusform>
            <numerusform>Przenieś %n zaznaczonych kanałów do wiersza:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Parametry kanału</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Dostawca</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID teletekstu</translation>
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
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Dodaj audio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Edytuj audio</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Usuń audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Lewy</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Prawy</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Ulubione</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stan</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Kodowany</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Naziemny</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kablowy</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Domyślny</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Nie znaleziono transpondera</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Nie ma miejsca na kolejne języki audio</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Najpierw zaznacz element</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 zduplikowany kanał</numerusform>
            <numerusform>%1 zduplikowane kanały</numerusform>
            <numerusform>%1 zduplikowanych kanałów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 kanał</numerusform>
            <numerusform>%1 kanały</numerusform>
            <numerusform>%1 kanałów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>Pliki CSV (*.csv);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Eksportuj CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Kanały_radiowe</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>Kanały_TV</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Nie można zapisać pliku!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importuj CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Nie można odczytać pliku!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radiowych</translation>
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
        <translation>Importuj CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radiowych</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 do kanałów %2:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Kanały w pliku:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Zmienione nazwy:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Przestawione:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(najmniej kanałów, które zmieniają miejsce wśród pozostałych)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Zmienione:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID-y, audio, kodowanie, blokada lub grupy FAV)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Brak w pliku:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(zachowane, za kanałami z pliku)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Pominięte wiersze:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(brak takiego kanału na jego transponderze)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Pominięte wiersze</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>W tabeli nic się nie zmienia.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>Import jest jednym krokiem: Edycja &gt; Cofnij go odwraca.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n nazwa, którą arkusz kalkulacyjny prawdopodobnie zmienił: sprawdź ją przed naciśnięciem OK.</numerusform>
            <numerusform>%n nazwy, które arkusz kalkulacyjny prawdopodobnie zmienił: sprawdź je przed naciśnięciem OK.</numerusform>
            <numerusform>%n nazw, które arkusz kalkulacyjny prawdopodobnie zmienił: sprawdź je przed naciśnięciem OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Nazwy prawdopodobnie zmienione przez arkusz kalkulacyjny</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Kanały o zmienionych nazwach:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Kanały o zmienionych nazwach</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>Pliki SDX (*.sdx);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>Pliki SDX (*.sdx);;Pliki BIN (*.bin);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nowy plik</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Eksportuj zrzut ustawień</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Pliki TXT (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Nie można zapisać pliku!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Czy zapisać zmienione dane?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>Nie udało się utworzyć kopii zapasowej %1, więc plik nie został zmieniony.

%2

Zapisać bez kopii zapasowej?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Dodano %1 i %2, zachowano %3 (zaktualizowano %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satelitę</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, usunięto %1 już niewymienionych</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>Dodano %1 (%2)</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (pominięto %n wiersz: tabela transponderów jest pełna)</numerusform>
            <numerusform> (pominięto %n wiersze: tabela transponderów jest pełna)</numerusform>
            <numerusform> (pominięto %n wierszy: tabela transponderów jest pełna)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Wczytaj satelitę z pliku HTML z %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Wybierz zapisany plik HTML z %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>Pliki HTM (*.htm);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>Z %1 nic nie dodano.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>W %1 nie zainstalowano tabel skanowania DVB-S.

Zainstaluj je poleceniem:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Wczytaj satelity z tabel skanowania</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabela</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>Wybierz satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;Pliki XML (*.xml);;Wszystkie pliki (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 nie zawiera żadnego satelity.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Wczytaj satelity z %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Pominięte</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Drzewo nawigacji</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Zmień nazwę grupy FAV</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Menu węzła drzewa</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Plik</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edycja</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Widok</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Narzędzia</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Pomo&amp;c</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Zapisano: %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Panele</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nowy</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Tworzy nowy dokument
Nowy</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Otwórz...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Otwiera istniejący dokument
Otwórz</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Zamknij</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>Zapi&amp;sz</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Zapisuje aktywny dokument
Zapisz</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Zapisz &amp;jako...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Zapisuje aktywny dokument pod nową nazwą
Zapisz jako</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Kopie z&amp;apasowe...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Określa, jakie kopie zastępowanego pliku zachowuje zapis
Kopie zapasowe</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Eksportuje listę kanałów do pliku TXT
Eksportuj</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>Eksportuj TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Eksportuj CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Eksportuje kanały TV lub radiowe, zgodnie z menu Widok, do pliku CSV dla arkusza kalkulacyjnego
Eksportuj CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importuj CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Wczytuje wyeksportowany plik CSV z powrotem do kanałów TV lub radiowych, zgodnie z menu Widok
Importuj CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Eksportuj zrzut &amp;ustawień...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Zapisuje ustawienia odbiornika jako czytelne wiersze do wybranego pliku
Zrzut ustawień</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drukuj...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Drukuje aktywny dokument
Drukuj</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Podgląd wydruku</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Wyświetla całe strony
Podgląd wydruku</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Us&amp;tawienia wydruku...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Zmienia drukarkę i opcje drukowania
Ustawienia wydruku</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Drukuj bezpośrednio</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Drukuje aktywny dokument bez okna drukowania
Drukuj bezpośrednio</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Otwiera ten dokument</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Zakoń&amp;cz</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Zamyka program; pyta o zapisanie dokumentów
Zakończ</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Cofnij</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Cofa ostatnią czynność
Cofnij</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Przywróć</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Przywraca ostatnio cofniętą czynność
Przywróć</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Dodaje nowy kanał
Dodaj kanał</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Edytuj kanał</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Edytuje kanał
Edytuj kanał</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Usuwa kanał
Usuń kanał</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Przenieś kanał</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Przenosi kanał
Przenieś</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Sortuje kanały od A do Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Sortuje kanały od Z do A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Według transpondera</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Sortuje kanały według transpondera
Sortuj według transpondera</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Według satelity</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Sortuje kanały według satelity
Sortuj według satelity</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Znajdź</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Pokazuje kanały, których nazwa, ID usługi lub PID zawiera wpisany tekst
Znajdź</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Kanały &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Pokazuje kanały TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Kanały &amp;radiowe</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Pokazuje kanały radiowe
Radio</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>Zaznacz &amp;duplikaty (to samo ID usługi)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Zaznacza kanały z tym samym ID usługi i transponderem co wcześniejszy kanał
Duplikaty</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Zaznacz duplikaty (ta sama &amp;nazwa)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Zaznacza kanały z tą samą nazwą i transponderem co wcześniejszy kanał
Powtórzone nazwy</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Zaznacz według &amp;kryteriów...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Zaznacza kanały spełniające wybrane kryteria
Zaznacz według kryteriów</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;O programie Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Wyświetla informacje o programie i jego wersję
O programie</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Następny panel</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Przechodzi do następnego panelu okna
Następny panel</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Poprzedni panel</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Wraca do poprzedniego panelu okna
Poprzedni panel</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Pasek menu</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Ostatni plik</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Sortuj kanały</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Język</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Język systemu</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>Wybrany język będzie używany od następnego uruchomienia programu Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowy</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Pasek narzędzi</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Pasek stanu</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowy</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Komunikat stanu</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Cofnij: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Przywróć: %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Zastosuj &amp;kolejność z...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Ustawia kanały w kolejności innej bazy danych lub listy kolejności, wraz z jej grupami ulubionych
Zastosuj kolejność</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Eksportuj ko&amp;lejność...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Zapisuje kolejność kanałów i ich grupy ulubionych jako listę kolejności
Eksportuj kolejność</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Menu kanałów</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>Przywróć &amp;układ kolumn</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Pokazuje wszystkie kolumny listy kanałów w ich pierwotnej kolejności i szerokości
Przywróć układ kolumn</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Wy&amp;tnij</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Oznacza zaznaczone kanały, aby przenieść je poleceniem Wklej
Wytnij</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopiuj</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Kopiuje zaznaczone kanały jako tekst, z nagłówkami kolumn
Kopiuj</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Wklej</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Przenosi kanały oznaczone poleceniem Wytnij bezpośrednio przed bieżący kanał
Wklej</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Przenieś na p&amp;ozycję...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Przenosi zaznaczone kanały do podanego wiersza
Przenieś na pozycję</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Przenieś w &amp;górę</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Przenosi zaznaczone kanały o jeden wiersz w górę
Przenieś w górę</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Przenieś w &amp;dół</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Przenosi zaznaczone kanały o jeden wiersz w dół
Przenieś w dół</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Przenieś o &amp;stronę w górę</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Przenosi zaznaczone kanały o jedną stronę w górę
Przenieś o stronę w górę</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Przenieś o str&amp;onę w dół</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Przenosi zaznaczone kanały o jedną stronę w dół
Przenieś o stronę w dół</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Przenieś na &amp;początek</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Przenosi zaznaczone kanały na początek listy
Przenieś na początek</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Przenieś na &amp;koniec</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Przenosi zaznaczone kanały na koniec listy
Przenieś na koniec</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Zmień &amp;nazwę kanału</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Edytuje nazwę bieżącego kanału na liście
Zmień nazwę</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Dodaj do FAV%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Dodaje zaznaczone kanały do FAV%1
Dodaj do FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Usuń z FAV%1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Usuwa zaznaczone kanały z FAV%1
Usuń z FAV%1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>Przenieś zazn&amp;aczenie</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Przenieś zaznaczenie</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;Grupy FAV</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>Grupy FAV</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Kolumny</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--Lista transponderów</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondery</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Z</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Na</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Pliki SDX i listy kolejności (*.sdx *.txt);;Pliki SDX (*.sdx);;Listy kolejności (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Listy kolejności (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Zastosuj kolejność z</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Eksportuj kolejność</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Nie można zapisać pliku!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Zmień nazwę grupy ulubionych</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Nowa nazwa grupy ulubionych:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Nowa nazwa grupy ulubionych</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Szukaj:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>nazwa lub pozycja, np. Astra lub 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Satelity: zaznacz te do wczytania</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Zaznacz &amp;wszystkie widoczne</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Odznacz wszystkie</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>Zaznaczone: %1, widoczne: %2 z %3</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Parametry satelity</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nazwa satelity</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Typ LNB</translation>
    </message>
    <message>
        <source>22KHz</source>
        <translation>22 kHz</translation>
    </message>
    <message>
        <source>0/12V</source>
        <translation>0/12 V</translation>
    </message>
    <message>
        <source>Motor</source>
        <translation>Silnik</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Kąt satelity</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Kierunek satelity</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nazwa satelity</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>Typ &amp;LNB</translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation>&amp;22 kHz</translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation>&amp;0/12 V</translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation>&amp;Silnik</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;Kąt satelity</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>K&amp;ierunek satelity</translation>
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
        <translation>Dodaj antenę</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Edytuj antenę</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Przenieś antenę</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Zamień antenę</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Usuń antenę</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Zmień transpondery</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edytuj transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usuń transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n program (TV: %1, radio: %2)</numerusform>
            <numerusform>%n programy (TV: %1, radio: %2)</numerusform>
            <numerusform>%n programów (TV: %1, radio: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Usunięte razem z nim: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Usunięte razem z nim: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Czy na pewno usunąć satelitę (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Czy na pewno usunąć ten transponder?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Zaznacz według kryteriów</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Zaznacz kanały spełniające wszystkie zaznaczone kryteria:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;Kodowany lub niekodowany:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Kodowany lub niekodowany</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Kodowany (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>Niekodowany (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Zablokowany</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Bez &amp;wideo (PID wideo 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Bez &amp;audio (żaden PID audio poza 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>&amp;Pusta nazwa</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>Na &amp;satelicie:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>Na &amp;transponderze:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Transponder wybranego satelity</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>W żadnej grupie &amp;ulubionych</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>Na transponderze, który nie &amp;istnieje</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>Parametry TP (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Szybkość symboli</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polaryzacja</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Częstotliwość</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Szybkość symboli</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Polaryzacja</translation>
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
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Pliki TXT (*.txt);;Wszystkie pliki (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Nie można zapisać pliku!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>nie dodano: brak transpondera DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nowy</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (zaktualizowano %1)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Wczytaj satelity</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satelitę</numerusform>
            <numerusform>%n satelity</numerusform>
            <numerusform>%n satelitów</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transpondery</numerusform>
            <numerusform>%n transponderów</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Co otrzymuje każdy satelita</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>W bazie danych</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Dodane</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Zachowane</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Już niewymienione</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;Usuń już niewymienione (%1) razem z programami na nich (%2)</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n program TV i radiowy</numerusform>
            <numerusform>%n programy TV i radiowe</numerusform>
            <numerusform>%n programów TV i radiowych</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Usuń już niewymienione transpondery</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Wczytaj</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (zachowane)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Dodaje %1 i %2; zachowuje %3 (aktualizując %4). Z list pominięto %5: DVB-S2, 8PSK i wyższe, FEC, którego odbiornik nie zna, lub wartości, których nie przyjmie.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Pominięte</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Pominięte z powodu wartości:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Wiersze pominięte z powodu wartości</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 z %2 kanału</numerusform>
            <numerusform>%1 z %2 kanałów</numerusform>
            <numerusform>%1 z %2 kanałów</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Znajdź kanały</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Znajdź:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Pokazuje kanały, których nazwa zawiera tekst albo których ID usługi lub któryś PID jest wpisaną liczbą</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Nazwa, ID usługi lub PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Widoczne kanały</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>Kolumny FAV</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Kolumny grup FAV</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolumny</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Przywróć układ kolumn</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>oczekiwano PLIK WYJŚCIE [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>oczekiwano PLIK --where KRYTERIUM... WYJŚCIE</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv i radio wybierają tylko tabelę: podaj co najmniej jedno inne kryterium</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>usunięto kanały TV: %1, kanały radiowe: %2</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: PLIK WYJŚCIE.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Nie można zapisać wyniku!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>standardowe wyjście</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>Nie można odczytać pliku CSV!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>Plik CSV nie został zaimportowany: nic się nie zmieniło.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>wiersze: %1; zmienione nazwy: %2, przeniesione: %3, zmienione: %4, kanały spoza pliku (zachowane za pozostałymi): %5, pominięte wiersze: %6</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>pominięto wiersz %1: brak kanału z %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>pasmo %1: nazwa pliku nie zawiera „ at ” przed pozycją: nic nie dodano</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>strona nie zawiera wierszy pasma %1: nie dodano satelity</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>dodano satelitę %1 „%2” z %n transponderem</numerusform>
            <numerusform>dodano satelitę %1 „%2” z %n transponderami</numerusform>
            <numerusform>dodano satelitę %1 „%2” z %n transponderami</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (pominięte wiersze: %1; tabela jest pełna)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Użycie: tavrino-cli import-satxml PLIK satellites.xml WYJŚCIE [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position wymaga pozycji takiej jak 19.2E lub 30.0W, a nie %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>nieznana opcja %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>oczekiwano PLIK, satellites.xml i WYJŚCIE</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>Brak satelity na pozycji %1 w %2: nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Użycie: tavrino-cli import-scan PLIK TABELA... WYJŚCIE [--delete-missing]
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
        <translation>Użycie: tavrino-cli POLECENIE ARGUMENTY

Polecenia:
  info PLIK          układ, zestaw znaków, liczniki i rozmiary z nagłówka, rozmiary list
                     ulubionych
  export PLIK WYJŚCIE
                     tekst listy kanałów tak, jak zapisuje go Plik &gt; Eksportuj TXT
  dump PLIK WYJŚCIE  zrzut ustawień odbiornika w postaci, w jakiej zawiera go „log.txt”
  convert WEJŚCIE WYJŚCIE
                     otwiera WEJŚCIE (porządkując nazwy i odbudowując ulubione) i zapisuje
                     je do WYJŚCIA
  new WYJŚCIE        nowa baza danych taka, jaką tworzy Plik &gt; Nowy
  import-html PLIK STRONA WYJŚCIE
                     otwiera PLIK, importuje satelity z zapisanej strony z wykazem STRONA
                     tak jak polecenie edytora „Wczytaj satelitę z pliku HTML” i zapisuje do
                     WYJŚCIA
  import-scan PLIK TABELA... WYJŚCIE [--delete-missing]
                     otwiera PLIK, wczytuje satelity z tabel skanowania DVB-S (takich jak
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) i zapisuje do WYJŚCIA: nowy
                     satelita dla pozycji, której brak w bazie danych; dla pozycji już
                     obecnej dodawane są brakujące transpondery, a istniejące zostają
                     zachowane (ID i programy pozostają). Wiersze DVB-S2 i FEC, których
                     odbiornik nie obsługuje, są pomijane. Transpondery, których tabele już
                     nie wymieniają, są zgłaszane; --delete-missing usuwa je razem z ich
                     programami
  import-satxml PLIK satellites.xml WYJŚCIE [--position=19.2E]... [--delete-missing]
                     to samo z pliku satellites.xml: satelity na podanych pozycjach albo
                     wszystkie
  demo WYJŚCIE       demonstracyjna baza danych do wypróbowania edytora: satelity,
                     transpondery, kanały i grupy ulubionych (nazwy w zestawie znaków języka
                     systemu)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print PLIK list WYJŚCIE.pdf [--radio]
                     cała lista kanałów TV (lub radiowych) tak, jak drukuje ją edytor
  print PLIK tree WYJŚCIE.pdf
                     drzewo z rozwiniętymi wszystkimi węzłami tak, jak drukuje je edytor
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: oczekiwano PLIK {az,za,tp,sat} [--radio] WYJŚCIE</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup przyjmuje off, one lub liczbę od 1 do 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup dotyczy poleceń, które zapisują</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nieprawidłowa liczba argumentów</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>nieznane polecenie „%1”</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>dodano satelity: %1, transpondery: %2, kanały TV: %3, kanały radiowe: %4</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (wpisy w grupach ulubionych: %1)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>już istniejące: satelity: %1, transpondery: %2, kanały TV: %3, kanały radiowe: %4</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>pominięte: transpondery bez satelity: %1, kanały TV bez transpondera: %2, kanały radiowe bez transpondera: %3</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>„%1” nie jest pozycją orbitalną: zapisz ją jak 19.2E lub 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>oczekiwano PLIK INNY WYJŚCIE [--satellite=POZ]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Użycie: tavrino-cli merge PLIK INNY WYJŚCIE [--satellite=POZ]... [--favourites] [--backup=...]
(tavrino-cli --help objaśnia każde polecenie)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>brak satelity na pozycji %1 w %2</translation>
    </message>
    <message>
        <source>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</source>
        <translation>tavrino-cli print: PLIK {list,tree} WYJŚCIE.pdf [--radio]
</translation>
    </message>
    <message>
        <source>There is nothing to print: the list has no rows.
</source>
        <translation>Nie ma nic do wydrukowania: lista nie ma wierszy.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n strona</numerusform>
            <numerusform>%1: %n strony</numerusform>
            <numerusform>%1: %n stron</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>nie dodano: brak transpondera DVB-S (pominięte: %1)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>nowy satelita %1, dodane: %2, zachowane: %3</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>satelita %1, dodane: %2, zachowane: %3</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (zaktualizowano %1)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, pominięte: %1</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, już niewymienione: %1</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (usunięte razem z %n programem)</numerusform>
            <numerusform> (usunięte razem z %n programami)</numerusform>
            <numerusform> (usunięte razem z %n programami)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (zachowane; --delete-missing je usuwa)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Użycie: tavrino-cli apply-order PLIK WZORZEC WYJŚCIE [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv i --radio wykluczają się wzajemnie: bez żadnej z nich stosowane są obie tabele</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>oczekiwano PLIK WZORZEC WYJŚCIE</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n członek nie ma wpisu: grupa mieści najwyżej 400 programów, łącznie TV i radio</numerusform>
            <numerusform>%n członkowie nie mają wpisu: grupa mieści najwyżej 400 programów, łącznie TV i radio</numerusform>
            <numerusform>%n członków nie ma wpisu: grupa mieści najwyżej 400 programów, łącznie TV i radio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n członek nie ma wpisu: grupa mieści najwyżej 400 programów, łącznie TV i radio</numerusform>
            <numerusform>%n członkowie nie mają wpisu: grupa mieści najwyżej 400 programów, łącznie TV i radio</numerusform>
            <numerusform>%n członków nie ma wpisu: grupa mieści najwyżej 400 programów, łącznie TV i radio</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (zachowane: wiersze listy pominięto z powodu wartości)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>pominięto: %1</translation>
    </message>
    <message>
        <source>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]
</source>
        <translation>tavrino-cli import-csv: PLIK WEJŚCIE.csv WYJŚCIE.sdx [--radio] [--list]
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
        <translation>  sort PLIK RODZAJ [--radio] WYJŚCIE
                     sortuje programy TV (lub radiowe) z PLIKU i zapisuje do WYJŚCIA; RODZAJ
                     to az lub za (według nazwy), tp (według transpondera) albo sat (według
                     satelity)
  dedupe PLIK WYJŚCIE [--names]
                     usuwa zduplikowane kanały z PLIKU i zapisuje do WYJŚCIA: każdy kanał TV
                     lub radiowy z tym samym ID usługi na tym samym transponderze co
                     wcześniejszy (--names: z tą samą nazwą na tym samym transponderze)
  delete PLIK --where KRYTERIUM... WYJŚCIE
                     usuwa kanały z PLIKU spełniające każde KRYTERIUM, zapisuje do WYJŚCIA:
                       scrambled, free      CAS lub FTA
                       locked               zablokowane blokadą rodzicielską
                       no-video, no-audio   PID wideo 8191; żaden PID audio poza 8191
                       empty-name           nazwa ze spacji lub bez nazwy
                       satellite=N          na satelicie N (1, 2, ... jak numeruje je drzewo)
                       transponder=ID       na transponderze o identyfikatorze ID (0-7999)
                       no-favourite         w żadnej grupie ulubionych
                       orphan               na transponderze, który nie istnieje
                       tv, radio            tylko z tej tabeli (domyślnie z obu)
                     Grupy ulubionych tracą usunięte kanały, tak jak
                     przy poleceniu Usuń kanał.
  compare A B        satelity, transpondery, kanały TV i radiowe tylko w A, tylko w B oraz w
                     obu, ale różne; na końcu wiersz z liczbami
  merge PLIK INNY WYJŚCIE [--satellite=POZ]... [--favourites]
                     dodaje do PLIKU to, co ma INNY, a czego brak w PLIKU, zapisuje do
                     WYJŚCIA; POZ ogranicza to do satelitów INNEGO na tej pozycji (19.2E,
                     30.0W); --favourites umieszcza dodane kanały w ich grupach ulubionych z
                     INNEGO
  export-csv PLIK WYJŚCIE.csv [--radio]
                     programy TV (lub radiowe) jako plik CSV polecenia Plik &gt; Eksportuj CSV
  import-csv PLIK WEJŚCIE.csv WYJŚCIE.sdx [--radio] [--list]
                     wczytuje plik CSV z powrotem do programów TV (lub radiowych) z PLIKU
                     tak jak Plik &gt; Importuj CSV i zapisuje do WYJŚCIA; przy odrzuconym
                     pliku podawany jest wiersz i powód, a nic nie zostaje zapisane.
                     --list wypisuje każdą zmianę nazwy; nazwy prawdopodobnie zmienione przez
                     arkusz kalkulacyjny są zawsze zgłaszane
  apply-order PLIK WZORZEC WYJŚCIE [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     ustawia kanały z PLIKU w kolejności WZORCA (bazy danych lub listy
                     kolejności) i zapisuje do WYJŚCIA: najpierw dopasowane kanały, w
                     kolejności wzorca, z jego grupami ulubionych i blokadami rodzicielskimi
                     (--names: również z jego nazwami); wypisuje, ile dopasowano
  export-order PLIK WYJŚCIE
                     kolejność z PLIKU jako lista kolejności (tekst UTF-8)

WYJŚCIE może być - dla standardowego wyjścia (export, dump, export-csv i export-order).

Opcje poleceń, które zapisują (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       zastępuje WYJŚCIE bez kopii zapasowej (domyślnie)
  --backup=one       zachowuje stare WYJŚCIE jako WYJŚCIE.bak
  --backup=N         zachowuje do N kopii: WYJŚCIE.bak najnowsza, potem WYJŚCIE.1.bak,
                     WYJŚCIE.2.bak, ...
Jeśli kopii zapasowej nie da się utworzyć, WYJŚCIE pozostaje bez zmian i nic nie zostaje
zapisane.

Nazwy są odczytywane i zapisywane w zestawie znaków, który deklaruje ich plik;
język systemu (LC_ALL, LC_MESSAGES lub LANG) wyznacza zestaw nowej bazy danych
i pliku, który żadnego nie deklaruje, tak jak w edytorze.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>oczekiwano PLIK, co najmniej jednej TABELI i WYJŚCIE</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Po&amp;równaj z...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Otwiera drugą bazę danych tylko do odczytu obok listy i oznacza różnice</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Za&amp;mknij porównanie</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Zamyka bazę danych, z którą porównywana jest lista</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Kopiuj do tej &amp;bazy danych</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Kopiuje do tej bazy danych satelity, transpondery lub kanały zaznaczone w porównywanej bazie danych</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Porównaj z</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Porównywana baza danych</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Porównywana baza danych</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Ta baza danych ma już wszystko, co wybrano; nic nie skopiowano</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Skopiowano do tej bazy danych: satelity %1, transpondery %2, kanały TV %3, kanały radiowe %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Tylko w tej bazie danych</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Tylko w drugiej bazie danych</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Różni się: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>tylko tutaj: %1, tylko tam: %2, różne: %3</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Satelity: %1. Transpondery: %2. TV: %3. Radio: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Porównywana baza danych</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Porównanie z %1 (tylko do odczytu)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Różnice</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>Kanały TV lub radiowe</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>Kanały TV</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Kanały radiowe</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Pokaż tylko &amp;różnice</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Pokaż tylko różnice</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Przejmij Przenieś &amp;grupy ulubionychamp;grupy ulubionych</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Przejmij grupy ulubionych</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Skopiowane kanały trafiają do tych grup ulubionych, w których są tam</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Kopiuj do tej bazy danych</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Drzewo porównywanej bazy danych</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Lista kanałów porównywanej bazy danych</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Wprowadź liczbę całkowitą.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Wprowadź liczbę całkowitą od %1 do %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Wprowadź liczbę.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Wprowadź liczbę od %1 do %2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Ten plik istnieje</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 już istnieje. Czy chcesz go zastąpić?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Scal</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Wczytaj satelity</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Usuń zduplikowane kanały</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Usuń kanały według kryteriów</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importuj CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Lista kanałów jest pełna, nie można dodać kolejnych</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Informacja</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Lista ulubionych jest pełna, nie można dodać kolejnych</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Nie udało się dodać kanału do ulubionych! Błąd: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Czy na pewno usunąć kanał?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Dodaj kanał</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Edytuj kanał</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Usuń kanał</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Przenieś kanał</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Dodaj kanał do grupy FAV</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Nie ma kanałów do wyeksportowania!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Lp.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blokada</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID wideo</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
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
        <translation>PID TXT</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>Sortuj kanały A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Sortuj kanały Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Sortuj kanały według transpondera</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Sortuj kanały według satelity</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Sortuj kanały</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Kopiuj do tej bazy danych</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Demonstracyjna baza danych</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Wszystkie usługi</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista kanałów</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Lista FAV</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Zmień nazwę grupy FAV</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Wczytaj satelitę z pliku HTML</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>W tym pliku nie znaleziono żadnego transpondera!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Dodaj antenę</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Edytuj antenę</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Przenieś antenę</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Zamień antenę</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Usuń antenę</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Lista satelitów jest pełna, nie można dodać satelity</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Poza zakresem</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>To nie jest prawidłowy plik, wybierz inny!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Nie można otworzyć pliku!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Nie można zapisać pliku!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Usuń transponder</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Lista transponderów jest pełna</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Taki transponder już istnieje</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Dodaj transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Edytuj transponder</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>Nie można odczytać listy transponderów: nic nie zaimportowano.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Zaznaczono: %1 — to samo ID usługi na tym samym transponderze co wcześniejszy kanał. Pierwszy kanał z każdego zestawu nie jest zaznaczony.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Zaznaczono: %1 — ta sama nazwa na tym samym transponderze co wcześniejszy kanał. Pierwszy kanał z każdego zestawu nie jest zaznaczony.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>Zaznaczono: %1.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>„Usuń kanał” usuwa je; „Przenieś kanał” i upuszczenie na grupę FAV również obejmują je wszystkie.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Nie znaleziono zduplikowanych kanałów.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Żaden kanał nie spełnia kryteriów.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Plik nie został zaimportowany: nic się nie zmieniło.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Plik nic nie zmienia w kanałach %1.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Wprowadź nazwę.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Czy zapisać bazę danych pod inną nazwą?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Brak drukarki. Strony zapisano jako
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Nie można drukować!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Drukowanie...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Przygotowywanie podglądu...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Odczytywanie zapisanej strony z wykazem...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Wczytaj satelity z tabel skanowania...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Wczytaj satelity z satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Zastosuj kolejność</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV: według klucza %1, według nazwy %2, bez dopasowania %3</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Radio: według klucza %1, według nazwy %2, bez dopasowania %3</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>Członkowie ulubionych bez wpisu w %2: %1. Grupa mieści najwyżej 400 programów, łącznie TV i radio. Zachowują swoją grupę, tak jak po otwarciu bazy danych z większą liczbą członków, niż się mieści.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Usuń kanał z grupy FAV</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Zmień nazwę kanału</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Każdy wolny identyfikator transpondera wskazuje kanał, którego transpondera brakuje: nic nie dodano. Najpierw usuń te kanały.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>pola są rozdzielone tabulatorami: zapisz plik z przecinkami (,) lub średnikami (;) jako separatorami</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>pola są rozdzielone znakiem &quot;%1&quot;: zapisz plik z przecinkami (,) lub średnikami (;) jako separatorami</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>wiersz %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>wiersz %1: &quot;%2&quot; zmieniło się w &quot;%3&quot;, liczbę: arkusz kalkulacyjny prawdopodobnie zmienił tę nazwę</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>wiersz %1: &quot;%2&quot; zmieniło się w &quot;%3&quot;, datę: arkusz kalkulacyjny prawdopodobnie zmienił tę nazwę</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>wiersz %1: &quot;%2&quot; zmieniło się w &quot;%3&quot;, wartość procentową: arkusz kalkulacyjny prawdopodobnie zmienił tę nazwę</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>wiersz %1: &quot;%2&quot; zmieniło się w &quot;%3&quot;, liczbę w notacji E: arkusz kalkulacyjny prawdopodobnie zmienił tę nazwę</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>wiersz %1: formuła &quot;%2&quot; zmieniła się w &quot;%3&quot;: arkusz kalkulacyjny prawdopodobnie uznał ją za formułę i zapisał jej wynik</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Środkowoeuropejski</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrylica</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabski</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grecki</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turecki</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tajski</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Zachodnioeuropejski ze znakiem euro</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chiński uproszczony</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Zachodnioeuropejski</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>Zestaw znaków nazw, %2, nie ma miejsca na %1. Wpisz nazwę bez tego znaku.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>Zestaw &amp;znaków nazw</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Zestaw znaków nazw</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Odczytaj nazwy tego pliku w innym zestawie znaków – dla pliku, którego nazwy zapisano w innym zestawie, niż deklaruje</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>Jak &amp;deklaruje plik</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>Jak &amp;deklaruje plik: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>Jak &amp;deklaruje plik (brak: %1 języka systemu)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>STRONA %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Pokaż strony obok siebie</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; nie ma %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 nie jest liczbą całkowitą: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 jest poza zakresem (%4 do %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>plik zawiera &lt;%1&gt;, a nie &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>blok nie ma %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 występuje w bloku dwa razy</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 nie jest liczbą całkowitą: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>nieznana polaryzacja &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>nieznany FEC &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>nazwa pliku &quot;%1&quot; nie kończy się pozycją orbitalną taką jak -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>nagłówek bloku nie ma zamykającego ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>to nie jest wiersz KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 występuje przed pierwszym wierszem [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>tabela nie ma bloku [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>częstotliwość %1 jest poza zakresem 2000–20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>szybkość symbolowa %1 jest poza zakresem 501–45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>wiersz %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, wiersz %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>znak &amp;, który nie rozpoczyna encji takiej jak &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>nieznana encja &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>tekst po elemencie głównym</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>tekst przed elementem głównym</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>znak &apos;&lt;&apos;, który nie rozpoczyna znacznika</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>drugi element główny &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; jest zagnieżdżony głębiej niż na %2 elementów</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>plik kończy się wewnątrz znacznika &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; ma więcej niż %2 atrybutów</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>błędnie zapisany atrybut w &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>atrybut %1 nie ma wartości</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>wartość %1 nie jest w cudzysłowie</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>znak &apos;&lt;&apos; w wartości %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>atrybut %1 występuje dwa razy</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>błędnie zapisany znacznik zamykający</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>plik kończy się wewnątrz znacznika &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>błędnie zapisany znacznik zamykający &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; nie zamyka żadnego elementu</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; zamyka &lt;%2&gt; z wiersza %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>plik kończy się wewnątrz instrukcji &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>plik kończy się wewnątrz komentarza</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>sekcja CDATA poza elementem głównym</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>plik kończy się wewnątrz sekcji CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>DOCTYPE po elemencie głównym</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>DOCTYPE z własnymi deklaracjami, który nie jest czytany</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>plik kończy się wewnątrz DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>nieznany znacznik &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>plik kończy się wewnątrz &lt;%1&gt; z wiersza %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>plik nie zawiera żadnego elementu</translation>
    </message>
</context>
</TS>
