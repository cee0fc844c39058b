#ifndef OVABOUTPLUGINDIALOG_H
#define OVABOUTPLUGINDIALOG_H

#include "tessel_export.h"

#include <QDialog>
#include <QFlags>

#include <memory>

class OvPluginMetaData;
class OvAboutPluginDialogPrivate;

/**
 * The "About" window of a plug-in: name, version and icon above tabs for the description and
 * licence, its authors, the people thanked and its translators.
 */
class TESSEL_EXPORT OvAboutPluginDialog : public QDialog
{
    Q_OBJECT
public:
    /// Tabs to leave out.
    enum Option {
        NoOptions = 0x0,       ///< every tab that has content
        HideTranslators = 0x1, ///< no "Translation" tab
    };
    Q_DECLARE_FLAGS(Options, Option)
    Q_FLAG(Options)

    /// A dialog for @p pluginMetaData with every tab.
    explicit OvAboutPluginDialog(const OvPluginMetaData &pluginMetaData, QWidget *parent = nullptr);
    /// A dialog for @p pluginMetaData without the tabs that @p options hides.
    OvAboutPluginDialog(const OvPluginMetaData &pluginMetaData, Options options, QWidget *parent = nullptr);
    ~OvAboutPluginDialog() override;

private:
    Q_DECLARE_PRIVATE(OvAboutPluginDialog)
    std::unique_ptr<OvAboutPluginDialogPrivate> const d_ptr;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(OvAboutPluginDialog::Options)

#endif
