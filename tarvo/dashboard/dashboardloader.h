#pragma once

#include "rowset.h"

#include <QAtomicInt>
#include <QMetaType>
#include <QObject>
#include <QSqlDatabase>

class ComboModelPeople;
class DayIssuesModel;
class QSqlQueryModel;
class EntranceSqlModel;
class PresentPeopleModel;
class RequestsModel;
class TermsOnlineModel;

// The passage watch: the marks last seen, and the check that compares them with the database.
struct PassageWatch
{
    quint32 lastEntranceChange = 0; // `vars` lastEntranceTime
    quint32 lastEntranceDate = 0;   // the newest passage at most 15 minutes ahead
    quint32 lastCalcMark = 0;       // the average `lct` of the active people
    // The passages' date window, moved when the passage table changed.
    int from = 0;
    int to = 0;
    bool windowMoved = false;

    // True when the passage table or the calculation mark changed since the marks; `today` is
    // local midnight of today. Logs as FormDashboard::checkLastTime() from `debugLevel`.
    bool check(const QSqlDatabase &db, quint32 today, int debugLevel);
};

// What one load of the home screen reads, with everything it needs from the window: the
// loader reads no settings or globals of the program.
struct DashboardRequest
{
    // Announce: the window reports the refresh once its rows are shown. Choices: the people and
    // interruptions the passages are filtered by (read once, when the screen opens).
    enum Part {
        Terms = 1, Requests = 2, Passages = 4, Presence = 8, DayIssues = 16, Watch = 32, Announce = 64, Choices = 128
    };
    int parts = 0;
    int onChange = 0; // parts the watch loads when it sees a change
    int debugLevel = 0;
    quint32 aid = 0;
    bool groupsPlan = false;

    // Passage watch: the marks last seen. A change loads the passages and the people present.
    quint32 lastEntranceChange = 0;
    quint32 lastCalcMark = 0;
    quint32 lastEntranceDate = 0;

    // Choices: the interruptions' all-row text; the row of the person chosen before the list is
    // shown, whose passages are read in the same load (0: all).
    QString allInterruptionsText;
    int personRow = 0;

    // Passages.
    QString peopleUids;
    uint passageUid = 0;
    int passagesFrom = 0;
    int passagesTo = 0;

    // Requests: those starting within the period.
    uint requestsFrom = 0;
    uint requestsTo = 0;

    // Day issues.
    quint32 issuesFromDay = 0;
    quint32 issuesLimit = 100;
    quint32 today = 0;
    bool showAbsence = false;
    bool showMissingPassage = false;
    bool showToCheck = false;
    bool issueCounts = false;
};

struct DashboardResult
{
    DashboardRequest request;
    int loaded = 0; // parts read (a watch that saw a change adds the passages and presence)

    bool watchChanged = false;
    quint32 lastEntranceChange = 0;
    quint32 lastEntranceDate = 0;
    quint32 lastCalcMark = 0;
    int passagesFrom = 0;
    int passagesTo = 0;

    // Choices: every statement the window's choice lists ask, with its rows.
    QList<RowSet> peopleChoices;
    QList<RowSet> interruptionChoices;
    bool choicesGroupsPlan = false;

    RowSet terms;
    RowSet requests;
    RowSet passages;
    RowSet present;
    bool presenceGroupsPlan = false;
    qint64 activePeople = -1; // -1: not read
    RowSet issues;
    bool countsRead = false;
    int absence = 0;
    int missing = 0;
    int toCheck = 0;
};
Q_DECLARE_METATYPE(DashboardResult)

// Reads the home screen's panels on its own connection, cloned from the program's, in the
// thread it is moved to (made in the window's thread). The same model classes read the rows there that show them in the
// window, set up by the same functions below.
class DashboardLoader : public QObject
{
    Q_OBJECT
public:
    explicit DashboardLoader(const QSqlDatabase &source);
    ~DashboardLoader() override;

    // Loaders alive in any thread (a closed screen's loader ends after its last statement).
    static int alive() { return s_alive.loadRelaxed(); }

    static void setUpPassages(EntranceSqlModel &m, const DashboardRequest &r, int from, int to);
    static void setUpPresence(PresentPeopleModel &m, const DashboardRequest &r, bool groupsPlan);
    static void setUpRequests(RequestsModel &m, const DashboardRequest &r);
    static void setUpDayIssues(DayIssuesModel &m, const DashboardRequest &r);
    static void setUpPeopleChoices(ComboModelPeople &m, const DashboardRequest &r, bool groupsPlan);
    static void readInterruptionChoices(QSqlQueryModel &m, const QSqlDatabase &db, const DashboardRequest &r);

public slots:
    void load(const DashboardRequest &request);

signals:
    void loaded(const DashboardResult &result);

private:
    bool open();
    void watch(const DashboardRequest &r, DashboardResult &out);
    void choices(DashboardResult &out);

    QSqlDatabase m_source;
    QString m_name;
    QSqlDatabase m_db;
    // Made with the loader (in the window's thread: the passages model holds pictures) and
    // moved with it as its children.
    TermsOnlineModel *m_terms;
    RequestsModel *m_requests;
    EntranceSqlModel *m_passages;
    PresentPeopleModel *m_present;
    DayIssuesModel *m_issues;
    static QAtomicInt s_alive;
};
