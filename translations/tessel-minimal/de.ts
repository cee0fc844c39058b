<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tessel-minimal</name>
    <message>
        <source>Insert &amp;Greeting</source>
        <translation>&amp;Gruß einfügen</translation>
    </message>
    <message>
        <source>Hello!</source>
        <translation>Hallo!</translation>
    </message>
    <message>
        <source>Your names</source>
        <comment>NAME OF TRANSLATORS</comment>
        <translation>Tessel-Übersetzungsteam</translation>
    </message>
    <message>
        <source>Your emails</source>
        <comment>EMAIL OF TRANSLATORS</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
