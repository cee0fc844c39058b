#ifndef TESSELRC_RCVERSION_H
#define TESSELRC_RCVERSION_H

#include <QString>

/**
 * Describes the version of a UI file. For a file that exists, the version it declares (as the
 * library reads it). For a relative name, also the copies a client of @p component would consider,
 * most preferred first, with the version of each and the one the library chooses. Returns false when
 * nothing at all could be found for @p file, or (with the reason in @p problem) when the file named
 * is not a readable regular file. @p resourceCopy, when not empty, is the file the application
 * compiles into its resources; it is weighed where the library weighs the resource copy. A local copy
 * that shadows a copy of the same version changed after it is warned about.
 */
bool describeVersions(const QString &file, const QString &component, const QString &resourceCopy, QString &out,
                      QString &problem);

#endif
