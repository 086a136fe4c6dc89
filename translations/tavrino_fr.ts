<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>À propos de Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icône du programme</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Date de compilation : 18 nov. 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Date de compilation</translation>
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
        <translation>Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Référence : %1, %2 programmes TV et %3 programmes radio</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Par clé</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Par nom</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Sans correspondance</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 par clé</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 par nom</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 sans correspondance</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Les programmes retrouvés viennent en premier, dans l&apos;ordre de la référence ; les autres suivent dans leur propre ordre. Rien n&apos;est supprimé ni ajouté, et Édition &gt; Annuler revient entièrement en arrière.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>Programmes &amp;sans correspondance :</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Programmes sans correspondance</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Reprendre de la référence</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>&amp;Groupes de favoris et leurs noms</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>&amp;Verrouillages parentaux</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Noms</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Appliquer à</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV &amp;et radio</translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation>&amp;TV seulement</translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation>&amp;Radio seulement</translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation>aucun transpondeur</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>aucun satellite</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2 : %3 (%4, ID de service %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Paramètres audio</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Langue audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Sauvegardes</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>NOM.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Lorsqu&apos;un enregistrement remplace pour la première fois un fichier de base de données, conserver l&apos;ancien fichier :</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>&amp;Aucune sauvegarde</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Aucune sauvegarde</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Une sauvegarde : %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Une sauvegarde</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>Sauvegardes &amp;numérotées : %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Sauvegardes numérotées</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Nombre de sauvegardes numérotées à conserver</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>&amp;Conserver jusqu&apos;à</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>sauvegardes, la plus ancienne partant en premier</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>Déplacer %n chaîne, de %1 vers :</numerusform>
            <numerusform>Déplacer %n chaînes, de %1 vers :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Déplacer à la position</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Déplacer %n chaîne sélectionnée à la ligne :</numerusform>
            <numerusform>Déplacer les %n chaînes sélectionnées à la ligne :</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Paramètres de la chaîne</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Nom du fournisseur</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID télétexte</translation>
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
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Ajouter une piste audio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Modifier la piste audio</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr.</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Supprimer la piste audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Stéréo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoris</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Crypté</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillé</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Terrestre</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Câble</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Par défaut</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>Transpondeur introuvable</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>Toutes les langues audio sont occupées</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Veuillez d&apos;abord sélectionner un élément</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 chaîne en double</numerusform>
            <numerusform>%1 chaînes en double</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 chaîne</numerusform>
            <numerusform>%1 chaînes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Chaines_radio</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>Chaines_TV</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossible d&apos;écrire le fichier !
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>Impossible de lire le fichier !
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
        <translation>Importer un CSV</translation>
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
        <translation>%1 dans les chaînes %2 :</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Chaînes dans le fichier :</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Renommées :</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Réordonnées :</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(le moins possible changent de place parmi les autres)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Modifiées :</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID, audio, cryptage, verrouillage ou groupes FAV)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Absentes du fichier :</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(conservées, après les chaînes du fichier)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Lignes ignorées :</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(aucune chaîne de ce type sur son transpondeur)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Lignes ignorées</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>Rien ne change dans la table.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>L&apos;importation est une seule étape : Édition &gt; Annuler la défait.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n nom qu&apos;un tableur a probablement modifié : vérifiez-le avant d&apos;appuyer sur OK.</numerusform>
            <numerusform>%n noms qu&apos;un tableur a probablement modifiés : vérifiez-les avant d&apos;appuyer sur OK.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Noms qu&apos;un tableur a probablement modifiés</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Chaînes renommées :</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Chaînes renommées</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>Fichiers SDX (*.sdx);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>Fichiers SDX (*.sdx);;Fichiers BIN (*.bin);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Nouveau fichier</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Exporter le dump des réglages</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Fichiers TXT (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossible d&apos;écrire le fichier !
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>Voulez-vous enregistrer les modifications ?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>La sauvegarde de %1 n&apos;a pas pu être créée, le fichier n&apos;a donc pas été modifié.

%2

Enregistrer sans sauvegarde ?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Ajout de %1 et %2, %3 conservés (%4 mis à jour)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, %1 qui ne sont plus listés supprimés</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>Ajout de %1 avec %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (%n ligne ignorée : la table des transpondeurs est pleine)</numerusform>
            <numerusform> (%n lignes ignorées : la table des transpondeurs est pleine)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Charger des satellites depuis un fichier HTML de %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Choisir un fichier HTML enregistré depuis %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>Fichiers HTM (*.htm);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>Rien n&apos;a été ajouté depuis %1.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>Aucune table de recherche DVB-S n&apos;est installée dans %1.

Installez-les avec :
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Charger des satellites depuis les tables de recherche</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Table</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>Choisir satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;Fichiers XML (*.xml);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 ne contient aucun satellite.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Charger des satellites depuis %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Écartés</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Arborescence de navigation</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Renommer le groupe FAV</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Menu du nœud de l&apos;arborescence</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ai&amp;de</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Volets</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Créer un nouveau document
Nouveau</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Ouvrir...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Ouvrir un document existant
Ouvrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Enregistrer le document actif
Enregistrer</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Enregistrer &amp;sous...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Enregistrer le document actif sous un nouveau nom
Enregistrer sous</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Sauve&amp;gardes...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Choisir les sauvegardes qu&apos;un enregistrement conserve du fichier qu&apos;il remplace
Sauvegardes</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Exporter la liste des chaînes en TXT
Exporter</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>Exporter en TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>E&amp;xporter en CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Exporter les chaînes TV ou radio, selon l&apos;affichage, dans un fichier CSV pour un tableur
Exporter en CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>I&amp;mporter un CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Relire un fichier CSV exporté dans les chaînes TV ou radio, selon l&apos;affichage
Importer un CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Exporter le &amp;dump des réglages...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Enregistrer les réglages du récepteur sous forme de lignes lisibles dans un fichier de votre choix
Dump des réglages</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprimer le document actif
Imprimer</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Aperçu avant impression</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Afficher des pages entières
Aperçu</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>&amp;Configuration de l&apos;impression...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Changer l&apos;imprimante et les options d&apos;impression
Configuration de l&apos;impression</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Impression directe</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Imprimer le document actif sans la boîte de dialogue d&apos;impression
Impression directe</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Ouvrir ce document</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Quitter l&apos;application ; propose d&apos;enregistrer les documents
Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Annuler la dernière action
Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rétablir l&apos;action annulée précédemment
Rétablir</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Ajouter une nouvelle chaîne
Ajouter</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Modifier une chaîne
Modifier</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Supprimer une chaîne
Supprimer</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Déplacer une chaîne
Déplacer</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Trier les chaînes de A à Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Trier les chaînes de Z à A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Par transpondeur</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Trier les chaînes par transpondeur
Tri par transpondeur</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Par satellite</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Trier les chaînes par satellite
Tri par satellite</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>Re&amp;chercher</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Afficher les chaînes dont le nom, l&apos;ID de service ou un PID contient le texte saisi
Rechercher</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Chaînes &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Afficher les chaînes TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Chaînes &amp;radio</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Afficher les chaînes radio
Radio</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>Sélectionner les &amp;doublons (même ID de service)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Sélectionner les chaînes qui ont l&apos;ID de service et le transpondeur d&apos;une chaîne précédente
Doublons</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Sélectionner les doublons (même &amp;nom)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Sélectionner les chaînes qui ont le nom et le transpondeur d&apos;une chaîne précédente
Noms en double</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Sélectionner par &amp;critères...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Sélectionner les chaînes qui remplissent les critères choisis
Sélection par critères</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>À &amp;propos de Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Afficher les informations et la version du programme
À propos</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Volet suivant</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Passer au volet suivant de la fenêtre
Volet suivant</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Volet précédent</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Revenir au volet précédent de la fenêtre
Volet précédent</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barre de menus</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Fichier récent</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Langue</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Langue du système</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>La langue choisie sera utilisée au prochain démarrage de Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barre d&apos;outils</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barre d&apos;état</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Message d&apos;état</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Annuler : %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rétablir : %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Appliquer l&apos;o&amp;rdre de...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Mettre les chaînes dans l&apos;ordre d&apos;une autre base de données ou d&apos;une liste d&apos;ordre, avec ses groupes de favoris
Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Expor&amp;ter l&apos;ordre...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Conserver l&apos;ordre des chaînes et leurs groupes de favoris dans une liste d&apos;ordre
Exporter l&apos;ordre</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Menu des chaînes</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>Réinitialiser les c&amp;olonnes</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Afficher toutes les colonnes de la liste des chaînes dans leur ordre et leur largeur d&apos;origine
Réinitialiser les colonnes</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Marquer les chaînes sélectionnées pour les déplacer avec Coller
Couper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>Cop&amp;ier</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Copier les chaînes sélectionnées sous forme de texte, avec les titres des colonnes
Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Déplacer les chaînes marquées par Couper juste avant la chaîne courante
Coller</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Déplacer à la &amp;position...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Déplacer les chaînes sélectionnées à la ligne indiquée
Déplacer à la position</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter d&apos;une ligne</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Monter les chaînes sélectionnées d&apos;une ligne
Monter</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>&amp;Descendre d&apos;une ligne</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Descendre les chaînes sélectionnées d&apos;une ligne
Descendre</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Monter d&apos;une &amp;page</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Monter les chaînes sélectionnées d&apos;une page
Monter d&apos;une page</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Descendre d&apos;une pa&amp;ge</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Descendre les chaînes sélectionnées d&apos;une page
Descendre d&apos;une page</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Déplacer en &amp;tête</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Déplacer les chaînes sélectionnées en tête de liste
Déplacer en tête</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Déplacer à la &amp;fin</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Déplacer les chaînes sélectionnées à la fin de la liste
Déplacer à la fin</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Re&amp;nommer la chaîne</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Modifier le nom de la chaîne courante dans la liste
Renommer</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Ajouter à FAV%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Mettre les chaînes sélectionnées dans FAV%1
Ajouter à FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Retirer de FAV%1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Retirer les chaînes sélectionnées de FAV%1
Retirer de FAV%1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>Déplacer la &amp;sélection</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Déplacer la sélection</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;Groupes FAV</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>Groupes FAV</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Colonnes</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1 – Liste des transpondeurs</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondeurs</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Suppr.</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Fichiers SDX et listes d&apos;ordre (*.sdx *.txt);;Fichiers SDX (*.sdx);;Listes d&apos;ordre (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Listes d&apos;ordre (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Appliquer l&apos;ordre de</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Exporter l&apos;ordre</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossible d&apos;écrire le fichier !
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Renommer le groupe de favoris</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Nouveau nom du groupe de favoris :</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Nouveau nom du groupe de favoris</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Rechercher :</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>nom ou position, p. ex. Astra ou 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Satellites : cochez ceux à charger</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Cocher &amp;tous ceux affichés</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>Ne cocher &amp;aucun</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 cochés, %2 sur %3 affichés</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Paramètres du satellite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nom du satellite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondeur</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Type de LNB</translation>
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
        <translation>Moteur</translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation>DiSEqC</translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation>Angle du satellite</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Direction du satellite</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Tuner</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nom du satellite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondeur</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>Type de &amp;LNB</translation>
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
        <translation>&amp;Moteur</translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation>&amp;DiSEqC</translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation>&amp;Angle du satellite</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>D&amp;irection du satellite</translation>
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
        <translation>Ajouter une antenne</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifier l&apos;antenne</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Déplacer l&apos;antenne</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Permuter les antennes</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Supprimer l&apos;antenne</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modifier les transpondeurs</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n programme (%1 TV, %2 radio)</numerusform>
            <numerusform>%n programmes (%1 TV, %2 radio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Également supprimés : %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Également supprimés : %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>Voulez-vous vraiment supprimer le satellite (%1) ?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>Voulez-vous vraiment supprimer ce transpondeur ?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Sélection par critères</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Sélectionner les chaînes qui remplissent chaque critère coché :</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;Cryptée ou en clair :</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Cryptée ou en clair</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Cryptée (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>En clair (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Verrouillée</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Sans vi&amp;déo (PID vidéo 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Sans &amp;audio (aucun PID audio sauf 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>Nom vid&amp;e</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>Sur le sa&amp;tellite :</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>Sur le t&amp;ranspondeur :</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Transpondeur du satellite choisi</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>Dans aucun groupe de &amp;favoris</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>Sur un transpondeur qui n&apos;e&amp;xiste pas</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>Paramètres du TP (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Débit symbole</translation>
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
        <translation>&amp;Fréquence</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Débit symbole</translation>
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
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Fichiers TXT (*.txt);;Tous les fichiers (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>Impossible d&apos;écrire le fichier !
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>non ajouté : aucun transpondeur DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 mis à jour)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Charger des satellites</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satellite</numerusform>
            <numerusform>%n satellites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transpondeur</numerusform>
            <numerusform>%n transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Ce que reçoit chaque satellite</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>Dans la base de données</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajoutés</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservés</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Plus listés</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;Supprimer les transpondeurs qui ne sont plus listés (%1), avec %2 qui s&apos;y trouvent</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n programme TV ou radio</numerusform>
            <numerusform>%n programmes TV et radio</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Supprimer les transpondeurs qui ne sont plus listés</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Charger</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (conservés)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Ajoute %1 et %2 ; conserve %3 (dont %4 mis à jour). %5 des listes sont écartés : DVB-S2, 8PSK et plus, un FEC que le récepteur ne connaît pas, ou des valeurs qu&apos;il ne peut pas prendre.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Écartés</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Écartés pour leurs valeurs :</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Lignes écartées pour leurs valeurs</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 sur %2 chaîne</numerusform>
            <numerusform>%1 sur %2 chaînes</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Rechercher des chaînes</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Rechercher :</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Affiche les chaînes dont le nom contient le texte, ou dont l&apos;ID de service ou un PID est le nombre saisi</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Nom, ID de service ou PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Chaînes affichées</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>Colonnes FAV</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Colonnes des groupes FAV</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Réinitialiser les colonnes</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>attendu : FILE OUT [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>attendu : FILE --where CRITERION... OUT</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv et radio ne choisissent qu&apos;une table : indiquez au moins un autre critère</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>%1 chaînes TV et %2 chaînes radio supprimées</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv : FILE OUT.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>Impossible d&apos;écrire la sortie !</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>sortie standard</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>Impossible de lire le fichier CSV !</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>Le fichier CSV n&apos;a pas été importé : rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 lignes : %2 renommées, %3 déplacées, %4 modifiées, %5 chaînes absentes du fichier (conservées après les autres), %6 lignes ignorées</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>ligne %1 ignorée : aucune chaîne avec %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>bande %1 : le nom du fichier n&apos;a pas de &quot; at &quot; avant la position : rien n&apos;a été ajouté</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>aucune ligne en bande %1 dans la page : aucun satellite ajouté</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>satellite %1 &quot;%2&quot; ajouté avec %n transpondeur</numerusform>
            <numerusform>satellite %1 &quot;%2&quot; ajouté avec %n transpondeurs</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (%1 lignes ignorées : la table est pleine)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Utilisation : tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position attend une position telle que 19.2E ou 30.0W, pas %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>option inconnue %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>attendu : FILE, satellites.xml et OUT</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>Aucun satellite à %1 dans %2 : rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Utilisation : tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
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
        <translation>Utilisation : tavrino-cli COMMAND ARGS

Commandes :
  info FILE          organisation, jeu de caractères, compteurs et tailles de l&apos;en-tête, tailles des listes de favoris
  export FILE OUT    le texte de la liste des chaînes tel que Fichier &gt; Exporter en TXT l&apos;écrit
  dump FILE OUT      le dump des réglages du récepteur tel que &quot;log.txt&quot; le contient
  convert IN OUT     ouvrir IN (en nettoyant les noms et en reconstruisant les favoris) et l&apos;enregistrer dans OUT
  new OUT            une nouvelle base de données telle que Fichier &gt; Nouveau la crée
  import-html FILE PAGE OUT
                     ouvrir FILE, importer les satellites d&apos;une page de liste enregistrée PAGE
                     comme le fait « Charger des satellites depuis un fichier HTML » de
                     l&apos;éditeur, et enregistrer dans OUT
  import-scan FILE SCANFILE... OUT [--delete-missing]
                     ouvrir FILE, y apporter les satellites de tables de recherche DVB-S
                     (comme /usr/share/dvb/dvb-s/Hotbird-13.0E) et enregistrer dans OUT : un
                     nouveau satellite pour une position absente de la base ; pour une
                     position présente, les transpondeurs manquants sont ajoutés et ceux qui
                     existent sont conservés (identifiants et programmes restent). Les lignes
                     DVB-S2 et les FEC que le récepteur ne gère pas sont écartées. Les
                     transpondeurs que les tables ne listent plus sont signalés ;
                     --delete-missing les supprime avec leurs programmes
  import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
                     la même chose depuis un fichier satellites.xml : les satellites aux
                     positions indiquées, ou tous
  demo OUT           une base de démonstration pour essayer l&apos;éditeur : satellites,
                     transpondeurs, chaînes et groupes de favoris (noms dans le jeu de
                     caractères de la langue du système)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print FILE list OUT.pdf [--radio]
                     toute la liste des chaînes TV (ou radio) telle que l&apos;éditeur l&apos;imprime
  print FILE tree OUT.pdf
                     l&apos;arborescence avec tous les nœuds dépliés telle que l&apos;éditeur l&apos;imprime
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort : attendu : FILE {az,za,tp,sat} [--radio] OUT</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup attend off, one ou un nombre de 1 à 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup s&apos;applique aux commandes qui enregistrent</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>nombre d&apos;arguments incorrect</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>commande inconnue « %1 »</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>ajout de %1 satellites, %2 transpondeurs, %3 chaînes TV et %4 chaînes radio</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 entrées de groupes de favoris)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>déjà présents : %1 satellites, %2 transpondeurs, %3 chaînes TV et %4 chaînes radio</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>écartés : %1 transpondeurs sans satellite, %2 chaînes TV et %3 chaînes radio sans transpondeur</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>« %1 » n&apos;est pas une position orbitale : écrivez-la comme 19.2E ou 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>attendu : FILE OTHER OUT [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Utilisation : tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explique chaque commande)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>aucun satellite à %1 dans %2</translation>
    </message>
    <message>
        <source>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</source>
        <translation>tavrino-cli print : FILE {list,tree} OUT.pdf [--radio]
</translation>
    </message>
    <message>
        <source>There is nothing to print: the list has no rows.
</source>
        <translation>Il n&apos;y a rien à imprimer : la liste n&apos;a aucune ligne.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1 : %n page</numerusform>
            <numerusform>%1 : %n pages</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>non ajouté : aucun transpondeur DVB-S (%1 écartés)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>nouveau satellite %1, %2 ajoutés, %3 conservés</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>satellite %1, %2 ajoutés, %3 conservés</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 mis à jour)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 écartés</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, %1 plus listés</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (supprimés avec %n programme)</numerusform>
            <numerusform> (supprimés avec %n programmes)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (conservés ; --delete-missing les supprime)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Utilisation : tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv et --radio s&apos;excluent : sans l&apos;un ni l&apos;autre, les deux sont appliqués</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>attendu : FILE REFERENCE OUT</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n membre n&apos;a pas d&apos;entrée : un groupe contient au plus 400 programmes, TV et radio ensemble</numerusform>
            <numerusform>%n membres n&apos;ont pas d&apos;entrée : un groupe contient au plus 400 programmes, TV et radio ensemble</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n membre n&apos;a pas d&apos;entrée : un groupe contient au plus 400 programmes, TV et radio ensemble</numerusform>
            <numerusform>%n membres n&apos;ont pas d&apos;entrée : un groupe contient au plus 400 programmes, TV et radio ensemble</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (conservés : des lignes de la liste ont été écartées pour leurs valeurs)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>écarté : %1</translation>
    </message>
    <message>
        <source>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]
</source>
        <translation>tavrino-cli import-csv : FILE IN.csv OUT.sdx [--radio] [--list]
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
                     trier les programmes TV (ou radio) de FILE et enregistrer dans OUT ; KIND
                     vaut az ou za (par nom), tp (par transpondeur) ou sat (par satellite)
  dedupe FILE OUT [--names]
                     supprimer les chaînes en double de FILE et enregistrer dans OUT : toute
                     chaîne TV ou radio ayant le même ID de service sur le même transpondeur
                     qu&apos;une précédente (--names : le même nom sur le même transpondeur)
  delete FILE --where CRITERION... OUT
                     supprimer les chaînes de FILE qui remplissent chaque CRITERION, enregistrer dans OUT :
                       scrambled, free      CAS ou FTA
                       locked               verrouillée par le contrôle parental
                       no-video, no-audio   PID vidéo 8191 ; aucun PID audio sauf 8191
                       empty-name           un nom fait d&apos;espaces ou vide
                       satellite=N          sur le satellite N (1, 2, ... tels que l&apos;arborescence les numérote)
                       transponder=ID       sur le transpondeur d&apos;identifiant ID (0-7999)
                       no-favourite         dans aucun groupe de favoris
                       orphan               sur un transpondeur qui n&apos;existe pas
                       tv, radio            de cette table seulement (les deux par défaut)
                     Les groupes de favoris perdent les chaînes supprimées, comme avec Supprimer la chaîne.
  compare A B        les satellites, transpondeurs, chaînes TV et radio présents seulement dans A,
                     seulement dans B, et dans les deux mais différents ; une dernière ligne avec les nombres
  merge FILE OTHER OUT [--satellite=POS]... [--favourites]
                     ajouter à FILE ce qu&apos;OTHER possède et que FILE n&apos;a pas, enregistrer dans OUT ;
                     POS le limite aux satellites d&apos;OTHER à cette position (19.2E, 30.0W) ;
                     --favourites place les chaînes ajoutées dans leurs groupes de favoris d&apos;OTHER
  export-csv FILE OUT.csv [--radio]
                     les programmes TV (ou radio) dans le fichier CSV de Fichier &gt; Exporter en CSV
  import-csv FILE IN.csv OUT.sdx [--radio] [--list]
                     relire le fichier CSV dans les programmes TV (ou radio) de FILE comme le fait
                     Fichier &gt; Importer un CSV et enregistrer dans OUT ; un fichier refusé indique
                     sa ligne et la raison, et rien n&apos;est enregistré.
                     --list affiche chaque changement de nom ; les noms qu&apos;un tableur a
                     probablement modifiés sont toujours signalés
  apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     mettre les chaînes de FILE dans l&apos;ordre de REFERENCE (une base de données ou
                     une liste d&apos;ordre) et enregistrer dans OUT : les chaînes retrouvées d&apos;abord,
                     dans l&apos;ordre de la référence, avec ses groupes de favoris et ses verrouillages
                     parentaux (--names : ses noms aussi) ; affiche combien ont été retrouvées
  export-order FILE OUT
                     l&apos;ordre de FILE sous forme de liste d&apos;ordre (texte UTF-8)

OUT peut valoir - pour la sortie standard (export, dump, export-csv et export-order).

Options des commandes qui enregistrent (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order) :
  --backup=off       remplacer OUT sans sauvegarde (par défaut)
  --backup=one       conserver l&apos;ancien OUT sous OUT.bak
  --backup=N         conserver jusqu&apos;à N sauvegardes : OUT.bak la plus récente, puis OUT.1.bak, OUT.2.bak, ...
Une sauvegarde impossible à créer laisse OUT tel quel, et rien n&apos;est enregistré.

Les noms sont lus et écrits dans le jeu de caractères que déclare leur fichier ;
la langue du système (LC_ALL, LC_MESSAGES ou LANG) donne celui d&apos;une nouvelle
base et d&apos;un fichier qui n&apos;en déclare aucun, comme dans l&apos;éditeur.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>attendu : FILE, au moins un SCANFILE et OUT</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Com&amp;parer avec...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Ouvrir une deuxième base de données en lecture seule à côté de la liste et marquer les différences</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Fermer &amp;la comparaison</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Fermer la base de données avec laquelle la liste est comparée</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Copier dans cette &amp;base de données</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Copier dans celle-ci les satellites, transpondeurs ou chaînes sélectionnés dans la base de données comparée</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparer avec</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Base de données comparée</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Base de données comparée</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Cette base de données contient déjà tout ce qui a été choisi ; rien n&apos;a été copié</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Copié dans cette base de données : satellites %1, transpondeurs %2, chaînes TV %3, chaînes radio %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Uniquement dans cette base de données</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Uniquement dans l&apos;autre base de données</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Diffère par : %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 seulement ici, %2 seulement là-bas, %3 différents</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Satellites : %1. Transpondeurs : %2. TV : %3. Radio : %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Base de données comparée</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Comparée avec %1 (lecture seule)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Différences</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>Chaînes TV ou radio</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>Chaînes TV</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Chaînes radio</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Afficher uniquement les &amp;différences</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Afficher uniquement les différences</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Reprendre les groupes de &amp;favoris</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Reprendre les groupes de favoris</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Les chaînes copiées rejoignent les groupes de favoris dont elles font partie dans l&apos;autre base</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Copier dans cette base de données</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Arborescence de la base de données comparée</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Liste des chaînes de la base de données comparée</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Veuillez saisir un nombre entier.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entier entre %1 et %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Veuillez saisir un nombre.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Veuillez saisir un nombre entre %1 et %2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>Ce fichier existe</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 existe déjà. Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Charger des satellites</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Supprimer les chaînes en double</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Supprimer des chaînes par critères</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importer un CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>La liste des chaînes est pleine, impossible d&apos;ajouter</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Les favoris sont pleins, impossible d&apos;en enregistrer davantage</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>Échec de l&apos;ajout de la chaîne aux favoris ! Erreur : %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>Voulez-vous vraiment supprimer la chaîne ?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Ajouter une chaîne</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Modifier la chaîne</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Supprimer la chaîne</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Déplacer la chaîne</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Ajouter la chaîne au groupe FAV</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>Il n&apos;y a aucune chaîne à exporter !</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrou</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vidéo</translation>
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
        <translation>PID télétexte</translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation>Trier les chaînes A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Trier les chaînes Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Trier les chaînes par transpondeur</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Trier les chaînes par satellite</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Trier les chaînes</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Copier dans cette base de données</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Base de démonstration</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Tous les services</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antenne</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Liste des chaînes</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Liste FAV</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Renommer le groupe FAV</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Charger des satellites depuis un fichier HTML</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>Aucun transpondeur trouvé dans ce fichier !</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Ajouter une antenne</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Modifier l&apos;antenne</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Déplacer l&apos;antenne</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Permuter les antennes</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Supprimer l&apos;antenne</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>La liste des satellites est pleine, impossible d&apos;ajouter le satellite</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Hors limites</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Ce fichier n&apos;est pas un fichier valide, veuillez en choisir un autre !</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>Impossible d&apos;ouvrir le fichier !</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>Impossible d&apos;enregistrer le fichier !</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Supprimer le transpondeur</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>La liste des transpondeurs est pleine</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>Ce transpondeur existe déjà</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Ajouter un transpondeur</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Modifier le transpondeur</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>La liste des transpondeurs est illisible : rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Sélection : %1, avec le même ID de service sur le même transpondeur qu&apos;une chaîne précédente. La première chaîne de chaque série n&apos;est pas sélectionnée.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>Sélection : %1, avec le même nom sur le même transpondeur qu&apos;une chaîne précédente. La première chaîne de chaque série n&apos;est pas sélectionnée.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>Sélection : %1.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>Supprimer la chaîne les supprime ; Déplacer la chaîne et un dépôt sur un groupe FAV les prennent aussi.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>Aucune chaîne en double trouvée.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Aucune chaîne ne remplit les critères.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>Le fichier n&apos;a pas été importé : rien n&apos;a changé.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>Le fichier ne change rien aux chaînes %1.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Veuillez saisir un nom.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>Voulez-vous enregistrer la base de données sous un autre nom ?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>Aucune imprimante. Les pages ont été enregistrées sous
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>Impossible d&apos;imprimer !
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Impression...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Préparation de l&apos;aperçu...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Lecture de la page de liste enregistrée...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Charger des satellites depuis les tables de recherche...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Charger des satellites depuis satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Appliquer l&apos;ordre</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV : %1 par clé, %2 par nom, %3 sans correspondance</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Radio : %1 par clé, %2 par nom, %3 sans correspondance</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 membres de favoris n&apos;ont pas d&apos;entrée dans %2 : un groupe contient au plus 400 programmes, TV et radio ensemble. Ils gardent leur groupe, comme après l&apos;ouverture d&apos;une base de données ayant plus de membres qu&apos;il n&apos;en tient.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Retirer la chaîne du groupe FAV</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Renommer la chaîne</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Chaque identifiant de transpondeur libre est désigné par une chaîne dont le transpondeur manque : rien n&apos;a été ajouté. Supprimez d&apos;abord ces chaînes.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>les champs sont séparés par des tabulations : enregistrez le fichier avec des virgules (,) ou des points-virgules (;) comme séparateurs</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>les champs sont séparés par &quot;%1&quot; : enregistrez le fichier avec des virgules (,) ou des points-virgules (;) comme séparateurs</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>ligne %1 : &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>ligne %1 : &quot;%2&quot; est devenu &quot;%3&quot;, un nombre : un tableur a probablement modifié ce nom</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>ligne %1 : &quot;%2&quot; est devenu &quot;%3&quot;, une date : un tableur a probablement modifié ce nom</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>ligne %1 : &quot;%2&quot; est devenu &quot;%3&quot;, un pourcentage : un tableur a probablement modifié ce nom</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>ligne %1 : &quot;%2&quot; est devenu &quot;%3&quot;, un nombre en notation E : un tableur a probablement modifié ce nom</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>ligne %1 : la formule &quot;%2&quot; est devenue &quot;%3&quot; : un tableur l&apos;a probablement prise pour une formule et a écrit son résultat</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europe centrale</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cyrillique</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Arabe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Grec</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turc</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Thaï</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Europe occidentale avec le signe euro</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chinois simplifié</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europe occidentale</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>Le jeu de caractères des noms, %2, n&apos;a pas de place pour %1. Veuillez saisir le nom sans ce caractère.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>Jeu de caractères des &amp;noms</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Jeu de caractères des noms</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Lire les noms de ce fichier dans un autre jeu de caractères, pour un fichier dont les noms ont été écrits dans un autre jeu que celui qu&apos;il déclare</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>Comme le fichier le &amp;déclare</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>Comme le fichier le &amp;déclare : %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>Comme le fichier le &amp;déclare (aucun : %1 de la langue du système)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>PAGE %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Afficher deux pages</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; n&apos;a pas de %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 n&apos;est pas un nombre entier : &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 est hors limites (%4 à %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>le fichier contient &lt;%1&gt;, pas &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>le bloc n&apos;a pas de %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 figure deux fois dans le bloc</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 n&apos;est pas un nombre entier : &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>polarisation inconnue &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>FEC inconnu &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>le nom du fichier &quot;%1&quot; ne se termine pas par une position orbitale telle que -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>l&apos;en-tête du bloc n&apos;a pas de ] fermant</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>pas une ligne KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 précède la première ligne [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>la table n&apos;a aucun bloc [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>la fréquence %1 est hors de 2000 à 20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>le débit de symboles %1 est hors de 501 à 45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>ligne %1 : %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, ligne %2 : %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>un &amp; qui ne commence aucune entité telle que &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>entité inconnue &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>du texte après l&apos;élément racine</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>du texte avant l&apos;élément racine</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>un &apos;&lt;&apos; qui ne commence aucune balise</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>un second élément racine &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; est imbriqué à plus de %2 éléments de profondeur</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>le fichier se termine dans la balise &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; a plus de %2 attributs</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>un attribut mal formé dans &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>l&apos;attribut %1 n&apos;a pas de valeur</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>la valeur de %1 n&apos;est pas entre guillemets</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>un &apos;&lt;&apos; dans la valeur de %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>l&apos;attribut %1 figure deux fois</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>une balise de fin mal formée</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>le fichier se termine dans la balise &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>une balise de fin mal formée &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; ne ferme aucun élément</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; ferme &lt;%2&gt; de la ligne %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>le fichier se termine dans une instruction &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>le fichier se termine dans un commentaire</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>une section CDATA hors de l&apos;élément racine</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>le fichier se termine dans une section CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>un DOCTYPE après l&apos;élément racine</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>un DOCTYPE avec ses propres déclarations, qui n&apos;est pas lu</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>le fichier se termine dans le DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>balisage inconnu &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>le fichier se termine dans &lt;%1&gt; de la ligne %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>le fichier ne contient aucun élément</translation>
    </message>
</context>
</TS>
