#ifndef OVPLUGINMETADATA_H
#define OVPLUGINMETADATA_H

#include "tessel_export.h"
#include "ovaboutperson.h"

#include <QJsonObject>
#include <QList>
#include <QSharedDataPointer>
#include <QString>

class OvPluginMetaDataPrivate;

/**
 * What a plug-in says about itself: name, icon, version, description, copyright, web site,
 * licence and the people behind it. A copyable value read from the plug-in's JSON metadata.
 *
 * The metadata lives in the object "OvPlugin" of the JSON document, with the keys "Id", "Name",
 * "Icon", "Version", "Description", "ExtraInformation", "Copyright", "Website", "License" (a licence
 * keyword such as "LGPL-2.1-or-later") and the arrays "Authors", "OtherContributors" and
 * "Translators", whose entries hold "Name", "Task", "Email", "Website" and "UserName". Translated
 * values are looked up as "Name[de]" and the like for the user's languages.
 */
class TESSEL_EXPORT OvPluginMetaData
{
public:
    /// Invalid metadata.
    OvPluginMetaData();
    /// The metadata of the plug-in in @p fileName, given as its JSON object.
    explicit OvPluginMetaData(const QJsonObject &metaData, const QString &fileName = QString());
    /// A copy of @p other.
    OvPluginMetaData(const OvPluginMetaData &other);
    /// Makes this a copy of @p other.
    OvPluginMetaData &operator=(const OvPluginMetaData &other);
    ~OvPluginMetaData();

    /// Reads the metadata from a JSON file; invalid metadata when the file cannot be read or parsed.
    static OvPluginMetaData fromJsonFile(const QString &jsonFile);

    /// Whether the metadata holds an "OvPlugin" object.
    bool isValid() const;
    /// The whole JSON object the metadata was made from.
    QJsonObject rawData() const;
    /// The plug-in's file, as given.
    QString fileName() const;
    /// The plug-in's identifier: "Id", else the base name of its file.
    QString pluginId() const;

    /// The user-visible name.
    QString name() const;
    /// The theme icon name.
    QString iconName() const;
    /// The plug-in's version.
    QString version() const;
    /// A short description.
    QString description() const;
    /// A longer text about the plug-in; may be empty.
    QString extraInformation() const;
    /// The copyright statement.
    QString copyrightText() const;
    /// The plug-in's web address.
    QString website() const;
    /// The licence keyword.
    QString license() const;
    /// The plug-in's authors.
    QList<OvAboutPerson> authors() const;
    /// People thanked for their work.
    QList<OvAboutPerson> otherContributors() const;
    /// The plug-in's translators.
    QList<OvAboutPerson> translators() const;

private:
    QSharedDataPointer<OvPluginMetaDataPrivate> d;
};

#endif
