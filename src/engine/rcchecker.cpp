/*
 * Checks the text of a UI description file and appends what it finds to the caller's list.
 * checkFile() reads a file and hands its bytes to checkData(), which decodes them as UTF-8 and
 * sends a Walk through the XML once. The walk keeps a stack of open elements: a start tag is
 * classified with regard to its parent, then checked for place, attributes and names, while the
 * parent's frame remembers names already seen among its children. An XML error ends the walk but
 * keeps the earlier findings. setKnownActions() must come before a check that is to compare action
 * names.
 */
#include "rcchecker_p.h"

#include "inputfile_p.h"

#include "tesselclient.h"
#include "uidocument_p.h"

#include <QHash>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <vector>

namespace OrvanPrivate
{

namespace
{

// The elements the rules tell apart. StateList stands for both "enable" and "disable", and
// PropertyAction for an "action" below "ActionProperties", which follows other rules than one in a
// container. The content of an Unknown element is skipped. A new kind needs an entry in the table
// of classify(), in allowedAttributes() and in checkPlace(), and one in knownTags() if it is to be
// suggested.
enum class Kind {
    Root,
    MenuBar,
    Menu,
    ToolBar,
    StatusBar,
    MainWindow,
    Action,
    Separator,
    Spacer,
    TearOff,
    Title,
    Text,
    Merge,
    DefineGroup,
    ActionList,
    MergeLocal,
    State,
    StateList,
    ActionProperties,
    PropertyAction,
    Unknown,
};

// The root and the state lists do not count: rules that let an element stand there name them
// separately, and actions repeated in a state list are not reported as duplicates.
bool isContainer(Kind k)
{
    return k == Kind::MenuBar || k == Kind::Menu || k == Kind::ToolBar || k == Kind::StatusBar || k == Kind::MainWindow;
}

// What each element may carry. "append", "noMerge" and "alreadyVisited" belong to the merge of an
// application's file into the standard layout and may stand on the elements it matches.
QStringList allowedAttributes(Kind k)
{
    // Attribute names are compared with these lists by exact spelling, unlike most tags, so "Name"
    // is reported although "name" is listed.
    static const QStringList merge{QStringLiteral("append"), QStringLiteral("noMerge"), QStringLiteral("alreadyVisited")};
    switch (k) {
    case Kind::Root:
        return {QStringLiteral("name"), QStringLiteral("version"), QStringLiteral("translationDomain"),
                QStringLiteral("noMerge")};
    case Kind::MenuBar:
    case Kind::StatusBar:
    case Kind::MainWindow:
        return merge + QStringList{QStringLiteral("deleted")};
    case Kind::Menu:
        return merge + QStringList{QStringLiteral("name"), QStringLiteral("icon"), QStringLiteral("group"),
                                   QStringLiteral("deleted")};
    case Kind::ToolBar:
        return merge + QStringList{QStringLiteral("name"), QStringLiteral("group"), QStringLiteral("deleted"),
                                   QStringLiteral("newline"), QStringLiteral("iconSize"), QStringLiteral("iconText"),
                                   QStringLiteral("hidden"), QStringLiteral("position"), QStringLiteral("tempXml"),
                                   QStringLiteral("iconSizeDefault"), QStringLiteral("toolButtonStyleDefault"),
                                   QStringLiteral("noEdit")};
    case Kind::Action:
    case Kind::Merge:
        return {QStringLiteral("name"), QStringLiteral("group"), QStringLiteral("append")};
    case Kind::Separator:
        return {QStringLiteral("group"), QStringLiteral("weakSeparator"), QStringLiteral("append")};
    case Kind::Spacer:
    case Kind::TearOff:
        return {QStringLiteral("group"), QStringLiteral("append")};
    case Kind::Title:
        return {QStringLiteral("icon"), QStringLiteral("translationDomain"), QStringLiteral("group"),
                QStringLiteral("append")};
    case Kind::Text:
        return {QStringLiteral("translationDomain"), QStringLiteral("context")};
    case Kind::DefineGroup:
    case Kind::ActionList:
        return {QStringLiteral("name"), QStringLiteral("group"), QStringLiteral("append")};
    case Kind::MergeLocal:
    case Kind::State:
        return {QStringLiteral("name")};
    // The empty list makes every unprefixed attribute other than "xmlns" a finding on "enable" and
    // "disable".
    case Kind::StateList:
        return {};
    case Kind::ActionProperties:
        return {QStringLiteral("scheme")};
    // checkAttributes() returns before asking about these two kinds, so their empty list does not
    // turn all their attributes into findings.
    case Kind::PropertyAction:
    case Kind::Unknown:
        break;
    }
    return {};
}

// The spelling each element is documented with, for suggestions.
const QStringList &knownTags()
{
    // Serves suggestions only. What counts as known is decided by the table in classify(), so a
    // tag absent here is still recognised but never proposed.
    static const QStringList tags{
        QStringLiteral("MenuBar"), QStringLiteral("Menu"), QStringLiteral("ToolBar"), QStringLiteral("StatusBar"),
        QStringLiteral("MainWindow"), QStringLiteral("Action"), QStringLiteral("Separator"), QStringLiteral("Spacer"),
        QStringLiteral("TearOffHandle"), QStringLiteral("title"), QStringLiteral("text"), QStringLiteral("Merge"),
        QStringLiteral("DefineGroup"), QStringLiteral("ActionList"), QStringLiteral("MergeLocal"), QStringLiteral("State"),
        QStringLiteral("enable"), QStringLiteral("disable"), QStringLiteral("ActionProperties")};
    return tags;
}

// Edit distance of two words, ignoring case.
int editDistance(const QString &a, const QString &b)
{
    const QString x = a.toLower();
    const QString y = b.toLower();
    // One row of the distance table is enough: after round i, row[j] is the distance between the
    // first i letters of x and the first j letters of y. It starts as round 0, where j letters
    // cost j insertions.
    std::vector<int> row(size_t(y.size()) + 1);
    for (int j = 0; j <= y.size(); ++j)
        row[size_t(j)] = j;
    for (int i = 1; i <= x.size(); ++i) {
        // The value one row up and one column left. It has to be saved before row[0] is
        // overwritten, and again for each column, because the row is updated in place.
        int diagonal = row[0];
        row[0] = i;
        for (int j = 1; j <= y.size(); ++j) {
            const int above = row[size_t(j)];
            // The cheapest of dropping a letter of x, inserting a letter of y, and keeping or
            // replacing one. "acton" against "action" costs only the inserted "i", so the result
            // is 1.
            row[size_t(j)] = std::min({above + 1, row[size_t(j) - 1] + 1, diagonal + (x.at(i - 1) == y.at(j - 1) ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[size_t(y.size())];
}

// The known word closest to a misspelt one, or a null string when none is close: at most one edit
// in four letters (and at least one), so that "Acton" finds "Action" but "Foo" finds nothing.
QString closestWord(const QString &word, const QStringList &known)
{
    // Long input is no misspelling, and comparing it would cost its length times every known word.
    if (word.size() > 64)
        return QString();
    // The division rounds down: up to seven letters allow one edit, eight allow two, and the
    // longest accepted word of 64 letters allows sixteen.
    const int limit = std::max(1, int(word.size()) / 4);
    QString best;
    // Starting one above the limit lets the single comparison below enforce both the limit and the
    // best match. On a tie the earlier candidate stays. A word that differs only in case has
    // distance 0, so "Name" brings up "name".
    int bestDistance = limit + 1;
    for (const QString &candidate : known) {
        const int d = editDistance(word, candidate);
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

// The result carries its own leading "; " so that callers can append it to a message
// unconditionally; without a close word it is empty and the message stays as it was.
QString didYouMean(const QString &word, const QStringList &known)
{
    const QString suggestion = closestWord(word, known);
    return suggestion.isEmpty() ? QString() : QStringLiteral("; did you mean \"%1\"?").arg(suggestion);
}

QString kindLabel(Kind k, const QString &tag)
{
    Q_UNUSED(k)
    return QLatin1Char('"') + tag + QLatin1Char('"');
}

// One open element while walking the file, with what its children defined so far.
struct Frame {
    // Decides how the children are judged: an element that is misplaced but recognised keeps its
    // kind, so its content is still checked by the rules for that kind.
    Kind kind = Kind::Unknown;
    // The tag as written in the file, for messages and for the comparison with a mismatched end
    // tag.
    QString tag;
    qint64 at = 0; // offset of its "<"
    QSet<QString> containers; // lower-case tag + '\n' + name
    // These sets live only as long as the element is open, so a name counts as repeated only among
    // children of the same parent: two toolbars may list the same action. An unnamed merge point
    // is held as an empty string.
    QSet<QString> mergePoints;
    QSet<QString> actionLists;
    QSet<QString> groups;
    QSet<QString> actions;
};

// A single pass over one text. It keeps references to the text, the known actions and the list of
// findings, so all three must outlive it. Running it twice would append the same findings again.
class Walk
{
public:
    Walk(const QString &label, const QString &text, const RcChecker::KnownActions &known, QList<Finding> &findings)
        : m_label(label)
        , m_text(text)
        , m_known(known)
        , m_findings(findings)
    {
        // The first line starts at offset 0, so the list is never empty and lineAndColumn() finds
        // a line for every offset from 0 on. The offsets are added in ascending order, which its
        // binary search relies on.
        m_lineStarts.append(0);
        for (int i = 0; i < text.size(); ++i) {
            if (text.at(i) == QLatin1Char('\n'))
                m_lineStarts.append(i + 1);
        }
    }

    void run();

private:
    // The severity follows from the code alone, so findings with the same code reported through
    // here agree in severity wherever they are raised.
    void add(qint64 offset, const QString &code, const QString &message)
    {
        Finding f;
        f.file = m_label;
        const QPair<int, int> place = lineAndColumn(offset);
        f.line = place.first;
        f.column = place.second;
        f.code = code;
        f.message = message;
        f.severity = severityOf(code);
        m_findings.append(f);
    }
    QPair<int, int> lineAndColumn(qint64 offset) const
    {
        const auto it = std::upper_bound(m_lineStarts.cbegin(), m_lineStarts.cend(), offset);
        const int line = int(it - m_lineStarts.cbegin());
        return {line, int(offset - m_lineStarts.at(line - 1)) + 1};
    }
    QString placeText(qint64 offset) const
    {
        const QPair<int, int> place = lineAndColumn(offset);
        return QStringLiteral("line %1, column %2").arg(place.first).arg(place.second);
    }
    // @p at comes in as the offset the reader stopped at; it becomes the offset of the end tag when
    // that is the better place to point at.
    QString xmlErrorMessage(const QXmlStreamReader &reader, const QVector<Frame> &stack, qint64 &at) const;
    // The offset of the "<" that opened the element the reader has just read.
    qint64 elementStart(const QXmlStreamReader &reader) const
    {
        // An attribute value in well-formed XML cannot hold a raw "<", so the last one before the
        // reader's position opens the tag just read, even when its attributes spread over several
        // lines.
        const qint64 end = std::min<qint64>(reader.characterOffset(), m_text.size());
        const int lt = m_text.lastIndexOf(QLatin1Char('<'), int(end) - 1);
        return lt < 0 ? 0 : lt;
    }
    Kind classify(const QString &tag, const Frame &parent, qint64 at);
    void checkPlace(Kind kind, const QString &tag, const Frame &parent, qint64 at);
    void checkAttributes(Kind kind, const QString &tag, const QXmlStreamAttributes &attrs, qint64 at);
    void checkNames(Kind kind, const QString &tag, const QXmlStreamAttributes &attrs, Frame &parent, qint64 at);
    void checkRoot(const QString &tag, const QXmlStreamAttributes &attrs, qint64 at);

    QString m_label;
    const QString &m_text;
    const RcChecker::KnownActions &m_known;
    QList<Finding> &m_findings;
    QVector<qint64> m_lineStarts;
};

// Turns a tag into a kind and reports tags it does not know. An Unknown result also silences the
// checks for everything inside the element, so one misspelt container gives one finding rather
// than one for each child.
Kind Walk::classify(const QString &tag, const Frame &parent, qint64 at)
{
    // Comes first because "action" means a property entry here and would otherwise be taken for an
    // ordinary action. Other tags at this place become Unknown without a finding.
    if (parent.kind == Kind::ActionProperties)
        return tag.compare(QLatin1String("action"), Qt::CaseInsensitive) == 0 ? Kind::PropertyAction : Kind::Unknown;
    // Display texts are looked up by their exact tag; every other tag is compared ignoring case.
    if (tag == QLatin1String("text") || tag == QLatin1String("Text"))
        return Kind::Text;
    static const QHash<QString, Kind> kinds{
        {QStringLiteral("menubar"), Kind::MenuBar},         {QStringLiteral("menu"), Kind::Menu},
        {QStringLiteral("toolbar"), Kind::ToolBar},         {QStringLiteral("statusbar"), Kind::StatusBar},
        {QStringLiteral("mainwindow"), Kind::MainWindow},   {QStringLiteral("action"), Kind::Action},
        {QStringLiteral("separator"), Kind::Separator},     {QStringLiteral("spacer"), Kind::Spacer},
        {QStringLiteral("tearoffhandle"), Kind::TearOff},   {QStringLiteral("title"), Kind::Title},
        {QStringLiteral("merge"), Kind::Merge},             {QStringLiteral("definegroup"), Kind::DefineGroup},
        {QStringLiteral("actionlist"), Kind::ActionList},   {QStringLiteral("mergelocal"), Kind::MergeLocal},
        {QStringLiteral("state"), Kind::State},             {QStringLiteral("enable"), Kind::StateList},
        {QStringLiteral("disable"), Kind::StateList},       {QStringLiteral("actionproperties"), Kind::ActionProperties},
    };
    const QString lower = tag.toLower();
    // Caught before the table lookup so that a spelling such as "TEXT" gets a message about its
    // case instead of being called an unknown element.
    if (lower == QLatin1String("text")) {
        add(at, QStringLiteral("text-case"),
            QStringLiteral("\"%1\" is not read as a display text: write \"text\"").arg(tag));
        return Kind::Unknown;
    }
    const Kind kind = kinds.value(lower, Kind::Unknown);
    if (kind == Kind::Unknown)
        add(at, QStringLiteral("unknown-element"), QStringLiteral("unknown element \"%1\"%2").arg(tag, didYouMean(tag, knownTags())));
    return kind;
}

// Reports a known element whose parent cannot hold it. Only the direct parent counts, so a toolbar
// inside a menu is reported once, while the actions in that toolbar are still in a container and
// raise nothing here.
void Walk::checkPlace(Kind kind, const QString &tag, const Frame &parent, qint64 at)
{
    const Kind p = parent.kind;
    bool ok = true;
    QString where;
    switch (kind) {
    case Kind::MenuBar:
    case Kind::ToolBar:
    case Kind::StatusBar:
    case Kind::MainWindow:
    case Kind::State:
    case Kind::ActionProperties:
        // The parent has to be the outermost element itself, whatever its tag: a file with a wrong
        // root tag still has its children checked as if the root were right.
        ok = p == Kind::Root;
        where = QStringLiteral("as a child of the root element");
        break;
    case Kind::Menu:
        ok = p == Kind::MenuBar || p == Kind::Menu || p == Kind::ToolBar;
        where = QStringLiteral("inside \"MenuBar\", \"Menu\" or \"ToolBar\"");
        break;
    case Kind::Action:
        ok = isContainer(p) || p == Kind::StateList;
        where = QStringLiteral("inside a container or a state's \"enable\"/\"disable\" list");
        break;
    case Kind::Separator:
    case Kind::Merge:
    case Kind::DefineGroup:
    case Kind::ActionList:
        ok = isContainer(p);
        where = QStringLiteral("inside a container");
        break;
    case Kind::MergeLocal:
        ok = isContainer(p) || p == Kind::Root;
        where = QStringLiteral("inside a container of the standard layout");
        break;
    case Kind::Spacer:
        ok = p == Kind::ToolBar;
        where = QStringLiteral("inside \"ToolBar\"");
        break;
    case Kind::TearOff:
    case Kind::Title:
        ok = p == Kind::Menu;
        where = QStringLiteral("inside \"Menu\"");
        break;
    case Kind::Text:
        ok = p == Kind::Menu || p == Kind::ToolBar;
        where = QStringLiteral("as a child of \"Menu\" or \"ToolBar\"");
        break;
    case Kind::StateList:
        ok = p == Kind::State;
        where = QStringLiteral("inside \"state\"");
        break;
    // A property entry gets its kind only from being in the right parent, the root has no parent,
    // and an unknown element has no place to compare with.
    case Kind::PropertyAction:
    case Kind::Root:
    case Kind::Unknown:
        return;
    }
    if (!ok) {
        add(at, QStringLiteral("misplaced-element"),
            QStringLiteral("%1 inside %2 has no effect: it belongs %3").arg(kindLabel(kind, tag), kindLabel(p, parent.tag), where));
    }
}

// Property entries may carry any attribute, so they are left out, as are unknown elements. For the
// rest, each attribute outside the kind's list gives its own finding, placed at the start of the
// element.
void Walk::checkAttributes(Kind kind, const QString &tag, const QXmlStreamAttributes &attrs, qint64 at)
{
    if (kind == Kind::Unknown || kind == Kind::PropertyAction)
        return;
    const QStringList allowed = allowedAttributes(kind);
    for (const QXmlStreamAttribute &a : attrs) {
        const QString name = a.qualifiedName().toString();
        // Namespace declarations and attributes with a prefix are outside the lists and are passed
        // over.
        if (name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:")) || name.contains(QLatin1Char(':')))
            continue;
        if (!allowed.contains(name)) {
            add(at, QStringLiteral("unknown-attribute"),
                QStringLiteral("attribute \"%1\" is not read on %2%3").arg(name, kindLabel(kind, tag), didYouMean(name, allowed)));
        }
    }
}

// Checks for missing and repeated names. It writes to the parent's frame, so it has to run for
// each child in document order: the first use of a name is recorded, and each later one is
// reported at its own position.
void Walk::checkNames(Kind kind, const QString &tag, const QXmlStreamAttributes &attrs, Frame &parent, qint64 at)
{
    const bool hasName = attrs.hasAttribute(QLatin1String("name"));
    const QString name = attrs.value(QLatin1String("name")).toString();
    auto once = [&](QSet<QString> &seen, const QString &key, const QString &code, const QString &message) {
        if (seen.contains(key))
            add(at, code, message);
        else
            seen.insert(key);
    };
    switch (kind) {
    case Kind::Menu:
        // A menu without a name goes on to the duplicate check too, so a second unnamed menu in
        // the same parent gets both findings.
        if (name.isEmpty())
            add(at, QStringLiteral("missing-name"), QStringLiteral("\"%1\" without a name").arg(tag));
        Q_FALLTHROUGH();
    case Kind::ToolBar:
    case Kind::MenuBar:
    case Kind::StatusBar:
    case Kind::MainWindow:
        // Unnamed toolbars are separate toolbars; a second unnamed menu bar or status bar is the same one.
        if (kind == Kind::ToolBar && name.isEmpty())
            break;
        // The tag is part of the key, so a menu and a toolbar may share a name. It is lowered
        // because tags ignore case, while the name is kept as written: "ToolBar" and "toolbar"
        // named "main" collide, "main" and "Main" do not.
        once(parent.containers, tag.toLower() + QLatin1Char('\n') + name, QStringLiteral("duplicate-container"),
             name.isEmpty() ? QStringLiteral("a second \"%1\" in the same place").arg(tag)
                            : QStringLiteral("container \"%1\" named \"%2\" is defined twice here").arg(tag, name));
        break;
    case Kind::Merge:
        // An empty name is a valid key here, so each container may have one unnamed merge point
        // beside its named ones.
        once(parent.mergePoints, name, QStringLiteral("duplicate-merge-point"),
             name.isEmpty() ? QStringLiteral("a second unnamed merge point in the same container")
                            : QStringLiteral("merge point \"%1\" is defined twice in this container").arg(name));
        break;
    case Kind::ActionList:
        if (name.isEmpty()) {
            add(at, QStringLiteral("missing-name"), QStringLiteral("\"%1\" needs a name").arg(tag));
            break;
        }
        once(parent.actionLists, name, QStringLiteral("duplicate-action-list"),
             QStringLiteral("action list \"%1\" is defined twice in this container").arg(name));
        break;
    case Kind::DefineGroup:
        if (name.isEmpty()) {
            add(at, QStringLiteral("missing-name"), QStringLiteral("\"%1\" needs a name").arg(tag));
            break;
        }
        once(parent.groups, name, QStringLiteral("duplicate-group"),
             QStringLiteral("group \"%1\" is defined twice in this container").arg(name));
        break;
    case Kind::State:
        if (name.isEmpty())
            add(at, QStringLiteral("missing-name"), QStringLiteral("\"%1\" needs a name").arg(tag));
        break;
    case Kind::Action:
    case Kind::PropertyAction:
        if (!hasName || name.isEmpty()) {
            add(at, QStringLiteral("missing-name"), QStringLiteral("\"%1\" without a name").arg(tag));
            break;
        }
        // Only containers are searched for repeats; property entries and state lists are exempt.
        // The lookup among known actions below covers all three.
        if (kind == Kind::Action && isContainer(parent.kind)) {
            once(parent.actions, name, QStringLiteral("duplicate-action"),
                 QStringLiteral("action \"%1\" is listed twice in this container").arg(name));
        }
        if (m_known.enabled && !m_known.names.contains(name)) {
            add(at, QStringLiteral("unknown-action"),
                QStringLiteral("the application creates no action \"%1\"").arg(name));
        }
        break;
    default:
        break;
    }
}

// With a wrong root tag, the name and version are not looked at, since they mean something only on
// a "gui" root.
void Walk::checkRoot(const QString &tag, const QXmlStreamAttributes &attrs, qint64 at)
{
    if (tag.compare(QLatin1String("gui"), Qt::CaseInsensitive) != 0) {
        // Neither the merge nor the version lookup treats such a file as a UI description.
        add(at, QStringLiteral("root-element"),
            QStringLiteral("the root element is \"%1\"; a UI description file has the root element \"gui\"").arg(tag));
        return;
    }
    // An attribute that is present but empty counts as missing.
    if (attrs.value(QLatin1String("name")).isEmpty())
        add(at, QStringLiteral("root-name"), QStringLiteral("the root element has no \"name\"; other clients cannot merge into it"));
    if (!attrs.hasAttribute(QLatin1String("version")))
        return;
    const QString version = attrs.value(QLatin1String("version")).toString();
    // The explicit test for an empty string is needed because all_of() is true for no characters.
    // isDigit() also accepts digits of other scripts, hence the limit to ASCII.
    bool ok = !version.isEmpty() && std::all_of(version.cbegin(), version.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; });
    // Digits alone can still be too large for an unsigned int: 4294967296 is refused where that
    // type has 32 bits.
    if (ok)
        version.toUInt(&ok);
    if (!ok) {
        add(at, QStringLiteral("root-version"),
            QStringLiteral("version \"%1\" is not a non-negative whole number; the file counts as having no version").arg(version));
        return;
    }
    // The library reads the version straight from the text, and only in double quotes.
    if (TesselClient::findVersionNumber(m_text) != version) {
        add(at, QStringLiteral("root-version"),
            QStringLiteral("version \"%1\" is not read by the library: write it in double quotes").arg(version));
    }
}

// Reads token by token until the end or the first XML error. Every start tag that is not refused
// puts one frame on the stack, recognised or not, and every end tag takes one off, so the top is
// always the innermost open element.
void Walk::run()
{
    QXmlStreamReader reader(m_text);
    QVector<Frame> stack;
    while (!reader.atEnd()) {
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartDocument) {
            const QString encoding = reader.documentEncoding().toString();
            if (!encoding.isEmpty() && encoding.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0) {
                add(0, QStringLiteral("encoding"),
                    QStringLiteral("the file declares the encoding \"%1\"; UI description files are UTF-8").arg(encoding));
            }
        } else if (token == QXmlStreamReader::StartElement) {
            const qint64 at = elementStart(reader);
            const QString tag = reader.qualifiedName().toString();
            // The stack does not yet hold this element, so as many levels as the limit are
            // accepted and the next one ends the walk. Nothing after that point is checked, XML
            // errors included.
            if (stack.size() >= OrvanPrivate::MaxUiDocumentDepth) {
                add(at, QStringLiteral("too-deep"),
                    QStringLiteral("elements nested deeper than %1 levels; the library refuses the file").arg(OrvanPrivate::MaxUiDocumentDepth));
                return;
            }
            Frame frame;
            frame.tag = tag;
            frame.at = at;
            if (stack.isEmpty()) {
                frame.kind = Kind::Root;
                checkRoot(tag, reader.attributes(), at);
                checkAttributes(Kind::Root, tag, reader.attributes(), at);
            } else {
                // A reference, because checkNames() records names in this frame. It must not be
                // used after the append below, which can move the stack's storage.
                Frame &parent = stack.last();
                if (parent.kind == Kind::Unknown) {
                    frame.kind = Kind::Unknown; // already reported; its content says nothing more
                } else if (parent.kind == Kind::Text || parent.kind == Kind::Title || parent.kind == Kind::Action
                           || parent.kind == Kind::PropertyAction || parent.kind == Kind::Separator
                           || parent.kind == Kind::Merge || parent.kind == Kind::MergeLocal) {
                    // Children of these elements are reported without being classified, so a
                    // misspelt tag here gives this one finding and no second one about the
                    // spelling.
                    add(at, QStringLiteral("misplaced-element"),
                        QStringLiteral("\"%1\" inside \"%2\" has no effect").arg(tag, parent.tag));
                    frame.kind = Kind::Unknown;
                } else {
                    frame.kind = classify(tag, parent, at);
                    checkPlace(frame.kind, tag, parent, at);
                    checkAttributes(frame.kind, tag, reader.attributes(), at);
                    checkNames(frame.kind, tag, reader.attributes(), parent, at);
                }
            }
            stack.append(frame);
        } else if (token == QXmlStreamReader::EndElement) {
            if (!stack.isEmpty())
                stack.removeLast();
        }
    }
    // The reader counts itself at its end once an error occurs, so the loop above stops there and
    // the error adds one finding after those already made.
    if (reader.hasError()) {
        Finding f;
        f.file = m_label;
        f.code = QStringLiteral("xml-error");
        // Placed by its offset, with lines counted as for every other finding (the reader also
        // counts a lone carriage return as a line break, so its own line numbers can differ).
        qint64 at = std::min<qint64>(reader.characterOffset(), m_text.size());
        // Has to come before the position is worked out, since the call may move the offset back
        // to the start of a mismatched end tag.
        f.message = xmlErrorMessage(reader, stack, at);
        const QPair<int, int> place = lineAndColumn(at);
        f.line = place.first;
        f.column = place.second;
        m_findings.append(f);
    }
}

// The parser's message, with the tags involved when elements do not match or are left open.
QString Walk::xmlErrorMessage(const QXmlStreamReader &reader, const QVector<Frame> &stack, qint64 &at) const
{
    QString message = reader.errorString();
    // The final full stop is removed because the messages below go on after a colon.
    if (message.endsWith(QLatin1Char('.')))
        message.chop(1);
    if (stack.isEmpty())
        return message;
    const Frame &open = stack.last();
    // The innermost open element is the one named; those around it are open as well but are not
    // listed.
    if (reader.error() == QXmlStreamReader::PrematureEndOfDocumentError) {
        return QStringLiteral("%1: the file ends inside \"%2\", opened at %3").arg(message, open.tag, placeText(open.at));
    }
    if (reader.error() != QXmlStreamReader::NotWellFormedError)
        return message;
    // The reader stops just after the name of an end tag that does not match the open element.
    const qint64 end = std::min<qint64>(reader.characterOffset(), m_text.size());
    const int lt = m_text.lastIndexOf(QLatin1String("</"), int(end) - 1);
    // An end tag that starts before the open element belongs to something already closed and
    // cannot be the one that fails to match it.
    if (lt < 0 || lt < open.at)
        return message;
    // The name runs from behind "</" to white space, ">" or the end of the text. In
    // "<Menu><Action></Menu>" the end tag starts at offset 14 and the name covers 16 to 19, giving
    // "Menu" against the open "Action".
    int nameEnd = lt + 2;
    while (nameEnd < m_text.size() && !m_text.at(nameEnd).isSpace() && m_text.at(nameEnd) != QLatin1Char('>'))
        ++nameEnd;
    const QString closing = m_text.mid(lt + 2, nameEnd - lt - 2);
    // Equal names mean that the error lies elsewhere, so the parser's own message and position
    // stand.
    if (closing.isEmpty() || closing == open.tag)
        return message;
    at = lt;
    return QStringLiteral("%1: \"</%2>\" closes \"%3\", opened at %4").arg(message, closing, open.tag, placeText(open.at));
}

} // namespace

// Replaces any earlier set. The flag is separate from the names so that an empty set still
// switches the comparison on, in which case every named action is reported as unknown.
void RcChecker::setKnownActions(const QSet<QString> &names)
{
    m_known.names = names;
    m_known.enabled = true;
}

// False means only that the file could not be read, and nothing is added to the findings then.
// True says that the check ran, not that it found nothing.
bool RcChecker::checkFile(const QString &path, QList<Finding> &findings, QString &problem) const
{
    QByteArray data;
    if (!readInputFile(path, data, problem))
        return false;
    checkData(path, data, findings);
    return true;
}

void RcChecker::checkData(const QString &label, const QByteArray &data, QList<Finding> &findings) const
{
    QString text = QString::fromUtf8(data);
    // Decoding puts U+FFFD in place of invalid bytes. When the data itself contains that
    // character's encoding, its presence proves nothing, so no finding is made. After the finding
    // the walk still goes on with the decoded text.
    if (text.contains(QChar::ReplacementCharacter) && !data.contains("\xEF\xBF\xBD")) {
        Finding f;
        f.file = label;
        f.line = 1;
        f.column = 1;
        f.code = QStringLiteral("encoding");
        f.message = QStringLiteral("the file is not valid UTF-8");
        f.severity = Finding::Error;
        findings.append(f);
    }
    // Handled here because an empty text has no element for the reader's error message to refer
    // to.
    if (text.isEmpty()) {
        Finding f;
        f.file = label;
        f.line = 1;
        f.column = 1;
        f.code = QStringLiteral("xml-error");
        f.message = QStringLiteral("the file is empty");
        f.severity = Finding::Error;
        findings.append(f);
        return;
    }
    // The Walk is a temporary that refers to the local text, which stays alive until run() has
    // returned.
    Walk(label, text, m_known, findings).run();
}

bool RcChecker::isError(const Finding &finding)
{
    return finding.severity == Finding::Error;
}

} // namespace OrvanPrivate
