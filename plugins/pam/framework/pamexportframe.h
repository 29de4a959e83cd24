#pragma once

#include "pamexportinterface.h"
#include "pamoutputfile.h"
#include "standbytime.h"
#include "verinfointerface.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStringList>
#include <QVariantHash>
#include <QVector>

#include <memory>

class QProgressDialog;

// The export core of every payroll export plug-in. A plug-in derives from it, names itself
// (getType, getVersion, ostrelType) and supplies its record writers (exportPerson) and its file
// writer (createFiles); makeExport runs the common frame:
//   input -> people check -> staging database (":memory:") -> spans -> record loop -> files.
//
// Test mode ("mode" = "test") runs the writers on a prepared staging database and collects
// their rows in an output database instead of writing files. It works only when the test runner
// has named its test folder on the plug-in object (property testFolderProperty), with a bare
// "dbName" and a "testWorkPath" inside that folder.
class PamExportFrame : public QObject, public PamExportInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_INTERFACES(PamExportInterface VerInfoInterface)

public:
    static constexpr const char *testFolderProperty = "pamTestFolder";
    // Bases of the connection names (each object adds its own suffix).
    static constexpr const char *stagingConnection = "SQLiteConnectionParvi";
    static constexpr const char *outputConnection = "SQLiteConnectionParvi_out";

    explicit PamExportFrame(QObject *parent = nullptr);
    ~PamExportFrame() override;

    int makeExport(const QVariantHash &in, QVariantHash *out) override;
    void setDatabase(const QSqlDatabase &connection) override;
    QMap<QString, QString> getVerInfo() const override;
    // Nothing to prepare: every run starts from its input.
    void init() {}

    // Export number: pamId unless NULL, empty or "0", else the personal number.
    static QString exportNumberOf(const QVariant &pamId, const QVariant &pid);
    // "1,2,,3" -> "?,?,?" style helpers are in texthelpers; this gives the selection's ids.
    QList<uint> selectionIds() const;

    // --- Frame steps (in the order makeExport runs them) ---------------------------------
    // Copies the input into the run's fields; a plug-in adds the options it reads.
    virtual void initExportVariables(const QVariantHash &in);
    // The staging and run steps below that are virtual a plug-in may carry as its own.
    void getAllPeopleSelected();
    bool checkPeople(QString &selection, const QVariantHash &in, QSqlQuery query, QVariantHash &results);
    virtual void createSQLiteTables(QSqlQuery query, bool onlyExport);
    virtual void loadDataToSQLiteTables(const QVariantHash &in);
    virtual void spansCalc(QSqlQuery query, bool around);
    void getHolidaysMap();
    virtual int runExport(const QVariantHash &in, QVariantHash &out);

    // Opens a fresh in-memory staging database (the normal run's first step after the check).
    bool openStaging(const QString &databaseName = QStringLiteral(":memory:"));
    // Registers the staging database under `name` for the life of the process (not opened): the
    // runs then use it instead of a connection of this object's own. A connection of that name
    // already registered (an earlier object of the same plug-in) is taken over, not replaced.
    void registerStagingConnection(const QString &name);

    // --- Readers of the staging database ----------------------------------------------------
    int getPidByUid(int uid);
    void getPersonInfo(uint uid);

    // --- Export table -----------------------------------------------------------------------
    // One record split at `separator` into item0...; false (and the run fails) when it cannot
    // be stored. An empty separator stores nothing.
    bool insertToExport(QSqlQuery query, const QString &record, const QString &separator, int personPid);
    // The same on the given query's database (no test run), for a record loop of a plug-in's own.
    bool insertToExport(QSqlQuery query, const QString &record, const QString &separator);
    // The same with the fields kept apart: a field may hold any character.
    bool insertFields(const QStringList &fields, int personPid);

    // --- Item values ------------------------------------------------------------------------
    double getItemSummary(QSqlQuery query, int item, int uid);
    QMap<int, double> getItemDaily(QSqlQuery query, int item, int uid);

    // The person's standby by calendar day over the period (the night before its first day included,
    // the part of its last night past the period left out; booked per record, a standby across
    // midnight at the month's end went wholly to the month it began in): each calendar day's midnight
    // with its standby and worked standby in seconds, read from the staged day rows that meet
    // `condition` ("AND ..." on the day table) and the staged work records; nothing (logged under
    // `method`) when they cannot be read. `hours` (when given) gets each such day's whole hours, the
    // days of one standby adding up to the whole hours of its span.
    QMap<qint64, StandbyDay> standbyDays(uint uid, const QString &condition = QString(),
                                         const char *method = "standbyDays()", QMap<qint64, qint64> *hours = nullptr);
    // The day of month and of week of a midnight.
    static int dayOfMonth(qint64 midnight) { return QDateTime::fromSecsSinceEpoch(midnight).date().day(); }
    static int dayOfWeek(qint64 midnight) { return QDateTime::fromSecsSinceEpoch(midnight).date().dayOfWeek(); }

    // --- Common records ---------------------------------------------------------------------
    // `logName` names the step in a failure's log line.
    void exportWorkDaily(const QVariantHash &in, uint uid, const char *logName = "exportWorkDaily()");
    void exportWorkSummary(const QVariantHash &in, uint uid);
    void exportPNOCRspans(const QVariantHash &in, uint uid);

    // State of the last run, for the writers and the tests.
    QSqlDatabase stagingDatabase() const { return ldb; }
    QSqlDatabase outputDatabase() const { return ldbOut; }
    const QVector<uint> &selected() const { return selectedUids; }
    const QStringList &skipped() const { return skippedIds; }
    const QHash<uint, QString> &numbers() const { return exportNumbers; }
    bool isTestMode() const { return testMode; }
    bool exportFailed() const { return !exportError.isEmpty(); }

