<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Informazioni su Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icona del programma</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Data di compilazione: 18 nov 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Data di compilazione</translation>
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
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Riferimento: %1, %2 programmi TV e %3 radio</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Per chiave</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Per nome</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Senza corrispondenza</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 per chiave</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 per nome</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 senza corrispondenza</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>I programmi trovati vengono per primi, nell&apos;ordine del riferimento; gli altri seguono nel loro ordine. Nulla viene eliminato o aggiunto, e Modifica &gt; Annulla riporta tutto come prima.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>Programmi &amp;senza corrispondenza:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Programmi senza corrispondenza</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Prendi dal riferimento</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Gruppi preferiti e i loro nomi</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>&amp;Blocchi parentali</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nomi</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Applica a</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV &amp;e radio</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>Solo &amp;TV</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>Solo &amp;radio</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>nessun transponder</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>nessun satellite</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, ID servizio %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Parametri audio</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Lingua audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predefinita</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Backup</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>NOME.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Quando un salvataggio sostituisce per la prima volta un file di database, conserva il vecchio file:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Nessun backup</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Nessun backup</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Un backup: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Un backup</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>Backup nu&amp;merati: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Backup numerati</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Numero di backup numerati da conservare</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;Conserva fino a</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>backup, eliminando per primo il più vecchio</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>Sposta %n canale, da %1 a:</numerusform>
            <numerusform>Sposta %n canali, da %1 a:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Sposta alla posizione</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Sposta %n canale selezionato alla riga:</numerusform>
            <numerusform>Sposta i %n canali selezionati alla riga:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Parametri del canale</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Nome fornitore</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID televideo</translation>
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
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Aggiungi audio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Modifica audio</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Elimina audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stereo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Preferiti</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Stato</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Codificato</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloccato</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Terrestre</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cavo</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Predefinita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transponder non trovato</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Le lingue audio sono al completo</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Selezionare prima un elemento</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 canale duplicato</numerusform>
            <numerusform>%1 canali duplicati</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canale</numerusform>
            <numerusform>%1 canali</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>File CSV (*.csv);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Esporta CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Canali_radio</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>Canali_TV</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossibile scrivere il file!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Impossibile leggere il file!
