#pragma once

#include "statustext.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class QSettings;
class QWidget;

// The program's versions and updates: the version shown, the update check through the
// maintenance tool, the online service's version answers, the upkeep of the separate updater
// and the check of the Qt libraries. Owned by the main window; it reports through its signals.
class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    UpdateCheck(QSettings *ini, QWidget *dialogParent, QObject *parent = nullptr);

    QString parseAppVer();
    int check4updates(bool ignoreEnabled);
    QString minUpdaterVersion() const { return m_minUpdaterVersion; }
    QString requiredUpdaterVersion() const { return m_requiredUpdaterVersion; }
    QString currentUpdaterVersion() const { return m_currentUpdaterVersion; }
    bool updaterVerified() const { return m_updaterVerified; }
    QVariantMap updateInfo() const { return m_updateInfo; }
    // The maintenance tool ("updates/maintenanceTool", default "tarvo-setup" in the program
    // folder) and the updater ("updates/updaterPath", default "<program>/updater/updater").
    QString maintenanceToolName() const;
    QString updaterPath() const;
    // Connects the online-service client's version and update signals to the handlers below.
    void connectOstrelVersionSignals(QObject *ostrel);
    int checkLibrariesVersions(QString &verFrom, QString &verTo);
    // The start-up's automatic check: the new-version check once, when automatic updates are on.
    void checkNewVersionOnce();

public Q_SLOTS:
    bool checkNewVersion();
    void doCheck4updates();
    void ostrelMinVerDBParsed(const QString &ver);
    void ostrelMinVerUpdaterParsed(const QString &ver);
    void ostrelUpdateParsed(const QVariantMap &data);
    void ostrelMinVerKalvetParsed(const QString &ver);
    void ostrelVerDepParsed(uint vid, const QString &type, const QString &ver, const QString &build);
    // The client's answer has been read: the first one that switches automatic updates on
    // runs the new-version check once (after the start-up when it comes during it).
    void ostrelInformationParsed();
    void checkUpdaterVersion();
    void updateOfUpdaterDone(bool success, const QString &realVersion);
    void updaterThreadFinished();
    // The window's start-up has ended (ok: the working window is shown).
    void setStartupDone(bool ok);

Q_SIGNALS:
    void statusMessage(const StatusText &message, int timeout = 0, bool error = false);
    void check4updatesDone(int status);
    void minDbVersionParsed(const QString &version);
    void startupEnded(bool ok);
    void endProgramRequested();

private:
    int askInstallUpdates(const QStringList &items, bool ignoreEnabled);

    QSettings *m_ini;
    QPointer<QWidget> m_dialogParent;
    bool m_startupFinished = false;
    QString m_minUpdaterVersion = QStringLiteral("0.4.5");
    QString m_requiredUpdaterVersion;
    QString m_currentUpdaterVersion;
    bool m_updaterVerified = false;
    QVariantMap m_updateInfo;
    bool m_autoUpdateChecked = false;
};
