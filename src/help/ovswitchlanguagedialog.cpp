/*
 * Lets the user choose an ordered list of languages for the application, stores it, and applies
 * the stored list when the application starts. The dialog reads the list through
 * applicationLanguageList(), shows one row for each language, and on OK joins the rows with colons
 * and writes them under the application's name. Nothing changes in the running process: at the
 * next start initializeLanguages() reads the list back and puts it in front of the LANGUAGE
 * environment variable, before Qt's own translations are loaded. Restoring the defaults writes an
 * empty list, which counts as no choice.
 */
#include "ovswitchlanguagedialog_p.h"

#include "ovguiitem.h"
#include "ovlanguagebutton.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovstandardguiitem.h"
#include "languageoverridefile_p.h"
#include "ovtranslationcatalogue_p.h"
#include "qttranslationloader_p.h"
#include "tessellogging_p.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

#ifdef TESSEL_HAVE_QSYSTEMLOCALE
#include <private/qlocale_p.h>
#endif

namespace
{

// Passed with the messages of both slotOk() and slotDefault(), so the two share one name.
const char changedWarningName[] = "ApplicationLanguageChangedWarning";

// The code a row shows for a language. The C locale is no language: its texts are the American
// English source texts. "en" shows those same texts unless the application has a catalogue for
// it, so it is offered as "en_US" then, not as a second English.
QString languageRowCode(const QString &code)
{
    // For example "C" gives "en_US", "en" gives "en_US" without an English catalogue and "en" with
    // one, and "de" stays "de". Lists that are compared or checked for duplicates must all pass
    // through here, or the same texts could appear under two codes.
    if (code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return QStringLiteral("en_US");
    if (code == QLatin1String("en")
        && !OrvanPrivate::OvTranslationCatalogue::hasCatalogue(OvLocalizedString::applicationDomain(), code))
        return QStringLiteral("en_US");
    return code;
}

// A store the user started that did not work: where and why, in an error box.
void showSaveError(QWidget *parent, const QString &reason)
{
    OvMessageBox::error(parent,
                        ovTr("tessel5", "The language choice could not be saved in %1:\n%2")
                            .subs(OrvanPrivate::LanguageOverrideFile::path())
                            .subs(reason)
                            .toString(),
                        ovTrc("tessel5", "@title:window", "Application Language Not Saved").toString(),
                        OvMessageBox::Notify);
}

// Promises a change only for the next start, because the stored list is applied by the start-up
// routine and not by the dialog.
QString changedMessage()
{
    return ovTr("tessel5",
                "The language for this application has been changed. The change will take effect "
                "the next time the application is started.")
        .toString();
}

// Runs the language start-up routine when the application object is made, or at once when the
// library is loaded into a process that already has one.
void initializeLanguagesAtStartup()
{
    // Must run first, since it changes LANGUAGE and Qt's texts are meant to follow the same list.
    // The stored list is looked up by the application name as it is at this moment, so that name
    // has to be the one the dialog saves under.
    OrvanPrivate::initializeLanguages();
    // Qt's own texts (standard buttons, key names) in the same language as the library's.
    OrvanPrivate::QtTranslationLoader::load();
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(initializeLanguagesAtStartup)

namespace OrvanPrivate
{

// Holds the rows of the dialog and the code that builds them. The buttons in languageButtons are
// the choice itself: slotOk() takes the list from them, in their order.
class OvSwitchLanguageDialogPrivate
{
public:
    explicit OvSwitchLanguageDialogPrivate(OvSwitchLanguageDialog *parent)
        : p(parent)
    {
    }

    // One row of the grid; the primary row has no widgets recorded.
    struct LanguageRowData {
        QLabel *label = nullptr;
        OvLanguageButton *languageButton = nullptr;
        QPushButton *removeButton = nullptr;
    };

    void fillApplicationLanguages(OvLanguageButton *button);
    void addLanguageButton(const QString &languageCode, bool primaryLanguage);
    QStringList applicationLanguageList() const;

    OvSwitchLanguageDialog *const p;
    // Finds the row that belongs to a clicked remove button. The primary row has no such button
    // and is stored under a null key with empty data, so removeButtonClicked() never reaches it.
    QMap<QPushButton *, LanguageRowData> languageRows;
    // In display order, which is the order of preference: the primary language first, then the
    // fallbacks. It is never empty after construction, because the primary row cannot be removed.
    QList<OvLanguageButton *> languageButtons;
    QGridLayout *languagesLayout = nullptr;
    // Only grows, also when rows are removed, so a new row never lands in a grid row that is still
    // occupied.
    int nextRow = 0;
    // Rows added later go before the add button in the tab order, after the last row.
    QPushButton *addButton = nullptr;
    QWidget *lastRowWidget = nullptr;
};

// Offers the languages the application is translated into, by trying the name of every locale Qt
// knows. A full code such as "pt_BR" is preferred; when it is not translated or already offered,
// its language part "pt" is tried instead. With only a "de" translation, "de_DE" falls back to
// "de" and is inserted, and "de_AT" then falls back to "de" as well and is skipped as a duplicate.
void OvSwitchLanguageDialogPrivate::fillApplicationLanguages(OvLanguageButton *button)
{
    QStringList inserted;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    for (const QLocale &locale : locales) {
        if (locale.language() == QLocale::C)
            continue;
        QString code = languageRowCode(locale.name());
        if (inserted.contains(code) || !OvLocalizedString::isApplicationTranslatedInto(code)) {
            const int underscore = code.indexOf(QLatin1Char('_'));
            // A code without a country part has nothing shorter to fall back to.
            if (underscore < 0)
                continue;
            // Mapped again, because cutting can produce a plain "en": "en_GB" becomes "en", which
            // is offered as "en_US" when there is no English catalogue.
            code = languageRowCode(code.left(underscore));
            if (inserted.contains(code) || !OvLocalizedString::isApplicationTranslatedInto(code))
                continue;
        }
        button->insertLanguage(code, QString(), -1);
        inserted.append(code);
    }
}

// Appends one row of label, language button and, for a fallback only, a remove button. The
// constructor uses it for the initial rows and slotAddLanguageButton() for later ones, so it has
// to work both before and after the dialog is visible.
void OvSwitchLanguageDialogPrivate::addLanguageButton(const QString &languageCode, bool primaryLanguage)
{
    auto *label = new QLabel(primaryLanguage ? ovTr("tessel5", "Primary language:").toString()
                                             : ovTr("tessel5", "Fallback language:").toString(),
                             p);
    auto *languageButton = new OvLanguageButton(p);
    languageButton->setObjectName(primaryLanguage ? QStringLiteral("primaryLanguageButton")
                                                  : QStringLiteral("fallbackLanguageButton"));
    languageButton->showLanguageCodes(true);
    // The list has to be filled before the current item is chosen from it.
    fillApplicationLanguages(languageButton);
    languageButton->setCurrentItem(languageCode);
    label->setBuddy(languageButton);
    QObject::connect(languageButton, &OvLanguageButton::activated, p,
                     &OvSwitchLanguageDialog::languageOnButtonChanged);

    QPushButton *removeButton = nullptr;
    if (primaryLanguage) {
        languageButton->setToolTip(ovTrc("tessel5", "@info:tooltip",
                                         "This is the main application language which will be used first, before "
                                         "any other languages.")
                                       .toString());
    } else {
        removeButton = new QPushButton(ovTrc("tessel5", "@action:button", "Remove").toString(), p);
        removeButton->setObjectName(QStringLiteral("removeLanguageButton"));
        QObject::connect(removeButton, &QPushButton::clicked, p, &OvSwitchLanguageDialog::removeButtonClicked);
        languageButton->setToolTip(ovTrc("tessel5", "@info:tooltip",
                                         "This is the language which will be used if any previous languages do "
                                         "not contain a proper translation.")
                                       .toString());
    }

    const int row = nextRow++;
    languagesLayout->addWidget(label, row, 1, Qt::AlignLeft);
    languagesLayout->addWidget(languageButton, row, 2, Qt::AlignLeft);
    LanguageRowData data;
    if (!primaryLanguage) {
        languagesLayout->addWidget(removeButton, row, 3, Qt::AlignLeft);
        data.label = label;
        data.languageButton = languageButton;
        data.removeButton = removeButton;
        // Widgets added to a parent that is already visible stay hidden until shown, which matters
        // for rows added later. The primary row is made in the constructor and appears together
        // with the dialog.
        label->show();
        languageButton->show();
        removeButton->show();
    }
    // For the primary row removeButton is null here, and that null is the key.
    languageRows.insert(removeButton, data);
    languageButtons.append(languageButton);

    // The language button takes the focus through its inner button, which is what the tab order holds.
    QWidget *buttonFocus = languageButton->focusProxy() ? languageButton->focusProxy() : languageButton;
    // While the constructor builds its rows addButton is still null, and the tab order simply
    // follows creation. Later rows are created after the add button and would come behind it, so
    // they are moved to follow the last row: first the language button, then its remove button.
    if (lastRowWidget && addButton) {
        QWidget::setTabOrder(lastRowWidget, buttonFocus);
        if (removeButton)
            QWidget::setTabOrder(buttonFocus, removeButton);
    }
    lastRowWidget = removeButton ? static_cast<QWidget *>(removeButton) : buttonFocus;
}

// Gives the languages in order of preference, reduced to codes the application is translated into.
// The source is the stored list or, without one, the user interface languages of the default
// locale. With translations for "de" and "fr" only, a stored "de_AT:de:fr" gives "de", "fr":
// "de_AT" is cut to "de", the second "de" is a duplicate, and "fr" is kept. The result is empty
// when nothing matches, which callers must expect.
QStringList OvSwitchLanguageDialogPrivate::applicationLanguageList() const
{
    QStringList languages;
    const QByteArray stored = applicationSpecificLanguage();
    if (!stored.isEmpty())
        languages = QString::fromLatin1(stored).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (languages.isEmpty()) {
        languages = QLocale().uiLanguages();
        // uiLanguages() separates the parts with a hyphen, as in "de-DE", while the codes here use
        // an underscore.
        for (QString &language : languages)
            language.replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    // A code the application has no translation for stands for its language, when that has one.
    // Two codes that come to the same language give one row, not two alike.
    QStringList result;
    for (const QString &language : qAsConst(languages)) {
        QString code = languageRowCode(language);
        if (!OvLocalizedString::isApplicationTranslatedInto(code)) {
            const int underscore = code.indexOf(QLatin1Char('_'));
            // An empty code marks that there is no language part to try, and the entry is dropped
            // below.
            code = underscore > 0 ? languageRowCode(code.left(underscore)) : QString();
            if (code.isEmpty() || !OvLocalizedString::isApplicationTranslatedInto(code))
                continue;
        }
        if (!result.contains(code))
            result.append(code);
    }
    return result;
}

OvSwitchLanguageDialog::OvSwitchLanguageDialog(QWidget *parent)
    : QDialog(parent)
    , d(new OvSwitchLanguageDialogPrivate(this))
{
    setObjectName(QStringLiteral("switchLanguageDialog"));
    setWindowTitle(ovTrc("tessel5", "@title:window", "Configure Language").toString());

    auto *topLayout = new QVBoxLayout(this);
    auto *label = new QLabel(
        ovTr("tessel5", "Please choose the language which should be used for this application:").toString(), this);
    topLayout->addWidget(label);

    auto *languageHorizontalLayout = new QHBoxLayout;
    topLayout->addLayout(languageHorizontalLayout);
    d->languagesLayout = new QGridLayout;
    languageHorizontalLayout->addLayout(d->languagesLayout);
    languageHorizontalLayout->addStretch();

    const QStringList defaultLanguages = d->applicationLanguageList();
    int count = 0;
    // The first language becomes the primary row, the others become fallbacks.
    for (const QString &language : defaultLanguages)
        d->addLanguageButton(language, count++ == 0);
    // Guarantees one row even when no language matched, because setting the focus below takes the
    // first button without a check.
    if (defaultLanguages.isEmpty())
        d->addLanguageButton(languageRowCode(QLocale().name()), true);

    auto *addButtonHorizontalLayout = new QHBoxLayout;
    topLayout->addLayout(addButtonHorizontalLayout);
    auto *addLanguageButton =
        new QPushButton(ovTrc("tessel5", "@action:button", "Add Fallback Language").toString(), this);
    addLanguageButton->setObjectName(QStringLiteral("addFallbackLanguageButton"));
    addLanguageButton->setToolTip(ovTrc("tessel5", "@info:tooltip",
                                        "Adds one more language which will be used if other translations do not "
                                        "contain a proper translation.")
                                      .toString());
    connect(addLanguageButton, &QPushButton::clicked, this, &OvSwitchLanguageDialog::slotAddLanguageButton);
    // Set only after the initial rows exist, since addLanguageButton() takes a non-null value as
    // the sign that a row is being added later.
    d->addButton = addLanguageButton;
    addButtonHorizontalLayout->addWidget(addLanguageButton);
    addButtonHorizontalLayout->addStretch();
    topLayout->addStretch(10);

    auto *buttonBox = new QDialogButtonBox(this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::RestoreDefaults);
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Ok), OvStandardGuiItem::ok());
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::Cancel), OvStandardGuiItem::cancel());
    OvGuiItem::assign(buttonBox->button(QDialogButtonBox::RestoreDefaults), OvStandardGuiItem::defaults());
    topLayout->addWidget(buttonBox);

    // slotOk accepts the dialog itself, so that it is accepted exactly once.
    d->languageButtons.first()->setFocus();

    connect(buttonBox, &QDialogButtonBox::accepted, this, &OvSwitchLanguageDialog::slotOk);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // This button has the reset role, for which the button box emits neither accepted nor
    // rejected, so it needs a connection of its own.
    connect(buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &OvSwitchLanguageDialog::slotDefault);
}

OvSwitchLanguageDialog::~OvSwitchLanguageDialog() = default;

void OvSwitchLanguageDialog::slotAddLanguageButton()
{
    // A new row starts at "en_US" whatever the other rows show. It becomes a fallback row, as the
    // primary row is still there.
    d->addLanguageButton(QStringLiteral("en_US"), d->languageButtons.isEmpty());
}

// Identifies the row by the button that sent the signal, so it works only as a slot connected to a
// remove button; a direct call is logged and ignored.
void OvSwitchLanguageDialog::removeButtonClicked()
{
    QObject const *signalSender = sender();
    if (!signalSender) {
        qCCritical(TESSEL_LOG) << "OvSwitchLanguageDialog::removeButtonClicked() called directly, not using signal";
        return;
    }
    auto *removeButton = qobject_cast<QPushButton *>(const_cast<QObject *>(signalSender));
    if (!removeButton) {
        qCCritical(TESSEL_LOG)
            << "OvSwitchLanguageDialog::removeButtonClicked() called from something else than QPushButton";
        return;
    }
    const auto it = d->languageRows.find(removeButton);
    if (it == d->languageRows.end()) {
        qCCritical(TESSEL_LOG) << "OvSwitchLanguageDialog::removeButtonClicked called from unknown QPushButton";
        return;
    }
    // Copied, so that the pointers do not depend on the map entry erased below.
    const OvSwitchLanguageDialogPrivate::LanguageRowData row = it.value();
    // Taken out of the list right away, so that slotOk() no longer counts the language although
    // the widgets live a little longer.
    d->languageButtons.removeAll(row.languageButton);
    // Deleted later and not at once, because the remove button is still emitting the clicked
    // signal that led here.
    row.label->deleteLater();
    row.languageButton->deleteLater();
    row.removeButton->deleteLater();
    d->languageRows.erase(it);
}

void OvSwitchLanguageDialog::languageOnButtonChanged(const QString &languageCode)
{
    Q_UNUSED(languageCode)
}

void OvSwitchLanguageDialog::slotOk()
{
    QStringList languages;
    languages.reserve(d->languageButtons.size());
    for (const OvLanguageButton *languageButton : qAsConst(d->languageButtons))
        languages.append(languageButton->current());

    // Compared with a freshly read list, so rows that match it cause neither a write nor a
    // message, and the dialog is just accepted. The order counts: swapping "de" and "fr" is a
    // change and is stored as "fr:de".
    if (d->applicationLanguageList() != languages) {
        // A choice that could not be stored keeps the dialog open with it, so the user can retry.
        QString error;
        if (!LanguageOverrideFile::write(QCoreApplication::applicationName(),
                                         languages.join(QLatin1Char(':')).toLatin1(), &error)) {
            showSaveError(this, error);
            return;
        }
        OvMessageBox::information(this, changedMessage(),
                                  ovTrc("tessel5", "@title:window", "Application Language Changed").toString(),
                                  QLatin1String(changedWarningName), OvMessageBox::Options(1));
    }
    accept();
}

void OvSwitchLanguageDialog::slotDefault()
{
    // Must be read before the write, which replaces the list it comes from.
    const QStringList oldLanguages = d->applicationLanguageList();
    QString error;
    if (!LanguageOverrideFile::write(QCoreApplication::applicationName(), QByteArray(), &error)) {
        showSaveError(this, error);
        return;
    }
    // With an empty stored list the second call falls back to the default locale's languages. The
    // message appears only if that gives another result: a stored "de" on a system that already
    // prefers just "de" changes nothing for the user.
    if (oldLanguages != d->applicationLanguageList()) {
        OvMessageBox::information(this, changedMessage(), ovTr("tessel5", "Application Language Changed").toString(),
                                  QLatin1String(changedWarningName), OvMessageBox::Options(1));
    }
    accept();
}

// Only stores the list; the languages in use stay as they are until initializeLanguages() runs
// again.
void setApplicationSpecificLanguage(const QByteArray &languageCode)
{
    LanguageOverrideFile::write(QCoreApplication::applicationName(), languageCode);
}

void initializeLanguages()
{
    // Only plain language codes come back, so nothing else (a NUL byte that would cut the
    // user's own list short, a ":" run) reaches LANGUAGE.
    const QByteArray languageCode = LanguageOverrideFile::read(QCoreApplication::applicationName());
    // Without a stored choice the environment and the catalogue stay untouched.
    if (languageCode.isEmpty())
        return;
    const QByteArray oldLanguages = qgetenv("LANGUAGE");
    // The stored list goes first, so it wins, and the user's own list remains as a fallback: "de"
    // with "fr:en" gives "de:fr:en". An unset or empty variable is replaced by the list alone,
    // which avoids a trailing colon.
    qputenv("LANGUAGE", oldLanguages.isEmpty() ? languageCode : languageCode + ':' + oldLanguages);
#ifdef TESSEL_HAVE_QSYSTEMLOCALE
    // Making and dropping a system locale object makes Qt read its locale data from the
    // environment again, so that Qt's own users of the languages see the new list too.
    delete new QSystemLocale;
#endif
    // Follows the change of LANGUAGE, and is skipped by the early return above when nothing
    // changed.
    OvTranslationCatalogue::reset();
}

} // namespace OrvanPrivate

// The given default is returned unchanged when nothing is stored, so with an empty default an
// empty result means that no choice was made.
QByteArray applicationSpecificLanguage(const QByteArray &defaultCode)
{
    const QByteArray stored = OrvanPrivate::LanguageOverrideFile::read(QCoreApplication::applicationName());
    return stored.isEmpty() ? defaultCode : stored;
}
