<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="el">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CApplyOrderDlg</name>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TV only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PMT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CCsvImportPreviewDlg</name>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 into the %2 channels:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Panes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>22KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0/12V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DiSEqC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;22KHz</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;0/12V</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Motor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;DiSEqC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite &amp;Angle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CScanImportCommands</name>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FEC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F&amp;EC</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTavrinoView</name>
    <message>
        <source>Channel list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, or an FEC the receiver lacks.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left out (DVB-S2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>standard output</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrino-cli import-scan: unknown option %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrino-cli import-scan: expected FILE, at least one SCANFILE and OUT
</source>
        <translation type="unfinished"></translation>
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
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to print: the list has no rows.
</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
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
  import-csv FILE IN.csv OUT.sdx [--radio]
                     read the CSV file back into the TV (or radio) programs of FILE as
                     File &gt; Import CSV does and save to OUT; a refused file names its
                     line and the reason, and nothing is saved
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

Names are read and written in the character set of the system language
(LC_ALL, LC_MESSAGES or LANG), as in the editor.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PCR PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel A---&gt;Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Services</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
