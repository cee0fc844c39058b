#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <TesselWindow>

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QAction;
class QPlainTextEdit;
class TesselClient;

// The demo editor: a plain text editor whose menus and toolbars come from its UI file merged into
// the standard layout. Two plug-ins, switched on and off from Settings > Plugins, bring menus and a
// toolbar of their own while they are on.
class DemoWindow : public TesselWindow
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);
    ~DemoWindow() override;

    QPlainTextEdit *editor() const { return m_editor; }

    // The file being edited; empty for a new document.
    QString fileName() const { return m_fileName; }
    // Loads a UTF-8 text file into the editor; reports a failure in a message box and returns false.
    bool openFile(const QString &fileName);
    // Writes the text to a file and makes it the current one; reports a failure in a message box
    // and returns false, leaving the document modified.
    bool saveFile(const QString &fileName);

    // Switches both plug-ins on or off, as their entries in Settings > Plugins do.
    void setPluginsEnabled(bool enabled);
    // The plug-ins' GUI clients while they are on; null while they are off.
    TesselClient *textTransformPlugin() const { return m_textTransform.get(); }
    TesselClient *wordCountPlugin() const { return m_wordCount.get(); }

protected:
    // Asks what to do with unsaved changes before the window closes.
    bool queryClose() override;

private Q_SLOTS:
    void fileNew();
    void fileOpen();
    bool fileSave();
    bool fileSaveAs();

private:
    void setupActions();
    void setupPluginToggles();
    // Shows or hides the menu bar; hiding it tells the user how to get it back.
    void setMenuBarShown(bool shown);
    void unlockToolBarsOnFirstRun();
    // The size of a first start: wide enough for the first toolbar row in the user's language.
    QSize defaultWindowSize() const;
    void plugPluginToggles();
    // Adds a freshly made plug-in to the factory, or removes and deletes the one that is on. A new
    // plug-in reads its UI file again, so it picks up shortcuts the user saved meanwhile.
    void switchPlugin(std::unique_ptr<TesselClient> &plugin, bool on,
                      const std::function<TesselClient *()> &make);
    // Whether the current text may be replaced: it is unmodified, or the user saved or discarded it.
    bool changesHandled();
    void updateCaption();
    void showActionHelp(QAction *action);

    QPlainTextEdit *m_editor;
    QString m_fileName;
    QList<QAction *> m_pluginToggles;
    QAction *m_showMenuBar = nullptr;
    std::unique_ptr<TesselClient> m_textTransform;
    std::unique_ptr<TesselClient> m_wordCount;
};

#endif
