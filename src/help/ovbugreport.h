#ifndef OVBUGREPORT_H
#define OVBUGREPORT_H

#include "tessel_export.h"

#include <QDialog>

#include <memory>

class OvAboutData;
class OvBugReportPrivate;

/**
 * The "Submit Bug Report" dialog. It names the application, its version and the operating system,
 * and sends the user where the application's bug address points:
 *
 * - the framework maker's address: the maker's bug tracker opens in the browser on its guided form,
 *   with product, component and version filled in;
 * - a web address: that address opens in the browser;
 * - an e-mail address: the dialog collects severity, subject and description and hands the mail
 *   to the helper program "ovsendbugmail" (found on the path, else where the library installed it).
 *
 * @snippet help.cpp OvBugReport
 */
class TESSEL_EXPORT OvBugReport : public QDialog
{
    Q_OBJECT
public:
    /// A dialog for the application described by @p aboutData.
    explicit OvBugReport(const OvAboutData &aboutData, QWidget *parent = nullptr);
    ~OvBugReport() override;

    /// The description typed so far in e-mail mode; empty in the other modes.
    QString messageBody() const;
    /// Sets the description in e-mail mode; does nothing in the other modes.
    void setMessageBody(const QString &messageBody);

    /// The report as it is mailed: package, version, severity and operating system, then the description.
    QString text() const;

    /**
     * Web modes: opens the bug tracker or the application's bug page, and stays open. E-mail mode:
     * checks the form, asks about the highest severities, and sends the report.
     */
    void accept() override;
    /// Cancel and Escape: like closing the window, they ask before an edited e-mail report is thrown away.
    void reject() override;

protected:
    /// Asks before an edited e-mail report is thrown away.
    void closeEvent(QCloseEvent *e) override;

    /// Hands the report to the mail helper; true when the helper reports success.
    bool sendBugReport();

private:
    Q_DECLARE_PRIVATE(OvBugReport)
    std::unique_ptr<OvBugReportPrivate> const d_ptr;
};

#endif
