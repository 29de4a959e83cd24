/*
 * Turns due menu items into queued order mails for one database. start() opens the connection,
 * starts the timer and prepares the report; each timeout runs doWork(), which reloads sender,
 * addresses and send times, lets getOrders() fill dueOrders and has processOrders() empty that
 * list group by group. For each address sendOrder() copies the group into members, from which the
 * report engine pulls its values through setValue() and setDSInfo() while it prints. Mails are
 * queued over the worker's own connection, so they share the transaction in which setSent() writes
 * its marks.
 */
#include "dinoraworker.h"

#include "localclock.h"
#include "mailrepository.h"
#include "rptengine.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMimeDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryFile>
#include <QTimer>
#include <QtDebug>

namespace {
void logError(const char *what, const QSqlError &e)
{
    qCritical("DinoraWorker - %s ERROR: [%s]: %s", what, qPrintable(e.nativeErrorCode()), qPrintable(e.text()));
}
} // namespace

// The timer is a child of the worker, so moveToThread() takes it along; a timer left in another
// thread could not be started from start().
DinoraWorker::DinoraWorker(const QSqlDatabase &db, QObject *parent) : QObject(parent), timer(new QTimer(this)), source(db)
{
    // The object's address in hex keeps the names of two workers on the same source apart.
    connectionName = QStringLiteral("%1.Dinora.w%2").arg(db.connectionName()).arg(quintptr(this), 0, 16);
}

DinoraWorker::~DinoraWorker()
{
    if (database.isValid() && QCoreApplication::instance()) {
        database.close();
        // The member handle is cleared first, because Qt expects no handle in use when a
        // connection is removed.
        database = QSqlDatabase();
        QSqlDatabase::removeDatabase(connectionName);
    }
}

int DinoraWorker::cycleMs()
{
    bool ok = false;
    const int ms = qEnvironmentVariableIntValue("TARVO_DINORA_CYCLE_MS", &ok);
    // A missing, unreadable or too small value falls back to one minute: "50" gives 60000, "1000"
    // gives 1000.
    return ok && ms >= 100 ? ms : 60000;
}

QString DinoraWorker::plain(const QString &text)
{
    QString out = text;
    // Each such character becomes one blank, so the length stays the same: "Rizoto\nx" becomes
    // "Rizoto x".
    for (QChar &c : out)
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    return out;
}

void DinoraWorker::start()
{
    // The connection belongs to the thread the worker runs in.
    database = QSqlDatabase::cloneDatabase(source, connectionName);
    const bool open = database.open();
    connect(timer, &QTimer::timeout, this, &DinoraWorker::doWork, Qt::UniqueConnection);
    // The first timeout needs the event loop, so the report set up below is ready before doWork()
    // runs.
    timer->start(cycleMs());
    qDebug() << "DinoraWorker initialized, db: " << database.hostName() << " is open: " << (open ? "true" : "false");
    report = new RptEngine(this);
    report->loadReport(QStringLiteral(":/reports/menureport.xml"));
    // The order is in Slovak: so is its printed date.
    report->setLocale(QLocale(QLocale::Slovak, QLocale::Slovakia));
    // Both signals hand over a reference for the slot to fill, so the slot must run before the
    // emit returns; a queued call would come too late.
    connect(report, &RptEngine::setValue, this, &DinoraWorker::setValue, Qt::DirectConnection);
    connect(report, &RptEngine::setDSInfo, this, &DinoraWorker::setDSInfo, Qt::DirectConnection);
}

void DinoraWorker::pause()
{
    // A cycle under way runs to its end; only the next one is held back.
    timer->stop();
}

void DinoraWorker::resume()
{
    timer->start(cycleMs());
}

void DinoraWorker::doWork()
{
    qDebug("DinoraWorker - Getting data from DB.");
    // Opened again at every cycle while closed: a dropped connection would stop every order
    // mail until the service restarts.
    if (!database.isOpen())
        database.open();
    getSender();
    getSupplierMails();
    getBranchMails();
    // Must come before getOrders(), which compares the items with these send times.
    loadSupplierTimes();
    getOrders();
    getCompanyName();
    qDebug() << "DinoraWorker - " << dueOrders.size() << " orderables about to be processed.";
    processOrders();
    qDebug("DinoraWorker - orderables processed.");
}

