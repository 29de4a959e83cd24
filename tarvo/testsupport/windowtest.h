#pragma once

// Main-window tests (they link tarvo_shell): the program's folders, its tarvo.ini for the run's
// private server, and a window that logs in by itself.
#include "adminauth.h"
#include "processglobals.h"
#include "shellconfig.h"
#include "tarvowindow.h"
#include "testdatabase.h"

#include <QDialog>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QVariantMap>

namespace WindowTest {

// Points the data folder, the settings (XDG_CONFIG_HOME) and the plug-in root at `dataDir` and
// at the run's plug-ins.
inline void useDataDirectory(const QString &dataDir)
{
    qputenv("TARVO_DATA_DIR", dataDir.toUtf8());
    qputenv("XDG_CONFIG_HOME", QDir(dataDir).filePath(QStringLiteral("config")).toUtf8());
    Tarvo::setDataDirectory(dataDir);
    Shell::setPluginRoot(qEnvironmentVariable("TARVO_PLUGIN_DIR"));
}

// Writes tarvo.ini in `dataDir` afresh for the database `dbName` on the run's server, with the
// online service on a local port nobody listens on, then the `extra` keys. False without a server.
inline bool writeIni(const QString &dataDir, const QString &dbName, const QVariantMap &extra = {})
{
    TestDb::Server server;
    if (!TestDb::server(&server))
        return false;
    QSettings ini(QDir(dataDir).filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    ini.clear();
    ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("DB/port"), server.port);
    ini.setValue(QStringLiteral("DB/dbName"), dbName);
    ini.setValue(QStringLiteral("DB/user"), server.user);
    ini.setValue(QStringLiteral("DB/pass"), server.password);
    // The online service is asked at start: a local port nothing listens on.
    ini.setValue(QStringLiteral("ostrel/host"), QStringLiteral("127.0.0.1"));
    ini.setValue(QStringLiteral("ostrel/port"), 9);
    for (auto it = extra.cbegin(); it != extra.cend(); ++it)
        ini.setValue(it.key(), it.value());
    ini.sync();
    return ini.status() == QSettings::NoError;
}

// The window's login makes administrator `aid` current (with an e-mail address); quitting does nothing and its dialogs
// are rejected.
inline void prepare(TarvoWindow *window, quint8 aid = 1)
{
    window->quitFunction = []() {};
    window->execDialog = [](QDialog *) { return int(QDialog::Rejected); };
    window->loginFunction = [aid]() {
        AdminRecord admin;
        if (!AdminAuth::loadAdmin(aid, &admin))
            return false;
        // The window asks an administrator without a usable e-mail address for one.
        if (admin.mail.isEmpty())
            admin.mail = QStringLiteral("admin@example.com");
        AdminAuth::makeCurrent(admin);
        return true;
    };
}

// Shows the window and waits for its start-up; true when it ended with `expectOk`.
inline bool start(TarvoWindow *window, bool expectOk = true)
{
    QSignalSpy done(window, &TarvoWindow::startupDone);
    window->show();
    return done.wait(60000) && done.first().first().toBool() == expectOk;
}

} // namespace WindowTest

