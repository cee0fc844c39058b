// Internal header, not part of the public API.
#ifndef TESSELLOGGING_P_H
#define TESSELLOGGING_P_H

#include <QLoggingCategory>

// The library's one logging category, "ofw.tessel": info and above are on by default.
Q_DECLARE_LOGGING_CATEGORY(TESSEL_LOG)

#endif
