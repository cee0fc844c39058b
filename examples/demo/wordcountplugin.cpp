/*
 * Counts words on request and shows the number in a status bar. The constructor registers one
 * action, whose trigger runs report(). That method picks the selection or the whole text, has
 * countWords() count it and words the message to match.
 */
#include "wordcountplugin.h"

#include "demotext.h"

#include <OvActionCollection>

#include <QAction>
#include <QIcon>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTextCursor>

WordCountPlugin::WordCountPlugin(QPlainTextEdit *editor, QStatusBar *statusBar, QObject *parent)
    : QObject(parent)
    , m_editor(editor)
    , m_statusBar(statusBar)
{
    setComponentName(QStringLiteral("tesseldemo"), demoTr("Word Count").toString());

    QAction *count = actionCollection()->addAction(QStringLiteral("tools_word_count"));
    count->setText(demoTr("&Count Words").toString());
    count->setStatusTip(demoTr("Counts the words of the selection, or of the whole text").toString());
    count->setIcon(QIcon::fromTheme(QStringLiteral("accessories-calculator")));
    actionCollection()->setDefaultShortcut(count, QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_C));
    connect(count, &QAction::triggered, this, &WordCountPlugin::report);

    setXMLFile(QStringLiteral("wordcountui.rc"));
}

// Counts a word at each step from space to non-space, so repeated or leading spaces add nothing: "
// a  b" gives 2. Punctuation standing alone counts too, so "a - b" gives 3, and an empty text
// gives 0.
int WordCountPlugin::countWords(const QString &text)
{
    int words = 0;
    bool inWord = false;
    for (const QChar c : text) {
        // isSpace() also covers the paragraph separators of a selection's text.
        const bool space = c.isSpace();
        if (!space && !inWord)
            ++words;
        inWord = !space;
    }
    return words;
}

void WordCountPlugin::report()
{
    const QTextCursor cursor = m_editor->textCursor();
    const int words = countWords(cursor.hasSelection() ? cursor.selectedText() : m_editor->toPlainText());
    const QString message = cursor.hasSelection()
        ? ovTrcp("tessel-demo", "@info:status", "The selection holds %1 word.", "The selection holds %1 words.")
              .subs(words)
              .toString()
        : ovTrcp("tessel-demo", "@info:status", "The text holds %1 word.", "The text holds %1 words.")
              .subs(words)
              .toString();
    // Without a timeout the message stays until another one replaces it or it is cleared.
    m_statusBar->showMessage(message);
}
