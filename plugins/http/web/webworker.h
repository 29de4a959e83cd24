#pragma once

#include "httppluginworker.h"
#include "websessions.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QTranslator>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class TarvoDbSettings;
class RequestsRepository;
struct AdminRecord;
struct GroupRecord;
struct PlanRecord;
struct PlanDayCell;
struct RequestRecord;
class QDate;
class QTimer;

// The logged-in administrator of a request (admins row and his people).
struct WebAdmin
{
    uint aid = 0;
    QString login;
    QString name;
    QString mail;
    uint status = 0;
    uint perms = 0;
    QStringList peopleUids;   // the administrator's active people as uid texts
    QSet<uint> requestUids;   // those whose requests he decides

    bool isSystem() const { return aid == 1 || login.toLower() == QLatin1String("system"); }
    bool isValid() const { return !login.isEmpty(); }
};

// The request worker of the WEB plug-in: one per HTTP thread (and one of the plug-in's own for
// its terminal timer). buildResponse() is the router; the page builders are in webpages_*.cpp.
class WebWorker : public HttpPluginWorker
{
    Q_OBJECT
public:
    explicit WebWorker(QObject *parent = nullptr);
    ~WebWorker() override;

    QByteArray buildResponse(const QString &method, const QUrl &url, const QStringList &headerLines,
                             const QByteArray &body) override;
    void setDatabase(const QSqlDatabase &database) override;
    void setDatabaseManager(DBManager *manager) override;
    bool useText() override { return false; }

    DBManager *databaseManager() const { return dbManager; }
    QString cloudWord = QStringLiteral("cdb");
    static QString version() { return QStringLiteral(WEB_VERSION); }

public slots:
    bool dbSetTerminal();
    void deleteExpiredFiles();

signals:
    void recordCreated(QString tbl, uint id, QString token, uchar flags);

protected:
    // --- per request ----------------------------------------------------------------------
    struct Alert { QString type; QString html; };
    QString method;
    QUrl requestUrl;
    bool viaTls = false;
    bool staleToken = false;        // the token cookie names no session (expired or ended)
    QString pathPrefix;             // "/cdb/<name>" in hosted operation, else empty
    QStringList parts;              // page segments after the tenant prefix
    QString currentPath;            // parts joined with "/"
    QString tenantToken;
    QMap<QString, QString> reqHeaders; // lower-case names
    QMap<QString, QString> cookies;
    QMap<QString, QString> post;
    QList<QPair<QString, QString>> responseHeaders;
    QMap<QString, QString> tplValues;
    QList<Alert> alerts;
    quint16 statusCode = 200;
    QString statusText;
    SessionRecord session;
    QString sessionToken;
    WebAdmin admin;
    uint personUid = 0;
    QVariantMap person;
    int monthIdx = -1;
    uint month = 0;                 // yyyyMM
    QStringList months;             // "MM / yyyy", latest first
    uint groupId = 0;
    bool showSecs = false;
    QString language;               // of the translator: SK, EN, DE
    bool groupsPlanEnabled = false;
    QString redirectTo;             // set by a step that answers with a redirect
    QByteArray rawResponse;         // set by a step that answers with raw bytes
    int settingsIdleMinutes = 60;   // vars webSessionIdleMinutes

    // --- long-lived -------------------------------------------------------------------------
    std::unique_ptr<TarvoDbSettings> settings;
    bool singleDatabase = false;
    QString terminalMac = QStringLiteral("T:R:V:W:E:B");
    uint terminalId = 0;
    qint64 lastDbUse = 0;
    QTranslator translator;
    QString loadedLanguage;         // of the translator; empty when it holds none
    QString translationsFolder = QStringLiteral(":/web/translations");
    QTimer *cleanupTimer = nullptr;

