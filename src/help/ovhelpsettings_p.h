// Internal header of the library, not public API.
#ifndef OVHELPSETTINGS_P_H
#define OVHELPSETTINGS_P_H

#include <QString>

// Addresses and texts fixed when the library is built. The build may override the distribution
// text, the operating-system name and the helper's install location with compile definitions.
#ifndef TESSEL_DISTRIBUTION_TEXT
#define TESSEL_DISTRIBUTION_TEXT ""
#endif
#ifndef TESSEL_BUILD_OS_NAME
#define TESSEL_BUILD_OS_NAME "Linux"
#endif
#ifndef TESSEL_SENDBUGMAIL_PATH
#define TESSEL_SENDBUGMAIL_PATH "/usr/local/libexec/ofw5/ovsendbugmail"
#endif

namespace OrvanPrivate
{
namespace HelpSettings
{
/// The framework's version as the help and about dialogs name it.
inline QString frameworkVersion() { return QStringLiteral("5.115.0"); }
/// Text naming the distribution that built the library; empty by default.
inline QString distributionText() { return QStringLiteral(TESSEL_DISTRIBUTION_TEXT); }
/// The operating system the library was built for.
inline QString buildOsName() { return QStringLiteral(TESSEL_BUILD_OS_NAME); }
/// Where the mail helper is installed ("<prefix>/<libexec>/ofw5/ovsendbugmail").
inline QString sendBugMailInstallPath() { return QStringLiteral(TESSEL_SENDBUGMAIL_PATH); }
/// Base address of the donation site, ending in "/".
inline QString donationBase() { return QStringLiteral("https://orvan.org/"); }
/// Base address of the contributor avatar service, ending in "/".
inline QString avatarServiceBase() { return QStringLiteral("https://store.orvan.org/"); }
/// The Qt project's site.
inline QString qtSite() { return QStringLiteral("https://www.qt.io/"); }
/// The framework maker's developer pages.
inline QString developerPages() { return QStringLiteral("https://develop.orvan.org/"); }
/// The framework maker's home page.
inline QString makerHomePage() { return QStringLiteral("https://orvan.org/"); }
/// The page on free software.
inline QString freeSoftwarePage() { return QStringLiteral("https://www.gnu.org/philosophy/free-sw.html"); }
/// The page on getting involved.
inline QString getInvolvedPage() { return QStringLiteral("https://community.orvan.org/get-involved/"); }
/// The maker's non-profit association.
inline QString associationSite() { return QStringLiteral("https://ev.orvan.org/"); }
/// The donation page.
inline QString donationPage() { return QStringLiteral("https://orvan.org/donate"); }
} // namespace HelpSettings
} // namespace OrvanPrivate

#endif