</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radio</translation>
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
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>radio</source>
        <translation>radio</translation>
    </message>
    <message>
        <source>TV</source>
        <translation>TV</translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation>%1 nei canali %2:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Canali nel file:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Rinominati:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Riordinati:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(i meno possibili che cambiano posto tra gli altri)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Modificati:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID, audio, codificati, bloccati o gruppi FAV)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Assenti dal file:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(conservati, dopo i canali del file)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Righe saltate:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(nessun canale simile sul suo transponder)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Righe saltate</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>Nella tabella non cambia nulla.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>L&apos;importazione è un solo passo: Modifica &gt; Annulla la annulla.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n nome che un foglio di calcolo ha probabilmente cambiato: controllalo prima di premere OK.</numerusform>
            <numerusform>%n nomi che un foglio di calcolo ha probabilmente cambiato: controllali prima di premere OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Nomi che un foglio di calcolo ha probabilmente cambiato</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Canali rinominati:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Canali rinominati</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>File SDX (*.sdx);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>File SDX (*.sdx);;File BIN (*.bin);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nuovo file</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Esporta dump delle impostazioni</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>File TXT (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossibile scrivere il file!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Salvare i dati modificati?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>Non è stato possibile creare il backup di %1, quindi il file non è stato modificato.

%2

Salvare senza backup?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Aggiunti %1 e %2, conservati %3 (%4 aggiornati)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satelliti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, eliminati %1 non più elencati</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>Aggiunti %1 con %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (%n riga saltata: la tabella dei transponder è piena)</numerusform>
            <numerusform> (%n righe saltate: la tabella dei transponder è piena)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Carica satelliti da un file HTML di %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Seleziona il file HTML salvato da %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>File HTM (*.htm);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>Nulla è stato aggiunto da %1.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>Nessuna tabella di scansione DVB-S è installata in %1.

Installarle con:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Carica satelliti dalle tabelle di scansione</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabella</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>Seleziona satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;File XML (*.xml);;Tutti i file (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 non elenca alcun satellite.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Carica satelliti da %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Esclusi</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Albero di navigazione</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Rinomina gruppo FAV</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Menu del nodo dell&apos;albero</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>S&amp;trumenti</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aiuto</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Salvato %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Riquadri</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un nuovo documento
Nuovo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Apri...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Apre un documento esistente
Apri</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Chiudi</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Salva</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Salva il documento attivo
Salva</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Salva co&amp;me...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Salva il documento attivo con un nuovo nome
Salva come</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>&amp;Backup...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Sceglie quali backup un salvataggio conserva del file che sostituisce
Backup</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Esporta l&apos;elenco canali in TXT
Esporta</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>Esporta TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Esporta CS&amp;V...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Esporta i canali TV o radio, come li mostra Visualizza, in un file CSV per un foglio di calcolo
Esporta CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importa CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Rilegge un file CSV esportato nei canali TV o radio, come li mostra Visualizza
Importa CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Esporta &amp;dump delle impostazioni...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Salva le impostazioni del ricevitore come righe leggibili in un file a scelta
Dump impostazioni</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Stam&amp;pa...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Stampa il documento attivo
Stampa</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Anteprima di s&amp;tampa</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Mostra pagine intere
Anteprima di stampa</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Imposta&amp;zioni di stampa...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la stampante e le opzioni di stampa
Impostazioni di stampa</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Stampa diretta</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Stampa il documento attivo senza la finestra di stampa
Stampa diretta</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Apri questo documento</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Chiude l&apos;applicazione; chiede di salvare i documenti
Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annulla l&apos;ultima azione
Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Ripete l&apos;azione annullata in precedenza
Ripeti</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Aggiunge un nuovo canale
Aggiungi</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Modifica un canale
Modifica</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Elimina un canale
Elimina</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Sposta il canale
Sposta</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Ordina i canali dalla A alla Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Ordina i canali dalla Z alla A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Per transponder</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Ordina i canali per transponder
Per transponder</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Per satellite</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Ordina i canali per satellite
Per satellite</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Trova</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Mostra i canali il cui nome, ID servizio o PID contiene il testo digitato
Trova</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Canali &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Mostra i canali TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Canali &amp;radio</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Mostra i canali radio
Radio</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>Seleziona &amp;duplicati (stesso ID servizio)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Seleziona i canali con l&apos;ID servizio e il transponder di un canale precedente
Duplicati</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Seleziona duplicati (stesso &amp;nome)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Seleziona i canali con il nome e il transponder di un canale precedente
Nomi duplicati</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Seleziona per &amp;criteri...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Seleziona i canali che soddisfano i criteri scelti
Seleziona per criteri</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>Informazioni &amp;su Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Mostra le informazioni e la versione del programma
Informazioni</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Riquadro successivo</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passa al riquadro successivo della finestra
Riquadro successivo</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Riquadro precedente</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Torna al riquadro precedente della finestra
Riquadro precedente</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra dei menu</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>File recente</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Lingua</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Lingua di sistema</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>La lingua scelta verrà usata dal prossimo avvio di Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra degli strumenti</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra di stato</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Messaggio di stato</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annulla %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Ripeti %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Applica &amp;ordine da...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Mette i canali nell&apos;ordine di un altro database o di un elenco d&apos;ordine, con i suoi gruppi preferiti
Applica ordine</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Esporta o&amp;rdine...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Conserva l&apos;ordine dei canali e i loro gruppi preferiti come elenco d&apos;ordine
Esporta ordine</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Menu canali</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>Ripristina c&amp;olonne</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Mostra tutte le colonne dell&apos;elenco canali nel loro ordine e nella loro larghezza originali
Ripristina colonne</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Ta&amp;glia</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Contrassegna i canali selezionati per spostarli con Incolla
Taglia</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copia</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Copia i canali selezionati come testo, con i titoli delle colonne
Copia</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Incolla</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Sposta i canali contrassegnati con Taglia subito prima del canale corrente
Incolla</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Sposta alla &amp;posizione...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Sposta i canali selezionati alla riga indicata
Sposta alla posizione</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta s&amp;u</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Sposta i canali selezionati su di una riga
Sposta su</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Sposta i canali selezionati giù di una riga
Sposta giù</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Sposta su di una &amp;pagina</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Sposta i canali selezionati su di una pagina
Sposta su di una pagina</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Sposta giù di una pagi&amp;na</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Sposta i canali selezionati giù di una pagina
Sposta giù di una pagina</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Sposta all&apos;&amp;inizio</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Sposta i canali selezionati all&apos;inizio dell&apos;elenco
Sposta all&apos;inizio</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Sposta alla &amp;fine</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Sposta i canali selezionati alla fine dell&apos;elenco
Sposta alla fine</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Ri&amp;nomina canale</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Modifica il nome del canale corrente nell&apos;elenco
Rinomina</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Aggiungi a FAV%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Mette i canali selezionati in FAV%1
Aggiungi a FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Rimuovi da FAV%1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Toglie i canali selezionati da FAV%1
Rimuovi da FAV%1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>&amp;Sposta selezione</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Sposta selezione</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>Gruppi &amp;FAV</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>Gruppi FAV</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonne</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 – Elenco transponder</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Da</translation>
    </message>
    <message>
        <source>To</source>
        <translation>A</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>File SDX ed elenchi d&apos;ordine (*.sdx *.txt);;File SDX (*.sdx);;Elenchi d&apos;ordine (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Elenchi d&apos;ordine (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Applica ordine da</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Esporta ordine</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossibile scrivere il file!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Rinomina gruppo preferiti</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Nuovo nome del gruppo preferiti:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Nuovo nome del gruppo preferiti</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Cerca:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>nome o posizione, ad es. Astra o 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Satelliti: selezionare quelli da caricare</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Seleziona &amp;tutti quelli mostrati</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Deseleziona tutti</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 selezionati, %2 di %3 mostrati</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Parametri del satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nome satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transponder</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo LNB</translation>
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
        <translation>Motore</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Angolo del satellite</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Direzione del satellite</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Sintonizzatore</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nome satellite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transponder</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>Tipo &amp;LNB</translation>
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
        <translation>&amp;Motore</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;Angolo del satellite</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>D&amp;irezione del satellite</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>Sintonizzatore </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>Aggiungi antenna</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifica antenna</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Sposta antenna</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Scambia antenne</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Elimina antenna</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modifica i transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n programma (%1 TV, %2 radio)</numerusform>
            <numerusform>%n programmi (%1 TV, %2 radio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Eliminati insieme: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Eliminati insieme: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Eliminare davvero il satellite (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Eliminare davvero questo transponder?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Seleziona per criteri</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Seleziona i canali che soddisfano ogni criterio spuntato:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;Codificati o in chiaro:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Codificati o in chiaro</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Codificati (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>In chiaro (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Bloccati</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Senza &amp;video (PID video 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Senza &amp;audio (nessun PID audio tranne 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>Nome vu&amp;oto</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>Sul sa&amp;tellite:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>Sul t&amp;ransponder:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Transponder del satellite scelto</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>In nessun gruppo &amp;preferiti</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>Su un transponder che non e&amp;siste</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>Parametri TP (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Symbol rate</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarizzazione</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frequenza</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Symbol rate</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Polarizzazione</translation>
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
        <translation>Elenco canali</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>File TXT (*.txt);;Tutti i file (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossibile scrivere il file!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>non aggiunto: nessun transponder DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuovo</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 aggiornati)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Carica satelliti</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satelliti</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transponder</numerusform>
            <numerusform>%n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Cosa riceve ogni satellite</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>Nel database</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Aggiunti</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservati</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Non più elencati</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;Elimina i transponder non più elencati (%1), con %2 presenti su di essi</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n programma TV o radio</numerusform>
            <numerusform>%n programmi TV e radio</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Elimina i transponder non più elencati</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Carica</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (conservati)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Aggiunge %1 e %2; conserva %3 (aggiornandone %4). %5 degli elenchi sono esclusi: DVB-S2, 8PSK e superiori, un FEC che il ricevitore non ha o valori che non può accettare.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Esclusi</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Esclusi per i loro valori:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Righe escluse per i loro valori</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 di %2 canale</numerusform>
            <numerusform>%1 di %2 canali</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Trova canali</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Trova:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Mostra i canali il cui nome contiene il testo, o il cui ID servizio o un PID è il numero digitato</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Nome, ID servizio o PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Canali mostrati</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>Colonne FAV</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Colonne dei gruppi FAV</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Ripristina colonne</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>atteso: FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>atteso: FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv e radio scelgono solo una tabella: indicare almeno un altro criterio</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>eliminati %1 canali TV e %2 canali radio</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Impossibile scrivere l&apos;output!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>output standard</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>Impossibile leggere il file CSV!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>Il file CSV non è stato importato: nulla è cambiato.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 righe: %2 rinominati, %3 spostati, %4 modificati, %5 canali assenti dal file (conservati dopo gli altri), %6 righe saltate</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>riga %1 saltata: nessun canale con %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>banda %1: il nome del file non contiene &quot; at &quot; prima della posizione: nulla aggiunto</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>nessuna riga in banda %1 nella pagina: nessun satellite aggiunto</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>aggiunto il satellite %1 &quot;%2&quot; con %n transponder</numerusform>
            <numerusform>aggiunto il satellite %1 &quot;%2&quot; con %n transponder</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (%1 righe saltate: la tabella è piena)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Uso: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position richiede una posizione come 19.2E o 30.0W, non %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opzione sconosciuta %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>atteso: FILE, satellites.xml e OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>Nessun satellite a %1 in %2: nulla è stato importato.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Uso: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>Uso: tavrino-cli COMMAND ARGS

Comandi:
  info FILE          struttura, set di caratteri, contatori e dimensioni dell&apos;intestazione, dimensioni degli elenchi preferiti
  export FILE OUT    il testo dell&apos;elenco canali come lo scrive File &gt; Esporta TXT
  dump FILE OUT      il dump delle impostazioni del ricevitore come lo contiene &quot;log.txt&quot;
  convert IN OUT     apre IN (pulendo i nomi e ricostruendo i preferiti) e lo salva in OUT
  new OUT            un nuovo database come lo crea File &gt; Nuovo
  import-html FILE PAGE OUT
                     apre FILE, importa i satelliti di una pagina di elenco salvata PAGE come
                     fa &quot;Carica satelliti da un file HTML&quot; dell&apos;editor, e salva in OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     apre FILE, vi porta i satelliti di tabelle di scansione DVB-S (come
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) e salva in OUT: un nuovo satellite
                     per una posizione che manca al database; per una che c&apos;è, i transponder
                     mancanti vengono aggiunti e quelli presenti conservati (ID e programmi
                     restano). Le righe DVB-S2 e i FEC che il ricevitore non gestisce vengono
                     esclusi. I transponder che le tabelle non elencano più vengono segnalati;
                     --delete-missing li elimina con i loro programmi
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     lo stesso da un file satellites.xml: i satelliti alle posizioni
                     indicate, o tutti
  demo OUT           un database dimostrativo per provare l&apos;editor: satelliti, transponder,
                     canali e gruppi preferiti (nomi nel set di caratteri della lingua di sistema)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     l&apos;intero elenco dei canali TV (o radio) come lo stampa l&apos;editor
  print FILE tree OUT.pdf
                     l&apos;albero con tutti i nodi espansi come lo stampa l&apos;editor
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: atteso: FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup richiede off, one o un numero da 1 a 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup si applica ai comandi che salvano</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>numero di argomenti errato</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>comando sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>aggiunti %1 satelliti, %2 transponder, %3 canali TV e %4 canali radio</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 voci dei gruppi preferiti)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>già presenti: %1 satelliti, %2 transponder, %3 canali TV e %4 canali radio</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>esclusi: %1 transponder su nessun satellite, %2 canali TV e %3 canali radio su nessun transponder</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>&quot;%1&quot; non è una posizione orbitale: scriverla come 19.2E o 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>atteso: FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Uso: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help spiega ogni comando)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>nessun satellite a %1 in %2</translation>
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
        <translation>Non c&apos;è nulla da stampare: l&apos;elenco non ha righe.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n pagina</numerusform>
            <numerusform>%1: %n pagine</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>non aggiunto: nessun transponder DVB-S (%1 esclusi)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>nuovo satellite %1, %2 aggiunti, %3 conservati</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>satellite %1, %2 aggiunti, %3 conservati</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 aggiornati)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 esclusi</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, %1 non più elencati</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (eliminati con %n programma)</numerusform>
            <numerusform> (eliminati con %n programmi)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (conservati; --delete-missing li elimina)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Uso: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv e --radio si escludono a vicenda: senza nessuno dei due, si applicano entrambi</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>atteso: FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n membro non ha una voce: un gruppo elenca al massimo 400 programmi, TV e radio insieme</numerusform>
            <numerusform>%n membri non hanno una voce: un gruppo elenca al massimo 400 programmi, TV e radio insieme</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n membro non ha una voce: un gruppo elenca al massimo 400 programmi, TV e radio insieme</numerusform>
            <numerusform>%n membri non hanno una voce: un gruppo elenca al massimo 400 programmi, TV e radio insieme</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (conservati: righe dell&apos;elenco escluse per i loro valori)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>escluso: %1</translation>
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
                     ordina i programmi TV (o radio) di FILE e salva in OUT; KIND è az o za
                     (per nome), tp (per transponder) o sat (per satellite)
  dedupe FILE OUT [--names]
                     elimina i canali duplicati di FILE e salva in OUT: ogni canale TV o
                     radio con lo stesso ID servizio sullo stesso transponder di uno
                     precedente (--names: lo stesso nome sullo stesso transponder)
  delete FILE --where CRITERION... OUT
                     elimina i canali di FILE che soddisfano ogni CRITERION, salva in OUT:
                       scrambled, free      CAS o FTA
                       locked               bloccati dal controllo parentale
                       no-video, no-audio   PID video 8191; nessun PID audio tranne 8191
                       empty-name           un nome di soli spazi o nessuno
                       satellite=N          sul satellite N (1, 2, ... come li numera l&apos;albero)
                       transponder=ID       sul transponder con ID ID (0-7999)
                       no-favourite         in nessun gruppo preferiti
                       orphan               su un transponder che non esiste
                       tv, radio            solo di quella tabella (entrambe per impostazione predefinita)
                     I gruppi preferiti perdono i canali eliminati, come con Elimina canale.
  compare A B        i satelliti, i transponder, i canali TV e radio solo in A, solo in B,
                     e in entrambi ma diversi; un&apos;ultima riga con i conteggi
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     aggiunge a FILE ciò che OTHER ha e a FILE manca, salva in OUT; POS lo
                     limita ai satelliti di OTHER in quella posizione (19.2E, 30.0W);
                     --favourites mette i canali aggiunti nei loro gruppi preferiti di OTHER
  export-csv FILE OUT.csv [--radio]
                     i programmi TV (o radio) come il file CSV di File &gt; Esporta CSV
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     rilegge il file CSV nei programmi TV (o radio) di FILE come fa
                     File &gt; Importa CSV e salva in OUT; un file rifiutato indica la riga
                     e il motivo, e nulla viene salvato.
                     --list mostra ogni ridenominazione; i nomi che un foglio di calcolo ha
                     probabilmente cambiato sono sempre segnalati
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     mette i canali di FILE nell&apos;ordine di REFERENCE (un database o un
                     elenco d&apos;ordine) e salva in OUT: prima i canali trovati, nell&apos;ordine
                     del riferimento, con i suoi gruppi preferiti e blocchi parentali
                     (--names: anche i suoi nomi); mostra quanti sono stati trovati
  export-order FILE OUT
                     l&apos;ordine di FILE come elenco d&apos;ordine (testo UTF-8)

OUT può essere - per l&apos;output standard (export, dump, export-csv ed export-order).

Opzioni dei comandi che salvano (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       sostituisce OUT senza backup (predefinito)
  --backup=one       conserva il vecchio OUT come OUT.bak
  --backup=N         conserva fino a N backup: OUT.bak il più recente, poi OUT.1.bak, OUT.2.bak, ...
Un backup che non si può creare lascia OUT com&apos;era, e nulla viene salvato.

I nomi si leggono e si scrivono nel set di caratteri che il loro file dichiara;
la lingua di sistema (LC_ALL, LC_MESSAGES o LANG) dà il set di un nuovo database
e di un file che non ne dichiara nessuno, come nell&apos;editor.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>atteso: FILE, almeno un SCANFILE e OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Con&amp;fronta con...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Apre un secondo database in sola lettura accanto all&apos;elenco e contrassegna le differenze</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Chi&amp;udi confronto</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Chiude il database con cui viene confrontato l&apos;elenco</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Copia in &amp;questo database</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Copia in questo database i satelliti, i transponder o i canali selezionati nel database confrontato</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Confronta con</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Database confrontato</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Database confrontato</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Questo database contiene già tutto ciò che è stato scelto; non è stato copiato nulla</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Copiati in questo database: satelliti %1, transponder %2, canali TV %3, canali radio %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Solo in questo database</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Solo nell&apos;altro database</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Differisce in: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 solo qui, %2 solo là, %3 diversi</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Satelliti: %1. Transponder: %2. TV: %3. Radio: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Database confrontato</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Confrontato con %1 (sola lettura)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Differenze</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>Canali TV o radio</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>Canali TV</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Canali radio</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Mostra solo le &amp;differenze</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Mostra solo le differenze</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Includi i gruppi &amp;preferiti</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Includi i gruppi preferiti</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>I canali copiati entrano nei gruppi preferiti di cui fanno parte nell&apos;altro database</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Copia in questo database</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Albero del database confrontato</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Elenco canali del database confrontato</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Inserire un numero intero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Inserire un numero intero tra %1 e %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Inserire un numero.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Inserire un numero tra %1 e %2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Il file esiste</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 esiste già. Sostituirlo?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Unisci</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Carica satelliti</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Elimina canali duplicati</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Elimina canali per criteri</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importa CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>L&apos;elenco canali è pieno, impossibile aggiungere</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Informazione</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>I preferiti sono pieni, impossibile memorizzarne altri</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Aggiunta del canale ai preferiti non riuscita! Errore: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Eliminare davvero il canale?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Aggiungi canale</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifica canale</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Elimina canale</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Sposta canale</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Aggiungi canale al gruppo FAV</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Non ci sono canali da esportare!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Blocco</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID video</translation>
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
        <translation>PID televideo</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>Ordina canali A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Ordina canali Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Ordina canali per transponder</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Ordina canali per satellite</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ordina canali</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Copia in questo database</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Database dimostrativo</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Tutti i servizi</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenna</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Elenco canali</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Elenco FAV</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Rinomina gruppo FAV</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Carica satelliti da un file HTML</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>Nessun transponder trovato in questo file!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Aggiungi antenna</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifica antenna</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Sposta antenna</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Scambia antenne</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Elimina antenna</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>L&apos;elenco satelliti è pieno, impossibile aggiungere il satellite</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Fuori intervallo</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Questo file non è un file valido, selezionarne un altro!</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Impossibile aprire il file!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Impossibile salvare il file!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Elimina transponder</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>L&apos;elenco transponder è pieno</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Il transponder esiste già</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Aggiungi transponder</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifica transponder</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>L&apos;elenco dei transponder non è leggibile: nulla è stato importato.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Selezione: %1, con lo stesso ID servizio sullo stesso transponder di un canale precedente. Il primo canale di ogni serie non è selezionato.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Selezione: %1, con lo stesso nome sullo stesso transponder di un canale precedente. Il primo canale di ogni serie non è selezionato.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>Selezione: %1.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>Elimina canale li elimina; anche Sposta canale e un rilascio su un gruppo FAV li includono.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Nessun canale duplicato trovato.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Nessun canale soddisfa i criteri.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Il file non è stato importato: nulla è cambiato.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Il file non cambia nulla nei canali %1.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Inserire un nome.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Salvare il database con un altro nome?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Nessuna stampante. Le pagine sono state salvate come
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Impossibile stampare!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Stampa in corso...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Preparazione dell&apos;anteprima...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Lettura della pagina di elenco salvata...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Carica satelliti dalle tabelle di scansione...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Carica satelliti da satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Applica ordine</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV: %1 per chiave, %2 per nome, %3 senza corrispondenza</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Radio: %1 per chiave, %2 per nome, %3 senza corrispondenza</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 membri dei preferiti non hanno una voce in %2: un gruppo elenca al massimo 400 programmi, TV e radio insieme. Mantengono il loro gruppo, come dopo l&apos;apertura di un database con più membri di quanti ne entrino.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Rimuovi canale dal gruppo FAV</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Rinomina canale</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Ogni id di transponder libero è indicato da un canale il cui transponder manca: non è stato aggiunto nulla. Eliminare prima quei canali.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>i campi sono separati da tabulazioni: salva il file con virgole (,) o punti e virgola (;) come separatori</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>i campi sono separati da &quot;%1&quot;: salva il file con virgole (,) o punti e virgola (;) come separatori</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>riga %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>riga %1: &quot;%2&quot; è diventato &quot;%3&quot;, un numero: un foglio di calcolo ha probabilmente cambiato questo nome</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>riga %1: &quot;%2&quot; è diventato &quot;%3&quot;, una data: un foglio di calcolo ha probabilmente cambiato questo nome</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>riga %1: &quot;%2&quot; è diventato &quot;%3&quot;, una percentuale: un foglio di calcolo ha probabilmente cambiato questo nome</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>riga %1: &quot;%2&quot; è diventato &quot;%3&quot;, un numero in notazione E: un foglio di calcolo ha probabilmente cambiato questo nome</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>riga %1: la formula &quot;%2&quot; è diventata &quot;%3&quot;: un foglio di calcolo l&apos;ha probabilmente presa per una formula e ne ha scritto il risultato</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europa centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirillico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabo</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Greco</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thailandese</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Europa occidentale con il simbolo dell&apos;euro</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Cinese semplificato</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europa occidentale</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>Il set di caratteri dei nomi, %2, non ha posto per %1. Scrivere il nome senza di esso.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>Set di caratteri dei &amp;nomi</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Set di caratteri dei nomi</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Legge i nomi di questo file in un altro set di caratteri, per un file i cui nomi sono stati scritti in un set diverso da quello che dichiara</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>&amp;Come dichiara il file</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>&amp;Come dichiara il file: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>&amp;Come dichiara il file (nessuno: %1 della lingua di sistema)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>PAGINA %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Mostra pagine affiancate</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; non ha %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 non è un numero intero: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 è fuori intervallo (da %4 a %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>il file contiene &lt;%1&gt;, non &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>il blocco non ha %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 compare due volte nel blocco</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 non è un numero intero: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>polarizzazione sconosciuta &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>FEC sconosciuto &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>il nome del file &quot;%1&quot; non termina con una posizione orbitale come -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>l&apos;intestazione del blocco non ha la ] di chiusura</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>non è una riga KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 precede la prima riga [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>la tabella non ha blocchi [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>la frequenza %1 è fuori da 2000-20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>il symbol rate %1 è fuori da 501-45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>riga %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, riga %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>una &amp; che non inizia un&apos;entità come &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>entità sconosciuta &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>testo dopo l&apos;elemento radice</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>testo prima dell&apos;elemento radice</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>un &apos;&lt;&apos; che non inizia un tag</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>un secondo elemento radice &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; è annidato a più di %2 elementi di profondità</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>il file termina dentro il tag &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; ha più di %2 attributi</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>un attributo malformato in &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>l&apos;attributo %1 non ha valore</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>il valore di %1 non è tra virgolette</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>un &apos;&lt;&apos; nel valore di %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>l&apos;attributo %1 compare due volte</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>un tag di chiusura malformato</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>il file termina dentro il tag &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>un tag di chiusura malformato &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; non chiude alcun elemento</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; chiude &lt;%2&gt; della riga %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>il file termina dentro un&apos;istruzione &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>il file termina dentro un commento</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>una sezione CDATA fuori dall&apos;elemento radice</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>il file termina dentro una sezione CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>un DOCTYPE dopo l&apos;elemento radice</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>un DOCTYPE con dichiarazioni proprie, che non viene letto</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>il file termina dentro il DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>markup sconosciuto &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>il file termina dentro &lt;%1&gt; della riga %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>il file non contiene alcun elemento</translation>
    </message>
</context>
</TS>
