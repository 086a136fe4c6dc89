<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Σχετικά με το Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Εικονίδιο προγράμματος</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Έκδοση</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Ημερομηνία μεταγλώττισης: 18 Νοε 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Ημερομηνία μεταγλώττισης</translation>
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
        <translation>Ραδιόφωνο</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Εφαρμογή σειράς</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Αναφορά: %1, %2 τηλεοπτικά και %3 ραδιοφωνικά προγράμματα</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Με κλειδί</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Με όνομα</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Χωρίς αντιστοίχιση</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 με κλειδί</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 με όνομα</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 χωρίς αντιστοίχιση</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Τα προγράμματα που αντιστοιχίστηκαν μπαίνουν πρώτα, με τη σειρά της αναφοράς· τα υπόλοιπα ακολουθούν με τη δική τους σειρά. Τίποτα δεν διαγράφεται ούτε προστίθεται, και η Επεξεργασία &gt; Αναίρεση τα επαναφέρει όλα.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>&amp;Μη αντιστοιχισμένα προγράμματα:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Μη αντιστοιχισμένα προγράμματα</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Να ληφθούν από την αναφορά</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Ομάδες αγαπημένων και τα ονόματά τους</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>Γονικά &amp;κλειδώματα</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>Ο&amp;νόματα</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Εφαρμογή σε</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV κ&amp;αι ραδιόφωνο</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>Μόνο &amp;τηλεόραση</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>Μόνο &amp;ραδιόφωνο</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>χωρίς αναμεταδότη</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>χωρίς δορυφόρο</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, αναγνωριστικό υπηρεσίας %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Παράμετροι ήχου</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Γλώσσα ήχου</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Προεπιλογή</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>ΟΝΟΜΑ.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Όταν μια αποθήκευση αντικαθιστά για πρώτη φορά ένα αρχείο βάσης δεδομένων, να κρατείται το παλιό αρχείο:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Χωρίς αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Χωρίς αντίγραφο ασφαλείας</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>Έ&amp;να αντίγραφο: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Ένα αντίγραφο</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>&amp;Αριθμημένα αντίγραφα: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Αριθμημένα αντίγραφα</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Πλήθος αριθμημένων αντιγράφων που κρατούνται</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;Διατήρηση έως</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>αντιγράφων· πρώτα διαγράφεται το παλαιότερο</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>Μετακίνηση %n καναλιού, από τη θέση %1 στη θέση:</numerusform>
            <numerusform>Μετακίνηση %n καναλιών, από τη θέση %1 στη θέση:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Μετακίνηση σε θέση</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Μετακίνηση του %n επιλεγμένου καναλιού στη γραμμή:</numerusform>
            <numerusform>Μετακίνηση των %n επιλεγμένων καναλιών στη γραμμή:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Παράμετροι καναλιού</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Αρ.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Όνομα δορυφόρου</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Όνομα παρόχου</translation>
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
        <translation>Audio PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Προσθήκη ήχου</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Επεξεργασία ήχου</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Διαγραφή</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Διαγραφή ήχου</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Αριστερό</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Στερεοφωνικό</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Δεξί</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Αγαπημένα</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Κατάσταση</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Κωδικοποιημένο</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Επίγειο</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Καλωδιακό</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Προεπιλογή</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Σφάλμα</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Ο αναμεταδότης δεν βρέθηκε</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Οι γλώσσες ήχου είναι πλήρεις</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Επιλέξτε πρώτα ένα στοιχείο</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 διπλότυπο κανάλι</numerusform>
            <numerusform>%1 διπλότυπα κανάλια</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 κανάλι</numerusform>
            <numerusform>%1 κανάλια</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>Αρχεία CSV (*.csv);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Εξαγωγή CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Ραδιοφωνικά_κανάλια</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>Τηλεοπτικά_κανάλια</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Εισαγωγή CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>ραδιοφωνικά</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>τηλεοπτικά</translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation>Εισαγωγή CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>ραδιοφωνικά</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>τηλεοπτικά</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 στα %2 κανάλια:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Κανάλια στο αρχείο:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Μετονομάστηκαν:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Άλλαξαν σειρά:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(τα λιγότερα δυνατά που αλλάζουν θέση ανάμεσα στα άλλα)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Άλλαξαν:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID, ήχος, κωδικοποίηση, κλείδωμα ή ομάδες FAV)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Λείπουν από το αρχείο:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(διατηρούνται, μετά τα κανάλια του αρχείου)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Γραμμές που παραλείφθηκαν:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(δεν υπάρχει τέτοιο κανάλι στον αναμεταδότη του)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Γραμμές που παραλείφθηκαν</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>Τίποτα δεν αλλάζει στον πίνακα.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>Η εισαγωγή είναι ένα βήμα: η Επεξεργασία &gt; Αναίρεση την αναιρεί.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n όνομα που πιθανότατα άλλαξε ένα υπολογιστικό φύλλο: ελέγξτε το πριν πατήσετε OK.</numerusform>
            <numerusform>%n ονόματα που πιθανότατα άλλαξε ένα υπολογιστικό φύλλο: ελέγξτε τα πριν πατήσετε OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Ονόματα που πιθανότατα άλλαξε ένα υπολογιστικό φύλλο</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Κανάλια που μετονομάστηκαν:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Κανάλια που μετονομάστηκαν</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>Αρχεία SDX (*.sdx);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>Αρχεία SDX (*.sdx);;Αρχεία Bin (*.bin);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Νέο αρχείο</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Εξαγωγή αποτύπωσης ρυθμίσεων</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Αρχεία TXT (*.txt);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Θέλετε να αποθηκεύσετε τις αλλαγές;</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>Δεν ήταν δυνατό να δημιουργηθεί αντίγραφο ασφαλείας του %1, γι&apos; αυτό το αρχείο δεν άλλαξε.

%2

