/*
 * Finds clashes between the shortcuts configured in a set of action collections. findConflicts()
 * first flattens the collections into a list with one entry per action and non-empty sequence. It
 * then walks that list and checks each entry against the standard shortcuts and against the
 * entries after it. The result follows the order of the entries, with an entry's standard clash
 * placed before the clashes it has with later entries.
 */
#include "ovshortcutconflict.h"

#include "ovactioncollection.h"
#include "ovstandardaction.h"

#include <QAction>
#include <QSet>

namespace {

// One sequence of one action. An action with a primary and an alternate shortcut yields two
// entries, which is why the pair loop has to skip entries of the same action.
struct Entry {
    QAction *action;
    OvActionCollection *collection;
    QKeySequence sequence;
};

bool hasUsableName(const QAction *action)
{
    const QString name = action->objectName();
    return !name.isEmpty() && !name.startsWith(QLatin1String("unnamed-"));
}

// The standard shortcut that an action called like a standard action takes its defaults from.
OvStandardShortcut::StandardShortcut ownStandardShortcut(const QAction *action)
{
    const OvStandardAction::StandardAction id = OvStandardAction::fromName(action->objectName());
    return id == OvStandardAction::ActionNone ? OvStandardShortcut::AccelNone
                                              : OvStandardAction::shortcutForActionId(id);
}

} // namespace

QList<OvShortcutConflict> OvShortcutConflict::findConflicts(const QList<OvActionCollection *> &collections,
                                                            Kinds kinds)
{
    QList<Entry> entries;
    QSet<const QAction *> seen;
    for (OvActionCollection *collection : collections) {
        if (!collection)
            continue;
        const QList<QAction *> actions = collection->actions();
        for (QAction *action : actions) {
            if (!action || !hasUsableName(action) || seen.contains(action))
                continue;
            seen.insert(action);
            const QList<QKeySequence> shortcuts = action->shortcuts();
            for (const QKeySequence &sequence : shortcuts) {
                if (!sequence.isEmpty())
                    entries.append({action, collection, sequence});
            }
        }
    }

    QList<OvShortcutConflict> conflicts;
    for (int i = 0; i < entries.size(); ++i) {
        const Entry &first = entries.at(i);
        if (kinds & StandardShortcut) {
            const OvStandardShortcut::StandardShortcut standard = OvStandardShortcut::find(first.sequence);
            // The action that stands for a standard action is expected to hold that shortcut and
            // is not reported; an action with an unrelated name and the same sequence is.
            if (standard != OvStandardShortcut::AccelNone && standard != ownStandardShortcut(first.action)) {
                OvShortcutConflict conflict;
                conflict.kind = StandardShortcut;
                conflict.action = first.action;
                conflict.collection = first.collection;
                conflict.sequence = first.sequence;
                conflict.otherSequence = first.sequence;
                conflict.standardShortcut = standard;
                conflicts.append(conflict);
            }
        }
        // Starting behind i compares each pair once: with three entries the pairs are 0-1, 0-2 and
        // 1-2.
        for (int j = i + 1; j < entries.size(); ++j) {
            const Entry &second = entries.at(j);
            if (second.action == first.action)
                continue;
            // matches() of a sequence against a longer one that starts with it is a partial match.
            const QKeySequence::SequenceMatch forward = first.sequence.matches(second.sequence);
            const QKeySequence::SequenceMatch backward = second.sequence.matches(first.sequence);
            Kind kind;
            // List order is assumed at first. Equal sequences already match forward, so the
            // backward result matters only when the second entry is the shorter one.
            const Entry *shorter = &first;
            const Entry *longer = &second;
            if (forward == QKeySequence::ExactMatch) {
                kind = EqualSequences;
            } else if (forward == QKeySequence::PartialMatch) {
                kind = PrefixSequences;
            } else if (backward == QKeySequence::PartialMatch) {
                kind = PrefixSequences;
                // With "Ctrl+K, Ctrl+C" listed before Ctrl+K, only the backward test matches; the
                // swap makes the action with Ctrl+K the first one of the reported pair.
                std::swap(shorter, longer);
            } else {
                continue;
            }
            if (!(kinds & kind))
                continue;
            OvShortcutConflict conflict;
            conflict.kind = kind;
            conflict.action = shorter->action;
            conflict.collection = shorter->collection;
            conflict.sequence = shorter->sequence;
            conflict.otherAction = longer->action;
            conflict.otherCollection = longer->collection;
            conflict.otherSequence = longer->sequence;
            conflicts.append(conflict);
        }
    }
    return conflicts;
}
