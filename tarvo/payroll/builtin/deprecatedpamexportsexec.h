#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSet>
#include <QSqlQuery>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include "localdays.h"

struct InterRow;

// The built-in payroll exports: one object per closure form. runAllActiveExports runs the
// writer of every active target in driver order; writers, item functions and the shared
// operations work on the members below. Each target's writer and items live in a class of
// their own (one folder per target); the slots here only delegate. GUI thread only.
class DeprecatedPamExportsExec : public QObject
{
    Q_OBJECT
public:
    explicit DeprecatedPamExportsExec(QObject *parent = nullptr);
    ~DeprecatedPamExportsExec() override;

    // One target in driver order.
    struct Target
    {
        const char *keyWord;
        const char *slot;  // writer slot name
        const char *clone; // argument of runExportOptimal, null for the others
        const char *display;
    };
    static const QList<Target> &driverOrder();

    bool isRunning() const { return m_running; }

    // Shared state (see the writers and item functions).
    QString companyName;
    QDate periodDate;
    int beginD = 0;
    // End of the days the writers read: the period's end, or today's midnight in a month still
    // running (`periodEnd` keeps the period's end): a day to come holds its fund without work,
    // which would go out as an absence.
    int endD = 0;
    int periodEnd = 0;
    QMap<QString, QVariant> itemCodes;
    QString sqlText;
    QSqlQuery query;
    QStringList exportList;
    int periodMonth = 0;
    QString periodYear;
    QMap<QString, QVariant> activeExports;
    QMap<int, double> dayFunds;
    QList<int> selectedUids;
    QList<int> noClosHuman;
    QMap<uint, QString> uid2pidMap;
    int pnInter = 15;
    int ocrInter = 14;
    int dInter = 3;
    bool advancedOvertime = false;
    QList<QVariantMap> exportRows;
    bool exportUseXLSX = true;

    // Output files written in the current run (path -> writer title), so that a second writer
    // of the same run does not replace another target's file.
    QMap<QString, QString> writtenFiles;

    // Runs `sql` on `query` (a fresh statement on the settings connection) with `binds`.
    bool exec(const QString &sql, const QVariantList &binds = {});

    // Fields of the running writer's lines: a value holding `separator` cannot be carried; the
    // first such value and its person stop the writer (empty separator: no check).
    QString separator;
    QString faultValue;
    int faultUid = 0;
    int faultWidth = 0; // the field's width when the value was too long for it
    int currentUid = 0;
    QString field(const QString &value);
    // `value` padded with blanks to `width` (right-aligned or left-aligned); a longer value
    // stops the writer like a separator does.
    QString fixedField(const QString &value, int width, bool rightAligned);

    // getSpanOfInt's run found in `rows`, the person's rows not deleted of [beginD, endD)
    // ordered by `from` (readInterRows), when the period holds every scanned day; read from the
    // database otherwise.
    QList<QVariantMap> getSpanOfInt(int startDay, const QDate &dat, uint uid, uint iid, const QList<InterRow> &rows);
    // Rows of the item statements run for every selected person (statement with "at.uid=?" for the
    // person's condition -> uid -> rows), valid for the people and period beside them.
    QHash<QString, QHash<int, QList<QVariantList>>> itemRows;
    QList<int> itemRowsPeople;
    QPair<int, int> itemRowsPeriod;

    // Whether the stored month counts work on the day of `from` for `uid`: a work row lies on a
    // day whose stored work is above 0 (read for the running writer's people by readWorkDays).
    // Work rows on other days give no value: the month holds only the leave beside them.
    bool countsWork(int uid, qint64 from);
    void readWorkDays();
    // Whether row `iid`, `from` of `uid` is exported at all (a work row only where the month
    // counts work: the month pays that day as leave, so its work row would pay the day twice).
    bool counted(int uid, uint iid, qint64 from) { return iid != 1 || countsWork(uid, from); }
    // The start a row counts at: a work row on a day without stored work that runs into the next
    // day of the period, which holds the stored work (a group that books a shift whole on the day
    // it ends), counts at that day's midnight; every other row at its own start.
    qint64 bookedFrom(int uid, uint iid, qint64 from, double duration);

    // The run that row `k` of `rows` (a person's rows of [beginD, endD) ordered by `from`) starts:
    // the rows of its type from row k on, one span record a day (the durations of a day's rows
    // summed); sick leave and family care go on over days without rows, the other types need
    // the next calendar day; a row of another type ends the run. `taken`, when given, marks the
    // rows the run holds (sized as `rows`). The holidays are those of `uid`, the rows' person.
    QList<QVariantMap> runFrom(const QList<InterRow> &rows, int k, uint uid, QVector<bool> *taken = nullptr);

