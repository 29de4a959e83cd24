// Requests: the list, the form and detail, the decision, the shift and interruption offers.
#include "webworker.h"

#include "builtinaddresses.h"
#include "combomodelinters.h"
#include "combomodelpeople.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "heldholidays.h"
#include "funds/fundsrepository.h"
#include "ikalvetplugin.h"
#include "fundsstatusmodel.h"
#include "requestsmodel.h"
#include "requestsrepository.h"
#include "tarvodbsettings.h"
#include "timehelpers.h"
#include "webcommon.h"
#include "webroutes.h"

#include <QBrush>
#include <QCoreApplication>
#include <QDir>
#include <QPluginLoader>
#include <QPointer>
#include <QBuffer>
#include <QDateTime>
#include <QDebug>
#include <QIcon>
#include <QImage>
#include <QMutex>
#include <QMutexLocker>
#include <QPixmap>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlRecord>
#include <QSqlQuery>
#include <QUrlQuery>

// Builds the request pages as HTML strings and turns their posts into calls on RequestsRepository.
// A post enters through dispatchRequestForms(), which looks up the handler by form name. The
// request form's handler runs access, period and rule checks in that order over one RequestPost
// and then saves; the decision's handler closes a request. The page handlers take their arguments
// from the path segments in parts and put the markup into tplValues, while the two fragment
// handlers fill rawResponse with a complete HTTP reply. After a refused post postData stays
// filled, so the form can be drawn again with the user's input. The DBHelper calls made here run
// inside DbHelperScope, because all workers share that handle.
IKalvetPlugin *webKalvetPlugin();
void webLockDbHelper(const QSqlDatabase &db);
void webUnlockDbHelper();

namespace {

// Ties the shared DBHelper handle to a block, so an early return inside it still gives the handle
// back. The mutex behind it is not recursive: a second scope opened on the same thread while the
// first is alive would block for good, so keep the block down to the DBHelper call itself.
struct DbHelperScope
{
    explicit DbHelperScope(const QSqlDatabase &db) { webLockDbHelper(db); }
    ~DbHelperScope() { webUnlockDbHelper(); }
};

} // namespace

// DBHelper works on one process-wide handle: a worker sets its own connection and makes the
// calls that rely on it under this lock, and hands the handle back before it is released.
static QMutex dbHelperLock;

// Waits until no other worker holds the handle, then points DBHelper at this worker's connection.
// Setting it before the lock would switch the connection under a worker in the middle of its
// query. The same thread has to call webUnlockDbHelper() afterwards.
void webLockDbHelper(const QSqlDatabase &db)
{
    dbHelperLock.lock();
    DBHelper::setDatabase(db);
}

// The reset comes before the unlock. The other way round, a second worker could take the lock and
// set its connection in between, and the late reset would then take that connection away from it.
void webUnlockDbHelper()
{
    DBHelper::resetDatabase();
    dbHelperLock.unlock();
}

// The calculation plug-in the service loaded (one instance per process), for its funds repository.
IKalvetPlugin *webKalvetPlugin()
{
    // The lock covers both the search and the static pointer, so two workers asking at once load
    // the plug-in one after the other and share the result. The pointer is a QPointer: if the
    // object is destroyed it turns null and the next call searches again. A failed search is not
    // remembered either, so a later call repeats it, and its warning.
    static QMutex lock;
    static QPointer<QObject> instance;
    QMutexLocker locker(&lock);
    if (!instance) {
        QDir dir(QCoreApplication::applicationDirPath());
        // A set variable replaces the whole search path; without it the plugins folder next to the
        // executable is used.
        const QString override = qEnvironmentVariable("VIRTO_PLUGIN_DIR");
        if (!override.isEmpty())
            dir.setPath(override);
        else
            dir.cd(QStringLiteral("plugins"));
        // Both library suffixes are listed so that the same search works on Linux and Windows. The
        // loop below takes the first file whose object offers the interface.
        const QStringList files = dir.entryList({QStringLiteral("*Kalvet*.so"), QStringLiteral("*Kalvet*.dll")}, QDir::Files);
        for (const QString &file : files) {
            // The loader goes out of scope with each pass, but QPluginLoader does not unload a
            // library on destruction, so the instance stays valid. A file that fails to load gives
            // a null object, the cast of which is null as well, and the search goes on.
            QPluginLoader loader(dir.absoluteFilePath(file));
            QObject *object = loader.instance();
            if (qobject_cast<IKalvetPlugin *>(object)) {
                instance = object;
                break;
            }
        }
        if (!instance)
            qWarning("WebWorker: the calculation plug-in is not available in %s", qPrintable(dir.absolutePath()));
    }
    // Null when no plug-in was found. requestFundState() turns that into its answer for a check
    // that could not be made.
    return qobject_cast<IKalvetPlugin *>(instance.data());
}

namespace {

// Pads the request number with zeros to four digits for the titles: 7 gives 0007, while 12345
// stays whole, since the width is a minimum.
QString padded(uint rid)
{
    return QStringLiteral("%1").arg(rid, 4, 10, QLatin1Char('0'));
}

// One label and field pair in the two-column grid. The field is finished markup and goes in
// unescaped, so callers escape the values inside it. Both texts are set by one arg() call, so a
// percent sign and digit in the field's content is not taken for another placeholder.
QString formRow(const QString &label, const QString &field)
{
    return QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                          "<div class=\"col-sm-8 form-group\">%2</div></div>\n")
        .arg(label, field);
}

// Gives a model's colour role as a CSS colour name, whether the model returns a brush or a colour.
// An empty result means the role sets nothing, and the caller then leaves the CSS property out of
// the row's style.
QString colourName(const QVariant &v)
{
    if (v.canConvert<QBrush>()) {
        const QBrush b = v.value<QBrush>();
        return b.style() == Qt::NoBrush ? QString() : b.color().name();
    }
    if (v.canConvert<QColor>()) {
        const QColor c = v.value<QColor>();
        return c.isValid() ? c.name() : QString();
    }
    return QString();
}

} // namespace

// Flattens a record into the keys the form code reads. Numbers where 0 means none (rid, uid, aid,
// created, iid, doneTime) become null variants, so a reader can test isNull():
// htmlRequestsDetail() recognises a missing request by a null rid and an undecided one by a null
// aid. A negative doneTime is raised to 0 first and so ends up null too.
QVariantHash requestRecordToHash(const RequestRecord &r)
{
    auto orNull = [](quint32 v) { return v ? QVariant(v) : QVariant(); };
    return {{QStringLiteral("rid"), orNull(r.rid)},
            {QStringLiteral("type"), int(r.type)},
            {QStringLiteral("status"), r.status.isNull() ? QString() : QString(r.status)},
            {QStringLiteral("uid"), orNull(r.uid)},
            {QStringLiteral("from"), r.from},
            {QStringLiteral("to"), r.to},
            {QStringLiteral("reason"), r.reason},
            {QStringLiteral("aid"), orNull(r.aid)},
            {QStringLiteral("statement"), r.statement},
            {QStringLiteral("created"), orNull(r.created)},
            {QStringLiteral("iid"), orNull(r.iid)},
            {QStringLiteral("doneTime"), orNull(quint32(qMax(0, r.doneTime)))},
            {QStringLiteral("shift"), int(r.shift)}};
}

// The way back from the hash to a record. A missing or null entry reads as 0 or an empty text, so
// the nulls set by requestRecordToHash() return to 0. An empty status becomes N, the state of a
// new request; of a longer text just the first character counts.
RequestRecord requestRecordFromMap(const QVariantHash &m)
{
    RequestRecord r;
    r.rid = m.value(QStringLiteral("rid")).toUInt();
    r.type = m.value(QStringLiteral("type")).toUInt();
    const QString status = m.value(QStringLiteral("status")).toString();
    r.status = status.isEmpty() ? QLatin1Char('N') : status.at(0);
    r.uid = m.value(QStringLiteral("uid")).toUInt();
    r.from = m.value(QStringLiteral("from")).toUInt();
    r.to = m.value(QStringLiteral("to")).toUInt();
    r.reason = m.value(QStringLiteral("reason")).toString();
    r.aid = m.value(QStringLiteral("aid")).toUInt();
    r.statement = m.value(QStringLiteral("statement")).toString();
    r.created = m.value(QStringLiteral("created")).toUInt();
    r.iid = m.value(QStringLiteral("iid")).toUInt();
    r.doneTime = m.value(QStringLiteral("doneTime")).toInt();
    r.shift = quint16(m.value(QStringLiteral("shift")).toUInt());
    return r;
}

// ---------------------------------------------------------------------------------------------
// Repository and shared pieces

QString WebWorker::modelText(const QString &slovak) const
{
    // Translates a text that a model supplies at run time with the same t() as the literals. t()
    // takes a char pointer, hence the detour through UTF-8, which keeps the accented letters
    // intact.
    const QByteArray source = slovak.toUtf8();
    return t(source.constData());
}

// Gives a repository the worker's connection, acting user, mail settings and language. The
// repositories in this code, on the stack or the heap, all pass through here before their first
// use; one created without it would lack the connection.
void WebWorker::setupRequestsRepository(RequestsRepository *repo)
{
    // Capped before the cast to eight bits: a level of 256 would otherwise wrap to 0 and switch
    // the output off, while now it becomes 255.
    repo->debugLevel = quint8(qMin<int>(debugLevel, 255));
    repo->setDB(db);
    // The site's base address, not the request's: the request's query (the form token) went out
    // in the mails.
    if (requestUrl.isValid()) {
        QUrl base = requestUrl;
        base.setPath(pathPrefix);
        base.setQuery(QString());
        base.setFragment(QString());
        base.setUserInfo(QString());
        repo->setUrl(base);
    }
    repo->setGlobalEmail(globalEmail);
    repo->setRefuseOverlap(true);
    // An employee's session hands over a blank administrator record, so the repository does not
    // act in the name of whatever the member admin holds.
    repo->setActingAdmin(session.isAdmin ? admin : AdminRecord());
    // Its mails in the page's language, as the desktop's come in the desktop's.
    const bool translated = language != QLatin1String("SK") && loadedLanguage == language;
    // The translator is passed just when it is loaded for the page's language; with null the mails
    // keep the Slovak source texts, which is also the case for SK itself. The date format goes
    // along in either case.
    repo->setMailLanguage(translated ? &translator : nullptr, dateFormat(language));
}

// A heap copy for callers that hand the repository on to other methods. They release it with
// deleteLater() when done; being a child of the worker, it is destroyed with the worker at the
// latest. Simple reads use a repository on the stack instead.
RequestsRepository *WebWorker::createRequestsRepository()
{
    auto *repo = new RequestsRepository(this);
    setupRequestsRepository(repo);
    return repo;
}

// Number 0 skips the database and gives a blank request with a null rid. Callers compare the
// returned rid with the one they asked for, or test it for null, rather than rely on an error
// code.
QVariantHash WebWorker::loadRequest(uint rid)
{
    RequestsRepository repo;
    setupRequestsRepository(&repo);
    return requestRecordToHash(rid ? repo.getRequest(rid) : RequestRecord());
}

// Names the administrator as the login followed by the name in brackets, or as the bare login when
// no name is stored. A failed query and an unknown number both give an empty text. The result is
// not escaped; the caller does that.
QString WebWorker::dbAdminName(uint aid)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT login, name FROM admins WHERE aid = :aid"));
    q.bindValue(QStringLiteral(":aid"), aid);
    if (!q.exec() || !q.next())
        return QString();
    const QString login = q.value(0).toString();
    const QString name = q.value(1).toString();
    return name.isEmpty() ? login : QStringLiteral("%1 (%2)").arg(login, name);
}

// The right to a person's requests, shared by the pages and the form handlers. It is false in an
// employee's session. A system administrator passes without a look at uid, even for 0, so callers
// that need a real person test for 0 themselves.
bool WebWorker::handlesRequestsOf(uint uid) const
{
    return session.isAdmin && (admin.isSystemAdmin() || checkCurAdminUid(uid, true));
}

// Reads the stored shift plan of one person and day. The day has to be the timestamp of local
// midnight, since it is compared for equality; callers get it from startOfDay(). A missing row and
// a failed query both return a record with id 0, which callers take as no plan.
PlanRecord WebWorker::dbLoadPlan(uint uid, uint day)
{
    if (debugLevel)
        qDebug("WebWorker::dbLoadPlan(%u, %u)", uid, day);
    PlanRecord p;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT id, uid, day, flexi_entry, flexi_leave, fixed_entry, fixed_leave, fond, locked, shift, "
                             "cycitid, break_len, break_auto FROM plan WHERE uid = :uid AND day = :day AND del = 0 LIMIT 1"));
    q.bindValue(QStringLiteral(":uid"), uid);
    q.bindValue(QStringLiteral(":day"), day);
    if (!q.exec()) {
        if (q.lastError().type() != QSqlError::NoError)
            qCritical().noquote() << QStringLiteral("WebWorker::dbLoadPlan() - ERROR: \n") + q.lastError().text();
        return p;
    }
    if (!q.next())
        return p;
    // The values are read by position, so the order of the columns in the SELECT and of these
    // assignments has to change together.
    p.id = q.value(0).toUInt();
    p.uid = q.value(1).toUInt();
    p.day = q.value(2).toUInt();
    p.flexi_entry = q.value(3).toUInt();
    p.flexi_leave = q.value(4).toUInt();
    p.fixed_entry = q.value(5).toUInt();
    p.fixed_leave = q.value(6).toUInt();
    p.fond = q.value(7).toUInt();
    p.locked = q.value(8).toBool();
    p.shift = quint8(q.value(9).toUInt());
    p.cycitid = q.value(10).toUInt();
    p.break_len = q.value(11).toUInt();
    p.break_auto = q.value(12).toUInt();
    return p;
}

