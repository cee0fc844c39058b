<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>tessel5</name>
    <message>
        <source>The key sequence &apos;%1&apos; is ambiguous. Use &apos;Configure Keyboard Shortcuts&apos;
from the &apos;Settings&apos; menu to solve the ambiguity.
No action will be triggered.</source>
        <translation>Das Tastenkürzel „%1“ ist mehrdeutig. Verwenden Sie „Tastenkürzel festlegen“
im Menü „Einstellungen“, um die Mehrdeutigkeit aufzulösen.
Es wird keine Aktion ausgelöst.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>No text</source>
        <translation>Kein Text</translation>
    </message>
    <message>
        <source>Toolbars Shown</source>
        <translation>Angezeigte Werkzeugleisten</translation>
    </message>
    <message>
        <source>No licensing terms for this program have been specified.
Please check the documentation or the source for any
licensing terms.
</source>
        <translation>Für dieses Programm wurden keine Lizenzbedingungen angegeben.
Bitte suchen Sie in der Dokumentation oder im Quelltext
nach Lizenzbedingungen.
</translation>
    </message>
    <message>
        <source>Ambiguous shortcut detected</source>
        <comment>@title:window</comment>
        <translation>Mehrdeutiges Tastenkürzel erkannt</translation>
    </message>
    <message>
        <source>Custom</source>
        <comment>@item license</comment>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Not specified</source>
        <comment>@item license</comment>
        <translation>Nicht angegeben</translation>
    </message>
    <message>
        <source>Create new document</source>
        <comment>@info:tooltip</comment>
        <translation>Neues Dokument erstellen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <comment>@action</comment>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Create new document</source>
        <comment>@info:whatsthis</comment>
        <translation>Erstellt ein neues Dokument</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <comment>@info:tooltip</comment>
        <translation>Ein vorhandenes Dokument öffnen</translation>
    </message>
    <message>
        <source>&amp;Open…</source>
        <comment>@action</comment>
        <translation>Ö&amp;ffnen …</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <comment>@info:whatsthis</comment>
        <translation>Öffnet ein vorhandenes Dokument</translation>
    </message>
    <message>
        <source>Open a document which was recently opened</source>
        <comment>@info:tooltip</comment>
        <translation>Ein kürzlich geöffnetes Dokument öffnen</translation>
    </message>
    <message>
        <source>Open &amp;Recent</source>
        <comment>@action</comment>
        <translation>&amp;Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Open a document which was recently opened</source>
        <comment>@info:whatsthis</comment>
        <translation>Öffnet ein Dokument, das kürzlich geöffnet wurde</translation>
    </message>
    <message>
        <source>Save document</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>@action</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Saves the current document</source>
        <comment>@info:whatsthis</comment>
        <translation>Speichert das aktuelle Dokument</translation>
    </message>
    <message>
        <source>Save document under a new name</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument unter einem neuen Namen speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <comment>@action</comment>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Save the current document under a new name</source>
        <comment>@info:whatsthis</comment>
        <translation>Speichert das aktuelle Dokument unter einem neuen Namen</translation>
    </message>
    <message>
        <source>Revert unsaved changes made to document</source>
        <comment>@info:tooltip</comment>
        <translation>Ungespeicherte Änderungen am Dokument verwerfen</translation>
    </message>
    <message>
        <source>Re&amp;vert</source>
        <comment>@action</comment>
        <translation>Zu&amp;rücksetzen</translation>
    </message>
    <message>
        <source>Revert unsaved changes made to the document</source>
        <comment>@info:whatsthis</comment>
        <translation>Verwirft die ungespeicherten Änderungen am Dokument</translation>
    </message>
    <message>
        <source>Close document</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>@action</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the current document</source>
        <comment>@info:whatsthis</comment>
        <translation>Schließt das aktuelle Dokument</translation>
    </message>
    <message>
        <source>Print document</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument drucken</translation>
    </message>
    <message>
        <source>&amp;Print…</source>
        <comment>@action</comment>
        <translation>&amp;Drucken …</translation>
    </message>
    <message>
        <source>Print the current document</source>
        <comment>@info:whatsthis</comment>
        <translation>Druckt das aktuelle Dokument</translation>
    </message>
    <message>
        <source>Show a print preview of document</source>
        <comment>@info:tooltip</comment>
        <translation>Druckvorschau des Dokuments anzeigen</translation>
    </message>
    <message>
        <source>Print Previe&amp;w</source>
        <comment>@action</comment>
        <translation>Druck&amp;vorschau</translation>
    </message>
    <message>
        <source>Show a print preview of the current document</source>
        <comment>@info:whatsthis</comment>
        <translation>Zeigt eine Druckvorschau des aktuellen Dokuments</translation>
    </message>
    <message>
        <source>Send document by mail</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument per E-Mail versenden</translation>
    </message>
    <message>
        <source>&amp;Mail…</source>
        <comment>@action</comment>
        <translation>Per E-&amp;Mail versenden …</translation>
    </message>
    <message>
        <source>Send the current document by mail</source>
        <comment>@info:whatsthis</comment>
        <translation>Versendet das aktuelle Dokument per E-Mail</translation>
    </message>
    <message>
        <source>Quit application</source>
        <comment>@info:tooltip</comment>
        <translation>Anwendung beenden</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Quit the application</source>
        <comment>@info:whatsthis</comment>
        <translation>Beendet die Anwendung</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <comment>@info:tooltip</comment>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <comment>@action</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo the last action</source>
        <comment>@info:whatsthis</comment>
        <translation>Macht die letzte Aktion rückgängig</translation>
    </message>
    <message>
        <source>Redo last undone action</source>
        <comment>@info:tooltip</comment>
        <translation>Zuletzt rückgängig gemachte Aktion wiederherstellen</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <comment>@action</comment>
        <translation>Wieder&amp;herstellen</translation>
    </message>
    <message>
        <source>Redo the last undone action</source>
        <comment>@info:whatsthis</comment>
        <translation>Stellt die zuletzt rückgängig gemachte Aktion wieder her</translation>
    </message>
    <message>
        <source>Cut selection to clipboard</source>
        <comment>@info:tooltip</comment>
        <translation>Auswahl in die Zwischenablage ausschneiden</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <comment>@action</comment>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>Cut the selection to the clipboard</source>
        <comment>@info:whatsthis</comment>
        <translation>Schneidet die Auswahl in die Zwischenablage aus</translation>
    </message>
    <message>
        <source>Copy selection to clipboard</source>
        <comment>@info:tooltip</comment>
        <translation>Auswahl in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <comment>@action</comment>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Copy the selection to the clipboard</source>
        <comment>@info:whatsthis</comment>
        <translation>Kopiert die Auswahl in die Zwischenablage</translation>
    </message>
    <message>
        <source>Paste clipboard content</source>
        <comment>@info:tooltip</comment>
        <translation>Inhalt der Zwischenablage einfügen</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <comment>@action</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>Paste the content of the clipboard</source>
        <comment>@info:whatsthis</comment>
        <translation>Fügt den Inhalt der Zwischenablage ein</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <comment>@action</comment>
        <translation>A&amp;lles auswählen</translation>
    </message>
    <message>
        <source>Dese&amp;lect</source>
        <comment>@action</comment>
        <translation>Auswahl aufhe&amp;ben</translation>
    </message>
    <message>
        <source>&amp;Find…</source>
        <comment>@action</comment>
        <translation>&amp;Suchen …</translation>
    </message>
    <message>
        <source>Find &amp;Next</source>
        <comment>@action</comment>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find Pre&amp;vious</source>
        <comment>@action</comment>
        <translation>Rückwär&amp;ts suchen</translation>
    </message>
    <message>
        <source>&amp;Replace…</source>
        <comment>@action</comment>
        <translation>Erset&amp;zen …</translation>
    </message>
    <message>
        <source>View document at its actual size</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument in Originalgröße anzeigen</translation>
    </message>
    <message>
        <source>Zoom to &amp;Actual Size</source>
        <comment>@action</comment>
        <translation>&amp;Originalgröße</translation>
    </message>
    <message>
        <source>Zoom to fit page in window</source>
        <comment>@info:tooltip</comment>
        <translation>Seite in das Fenster einpassen</translation>
    </message>
    <message>
        <source>&amp;Fit to Page</source>
        <comment>@action</comment>
        <translation>&amp;Seite einpassen</translation>
    </message>
    <message>
        <source>Zoom to fit page width in window</source>
        <comment>@info:tooltip</comment>
        <translation>Seitenbreite in das Fenster einpassen</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Width</source>
        <comment>@action</comment>
        <translation>Seiten&amp;breite einpassen</translation>
    </message>
    <message>
        <source>Zoom to fit page height in window</source>
        <comment>@info:tooltip</comment>
        <translation>Seitenhöhe in das Fenster einpassen</translation>
    </message>
    <message>
        <source>Fit to Page &amp;Height</source>
        <comment>@action</comment>
        <translation>Seiten&amp;höhe einpassen</translation>
    </message>
    <message>
        <source>Zoom &amp;In</source>
        <comment>@action</comment>
        <translation>Ver&amp;größern</translation>
    </message>
    <message>
        <source>Zoom &amp;Out</source>
        <comment>@action</comment>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <source>Select zoom level</source>
        <comment>@info:tooltip</comment>
        <translation>Vergrößerungsstufe wählen</translation>
    </message>
    <message>
        <source>&amp;Zoom…</source>
        <comment>@action</comment>
        <translation>&amp;Zoomfaktor …</translation>
    </message>
    <message>
        <source>Refresh document</source>
        <comment>@info:tooltip</comment>
        <translation>Dokument aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Refresh</source>
        <comment>@action</comment>
        <translation>&amp;Aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Up</source>
        <comment>@action</comment>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>@action</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>@action</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Home</source>
        <comment>@action</comment>
        <translation>&amp;Startseite</translation>
    </message>
    <message>
        <source>Go to previous page</source>
        <comment>@info:tooltip</comment>
        <translation>Zur vorherigen Seite gehen</translation>
    </message>
    <message>
        <source>&amp;Previous Page</source>
        <comment>@action</comment>
        <translation>Vor&amp;herige Seite</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <comment>@info:tooltip</comment>
        <translation>Zur nächsten Seite gehen</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <comment>@action</comment>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Go To…</source>
        <comment>@action</comment>
        <translation>&amp;Gehe zu …</translation>
    </message>
    <message>
        <source>&amp;Go to Page…</source>
        <comment>@action</comment>
        <translation>Gehe zu Sei&amp;te …</translation>
    </message>
    <message>
        <source>&amp;Go to Line…</source>
        <comment>@action</comment>
        <translation>Gehe zu Ze&amp;ile …</translation>
    </message>
    <message>
        <source>Go to first page</source>
        <comment>@info:tooltip</comment>
        <translation>Zur ersten Seite gehen</translation>
    </message>
    <message>
        <source>&amp;First Page</source>
        <comment>@action</comment>
        <translation>&amp;Erste Seite</translation>
    </message>
    <message>
        <source>Go to last page</source>
        <comment>@info:tooltip</comment>
        <translation>Zur letzten Seite gehen</translation>
    </message>
    <message>
        <source>&amp;Last Page</source>
        <comment>@action</comment>
        <translation>&amp;Letzte Seite</translation>
    </message>
    <message>
        <source>&amp;Back in the Document</source>
        <comment>@action</comment>
        <translation>Zurück im Doku&amp;ment</translation>
    </message>
    <message>
        <source>&amp;Forward in the Document</source>
        <comment>@action</comment>
        <translation>Vorwärts im &amp;Dokument</translation>
    </message>
    <message>
        <source>&amp;Add Bookmark</source>
        <comment>@action</comment>
        <translation>Lesezeichen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Edit Bookmarks…</source>
        <comment>@action</comment>
        <translation>Lesezeichen &amp;bearbeiten …</translation>
    </message>
    <message>
        <source>Check spelling in document</source>
        <comment>@info:tooltip</comment>
        <translation>Rechtschreibung im Dokument prüfen</translation>
    </message>
    <message>
        <source>&amp;Spelling…</source>
        <comment>@action</comment>
        <translation>&amp;Rechtschreibung …</translation>
    </message>
    <message>
        <source>Show or hide menubar</source>
        <comment>@info:tooltip</comment>
        <translation>Menüleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show &amp;Menubar</source>
        <comment>@action</comment>
        <translation>&amp;Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>Show Menubar

