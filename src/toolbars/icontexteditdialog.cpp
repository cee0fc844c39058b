/*
 * Edits a button text and a flag for hiding it, and lets the user confirm only while the text is
 * not blank. Edits in the line edit reach slotTextChanged(), which switches the OK button. The
 * dialog stores nothing itself: its caller fills it through the setters and reads the result
 * through the getters.
 */
#include "icontexteditdialog_p.h"

#include "ovlocalizedstring.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace OrvanPrivate
{

IconTextEditDialog::IconTextEditDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(ovTrc("tessel5", "@title:window", "Change Text").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);

    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("iconTextEdit"));
    m_lineEdit->setClearButtonEnabled(true);
    auto *label = new QLabel(ovTr("tessel5", "Icon te&xt:").toString(), this);
    // Makes the label's mnemonic, Alt+X in the untranslated text, move the focus to the line edit.
    label->setBuddy(m_lineEdit);
    grid->addWidget(label, 0, 0);
    grid->addWidget(m_lineEdit, 0, 1);

    m_hideText = new QCheckBox(
        ovTrc("tessel5", "@option:check", "&Hide text when toolbar shows text alongside icons").toString(), this);
    m_hideText->setObjectName(QStringLiteral("hideTextCheck"));
    grid->addWidget(m_hideText, 1, 1);
    layout->addLayout(grid);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(m_buttonBox);

    connect(m_lineEdit, &QLineEdit::textChanged, this, &IconTextEditDialog::slotTextChanged);
    m_lineEdit->setFocus();
    // Has to follow the filling of the layout, since the size hint is computed from it; afterwards
    // only the width can be changed.
    setFixedHeight(sizeHint().height());
}

void IconTextEditDialog::setIconText(const QString &text)
{
    m_lineEdit->setText(text);
    // setText() emits textChanged() only when the text differs. Setting an empty text on a new
    // dialog would emit nothing and leave OK enabled, so the check is run directly.
    slotTextChanged(text);
}

QString IconTextEditDialog::iconText() const
{
    // Trims as the check in slotTextChanged() does, so a text that enabled OK is never empty here:
    // "  Open " gives "Open".
    return m_lineEdit->text().trimmed();
}

void IconTextEditDialog::setTextAlongsideIconHidden(bool hidden)
{
    m_hideText->setChecked(hidden);
}

bool IconTextEditDialog::textAlongsideIconHidden() const
{
    return m_hideText->isChecked();
}

void IconTextEditDialog::slotTextChanged(const QString &text)
{
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!text.trimmed().isEmpty());
}

} // namespace OrvanPrivate
