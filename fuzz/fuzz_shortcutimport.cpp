// Shortcut files a user imports: the input is read as a shortcuts file by the shortcuts dialog, which
// applies what it holds to a few actions; the result is exported and imported again, and the second
// import must give the same shortcuts as the first.
#include "fuzzcommon.h"

#include "ovactioncollection.h"
#include "ovshortcutsdialog.h"

#include <QAction>
#include <QKeySequence>

namespace
{

QString dataDir()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

QStringList shortcutsOf(const OvActionCollection &collection)
{
    QStringList out;
    const QList<QAction *> actions = collection.actions();
    for (QAction *action : actions) {
        QStringList keys;
        const QList<QKeySequence> sequences = action->shortcuts();
        for (const QKeySequence &sequence : sequences)
            keys << sequence.toString(QKeySequence::PortableText);
        out << action->objectName() + QLatin1Char('=') + keys.join(QLatin1Char(';'));
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString imported = dataDir() + QLatin1String("/imported.shortcuts");
    const QString exported = dataDir() + QLatin1String("/exported.shortcuts");
    Fuzz::writeFile(imported, QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QFile::remove(exported);

    OvActionCollection collection(nullptr, QStringLiteral("fuzzapp"));
    const char *names[] = {"file_open", "file_quit", "edit_copy", "Shortcuts", "a b", ""};
    for (const char *name : names) {
        QAction *action = collection.addAction(QLatin1String(name));
        action->setText(QLatin1String(name));
    }
    collection.setDefaultShortcut(collection.action(QStringLiteral("file_open")), QKeySequence(QStringLiteral("Ctrl+O")));

    QStringList first;
    {
        OvShortcutsDialog dialog;
        dialog.addCollection(&collection);
        dialog.importConfiguration(imported);
        first = shortcutsOf(collection);
        dialog.exportConfiguration(exported);
    }
    {
        OvShortcutsDialog dialog;
        dialog.addCollection(&collection);
        dialog.importConfiguration(exported);
    }
    Fuzz::check(shortcutsOf(collection) == first, "an exported file imports as the shortcuts it was written from",
                first.join(QLatin1Char('\n')) + QLatin1String("\n---\n") + shortcutsOf(collection).join(QLatin1Char('\n')));
    return 0;
}
