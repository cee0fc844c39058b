// Internal header, not part of the public API.
#ifndef ICONTEXTEDITDIALOG_P_H
#define ICONTEXTEDITDIALOG_P_H

#include "tessel_export.h"

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QLineEdit;

namespace OrvanPrivate
{

/// Asks for the text a toolbar button shows and whether it hides it beside its icon.
class TESSEL_TESTS_EXPORT IconTextEditDialog : public QDialog
{
    Q_OBJECT

public:
    explicit IconTextEditDialog(QWidget *parent = nullptr);

    void setIconText(const QString &text);
    /// The entered text without surrounding blanks.
    QString iconText() const;

    void setTextAlongsideIconHidden(bool hidden);
    bool textAlongsideIconHidden() const;

private Q_SLOTS:
    void slotTextChanged(const QString &text);

private:
    QLineEdit *m_lineEdit;
    QCheckBox *m_hideText;
    QDialogButtonBox *m_buttonBox;
};

} // namespace OrvanPrivate

#endif