// Loads the group of the person for a month written as year times 100 plus month, so March 2024 is
// 202403. Callers without a particular day in mind pass 0. The returned value is complete before
// the scope's destructor releases the shared handle.
GroupRecord WebWorker::loadPersonGroup(uint uid, uint month)
{
    DbHelperScope scope(db);
    return DBHelper::loadGroup(uid, true, month);
}

namespace {

QString shiftTimes(quint32 flexiEntry, quint32 fixedEntry, quint32 fixedLeave, quint32 flexiLeave)
{
    // Lays the times out as fixed entry to fixed leave, with the flexible bounds in square
    // brackets around them. A flexible bound is shown only when it is set and really widens the
    // fixed one: entry 7:00 before a fixed 8:00 appears, while a flexible entry of 8:00 is left
    // out as a repetition.
    QString out = QStringLiteral("(");
    if (flexiEntry && flexiEntry < fixedEntry)
        out += QStringLiteral("[%1] ").arg(secsToTimeString(flexiEntry, 2, true));
    out += secsToTimeString(fixedEntry, 2, true) + QStringLiteral(" - ") + secsToTimeString(fixedLeave, 2, true);
    if (flexiLeave && flexiLeave > fixedLeave)
        out += QStringLiteral(" [%1]").arg(secsToTimeString(flexiLeave, 2, true));
    return out + QLatin1Char(')');
}

} // namespace

namespace {

// An offered option's value against the one to select: the same value, or a bare shift number.
bool shiftSelected(const QString &value, uint shiftNumber, const QString &selected)
{
    if (selected.isEmpty())
        return false;
    // A text with an underscore names the shift together with its weekday and has to match whole:
    // 2_5 does not select 2_0, though both are shift 2.
    if (selected.contains(QLatin1Char('_')))
        return value == selected;
    // A bare number comes from a stored request, which keeps the shift but not the weekday. 0
    // stands for no shift and selects nothing, and so does a text that is not a number.
    bool ok = false;
    const uint number = selected.toUInt(&ok);
    return ok && number != 0 && number == shiftNumber;
}

} // namespace

// Offers the shifts of the person's group, with option values of the form shift_weekday, which is
// also the key calculateHalfDayInterrupt() looks up in the group. A uid of 0 means the current
// person.
QString WebWorker::htmlShiftSelect(const QString &selected, const QString &elementId, bool readOnly, uint uid)
{
    if (!uid)
        uid = currentUid;
    const GroupRecord group = loadPersonGroup(uid, 0);
    const int dow = QDate::currentDate().dayOfWeek();
    QString options;
    bool marked = false;
    for (auto it = group.shiftRecords.constBegin(); it != group.shiftRecords.constEnd(); ++it) {
        const ShiftRecord &s = it.value();
        // Left out are shifts without a fund, numbers above the group's count of shifts and
        // entries for another weekday. An entry with weekday 0 holds for any day.
        if (s.fond == 0 || s.shift > group.shifts || (s.dow != 0 && s.dow != dow))
            continue;
        const QString value = QStringLiteral("%1_%2").arg(s.shift).arg(s.dow);
        // A bare shift number can match two entries, say 2_0 and 2_3. The flag lets the first one
        // win, so that at most one option is marked as selected.
        const bool isSelected = !marked && shiftSelected(value, s.shift, selected);
        marked = marked || isSelected;
        options += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                       .arg(value, isSelected ? QStringLiteral("selected") : QString(),
                            Web::esc(QStringLiteral("%1.  %2 %3 %4")
                                         .arg(s.shift)
                                         .arg(shiftTimes(s.flexi_entry, s.fixed_entry, s.fixed_leave, s.flexi_leave),
                                              t("fond"), secsToTimeString(s.fond, 2, false))));
    }
    // The select is required only when it has options: a required select without any could not be
    // satisfied, and the browser would hold the whole form back.
    return QStringLiteral("<select class=\"form-control\" name=\"shift\" %1 %2 %3>\n%4</select>")
        .arg(elementId.isEmpty() ? QString() : QStringLiteral("id=\"%1\"").arg(Web::esc(elementId)),
             readOnly ? QStringLiteral("readonly") : QString(), options.isEmpty() ? QString() : QStringLiteral("required"),
             options);
}

// Gives the shift select for one day, in two uses: with raw set, the complete HTTP reply for the
// form's script, otherwise the bare markup for the form as it is first drawn. A stored plan row
// decides alone and gives a single option; without one, or with an unreadable day, the group's
// shifts are offered. Without a person the raw use answers 404 and the other one is empty.
QByteArray WebWorker::htmlShiftsCallback(const QString &day, bool raw, const QString &selected, bool readOnly, uint uid)
{
    if (debugLevel)
        qDebug("WebWorker::htmlShiftsCallback(%s)", qPrintable(day));
    if (!uid)
        uid = currentUid;
    if (!uid)
        return raw ? QByteArrayLiteral("HTTP/1.1 404 Not found\r\n\r\n") : QByteArray();
    QByteArray out;
    if (raw)
        out = "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=\"utf-8\"\r\nCache-Control: no-cache\r\n\r\n";
    const QDate date = QDate::fromString(day, QStringLiteral("yyyy-MM-dd"));
    const PlanRecord plan = date.isValid() ? dbLoadPlan(uid, uint(date.startOfDay().toSecsSinceEpoch())) : PlanRecord();
    if (plan.id) {
        // The planned shift is written with weekday 0, so plan shift 2 gives the value 2_0. The
        // group need not have that key: both requestFormPeriod() and calculateHalfDayInterrupt()
        // look for the plan row before they turn to the group's shifts.
        const QString value = QStringLiteral("%1_0").arg(plan.shift);
        const QString mark = plan.shift == 255 ? QStringLiteral("UD") : QStringLiteral("P%1.").arg(plan.shift);
        out += QStringLiteral("<select class=\"form-control\" name=\"shift\" required %1>\n"
                              "      <option value=\"%2\" %3>%4</option>\n</select>")
                   .arg(readOnly ? QStringLiteral("readonly") : QString(), value,
                        shiftSelected(value, plan.shift, selected) ? QStringLiteral("selected") : QString(),
                        Web::esc(QStringLiteral("%1  %2 %3 %4")
                                     .arg(mark, shiftTimes(plan.flexi_entry, plan.fixed_entry, plan.fixed_leave, plan.flexi_leave),
                                          t("fond"), secsToTimeString(plan.fond, 2, false))))
                   .toUtf8();
    } else {
        out += htmlShiftSelect(selected, QString(), readOnly, uid).toUtf8();
    }
    return out;
}

