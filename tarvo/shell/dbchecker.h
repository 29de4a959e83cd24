#pragma once

#include <QObject>
#include <QSqlDatabase>
#include <QString>

// Start-up checks of the central database (versions, consistency, time zone) and the one-time
// repairs of known data faults. Every statement runs on the connection given.
class DBChecker : public QObject
{
    Q_OBJECT
    Q_PROPERTY(quint16 lastCols READ lastCols)
    Q_PROPERTY(quint16 lastTables READ lastTables)
public:
    DBChecker(const QSqlDatabase &db, QObject *parent = nullptr);

    // Lowest `ver_db` accepted: the required-versions entry "TARVODB", else "16.11.17"; the
    // shell may set a minimum it was given before the first check.
    QString requiredDbVersion() const { return m_requiredDbVersion; }
    void setRequiredDbVersion(const QString &version) { m_requiredDbVersion = version; }
    // The version of the running program (compared with `ver_tarvo`).
    void setProgramVersion(const QString &version) { m_programVersion = version; }

    // True when `vars` has `ver_tarvo` and this program is not older than the recorded
    // version (numerically).
    bool checkTarvoVersion();
    // True when `ver_db` exists and is not below `requiredDbVersion`.
    bool checkDBVersion();
    // The schema's size: columns, tables, routines, triggers and administrators at least the
    // minimums below, and no unique key `uniq` over atten_data.request.
    bool checkConsistency();
    // 1 same day boundaries (or both clocks within 300 s after midnight), 0 different, -1 failed.
    qint8 checkTimezone();
    // Once per database: every contract end becomes the last second of its day. The number
    // of people changed (0 when done before or failed).
    uint checkAndFixPersonEnd();
    bool fundsMoveLocked_isFixed();
    // Once per database: fund moves of locked attendance days become locked. True when at
    // least one was locked; the flag is written only when the repair succeeded.
    bool fix_fundsMoveLocked();
    // Converts `people` to the Slovak collation when it has another one.
    void fixTablePeopleCollation();

    // The program version recorded in the database, normalised; empty without the row.
    QString recordedVersion() const { return m_recordedVersion; }
    // The version of the connected database as `checkDBVersion` read it.
    QString databaseVersion() const { return m_databaseVersion; }

    // Counts of the last consistency check.
    quint16 lastCols() const { return m_cols; }
    quint16 lastTables() const { return m_tables; }
    quint16 lastRoutines() const { return m_routines; }
    quint16 lastTriggers() const { return m_triggers; }
    quint16 lastAdmins() const { return m_admins; }
    quint16 lastCateringTypes() const { return m_cateringTypes; }
    int lastUniqueKeyRows() const { return m_uniqueKeyRows; }

    // Minimums of the schema's size.
    enum : quint16 { MinColumns = 583, MinTables = 60, MinRoutines = 10, MinTriggers = 8, MinAdmins = 2 };

    // The `vars` keys that mark the one-time repairs as done.
    static const char personEndFlag[];
    static const char fundsMoveLockedFlag[];

private:
    // Through the settings store, pointed at this checker's connection first.
    bool flagSet(const char *name);
    void setFlag(const char *name);

    QSqlDatabase m_db;
    quint16 m_cols = 0;
    quint16 m_tables = 0;
    quint16 m_routines = 0;
    quint16 m_triggers = 0;
    quint16 m_admins = 0;
    quint16 m_cateringTypes = 0;
    int m_uniqueKeyRows = 0;
    QString m_recordedVersion;
    QString m_requiredDbVersion;
    QString m_programVersion;
    QString m_databaseVersion;
};
