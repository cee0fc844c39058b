#include "ovaboutlicense.h"

#include "ovlocalizedstring.h"

#include <QFile>
#include <QHash>

// The defaults describe the unknown licence, so a default-constructed licence needs no further
// setup. Deriving from QSharedData supplies the reference count that QSharedDataPointer needs.
class OvAboutLicensePrivate : public QSharedData
{
public:
    OvAboutLicense::LicenseKey key = OvAboutLicense::Unknown;
    OvAboutLicense::VersionRestriction restriction = OvAboutLicense::OnlyThisVersion;
    QString customText;
};

namespace {

struct LicenseInfo {
    OvAboutLicense::LicenseKey key;
    // Both names are stored untranslated; name() passes the chosen one through the translation
    // call each time, so the static table holds no translated text.
    const char *shortName;
    const char *fullName;
    const char *spdxBase; // SPDX identifier without the "-only"/"-or-later" suffix
    bool versioned;       // whether "-only"/"-or-later" applies
};

const LicenseInfo licenseTable[] = {
    {OvAboutLicense::GPL_V2, "GPL v2", "GNU General Public License Version 2", "GPL-2.0", true},
    {OvAboutLicense::LGPL_V2, "LGPL v2", "GNU Lesser General Public License Version 2", "LGPL-2.0", true},
    {OvAboutLicense::BSDL, "BSD License", "BSD License", "BSD-2-Clause", false},
    {OvAboutLicense::Artistic, "Artistic License", "Artistic License", "Artistic-1.0", false},
    {OvAboutLicense::GPL_V3, "GPL v3", "GNU General Public License Version 3", "GPL-3.0", true},
    {OvAboutLicense::LGPL_V3, "LGPL v3", "GNU Lesser General Public License Version 3", "LGPL-3.0", true},
    {OvAboutLicense::LGPL_V2_1, "LGPL v2.1", "GNU Lesser General Public License Version 2.1", "LGPL-2.1", true},
    {OvAboutLicense::MIT, "MIT License", "MIT License", "MIT", false},
    {OvAboutLicense::BSD_3_Clause, "BSD 3-Clause License", "BSD 3-Clause License", "BSD-3-Clause", false},
};

// Returns a pointer into the static table, which callers must not delete, or null for a key
// without a row. Every caller has to handle null.
const LicenseInfo *licenseInfo(OvAboutLicense::LicenseKey key)
{
    for (const LicenseInfo &row : licenseTable) {
        if (row.key == key)
            return &row;
    }
    return nullptr;
}

// Keywords after normalisation (lower case, without blanks, dots, dashes, underscores and any
// "only"/"or later" part).
const QHash<QString, OvAboutLicense::LicenseKey> &keywordTable()
{
    // Built once, on the first call. byKeyword() relies on getting the same hash from each call,
    // because it compares an iterator from one call with the end of another.
    static const QHash<QString, OvAboutLicense::LicenseKey> table = {
        {QStringLiteral("gpl"), OvAboutLicense::GPL_V2},       {QStringLiteral("gplv2"), OvAboutLicense::GPL_V2},
        {QStringLiteral("gpl2"), OvAboutLicense::GPL_V2},      {QStringLiteral("gpl20"), OvAboutLicense::GPL_V2},
        {QStringLiteral("gplv20"), OvAboutLicense::GPL_V2},    {QStringLiteral("gplv3"), OvAboutLicense::GPL_V3},
        {QStringLiteral("gpl3"), OvAboutLicense::GPL_V3},      {QStringLiteral("gpl30"), OvAboutLicense::GPL_V3},
        {QStringLiteral("gplv30"), OvAboutLicense::GPL_V3},    {QStringLiteral("lgpl"), OvAboutLicense::LGPL_V2},
        {QStringLiteral("lgplv2"), OvAboutLicense::LGPL_V2},   {QStringLiteral("lgpl2"), OvAboutLicense::LGPL_V2},
        {QStringLiteral("lgpl20"), OvAboutLicense::LGPL_V2},   {QStringLiteral("lgplv20"), OvAboutLicense::LGPL_V2},
        {QStringLiteral("lgplv21"), OvAboutLicense::LGPL_V2_1}, {QStringLiteral("lgpl21"), OvAboutLicense::LGPL_V2_1},
        {QStringLiteral("lgplv3"), OvAboutLicense::LGPL_V3},   {QStringLiteral("lgpl3"), OvAboutLicense::LGPL_V3},
        {QStringLiteral("lgpl30"), OvAboutLicense::LGPL_V3},   {QStringLiteral("lgplv30"), OvAboutLicense::LGPL_V3},
        {QStringLiteral("bsd"), OvAboutLicense::BSDL},         {QStringLiteral("bsdl"), OvAboutLicense::BSDL},
        {QStringLiteral("bsd2clause"), OvAboutLicense::BSDL},  {QStringLiteral("bsd3clause"), OvAboutLicense::BSD_3_Clause},
        {QStringLiteral("mit"), OvAboutLicense::MIT},          {QStringLiteral("artistic"), OvAboutLicense::Artistic},
        {QStringLiteral("artistic10"), OvAboutLicense::Artistic},
    };
    return table;
}

} // namespace

OvAboutLicense::OvAboutLicense()
    : d(new OvAboutLicensePrivate)
{
}

