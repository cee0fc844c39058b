<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_GB" sourcelanguage="en">
<context>
    <name>tst-i18n</name>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
</context>
</TS>
