// Configuration files: every group and key of the file is read, a key is written, the file is saved
// and opened again; it must read the same, and the save must succeed. Only a QCoreApplication exists,
// as in a program without a GUI.
#include "fuzzcommon.h"

#include "ovconfig.h"
#include "ovconfiggroup.h"

#include <QMap>

namespace
{

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/fuzzrc");
}

// Every key of the group and of the groups in it, by path; nesting beyond 64 levels is not walked.
void collect(const OvConfigGroup &group, const QString &prefix, int depth, QMap<QString, QByteArray> *out)
{
    const QStringList keys = group.keyList();
    for (const QString &key : keys) {
        out->insert(prefix + QLatin1String(" -> ") + key, Fuzz::streamed(group.readEntry(key, QVariant())));
        // The typed reads convert without trouble too.
        group.readEntry(key, 0);
        group.readEntry(key, QString());
        group.readEntry(key, QStringList());
        group.readEntry(key, QSize());
        group.readEntry(key, QList<int>());
    }
    group.entryMap();
    if (depth >= 64)
        return;
    const QStringList groups = group.groupList();
    for (const QString &name : groups)
        collect(group.group(name), prefix + QLatin1Char('[') + name + QLatin1Char(']'), depth + 1, out);
}

QMap<QString, QByteArray> contentOf(OvConfig &config)
{
    QMap<QString, QByteArray> out;
    const QStringList groups = config.groupList();
    for (const QString &name : groups)
        collect(config.group(name), QLatin1Char('[') + name + QLatin1Char(']'), 0, &out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::writeFile(filePath(), QByteArray(reinterpret_cast<const char *>(data), int(size)));
    QMap<QString, QByteArray> before;
    {
        OvConfig config(filePath());
        before = contentOf(config);
        config.group("Fuzz marker").writeEntry("written", 1);
        Fuzz::check(config.sync(), "the file is saved");
    }
    OvConfig reread(filePath());
    QMap<QString, QByteArray> after = contentOf(reread);
    const QByteArray marker = after.take(QStringLiteral("[Fuzz marker] -> written"));
    Fuzz::check(marker == Fuzz::streamed(QVariant(1)), "the written key reads back");
    // A group called "Fuzz marker" in the input itself shares the marker's group.
    before.remove(QStringLiteral("[Fuzz marker] -> written"));
    Fuzz::check(after == before, "the saved file reads the same",
                QStringList(before.keys()).join('\n') + "\n---\n" + QStringList(after.keys()).join('\n'));
    return 0;
}