    // --- router helpers (webworker.cpp) ----------------------------------------------------
    void resetRequest();
    QString t(const char *slovak) const;
    void addAlert(const QString &html, const QString &type);
    void addCookie(const QString &name, const QString &value, bool expire = false, bool httpOnly = true);
    void appendTpl(const QString &key, const QString &text);
    QByteArray renderPage();
    QByteArray renderErrorPage(quint16 code, const QString &reason = QString());
    QByteArray renderRedirect(const QString &path);
    QByteArray renderRaw(const QByteArray &contentType, const QByteArray &body, quint16 code = 200);
    QString htmlAlerts();
    QString htmlErrorBox(int code) const;
    QByteArray getFileHtml(const QString &path);
    // A generated file of the request's session ("/tarvo/tmpf/<name>"), else 404.
    QByteArray getTempFile(const QString &name);
    QString readResourceText(const QString &path) const;
    QString htmlModal(const QString &id, const QString &title, const QString &body, const QString &footer) const;
    bool changeLanguageTo(const QString &code);
    QString link(const QString &path) const { return pathPrefix + path; }
    QString csrfQuery() const;

    // --- database ------------------------------------------------------------------------
    bool initDatabase();
    bool useTenantDatabase(const QString &token);
    bool dbLoadTerminalID();
    bool dbCheckPerson(uint uid);
    bool dbCheckInter(uint iid);
    qint64 nowSecs() const;

    // --- login, sessions, administrator (websession_flow.cpp) --------------------------------
    QByteArray handleLogin();
    // The name under which failed logins of this text are counted: the person or administrator
    // it finds ("#pid:", "#aid:"), else "?" and the text.
    QString limiterLogin(const QString &loginText, uint pid);
    bool dbUserLogin(uint pid, const QString &password, bool withoutPassword, SessionRecord *out);
    bool dbAdminLogin(const QString &login, const QString &password, SessionRecord *out);
    int dbCheckPass(const QString &oldPass, bool allowEmpty);
    bool dbChangePass(const QString &newPass);
    bool dbSaveLanguage(const QString &code);
    WebAdmin dbGetAdmin(uint aid, bool *ok);
    QVariantMap dbGetPerson(uint uid, uint forMonth = 0);
    // refFund (the group's reference fund, 0 without one), freeDays, noHolidays, holidayBonus of
    // the person's own group.
    QVariantHash dbGetGroupData(uint uid);
    bool checkCurAdminUid(uint uid, bool requestRight = false) const;
    bool mayEditPerson(uint uid) const;
    QByteArray endSession(const QString &messageCode);
    QByteArray processPasswordForm();
    void processOptionsForm();
    void processSelections();
    qint64 dbFindFirstMonth();
    void generateMonths();
    uint peopleFirstUid();
    QString personFullName(const QVariantMap &p) const;
    QString adminDisplayName() const;

    // --- page frame (webpages_frame.cpp) ---------------------------------------------------
    struct MenuLink { QString url, label, title; bool active = false; };
    QList<MenuLink> menuLinks;
    void buildMenuLinks();
    QString htmlMainMenu() const;
    QString htmlHomePage() const;
    // The home page: the presence lists for administrators who may see them, else the buttons.
    void routeHomePage();
    bool dbGetPresentCount(int &count);
    QString htmlPresentTable(const class PresentPeopleModel &model, const QString &caption, const QString &timeHeading) const;
    QString htmlPresentPage();
    QString htmlUserButtons() const;
    QString htmlLoginForm(const QString &login, const QString &returnPath) const;
    QString htmlPasswordForm() const;
    QString htmlLanguageForm() const;
    QString htmlOptionsForm() const;
    QString htmlAlivePage() const;
    QString loginMessage(const QString &code) const;
    void routePage();
    // The application pages (attendance, requests, plan, catering): true when one answered.
    bool routeAppPage(const QString &page);

