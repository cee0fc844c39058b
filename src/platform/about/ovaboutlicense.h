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
        Custom = -2,       ///< A licence with its own text (custom()).
        File = -1,         ///< A licence whose text was read from a file; handled like Custom.
        Unknown = 0,       ///< No licence was set ("Not specified").
        GPL = 1,           ///< The GNU General Public License, version 2.
        GPL_V2 = 1,        ///< The GNU General Public License, version 2 (same as GPL).
        LGPL = 2,          ///< The GNU Lesser General Public License, version 2.
        LGPL_V2 = 2,       ///< The GNU Lesser General Public License, version 2 (same as LGPL).
        BSDL = 3,          ///< The BSD licence with two clauses.
        BSD_2_Clause = 3,  ///< The BSD licence with two clauses (same as BSDL).
        Artistic = 4,      ///< The Artistic License.
        GPL_V3 = 5,        ///< The GNU General Public License, version 3.
        LGPL_V3 = 6,       ///< The GNU Lesser General Public License, version 3.
        LGPL_V2_1 = 7,     ///< The GNU Lesser General Public License, version 2.1.
        MIT = 8,           ///< The MIT licence.
        BSD_3_Clause = 9,  ///< The BSD licence with three clauses.
    };

    /// How long a licence name name() gives.
    enum NameFormat {
        ShortName, ///< The short name, such as "GPL v2".
        FullName   ///< The full name, such as "GNU General Public License Version 2".
    };

    /// Whether a versioned licence allows later versions too (shown as "or later").
    enum VersionRestriction {
        OnlyThisVersion, ///< Only the version the key names.
        OrLaterVersions  ///< The version the key names or any later one.
    };

    /// The unknown licence.
    OvAboutLicense();
    /// The well-known licence @p key, for this version only or for later versions too.
    explicit OvAboutLicense(LicenseKey key, VersionRestriction restriction = OnlyThisVersion);
    /// Copies a licence (the data is shared until one copy changes).
    OvAboutLicense(const OvAboutLicense &other);
    /// Makes this licence a copy of @p other.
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

    /// Which licence this is; Custom for a licence with its own text.
    LicenseKey key() const;
    /// The licence's name, short ("GPL v2") or full ("GNU General Public License Version 2").
    QString name(NameFormat format) const;
    /// The full text of a well-known license, after a line that names it; the own text of a custom license.
    QString text() const;
    /// The licence's SPDX identifier ("GPL-2.0-or-later"); empty for unknown and custom licences.
    QString spdx() const;
    /// Whether later versions of the licence are allowed too.
    VersionRestriction versionRestriction() const;

    /// True when both licences have the same key, version restriction and custom text.
    bool operator==(const OvAboutLicense &other) const;
    /// True when the licences differ in key, version restriction or custom text.
    bool operator!=(const OvAboutLicense &other) const { return !(*this == other); }

private:
    QSharedDataPointer<OvAboutLicensePrivate> d;
};

#endif
