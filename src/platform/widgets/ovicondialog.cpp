/*
 * Shows the icon names found in theme folders as a grid that typing narrows, and takes an image
 * file from disk as an alternative. Setting the context, group or size ends in a rebuild of the
 * grid: theme folders are walked for names, and the icon loader turns each name into an icon. The
 * answer can come from two places, a stored file path or the grid's current item, and the path
 * takes precedence. A run started through openDialog() therefore clears the path first.
 */
#include "ovicondialog.h"

#include "ovicontheme.h"
#include "ovlistwidgetsearchline.h"
#include "ovlocalizedstring.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QDirIterator>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QTimer>
#include <QVBoxLayout>

namespace
{

// The folder name a theme keeps the icons of a context in.
QString contextFolder(OvIconDialog::Context context)
{
    // An empty result, as for Any, tells availableIconNames() not to filter by folder.
    switch (context) {
    case OvIconDialog::Action:
        return QStringLiteral("actions");
    case OvIconDialog::Application:
        return QStringLiteral("apps");
    case OvIconDialog::Device:
        return QStringLiteral("devices");
    case OvIconDialog::MimeType:
        return QStringLiteral("mimetypes");
    case OvIconDialog::Place:
        return QStringLiteral("places");
    case OvIconDialog::Category:
        return QStringLiteral("categories");
    case OvIconDialog::Emblem:
        return QStringLiteral("emblems");
    case OvIconDialog::StatusIcon:
        return QStringLiteral("status");
    default:
        return QString();
    }
}

// The folders of a theme and of the themes it inherits from, "hicolor" last.
QStringList themeFolders(const QString &theme)
{
    // Themes are visited breadth first: each one's parents join the end of the queue, so folders
    // come out with the nearest theme first. The set of seen names stops themes that inherit from
    // each other from looping forever.
    QStringList folders;
    QStringList pending{theme};
    QSet<QString> seen;
    while (!pending.isEmpty()) {
        const QString name = pending.takeFirst();
        if (name.isEmpty() || seen.contains(name))
            continue;
        seen.insert(name);
        const QStringList searchPaths = QIcon::themeSearchPaths();
        // A theme may be spread over several search paths, so each existing folder of that name is
        // added and its index read. Parents listed twice this way are dropped later through the
        // seen names.
        for (const QString &base : searchPaths) {
            const QString folder = base + QLatin1Char('/') + name;
            if (!QFileInfo(folder).isDir())
                continue;
            folders.append(folder);
            const QSettings index(folder + QStringLiteral("/index.theme"), QSettings::IniFormat);
            pending += index.value(QStringLiteral("Icon Theme/Inherits")).toStringList();
        }
        // The fallback theme is queued only once nothing else is waiting, which keeps it behind
        // the parents found so far.
        if (pending.isEmpty() && !seen.contains(QStringLiteral("hicolor")))
            pending.append(QStringLiteral("hicolor"));
    }
    return folders;
}

} // namespace

class OvIconDialogPrivate
{
public:
    void fill();

    // Set in the constructor before the first fill(), which asks it for the icon size.
    OvIconDialog *q = nullptr;
    // Passed to the loader with each icon name, and also decides the size when iconSize is not
    // above 0.
    OvIconLoader::Group group = OvIconLoader::Desktop;
    OvIconDialog::Context context = OvIconDialog::Application;
    bool strictIconSize = false;
    bool startWithFile = false;
    int iconSize = 0;
    // Absolute path of a browsed file; while it is empty, the grid's current item counts instead.
    QString selected;
    QListWidget *list = nullptr;
    OvListWidgetSearchLine *searchLine = nullptr;
    QDialogButtonBox *buttons = nullptr;
};

