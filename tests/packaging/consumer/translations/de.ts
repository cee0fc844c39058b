<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>consumer</name>
    <message>
        <source>&amp;Greet</source>
        <translation>&amp;Grüßen</translation>
    </message>
</context>
</TS>