protected:
    // The format's part.
    virtual QString ostrelType() const = 0;
    // Record writers of one person (after the frame set pid and exportNumber).
    virtual void exportPerson(const QVariantHash &in, uint uid) = 0;
    // Called before the first person of a run's record loop.
    virtual void startRecords() {}
    // Writes the files from the export table; the run's result.
    virtual int createFiles(const QVariantHash &in, QVariantHash &out) = 0;
    // The field separator of the format's files; codes and payroll ids holding it are refused.
    virtual QString fileSeparator() const { return QStringLiteral(";"); }
    // Column list of the export table after the id ("item0 TEXT,...").
    virtual QString exportColumns() const;
    // Whether the export table has a "pid" column after its items (filled by insertFields).
    virtual bool exportWithPid() const { return false; }
    // The method named in the log line of a failed insert into the export table.
    virtual const char *insertLogMethod() const { return "insertToExport()"; }
    // Texts that no code or payroll id may hold: ";" of the export records and the file's
    // separator, unless a format keeps its fields apart.
    virtual QStringList refusedSeparators() const;
    // A format's own check of the run before anything is staged; an error text or empty.
    virtual QString checkRun() const { return QString(); }
    // The name in the progress label and in the log lines of the run (the type by default).
    virtual QString runName() const { return getType(); }
    // The run's first debug line ("" for none) and whether the options are logged after it.
    virtual QString entryLine() const;
    virtual bool logsOptions() const { return true; }
    // Whether a normal run shows its progress dialog from its start (its range set once the
    // people are checked) rather than only for the record loop.
    virtual bool progressFromStart() const { return false; }
    // Whether "mode" = "test" in the input runs the test mode (staging read from a prepared
    // database, rows into the test output database); without it the input's mode is not read.
    virtual bool hasTestMode() const { return true; }

    // What the staging copies. The reference run takes every type below 1000 with the day's work
    // on its work records, the branch history, the shifts and the months around the period; the
    // staged family only the coded absences (types 2 to 999), and Lumera also the lock levels and
    // its group columns. Without `around` neither the records of the month before and after nor
    // their spans are staged.
    struct StagingVariant
    {
        bool workRecords = true;
        bool branchHistory = true;
        bool shifts = true;
        bool around = true;
        bool lockColumns = false;
    };
    virtual StagingVariant stagingVariant() const { return StagingVariant(); }
    // Settings read from `vars` beside advancedOvertime and groupsPlanEnabled, and what a format
    // makes of them (in a test run: the flags of the test database's lvars).
    virtual QStringList extraSettings() const { return QStringList(); }
    virtual void applySettings(const QMap<QString, QVariant> &) {}

    // Writes `file` as `name` into the export folder and fills the result map ("fileName",
    // "peopleCount", "doneString" with the skipped people and replaced characters); nothing is
    // written for no records. The run's result: `records`, 0 or -1.
    int writeOutputFile(const QVariantHash &in, QVariantHash &out, const QString &name, const PamOutputFile &file,
                        int records);
    // Export number -> the person's name, from the staging database.
    QHash<QString, QString> namesByNumber();

    // A statement on the staging database prepared once per run and reused (the record loop runs
    // the same few statements for every person).
    QSqlQuery &staged(const QString &sql);

    QString logHead(const char *method) const;
    // The connection name of this object's staging or output database.
    QString connectionName(const char *base) const;
    QSqlDatabase central() const;
    QString codeOf(int iid) const;

    // Checks done before anything is staged; an error text or empty.
    QString checkSeparators() const;
    QString checkExportFolder(const QVariantHash &in) const;

