// tesselrc: checks UI description files, shows how they merge, and which copy the library loads.
#include "finding.h"
#include "rcchecker_p.h"
#include "rcmerge.h"
#include "rcversion.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextStream>

#include <cstdio>
#include <memory>

using OrvanPrivate::RcChecker;

namespace
{

enum ExitCode { Clean = 0, Findings = 1, Unusable = 2 };

const char usageText[] =
    "Usage:\n"
    "  tesselrc check [--actions NAMES] [--action-list FILE] [--format text|json] FILE...\n"
    "      Checks UI description files; NAMES (separated by commas or blanks) or FILE (one name a\n"
    "      line) are the actions the application creates.\n"
    "  tesselrc merge APP.rc [PLUGIN.rc...]\n"
    "      Merges the application's file into the standard layout, then the plug-ins' files, and\n"
    "      prints the menus, toolbars and their items with the client each came from.\n"
    "  tesselrc version [--component NAME] [--resource-copy PATH] FILE...\n"
    "      Prints the version each file declares and, for a relative name, the copies the library\n"
    "      would consider for the component and the one it chooses, and warns when the user's local\n"
    "      copy hides a copy of the same version changed after it. PATH is the file the application\n"
    "      compiles into its resources (as its .qrc names it); it is weighed as the resource copy.\n"
    "Exit status: 0 when all is well, 1 when check has findings, 2 when the input is unusable.\n";

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

int usage(const QString &problem = QString())
{
    if (!problem.isEmpty())
        print(stderr, QStringLiteral("tesselrc: %1\n").arg(problem));
    print(stderr, QString::fromLatin1(usageText));
    return Unusable;
}

// Takes the value of an option from "--opt value" or "--opt=value"; false when it has none.
bool optionValue(const QStringList &args, int &i, const QString &option, QString &value)
{
    const QString &arg = args.at(i);
    if (arg.startsWith(option + QLatin1Char('='))) {
        value = arg.mid(option.size() + 1);
        return true;
    }
    if (arg == option && i + 1 < args.size()) {
        value = args.at(++i);
        return true;
    }
    return false;
}

int runCheck(const QStringList &args)
{
    QSet<QString> actions;
    bool haveActions = false;
    bool json = false;
    QStringList files;
    static const QRegularExpression separators(QStringLiteral("[,\\s]+"));
    for (int i = 0; i < args.size(); ++i) {
        const QString &arg = args.at(i);
        QString value;
        if (arg.startsWith(QLatin1String("--actions"))) {
            if (!optionValue(args, i, QStringLiteral("--actions"), value))
                return usage(QStringLiteral("--actions needs a list of names"));
            const QStringList names = value.split(separators, Qt::SkipEmptyParts);
            for (const QString &n : names)
                actions.insert(n);
            haveActions = true;
        } else if (arg.startsWith(QLatin1String("--action-list"))) {
            if (!optionValue(args, i, QStringLiteral("--action-list"), value))
                return usage(QStringLiteral("--action-list needs a file"));
            QFile list(value);
            if (!list.open(QIODevice::ReadOnly | QIODevice::Text)) {
                print(stderr, QStringLiteral("tesselrc: %1: cannot be read\n").arg(value));
                return Unusable;
            }
            const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'));
            for (const QString &line : lines) {
                const QString name = line.trimmed();
                if (!name.isEmpty() && !name.startsWith(QLatin1Char('#')))
                    actions.insert(name);
            }
            haveActions = true;
        } else if (arg.startsWith(QLatin1String("--format"))) {
            if (!optionValue(args, i, QStringLiteral("--format"), value) || (value != QLatin1String("json") && value != QLatin1String("text")))
                return usage(QStringLiteral("--format is text or json"));
            json = value == QLatin1String("json");
        } else if (arg.startsWith(QLatin1String("--"))) {
            return usage(QStringLiteral("unknown option %1").arg(arg));
        } else {
            files.append(arg);
        }
    }
    if (files.isEmpty())
        return usage(QStringLiteral("check needs at least one file"));

    RcChecker checker;
    if (haveActions)
        checker.setKnownActions(actions);
    QList<Finding> findings;
    bool unusable = false;
    for (const QString &file : qAsConst(files)) {
        if (!checker.checkFile(file, findings)) {
            print(stderr, QStringLiteral("tesselrc: %1: cannot be read\n").arg(file));
            unusable = true;
        }
    }
    print(stdout, json ? findingsAsJson(findings) : findingsAsText(findings));
    if (unusable)
        return Unusable;
    return findings.isEmpty() ? Clean : Findings;
}

int runMerge(const QStringList &args)
{
    if (args.isEmpty())
        return usage(QStringLiteral("merge needs the application's file"));
    for (const QString &arg : args) {
        if (arg.startsWith(QLatin1String("--")))
            return usage(QStringLiteral("unknown option %1").arg(arg));
    }
    QString tree;
    QString error;
    if (!mergeFiles(args.first(), args.mid(1), tree, error)) {
        print(stderr, QStringLiteral("tesselrc: %1\n").arg(error));
        return Unusable;
    }
    print(stdout, tree);
    return Clean;
}

int runVersion(const QStringList &args)
{
    QString component;
    QString resourceCopy;
    QStringList files;
    for (int i = 0; i < args.size(); ++i) {
        QString value;
        if (args.at(i).startsWith(QLatin1String("--resource-copy"))) {
            if (!optionValue(args, i, QStringLiteral("--resource-copy"), value))
                return usage(QStringLiteral("--resource-copy needs a file"));
            resourceCopy = QFileInfo(value).absoluteFilePath();
        } else if (args.at(i).startsWith(QLatin1String("--component"))) {
            if (!optionValue(args, i, QStringLiteral("--component"), value))
                return usage(QStringLiteral("--component needs a name"));
            component = value;
        } else if (args.at(i).startsWith(QLatin1String("--"))) {
            return usage(QStringLiteral("unknown option %1").arg(args.at(i)));
        } else {
            files.append(args.at(i));
        }
    }
    if (files.isEmpty())
        return usage(QStringLiteral("version needs at least one file"));
    int status = Clean;
    for (const QString &file : qAsConst(files)) {
        // "<component>ui.rc" names its component; other names need --component.
        QString c = component;
        if (c.isEmpty() && file.endsWith(QLatin1String("ui.rc")) && !file.contains(QLatin1Char('/')))
            c = file.left(file.size() - 5);
        QString out;
        if (!describeVersions(file, c, resourceCopy, out)) {
            print(stderr, QStringLiteral("tesselrc: %1: no such file%2\n")
                              .arg(file, c.isEmpty() ? QString() : QStringLiteral(" for component \"%1\"").arg(c)));
            status = Unusable;
            continue;
        }
        print(stdout, out);
    }
    return status;
}

} // namespace

int main(int argc, char **argv)
{
    const QString command = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // The tool never shows a window: merging builds real widgets, offscreen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    std::unique_ptr<QCoreApplication> app;
    if (command == QLatin1String("merge"))
        app = std::make_unique<QApplication>(argc, argv);
    else
        app = std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("tesselrc"));

    QStringList args = QCoreApplication::arguments().mid(2);
    if (command == QLatin1String("check"))
        return runCheck(args);
    if (command == QLatin1String("merge"))
        return runMerge(args);
    if (command == QLatin1String("version"))
        return runVersion(args);
    if (command == QLatin1String("--help") || command == QLatin1String("-h") || command == QLatin1String("help")) {
        print(stdout, QString::fromLatin1(usageText));
        return Clean;
    }
    return usage(command.isEmpty() ? QStringLiteral("no command given") : QStringLiteral("unknown command %1").arg(command));
}