Shows the menubar again after it has been hidden</source>
        <comment>@info:whatsthis</comment>
        <translation>Menüleiste anzeigen

Zeigt die Menüleiste wieder an, nachdem sie ausgeblendet wurde</translation>
    </message>
    <message>
        <source>Show or hide toolbar</source>
        <comment>@info:tooltip</comment>
        <translation>Werkzeugleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show &amp;Toolbar</source>
        <comment>@action</comment>
        <translation>Werkzeugleiste an&amp;zeigen</translation>
    </message>
    <message>
        <source>Show Toolbar

Shows the toolbar again after it has been hidden</source>
        <comment>@info:whatsthis</comment>
        <translation>Werkzeugleiste anzeigen

Zeigt die Werkzeugleiste wieder an, nachdem sie ausgeblendet wurde</translation>
    </message>
    <message>
        <source>Show or hide statusbar</source>
        <comment>@info:tooltip</comment>
        <translation>Statusleiste ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Show St&amp;atusbar</source>
        <comment>@action</comment>
        <translation>St&amp;atusleiste anzeigen</translation>
    </message>
    <message>
        <source>Show Statusbar

Shows the statusbar, which is the bar at the bottom of the window used for status information.</source>
        <comment>@info:whatsthis</comment>
        <translation>Statusleiste anzeigen