// The page's date in its language.
QString WebWorker::dateFormat(const QString &language)
{
    // Compared without regard to case. SK and a language not named here share the last format, the
    // one with blanks after the dots; the request list replaces those blanks to keep a date on one
    // line.
    if (language.compare(QLatin1String("EN"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("dd/MM/yyyy");
    if (language.compare(QLatin1String("DE"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("dd.MM.yyyy");
    return QStringLiteral("d. M. yyyy");
}

namespace {

// The model's picture of an interruption type as an 18 x 18 PNG image and a blank; empty
// without a picture.
QString pictureTag18(const QVariant &decoration)
{
    const QIcon icon = decoration.value<QIcon>();
    if (icon.isNull())
        return QString();
    // An icon need not hold a picture of exactly this size: QIcon does not enlarge a smaller one,
    // and a high-density screen setting can give a larger one. The scaling below brings both to 18
    // x 18, so the rows of the list line up.
    QImage image = icon.pixmap(18, 18).toImage();
    if (image.isNull())
        return QString();
    if (image.size() != QSize(18, 18))
        image = image.scaled(18, 18, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return Web::pngTag(image);
}

} // namespace

// Collects what is left in the person's funds, keyed by the interruption type's number, as
// finished coloured markup. The text is escaped here, so htmlInterSelect() may insert it as it is.
// Without a person the map is empty.
QMap<uint, QString> WebWorker::loadFundStatuses(uint uid)
{
    if (debugLevel > 1)
        qDebug("WebWorker::loadFundStatuses(uid: %u) ", uid);
    QMap<uint, QString> out;
    if (!uid)
        return out;
    FundsStatusModel model;
    model.mUid = uid;
    // The status is asked for as of December of the current year, in 2024 as 202412.
    // requestFundState() uses the same month form, but with the year in which the request begins.
    model.mMonth = uint(QDate::currentDate().year() * 100 + 12);
    model.setDatabase(db);
    model.refresh();
    for (int row = 0; row < model.rowCount(); ++row) {
        QColor colour;
        uint iid = 0;
        // valueText() also fills in the colour and the type's number. A row with an empty text has
        // no balance to show and is passed over.
        if (model.valueText(&colour, row, &iid).isEmpty())
            continue;
        // The value and its unit in the page's language; an hour fund with seconds when this
        // request shows them.
        const QModelIndex value = model.index(row, FundsStatusModel::ColValue);
        // Unit 1 marks a fund in hours. Its raw value is formatted here from seconds, because the
        // display text of the model would not follow this request's showSecs; other units keep the
        // model's own text.
        const bool hours = model.index(row, FundsStatusModel::ColUnit).data(Qt::EditRole).toInt() == 1;
        const QString valueText = hours ? secsToTimeString(value.data(Qt::EditRole).toLongLong(), showSecs ? 3 : 2, false)
                                        : value.data().toString();
        const QString text = QStringLiteral("%1 (%2)").arg(valueText,
                                                          modelText(model.index(row, FundsStatusModel::ColUnit).data().toString()));
        out.insert(iid, QStringLiteral("<span style=\"color: %1;\">%2</span>")
                            .arg(colour.isValid() ? colour.name() : QStringLiteral("#000000"), Web::esc(text)));
    }
    return out;
}

// Builds the select of interruption types, with the person's fund balances in the texts. When
// segment is given, it returns the longest segment number the selected type allows, or -1 if the
// type is not in the list. With uid 0 neither the person's restriction nor the balances are
// applied.
QString WebWorker::htmlInterSelect(uint selected, bool requestOnly, bool disabled, int *segment, const QString &id, uint uid)
{
    ComboModelInters model(false);
    model.setDB(db);
    model.setRequestOnly(requestOnly);
    // The person's restriction has to be set before refresh() reads the rows. The scope ends right
    // after the DBHelper call, so the shared handle is free again while the list is loaded.
    if (uid) {
        DbHelperScope scope(db);
        model.setNoRequest(DBHelper::getOnlyRequest4Person(uid));
    }
    model.refresh();
    if (segment)
        *segment = -1;
    const QMap<uint, QString> funds = uid ? loadFundStatuses(uid) : QMap<uint, QString>();
    QString out = QStringLiteral("<select class=\"form-control\" name=\"iid\" required %1 %2>\n")
                      .arg(disabled ? QStringLiteral("disabled") : QString(),
                           id.isEmpty() ? QString() : QStringLiteral("id=\"%1\"").arg(Web::esc(id)));
    const QSqlRecord rec = model.record();
    const int colIid = rec.indexOf(QStringLiteral("iid"));
    const int colRequest = rec.indexOf(QStringLiteral("request"));
    for (int row = 0; row < model.rowCount(); ++row) {
        const uint iid = model.data(model.index(row, colIid)).toUInt();
        // One number packs two facts: the two lowest bits are the kind of request and the bits
        // from the fifth upwards the highest segment allowed. For example 33 is 32 + 1, so the
        // kind is 1 and the segment limit 2, which permits whole days, half days and a time range.
        const int request = model.data(model.index(row, colRequest)).toInt();
        if (segment && iid == selected)
            *segment = request >> 4;
        QString text = Web::esc(model.data(model.index(row, 0)).toString());
        if (funds.contains(iid))
            text += t(" - zostatok: %1").arg(funds.value(iid));
        // data-request: the type may be requested (a person of a request-only branch takes it
        // through requests alone).
        out += QStringLiteral("      <option value=\"%1\" data-type=\"%2\" data-segment=\"%3\" data-request=\"%6\" %4>%5</option>\n")
                   .arg(iid).arg(request & 3).arg(request >> 4)
                   .arg(iid == selected ? QStringLiteral("selected") : QString(), text)
                   .arg(request > 0 ? 1 : 0);
    }
    return out + QStringLiteral("</select>");
}

// The complete HTTP reply with the types of one person, for the form's script when another person
// is chosen. An employee gets just his own list, an administrator that of people whose requests he
// decides. Uid 0 and a person out of reach give the same 404.
QByteArray WebWorker::htmlIntersCallback(uint uid, bool requestOnly)
{
    if (debugLevel)
        qDebug("WebWorker::htmlIntersCallback(%u)", uid);
    const bool allowed = uid && (session.isAdmin ? handlesRequestsOf(uid) : uid == currentUid);
    if (!allowed)
        return QByteArrayLiteral("HTTP/1.1 404 Not found\r\n\r\n");
    return "HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=\"utf-8\"\r\nCache-Control: no-cache\r\n\r\n"
           + htmlInterSelect(0, requestOnly, false, nullptr, QString(), uid).toUtf8();
}

// The select of people in the request form. It works on the worker's one people model and changes
// its filter, which stays changed for later users of the model in the same request. The refresh
// has to follow the filter to have an effect on the rows.
QString WebWorker::htmlPersonSelect(uint selected, bool disabled, bool requestOnly)
{
    ComboModelPeople &people = *(peopleModel ? peopleModel : setupPeopleModel());
    people.setRequestPeopleOnly(requestOnly);
    people.refresh(true);
    QString out = QStringLiteral("<select class=\"form-control\" title=\"%1\" name=\"uid\" id=\"personSel\" %2>\n")
                      .arg(t("Zamestnanec"), disabled ? QStringLiteral("disabled") : QString());
    for (int row = 0; row < people.rowCount(); ++row) {
        const uint uid = people.uidAt(row);
        const QString text = uid ? people.data(people.index(row, 0)).toString()
                                 : QStringLiteral(" %1 ").arg(t("- všetci -"));
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(uid).arg(uid == selected ? QStringLiteral("selected") : QString(), Web::esc(text));
    }
    return out + QStringLiteral("    </select>");
}

// The select of states, used in two places: the filter adds the row for all states, the request
// form shows the state disabled. The option values are the letters stored with the request.
QString WebWorker::htmlRequestStatusSelect(const QString &status, bool disabled, bool allRow) const
{
    QString out = QStringLiteral("<select class=\"form-control\" title=\"%1\" name=\"status\" id=\"statusSel\" %2>\n")
                      .arg(t("Stav"), disabled ? QStringLiteral("disabled") : QString());
    // The row for all states is marked for a null text or a dash. An empty but non-null text would
    // mark nothing, which is why htmlRequestsPage() turns an empty status into a dash before it
    // builds the filter.
    if (allRow)
        out += QStringLiteral("      <option value=\"-\" %1>%2</option>\n")
                   .arg(status.isNull() || status == QLatin1String("-") ? QStringLiteral("selected") : QString(),
                        t("- všetky -"));
    const QList<QPair<QString, QString>> states = {{QStringLiteral("N"), t("Nová")},
                                                   {QStringLiteral("A"), t("Potvrdená")},
                                                   {QStringLiteral("D"), t("Zamietnutá")},
                                                   {QStringLiteral("S"), t("Stornovaná")}};
    for (const auto &s : states)
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(s.first, status == s.first ? QStringLiteral("selected") : QString(), s.second);
    return out + QStringLiteral("    </select>");
}

QString WebWorker::htmlRequestsFilterForm(uint uid, const QString &status)
{
    QString form = QStringLiteral("<form id=\"requestsfilterform\" name=\"requestsfilter\" action=\"%1/tarvo/requests\" method=\"post\">\n"
                                  "    <div class=\"row\">\n")
                       .arg(pathPrefix);
    // An employee sees his own requests alone and gets no choice of person. His post then has no
    // rUid, which processRequestsFilter() reads as 0.
    if (session.isAdmin) {
        // The administrator's people as the request set the model up.
        ComboModelPeople &people = *(peopleModel ? peopleModel : setupPeopleModel());
        form += QStringLiteral("<div class=\"col-md-5 col-sm-7 col-xs-12\"><div class=\"input-group\"><span class=\"input-group-addon\" id=\"baddon1\">%1</span>"
                               "    <select class=\"form-control\"  title=\"%1\" name=\"rUid\" id=\"personSel\">")
                    .arg(t("Zamestnanec"));
        form += QStringLiteral("      <option value=\"0\" %1>%2</option>\n")
                    .arg(uid == 0 ? QStringLiteral("selected") : QString(), t("- všetci -"));
        for (int row = 0; row < people.rowCount(); ++row) {
            const uint u = people.uidAt(row);
            form += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                        .arg(u).arg(u == uid ? QStringLiteral("selected") : QString(),
                                    Web::esc(people.data(people.index(row, 0)).toString()));
        }
        form += QStringLiteral("    </select></div></div>");
    }
    form += QStringLiteral("<div class=\"col-md-4 col-sm-4 col-xs-12\"><div class=\"input-group\"><span class=\"input-group-addon\" id=\"baddon2\">%1</span>")
                .arg(t("Stav"));
    form += htmlRequestStatusSelect(status, false, true);
    form += QStringLiteral("    </div></div>    <div class=\"col-md-2 col-sm-4 col-xs-6\">      <button class=\"btn btn-sm btn-info\"  id=\"rBut\" type=\"submit\" name=\"apply\">%1</button></div>\n"
                           "    </div>\n    <input type=\"hidden\" name=\"formName\" value=\"requestsFilter\"></form>\n")
                .arg(t("Potvrdiť"));
    return QStringLiteral("<div class=\"row filter\"><div class=\"col-md-12 col-xs-12\">%1</div></div>\n").arg(form);
}

// Takes the filter from the post. It is false when neither of the two fields was sent. A missing
// or unreadable person becomes 0, the value of the row for all people, and a missing status a null
// text, which the list treats as all states.
bool WebWorker::processRequestsFilter(const QMap<QString, QString> &posted, QVariantHash &filter)
{
    if (!posted.contains(QStringLiteral("rUid")) && !posted.contains(QStringLiteral("status")))
        return false;
    filter.insert(QStringLiteral("uid"), posted.value(QStringLiteral("rUid")).toUInt());
    filter.insert(QStringLiteral("status"), posted.value(QStringLiteral("status")));
    return true;
}

QString WebWorker::htmlSegmentSelect(int allowed, const QString &id, int selected, bool disabled) const
{
    QString out = QStringLiteral("<select class=\"form-control\" name=\"segment\" required %1 %2>\n")
                      .arg(id.isEmpty() ? QString() : QStringLiteral("id=\"%1\"").arg(Web::esc(id)),
                           disabled ? QStringLiteral("disabled") : QString());
    const QStringList labels = {t("celý deň"), t("pol dňa"), t("časový rozsah")};
    // Segments are ordered from whole days (0) over half a day (1) to a time range (2), and
    // allowed is the highest one open. With allowed 1 the first two can be chosen and the time
    // range is disabled; with -1, an unknown type, all three are disabled.
    for (int i = 0; i < 3; ++i) {
        // A request shown read-only keeps its own segment, whatever its type allows today: it was
        // shown with another one.
        const bool off = i > allowed && !(disabled && i == selected);
        const QString attr = off ? QStringLiteral("disabled") : i == selected ? QStringLiteral("selected") : QString();
        out += QStringLiteral("      <option value=\"%1\" id=\"timeSegment%1\" %2>%3</option>\n").arg(i).arg(attr, labels.at(i));
    }
    return out + QStringLiteral("</select>");
}

// Finds the highest segment a type allows the person, or -1 if the form does not offer him the
// type. The model is set up exactly as in htmlInterSelect() for requests; keep the two alike, or
// the handler refuses what the form offers, or accepts what it does not.
int WebWorker::requestSegmentLimit(uint iid, uint uid)
{
    // The types the request form offers the person, as the select lists them.
    ComboModelInters model(false);
    model.setDB(db);
    model.setRequestOnly(true);
    if (uid) {
        DbHelperScope scope(db);
        model.setNoRequest(DBHelper::getOnlyRequest4Person(uid));
    }
    model.refresh();
    const QSqlRecord rec = model.record();
    const int colIid = rec.indexOf(QStringLiteral("iid"));
    const int colRequest = rec.indexOf(QStringLiteral("request"));
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row, colIid)).toUInt() == iid)
            return model.data(model.index(row, colRequest)).toInt() >> 4;
    return -1;
}

// True when the group has a reference fund that counts for the whole day and is above zero.
// Without it whole and half days can be worked out only from a shift, so the form and
// requestFormPeriod() both ask here.
bool WebWorker::personHasDayFund(uint uid)
{
    const GroupRecord group = loadPersonGroup(uid, 0);
    return group.refFund && group.refFundAllDay && group.refFundValue > 0;
}

QString WebWorker::htmlShiftHalfSelect(int selected, bool disabled) const
{
    QString out = QStringLiteral("<select class=\"form-control\" name=\"shiftHalf\" required %1>\n")
                      .arg(disabled ? QStringLiteral("disabled") : QString());
    const QStringList labels = {t("prvá polovica"), t("druhá polovica")};
    // The halves are numbered from 1, hence the shifted index into the labels. The handlers read a
    // number above 1 as the second half.
    for (int i = 1; i <= 2; ++i)
        out += QStringLiteral("      <option value=\"%1\" %2>%3</option>\n")
                   .arg(i).arg(i == selected ? QStringLiteral("selected") : QString(), labels.at(i - 1));
    return out + QStringLiteral("</select>");
}

// Works out the start and end of half a working day. The plan row or the chosen shift gives the
// hours, the type's duration attribute decides how long the full day is, and the half is cut from
// a block of that length centred in the fixed hours. It works for currentUid, so a caller acting
// for someone else has to set that first.
bool WebWorker::calculateHalfDayInterrupt(const QDate &day, const QString &shiftKey, uint half, uint iid, uint &from,
                                          uint &to, uchar &shiftNo)
{
    if (debugLevel)
        qDebug("WebWorker::calculateHalfDayInterrupt()");
    // Cleared before the first check, so a failed call leaves the period at 0. requestFormPeriod()
    // relies on this: it ignores the return value and tests the times.
    from = to = 0;
    shiftNo = 0;
    if (!day.isValid() || !currentUid)
        return false;
    const qint64 dayStart = day.startOfDay().toSecsSinceEpoch();
    PlanRecord plan = dbLoadPlan(currentUid, uint(dayStart));
    const GroupRecord group = loadPersonGroup(currentUid, uint(day.year() * 100 + day.month()));
    quint8 durat = 0;
    bool weekend = false;
    {
        RequestsRepository repo;
        setupRequestsRepository(&repo);
        repo.dbGetInterAttrDurat(iid, durat, weekend);
    }
    // The stored plan row, else the chosen shift of the group; a leave before the entry is on the
    // next day (the day may have 23 or 25 hours).
    PlanRecord work;
    if (plan.id) {
        work = plan;
    } else {
        // Without a chosen shift the group's first shift of the day: zero times put the half day
        // at noon, off the hours the person works.
        QString key = shiftKey;
        // The key names shift 1 of the group, with the weekday when the group's type is set and 0
        // otherwise. On a Wednesday that gives 1_3 or 1_0.
        if (key.isEmpty())
            key = QStringLiteral("1_%1").arg(group.type ? day.dayOfWeek() : 0);
        const ShiftRecord s = group.shiftRecords.value(key);
        work.shift = uchar(s.shift ? s.shift : 1);
        work.fond = s.fond;
        work.flexi_entry = s.flexi_entry;
        work.flexi_leave = s.flexi_leave;
        work.fixed_entry = s.fixed_entry;
        work.fixed_leave = s.fixed_leave;
    }
    // A night shift ends on the following day: with an entry at 79200 (22:00) and a leave at 21600
    // (6:00), a day of 86400 seconds moves the leave to 108000 and the window is 28800, eight
    // hours. Without this step the leave would lie before the entry and the fixed hours would be
    // ignored.
    const quint32 dayLength = quint32(tsNextDayStart(dayStart) - dayStart);
    if (work.flexi_leave < work.flexi_entry)
        work.flexi_leave += dayLength;
    if (work.fixed_leave < work.fixed_entry)
        work.fixed_leave += dayLength;
    const qint64 reference = (group.refFund && group.refFundAllDay) ? group.refFundValue : 0;
    const bool fixedWindow = work.fixed_entry < work.fixed_leave;
    qint64 length = 0;
    // The length of the full day by the duration attribute: 2 takes the shift's fund, 1 the fixed
    // hours as long as they form a window, and otherwise the group's reference fund counts, or the
    // shift's fund if there is no reference.
    if (durat == 2)
        length = work.fond;
    else if (durat == 1 && fixedWindow)
        length = qint64(work.fixed_leave) - work.fixed_entry;
    else
        length = (reference != 0 || work.fond == 0) ? reference : qint64(work.fond);
    qint64 start = 0;
    if (durat == 1) {
        start = work.fixed_entry;
    } else {
        // 43200 is noon, the centre for a shift without fixed hours. If the window is shorter than
        // the length, the centre moves so that the block begins at the fixed entry.
        qint64 centre = 43200;
        if (fixedWindow) {
            const qint64 window = qint64(work.fixed_leave) - work.fixed_entry;
            centre = work.fixed_entry + (window < length ? length / 2 : window / 2);
        }
        // For hours of 8:00 to 16:30 and a reference of 7.5 hours the centre is 12:15, so the
        // block starts 3:45 earlier, at 8:30. The first half is then 8:30 to 12:15 and the second
        // 12:15 to 16:00. The lower bound of 0 keeps a long block from starting on the previous
        // day.
        start = qMax<qint64>(0, centre - length / 2);
    }
    shiftNo = work.shift;
    // Fails on a zero length (a shift the group lacks, no fund, no reference): such a half day
    // was stored as shift 1 of no time; the caller refuses it.
    if (length <= 0)
        return false;
    // Integer division drops the odd second of an uneven length, so both halves are equally long
    // and the second starts exactly where the first ends.
    const qint64 halfLength = length / 2;
    from = uint(dayStart + start + (half >= 2 ? halfLength : 0));
    to = uint(qint64(from) + halfLength);
    return true;
}

// Tells whether the request would push a fund below zero: 1 when it may go on, 0 when the fund
// would be negative, -1 when the check could not be made. dbSaveRequest() and the approval both go
// on only with 1. Types without the rule against negative funds return 1 before anything is
// calculated.
short WebWorker::requestFundState(RequestsRepository *repo, const RequestRecord &rec, const char *caller)
{
    QVariantList items;
    {
        DbHelperScope scope(db);
        if (!DBHelper::getNoNegaive4Inter(rec.iid))
            return 1;
    }
    // A preview only reads: false means no day books anything.
    repo->makeAttenDataFromRequest(rec, false, &items);
    // Nothing would be written, so no fund can go below zero: the close says why it books nothing.
    if (items.isEmpty())
        return 1;
    IKalvetPlugin *plugin = webKalvetPlugin();
    // Without the plug-in the pointer is null and the answer is -1, not 1: a balance that nobody
    // could check stops the request. The unique_ptr owns the repository and deletes it on each way
    // out.
    std::unique_ptr<FundsRepository> funds(plugin ? plugin->newFundsRepository(false, nullptr) : nullptr);
    if (!funds)
        return -1;
    funds->setDebugLevel(uchar(qMin<int>(debugLevel, 255)));
    funds->setDatabase(db, false);
    funds->init();
    // The year comes from the first day of the request. A request from 30 December to 2 January is
    // therefore checked against the December of the year in which it begins.
    const int year = QDateTime::fromSecsSinceEpoch(rec.from).date().year();
    int balance = 0;
    // A false result is treated like a negative balance and refuses the request. A balance of
    // exactly 0 is allowed, as the last line shows.
    if (!funds->getFundStatus4AttenData(items, uint(year * 100 + 12), balance))
        return 0;
    if (debugLevel > 1)
        qDebug("WebWorker::%s() fund status for %u: %i", caller, rec.uid, balance);
    return balance >= 0 ? 1 : 0;
}

// ---------------------------------------------------------------------------------------------
// Pages

bool WebWorker::dispatchRequestForms()
{
    // Runs the handler of a posted form. True means the post is finished and the page it names is
    // to be shown. False means there was no form to handle or it was refused; postData then stays
    // filled, which the form needs to show the input again and the list needs to read its filter.
    tplValues.insert(QStringLiteral("title"), t("Žiadanky"));
    const QString formName = postData.value(QStringLiteral("formName"));
    if (method != QLatin1String("POST") || formName.isEmpty())
        return false;
    // Loaded before the handler runs, because setupRequestsRepository() passes the address on to
    // the repository that a handler creates.
    loadGlobalEmail();
    const WebWriteRoute *route = WebRoutes::find(WebWriteRoute::Requests, formName);
    QString lng = language;
    if (!route || !route->handler(*this, lng))
        return false;
    // The page named by the form, within this site and tenant.
    QString url = postData.value(QStringLiteral("url"));
    // The test includes the slash after the prefix: with the prefix /site the address
    // /site/tarvo/requests/5 is shortened to /tarvo/requests/5, while /site2/tarvo keeps its
    // start.
    if (!pathPrefix.isEmpty() && url.startsWith(pathPrefix + QLatin1Char('/')))
        url = url.mid(pathPrefix.size());
    url = Web::localPath(url, QStringLiteral("/tarvo/requests"));
    // The path members are rebuilt from the new address, without its query, so that the page drawn
    // next is the one the form named and not the one it was posted to.
    splitUrlPath(url.section(QLatin1Char('?'), 0, 0), parts);
    currentPath = parts.join(QLatin1Char('/'));
    // Emptied after a finished post; otherwise the page shown next would take the old fields for
    // new input.
    postData.clear();
    return true;
}

void WebWorker::requestsShifts()
{
    // The shifts of the person the form names: an administrator's own people only.
    const QString asked = QUrlQuery(requestUrl).queryItemValue(QStringLiteral("uid"));
    uint uid = asked.isEmpty() ? currentUid : asked.toUInt();
    // An employee his own; an administrator the people whose requests he decides, or the person
    // he has chosen when he may read the attendance (the plan shows that person's shifts).
    const bool chosenReadable = uid == currentUid && (admin.isSystemAdmin() || (admin.perms & 2));
    // A refusal is carried as uid 0, which the next step answers with 404. A uid that is not a
    // number becomes 0 as well and takes the same way.
    if (session.isAdmin ? !(handlesRequestsOf(uid) || chosenReadable) : uid != currentUid)
        uid = 0;
    // The fourth path segment is the day. If it is missing, the text is empty, the date invalid,
    // and the reply offers the group's shifts.
    rawResponse = uid ? htmlShiftsCallback(parts.value(3), true, QString(), false, uid)
                      : QByteArrayLiteral("HTTP/1.1 404 Not found\r\n\r\n");
}

void WebWorker::requestsInters()
{
    rawResponse = htmlIntersCallback(parts.value(3).toUInt(), true);
}

// Hands the posted fields to the form as its values. On a first visit there are none, and an edit
// then loads the stored request; after a refused post they bring back what the user typed.
void WebWorker::requestsForm()
{
    QVariantMap values;
    for (auto it = postData.constBegin(); it != postData.constEnd(); ++it)
        values.insert(it.key(), it.value());
    tplValues.insert(QStringLiteral("body"), htmlRequestForm(parts.value(2), parts.value(3), values));
}

// The last path segment is the letter of the decision. The links use small letters, as in /a,
// while the checks compare capitals, hence the conversion.
void WebWorker::requestsDecision()
{
    tplValues.insert(QStringLiteral("body"), htmlRequestStatementForm(parts.value(2).toUInt(), parts.value(3).toUpper()));
}

void WebWorker::requestsDetail()
{
    tplValues.insert(QStringLiteral("body"), htmlRequestsDetail(parts.value(2).toUInt()));
}

void WebWorker::requestsList()
{
    tplValues.insert(QStringLiteral("body"), htmlRequestsPage());
}

// Draws the list with its filter, the button for a new request and the legend of states. A first
// visit shows the new requests alone. An administrator's list is restricted by his number, an
// employee's by his uid; a session with neither gets the headings and no rows, because the model
// is not read.
QString WebWorker::htmlRequestsPage()
{
    if (debugLevel)
        qDebug("WebWorker::htmlRequestsPage()");
    tplValues.insert(QStringLiteral("page-description"), t("Zoznam žiadaniek"));
    RequestsModel model;
    model.setDatabase(db);
    QString status = QStringLiteral("N");
    uint filterUid = 0;
    if (postData.value(QStringLiteral("formName")) == QLatin1String("requestsFilter")) {
        QVariantHash filter;
        if (processRequestsFilter(postData, filter)) {
            filterUid = filter.value(QStringLiteral("uid")).toUInt();
            status = filter.contains(QStringLiteral("status")) ? filter.value(QStringLiteral("status")).toString()
                                                               : QStringLiteral("N");
        } else {
            qWarning("WebWorker::htmlRequestsPage() - processRequestsFilter() return FALSE!");
        }
    }
    // A person outside the administrator's people lists nothing.
    if (session.isAdmin && filterUid && !handlesRequestsOf(filterUid))
        filterUid = 0;
    // The dash of the filter's row for all states becomes a null text, which sets no state on the
    // model.
    model.setStatus(status == QLatin1String("-") ? QString() : status);
    bool query = false;
    if (session.isAdmin) {
        // The restriction by administrator goes in beside the chosen person. That matters for a
        // filterUid of 0, which stands both for the row of all people and for a person rejected
        // just above. Both settings have to be made before refresh().
        model.setRestrictedAid(admin.isSystemAdmin() ? 0 : admin.aid);
        model.setUid(filterUid);
        query = true;
    } else if (currentUid) {
        model.setUid(currentUid);
        query = true;
    }
    if (query)
        model.refresh();
    // Column 0 holds the request's number, which becomes the id of the table row and not a cell.
    // The column of people appears only for administrators, since an employee's rows are all his
    // own.
    QList<int> columns;
    for (int c = 1; c <= RequestsModel::ColStatement; ++c)
        if (c != RequestsModel::ColPerson || session.isAdmin)
            columns << c;
    QString table = QStringLiteral("<table id=\"requests\" class=\"grid fullWidth clickable\">\n<thead><tr>");
    for (int c : columns)
        table += QStringLiteral("<td>%1</td>").arg(Web::esc(modelText(model.headerData(c, Qt::Horizontal).toString())));
    table += QStringLiteral("</tr></thead>\n<tbody>\n");
    for (int row = 0; query && row < model.rowCount(); ++row) {
        const QModelIndex first = model.index(row, 0);
        QString style;
        const QString fg = colourName(model.data(first, Qt::ForegroundRole));
        const QString bg = colourName(model.data(first, Qt::BackgroundRole));
        if (!fg.isEmpty())
            style += QStringLiteral("color: %1;").arg(fg);
        if (!bg.isEmpty())
            style += QStringLiteral("background-color: %1;").arg(bg);
        const uint rid = model.data(first).toUInt();
        table += QStringLiteral("<tr id=\"%1\" style=\"%2\">").arg(rid).arg(style);
        for (int c : columns) {
            const QModelIndex idx = model.index(row, c);
            QString cell = model.data(idx).toString();
            if (c == RequestsModel::ColType) {
                // The type text is joined from several parts, and the joined text has no
                // translation of its own. Each part is translated alone and the separator put
                // back.
                QStringList words = cell.split(QStringLiteral(" | "));
                for (QString &w : words)
                    w = modelText(w);
                cell = words.join(QStringLiteral(" | "));
            } else if (c == RequestsModel::ColStatus) {
                cell = modelText(cell);
            } else if (c == RequestsModel::ColFrom || c == RequestsModel::ColTo || c == RequestsModel::ColCreated
                       || c == RequestsModel::ColDoneTime) {
                // One form of date in every column, in the page's language; whole-day bounds
                // without their time.
                const QVariant raw = model.data(idx, Qt::EditRole);
                // The type holds the segment from bit 4 upwards, so a value up to 15 means segment
                // 0, whole days. A type of 17 is a half day and keeps its times.
                const bool wholeDay = (c == RequestsModel::ColFrom || c == RequestsModel::ColTo)
                                      && model.index(row, RequestsModel::ColType).data(Qt::EditRole).toUInt() <= 15;
                // An unset time is 0 or null; left to the conversion it would show as a day in
                // January 1970, so the cell stays empty.
                cell = raw.isNull() || raw.toLongLong() <= 0
                           ? QString()
                           : QDateTime::fromSecsSinceEpoch(raw.toLongLong())
                                 .toString(dateFormat(language) + (wholeDay ? QString() : QStringLiteral(" hh:mm")));
            }
            QString title;
            if (c == RequestsModel::ColReason || c == RequestsModel::ColStatement) {
                // A long text ends at a word, the whole text in its tool tip.
                const QString full = model.data(idx, Qt::EditRole).toString();
                if (full != cell) {
                    // The model's shortened text ends with a blank and three dots, four characters
                    // that are not part of the original. Without them the length tells how much of
                    // the full text was shown.
                    const int shown = cell.endsWith(QLatin1String(" ...")) ? int(cell.size()) - 4 : int(cell.size());
                    QString cut = full.left(shown);
                    const int blank = int(cut.lastIndexOf(QRegularExpression(QStringLiteral("\\s"))));
                    // The cut goes back to the last blank, but only if more than half of the text
                    // remains: with 20 characters shown, a blank at 15 cuts there, one at 6 leaves
                    // the word broken. If the next character of the full text is a blank, the cut
                    // already falls at the end of a word.
                    if (blank > shown / 2 && !full.at(shown).isSpace())
                        cut.truncate(blank);
                    cell = cut.trimmed() + QStringLiteral(" …");
                    title = full;
                }
            }
            // Escaped before the fixed blanks and the picture are added; afterwards it would turn
            // that markup into visible text. The tool tip is escaped separately when the cell is
            // written.
            cell = Web::esc(cell);
            // A date stays on its line; a time beside it may wrap.
            if (c == RequestsModel::ColFrom || c == RequestsModel::ColTo || c == RequestsModel::ColCreated
                || c == RequestsModel::ColDoneTime)
                cell.replace(QStringLiteral(". "), QStringLiteral(".&nbsp;"));
            if (c == RequestsModel::ColInter)
                cell = pictureTag18(model.data(idx, Qt::DecorationRole)) + cell;
            table += title.isEmpty() ? QStringLiteral("<td>%1</td>").arg(cell)
                                     : QStringLiteral("<td title=\"%1\">%2</td>").arg(Web::esc(title), cell);
        }
        // A plain link for browsers without scripts. With scripts a click on the row opens the
        // request by the row's id, and the page's script hides this column.
        table += QStringLiteral("<td class=\"no-js\"><a href=\"%1/tarvo/requests/%2\"><i class=\"fa fa-search\"></i></a></td></tr>\n")
                     .arg(pathPrefix).arg(rid);
    }
    table += QStringLiteral("</tbody></table>\n");
    // Offered to every session; the form and its post check who may file one.
    const QString button = QStringLiteral("<a class=\"btn btn-success\" id=\"requestAdd\" href=\"%1/tarvo/requests/add\"><i class=\"fa fa-plus\"></i>&nbsp; %2</a>")
                               .arg(pathPrefix, t("Vytvoriť"));
    tplValues.insert(QStringLiteral("head"), QStringLiteral("<script src=\"/tarvo/js/jquery.js\"></script>"));
    appendTplValue(QStringLiteral("scripts"),
              QStringLiteral("<script type=\"text/javascript\">\njQuery(document).ready(function ($) {\n"
                             "  $('table#requests tbody tr').on('click', function () {\n"
                             "    console.log('rid ' + this.id + ' was clicked');\n"
                             "    window.location.href = '%1/tarvo/requests/' + encodeURIComponent(this.id);\n  });\n"
                             "  $('#personSel, #statusSel').on('change', function () { $('#requestsfilterform').trigger('submit'); });\n"
                             "  $('#rBut').hide();\n  $('.no-js').hide();\n});\n</script>\n")
                  .arg(pathPrefix));
    // Legend of the states.
    QStringList texts;
    // The texts are translated in the order the model gives them, because the legend pairs them
    // with the model's colours by position.
    for (const QString &text : model.statusTexts())
        texts << Web::esc(modelText(text));
    const QString legend = htmlColorLegend(model.statusColors(), texts);
    // The table, button and legend are filled in by one arg() call. With a call for each, a
    // percent sign and digit in a request's text could be taken for the next placeholder.
    return htmlRequestsFilterForm(filterUid, status.isEmpty() ? QStringLiteral("-") : status)
           // The list has the page's whole width (a German heading fits), the button above it.
           + QStringLiteral("<div class=\"row\"><div class=\"col-md-12 text-right requests-add\">%2</div></div>\n"
                            "<div class=\"row fadeIn animated\"><div class=\"col-md-12\"><div class=\"table-scroll\">%1</div></div></div>\n"
                            "<div class=\"row\">&nbsp;</div>\n<div class=\"row\"><div class=\"col-md-12\">%3</div></div>\n")
                 .arg(table, button, legend);
}

// Decides who may see the form in its three modes. An employee may always open a new one,
// otherwise just his own. An administrator needs a status above 1 to add or edit, but not to view;
// adding also takes at least one person whose requests he handles, unless he is a system
// administrator.
bool WebWorker::mayOpenRequestForm(bool add, bool edit, uint uid) const
{
    if (!session.isAdmin)
        return add || uid == currentUid;
    // The request right for the person, as the list has it: the person chosen on another page
    // opened his requests to any administrator of his.
    if (add)
        return admin.status > 1 && (admin.isSystemAdmin() || !admin.requestUids.isEmpty());
    return (!edit || admin.status > 1) && handlesRequestsOf(uid);
}

// Draws the form in three modes: a new request for the path word add, an edit for a number
// followed by edit, and a read-only view for anything else. The view has no form element, no
// script for loading shifts and no buttons; htmlRequestsDetail() embeds it in its page.
QString WebWorker::htmlRequestForm(const QString &ridText, const QString &action, const QVariantMap &values)
{
    if (debugLevel)
        qDebug("WebWorker::htmlRequestForm()");
    const uint rid = ridText.toUInt();
    const bool add = ridText == QLatin1String("add");
    const bool edit = rid != 0 && action == QLatin1String("edit");
    const bool view = !add && !edit;

    // The values use the field names of a post, so the same code serves a refused post and the
    // detail page, which passes its loaded request in this shape. What is missing reads as 0 or
    // empty.
    uint iid = values.value(QStringLiteral("iid")).toUInt();
    uint uid = values.value(QStringLiteral("uid")).toUInt();
    uint aid = values.value(QStringLiteral("aid")).toUInt();
    QString dateFrom = values.value(QStringLiteral("dateFrom")).toString();
    QString dateTo = values.value(QStringLiteral("dateTo")).toString();
    QString reason = values.value(QStringLiteral("reason")).toString();
    QString statement = values.value(QStringLiteral("statement")).toString();
    QString status = values.value(QStringLiteral("status")).toString();
    int type = values.value(QStringLiteral("type")).toInt();
    int shift = values.value(QStringLiteral("shift")).toInt();
    QString timeFrom = values.value(QStringLiteral("timeFrom")).toString();
    QString timeTo = values.value(QStringLiteral("timeTo")).toString();
    bool hasAid = values.contains(QStringLiteral("aid")) && !values.value(QStringLiteral("aid")).isNull();
    // A re-shown form after a refused post carries the posted segment and shift.
    if (values.contains(QStringLiteral("segment")))
        type = (values.value(QStringLiteral("segment")).toInt() << 4) | (type & 3);
    // A posted shift has the form 2_0, which the plain number conversion above reads as 0. Here
    // the part before the underscore is taken and the second half added as the top bit: shift 2
    // and half 2 give 2 + 32768 = 32770, the same form in which requestFormPeriod() stores it.
    if (values.contains(QStringLiteral("shiftHalf")) && values.value(QStringLiteral("shift")).toString().contains(QLatin1Char('_')))
        shift = values.value(QStringLiteral("shift")).toString().section(QLatin1Char('_'), 0, 0).toInt()
                | (values.value(QStringLiteral("shiftHalf")).toInt() > 1 ? 0x8000 : 0);

    appendTplValue(QStringLiteral("scripts"), QStringLiteral("<script src=\"/tarvo/files/requestformflow.js\"></script>\n"));
    // The stored request is read only if no type came with the values. After a refused post the
    // type is there, and loading would overwrite the user's changes.
    if (edit && iid == 0) {
        const QVariantHash req = loadRequest(rid);
        if (req.value(QStringLiteral("rid")).toUInt() != rid) {
            addAlert(t("Žiadanku sa nepodarilo načítať z databázy!"), QStringLiteral("error"));
            tplValues.insert(QStringLiteral("page-description"), t("Stránka nebola nájdená!"));
            return htmlErrorBox(404);
        }
        iid = req.value(QStringLiteral("iid")).toUInt();
        uid = req.value(QStringLiteral("uid")).toUInt();
        aid = req.value(QStringLiteral("aid")).toUInt();
        hasAid = !req.value(QStringLiteral("aid")).isNull();
        reason = req.value(QStringLiteral("reason")).toString();
        statement = req.value(QStringLiteral("statement")).toString();
        status = req.value(QStringLiteral("status")).toString();
        type = req.value(QStringLiteral("type")).toInt();
        shift = req.value(QStringLiteral("shift")).toInt();
        const QDateTime from = QDateTime::fromSecsSinceEpoch(req.value(QStringLiteral("from")).toLongLong());
        const QDateTime to = QDateTime::fromSecsSinceEpoch(req.value(QStringLiteral("to")).toLongLong());
        dateFrom = from.date().toString(QStringLiteral("yyyy-MM-dd"));
        dateTo = to.date().toString(QStringLiteral("yyyy-MM-dd"));
        timeFrom = from.time().toString(QStringLiteral("hh:mm"));
        timeTo = to.time().toString(QStringLiteral("hh:mm"));
    }
    // From here on the bits above the kind count as the segment number: type 33 gives 2, a time
    // range.
    const int segment = type >> 4;
    if (timeFrom.isEmpty())
        timeFrom = QStringLiteral("00:00");
    if (timeTo.isEmpty())
        timeTo = QStringLiteral("00:00");
    if (add)
        uid = currentUid;

    // The check has to wait until here, because on the first opening of an edit the person is
    // known only from the loaded request.
    if (!mayOpenRequestForm(add, edit, uid)) {
        addAlert(t("Na zobrazenie stránky nemáte oprávnenia!"), QStringLiteral("error"));
        return htmlErrorBox(403);
    }
    const QString readonly = view ? QStringLiteral("readonly") : QString();
    if (add) {
        dateFrom = dateTo = QDate::currentDate().addDays(1).toString(QStringLiteral("yyyy-MM-dd"));
    }
    const QString title = view ? t("Detail žiadanky") : add ? t("Pridať žiadanku") : t("Upraviť žiadanku");
    tplValues.insert(QStringLiteral("page-description"),
                     add ? title : QStringLiteral("%1 #%2").arg(title, padded(rid)));

    // Without the day fund whole days are computed from the shift, which is then posted with them.
    const bool noDayFund = !personHasDayFund(uid);
    // The script reloads the shifts when the day changes. When the person changes, it loads his
    // types first and the shifts after them, with the save button disabled meanwhile, so that no
    // mix of two people is posted. Before a submit of whole days without a day fund it enables the
    // shift select again, because browsers do not send disabled fields and the handler needs the
    // shift.
    if (!view) {
        appendTplValue(QStringLiteral("scripts"),
                  QStringLiteral("<script type=\"text/javascript\">\njQuery(document).ready(function ($) {\n"
                                 "  function loadShifts() {\n"
                                 "    var field = $('#dateday1'), button = $('button[name=apply]'), wasDisabled = field.prop('disabled');\n"
                                 "    var person = $('#personSel').length ? '?uid=' + encodeURIComponent($('#personSel').val()) : '';\n"
                                 "    field.prop('disabled', true); button.prop('disabled', true);\n"
                                 "    $.get('%1/tarvo/requests/shifts/' + encodeURIComponent(field.val()) + person)\n"
                                 "      .done(function (data) { if (String(data).indexOf('<select') >= 0) { $('#shifts-container').html(data); $('#seeTimeSegment').trigger('change'); } else { window.location.reload(); } })\n"
                                 "      .fail(function (xhr, status, error) { alert('Request failed: ' + error); $('#shifts-container select').prop('disabled', true); })\n"
                                 "      .always(function () { field.prop('disabled', wasDisabled); button.prop('disabled', false); });\n"
                                 "  }\n"
                                 "  $('#dateday1').on('change', loadShifts);\n"
                                 "  $('#personSel').on('change', function () {\n"
                                 "    var sel = $(this), button = $('button[name=apply]');\n"
                                 "    sel.prop('disabled', true); $('#inters-container select').prop('disabled', true); button.prop('disabled', true);\n"
                                 "    $.get('%1/tarvo/requests/inters/' + encodeURIComponent(sel.val()))\n"
                                 "      .done(function (data) { if (String(data).indexOf('<select') >= 0) { $('#inters-container').html(data); $('#inters-container select').attr('id', 'allowTimeSegment').trigger('change'); } else { window.location.reload(); } })\n"
                                 "      .fail(function (xhr, status, error) { alert('Request failed: ' + error); })\n"
                                 "      .always(function () { sel.prop('disabled', false); button.prop('disabled', false); loadShifts(); });\n"
                                 "  });\n"
                                 "  $('form[name=request]').on('submit', function () {\n"
                                 "    if (%2 && $('#seeTimeSegment').val() === '0') { $('#shifts-container select').prop('disabled', false); }\n"
                                 "    $(this).find('button[name=apply]').prop('disabled', true);\n"
                                 "  });\n"
                                 "});\n</script>\n")
                      .arg(pathPrefix, noDayFund ? QStringLiteral("true") : QStringLiteral("false")));
    }

    QString out;
    if (!view) {
        // The form posts to the page it is on, so a refused post is drawn again by the same page.
        // The hidden url names the page to show after success: the request's detail after an edit,
        // the list after a new request.
        out += QStringLiteral("<form name=\"request\" action=\"%1/%2\" method=\"post\">\n"
                              "<input type=\"hidden\" name=\"formName\" value=\"requestForm\">\n"
                              "<input type=\"hidden\" name=\"url\" value=\"%3\">\n"
                              "<input type=\"hidden\" name=\"rid\" value=\"%4\">\n"
                              "<input type=\"hidden\" name=\"aid\" value=\"%5\">\n"
                              "<input type=\"hidden\" name=\"status\" value=\"%6\">\n"
                              "<input type=\"hidden\" name=\"type\" id=\"formDataType\" value=\"0\">\n")
                   .arg(pathPrefix, Web::esc(currentPath),
                        Web::esc(pathPrefix + QStringLiteral("/tarvo/requests/") + (edit ? ridText : QString())))
                   .arg(rid).arg(aid).arg(Web::esc(status));
    }
    out += QStringLiteral("<div class=\"col-md-6 col-sm-8 col-xs-12 col-form\">\n<h2 class=\"title-style-2\">%1<span class=\"title-under\"></span></h2>\n")
               .arg(title);
    // The state is shown, never edited: the form's handler keeps the stored one, decisions change it.
    if (!add)
        out += formRow(t("Stav"), htmlRequestStatusSelect(status, true, false));
    if (session.isAdmin)
        out += formRow(t("Zamestnanec"), htmlPersonSelect(uid, view, true));
    else
        out += QStringLiteral("<input type=\"hidden\" name=\"uid\" value=\"%1\">\n").arg(uid);
    // htmlInterSelect() fills in the limit while it builds its list, so it has to run before the
    // select of segments below. If the type is not in the list, the limit stays -1.
    int allowedSegment = -1;
    const QString interSelect = htmlInterSelect(iid, true, view, &allowedSegment, QStringLiteral("allowTimeSegment"), uid);
    out += QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                          "<div class=\"col-sm-8 form-group\" id=\"inters-container\">%2</div></div>\n")
               .arg(t("Prerušenie"), interSelect);
    // Whole days need the day fund or a shift of the day.
    const QString shifts = QString::fromUtf8(htmlShiftsCallback(dateFrom, false, QString::number(shift & 0xff), view, uid));
    // Whole and half days can be calculated if there is a day fund or at least one shift on offer,
    // which the presence of an option shows.
    const bool dayFund = !noDayFund || shifts.contains(QLatin1String("<option"));
    // The form's script disables whole days without the day fund (the handler refuses them).
    QString segmentSelect = htmlSegmentSelect(allowedSegment, QStringLiteral("seeTimeSegment"), segment, view);
    // The first closing bracket in the markup ends the select's opening tag, so the attribute
    // lands on the select itself, where the form's script can read it.
    segmentSelect.insert(segmentSelect.indexOf(QLatin1Char('>')), QStringLiteral(" data-dayfund=\"%1\"").arg(dayFund ? 1 : 0));
    out += formRow(t("Časový úsek"), segmentSelect);
    // Shown by the form's script when the chosen type leaves no segment to request.
    if (!view)
        out += QStringLiteral("<div class=\"row\" id=\"segmentNone\" style=\"display: none;\"><div class=\"col-sm-12\">"
                              "<div class=\"alert alert-warning\">%1</div></div></div>\n")
                   .arg(t("Toto prerušenie je možné požadovať len na celé dni, ktoré bez denného fondu v zmene nie je možné vypočítať."));
    // All three blocks are written, numbered like the segments. Their day fields have different
    // names (dateFrom and dateTo, day1, day2), so the handler can read the ones of the posted
    // segment and ignore the rest.
    out += QStringLiteral("<div class=\"row segment\" id=\"segment0\">")
           + QStringLiteral("<div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                            "<div class=\"col-sm-4 form-group\"><input type=\"date\" class=\"form-control\" name=\"dateFrom\" value=\"%2\" required %4></div>"
                            "<div class=\"col-sm-4 form-group\"><input type=\"date\" class=\"form-control\" name=\"dateTo\" value=\"%3\" required %4></div>")
                 .arg(t("Dátum od - do"), Web::esc(dateFrom), Web::esc(dateTo), readonly)
           + QStringLiteral("</div>\n");
    // The block for half a day. The stored shift splits into its low byte, the number used for the
    // select above, and its top bit, the half: 0x8002 is the second half of shift 2.
    out += QStringLiteral("<div class=\"row segment\" id=\"segment1\"><div class=\"col-sm-12\"><h4>%1</h4>").arg(t("Kedy"))
           + formRow(t("Deň"), QStringLiteral("<input type=\"date\" class=\"form-control\" name=\"day1\" id=\"dateday1\" value=\"%1\" required %2>")
                                   .arg(Web::esc(dateFrom), readonly))
           + QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                            "<div class=\"col-sm-8 form-group\" id=\"shifts-container\">%2</div></div>\n")
                 .arg(t("Zmena"), shifts)
           + formRow(t("Časť zmeny"), htmlShiftHalfSelect((shift & 0x8000) ? 2 : 1, view))
           + QStringLiteral("</div></div>\n");
    out += QStringLiteral("<div class=\"row segment\" id=\"segment2\"><div class=\"col-sm-12\"><h4>%1</h4>").arg(t("Kedy"))
           + formRow(t("Deň"), QStringLiteral("<input type=\"date\" class=\"form-control\" name=\"day2\" value=\"%1\" required %2>")
                                   .arg(Web::esc(dateFrom), readonly))
           + QStringLiteral("<div class=\"row\"><div class=\"col-sm-4 form-group\"><label>%1:</label></div>"
                            "<div class=\"col-sm-4 form-group\"><input type=\"time\" class=\"form-control\" name=\"timeFrom\" value=\"%2\" required %4></div>"
                            "<div class=\"col-sm-4 form-group\"><input type=\"time\" class=\"form-control\" name=\"timeTo\" value=\"%3\" required %4></div></div>\n")
                 .arg(t("Čas od - do"), Web::esc(timeFrom), Web::esc(timeTo), readonly)
           + QStringLiteral("</div></div>\n");
    out += formRow(t("Text žiadosti"), QStringLiteral("<textarea class=\"form-control\" name=\"reason\" rows=\"5\" title=\"%1\" %2>%3</textarea>")
                                           .arg(t("Dôvod žiadosti - text sa odošle nadriadenému"), readonly, Web::esc(reason)));
    // A request no longer new gets a second column with the decision. The first closing tag here
    // ends the left column; the common one at the end of the method then closes whichever column
    // is open, so the two have to stay in step.
    if (view && status != QLatin1String("N")) {
        out += QStringLiteral("</div><div class=\"col-md-6 col-sm-8 col-xs-12 col-form\">\n");
        if (hasAid) {
            const QString name = dbAdminName(aid);
            out += formRow(t("Uzavrel"), QStringLiteral("<input type=\"text\" class=\"form-control\" name=\"admin\" value=\"%1\" readonly>")
                                             .arg(Web::esc(name)));
        }
        if (!statement.isEmpty())
            out += formRow(t("Vyjadrenie"), QStringLiteral("<textarea class=\"form-control\" rows=\"5\" readonly>%1</textarea>")
                                                 .arg(Web::esc(statement)));
    }
    if (!view) {
        out += QStringLiteral("<div class=\"row\"><hr></div>\n<div class=\"row\"><div class=\"col-sm-12 form-group\">"
                              "<a class=\"btn btn-default\" href=\"%1/tarvo/requests\">%2</a> "
                              "<button type=\"submit\" class=\"btn btn-primary\" name=\"apply\" id=\"requestSave\">%3</button></div></div>\n")
                   .arg(pathPrefix, t("Zrušiť"), add ? t("Vytvoriť") : t("Uložiť"));
    }
    out += QStringLiteral("</div>\n");
    if (!view)
        out += QStringLiteral("</form>\n");
    return out;
}

// Shows one request with the actions open to the user. It loads the request once, checks the right
// to it, and hands the values to htmlRequestForm() in its read-only mode. An unknown number gives
// 404, a person out of reach 403.
QString WebWorker::htmlRequestsDetail(uint rid)
{
    if (debugLevel)
        qDebug("WebWorker::htmlRequestsDetail(%u)", rid);
    const QVariantHash req = loadRequest(rid);
    if (req.value(QStringLiteral("rid")).isNull()) {
        tplValues.insert(QStringLiteral("page-description"), t("Stránka nebola nájdená!"));
        addAlert(t("Požadovaná stránka nebola nájdená"), QStringLiteral("error"));
        return htmlErrorBox(404);
    }
    const uint uid = req.value(QStringLiteral("uid")).toUInt();
    const bool allowed = session.isAdmin ? handlesRequestsOf(uid) : uid == currentUid;
    if (!allowed) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return htmlErrorBox(403);
    }
    const QString status = req.value(QStringLiteral("status")).toString();
    const qint64 fromSecs = req.value(QStringLiteral("from")).toLongLong();
    const QDateTime from = QDateTime::fromSecsSinceEpoch(fromSecs);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(req.value(QStringLiteral("to")).toLongLong());
    QVariantMap view = {{QStringLiteral("dateFrom"), from.date().toString(QStringLiteral("yyyy-MM-dd"))},
                        {QStringLiteral("dateTo"), to.date().toString(QStringLiteral("yyyy-MM-dd"))},
                        {QStringLiteral("timeFrom"), from.time().toString(QStringLiteral("hh:mm"))},
                        {QStringLiteral("timeTo"), to.time().toString(QStringLiteral("hh:mm"))},
                        {QStringLiteral("uid"), uid},
                        {QStringLiteral("iid"), req.value(QStringLiteral("iid"))},
                        {QStringLiteral("reason"), req.value(QStringLiteral("reason"))},
                        {QStringLiteral("status"), status},
                        {QStringLiteral("statement"), req.value(QStringLiteral("statement"))},
                        {QStringLiteral("type"), req.value(QStringLiteral("type"))},
                        {QStringLiteral("shift"), req.value(QStringLiteral("shift"))}};
    // The administrator is passed on only for a request that is no longer new. A new one can carry
    // the number of the administrator who filed it, which must not be shown as a decision.
    if (status != QLatin1String("N") && !req.value(QStringLiteral("aid")).isNull())
        view.insert(QStringLiteral("aid"), req.value(QStringLiteral("aid")));
    QString out = QStringLiteral("<div class=\"row\">") + htmlRequestForm(QString::number(rid), QString(), view);
    out += QStringLiteral("<div class=\"col-md-3 col-sm-4 col-xs-6\"><div class=\"col-form alCenter\"><div role=\"group\">");
    // A request that is new or approved can still change; a denied or cancelled one is final and
    // shows no actions. An administrator also needs a status above 1, as mayDecide() demands.
    const bool mayAct = (status == QLatin1String("N") || status == QLatin1String("A"))
                        && (!session.isAdmin || admin.status > 1);
    if (mayAct) {
        out += QStringLiteral("<h2 class=\"title-style-2\">%1<span class=\"title-under\"></span></h2>\n").arg(t("Možnosti"));
        // Builds one action link. The number sits in its own arg() call between two with texts, so
        // the placeholders have to be filled in rising order: class and prefix, number, then
        // suffix, id and text.
        auto button = [&](const QString &cls, const QString &suffix, const QString &text, const QString &id) {
            return QStringLiteral("<div class=\"form-group\"><a class=\"%1 btn-block\" id=\"%5\" href=\"%2/tarvo/requests/%3%4\">%6</a></div>\n")
                .arg(cls, pathPrefix).arg(rid).arg(suffix, id, text);
        };
        if (status == QLatin1String("N")) {
            out += button(QStringLiteral("btn btn-primary"), QStringLiteral("/edit"), t("Upraviť"), QStringLiteral("requestEdit"));
            out += QStringLiteral("<hr>\n<label>%1:</label>\n").arg(t("Uzavrieť"));
            if (session.isAdmin) {
                out += button(QStringLiteral("btn btn-success"), QStringLiteral("/a"), t("Potvrdiť", "request"), QStringLiteral("requestApprove"));
                out += button(QStringLiteral("btn btn-warning"), QStringLiteral("/d"), t("Zamietnuť"), QStringLiteral("requestDeny"));
            }
        }
        // An employee is offered the cancellation only until the request begins; an administrator
        // is offered it afterwards too.
        if (session.isAdmin || nowSecs() < fromSecs)
            out += button(QStringLiteral("btn btn-default"), QStringLiteral("/s"), t("Stornovať"), QStringLiteral("requestCancel"));
    }
    out += QStringLiteral("</div></div></div>\n</div><hr>\n<div class=\"row\"><div class=\"col-md-6 col-xs-12\">"
                          "<a class=\"btn btn-primary\" href=\"%1/tarvo/requests\">&larr; %2</a></div></div>\n")
               .arg(pathPrefix, t("Zoznam žiadaniek"));
    return out;
}

// The one rule for decisions, asked before the decision form is shown and again when it is posted.
// An administrator with a status above 1 may approve (A), deny (D) or cancel (S) for people whose
// requests he handles. An employee may only cancel, and only his own.
bool WebWorker::mayDecide(uint uid, const QString &letter) const
{
    if (letter != QLatin1String("A") && letter != QLatin1String("D") && letter != QLatin1String("S"))
        return false;
    if (session.isAdmin)
        return admin.status > 1 && handlesRequestsOf(uid);
    return letter == QLatin1String("S") && uid != 0 && uid == currentUid;
}

// Asks for the statement that goes with a decision. A missing number or unknown letter gives 404
// before the database is read; a request that does not exist and one the user may not decide both
// give 403.
QString WebWorker::htmlRequestStatementForm(uint rid, const QString &letter)
{
    if (debugLevel)
        qDebug("WebWorker::htmlRequestStatementForm(%u, %s)", rid, qPrintable(letter));
    if (!rid || (letter != QLatin1String("A") && letter != QLatin1String("D") && letter != QLatin1String("S"))) {
        tplValues.insert(QStringLiteral("page-description"), t("Stránka nebola nájdená!"));
        addAlert(t("Požadovaná stránka nebola nájdená"), QStringLiteral("error"));
        return htmlErrorBox(404);
    }
    const QString verb = letter == QLatin1String("A") ? t("Potvrdiť", "request") : letter == QLatin1String("D") ? t("Zamietnuť") : t("Stornovať");
    const QString colour = letter == QLatin1String("A") ? QStringLiteral("success")
                         : letter == QLatin1String("D") ? QStringLiteral("warning") : QStringLiteral("primary");
    tplValues.insert(QStringLiteral("page-description"), t("%1 žiadanku #%2").arg(verb, padded(rid)));
    RequestsRepository repo;
    setupRequestsRepository(&repo);
    const RequestRecord rec = repo.getRequest(rid);
    if (!rec.rid || !mayDecide(rec.uid, letter)) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return htmlErrorBox(403);
    }
    QString out = QStringLiteral("<div class=\"col-md-6 col-sm-8 col-xs-12 col-form\">\n<h2 class=\"title-style-2\">%1<span class=\"title-under\"></span></h2>\n"
                                 "<form name=\"requestStat\" action=\"%2/%3\" method=\"post\">\n"
                                 "<input type=\"hidden\" name=\"formName\" value=\"requestStatForm\">\n"
                                 "<input type=\"hidden\" name=\"url\" value=\"%4\">\n"
                                 "<input type=\"hidden\" name=\"rid\" value=\"%5\">\n"
                                 "<input type=\"hidden\" name=\"status\" value=\"%6\">\n")
                      .arg(t("%1 žiadanku").arg(verb), pathPrefix, Web::esc(currentPath),
                           Web::esc(pathPrefix + QStringLiteral("/tarvo/requests/") + QString::number(rid)))
                      .arg(rid).arg(letter);
    // Sent along for the form, but processRequestStatementForm() takes the administrator from the
    // session and not from this field.
    if (session.isAdmin)
        out += QStringLiteral("<input type=\"hidden\" name=\"aid\" value=\"%1\">\n").arg(admin.aid);
    // The statement may be left out for an approval alone. The browser enforces it here, and the
    // handler repeats the check for posts that come without it.
    out += formRow(t("Vyjadrenie"), QStringLiteral("<textarea class=\"form-control\" name=\"statement\" id=\"statement\" rows=\"5\" %1></textarea>")
                                        .arg(letter == QLatin1String("A") ? QString() : QStringLiteral("required")));
    // An administrator sees the recipients of the mail and can change them; the posted text goes
    // to closeRequest(). For an employee the field is missing and an empty text is passed.
    if (session.isAdmin)
        out += formRow(t("E-mailové adresy"), QStringLiteral("<textarea class=\"form-control\" name=\"emails\" id=\"emails\" rows=\"5\">%1</textarea>")
                                                  .arg(Web::esc(repo.getMailRecipients(rec, true).join(QStringLiteral(", ")))));
    out += QStringLiteral("<div class=\"row\"><hr></div>\n<div class=\"row\"><div class=\"col-sm-12 form-group\">"
                          "<a class=\"btn btn-default btn-lg\" href=\"%1/tarvo/requests/%2\">%3</a> "
                          "<button type=\"submit\" class=\"btn btn-%4 btn-lg\" name=\"apply\" id=\"decisionApply\">%5</button></div></div>\n</form></div>\n")
               .arg(pathPrefix).arg(rid).arg(t("Späť"), colour, verb);
    return out;
}

