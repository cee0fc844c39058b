// Shared by the help tests: a receiver for the addresses the library opens, put in place of the
// desktop with QDesktopServices::setUrlHandler(scheme, &catcher, "handle").
#ifndef URLCATCHER_H
#define URLCATCHER_H

#include <QList>
#include <QObject>
#include <QUrl>

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void handle(const QUrl &url) { urls.append(url); }
};

#endif