void DinoraWorker::getSender()
{
    QSqlQuery q(database);
    // No row or a blank value gives the default address; a failed query keeps the sender of the
    // previous cycle if there is one.
    if (q.exec(QStringLiteral("SELECT v.name, v.value FROM vars v WHERE v.name='globalEmail'")))
        sender = q.next() ? QString::fromUtf8(q.value(1).toByteArray()).trimmed() : defaultSender();
    else
        logError("getSender", q.lastError());
    if (sender.isEmpty())
        sender = defaultSender();
}

void DinoraWorker::getCompanyName()
{
    QSqlQuery q(database);
    // A missing row empties the name, while a failed query keeps the one read before.
    if (q.exec(QStringLiteral("SELECT v.name, v.value FROM vars v WHERE v.name='companyName'")))
        organisationName = q.next() ? plain(QString::fromUtf8(q.value(1).toByteArray())) : QString();
    else
        logError("getCompanyName", q.lastError());
}

void DinoraWorker::getSupplierMails()
{
    supplierMails.clear();
    QSqlQuery q(database);
    if (!q.exec(QStringLiteral("SELECT m.supplierID, m.mail FROM cat_suppliermails m"))) {
        logError("getSupplierMails", q.lastError());
        return;
    }
    while (q.next())
        supplierMails.append({q.value(0).toUInt(), q.value(1).toString().trimmed()});
}

void DinoraWorker::getBranchMails()
{
    branchMails.clear();
    QSqlQuery q(database);
    if (!q.exec(QStringLiteral("SELECT m.bid, m.mail FROM cat_branchmails m"))) {
        logError("getBranchMails", q.lastError());
        return;
    }
    // A NULL bid becomes 0 through toInt(), the same value getOrders() gives an item without a
    // branch, so these addresses receive the orders that belong to no branch.
    while (q.next())
        branchMails.append({q.value(0).toInt(), q.value(1).toString().trimmed()});
}

void DinoraWorker::loadSupplierTimes()
{
    sendTimes.clear();
    QSqlQuery q(database);
    // The sorting puts a supplier's send moments for one menu day in time sequence: daysto 2
    // before 1, and within a day the earlier sendtime first. getOrders() relies on it.
    if (!q.exec(QStringLiteral("SELECT m.proMailDelayID, m.supplierID, m.sendtime, m.daysto FROM cat_promailsdelay m "
                               "ORDER BY supplierID, daysto DESC, sendtime"))) {
        logError("loadSupplierTimes", q.lastError());
        return;
    }
    while (q.next()) {
        SendTimeEntry e;
        e.proMailDelayID = q.value(0).toInt();
        e.supplierID = q.value(1).toInt();
        e.sendtime = q.value(2).toTime();
        e.daysto = q.value(3).toInt();
        sendTimes << e;
    }
}

bool DinoraWorker::sendTimePassed(const QDate &day, const QTime &at, const QDateTime &now)
{
    const QDate today = now.date();
    if (day != today)
        return day < today;
    // A send time may lie ahead: `now` only settles the pass of the repeated hour.
    const qint64 secs = now.toSecsSinceEpoch();
    // The clock alone is not enough in the repeated hour: at 02:10 of the second pass, 02:20 seems
    // to lie ahead although it first went by 50 minutes ago. The second test compares instants and
    // catches that.
    return at < now.time() || chooseLocalClock(day, at, secs, std::numeric_limits<qint64>::min(), nullptr) < secs;
}