Zeigt die Statusleiste an, die Leiste am unteren Fensterrand für Statusinformationen.</translation>
    </message>
    <message>
        <source>&amp;Save Settings</source>
        <comment>@action</comment>
        <translation>Einstellungen &amp;speichern</translation>
    </message>
    <message>
        <source>Configure Keyboard S&amp;hortcuts…</source>
        <comment>@action</comment>
        <translation>&amp;Tastenkürzel festlegen …</translation>
    </message>
    <message>
        <source>&amp;Configure %1…</source>
        <comment>@action</comment>
        <translation>%1 &amp;einrichten …</translation>
    </message>
    <message>
        <source>Configure Tool&amp;bars…</source>
        <comment>@action</comment>
        <translation>&amp;Werkzeugleisten einrichten …</translation>
    </message>
    <message>
        <source>Configure &amp;Notifications…</source>
        <comment>@action</comment>
        <translation>&amp;Benachrichtigungen festlegen …</translation>
    </message>
    <message>
        <source>%1 &amp;Handbook</source>
        <comment>@action</comment>
        <translation>&amp;Handbuch zu %1</translation>
    </message>
    <message>
        <source>What&apos;s &amp;This?</source>
        <comment>@action</comment>
        <translation>&amp;Was ist das?</translation>
    </message>
    <message>
        <source>&amp;Report Bug…</source>
        <comment>@action</comment>
        <translation>&amp;Fehler melden …</translation>
    </message>
    <message>
        <source>&amp;About %1</source>
        <comment>@action</comment>
        <translation>Ü&amp;ber %1</translation>
    </message>
    <message>
        <source>About &amp;Orvan</source>
        <comment>@action</comment>
        <translation>Über &amp;Orvan</translation>
    </message>
    <message>
        <source>Tip of the &amp;Day</source>
        <comment>@action</comment>
        <translation>&amp;Tipp des Tages</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <comment>@action</comment>
        <translation>Lee&amp;ren</translation>
    </message>
    <message>
        <source>Display the window in full screen</source>
        <comment>@info:tooltip</comment>
        <translation>Das Fenster im Vollbildmodus anzeigen</translation>
    </message>
    <message>
        <source>F&amp;ull Screen Mode</source>
        <comment>@action</comment>
        <translation>&amp;Vollbildmodus</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>@action</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Configure &amp;Language…</source>
        <comment>@action</comment>
        <translation>Anwendungssprache &amp;festlegen …</translation>
    </message>
    <message>
        <source>Change the language of the application</source>
        <comment>@info:whatsthis</comment>
        <translation>Ändert die Sprache der Anwendung</translation>
    </message>
    <message>
        <source>&amp;Rename…</source>
        <comment>@action</comment>
        <translation>&amp;Umbenennen …</translation>
    </message>
    <message>
        <source>&amp;Move to Trash</source>
        <comment>@action</comment>
        <translation>In den &amp;Papierkorb werfen</translation>
    </message>
    <message>
        <source>Search the application&apos;s actions</source>
        <comment>@info:tooltip</comment>
        <translation>Die Aktionen der Anwendung durchsuchen</translation>
    </message>
    <message>
        <source>Find Action…</source>
        <comment>@action</comment>
        <translation>Aktion suchen …</translation>
    </message>
    <message>
        <source>&amp;Donate</source>
        <comment>@action</comment>
        <translation>&amp;Spenden</translation>
    </message>
    <message>
        <source>Save all documents</source>
        <comment>@info:tooltip</comment>
        <translation>Alle Dokumente speichern</translation>
    </message>
    <message>
        <source>Save All</source>
        <comment>@action</comment>
        <translation>Alle speichern</translation>
    </message>
    <message>
        <source>Revert unsaved changes made to all documents</source>
        <comment>@info:tooltip</comment>
        <translation>Ungespeicherte Änderungen an allen Dokumenten verwerfen</translation>
    </message>
    <message>
        <source>Revert All</source>
        <comment>@action</comment>
        <translation>Alle zurücksetzen</translation>
    </message>
    <message>
        <source>Close all documents</source>
        <comment>@info:tooltip</comment>
        <translation>Alle Dokumente schließen</translation>
    </message>
    <message>
        <source>Clos&amp;e All</source>
        <comment>@action</comment>
        <translation>A&amp;lle schließen</translation>
    </message>
    <message>
        <source>Start a new game</source>
        <comment>@info:tooltip</comment>
        <translation>Ein neues Spiel beginnen</translation>
    </message>
    <message>
        <source>Open a saved game</source>
        <comment>@info:tooltip</comment>
        <translation>Ein gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>&amp;Load…</source>
        <comment>@action</comment>
        <translation>&amp;Laden …</translation>
    </message>
    <message>
        <source>Open a recently saved game</source>
        <comment>@info:tooltip</comment>
        <translation>Ein kürzlich gespeichertes Spiel laden</translation>
    </message>
    <message>
        <source>Load &amp;Recent</source>
        <comment>@action</comment>
        <translation>&amp;Zuletzt gespeicherte laden</translation>
    </message>
    <message>
        <source>Restart the game</source>
        <comment>@info:tooltip</comment>
        <translation>Das Spiel neu starten</translation>
    </message>
    <message>
        <source>Restart &amp;Game</source>
        <comment>@action</comment>
        <translation>Spiel neu &amp;starten</translation>
    </message>
    <message>
        <source>Save the current game</source>
        <comment>@info:tooltip</comment>
        <translation>Das aktuelle Spiel speichern</translation>
    </message>
    <message>
        <source>Save the current game to another file</source>
        <comment>@info:tooltip</comment>
        <translation>Das aktuelle Spiel in eine andere Datei speichern</translation>
    </message>
    <message>
        <source>End the current game</source>
        <comment>@info:tooltip</comment>
        <translation>Das aktuelle Spiel beenden</translation>
    </message>
    <message>
        <source>&amp;End Game</source>
        <comment>@action</comment>
        <translation>Spiel b&amp;eenden</translation>
    </message>
    <message>
        <source>Pause the game</source>
        <comment>@info:tooltip</comment>
        <translation>Das Spiel anhalten</translation>
    </message>
    <message>
        <source>Pa&amp;use</source>
        <comment>@action</comment>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>Show high scores</source>
        <comment>@info:tooltip</comment>
        <translation>Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;High Scores</source>
        <comment>@action</comment>
        <translation>&amp;Bestenliste anzeigen</translation>
    </message>
    <message>
        <source>Clear high scores</source>
        <comment>@info:tooltip</comment>
        <translation>Bestenliste löschen</translation>
    </message>
    <message>
        <source>&amp;Clear High Scores</source>
        <comment>@action</comment>
        <translation>Bestenliste &amp;löschen</translation>
    </message>
    <message>
        <source>Show statistics</source>
        <comment>@info:tooltip</comment>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Show Statistics</source>
        <comment>@action</comment>
        <translation>Statistik anzeigen</translation>
    </message>
    <message>
        <source>Delete all-time statistics</source>
        <comment>@info:tooltip</comment>
        <translation>Die Gesamtstatistik löschen</translation>
    </message>
    <message>
        <source>&amp;Clear Statistics</source>
        <comment>@action</comment>
        <translation>Statistik l&amp;öschen</translation>
    </message>
    <message>
        <source>Quit the game</source>
        <comment>@info:tooltip</comment>
        <translation>Das Spiel beenden</translation>
    </message>
    <message>
        <source>Repeat the last move</source>
        <comment>@info:tooltip</comment>
        <translation>Den letzten Zug wiederholen</translation>
    </message>
    <message>
        <source>Repeat</source>
        <comment>@action</comment>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Undo the last move</source>
        <comment>@info:tooltip</comment>
        <translation>Den letzten Zug rückgängig machen</translation>
    </message>
    <message>
        <source>Und&amp;o</source>
        <comment>@action</comment>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Redo the latest move</source>
        <comment>@info:tooltip</comment>
        <translation>Den letzten Zug wiederherstellen</translation>
    </message>
    <message>
        <source>Roll the dice</source>
        <comment>@info:tooltip</comment>
        <translation>Würfeln</translation>
    </message>
    <message>
        <source>&amp;Roll Dice</source>
        <comment>@action</comment>
        <translation>&amp;Würfeln</translation>
    </message>
    <message>
        <source>End Turn</source>
        <comment>@action</comment>
        <translation>Zug beenden</translation>
    </message>
    <message>
        <source>Give a hint</source>
        <comment>@info:tooltip</comment>
        <translation>Einen Tipp geben</translation>
    </message>
    <message>
        <source>&amp;Hint</source>
        <comment>@action</comment>
        <translation>&amp;Tipp</translation>
    </message>
    <message>
        <source>Play a demo</source>
        <comment>@info:tooltip</comment>
        <translation>Eine Vorführung abspielen</translation>
    </message>
    <message>
        <source>&amp;Demo</source>
        <comment>@action</comment>
        <translation>&amp;Vorführung</translation>
    </message>
    <message>
        <source>Solve the game</source>
        <comment>@info:tooltip</comment>
        <translation>Das Spiel lösen</translation>
    </message>
    <message>
        <source>&amp;Solve</source>
        <comment>@action</comment>
        <translation>&amp;Lösen</translation>
    </message>
    <message>
        <source>Choose Game &amp;Type</source>
        <comment>@action</comment>
        <translation>Spielt&amp;yp wählen</translation>
    </message>
    <message>
        <source>Set the difficulty level</source>
        <comment>@info:tooltip</comment>
        <translation>Den Schwierigkeitsgrad einstellen</translation>
    </message>
    <message>
        <source>Difficulty</source>
        <comment>@action</comment>
        <translation>Schwierigkeitsgrad</translation>
    </message>
    <message>
        <source>Configure &amp;Carddecks…</source>
        <comment>@action</comment>
        <translation>&amp;Kartendecks einrichten …</translation>
    </message>
    <message>
        <source>Configure &amp;High Scores…</source>
        <comment>@action</comment>
        <translation>Besten&amp;liste einrichten …</translation>
    </message>
    <message>
        <source>Exit F&amp;ull Screen Mode</source>
        <comment>@action</comment>
        <translation>Vollbildmodus &amp;beenden</translation>
    </message>
    <message>
        <source>Exit full screen mode</source>
        <comment>@info:tooltip</comment>
        <translation>Den Vollbildmodus beenden</translation>
    </message>
    <message>
        <source>Open</source>
        <comment>@action</comment>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>New</source>
        <comment>@action</comment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Close</source>
        <comment>@action</comment>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save</source>
        <comment>@action</comment>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Print</source>
        <comment>@action</comment>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Quit</source>
        <comment>@action</comment>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Undo</source>
        <comment>@action</comment>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <comment>@action</comment>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Cut</source>
        <comment>@action</comment>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <comment>@action</comment>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <comment>@action</comment>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Paste Selection</source>
        <comment>@action</comment>
        <translation>Auswahl einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <comment>@action</comment>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Deselect</source>
        <comment>@action</comment>
        <translation>Auswahl aufheben</translation>
    </message>
    <message>
        <source>Delete Word Backwards</source>
        <comment>@action</comment>
        <translation>Wort rückwärts löschen</translation>
    </message>
    <message>
        <source>Delete Word Forward</source>
        <comment>@action</comment>
        <translation>Wort vorwärts löschen</translation>
    </message>
    <message>
        <source>Find</source>
        <comment>@action</comment>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find Next</source>
        <comment>@action</comment>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Find Prev</source>
        <comment>@action</comment>
        <translation>Rückwärts suchen</translation>
    </message>
    <message>
        <source>Replace</source>
        <comment>@action</comment>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Home</source>
        <comment>@action</comment>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>Beginning of Document</source>
        <comment>@action</comment>
        <translation>Dokumentanfang</translation>
    </message>
    <message>
        <source>End of Document</source>
        <comment>@action</comment>
        <translation>Dokumentende</translation>
    </message>
    <message>
        <source>Prior</source>
        <comment>@action</comment>
        <translation>Vorherige Seite</translation>
    </message>
    <message>
        <source>Next</source>
        <comment>@action</comment>
        <translation>Nächste Seite</translation>
    </message>
    <message>
        <source>Up</source>
        <comment>@action</comment>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Back</source>
        <comment>@action</comment>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <comment>@action</comment>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Reload</source>
        <comment>@action</comment>
        <translation>Neu laden</translation>
    </message>
    <message>
        <source>Beginning of Line</source>
        <comment>@action</comment>
        <translation>Zeilenanfang</translation>
    </message>
    <message>
        <source>End of Line</source>
        <comment>@action</comment>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>Go to Line</source>
        <comment>@action</comment>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Backward Word</source>
        <comment>@action</comment>
        <translation>Ein Wort zurück</translation>
    </message>
    <message>
        <source>Forward Word</source>
        <comment>@action</comment>
        <translation>Ein Wort vorwärts</translation>
    </message>
    <message>
        <source>Add Bookmark</source>
        <comment>@action</comment>
        <translation>Lesezeichen hinzufügen</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <comment>@action</comment>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <comment>@action</comment>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Full Screen Mode</source>
        <comment>@action</comment>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <source>Show Menubar</source>
        <comment>@action</comment>
        <translation>Menüleiste anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides the menu bar.</source>
        <comment>@info:whatsthis</comment>
        <translation>Blendet die Menüleiste ein oder aus.</translation>
    </message>
    <message>
        <source>Activate Next Tab</source>
        <comment>@action</comment>
        <translation>Nächstes Unterfenster aktivieren</translation>
    </message>
    <message>
        <source>Activate Previous Tab</source>
        <comment>@action</comment>
        <translation>Vorheriges Unterfenster aktivieren</translation>
    </message>
    <message>
        <source>Help</source>
        <comment>@action</comment>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>What&apos;s This</source>
        <comment>@action</comment>
        <translation>Was ist das</translation>
    </message>
    <message>
        <source>Text Completion</source>
        <comment>@action</comment>
        <translation>Textvervollständigung</translation>
    </message>
    <message>
        <source>Previous Completion Match</source>
        <comment>@action</comment>
        <translation>Vorheriger Vervollständigungstreffer</translation>
    </message>
    <message>
        <source>Next Completion Match</source>
        <comment>@action</comment>
        <translation>Nächster Vervollständigungstreffer</translation>
    </message>
    <message>
        <source>Substring Completion</source>
        <comment>@action</comment>
        <translation>Vervollständigung von Teilzeichenfolgen</translation>
    </message>
    <message>
        <source>Previous Item in List</source>
        <comment>@action</comment>
        <translation>Vorheriger Eintrag in der Liste</translation>
    </message>
    <message>
        <source>Next Item in List</source>
        <comment>@action</comment>
        <translation>Nächster Eintrag in der Liste</translation>
    </message>
    <message>
        <source>Open Recent</source>
        <comment>@action</comment>
        <translation>Zuletzt geöffnete Dateien</translation>
    </message>
    <message>
        <source>Save As</source>
        <comment>@action</comment>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>Revert</source>
        <comment>@action</comment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <comment>@action</comment>
        <translation>Druckvorschau</translation>
    </message>
    <message>
        <source>Mail</source>
        <comment>@action</comment>
        <translation>Per E-Mail versenden</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>@action</comment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Zoom to Actual Size</source>
        <comment>@action</comment>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Fit To Page</source>
        <comment>@action</comment>
        <translation>Seite einpassen</translation>
    </message>
    <message>
        <source>Fit To Width</source>
        <comment>@action</comment>
        <translation>Breite einpassen</translation>
    </message>
    <message>
        <source>Fit To Height</source>
        <comment>@action</comment>
        <translation>Höhe einpassen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <comment>@action</comment>
        <translation>Zoomfaktor</translation>
    </message>
    <message>
        <source>Goto</source>
        <comment>@action</comment>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>Goto Page</source>
        <comment>@action</comment>
        <translation>Gehe zu Seite</translation>
    </message>
    <message>
        <source>Document Back</source>
        <comment>@action</comment>
        <translation>Zurück im Dokument</translation>
    </message>
    <message>
        <source>Document Forward</source>
        <comment>@action</comment>
        <translation>Vorwärts im Dokument</translation>
    </message>
    <message>
        <source>Edit Bookmarks</source>
        <comment>@action</comment>
        <translation>Lesezeichen bearbeiten</translation>
    </message>
    <message>
        <source>Spelling</source>
        <comment>@action</comment>
        <translation>Rechtschreibung</translation>
    </message>
    <message>
        <source>Show Toolbar</source>
        <comment>@action</comment>
        <translation>Werkzeugleiste anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides the toolbar.</source>
        <comment>@info:whatsthis</comment>
        <translation>Blendet die Werkzeugleiste ein oder aus.</translation>
    </message>
    <message>
        <source>Show Statusbar</source>
        <comment>@action</comment>
        <translation>Statusleiste anzeigen</translation>
    </message>
    <message>
        <source>Shows or hides the status bar.</source>
        <comment>@info:whatsthis</comment>
        <translation>Blendet die Statusleiste ein oder aus.</translation>
    </message>
    <message>
        <source>Save Options</source>
        <comment>@action</comment>
        <translation>Einstellungen speichern</translation>
    </message>
    <message>
        <source>Key Bindings</source>
        <comment>@action</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Configure Application</source>
        <comment>@action</comment>
        <translation>Anwendung einrichten</translation>
    </message>
    <message>
        <source>Configure Toolbars</source>
        <comment>@action</comment>
        <translation>Werkzeugleisten einrichten</translation>
    </message>
    <message>
        <source>Configure Notifications</source>
        <comment>@action</comment>
        <translation>Benachrichtigungen festlegen</translation>
    </message>
    <message>
        <source>Tip Of Day</source>
        <comment>@action</comment>
        <translation>Tipp des Tages</translation>
    </message>
    <message>
        <source>Report Bug</source>
        <comment>@action</comment>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>Configure Language…</source>
        <comment>@action</comment>
        <translation>Anwendungssprache festlegen …</translation>
    </message>
    <message>
        <source>About Application</source>
        <comment>@action</comment>
        <translation>Über die Anwendung</translation>
    </message>
    <message>
        <source>About Orvan</source>
        <comment>@action</comment>
        <translation>Über Orvan</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rename</source>
        <comment>@action</comment>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <comment>@action</comment>
        <translation>In den Papierkorb werfen</translation>
    </message>
    <message>
        <source>Donate</source>
        <comment>@action</comment>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>Show/Hide Hidden Files</source>
        <comment>@action</comment>
        <translation>Versteckte Dateien ein-/ausblenden</translation>
    </message>
    <message>
        <source>Create Folder</source>
        <comment>@action</comment>
        <translation>Ordner erstellen</translation>
    </message>
    <message>
        <source>Open Main Menu</source>
        <comment>@action</comment>
        <translation>Hauptmenü öffnen</translation>
    </message>
    <message>
        <source>Open Context Menu</source>
        <comment>@action</comment>
        <translation>Kontextmenü öffnen</translation>
    </message>
    <message>
        <source>Search…</source>
        <comment>@info:placeholder</comment>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>Question</source>
        <comment>@title:window</comment>
        <translation>Frage</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>@title:window</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>@title:window</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Sorry</source>
        <comment>@title:window</comment>
        <translation>Entschuldigung</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>@title:window</comment>
        <translation>Information</translation>
    </message>
    <message>
        <source>Do not ask again</source>
        <comment>@option:check</comment>
        <translation>Nicht erneut fragen</translation>
    </message>
    <message>
        <source>Do not show this message again</source>
        <comment>@option:check</comment>
        <translation>Diese Meldung nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <comment>@action:button</comment>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <comment>@action:button</comment>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <comment>@info:tooltip</comment>
        <translation>Änderungen anwenden</translation>
    </message>
    <message>
        <source>App&amp;ly</source>
        <comment>@action:button</comment>
        <translation>&amp;Anwenden</translation>
    </message>
    <message>
        <source>Reset all items to their default values</source>
        <comment>@info:tooltip</comment>
        <translation>Alle Einträge auf ihre Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Defaults</source>
        <comment>@action:button</comment>
        <translation>&amp;Standard</translation>
    </message>
    <message>
        <source>Reset all items to their last saved values</source>
        <comment>@info:tooltip</comment>
        <translation>Alle Einträge auf ihre zuletzt gespeicherten Werte zurücksetzen</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <comment>@action:button</comment>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Save data</source>
        <comment>@info:tooltip</comment>
        <translation>Daten speichern</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <comment>@action:button</comment>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save file with another name</source>
        <comment>@info:tooltip</comment>
        <translation>Datei unter einem anderen Namen speichern</translation>
    </message>
    <message>
        <source>Save &amp;As…</source>
        <comment>@action:button</comment>
        <translation>Speichern &amp;unter …</translation>
    </message>
    <message>
        <source>Discard changes</source>
        <comment>@info:tooltip</comment>
        <translation>Änderungen verwerfen</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <comment>@action:button</comment>
        <translation>&amp;Verwerfen</translation>
    </message>
    <message>
        <source>Do not save data</source>
        <comment>@info:tooltip</comment>
        <translation>Daten nicht speichern</translation>
    </message>
    <message>
        <source>&amp;Do Not Save</source>
        <comment>@action:button</comment>
        <translation>&amp;Nicht speichern</translation>
    </message>
    <message>
        <source>Delete item(s)</source>
        <comment>@info:tooltip</comment>
        <translation>Einträge löschen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <comment>@action:button</comment>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Clear input</source>
        <comment>@info:tooltip</comment>
        <translation>Eingabe leeren</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <comment>@action:button</comment>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>Close the current window or document</source>
        <comment>@info:tooltip</comment>
        <translation>Das aktuelle Fenster oder Dokument schließen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <comment>@action:button</comment>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Close the current window</source>
        <comment>@info:tooltip</comment>
        <translation>Das aktuelle Fenster schließen</translation>
    </message>
    <message>
        <source>&amp;Close Window</source>
        <comment>@action:button</comment>
        <translation>Fenster s&amp;chließen</translation>
    </message>
    <message>
        <source>Close the current document</source>
        <comment>@info:tooltip</comment>
        <translation>Das aktuelle Dokument schließen</translation>
    </message>
    <message>
        <source>&amp;Close Document</source>
        <comment>@action:button</comment>
        <translation>Dokument s&amp;chließen</translation>
    </message>
    <message>
        <source>Continue operation</source>
        <comment>@info:tooltip</comment>
        <translation>Den Vorgang fortsetzen</translation>
    </message>
    <message>
        <source>C&amp;ontinue</source>
        <comment>@action:button</comment>
        <translation>&amp;Fortsetzen</translation>
    </message>
    <message>
        <source>Opens the print dialog to print the current document</source>
        <comment>@info:tooltip</comment>
        <translation>Öffnet den Druckdialog, um das aktuelle Dokument zu drucken</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <comment>@action:button</comment>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>Show help</source>
        <comment>@info:tooltip</comment>
        <translation>Hilfe anzeigen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <comment>@action:button</comment>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Overwrite the existing file</source>
        <comment>@info:tooltip</comment>
        <translation>Die vorhandene Datei überschreiben</translation>
    </message>
    <message>
        <source>&amp;Overwrite</source>
        <comment>@action:button</comment>
        <translation>Ü&amp;berschreiben</translation>
    </message>
    <message>
        <source>&amp;Configure…</source>
        <comment>@action:button</comment>
        <translation>&amp;Einrichten …</translation>
    </message>
    <message>
        <source>&amp;Find</source>
        <comment>@action:button</comment>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Insert</source>
        <comment>@action:button</comment>
        <translation>&amp;Einfügen</translation>
    </message>
    <message>
        <source>&amp;Test</source>
        <comment>@action:button</comment>
        <translation>&amp;Testen</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <comment>@info:tooltip</comment>
        <translation>Einen Schritt zurückgehen</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>@action:button</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go forward one step</source>
        <comment>@info:tooltip</comment>
        <translation>Einen Schritt vorwärtsgehen</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>@action:button</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <comment>@action:button</comment>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Enter administrator mode</source>
        <comment>@info:tooltip</comment>
        <translation>In den Administratormodus wechseln</translation>
    </message>
    <message>
        <source>Ad&amp;ministrator Mode…</source>
        <comment>@action:button</comment>
        <translation>&amp;Administratormodus …</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Game</source>
        <translation>&amp;Spiel</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Move</source>
        <comment>@title:menu Game move</comment>
        <translation>&amp;Zug</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Go</source>
        <translation>&amp;Gehe zu</translation>
    </message>
    <message>
        <source>&amp;Bookmarks</source>
        <translation>&amp;Lesezeichen</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>E&amp;xtras</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Main Toolbar</source>
        <translation>Haupt-Werkzeugleiste</translation>
    </message>
    <message>
        <source>The language for this application has been changed. The change will take effect the next time the application is started.</source>
        <translation>Die Sprache dieser Anwendung wurde geändert. Die Änderung wird beim nächsten Start der Anwendung wirksam.</translation>
    </message>
    <message>
        <source>Primary language:</source>
        <translation>Hauptsprache:</translation>
    </message>
    <message>
        <source>Fallback language:</source>
        <translation>Ersatzsprache:</translation>
    </message>
    <message>
        <source>Please choose the language which should be used for this application:</source>
        <translation>Bitte wählen Sie die Sprache, die für diese Anwendung verwendet werden soll:</translation>
    </message>
    <message>
        <source>Application Language Changed</source>
        <translation>Anwendungssprache geändert</translation>
    </message>
    <message>
        <source>This is the main application language which will be used first, before any other languages.</source>
        <comment>@info:tooltip</comment>
        <translation>Dies ist die Hauptsprache der Anwendung. Sie wird vor allen anderen Sprachen verwendet.</translation>
    </message>
    <message>
        <source>Remove</source>
        <comment>@action:button</comment>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>This is the language which will be used if any previous languages do not contain a proper translation.</source>
        <comment>@info:tooltip</comment>
        <translation>Diese Sprache wird verwendet, wenn die vorherigen Sprachen keine passende Übersetzung enthalten.</translation>
    </message>
    <message>
        <source>Configure Language</source>
        <comment>@title:window</comment>
        <translation>Anwendungssprache festlegen</translation>
    </message>
    <message>
        <source>Add Fallback Language</source>
        <comment>@action:button</comment>
        <translation>Ersatzsprache hinzufügen</translation>
    </message>
    <message>
        <source>Adds one more language which will be used if other translations do not contain a proper translation.</source>
        <comment>@info:tooltip</comment>
        <translation>Fügt eine weitere Sprache hinzu, die verwendet wird, wenn andere Übersetzungen keine passende Übersetzung enthalten.</translation>
    </message>
    <message>
        <source>Application Language Changed</source>
        <comment>@title:window</comment>
        <translation>Anwendungssprache geändert</translation>
    </message>
    <message>
        <source>GPL v2</source>
        <comment>@item license</comment>
        <translation>GPL v2</translation>
    </message>
    <message>
        <source>GNU General Public License Version 2</source>
        <comment>@item license</comment>
        <translation>GNU General Public License Version 2</translation>
    </message>
    <message>
        <source>LGPL v2</source>
        <comment>@item license</comment>
        <translation>LGPL v2</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License Version 2</source>
        <comment>@item license</comment>
        <translation>GNU Lesser General Public License Version 2</translation>
    </message>
    <message>
        <source>BSD License</source>
        <comment>@item license</comment>
        <translation>BSD-Lizenz</translation>
    </message>
    <message>
        <source>Artistic License</source>
        <comment>@item license</comment>
        <translation>Artistic License</translation>
    </message>
    <message>
        <source>GPL v3</source>
        <comment>@item license</comment>
        <translation>GPL v3</translation>
    </message>
    <message>
        <source>GNU General Public License Version 3</source>
        <comment>@item license</comment>
        <translation>GNU General Public License Version 3</translation>
    </message>
    <message>
        <source>LGPL v3</source>
        <comment>@item license</comment>
        <translation>LGPL v3</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License Version 3</source>
        <comment>@item license</comment>
        <translation>GNU Lesser General Public License Version 3</translation>
    </message>
    <message>
        <source>LGPL v2.1</source>
        <comment>@item license</comment>
        <translation>LGPL v2.1</translation>
    </message>
    <message>
        <source>GNU Lesser General Public License Version 2.1</source>
        <comment>@item license</comment>
        <translation>GNU Lesser General Public License Version 2.1</translation>
    </message>
    <message>
        <source>MIT License</source>
        <comment>@item license</comment>
        <translation>MIT-Lizenz</translation>
    </message>
    <message>
        <source>BSD 3-Clause License</source>
        <comment>@item license</comment>
        <translation>BSD-Lizenz mit drei Klauseln</translation>
    </message>
    <message>
        <source>Find Action…</source>
        <translation>Aktion suchen …</translation>
    </message>
    <message>
        <source>There are two actions (%1, %2) that want to use the same shortcut (%3). This is most probably a bug. Please report it in </source>
        <translation>Zwei Aktionen (%1, %2) möchten dasselbe Tastenkürzel (%3) verwenden. Das ist höchstwahrscheinlich ein Fehler. Bitte melden Sie ihn unter </translation>
    </message>
    <message>
        <source>Ambiguous Shortcuts</source>
        <translation>Mehrdeutige Tastenkürzel</translation>
    </message>
    <message>
        <source>on, choosing it switches it off</source>
        <comment>@info command bar entry of a switched on action</comment>
        <translation>an, Auswählen schaltet es aus</translation>
    </message>
    <message>
        <source>off, choosing it switches it on</source>
        <comment>@info command bar entry of a switched off action</comment>
        <translation>aus, Auswählen schaltet es ein</translation>
    </message>
    <message>
        <source>Old Text</source>
        <translation>Alter Text</translation>
    </message>
    <message>
        <source>New Text</source>
        <translation>Neuer Text</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>License: %1</source>
        <translation>Lizenz: %1</translation>
    </message>
    <message>
        <source>Visit component&apos;s homepage</source>
        <translation>Internetseite der Komponente besuchen</translation>
    </message>
    <message>
        <source>Visit contributor&apos;s homepage</source>
        <translation>Internetseite des Mitwirkenden besuchen</translation>
    </message>
    <message>
        <source>The &lt;em&gt;%1&lt;/em&gt; windowing system</source>
        <translation>Das Fenstersystem &lt;em&gt;%1&lt;/em&gt;</translation>
    </message>
    <message>
        <source>Qt</source>
        <translation>Qt</translation>
    </message>
    <message>
        <source>%1 (built against %2)</source>
        <translation>%1 (erstellt mit %2)</translation>
    </message>
    <message>
        <source>Orvan Frameworks</source>
        <translation>Orvan Frameworks</translation>
    </message>
    <message>
        <source>Show author photos</source>
        <translation>Fotos der Autoren anzeigen</translation>
    </message>
    <message>
        <source>Enabling this will fetch images from an online location</source>
        <translation>Wenn Sie dies einschalten, werden Bilder aus dem Internet geladen</translation>
    </message>
    <message>
        <source>Orvan - Be Free!</source>
        <translation>Orvan – Sei frei!</translation>
    </message>
    <message>
        <source>&lt;html&gt;&lt;b&gt;Orvan&lt;/b&gt; is a world-wide community of software engineers, artists, writers, translators and creators who are committed to &lt;a href=&quot;%1&quot;&gt;Free Software&lt;/a&gt; development. The community makes a desktop environment, the frameworks applications are built on, and many applications for communication, work, education and entertainment.&lt;br /&gt;&lt;br /&gt;Orvan is a cooperative enterprise in which no single entity controls the efforts or products to the exclusion of others. Everyone is welcome to join and contribute, &lt;a href=&quot;%2&quot;&gt;including you&lt;/a&gt;.&lt;br /&gt;&lt;br /&gt;Visit &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt; for more information about the Orvan community and its software.&lt;/html&gt;</source>
        <translation>&lt;html&gt;&lt;b&gt;Orvan&lt;/b&gt; ist eine weltweite Gemeinschaft von Software-Entwicklern, Künstlern, Autoren, Übersetzern und anderen Kreativen, die sich der Entwicklung &lt;a href=&quot;%1&quot;&gt;Freier Software&lt;/a&gt; verschrieben haben. Die Gemeinschaft erstellt eine Arbeitsumgebung, die Frameworks, auf denen Anwendungen aufbauen, und viele Anwendungen für Kommunikation, Arbeit, Bildung und Unterhaltung.&lt;br /&gt;&lt;br /&gt;Orvan ist ein gemeinschaftliches Unternehmen, in dem keine einzelne Instanz die Arbeit oder die Produkte unter Ausschluss anderer lenkt. Jeder ist eingeladen, mitzumachen und beizutragen, &lt;a href=&quot;%2&quot;&gt;auch Sie&lt;/a&gt;.&lt;br /&gt;&lt;br /&gt;Besuchen Sie &lt;a href=&quot;%3&quot;&gt;%3&lt;/a&gt;, um mehr über die Orvan-Gemeinschaft und ihre Software zu erfahren.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Software can always be improved, and the Orvan team is ready to do so. However, you - the user - must tell us when something does not work as expected or could be done better.&lt;br /&gt;&lt;br /&gt;Orvan has a bug tracking system. Visit &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; or use the &quot;Report Bug...&quot; dialog from the &quot;Help&quot; menu to report bugs.&lt;br /&gt;&lt;br /&gt;If you have a suggestion for improvement then you are welcome to use the bug tracking system to register your wish. Make sure you use the severity called &quot;Wishlist&quot;.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Software lässt sich immer verbessern, und das Orvan-Team ist dazu bereit. Sie als Benutzer müssen uns aber mitteilen, wenn etwas nicht wie erwartet funktioniert oder besser gemacht werden könnte.&lt;br /&gt;&lt;br /&gt;Orvan hat ein Fehlerverfolgungssystem. Besuchen Sie &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; oder verwenden Sie den Dialog „Fehler melden …“ im Menü „Hilfe“, um Fehler zu melden.&lt;br /&gt;&lt;br /&gt;Wenn Sie einen Verbesserungsvorschlag haben, können Sie Ihren Wunsch gern im Fehlerverfolgungssystem eintragen. Wählen Sie dabei den Schweregrad „Wunschliste“.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;You do not have to be a software developer to be a member of the Orvan team. You can join the language teams that translate program interfaces. You can provide graphics, themes, sounds, and improved documentation. You decide!&lt;br /&gt;&lt;br /&gt;Visit &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; for information on some projects in which you can participate.&lt;br /&gt;&lt;br /&gt;If you need more information or documentation, then a visit to &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt; will provide you with what you need.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Sie müssen kein Software-Entwickler sein, um im Orvan-Team mitzuwirken. Sie können sich den Sprachteams anschließen, die Programmoberflächen übersetzen. Sie können Grafiken, Designs, Klänge und bessere Dokumentation beisteuern. Sie entscheiden!&lt;br /&gt;&lt;br /&gt;Besuchen Sie &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;, um Informationen über einige Projekte zu erhalten, an denen Sie sich beteiligen können.&lt;br /&gt;&lt;br /&gt;Wenn Sie weitere Informationen oder Dokumentation benötigen, finden Sie unter &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;, was Sie brauchen.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>&lt;html&gt;Orvan software is and will always be available free of charge, however creating it is not free.&lt;br /&gt;&lt;br /&gt;To support its development the Orvan community has formed a non-profit association, which represents the community in legal and financial matters. See &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt; for information on the association.&lt;br /&gt;&lt;br /&gt;The Orvan community benefits from many kinds of contributions, including financial ones. We use the funds to reimburse members and others for expenses they incur when contributing. Further funds are used for legal support and organizing conferences and meetings.&lt;br /&gt;&lt;br /&gt;We would like to encourage you to support our efforts with a financial donation, using one of the ways described at &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt;.&lt;br /&gt;&lt;br /&gt;Thank you very much in advance for your support.&lt;/html&gt;</source>
        <translation>&lt;html&gt;Orvan-Software ist und bleibt kostenlos erhältlich, ihre Entwicklung ist jedoch nicht umsonst.&lt;br /&gt;&lt;br /&gt;Um die Entwicklung zu unterstützen, hat die Orvan-Gemeinschaft einen gemeinnützigen Verein gegründet, der die Gemeinschaft in rechtlichen und finanziellen Angelegenheiten vertritt. Informationen über den Verein finden Sie unter &lt;a href=&quot;%1&quot;&gt;%1&lt;/a&gt;.&lt;br /&gt;&lt;br /&gt;Die Orvan-Gemeinschaft profitiert von vielen Arten von Beiträgen, auch von finanziellen. Mit den Mitteln erstatten wir Mitgliedern und anderen die Ausgaben, die ihnen durch ihre Mitarbeit entstehen. Weitere Mittel werden für rechtliche Unterstützung und die Organisation von Konferenzen und Treffen verwendet.&lt;br /&gt;&lt;br /&gt;Wir möchten Sie ermutigen, unsere Arbeit mit einer Spende zu unterstützen, auf einem der unter &lt;a href=&quot;%2&quot;&gt;%2&lt;/a&gt; beschriebenen Wege.&lt;br /&gt;&lt;br /&gt;Vielen Dank im Voraus für Ihre Unterstützung.&lt;/html&gt;</translation>
    </message>
    <message>
        <source>Your email address. If incorrect, use the Configure Email button to change it</source>
        <translation>Ihre E-Mail-Adresse. Wenn sie nicht stimmt, ändern Sie sie mit dem Knopf „E-Mail einrichten“</translation>
    </message>
    <message>
        <source>The email address this bug report is sent to.</source>
        <translation>Die E-Mail-Adresse, an die dieser Fehlerbericht gesendet wird.</translation>
    </message>
    <message>
        <source>The application for which you wish to submit a bug report - if incorrect, please use the Report Bug menu item of the correct application</source>
        <translation>Die Anwendung, für die Sie einen Fehlerbericht senden möchten – wenn sie nicht stimmt, verwenden Sie bitte den Menüeintrag „Fehler melden“ der richtigen Anwendung</translation>
    </message>
    <message>
        <source>Application: </source>
        <translation>Anwendung: </translation>
    </message>
    <message>
        <source>The version of this application - please make sure that no newer version is available before sending a bug report</source>
        <translation>Die Version dieser Anwendung – bitte vergewissern Sie sich, dass es keine neuere Version gibt, bevor Sie einen Fehlerbericht senden</translation>
    </message>
    <message>
        <source>Version:</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>no version set (programmer error)</source>
        <translation>keine Version angegeben (Programmierfehler)</translation>
    </message>
    <message>
        <source>OS:</source>
        <translation>Betriebssystem:</translation>
    </message>
    <message>
        <source>S&amp;ubject: </source>
        <translation>&amp;Betreff: </translation>
    </message>
    <message>
        <source>Enter the text (in English if possible) that you wish to submit for the bug report.
