// The smallest useful application: a window with three actions, placed in menus and on the main
// toolbar by the UI file ":/tessel5/tessel-minimal/tessel-minimalui.rc".
#include <OvActionCollection>
#include <OvLocalizedString>
#include <OvStandardAction>
#include <TesselWindow>

#include <QApplication>
#include <QPlainTextEdit>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tessel-minimal"));

    auto *window = new TesselWindow; // deletes itself when it is closed
    auto *editor = new QPlainTextEdit(window);
    window->setCentralWidget(editor);

    OvActionCollection *actions = window->actionCollection();
    OvStandardAction::create(OvStandardAction::New, editor, &QPlainTextEdit::clear, actions);
    OvStandardAction::create(OvStandardAction::Quit, window, &QWidget::close, actions);
    QAction *greet = actions->addAction(QStringLiteral("edit_insert_greeting"));
    greet->setText(ovTr("tessel-minimal", "Insert &Greeting").toString());
    actions->setDefaultShortcut(greet, QKeySequence(Qt::CTRL | Qt::Key_G));
    QObject::connect(greet, &QAction::triggered, editor,
                     [editor]() { editor->insertPlainText(ovTr("tessel-minimal", "Hello!").toString()); });

    // Merges "tessel-minimalui.rc" (the component name followed by "ui.rc") into the standard layout,
    // and restores and saves the window's size and toolbars.
    window->setupGUI();
    window->show();
    return app.exec();
}
