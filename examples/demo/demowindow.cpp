#include "demowindow.h"

#include <OvActionCollection>
#include <OvLocalizedString>
#include <OvStandardAction>

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLocale>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>

static const char s_domain[] = "tessel-demo";

DemoWindow::DemoWindow(QWidget *parent)
    : QMainWindow(parent)
    , m_actions(new OvActionCollection(this))
    , m_editor(new QPlainTextEdit(this))
{
    setCentralWidget(m_editor);
    m_editor->setPlaceholderText(ovTr(s_domain, "Type here. Hover over a menu entry or a toolbar "
                                                "button to see its description in the status bar.")
                                     .toString());

    setupActions();
    setupMenus();
    setupToolBar();

    // Make the shortcuts work wherever the focus is inside the window.
    m_actions->addAssociatedWidget(this);
    connect(m_actions, &OvActionCollection::actionHovered, this, &DemoWindow::showActionHelp);

    statusBar()->showMessage(ovTr(s_domain, "Ready").toString());
    resize(720, 480);
}

void DemoWindow::setupActions()
{
    m_actions->addAction(OvStandardAction::New, this, SLOT(fileNew()));
    m_actions->addAction(OvStandardAction::Open, this, SLOT(fileOpen()));
    m_actions->addAction(OvStandardAction::Quit, this, SLOT(close()));

    QAction *date = m_actions->addAction(QStringLiteral("edit_insert_date"), this, SLOT(insertDate()));
    date->setText(ovTr(s_domain, "Insert &Date").toString());
    date->setIcon(QIcon::fromTheme(QStringLiteral("view-calendar")));
    date->setStatusTip(ovTr(s_domain, "Inserts the current date and time at the cursor").toString());
    m_actions->setDefaultShortcut(date, QKeySequence(Qt::CTRL + Qt::SHIFT + Qt::Key_D));

    QAction *wrap = m_actions->addAction(QStringLiteral("view_word_wrap"));
    wrap->setText(ovTr(s_domain, "&Wrap Lines").toString());
    wrap->setStatusTip(ovTr(s_domain, "Wraps long lines at the window's edge").toString());
    wrap->setCheckable(true);
    wrap->setChecked(true);
    m_actions->setDefaultShortcut(wrap, QKeySequence(Qt::ALT + Qt::Key_Z));
    connect(wrap, &QAction::toggled, this, &DemoWindow::setWordWrap);
}

void DemoWindow::setupMenus()
{
    // The standard actions may be missing when an administrator refused them; skip the gaps.
    auto addIfThere = [this](QMenu *menu, const char *name) {
        if (QAction *action = m_actions->action(QLatin1String(name)))
            menu->addAction(action);
    };

    QMenu *file = menuBar()->addMenu(ovTr(s_domain, "&File").toString());
    addIfThere(file, "file_new");
    addIfThere(file, "file_open");
    file->addSeparator();
    addIfThere(file, "file_quit");

    QMenu *edit = menuBar()->addMenu(ovTr(s_domain, "&Edit").toString());
    addIfThere(edit, "edit_insert_date");

    QMenu *view = menuBar()->addMenu(ovTr(s_domain, "&View").toString());
    addIfThere(view, "view_word_wrap");
}

void DemoWindow::setupToolBar()
{
    QToolBar *bar = addToolBar(ovTr(s_domain, "Main Toolbar").toString());
    bar->setObjectName(QStringLiteral("mainToolBar"));
    for (const char *name : {"file_new", "file_open", "edit_insert_date"}) {
        if (QAction *action = m_actions->action(QLatin1String(name)))
            bar->addAction(action);
    }
}

void DemoWindow::fileNew()
{
    m_editor->clear();
    setWindowFilePath(QString());
}

void DemoWindow::fileOpen()
{
    const QString fileName = QFileDialog::getOpenFileName(this);
    if (fileName.isEmpty())
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        QMessageBox::warning(this, ovTr(s_domain, "Open File").toString(),
                             ovTr(s_domain, "Could not open %1: %2").subs(fileName).subs(file.errorString()).toString());
        return;
    }
    m_editor->setPlainText(QString::fromUtf8(file.readAll()));
    setWindowFilePath(fileName);
}

void DemoWindow::insertDate()
{
    m_editor->insertPlainText(QLocale().toString(QDateTime::currentDateTime(), QLocale::ShortFormat));
}

void DemoWindow::setWordWrap(bool on)
{
    m_editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
}

void DemoWindow::showActionHelp(QAction *action)
{
    const QString help = action->statusTip().isEmpty() ? OvLocalizedString::removeAcceleratorMarker(action->text())
                                                       : action->statusTip();
    statusBar()->showMessage(help, 3000);
}