OvAboutLicense::OvAboutLicense(LicenseKey key, VersionRestriction restriction)
    : d(new OvAboutLicensePrivate)
{
    d->key = key;
    d->restriction = restriction;
}

// The copy operations and the destructor are defaulted here, not in the header, because
// QSharedDataPointer needs the complete private class, which the header only declares.
OvAboutLicense::OvAboutLicense(const OvAboutLicense &other) = default;
OvAboutLicense &OvAboutLicense::operator=(const OvAboutLicense &other) = default;
OvAboutLicense::~OvAboutLicense() = default;

OvAboutLicense OvAboutLicense::custom(const QString &text)
{
    OvAboutLicense license(Custom);
    license.d->customText = text;
    return license;
}

// Reduces the keyword to a table key plus a restriction. "LGPL-2.1-or-later" becomes
// "lgpl21orlater", loses its last 7 characters and is found as "lgpl21", giving LGPL_V2_1 with
// OrLaterVersions.
OvAboutLicense OvAboutLicense::byKeyword(const QString &keyword)
{
    QString word = keyword.toLower();
    word.remove(QLatin1Char(' '));
    word.remove(QLatin1Char('.'));
    word.remove(QLatin1Char('-'));
    word.remove(QLatin1Char('_'));
    VersionRestriction restriction = OnlyThisVersion;
    // The suffixes are tested after the separators are gone, so "or later", "-or-later" and
    // "OrLater" all match the same seven letters.
    if (word.endsWith(QLatin1String("orlater"))) {
        restriction = OrLaterVersions;
        word.chop(7);
    } else if (word.endsWith(QLatin1Char('+'))) {
        restriction = OrLaterVersions;
        word.chop(1);
    } else if (word.endsWith(QLatin1String("only"))) {
        word.chop(4);
    }
    const auto it = keywordTable().constFind(word);
    if (it == keywordTable().constEnd())
        return OvAboutLicense();
    return OvAboutLicense(it.value(), restriction);
}

OvAboutLicense::LicenseKey OvAboutLicense::key() const
{
    return d->key;
}

OvAboutLicense::VersionRestriction OvAboutLicense::versionRestriction() const
{
    return d->restriction;
}

QString OvAboutLicense::name(NameFormat format) const
{
    // Keys without a row are answered before the lookup; the null check below then only catches
    // values outside the declared enum.
    switch (d->key) {
    case Custom:
    case File:
        return ovTrc("tessel5", "@item license", "Custom").toString();
    case Unknown:
        return ovTrc("tessel5", "@item license", "Not specified").toString();
    default:
        break;
    }
    const LicenseInfo *row = licenseInfo(d->key);
    if (!row)
        return ovTrc("tessel5", "@item license", "Not specified").toString();
    const QString base = ovTrc("tessel5", "@item license", format == FullName ? row->fullName : row->shortName)
                             .toString();
    if (row->versioned && d->restriction == OrLaterVersions)
        return ovTrc("tessel5", "@item license: %1 is a license name", "%1 or later").subs(base).toString();
    return base;
}

// Joins base and suffix: GPL_V3 gives "GPL-3.0-only" or "GPL-3.0-or-later", while MIT stays "MIT"
// whatever its restriction.
QString OvAboutLicense::spdx() const
{
    const LicenseInfo *row = licenseInfo(d->key);
    if (!row)
        return QString();
    QString id = QString::fromLatin1(row->spdxBase);
    if (row->versioned)
        id += d->restriction == OrLaterVersions ? QLatin1String("-or-later") : QLatin1String("-only");
    return id;
}

QString OvAboutLicense::text() const
{
    if (d->key == Custom || d->key == File)
        return d->customText;
    const LicenseInfo *row = licenseInfo(d->key);
    if (!row) {
        return ovTr("tessel5",
                    "No licensing terms for this program have been specified.\n"
                    "Please check the documentation or the source for any\n"
                    "licensing terms.\n")
            .toString();
    }
    // The full texts of the licenses the library knows ship in its resources.
    QFile file(QStringLiteral(":/tessel5/licenses/%1.txt").arg(QLatin1String(row->spdxBase)));
    // Stays empty when the resource can't be opened; the result is then just the introduction with
    // the licence name and address.
    QString fullText;
    if (file.open(QIODevice::ReadOnly))
        fullText = QString::fromUtf8(file.readAll());
    // The LGPL version 3 is a set of permissions added to the GPL version 3: both make the license.
    if (row->key == LGPL_V3) {
        QFile gpl(QStringLiteral(":/tessel5/licenses/GPL-3.0.txt"));
        if (gpl.open(QIODevice::ReadOnly))
            fullText += QLatin1String("\n\n") + QString::fromUtf8(gpl.readAll());
    }
    // The address uses the identifier with its suffix, whereas the resource path uses the bare
    // base, so both restrictions of a licence share one text file.
    const QString url = QStringLiteral("https://spdx.org/licenses/%1.html").arg(spdx());
    return ovTr("tessel5", "This program is distributed under the terms of the %1.\n"
                           "The license is also published at %2.\n\n")
               .subs(name(FullName))
               .subs(url)
               .toString()
        + fullText;
}

// The restriction counts even for unversioned licences: two MIT values with different restrictions
// are unequal although their names and identifiers match.
bool OvAboutLicense::operator==(const OvAboutLicense &other) const
{
    return d->key == other.d->key && d->restriction == other.d->restriction && d->customText == other.d->customText;
}
