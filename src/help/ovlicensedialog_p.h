// Internal header of the library, not public API.
#ifndef OVLICENSEDIALOG_P_H
#define OVLICENSEDIALOG_P_H

#include "tessel_export.h"

#include <QDialog>

class OvAboutLicense;

namespace OrvanPrivate
{
/// A window showing the full text of a licence; it deletes itself when closed.
class TESSEL_TESTS_EXPORT OvLicenseDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OvLicenseDialog(const OvAboutLicense &license, QWidget *parent = nullptr);
    ~OvLicenseDialog() override;
};
} // namespace OrvanPrivate

#endif
