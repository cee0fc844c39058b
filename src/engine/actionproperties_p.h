// Internal header, not part of the public API.
#ifndef ACTIONPROPERTIES_P_H
#define ACTIONPROPERTIES_P_H

#include "tessel_export.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFlags>
#include <QKeySequence>
#include <QList>
#include <QString>

class QAction;
class TesselClient;

/**
 * Action properties stored in UI description documents ("ActionProperties" elements, one per
 * shortcut scheme) and shortcut scheme files, and how the factory applies them to a client's
 * actions.
 */
namespace OrvanPrivate {

/// How shortcuts found in properties are applied.
enum ShortcutOption {
    SetActiveShortcut = 1,  ///< the action's current shortcuts
    SetDefaultShortcut = 2, ///< also its "defaultShortcuts"
};
Q_DECLARE_FLAGS(ShortcutOptions, ShortcutOption)

/// The name of the scheme that is current for the whole application, "Default" unless chosen.
TESSEL_TESTS_EXPORT QString currentShortcutScheme();
/// Makes @p scheme the current scheme in the application's configuration. Applying it to the
/// clients is up to the caller (the factory refreshes its clients afterwards).
TESSEL_TESTS_EXPORT void setCurrentShortcutScheme(const QString &scheme);

/// The first "ActionProperties" child of @p doc's root that belongs to @p scheme (absent "scheme"
/// counts as "Default"), or a null element.
TESSEL_TESTS_EXPORT QDomElement findActionPropertiesElement(const QDomDocument &doc, const QString &scheme);

/**
 * Remembers the default shortcuts of each action the first time it is seen, so that switching back
 * to the "Default" scheme can restore them. A shortcut set directly on an action without a default
 * is taken as its default, with a critical message.
 */
TESSEL_TESTS_EXPORT void saveDefaultShortcuts(const QList<QAction *> &actions);

struct RememberedDefaults;

/**
 * saveDefaultShortcuts() and then, when @p apply is true, applyClientProperties() over the same
 * list, as the factory does for a client it adds or a list it plugs; what was just remembered is not
 * read back from the actions.
 */
TESSEL_TESTS_EXPORT void saveDefaultsAndApplyProperties(TesselClient *client, const QList<QAction *> &actions,
                                                        const QDomDocument &doc, bool apply);

/// The shortcuts that the "Default" scheme gives @p action: those remembered by saveDefaultShortcuts(),
/// or its "defaultShortcuts" while none are remembered.
TESSEL_TESTS_EXPORT QList<QKeySequence> rememberedDefaultShortcuts(const QAction *action);

/**
 * Applies the current scheme to @p actions of @p client (a scheme file, or the remembered defaults
 * for "Default"), then the properties of the current scheme stored in @p doc.
 */
TESSEL_TESTS_EXPORT void applyClientProperties(TesselClient *client, const QList<QAction *> &actions,
                                               const QDomDocument &doc);
/// The same, given what saveDefaultsAndApplyProperties() remembered over the same list just now.
void applyClientProperties(TesselClient *client, const QList<QAction *> &actions, const QDomDocument &doc,
                           const RememberedDefaults *remembered);

/// Applies the scheme file of @p scheme for @p client's component to @p actions. A component without
/// a file of its own in the scheme, and the actions its file neither names nor lists as without
/// shortcuts, have the shortcuts of the scheme the application's file records as the one it was copied
/// from; without such a record, a component without a file keeps its defaults (with what the
/// application's file names on top) and the actions its file does not name have none.
TESSEL_TESTS_EXPORT void applyShortcutScheme(const QString &scheme, TesselClient *client,
                                             const QList<QAction *> &actions);

/// Applies the "Action" entries below @p element to the actions of @p client they name.
TESSEL_TESTS_EXPORT void applyActionProperties(TesselClient *client, const QDomElement &element,
                                               ShortcutOptions options = SetActiveShortcut);

/**
 * Applies scheme and stored properties to every action of @p client again: from its build
 * document, or, when that is empty, from its own file reloaded.
 */
TESSEL_TESTS_EXPORT void refreshClientProperties(TesselClient *client);

/**
 * Remembers an action's icon, icon text and priority the first time one of them is about to be
 * changed by stored properties or the toolbar's menu, so that restoreActionLook() can bring them back.
 */
TESSEL_TESTS_EXPORT void rememberActionLook(QAction *action);
/// Gives the action back the look rememberActionLook() kept; nothing when it kept none.
TESSEL_TESTS_EXPORT void restoreActionLook(QAction *action);

} // namespace OrvanPrivate

Q_DECLARE_OPERATORS_FOR_FLAGS(OrvanPrivate::ShortcutOptions)

#endif