If you press &quot;Send&quot;, a mail message will be sent to the maintainer of this program.
</source>
        <translation>Geben Sie den Text ein (wenn möglich auf Englisch), den Sie als Fehlerbericht senden möchten.
Wenn Sie auf „Senden“ klicken, wird eine E-Mail an den Betreuer dieses Programms gesendet.
</translation>
    </message>
    <message>
        <source>&lt;qt&gt;To submit a bug report, click on the button below. This will open a web browser window on &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;Um einen Fehlerbericht zu senden, klicken Sie auf den Knopf unten. Dadurch öffnet sich ein Browserfenster mit &lt;a href=&quot;%1&quot;&gt;%2&lt;/a&gt;.&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;To submit a bug report, click on the button below. This will open a web browser window on %1 where you will find a form to fill in. The information displayed above will be transferred to that server.&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;Um einen Fehlerbericht zu senden, klicken Sie auf den Knopf unten. Dadurch öffnet sich ein Browserfenster mit %1, wo Sie ein Formular zum Ausfüllen finden. Die oben angezeigten Informationen werden an diesen Server übertragen.&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>You must specify both a subject and a description before the report can be sent.</source>
        <translation>Sie müssen einen Betreff und eine Beschreibung angeben, bevor der Bericht gesendet werden kann.</translation>
    </message>
    <message>
        <source>&lt;p&gt;You chose the severity &lt;b&gt;Critical&lt;/b&gt;. Please note that this severity is intended only for bugs that:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;break unrelated software on the system (or the whole system)&lt;/li&gt;&lt;li&gt;cause serious data loss&lt;/li&gt;&lt;li&gt;introduce a security hole on the system where the affected package is installed&lt;/li&gt;&lt;/ul&gt;
