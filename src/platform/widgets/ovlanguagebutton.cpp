/*
 * Shows the current language on a push button whose menu lists the others to choose from. Every
 * language is one checkable action that carries its code and given name as properties, and all
 * lookups go by these and not by the visible text. The actions belong both to an exclusive group,
 * which owns them and keeps one checked, and to the menu, which determines their order. User
 * choices and calls from code meet in select(), but only the menu's signal leads to activated().
 */
#include "ovlanguagebutton.h"

#include <QAction>
#include <QActionGroup>
#include <QHBoxLayout>
#include <QLocale>
#include <QMenu>
#include <QPushButton>

class OvLanguageButtonPrivate
{
public:
    explicit OvLanguageButtonPrivate(OvLanguageButton *q);

    // Gives the text without escaping; whoever puts it on a button or action must double each "&"
    // first.
    QString textFor(const QString &code, const QString &name) const;
    QAction *actionFor(const QString &code) const;
    void select(QAction *action);
    void refreshTexts();

    OvLanguageButton *const q_ptr;
    // The initializers build on one another, the menu on the button and the group on the menu, and
    // run in the order of these declarations, which therefore must stay.
    QPushButton *button;
    QMenu *menu;
    QActionGroup *group;
    // Null while the list is empty. It is not cleared by itself when an action is deleted, so
    // clear() has to reset it.
    QAction *currentAction = nullptr;
    bool showCodes = false;
    Q_DECLARE_PUBLIC(OvLanguageButton)
};

namespace {

const char codeProperty[] = "_ov_languageCode";
// The name as it was passed in; empty means that the language's own name is worked out whenever a
// text is made.
const char nameProperty[] = "_ov_languageName";

// Cuts at the first underscore: "pt_BR" gives "pt" and "sr_Latn_RS" gives "sr". A code without
// one, or starting with one, has no base and gives an empty string.
QString baseCode(const QString &code)
{
    const int underscore = code.indexOf(QLatin1Char('_'));
    return underscore > 0 ? code.left(underscore) : QString();
}

// The language's name for itself; a regional variant that shares the name of its language gets
// its country's name added, so that the entries can be told apart.
QString ownName(const QString &code)
{
    // "C" and "POSIX" stand for the untranslated texts, which are English.
    if (code == QLatin1String("C") || code == QLatin1String("POSIX"))
        return QStringLiteral("English");
    const QLocale locale(code);
    // QLocale falls back to the C locale for a code it does not know; the code itself is then the
    // best name.
    if (locale.language() == QLocale::C)
        return code;
    // A language without a region is named for itself; Qt names "en" after its usual region.
    QString name = locale.language() == QLocale::English && !code.contains(QLatin1Char('_'))
        ? QStringLiteral("English")
        : locale.nativeLanguageName();
    if (name.isEmpty())
        name = QLocale::languageToString(locale.language());
    const QString base = baseCode(code);
    // The recursion is one level deep, as a base code has no underscore left. For "pt_BR" both
    // names are "português", so the country is added: "português (Brasil)".
    if (!base.isEmpty() && ownName(base) == name) {
        QString country = locale.nativeCountryName();
        if (country.isEmpty())
            country = QLocale::countryToString(locale.country());
        if (!country.isEmpty())
            name += QLatin1String(" (") + country + QLatin1Char(')');
    }
    return name;
}

} // namespace

OvLanguageButtonPrivate::OvLanguageButtonPrivate(OvLanguageButton *q)
    : q_ptr(q)
    , button(new QPushButton(q))
    , menu(new QMenu(button))
    , group(new QActionGroup(menu))
{
    button->setObjectName(QStringLiteral("languageListButton"));
    button->setMenu(menu);
    group->setExclusive(true);
}

// With codes shown, "de" becomes "Deutsch (de)". When the name is just the code, as for an unknown
// language, it is not repeated in brackets.
QString OvLanguageButtonPrivate::textFor(const QString &code, const QString &name) const
{
    const QString shown = name.isEmpty() ? ownName(code) : name;
    return showCodes && shown != code ? shown + QLatin1String(" (") + code + QLatin1Char(')') : shown;
}

QAction *OvLanguageButtonPrivate::actionFor(const QString &code) const
{
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions) {
        if (action->property(codeProperty).toString() == code)
            return action;
    }
    return nullptr;
}

// Accepts null, which empties the button. Checking the action unchecks the previous one through
// the exclusive group and does not trigger it, so activated() stays silent.
void OvLanguageButtonPrivate::select(QAction *action)
{
    currentAction = action;
    if (action) {
        action->setChecked(true);
        // The button shows the language as plain text; a "&" in a name is no accelerator. The text is
        // made afresh, since the menu entry's may carry an accelerator an accelerator manager gave it.
        QString text = textFor(action->property(codeProperty).toString(), action->property(nameProperty).toString());
        button->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
    } else {
        button->setText(QString());
    }
}

