// Internal header of the library, not public API.
#ifndef OVHANDBOOKVIEWER_P_H
#define OVHANDBOOKVIEWER_P_H

#include "tessel_export.h"

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace OrvanPrivate
{
/**
 * A simple window that shows the application's own handbook: HTML pages found under "help/" in
 * the application's data directories or in its resources (":/<component>/help/", ":/help/"),
 * preferring a folder named after the user's language ("help/de/index.html").
 *
 * The library registers a handler for "help:" URLs when the application object is made; an
 * application (or a desktop help centre found on the system) that handles "help:" itself takes
 * precedence. Without either, opening "help:/" shows this window.
 */
class TESSEL_TESTS_EXPORT OvHandbookViewer : public QWidget
{
    Q_OBJECT
public:
    explicit OvHandbookViewer(QWidget *parent = nullptr);
    ~OvHandbookViewer() override;

    /// Shows the page @p source (a file or "qrc:" URL).
    void setSource(const QUrl &source);
    /// The page shown.
    QUrl source() const;
    /// The text browser showing the pages.
    QTextBrowser *browser() const;

    /**
     * The page of the handbook that a "help:" URL names: "help:/" is the start page "index.html",
     * "help:/<component>/page.html" or "help:/page.html" another page. Invalid when the application
     * ships no handbook or the page does not exist; pages outside the handbook are never named.
     */
    static QUrl handbookPage(const QUrl &helpUrl);

    /// Shows @p helpUrl in the process's one viewer window; tells the user when there is no handbook.
    static void showHandbook(const QUrl &helpUrl);

    /// Makes the library's handler the one for "help:" URLs again.
    static void installUrlHandler();

private:
    QTextBrowser *m_browser = nullptr;
};

/// Receives "help:" URLs opened through QDesktopServices.
class TESSEL_TESTS_EXPORT OvHandbookUrlHandler : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    /// Takes the handler out of QDesktopServices: a destroyed handler must not stay registered.
    ~OvHandbookUrlHandler() override;

public Q_SLOTS:
    /// Hands the URL to a desktop help centre when there is one, else shows the handbook viewer.
    void openUrl(const QUrl &url);
};
} // namespace OrvanPrivate

#endif
