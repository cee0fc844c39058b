// tesselrc: checks UI description files, shows how they merge, and which copy the library loads.
#include "arguments.h"
#include "finding.h"
#include "inputfile.h"
#include "rcchecker_p.h"
#include "rcmerge.h"
#include "rcversion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QRegularExpression>

#include <cstdio>
#include <memory>

using OrvanPrivate::RcChecker;

namespace
{

// The process's exit status. Findings comes from check alone; a wrong command line counts as
// Unusable too.
enum ExitCode { Clean = 0, Findings = 1, Unusable = 2 };

// Writes UTF-8 whatever the locale is, and flushes at once so that standard output and standard
// error keep the order of the calls when both go to one place.
void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// One subcommand: its name, its usage lines, whether it builds widgets, and what it does.
struct Command {
    const char *name;
    const char *usage;
    bool needsWidgets;
    int (*run)(const QStringList &args);
};

// Declared ahead of the table because usageText() reads it, while the table itself points to
// functions that call usageText(). The array's size is not known here, hence the separate count.
extern const Command commands[];
extern const int commandCount;

QString usageText()
{
    QString text = QStringLiteral("Usage:\n");
    for (int i = 0; i < commandCount; ++i)
        text += QString::fromLatin1(commands[i].usage);
    text += QStringLiteral("Findings go to standard error as \"file:line:column: error: message [code]\" (or warning:).\n"
                           "Exit status: 0 when all is well, 1 when check has findings, 2 when the input is unusable.\n");
    return text;
}

// Returns the exit status, so that a subcommand can end with "return usage(...)". The usage text
// follows the problem on standard error, which leaves standard output empty for scripts.
int usage(const QString &problem = QString())
{
    if (!problem.isEmpty())
        print(stderr, QStringLiteral("tesselrc: %1\n").arg(problem));
    print(stderr, usageText());
    return Unusable;
}

// Reports one file and returns Unusable. Callers that still have other files to handle ignore the
// result and keep a status of their own.
int unreadable(const QString &path, const QString &problem)
{
    print(stderr, QStringLiteral("tesselrc: %1: %2\n").arg(path, problem));
    return Unusable;
}

// The action names of "--actions" (separated by commas or blanks) and "--action-list" files (one a
// line, "#" starts a comment). False, after telling why, when a list cannot be read.
bool collectActions(const Arguments &arguments, QSet<QString> &actions, bool &given)
{
    // A run of separators counts as one: "open, save" gives "open" and "save". A separator at
    // either end leaves an empty part, which the split drops.
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    const QStringList inlineLists = arguments.values(QStringLiteral("--actions"));
    for (const QString &value : inlineLists) {
        const QStringList names = value.split(separators, Qt::SkipEmptyParts);
        for (const QString &n : names)
            actions.insert(n);
        // Set even when the value held no names: "--actions=" means that the application creates
        // no actions, which differs from not knowing them.
        given = true;
    }
    const QStringList lists = arguments.values(QStringLiteral("--action-list"));
    for (const QString &path : lists) {
        QByteArray data;
        QString problem;
        if (!readInputFile(path, data, problem)) {
            unreadable(path, problem);
            return false;
        }
        const QStringList lines = QString::fromUtf8(data).split(QLatin1Char('\n'));
        for (const QString &line : lines) {
            // Trimming also removes the carriage return of files with Windows line ends, which
            // would otherwise become part of the name.
            const QString name = line.trimmed();
            if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
                actions.insert(name);
        }
        given = true;
    }
    return true;
}

// Checks each file in turn and gathers the findings in one list, so that JSON output is a single
// document however many files there are. A file that cannot be read does not stop the others.
int runCheck(const QStringList &args)
{
    Arguments arguments;
    if (!arguments.parse(args, {QStringLiteral("--actions"), QStringLiteral("--action-list"), QStringLiteral("--format")}))
        return usage(arguments.error());
    const QString format = arguments.value(QStringLiteral("--format"));
    // The value is null when the option is missing, and the output is then text. When the option
    // is repeated, the last one counts.
    if (!format.isNull() && format != QLatin1String("json") && format != QLatin1String("text"))
        return usage(QStringLiteral("--format is text or json"));
    const bool json = format == QLatin1String("json");
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        return usage(QStringLiteral("check needs at least one file"));
    QSet<QString> actions;
    bool haveActions = false;
    if (!collectActions(arguments, actions, haveActions))
        return Unusable;

    RcChecker checker;
    // Without a list the checker is not told of any actions; an empty set would instead say that
    // no action exists.
    if (haveActions)
        checker.setKnownActions(actions);
    QList<Finding> findings;
    bool unusable = false;
    for (const QString &file : files) {
        QString problem;
        if (!checker.checkFile(file, findings, problem)) {
            unreadable(file, problem);
            unusable = true;
        }
    }
    // JSON is for tools and goes to standard output; text findings are diagnostics, like a compiler's.
    if (json)
        print(stdout, findingsAsJson(findings));
    else
        print(stderr, findingsAsText(findings));
    // An unreadable file outweighs findings: with one such file and three findings in another, the
    // three are printed and the status is 2.
    if (unusable)
        return Unusable;
    // The severity plays no part here: a single warning also gives status 1.
    return findings.isEmpty() ? Clean : Findings;
}

// Takes the first file as the application's and the rest as plug-ins, in the order given. The tree
// is printed only when the whole merge succeeds.
int runMerge(const QStringList &args)
{
    Arguments arguments;
    if (!arguments.parse(args, {QStringLiteral("--actions"), QStringLiteral("--action-list")}))
        return usage(arguments.error());
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        return usage(QStringLiteral("merge needs the application's file"));
    MergeInput input;
    // Fills the merge input directly; actionsKnown stays false without a list, and mergeFiles()
    // then creates every action the files name.
    if (!collectActions(arguments, input.actions, input.actionsKnown))
        return Unusable;
    input.appFile = files.first();
    input.pluginFiles = files.mid(1);
    QString tree;
    QString error;
    if (!mergeFiles(input, tree, error)) {
        // The error text already starts with the path where a file is at fault, so unreadable() is
        // not used.
        print(stderr, QStringLiteral("tesselrc: %1\n").arg(error));
        return Unusable;
    }
    print(stdout, tree);
    return Clean;
}

// Describes each file by itself. One that fails is reported and the loop goes on, but the status
// stays Unusable even if later files succeed.
int runVersion(const QStringList &args)
{
    Arguments arguments;
    if (!arguments.parse(args, {QStringLiteral("--component"), QStringLiteral("--resource-copy")}))
        return usage(arguments.error());
    const QString component = arguments.value(QStringLiteral("--component"));
    const QString resourceValue = arguments.value(QStringLiteral("--resource-copy"));
    // Made absolute because describeVersions() compares and prints it next to the paths of the
    // other copies. It stays empty without the option, which means that there is no resource copy
    // to weigh.
    const QString resourceCopy = resourceValue.isEmpty() ? QString() : QFileInfo(resourceValue).absoluteFilePath();
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        return usage(QStringLiteral("version needs at least one file"));
    int status = Clean;
    for (const QString &file : files) {
        // "<component>ui.rc" names its component; other names need --component.
        QString c = component;
        if (c.isEmpty() && file.endsWith(QLatin1String("ui.rc")) && !file.contains(QLatin1Char('/')))
            c = file.left(file.size() - 5);
        QString out;
        QString problem;
        if (!describeVersions(file, c, resourceCopy, out, problem)) {
            // An empty problem means that nothing was found, as opposed to a file that exists but
            // could not be read.
            if (problem.isEmpty())
                problem = QStringLiteral("no such file%1").arg(c.isEmpty() ? QString() : QStringLiteral(" for component \"%1\"").arg(c));
            unreadable(file, problem);
            status = Unusable;
            continue;
        }
        print(stdout, out);
    }
    return status;
}

int runHelp(const QStringList &)
{
    print(stdout, usageText());
    return Clean;
}

// The order here is the order in the usage text. Each usage string must end with a line break,
// since usageText() joins them without adding one.
const Command commands[] = {
    {"check",
     "  tesselrc check [--actions NAMES] [--action-list FILE] [--format text|json] FILE...\n"
     "      Checks UI description files; NAMES (separated by commas or blanks) or FILE (one name a\n"
     "      line) are the actions the application creates.\n",
     false, runCheck},
    {"merge",
     "  tesselrc merge [--actions NAMES] [--action-list FILE] APP.rc [PLUGIN.rc...]\n"
     "      Prints the menus, toolbars and their items the way the application's window shows them:\n"
     "      its file merged into the standard layout with the window's own standard entries, then the\n"
     "      plug-ins' files, each item marked with the client it came from. With NAMES or FILE only the\n"
     "      actions the application creates appear (without, every action a file names).\n",
     true, runMerge},
    {"version",
     "  tesselrc version [--component NAME] [--resource-copy PATH] FILE...\n"
     "      Prints the version each file declares and, for a relative name, the copies the library\n"
     "      would consider for the component and the one it chooses, and warns when the user's local\n"
     "      copy hides a copy of the same version changed after it. PATH is the file the application\n"
     "      compiles into its resources (as its .qrc names it); it is weighed as the resource copy.\n",
     false, runVersion},
    {"help", "  tesselrc help\n      Prints this text.\n", false, runHelp},
};
// Has to come after the table, where the compiler knows the array's size.
const int commandCount = int(sizeof(commands) / sizeof(commands[0]));

// Returns a pointer into the table, or null for an unknown or empty name. "--help" and "-h" lead
// to the entry of "help".
const Command *findCommand(const QString &name)
{
    for (const Command &c : commands) {
        if (name == QLatin1String(c.name))
            return &c;
    }
    if (name == QLatin1String("--help") || name == QLatin1String("-h"))
        return findCommand(QStringLiteral("help"));
    return nullptr;
}

} // namespace

int main(int argc, char **argv)
{
    const QString name = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    const Command *command = findCommand(name);
    // The tool never shows a window: merging builds real widgets, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Widgets need a QApplication, while the other commands do with the lighter core object. This
    // is why the command is looked up before any application object exists.
    std::unique_ptr<QCoreApplication> app;
    if (command && command->needsWidgets)
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesselrc"));
    // The offscreen platform warns about every window it cannot size to its hints; the library's own
    // warnings have a category of their own and still show.
    if (command && command->needsWidgets)
        QLoggingCategory::setFilterRules(QStringLiteral("default.warning=false"));
    if (!command)
        return usage(name.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command %1").arg(name));
    // Leaves out the program's name and the command's, so that a subcommand sees only its own
    // arguments.
    return command->run(QCoreApplication::arguments().mid(2));
}