void DinoraWorker::getOrders()
{
    dueOrders.clear();
    const QDateTime now = QDateTime::currentDateTime();
    QSqlQuery q(database);
    // Gives one row per item, with quantity 0 when nobody ordered it. Items of today drop out once
    // their segment starts; a NULL start never satisfies the comparison, so such an item is taken
    // only before its day.
    if (!q.exec(QStringLiteral(
            "SELECT o.orderableID, p.supplierID, o.segmentID, o.date, o.bid, f.name, IFNULL(SUM(r.quantity),0) quantity, "
            "s.name segmentName, p.name supplierName, o.sent FROM cat_orderables o "
            "LEFT JOIN cat_orders r ON r.orderableID = o.orderableID LEFT JOIN cat_segments s ON o.segmentID = s.segmentID "
            "LEFT JOIN cat_foods f ON f.foodID = o.foodID LEFT JOIN cat_suppliers p ON f.supplierID = p.supplierID "
            "WHERE (CURDATE() < o.date OR (CURDATE() = o.date AND CURTIME() < s.start)) AND o.locked = 1 "
            "GROUP BY o.orderableID"))) {
        logError("getOrders", q.lastError());
        return;
    }
    while (q.next()) {
        DueOrderable candidate;
        const int sent = q.value(9).toInt();
        const QDate date = q.value(3).toDate();
        const int supplier = q.value(1).toInt();
        // There is no break: a later entry overwrites an earlier one, so the last send time passed
        // decides. With entries 300 and then 301 both passed, an item with sent = 300 gets 301 and
        // is due again, while sent = 301 gives -1 and the item is skipped. With no send time
        // passed the candidate keeps its initial -1.
        for (const SendTimeEntry &e : qAsConst(sendTimes)) {
            const QDate momentDay = date.addDays(-e.daysto);
            if (!sendTimePassed(momentDay, e.sendtime, now) || e.supplierID != supplier)
                continue;
            candidate.orderableID = q.value(0).toUInt();
            candidate.supplierID = q.value(1).toUInt();
            candidate.segmentID = q.value(2).toUInt();
            candidate.date = date;
            candidate.bid = q.value(4).toInt();
            candidate.name = plain(q.value(5).toString());
            candidate.quantity = q.value(6).toInt();
            candidate.segmentName = plain(q.value(7).toString());
            candidate.supplierName = plain(q.value(8).toString());
            candidate.proMailDelayID = sent == e.proMailDelayID ? -1 : e.proMailDelayID;
        }
        if (candidate.proMailDelayID != -1)
            dueOrders << candidate;
    }
}

void DinoraWorker::processOrders()
{
    while (!dueOrders.isEmpty()) {
        QList<DueOrderable> group{dueOrders.takeFirst()};
        const DueOrderable first = group.first();
        // Walking from the end lets takeAt() remove an item without shifting the indexes still to
        // be visited. The group holds its first item, then the others in reverse order.
        for (int i = dueOrders.size() - 1; i >= 0; --i) {
            const DueOrderable &d = dueOrders.at(i);
            if (d.supplierID == first.supplierID && d.segmentID == first.segmentID && d.date == first.date && d.bid == first.bid)
                group << dueOrders.takeAt(i);
        }
        subject = organisationName + QStringLiteral(" - Objednávka - ") + first.date.toString(QStringLiteral("dd.MM.yyyy")) +
                  QLatin1Char(' ') + first.segmentName + QStringLiteral(", dodávatel: ") + first.supplierName;
        // The order's mails and its mark go together: a failure leaves nothing queued and the
        // items unmarked, so the next cycle sends the order again.
        if (!database.transaction()) {
            logError("processOrders", database.lastError());
            // The group has already left dueOrders, so the loop moves on; its unmarked items are
            // read again in the next cycle.
            continue;
        }
        bool ok = true;
        // After the first failure no further mail is made, since the rollback would undo it
        // anyway.
        for (const auto &m : qAsConst(supplierMails))
            if (ok && m.first == first.supplierID)
                ok = sendOrder(m.second, group);
        for (const auto &m : qAsConst(branchMails))
            if (ok && m.first == first.bid)
                ok = sendOrder(m.second, group);
        ok = ok && setSent(group);
        if (ok && database.commit())
            continue;
        // Reached after a failed mail or mark and after a failed commit alike.
        database.rollback();
        qWarning("DinoraWorker - order of %s for %s (%s) not sent, tried again in the next cycle", qPrintable(first.supplierName),
                 qPrintable(first.date.toString(Qt::ISODate)), qPrintable(first.segmentName));
    }
}