// ---------------------------------------------------------------------------------------------
// Form handlers

bool WebWorker::requestFormAccess(RequestPost &p)
{
    // An empty number is a new request.
    const QString ridText = postData.value(QStringLiteral("rid")).trimmed();
    // A number that cannot be read is refused. Taken as 0 it would pass for a new request, and a
    // spoiled edit would create a second one.
    bool ridOk = ridText.isEmpty();
    p.rid = ridOk ? 0u : ridText.toUInt(&ridOk);
    if (!ridOk) {
        addAlert(t("Žiadanku sa nepodarilo načítať z databázy!"), QStringLiteral("error"));
        return false;
    }
    const bool uidPosted = postData.contains(QStringLiteral("uid"));
    // Without a posted person the current one is meant. A posted text that is not a number gives
    // 0, which both branches of the access check below refuse.
    p.uid = uidPosted ? postData.value(QStringLiteral("uid")).toUInt() : currentUid;

    // Access first: nothing of another person is read or computed for a refused post.
    if (p.rid) {
        // Kept in the RequestPost, because processRequestForm() later takes the administrator,
        // status and statement of an edited request from it.
        p.stored = loadRequest(p.rid);
        if (p.stored.value(QStringLiteral("rid")).toUInt() != p.rid) {
            addAlert(t("Žiadanku sa nepodarilo načítať z databázy!"), QStringLiteral("error"));
            return false;
        }
    }
    const uint storedUid = p.stored.value(QStringLiteral("uid")).toUInt();
    bool allowed;
    if (session.isAdmin) {
        // The requests right for the person, as a decision needs it.
        auto handles = [&](uint uid) { return handlesRequestsOf(uid); };
        // An edit may move the request to another person, so the administrator needs the right to
        // the posted person and to the one it is stored for. For a new request there is no stored
        // person to check.
        allowed = admin.status > 1 && p.uid != 0 && handles(p.uid) && (!p.rid || handles(storedUid));
    } else {
        allowed = p.uid == currentUid && currentUid != 0 && (!p.rid || storedUid == currentUid);
    }
    // A request is changed only while it is new.
    if (allowed && p.rid && p.stored.value(QStringLiteral("status")).toString() != QLatin1String("N")) {
        // Reached only with access granted, so someone without it gets the general refusal below
        // and does not learn the request's state.
        addAlert(t("Žiadanka je už uzavretá"), QStringLiteral("error"));
        return false;
    }
    if (!allowed) {
        addAlert(t("Na zobrazenie stránky nemáte oprávnenia!"), QStringLiteral("error"));
        return false;
    }
    // The state changes only by a decision (which writes the attendance data with it), never
    // through this form: a posted other state is refused, not dropped behind a success.
    const QString postedStatus = postData.value(QStringLiteral("status")).trimmed();
    if (!postedStatus.isEmpty() && postedStatus != QLatin1String("N")) {
        addAlert(t("Stav žiadanky nie je možné zmeniť vo formulári!"), QStringLiteral("error"));
        return false;
    }
    return true;
}

