/*
 * Wraps a plug-in's JSON document and reads values from its "OvPlugin" object each time a getter
 * is called, without caching. Texts meant for the user go through a lookup by language, while
 * identifiers, versions and addresses are read directly. Lists of people are converted to
 * OvAboutPerson values on request. Missing data leads to empty results rather than errors, so
 * isValid() is the way to tell absent metadata from sparse metadata.
 */
#include "ovpluginmetadata.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLocale>

class OvPluginMetaDataPrivate : public QSharedData
{
public:
    QJsonObject raw;
    QString fileName;

    // A missing or non-object "OvPlugin" becomes an empty object, which is why the getters need no
    // validity check of their own.
    QJsonObject plugin() const { return raw.value(QLatin1String("OvPlugin")).toObject(); }
};

namespace
{
// A value of the object in the user's language when it carries one ("Name[de_DE]", "Name[de]").
QString translatedValue(const QJsonObject &object, const QString &key)
{
    // Languages come in the user's order of preference. For "de-DE" the dash is replaced, then
    // "Name[de_DE]" and "Name[de]" are tried before the next language, and the plain "Name" comes
    // last. The locale is read on each call, so a changed default locale takes effect at the next
    // lookup.
    const QStringList languages = QLocale().uiLanguages();
    for (QString language : languages) {
        language.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QJsonValue exact = object.value(key + QLatin1Char('[') + language + QLatin1Char(']'));
        // Testing for a string, not for non-empty text, means that an empty translation still wins
        // over the plain value.
        if (exact.isString())
            return exact.toString();
        const int cut = language.indexOf(QLatin1Char('_'));
        if (cut > 0) {
            const QJsonValue base = object.value(key + QLatin1Char('[') + language.left(cut) + QLatin1Char(']'));
            if (base.isString())
                return base.toString();
        }
    }
    return object.value(key).toString();
}

QList<OvAboutPerson> persons(const QJsonObject &plugin, const QString &key)
{
    QList<OvAboutPerson> result;
    const QJsonValue value = plugin.value(key);
    // A single person may be given as an object instead of an array of one.
    const QJsonArray array = value.isObject() ? QJsonArray{value} : value.toArray();
    for (const QJsonValue &entry : array) {
        const QJsonObject person = entry.toObject();
        const QString name = translatedValue(person, QStringLiteral("Name"));
        // An entry that is not an object was turned into an empty one above, so it has no name and
        // is skipped here as well.
        if (name.isEmpty())
            continue;
        result.append(OvAboutPerson(name, translatedValue(person, QStringLiteral("Task")),
                                    person.value(QLatin1String("Email")).toString(),
                                    person.value(QLatin1String("Website")).toString(),
                                    person.value(QLatin1String("UserName")).toString()));
    }
    return result;
}
} // namespace

OvPluginMetaData::OvPluginMetaData()
    : d(new OvPluginMetaDataPrivate)
{
}

OvPluginMetaData::OvPluginMetaData(const QJsonObject &metaData, const QString &fileName)
    : d(new OvPluginMetaDataPrivate)
{
    d->raw = metaData;
    d->fileName = fileName;
}

OvPluginMetaData::OvPluginMetaData(const OvPluginMetaData &other) = default;
OvPluginMetaData &OvPluginMetaData::operator=(const OvPluginMetaData &other) = default;
OvPluginMetaData::~OvPluginMetaData() = default;

OvPluginMetaData OvPluginMetaData::fromJsonFile(const QString &jsonFile)
{
    QFile file(jsonFile);
    if (!file.open(QIODevice::ReadOnly))
        return OvPluginMetaData();
    // Plug-in metadata is a few kilobytes; refuse anything absurdly large instead of reading it.
    if (file.size() > 4 * 1024 * 1024)
        return OvPluginMetaData();
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll());
    // Also catches a failed parse, which yields a null document, and a document whose top level is
    // an array.
    if (!document.isObject())
        return OvPluginMetaData();
    return OvPluginMetaData(document.object(), jsonFile);
}

bool OvPluginMetaData::isValid() const
{
    // Looks at the raw value because plugin() would hide a missing object behind an empty one. An
    // empty "OvPlugin" object counts as valid.
    return d->raw.value(QLatin1String("OvPlugin")).isObject();
}

QJsonObject OvPluginMetaData::rawData() const
{
    return d->raw;
}

QString OvPluginMetaData::fileName() const
{
    return d->fileName;
}

QString OvPluginMetaData::pluginId() const
{
    const QString id = d->plugin().value(QLatin1String("Id")).toString();
    // The fallback cuts only the last suffix, so "viewer.extra.json" gives "viewer.extra". With
    // neither an "Id" nor a file name the result is empty.
    return id.isEmpty() ? QFileInfo(d->fileName).completeBaseName() : id;
}

QString OvPluginMetaData::name() const
{
    return translatedValue(d->plugin(), QStringLiteral("Name"));
}

QString OvPluginMetaData::iconName() const
{
    return d->plugin().value(QLatin1String("Icon")).toString();
}

QString OvPluginMetaData::version() const
{
    return d->plugin().value(QLatin1String("Version")).toString();
}

QString OvPluginMetaData::description() const
{
    return translatedValue(d->plugin(), QStringLiteral("Description"));
}

QString OvPluginMetaData::extraInformation() const
{
    return translatedValue(d->plugin(), QStringLiteral("ExtraInformation"));
}

QString OvPluginMetaData::copyrightText() const
{
    return translatedValue(d->plugin(), QStringLiteral("Copyright"));
}

QString OvPluginMetaData::website() const
{
    return d->plugin().value(QLatin1String("Website")).toString();
}

QString OvPluginMetaData::license() const
{
    return d->plugin().value(QLatin1String("License")).toString();
}

QList<OvAboutPerson> OvPluginMetaData::authors() const
{
    return persons(d->plugin(), QStringLiteral("Authors"));
}

QList<OvAboutPerson> OvPluginMetaData::otherContributors() const
{
    return persons(d->plugin(), QStringLiteral("OtherContributors"));
}

QList<OvAboutPerson> OvPluginMetaData::translators() const
{
    return persons(d->plugin(), QStringLiteral("Translators"));
}
