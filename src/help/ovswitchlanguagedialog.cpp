/*
 * Stores, applies and edits a list of interface languages for one application. The list is a
 * single colon-joined value in an INI file, keyed by the application's name, and its order is the
 * order of preference. At start-up it is put in front of LANGUAGE; the dialog shows it as one
 * primary row followed by removable fallback rows. Edits touch only widgets until slotOk stores
 * the picks or slotDefault removes the value, and neither changes the languages of the running
 * process.
 */
#include "ovswitchlanguagedialog_p.h"

#include "ovguiitem.h"
#include "ovlanguagebutton.h"
#include "ovlocalizedstring.h"
#include "ovmessagebox.h"
#include "ovstandardguiitem.h"
#include "ovtranslationcatalogue_p.h"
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
#include <QSettings>
#include <QStandardPaths>
#include <QVBoxLayout>

#ifdef TESSEL_HAVE_QSYSTEMLOCALE
#include <private/qlocale_p.h>
#endif

namespace
{

const char languageGroup[] = "Language";
const char changedWarningName[] = "ApplicationLanguageChangedWarning";

// The per-application language choices: "ovlanguageoverridesrc" in the configuration directory.
QString overrideFilePath()
{
    const QString directory = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // This runs for reads too, so even the lookup at start-up creates the directory when it is
    // absent.
    QDir().mkpath(directory);
    return directory + QLatin1String("/ovlanguageoverridesrc");
}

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
    OrvanPrivate::initializeLanguages();
}

} // namespace

// The lookup uses the application name as it is at that moment, so a choice is found only if it
// was stored under the same name.
Q_COREAPP_STARTUP_FUNCTION(initializeLanguagesAtStartup)

namespace OrvanPrivate
{

// Holds the dialog's rows. languageButtons keeps them in order of preference, primary first, and
// is what slotOk reads; languageRows leads from a Remove button to the widgets of its row. The
// widgets have the dialog as parent, so the pointers here own nothing.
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
    // Keyed by the Remove button, because that is what removeButtonClicked gets from sender(). The
    // primary row has no such button and sits under the null key with empty data.
    QMap<QPushButton *, LanguageRowData> languageRows;
    QList<OvLanguageButton *> languageButtons;
    QGridLayout *languagesLayout = nullptr;
    // Grid row for the next language. It only grows, so a removed row's number is not used again
    // and new rows still land below the others.
    int nextRow = 0;
    // Rows added later go before the add button in the tab order, after the last row.
    QPushButton *addButton = nullptr;
    QWidget *lastRowWidget = nullptr;
};

// Offers the locales known to Qt that the application is translated into, each code once. Without
// translations of their own, de_AT and de_CH together give the single entry "de", if that one
// exists.
void OvSwitchLanguageDialogPrivate::fillApplicationLanguages(OvLanguageButton *button)
{
    QStringList inserted;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyCountry);
    for (const QLocale &locale : locales) {
        if (locale.language() == QLocale::C)
            continue;
        QString code = locale.name();
        // Locales that differ only in script share a name, since name() leaves the script out. A
        // repeated code is shortened like an untranslated one, so a second zh_HK goes on to try
        // "zh".
        if (inserted.contains(code) || !OvLocalizedString::isApplicationTranslatedInto(code)) {
            const int underscore = code.indexOf(QLatin1Char('_'));
            if (underscore < 0)
                continue;
            code.truncate(underscore);
            if (inserted.contains(code) || !OvLocalizedString::isApplicationTranslatedInto(code))
                continue;
        }
        button->insertLanguage(code, QString(), -1);
        inserted.append(code);
    }
}

// Appends one row as the least preferred language. Only the first row may be primary: it gets no
// Remove button and takes the null key in languageRows, where a second primary row would replace
// its entry.
void OvSwitchLanguageDialogPrivate::addLanguageButton(const QString &languageCode, bool primaryLanguage)
{
    auto *label = new QLabel(primaryLanguage ? ovTr("tessel5", "Primary language:").toString()
                                             : ovTr("tessel5", "Fallback language:").toString(),
                             p);
    auto *languageButton = new OvLanguageButton(p);
    languageButton->setObjectName(primaryLanguage ? QStringLiteral("primaryLanguageButton")
                                                  : QStringLiteral("fallbackLanguageButton"));
    languageButton->showLanguageCodes(true);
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
        // Children created after their parent became visible start hidden, so a row added through
        // the add button has to be shown explicitly.
        label->show();
        languageButton->show();
        removeButton->show();
    }
    languageRows.insert(removeButton, data);
    languageButtons.append(languageButton);

    // The language button takes the focus through its inner button, which is what the tab order holds.
    QWidget *buttonFocus = languageButton->focusProxy() ? languageButton->focusProxy() : languageButton;
    if (lastRowWidget && addButton) {
        QWidget::setTabOrder(lastRowWidget, buttonFocus);
        if (removeButton)
            QWidget::setTabOrder(buttonFocus, removeButton);
    }
    lastRowWidget = removeButton ? static_cast<QWidget *>(removeButton) : buttonFocus;
}

