<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- A fixture for the command-line tool's translation test: a few of its texts in German. -->
<TS version="2.1" language="de">
<context>
    <name>Cli</name>
    <message>
        <source>unknown command &quot;%1&quot;</source>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n page(s)</source>
        <translation>
            <numerusform>%1: %n Seite</numerusform>
            <numerusform>%1: %n Seiten</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Messages</name>
    <message>
        <source>This file is not a correct file,please select another!</source>
        <translation>Diese Datei ist keine gültige Datenbank, bitte eine andere wählen!</translation>
    </message>
</context>
</TS>
