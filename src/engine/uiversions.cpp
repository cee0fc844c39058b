#include "uiversions_p.h"

#include "localuifile_p.h"
#include "ovlocalizedstring.h"
#include "tessellogging_p.h"
#include "uidocument_p.h"
#include "uifiles_p.h"

#include <QDomDocument>
#include <QDomElement>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSet>
#include <QTextStream>

#include <algorithm>

namespace OrvanPrivate
{

namespace
{

// Created on first use and shared by publish() and takeUiVersionReport() without a lock, so calls
// that reach it must not overlap between threads.
UiVersionReport &lastReport()
{
    static UiVersionReport report;
    return report;
}

void publish(const UiVersionReport &report)
{
    lastReport() = report;
    qCInfo(TESSEL_LOG).noquote() << "UI file update:" << report.localFile << "older than" << report.newerFile << "--"
                                 << report.text();
}

using PropertyMap = QMap<QString, QMap<QString, QString>>;

// The action properties of one shortcut scheme in the local copy, merged by action name.
struct SchemeProperties {
    QDomElement element; // the first element of the scheme in the local copy
    PropertyMap actions;
};

QString schemeOf(const QDomElement &properties)
{
    return properties.attribute(QStringLiteral("scheme"), QStringLiteral("Default"));
}

bool isPropertiesElement(const QDomElement &e)
{
    return e.tagName().compare(QLatin1String("ActionProperties"), Qt::CaseInsensitive) == 0;
}

// The action properties of the local copy, one entry per shortcut scheme in the order of the copy:
// the user's shortcuts of every scheme are the user's, not only those of the first one.
QList<SchemeProperties> keptProperties(const QDomElement &root)
{
    QList<SchemeProperties> kept;
    for (QDomElement properties = root.firstChildElement(); !properties.isNull();
         properties = properties.nextSiblingElement()) {
        if (!isPropertiesElement(properties))
            continue;
        auto scheme = std::find_if(kept.begin(), kept.end(), [&properties](const SchemeProperties &known) {
            return schemeOf(known.element) == schemeOf(properties);
        });
        if (scheme == kept.end())
            scheme = kept.insert(kept.end(), SchemeProperties{properties, PropertyMap()});
        for (QDomElement e = properties.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
            if (e.tagName().compare(QLatin1String("action"), Qt::CaseInsensitive) != 0)
                continue;
            const QString name = e.attribute(QStringLiteral("name"));
            if (name.isEmpty())
                continue;
            QMap<QString, QString> &entry = scheme->actions[name];
            const QDomNamedNodeMap attributes = e.attributes();
            for (int i = 0; i < attributes.count(); ++i) {
                const QDomAttr attribute = attributes.item(i).toAttr();
                if (attribute.name().isEmpty() || attribute.name() == QLatin1String("name"))
                    continue;
                entry.insert(attribute.name(), attribute.value());
            }
        }
    }
    kept.erase(std::remove_if(kept.begin(), kept.end(), [](const SchemeProperties &p) { return p.actions.isEmpty(); }),
               kept.end());
    return kept;
}

// The user's toolbars of the local copy: the marked ones, or all of them in a copy written before
// changed toolbars were marked, since nothing tells there which ones the user changed.
QList<QDomElement> keptToolBars(const QDomElement &root)
{
    const bool marked = root.hasAttribute(QLatin1String(markedToolBarsAttribute));
    QList<QDomElement> toolBars;
    for (QDomElement e = root.firstChildElement(); !e.isNull(); e = e.nextSiblingElement()) {
        if (e.tagName().compare(QLatin1String("ToolBar"), Qt::CaseInsensitive) == 0
            && (!marked || e.hasAttribute(QLatin1String(userToolBarAttribute))))
            toolBars.append(e);
    }
    return toolBars;
}

} // namespace

QString UiVersionReport::text() const
{
    if (!backupFile.isEmpty()) {
        return ovTr("tessel5", "New menus and toolbars installed; your old copy had no changes to keep and was moved "
                               "to %1.")
            .subs(backupFile)
            .toString();
    }
    if (!problem.isEmpty() && toolBars.isEmpty() && actionCount == 0)
        return problem;

    QStringList parts;
    if (!toolBars.isEmpty())
        parts.append(ovTr("tessel5", "toolbars (%1)").subs(toolBars.join(QStringLiteral(", "))).toString());
    if (actionCount > 0) {
        parts.append(ovTrcp("tessel5", "@info", "shortcuts and settings of %1 action",
                            "shortcuts and settings of %1 actions")
                         .subs(actionCount)
                         .toString());
    }
    QString result = ovTr("tessel5", "New menus and toolbars installed; kept your %1.")
                         .subs(parts.join(ovTr("tessel5", " and ").toString()))
                         .toString();
    if (!problem.isEmpty())
        result += QLatin1Char(' ') + problem;
    return result;
}

QString freeBackupName(const QString &path)
{
    const QString base = path + QStringLiteral(".backup");
    if (!QFileInfo::exists(base))
        return base;
    // Tries the suffixes 1 to 999 after the plain name: if "a.rc.backup" and "a.rc.backup.1"
    // exist, the result is "a.rc.backup.2". The name is only looked up, not reserved.
    for (int i = 1; i < 1000; ++i) {
        const QString candidate = base + QLatin1Char('.') + QString::number(i);
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
    return QString();
}

QString carryOverLocalChanges(const QString &localFile, const QString &localText, const QString &newerFile,
                              const QString &newerText, QString &doc)
{
    UiVersionReport report;
    report.localFile = localFile;
    report.newerFile = newerFile;

    QDomDocument local;
    parseUiDocument(local, localText);
    const QDomElement localRoot = local.documentElement();
    const QList<SchemeProperties> properties = keptProperties(localRoot);
    const QList<QDomElement> toolBars = keptToolBars(localRoot);

    if (properties.isEmpty() && toolBars.isEmpty()) {
        // Nothing to keep: the old copy is moved aside so that it stops shadowing the newer file. A
        // backup from an earlier update keeps its name; this one takes the next free one.
        const QString backup = freeBackupName(localFile);
        if (!backup.isEmpty() && QFile::rename(localFile, backup)) {
            report.backupFile = backup;
        } else {
            report.problem = ovTr("tessel5", "Your old copy %1 could not be moved aside.").subs(localFile).toString();
            qCWarning(TESSEL_LOG) << "Could not move the outdated UI file" << localFile << "to" << backup;
        }
        publish(report);
        doc = newerText;
        return newerFile;
    }

    QDomDocument merged;
    parseUiDocument(merged, newerText);
    QDomElement root = merged.documentElement();
    if (root.isNull()) {
        // A newer file that does not parse gives nothing to merge into; the user's copy stays in use.
        qCWarning(TESSEL_LOG) << "Could not read the newer UI file" << newerFile << "; keeping" << localFile;
        doc = localText;
        return localFile;
    }

    QSet<QString> actionNames;
    bool hasProperties = false;
    for (QDomElement e = root.firstChildElement(); !e.isNull() && !hasProperties; e = e.nextSiblingElement())
        hasProperties = isPropertiesElement(e);
    if (!hasProperties)
        root.appendChild(merged.createElement(QStringLiteral("ActionProperties")));
    for (const SchemeProperties &scheme : properties) {
        // The newer file's element of the same scheme takes the user's entries; without one, the
        // scheme gets an element of its own, named as in the local copy.
        QDomElement propertiesElement;
        for (QDomElement e = root.firstChildElement(); !e.isNull() && propertiesElement.isNull(); e = e.nextSiblingElement()) {
            if (isPropertiesElement(e) && schemeOf(e) == schemeOf(scheme.element))
                propertiesElement = e;
        }
        if (propertiesElement.isNull()) {
            propertiesElement = merged.createElement(QStringLiteral("ActionProperties"));
            if (scheme.element.hasAttribute(QStringLiteral("scheme")))
                propertiesElement.setAttribute(QStringLiteral("scheme"), scheme.element.attribute(QStringLiteral("scheme")));
            root.appendChild(propertiesElement);
        }
        for (QDomElement e = propertiesElement.firstChildElement(); !e.isNull();) {
            const QDomElement next = e.nextSiblingElement();
            if (scheme.actions.contains(e.attribute(QStringLiteral("name"))))
                propertiesElement.removeChild(e);
            e = next;
        }
        for (auto it = scheme.actions.cbegin(); it != scheme.actions.cend(); ++it) {
            QDomElement action = merged.createElement(QStringLiteral("Action"));
            action.setAttribute(QStringLiteral("name"), it.key());
            for (auto attr = it.value().cbegin(); attr != it.value().cend(); ++attr)
                action.setAttribute(attr.key(), attr.value());
            propertiesElement.appendChild(action);
            actionNames.insert(it.key());
        }
    }
    report.actionCount = actionNames.size();

    if (!toolBars.isEmpty()) {
        QStringList names;
        for (const QDomElement &toolBar : toolBars) {
            names.append(toolBar.attribute(QStringLiteral("name")));
            const QString title = toolBarDisplayText(toolBar);
            report.toolBars.append(title.isEmpty() ? names.last() : title);
        }
        for (QDomElement e = root.firstChildElement(); !e.isNull();) {
            const QDomElement next = e.nextSiblingElement();
            if (e.tagName().compare(QLatin1String("ToolBar"), Qt::CaseInsensitive) == 0
                && names.contains(e.attribute(QStringLiteral("name"))))
                root.removeChild(e);
            e = next;
        }
        QDomElement reference = root.firstChildElement(QStringLiteral("MenuBar"));
        if (reference.isNull())
            reference = root.firstChildElement();
        // The user's toolbars go behind the menu bar in the order the user had them; each one after
        // the one placed before it, so that the window builds them in that order again.
        for (const QDomElement &toolBar : toolBars) {
            QDomElement copy = merged.importNode(toolBar, true).toElement();
            copy.setAttribute(QLatin1String(userToolBarAttribute), QStringLiteral("1"));
            if (reference.isNull())
                root.appendChild(copy);
            else
                root.insertAfter(copy, reference);
            reference = copy;
        }
    }

    // From now on the copy's toolbars are marked: those carried over as the user's, the rest the
    // newer file's.
    root.setAttribute(QLatin1String(markedToolBarsAttribute), QStringLiteral("1"));
    doc = merged.toString(1);
    // Written under the lock every other writer of the local copy takes, in one step, so that a failed
    // write leaves the user's copy whole.
    const UiFileWriteResult written = changeLocalUiFile(
        newerFile, QString(), localFile,
        [&merged](QDomDocument &onDisk) {
            onDisk = merged;
            return true;
        },
        UiFileToolBars::AsGiven);
    if (!written.ok) {
        report.problem = ovTr("tessel5", "The updated copy could not be saved to %1.").subs(localFile).toString();
        qCWarning(TESSEL_LOG) << "Could not write the updated UI file" << localFile
                              << "; the merged text is used for this run only";
    }
    publish(report);
    return localFile;
}

UiVersionReport takeUiVersionReport()
{
    UiVersionReport report = lastReport();
    lastReport() = UiVersionReport();
    return report;
}

} // namespace OrvanPrivate
