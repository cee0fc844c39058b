#ifndef OVABOUTLICENSE_H
#define OVABOUTLICENSE_H

#include "tessel_export.h"

#include <QSharedDataPointer>
#include <QString>

class OvAboutLicensePrivate;

/**
 * A licence under which an application or component is released: one of the well-known
 * licences, identified by its key, or a custom text. A copyable value.
 */
class TESSEL_EXPORT OvAboutLicense
{
public:
    /// The well-known licences. Unknown (0) is a licence nobody set.
    enum LicenseKey {
        Custom = -2,
        File = -1,
        Unknown = 0,
        GPL = 1,
        GPL_V2 = 1,
        LGPL = 2,
        LGPL_V2 = 2,
        BSDL = 3,
        BSD_2_Clause = 3,
        Artistic = 4,
        GPL_V3 = 5,
        LGPL_V3 = 6,
        LGPL_V2_1 = 7,
        MIT = 8,
        BSD_3_Clause = 9,
    };

    enum NameFormat { ShortName, FullName };

    /// Whether a versioned licence allows later versions too (shown as "or later").
    enum VersionRestriction { OnlyThisVersion, OrLaterVersions };

    /// The unknown licence.
    OvAboutLicense();
    explicit OvAboutLicense(LicenseKey key, VersionRestriction restriction = OnlyThisVersion);
    OvAboutLicense(const OvAboutLicense &other);
    OvAboutLicense &operator=(const OvAboutLicense &other);
    ~OvAboutLicense();

    /// A custom licence with its own text.
    static OvAboutLicense custom(const QString &text);

    /**
     * The licence named by a keyword such as "GPL", "GPL-2.0-or-later", "LGPL-3.0-only", "MIT" or
     * "BSD-3-Clause" (case, blanks, dots, dashes and underscores are ignored); the unknown licence
     * when the keyword is not recognised.
     */
    static OvAboutLicense byKeyword(const QString &keyword);

    LicenseKey key() const;
    /// The licence's name, short ("GPL v2") or full ("GNU General Public License Version 2").
    QString name(NameFormat format) const;
    /// A short text of the licence with where to read it in full; the own text of a custom licence.
    QString text() const;
    /// The licence's SPDX identifier ("GPL-2.0-or-later"); empty for unknown and custom licences.
    QString spdx() const;
    VersionRestriction versionRestriction() const;

    bool operator==(const OvAboutLicense &other) const;
    bool operator!=(const OvAboutLicense &other) const { return !(*this == other); }

private:
    QSharedDataPointer<OvAboutLicensePrivate> d;
};

#endif
