#ifndef OVABOUTAPPLICATIONDIALOG_H
#define OVABOUTAPPLICATIONDIALOG_H

#include "tessel_export.h"

#include <QDialog>
#include <QFlags>

#include <memory>

class OvAboutData;
class OvAboutApplicationDialogPrivate;

/**
 * The "About" window of an application: name, version and logo above tabs for the description and
 * licences, the components it is built on, its authors, the people thanked and its translators.
 *
 * The dialog shows the metadata as it was when the dialog was made. Licence links open the licence
 * text in a window of its own.
 *
 * @snippet help.cpp OvAboutApplicationDialog
 */
class TESSEL_EXPORT OvAboutApplicationDialog : public QDialog
{
    Q_OBJECT
public:
    /// Tabs to leave out.
    enum Option {
        NoOptions = 0x0,        ///< every tab that has content
        HideTranslators = 0x1,  ///< no "Translation" tab
        HideLibraries = 0x2,    ///< no "Components" tab
        HideOrvanVersion = HideLibraries, ///< the same as HideLibraries
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// A dialog for @p aboutData with every tab.
    explicit OvAboutApplicationDialog(const OvAboutData &aboutData, QWidget *parent = nullptr);
    /// A dialog for @p aboutData without the tabs that @p options hides.
    OvAboutApplicationDialog(const OvAboutData &aboutData, Options options, QWidget *parent = nullptr);
    ~OvAboutApplicationDialog() override;

private:
    Q_DECLARE_PRIVATE(OvAboutApplicationDialog)
    std::unique_ptr<OvAboutApplicationDialogPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvAboutApplicationDialog::Options)

#endif
