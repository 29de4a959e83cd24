/*
 * Implements the default user interface service by forwarding to Qt's dialogs and desktop
 * services. Callers reach it through instance(), which prefers a replacement installed with
 * setInstance over the built-in object.
 */
#include "rptuiservice.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>

namespace {
RptUiService g_default;
RptUiService *g_current = nullptr;
} // namespace

RptUiService::~RptUiService() = default;

QString RptUiService::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir,
                                      const QString &filter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter);
}

bool RptUiService::openUrl(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

void RptUiService::critical(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::critical(parent, title, text);
}

void RptUiService::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox::information(parent, title, text);
}

RptUiService *RptUiService::instance()
{
    return g_current ? g_current : &g_default;
}

void RptUiService::setInstance(RptUiService *service)
{
    // Only the pointer is kept. The caller still owns the service and must pass nullptr or another
    // one before destroying it.
    g_current = service;
}
