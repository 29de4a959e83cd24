#pragma once

#include <QString>

class PlanModel;

// Optional person columns of the plan export ("planxls" settings).
struct PlanExportColumns
{
    bool branch = false;
    bool group = true;
    bool type = true;
    bool rfund = true;
    bool fund = true;
    bool plan = true;
    bool diff = true;
    bool depart = false;
    bool phone = false;
};

// Writes the plan grid of the model (all its rows, in model order) to an XLS workbook with the
// cell texts and colours of the grid. Department and telephone come from the default
// connection. A path ending in .xlsx gets an XLSX workbook. False when the file cannot be written.
bool writePlanXls(const PlanModel &model, const PlanExportColumns &columns, bool compactDays, bool intervalRows,
                  const QString &path);
