#pragma once

#include <QSqlDatabase>
#include <QString>

#include <functional>

class QWidget;

// Runs the set-up wizard for the settings file `iniPath` and the database `db` from `page`
// (`DialogWizard::Page`); `languageChanged` gets a language the user picks. True when finished.
bool runSetupWizard(QWidget *parent, ushort page, const QString &iniPath, const QSqlDatabase &db,
                    const QString &minDbVersion, const std::function<void(const QString &)> &languageChanged);