// Rebuilds the grid from the stored settings. The old items are deleted, so a current item does
// not survive a call.
void OvIconDialogPrivate::fill()
{
    const int size = q->iconSize();
    list->clear();
    list->setIconSize(QSize(size, size));
    const QStringList names = OvIconDialog::availableIconNames(context);
    // Each cell is as wide as the longest name (within reason; a longer one wraps onto a second line)
    // and every item fills its cell: the view would otherwise give all items the size of the first,
    // whose text is only as wide as its icon, and cut every name short.
    const QFontMetrics metrics(list->font());
    int widest = 0;
    for (const QString &name : names)
        widest = qMax(widest, metrics.horizontalAdvance(name));
    // The width is the longest name plus 16, kept between size + 120 and 360; the height leaves
    // room for two text lines. With size 48, a longest name of 200 and a line spacing of 15, the
    // cell is 216 by 94.
    const QSize cell(qBound(size + 120, widest + 16, 360), size + 2 * metrics.lineSpacing() + 16);
    list->setGridSize(cell);
    for (const QString &name : names) {
        const QIcon icon = OvIconLoader::global()->loadIcon(name, group);
        // Strict mode needs an exact match: at size 48, an icon that reports only 32 and 64 is
        // left out.
        if (strictIconSize && !icon.availableSizes().contains(QSize(size, size)))
            continue;
        auto *item = new QListWidgetItem(icon, name, list);
        item->setData(Qt::UserRole, name);
        item->setToolTip(name);
        item->setSizeHint(cell);
    }
}

