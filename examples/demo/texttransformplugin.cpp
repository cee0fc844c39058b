/*
 * Changes the case of an editor's selected text through three actions, each built from a row of a
 * table in the constructor. A triggered action calls apply(), which takes the selection from the
 * editor, passes it through transformed() and puts the result back. transformed() is static and
 * works on its argument alone, so it needs no editor. The editor's copyAvailable signal keeps the
 * actions enabled only while there is a selection.
 */
#include "texttransformplugin.h"

#include "demotext.h"

#include <OvActionCollection>

#include <QAction>
#include <QIcon>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVector>

TextTransformPlugin::TextTransformPlugin(QPlainTextEdit *editor, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
{
    setComponentName(QStringLiteral("tesseldemo"), demoTr("Text Transform").toString());

    struct Entry {
        const char *name;
        const char *text;
        const char *tip;
        const char *icon;
        QKeySequence shortcut;
        Transform transform;
    };
    const Entry entries[] = {
        {"transform_upper_case", "To &Upper Case", "Changes the selected text to upper case",
         "format-text-uppercase", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_U), UpperCase},
        {"transform_lower_case", "To &Lower Case", "Changes the selected text to lower case",
         "format-text-lowercase", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L), LowerCase},
        {"transform_title_case", "To &Title Case", "Capitalizes every word of the selected text",
         "format-text-capitalize", QKeySequence(), TitleCase},
    };
    for (const Entry &entry : entries) {
        QAction *action = actionCollection()->addAction(QLatin1String(entry.name));
        action->setText(demoTr(entry.text).toString());
        action->setStatusTip(demoTr(entry.tip).toString());
        action->setIcon(QIcon::fromTheme(QLatin1String(entry.icon)));
        actionCollection()->setDefaultShortcut(action, entry.shortcut);
        // copyAvailable reports only changes, so text already selected when the plug-in is made
        // has to be looked up here.
        action->setEnabled(m_editor->textCursor().hasSelection());
        connect(m_editor, &QPlainTextEdit::copyAvailable, action, &QAction::setEnabled);
        const Transform transform = entry.transform;
        connect(action, &QAction::triggered, this, [this, transform]() { apply(transform); });
    }

    setXMLFile(QStringLiteral("texttransformui.rc"));
}

QString TextTransformPlugin::transformed(const QString &text, Transform transform)
{
    switch (transform) {
    case UpperCase:
        return text.toUpper();
    case LowerCase:
        return text.toLower();
    case TitleCase:
        break;
    }

    // Work on code points, so that letters outside the basic plane are cased as one character.
    QString result;
    result.reserve(text.size());
    bool inWord = false;
    const QVector<uint> codePoints = text.toUcs4();
    for (uint c : codePoints) {
        const bool apostrophe = c == '\'' || c == 0x2019;
        // An apostrophe counts only inside a word: "don't" becomes "Don't", while in "'tis" the
        // leading mark stays outside and the t is capitalized, giving "'Tis". Combining marks
        // count as well, so a decomposed accent does not split its word.
        const bool wordChar = QChar::isLetterOrNumber(c) || QChar::category(c) == QChar::Mark_NonSpacing
            || (inWord && apostrophe);
        const char32_t code = c;
        const QString piece = QString::fromUcs4(&code, 1);
        if (wordChar && !inWord) {
            const char32_t titled = QChar::toTitleCase(c);
            result += QString::fromUcs4(&titled, 1);
        } else {
            result += wordChar ? piece.toLower() : piece;
        }
        inWord = wordChar;
    }
    return result;
}

void TextTransformPlugin::apply(Transform transform)
{
    QTextCursor cursor = m_editor->textCursor();
    if (!cursor.hasSelection())
        return;
    const QString text = cursor.selectedText();
    const QString changed = transformed(text, transform);
    // Returning before the edit keeps an unchanged text from adding an undo step or marking the
    // document modified.
    if (changed == text)
        return;

    // One undo step, and the changed text stays selected so that another transform can follow.
    const int start = cursor.selectionStart();
    cursor.beginEditBlock();
    cursor.insertText(changed);
    cursor.endEditBlock();
    cursor.setPosition(start);
    // The end comes from the new text because casing can alter the length: "straße" has 6
    // characters, "STRASSE" 7.
    cursor.setPosition(start + changed.size(), QTextCursor::KeepAnchor);
    m_editor->setTextCursor(cursor);
}
