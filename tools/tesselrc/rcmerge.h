#ifndef TESSELRC_RCMERGE_H
#define TESSELRC_RCMERGE_H

#include <QString>
#include <QStringList>

/**
 * Merges an application's UI file (into the standard layout, as every window does) and then the
 * files of its plug-ins with the library's own factory, and describes the result as a tree.
 * Every action a file names is created for it, so that nothing is pruned for lack of an action.
 * Returns false and fills @p error when a file cannot be read.
 */
bool mergeFiles(const QString &appFile, const QStringList &pluginFiles, QString &tree, QString &error);

#endif