// Reads the type, segment and shift, checks that the type allows them, and turns the posted dates
// into the first and last second of the request. It needs the person that requestFormAccess() has
// put into p, and leaves from, to and shift for the rules that follow.
bool WebWorker::requestFormPeriod(RequestPost &p)
{
    // The form's numbers are read as numbers or refused: a text that is none never stands for 0.
    bool segmentOk = false;
    p.segment = postData.value(QStringLiteral("segment")).toInt(&segmentOk);
    bool kindOk = false;
    p.kind = postData.value(QStringLiteral("type")).toInt(&kindOk);
    const QString shiftText = postData.value(QStringLiteral("shift"));
    // Only the part before the underscore counts: 2_5 is shift 2. For half a day the number is
    // replaced below by the one the calculation returns.
    if (shiftText.contains(QLatin1Char('_')))
        p.shiftNo = uchar(shiftText.section(QLatin1Char('_'), 0, 0).toUInt());
    p.iid = postData.value(QStringLiteral("iid")).toUInt();
    // The kind of request (bits 0-1) as the chosen type gives it to the form.
    if (!kindOk || p.kind < 0 || p.kind > 3) {
        addAlert(t("Neplatná požiadavka!"), QStringLiteral("error"));
        return false;
    }
    // Only the segments the type allows; whole and half days need the day fund or a shift.
    const int limit = requestSegmentLimit(p.iid, p.uid);
    // The limit is looked up again on the server, so a type that the select did not offer is
    // refused even if it was posted.
    if (limit < 0) {
        addAlert(t("Zvolené prerušenie nie je možné požadovať žiadankou!"), QStringLiteral("error"));
        return false;
    }
    if (!segmentOk || p.segment < 0 || p.segment > limit) {
        addAlert(t("Zvolené prerušenie nie je možné požadovať na tento časový úsek!"), QStringLiteral("error"));
        return false;
    }
    // Segments 0 and 1 need some length for a day, from the fund or from a shift. A time range
    // brings its own length and passes without either.
    if (shiftText.isEmpty() && p.segment < 2 && !personHasDayFund(p.uid)) {
        addAlert(t("Bez denného fondu v zmene je možné vytvoriť žiadanku len na časový rozsah\n(celodenné, ani poldenné prerušenie nie je možné vypočítať bez denného fondu)!"),
                 QStringLiteral("error"));
        return false;
    }
    if (p.segment == 1) {
        const QDate day = QDate::fromString(postData.value(QStringLiteral("day1")), QStringLiteral("yyyy-MM-dd"));
        // A shift the group does not have (the form's value edited) was stored as shift 1 of
        // 08:00-12:00: without a plan row of the day, only the group's own shifts.
        if (day.isValid() && !shiftText.isEmpty() && !dbLoadPlan(p.uid, uint(day.startOfDay().toSecsSinceEpoch())).id) {
            // The group is taken for the month of the requested day, the same one
            // calculateHalfDayInterrupt() uses, so the shift checked here is the shift calculated
            // with.
            const GroupRecord group = loadPersonGroup(p.uid, uint(day.year() * 100 + day.month()));
            if (!group.shiftRecords.contains(shiftText) || group.shiftRecords.value(shiftText).shift == 0) {
                addAlert(t("Zmena %1 nepatrí do skupiny %2!").arg(Web::esc(shiftText.section(QLatin1Char('_'), 0, 0)), Web::esc(group.name)),
                         QStringLiteral("error"));
                return false;
            }
        }
        // calculateHalfDayInterrupt() works for currentUid, so the requested person takes that
        // place for the call and the old value is put back at once. Its result needs no test: a
        // failure leaves both times at 0, which the check below refuses.
        const uint savedUid = currentUid;
        currentUid = p.uid;
        uchar no = 0;
        calculateHalfDayInterrupt(day, shiftText, postData.value(QStringLiteral("shiftHalf")).toUInt(), p.iid, p.from, p.to, no);
        currentUid = savedUid;
        p.shiftNo = no;
    } else if (p.segment == 2) {
        const QDate day = QDate::fromString(postData.value(QStringLiteral("day2")), QStringLiteral("yyyy-MM-dd"));
        const QTime t1 = QTime::fromString(postData.value(QStringLiteral("timeFrom")), QStringLiteral("hh:mm"));
        const QTime t2 = QTime::fromString(postData.value(QStringLiteral("timeTo")), QStringLiteral("hh:mm"));
        if (day.isValid() && t1.isValid() && t2.isValid()) {
            p.from = uint(QDateTime(day, t1).toSecsSinceEpoch());
            p.to = uint(QDateTime(day, t2).toSecsSinceEpoch());
        }
    } else if (p.segment == 0) {
        const QDate d1 = QDate::fromString(postData.value(QStringLiteral("dateFrom")), QStringLiteral("yyyy-MM-dd"));
        const QDate d2 = QDate::fromString(postData.value(QStringLiteral("dateTo")), QStringLiteral("yyyy-MM-dd"));
        if (d1.isValid() && d2.isValid()) {
            p.from = uint(d1.startOfDay().toSecsSinceEpoch());
            // The end is one second before the next day begins. A single day therefore runs from
            // 00:00:00 to 23:59:59, also on days of 23 or 25 hours, where adding 86399 to the
            // start would miss the end.
            p.to = uint(d2.addDays(1).startOfDay().toSecsSinceEpoch() - 1);
        }
    }
    if (p.from == 0 || p.to == 0) {
        addAlert(t("Neplatný dátum alebo čas!"), QStringLiteral("error"));
        return false;
    }
    // The shift number goes into the low byte and the second half into the top bit, so the second
    // half of shift 3 is 0x8003. htmlRequestForm() takes it apart the same way.
    p.shift = p.shiftNo;
    if (postData.value(QStringLiteral("shiftHalf")).toUInt() > 1)
        p.shift |= 0x8000;
    return true;
}

