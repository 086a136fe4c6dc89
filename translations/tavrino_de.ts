<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Über Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Programmsymbol</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Erstellungsdatum: 18. Nov. 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Erstellungsdatum</translation>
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
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Vorlage: %1, %2 TV- und %3 Radioprogramme</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Nach Schlüssel</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Nach Name</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Ohne Entsprechung</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 nach Schlüssel</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 nach Name</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 ohne Entsprechung</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Die zugeordneten Programme kommen zuerst, in der Reihenfolge der Vorlage; die übrigen folgen in ihrer bisherigen Reihenfolge. Nichts wird gelöscht oder hinzugefügt, und Bearbeiten &gt; Rückgängig nimmt alles zurück.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>Programme &amp;ohne Entsprechung:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Programme ohne Entsprechung</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Aus der Vorlage übernehmen</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Favoritengruppen und ihre Namen</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>&amp;Jugendschutzsperren</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Namen</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Anwenden auf</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV &amp;und Radio</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>Nur &amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>Nur &amp;Radio</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>kein Transponder</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>kein Satellit</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, Service-ID %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Audioparameter</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Audiosprache</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Sicherungskopien</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>NAME.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Wenn beim Speichern eine Datenbankdatei zum ersten Mal ersetzt wird, die alte Datei behalten:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Keine Sicherungskopie</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Keine Sicherungskopie</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Eine Sicherungskopie: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Eine Sicherungskopie</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>&amp;Nummerierte Sicherungskopien: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Nummerierte Sicherungskopien</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Anzahl der aufzubewahrenden nummerierten Sicherungskopien</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;Bis zu</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>Sicherungskopien behalten, die älteste wird zuerst entfernt</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>%n Sender von %1 verschieben nach:</numerusform>
            <numerusform>%n Sender von %1 verschieben nach:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Auf Position verschieben</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Den %n ausgewählten Sender in Zeile verschieben:</numerusform>
            <numerusform>Die %n ausgewählten Sender in Zeile verschieben:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Senderparameter</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Anbietername</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>Videotext-PID</translation>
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
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Audiospur hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Audiospur bearbeiten</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Audiospur löschen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoriten</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Verschlüsselt</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Gesperrt</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Terrestrisch</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Kabel</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Standard</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Der Transponder wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Es sind keine weiteren Audiosprachen möglich</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Bitte zuerst einen Eintrag auswählen</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 doppelter Sender</numerusform>
            <numerusform>%1 doppelte Sender</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 Sender</numerusform>
            <numerusform>%1 Sender</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>CSV exportieren</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Die Datei kann nicht geschrieben werden!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Die Datei kann nicht gelesen werden!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>Radio</translation>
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
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>Radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 in die %2-Sender:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Sender in der Datei:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Umbenannt:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Umsortiert:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(die wenigsten, die gegenüber den anderen ihren Platz ändern)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Geändert:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PIDs, Audio, verschlüsselt, gesperrt oder FAV-Gruppen)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>In der Datei fehlend:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(bleiben erhalten, nach den Sendern der Datei)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Übersprungene Zeilen:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(kein solcher Sender auf seinem Transponder)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Übersprungene Zeilen</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>In der Tabelle ändert sich nichts.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>Der Import ist ein einziger Schritt: Bearbeiten &gt; Rückgängig nimmt ihn zurück.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n Name, den eine Tabellenkalkulation wahrscheinlich geändert hat: prüfen Sie ihn, bevor Sie OK drücken.</numerusform>
            <numerusform>%n Namen, die eine Tabellenkalkulation wahrscheinlich geändert hat: prüfen Sie sie, bevor Sie OK drücken.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Namen, die eine Tabellenkalkulation wahrscheinlich geändert hat</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Umbenannte Sender:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Umbenannte Sender</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>SDX-Dateien (*.sdx);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>SDX-Dateien (*.sdx);;BIN-Dateien (*.bin);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Neue Datei</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Einstellungsdump exportieren</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>TXT-Dateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Die Datei kann nicht geschrieben werden!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Möchten Sie die geänderten Daten speichern?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>Die Sicherungskopie von %1 konnte nicht angelegt werden, daher wurde die Datei nicht geändert.

%2

