/*
 * Polls the foreign database for rows of `history` above the stored import position and emits them
 * as one batch. Each timeout reads the position from virto.ini anew, compares it with the highest
 * id and lets `getData()` fetch what lies between. The position is moved forward by the receiver
 * of the batch, not here; this class only sets it back to 0 when the table was renumbered.
 * `initDB()` must come before the first connect, and the poll needs a running event loop in the
 * object's thread.
 */
#include "quenloclient.h"

#include "datadirhelper.h"
#include "localclock.h"

#include <QDateTime>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

#ifndef TARVO_QUENLO_DEFAULT_USER
#define TARVO_QUENLO_DEFAULT_USER ""
#endif
#ifndef TARVO_QUENLO_DEFAULT_PASSWORD
#define TARVO_QUENLO_DEFAULT_PASSWORD ""
#endif

namespace {
// A name of its own keeps this connection apart from Qt's default one and from others in the
// process.
const QString kConnection = QStringLiteral("quenloimp_mysql_quenlodb");
}

QuenloClient::QuenloClient(QObject *parent)
    : QObject(parent), timer(new QTimer(this)),
      settings(new QSettings(DataDirHelper::getDataDir(true) + QStringLiteral("/virto.ini"), QSettings::IniFormat))
{
    connect(timer, &QTimer::timeout, this, &QuenloClient::mTimeOut);
    lastID = settings->value(QStringLiteral("Quenlo/lastID"), 0).toInt();
}