void OvLanguageButtonPrivate::refreshTexts()
{
    const QList<QAction *> actions = group->actions();
    for (QAction *action : actions) {
        QString text = textFor(action->property(codeProperty).toString(), action->property(nameProperty).toString());
        action->setText(text.replace(QLatin1Char('&'), QLatin1String("&&")));
    }
    // The button has a text of its own, which only select() renews.
    select(currentAction);
}

OvLanguageButton::OvLanguageButton(QWidget *parent)
    : QWidget(parent)
    , d_ptr(new OvLanguageButtonPrivate(this))
{
    Q_D(OvLanguageButton);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(d->button);
    // Focus given to this widget goes on to the inner button, and the size policy below makes
    // layouts treat the two alike.
    setFocusProxy(d->button);
    setSizePolicy(d->button->sizePolicy());
    connect(d->menu, &QMenu::triggered, this, [this](QAction *action) {
        Q_D(OvLanguageButton);
        // Selected before the signal is sent, so that current() already returns the new code in
        // the connected slots.
        d->select(action);
        Q_EMIT activated(action->property(codeProperty).toString());
    });
}

OvLanguageButton::~OvLanguageButton() = default;

void OvLanguageButton::showLanguageCodes(bool show)
{
    Q_D(OvLanguageButton);
    if (d->showCodes == show)
        return;
    d->showCodes = show;
    d->refreshTexts();
}

void OvLanguageButton::insertLanguage(const QString &languageCode, const QString &name, int index)
{
    Q_D(OvLanguageButton);
    if (languageCode.isEmpty() || d->actionFor(languageCode))
        return;
    QString text = d->textFor(languageCode, name);
    // Having the group as parent also makes the action a member of it, which actionFor() needs to
    // find it.
    auto *action = new QAction(text.replace(QLatin1Char('&'), QLatin1String("&&")), d->group);
    action->setCheckable(true);
    // Both properties must be set before select() below, which builds the button's text from them.
    action->setProperty(codeProperty, languageCode);
    action->setProperty(nameProperty, name);
    const QList<QAction *> actions = d->menu->actions();
    // With "de" and "fr" listed, index 1 inserts before "fr". A negative index or one past the end
    // gives null, which makes insertAction() append.
    QAction *before = index >= 0 && index < actions.size() ? actions.at(index) : nullptr;
    d->menu->insertAction(before, action);
    // The first language becomes current without activated() being sent.
    if (!d->currentAction)
        d->select(action);
}

void OvLanguageButton::setCurrentItem(const QString &languageCode)
{
    Q_D(OvLanguageButton);
    if (languageCode.isEmpty())
        return;
    // Tries the exact code, then its base, then inserts. With only "pt" listed, "pt_BR" selects
    // "pt" and current() returns "pt"; with neither listed, "pt_BR" is added at the end.
    QAction *action = d->actionFor(languageCode);
    if (!action) {
        const QString base = baseCode(languageCode);
        action = base.isEmpty() ? nullptr : d->actionFor(base);
    }
    if (!action) {
        insertLanguage(languageCode);
        action = d->actionFor(languageCode);
    }
    d->select(action);
}

QString OvLanguageButton::current() const
{
    Q_D(const OvLanguageButton);
    return d->currentAction ? d->currentAction->property(codeProperty).toString() : QString();
}

bool OvLanguageButton::contains(const QString &languageCode) const
{
    Q_D(const OvLanguageButton);
    return d->actionFor(languageCode) != nullptr;
}

QStringList OvLanguageButton::languageCodes() const
{
    Q_D(const OvLanguageButton);
    QStringList codes;
    // Taken from the menu, since the group keeps the order of insertion, which differs once an
    // index has been given.
    const QList<QAction *> actions = d->menu->actions();
    for (const QAction *action : actions)
        codes.append(action->property(codeProperty).toString());
    return codes;
}

int OvLanguageButton::count() const
{
    Q_D(const OvLanguageButton);
    return d->menu->actions().size();
}

void OvLanguageButton::clear()
{
    Q_D(OvLanguageButton);
    const QList<QAction *> actions = d->group->actions();
    // Deleting an action removes it from the menu and the group, so the loop runs over a copy of
    // the list.
    for (QAction *action : actions)
        delete action;
    // Drops the pointer to a deleted action; with it null, the next language inserted becomes
    // current again.
    d->select(nullptr);
}

QString OvLanguageButton::displayText(const QString &languageCode) const
{
    Q_D(const OvLanguageButton);
    const QAction *action = d->actionFor(languageCode);
    return action ? d->textFor(languageCode, action->property(nameProperty).toString()) : QString();
}
