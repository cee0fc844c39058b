// Internal header, not part of the public API.
#ifndef OVCOMMANDBARMODEL_P_H
#define OVCOMMANDBARMODEL_P_H


#include <QAbstractTableModel>
#include <QPointer>
#include <QString>
#include <QVector>

class QAction;

namespace OrvanPrivate {

/**
 * The command bar's list: every offered action with its group, filtered and ranked by the text
 * the user typed. Column 0 is the action's text, column 1 its shortcut.
 */
class OvCommandBarModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Roles {
        GroupNameRole = Qt::UserRole + 1, ///< QString: the name of the action's group
        MatchPositionsRole,               ///< QVector<int>: positions in the text that matched the filter
        ActionRole,                       ///< QAction*: the action itself
        StateHintRole,                    ///< QString: for a checkable action, its state and what choosing it does
    };

    /// How well a text matches; lower tiers rank first.
    enum MatchTier {
        ExactWord = 0,          ///< the typed text is a whole word of the action's text
        WordStartSubstring = 1, ///< it occurs in the action's text at the start of a word
        Substring = 2,          ///< it occurs elsewhere in the text
        Initials = 3,           ///< its letters begin successive words ("cks": "Configure Keyboard Shortcuts")
        Fuzzy = 4,              ///< its letters occur in the text in order
        NoMatch = 5,
    };

    struct Match {
        MatchTier tier = NoMatch;
        QVector<int> positions;
    };

    /// How pattern matches text, ignoring case; an empty pattern matches everything with no positions.
    static Match match(const QString &text, const QString &pattern);

    explicit OvCommandBarModel(QObject *parent = nullptr);
    ~OvCommandBarModel() override;

    /// Replaces the offered actions; disabled, hidden, separator and text-less actions are left out.
    void setActionGroups(const QVector<QPair<QString, QList<QAction *>>> &groups);
    /// Shows only the actions matching the text, best matches first.
    void setFilterText(const QString &text);
    QString filterText() const;

    QAction *actionAt(int row) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

private Q_SLOTS:
    void _ov_actionDestroyed();

private:
    struct Item {
        QPointer<QAction> action;
        QString groupName;
        QString text; // without accelerator marker
        // The entry carries the name of a plug-in or a menu (it switches a plug-in that has a group
        // of its own, or opens a menu) rather than naming a command of its own.
        bool isName = false;
    };
    struct Row {
        int item;
        Match match;
    };
    void refilter();

    QVector<Item> m_items;
    QVector<Row> m_rows;
    QString m_filter;
};

} // namespace OrvanPrivate

#endif
