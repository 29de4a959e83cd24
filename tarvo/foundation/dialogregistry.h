#pragma once

#include <QString>
#include <QVariantMap>

#include <functional>

#include "screenhost.h"

class IFundsRepository;
class QDialog;
class QWidget;

// Dialogs that one folder of the program opens from another: the dialog's folder registers a
// factory under the dialog's class name at start, the opener asks for it by that name, runs the
// dialog and releases it. The opener reads results through the dialog's properties.
namespace Dialogs {

struct Request
{
    QWidget *parent = nullptr;
    // What the dialog is opened on (named in the factory's registration).
    QVariantMap arguments;
    // The calculation plug-in's funds repository, for dialogs that show funds.
    IFundsRepository *funds = nullptr;
    // Called with the new dialog before it loads what it is opened on: the opener connects to
    // the dialog's signals there.
    std::function<void(QDialog *dialog)> prepare;
    // Told when a change in the dialog moves last-calculated marks back.
    std::function<void(LastCalcModes mode, uint id)> changeLastCalc;
};

using Factory = std::function<QDialog *(const Request &request)>;

void registerDialog(const QString &className, Factory factory);
void unregisterDialog(const QString &className);
Factory dialogFactory(const QString &className);
// The dialog, or null when no folder registered it (logged) or the factory refused.
QDialog *create(const QString &className, const Request &request);
// For factories: the opener's "title" and "editState" arguments, then `prepare`.
void prepare(QDialog *dialog, const Request &request);

} // namespace Dialogs
