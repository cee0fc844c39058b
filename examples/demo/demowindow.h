#ifndef DEMOWINDOW_H
#define DEMOWINDOW_H

#include <QMainWindow>

class OvActionCollection;
class QAction;
class QPlainTextEdit;

// The demo's main window: a plain text editor whose commands live in one action collection,
// shown in a menu bar and a toolbar.
class DemoWindow : public QMainWindow
{
    Q_OBJECT

public:
    explicit DemoWindow(QWidget *parent = nullptr);

    OvActionCollection *actionCollection() const { return m_actions; }

private Q_SLOTS:
    void fileNew();
    void fileOpen();
    void insertDate();
    void setWordWrap(bool on);
    void showActionHelp(QAction *action);

private:
    void setupActions();
    void setupMenus();
    void setupToolBar();

    OvActionCollection *m_actions;
    QPlainTextEdit *m_editor;
};

#endif