    // --- attendance pages (webpages_attendance.cpp) -------------------------------------------
    bool mayReadAttendance();
    QString htmlMonthForm(const QString &action, uint periodBegin = 0, uint periodEnd = 0);
    QString htmlOverviewPage();
    QString htmlOverviewSummary(const class AttendanceSqlModel &dayModel, const QDate &monthDate, uint periodBegin,
                                uint periodEnd);
    // Display flags of the shown overview, read again by the attendance card.
    bool advancedOvertime = false;
    bool wtaOn = false;
    bool acardViewWta = false;
    QString htmlColorIcon(const QString &colour, const QString &label) const;
    QString htmlColorLegend() const;
    QString htmlDetailPage(uint day);
    // Renders the shown month's attendance card into a PDF of the session and answers with a
    // redirect to it; false (an alert added) when it cannot be made.
    bool printAttenCard();
    QString intersLegend();
    QString pidText() const;
    QString dayLabel(uint day) const;
    QString timeText(qint64 secs) const;

    // --- web clock-in (webpages_clockin.cpp) ----------------------------------------------------
    void routeClockIn();
    QString htmlInterruptsList();
    QString htmlEntrance(uint iid);
    QString htmlWriteEntranceForm(uint iid);
    QString htmlDisplayEntrance(uint id);
    QString getClockJS() const;
    uint dbAddEntrance(uint iid, uint type, double latitude, double longitude, const QByteArray &photoData);
    bool dbWithdrawEntrance(uint id);
    bool withdrawEntranceOnce(uint id, QString *error);
    bool dbSetAttenToUncalculated(uint uid, qint64 from, QString *error = nullptr);
    QByteArray reducePhotoSize(const QByteArray &photo, int maxSize, int startQuality) const;
    QByteArray image2JPGData(const class QImage &image, int quality) const;

    // --- requests (webpages_requests.cpp) ------------------------------------------------------
    void routeRequests();
    QString htmlRequestsPage();
    QString htmlRequestForm(const QString &ridText, const QString &action, const QVariantMap &values);
    QString htmlRequestsDetail(uint rid);
    QString htmlRequestStatementForm(uint rid, const QString &letter);
    bool processRequestForm();
    bool processRequestStatementForm();
    int dbSaveRequest(const QVariantHash &request, short &fundState);
    // 1 the fund check passed or is not needed, 0 the fund would go negative, -1 no check possible.
    short requestFundState(RequestsRepository *repo, const RequestRecord &rec, const char *caller);
    // The shifts of a person's group (uid 0: the shown person); `selected` is an option's value
    // or a bare shift number.
    QString htmlShiftSelect(const QString &selected, const QString &elementId, bool readOnly, uint uid = 0);
    QByteArray htmlShiftsCallback(const QString &day, bool raw, const QString &selected, bool readOnly, uint uid = 0);
    QByteArray htmlIntersCallback(uint uid, bool requestOnly);
    QString htmlInterSelect(uint selected, bool requestOnly, bool disabled, int *segment, const QString &id, uint uid);
    QMap<uint, QString> loadFundStatuses(uint uid);
    QString htmlPersonSelect(uint selected, bool disabled, bool requestOnly);
    QString htmlRequestStatusSelect(const QString &status, bool disabled, bool allRow) const;
    QString htmlRequestsFilterForm(uint uid, const QString &status);
    static bool processRequestsFilter(const QMap<QString, QString> &posted, QVariantHash &filter);
    QString htmlSegmentSelect(int allowed, const QString &id, int selected, bool disabled, bool dayFund = true) const;
    QString htmlShiftHalfSelect(int selected, bool disabled) const;
    AdminRecord adminRecord() const;
    // A text of a shared model or repository (Slovak) in the page's language.
    QString modelText(const QString &slovak) const;
    // A model's tool tip (HTML lines "Label: value") as plain text in the page's language.
    QString modelTip(const QString &html) const;
    // Dates and weekday names of the page's language.
    class QLocale pageLocale() const;
    void setupRequestsRepository(RequestsRepository *repo);
    RequestsRepository *createRequestsRepository();
    QVariantHash loadRequest(uint rid);
    bool handlesRequestsOf(uint uid) const;
    bool mayDecide(uint uid, const QString &letter) const;
    QString dbAdminName(uint aid);
    PlanRecord dbLoadPlan(uint uid, uint day);
    GroupRecord loadPersonGroup(uint uid, uint month);
    bool calculateHalfDayInterrupt(const QDate &day, const QString &shiftKey, uint half, uint iid, uint &from, uint &to,
                                   uchar &shiftNo);