// Applies the rules that need the finished period: no past days, a proper order, the limits on
// length, no overlap, and at least one day that would be booked. The cheap tests come first, the
// queries and the trial calculation last. Each refusal sets its own message.
bool WebWorker::requestFormRules(const RequestPost &p)
{
    // The start is compared with midnight of today, so a time range earlier today still passes.
    // The setting webPastRequest lifts the rule altogether.
    if (!settings->variableGet(QStringLiteral("webPastRequest"), false).toBool()
        && qint64(p.from) < QDate::currentDate().startOfDay().toSecsSinceEpoch()) {
        addAlert(t("'Dátum - od' nemôže byť zadaný do minulosti!"), QStringLiteral("error"));
        return false;
    }
    // A reversed time range was reported as reversed dates.
    if (p.to < p.from) {
        addAlert(p.segment == 2 ? t("'Čas - do' nemôže byť skôr ako 'Čas - od'!") : t("'Dátum - do' nemôže byť menší ako 'Dátum - od'!"),
                 QStringLiteral("error"));
        return false;
    }
    // A time range of no length asks for nothing.
    if (p.segment == 2 && p.to == p.from) {
        addAlert(t("'Čas - do' musí byť neskôr ako 'Čas - od'!"), QStringLiteral("error"));
        return false;
    }
    // The difference in days is one less than the number of days: from the 1st to the 3rd it is 2
    // for three days. With the comparison at or above the limit, a request of exactly the maximum
    // length is still accepted.
    if (p.segment == 0
        && QDateTime::fromSecsSinceEpoch(p.from).date().daysTo(QDateTime::fromSecsSinceEpoch(p.to).date())
               >= RequestsRepository::maxWholeDays) {
        addAlert(t("Celodenná žiadanka môže trvať najviac %1 dní!").arg(RequestsRepository::maxWholeDays), QStringLiteral("error"));
        return false;
    }
    // Measured in UTF-8 bytes and not in characters; an accented Slovak letter takes two.
    if (postData.value(QStringLiteral("reason")).toUtf8().size() > RequestsRepository::maxTextBytes) {
        addAlert(t("Text žiadanky je príliš dlhý (najviac %1 bajtov)!").arg(RequestsRepository::maxTextBytes), QStringLiteral("error"));
        return false;
    }
    // One open or approved request of a type for a time: a second one would be booked twice.
    {
        // Two periods overlap when each starts before the other ends. A stored 8:00 to 12:00 does
        // not collide with a new 12:00 to 16:00, since the end has to lie after the new start. The
        // request's own number is left out, so an edit does not collide with itself; for a new one
        // the number is 0.
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT rid FROM requests WHERE uid = ? AND iid = ? AND status IN ('N', 'A') "
                                 "AND `from` < ? AND `to` > ? AND rid <> ? ORDER BY rid LIMIT 1"));
        q.addBindValue(p.uid);
        q.addBindValue(p.iid);
        q.addBindValue(qMax(p.to, p.from + 1));
        q.addBindValue(p.from);
        q.addBindValue(p.rid);
        // If the check cannot be made, the request is refused, as an overlap cannot be ruled out.
        if (!q.exec()) {
            qCritical().noquote() << "WebWorker::processRequestForm() - overlap check ERROR:" << q.lastError().text();
            addAlert(p.rid ? t("Žiadanku sa nepodarilo aktualizovať") : t("Žiadanku sa nepodarilo vytvoriť"), QStringLiteral("error"));
            return false;
        }
        if (q.next()) {
            addAlert(t("Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!").arg(q.value(0).toUInt()),
                     QStringLiteral("error"));
            return false;
        }
    }
    // Days on which the type books nothing: public holidays, free days, days without a fund.
    if (!(p.kind & 1))
        return true;
    // A trial run with the request as it would be stored: makeAttenDataFromRequest() with false
    // collects the days in a list and writes nothing. An empty list means the request would have
    // no effect, and what follows only looks for the fitting message.
    RequestsRepository *repo = createRequestsRepository();
    RequestRecord probe;
    probe.rid = p.rid;
    probe.uid = p.uid;
    probe.iid = p.iid;
    probe.type = quint32((p.segment << 4) | (p.kind & 3));
    probe.from = p.from;
    probe.to = p.to;
    probe.shift = p.shift;
    QVariantList days;
    repo->makeAttenDataFromRequest(probe, false, &days);
    repo->deleteLater();
    if (!days.isEmpty())
        return true;
    const QDate first = QDateTime::fromSecsSinceEpoch(p.from).date();
    // Both ends count, so the 1st to the 3rd are three days. It is compared with the number of
    // different holiday dates, as the same date can have more than one row.
    const qint64 count = first.daysTo(QDateTime::fromSecsSinceEpoch(p.to).date()) + 1;
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT COUNT(DISTINCT h.`date`) FROM holidays h WHERE h.freeDay AND h.`date` >= ? "
                             "AND h.`date` <= ? AND ")
              + HeldHolidays::forPersonSql(QStringLiteral("h"), QStringLiteral("?")));
    // The values are bound by position: the two bounds of the period first, then the person for
    // the condition that HeldHolidays adds at the end of the text.
    q.addBindValue(p.from);
    q.addBindValue(p.to);
    q.addBindValue(p.uid);
    // The holiday message needs whole days that are all holidays. A mixed period, another segment
    // or a failed query ends in the general message about days without a fund.
    if (p.segment == 0 && q.exec() && q.next() && q.value(0).toLongLong() >= count) {
        addAlert(t("Vo zvolených dňoch je sviatok - celodenná žiadanka by nič nezapísala!"), QStringLiteral("error"));
        return false;
    }
    addAlert(t("Vo zvolených dňoch nie je fond (voľný deň) - žiadanka by nič nezapísala!"), QStringLiteral("error"));
    return false;
}