&lt;p&gt;Does the bug you are reporting cause any of the above damage? If it does not, please select a lower severity. Thank you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie haben den Schweregrad &lt;b&gt;Kritisch&lt;/b&gt; gewählt. Bitte beachten Sie, dass dieser Schweregrad nur für Fehler gedacht ist, die:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;andere, unabhängige Software auf dem System (oder das ganze System) beschädigen&lt;/li&gt;&lt;li&gt;schweren Datenverlust verursachen&lt;/li&gt;&lt;li&gt;auf dem System, auf dem das betroffene Paket installiert ist, eine Sicherheitslücke öffnen&lt;/li&gt;&lt;/ul&gt;
&lt;p&gt;Verursacht der Fehler, den Sie melden, einen der genannten Schäden? Falls nicht, wählen Sie bitte einen niedrigeren Schweregrad. Vielen Dank.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You chose the severity &lt;b&gt;Grave&lt;/b&gt;. Please note that this severity is intended only for bugs that:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;make the package in question unusable or mostly so&lt;/li&gt;&lt;li&gt;cause data loss&lt;/li&gt;&lt;li&gt;introduce a security hole allowing access to the accounts of users who use the affected package&lt;/li&gt;&lt;/ul&gt;
&lt;p&gt;Does the bug you are reporting cause any of the above damage? If it does not, please select a lower severity. Thank you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie haben den Schweregrad &lt;b&gt;Schwer&lt;/b&gt; gewählt. Bitte beachten Sie, dass dieser Schweregrad nur für Fehler gedacht ist, die:&lt;/p&gt;&lt;ul&gt;&lt;li&gt;das betroffene Paket ganz oder weitgehend unbenutzbar machen&lt;/li&gt;&lt;li&gt;Datenverlust verursachen&lt;/li&gt;&lt;li&gt;eine Sicherheitslücke öffnen, die Zugriff auf die Konten der Benutzer des betroffenen Pakets erlaubt&lt;/li&gt;&lt;/ul&gt;
&lt;p&gt;Verursacht der Fehler, den Sie melden, einen der genannten Schäden? Falls nicht, wählen Sie bitte einen niedrigeren Schweregrad. Vielen Dank.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Bug report sent, thank you for your input.</source>
        <translation>Der Fehlerbericht wurde gesendet, vielen Dank für Ihre Mithilfe.</translation>
    </message>
    <message>
        <source>Close and discard
edited message?</source>
        <translation>Schließen und die bearbeitete
Nachricht verwerfen?</translation>
    </message>
    <message>
        <source>The mail helper did not finish in time.</source>
        <translation>Das E-Mail-Hilfsprogramm wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>The mail helper stopped unexpectedly.</source>
        <translation>Das E-Mail-Hilfsprogramm wurde unerwartet beendet.</translation>
    </message>
    <message>
        <source>The handbook of %1 could not be found.</source>
        <translation>Das Handbuch zu %1 wurde nicht gefunden.</translation>
    </message>
    <message>
        <source>Shortcut &quot;%1&quot; of the action &quot;%2&quot;
</source>
        <translation>Tastenkürzel „%1“ der Aktion „%2“
</translation>
    </message>
    <message>
        <source>The shortcut &quot;%1&quot; is also used for the standard action &quot;%2&quot; that some applications use.
Do you really want to use it here as well?</source>
        <translation>Das Tastenkürzel „%1“ wird auch für die Standardaktion „%2“ verwendet, die manche Anwendungen nutzen.
