/*
 * Defines the category object that the library's log calls refer to.
 */
#include "tessellogging_p.h"

Q_LOGGING_CATEGORY(TESSEL_LOG, "ofw.tessel", QtInfoMsg)
