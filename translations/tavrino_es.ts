<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>CAboutDlg</name>
    <message>
        <source>About Velmora</source>
        <translation>Acerca de Velmora</translation>
    </message>
    <message>
        <source>Program icon</source>
        <translation>Icono del programa</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Build Date: Nov 18 2019</source>
        <translation>Fecha de compilación: 18 nov 2019</translation>
    </message>
    <message>
        <source>Build date</source>
        <translation>Fecha de compilación</translation>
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
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>Reference: %1, %2 TV and %3 radio programs</source>
        <translation>Referencia: %1, %2 programas de TV y %3 de radio</translation>
    </message>
    <message>
        <source>By key</source>
        <translation>Por clave</translation>
    </message>
    <message>
        <source>By name</source>
        <translation>Por nombre</translation>
    </message>
    <message>
        <source>Unmatched</source>
        <translation>Sin coincidencia</translation>
    </message>
    <message>
        <source>%1 by key</source>
        <translation>%1 por clave</translation>
    </message>
    <message>
        <source>%1 by name</source>
        <translation>%1 por nombre</translation>
    </message>
    <message>
        <source>%1 unmatched</source>
        <translation>%1 sin coincidencia</translation>
    </message>
    <message>
        <source>The matched programs come first, in the order of the reference; the unmatched ones follow in their own order. Nothing is deleted or added, and Edit &gt; Undo takes it all back.</source>
        <translation>Los programas encontrados van primero, en el orden de la referencia; los demás les siguen en su propio orden. No se elimina ni se añade nada, y Edición &gt; Deshacer lo revierte todo.</translation>
    </message>
    <message>
        <source>&amp;Unmatched programs:</source>
        <translation>Programas &amp;sin coincidencia:</translation>
    </message>
    <message>
        <source>Unmatched programs</source>
        <translation>Programas sin coincidencia</translation>
    </message>
    <message>
        <source>Take from the reference</source>
        <translation>Tomar de la referencia</translation>
    </message>
    <message>
        <source>&amp;Favourite groups and their names</source>
        <translation>Grupos de &amp;favoritos y sus nombres</translation>
    </message>
    <message>
        <source>Parental &amp;locks</source>
        <translation>&amp;Bloqueos parentales</translation>
    </message>
    <message>
        <source>&amp;Names</source>
        <translation>&amp;Nombres</translation>
    </message>
    <message>
        <source>Apply to</source>
        <translation>Aplicar a</translation>
    </message>
    <message>
        <source>TV &amp;and radio</source>
        <translation>TV &amp;y radio</translation>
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
        <translation>sin transpondedor</translation>
    </message>
    <message>
        <source>no satellite</source>
        <translation>sin satélite</translation>
    </message>
    <message>
        <source>%1 %2: %3 (%4, service id %5)</source>
        <translation>%1 %2: %3 (%4, ID de servicio %5)</translation>
    </message>
</context>
<context>
    <name>CAudioPIDDlg</name>
    <message>
        <source>Audio Parameters</source>
        <translation>Parámetros de audio</translation>
    </message>
    <message>
        <source>Audio PID</source>
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Audio Language</source>
        <translation>Idioma del audio</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Predeterminado</translation>
    </message>
</context>
<context>
    <name>CBackupDlg</name>
    <message>
        <source>Backups</source>
        <translation>Copias de seguridad</translation>
    </message>
    <message>
        <source>NAME.sdx</source>
        <translation>NOMBRE.sdx</translation>
    </message>
    <message>
        <source>When a save first replaces a database file, keep the old file:</source>
        <translation>Cuando un guardado reemplace por primera vez un archivo de base de datos, conservar el archivo anterior:</translation>
    </message>
    <message>
        <source>&amp;No backup</source>
        <translation>Sin &amp;copia</translation>
    </message>
    <message>
        <source>No backup</source>
        <translation>Sin copia</translation>
    </message>
    <message>
        <source>&amp;One backup: %1.bak</source>
        <translation>&amp;Una copia: %1.bak</translation>
    </message>
    <message>
        <source>One backup</source>
        <translation>Una copia</translation>
    </message>
    <message>
        <source>N&amp;umbered backups: %1.bak, %1.1.bak, ...</source>
        <translation>Copias &amp;numeradas: %1.bak, %1.1.bak, ...</translation>
    </message>
    <message>
        <source>Numbered backups</source>
        <translation>Copias numeradas</translation>
    </message>
    <message>
        <source>Numbered backups to keep</source>
        <translation>Copias numeradas que se conservan</translation>
    </message>
    <message>
        <source>&amp;Keep up to</source>
        <translation>Conservar &amp;hasta</translation>
    </message>
    <message>
        <source>backups, the oldest going first</source>
        <translation>copias; se descarta primero la más antigua</translation>
    </message>
</context>
<context>
    <name>CChannelCommands</name>
    <message numerus="yes">
        <source>Move %n channel(s), from %1 to:</source>
        <translation>
            <numerusform>Mover %n canal, de %1 a:</numerusform>
            <numerusform>Mover %n canales, de %1 a:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelKeyCommands</name>
    <message>
        <source>Move To Position</source>
        <translation>Mover a la posición</translation>
    </message>
    <message numerus="yes">
        <source>Move the %n selected channel(s) to row:</source>
        <translation>
            <numerusform>Mover el canal seleccionado a la fila:</numerusform>
            <numerusform>Mover los %n canales seleccionados a la fila:</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CChannelPropertiesDlg</name>
    <message>
        <source>Channel Parameters</source>
        <translation>Parámetros del canal</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID de vídeo</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>ProviderName</source>
        <translation>Proveedor</translation>
    </message>
    <message>
        <source>PCR</source>
        <translation>PCR</translation>
    </message>
    <message>
        <source>TXT PID</source>
        <translation>PID de teletexto</translation>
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
        <translation>PID de audio</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Add audio</source>
        <translation>Añadir audio</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit audio</source>
        <translation>Editar audio</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Delete audio</source>
        <translation>Borrar audio</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierdo</translation>
    </message>
    <message>
        <source>Stereo</source>
        <translation>Estéreo</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecho</translation>
    </message>
    <message>
        <source>Favorites</source>
        <translation>Favoritos</translation>
    </message>
    <message>
        <source>FAV%1</source>
        <translation>FAV%1</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Scramble</source>
        <translation>Codificado</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Terrestrial</source>
        <translation>Terrestre</translation>
    </message>
    <message>
        <source>Cable</source>
        <translation>Cable</translation>
    </message>
    <message>
        <source> Default</source>
        <translation> Predeterminado</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Do not find the transponder</source>
        <translation>No se encuentra el transpondedor</translation>
    </message>
    <message>
        <source>Audio Languages are full</source>
        <translation>No caben más idiomas de audio</translation>
    </message>
    <message>
        <source>Please select item first</source>
        <translation>Seleccione primero un elemento</translation>
    </message>
</context>
<context>
    <name>CChannelTools</name>
    <message numerus="yes">
        <source>%1 duplicate channel(s)</source>
        <translation>
            <numerusform>%1 canal duplicado</numerusform>
            <numerusform>%1 canales duplicados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 channel(s)</source>
        <translation>
            <numerusform>%1 canal</numerusform>
            <numerusform>%1 canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CCsvCommands</name>
    <message>
        <source>CSV Files (*.csv);;All Files (*.*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exportar CSV</translation>
    </message>
    <message>
        <source>Radio_channels</source>
        <translation>Canales_de_radio</translation>
    </message>
    <message>
        <source>TV_channels</source>
        <translation>Canales_de_TV</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>¡No se puede escribir el archivo!
</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Can not read file!
</source>
        <translation>¡No se puede leer el archivo!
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
        <translation>Importar CSV</translation>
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
        <translation>%1 en los canales de %2:</translation>
    </message>
    <message>
        <source>Channels in the file:</source>
        <translation>Canales del archivo:</translation>
    </message>
    <message>
        <source>Renamed:</source>
        <translation>Renombrados:</translation>
    </message>
    <message>
        <source>Reordered:</source>
        <translation>Reordenados:</translation>
    </message>
    <message>
        <source>(the fewest that change places among the others)</source>
        <translation>(los menos posibles que cambian de sitio entre los demás)</translation>
    </message>
    <message>
        <source>Changed:</source>
        <translation>Modificados:</translation>
    </message>
    <message>
        <source>(PIDs, audio, scrambled, locked or FAV groups)</source>
        <translation>(PID, audio, codificación, bloqueo o grupos FAV)</translation>
    </message>
    <message>
        <source>Missing from the file:</source>
        <translation>Ausentes del archivo:</translation>
    </message>
    <message>
        <source>(kept, after the channels of the file)</source>
        <translation>(se conservan, tras los canales del archivo)</translation>
    </message>
    <message>
        <source>Rows skipped:</source>
        <translation>Filas omitidas:</translation>
    </message>
    <message>
        <source>(no such channel on its transponder)</source>
        <translation>(ese canal no existe en su transpondedor)</translation>
    </message>
    <message>
        <source>Rows skipped</source>
        <translation>Filas omitidas</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>Nothing in the table changes.</source>
        <translation>No cambia nada en la tabla.</translation>
    </message>
    <message>
        <source>The import is one step: Edit &gt; Undo takes it back.</source>
        <translation>La importación es un solo paso: Edición &gt; Deshacer la revierte.</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) that a spreadsheet probably changed: check them before you press OK.</source>
        <translation>
            <numerusform>%n nombre que una hoja de cálculo probablemente cambió: revíselo antes de pulsar Aceptar.</numerusform>
            <numerusform>%n nombres que una hoja de cálculo probablemente cambió: revíselos antes de pulsar Aceptar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Names a spreadsheet probably changed</source>
        <translation>Nombres que una hoja de cálculo probablemente cambió</translation>
    </message>
    <message>
        <source>Renamed channels:</source>
        <translation>Canales renombrados:</translation>
    </message>
    <message>
        <source>Renamed channels</source>
        <translation>Canales renombrados</translation>
    </message>
