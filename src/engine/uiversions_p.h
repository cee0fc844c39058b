// Internal header, not part of the public API.
#ifndef UIVERSIONS_P_H
#define UIVERSIONS_P_H

#include "tessel_export.h"

#include <QString>
#include <QStringList>

namespace OrvanPrivate
{

/// What carrying a user's local UI file over into a newer installed copy did.
struct TESSEL_TESTS_EXPORT UiVersionReport {
    /// The user's local copy that was older than the installed file.
    QString localFile;
    /// The newer file whose text was taken as the base.
    QString newerFile;
    /// Titles of the toolbars carried over (their names when they have none), in the local copy's order.
    QStringList toolBars;
    /// Number of actions whose properties (shortcuts, icons, texts) were carried over.
    int actionCount = 0;
    /// Where the local copy was moved when it held nothing worth keeping; empty when it was not moved.
    QString backupFile;
    /// Why something went wrong (a failed move or write); empty when all went well.
    QString problem;

    bool isEmpty() const { return localFile.isEmpty(); }
    /// One line for the user or the log.
    QString text() const;
};

/**
 * Carries the user's action properties and toolbars from the local copy @p localFile (text
 * @p localText) into the newer file @p newerFile (text @p newerText). The merged text is written to
 * the local copy and returned in @p doc, and the local copy's name is returned. A local copy with
 * nothing to keep is moved aside to a free backup name and the newer file is returned unchanged.
 * The report is logged and kept for takeUiVersionReport().
 */
TESSEL_TESTS_EXPORT QString carryOverLocalChanges(const QString &localFile, const QString &localText,
                                                  const QString &newerFile, const QString &newerText, QString &doc);

/// The report of the last carry-over since the previous call, then forgets it; empty when none ran.
TESSEL_TESTS_EXPORT UiVersionReport takeUiVersionReport();

/// The first free name among @p path + ".backup", ".backup.1", ".backup.2" ...; empty when none is free.
TESSEL_TESTS_EXPORT QString freeBackupName(const QString &path);

} // namespace OrvanPrivate

#endif
