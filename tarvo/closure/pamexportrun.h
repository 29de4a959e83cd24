#pragma once

#include <QString>

class QWidget;

// Runs every active plug-in export setting for one month and reports each result through
// UiServices. Each plug-in's root object that runs becomes a child of `parent`.
namespace PamExportRun {

struct Month
{
    uint beginDay = 0;
    uint endDay = 0;
    int month = 0; // year * 100 + month
};

// The number of settings that ran (whatever their result); -1 when nothing could run.
int run(QWidget *parent, const QString &pluginsPath, const Month &month, const QString &companyName);

} // namespace PamExportRun