// Handles the post of the request form. The three checks run from left to right and stop at the
// first refusal: the access check loads the stored request, the period is calculated from the
// checked person, and the rules need that period.
bool WebWorker::processRequestForm()
{
    if (debugLevel)
        qDebug("WebWorker::processRequestForm()");
    RequestPost p;
    if (!requestFormAccess(p) || !requestFormPeriod(p) || !requestFormRules(p))
        return false;
    QVariantHash request = {{QStringLiteral("rid"), p.rid},
                            {QStringLiteral("type"), (p.segment << 4) | (p.kind & 3)},
                            {QStringLiteral("aid"), session.isAdmin ? admin.aid : 0u},
                            {QStringLiteral("uid"), p.uid},
                            {QStringLiteral("iid"), p.iid},
                            {QStringLiteral("from"), p.from},
                            {QStringLiteral("to"), p.to},
                            {QStringLiteral("reason"), postData.value(QStringLiteral("reason"))},
                            {QStringLiteral("status"), QStringLiteral("N")},
                            {QStringLiteral("shift"), p.shift}};
    // An edit keeps the stored administrator, status and statement. The form's hidden fields for
    // them are not used, so an edit cannot alter the decision data.
    if (p.rid) {
        request.insert(QStringLiteral("aid"), p.stored.value(QStringLiteral("aid")).toUInt());
        request.insert(QStringLiteral("status"), p.stored.value(QStringLiteral("status")));
        request.insert(QStringLiteral("statement"), p.stored.value(QStringLiteral("statement")));
    }
    // The write is taken from the person's daily budget before the save and given back if nothing
    // was stored. Counting it only afterwards would let several posts at once pass the limit
    // together.
    if (!WriteBudget::instance().take(tenantToken, p.uid, WriteBudget::Request, nowSecs())) {
        addAlert(t("Bol dosiahnutý denný limit zápisov - skúste to znova neskôr!"), QStringLiteral("error"));
        return false;
    }
    short fundState = 0;
    QString refusal;
    // 1 or more means stored, 0 that nothing changed, a negative number a refusal; -100 with a
    // fundState below 1 is the fund check.
    const int saved = dbSaveRequest(request, fundState, &refusal);
    if (debugLevel > 1)
        qDebug("WebWorker::processRequestForm() - saved: %i", saved);
    // Only a stored save uses one of the day's writes.
    if (saved < 1)
        WriteBudget::instance().giveBack(tenantToken, p.uid, WriteBudget::Request);
    if (saved >= 1) {
        addAlert(p.rid ? t("Žiadanka bola aktualizovaná") : t("Žiadanka bola vytvorená"), QStringLiteral("info"));
    } else if (saved == 0) {
        addAlert(t("Žiadanka nebola zmenená"), QStringLiteral("warning"));
    } else {
        QString text = p.rid ? t("Žiadanku sa nepodarilo aktualizovať") : t("Žiadanku sa nepodarilo vytvoriť");
        if (saved == -100 && fundState < 1)
            text += QStringLiteral(" - ") + (fundState < 0 ? t("overenie záporného stavu fondu zlyhalo") : t("stav fondu nemôže byť záporný!"));
        else if (!refusal.isEmpty())
            text += QStringLiteral(" - ") + refusal;
        addAlert(Web::esc(text), QStringLiteral("error"));
    }
    // An unchanged request counts as finished, so the user goes on to the page named by the form.
    // A refusal returns false, which shows the form again with the input.
    return saved >= 0;
}