// Gives the stored languages, or Qt's interface languages when nothing usable is stored. slotOk
// and slotDefault call it again to see whether the effective choice changes, so it reads the
// stored value afresh each time.
QStringList OvSwitchLanguageDialogPrivate::applicationLanguageList() const
{
    QStringList languages;
    const QByteArray stored = applicationSpecificLanguage();
    if (!stored.isEmpty())
        languages = QString::fromLatin1(stored).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    if (languages.isEmpty()) {
        languages = QLocale().uiLanguages();
        // Qt spells these codes "de-AT", while the translation lookup and the shortening below
        // work with "de_AT".
        for (QString &language : languages)
            language.replace(QLatin1Char('-'), QLatin1Char('_'));
    }
    // A code the application has no translation for stands for its language, when that has one.
    // Two codes that come to the same language give one row, not two alike.
    QStringList result;
    for (const QString &language : qAsConst(languages)) {
        QString code = language;
        if (!OvLocalizedString::isApplicationTranslatedInto(code)) {
            const int underscore = code.indexOf(QLatin1Char('_'));
            // The cut is at the first underscore: "de_AT" tries "de" and "zh_Hant_TW" tries "zh".
            // A code without one becomes empty and is left out.
            code = underscore > 0 ? code.left(underscore) : QString();
            if (code.isEmpty() || !OvLocalizedString::isApplicationTranslatedInto(code))
                continue;
        }
        if (!result.contains(code))
            result.append(code);
    }
    return result;
}

// Creates the rows before the add button, which gives the initial tab order, as Qt follows the
// order of creation. addButton is still null during that time, so addLanguageButton sets the tab
// order only for rows added later.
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
    for (const QString &language : defaultLanguages)
        d->addLanguageButton(language, count++ == 0);
    // At least one row must exist, because languageButtons.first() below may not be called on an
    // empty list.
    if (defaultLanguages.isEmpty())
        d->addLanguageButton(QLocale().name(), true);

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
    // rejected, so its own click is connected.
    connect(buttonBox->button(QDialogButtonBox::RestoreDefaults), &QPushButton::clicked, this,
            &OvSwitchLanguageDialog::slotDefault);
}

// Defined here because unique_ptr needs the complete private class to delete it.
OvSwitchLanguageDialog::~OvSwitchLanguageDialog() = default;

void OvSwitchLanguageDialog::slotAddLanguageButton()
{
    d->addLanguageButton(QStringLiteral("en_US"), d->languageButtons.isEmpty());
}

// Identifies the row by the signal's sender, so it works only as a slot of a Remove button. The
// language leaves languageButtons at once, and slotOk no longer counts it even while the widgets
// still exist.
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
    const OvSwitchLanguageDialogPrivate::LanguageRowData row = it.value();
    d->languageButtons.removeAll(row.languageButton);
    // Deletion is put off because this runs inside the clicked signal of one of these widgets,
    // which must outlive the call.
    row.label->deleteLater();
    row.languageButton->deleteLater();
    row.removeButton->deleteLater();
    d->languageRows.erase(it);
}

// A pick needs no handling here, since slotOk asks each button for its current language.
void OvSwitchLanguageDialog::languageOnButtonChanged(const QString &languageCode)
{
    Q_UNUSED(languageCode)
}

// Joins the picks in button order, for example "de:fr", and stores them only if they differ from
// the list in effect. Picks equal to it store nothing, so an application that follows the system's
// languages goes on doing so.
void OvSwitchLanguageDialog::slotOk()
{
    QStringList languages;
    languages.reserve(d->languageButtons.size());
    for (const OvLanguageButton *languageButton : qAsConst(d->languageButtons))
        languages.append(languageButton->current());

    if (d->applicationLanguageList() != languages) {
        setApplicationSpecificLanguage(languages.join(QLatin1Char(':')).toLatin1());
        OvMessageBox::information(this, changedMessage(),
                                  ovTrc("tessel5", "@title:window", "Application Language Changed").toString(),
                                  QLatin1String(changedWarningName), OvMessageBox::Options(1));
    }
    accept();
}

// The list is taken before and after the stored value is dropped. If the stored choice equals what
// the system gives anyway, nothing changes for the user and no message appears.
void OvSwitchLanguageDialog::slotDefault()
{
    const QStringList oldLanguages = d->applicationLanguageList();
    setApplicationSpecificLanguage(QByteArray());
    if (oldLanguages != d->applicationLanguageList()) {
        OvMessageBox::information(this, changedMessage(), ovTr("tessel5", "Application Language Changed").toString(),
                                  QLatin1String(changedWarningName), OvMessageBox::Options(1));
    }
    accept();
}

// An empty value removes the key, so that readers get their default again. The change is written
// to the file at the latest when the settings object is destroyed.
void setApplicationSpecificLanguage(const QByteArray &languageCode)
{
    QSettings settings(overrideFilePath(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(languageGroup));
    if (languageCode.isEmpty())
        settings.remove(QCoreApplication::applicationName());
    else
        settings.setValue(QCoreApplication::applicationName(), languageCode);
}

// With "de:fr" stored and LANGUAGE set to "en", the variable becomes "de:fr:en", which keeps the
// inherited languages as fallbacks. Each run puts the codes in front again, so a second run in one
// process would give "de:fr:de:fr:en". With nothing stored the environment stays untouched.
void initializeLanguages()
{
    const QByteArray languageCode = applicationSpecificLanguage();
    if (languageCode.isEmpty())
        return;
    const QByteArray oldLanguages = qgetenv("LANGUAGE");
    qputenv("LANGUAGE", oldLanguages.isEmpty() ? languageCode : languageCode + ':' + oldLanguages);
#ifdef TESSEL_HAVE_QSYSTEMLOCALE
    // Making and dropping a system locale object makes Qt read its locale data from the
    // environment again, so that Qt's own users of the languages see the new list too.
    delete new QSystemLocale;
#endif
    OvTranslationCatalogue::reset();
}

} // namespace OrvanPrivate

// Returns the codes still joined; splitting them is left to the caller. With the default argument
// a missing entry gives an empty array, which applicationLanguageList and initializeLanguages take
// as nothing stored.
QByteArray applicationSpecificLanguage(const QByteArray &defaultCode)
{
    QSettings settings(overrideFilePath(), QSettings::IniFormat);
    settings.beginGroup(QLatin1String(languageGroup));
    return settings.value(QCoreApplication::applicationName(), defaultCode).toByteArray();
}
