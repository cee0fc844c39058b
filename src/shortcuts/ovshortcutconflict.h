#ifndef OVSHORTCUTCONFLICT_H
#define OVSHORTCUTCONFLICT_H

#include "tessel_export.h"
#include "ovstandardshortcut.h"

#include <QFlags>
#include <QKeySequence>
#include <QList>
#include <QPointer>

class OvActionCollection;
class QAction;

/**
 * One clash between the shortcuts of an application's actions, as found by findConflicts().
 *
 * Two key sequences clash when one matches the other (QKeySequence::matches): they are equal, or
 * one is a key-by-key prefix of the other. A prefix clash makes the longer sequence unreachable or
 * the shorter one wait for a further key; either way a user does not get what the shortcut
 * promises. A sequence also clashes with the standard application shortcuts when it is one of
 * theirs and the action is not the standard action that uses it.
 *
 * An application may run findConflicts() at start-up over all its collections; the shortcuts dialog
 * shows the same list in its "Conflicts" view.
 *
 * @snippet actions.cpp OvShortcutConflict
 */
class TESSEL_EXPORT OvShortcutConflict
{
public:
    /// What kind of clash a conflict is.
    enum Kind {
        EqualSequences = 1,   ///< both actions use the very same key sequence
        PrefixSequences = 2,  ///< the first action's sequence is a prefix of the other action's
        StandardShortcut = 4, ///< the action's sequence is one of a standard application shortcut
    };
    /// Which kinds of clash findConflicts() looks for.
    Q_DECLARE_FLAGS(Kinds, Kind)

    /// The kind of clash.
    Kind kind = EqualSequences;
    /// The first action of the pair; for a prefix clash, the one with the shorter sequence.
    QPointer<QAction> action;
    /// The collection the first action was found in.
    QPointer<OvActionCollection> collection;
    /// The first action's clashing sequence.
    QKeySequence sequence;
    /// The other action; null for a clash with a standard shortcut.
    QPointer<QAction> otherAction;
    /// The collection the other action was found in; null for a standard shortcut.
    QPointer<OvActionCollection> otherCollection;
    /// The other action's clashing sequence, or the standard shortcut's sequence.
    QKeySequence otherSequence;
    /// The standard shortcut clashed with; AccelNone for a clash between two actions.
    OvStandardShortcut::StandardShortcut standardShortcut = OvStandardShortcut::AccelNone;

    /**
     * Every clash among the shortcuts of the actions of @p collections, in the order of the
     * collections and of their actions; each pair of actions and sequences is reported once.
     *
     * Actions without a usable name (empty or "unnamed-...") are left out, as the shortcut editors
     * leave them out; an action registered in several of the collections counts once, for the first
     * collection. Disabled actions take part: a shortcut is configured whether or not its action is
     * enabled right now. The primary and alternate shortcut of one action are not compared with each
     * other.
     */
    static QList<OvShortcutConflict> findConflicts(const QList<OvActionCollection *> &collections,
                                                   Kinds kinds = Kinds(EqualSequences | PrefixSequences
                                                                       | StandardShortcut));
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvShortcutConflict::Kinds)

#endif
