<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tessel-demo</name>
    <message>
        <source>Type here. Select some text and switch on the plug-ins in Settings &gt; Plugins to transform or count it.</source>
        <translation>Schreiben Sie hier. Wählen Sie Text aus und schalten Sie unter Einstellungen &gt; Erweiterungen die Erweiterungen ein, um ihn umzuwandeln oder zu zählen.</translation>
    </message>
    <message>
        <source>Tessel Demo</source>
        <translation>Tessel-Demo</translation>
    </message>
    <message>
        <source>&amp;Wrap Lines</source>
        <translation>Zeilen &amp;umbrechen</translation>
    </message>
    <message>
        <source>Wraps long lines at the window&apos;s edge</source>
        <translation>Bricht lange Zeilen am Fensterrand um</translation>
    </message>
    <message>
        <source>&amp;Text Transform</source>
        <translation>&amp;Textumwandlung</translation>
    </message>
    <message>
        <source>Adds case changing commands to the Edit menu and a toolbar</source>
        <translation>Fügt dem Menü „Bearbeiten“ Befehle für Groß- und Kleinschreibung und eine Werkzeugleiste hinzu</translation>
    </message>
    <message>
        <source>&amp;Word Count</source>
        <translation>&amp;Wortzählung</translation>
    </message>
    <message>
        <source>Adds a Tools menu that counts words</source>
        <translation>Fügt ein Menü „Extras“ hinzu, das Wörter zählt</translation>
    </message>
    <message>
        <source>Open File</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save File As</source>
        <translation>Datei speichern unter</translation>
    </message>
    <message>
        <source>Could not open %1:
%2</source>
        <translation>%1 kann nicht geöffnet werden:
%2</translation>
    </message>
    <message>
        <source>%1 is not a UTF-8 text file.</source>
        <translation>%1 ist keine UTF-8-Textdatei.</translation>
    </message>
    <message>
        <source>Could not save %1:
%2</source>
        <translation>%1 kann nicht gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>Save File</source>
        <translation>Datei speichern</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>The document &quot;%1&quot; has been modified.
Do you want to save your changes or discard them?</source>
        <translation>Das Dokument „%1“ wurde geändert.
