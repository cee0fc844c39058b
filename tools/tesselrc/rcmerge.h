#ifndef TESSELRC_RCMERGE_H
#define TESSELRC_RCMERGE_H

#include <QSet>
#include <QString>
#include <QStringList>

/// What "merge" works from: the application's file, its plug-ins' files and, when known, the names of
/// the actions the application and its plug-ins create.
struct MergeInput {
    QString appFile;
    QStringList pluginFiles;
    QSet<QString> actions;
    bool actionsKnown = false;
};

/**
 * Builds the GUI of a window the way an application's window does: a real managed window with the
 * standard entries its setup creates (the Settings menu's configure and show entries, the toolbar
 * menu, the Help menu), the application's file merged into the standard layout, then the files of
 * its plug-ins; and describes the result as a tree. With known actions the application's client
 * creates each known action that no plug-in's file names (standard actions with their real texts),
 * and each plug-in the known ones its file names; without, every action a file names is created for
 * its client. Returns false and fills @p error when a file cannot be read or is not well-formed.
 */
bool mergeFiles(const MergeInput &input, QString &tree, QString &error);

#endif