QuenloClient::~QuenloClient()
{
    delete settings;
    timer->stop();
    if (db.isValid()) {
        db.close();
        // The handle has to be let go before `removeDatabase()`, which otherwise finds the
        // connection still in use.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }
}

void QuenloClient::initDB()
{
    if (debugLevel)
        qDebug("QuenloClient::initDB()");
    qDebug() << "debugLevel" << debugLevel;
    // Adding a name twice would replace the existing connection, so it is taken up again; false
    // leaves it unopened.
    db = QSqlDatabase::contains(kConnection) ? QSqlDatabase::database(kConnection, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kConnection);
    settings->beginGroup(QStringLiteral("Quenlo"));
    db.setHostName(settings->value(QStringLiteral("host"), QStringLiteral("localhost")).toString());
    db.setPort(int(settings->value(QStringLiteral("port"), 3306).toUInt()));
    db.setDatabaseName(settings->value(QStringLiteral("dbName"), QStringLiteral("dochadzka")).toString());
    // The account comes from the settings; a built-in one only when the build was given one.
    QString user = settings->value(QStringLiteral("user")).toString();
    QString pass = settings->value(QStringLiteral("pass")).toString();
    // The pair is replaced only as a whole: a user set without a password stays as configured.
    if (user.isEmpty() && pass.isEmpty()) {
        user = QStringLiteral(TARVO_QUENLO_DEFAULT_USER);
        pass = QStringLiteral(TARVO_QUENLO_DEFAULT_PASSWORD);
        if (!user.isEmpty())
            qWarning("QuenloClient: the built-in account of the foreign database is in use; set user and pass in [Quenlo] of virto.ini");
    }
    // The group must be closed here: the other methods use full keys, and "Quenlo/lastID" inside
    // it would mean "Quenlo/Quenlo/lastID".
    settings->endGroup();
    db.setUserName(user);
    db.setPassword(pass);
}

bool QuenloClient::dbConnect()
{
    if (debugLevel)
        qDebug("QuenloClient::dbConnect()");
    return db.open();
}

bool QuenloClient::dbDisconnect()
{
    if (debugLevel)
        qDebug("QuenloClient::dbDisconnect()");
    db.close();
    return !db.isOpen();
}

void QuenloClient::startPoll(int ms)
{
    // Kept because `getData()` stops the timer and starts it again with this value.
    interval = ms;
    timer->start(ms);
}

void QuenloClient::stopPoll()
{
    timer->stop();
}

void QuenloClient::mTimeOut()
{
    if (debugLevel > 1)
        qDebug("*** QuenloClient::mTimeOut() ***");
    // The stored position counts, not the one in memory. If a batch up to id 8 breaks off at row
    // 7, `lastID` is 8 here but 6 in the file, and reading it again makes rows 7 and 8 come once
    // more.
    settings->sync();
    lastID = settings->value(QStringLiteral("Quenlo/lastID"), 0).toInt();
    if (!db.isOpen()) {
        qWarning(" QuenloClient::mTimeOut() quenloDB NOT OPEN! - reconnect ... ");
        if (dbConnect())
            qDebug("QuenloClient::mTimeOut() quenloDB RECONNECTED.");
        else
            qWarning(" QuenloClient::mTimeOut() quenloDB RECONNECT FAILURE!");
        // Even after a successful reconnect the rows wait for the next poll.
        return;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT id FROM history ORDER BY id DESC LIMIT 1"))) {
        qWarning() << " QuenloClient::mTimeOut() MySQL ERROR " << q.lastError().text();
        // A connection lost meanwhile is opened again at the next poll.
        if (q.lastError().type() == QSqlError::ConnectionError)
            db.close();
        return;
    }
    // An empty table gives 0, which is below any position already reached and so leads to the
    // reset.
    const qint32 top = q.next() ? q.value(0).toInt() : 0;
    if (top < lastID) {
        // No row at or above the position: the table was emptied or made again, its ids begin
        // anew. It is read from its first row; a passage imported before is the same row again.
        qWarning("QuenloClient::mTimeOut() - the highest id of history is %d, below the import position %d: the "
                 "table was emptied or renumbered, importing from its first row",
                 top, lastID);
        lastID = 0;
        // Stored as well, since the next poll reads the file and would otherwise find the old
        // position again.
        settings->setValue(QStringLiteral("Quenlo/lastID"), 0);
        settings->sync();
    }
    if (lastID < top) {
        // The lower bound is exclusive: with position 5 and highest id 8, rows 6, 7 and 8 are
        // read. `top` only tells that there is something to fetch; the query has no upper bound,
        // so a row added meanwhile comes along.
        fetchBound = lastID;
        lastID = top;
        if (debugLevel > 2)
            qDebug() << "QuenloClient::mTimeOut() ::: New records found - New lastID =" << top;
        getData();
    } else if (debugLevel > 2) {
        qDebug("QuenloClient::mTimeOut() ::: No new records");
    }
}

// Builds the batch from `fetchBound` on and emits it. False means that the start date is not set
// or the main query failed; nothing is emitted then, the stored position is untouched and the
// timer keeps running, so the next poll tries again.
bool QuenloClient::getData()
{
    QString fromDate = settings->value(QStringLiteral("Quenlo/fromDate"), QStringLiteral("00000000")).toString().trimmed();
    if (!(fromDate > QLatin1String("00000000"))) {
        qWarning().noquote() << " QuenloClient::getData() ERROR:: "
                   << tr("Počiatočný dátum v virto.ini nie je nastavený ([Quenlo] fromDate=RRRRMMDD)! Načítanie dát neprebehlo.");
        return false;
    }
    // `datum` is text of 14 digits, so a plain day gets midnight added: 20240101 becomes
    // 20240101000000, and a row of 20231231235959 stays out.
    if (fromDate.size() == 8)
        fromDate += QLatin1String("000000");
    if (debugLevel)
        qDebug().noquote() << tr("QuenloClient::getData() ::: fromDate (RRRRMMDDhhmmss)= ") << fromDate;
    // Goes out with the batch for the writer to compare with its own number of interruption types.
    // A failed count leaves 0 and does not stop the batch.
    uint numInters = 0;
    QSqlQuery count(db);
    if (count.exec(QStringLiteral("SELECT COUNT(id) FROM prerusenia"))) {
        if (count.next())
            numInters = count.value(0).toUInt();
    } else {
        qWarning() << " QuenloClient::getData() MySQL ERROR " << count.lastError().text();
    }
    // Card numbers by person, turned from decimal to hexadecimal text: 11259375 becomes ABCDEF.
    // With several cards for one person the last row read wins, and a failed query leaves the
    // passages without cards.
    QHash<QString, QString> cards;
    QSqlQuery c(db);
    if (c.exec(QStringLiteral("SELECT id_doch, CONV(iclockmf, 10, 16) card FROM cards WHERE id_doch != '' "))) {
        while (c.next())
            cards.insert(c.value(0).toString(), c.value(1).toString());
    } else {
        qWarning() << " QuenloClient::getData() MySQL ERROR " << c.lastError().text();
    }
    QSqlQuery h(db);
    h.setForwardOnly(true);
    // The left join keeps passages of people missing from `clovek`, with empty names. Ascending
    // ids matter twice: the position is the last id written, and the clock times below are
    // resolved in row order.
    h.prepare(QStringLiteral("SELECT h.id, h.id_doch, pr, typ, datum, vlozil, pozn, pridane, c.meno, c.priez, c.titl, "
                             "c.zam_od, c.zam_do FROM history h LEFT JOIN clovek c ON c.id_doch = h.id_doch "
                             "WHERE h.id > ? AND datum >= ? ORDER BY h.id ASC"));
    h.addBindValue(fetchBound);
    h.addBindValue(fromDate);
    if (!h.exec()) {
        qWarning() << " QuenloClient::getData() MySQL ERROR " << h.lastError().text();
        return false;
    }
    batch.clear();
    timer->stop();
    QStringList added;
    while (h.next()) {
        const QString idDoch = h.value(1).toString();
        QVariantHash r;
        r.insert(QStringLiteral("id"), h.value(0).toUInt());
        r.insert(QStringLiteral("id_doch"), h.value(1).toUInt());
        r.insert(QStringLiteral("pr"), h.value(2).toUInt());
        r.insert(QStringLiteral("typ"), h.value(3).toUInt());
        r.insert(QStringLiteral("datum"), h.value(4).toString());
        r.insert(QStringLiteral("vlozil"), h.value(5).toString());
        r.insert(QStringLiteral("meno"), h.value(8).toString());
        r.insert(QStringLiteral("priezvisko"), h.value(9).toString());
        r.insert(QStringLiteral("titul"), h.value(10).toString());
        r.insert(QStringLiteral("cardid"), cards.value(idDoch));
        r.insert(QStringLiteral("zamOd"), h.value(11).toString());
        r.insert(QStringLiteral("zamDo"), h.value(12).toString());
        // One entry for each row of the batch, as the two lists are matched by index below. 19
        // characters hold date and time to the second and drop a fraction.
        added << h.value(7).toString().left(19);
        batch << r;
    }
    // `pridane` is the foreign server's local time without an offset, in the order of the rows'
    // ids: in the hour repeated in autumn a later row was not added before an earlier one.
    QList<QDateTime> shown;
    // UTC serves only to carry the digits as shown, so that no time zone rule shifts them before
    // they are resolved.
    for (const QString &a : qAsConst(added))
        shown << QDateTime(QDate::fromString(a.left(10), Qt::ISODate), QTime::fromString(a.mid(11), Qt::ISODate), Qt::UTC);
    // For example, 02:45:03 followed by 02:10:02 on 26 October 2025 puts the second row in the
    // later pass of the hour: 00:45:03 and 01:10:02 UTC in Central Europe.
    const QList<qint64> moments = resolveLocalClockSeries(shown, QDateTime::currentSecsSinceEpoch());
    // A moment that is negative or does not fit below 4294967295 is handed on as that value.
    for (qsizetype i = 0; i < batch.size(); ++i)
        batch[i].insert(QStringLiteral("pridane"), moments.at(i) >= 0 && moments.at(i) < 4294967295LL
                                                       ? uint(moments.at(i)) : 4294967295u);
    // Started before the batch goes out, yet with the direct connection the next timeout is served
    // only after the writer has returned to the event loop.
    timer->start(interval);
    emit sendData(batch, numInters);
    return true;
}