Möchten Sie die Änderungen speichern oder verwerfen?</translation>
    </message>
    <message>
        <source>Unsaved Changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>A small editor showing the Tessel library.</source>
        <translation>Ein kleiner Editor, der die Tessel-Bibliothek vorführt.</translation>
    </message>
    <message>
        <source>Start with both plug-ins switched on.</source>
        <translation>Mit beiden Erweiterungen eingeschaltet starten.</translation>
    </message>
    <message>
        <source>Render the window into the PNG file &lt;file&gt; and exit.</source>
        <translation>Das Fenster in die PNG-Datei &lt;file&gt; zeichnen und beenden.</translation>
    </message>
    <message>
        <source>Text Transform</source>
        <translation>Textumwandlung</translation>
    </message>
    <message numerus="yes">
        <source>The selection holds %1 word.</source>
        <comment>@info:status</comment>
        <extracomment>English plural: The selection holds %1 words.</extracomment>
        <translation>
            <numerusform>Die Auswahl enthält %1 Wort.</numerusform>
            <numerusform>Die Auswahl enthält %1 Wörter.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The text holds %1 word.</source>
        <comment>@info:status</comment>
        <extracomment>English plural: The text holds %1 words.</extracomment>
        <translation>
            <numerusform>Der Text enthält %1 Wort.</numerusform>
            <numerusform>Der Text enthält %1 Wörter.</numerusform>
        </translation>
    </message>
    <message>
        <source>Word Count</source>
        <translation>Wortzählung</translation>
    </message>
    <message>
        <source>&amp;Count Words</source>
        <translation>&amp;Wörter zählen</translation>
    </message>
    <message>
        <source>Counts the words of the selection, or of the whole text</source>
        <translation>Zählt die Wörter der Auswahl oder des ganzen Textes</translation>
    </message>
    <message>
        <source>&amp;Plugins</source>
        <translation>E&amp;rweiterungen</translation>
    </message>
    <message>
        <source>View Toolbar</source>
        <translation>Werkzeugleiste Ansicht</translation>
    </message>
    <message>
        <source>Text Transform Toolbar</source>
        <translation>Werkzeugleiste Textumwandlung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>Your names</source>
        <comment>NAME OF TRANSLATORS</comment>
        <translation>Tessel-Übersetzungsteam</translation>
    </message>
    <message>
        <source>Your emails</source>
        <comment>EMAIL OF TRANSLATORS</comment>
        <translation>i18n@tessel.example.org</translation>
    </message>
    <message>
        <source>Text Files (*.txt);;All Files (*)</source>
        <translation>Textdateien (*.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Changes the selected text to upper case</source>
        <translation>Wandelt den ausgewählten Text in Großbuchstaben um</translation>
    </message>
    <message>
        <source>To &amp;Upper Case</source>
        <translation>In &amp;Großbuchstaben</translation>
    </message>
    <message>
        <source>Changes the selected text to lower case</source>
        <translation>Wandelt den ausgewählten Text in Kleinbuchstaben um</translation>
    </message>
    <message>
        <source>To &amp;Lower Case</source>
        <translation>In Klei&amp;nbuchstaben</translation>
    </message>
    <message>
        <source>Capitalizes every word of the selected text</source>
        <translation>Schreibt jedes Wort des ausgewählten Textes groß</translation>
    </message>
    <message>
        <source>To &amp;Title Case</source>
        <translation>Wortanfänge gr&amp;oß</translation>
    </message>
    <message>
        <source>This hides the menu bar. Find Action (Ctrl+Alt+I) offers &quot;Show Menubar&quot; to bring it back.</source>
        <translation>Dadurch wird die Menüleiste ausgeblendet. „Aktion suchen“ (Strg+Alt+I) bietet „Menüleiste anzeigen“ an, um sie zurückzuholen.</translation>
    </message>
    <message>
        <source>This hides the menu bar. Press %1 to show it again.</source>
        <translation>Dadurch wird die Menüleiste ausgeblendet. Drücken Sie %1, um sie wieder anzuzeigen.</translation>
    </message>
    <message>
        <source>Menu Bar Hidden</source>
        <translation>Menüleiste ausgeblendet</translation>
    </message>
    <message>
        <source>Wrap long lines at the window&apos;s edge</source>
        <translation>Lange Zeilen am Fensterrand umbrechen</translation>
    </message>
    <message>
        <source>When this is on, lines longer than the window is wide continue on the next line on screen. The text itself does not change.</source>
        <translation>Wenn dies eingeschaltet ist, werden Zeilen, die länger als das Fenster breit sind, auf dem Bildschirm in der nächsten Zeile fortgesetzt. Der Text selbst ändert sich nicht.</translation>
    </message>
    <message>
        <source>(c) 2026 The Tessel developers</source>
        <translation>© 2026 Die Tessel-Entwickler</translation>
    </message>
    <message>
        <source>Library and demo</source>
        <translation>Bibliothek und Demo</translation>
    </message>
    <message>
        <source>Testing and ideas</source>
        <translation>Tests und Ideen</translation>
    </message>
    <message>
        <source>Your names</source>
        <translation>Tessel-Übersetzungsteam</translation>
    </message>
    <message>
        <source>Your emails</source>
        <translation>i18n@tessel.example.org</translation>
    </message>
    <message>
        <source>Open &lt;count&gt; editor windows.</source>
        <translation>&lt;count&gt; Editorfenster öffnen.</translation>
    </message>
    <message>
        <source>Once the windows are shown, write their names, sizes and toolbars into &lt;file&gt;.</source>
        <translation>Sobald die Fenster angezeigt werden, ihre Namen, Größen und Werkzeugleisten in &lt;file&gt; schreiben.</translation>
    </message>
    <message>
        <source>With --screenshot: render &lt;what&gt; (window, shortcuts or toolbars) instead of the window.</source>
        <translation>Mit --screenshot: &lt;what&gt; (window, shortcuts oder toolbars) anstelle des Fensters zeichnen.</translation>
    </message>
    <message>
        <source>The Tessel developers</source>
        <translation>Die Tessel-Entwickler</translation>
    </message>
    <message>
        <source>Everyone who tried the demo</source>
        <translation>Alle, die die Demo ausprobiert haben</translation>
    </message>
</context>
</TS>
