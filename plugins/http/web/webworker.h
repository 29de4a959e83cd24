#pragma once

#include "httppluginworker.h"
#include "currentadmin.h"
#include "websessions.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QTranslator>
#include <QUrl>
#include <QVariantMap>
#include <memory>

class TarvoDbSettings;
class RequestsRepository;
struct GroupRecord;
struct PlanRecord;
struct PlanDayCell;
struct PlanWriterLog;
struct RequestRecord;
class QColor;
class QTimer;

// The names of the pseudo interruption types 1000-1003 ("???" for any other code), in the
// language of `translator` (Slovak without one).
QString pseudoInterName(uint code, const QTranslator *translator = nullptr);

class AttendanceSqlModel;
class InterSumModel;
class ComboModelPeople;

// The data set of one monthly overview, built once and read by its summary panel and card.
struct MonthOverviewData
{
    QDate monthDate;
    uint periodBegin = 0;
    uint periodEnd = 0;
    QVariantHash groupData;
    uint refFund = 0;
    AttendanceSqlModel *dayModel = nullptr;
    QHash<QString, int> monthSums;
    InterSumModel *interSums = nullptr; // made by the summary panel
    QString fullName;
    QString pidText;
};

// The request worker of the WEB plug-in: one per HTTP thread (and one of the plug-in's own for
// its terminal timer). buildResponse() is the router; the page builders are in webpages_*.cpp.
class WebWorker : public HttpPluginWorker
{
    Q_OBJECT
    friend struct WebRouteHandlers;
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
    // The date form of a page in its language (SK, EN, DE).
    static QString dateFormat(const QString &language);
    // True when the path names a file (it holds a dot): the router serves it as a static file.
    static bool isFileName(const QString &path);
    // "data:image/jpeg;base64," and the bytes in Base64; empty for no bytes.
    static QByteArray jpegDataUrl(const QByteArray &jpeg);
    // Replaces every "[#<tag>#]" of `text` by `value`.
    static void replaceTplTag(QString &text, const QString &tag, const QString &value);
    // The letters of the request statement forms: "A", "D", "S".
    static const QStringList requestTypeLetters;

public slots:
    bool dbSetTerminal();
    // The attendance card's fields, as the report engine asks for them while it prints.
    void rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int page);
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
    QMap<QString, QString> postData;
    QByteArray formBody;            // the form body of `postData`, for fields that are bytes
    QStringList cutFields;          // posted text fields that held a NUL byte
    QList<QPair<QString, QString>> headers;
    QMap<QString, QString> tplValues;
    QList<Alert> alerts;
    short statusCode = 200;
    QString statusText;
    SessionRecord session;
    QString sessionToken;
    AdminRecord admin;              // the logged-in administrator (administrator sessions only)
    QStringList adminPeopleUids;    // his people as uid texts
    uint currentUid = 0;
    QVariantMap person;
    int monthIdx = -1;
    uint currentMonth = 0;          // yyyyMM
    QStringList months;             // "MM / yyyy", latest first
    uint groupId = 0;
    bool showSecs = false;
    QString language;               // of the translator: SK, EN, DE
    QString browserLanguage;        // of the request's Accept-Language header, when it names one
    bool groupsPlanEnabled = false;
    QString redirectTo;             // set by a step that answers with a redirect
    QByteArray rawResponse;         // set by a step that answers with raw bytes
    int settingsIdleMinutes = 60;   // vars webSessionIdleMinutes

    // --- long-lived -------------------------------------------------------------------------
    std::unique_ptr<TarvoDbSettings> settings;
    // Under the plug-in's own ":/web" resources, where the static files are served from too.
    QString tplRoot = QStringLiteral(":/web/tpl");
    QString tplTheme = QStringLiteral("sadaka");
    uint attenPlusMonths = 0;       // vars attenPlusMonths: months after the current one offered
    int orderLimit = 0;             // vars cat_orderLimit of the catering page
    // The logged-in administrator's people (made on first use).
    ComboModelPeople *peopleModel = nullptr;
    QString defaultEmail;           // the sender when vars globalEmail is missing
    QString globalEmail;
    bool hasMainDb = false;
    QString terminalMac = QStringLiteral("T:R:V:W:E:B");
    uint terminalId = 0;
    qint64 lastDbUse = 0;
    QTranslator translator;
    QString loadedLanguage;         // of the translator; empty when it holds none
    QString translationsFolder = QStringLiteral(":/web/translations");
    QTimer *cleanupTimer = nullptr;

    // --- router helpers (webworker.cpp) ----------------------------------------------------
    // The steps of buildResponse(): the headers, host and cookies; the tenant of a "/cdb/<name>"
    // prefix (false: no such tenant); the session of the cookie; its idle limit; the language;
    // a POST of a session without its form token (logged).
    void readRequestHeaders(const QStringList &headerLines);
    bool takeTenantPrefix(QString *pathTenant);
    void findCookieSession(const QString &pathTenant);
    void renewSession();
    void chooseLanguage();
    bool formTokenMissing(bool isLoginPost, const QString &decodedPath);
    void resetRequest();
    // Empties the response headers and template values and sets the HTML content type.
    void resetHeaders();
    // The request's selections, session, administrator and status back to their start.
    void resetState();
    QString t(const char *slovak, const char *disambiguation = nullptr) const;
    void addAlert(const QString &html, const QString &type);
    void addCookie(const QString &name, const QString &value, bool expire = false, bool httpOnly = true);
    void appendTplValue(const QString &key, const QString &text);
    // The page "Stránka neexistuje!" with the error box 404 (the status stays).
    void setPageNotFound();
    // `url` without `pathPrefix`, split at "/" into `parts`; returns their count.
    int splitUrlPath(const QString &url, QStringList &parts) const;
    // The path of a file of the template theme.
    QString tplPath(const QString &fileName) const;
    QByteArray readTextFile(const QString &fileName) const;
    QString readTplFile(const QString &fileName) const;
    QString scrollHintScript() const;
    QByteArray renderPage();
    QByteArray renderErrorPage(quint16 code, const QString &reason = QString());
    // 503 "the database is not available, try again": an outage is no verdict on anyone, so the
    // session stays and no login counts as failed.
    QByteArray renderDatabaseUnavailable();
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
    // A deadlock or lock wait timeout: the statement or transaction may be tried again.
    static bool isRetryable(const QSqlError &error);
    QSqlError lastSaveError;        // of the last passage write
    bool lastSaveKept = false;      // the last new passage was stored already (a second submit)
    // While a transaction is open the notifications of its rows wait for its end.
    struct HeldNotification { QString table; uint id; uchar flags; };
    bool holdNotifications = false;
    QList<HeldNotification> heldNotifications;
    void notifyRecord(const QString &table, uint id, uchar flags);
    void releaseNotifications(bool send);
    bool initDatabase();
    void closeDatabase();
    void loadGlobalEmail();
    bool useTenantDatabase(const QString &token);
    bool dbLoadTerminalID();
    bool dbCheckPerson(uint uid);
    bool dbCheckInter(uint iid);
    // Unix seconds; the clock of sessions, limits and stamps.
    virtual qint64 nowSecs() const;

    // --- login, sessions, administrator (websession_flow.cpp) --------------------------------
    QByteArray handleLogin();
    // A new session token: 64 hexadecimal digits of 32 random bytes, not to be guessed from the
    // id or the time.
    QByteArray generateToken(uint id) const;
    // 0 when the login may be tried, else the time of its earliest failure within the block
    // window.
    qint64 overInvalidLoginsLimit(const QString &login) const;
    // The name under which failed logins of this text are counted: the person or administrator
    // it finds ("#pid:", "#aid:"), else "?" and the text.
    QString limiterLogin(const QString &loginText, uint pid);
    // `failed` (when given) tells a database error from an answer.
    bool dbUserLogin(uint pid, const QString &password, bool withoutPassword, SessionRecord *out,
                     bool *failed = nullptr);
    bool dbAdminLogin(const QString &login, const QString &password, SessionRecord *out, bool *failed = nullptr);
    int dbCheckPass(const QString &oldPass, bool allowEmpty);
    bool dbChangePass(const QString &newPass);
    bool dbSaveLanguage(const QString &code);
    AdminRecord dbGetAdmin(uint aid, bool *ok, bool *failed = nullptr);
    QVariantMap dbGetPerson(uint uid, uint forMonth = 0, bool *failed = nullptr);
    // refFund (the group's reference fund, 0 without one), freeDays, noHolidays, holidayBonus of
    // the person's own group.
    QVariantHash dbGetGroupData(uint uid);
    bool checkCurAdminUid(uint uid, bool requestRight = false) const;
    bool mayEditPerson(uint uid) const;
    // The logout cookies; clears the session, person and administrator of the request.
    void doLogout();
    QByteArray endSession(const QString &messageCode);
    QByteArray processPasswordForm();
    // The options form: the seconds choice and the language (into `lng`); false when it was
    // not submitted.
    bool processOptionsForm(QString &lng);
    void processSelections();
    qint64 dbFindFirstMonth();
    void generateMonths();
    // `peopleModel` for the logged-in administrator, every filter off, refreshed.
    ComboModelPeople *setupPeopleModel();
    QString personFullName(const QVariantMap &p) const;
    QString adminDisplayName() const;

    // --- page frame (webpages_frame.cpp) ---------------------------------------------------
    struct MenuLink { QString url, label, title; bool active = false; };
    QList<MenuLink> menuLinks;
    void buildMenuLinks(const QStringList &segments);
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
    // The page of the path from the route table (webroutes.cpp): false when no route matches.
    bool routeAppPage();
    void pageHome();
    void pagePassword();
    void pageOptions();
    void pageDay();
    void pageMonth(bool card);

    // --- attendance pages (webpages_attendance.cpp) -------------------------------------------
    bool mayReadAttendance();
    QString htmlMonthForm(uint periodBegin, uint periodEnd);
    // The monthly overview; with `card` the month's attendance card too (the answer is then a
    // redirect to it).
    QString htmlOverviewPage(bool card = false);
    QString htmlOverviewSummary(MonthOverviewData &data);
    // Display flags of the shown overview, read again by the attendance card.
    bool advancedOvertime = false;
    bool wta = false;
    bool acardViewWta = false;
    QString htmlColorIcon(const QString &colour, const QString &label) const;
    QString htmlColorLegend() const;
    QString htmlColorLegend(const QList<QColor> &colours, const QStringList &labels) const;
    // The legend of (label as HTML, colour) items in their order.
    QString htmlColorLegend(const QList<QPair<QString, QColor>> &items) const;
    QString htmlDetailPage(uint day);
    // Renders the shown month's attendance card into a PDF of the session and makes the answer
    // a redirect to it; false (an alert added) when it cannot be made.
    bool printAttenCard(const MonthOverviewData &data);
    // The card of the print running now (rptAttenCard_SetValue answers from it).
    class AttenCard *attenCard = nullptr;
    QString intersLegend();
    QString pidText() const;
    QString dayLabel(uint day) const;
    // The attendance model's shift and interruptions cells of a day (the standby code, a day
    // outside the employment) in the page's language.
    QString dayShiftText(const QString &modelText) const;
    QString dayIntersText(const QString &modelText) const;
    QString timeText(qint64 secs) const;

    // --- web clock-in (webpages_clockin.cpp) ----------------------------------------------------
    // The steps of the clock-in's routes; clockInOpen() says whether the session may use it
    // (an employee of the web terminal), else shows why not.
    bool clockInOpen();
    void clockInList();
    void clockInPost();
    void clockInForm();
    void clockInShown();
    void clockInWithdraw();
    void clockInInvalid();
    QString htmlInterruptsList();
    QString htmlEntrance(uint iid);
    QString htmlWriteEntranceForm(uint iid);
    QString htmlDisplayEntrance(uint id);
    QString getClockJS() const;
    uint dbAddEntrance(uint iid, uint type, double latitude, double longitude, const QByteArray &photoData);
    // The employee's own live web passage marked deleted; `refusal` says why it was refused.
    bool withdrawEntrance(uint id, QString *refusal);
    bool withdrawEntranceOnce(uint id, QString *error, QString *refusal);
    // Marks the person's unlocked days from `day` on for recalculation and moves his lastCalc
    // back: the days marked, -1 or -2 when a statement failed, 0 for uid or day 0.
    // `attempts` > 1 only outside a transaction: a statement that met a deadlock is run again.
    int dbSetAttenToUncalculated(uint uid, uint day, QString *error = nullptr, int attempts = 1);
    QByteArray reducePhotoSize(const QByteArray &photo, int maxSize, int startQuality) const;
    QByteArray image2JPGData(const class QImage &image, int quality) const;

    // --- requests (webpages_requests.cpp) ------------------------------------------------------
    // A request form posted to a requests page: true when it was handled and `parts` now name
    // the page its "url" asks for.
    bool dispatchRequestForms();
    void requestsShifts();
    void requestsInters();
    void requestsForm();
    void requestsDecision();
    void requestsDetail();
    void requestsList();
    QString htmlRequestsPage();
    // Who may open the request form: a new one (`add`), an edit, or a view of the person's request.
    bool mayOpenRequestForm(bool add, bool edit, uint uid) const;
    QString htmlRequestForm(const QString &ridText, const QString &action, const QVariantMap &values);
    QString htmlRequestsDetail(uint rid);
    QString htmlRequestStatementForm(uint rid, const QString &letter);
    // The steps of processRequestForm(): who may file or edit it, the period its segment posts,
    // the rules of the request's time and text. Each refusal gets its alert.
    struct RequestPost
    {
        uint rid = 0;
        uint uid = 0;
        QVariantHash stored;    // the request being edited
        int segment = 0;
        int kind = 0;
        uint iid = 0;
        uchar shiftNo = 0;
        quint16 shift = 0;      // with 0x8000 for the second half of a day
        uint from = 0;
        uint to = 0;
    };
    bool requestFormAccess(RequestPost &p);
    bool requestFormPeriod(RequestPost &p);
    bool requestFormRules(const RequestPost &p);
    bool processRequestForm();
    bool processRequestStatementForm();
    int dbSaveRequest(const QVariantHash &request, short &fundState, QString *refusal = nullptr);
    QString requestRefusal(const RequestsRepository &repo, const QString &message);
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
    QString htmlSegmentSelect(int allowed, const QString &id, int selected, bool disabled) const;
    // The highest time segment a request of type `iid` may have for person `uid`; -1 when the
    // person cannot request that type at all.
    int requestSegmentLimit(uint iid, uint uid);
    // Whole days of the person's group can be computed (the group has an all-day fund).
    bool personHasDayFund(uint uid);
    QString htmlShiftHalfSelect(int selected, bool disabled) const;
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
    QString htmlPlanEditForm() const;
    QString htmlPlanConfirmModal(const QString &suffix, const QString &title, const QString &question) const;
    QString htmlPlanEntranceModal(const QString &shiftOptions);
    bool processPlanEditForm();
    bool processPlanEntranceForm();
    int dbMakePlanFromShift(uint gid, uchar shift, const QString &days);
    int dbDeletePlan(const QString &days);
    // One transaction of dbDeletePlan(): the rows deleted, -1 on failure (`ended` the server's error).
    int dbDeletePlanOnce(const QVariantList &uids, const QVariantList &from, const QVariantList &to, QSqlError *ended);
    int dbMakeAllDayEntrance(uint gid, uint iid, uchar shift, const QString &days);
    // The posted day selection: the administrator's own people, days at their local midnight.
    // `foreign` is set when the selection names a person the administrator does not look after.
    QList<PlanDayCell> planCells(const QString &days, const char *caller, bool *foreign = nullptr);
    // The one check of every plan write, before anything is written: the right, the people, the
    // unlocked days, and (for `gid`) a group that exists, a shift of it and people of it. A
    // refusal gets its alert.
    bool guardPlanWrite(const QList<PlanDayCell> &cells, bool foreign, uint gid, uint shift, bool anyShift = false);
    // The shared plan writer's lines under the web's names and debug level.
    PlanWriterLog planLog(const char *function) const;
    GroupRecord loadGroupById(uint gid);

    // --- catering (webpages_catering.cpp) --------------------------------------------------------
    enum OrderOutcome { OrderWritten = 0, OrderFailed = -1, OrderLimitCheckFailed = -2, OrderClosed = -3, OrderOverLimit = 1000 };
    uint branchId = 0;              // the catering page's branch (cookie), 0 for items without one
    // Administrators beyond 0 and 1 need the catering bit to see the page, as on the desktop.
    bool mayReadCatering() const;
    void routeCatering();
    // The branches of the session (an administrator's in bradm, an employee's in brape) led by "none".
    QList<QPair<uint, QString>> cateringBranches();
    void processPersonFilter(const QList<QPair<uint, QString>> &branches);
    void dbLoadOrderLimit();
    QList<QVariantMap> dbGetDayMenu(const QDate &day, uint branch, uint uid);
    QString getFoodName(uint orderableId);
    // One posted item of the order form and its row as the post's transaction found it.
    struct OrderWish
    {
        uint id = 0;
        int quantity = 0;
        bool valid = true;          // a number of 0 to 255
        bool exists = false;
        bool published = false;
        bool informative = false;
        bool open = false;          // before its deadline
        bool personsBranch = false; // no branch, or one of the person's
        bool managedBranch = false; // no branch, or one the administrator manages
        uint bid = 0;
        QDate date;
        uint segment = 0;
        QString type;
        QString name;
        int held = 0;               // the person's quantity before the post
        int heldRows = 0;           // the person's order rows of the item (the desktop may keep several)
    };
    // Why the session may not order for `requested` (empty: it may). The one rights check of
    // the order form, before anything is read.
    QString cateringOrderRefusal(uint requested);
    // The order form: every item checked and written in one transaction, or nothing written.
    bool checkOrderLimits();
    // OrderWritten, or a refusal (reasons in `refusals`) or failure; rolled back unless written.
    int dbStoreOrderPost(QList<OrderWish> &wishes, QStringList &refusals, QSqlError &error);
    // Its steps: the items' rows locked and read, each item checked, the one-of-a-type rule and
    // the items' limits (false: a statement failed, `error` says why).
    bool loadOrderWishes(QList<OrderWish> &wishes, const QHash<uint, int> &index, const QStringList &ids,
                         QSqlError &error);
    void checkOrderWishes(const QList<OrderWish> &wishes, QStringList &refusals);
    bool checkOneOfAType(const QList<OrderWish> &wishes, QStringList &refusals, QSqlError &error);
    bool checkOrderWishLimits(const QList<OrderWish> &wishes, QStringList &refusals);
    // The item's limit and what remains of it after the others' orders and `quantity`; false
    // when it cannot be checked. Runs in the write's transaction, the item's row locked.
    bool checkOrderableLimit(uint orderableId, uint uid, int quantity, int &remaining, uint &limit);
    // Writes the person's quantity of the item inside the caller's transaction (0 deletes).
    int dbAddUpdateDeleteOrder(uint orderableId, int quantity, int rows, QSqlError &error);
    QString htmlInfoButton(uint orderableId) const;
    QString htmlCateringPage(int offset, const QList<QPair<uint, QString>> &branches);

    // --- day detail forms (webpages_dayforms.cpp) -------------------------------------------------
    bool mayEditDay() const;
    QString dayPagePath() const;
    void routeDayForms();
    QVariantMap dbGetEntrance(uint id);
    // Inserts (or, with "id", updates) one passage from the column values of `entrance`; adds
    // "created" and "id" to it and announces the row.
    bool dbSaveEntrance(QVariantMap &entrance);
    bool dbDeleteEntrance(uint id, bool realDelete);
    bool dbDelEntrance(uint id);
    QVariantMap dbGetADR(uint id);
    QString dbGetInter(uint iid);
    uint dbGetInterAttrDurat(uint iid);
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
    QString htmlDeleteEntranceForm(uint entId) { return htmlDeleteForm(true, entId); }
    QString htmlDeleteInterForm(uint adrId) { return htmlDeleteForm(false, adrId); }
    QString htmlInterForm(uint adrId, const QVariantMap &posted, bool allDay);
    // The one check of every write of the person's attendance, before anything is written: the
    // session's right (status, attendance bit), the person and the days not locked by the
    // closure. A refusal gets its alert.
    enum class DayWrite { Passage, Record, Plan };
    bool checkDayPost(const char *wrongPerson, const char *noRight, const QList<uint> &days = {}, DayWrite what = DayWrite::Passage);
    // The first of `days` the closure locked for `uid` (0 for none); false when it cannot be read.
    bool findLockedDay(uint uid, const QList<uint> &days, uint *locked);
    QString lockedDayText(uint day, DayWrite what) const;
    // A passage of the person that a correction or a delete has replaced.
    bool passageReplaced(uint id);
    // An interruption type the person's records may take; an alert says why not.
    bool interUsable(uint iid, uint uid);
    uint postedDay() const;
    bool processEntranceForm();
    bool processDeleteEntranceForm();
    bool processDeleteInterForm();
    bool processInterForm();
    enum class InterCheck { Passed, Refused, Failed };
    InterCheck checkInterWrite(const QVariantMap &adr, bool allDay, uint day, qint64 end, bool noNegative, quint32 fond,
                               const QString &failed, QSqlError *error);
};

QVariantHash requestRecordToHash(const RequestRecord &record);
RequestRecord requestRecordFromMap(const QVariantHash &map);
