#ifndef TEXTTRANSFORMPLUGIN_H
#define TEXTTRANSFORMPLUGIN_H

#include <TesselClient>

#include <QObject>

class QPlainTextEdit;

// A plug-in that changes the case of the editor's selection. Its three actions go into the Edit
// menu at the editor's "texttransform" merge point and onto a toolbar of its own; they are enabled
// only while text is selected.
class TextTransformPlugin : public QObject, public TesselClient
{
    Q_OBJECT

public:
    explicit TextTransformPlugin(QPlainTextEdit *editor, QObject *parent = nullptr);

    enum Transform { UpperCase, LowerCase, TitleCase };
    // The text with its case changed; a word starts after anything but a letter, a digit or an
    // apostrophe inside a word.
    static QString transformed(const QString &text, Transform transform);

private:
    void apply(Transform transform);

    QPlainTextEdit *m_editor;
};

#endif