public:
    // Fields of the run (read by the writers).
    QDate exportDate;
    int exportMonth = 0;
    int iidPN = 15;
    int ocrInter = 14;
    QString exportYear;
    QString fileName;
    QString selPeople;
    QVector<uint> selectedUids;
    QStringList skippedIds;
    QHash<uint, QString> exportNumbers;
    bool advancedOvertime = false;
    bool allPeople = false;
    uint beginDay = 0;
    uint endDay = 0;
    // End of the period's days that are staged: endDay, or today's midnight in a month still
    // running (its days to come are no absence and no shortfall).
    qint64 readEnd() const;
    uint month = 0;
    QVariantHash inters;
    QVariantList items;
    QVariantHash optWidget;
    bool groupsPlanEnabled = false;
    QHash<QDate, bool> holidayMap;
    QSqlDatabase db;
    QSqlDatabase ldb;
    QSqlDatabase ldbOut;
    // The query on the staging database that the frame's staging steps share.
    QSqlQuery lquery;
    QString row;
    int pid = 0;
    int gid = 0;
    QString exportNumber;
    QString fullName;
    QString grpName;
    bool testMode = false;
    QString testWorkPath;
    QString testDbPath;
    QString testOutDbPath;
    bool cancelled = false;
    QString exportError;

private:
    QString m_registeredStaging;  // set by registerStagingConnection
    QHash<QString, QSqlQuery> m_inserts;
    // The run's progress dialog (normal runs only), gone when makeExport returns.
    std::unique_ptr<QProgressDialog> m_progress;
    void showProgress(int maximum);
    int normalRun(const QVariantHash &in, QVariantHash &results);
    int testRun(const QVariantHash &in, QVariantHash &results);
    QString testModeRefusal(const QVariantHash &in);
    void execLogged(QSqlQuery &q, const QString &sql, const QString &message);
    // The steps of loadDataToSQLiteTables.
    struct StagingLoad;
    void stageBranchHistory(StagingLoad &s);
    void stagePeople(StagingLoad &s);
    void stageHolidays(StagingLoad &s);
    void stageSettings(StagingLoad &s, const QVariantHash &in);
    void stageInterruptions(StagingLoad &s, const char *table, const QString &select, const QVariantList &before,
                            const QVariantList &after, bool withHoliday);
    void stageDays(StagingLoad &s, const char *table, qint64 from, qint64 to);
    void stageStandby(StagingLoad &s);
    void stageAround(StagingLoad &s);
    void stageShifts(StagingLoad &s);
};

// "Zamestnanci s neuzavretými dňami ..." with the export numbers of the skipped people.
QString skippedPeopleMessage(const QStringList &ids);
// Opens the file for appending and closes it again: whether it can be written.
bool isFileWritable(const QString &path);
// Writes the lines (system code page, CR LF, through a save file): their number, 0 for none
// (the file is not touched), -1 with "errorString" when it cannot be written. `owners` names
// the person of each line: characters the code page lacks add a note naming them to
// "doneString".
int writeLinesToFile(const QString &path, const QStringList &lines, QVariantHash &out,
                     const QStringList &owners = QStringList());
