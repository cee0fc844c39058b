// Internal header, not part of the public API.
#ifndef OVACTIONCONFLICTDETECTOR_P_H
#define OVACTIONCONFLICTDETECTOR_P_H

#include "tessel_export.h"

#include <QObject>

namespace OrvanPrivate {

/**
 * Catches key presses that match the shortcuts of several enabled actions at once. Installed on the
 * application object, it tells the user which key sequence is ambiguous and swallows the event, so
 * that none of the actions runs.
 */
class TESSEL_TESTS_EXPORT OvActionConflictDetector : public QObject
{
    Q_OBJECT
public:
    explicit OvActionConflictDetector(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;
};

} // namespace OrvanPrivate

#endif
