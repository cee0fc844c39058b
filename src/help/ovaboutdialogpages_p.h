// Internal header of the library, not public API.
#ifndef OVABOUTDIALOGPAGES_P_H
#define OVABOUTDIALOGPAGES_P_H

#include "ovaboutcomponent.h"
#include "ovaboutlicense.h"
#include "ovaboutperson.h"

#include <QIcon>
#include <QList>
#include <QString>

class QDialog;
class QTabWidget;
class QWidget;

namespace OrvanPrivate
{
/// The pages and frame shared by the about-application and about-plug-in dialogs.
namespace AboutDialogPages
{
/// The heading: icon, name in a large font and the version.
QWidget *createTitleWidget(const QIcon &icon, const QString &displayName, const QString &version, QWidget *parent);

/**
 * The "About" page: descriptive texts and one link per licence, each opening the licence viewer.
 * The texts are shown as plain text; only with @p otherTextIsRich the other text is rich text
 * (without the pictures it names).
 */
QWidget *createAboutPage(const QString &shortDescription, const QString &otherText, const QString &copyright,
                         const QString &homepage, const QList<OvAboutLicense> &licenses, QWidget *dialog,
                         bool otherTextIsRich);

/// The "Components" page: the given components, then the windowing system, Qt and the framework.
QWidget *createComponentsPage(const QList<OvAboutComponent> &components, QWidget *parent);

/// Which people a page lists.
enum PeopleKind { Authors, Credits, Translators };

/**
 * A page listing people. The authors page starts with the bug-report label (unless custom author
 * text is enabled but empty); the translators page ends with the note about translation teams.
 */
QWidget *createPeoplePage(PeopleKind kind, const QList<OvAboutPerson> &people, const QString &bugAddress,
                          bool customAuthorTextEnabled, const QString &customAuthorRichText, QWidget *parent);

/// The title of the authors tab, "Author" or "Authors".
QString authorsTabTitle(int count);

/// The (empty) tab widget of an about dialog.
QTabWidget *createTabWidget(QWidget *parent);

/// The people an about dialog lists, and what the authors page says about bug reports.
struct PeopleLists {
    QList<OvAboutPerson> authors;
    QList<OvAboutPerson> credits;
    QList<OvAboutPerson> translators;
    QString bugAddress;
    bool customAuthorTextEnabled = false;
    QString customAuthorRichText;
};

/// Adds the "Author" (or "Authors"), "Thanks To" and "Translation" tabs, each where its list is not empty.
void addPeopleTabs(QTabWidget *tabs, const PeopleLists &people, QWidget *parent);

/// Puts the heading, the tabs and a Close button into the dialog.
void createDialogLayout(QDialog *dialog, QWidget *titleWidget, QTabWidget *tabWidget);

/// Deletes every item delegate with item widgets below the dialog, before the dialog's widgets go.
void deleteItemDelegates(QDialog *dialog);
} // namespace AboutDialogPages
} // namespace OrvanPrivate

#endif
