#pragma once

#include <QString>
#include <QUrl>

class QWidget;

// File dialogs, message boxes and opening files with the desktop, replaceable so that tests and
// programs without a screen can answer them.
class RptUiService
{
public:
    virtual ~RptUiService();

    virtual QString getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                    const QString &filter);
    virtual bool openUrl(const QUrl &url);
    virtual void critical(QWidget *parent, const QString &title, const QString &text);
    virtual void information(QWidget *parent, const QString &title, const QString &text);

    // The service in use; the default one shows real dialogs. Passing nullptr restores it.
    static RptUiService *instance();
    static void setInstance(RptUiService *service);
};