OvIconDialog::OvIconDialog(QWidget *parent)
    : QDialog(parent)
    , d_ptr(new OvIconDialogPrivate)
{
    Q_D(OvIconDialog);
    d->q = this;
    setWindowTitle(ovTrc("tessel5", "@title:window", "Select Icon").toString());
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *searchLabel = new QLabel(ovTrc("tessel5", "@label:textbox", "&Search:").toString(), this);
    d->list = new QListWidget(this);
    d->list->setObjectName(QStringLiteral("iconList"));
    d->list->setAccessibleName(ovTr("tessel5", "Icons").toString());
    d->list->setViewMode(QListView::IconMode);
    d->list->setResizeMode(QListView::Adjust);
    d->list->setMovement(QListView::Static);
    d->list->setWordWrap(true);
    d->list->setUniformItemSizes(true);
    d->list->setMinimumSize(600, 360);
    d->searchLine = new OvListWidgetSearchLine(this, d->list);
    d->searchLine->setObjectName(QStringLiteral("searchLine"));
    d->searchLine->setPlaceholderText(ovTr("tessel5", "Filter").toString());
    searchLabel->setBuddy(d->searchLine);
    layout->addWidget(searchLabel);
    layout->addWidget(d->searchLine);
    layout->addWidget(d->list, 1);

    d->buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    QPushButton *browse = d->buttons->addButton(ovTrc("tessel5", "@action:button", "&Browse...").toString(),
                                                QDialogButtonBox::ActionRole);
    browse->setObjectName(QStringLiteral("browseButton"));
    layout->addWidget(d->buttons);
    // Typing filters the icons instead of selecting one by its first letter.
    d->searchLine->setFocus();

    QPushButton *ok = d->buttons->button(QDialogButtonBox::Ok);
    ok->setEnabled(false);
    // A null current item converts to false, so OK is available only while an item is current.
    connect(d->list, &QListWidget::currentItemChanged, ok, [ok](QListWidgetItem *current) { ok->setEnabled(current); });
    connect(d->list, &QListWidget::itemActivated, this, [this]() { accept(); });
    // An icon the filter hides cannot stay chosen.
    connect(d->searchLine, &QLineEdit::textChanged, this, [this, ok]() {
        Q_D(OvIconDialog);
        if (d->list->currentItem() && d->list->currentItem()->isHidden())
            d->list->setCurrentItem(nullptr);
        ok->setEnabled(d->list->currentItem());
    });
    connect(d->buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(d->buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(browse, &QPushButton::clicked, this, [this]() {
        Q_D(OvIconDialog);
        const QString file = QFileDialog::getOpenFileName(
            this, ovTrc("tessel5", "@title:window", "Choose Icon File").toString(), QDir::homePath(),
            ovTr("tessel5", "Icons (*.png *.xpm *.svg *.svgz *.ico *.bmp *.jpg *.jpeg)").toString());
        // Cancelling the file chooser leaves this dialog open and its state unchanged.
        if (file.isEmpty())
            return;
        d->selected = QFileInfo(file).absoluteFilePath();
        done(QDialog::Accepted);
    });
    // Comes last because it fills the list, which must exist by now. A later setup() replaces
    // these defaults and fills the grid again.
    setup(OvIconLoader::Desktop);
}

OvIconDialog::~OvIconDialog() = default;

void OvIconDialog::setup(OvIconLoader::Group group, Context context, bool strictIconSize, int iconSize, bool user)
{
    Q_D(OvIconDialog);
    d->group = group;
    d->context = context;
    d->strictIconSize = strictIconSize;
    d->iconSize = iconSize;
    d->startWithFile = user;
    // Must follow the assignments, since fill() reads the stored values.
    d->fill();
}

int OvIconDialog::iconSize() const
{
    Q_D(const OvIconDialog);
    // An explicit size wins, then the group's size, then SizeMedium; zero or a negative value
    // counts as not set.
    if (d->iconSize > 0)
        return d->iconSize;
    const int groupSize = OvIconLoader::global()->currentSize(d->group);
    return groupSize > 0 ? groupSize : int(OvIconLoader::SizeMedium);
}

void OvIconDialog::setIconSize(int size)
{
    Q_D(OvIconDialog);
    d->iconSize = size;
    d->fill();
}

QString OvIconDialog::selectedIcon() const
{
    Q_D(const OvIconDialog);
    if (!d->selected.isEmpty())
        return d->selected;
    const QListWidgetItem *item = d->list->currentItem();
    // A highlighted icon counts only after the dialog was accepted, and not while the filter hides
    // it; otherwise the result is empty.
    return item && !item->isHidden() && result() == QDialog::Accepted ? item->data(Qt::UserRole).toString() : QString();
}

QString OvIconDialog::openDialog()
{
    Q_D(OvIconDialog);
    // Without this, a file browsed for in an earlier run would win over an icon picked from the
    // grid in this one.
    d->selected.clear();
    if (d->startWithFile) {
        // The zero timer fires once exec() runs its event loop, so the file chooser opens over the
        // running dialog and its done() can end that exec().
        QTimer::singleShot(0, this, [this]() {
            if (QPushButton *browse = findChild<QPushButton *>(QStringLiteral("browseButton")))
                browse->click();
        });
    }
    if (exec() != QDialog::Accepted)
        return QString();
    return selectedIcon();
}

QString OvIconDialog::getIcon(OvIconLoader::Group group, Context context, bool strictIconSize, int iconSize, bool user,
                              QWidget *parent, const QString &caption)
{
    OvIconDialog dialog(parent);
    dialog.setup(group, context, strictIconSize, iconSize, user);
    if (!caption.isEmpty())
        dialog.setWindowTitle(caption);
    return dialog.openDialog();
}

QStringList OvIconDialog::availableIconNames(Context context)
{
    const QString folder = contextFolder(context);
    QSet<QString> names;
    const QStringList suffixes{QStringLiteral("png"), QStringLiteral("svg"), QStringLiteral("svgz"), QStringLiteral("xpm")};
    const QStringList folders = themeFolders(OvIconLoader::global()->theme()->internalName());
    for (const QString &themeFolder : folders) {
        QDirIterator it(themeFolder, QDir::Files, QDirIterator::Subdirectories | QDirIterator::FollowSymlinks);
        // A bound keeps a huge theme from stalling the dialog.
        for (int seen = 0; it.hasNext() && seen < 20000; ++seen) {
            const QFileInfo info(it.next());
            if (!suffixes.contains(info.suffix().toLower()))
                continue;
            // Compares whole path components, so both "48x48/apps/x.png" and "apps/48/x.png" match
            // "apps", while "myapps/x.png" does not.
            if (!folder.isEmpty() && !info.path().split(QLatin1Char('/')).contains(folder))
                continue;
            // Only the last suffix is cut: "org.example.tool.png" gives "org.example.tool". The
            // set merges the same icon found in several sizes, formats or themes.
            names.insert(info.completeBaseName());
        }
    }
    if (context == Any || context == Action) {
        const QStringList fallback = OvIconLoader::fallbackIconNames();
        for (const QString &name : fallback)
            names.insert(name);
    }
    // A set has no defined order, so the names are sorted to give a stable list.
    QStringList result(names.cbegin(), names.cend());
    result.sort();
    return result;
}