    // Local days of [beginD, endD) (built at the first call of a writer).
    const LocalDays &periodDays();
    // Forgets the period's days and holidays read for the row-based runs.
    void forgetPeriodData();

Q_SIGNALS:
    void gotoPamSettings();

public Q_SLOTS:
    void runAllActiveExports(int beginD, int endD);
    void runExportTaloma();
    void runExportTessal();
    void runExportParvi();
    void runExportHour();
    void runExportKlemta();
    void runExportKrotel();
    void runExportMoney();
    void runExportVema();
    void runExportAbra();
    void runExportCora();
    void runExportZudiv();
    void runExportKetlo();
    void runExportKodas();
    void runExportReroz();
    void runExportVarnel();
    void runExportTxt();
    void runExportOptimal(QString clonID);
    void runExportSap();
    void runExportLumera();
    void runExportVozor();
    void runExportUlvet();
    void runExportProlmy();
    void runExportSpin();
    void runExportPerm();
    void runExportVessla();
    void runExportElall();
    void runExportDatac();
    void runExportNugget();
    void runExportKlemtaw();
    void runExportIfs();
    void runExportSotrak();
    void runExportQi();
    void xlsExportHour(QString filePathName, int dateOd, int dateTo, QList<int> people);
    void getTalomaIpseCode(int keyCode, int selUid);
    void getTessalIpseCode(int keyCode, int selUid);
    void getParviIpseCode(int keyCode, int selUid);
    void getHourIpseCode(int keyCode, int selUid);
    void getKlemtaIpseCode(int keyCode, int selUid);
    void getKrotelIpseCode(int keyCode, int selUid);
    QVariantList getMoneyIpseCode(int keyCode, int selUid);
    void getVemaIpseCode(int keyCode, int selUid, int cicin, QString curPid);
    void getAbraIpseCode(int keyCode, int selUid);
    void getCoraIpseCode(int keyCode, int selUid, QString firstname, QString surname, QString month);
    void getZudivIpseCode(int keyCode, int selUid, int gid, QString fullname, QString strPeri, QString strPid,
                          QString strGroups);
    void getKetloIpseCode(int keyCode, int selUid, QString fullname, QString strPid, QString strGroups);
    void getKodasIpseCode(int keyCode, int selUid);
    void getRerozIpseCode(int keyCode, int selUid);
    void getVarnelIpseCode(int keyCode, int selUid);
    double getTxtIpseCode(int keyCode, int selUid);
    void getOptimalIpseCode(int keyCode, int selUid, uint curPid, QString gsPatt);
    void getSapIpseCode(int keyCode, int selUid, QString curPid, QString allname);
    void getLumeraIpseCode(int keyCode, int selUid, QString curPid, QDate when, uchar closType);
    void getVozorIpseCode(int keyCode, int selUid, QString curPid);
    void getUlvetIpseCode(int keyCode, int selUid, QVariantMap &data);
    void getProlmyIpseCode(int keyCode, int selUid, QString curPid);
    void getSpinIpseCode(int keyCode, int selUid, QString curPid);
    void getVesslaIpseCode(int keyCode, int selUid);
    void getElallIpseCode(int keyCode, int selUid);
    void getDatacIpseCode(int keyCode, int selUid, QString curPid, QString fname);
    void getNuggetIpseCode(int keyCode, int selUid, QString curPid);
    void getKlemtawIpseCode(int keyCode, int selUid, QString lineTail, bool isDays05 = false);
    void getIfsIpseCode(int keyCode, int selUid);
    void getSotrakIpseCode(int keyCode, int selUid, QString curPid, uchar closType);
    void getQiIpseCode(int keyCode, int selUid, QString curPid, QDate when,
                       QHash<uint, QHash<QString, QDateTime>> mapBeginEnd, QMap<uint, uint> fundMap);
    QStringList expListSumarizeLumera(QStringList exportList);
    QStringList expListSumarizeSotrak(QStringList exportList);
    QList<int> removeNoClosHuman(QList<int> intendedList);
    int getPrevMonthInter(QDateTime datum, uint uid, uint iid);
    int getNextMonthInter(QDateTime datum, uint uid, uint iid);
    QList<QVariantMap> getSpanOfInt(int startDay, QDateTime dat, uint uid, uint iid);
    QString remove1st0from(QString timeString);
    QString ts2ISOformat(uint ts);
    QStringList solveSameCodeInDay();
    double getRefFund(int uid);

private:
    bool m_running = false;
    // Of [m_periodFrom, m_periodTo).
    LocalDays m_days;
    qint64 m_periodFrom = -1;
    qint64 m_periodTo = -1;
    // Person -> midnights of the period's holidays that hold for the person.
    QHash<uint, QList<qint64>> m_holidays;
    // Person -> midnights of the days whose stored work is above 0.
    QHash<int, QSet<qint64>> m_workDays;
    bool m_workDaysRead = false;
    // Days of month of the period's holidays of `uid` in [from, to); false in `ok` when they
    // cannot be read.
    QList<int> holidayDays(qint64 from, qint64 to, uint uid, bool *ok);
};