Möchten Sie es wirklich auch hier verwenden?</translation>
    </message>
    <message>
        <source>Main:</source>
        <translation>Haupt:</translation>
    </message>
    <message>
        <source>Alternate:</source>
        <translation>Alternativ:</translation>
    </message>
    <message>
        <source>Dr. Ovlash&apos; Accelerator Diagnosis</source>
        <comment>@title:window</comment>
        <translation>Dr. Ovlashs Kurztasten-Diagnose</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>@info:tooltip %1 is the tooltip of an action, %2 is its keyboard shorcut</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1&lt;br/&gt;&lt;small&gt;&lt;font color=&quot;%2&quot;&gt;Press &lt;b&gt;Shift&lt;/b&gt; for more.&lt;/font&gt;&lt;/small&gt;</source>
        <comment>@info:tooltip keep short</comment>
        <translation>%1&lt;br/&gt;&lt;small&gt;&lt;font color=&quot;%2&quot;&gt;&lt;b&gt;Umschalt&lt;/b&gt; drücken für mehr.&lt;/font&gt;&lt;/small&gt;</translation>
    </message>
    <message>
        <source>&lt;small&gt;&lt;font color=&quot;%1&quot;&gt;Press &lt;b&gt;Shift&lt;/b&gt; for more Info.&lt;/font&gt;&lt;/small&gt;</source>
        <comment>@info:tooltip</comment>
        <translation>&lt;small&gt;&lt;font color=&quot;%1&quot;&gt;&lt;b&gt;Umschalt&lt;/b&gt; drücken für mehr Informationen.&lt;/font&gt;&lt;/small&gt;</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item Component name in about dialog.</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Visit components&apos;s homepage
%1</source>
        <comment>@info:tooltip</comment>
        <translation>Internetseite der Komponente besuchen
%1</translation>
    </message>
    <message>
        <source>About %1</source>
        <comment>@title:window</comment>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>About</source>
        <comment>@title:tab</comment>
        <translation>Über</translation>
    </message>
    <message>
        <source>Components</source>
        <comment>@title:tab</comment>
        <translation>Komponenten</translation>
    </message>
    <message>
        <source>Thanks To</source>
        <comment>@title:tab</comment>
        <translation>Dank an</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>@title:tab</comment>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item Contributor name in about dialog.</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Email contributor</source>
        <comment>Action to send an email to a contributor</comment>
        <translation>E-Mail an den Mitwirkenden</translation>
    </message>
    <message>
        <source>Email contributor
%1</source>
        <comment>@info:tooltip Action to send an email to a contributor</comment>
        <translation>E-Mail an den Mitwirkenden
%1</translation>
    </message>
    <message>
        <source>Visit contributor&apos;s homepage
%1</source>
        <comment>@info:tooltip</comment>
        <translation>Internetseite des Mitwirkenden besuchen
%1</translation>
    </message>
    <message>
        <source>Visit contributor&apos;s profile on %1
%2</source>
        <comment>@info:tooltip</comment>
        <translation>Profil des Mitwirkenden auf %1 besuchen
%2</translation>
    </message>
    <message>
        <source>Please use %1 to report bugs.
</source>
        <comment>Reference to website</comment>
        <translation>Bitte verwenden Sie %1, um Fehler zu melden.
</translation>
    </message>
    <message>
        <source>Please report bugs to %1.
</source>
        <comment>Reference to email address</comment>
        <translation>Bitte melden Sie Fehler an %1.
</translation>
    </message>
    <message>
        <source>Version %1</source>
        <comment>Version version-number</comment>
        <translation>Version %1</translation>
    </message>
    <message numerus="yes">
        <source>Author</source>
        <comment>@title:tab</comment>
        <extracomment>English plural: Authors</extracomment>
        <translation>
            <numerusform>Autor</numerusform>
            <numerusform>Autoren</numerusform>
        </translation>
    </message>
    <message>
        <source>About Orvan</source>
        <comment>@title:window</comment>
        <translation>Über Orvan</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <comment>@title:tab About Orvan</comment>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>&amp;Report Bugs or Wishes</source>
        <comment>@title:tab</comment>
        <translation>&amp;Fehler oder Wünsche melden</translation>
    </message>
    <message>
        <source>&amp;Join Orvan</source>
        <comment>@title:tab</comment>
        <translation>Bei Orvan &amp;mitmachen</translation>
    </message>
    <message>
        <source>&amp;Support Orvan</source>
        <comment>@title:tab</comment>
        <translation>Orvan &amp;unterstützen</translation>
    </message>
    <message>
        <source>Critical</source>
        <comment>bug severity</comment>
        <translation>Kritisch</translation>
    </message>
    <message>
        <source>Grave</source>
        <comment>bug severity</comment>
        <translation>Schwer</translation>
    </message>
    <message>
        <source>Normal</source>
        <comment>bug severity</comment>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Wishlist</source>
        <comment>bug severity</comment>
        <translation>Wunschliste</translation>
    </message>
    <message>
        <source>Translation</source>
        <comment>bug severity</comment>
        <translation>Übersetzung</translation>
    </message>
    <message>
        <source>Submit Bug Report</source>
        <comment>@title:window</comment>
        <translation>Fehlerbericht senden</translation>
    </message>
    <message>
        <source>From:</source>
        <comment>Email sender address</comment>
        <translation>Von:</translation>
    </message>
    <message>
        <source>Configure Email...</source>
        <comment>@action:button</comment>
        <translation>E-Mail einrichten …</translation>
    </message>
    <message>
        <source>To:</source>
        <comment>Email receiver address</comment>
        <translation>An:</translation>
    </message>
    <message>
        <source>&amp;Send</source>
        <comment>@action:button</comment>
        <translation>&amp;Senden</translation>
    </message>
    <message>
        <source>Send bug report.</source>
        <comment>@info:tooltip</comment>
        <translation>Fehlerbericht senden.</translation>
    </message>
    <message>
        <source>Send this bug report to %1.</source>
        <comment>@info:whatsthis</comment>
        <translation>Diesen Fehlerbericht an %1 senden.</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <comment>%1 is the operating system name, e.g. &apos;Fedora Linux&apos;, %2 is the CPU architecture, e.g. &apos;x86_64&apos;</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>%1 %2 (%3)</source>
        <comment>%1 is the operating system name, e.g. &apos;Fedora Linux&apos;, %2 is the operating system version, e.g. &apos;35&apos;, %3 is the CPU architecture, e.g. &apos;x86_64&apos;</comment>
        <translation>%1 %2 (%3)</translation>
    </message>
    <message>
        <source>Se&amp;verity</source>
        <comment>@title:group</comment>
        <translation>Schwere&amp;grad</translation>
    </message>
    <message>
        <source>&amp;Launch Bug Report Wizard</source>
        <comment>@action:button</comment>
        <translation>Fehlerbericht-&amp;Assistent starten</translation>
    </message>
    <message>
        <source>&amp;Submit Bug Report</source>
        <comment>@action:button</comment>
        <translation>Fehlerbericht &amp;senden</translation>
    </message>
    <message>
        <source>Close Message</source>
        <comment>@title:window</comment>
        <translation>Nachricht schließen</translation>
    </message>
    <message>
        <source>Handbook</source>
        <comment>@title:window</comment>
        <translation>Handbuch</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <comment>@action:button Go back in the handbook</comment>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <comment>@action:button Go forward in the handbook</comment>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <comment>@action:button Go to the handbook&apos;s start page</comment>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>License Agreement</source>
        <comment>@title:window</comment>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>Search...</source>
        <comment>@info:placeholder</comment>
        <translation>Suchen …</translation>
    </message>
    <message>
        <source>S&amp;earch:</source>
        <comment>@label:textbox</comment>
        <translation>S&amp;uchen:</translation>
    </message>
    <message>
        <source>Click on the button, then enter the shortcut like you would in the program.
Example for Ctrl+A: hold the Ctrl key and press A.</source>
        <comment>@info:tooltip</comment>
        <translation>Klicken Sie auf den Knopf und geben Sie dann das Tastenkürzel ein, wie Sie es im Programm tun würden.
Beispiel für Strg+A: Halten Sie die Strg-Taste gedrückt und drücken Sie A.</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <comment>@info:tooltip</comment>
        <translation>Das Tastenkürzel entfernen</translation>
    </message>
    <message>
        <source>Clear</source>
        <comment>@action:button Clear the shortcut</comment>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>What the user inputs now will be taken as the new shortcut</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>None</source>
        <comment>No shortcut defined</comment>
        <translation>Keines</translation>
    </message>
    <message>
        <source>Shortcut conflict</source>
        <comment>@title:window</comment>
        <translation>Tastenkürzel-Konflikt</translation>
    </message>
    <message numerus="yes">
        <source>Shortcut Conflict</source>
        <comment>%1 is the number of conflicts</comment>
        <extracomment>English plural: Shortcut Conflicts</extracomment>
        <translation>
            <numerusform>Tastenkürzel-Konflikt</numerusform>
            <numerusform>Tastenkürzel-Konflikte</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The shortcut &quot;%2&quot; clashes with this shortcut:
%3Do you want to remove it from the action &quot;%4&quot; and use &quot;%2&quot; here?</source>
        <comment>%1 is the number of ambiguous shortcut clashes (hidden)</comment>
        <extracomment>English plural: The shortcut &quot;%2&quot; clashes with these shortcuts:
%3Do you want to remove them from their actions and use &quot;%2&quot; here?</extracomment>
        <translation>
            <numerusform>Das Tastenkürzel „%2“ überschneidet sich mit diesem Tastenkürzel:
%3Möchten Sie es von der Aktion „%4“ entfernen und „%2“ hier verwenden?</numerusform>
            <numerusform>Das Tastenkürzel „%2“ überschneidet sich mit diesen Tastenkürzeln:
%3Möchten Sie sie von diesen Aktionen entfernen und „%2“ hier verwenden?</numerusform>
        </translation>
    </message>
    <message>
        <source>Reassign</source>
        <comment>@action:button</comment>
        <translation>Neu zuweisen</translation>
    </message>
    <message>
        <source>Conflict with Standard Application Shortcut</source>
        <comment>@title:window</comment>
        <translation>Konflikt mit einem Standard-Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcuts Not Saved</source>
        <comment>@title:window</comment>
        <translation>Tastenkürzel nicht gespeichert</translation>
    </message>
    <message>
        <source>The shortcuts could not be stored:%1

Your changes are still in the dialog: press OK to try again, or Cancel to discard them.</source>
        <translation>Die Tastenkürzel konnten nicht gespeichert werden:%1

