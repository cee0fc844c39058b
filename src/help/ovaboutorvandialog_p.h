// Internal header of the library, not public API.
#ifndef OVABOUTORVANDIALOG_P_H
#define OVABOUTORVANDIALOG_P_H

#include "tessel_export.h"

#include <QDialog>

namespace OrvanPrivate
{
/// The "About Orvan" window: who makes the framework, how to report bugs, join and support it.
class TESSEL_TESTS_EXPORT OvAboutOrvanDialog : public QDialog
{
    Q_OBJECT
public:
    explicit OvAboutOrvanDialog(QWidget *parent = nullptr);
    ~OvAboutOrvanDialog() override;
};
} // namespace OrvanPrivate

#endif
