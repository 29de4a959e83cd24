#pragma once

#include "currentadmin.h"
#include "records.h"

#include <QChar>
#include <QHash>
#include <QMetaType>
#include <QObject>
#include <QSet>
#include <QSqlDatabase>
#include <QSqlError>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QVariantMap>
#include <optional>

struct MailRecord;
class QTranslator;

// One employee request (row of `requests`).
struct RequestRecord
{
    quint32 rid = 0;
    quint32 type = 0;   // segment * 16 + kind (1 interruption, 2 information)
    QChar status;       // N, A, D, S; null when not set
    quint32 uid = 0;
    quint32 from = 0;
    quint32 to = 0;
    QString reason;
    quint32 aid = 0;
    QString statement;
    quint32 created = 0;
    quint32 iid = 0;
    QString adminName;  // not stored; filled by the requests tab
    qint32 doneTime = 0;
    quint16 shift = 0;  // low byte: shift number; 0x8000: second half of the day
};
Q_DECLARE_METATYPE(RequestRecord)

// Requests: create, edit, read and close (approve, deny, cancel); approvals become manual
// attendance data, every change queues notification mails. No widgets.
class RequestsRepository : public QObject
{
    Q_OBJECT
public:
    explicit RequestsRepository(QObject *parent = nullptr);

    quint8 debugLevel = 0;

    void setDB(const QSqlDatabase &db);
    // The connection set, else the application's default connection.
    QSqlDatabase database() const;
    // Scheme, host and port of the links in mails; its path leads them.
    void setUrl(const QUrl &url);
    QUrl url() const { return m_url; }
    // Sender of notification mails that have no valid sender of their own (the web's "globalEmail"
    // setting); an invalid address keeps the built-in default.
    void setGlobalEmail(const QString &email);
    QString globalEmail() const;
    // The administrator who acts through this repository (mail sender, organiser of the
    // invitation, aid of the mails); the desktop's logged-in administrator unless set.
    void setActingAdmin(const AdminRecord &admin) { m_actingAdmin = admin; }
    const AdminRecord &actingAdmin() const { return m_actingAdmin ? *m_actingAdmin : curAdmin; }
    void setAttachInvitation(bool on) { m_attachInvitation = on; }
    bool attachInvitation() const { return m_attachInvitation; }
    void setDateTimeFormat(const QString &format) { m_dateTimeFormat = format; }
    QString dateTimeFormat() const { return m_dateTimeFormat; }
    // The language of the mails for a caller that serves several languages at once (the web's
    // workers): this class's texts from `translator` (none: the Slovak texts) and the dates in
    // `dateFormat`. Unset, the application's translators and the default locale's form apply.
    void setMailLanguage(const QTranslator *translator, const QString &dateFormat);

    bool isClosedAttendance(quint32 uid, qint64 from, qint64 to);
    // The first locked day (the closure's lock) of the person from `from`'s day to `to`, or of
    // the attendance rows of request `rid`: its day start; 0 none, -1 when it could not be read.
    qint64 firstLockedDay(quint32 uid, qint64 from, qint64 to, quint32 rid = 0);
    // The longest stored text of a request's reason or statement, in bytes (the TEXT column).
    static constexpr int maxTextBytes = 65535;
    // The longest whole-day request, in days.
    static constexpr int maxWholeDays = 366;
    // The user's text of the last refused or failed write; empty after a success.
    QString lastError() const { return m_lastError; }
    // The locked day that refused the last write (0: none), for a caller with its own texts.
    qint64 lastLockedDay() const { return m_lastLockedDay; }
    // The request that refused the last write as overlapping (0: none).
    quint32 lastOverlapRid() const { return m_overlapRid; }
    // A new or edited request that overlaps an open or approved one of the same type and person
    // is refused (the web's rule); the desktop's dialogs leave it to the administrator.
    void setRefuseOverlap(bool on) { m_refuseOverlap = on; }
    // Result of addRequest and updateRequest for a refusal the caller can show (lastError).
    static constexpr int Refused = -2;
    // Why `aid` may not decide (approve, deny, cancel) the person's request `rec`, empty when he
    // may: the administrators 0 and 1 decide every request, another one needs status 2 and the
    // request right for the person (admins_people.request). An employee (`asAdmin` false) only
    // cancels. closeRequest() holds this rule for every caller.
    QString decisionRefusal(const RequestRecord &rec, quint32 aid, QChar act, bool asAdmin);