Αποθήκευση χωρίς αντίγραφο ασφαλείας;</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Προστέθηκαν: %1 και %2· διατηρήθηκαν: %3 (ενημερώθηκαν: %4)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n δορυφόρος</numerusform>
            <numerusform>%n δορυφόροι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n αναμεταδότης</numerusform>
            <numerusform>%n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>· διαγράφηκαν %1 που δεν περιλαμβάνονται πια</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>Προστέθηκαν: %1 με %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (παραλείφθηκε %n γραμμή: ο πίνακας αναμεταδοτών είναι πλήρης)</numerusform>
            <numerusform> (παραλείφθηκαν %n γραμμές: ο πίνακας αναμεταδοτών είναι πλήρης)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Φόρτωση δορυφόρου από αρχείο html του %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Επιλέξτε αποθηκευμένο αρχείο html από το %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>Αρχεία HTM (*.htm);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>Δεν προστέθηκε τίποτα από το %1.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>Δεν υπάρχουν εγκατεστημένοι πίνακες σάρωσης DVB-S στο %1.

Εγκαταστήστε τους με:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Φόρτωση δορυφόρων από πίνακες σάρωσης</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Πίνακας</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>Επιλογή του satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;Αρχεία XML (*.xml);;Όλα τα αρχεία (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>Το %1 δεν περιέχει κανέναν δορυφόρο.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Φόρτωση δορυφόρων από το %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Εκτός</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Δέντρο πλοήγησης</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Μετονομασία ομάδας FAV</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Μενού κόμβου δέντρου</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Αρχείο</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Επεξεργασία</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Προβολή</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>Ε&amp;ργαλεία</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Βοήθεια</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Αποθηκεύτηκε: %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Τμήματα παραθύρου</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Νέο</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Δημιουργία νέου εγγράφου
Νέο</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Άνοι&amp;γμα...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Άνοιγμα υπάρχοντος εγγράφου
Άνοιγμα</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Κλείσιμο</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Αποθήκευση</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Αποθήκευση του ενεργού εγγράφου
Αποθήκευση</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Αποθήκευση &amp;ως...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Αποθήκευση του ενεργού εγγράφου με νέο όνομα
Αποθήκευση ως</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Αντίγραφα ασφα&amp;λείας...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Επιλογή των αντιγράφων ασφαλείας που κρατά μια αποθήκευση από το αρχείο που αντικαθιστά
Αντίγραφα ασφαλείας</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Εξαγωγή της λίστας καναλιών σε TXT
Εξαγωγή</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>Εξαγωγή TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Εξαγωγή</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Εξαγωγή CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Εξαγωγή των τηλεοπτικών ή ραδιοφωνικών καναλιών, όπως τα δείχνει η Προβολή, σε αρχείο CSV για υπολογιστικό φύλλο
Εξαγωγή CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>Ε&amp;ισαγωγή CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Ανάγνωση ενός εξαγμένου αρχείου CSV πίσω στα τηλεοπτικά ή ραδιοφωνικά κανάλια, όπως τα δείχνει η Προβολή
Εισαγωγή CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Εξαγωγή α&amp;ποτύπωσης ρυθμίσεων...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Αποθήκευση των ρυθμίσεων του δέκτη ως ευανάγνωστες γραμμές σε αρχείο της επιλογής σας
Αποτύπωση ρυθμίσεων</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Εκ&amp;τύπωση...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Εκτύπωση του ενεργού εγγράφου
Εκτύπωση</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Π&amp;ροεπισκόπηση εκτύπωσης</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Εμφάνιση ολόκληρων σελίδων
Προεπισκόπηση</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Ρυθ&amp;μίσεις εκτύπωσης...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Αλλαγή του εκτυπωτή και των επιλογών εκτύπωσης
Ρυθμίσεις εκτύπωσης</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Άμεση εκτύπωση</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Εκτύπωση του ενεργού εγγράφου χωρίς το παράθυρο εκτύπωσης
Άμεση εκτύπωση</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Άνοιγμα αυτού του εγγράφου</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>Έ&amp;ξοδος</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Έξοδος από την εφαρμογή· ζητά την αποθήκευση των εγγράφων
Έξοδος</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Αναίρεση</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Αναίρεση της τελευταίας ενέργειας
Αναίρεση</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Επανάληψη</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Επανάληψη της ενέργειας που αναιρέθηκε
Επανάληψη</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Προσθήκη νέου καναλιού
Προσθήκη</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Επεξεργασία καναλιού</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Επεξεργασία ενός καναλιού
Επεξεργασία</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Διαγραφή ενός καναλιού
Διαγραφή</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Μετακίνηση καναλιού</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Μετακίνηση καναλιού
Μετακίνηση</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Ταξινόμηση καναλιών από το A στο Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Ταξινόμηση καναλιών από το Z στο A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Ταξινόμηση καναλιών κατά αναμεταδότη
Κατά αναμεταδότη</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Ταξινόμηση καναλιών κατά δορυφόρο
Κατά δορυφόρο</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Εύ&amp;ρεση</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Εμφάνιση των καναλιών των οποίων το όνομα, το αναγνωριστικό υπηρεσίας ή ένα PID περιέχει το κείμενο που πληκτρολογήθηκε
Εύρεση</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;Τηλεοπτικά κανάλια</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Εμφάνιση των τηλεοπτικών καναλιών
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Εμφάνιση των ραδιοφωνικών καναλιών
Ραδιόφωνο</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>Επιλογή &amp;διπλότυπων (ίδιο αναγνωριστικό υπηρεσίας)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Επιλογή των καναλιών με το αναγνωριστικό υπηρεσίας και τον αναμεταδότη ενός προηγούμενου καναλιού
Διπλότυπα</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Επιλογή διπλότυπων (ίδιο ό&amp;νομα)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Επιλογή των καναλιών με το όνομα και τον αναμεταδότη ενός προηγούμενου καναλιού
Διπλότυπα ονόματα</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Επιλογή με &amp;κριτήρια...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Επιλογή των καναλιών που πληρούν τα κριτήρια που επιλέγετε
Επιλογή με κριτήρια</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;Σχετικά με το Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Εμφάνιση πληροφοριών και έκδοσης του προγράμματος
Σχετικά</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Επόμενο τμήμα</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Μετάβαση στο επόμενο τμήμα του παραθύρου
Επόμενο τμήμα</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Προηγούμενο τμήμα</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Επιστροφή στο προηγούμενο τμήμα του παραθύρου
Προηγούμενο τμήμα</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Γραμμή μενού</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Πρόσφατο αρχείο</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ταξινόμηση καναλιών</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Γλώσσα</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Γλώσσα</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Γλώσσα συστήματος</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>Η γλώσσα που επιλέξατε θα χρησιμοποιηθεί από την επόμενη εκκίνηση του Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Βασική</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Γραμμή εργαλείων</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Γραμμή κατάστασης</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Έτοιμο</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Μήνυμα κατάστασης</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Αναίρεση: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Επανάληψη: %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Ε&amp;φαρμογή σειράς από...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Τοποθέτηση των καναλιών στη σειρά άλλης βάσης δεδομένων ή μιας λίστας σειράς, με τις ομάδες αγαπημένων της
Εφαρμογή σειράς</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Εξαγωγή &amp;σειράς...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Διατήρηση της σειράς των καναλιών και των ομάδων αγαπημένων τους ως λίστα σειράς
Εξαγωγή σειράς</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Μενού καναλιών</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>&amp;Επαναφορά στηλών</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Εμφάνιση όλων των στηλών της λίστας καναλιών με την αρχική τους σειρά και το αρχικό τους πλάτος
Επαναφορά στηλών</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Απο&amp;κοπή</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Σήμανση των επιλεγμένων καναλιών για μετακίνηση με την Επικόλληση
Αποκοπή</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Αντι&amp;γραφή</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Αντιγραφή των επιλεγμένων καναλιών ως κείμενο, με τους τίτλους των στηλών
Αντιγραφή</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Επικό&amp;λληση</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Μετακίνηση των καναλιών που σημειώθηκαν με την Αποκοπή ακριβώς πριν από το τρέχον κανάλι
Επικόλληση</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Μετακίνηση σε &amp;θέση...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών στη γραμμή που ορίζετε
Μετακίνηση σε θέση</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Μετακίνηση &amp;πάνω</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών μία γραμμή πάνω
Μετακίνηση πάνω</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Μετακίνηση &amp;κάτω</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών μία γραμμή κάτω
Μετακίνηση κάτω</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Μετακίνηση μία &amp;σελίδα πάνω</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών μία σελίδα πάνω
Μετακίνηση μία σελίδα πάνω</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Μετακίνηση μία σελί&amp;δα κάτω</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών μία σελίδα κάτω
Μετακίνηση μία σελίδα κάτω</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Μετακίνηση στην &amp;αρχή</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών στην αρχή της λίστας
Μετακίνηση στην αρχή</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Μετακίνηση στο &amp;τέλος</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Μετακίνηση των επιλεγμένων καναλιών στο τέλος της λίστας
Μετακίνηση στο τέλος</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Με&amp;τονομασία καναλιού</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Επεξεργασία του ονόματος του τρέχοντος καναλιού στη λίστα
Μετονομασία</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Προσθήκη στο FAV%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Τοποθέτηση των επιλεγμένων καναλιών στο FAV%1
Προσθήκη στο FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Αφαίρεση από το FAV%1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Αφαίρεση των επιλεγμένων καναλιών από το FAV%1
Αφαίρεση από το FAV%1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>&amp;Μετακίνηση επιλογής</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Μετακίνηση επιλογής</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;Ομάδες FAV</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>Ομάδες FAV</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Στήλες</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 -- Λίστα αναμεταδοτών</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Αναμεταδότες</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Προσθήκη</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Επεξεργασία</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Διαγραφή</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Μετακίνηση</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Από</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Προς</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Αρχεία SDX και λίστες σειράς (*.sdx *.txt);;Αρχεία SDX (*.sdx);;Λίστες σειράς (*.txt);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Λίστες σειράς (*.txt);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Εφαρμογή σειράς από</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Εξαγωγή σειράς</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Μετονομασία ομάδας αγαπημένων</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Νέο όνομα ομάδας αγαπημένων:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Νέο όνομα ομάδας αγαπημένων</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Αναζήτηση:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Αναζήτηση</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>όνομα ή θέση, π.χ. Astra ή 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Δορυφόροι: σημειώστε όσους θα φορτωθούν</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Σημείωση ό&amp;λων των εμφανιζόμενων</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Κανένας</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 σημειωμένοι, εμφανίζονται %2 από %3</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Παράμετροι δορυφόρου</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Όνομα δορυφόρου</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Αναμεταδότης</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Τύπος LNB</translation>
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
        <translation>Μοτέρ</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Γωνία δορυφόρου</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Κατεύθυνση δορυφόρου</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Συντονιστής</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>Όνομα &amp;δορυφόρου</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Αναμεταδότης</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>Τύπος &amp;LNB</translation>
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
        <translation>&amp;Μοτέρ</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>Di&amp;SEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;Γωνία δορυφόρου</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>&amp;Κατεύθυνση δορυφόρου</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>Συντονιστής </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>Προσθήκη κεραίας</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Επεξεργασία κεραίας</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Μετακίνηση κεραίας</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Εναλλαγή κεραιών</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Διαγραφή κεραίας</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Προσθήκη αναμεταδότη</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Τροποποίηση αναμεταδοτών</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Επεξεργασία αναμεταδότη</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Διαγραφή αναμεταδότη</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n πρόγραμμα (%1 TV, %2 ραδιόφωνο)</numerusform>
            <numerusform>%n προγράμματα (%1 TV, %2 ραδιόφωνο)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Διαγράφονται μαζί του: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Διαγράφονται μαζί του: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n αναμεταδότης</numerusform>
            <numerusform>%n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε τον δορυφόρο (%1);</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Θέλετε σίγουρα να διαγράψετε αυτόν τον αναμεταδότη;
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Επιλογή με κριτήρια</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Επιλογή των καναλιών που πληρούν κάθε σημειωμένο κριτήριο:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>Κωδικοποιημένα ή ε&amp;λεύθερα:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Κωδικοποιημένα ή ελεύθερα</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Κωδικοποιημένα (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>Ελεύθερα (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Κλειδωμένα</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Χωρίς &amp;εικόνα (video PID 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Χωρίς ή&amp;χο (κανένα audio PID εκτός από 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>Κενό ό&amp;νομα</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>Σε &amp;δορυφόρο:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>Σε &amp;αναμεταδότη:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Αναμεταδότης του επιλεγμένου δορυφόρου</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>Σε καμία ομάδα α&amp;γαπημένων</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>Σε αναμεταδότη που δεν υπά&amp;ρχει</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>Παράμετροι TP (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Συχνότητα</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Ρυθμός συμβόλων</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Πόλωση</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Συχνότητα</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Ρυθμός συμβόλων</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Πόλωση</translation>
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
        <translation>Λίστα καναλιών</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Επιλογή αρχείου</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Αρχεία TXT (*.txt);;Όλα τα αρχεία (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Δεν είναι δυνατή η εγγραφή του αρχείου!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>δεν προστίθεται: κανένας αναμεταδότης DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>νέος</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (ενημερώνονται: %1)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Φόρτωση δορυφόρων</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n δορυφόρος</numerusform>
            <numerusform>%n δορυφόροι</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n αναμεταδότης</numerusform>
            <numerusform>%n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Τι λαμβάνει κάθε δορυφόρος</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Δορυφόρος</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Θέση</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>Στη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Προστίθενται</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Διατηρούνται</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Δεν περιλαμβάνονται πια</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>Να &amp;διαγραφούν: %1 που δεν περιλαμβάνονται πια, μαζί με %2 σε αυτούς</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n τηλεοπτικό ή ραδιοφωνικό πρόγραμμα</numerusform>
            <numerusform>%n τηλεοπτικά και ραδιοφωνικά προγράμματα</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Διαγραφή των αναμεταδοτών που δεν περιλαμβάνονται πια</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Φόρτωση</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (διατηρήθηκαν)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Προσθέτει %1 και %2· διατηρεί %3 (ενημερώνοντας %4). Εκτός μένουν %5 των λιστών: DVB-S2, 8PSK και ανώτερα, FEC που δεν έχει ο δέκτης, ή τιμές που δεν δέχεται.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Εκτός</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Εκτός λόγω των τιμών τους:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Γραμμές εκτός λόγω των τιμών τους</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 από %2 κανάλι</numerusform>
            <numerusform>%1 από %2 κανάλια</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Εύρεση καναλιών</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Εύρεση:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Εμφανίζει τα κανάλια των οποίων το όνομα περιέχει το κείμενο ή των οποίων το αναγνωριστικό υπηρεσίας ή ένα PID είναι ο αριθμός που πληκτρολογήθηκε</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Όνομα, αναγνωριστικό υπηρεσίας ή PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Εμφανιζόμενα κανάλια</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>Στήλες FAV</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Στήλες ομάδων FAV</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Στήλες</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Επαναφορά στηλών</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>αναμενόταν FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>αναμενόταν FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>τα tv και radio επιλέγουν μόνο πίνακα: δώστε τουλάχιστον ένα ακόμη κριτήριο</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>διαγράφηκαν %1 τηλεοπτικά και %2 ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Δεν είναι δυνατή η εγγραφή της εξόδου!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>τυπική έξοδος</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>Δεν είναι δυνατή η ανάγνωση του αρχείου CSV!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>Το αρχείο CSV δεν εισήχθη: τίποτα δεν άλλαξε.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 γραμμές: %2 μετονομάστηκαν, %3 μετακινήθηκαν, %4 άλλαξαν, %5 κανάλια δεν υπάρχουν στο αρχείο (διατηρούνται μετά τα άλλα), %6 γραμμές παραλείφθηκαν</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>η γραμμή %1 παραλείφθηκε: κανένα κανάλι με %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>Ζώνη %1: το όνομα του αρχείου δεν έχει &quot; at &quot; πριν από τη θέση: δεν προστέθηκε τίποτα</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>καμία γραμμή ζώνης %1 στη σελίδα: δεν προστέθηκε δορυφόρος</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>προστέθηκε ο δορυφόρος %1 &quot;%2&quot; με %n αναμεταδότη</numerusform>
            <numerusform>προστέθηκε ο δορυφόρος %1 &quot;%2&quot; με %n αναμεταδότες</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (παραλείφθηκαν %1 γραμμές: ο πίνακας είναι πλήρης)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Χρήση: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>το --position δέχεται θέση όπως 19.2E ή 30.0W, όχι %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>άγνωστη επιλογή %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>αναμενόταν FILE, satellites.xml και OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>Κανένας δορυφόρος στη θέση %1 στο %2: δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Χρήση: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>Χρήση: tavrino-cli ΕΝΤΟΛΗ ΟΡΙΣΜΑΤΑ

Εντολές:
  info FILE          διάταξη, σύνολο χαρακτήρων, πλήθη και μεγέθη της κεφαλίδας, μεγέθη λιστών αγαπημένων
  export FILE OUT    το κείμενο της λίστας καναλιών όπως το γράφει το Αρχείο &gt; Εξαγωγή TXT
  dump FILE OUT      η αποτύπωση των ρυθμίσεων του δέκτη όπως την περιέχει το &quot;log.txt&quot;
  convert IN OUT     άνοιγμα του IN (με καθαρισμό ονομάτων και ανακατασκευή αγαπημένων) και αποθήκευση στο OUT
  new OUT            νέα βάση δεδομένων όπως τη δημιουργεί το Αρχείο &gt; Νέο
  import-html FILE PAGE OUT
                     άνοιγμα του FILE, εισαγωγή των δορυφόρων μιας αποθηκευμένης σελίδας καταλόγου PAGE
                     όπως κάνει η «Φόρτωση δορυφόρου από αρχείο html» του προγράμματος, και αποθήκευση στο OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     άνοιγμα του FILE, εισαγωγή των δορυφόρων πινάκων σάρωσης DVB-S (όπως
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) και αποθήκευση στο OUT: νέος δορυφόρος
                     για θέση που λείπει από τη βάση· για θέση που υπάρχει, προστίθενται οι
                     αναμεταδότες που λείπουν και διατηρούνται όσοι υπάρχουν (τα αναγνωριστικά
                     και τα προγράμματα μένουν). Γραμμές DVB-S2 και FEC που δεν υποστηρίζει ο δέκτης
                     μένουν εκτός. Αναφέρονται οι αναμεταδότες που οι πίνακες δεν περιλαμβάνουν
                     πια· το --delete-missing τους διαγράφει μαζί με τα προγράμματά τους
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     το ίδιο από αρχείο satellites.xml: οι δορυφόροι στις θέσεις που
                     δίνονται, ή όλοι
  demo OUT           βάση δεδομένων επίδειξης για να δοκιμάσετε το πρόγραμμα: δορυφόροι, αναμεταδότες,
                     κανάλια και ομάδες αγαπημένων (ονόματα στο σύνολο χαρακτήρων της γλώσσας του συστήματος)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     ολόκληρη η λίστα τηλεοπτικών (ή ραδιοφωνικών) καναλιών όπως την εκτυπώνει το πρόγραμμα
  print FILE tree OUT.pdf
                     το δέντρο με όλους τους κόμβους ανοιχτούς όπως το εκτυπώνει το πρόγραμμα
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: αναμενόταν FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>το --backup δέχεται off, one ή έναν αριθμό από 1 έως 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>το --backup ισχύει για τις εντολές που αποθηκεύουν</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>λάθος πλήθος ορισμάτων</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>άγνωστη εντολή &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>προστέθηκαν %1 δορυφόροι, %2 αναμεταδότες, %3 τηλεοπτικά και %4 ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 καταχωρίσεις ομάδων αγαπημένων)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>υπάρχουν ήδη: %1 δορυφόροι, %2 αναμεταδότες, %3 τηλεοπτικά και %4 ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>εκτός: %1 αναμεταδότες χωρίς δορυφόρο, %2 τηλεοπτικά και %3 ραδιοφωνικά κανάλια χωρίς αναμεταδότη</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>Το &quot;%1&quot; δεν είναι τροχιακή θέση: γράψτε τη όπως 19.2E ή 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>αναμενόταν FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Χρήση: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(το tavrino-cli --help εξηγεί κάθε εντολή)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>κανένας δορυφόρος στη θέση %1 στο %2</translation>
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
        <translation>Δεν υπάρχει τίποτα για εκτύπωση: η λίστα δεν έχει γραμμές.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n σελίδα</numerusform>
            <numerusform>%1: %n σελίδες</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>δεν προστέθηκε: κανένας αναμεταδότης DVB-S (εκτός: %1)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>νέος δορυφόρος %1, προστέθηκαν %2, διατηρήθηκαν %3</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>δορυφόρος %1, προστέθηκαν %2, διατηρήθηκαν %3</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (ενημερώθηκαν %1)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, εκτός %1</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, %1 δεν περιλαμβάνονται πια</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (διαγράφηκε μαζί με %n πρόγραμμα)</numerusform>
            <numerusform> (διαγράφηκαν μαζί με %n προγράμματα)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (διατηρήθηκαν· το --delete-missing τους διαγράφει)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Χρήση: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>τα --tv και --radio αλληλοαποκλείονται: χωρίς κανένα από τα δύο εφαρμόζονται και τα δύο</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>αναμενόταν FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n μέλος δεν έχει καταχώριση: μια ομάδα περιέχει έως 400 προγράμματα, τηλεοπτικά και ραδιοφωνικά μαζί</numerusform>
            <numerusform>%n μέλη δεν έχουν καταχώριση: μια ομάδα περιέχει έως 400 προγράμματα, τηλεοπτικά και ραδιοφωνικά μαζί</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n μέλος δεν έχει καταχώριση: μια ομάδα περιέχει έως 400 προγράμματα, τηλεοπτικά και ραδιοφωνικά μαζί</numerusform>
            <numerusform>%n μέλη δεν έχουν καταχώριση: μια ομάδα περιέχει έως 400 προγράμματα, τηλεοπτικά και ραδιοφωνικά μαζί</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (διατηρήθηκαν: γραμμές της λίστας έμειναν εκτός λόγω των τιμών τους)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>εκτός: %1</translation>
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
                     ταξινόμηση των τηλεοπτικών (ή ραδιοφωνικών) προγραμμάτων του FILE και αποθήκευση στο OUT·
                     το KIND είναι az ή za (κατά όνομα), tp (κατά αναμεταδότη) ή sat (κατά δορυφόρο)
  dedupe FILE OUT [--names]
                     διαγραφή των διπλότυπων καναλιών του FILE και αποθήκευση στο OUT: κάθε τηλεοπτικό ή
                     ραδιοφωνικό κανάλι με το ίδιο αναγνωριστικό υπηρεσίας στον ίδιο αναμεταδότη με
                     ένα προηγούμενο (--names: το ίδιο όνομα στον ίδιο αναμεταδότη)
  delete FILE --where CRITERION... OUT
                     διαγραφή των καναλιών του FILE που πληρούν κάθε CRITERION, αποθήκευση στο OUT:
                       scrambled, free      CAS ή FTA
                       locked               κλειδωμένο με γονικό κλείδωμα
                       no-video, no-audio   video PID 8191· κανένα audio PID εκτός από 8191
                       empty-name           όνομα από κενά ή χωρίς όνομα
                       satellite=N          στον δορυφόρο N (1, 2, ... όπως τους αριθμεί το δέντρο)
                       transponder=ID       στον αναμεταδότη με αναγνωριστικό ID (0-7999)
                       no-favourite         σε καμία ομάδα αγαπημένων
                       orphan               σε αναμεταδότη που δεν υπάρχει
                       tv, radio            μόνο από αυτόν τον πίνακα (εξ ορισμού και οι δύο)
                     Οι ομάδες αγαπημένων χάνουν τα κανάλια που διαγράφονται, όπως με τη Διαγραφή καναλιού.
  compare A B        οι δορυφόροι, οι αναμεταδότες, τα τηλεοπτικά και ραδιοφωνικά κανάλια μόνο στο A, μόνο
                     στο B, και σε αμφότερα αλλά διαφορετικά· μια τελευταία γραμμή με τα πλήθη
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     προσθήκη στο FILE όσων έχει το OTHER και λείπουν από το FILE, αποθήκευση στο OUT· το POS
                     το περιορίζει στους δορυφόρους του OTHER σε αυτή τη θέση (19.2E, 30.0W)· το --favourites
                     βάζει τα κανάλια που προστέθηκαν στις ομάδες αγαπημένων τους του OTHER
  export-csv FILE OUT.csv [--radio]
                     τα τηλεοπτικά (ή ραδιοφωνικά) προγράμματα ως το αρχείο CSV του Αρχείο &gt; Εξαγωγή CSV
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     ανάγνωση του αρχείου CSV πίσω στα τηλεοπτικά (ή ραδιοφωνικά) προγράμματα του FILE όπως
                     κάνει το Αρχείο &gt; Εισαγωγή CSV και αποθήκευση στο OUT· ένα αρχείο που απορρίπτεται
                     αναφέρει τη γραμμή και τον λόγο, και δεν αποθηκεύεται τίποτα.
                     --list τυπώνει κάθε μετονομασία· τα ονόματα που πιθανότατα άλλαξε ένα
                     υπολογιστικό φύλλο αναφέρονται πάντα
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     τοποθέτηση των καναλιών του FILE στη σειρά του REFERENCE (βάση δεδομένων ή
                     λίστα σειράς) και αποθήκευση στο OUT: πρώτα τα κανάλια που αντιστοιχίστηκαν, με τη
                     σειρά της αναφοράς, με τις ομάδες αγαπημένων και τα γονικά κλειδώματά της
                     (--names: και τα ονόματά της)· εμφανίζει πόσα αντιστοιχίστηκαν
  export-order FILE OUT
                     η σειρά του FILE ως λίστα σειράς (κείμενο UTF-8)

Το OUT μπορεί να είναι - για την τυπική έξοδο (export, dump, export-csv και export-order).

Επιλογές των εντολών που αποθηκεύουν (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       αντικατάσταση του OUT χωρίς αντίγραφο ασφαλείας (προεπιλογή)
  --backup=one       διατήρηση του παλιού OUT ως OUT.bak
  --backup=N         διατήρηση έως N αντιγράφων: OUT.bak το νεότερο, μετά OUT.1.bak, OUT.2.bak, ...
Αν δεν μπορεί να δημιουργηθεί αντίγραφο, το OUT μένει όπως ήταν και δεν αποθηκεύεται τίποτα.

Τα ονόματα διαβάζονται και γράφονται στο σύνολο χαρακτήρων που δηλώνει το
αρχείο τους· η γλώσσα του συστήματος (LC_ALL, LC_MESSAGES ή LANG) ορίζει το
σύνολο μιας νέας βάσης και ενός αρχείου που δεν δηλώνει κανένα, όπως στον
επεξεργαστή.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>αναμενόταν FILE, τουλάχιστον ένα SCANFILE και OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Σύγκρισ&amp;η με...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Άνοιγμα δεύτερης βάσης δεδομένων μόνο για ανάγνωση δίπλα στη λίστα και σήμανση των διαφορών</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Κλείσιμ&amp;ο σύγκρισης</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Κλείσιμο της βάσης δεδομένων με την οποία συγκρίνεται η λίστα</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Αντιγραφή σε αυτή τη &amp;βάση δεδομένων</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Αντιγραφή των δορυφόρων, αναμεταδοτών ή καναλιών που έχουν επιλεγεί στη βάση δεδομένων σύγκρισης σε αυτή τη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Σύγκριση με</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Βάση δεδομένων σύγκρισης</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Βάση δεδομένων σύγκρισης</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Αυτή η βάση δεδομένων έχει ήδη όλα όσα επιλέχθηκαν· δεν αντιγράφηκε τίποτα</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Αντιγράφηκαν σε αυτή τη βάση δεδομένων: δορυφόροι %1, αναμεταδότες %2, τηλεοπτικά κανάλια %3, ραδιοφωνικά κανάλια %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Μόνο σε αυτή τη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Μόνο στην άλλη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Διαφέρει σε: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 μόνο εδώ, %2 μόνο εκεί, %3 διαφορετικά</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Δορυφόροι: %1. Αναμεταδότες: %2. TV: %3. Ραδιόφωνο: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Βάση δεδομένων σύγκρισης</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Σύγκριση με %1 (μόνο για ανάγνωση)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Διαφορές</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>Τηλεοπτικά ή ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>Τηλεοπτικά κανάλια</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Ραδιοφωνικά κανάλια</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Εμφάνιση μόνο των &amp;διαφορών</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Εμφάνιση μόνο των διαφορών</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Μαζί με τις ομάδες &amp;αγαπημένων</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Μαζί με τις ομάδες αγαπημένων</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Τα κανάλια που αντιγράφονται μπαίνουν στις ομάδες αγαπημένων στις οποίες ανήκουν εκεί</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Αντιγραφή σε αυτή τη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Δέντρο της βάσης δεδομένων σύγκρισης</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Λίστα καναλιών της βάσης δεδομένων σύγκρισης</translation>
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
        <translation>Άκυρο</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Εισαγάγετε έναν ακέραιο αριθμό.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Εισαγάγετε έναν ακέραιο αριθμό από %1 έως %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Εισαγάγετε έναν αριθμό.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Εισαγάγετε έναν αριθμό από %1 έως %2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Το αρχείο υπάρχει</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>Το %1 υπάρχει ήδη. Θέλετε να το αντικαταστήσετε;</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Συγχώνευση</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Φόρτωση δορυφόρων</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Διαγραφή διπλότυπων καναλιών</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Διαγραφή καναλιών με κριτήρια</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Εισαγωγή CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Τα κανάλια είναι πλήρη, δεν είναι δυνατή η προσθήκη</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Πληροφορίες</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Τα αγαπημένα είναι πλήρη, δεν μπορούν να αποθηκευτούν άλλα</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Η προσθήκη του καναλιού στα αγαπημένα απέτυχε! Σφάλμα: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Θέλετε σίγουρα να διαγράψετε το κανάλι;</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Εκτός ορίων</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Προσθήκη καναλιού</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Επεξεργασία καναλιού</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Διαγραφή καναλιού</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Μετακίνηση καναλιού</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Προσθήκη καναλιού σε ομάδα FAV</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Δεν υπάρχει κανάλι για εξαγωγή!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Α/Α</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Όνομα</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Κλείδωμα</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio PID</translation>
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
        <translation>Ταξινόμηση καναλιών A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Ταξινόμηση καναλιών Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Ταξινόμηση καναλιών κατά αναμεταδότη</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Ταξινόμηση καναλιών κατά δορυφόρο</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ταξινόμηση καναλιών</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Αντιγραφή σε αυτή τη βάση δεδομένων</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Βάση δεδομένων επίδειξης</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Όλες οι υπηρεσίες</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Κεραία</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Λίστα καναλιών</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Λίστα FAV</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Μετονομασία ομάδας FAV</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Φόρτωση δορυφόρου από αρχείο html</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>Δεν βρέθηκε αναμεταδότης σε αυτό το αρχείο!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Προσθήκη κεραίας</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Επεξεργασία κεραίας</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Μετακίνηση κεραίας</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Εναλλαγή κεραιών</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Διαγραφή κεραίας</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Οι δορυφόροι είναι πλήρεις, δεν είναι δυνατή η προσθήκη του δορυφόρου</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Εκτός ορίων</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Αυτό το αρχείο δεν είναι σωστό, επιλέξτε άλλο!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Δεν είναι δυνατό το άνοιγμα του αρχείου!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Δεν είναι δυνατή η αποθήκευση του αρχείου!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Διαγραφή αναμεταδότη</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Οι αναμεταδότες είναι πλήρεις</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Ο αναμεταδότης υπάρχει ήδη</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Προσθήκη αναμεταδότη</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Επεξεργασία αναμεταδότη</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>Η λίστα αναμεταδοτών δεν μπορεί να διαβαστεί: δεν εισήχθη τίποτα.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Επιλέχθηκαν %1: ίδιο αναγνωριστικό υπηρεσίας στον ίδιο αναμεταδότη με προηγούμενο κανάλι. Το πρώτο κανάλι κάθε ομάδας δεν επιλέγεται.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Επιλέχθηκαν %1: ίδιο όνομα στον ίδιο αναμεταδότη με προηγούμενο κανάλι. Το πρώτο κανάλι κάθε ομάδας δεν επιλέγεται.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>Επιλέχθηκαν %1.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>Η Διαγραφή καναλιού τα διαγράφει· η Μετακίνηση καναλιού και η απόθεση σε ομάδα FAV τα παίρνουν επίσης.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Δεν βρέθηκαν διπλότυπα κανάλια.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Κανένα κανάλι δεν πληροί τα κριτήρια.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Το αρχείο δεν εισήχθη: τίποτα δεν άλλαξε.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Το αρχείο δεν αλλάζει τίποτα στα %1 κανάλια.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Εισαγάγετε ένα όνομα.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Θέλετε να αποθηκεύσετε τη βάση δεδομένων με άλλο όνομα;</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Δεν υπάρχει εκτυπωτής. Οι σελίδες αποθηκεύτηκαν ως
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Δεν είναι δυνατή η εκτύπωση!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Εκτύπωση...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Προετοιμασία της προεπισκόπησης...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Ανάγνωση της αποθηκευμένης σελίδας καταλόγου...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Φόρτωση δορυφόρων από πίνακες σάρωσης...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Φόρτωση δορυφόρων από satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Εφαρμογή σειράς</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV: %1 με κλειδί, %2 με όνομα, %3 χωρίς αντιστοίχιση</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Ραδιόφωνο: %1 με κλειδί, %2 με όνομα, %3 χωρίς αντιστοίχιση</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 μέλη αγαπημένων δεν έχουν καταχώριση στο %2: μια ομάδα περιέχει έως 400 προγράμματα, τηλεοπτικά και ραδιοφωνικά μαζί. Παραμένουν στην ομάδα τους, όπως μετά το άνοιγμα βάσης δεδομένων με περισσότερα μέλη από όσα χωρούν.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Αφαίρεση καναλιού από ομάδα FAV</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Μετονομασία καναλιού</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Κάθε ελεύθερο αναγνωριστικό αναμεταδότη το ορίζει ένα κανάλι του οποίου λείπει ο αναμεταδότης: δεν προστέθηκε τίποτα. Διαγράψτε πρώτα αυτά τα κανάλια.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>τα πεδία χωρίζονται με στηλοθέτες: αποθηκεύστε το αρχείο με κόμματα (,) ή ερωτηματικά (;) ως διαχωριστικά</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>τα πεδία χωρίζονται με &quot;%1&quot;: αποθηκεύστε το αρχείο με κόμματα (,) ή ερωτηματικά (;) ως διαχωριστικά</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>γραμμή %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>γραμμή %1: το &quot;%2&quot; έγινε &quot;%3&quot;, αριθμός: ένα υπολογιστικό φύλλο πιθανότατα άλλαξε αυτό το όνομα</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>γραμμή %1: το &quot;%2&quot; έγινε &quot;%3&quot;, ημερομηνία: ένα υπολογιστικό φύλλο πιθανότατα άλλαξε αυτό το όνομα</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>γραμμή %1: το &quot;%2&quot; έγινε &quot;%3&quot;, ποσοστό: ένα υπολογιστικό φύλλο πιθανότατα άλλαξε αυτό το όνομα</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>γραμμή %1: το &quot;%2&quot; έγινε &quot;%3&quot;, αριθμός σε εκθετική μορφή (E): ένα υπολογιστικό φύλλο πιθανότατα άλλαξε αυτό το όνομα</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>γραμμή %1: ο τύπος &quot;%2&quot; έγινε &quot;%3&quot;: ένα υπολογιστικό φύλλο πιθανότατα τον πήρε για τύπο και έγραψε το αποτέλεσμά του</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Κεντρικής Ευρώπης</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Κυριλλικά</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Αραβικά</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Ελληνικά</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Τουρκικά</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Ταϊλανδικά</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Δυτικής Ευρώπης με το σύμβολο του ευρώ</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Απλοποιημένα κινεζικά</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Δυτικής Ευρώπης</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>Το σύνολο χαρακτήρων των ονομάτων, %2, δεν έχει θέση για το %1. Πληκτρολογήστε το όνομα χωρίς αυτό.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>Σύνολο χαρακτήρων &amp;ονομάτων</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Σύνολο χαρακτήρων ονομάτων</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Ανάγνωση των ονομάτων αυτού του αρχείου σε άλλο σύνολο χαρακτήρων, για αρχείο του οποίου τα ονόματα γράφτηκαν σε άλλο σύνολο από αυτό που δηλώνει</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>Όπως &amp;δηλώνει το αρχείο</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>Όπως &amp;δηλώνει το αρχείο: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>Όπως &amp;δηλώνει το αρχείο (κανένα: %1 της γλώσσας συστήματος)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>ΣΕΛΙΔΑ %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Εμφάνιση αντικριστών σελίδων</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Άκυρο</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>το &lt;%1&gt; δεν έχει %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 δεν είναι ακέραιος αριθμός: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 εκτός ορίων (%4 έως %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>το αρχείο περιέχει &lt;%1&gt;, όχι &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>το μπλοκ δεν έχει %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>το %1 δίνεται δύο φορές στο μπλοκ</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>το %1 δεν είναι ακέραιος αριθμός: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>άγνωστη πόλωση &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>άγνωστο FEC &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>το όνομα του αρχείου &quot;%1&quot; δεν τελειώνει σε τροχιακή θέση όπως -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>η κεφαλίδα του μπλοκ δεν έχει ] κλεισίματος</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>δεν είναι γραμμή KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>το %1 βρίσκεται πριν από την πρώτη γραμμή [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>ο πίνακας δεν έχει μπλοκ [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>η συχνότητα %1 είναι εκτός 2000 έως 20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>ο ρυθμός συμβόλων %1 είναι εκτός 501 έως 45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>γραμμή %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, γραμμή %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>ένα &amp; που δεν ξεκινά οντότητα όπως &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>άγνωστη οντότητα &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>κείμενο μετά το ριζικό στοιχείο</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>κείμενο πριν από το ριζικό στοιχείο</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>ένα &apos;&lt;&apos; που δεν ξεκινά ετικέτα</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>δεύτερο ριζικό στοιχείο &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>το &lt;%1&gt; είναι ένθετο βαθύτερα από %2 στοιχεία</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>το αρχείο τελειώνει μέσα στην ετικέτα &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>το &lt;%1&gt; έχει περισσότερα από %2 χαρακτηριστικά</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>κακοσχηματισμένο χαρακτηριστικό στο &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>το χαρακτηριστικό %1 δεν έχει τιμή</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>η τιμή του %1 δεν είναι σε εισαγωγικά</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>ένα &apos;&lt;&apos; στην τιμή του %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>το χαρακτηριστικό %1 δίνεται δύο φορές</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>κακοσχηματισμένη ετικέτα τέλους</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>το αρχείο τελειώνει μέσα στην ετικέτα &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>κακοσχηματισμένη ετικέτα τέλους &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>το &lt;/%1&gt; δεν κλείνει κανένα στοιχείο</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>το &lt;/%1&gt; κλείνει το &lt;%2&gt; της γραμμής %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>το αρχείο τελειώνει μέσα σε εντολή &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>το αρχείο τελειώνει μέσα σε σχόλιο</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>ενότητα CDATA έξω από το ριζικό στοιχείο</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>το αρχείο τελειώνει μέσα σε ενότητα CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>ένα DOCTYPE μετά το ριζικό στοιχείο</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>ένα DOCTYPE με δικές του δηλώσεις, που δεν διαβάζεται</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>το αρχείο τελειώνει μέσα στο DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>άγνωστη σήμανση &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>το αρχείο τελειώνει μέσα στο &lt;%1&gt; της γραμμής %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>το αρχείο δεν περιέχει κανένα στοιχείο</translation>
    </message>
</context>
</TS>
