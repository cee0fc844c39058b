// The window every build benchmark makes: 300 actions (or more, see setActionCount) in 12 menus and
// 3 toolbars of 10 actions each.
#ifndef BENCHSTRUCTURE_H
#define BENCHSTRUCTURE_H

#include <QString>

class QMainWindow;
class QObject;
class OvActionCollection;

namespace Bench
{

/// The number of actions of the structure; 300 unless set otherwise.
int actionCount();
/// Scales the structure: @p count actions spread over the same menus (a multiple of menuCount).
void setActionCount(int count);
constexpr int menuCount = 12;
constexpr int toolBarCount = 3;
constexpr int toolBarActions = 10;

QString actionName(int i);
QString actionText(int i);
QString menuName(int m);
QString menuText(int m);
QString toolBarName(int t);
/// The actions of menu @p m, as indexes: a contiguous run of actionCount / menuCount.
int firstActionOfMenu(int m);
/// The @p k-th action of toolbar @p t.
int toolBarAction(int t, int k);

/// The structure as a UI description file of the component "bench".
QString rcText();
/// The same structure as a Qt Designer form (QMainWindow with menu bar and toolbars).
QString uiText();

/// What a hand-written window does besides building the structure.
enum class HandWork {
    Structure,     ///< only the menus and toolbars
    WindowCarries, ///< the window also carries every action (QWidget::addActions) once it is built
    /// The plain Qt calls a TesselWindow cannot do without: the window carries every action, given
    /// as createGUI() gives them (from the last backwards, each before the one given last), and the
    /// actions belong to an object of their own that outlives the window and watches each of them
    /// through its destroyed() signal, as an action collection does.
    LikeTesselWindow,
};

/// Builds the structure into @p window with plain Qt calls, as hand-written code would. The actions
/// belong to @p owner when given, else to the window.
void buildByHand(QMainWindow *window, HandWork work = HandWork::Structure, QObject *owner = nullptr);
/// Creates the structure's actions in @p collection.
void createActions(OvActionCollection *collection);

} // namespace Bench

#endif