bool DinoraWorker::sendOrder(const QString &to, const QList<DueOrderable> &group)
{
    lines = group;
    orderDate = group.first().date;
    segmentName = group.first().segmentName;
    supplierName = group.first().supplierName;
    // This object reserves a unique name and removes the file on every return path; the engine
    // writes by name, and the PDF is read back through a second handle.
    QTemporaryFile file(QDir::tempPath() + QStringLiteral("/dinora-XXXXXX.pdf"));
    if (!file.open()) {
        qCritical("DinoraWorker - can not open file '%s' for read!", qPrintable(file.fileName()));
        return false;
    }
    if (!report || !report->printToPdf(file.fileName(), false)) {
        qCritical("DinoraWorker - the order PDF was not written to '%s'", qPrintable(file.fileName()));
        return false;
    }
    qDebug() << "temp PDF" << file.fileName();
    const QString attachmentName = QStringLiteral("Objednávka-%1-%2.pdf").arg(orderDate.toString(QStringLiteral("yyyyMMdd")), segmentName);
    QString body;
    // The name is filled in last, so a "%1" inside it is not taken for a placeholder.
    for (const DueOrderable &d : group)
        body += QStringLiteral("%1  x \t%2\n").arg(d.quantity).arg(d.name);
    body += QStringLiteral("\n\n") + tr("Objednávka sa nachádza v prílohe.");
    QFile read(file.fileName());
    if (!read.open(QIODevice::ReadOnly)) {
        qCritical("DinoraWorker - can not open file '%s' for read!", qPrintable(file.fileName()));
        return false;
    }
    const QByteArray content = read.readAll();
    // Catches an engine that reports success but leaves no content, so that no order goes out with
    // an empty attachment.
    if (content.isEmpty()) {
        qCritical("DinoraWorker - the order PDF '%s' is empty", qPrintable(file.fileName()));
        return false;
    }
    const QString mime = QMimeDatabase().mimeTypeForFileNameAndData(file.fileName(), content).name();
    const QJsonObject attachment{{QStringLiteral("type"), mime},
                                 {QStringLiteral("name"), attachmentName},
                                 {QStringLiteral("content"), QString::fromLatin1(content.toBase64())}};
    MailRecord mail;
    mail.type = QLatin1Char('C');
    mail.from = sender;
    mail.to = to;
    mail.subject = subject;
    mail.body = body;
    mail.aid = 0;
    mail.uid = 0;
    mail.data = QJsonDocument(QJsonObject{{QStringLiteral("attachments"), QJsonArray{attachment}}}).toJson(QJsonDocument::Indented);
    MailRepository repo;
    repo.setDatabase(database);
    repo.debugLevel = 1;
    const int mid = repo.addMail(mail);
    if (mid <= 0) {
        qCritical("DinoraWorker - the mail to '%s' was not queued", qPrintable(to));
        return false;
    }
    return true;
}

bool DinoraWorker::setSent(const QList<DueOrderable> &group)
{
    QSqlQuery q(database);
    q.prepare(QStringLiteral("UPDATE cat_orderables SET sent = :sent WHERE orderableID = :orderableID"));
    for (const DueOrderable &d : group) {
        // The mark is the send time's id, not a flag, because getOrders() compares it with the
        // latest send time passed.
        q.bindValue(QStringLiteral(":sent"), d.proMailDelayID);
        q.bindValue(QStringLiteral(":orderableID"), d.orderableID);
        if (!q.exec()) {
            logError("setSent", q.lastError());
            return false;
        }
    }
    return true;
}

// An unknown name leaves paramValue as the engine passed it. A recNo outside the list reads a
// default item, with an empty name and quantity 0, because QList::value() checks the range.
void DinoraWorker::setValue(const int recNo, const QString paramName, QVariant &paramValue, const int reportPage)
{
    Q_UNUSED(reportPage)
    if (paramName == QLatin1String("name"))
        paramValue = lines.value(recNo).name;
    else if (paramName == QLatin1String("quant"))
        paramValue = lines.value(recNo).quantity;
    else if (paramName == QLatin1String("header"))
        paramValue = tr("Záväzná objednávka - ") + organisationName + QLatin1Char(' ') +
                     orderDate.toString(QStringLiteral("d. M. yyyy")) + QStringLiteral(", ") + segmentName +
                     QStringLiteral(": ") + supplierName;
}

void DinoraWorker::setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = lines.size();
}