Ihre Änderungen sind noch im Dialog: Drücken Sie „OK“, um es erneut zu versuchen, oder „Abbrechen“, um sie zu verwerfen.</translation>
    </message>
    <message>
        <source>a folder is in its place</source>
        <translation>an seiner Stelle steht ein Ordner</translation>
    </message>
    <message>
        <source>%1 is a file, not a folder</source>
        <translation>%1 ist eine Datei, kein Ordner</translation>
    </message>
    <message>
        <source>no permission to change the file</source>
        <translation>keine Berechtigung, die Datei zu ändern</translation>
    </message>
    <message>
        <source>no permission to write in the folder %1</source>
        <translation>keine Berechtigung, in den Ordner %1 zu schreiben</translation>
    </message>
    <message>
        <source>it could not be written completely; the disk may be full</source>
        <translation>sie konnte nicht vollständig geschrieben werden; vielleicht ist der Datenträger voll</translation>
    </message>
    <message>
        <source>Configure Shortcut for %1</source>
        <comment>@title:window</comment>
        <translation>Tastenkürzel für „%1“ festlegen</translation>
    </message>
    <message>
        <source>Find by &amp;keys:</source>
        <comment>@label:chooser</comment>
        <translation>Nach &amp;Tasten suchen:</translation>
    </message>
    <message>
        <source>Click, then press keys: the list shows the actions whose shortcut is or starts with them.</source>
        <comment>@info:tooltip</comment>
        <translation>Klicken Sie und drücken Sie dann Tasten: Die Liste zeigt die Aktionen, deren Tastenkürzel diesen Tasten entspricht oder mit ihnen beginnt.</translation>
    </message>
    <message>
        <source>Action</source>
        <comment>@title:column</comment>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <comment>@title:column</comment>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Shortcuts for %1</source>
        <comment>header for an applications shortcut list</comment>
        <translation>Tastenkürzel für %1</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item:intable Action name in shortcuts configuration</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Default:</source>
        <comment>@option:radio</comment>
        <translation>Standard:</translation>
    </message>
    <message>
        <source>Custom:</source>
        <comment>@option:radio</comment>
        <translation>Benutzerdefiniert:</translation>
    </message>
    <message>
        <source>New menus and toolbars installed; your old copy had no changes to keep and was moved to %1.</source>
        <translation>Neue Menüs und Werkzeugleisten installiert; Ihre alte Kopie enthielt keine zu übernehmenden Änderungen und wurde nach %1 verschoben.</translation>
    </message>
    <message>
        <source>toolbars (%1)</source>
        <translation>Werkzeugleisten (%1)</translation>
    </message>
    <message>
        <source>New menus and toolbars installed; kept your %1.</source>
        <translation>Neue Menüs und Werkzeugleisten installiert; übernommen wurden Ihre %1.</translation>
    </message>
    <message>
        <source> and </source>
        <translation> und </translation>
    </message>
    <message>
        <source>Your old copy %1 could not be moved aside.</source>
        <translation>Ihre alte Kopie %1 konnte nicht beiseitegelegt werden.</translation>
    </message>
    <message>
        <source>The updated copy could not be saved to %1.</source>
        <translation>Die aktualisierte Kopie konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Icons (*.png *.xpm *.svg *.svgz *.ico *.bmp *.jpg *.jpeg)</source>
        <translation>Symbole (*.png *.xpm *.svg *.svgz *.ico *.bmp *.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>Icon te&amp;xt:</source>
        <translation>Symbol&amp;text:</translation>
    </message>
    <message>
        <source>Do you really want to reset all toolbars of this application to their default? The changes will be applied immediately.</source>
        <translation>Möchten Sie wirklich alle Werkzeugleisten dieser Anwendung auf ihren Standard zurücksetzen? Die Änderungen werden sofort übernommen.</translation>
    </message>
    <message>
        <source>Reset Toolbars</source>
        <translation>Werkzeugleisten zurücksetzen</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>--- separator ---</source>
        <translation>--- Trennlinie ---</translation>
    </message>
    <message>
        <source>--- expanding spacer ---</source>
        <translation>--- dehnbarer Abstand ---</translation>
    </message>
    <message>
        <source>&amp;Toolbar:</source>
        <translation>&amp;Werkzeugleiste:</translation>
    </message>
    <message>
        <source>A&amp;vailable actions:</source>
        <translation>&amp;Verfügbare Aktionen:</translation>
    </message>
    <message>
        <source>Curr&amp;ent actions:</source>
        <translation>A&amp;ktuelle Aktionen:</translation>
    </message>
    <message>
        <source>This element will be replaced with all the elements of an embedded component.</source>
        <translation>Dieses Element wird durch alle Elemente einer eingebetteten Komponente ersetzt.</translation>
    </message>
    <message>
        <source>&lt;Merge&gt;</source>
        <translation>&lt;Zusammenführen&gt;</translation>
    </message>
    <message>
        <source>&lt;Merge %1&gt;</source>
        <translation>&lt;Zusammenführen %1&gt;</translation>
    </message>
    <message>
        <source>This is a dynamic list of actions. You can move it, but if you remove it you will not be able to re-add it.</source>
        <translation>Dies ist eine dynamische Liste von Aktionen. Sie können sie verschieben, aber wenn Sie sie entfernen, können Sie sie nicht wieder hinzufügen.</translation>
    </message>
    <message>
        <source>ActionList: %1</source>
        <translation>Aktionsliste: %1</translation>
    </message>
    <message>
        <source>Change Icon</source>
        <translation>Symbol ändern</translation>
    </message>
    <message>
        <source>Text Position</source>
        <translation>Textposition</translation>
    </message>
    <message>
        <source>Icon Size</source>
        <translation>Symbolgröße</translation>
    </message>
    <message>
        <source>Lock Toolbar Positions</source>
        <translation>Position der Werkzeugleisten sperren</translation>
    </message>
    <message numerus="yes">
        <source>shortcuts and settings of %1 action</source>
        <comment>@info</comment>
        <extracomment>English plural: shortcuts and settings of %1 actions</extracomment>
        <translation>
            <numerusform>Tastenkürzel und Einstellungen von %1 Aktion</numerusform>
            <numerusform>Tastenkürzel und Einstellungen von %1 Aktionen</numerusform>
        </translation>
    </message>
    <message>
        <source>Select Icon</source>
        <comment>@title:window</comment>
        <translation>Symbol auswählen</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <comment>@action:button</comment>
        <translation>&amp;Durchsuchen …</translation>
    </message>
    <message>
        <source>Choose Icon File</source>
        <comment>@title:window</comment>
        <translation>Symboldatei auswählen</translation>
    </message>
    <message>
        <source>Change Text</source>
        <comment>@title:window</comment>
        <translation>Text ändern</translation>
    </message>
    <message>
        <source>&amp;Hide text when toolbar shows text alongside icons</source>
        <comment>@option:check</comment>
        <translation>Text &amp;ausblenden, wenn die Werkzeugleiste Text neben den Symbolen zeigt</translation>
    </message>
    <message>
        <source>Configure Toolbars</source>
        <comment>@title:window</comment>
        <translation>Werkzeugleisten einrichten</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@item:intable Action name in toolbar editor</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Move up</source>
        <comment>@info:tooltip</comment>
        <translation>Nach oben verschieben</translation>
    </message>
    <message>
        <source>Remove from the toolbar</source>
        <comment>@info:tooltip</comment>
        <translation>Aus der Werkzeugleiste entfernen</translation>
    </message>
    <message>
        <source>Add to the toolbar</source>
        <comment>@info:tooltip</comment>
        <translation>Zur Werkzeugleiste hinzufügen</translation>
    </message>
    <message>
        <source>Move down</source>
        <comment>@info:tooltip</comment>
        <translation>Nach unten verschieben</translation>
    </message>
    <message>
        <source>Change &amp;Icon...</source>
        <comment>@action:button</comment>
        <translation>&amp;Symbol ändern …</translation>
    </message>
    <message>
        <source>Change Te&amp;xt...</source>
        <comment>@action:button</comment>
        <translation>&amp;Text ändern …</translation>
    </message>
    <message>
        <source>%1</source>
        <comment>@label Action tooltip in toolbar editor, below the action list</comment>
        <translation>%1</translation>
    </message>
    <message>
        <source>Toolbar Settings</source>
        <comment>@title:menu</comment>
        <translation>Einstellungen der Werkzeugleiste</translation>
    </message>
    <message>
        <source>Show Text</source>
        <comment>@title:menu</comment>
        <translation>Text anzeigen</translation>
    </message>
    <message>
        <source>Orientation</source>
        <comment>Toolbar orientation</comment>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>@item:inmenu Icon size</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Small (%1x%2)</source>
        <translation>Klein (%1×%2)</translation>
    </message>
    <message>
        <source>Medium (%1x%2)</source>
        <translation>Mittel (%1×%2)</translation>
    </message>
    <message>
        <source>Large (%1x%2)</source>
        <translation>Groß (%1×%2)</translation>
    </message>
    <message>
        <source>Huge (%1x%2)</source>
        <translation>Riesig (%1×%2)</translation>
    </message>
    <message>
        <source>Top</source>
        <comment>toolbar position string</comment>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Left</source>
        <comment>toolbar position string</comment>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <comment>toolbar position string</comment>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Bottom</source>
        <comment>toolbar position string</comment>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Icons Only</source>
        <comment>@item:inmenu</comment>
        <translation>Nur Symbole</translation>
    </message>
    <message>
        <source>Text Only</source>
        <comment>@item:inmenu</comment>
        <translation>Nur Text</translation>
    </message>
    <message>
        <source>Text Alongside Icons</source>
        <comment>@item:inmenu</comment>
        <translation>Text neben Symbolen</translation>
    </message>
    <message>
        <source>Text Under Icons</source>
        <comment>@item:inmenu</comment>
        <translation>Text unter Symbolen</translation>
    </message>
    <message>
        <source>Name for new scheme:</source>
        <translation>Name für das neue Schema:</translation>
    </message>
    <message>
        <source>New Scheme</source>
        <translation>Neues Schema</translation>
    </message>
    <message>
        <source>A scheme with this name already exists.</source>
        <translation>Ein Schema mit diesem Namen gibt es bereits.</translation>
    </message>
    <message>
        <source>Do you really want to delete the scheme %1?
Note that this will not remove any system wide shortcut schemes.</source>
        <translation>Möchten Sie das Schema %1 wirklich löschen?
Systemweite Tastenkürzel-Schemata werden dabei nicht entfernt.</translation>
    </message>
    <message>
        <source>Shortcuts (*.shortcuts)</source>
        <translation>Tastenkürzel (*.shortcuts)</translation>
    </message>
    <message>
        <source>Shortcut scheme successfully saved.</source>
        <translation>Das Tastenkürzel-Schema wurde gespeichert.</translation>
    </message>
    <message>
        <source>Error saving the shortcut scheme.</source>
        <translation>Fehler beim Speichern des Tastenkürzel-Schemas.</translation>
    </message>
    <message>
        <source>Manage &amp;Schemes</source>
        <translation>Schemata &amp;verwalten</translation>
    </message>
    <message>
        <source>The current shortcut scheme is modified. Save before switching to the new one?</source>
        <translation>Das aktuelle Tastenkürzel-Schema wurde geändert. Vor dem Wechsel zum neuen Schema speichern?</translation>
    </message>
    <message>
        <source>Every pair of actions whose shortcuts clash: the same key sequence, a key sequence that is the start of another one, or a standard application shortcut. Select a row to find its action in the list of shortcuts.</source>
        <translation>Jedes Paar von Aktionen, deren Tastenkürzel sich überschneiden: dieselbe Tastenfolge, eine Tastenfolge, mit der eine andere beginnt, oder ein Standard-Tastenkürzel. Wählen Sie eine Zeile, um ihre Aktion in der Liste der Tastenkürzel zu finden.</translation>
    </message>
    <message>
        <source>No shortcut conflicts.</source>
        <translation>Keine Tastenkürzel-Konflikte.</translation>
    </message>
    <message>
        <source>A scheme name must not be empty, &quot;.&quot; or &quot;..&quot;, and must not contain any of the characters / \ &lt; &gt; : &quot; | ? * or control characters.</source>
        <translation>Ein Schemaname darf nicht leer, „.“ oder „..“ sein und keines der Zeichen / \ &lt; &gt; : &quot; | ? * oder Steuerzeichen enthalten.</translation>
    </message>
    <message>
        <source>Add to Toolbar</source>
        <translation>Zur Werkzeugleiste hinzufügen</translation>
    </message>
    <message>
        <source>Remove from Toolbar</source>
        <translation>Aus der Werkzeugleiste entfernen</translation>
    </message>
    <message>
        <source>Shortcut Schemes</source>
        <comment>@title:group</comment>
        <translation>Tastenkürzel-Schemata</translation>
    </message>
    <message>
        <source>Save shortcuts to scheme</source>
        <comment>@action:inmenu</comment>
        <translation>Tastenkürzel im Schema speichern</translation>
    </message>
    <message>
        <source>Export Scheme...</source>
        <comment>@action:inmenu</comment>
        <translation>Schema exportieren …</translation>
    </message>
    <message>
        <source>Import Scheme...</source>
        <comment>@action:inmenu</comment>
        <translation>Schema importieren …</translation>
    </message>
    <message>
        <source>Name for New Scheme</source>
        <comment>@title:window</comment>
        <translation>Name für das neue Schema</translation>
    </message>
    <message>
        <source>Export Shortcuts</source>
        <comment>@title:window</comment>
        <translation>Tastenkürzel exportieren</translation>
    </message>
    <message>
        <source>Import Shortcuts</source>
        <comment>@title:window</comment>
        <translation>Tastenkürzel importieren</translation>
    </message>
    <message>
        <source>Configure Keyboard Shortcuts</source>
        <comment>@title:window</comment>
        <translation>Tastenkürzel festlegen</translation>
    </message>
    <message>
        <source>Con&amp;flicts</source>
        <comment>@action:button</comment>
        <translation>&amp;Konflikte</translation>
    </message>
    <message>
        <source>Show or hide the list of shortcuts that clash with each other</source>
        <comment>@info:tooltip</comment>
        <translation>Die Liste der Tastenkürzel, die sich überschneiden, ein- oder ausblenden</translation>
    </message>
    <message>
        <source>Same shortcut</source>
        <comment>@item:intable kind of shortcut conflict</comment>
        <translation>Gleiches Tastenkürzel</translation>
    </message>
    <message>
        <source>Start of the other shortcut</source>
        <comment>@item:intable kind of shortcut conflict</comment>
        <translation>Anfang des anderen Tastenkürzels</translation>
    </message>
    <message>
        <source>Standard shortcut</source>
        <comment>@item:intable kind of shortcut conflict</comment>
        <translation>Standard-Tastenkürzel</translation>
    </message>
    <message>
        <source>Conflicts</source>
        <comment>@title:group</comment>
        <translation>Konflikte</translation>
    </message>
    <message>
        <source>Conflict</source>
        <comment>@title:column</comment>
        <translation>Konflikt</translation>
    </message>
    <message>
        <source>Component</source>
        <comment>@title:column</comment>
        <translation>Komponente</translation>
    </message>
    <message>
        <source>Other Action</source>
        <comment>@title:column</comment>
        <translation>Andere Aktion</translation>
    </message>
    <message>
        <source>Other Component</source>
        <comment>@title:column</comment>
        <translation>Andere Komponente</translation>
    </message>
    <message>
        <source>Other Shortcut</source>
        <comment>@title:column</comment>
        <translation>Anderes Tastenkürzel</translation>
    </message>
    <message>
        <source>Standard shortcuts</source>
        <comment>@item:intable</comment>
        <translation>Standard-Tastenkürzel</translation>
    </message>
    <message numerus="yes">
        <source>&amp;%1 shortcut conflict:</source>
        <comment>%1 is the number of shortcut conflicts</comment>
        <extracomment>English plural: &amp;%1 shortcut conflicts:</extracomment>
        <translation>
            <numerusform>&amp;%1 Tastenkürzel-Konflikt:</numerusform>
            <numerusform>&amp;%1 Tastenkürzel-Konflikte:</numerusform>
        </translation>
    </message>
    <message>
        <source>Configure Shortcut...</source>
        <comment>@action:inmenu</comment>
        <translation>Tastenkürzel festlegen …</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Accelerators changed&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Geänderte Kurztasten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Accelerators removed&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Entfernte Kurztasten&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;h2&gt;Accelerators added (just for your info)&lt;/h2&gt;</source>
        <translation>&lt;h2&gt;Hinzugefügte Kurztasten (nur zur Information)&lt;/h2&gt;</translation>
    </message>
    <message>
        <source>&lt;qt&gt;The &apos;%1&apos; key combination is already used by the &lt;b&gt;%2&lt;/b&gt; action.&lt;br&gt;Please select a different one.&lt;/qt&gt;</source>
        <translation>&lt;qt&gt;Die Tastenkombination „%1“ wird bereits von der Aktion &lt;b&gt;%2&lt;/b&gt; verwendet.&lt;br&gt;Bitte wählen Sie eine andere.&lt;/qt&gt;</translation>
    </message>
    <message>
        <source>Search interactively for shortcut names (e.g. Copy) or combination of keys (e.g. Ctrl+C) by typing them here.</source>
        <translation>Suchen Sie hier interaktiv nach Namen von Tastenkürzeln (z. B. Kopieren) oder Tastenkombinationen (z. B. Strg+C), indem Sie sie eingeben.</translation>
    </message>
    <message>
        <source>Here you can see a list of key bindings, i.e. associations between actions (e.g. &apos;Copy&apos;) shown in the left column and keys or combination of keys (e.g. Ctrl+V) shown in the right column.</source>
        <translation>Hier sehen Sie eine Liste der Tastenzuordnungen, also der Verknüpfungen zwischen Aktionen (z. B. „Kopieren“) in der linken Spalte und Tasten oder Tastenkombinationen (z. B. Strg+V) in der rechten Spalte.</translation>
    </message>
    <message>
        <source>Action</source>
        <translation>Aktion</translation>
    </message>
    <message>
        <source>Shortcut</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Alternate</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>Global Alternate</source>
        <translation>Global alternativ</translation>
    </message>
    <message>
        <source>Mouse Button Gesture</source>
        <translation>Maustasten-Geste</translation>
    </message>
    <message>
        <source>Mouse Shape Gesture</source>
        <translation>Mausbewegungs-Geste</translation>
    </message>
    <message>
        <source>Global:</source>
        <translation>Global:</translation>
    </message>
    <message>
        <source>Global alternate:</source>
        <translation>Global alternativ:</translation>
    </message>
    <message>
        <source>Action Name</source>
        <translation>Aktionsname</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Tastenkürzel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Current scheme:</source>
        <translation>Aktuelles Schema:</translation>
    </message>
    <message>
        <source>New...</source>
        <comment>@action:button</comment>
        <translation>Neu …</translation>
    </message>
    <message>
        <source>Delete</source>
        <comment>@action:button</comment>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>More Actions</source>
        <comment>@action:button</comment>
        <translation>Weitere Aktionen</translation>
    </message>
    <message>
        <source>&lt;h2&gt;No accelerator clashes&lt;/h2&gt;&lt;p&gt;Every accelerator of this window is unique: nothing needed changing.&lt;/p&gt;</source>
        <translation>&lt;h2&gt;Keine Konflikte bei Kurztasten&lt;/h2&gt;&lt;p&gt;Jede Kurztaste dieses Fensters ist eindeutig: nichts musste geändert werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Unable to send the bug report.
Please send your report to %1 in another way.</source>
        <translation>Der Fehlerbericht konnte nicht gesendet werden.
Bitte senden Sie Ihren Bericht auf anderem Weg an %1.</translation>
    </message>
    <message>
        <source>The language choice could not be saved in %1:
%2</source>
        <translation>Die Sprachauswahl konnte nicht in %1 gespeichert werden:
%2</translation>
    </message>
    <message>
        <source>This program is distributed under the terms of the %1.
The license is also published at %2.

</source>
        <translation>Dieses Programm wird unter den Bedingungen der %1 verbreitet.
Die Lizenz ist auch unter %2 veröffentlicht.

</translation>
    </message>
    <message>
        <source>Your Email Address</source>
        <comment>@title:window</comment>
        <translation>Ihre E-Mail-Adresse</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Email address:</source>
        <comment>@label:textbox</comment>
        <translation>&amp;E-Mail-Adresse:</translation>
    </message>
    <message>
        <source>Application Language Not Saved</source>
        <comment>@title:window</comment>
        <translation>Anwendungssprache nicht gespeichert</translation>
    </message>
    <message>
        <source>%1 or later</source>
        <comment>@item license: %1 is a license name</comment>
        <translation>%1 oder neuer</translation>
    </message>
    <message>
        <source>The mail helper %1 could not be started: %2</source>
        <translation>Das Hilfsprogramm %1 zum Senden der E-Mail konnte nicht gestartet werden: %2</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>Another program is writing the file.</source>
        <translation>Ein anderes Programm schreibt gerade die Datei.</translation>
    </message>
    <message>
        <source>It is not a regular file of at most %1 bytes.</source>
        <translation>Es ist keine gewöhnliche Datei von höchstens %1 Bytes.</translation>
    </message>
    <message>
        <source>A changed UI description file has errors and was not applied; the menus and toolbars stay as they were until a good version is saved.</source>
        <translation>Eine geänderte Oberflächenbeschreibungsdatei enthält Fehler und wurde nicht übernommen; Menüs und Werkzeugleisten bleiben, wie sie waren, bis eine fehlerfreie Fassung gespeichert wird.</translation>
    </message>
    <message>
        <source>Hide this notice</source>
        <translation>Diesen Hinweis ausblenden</translation>
    </message>
    <message>
        <source>UI file not applied</source>
        <translation>Oberflächendatei nicht übernommen</translation>
    </message>
    <message>
        <source>File: %1
Reason: %2</source>
        <translation>Datei: %1
Grund: %2</translation>
    </message>
    <message>
        <source>The scheme %1 could not be created.</source>
        <translation>Das Schema %1 konnte nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The scheme %1 could not be deleted.</source>
        <translation>Das Schema %1 konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>The shortcuts could not be exported.</source>
        <translation>Die Tastenkürzel konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>The shortcuts were exported to %1.</source>
        <translation>Die Tastenkürzel wurden nach %1 exportiert.</translation>
    </message>
    <message>
        <source>The shortcuts could not be imported.</source>
        <translation>Die Tastenkürzel konnten nicht importiert werden.</translation>
    </message>
    <message>
        <source>It is not a file that can be read.</source>
        <translation>Das ist keine Datei, die gelesen werden kann.</translation>
    </message>
    <message>
        <source>%1: &quot;%2&quot;</source>
        <translation>%1: „%2“</translation>
    </message>
    <message>
        <source>The file holds no shortcuts.</source>
        <translation>Die Datei enthält keine Tastenkürzel.</translation>
    </message>
    <message>
        <source>The shortcuts of %1 were imported.</source>
        <translation>Die Tastenkürzel aus %1 wurden importiert.</translation>
    </message>
    <message>
        <source>These shortcuts could not be read; their actions keep the shortcuts they have:</source>
        <translation>Diese Tastenkürzel konnten nicht gelesen werden; ihre Aktionen behalten ihre bisherigen Tastenkürzel:</translation>
    </message>
    <message>
        <source>Your changes to the shortcuts could not be saved, so the scheme was not switched.</source>
        <translation>Ihre Änderungen an den Tastenkürzeln konnten nicht gespeichert werden; das Schema wurde daher nicht gewechselt.</translation>
    </message>
    <message>
        <source>Another program keeps the file locked.</source>
        <translation>Ein anderes Programm hält die Datei gesperrt.</translation>
    </message>
    <message>
        <source>The lock file cannot be created.</source>
        <translation>Die Sperrdatei kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The folder %1 cannot be created.</source>
        <translation>Der Ordner %1 kann nicht angelegt werden.</translation>
    </message>
    <message>
        <source>The component name %1 leads out of its folder.</source>
        <translation>Der Komponentenname %1 führt aus seinem Ordner hinaus.</translation>
    </message>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>The file could not be written completely; the disk may be full.</source>
        <translation>Die Datei konnte nicht vollständig geschrieben werden; vielleicht ist der Datenträger voll.</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>@item:inlistbox Shortcut scheme</comment>
        <translation>Standard</translation>
    </message>
</context>
</TS>