Ohne Sicherungskopie speichern?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>%1 und %2 hinzugefügt, %3 behalten (%4 aktualisiert)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n Satellit</numerusform>
            <numerusform>%n Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, %1 nicht mehr aufgeführte gelöscht</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>%1 mit %2 hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (%n Zeile übersprungen: die Transpondertabelle ist voll)</numerusform>
            <numerusform> (%n Zeilen übersprungen: die Transpondertabelle ist voll)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Satelliten aus HTML-Datei von %1 laden...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Gespeicherte HTML-Datei von %1 auswählen </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>HTM-Dateien (*.htm);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>Aus %1 wurde nichts hinzugefügt.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>In %1 sind keine DVB-S-Suchlauftabellen installiert.

Installieren Sie sie mit:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Satelliten aus Suchlauftabellen laden</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabelle</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>satellites.xml auswählen</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;XML-Dateien (*.xml);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 enthält keinen Satelliten.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Satelliten aus %1 laden</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Navigationsbaum</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Name der FAV-Gruppe ändern</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Menü des Baumknotens</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Ein neues Dokument erstellen
Neu</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>Ö&amp;ffnen...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ein vorhandenes Dokument öffnen
Öffnen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>Sch&amp;ließen</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Das aktive Dokument speichern
Speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Das aktive Dokument unter einem neuen Namen speichern
Speichern unter</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Sicherungs&amp;kopien...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Festlegen, welche Sicherungskopien beim Speichern von der ersetzten Datei behalten werden
Sicherungskopien</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Senderliste als TXT exportieren
Exportieren</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>TXT exportieren...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>CSV e&amp;xportieren...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Die TV- oder Radiosender, wie die Ansicht sie zeigt, für eine Tabellenkalkulation in eine CSV-Datei exportieren
CSV exportieren</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>CSV &amp;importieren...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Eine exportierte CSV-Datei wieder in die TV- oder Radiosender einlesen, wie die Ansicht sie zeigt
CSV importieren</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>&amp;Einstellungsdump exportieren...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Die Empfängereinstellungen als lesbare Zeilen in einer Datei Ihrer Wahl speichern
Einstellungsdump</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Das aktive Dokument drucken
Drucken</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Ganze Seiten anzeigen
Druckvorschau</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Drucker ein&amp;richten...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Drucker und Druckoptionen ändern
Drucker einrichten</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Direkt drucken</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Das aktive Dokument ohne Druckdialog drucken
Direkt drucken</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Dieses Dokument öffnen</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Die Anwendung beenden; fragt, ob Dokumente gespeichert werden sollen
Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Die letzte Aktion rückgängig machen
Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Die zuletzt rückgängig gemachte Aktion wiederholen
Wiederholen</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Einen neuen Sender hinzufügen
Hinzufügen</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Einen Sender bearbeiten
Bearbeiten</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Einen Sender löschen
Löschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Sender verschieben
Verschieben</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Sender von A bis Z sortieren
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Sender von Z bis A sortieren
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Nach Transponder</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Sender nach Transponder sortieren
Nach Transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Nach Satellit</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Sender nach Satellit sortieren
Nach Satellit</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Die Sender zeigen, deren Name, Service-ID oder PID den eingegebenen Text enthält
Suchen</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>&amp;TV-Sender</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Die TV-Sender anzeigen
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>&amp;Radiosender</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Die Radiosender anzeigen
Radio</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>&amp;Doppelte auswählen (gleiche Service-ID)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Die Sender auswählen, die Service-ID und Transponder mit einem früheren Sender gemeinsam haben
Doppelte</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Doppelte auswählen (gleicher &amp;Name)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Die Sender auswählen, die Name und Transponder mit einem früheren Sender gemeinsam haben
Doppelte Namen</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Nach &amp;Kriterien auswählen...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Die Sender auswählen, die die gewählten Kriterien erfüllen
Nach Kriterien</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;Über Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Programminformationen und Version anzeigen
Über</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Nächster Bereich</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Zum nächsten Fensterbereich wechseln
Nächster Bereich</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Zum vorherigen Fensterbereich zurückwechseln
Vorheriger Bereich</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Zuletzt geöffnete Datei</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Sprache</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>Die gewählte Sprache wird ab dem nächsten Start von Tavrino verwendet.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Statusleiste</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Statusmeldung</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Reihenfol&amp;ge übernehmen von...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Die Sender in die Reihenfolge einer anderen Datenbank oder einer Reihenfolgeliste bringen, mit deren Favoritengruppen
Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Reihenfolge ex&amp;portieren...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Die Reihenfolge der Sender und ihre Favoritengruppen als Reihenfolgeliste speichern
Reihenfolge exportieren</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Sendermenü</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>Spalten &amp;zurücksetzen</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Alle Spalten der Senderliste in ihrer eigenen Reihenfolge und Breite zeigen
Spalten zurücksetzen</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Die ausgewählten Sender markieren, um sie mit Einfügen zu verschieben
Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Die ausgewählten Sender als Text kopieren, mit den Spaltentiteln
Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Die mit Ausschneiden markierten Sender direkt vor den aktuellen Sender verschieben
Einfügen</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Auf &amp;Position verschieben...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Die ausgewählten Sender in die angegebene Zeile verschieben
Auf Position verschieben</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Die ausgewählten Sender eine Zeile nach oben verschieben
Nach oben</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Die ausgewählten Sender eine Zeile nach unten verschieben
Nach unten</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Eine Seite nach o&amp;ben</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Die ausgewählten Sender eine Seite nach oben verschieben
Eine Seite nach oben</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Eine Seite nach u&amp;nten</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Die ausgewählten Sender eine Seite nach unten verschieben
Eine Seite nach unten</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>An den &amp;Anfang</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Die ausgewählten Sender an den Anfang der Liste verschieben
An den Anfang</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Ans &amp;Ende</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Die ausgewählten Sender ans Ende der Liste verschieben
Ans Ende</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Sender &amp;umbenennen</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Den Namen des aktuellen Senders in der Liste bearbeiten
Umbenennen</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Zu FAV%1 hinzufügen</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Die ausgewählten Sender in FAV%1 aufnehmen
Zu FAV%1 hinzufügen</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Aus FAV%1 entfernen</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Die ausgewählten Sender aus FAV%1 herausnehmen
Aus FAV%1 entfernen</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>Auswahl &amp;verschieben</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Auswahl verschieben</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;FAV-Gruppen</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>FAV-Gruppen</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>S&amp;palten</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 – Transponderliste</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Nach</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>SDX-Dateien und Reihenfolgelisten (*.sdx *.txt);;SDX-Dateien (*.sdx);;Reihenfolgelisten (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Reihenfolgelisten (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Reihenfolge übernehmen von</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Reihenfolge exportieren</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Die Datei kann nicht geschrieben werden!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Favoritengruppe umbenennen</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Neuer Name der Favoritengruppe:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Neuer Name der Favoritengruppe</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>Name oder Position, z. B. Astra oder 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Satelliten: die zu ladenden ankreuzen</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>&amp;Alle angezeigten ankreuzen</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Keine ankreuzen</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 angekreuzt, %2 von %3 angezeigt</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Satellitenparameter</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Satellitenname</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>LNB-Typ</translation>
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
        <translation>Motor</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Satellitenwinkel</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Satellitenrichtung</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>Satelliten&amp;name</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>&amp;LNB-Typ</translation>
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
        <translation>&amp;Motor</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>Satelliten&amp;winkel</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>Satelliten&amp;richtung</translation>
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
        <translation>Antenne hinzufügen</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Antenne verschieben</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Antennen tauschen</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Antenne löschen</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Transponder ändern</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n Programm (%1 TV, %2 Radio)</numerusform>
            <numerusform>%n Programme (%1 TV, %2 Radio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Mit gelöscht: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Mit gelöscht: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Soll der Satellit (%1) wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Soll dieser Transponder wirklich gelöscht werden?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Nach Kriterien auswählen</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Die Sender auswählen, die jedes angekreuzte Kriterium erfüllen:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;Verschlüsselt oder frei:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Verschlüsselt oder frei</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Verschlüsselt (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>Frei empfangbar (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Gesperrt</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Kein V&amp;ideo (Video-PID 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Kein &amp;Audio (keine Audio-PID außer 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>&amp;Leerer Name</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>Auf &amp;Satellit:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>Auf &amp;Transponder:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Transponder des gewählten Satelliten</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>In keiner &amp;Favoritengruppe</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>Auf einem nicht &amp;existierenden Transponder</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>TP-Parameter (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbolrate</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarisation</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frequenz</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Symbolrate</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Polarisation</translation>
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
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>TXT-Dateien (*.txt);;Alle Dateien (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Die Datei kann nicht geschrieben werden!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>nicht hinzugefügt: kein DVB-S-Transponder</translation>
    </message>
    <message>
        <source>new</source>
        <translation>neu</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 aktualisiert)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Satelliten laden</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n Satellit</numerusform>
            <numerusform>%n Satelliten</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n Transponder</numerusform>
            <numerusform>%n Transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Was jeder Satellit erhält</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>In der Datenbank</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Hinzugefügt</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Behalten</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Nicht mehr aufgeführt</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>Nicht mehr aufgeführte Transponder &amp;löschen (%1), samt %2 darauf</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n TV- oder Radioprogramm</numerusform>
            <numerusform>%n TV- und Radioprogrammen</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Die nicht mehr aufgeführten Transponder löschen</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Laden</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (behalten)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Fügt %1 und %2 hinzu; behält %3 (%4 davon aktualisiert). %5 der Listen werden ausgelassen: DVB-S2, 8PSK und höher, eine FEC, die der Empfänger nicht kennt, oder Werte, die er nicht annehmen kann.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Ausgelassen</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Wegen ihrer Werte ausgelassen:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Wegen ihrer Werte ausgelassene Zeilen</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 von %2 Sender</numerusform>
            <numerusform>%1 von %2 Sendern</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Sender suchen</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Suchen:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Zeigt die Sender, deren Name den Text enthält oder deren Service-ID oder eine PID die eingegebene Zahl ist</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Name, Service-ID oder PID (Strg+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Angezeigte Sender</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>FAV-Spalten</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Spalten der FAV-Gruppen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Spalten zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>erwartet: FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>erwartet: FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv und radio wählen nur eine Tabelle: geben Sie mindestens ein weiteres Kriterium an</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>%1 TV- und %2 Radiosender gelöscht</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Die Ausgabe kann nicht geschrieben werden!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>Standardausgabe</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>Die CSV-Datei kann nicht gelesen werden!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>Die CSV-Datei wurde nicht importiert: nichts wurde geändert.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 Zeilen: %2 umbenannt, %3 verschoben, %4 geändert, %5 Sender nicht in der Datei (nach den anderen behalten), %6 Zeilen übersprungen</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>Zeile %1 übersprungen: kein Sender mit %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>%1-Band: der Dateiname enthält kein &quot; at &quot; vor der Position: nichts hinzugefügt</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>keine %1-Band-Zeilen auf der Seite: kein Satellit hinzugefügt</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>Satellit %1 &quot;%2&quot; mit %n Transponder hinzugefügt</numerusform>
            <numerusform>Satellit %1 &quot;%2&quot; mit %n Transpondern hinzugefügt</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (%1 Zeilen übersprungen: die Tabelle ist voll)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Aufruf: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position erwartet eine Position wie 19.2E oder 30.0W, nicht %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>unbekannte Option %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>erwartet: FILE, satellites.xml und OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>Kein Satellit bei %1 in %2: nichts wurde importiert.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Aufruf: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>Aufruf: tavrino-cli COMMAND ARGS

Befehle:
  info FILE          Aufbau, Zeichensatz, Zähler und Größen im Kopf, Größen der Favoritenlisten
  export FILE OUT    die Senderliste als Text, wie Datei &gt; TXT exportieren sie schreibt
  dump FILE OUT      der Dump der Empfängereinstellungen, wie &quot;log.txt&quot; ihn enthält
  convert IN OUT     IN öffnen (Namen bereinigen, Favoriten neu aufbauen) und als OUT speichern
  new OUT            eine neue Datenbank, wie Datei &gt; Neu sie anlegt
  import-html FILE PAGE OUT
                     FILE öffnen, die Satelliten einer gespeicherten Listenseite PAGE
                     importieren, wie es &quot;Satelliten aus HTML-Datei laden&quot; im Editor tut,
                     und als OUT speichern
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     FILE öffnen, die Satelliten aus DVB-S-Suchlauftabellen (etwa
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) übernehmen und als OUT speichern:
                     ein neuer Satellit für eine Position, die der Datenbank fehlt; bei einer
                     vorhandenen werden die fehlenden Transponder hinzugefügt und die
                     vorhandenen behalten (IDs und Programme bleiben). DVB-S2-Zeilen und FECs,
                     die der Empfänger nicht kennt, werden ausgelassen. Transponder, die die
                     Tabellen nicht mehr aufführen, werden gemeldet; --delete-missing löscht
                     sie mit ihren Programmen
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     dasselbe aus einer Datei satellites.xml: die Satelliten an den
                     angegebenen Positionen oder alle
  demo OUT           eine Demo-Datenbank zum Ausprobieren des Editors: Satelliten, Transponder,
                     Sender und Favoritengruppen (Namen im Zeichensatz der Systemsprache)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     die ganze TV- (oder Radio-)Senderliste, wie der Editor sie druckt
  print FILE tree OUT.pdf
                     der Baum mit allen Knoten aufgeklappt, wie der Editor ihn druckt
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: erwartet: FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup erwartet off, one oder eine Anzahl von 1 bis 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup gilt nur für die Befehle, die speichern</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>falsche Anzahl von Argumenten</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>%1 Satelliten, %2 Transponder, %3 TV- und %4 Radiosender hinzugefügt</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 Einträge in Favoritengruppen)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>bereits vorhanden: %1 Satelliten, %2 Transponder, %3 TV- und %4 Radiosender</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>ausgelassen: %1 Transponder auf keinem Satelliten, %2 TV- und %3 Radiosender auf keinem Transponder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>&quot;%1&quot; ist keine Orbitposition: schreiben Sie sie wie 19.2E oder 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>erwartet: FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Aufruf: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help erklärt jeden Befehl)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>kein Satellit bei %1 in %2</translation>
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
        <translation>Es gibt nichts zu drucken: die Liste hat keine Zeilen.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>nicht hinzugefügt: kein DVB-S-Transponder (%1 ausgelassen)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>neuer Satellit %1, %2 hinzugefügt, %3 behalten</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>Satellit %1, %2 hinzugefügt, %3 behalten</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 aktualisiert)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 ausgelassen</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, %1 nicht mehr aufgeführt</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (mit %n Programm gelöscht)</numerusform>
            <numerusform> (mit %n Programmen gelöscht)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (behalten; --delete-missing löscht sie)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Aufruf: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv und --radio schließen einander aus: ohne beide wird auf beides angewendet</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>erwartet: FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n Mitglied hat keinen Eintrag: eine Gruppe enthält höchstens 400 Programme, TV und Radio zusammen</numerusform>
            <numerusform>%n Mitglieder haben keinen Eintrag: eine Gruppe enthält höchstens 400 Programme, TV und Radio zusammen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n Mitglied hat keinen Eintrag: eine Gruppe enthält höchstens 400 Programme, TV und Radio zusammen</numerusform>
            <numerusform>%n Mitglieder haben keinen Eintrag: eine Gruppe enthält höchstens 400 Programme, TV und Radio zusammen</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (behalten: Zeilen der Liste wurden wegen ihrer Werte ausgelassen)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>ausgelassen: %1</translation>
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
                     die TV- (oder Radio-)Programme von FILE sortieren und als OUT speichern;
                     KIND ist az oder za (nach Name), tp (nach Transponder) oder sat (nach Satellit)
  dedupe FILE OUT [--names]
                     die doppelten Sender von FILE löschen und als OUT speichern: jeden TV-
                     oder Radiosender mit derselben Service-ID auf demselben Transponder wie
                     ein früherer (--names: derselbe Name auf demselben Transponder)
  delete FILE --where CRITERION... OUT
                     die Sender von FILE löschen, die jedes CRITERION erfüllen, als OUT speichern:
                       scrambled, free      CAS oder FTA
                       locked               durch die Jugendschutzsperre gesperrt
                       no-video, no-audio   Video-PID 8191; keine Audio-PID außer 8191
                       empty-name           ein Name aus Leerzeichen oder keiner
                       satellite=N          auf Satellit N (1, 2, ... wie der Baum sie nummeriert)
                       transponder=ID       auf dem Transponder mit der ID ID (0-7999)
                       no-favourite         in keiner Favoritengruppe
                       orphan               auf einem Transponder, der nicht existiert
                       tv, radio            nur aus dieser Tabelle (standardmäßig beide)
                     Favoritengruppen verlieren die gelöschten Sender, wie bei Sender löschen.
  compare A B        die Satelliten, Transponder, TV- und Radiosender nur in A, nur in B
                     und in beiden, aber verschieden; eine letzte Zeile mit den Anzahlen
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     FILE um das ergänzen, was OTHER hat und FILE fehlt, als OUT speichern;
                     POS beschränkt es auf die Satelliten von OTHER an dieser Position
                     (19.2E, 30.0W); --favourites nimmt die hinzugefügten Sender in ihre
                     Favoritengruppen aus OTHER auf
  export-csv FILE OUT.csv [--radio]
                     die TV- (oder Radio-)Programme als CSV-Datei von Datei &gt; CSV exportieren
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     die CSV-Datei wieder in die TV- (oder Radio-)Programme von FILE einlesen,
                     wie Datei &gt; CSV importieren es tut, und als OUT speichern; eine
                     abgelehnte Datei nennt die Zeile und den Grund, und nichts wird gespeichert.
                     --list gibt jede Umbenennung aus; Namen, die eine Tabellenkalkulation
                     wahrscheinlich geändert hat, werden immer genannt
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     die Sender von FILE in die Reihenfolge von REFERENCE (eine Datenbank oder
                     eine Reihenfolgeliste) bringen und als OUT speichern: zugeordnete Sender
                     zuerst, in der Reihenfolge der Vorlage, mit deren Favoritengruppen und
                     Jugendschutzsperren (--names: auch deren Namen); gibt aus, wie viele
                     zugeordnet wurden
  export-order FILE OUT
                     die Reihenfolge von FILE als Reihenfolgeliste (UTF-8-Text)

OUT kann - für die Standardausgabe sein (export, dump, export-csv und export-order).

Optionen der Befehle, die speichern (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       OUT ohne Sicherungskopie ersetzen (Standard)
  --backup=one       die alte OUT als OUT.bak behalten
  --backup=N         bis zu N Sicherungskopien: OUT.bak die neueste, dann OUT.1.bak, OUT.2.bak, ...
Eine Sicherungskopie, die nicht angelegt werden kann, lässt OUT unverändert, und nichts wird gespeichert.

Namen werden in dem Zeichensatz gelesen und geschrieben, den ihre Datei angibt;
die Systemsprache (LC_ALL, LC_MESSAGES oder LANG) bestimmt den Zeichensatz einer
neuen Datenbank und einer Datei, die keinen angibt, wie im Editor.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>erwartet: FILE, mindestens eine SCANFILE und OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Vergleichen &amp;mit...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Eine zweite Datenbank schreibgeschützt neben der Liste öffnen und die Unterschiede markieren</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Vergleich s&amp;chließen</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Die Datenbank schließen, mit der die Liste verglichen wird</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>In &amp;diese Datenbank kopieren</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Die in der verglichenen Datenbank ausgewählten Satelliten, Transponder oder Sender in diese Datenbank kopieren</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Vergleichen mit</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Verglichene Datenbank</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Verglichene Datenbank</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Diese Datenbank enthält bereits alles Ausgewählte; nichts wurde kopiert</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>In diese Datenbank kopiert: Satelliten %1, Transponder %2, TV-Sender %3, Radiosender %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Nur in dieser Datenbank</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Nur in der anderen Datenbank</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Unterschiedlich in: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 nur hier, %2 nur dort, %3 unterschiedlich</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Satelliten: %1. Transponder: %2. TV: %3. Radio: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Verglichene Datenbank</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Verglichen mit %1 (schreibgeschützt)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Unterschiede</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>TV- oder Radiosender</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>TV-Sender</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Radiosender</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Nur &amp;Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Nur Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>&amp;Favoritengruppen übernehmen</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Favoritengruppen übernehmen</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Kopierte Sender kommen in die Favoritengruppen, in denen sie dort sind</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>In diese Datenbank kopieren</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Baum der verglichenen Datenbank</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Senderliste der verglichenen Datenbank</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Bitte eine ganze Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Bitte eine ganze Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Bitte eine Zahl eingeben.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Bitte eine Zahl zwischen %1 und %2 eingeben.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Diese Datei existiert</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 existiert bereits. Möchten Sie sie ersetzen?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Zusammenführen</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Satelliten laden</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Doppelte Sender löschen</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Sender nach Kriterien löschen</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>CSV importieren</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>Die Senderliste ist voll, es kann nichts angefügt werden</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Die Favoriten sind voll, es können keine weiteren gespeichert werden</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Hinzufügen des Senders zu den Favoriten fehlgeschlagen! Fehler: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Soll der Sender wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Sender hinzufügen</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Sender bearbeiten</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Sender löschen</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sender verschieben</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Sender zur FAV-Gruppe hinzufügen</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Es gibt keine Sender zum Exportieren!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Sperre</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>Video-PID</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>Audio-PID</translation>
    </message>
    <message>
        <source>SID</source>
        <translation>SID</translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation>PCR-PID</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>Videotext-PID</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>Sender sortieren A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Sender sortieren Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Sender nach Transponder sortieren</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Sender nach Satellit sortieren</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Sender sortieren</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>In diese Datenbank kopieren</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Demo-Datenbank</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Alle Dienste</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Senderliste</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>FAV-Liste</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Name der FAV-Gruppe ändern</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Satelliten aus HTML-Datei laden</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>In dieser Datei wurde kein Transponder gefunden!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Antenne hinzufügen</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Antenne bearbeiten</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Antenne verschieben</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Antennen tauschen</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Antenne löschen</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>Die Satellitenliste ist voll, der Satellit kann nicht angefügt werden</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Diese Datei ist keine gültige Datei, bitte wählen Sie eine andere!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Die Datei kann nicht geöffnet werden!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Die Datei kann nicht gespeichert werden!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Transponder löschen</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>Die Transponderliste ist voll</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Der Transponder existiert bereits</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Transponder hinzufügen</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Transponder bearbeiten</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>Die Transponderliste kann nicht gelesen werden: nichts wurde importiert.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 ausgewählt: dieselbe Service-ID auf demselben Transponder wie ein früherer Sender. Der erste Sender jeder Gruppe ist nicht ausgewählt.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 ausgewählt: derselbe Name auf demselben Transponder wie ein früherer Sender. Der erste Sender jeder Gruppe ist nicht ausgewählt.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 ausgewählt.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>Sender löschen löscht sie; Sender verschieben und ein Ablegen auf einer FAV-Gruppe nehmen sie ebenfalls mit.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Keine doppelten Sender gefunden.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Kein Sender erfüllt die Kriterien.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Die Datei wurde nicht importiert: nichts wurde geändert.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Die Datei ändert nichts an den %1-Sendern.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Bitte einen Namen eingeben.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Möchten Sie die Datenbank unter einem anderen Namen speichern?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Es ist kein Drucker vorhanden. Die Seiten wurden gespeichert als
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Drucken nicht möglich!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Wird gedruckt...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Vorschau wird vorbereitet...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Gespeicherte Listenseite wird gelesen...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Satelliten aus Suchlauftabellen laden...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Satelliten aus satellites.xml laden...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Reihenfolge übernehmen</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV: %1 nach Schlüssel, %2 nach Name, %3 ohne Entsprechung</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Radio: %1 nach Schlüssel, %2 nach Name, %3 ohne Entsprechung</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 Favoritenmitglieder haben keinen Eintrag in %2: eine Gruppe enthält höchstens 400 Programme, TV und Radio zusammen. Sie behalten ihre Gruppe, wie nach dem Öffnen einer Datenbank mit mehr Mitgliedern, als hineinpassen.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Sender aus der FAV-Gruppe entfernen</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Sender umbenennen</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Jede freie Transponder-ID wird von einem Sender genannt, dessen Transponder fehlt: nichts wurde hinzugefügt. Löschen Sie zuerst diese Sender.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>die Felder sind durch Tabulatoren getrennt: speichern Sie die Datei mit Kommas (,) oder Semikolons (;) als Trennzeichen</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>die Felder sind durch &quot;%1&quot; getrennt: speichern Sie die Datei mit Kommas (,) oder Semikolons (;) als Trennzeichen</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>Zeile %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>Zeile %1: &quot;%2&quot; wurde zu &quot;%3&quot;, einer Zahl: eine Tabellenkalkulation hat diesen Namen wahrscheinlich geändert</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>Zeile %1: &quot;%2&quot; wurde zu &quot;%3&quot;, einem Datum: eine Tabellenkalkulation hat diesen Namen wahrscheinlich geändert</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>Zeile %1: &quot;%2&quot; wurde zu &quot;%3&quot;, einem Prozentwert: eine Tabellenkalkulation hat diesen Namen wahrscheinlich geändert</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>Zeile %1: &quot;%2&quot; wurde zu &quot;%3&quot;, einer Zahl in E-Schreibweise: eine Tabellenkalkulation hat diesen Namen wahrscheinlich geändert</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>Zeile %1: die Formel &quot;%2&quot; wurde zu &quot;%3&quot;: eine Tabellenkalkulation hat sie wahrscheinlich als Formel genommen und ihr Ergebnis geschrieben</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Mitteleuropäisch</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Kyrillisch</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabisch</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griechisch</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Türkisch</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailändisch</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Westeuropäisch mit Euro-Zeichen</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinesisch (vereinfacht)</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Westeuropäisch</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>Der Zeichensatz der Namen, %2, hat keinen Platz für %1. Bitte geben Sie den Namen ohne dieses Zeichen ein.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>Zeichensatz der &amp;Namen</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Zeichensatz der Namen</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Die Namen dieser Datei in einem anderen Zeichensatz lesen, für eine Datei, deren Namen in einem anderen Zeichensatz geschrieben sind, als sie angibt</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>Wie die Datei &amp;angibt</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>Wie die Datei &amp;angibt: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>Wie die Datei &amp;angibt (keinen: %1 der Systemsprache)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>SEITE %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Gegenüberliegende Seiten anzeigen</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; hat kein %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 ist keine ganze Zahl: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 liegt außerhalb des Bereichs (%4 bis %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>die Datei enthält &lt;%1&gt;, nicht &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>dem Block fehlt %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 steht zweimal im Block</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 ist keine ganze Zahl: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>unbekannte Polarisation &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>unbekannte FEC &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>der Dateiname &quot;%1&quot; endet nicht mit einer Orbitposition wie -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>dem Blockkopf fehlt die schließende ]</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>keine Zeile KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 steht vor der ersten Zeile [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>die Tabelle hat keinen Block [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>die Frequenz %1 liegt außerhalb von 2000 bis 20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>die Symbolrate %1 liegt außerhalb von 501 bis 45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, Zeile %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>ein &amp;, das keine Entität wie &amp;amp; beginnt</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>unbekannte Entität &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>Text nach dem Wurzelelement</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>Text vor dem Wurzelelement</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>ein &apos;&lt;&apos;, das kein Tag beginnt</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>ein zweites Wurzelelement &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; ist tiefer als %2 Elemente verschachtelt</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>die Datei endet im Tag &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; hat mehr als %2 Attribute</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>ein fehlerhaftes Attribut in &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>das Attribut %1 hat keinen Wert</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>der Wert von %1 steht nicht in Anführungszeichen</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>ein &apos;&lt;&apos; im Wert von %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>das Attribut %1 steht zweimal</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>ein fehlerhaftes End-Tag</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>die Datei endet im Tag &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>ein fehlerhaftes End-Tag &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; schließt kein Element</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; schließt &lt;%2&gt; aus Zeile %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>die Datei endet in einer Anweisung &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>die Datei endet in einem Kommentar</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>ein CDATA-Abschnitt außerhalb des Wurzelelements</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>die Datei endet in einem CDATA-Abschnitt</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>ein DOCTYPE nach dem Wurzelelement</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>ein DOCTYPE mit eigenen Deklarationen, die nicht gelesen werden</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>die Datei endet im DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>unbekanntes Markup &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>die Datei endet in &lt;%1&gt; aus Zeile %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>die Datei enthält kein Element</translation>
    </message>
</context>
</TS>