</context>
<context>
    <name>CDocumentCommands</name>
    <message>
        <source>SDX Files (*.sdx);;All Files (*.*)</source>
        <translation>Archivos SDX (*.sdx);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>SDX Files (*.sdx);;Bin Files (*.bin);;All Files (*.*)</source>
        <translation>Archivos SDX (*.sdx);;Archivos BIN (*.bin);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>New File</source>
        <translation>Archivo nuevo</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>Export Settings Dump</source>
        <translation>Exportar volcado de ajustes</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Archivos TXT (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>¡No se puede escribir el archivo!
</translation>
    </message>
    <message>
        <source>Do you want to save changed data ?</source>
        <translation>¿Desea guardar los cambios?</translation>
    </message>
    <message>
        <source>The backup of %1 could not be made, so the file has not been changed.

%2

Save without a backup?</source>
        <translation>No se pudo hacer la copia de seguridad de %1, así que el archivo no se ha modificado.

%2

¿Guardar sin copia de seguridad?</translation>
    </message>
</context>
<context>
    <name>CImportCommands</name>
    <message>
        <source>Added %1 and %2, kept %3 (%4 updated)</source>
        <translation>Añadidos %1 y %2, conservados %3 (%4 actualizados)</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satélite</numerusform>
            <numerusform>%n satélites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transpondedor</numerusform>
            <numerusform>%n transpondedores</numerusform>
        </translation>
    </message>
    <message>
        <source>, deleted %1 no longer listed</source>
        <translation>, eliminados %1 que ya no figuran</translation>
    </message>
    <message>
        <source>Added %1 with %2</source>
        <translation>Añadidos %1 con %2</translation>
    </message>
    <message numerus="yes">
        <source> (%n row(s) skipped: the transponder table is full)</source>
        <translation>
            <numerusform> (%n fila omitida: la tabla de transpondedores está llena)</numerusform>
            <numerusform> (%n filas omitidas: la tabla de transpondedores está llena)</numerusform>
        </translation>
    </message>
    <message>
        <source>Load Satellite from html file of %1...</source>
        <translation>Cargar satélite desde un archivo HTML de %1...</translation>
    </message>
    <message>
        <source>Select saved html file from %1 </source>
        <translation>Seleccione el archivo HTML guardado de %1 </translation>
    </message>
    <message>
        <source>HTM Files (*.htm);;All Files (*.*)</source>
        <translation>Archivos HTM (*.htm);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Nothing was added from %1.</source>
        <translation>No se añadió nada de %1.</translation>
    </message>
    <message>
        <source>No DVB-S scan tables are installed in %1.

Install them with:
    %2</source>
        <translation>No hay tablas de búsqueda DVB-S instaladas en %1.

Instálelas con:
    %2</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables</source>
        <translation>Cargar satélites desde tablas de búsqueda</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tabla</translation>
    </message>
    <message>
        <source>Select satellites.xml</source>
        <translation>Seleccionar satellites.xml</translation>
    </message>
    <message>
        <source>satellites.xml (satellites.xml);;XML Files (*.xml);;All Files (*)</source>
        <translation>satellites.xml (satellites.xml);;Archivos XML (*.xml);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>%1 lists no satellite.</source>
        <translation>%1 no contiene ningún satélite.</translation>
    </message>
    <message>
        <source>Load Satellites from %1</source>
        <translation>Cargar satélites desde %1</translation>
    </message>
    <message>
        <source>DVB-S</source>
        <translation>DVB-S</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Descartados</translation>
    </message>
</context>
<context>
    <name>CInlineRename</name>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
</context>
<context>
    <name>CLeftView</name>
    <message>
        <source>Navigation tree</source>
        <translation>Árbol de navegación</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Renombrar grupo FAV</translation>
    </message>
    <message>
        <source>Tree node menu</source>
        <translation>Menú del nodo del árbol</translation>
    </message>
</context>
<context>
    <name>CMainFrame</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Guardado: %1</translation>
    </message>
    <message>
        <source>Panes</source>
        <translation>Paneles</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuevo</translation>
    </message>
    <message>
        <source>Create a new document
New</source>
        <translation>Crea un documento nuevo
Nuevo</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Abrir...</translation>
    </message>
    <message>
        <source>Open an existing document
Open</source>
        <translation>Abre un documento existente
Abrir</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Cerrar</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Guardar</translation>
    </message>
    <message>
        <source>Save the active document
Save</source>
        <translation>Guarda el documento activo
Guardar</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Guardar co&amp;mo...</translation>
    </message>
    <message>
        <source>Save the active document with a new name
Save As</source>
        <translation>Guarda el documento activo con otro nombre
Guardar como</translation>
    </message>
    <message>
        <source>Bac&amp;kups...</source>
        <translation>Copias de seg&amp;uridad...</translation>
    </message>
    <message>
        <source>Choose which backups a save keeps of the file it replaces
Backups</source>
        <translation>Elige qué copias de seguridad conserva el guardado del archivo que reemplaza
Copias de seguridad</translation>
    </message>
    <message>
        <source>Export channel list to TXT
Export</source>
        <translation>Exporta la lista de canales a TXT
Exportar</translation>
    </message>
    <message>
        <source>Export TXT...</source>
        <translation>Exportar TXT...</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exportar CSV...</translation>
    </message>
    <message>
        <source>Export the TV or radio channels, as View shows, to a CSV file for a spreadsheet
Export CSV</source>
        <translation>Exporta los canales de TV o de radio, según muestra Ver, a un archivo CSV para una hoja de cálculo
Exportar CSV</translation>
    </message>
    <message>
        <source>&amp;Import CSV...</source>
        <translation>&amp;Importar CSV...</translation>
    </message>
    <message>
        <source>Read an exported CSV file back into the TV or radio channels, as View shows
Import CSV</source>
        <translation>Vuelve a leer un archivo CSV exportado en los canales de TV o de radio, según muestra Ver
Importar CSV</translation>
    </message>
    <message>
        <source>Export Settings &amp;Dump...</source>
        <translation>Exportar volcado de a&amp;justes...</translation>
    </message>
    <message>
        <source>Save the receiver settings as readable lines to a file you choose
Settings Dump</source>
        <translation>Guarda los ajustes del receptor como líneas legibles en el archivo que elija
Volcado de ajustes</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>Im&amp;primir...</translation>
    </message>
    <message>
        <source>Print the active document
Print</source>
        <translation>Imprime el documento activo
Imprimir</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>&amp;Vista previa de impresión</translation>
    </message>
    <message>
        <source>Display full pages
Print Preview</source>
        <translation>Muestra las páginas completas
Vista previa de impresión</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>Con&amp;figurar impresión...</translation>
    </message>
    <message>
        <source>Change the printer and printing options
Print Setup</source>
        <translation>Cambia la impresora y las opciones de impresión
Configurar impresión</translation>
    </message>
    <message>
        <source>Print Direct</source>
        <translation>Imprimir directamente</translation>
    </message>
    <message>
        <source>Print the active document without the print dialog
Print Direct</source>
        <translation>Imprime el documento activo sin el diálogo de impresión
Imprimir directamente</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Abre este documento</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents
Exit</source>
        <translation>Cierra la aplicación; pregunta si desea guardar los documentos
Salir</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Undo the last action
Undo</source>
        <translation>Deshace la última acción
Deshacer</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rehacer</translation>
    </message>
    <message>
        <source>Redo the previously undone action
Redo</source>
        <translation>Rehace la acción deshecha anteriormente
Rehacer</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Add a new Channel
Add CH</source>
        <translation>Añade un canal nuevo
Añadir canal</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Edit a channel
Edit CH</source>
        <translation>Edita un canal
Editar canal</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Detelte a channel
Del CH</source>
        <translation>Elimina un canal
Eliminar canal</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Move channel
Move</source>
        <translation>Mueve el canal
Mover</translation>
    </message>
    <message>
        <source>A---&gt;Z</source>
        <translation>A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channels from A to Z
AZ</source>
        <translation>Ordena los canales de la A a la Z
AZ</translation>
    </message>
    <message>
        <source>Z---&gt;A</source>
        <translation>Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channels from Z to AZ
ZA</source>
        <translation>Ordena los canales de la Z a la A
ZA</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Por transpondedor</translation>
    </message>
    <message>
        <source>Sort Channels by Transponer
Transponder Sort</source>
        <translation>Ordena los canales por transpondedor
Ordenar por transpondedor</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Por satélite</translation>
    </message>
    <message>
        <source>Sort Channels by Satellite
Satellite Sort</source>
        <translation>Ordena los canales por satélite
Ordenar por satélite</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <translation>&amp;Buscar</translation>
    </message>
    <message>
        <source>Show the channels whose name, service id or PID has the text typed
Find</source>
        <translation>Muestra los canales cuyo nombre, ID de servicio o PID contiene lo escrito
Buscar</translation>
    </message>
    <message>
        <source>&amp;TV Channel</source>
        <translation>Canales de &amp;TV</translation>
    </message>
    <message>
        <source>Show the TV channels
TV</source>
        <translation>Muestra los canales de TV
TV</translation>
    </message>
    <message>
        <source>&amp;Radio Channel</source>
        <translation>Canales de &amp;radio</translation>
    </message>
    <message>
        <source>Show the Radio channels
Radio</source>
        <translation>Muestra los canales de radio
Radio</translation>
    </message>
    <message>
        <source>Select &amp;Duplicates (Same Service ID)</source>
        <translation>Seleccionar &amp;duplicados (mismo ID de servicio)</translation>
    </message>
    <message>
        <source>Select the channels with the service id and transponder of an earlier channel
Duplicates</source>
        <translation>Selecciona los canales con el ID de servicio y el transpondedor de un canal anterior
Duplicados</translation>
    </message>
    <message>
        <source>Select Duplicates (Same &amp;Name)</source>
        <translation>Seleccionar duplicados (mismo &amp;nombre)</translation>
    </message>
    <message>
        <source>Select the channels with the name and transponder of an earlier channel
Duplicate Names</source>
        <translation>Selecciona los canales con el nombre y el transpondedor de un canal anterior
Nombres duplicados</translation>
    </message>
    <message>
        <source>Select by &amp;Criteria...</source>
        <translation>Seleccionar por &amp;criterios...</translation>
    </message>
    <message>
        <source>Select the channels that meet the criteria you choose
Select by Criteria</source>
        <translation>Selecciona los canales que cumplen los criterios que elija
Seleccionar por criterios</translation>
    </message>
    <message>
        <source>&amp;About Tavrino...</source>
        <translation>&amp;Acerca de Tavrino...</translation>
    </message>
    <message>
        <source>Display program information and version
About</source>
        <translation>Muestra la información y la versión del programa
Acerca de</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Panel siguiente</translation>
    </message>
    <message>
        <source>Switch to the next window pane
Next Pane</source>
        <translation>Pasa al panel siguiente de la ventana
Panel siguiente</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Panel anterior</translation>
    </message>
    <message>
        <source>Switch back to the previous window pane
Previous Pane</source>
        <translation>Vuelve al panel anterior de la ventana
Panel anterior</translation>
    </message>
    <message>
        <source>Menu bar</source>
        <translation>Barra de menús</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Archivo reciente</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Idioma</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>System language</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>The language you chose is used from the next start of Tavrino.</source>
        <translation>El idioma elegido se usará a partir del próximo inicio de Tavrino.</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Tool bar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Status bar</source>
        <translation>Barra de estado</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Status message</source>
        <translation>Mensaje de estado</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <translation>&amp;Deshacer %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <translation>&amp;Rehacer %1</translation>
    </message>
    <message>
        <source>Apply Order &amp;From...</source>
        <translation>Aplicar orden &amp;desde...</translation>
    </message>
    <message>
        <source>Put the channels into the order of another database or an order list, with its favourite groups
Apply Order</source>
        <translation>Pone los canales en el orden de otra base de datos o de una lista de orden, con sus grupos de favoritos
Aplicar orden</translation>
    </message>
    <message>
        <source>Expor&amp;t Order...</source>
        <translation>Exportar o&amp;rden...</translation>
    </message>
    <message>
        <source>Keep the order of the channels and their favourite groups as an order list
Export Order</source>
        <translation>Guarda el orden de los canales y sus grupos de favoritos como lista de orden
Exportar orden</translation>
    </message>
    <message>
        <source>Channel menu</source>
        <translation>Menú de canales</translation>
    </message>
    <message>
        <source>Reset C&amp;olumns</source>
        <translation>Restablecer c&amp;olumnas</translation>
    </message>
    <message>
        <source>Show every column of the channel list in its own order and width
Reset Columns</source>
        <translation>Muestra todas las columnas de la lista de canales en su orden y anchura originales
Restablecer columnas</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>Mark the selected channels to move them with Paste
Cut</source>
        <translation>Marca los canales seleccionados para moverlos con Pegar
Cortar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Copy the selected channels as text, with the column titles
Copy</source>
        <translation>Copia los canales seleccionados como texto, con los títulos de las columnas
Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Move the channels marked by Cut directly before the current channel
Paste</source>
        <translation>Mueve los canales marcados con Cortar justo delante del canal actual
Pegar</translation>
    </message>
    <message>
        <source>Move To &amp;Position...</source>
        <translation>Mover a la p&amp;osición...</translation>
    </message>
    <message>
        <source>Move the selected channels to the row you give
Move To Position</source>
        <translation>Mueve los canales seleccionados a la fila que indique
Mover a la posición</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Mover a&amp;rriba</translation>
    </message>
    <message>
        <source>Move the selected channels up one row
Move Up</source>
        <translation>Mueve los canales seleccionados una fila hacia arriba
Mover arriba</translation>
    </message>
    <message>
        <source>Move &amp;Down</source>
        <translation>Mover a&amp;bajo</translation>
    </message>
    <message>
        <source>Move the selected channels down one row
Move Down</source>
        <translation>Mueve los canales seleccionados una fila hacia abajo
Mover abajo</translation>
    </message>
    <message>
        <source>Move Up a P&amp;age</source>
        <translation>Subir una &amp;página</translation>
    </message>
    <message>
        <source>Move the selected channels up one page
Move Up a Page</source>
        <translation>Mueve los canales seleccionados una página hacia arriba
Subir una página</translation>
    </message>
    <message>
        <source>Move Down a Pa&amp;ge</source>
        <translation>Bajar una pá&amp;gina</translation>
    </message>
    <message>
        <source>Move the selected channels down one page
Move Down a Page</source>
        <translation>Mueve los canales seleccionados una página hacia abajo
Bajar una página</translation>
    </message>
    <message>
        <source>Move to &amp;Top</source>
        <translation>Mover al &amp;inicio</translation>
    </message>
    <message>
        <source>Move the selected channels to the top of the list
Move to Top</source>
        <translation>Mueve los canales seleccionados al inicio de la lista
Mover al inicio</translation>
    </message>
    <message>
        <source>Move to &amp;End</source>
        <translation>Mover al &amp;final</translation>
    </message>
    <message>
        <source>Move the selected channels to the end of the list
Move to End</source>
        <translation>Mueve los canales seleccionados al final de la lista
Mover al final</translation>
    </message>
    <message>
        <source>&amp;Rename Channel</source>
        <translation>Re&amp;nombrar canal</translation>
    </message>
    <message>
        <source>Edit the name of the current channel in the list
Rename</source>
        <translation>Edita el nombre del canal actual en la lista
Renombrar</translation>
    </message>
    <message>
        <source>Add to FAV%1</source>
        <translation>Añadir a FAV%1</translation>
    </message>
    <message>
        <source>Put the selected channels into FAV%1
Add to FAV%1</source>
        <translation>Pone los canales seleccionados en FAV%1
Añadir a FAV%1</translation>
    </message>
    <message>
        <source>Remove from FAV%1</source>
        <translation>Quitar de FAV%1</translation>
    </message>
    <message>
        <source>Take the selected channels out of FAV%1
Remove from FAV%1</source>
        <translation>Quita los canales seleccionados de FAV%1
Quitar de FAV%1</translation>
    </message>
    <message>
        <source>Move &amp;Selection</source>
        <translation>&amp;Mover selección</translation>
    </message>
    <message>
        <source>Move Selection</source>
        <translation>Mover selección</translation>
    </message>
    <message>
        <source>FAV &amp;Groups</source>
        <translation>&amp;Grupos FAV</translation>
    </message>
    <message>
        <source>FAV Groups</source>
        <translation>Grupos FAV</translation>
    </message>
    <message>
        <source>&amp;Columns</source>
        <translation>&amp;Columnas</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
</context>
<context>
    <name>CModifyTPList</name>
    <message>
        <source>%1--Transponder List</source>
        <translation>%1--Lista de transpondedores</translation>
    </message>
    <message>
        <source>Transponders</source>
        <translation>Transpondedores</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Del</source>
        <translation>Borrar</translation>
    </message>
</context>
<context>
    <name>CMoveDlg</name>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>From</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Hasta</translation>
    </message>
</context>
<context>
    <name>COrderCommands</name>
    <message>
        <source>SDX Files and Order Lists (*.sdx *.txt);;SDX Files (*.sdx);;Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Archivos SDX y listas de orden (*.sdx *.txt);;Archivos SDX (*.sdx);;Listas de orden (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Order Lists (*.txt);;All Files (*.*)</source>
        <translation>Listas de orden (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Apply Order From</source>
        <translation>Aplicar orden desde</translation>
    </message>
    <message>
        <source>Export Order</source>
        <translation>Exportar orden</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>¡No se puede escribir el archivo!
</translation>
    </message>
</context>
<context>
    <name>CRenameFAVNameDlg</name>
    <message>
        <source>Rename Favorite Group</source>
        <translation>Renombrar grupo de favoritos</translation>
    </message>
    <message>
        <source>New Favorite Group Name:</source>
        <translation>Nuevo nombre del grupo de favoritos:</translation>
    </message>
    <message>
        <source>New Favorite Group Name</source>
        <translation>Nuevo nombre del grupo de favoritos</translation>
    </message>
</context>
<context>
    <name>CSatelliteChoiceDlg</name>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Buscar:</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>name or position, e.g. Astra or 19.2E</source>
        <translation>nombre o posición, p. ej. Astra o 19.2E</translation>
    </message>
    <message>
        <source>Satellites: check the ones to load</source>
        <translation>Satélites: marque los que desea cargar</translation>
    </message>
    <message>
        <source>Check &amp;All Shown</source>
        <translation>Marcar &amp;todos los mostrados</translation>
    </message>
    <message>
        <source>Check &amp;None</source>
        <translation>&amp;Desmarcar todos</translation>
    </message>
    <message>
        <source>%1 checked, %2 of %3 shown</source>
        <translation>%1 marcados, %2 de %3 mostrados</translation>
    </message>
</context>
<context>
    <name>CSatelliteDlg</name>
    <message>
        <source>Satellite Parameters</source>
        <translation>Parámetros del satélite</translation>
    </message>
    <message>
        <source>Satellite Name</source>
        <translation>Nombre del satélite</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Transpondedor</translation>
    </message>
    <message>
        <source>LNB Type</source>
        <translation>Tipo de LNB</translation>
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
        <translation>Ángulo del satélite</translation>
    </message>
    <message>
        <source>Satellite direction</source>
        <translation>Dirección del satélite</translation>
    </message>
    <message>
        <source>Tuner</source>
        <translation>Sintonizador</translation>
    </message>
    <message>
        <source>Satellite &amp;Name</source>
        <translation>&amp;Nombre del satélite</translation>
    </message>
    <message>
        <source>&amp;Transponder</source>
        <translation>&amp;Transpondedor</translation>
    </message>
    <message>
        <source>&amp;LNB Type</source>
        <translation>Tipo de &amp;LNB</translation>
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
        <translation>Án&amp;gulo del satélite</translation>
    </message>
    <message>
        <source>Satellite d&amp;irection</source>
        <translation>D&amp;irección del satélite</translation>
    </message>
    <message>
        <source>Tuner </source>
        <translation>Sintonizador </translation>
    </message>
</context>
<context>
    <name>CSatelliteTreeCommands</name>
    <message>
        <source>Add Antenna</source>
        <translation>Añadir antena</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Editar antena</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Mover antena</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Intercambiar antena</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Eliminar antena</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Modify Transponders</source>
        <translation>Modificar transpondedores</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message numerus="yes">
        <source>%n program(s) (%1 TV, %2 radio)</source>
        <translation>
            <numerusform>%n programa (%1 de TV, %2 de radio)</numerusform>
            <numerusform>%n programas (%1 de TV, %2 de radio)</numerusform>
        </translation>
    </message>
    <message>
        <source>Deleted with it: %1.</source>
        <translation>Se elimina con él: %1.</translation>
    </message>
    <message>
        <source>Deleted with it: %1, %2.</source>
        <translation>Se elimina con él: %1, %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transpondedor</numerusform>
            <numerusform>%n transpondedores</numerusform>
        </translation>
    </message>
    <message>
        <source>Are you sure to delete (%1) satellite?</source>
        <translation>¿Seguro que desea eliminar el satélite (%1)?</translation>
    </message>
    <message>
        <source>Are you sure to delete this transponder ?
</source>
        <translation>¿Seguro que desea eliminar este transpondedor?
</translation>
    </message>
</context>
<context>
    <name>CSelectChannelsDlg</name>
    <message>
        <source>Select by Criteria</source>
        <translation>Seleccionar por criterios</translation>
    </message>
    <message>
        <source>Select the channels that meet every criterion checked:</source>
        <translation>Seleccionar los canales que cumplan todos los criterios marcados:</translation>
    </message>
    <message>
        <source>&amp;Scrambled or free:</source>
        <translation>&amp;Codificado o libre:</translation>
    </message>
    <message>
        <source>Scrambled or free</source>
        <translation>Codificado o libre</translation>
    </message>
    <message>
        <source>Scrambled (CAS)</source>
        <translation>Codificado (CAS)</translation>
    </message>
    <message>
        <source>Free (FTA)</source>
        <translation>Libre (FTA)</translation>
    </message>
    <message>
        <source>&amp;Locked</source>
        <translation>&amp;Bloqueado</translation>
    </message>
    <message>
        <source>No &amp;video (video PID 8191)</source>
        <translation>Sin &amp;vídeo (PID de vídeo 8191)</translation>
    </message>
    <message>
        <source>No &amp;audio (no audio PID but 8191)</source>
        <translation>Sin &amp;audio (ningún PID de audio salvo 8191)</translation>
    </message>
    <message>
        <source>&amp;Empty name</source>
        <translation>&amp;Nombre vacío</translation>
    </message>
    <message>
        <source>On sa&amp;tellite:</source>
        <translation>En el &amp;satélite:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>On t&amp;ransponder:</source>
        <translation>En el &amp;transpondedor:</translation>
    </message>
    <message>
        <source>Transponder of the satellite chosen</source>
        <translation>Transpondedor del satélite elegido</translation>
    </message>
    <message>
        <source>In no &amp;favourite group</source>
        <translation>En ningún grupo de &amp;favoritos</translation>
    </message>
    <message>
        <source>On a transponder that does not e&amp;xist</source>
        <translation>En un transpondedor que no e&amp;xiste</translation>
    </message>
</context>
<context>
    <name>CTPDlg</name>
    <message>
        <source>TP Parameters(DVB-S)</source>
        <translation>Parámetros del TP (DVB-S)</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>Symbol rate</source>
        <translation>Tasa de símbolos</translation>
    </message>
    <message>
        <source>Polarisation</source>
        <translation>Polarización</translation>
    </message>
    <message>
        <source>FEC</source>
        <translation>FEC</translation>
    </message>
    <message>
        <source>&amp;Frequency</source>
        <translation>&amp;Frecuencia</translation>
    </message>
    <message>
        <source>&amp;Symbol rate</source>
        <translation>&amp;Tasa de símbolos</translation>
    </message>
    <message>
        <source>&amp;Polarisation</source>
        <translation>&amp;Polarización</translation>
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
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>Select File</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>TXT Files (*.txt);;All Files (*.*)</source>
        <translation>Archivos TXT (*.txt);;Todos los archivos (*.*)</translation>
    </message>
    <message>
        <source>Can not write file!
</source>
        <translation>¡No se puede escribir el archivo!
</translation>
    </message>
</context>
<context>
    <name>CTransponderImportDlg</name>
    <message>
        <source>not added: no DVB-S transponder</source>
        <translation>no se añade: ningún transpondedor DVB-S</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nuevo</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 actualizados)</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Cargar satélites</translation>
    </message>
    <message numerus="yes">
        <source>%n satellite(s)</source>
        <translation>
            <numerusform>%n satélite</numerusform>
            <numerusform>%n satélites</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n transponder(s)</source>
        <translation>
            <numerusform>%n transpondedor</numerusform>
            <numerusform>%n transpondedores</numerusform>
        </translation>
    </message>
    <message>
        <source>What each satellite gets</source>
        <translation>Qué recibe cada satélite</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>In the database</source>
        <translation>En la base de datos</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Añadidos</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservados</translation>
    </message>
    <message>
        <source>No longer listed</source>
        <translation>Ya no figuran</translation>
    </message>
    <message>
        <source>&amp;Delete the %1 no longer listed, with the %2 on them</source>
        <translation>&amp;Eliminar los %1 que ya no figuran, con los %2 que contienen</translation>
    </message>
    <message numerus="yes">
        <source>%n TV and radio program(s)</source>
        <translation>
            <numerusform>%n programa de TV y radio</numerusform>
            <numerusform>%n programas de TV y radio</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete the transponders no longer listed</source>
        <translation>Eliminar los transpondedores que ya no figuran</translation>
    </message>
    <message>
        <source>&amp;Load</source>
        <translation>&amp;Cargar</translation>
    </message>
    <message>
        <source> (kept)</source>
        <translation> (conservados)</translation>
    </message>
    <message>
        <source>Adds %1 and %2; keeps %3 (updating %4). %5 of the lists are left out: DVB-S2, 8PSK and higher, an FEC the receiver lacks, or values it cannot take.</source>
        <translation>Añade %1 y %2; conserva %3 (actualizando %4). Se descartan %5 de las listas: DVB-S2, 8PSK y superiores, un FEC que el receptor no tiene o valores que no admite.</translation>
    </message>
    <message>
        <source>Left out</source>
        <translation>Descartados</translation>
    </message>
    <message>
        <source>Left out for their values:</source>
        <translation>Descartados por sus valores:</translation>
    </message>
    <message>
        <source>Rows left out for their values</source>
        <translation>Filas descartadas por sus valores</translation>
    </message>
</context>
<context>
    <name>ChannelFindBar</name>
    <message numerus="yes">
        <source>%1 of %2 channel(s)</source>
        <translation>
            <numerusform>%1 de %2 canal</numerusform>
            <numerusform>%1 de %2 canales</numerusform>
        </translation>
    </message>
    <message>
        <source>Find channels</source>
        <translation>Buscar canales</translation>
    </message>
    <message>
        <source>Find:</source>
        <translation>Buscar:</translation>
    </message>
    <message>
        <source>Shows the channels whose name contains the text, or whose service id or a PID is the number typed</source>
        <translation>Muestra los canales cuyo nombre contiene el texto, o cuyo ID de servicio o algún PID es el número escrito</translation>
    </message>
    <message>
        <source>Name, service id or PID (Ctrl+F)</source>
        <translation>Nombre, ID de servicio o PID (Ctrl+F)</translation>
    </message>
    <message>
        <source>Channels shown</source>
        <translation>Canales mostrados</translation>
    </message>
</context>
<context>
    <name>ChannelListColumns</name>
    <message>
        <source>FAV Columns</source>
        <translation>Columnas FAV</translation>
    </message>
    <message>
        <source>FAV Group Columns</source>
        <translation>Columnas de grupos FAV</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>Reset Columns</source>
        <translation>Restablecer columnas</translation>
    </message>
</context>
<context>
    <name>Cli</name>
    <message>
        <source>expected FILE OUT [--names]</source>
        <translation>se esperaba ARCHIVO SALIDA [--names]</translation>
    </message>
    <message>
        <source>expected FILE --where CRITERION... OUT</source>
        <translation>se esperaba ARCHIVO --where CRITERIO... SALIDA</translation>
    </message>
    <message>
        <source>tv and radio choose a table only: name at least one other criterion</source>
        <translation>tv y radio solo eligen una tabla: indique al menos otro criterio</translation>
    </message>
    <message>
        <source>deleted %1 TV and %2 radio channels</source>
        <translation>eliminados %1 canales de TV y %2 de radio</translation>
    </message>
    <message>
        <source>tavrino-cli export-csv: FILE OUT.csv [--radio]
</source>
        <translation>tavrino-cli export-csv: ARCHIVO SALIDA.csv [--radio]
</translation>
    </message>
    <message>
        <source>Can not write the output!</source>
        <translation>¡No se puede escribir la salida!</translation>
    </message>
    <message>
        <source>standard output</source>
        <translation>salida estándar</translation>
    </message>
    <message>
        <source>Can not read the CSV file!</source>
        <translation>¡No se puede leer el archivo CSV!</translation>
    </message>
    <message>
        <source>The CSV file was not imported: nothing changed.</source>
        <translation>El archivo CSV no se importó: no ha cambiado nada.</translation>
    </message>
    <message>
        <source>%1 rows: %2 renamed, %3 moved, %4 changed, %5 channels not in the file (kept after the others), %6 rows skipped</source>
        <translation>%1 filas: %2 renombrados, %3 movidos, %4 modificados, %5 canales ausentes del archivo (conservados tras los demás), %6 filas omitidas</translation>
    </message>
    <message>
        <source>line %1 skipped: no channel with %2</source>
        <translation>línea %1 omitida: ningún canal con %2</translation>
    </message>
    <message>
        <source>%1 band: the file&apos;s name has no &quot; at &quot; before the position: nothing added</source>
        <translation>banda %1: el nombre del archivo no tiene « at » antes de la posición: no se añade nada</translation>
    </message>
    <message>
        <source>no %1-band rows in the page: no satellite added</source>
        <translation>la página no tiene filas de la banda %1: no se añade ningún satélite</translation>
    </message>
    <message numerus="yes">
        <source>added satellite %1 &quot;%2&quot; with %n transponder(s)</source>
        <translation>
            <numerusform>añadido el satélite %1 «%2» con %n transpondedor</numerusform>
            <numerusform>añadido el satélite %1 «%2» con %n transpondedores</numerusform>
        </translation>
    </message>
    <message>
        <source> (%1 rows skipped: the table is full)</source>
        <translation> (%1 filas omitidas: la tabla está llena)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-satxml FILE satellites.xml OUT [--position=19.2E]... [--delete-missing]
</source>
        <translation>Uso: tavrino-cli import-satxml ARCHIVO satellites.xml SALIDA [--position=19.2E]... [--delete-missing]
</translation>
    </message>
    <message>
        <source>--position takes a position such as 19.2E or 30.0W, not %1</source>
        <translation>--position requiere una posición como 19.2E o 30.0W, no %1</translation>
    </message>
    <message>
        <source>unknown option %1</source>
        <translation>opción desconocida %1</translation>
    </message>
    <message>
        <source>expected FILE, satellites.xml and OUT</source>
        <translation>se esperaba ARCHIVO, satellites.xml y SALIDA</translation>
    </message>
    <message>
        <source>No satellite at %1 in %2: nothing was imported.</source>
        <translation>No hay ningún satélite en %1 en %2: no se importó nada.</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli import-scan FILE SCANFILE... OUT [--delete-missing]
</source>
        <translation>Uso: tavrino-cli import-scan ARCHIVO TABLA... SALIDA [--delete-missing]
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
        <translation>Uso: tavrino-cli ORDEN ARGUMENTOS

Órdenes:
  info ARCHIVO       formato, juego de caracteres, recuentos y tamaños de la cabecera,
                     tamaños de las listas de favoritos
  export ARCHIVO SALIDA
                     el texto de la lista de canales como lo escribe Archivo &gt; Exportar TXT
  dump ARCHIVO SALIDA
                     el volcado de ajustes del receptor tal como lo contiene «log.txt»
  convert ENTRADA SALIDA
                     abre ENTRADA (limpiando los nombres y reconstruyendo los favoritos) y
                     la guarda en SALIDA
  new SALIDA         una base de datos nueva tal como la crea Archivo &gt; Nuevo
  import-html ARCHIVO PÁGINA SALIDA
                     abre ARCHIVO, importa los satélites de una página de listado guardada
                     PÁGINA como lo hace «Cargar satélite desde un archivo HTML» del editor,
                     y guarda en SALIDA
  import-scan ARCHIVO TABLA... SALIDA [--delete-missing]
                     abre ARCHIVO, incorpora los satélites de tablas de búsqueda DVB-S (como
                     /usr/share/dvb/dvb-s/Hotbird-13.0E) y guarda en SALIDA: un satélite
                     nuevo para cada posición que falta en la base de datos; en las que ya
                     tiene, se añaden los transpondedores que faltan y se conservan los
                     existentes (ID y programas se mantienen). Se descartan las filas DVB-S2
                     y los FEC que el receptor no tiene. Se informa de los transpondedores
                     que las tablas ya no contienen; --delete-missing los elimina con sus
                     programas
  import-satxml ARCHIVO satellites.xml SALIDA [--position=19.2E]... [--delete-missing]
                     lo mismo desde un archivo satellites.xml: los satélites de las
                     posiciones indicadas, o todos
  demo SALIDA        una base de datos de demostración para probar el editor: satélites,
                     transpondedores, canales y grupos de favoritos (nombres en el juego de
                     caracteres del idioma del sistema)
</translation>
    </message>
    <message>
        <source>  print FILE list OUT.pdf [--radio]
                     the whole TV (or radio) channel list as the editor prints it
  print FILE tree OUT.pdf
                     the tree with every node expanded as the editor prints it
</source>
        <translation>  print ARCHIVO list SALIDA.pdf [--radio]
                     toda la lista de canales de TV (o de radio) tal como la imprime el
                     editor
  print ARCHIVO tree SALIDA.pdf
                     el árbol con todos los nodos desplegados tal como lo imprime el editor
</translation>
    </message>
    <message>
        <source>tavrino-cli sort: expected FILE {az,za,tp,sat} [--radio] OUT</source>
        <translation>tavrino-cli sort: se esperaba ARCHIVO {az,za,tp,sat} [--radio] SALIDA</translation>
    </message>
    <message>
        <source>--backup takes off, one or a count from 1 to 99</source>
        <translation>--backup admite off, one o un número de 1 a 99</translation>
    </message>
    <message>
        <source>--backup applies to the commands that save</source>
        <translation>--backup solo vale para las órdenes que guardan</translation>
    </message>
    <message>
        <source>wrong number of arguments</source>
        <translation>número de argumentos incorrecto</translation>
    </message>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>added %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>añadidos %1 satélites, %2 transpondedores, %3 canales de TV y %4 de radio</translation>
    </message>
    <message>
        <source> (%1 favourite group entries)</source>
        <translation> (%1 entradas en grupos de favoritos)</translation>
    </message>
    <message>
        <source>already there: %1 satellites, %2 transponders, %3 TV and %4 radio channels</source>
        <translation>ya existentes: %1 satélites, %2 transpondedores, %3 canales de TV y %4 de radio</translation>
    </message>
    <message>
        <source>left out: %1 transponders on no satellite, %2 TV and %3 radio channels on no transponder</source>
        <translation>descartados: %1 transpondedores sin satélite, %2 canales de TV y %3 de radio sin transpondedor</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is no orbital position: write it like 19.2E or 30.0W</source>
        <translation>«%1» no es una posición orbital: escríbala como 19.2E o 30.0W</translation>
    </message>
    <message>
        <source>expected FILE OTHER OUT [--satellite=POS]... [--favourites]</source>
        <translation>se esperaba ARCHIVO OTRO SALIDA [--satellite=POS]... [--favourites]</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli merge FILE OTHER OUT [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explains every command)
</source>
        <translation>Uso: tavrino-cli merge ARCHIVO OTRO SALIDA [--satellite=POS]... [--favourites] [--backup=...]
(tavrino-cli --help explica cada orden)
</translation>
    </message>
    <message>
        <source>no satellite at %1 in %2</source>
        <translation>ningún satélite en %1 en %2</translation>
    </message>
    <message>
        <source>tavrino-cli print: FILE {list,tree} OUT.pdf [--radio]
</source>
        <translation>tavrino-cli print: ARCHIVO {list,tree} SALIDA.pdf [--radio]
</translation>
    </message>
    <message>
        <source>There is nothing to print: the list has no rows.
</source>
        <translation>No hay nada que imprimir: la lista no tiene filas.
</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n página</numerusform>
            <numerusform>%1: %n páginas</numerusform>
        </translation>
    </message>
    <message>
        <source>not added: no DVB-S transponder (%1 left out)</source>
        <translation>no se añade: ningún transpondedor DVB-S (%1 descartados)</translation>
    </message>
    <message>
        <source>new satellite %1, %2 added, %3 kept</source>
        <translation>satélite nuevo %1, %2 añadidos, %3 conservados</translation>
    </message>
    <message>
        <source>satellite %1, %2 added, %3 kept</source>
        <translation>satélite %1, %2 añadidos, %3 conservados</translation>
    </message>
    <message>
        <source> (%1 updated)</source>
        <translation> (%1 actualizados)</translation>
    </message>
    <message>
        <source>, %1 left out</source>
        <translation>, %1 descartados</translation>
    </message>
    <message>
        <source>, %1 no longer listed</source>
        <translation>, %1 ya no figuran</translation>
    </message>
    <message numerus="yes">
        <source> (deleted with %n program(s))</source>
        <translation>
            <numerusform> (eliminados con %n programa)</numerusform>
            <numerusform> (eliminados con %n programas)</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept; --delete-missing deletes them)</source>
        <translation> (conservados; --delete-missing los elimina)</translation>
    </message>
    <message>
        <source>Usage: tavrino-cli apply-order FILE REFERENCE OUT [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</source>
        <translation>Uso: tavrino-cli apply-order ARCHIVO REFERENCIA SALIDA [--names] [--no-favourites] [--no-locks] [--tv|--radio]
</translation>
    </message>
    <message>
        <source>--tv and --radio exclude each other: without either, both are applied</source>
        <translation>--tv y --radio se excluyen mutuamente: sin ninguno de los dos, se aplican ambos</translation>
    </message>
    <message>
        <source>expected FILE REFERENCE OUT</source>
        <translation>se esperaba ARCHIVO REFERENCIA SALIDA</translation>
    </message>
    <message numerus="yes">
        <source>%n member has no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n miembro no tiene entrada: un grupo admite como máximo 400 programas, entre TV y radio</numerusform>
            <numerusform>%n miembros no tienen entrada: un grupo admite como máximo 400 programas, entre TV y radio</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n members have no entry: a group lists at most 400 programs, TV and radio together</source>
        <translation>
            <numerusform>%n miembro no tiene entrada: un grupo admite como máximo 400 programas, entre TV y radio</numerusform>
            <numerusform>%n miembros no tienen entrada: un grupo admite como máximo 400 programas, entre TV y radio</numerusform>
        </translation>
    </message>
    <message>
        <source> (kept: rows of the list were left out for their values)</source>
        <translation> (conservados: se descartaron filas de la lista por sus valores)</translation>
    </message>
    <message>
        <source>left out: %1</source>
        <translation>descartado: %1</translation>
    </message>
    <message>
        <source>tavrino-cli import-csv: FILE IN.csv OUT.sdx [--radio] [--list]
</source>
        <translation>tavrino-cli import-csv: ARCHIVO ENTRADA.csv SALIDA.sdx [--radio] [--list]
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
        <translation>  sort ARCHIVO TIPO [--radio] SALIDA
                     ordena los programas de TV (o de radio) de ARCHIVO y guarda en SALIDA;
                     TIPO es az o za (por nombre), tp (por transpondedor) o sat (por
                     satélite)
  dedupe ARCHIVO SALIDA [--names]
                     elimina los canales duplicados de ARCHIVO y guarda en SALIDA: cada
                     canal de TV o de radio con el mismo ID de servicio en el mismo
                     transpondedor que uno anterior (--names: el mismo nombre en el mismo
                     transpondedor)
  delete ARCHIVO --where CRITERIO... SALIDA
                     elimina los canales de ARCHIVO que cumplen todos los CRITERIOS, guarda
                     en SALIDA:
                       scrambled, free      CAS o FTA
                       locked               bloqueado por el control parental
                       no-video, no-audio   PID de vídeo 8191; ningún PID de audio salvo 8191
                       empty-name           un nombre en blanco o sin nombre
                       satellite=N          en el satélite N (1, 2, ... según los numera el árbol)
                       transponder=ID       en el transpondedor con id ID (0-7999)
                       no-favourite         en ningún grupo de favoritos
                       orphan               en un transpondedor que no existe
                       tv, radio            solo de esa tabla (por defecto, de ambas)
                     Los grupos de favoritos pierden los canales
                     eliminados, como con Eliminar canal.
  compare A B        los satélites, transpondedores y canales de TV y de radio que solo
                     están en A, solo en B, y en ambos pero distintos; una última línea con
                     los recuentos
  merge ARCHIVO OTRO SALIDA [--satellite=POS]... [--favourites]
                     añade a ARCHIVO lo que OTRO tiene y a ARCHIVO le falta, guarda en
                     SALIDA; POS lo limita a los satélites de OTRO en esa posición (19.2E,
                     30.0W); --favourites pone los canales añadidos en sus grupos de
                     favoritos de OTRO
  export-csv ARCHIVO SALIDA.csv [--radio]
                     los programas de TV (o de radio) en el CSV de Archivo &gt; Exportar CSV
  import-csv ARCHIVO ENTRADA.csv SALIDA.sdx [--radio] [--list]
                     lee el archivo CSV de vuelta en los programas de TV (o de radio) de
                     ARCHIVO como hace Archivo &gt; Importar CSV y guarda en SALIDA; un archivo
                     rechazado indica su línea y el motivo, y no se guarda nada.
                     --list muestra cada cambio de nombre; los nombres que una hoja de cálculo
                     probablemente cambió se indican siempre
  apply-order ARCHIVO REFERENCIA SALIDA [--names] [--no-favourites] [--no-locks] [--tv|--radio]
                     pone los canales de ARCHIVO en el orden de REFERENCIA (una base de
                     datos o una lista de orden) y guarda en SALIDA: primero los canales
                     encontrados, en el orden de la referencia, con sus grupos de favoritos
                     y bloqueos parentales (--names: también sus nombres); indica cuántos
                     coincidieron
  export-order ARCHIVO SALIDA
                     el orden de ARCHIVO como lista de orden (texto UTF-8)

SALIDA puede ser - para la salida estándar (export, dump, export-csv y export-order).

Opciones de las órdenes que guardan (convert, new, dedupe, delete, merge, import-csv,
import-scan, import-satxml, apply-order):
  --backup=off       reemplaza SALIDA sin copia de seguridad (predeterminado)
  --backup=one       conserva la SALIDA anterior como SALIDA.bak
  --backup=N         conserva hasta N copias: SALIDA.bak la más reciente, luego
                     SALIDA.1.bak, SALIDA.2.bak, ...
Si no se puede hacer una copia de seguridad, SALIDA queda como estaba y no se guarda nada.

Los nombres se leen y escriben en el juego de caracteres que declara su archivo;
el idioma del sistema (LC_ALL, LC_MESSAGES o LANG) da el de una base de datos
nueva y el de un archivo que no declara ninguno, como en el editor.
</translation>
    </message>
    <message>
        <source>expected FILE, at least one SCANFILE and OUT</source>
        <translation>se esperaba ARCHIVO, al menos una TABLA y SALIDA</translation>
    </message>
</context>
<context>
    <name>CompareCommands</name>
    <message>
        <source>Co&amp;mpare With...</source>
        <translation>Comparar c&amp;on...</translation>
    </message>
    <message>
        <source>Open a second database read-only beside the list and mark what differs</source>
        <translation>Abre una segunda base de datos de solo lectura junto a la lista y marca lo que difiere</translation>
    </message>
    <message>
        <source>Close Compa&amp;rison</source>
        <translation>Cerrar &amp;la comparación</translation>
    </message>
    <message>
        <source>Close the database the list is compared with</source>
        <translation>Cierra la base de datos con la que se compara la lista</translation>
    </message>
    <message>
        <source>Copy to &amp;This Database</source>
        <translation>Copiar a &amp;esta base de datos</translation>
    </message>
    <message>
        <source>Copy the satellites, transponders or channels selected in the compared database into this one</source>
        <translation>Copia en esta base de datos los satélites, transpondedores o canales seleccionados en la base de datos comparada</translation>
    </message>
    <message>
        <source>Compare With</source>
        <translation>Comparar con</translation>
    </message>
    <message>
        <source>Compared Database</source>
        <translation>Base de datos comparada</translation>
    </message>
    <message>
        <source>Compared database</source>
        <translation>Base de datos comparada</translation>
    </message>
    <message>
        <source>This database has everything chosen already; nothing was copied</source>
        <translation>Esta base de datos ya tiene todo lo elegido; no se ha copiado nada</translation>
    </message>
    <message>
        <source>Copied to this database: satellites %1, transponders %2, TV channels %3, radio channels %4</source>
        <translation>Copiado a esta base de datos: satélites %1, transpondedores %2, canales de TV %3, canales de radio %4</translation>
    </message>
</context>
<context>
    <name>CompareMarks</name>
    <message>
        <source>Only in this database</source>
        <translation>Solo en esta base de datos</translation>
    </message>
    <message>
        <source>Only in the other database</source>
        <translation>Solo en la otra base de datos</translation>
    </message>
    <message>
        <source>Differs in: %1</source>
        <translation>Difiere en: %1</translation>
    </message>
    <message>
        <source>%1 only here, %2 only there, %3 different</source>
        <translation>%1 solo aquí, %2 solo allí, %3 distintos</translation>
    </message>
    <message>
        <source>Satellites: %1. Transponders: %2. TV: %3. Radio: %4.</source>
        <translation>Satélites: %1. Transpondedores: %2. TV: %3. Radio: %4.</translation>
    </message>
</context>
<context>
    <name>ComparePane</name>
    <message>
        <source>Compared database</source>
        <translation>Base de datos comparada</translation>
    </message>
    <message>
        <source>Compared with %1 (read-only)</source>
        <translation>Comparada con %1 (solo lectura)</translation>
    </message>
    <message>
        <source>Differences</source>
        <translation>Diferencias</translation>
    </message>
    <message>
        <source>TV or radio channels</source>
        <translation>Canales de TV o de radio</translation>
    </message>
    <message>
        <source>TV Channel</source>
        <translation>Canales de TV</translation>
    </message>
    <message>
        <source>Radio Channel</source>
        <translation>Canales de radio</translation>
    </message>
    <message>
        <source>Show only &amp;differences</source>
        <translation>Mostrar solo las &amp;diferencias</translation>
    </message>
    <message>
        <source>Show only differences</source>
        <translation>Mostrar solo las diferencias</translation>
    </message>
    <message>
        <source>Take &amp;favourite groups</source>
        <translation>Tomar los grupos de &amp;favoritos</translation>
    </message>
    <message>
        <source>Take favourite groups</source>
        <translation>Tomar los grupos de favoritos</translation>
    </message>
    <message>
        <source>Copied channels join the favourite groups they are in there</source>
        <translation>Los canales copiados entran en los grupos de favoritos en los que están allí</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Copiar a esta base de datos</translation>
    </message>
    <message>
        <source>Compared database tree</source>
        <translation>Árbol de la base de datos comparada</translation>
    </message>
    <message>
        <source>Compared database channel list</source>
        <translation>Lista de canales de la base de datos comparada</translation>
    </message>
</context>
<context>
    <name>DialogParts</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Please enter an integer.</source>
        <translation>Introduzca un número entero.</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Introduzca un número entero entre %1 y %2.</translation>
    </message>
    <message>
        <source>Please enter a number.</source>
        <translation>Introduzca un número.</translation>
    </message>
    <message>
        <source>Please enter a number between %1 and %2.</source>
        <translation>Introduzca un número entre %1 y %2.</translation>
    </message>
</context>
<context>
    <name>FilePrompts</name>
    <message>
        <source>This file exists</source>
        <translation>El archivo ya existe</translation>
    </message>
    <message>
        <source>%1 already exists. Do you want to replace it？</source>
        <translation>%1 ya existe. ¿Desea reemplazarlo?</translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>Merge</source>
        <translation>Combinar</translation>
    </message>
    <message>
        <source>Load Satellites</source>
        <translation>Cargar satélites</translation>
    </message>
    <message>
        <source>Delete Duplicate Channels</source>
        <translation>Eliminar canales duplicados</translation>
    </message>
    <message>
        <source>Delete Channels by Criteria</source>
        <translation>Eliminar canales por criterios</translation>
    </message>
    <message>
        <source>Import CSV</source>
        <translation>Importar CSV</translation>
    </message>
    <message>
        <source>Channels are full,can&apos;t append</source>
        <translation>La lista de canales está llena; no se pueden añadir más</translation>
    </message>
    <message>
        <source>Infomation</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Favor are full, can not store more favor</source>
        <translation>Los favoritos están llenos; no caben más</translation>
    </message>
    <message>
        <source>Add channel to favor fail! error: %d</source>
        <translation>¡No se pudo añadir el canal a favoritos! Error: %d</translation>
    </message>
    <message>
        <source>Are you sure to delete channel ?</source>
        <translation>¿Seguro que desea eliminar el canal?</translation>
    </message>
    <message>
        <source>Out of Range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>Add Channel</source>
        <translation>Añadir canal</translation>
    </message>
    <message>
        <source>Edit Channel</source>
        <translation>Editar canal</translation>
    </message>
    <message>
        <source>Delete Channel</source>
        <translation>Eliminar canal</translation>
    </message>
    <message>
        <source>Move Channel</source>
        <translation>Mover canal</translation>
    </message>
    <message>
        <source>Add Channel to FAV Group</source>
        <translation>Añadir canal al grupo FAV</translation>
    </message>
    <message>
        <source>There is no channel to export!</source>
        <translation>¡No hay ningún canal que exportar!</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>FTA/CAS</source>
        <translation>FTA/CAS</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Bloqueo</translation>
    </message>
    <message>
        <source>Video PID</source>
        <translation>PID vídeo</translation>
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
        <translation>Ordenar canales A---&gt;Z</translation>
    </message>
    <message>
        <source>Sort Channel Z---&gt;A</source>
        <translation>Ordenar canales Z---&gt;A</translation>
    </message>
    <message>
        <source>Sort Channel by Transponder</source>
        <translation>Ordenar canales por transpondedor</translation>
    </message>
    <message>
        <source>Sort Channel by Satellite</source>
        <translation>Ordenar canales por satélite</translation>
    </message>
    <message>
        <source>Sort Channel</source>
        <translation>Ordenar canales</translation>
    </message>
    <message>
        <source>Copy to This Database</source>
        <translation>Copiar a esta base de datos</translation>
    </message>
    <message>
        <source>Demo Database</source>
        <translation>Base de datos de demostración</translation>
    </message>
    <message>
        <source>All Services</source>
        <translation>Todos los servicios</translation>
    </message>
    <message>
        <source>Antenna</source>
        <translation>Antena</translation>
    </message>
    <message>
        <source>Channel List</source>
        <translation>Lista de canales</translation>
    </message>
    <message>
        <source>FAV List</source>
        <translation>Lista FAV</translation>
    </message>
    <message>
        <source>Rename FAV Group Name</source>
        <translation>Renombrar grupo FAV</translation>
    </message>
    <message>
        <source>Load Satellite from html file</source>
        <translation>Cargar satélite desde un archivo HTML</translation>
    </message>
    <message>
        <source>Can&apos;t open file !</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>No transponder found in this file !</source>
        <translation>¡No se encontró ningún transpondedor en este archivo!</translation>
    </message>
    <message>
        <source>Add Antenna</source>
        <translation>Añadir antena</translation>
    </message>
    <message>
        <source>Edit Antenna</source>
        <translation>Editar antena</translation>
    </message>
    <message>
        <source>Move Antenna</source>
        <translation>Mover antena</translation>
    </message>
    <message>
        <source>Swap Antenna</source>
        <translation>Intercambiar antena</translation>
    </message>
    <message>
        <source>Delete Antenna</source>
        <translation>Eliminar antena</translation>
    </message>
    <message>
        <source>Satellites are full,can&apos;t append the satellite</source>
        <translation>La lista de satélites está llena; no se puede añadir el satélite</translation>
    </message>
    <message>
        <source>Out ot range</source>
        <translation>Fuera de rango</translation>
    </message>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Este archivo no es válido; seleccione otro.</translation>
    </message>
    <message>
        <source>Can&apos;t not open the file!</source>
        <translation>¡No se puede abrir el archivo!</translation>
    </message>
    <message>
        <source>Can not save file!</source>
        <translation>¡No se puede guardar el archivo!</translation>
    </message>
    <message>
        <source>Delete Transponder</source>
        <translation>Eliminar transpondedor</translation>
    </message>
    <message>
        <source>Transponder are full</source>
        <translation>La lista de transpondedores está llena</translation>
    </message>
    <message>
        <source>Tp is already exist</source>
        <translation>El transpondedor ya existe</translation>
    </message>
    <message>
        <source>Add Transponder</source>
        <translation>Añadir transpondedor</translation>
    </message>
    <message>
        <source>Edit Transponder</source>
        <translation>Editar transpondedor</translation>
    </message>
    <message>
        <source>The transponder list cannot be read: nothing was imported.</source>
        <translation>No se puede leer la lista de transpondedores: no se importó nada.</translation>
    </message>
    <message>
        <source>%1 selected: the same service id on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 seleccionados: el mismo ID de servicio en el mismo transpondedor que un canal anterior. El primer canal de cada grupo no se selecciona.</translation>
    </message>
    <message>
        <source>%1 selected: the same name on the same transponder as an earlier channel. The first channel of each set is not selected.</source>
        <translation>%1 seleccionados: el mismo nombre en el mismo transpondedor que un canal anterior. El primer canal de cada grupo no se selecciona.</translation>
    </message>
    <message>
        <source>%1 selected.</source>
        <translation>%1 seleccionados.</translation>
    </message>
    <message>
        <source>Delete Channel deletes them; Move Channel and a drop on a FAV group take them too.</source>
        <translation>«Eliminar canal» los elimina; «Mover canal» y soltarlos sobre un grupo FAV también actúan sobre todos ellos.</translation>
    </message>
    <message>
        <source>No duplicate channels found.</source>
        <translation>No se encontraron canales duplicados.</translation>
    </message>
    <message>
        <source>No channel meets the criteria.</source>
        <translation>Ningún canal cumple los criterios.</translation>
    </message>
    <message>
        <source>The file was not imported: nothing changed.</source>
        <translation>El archivo no se importó: no ha cambiado nada.</translation>
    </message>
    <message>
        <source>The file changes nothing in the %1 channels.</source>
        <translation>El archivo no cambia nada en los canales de %1.</translation>
    </message>
    <message>
        <source>Please enter a name.</source>
        <translation>Introduzca un nombre.</translation>
    </message>
    <message>
        <source>Do you want to save the database under another name?</source>
        <translation>¿Desea guardar la base de datos con otro nombre?</translation>
    </message>
    <message>
        <source>There is no printer. The pages were saved as
%1</source>
        <translation>No hay ninguna impresora. Las páginas se guardaron como
%1</translation>
    </message>
    <message>
        <source>Can not print!
%1</source>
        <translation>¡No se puede imprimir!
%1</translation>
    </message>
    <message>
        <source>Printing...</source>
        <translation>Imprimiendo...</translation>
    </message>
    <message>
        <source>Preparing the preview...</source>
        <translation>Preparando la vista previa...</translation>
    </message>
    <message>
        <source>Reading the saved listing page...</source>
        <translation>Leyendo la página de listado guardada...</translation>
    </message>
    <message>
        <source>Load Satellites from Scan Tables...</source>
        <translation>Cargar satélites desde tablas de búsqueda...</translation>
    </message>
    <message>
        <source>Load Satellites from satellites.xml...</source>
        <translation>Cargar satélites desde satellites.xml...</translation>
    </message>
    <message>
        <source>Apply Order</source>
        <translation>Aplicar orden</translation>
    </message>
    <message>
        <source>TV: %1 by key, %2 by name, %3 unmatched</source>
        <translation>TV: %1 por clave, %2 por nombre, %3 sin coincidencia</translation>
    </message>
    <message>
        <source>Radio: %1 by key, %2 by name, %3 unmatched</source>
        <translation>Radio: %1 por clave, %2 por nombre, %3 sin coincidencia</translation>
    </message>
    <message>
        <source>%1 favourite members have no entry in %2: a group lists at most 400 programs, TV and radio together. They keep their group, as after opening a database with more members than fit.</source>
        <translation>%1 miembros de favoritos no tienen entrada en %2: un grupo admite como máximo 400 programas, entre TV y radio. Conservan su grupo, como al abrir una base de datos con más miembros de los que caben.</translation>
    </message>
    <message>
        <source>Remove Channel from FAV Group</source>
        <translation>Quitar canal del grupo FAV</translation>
    </message>
    <message>
        <source>Rename Channel</source>
        <translation>Renombrar canal</translation>
    </message>
    <message>
        <source>Every free transponder id is named by a channel whose transponder is missing: nothing was added. Delete those channels first.</source>
        <translation>Cada id de transpondedor libre lo nombra un canal cuyo transpondedor falta: no se añadió nada. Elimine primero esos canales.</translation>
    </message>
    <message>
        <source>the fields are separated by tabs: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>los campos están separados por tabuladores: guarde el archivo con comas (,) o puntos y coma (;) como separadores</translation>
    </message>
    <message>
        <source>the fields are separated by &quot;%1&quot;: save the file with commas (,) or semicolons (;) as separators</source>
        <translation>los campos están separados por &quot;%1&quot;: guarde el archivo con comas (,) o puntos y coma (;) como separadores</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; -&gt; &quot;%3&quot;</source>
        <translation>línea %1: &quot;%2&quot; -&gt; &quot;%3&quot;</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number: a spreadsheet probably changed this name</source>
        <translation>línea %1: &quot;%2&quot; pasó a ser &quot;%3&quot;, un número: una hoja de cálculo probablemente cambió este nombre</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a date: a spreadsheet probably changed this name</source>
        <translation>línea %1: &quot;%2&quot; pasó a ser &quot;%3&quot;, una fecha: una hoja de cálculo probablemente cambió este nombre</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a percentage: a spreadsheet probably changed this name</source>
        <translation>línea %1: &quot;%2&quot; pasó a ser &quot;%3&quot;, un porcentaje: una hoja de cálculo probablemente cambió este nombre</translation>
    </message>
    <message>
        <source>line %1: &quot;%2&quot; became &quot;%3&quot;, a number in E notation: a spreadsheet probably changed this name</source>
        <translation>línea %1: &quot;%2&quot; pasó a ser &quot;%3&quot;, un número en notación E: una hoja de cálculo probablemente cambió este nombre</translation>
    </message>
    <message>
        <source>line %1: the formula &quot;%2&quot; became &quot;%3&quot;: a spreadsheet probably took it for a formula and wrote its result</source>
        <translation>línea %1: la fórmula &quot;%2&quot; pasó a ser &quot;%3&quot;: una hoja de cálculo probablemente la tomó por una fórmula y escribió su resultado</translation>
    </message>
    <message>
        <source>Central European</source>
        <translation>Europa central</translation>
    </message>
    <message>
        <source>Cyrillic</source>
        <translation>Cirílico</translation>
    </message>
    <message>
        <source>Arabic</source>
        <translation>Árabe</translation>
    </message>
    <message>
        <source>Greek</source>
        <translation>Griego</translation>
    </message>
    <message>
        <source>Turkish</source>
        <translation>Turco</translation>
    </message>
    <message>
        <source>Thai</source>
        <translation>Tailandés</translation>
    </message>
    <message>
        <source>Western European with the euro sign</source>
        <translation>Europa occidental con el signo del euro</translation>
    </message>
    <message>
        <source>Simplified Chinese</source>
        <translation>Chino simplificado</translation>
    </message>
    <message>
        <source>Western European</source>
        <translation>Europa occidental</translation>
    </message>
    <message>
        <source>The names&apos; character set, %2, has no place for %1. Please type the name without it.</source>
        <translation>El juego de caracteres de los nombres, %2, no tiene lugar para %1. Escriba el nombre sin ese carácter.</translation>
    </message>
</context>
<context>
    <name>NamesCharTableMenu</name>
    <message>
        <source>&amp;Names&apos; Character Set</source>
        <translation>Juego de caracteres de los &amp;nombres</translation>
    </message>
    <message>
        <source>Names&apos; Character Set</source>
        <translation>Juego de caracteres de los nombres</translation>
    </message>
    <message>
        <source>Read the names of this file in another character set, for a file whose names were written in another set than it declares</source>
        <translation>Leer los nombres de este archivo en otro juego de caracteres, para un archivo cuyos nombres se escribieron en un juego distinto del que declara</translation>
    </message>
    <message>
        <source>As the File &amp;Declares</source>
        <translation>Como &amp;declara el archivo</translation>
    </message>
    <message>
        <source>As the File &amp;Declares: %1</source>
        <translation>Como &amp;declara el archivo: %1</translation>
    </message>
    <message>
        <source>As the File &amp;Declares (None: the System Language&apos;s %1)</source>
        <translation>Como &amp;declara el archivo (ninguno: %1 del idioma del sistema)</translation>
    </message>
</context>
<context>
    <name>PrintJob</name>
    <message>
        <source>PAGE %1</source>
        <translation>PÁGINA %1</translation>
    </message>
</context>
<context>
    <name>QPrintPreviewDialog</name>
    <message>
        <source>Show facing pages</source>
        <translation>Mostrar páginas enfrentadas</translation>
    </message>
</context>
<context>
    <name>QProgressDialog</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TransponderLists</name>
    <message>
        <source>&lt;%1&gt; has no %2</source>
        <translation>&lt;%1&gt; no tiene %2</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 is not a whole number: &quot;%3&quot;</source>
        <translation>&lt;%1&gt; %2 no es un número entero: &quot;%3&quot;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; %2 %3 is out of range (%4 to %5)</source>
        <translation>&lt;%1&gt; %2 %3 está fuera de rango (%4 a %5)</translation>
    </message>
    <message>
        <source>the file holds &lt;%1&gt;, not &lt;satellites&gt;</source>
        <translation>el archivo contiene &lt;%1&gt;, no &lt;satellites&gt;</translation>
    </message>
    <message>
        <source>the block has no %1</source>
        <translation>el bloque no tiene %1</translation>
    </message>
    <message>
        <source>%1 is given twice in the block</source>
        <translation>%1 aparece dos veces en el bloque</translation>
    </message>
    <message>
        <source>%1 is not a whole number: &quot;%2&quot;</source>
        <translation>%1 no es un número entero: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>unknown polarisation &quot;%1&quot;</source>
        <translation>polarización desconocida &quot;%1&quot;</translation>
    </message>
    <message>
        <source>unknown FEC &quot;%1&quot;</source>
        <translation>FEC desconocido &quot;%1&quot;</translation>
    </message>
    <message>
        <source>the file&apos;s name &quot;%1&quot; does not end in an orbital position such as -19.2E</source>
        <translation>el nombre del archivo &quot;%1&quot; no termina en una posición orbital como -19.2E</translation>
    </message>
    <message>
        <source>the block header has no closing ]</source>
        <translation>la cabecera del bloque no tiene ] de cierre</translation>
    </message>
    <message>
        <source>not a KEY = VALUE line</source>
        <translation>no es una línea KEY = VALUE</translation>
    </message>
    <message>
        <source>%1 comes before the first [CHANNEL] line</source>
        <translation>%1 aparece antes de la primera línea [CHANNEL]</translation>
    </message>
    <message>
        <source>the table has no [CHANNEL] block</source>
        <translation>la tabla no tiene ningún bloque [CHANNEL]</translation>
    </message>
    <message>
        <source>the frequency %1 is outside 2000 to 20000 MHz</source>
        <translation>la frecuencia %1 está fuera de 2000 a 20000 MHz</translation>
    </message>
    <message>
        <source>the symbol rate %1 is outside 501 to 45000 kS/s</source>
        <translation>la tasa de símbolos %1 está fuera de 501 a 45000 kS/s</translation>
    </message>
    <message>
        <source>line %1: %2</source>
        <translation>línea %1: %2</translation>
    </message>
    <message>
        <source>%1, line %2: %3</source>
        <translation>%1, línea %2: %3</translation>
    </message>
    <message>
        <source>an &amp; that starts no entity such as &amp;amp;</source>
        <translation>un &amp; que no inicia ninguna entidad como &amp;amp;</translation>
    </message>
    <message>
        <source>unknown entity &amp;%1;</source>
        <translation>entidad desconocida &amp;%1;</translation>
    </message>
    <message>
        <source>text after the root element</source>
        <translation>texto después del elemento raíz</translation>
    </message>
    <message>
        <source>text before the root element</source>
        <translation>texto antes del elemento raíz</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; that starts no tag</source>
        <translation>un &apos;&lt;&apos; que no inicia ninguna etiqueta</translation>
    </message>
    <message>
        <source>a second root element &lt;%1&gt;</source>
        <translation>un segundo elemento raíz &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is nested deeper than %2 elements</source>
        <translation>&lt;%1&gt; está anidado a más de %2 elementos de profundidad</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;%1&gt;</source>
        <translation>el archivo termina dentro de la etiqueta &lt;%1&gt;</translation>
    </message>
    <message>
        <source>&lt;%1&gt; has more than %2 attributes</source>
        <translation>&lt;%1&gt; tiene más de %2 atributos</translation>
    </message>
    <message>
        <source>a malformed attribute in &lt;%1&gt;</source>
        <translation>un atributo mal formado en &lt;%1&gt;</translation>
    </message>
    <message>
        <source>the attribute %1 has no value</source>
        <translation>el atributo %1 no tiene valor</translation>
    </message>
    <message>
        <source>the value of %1 is not in quotes</source>
        <translation>el valor de %1 no está entre comillas</translation>
    </message>
    <message>
        <source>a &apos;&lt;&apos; in the value of %1</source>
        <translation>un &apos;&lt;&apos; en el valor de %1</translation>
    </message>
    <message>
        <source>the attribute %1 is given twice</source>
        <translation>el atributo %1 aparece dos veces</translation>
    </message>
    <message>
        <source>a malformed end tag</source>
        <translation>una etiqueta de cierre mal formada</translation>
    </message>
    <message>
        <source>the file ends inside the tag &lt;/%1&gt;</source>
        <translation>el archivo termina dentro de la etiqueta &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>a malformed end tag &lt;/%1&gt;</source>
        <translation>una etiqueta de cierre mal formada &lt;/%1&gt;</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes no element</source>
        <translation>&lt;/%1&gt; no cierra ningún elemento</translation>
    </message>
    <message>
        <source>&lt;/%1&gt; closes &lt;%2&gt; of line %3</source>
        <translation>&lt;/%1&gt; cierra &lt;%2&gt; de la línea %3</translation>
    </message>
    <message>
        <source>the file ends inside a &lt;? ?&gt; instruction</source>
        <translation>el archivo termina dentro de una instrucción &lt;? ?&gt;</translation>
    </message>
    <message>
        <source>the file ends inside a comment</source>
        <translation>el archivo termina dentro de un comentario</translation>
    </message>
    <message>
        <source>a CDATA section outside the root element</source>
        <translation>una sección CDATA fuera del elemento raíz</translation>
    </message>
    <message>
        <source>the file ends inside a CDATA section</source>
        <translation>el archivo termina dentro de una sección CDATA</translation>
    </message>
    <message>
        <source>a DOCTYPE after the root element</source>
        <translation>un DOCTYPE después del elemento raíz</translation>
    </message>
    <message>
        <source>a DOCTYPE with declarations of its own, which is not read</source>
        <translation>un DOCTYPE con declaraciones propias, que no se lee</translation>
    </message>
    <message>
        <source>the file ends inside the DOCTYPE</source>
        <translation>el archivo termina dentro del DOCTYPE</translation>
    </message>
    <message>
        <source>unknown markup &lt;!</source>
        <translation>marcado desconocido &lt;!</translation>
    </message>
    <message>
        <source>the file ends inside &lt;%1&gt; of line %2</source>
        <translation>el archivo termina dentro de &lt;%1&gt; de la línea %2</translation>
    </message>
    <message>
        <source>the file holds no element</source>
        <translation>el archivo no contiene ningún elemento</translation>
    </message>
</context>
</TS>
