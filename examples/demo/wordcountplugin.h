#ifndef WORDCOUNTPLUGIN_H
#define WORDCOUNTPLUGIN_H

#include <TesselClient>

#include <QObject>

class QPlainTextEdit;
class QStatusBar;

// A plug-in with one action in a Tools menu of its own: it counts the words of the selection, or of
// the whole document when nothing is selected, and reports the count in the status bar.
class WordCountPlugin : public QObject, public TesselClient
{
    Q_OBJECT

public:
    WordCountPlugin(QPlainTextEdit *editor, QStatusBar *statusBar, QObject *parent = nullptr);

    // The number of runs of non-space characters in the text.
    static int countWords(const QString &text);

private:
    void report();

    QPlainTextEdit *m_editor;
    QStatusBar *m_statusBar;
};

#endif
