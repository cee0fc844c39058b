<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tst-i18n</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>@action:inmenu</comment>
        <translation>Öffnen (im Menü)</translation>
    </message>
    <message>
        <source>Only German</source>
        <translation>Nur Deutsch</translation>
    </message>
    <message>
        <source>Open &lt;filename&gt;%1&lt;/filename&gt;</source>
        <translation>&lt;filename&gt;%1&lt;/filename&gt; öffnen</translation>
    </message>
    <message numerus="yes">
        <source>%1 file</source>
        <comment>@info</comment>
        <translation>
            <numerusform>%1 Datei</numerusform>
            <numerusform>%1 Dateien</numerusform>
        </translation>
    </message>
</context>
</TS>
