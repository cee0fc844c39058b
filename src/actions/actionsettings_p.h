// Internal header, not part of the public API.
#ifndef ACTIONSETTINGS_P_H
#define ACTIONSETTINGS_P_H

#include "tessel_export.h"

#include <QKeySequence>
#include <QList>
#include <QPair>
#include <QString>

class QAction;
class OvActionCollection;
class OvConfigGroup;

/**
 * Persistence of an action collection's shortcuts: only shortcuts that differ from the defaults are
 * stored, either in a configuration group (one key per action) or as "shortcut" attributes in the
 * "ActionProperties" section of the user's local copy of the parent client's UI file.
 */
namespace OrvanPrivate {

/// Applies the shortcuts stored in @p config, or in the collection's own group when it is null.
TESSEL_TESTS_EXPORT void readCollectionSettings(OvActionCollection *collection, OvConfigGroup *config);

/**
 * Stores the shortcuts of @p collection that differ from their defaults (all of them with
 * @p writeDefaults; only @p oneAction when it is given). Without @p config they go to the parent
 * client's local UI file when the client has a file, else to the collection's own group. Returns
 * whether they reached the disk; when not, @p failedFile (if given) names the file that could not be
 * written and @p reason (if given) says why, where the local UI file was the one that failed.
 *
 * In a local UI file, a key stored for a changed action is given up by the entries that another
 * process saved it in meanwhile (in the files of the window's other clients too), and by the other
 * entries of the same file unless the action had the key already; without
 * @p takeKeys, as when a save puts back what it had changed, no entry gives a key up. @p alsoTaken are
 * the keys that the other collections of the same save give to their actions: an entry that another
 * process saved them in gives them up as well, whichever collection is written first.
 */
TESSEL_TESTS_EXPORT bool writeCollectionSettings(const OvActionCollection *collection, OvConfigGroup *config,
                                                 bool writeDefaults, QAction *oneAction,
                                                 QString *failedFile = nullptr, QString *reason = nullptr,
                                                 bool takeKeys = true,
                                                 const QList<QKeySequence> &alsoTaken = QList<QKeySequence>());

/**
 * The keys that writeCollectionSettings() would store for the actions of @p collection (only
 * @p oneAction when it is given) changed since this process last read or wrote its client's local UI
 * file. Empty for a collection that keeps its shortcuts elsewhere.
 */
TESSEL_TESTS_EXPORT QList<QKeySequence> keysGivenBySave(const OvActionCollection *collection, QAction *oneAction = nullptr);

/**
 * The shortcuts that another window or process saved for actions of @p collection into the local UI
 * file of its client, in the current scheme, since this process last read or wrote that file: for
 * each action that this process did not change meanwhile and whose entry on disk now says something
 * else, the action and the shortcuts the file gives it. Empty for a collection without a UI file.
 */
TESSEL_TESTS_EXPORT QList<QPair<QAction *, QList<QKeySequence>>> shortcutsSavedElsewhere(const OvActionCollection *collection);

/**
 * A stored shortcut list ("Ctrl+S; Alt+S", the portable text form) as the shortcuts to set: "none" and
 * the empty text are no shortcut at all, a sequence Qt cannot read (it holds an unknown key) counts as
 * an empty place, and empty places at the end are dropped, so that an action without shortcuts has an
 * empty list in every Qt version.
 */
TESSEL_TESTS_EXPORT QList<QKeySequence> shortcutsFromText(const QString &text);

/// Whether shortcutsFromText() reads every sequence of @p text as written: false when one of them
/// holds a key Qt does not know, which it would turn into an empty place.
TESSEL_TESTS_EXPORT bool isReadableShortcutText(const QString &text);

} // namespace OrvanPrivate

#endif