    // --- plan (webpages_plan.cpp) --------------------------------------------------------------
    bool mayViewPlan() const;
    bool mayEditPlan() const;
    void routePlan();
    QString htmlPlanPage();
    QString htmlPlanFilterForm();
    QString htmlPlanToolbar();
    QString htmlPlanConfirmModal(const QString &suffix, const QString &title, const QString &question) const;
    QString htmlPlanEntranceModal(const QString &shiftOptions);
    void processPlanEditForm();
    void processPlanEntranceForm();
    int dbMakePlanFromShift(uint gid, uchar shift, const QString &days);
    int dbDeletePlan(const QString &days);
    int dbMakeAllDayEntrance(uint gid, uint iid, uchar shift, const QString &days);
    // The posted day selection: the administrator's own people, days at their local midnight.
    QList<PlanDayCell> planCells(const QString &days, const char *caller);
    GroupRecord loadGroupById(uint gid);

    // --- catering (webpages_catering.cpp) --------------------------------------------------------
    enum OrderOutcome { OrderWritten = 0, OrderFailed = -1, OrderLimitCheckFailed = -2, OrderClosed = -3, OrderOverLimit = 1000 };
    uint branchId = 0;              // the catering page's branch (cookie), 0 for items without one
    void routeCatering();
    // The branches of the session (an administrator's in bradm, an employee's in brape) led by "none".
    QList<QPair<uint, QString>> cateringBranches();
    void processPersonFilter(const QList<QPair<uint, QString>> &branches);
    int dbLoadOrderLimit();
    QList<QVariantMap> dbGetDayMenu(const QDate &day, uint branch, uint uid);
    QString foodName(uint orderableId);
    bool checkOrderLimits();
    // OrderWritten, a failure, or OrderOverLimit plus the amount still orderable.
    int dbAddUpdateDeleteOrder(uint orderableId, int quantity);
    QString htmlInfoButton(uint orderableId) const;
    QString htmlCateringPage(int offset, const QList<QPair<uint, QString>> &branches);

    // --- day detail forms (webpages_dayforms.cpp) -------------------------------------------------
    bool mayEditDay() const;
    QString dayPagePath() const;
    void routeDayForms();
    QVariantMap dbGetEntrance(uint id);
    QVariantMap dbGetADR(uint id);
    QString pseudoName(uint iid) const;
    QString entranceText(const QVariantMap &entrance) const;
    QString adrText(const QVariantMap &record) const;
    QString htmlEntranceTypeSelect(int type) const;
    bool dbSaveADR(QVariantMap &adr);
    bool dbDelADR(uint id);
    bool dbAddPlan(uint uid, uint day, const PlanRecord &plan);
    QString dayFormButtons(const QString &deleteLink) const;
    QString htmlEntranceForm(uint entId, const QVariantMap &posted);
    QString htmlDeleteForm(bool entrance, uint id);
    QString htmlInterForm(uint adrId, const QVariantMap &posted, bool allDay);
    bool checkDayPost(const char *wrongPerson, const char *noRight);
    uint postedDay() const;
    bool processEntranceForm();
    bool processDeleteEntranceForm();
    bool processDeleteInterForm();
    bool processInterForm();
};

QVariantHash requestRecordToHash(const RequestRecord &record);
RequestRecord requestRecordFromMap(const QVariantHash &map);