// Puts the repository's refusal into words: a locked day first, then an overlapping request, and
// otherwise the given message or the repository's last error. It reads what the repository noted
// during its last call, so ask it before the object is used again. The text is not escaped here;
// both callers do that.
QString WebWorker::requestRefusal(const RequestsRepository &repo, const QString &message)
{
    if (repo.lastLockedDay() > 0)
        return t("Deň %1 je uzamknutý, žiadanku nie je možné zmeniť!")
            .arg(QDateTime::fromSecsSinceEpoch(repo.lastLockedDay()).date().toString(dateFormat(language)));
    if (repo.lastOverlapRid())
        return t("Na tento čas už existuje žiadanka na rovnaké prerušenie (#%1)!").arg(repo.lastOverlapRid());
    return modelText(message.isEmpty() ? repo.lastError() : message);
}

// Checks the fund and then stores the request, as an update when it has a number and as a new one
// otherwise. The fund's state goes back through fundState, so that the caller can tell a negative
// fund from a check that failed, both of which return -100. Other refusals are put into words in
// refusal.
int WebWorker::dbSaveRequest(const QVariantHash &request, short &fundState, QString *refusal)
{
    if (debugLevel)
        qDebug("WebWorker::dbSaveRequest()");
    RequestsRepository *repo = createRequestsRepository();
    const RequestRecord rec = requestRecordFromMap(request);
    fundState = requestFundState(repo, rec, "dbSaveRequest");
    int result;
    if (fundState < 1)
        result = -100;
    else if (rec.rid)
        result = repo->updateRequest(rec, session.isAdmin);
    else
        result = repo->addRequest(rec, session.isAdmin);
    if (refusal && result < 0 && result != -100)
        *refusal = requestRefusal(*repo, QString());
    repo->deleteLater();
    return result;
}

// Handles the post of a decision. True leads on to the page named by the form, even if the
// decision was refused with a reason the user can read there; false keeps him at the decision
// form. The request is loaded first, and the right to decide is checked against the person stored
// in it.
bool WebWorker::processRequestStatementForm()
{
    if (debugLevel)
        qDebug("processRequestStatementForm()");
    const uint rid = postData.value(QStringLiteral("rid")).toUInt();
    const QString letter = postData.value(QStringLiteral("status")).toUpper();
    const QString statement = postData.value(QStringLiteral("statement"));
    if (debugLevel)
        qDebug("DATA: rid=%u, aid=%u, status=%s, statement='%s'", rid, admin.aid, qPrintable(letter), qPrintable(statement));
    RequestsRepository *repo = createRequestsRepository();
    repo->setAttachInvitation(true);
    const RequestRecord rec = repo->getRequest(rid);
    // The exits below go through this helper, because the repository is on the heap and would
    // otherwise stay until the worker itself is destroyed.
    auto done = [repo](bool result) {
        repo->deleteLater();
        return result;
    };
    if (!rec.rid || !mayDecide(rec.uid, letter)) {
        addAlert(t("Na zobrazenie stránky nemáte dostatočné oprávnenia"), QStringLiteral("error"));
        return done(false);
    }
    const QString infinitive = letter == QLatin1String("A") ? t("potvrdiť") : letter == QLatin1String("D") ? t("zamietnuť") : t("stornovať");
    const QString participle = letter == QLatin1String("A") ? t("potvrdená") : letter == QLatin1String("D") ? t("zamietnutá") : t("stornovaná");
    // An approved request can still be decided, which lets it be cancelled or denied later. Denied
    // and cancelled ones are closed for good.
    if (rec.status != QLatin1Char('N') && rec.status != QLatin1Char('A')) {
        addAlert(t("Žiadanku sa nepodarilo %1 (už je uzavretá)!").arg(infinitive), QStringLiteral("warning"));
        return done(true);
    }
    // A statement is optional only for an approval, as the form asks.
    if (letter != QLatin1String("A") && statement.trimmed().isEmpty()) {
        addAlert(t("Žiadanku nieje možné %1 bez vyjadrenia!").arg(infinitive), QStringLiteral("error"));
        return done(true);
    }
    if (statement.toUtf8().size() > RequestsRepository::maxTextBytes) {
        addAlert(t("Text žiadanky je príliš dlhý (najviac %1 bajtov)!").arg(RequestsRepository::maxTextBytes), QStringLiteral("error"));
        return done(true);
    }
    short fundState = 1;
    // The fund is checked only when a new request is approved, the step that books days. Denying
    // and cancelling keep the starting value 1 and go straight on.
    if (letter == QLatin1String("A") && rec.status == QLatin1Char('N'))
        fundState = requestFundState(repo, rec, "processRequestStatementForm");
    QString message;
    bool ok = false;
    // An employee passes 0 as the administrator's number. If the close fails, message takes up the
    // reason, which requestRefusal() may replace with a more exact one.
    if (fundState == 1)
        ok = repo->closeRequest(rid, session.isAdmin ? admin.aid : 0, letter.at(0), statement, session.isAdmin,
                                session.isAdmin, postData.value(QStringLiteral("emails")), &message);
    // rec still holds the state from before the close. That is how a denial of an approved
    // request, whose booked days have to be recalculated, is told apart from the denial of a new
    // one, which booked nothing and needs no signal.
    if (ok) {
        // The repository marked the person's days of an interruption request for recalculation.
        if ((rec.type & 1)
            && (letter == QLatin1String("A") || letter == QLatin1String("S")
                || (letter == QLatin1String("D") && rec.status == QLatin1Char('A'))))
            emit recordCreated(QStringLiteral("~setLastCalcMulti"), 0, tenantToken, 2);
        addAlert(t("Žiadanka bola %1").arg(participle), QStringLiteral("info"));
        return done(true);
    }
    QString text = t("Žiadanku sa nepodarilo %1").arg(infinitive);
    // Remembers whether the user got an explanation. With one the method returns true and the
    // named page shows it; a failure without a reason returns false.
    bool reason = false;
    if (fundState < 1) {
        text += QStringLiteral(" - ") + (fundState < 0 ? t("overenie záporného stavu fondu zlyhalo") : t("stav fondu nemôže byť záporný"));
        reason = true;
    }
    // Escaped before the line break is added, so the break works as markup while the texts around
    // it cannot.
    text = Web::esc(text + QLatin1Char('!'));
    if (!message.isEmpty()) {
        text += QStringLiteral("<br/>\n") + Web::esc(requestRefusal(*repo, message));
        reason = true;
    }
    addAlert(text, QStringLiteral("error"));
    return done(reason);
}
