// Internal header, not part of the public API: the few calls that differ between Qt 5 and Qt 6.
#ifndef QTCOMPAT_P_H
#define QTCOMPAT_P_H

#include <QAction>
#include <QDataStream>
#include <QMetaType>
#include <QMouseEvent>
#include <QWidget>
#include <QTextStream>
#include <QVariant>
#include <QtGlobal>

#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
#include <QGuiApplication>
#include <QTextCodec>
#else
#include <QStringDecoder>
#endif

class QListWidgetItem;

namespace OrvanPrivate
{
namespace QtCompat
{

/// The argument type of QListWidget::mimeData(), which Qt 6 takes by reference.
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
using ListWidgetItems = const QList<QListWidgetItem *>;
#else
using ListWidgetItems = const QList<QListWidgetItem *> &;
#endif

/// The id of the type registered under @p typeName; QMetaType::UnknownType when none.
inline int metaTypeId(const QByteArray &typeName)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::type(typeName.constData());
#else
    return QMetaType::fromName(typeName).id();
#endif
}

/**
 * The type id of this Qt for a type id read from a stream of version Qt_5_15, which keeps Qt 5's
 * numbers: Qt 6 moved the Gui types (QColor, QKeySequence, ...) to 0x1000 and the user types to 65536.
 * -1 for a number no type can have.
 */
inline int typeIdFromQt5Stream(quint32 id)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    if (id >= 64 && id <= 87)
        return int(id - 64) + QMetaType::FirstGuiType;
    if (id == 121)
        return QMetaType::QSizePolicy;
    if (id >= 1024)
        return id - 1024 > quint32(INT_MAX - QMetaType::User) ? -1 : int(id - 1024) + QMetaType::User;
#endif
    return id > quint32(INT_MAX) ? -1 : int(id);
}

/// The name of the type with id @p typeId; null for an unknown id.
inline const char *metaTypeName(int typeId)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::typeName(typeId);
#else
    return QMetaType(typeId).name();
#endif
}

/// The type id of the value held by @p value.
inline int variantTypeId(const QVariant &value)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return value.userType();
#else
    return value.metaType().id();
#endif
}

/// A default-constructed value of type @p typeId.
inline QVariant defaultVariant(int typeId)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QVariant(typeId, nullptr);
#else
    return QVariant(QMetaType(typeId));
#endif
}

/// Streams the value at @p data of type @p typeId; false when the type cannot be streamed.
inline bool saveValue(QDataStream &stream, int typeId, const void *data)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::save(stream, typeId, data);
#else
    return QMetaType(typeId).save(stream, data);
#endif
}

/// Reads a value of type @p typeId from @p stream into @p data; false when the type cannot be streamed.
inline bool loadValue(QDataStream &stream, int typeId, void *data)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QMetaType::load(stream, typeId, data);
#else
    return QMetaType(typeId).load(stream, data);
#endif
}

/// Makes @p stream read and write UTF-8 (the only encoding in Qt 6, a choice in Qt 5).
inline void setUtf8(QTextStream &stream)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    stream.setCodec("UTF-8");
#else
    stream.setEncoding(QStringConverter::Utf8);
#endif
}

/**
 * Decodes @p data as the encoding its byte order mark gives (UTF-8 without one). Returns a null
 * string for data that is not valid in that encoding.
 */
inline QString decodeUtfText(const QByteArray &data)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return QTextCodec::codecForUtfText(data, QTextCodec::codecForName("UTF-8"))->toUnicode(data);
#else
    auto encoding = QStringConverter::encodingForData(data);
    QStringDecoder decoder(encoding.value_or(QStringConverter::Utf8));
    return decoder.decode(data);
#endif
}

/**
 * Decodes @p data by its byte order mark (UTF-8, UTF-16 or UTF-32). Returns a null string when the
 * data has no byte order mark.
 */
inline QString decodeByByteOrderMark(const QByteArray &data)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec *codec = QTextCodec::codecForUtfText(data, nullptr);
    return codec ? codec->toUnicode(data) : QString();
#else
    const auto encoding = QStringConverter::encodingForData(data);
    if (!encoding)
        return QString();
    QStringDecoder decoder(*encoding);
    return decoder.decode(data);
#endif
}

/**
 * Decodes @p data in the encoding called @p name ("UTF-16LE", "ISO-8859-1", ...). Returns a null
 * string when this Qt does not know that encoding: Qt 5 knows many, Qt 6 only the Unicode ones and
 * Latin-1.
 */
inline QString decodeAs(const QByteArray &data, const QByteArray &name)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QTextCodec *codec = QTextCodec::codecForName(name);
    if (!codec)
        return QString();
    QString text = codec->toUnicode(data);
    return text.isNull() ? QString(QLatin1String("")) : text;
#else
    const auto encoding = QStringConverter::encodingForName(name.constData());
    if (!encoding)
        return QString();
    QStringDecoder decoder(*encoding);
    QString text = decoder.decode(data);
    return text.isNull() ? QString(QLatin1String("")) : text;
#endif
}

/// Turns off Qt's own session-management fallback, which would close the windows (Qt 5 only).
inline void disableFallbackSessionManagement()
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    QGuiApplication::setFallbackSessionManagementEnabled(false);
    QT_WARNING_POP
#endif
}

/// The widgets @p action is shown in (menus, toolbars, buttons).
inline QList<QWidget *> associatedWidgets(const QAction *action)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return action->associatedWidgets();
#else
    QList<QWidget *> widgets;
    const QList<QObject *> objects = action->associatedObjects();
    for (QObject *object : objects) {
        if (auto *widget = qobject_cast<QWidget *>(object))
            widgets.append(widget);
    }
    return widgets;
#endif
}

/**
 * The shortcuts of @p action by place: the primary first, even when it is empty and an alternate is
 * set. Qt 5 leaves an empty primary out of QAction::shortcuts(); Qt 6 keeps the list as it was set.
 */
inline QList<QKeySequence> shortcutsByPlace(const QAction *action)
{
    QList<QKeySequence> shortcuts = action->shortcuts();
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    if (action->shortcut().isEmpty() && !shortcuts.isEmpty())
        shortcuts.prepend(QKeySequence());
#endif
    return shortcuts;
}

/// Where a mouse event happened, in screen coordinates.
inline QPoint globalPos(const QMouseEvent *event)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return event->globalPos();
#else
    return event->globalPosition().toPoint();
#endif
}

/// Where a drag or drop event happened, in the receiving widget's coordinates.
inline QPoint dropPos(const QDropEvent *event)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return event->pos();
#else
    return event->position().toPoint();
#endif
}

/// Converts @p value in place to the type @p typeId; false when it cannot be converted.
inline bool convertVariant(QVariant &value, int typeId)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    return value.convert(typeId);
#else
    return value.convert(QMetaType(typeId));
#endif
}

/// A key with its modifiers as one integer, the form QKeySequence takes in both Qt versions.
constexpr int keyCode(int key)
{
    return key;
}
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
constexpr int keyCode(QKeyCombination key)
{
    return key.toCombined();
}
#endif

} // namespace QtCompat
} // namespace OrvanPrivate

#endif
