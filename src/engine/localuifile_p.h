// Internal header, not part of the public API.
#ifndef LOCALUIFILE_P_H
#define LOCALUIFILE_P_H

#include "tessel_export.h"

#include <QList>
#include <QString>

#include <functional>

class QAction;
class QDomDocument;
class QDomElement;
class QWidget;
class TesselClient;
class TesselFactory;

namespace OrvanPrivate
{

/// The outcome of a change to a user's local UI file: where it went and, on failure, why not.
struct TESSEL_TESTS_EXPORT UiFileWriteResult {
    bool ok = false;
    /// The local copy that was (or should have been) written.
    QString path;
    /// Why it was not written, for the user's eyes; empty on success.
    QString error;
};

/**
 * The user's local copy of the UI file @p file of @p componentName (the application when empty).
 * A relative name has its copy below the writable data location under "tessel5/<component>/"; so has
 * an absolute (or resource) name, by its last path component, since an installed file is never
 * written. Empty when the names lead out of their directory.
 */
TESSEL_TESTS_EXPORT QString localUiFileFor(const QString &file, const QString &componentName);

/**
 * The text of the UI file @p file as shipped with the application, ignoring the user's local copy
 * @p localFile: the most recent installed or resource copy. Null when there is none.
 */
TESSEL_TESTS_EXPORT QString shippedUiText(const QString &file, const QString &componentName, const QString &localFile);

/// A caller's part of a change: edits the document in place; returns false to leave the file as it is.
using UiFileChange = std::function<bool(QDomDocument &doc)>;

/**
 * The attribute that marks a "ToolBar" element of a local copy as changed by the user. Only marked
 * toolbars are carried over into a newer version of the file; the others are the application's.
 */
inline const char userToolBarAttribute[] = "userChanged";

/**
 * The attribute on the root element of a local copy whose changed toolbars are marked. A copy without
 * it was written before toolbars were marked: all its toolbars count as the user's.
 */
inline const char markedToolBarsAttribute[] = "userToolBarsMarked";

/// How changeLocalUiFile() treats the toolbars of the document.
enum class UiFileToolBars {
    /// The toolbars the change adds or alters are marked as the user's.
    MarkChanged,
    /// The document is written as the change leaves it (the change sets any marks itself).
    AsGiven,
};

/**
 * The one way the user's local UI files are changed. Under the file's lock (the one the configuration
 * store takes too), the document is read as it is on disk now: the local copy @p localFile (made from
 * @p file when empty), or the shipped file when there is no local copy yet. @p change edits its own
 * part of it, and the result replaces the local copy atomically. Another process or window saving the
 * same file meanwhile therefore keeps its change, and an interrupted write leaves the old copy.
 *
 * A local copy that exists but cannot be read or parsed is not overwritten. When @p change returns
 * false, nothing is written and the result counts as success. When it leaves an empty document, the
 * local copy is removed, so that the shipped file applies again.
 *
 * With @p toolBars MarkChanged, every toolbar the change adds or alters gets userToolBarAttribute
 * (or loses it when it is the same as the shipped one again), and a copy made now from the shipped
 * file gets markedToolBarsAttribute on its root.
 */
TESSEL_TESTS_EXPORT UiFileWriteResult changeLocalUiFile(const QString &file, const QString &componentName,
                                                        const QString &localFile, const UiFileChange &change,
                                                        UiFileToolBars toolBars = UiFileToolBars::MarkChanged);

/// The text that tells the user that a change could not be stored: the file and the reason.
TESSEL_TESTS_EXPORT QString uiFileWriteFailureText(const UiFileWriteResult &result);

/**
 * Gives the local copy of @p file the toolbars of the shipped file back: everything but the action
 * properties comes from the shipped file, and of the properties the icons, icon texts and priorities
 * (which the toolbar editor and the toolbar's menu set) are those shipped. The user's shortcuts stay.
 * A local copy left without anything of the user's is removed. Nothing happens without a local copy.
 */
TESSEL_TESTS_EXPORT UiFileWriteResult resetLocalToolBars(const QString &file, const QString &componentName,
                                                         const QString &localFile);

/// The same for the UI file of @p client (its file, local file and component name).
TESSEL_TESTS_EXPORT UiFileWriteResult changeClientUiFile(const TesselClient *client, const UiFileChange &change);

/// The first "ToolBar" element called @p name in @p doc outside the menu bar, or a null element.
TESSEL_TESTS_EXPORT QDomElement findToolBarElement(const QDomDocument &doc, const QString &name);

/**
 * Puts a copy of @p toolBar (an element of another document, such as a client's merged document) into
 * @p doc in place of its toolbar of the same name, marked "noMerge" so that it replaces the toolbar of
 * the standard layout as a whole. A toolbar @p doc does not have yet goes after the toolbar that
 * precedes it in @p toolBar's own document, else at the end.
 */
TESSEL_TESTS_EXPORT void storeToolBarElement(QDomDocument &doc, const QDomElement &toolBar);

/// The client whose description made the container @p container of @p factory, or null.
TESSEL_TESTS_EXPORT TesselClient *containerCreator(TesselFactory *factory, const QWidget *container);

/**
 * The client whose description holds an entry for @p action put on @p container by the user: of the
 * container's creator and the action's own client, the one added later, since a toolbar's description
 * can name the actions of clients added before it, and a later client's entries join an earlier
 * client's toolbar. Null when neither has a UI file.
 */
TESSEL_TESTS_EXPORT TesselClient *entryOwner(TesselFactory *factory, const QWidget *container, const QAction *action);

/**
 * The items that the description of @p client made for its custom elements (separators, spacers) in
 * the container @p container of @p factory, in the container's order.
 */
TESSEL_TESTS_EXPORT QList<QAction *> containerCustomItems(TesselFactory *factory, const QWidget *container,
                                                          const TesselClient *client);

/**
 * The index among the actions of @p container of @p factory where the items of @p client go when it is
 * built into that container: the merge point named after the client, else the container's default
 * merge point, else the end of its items. -1 without such a container.
 */
TESSEL_TESTS_EXPORT int containerClientPosition(TesselFactory *factory, const QWidget *container,
                                                const TesselClient *client);

/**
 * Keeps the positions the factory holds for @p container (its merge points and the end of its items)
 * in step with an entry the user moved there: @p from and @p to are the entry's indexes among the
 * container's actions before and after the move (-1: not there). @p beforeMergePoints tells whether the
 * entry now stands in front of merge points that share its new place.
 */
TESSEL_TESTS_EXPORT void containerItemMoved(TesselFactory *factory, const QWidget *container, int from, int to,
                                            bool beforeMergePoints);

} // namespace OrvanPrivate

#endif
