// Internal header of the library, not public API.
#ifndef OVABOUTAPPLICATIONLISTVIEW_P_H
#define OVABOUTAPPLICATIONLISTVIEW_P_H

#include "tessel_export.h"

#include <QListView>

namespace OrvanPrivate
{
/// A list of about-dialog entries that blends into its page: transparent, no frame, no selection.
class TESSEL_TESTS_EXPORT OvAboutApplicationListView : public QListView
{
    Q_OBJECT
public:
    explicit OvAboutApplicationListView(QWidget *parent = nullptr);

protected:
    void wheelEvent(QWheelEvent *e) override;
};
} // namespace OrvanPrivate

#endif