    // Attendance data of a request, day by day. Write mode stores intervals and locked plan
    // rows; `hardError` (when given) is set when a write failed.
    bool makeAttenDataFromRequest(const RequestRecord &rec, bool write, QVariantList *preview = nullptr,
                                  bool *hardError = nullptr);
    // Why an interruption request would book nothing (its days are holidays, free or without a
    // fund); empty when it books something or is no interruption request.
    QString nothingToBook(const RequestRecord &rec);
    static bool calculateAllDayInter(qint64 day, qint64 &start, qint64 &duration, const GroupRecord &group,
                                     quint8 durat, const QString &shiftKey, PlanRecord *plan = nullptr,
                                     ShiftRecord *shiftOut = nullptr);
    // The day a half-day request belongs to: the day of its `from`, or the day before when its
    // shift runs past midnight into it.
    qint64 halfDayShiftDay(const RequestRecord &rec, const GroupRecord &group);
    QHash<quint32, PlanRecord> dbLoadPlans(quint32 uid, qint64 first, qint64 last);
    QSet<quint32> dbLoadPV(qint64 first, qint64 last, quint32 uid, bool zeroFund);
    // The free-day holidays that hold for the person (a withdrawn one only in a month the
    // closure locked for the person).
    QSet<quint32> dbLoadHolidays(qint64 first, qint64 last, quint32 uid);
    bool dbGetInterAttrDurat(quint32 iid, quint8 &durat, bool &weekend);
    bool dbSaveADR(QVariantMap &adr);
    // The locked plan row of the day; `rid` names the request that writes it.
    bool dbAddPlan(quint32 uid, quint32 day, const PlanRecord &plan, quint32 rid = 0);
    bool dbDeleteAttenData(quint32 rid);
    int dbSetAttenToUncalculated(quint32 uid, quint32 day);
    static quint32 dayKey(qint64 ts);

    // Notifications.
    void sendRequestMail(bool toPerson, quint32 rid, int action, const RequestRecord &rec, bool asAdmin,
                         bool useCustomEmails, const QString &customEmails);
    QStringList getMailRecipients(const RequestRecord &rec, bool asAdmin);
    QByteArray makeInvitation(const MailRecord &mail, const RequestRecord &rec, const QStringList &recipients,
                              const QString &fullName, const QString &interName);
    void initUrl();
    QStringList dbGetAdminMailsByUid(quint32 uid);
    QVariantMap dbGetPerson(quint32 uid);
    QString dbGetInter(quint32 iid);
    static QString personFullName(const QVariantMap &person);
    static QString actionWord(int action);
    // A text of the mails in their language (setMailLanguage).
    QString mailText(const char *source) const;
    // iCalendar helpers: TEXT escaping and 75-octet folding of CR LF lines.
    static QString escapeIcsText(const QString &text);
    static QByteArray foldIcsLines(const QByteArray &ics);

public Q_SLOTS:
    int addRequest(const RequestRecord &rec, bool asAdmin = true);
    qint8 updateRequest(const RequestRecord &rec, bool asAdmin = true);
    RequestRecord getRequest(quint32 rid);
    bool closeRequest(quint32 rid, quint32 aid, QChar act, const QString &statement, bool asAdmin = true,
                      bool useCustomEmails = false, const QString &customEmails = QString(),
                      QString *msg = nullptr);

private:
    QSet<quint32> loadDayKeys(const QString &sql, qint64 first, const char *caller);
    int writeInTransaction(const RequestRecord &rec, bool update);
    QString lockedDayText(qint64 day) const;
    bool closeInTransaction(quint32 rid, quint32 aid, QChar act, const QString &statement, bool asAdmin,
                            RequestRecord &rec, QString *msg);

    QSqlDatabase m_db;
    bool m_dbSet = false;
    QUrl m_url;
    QString m_urlPrefix;
    bool m_attachInvitation = false;
    QString m_globalEmail;
    std::optional<AdminRecord> m_actingAdmin;
    QString m_dateTimeFormat = QStringLiteral("yyyyMMdd'T'HHmmss");
    bool m_mailLanguageSet = false;
    const QTranslator *m_mailTranslator = nullptr;
    QString m_mailDateFormat;
    QString m_lastError;
    qint64 m_lastLockedDay = 0;
    // The last failed write of a close's rows (a deadlock is tried again).
    QSqlError m_lastWriteError;
    quint32 m_overlapRid = 0;
    bool m_refuseOverlap = false;
};
