#pragma once

#include <QList>
#include <QMap>
#include <QSqlDatabase>
#include <QString>

// One row of `inters` as the interruption-type dialog edits it.
struct InterTypeRecord
{
    int iid = 0;
    QString name;
    QString shortcut;
    int weight = 0;
    QString start;
    QString stop;
    QString color = QStringLiteral("?");
    bool work = false;
    bool locked = false;
    bool lunch = false;
    bool next = false;
    bool weekend = false;
    bool saldo = false;
    bool flexi = false;
    int autoentry = 0;
    int autoleave = 0;
    int durat = 0;
    bool ignor = false;
    bool present = false;
    bool vouchers = false;
    bool aliasWork = false;
    quint32 round = 0;
    bool ignorePresent = false;
    bool noFlexi = false;
    quint8 request = 0;
    quint16 nextBreak = 0;
    quint32 checkDelay = 0;
    bool ignoreShiftMeal = false;
};

// An active terminal with whether it offers the type.
struct InterTerminal
{
    uint tid = 0;
    QString name;
    bool assigned = false;
};

// Interruption types and their terminal assignments. Runs on the default connection unless
// setDatabase() names another; every value is bound. A save or a reset is one transaction with
// its terminal queue rows.
class IntersRepository
{
public:
    enum class SaveResult { Saved, Duplicate, InvalidId, Failed };
    enum class DeleteResult { Deleted, Used, Referenced, Failed };

    void setDatabase(const QSqlDatabase &db);
    quint8 debugLevel = 0;

    // The next free id below 1000 (1 when none is free above the highest); 0 on an error.
    int newInterId() const;
    bool load(int iid, InterTypeRecord *out) const;
    // Active terminals with the type's assignment (iid -1: none assigned); false on an error.
    bool loadTerminals(int iid, QList<InterTerminal> *out) const;

    // Updates the type `currentIid` (>= 0) or inserts `rec` under rec.iid, then writes the
    // assignments and queues their notices; all or nothing. On an insert `currentIid` becomes the
    // new id. `editor` is the administrator stored as creator or editor.
    SaveResult save(InterTypeRecord &rec, int &currentIid, const QMap<uint, bool> &termChecks, uint editor);
    // Refused (Used) while a passage or a terminal assignment uses the type or the count cannot
    // be read; Referenced when a foreign key holds it.
    DeleteResult remove(int iid);

    // Puts types 1 to 15 back to the defaults script of `country` (":/sql/inters_<country>.sql");
    // types from 16 up and the rows that refer to the built-in types stay. Commits only when all
    // 15 types are back; `message` says why not.
    bool resetToDefaults(const QString &country, QString *message);

    QString lastError() const { return m_lastError; }

    // Request code: 0 = not allowed, else 16 * segment + type + 1.
    static quint8 requestCode(bool allowed, int typeIndex, int segmentIndex);
    static int requestTypeIndex(quint8 code);
    static int requestSegmentIndex(quint8 code);

private:
    QSqlDatabase db() const;
    bool writeAssignments(int iid, const QMap<uint, bool> &termChecks);

    QSqlDatabase m_db;
    bool m_hasDb = false;
    QString m_lastError;
};
