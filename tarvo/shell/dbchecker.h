#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Start-up checks of the central database (versions, consistency, time zone) and the one-time
// repairs of known data faults. Every statement runs on the connection given.
class DBChecker : public QObject
{
    Q_OBJECT
public:
    DBChecker(const QSqlDatabase &db, QObject *parent = nullptr);

    // Lowest `ver_db` accepted: the required-versions entry "TARVODB", else "16.11.17".
    QString minDbVersion() const { return m_minDbVersion; }
    void setMinDbVersion(const QString &version) { m_minDbVersion = version; }
    // The version this program has (compared with `ver_tarvo`).
    void setProgramVersion(const QString &version) { m_programVersion = version; }

    // True when `vars` has `ver_tarvo` or `tarvoVid` and this program is not older than the
    // recorded version (numerically).
    bool checkTarvoVersion();
    // True when `ver_db` exists and is not below the minimum.
    bool checkDBVersion();
    // Required tables, stored functions, key and rows are present.
    bool checkConsistency();
    // 1 same day boundaries (or both clocks within 300 s after midnight), 0 different, 255 failed.
    quint8 checkTimezone();
    // Once per database: every contract end becomes the last second of its day. The number
    // of people changed (0 when done before or failed).
    uint checkAndFixPersonEnd();
    bool fundsMoveLocked_isFixed();
    // Once per database: fund moves of locked attendance days become locked.
    void fix_fundsMoveLocked();
    // Converts `people` to the Slovak collation when it has another one.
    void fixTablePeopleCollation();

    QString tarvoVersion() const { return m_tarvoVersion; } // normalised, empty without a row
    uint tarvoVid() const { return m_tarvoVid; }
    QString dbVersion() const { return m_dbVersion; }
    // What the last consistency check missed.
    QString lastProblem() const { return m_lastProblem; }

    // The `vars` keys that mark the one-time repairs as done.
    static const char personEndFlag[];
    static const char fundsMoveLockedFlag[];

private:
    QSqlDatabase m_db;
    QString m_minDbVersion;
    QString m_programVersion;
    QString m_tarvoVersion;
    uint m_tarvoVid = 0;
    QString m_dbVersion;
    QString m_lastProblem;
};
