// Internal header, not part of the public API.
#ifndef SHORTCUTEDITWIDGET_P_H
#define SHORTCUTEDITWIDGET_P_H

#include "tabconnectedwidget_p.h"
#include "tessel_export.h"

#include <QKeySequence>
#include <QList>

class QAction;
class QLabel;
class QRadioButton;
class OvActionCollection;
class OvKeySequenceWidget;

namespace OrvanPrivate {

/**
 * The editor unfolded below a row of the shortcuts editor: "Default:" with the action's default
 * sequence, or "Custom:" with a sequence recorded by the user.
 */
class TESSEL_TESTS_EXPORT ShortcutEditWidget : public TabConnectedWidget
{
    Q_OBJECT
public:
    ShortcutEditWidget(QWidget *viewport, const QKeySequence &defaultSeq, const QKeySequence &activeSeq,
                       bool allowLetterShortcuts);

    /// Collections the custom editor checks for clashes.
    void setCheckActionCollections(const QList<OvActionCollection *> &checkActionCollections);
    /// The action whose shortcut is edited; its own standard shortcut is no clash.
    void setEditedAction(QAction *action);

Q_SIGNALS:
    /// The user chose @p seq (the default, a custom sequence or none).
    void keySequenceChanged(const QKeySequence &seq);
    /// The user agreed that @p action loses @p seq.
    void stealShortcut(const QKeySequence &seq, QAction *action);

public Q_SLOTS:
    /// Shows @p activeSeq: as the default when it looks like it, else as a custom sequence.
    void setKeySequence(const QKeySequence &activeSeq);

private Q_SLOTS:
    void defaultToggled(bool checked);
    void setCustom(const QKeySequence &seq);

private:
    QKeySequence m_defaultKeySequence;
    QLabel *m_defaultLabel = nullptr;
    QString m_noneText;
    QRadioButton *m_defaultRadio = nullptr;
    QRadioButton *m_customRadio = nullptr;
    OvKeySequenceWidget *m_customEditor = nullptr;
    bool m_isUpdating = false;
};

} // namespace OrvanPrivate

#endif
