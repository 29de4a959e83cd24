#pragma once

#include <QString>

#include <functional>

class QObject;

// The closure form's built-in payroll route. The payroll folder installs a factory at start; each
// closure form makes one runner, which keeps its state in a child of the form.
namespace BuiltinPayrollRoute {

// Runs every active built-in target for the days [beginDay, endDay).
using Runner = std::function<void(const QString &companyName, int beginDay, int endDay)>;
using Factory = std::function<Runner(QObject *owner)>;

void install(Factory factory);
// The runner for `owner`; empty (and logged) when no route is installed.
Runner create(QObject *owner);

} // namespace BuiltinPayrollRoute
