#ifndef OVICONDIALOG_H
#define OVICONDIALOG_H

#include "tessel_export.h"
#include "oviconloader.h"

#include <QDialog>
#include <QString>

#include <memory>

class OvIconDialogPrivate;

/**
 * Lets the user choose an icon: by its name in the current icon theme (and the library's own
 * fallback icons), or, with "Browse...", an image file. The result is an icon name or the
 * absolute path of a file; OvIconLoader::loadIcon() understands both.
 */
class TESSEL_EXPORT OvIconDialog : public QDialog
{
    Q_OBJECT

public:
    /// The kinds of icons a theme keeps in folders of their own.
    enum Context {
        Any = 0,         ///< Icons of every folder.
        Action = 1,      ///< Icons of commands ("actions").
        Application = 2, ///< Icons of applications ("apps").
        Device = 3,      ///< Icons of devices ("devices").
        MimeType = 4,    ///< Icons of file types ("mimetypes").
        Place = 5,       ///< Icons of places such as folders ("places").
        Category = 6,    ///< Icons of menu categories ("categories").
        Emblem = 7,      ///< Emblems laid over other icons ("emblems").
        StatusIcon = 8,  ///< Icons of states ("status").
    };
    Q_ENUM(Context)

    /// A dialog offering application icons at the dialog size.
    explicit OvIconDialog(QWidget *parent = nullptr);
    ~OvIconDialog() override;

    /**
     * Chooses what is offered: icons of @p context shown at the size of @p group (or at
     * @p iconSize when it is above 0). @p strictIconSize offers only icons the theme has at that
     * size; @p user starts with the file chooser.
     */
    void setup(OvIconLoader::Group group, Context context = Application, bool strictIconSize = false,
               int iconSize = 0, bool user = false);

    /// The size the icons are shown at, in pixels.
    int iconSize() const;
    /// Shows the icons at @p size pixels (0: the size of the group given to setup()).
    void setIconSize(int size);

    /// The icon name or file path the user chose; empty when none was chosen.
    QString selectedIcon() const;

    /// Runs the dialog modally and returns the chosen icon, or an empty string when cancelled.
    QString openDialog();

    /// Runs a dialog set up with the given values and returns the chosen icon or an empty string.
    static QString getIcon(OvIconLoader::Group group = OvIconLoader::Desktop, Context context = Application,
                           bool strictIconSize = false, int iconSize = 0, bool user = false,
                           QWidget *parent = nullptr, const QString &caption = QString());

    /// The icon names of @p context found in the current theme and its parents, with the library's
    /// fallback icons, sorted and each once.
    static QStringList availableIconNames(Context context);

private:
    Q_DECLARE_PRIVATE(OvIconDialog)
    std::unique_ptr<OvIconDialogPrivate> const d_ptr;
};

#endif
