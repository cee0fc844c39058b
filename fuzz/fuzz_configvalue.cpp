// Configuration values: the first byte chooses a type marker, the rest is the value (base64 encoded
// here for the streamed types, so that the fuzzer works on the stream itself). The value is read as
// every type a reader may ask for; what reads back without a default is written to another key, saved
// and read again, and must come back unchanged. Only a QCoreApplication exists.
#include "fuzzcommon.h"

#include "ovconfig.h"
#include "ovconfiggroup.h"

#include <QColor>
#include <QDateTime>
#include <QKeySequence>
#include <QRect>
#include <QSize>
#include <QUrl>

namespace
{

const char *const textMarkers[] = {"", "str:", "bytes:", "base64:", "bool:", "int:", "uint:", "int64:", "uint64:",
                                   "double:", "float:", "size:", "sizef:", "point:", "pointf:", "rect:", "rectf:",
                                   "strlist:", "intlist:", "null:", "variant:"};
const char *const streamedTypes[] = {"QColor", "QDateTime", "QDate", "QTime", "QUrl", "QUuid", "QChar",
                                     "QKeySequence", "QVariantList", "QVariantMap", "QVariantHash",
                                     "QByteArrayList", "short", "ushort", "char", "uchar", "long", "ulong",
                                     "QStringList", "QPolygon", "QCursor", "QImage", "QFont", "QRegion"};

QString filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1String("/valuerc");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    Fuzz::start(argc, argv, false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size < 1)
        return 0;
    const int textCount = int(sizeof(textMarkers) / sizeof(*textMarkers));
    const int streamedCount = int(sizeof(streamedTypes) / sizeof(*streamedTypes));
    const int choice = data[0] % (textCount + streamedCount);
    const QByteArray rest(reinterpret_cast<const char *>(data + 1), int(size - 1));
    QByteArray value;
    if (choice < textCount)
        value = QByteArray(textMarkers[choice]) + rest;
    else
        value = "variant:" + QByteArray(streamedTypes[choice - textCount]) + ':' + rest.toBase64();
    value.replace('\n', ' ').replace('\r', ' ');
    Fuzz::writeFile(filePath(), "[G]\nk=" + value + "\n");

    QVariant read;
    {
        OvConfig config(filePath());
        OvConfigGroup group = config.group("G");
        read = group.readEntry("k", QVariant());
        group.readEntry("k", QString());
        group.readEntry("k", QByteArray());
        group.readEntry("k", 0);
        group.readEntry("k", true);
        group.readEntry("k", 0.5);
        group.readEntry("k", qint64(0));
        group.readEntry("k", QSize());
        group.readEntry("k", QRect());
        group.readEntry("k", QStringList());
        group.readEntry("k", QList<int>());
        group.readEntry("k", QVariant(QColor()));
        group.readEntry("k", QVariant(QDateTime()));
        group.readEntry("k", QVariant(QUrl()));
        group.readEntry("k", QVariant(QKeySequence()));
        group.readEntry("k", QVariant(QVariantList()));
        group.readEntry("k", QVariant(QVariantMap()));
        group.entryMap();
        group.writeEntry("copy", read);
        Fuzz::check(config.sync(), "the file is saved");
    }
    OvConfig reread(filePath());
    const OvConfigGroup group = reread.group("G");
    // A value that does not fit its marker reads as its text, and that text is what comes back.
    Fuzz::check(Fuzz::streamed(group.readEntry("copy", QVariant())) == Fuzz::streamed(read),
                "a value written is read back unchanged", QString::fromUtf8(value));
    Fuzz::check(Fuzz::streamed(group.readEntry("k", QVariant())) == Fuzz::streamed(read),
                "the value found is kept as it was");
    return 0;
}
