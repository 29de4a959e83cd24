#include "importer.h"

#include "datadirhelper.h"
#include "dbhelper.h"
#include "localclock.h"
#include "sqlretry.h"

#include <QDateTime>
#include <QSettings>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QThread>
#include <QtDebug>

namespace {
const QString kConnection = QStringLiteral("quenloimp_mysql_tarvodb");

QString iniPath(const char *file)
{
    return DataDirHelper::getDataDir(true) + QLatin1Char('/') + QLatin1String(file);
}

uint unixTime(const QString &text, const QString &format)
{
    const QDateTime t = QDateTime::fromString(text, format);
    return t.isValid() ? uint(t.toSecsSinceEpoch()) : 4294967295u;
}

// A passage's "yyyyMMddhhmmss", local time without an offset: in the hour repeated in autumn it
// lies not after the moment its row was added (or, without one, now) where it can; a row may be
// entered ahead of its passage's day.
uint passageTime(const QString &text, uint added)
{
    const QDate date = QDate::fromString(text.left(8), QStringLiteral("yyyyMMdd"));
    const QTime time = QTime::fromString(text.mid(8), QStringLiteral("hhmmss"));
    const qint64 t = chooseLocalClock(date, time, added != 4294967295u ? qint64(added) : QDateTime::currentSecsSinceEpoch(),
                                std::numeric_limits<qint64>::min(), nullptr);
    return t >= 0 && t < 4294967295LL ? uint(t) : 4294967295u;
}
} // namespace

Importer::Importer(QObject *parent) : QObject(parent)
{
}

Importer::~Importer()
{
    if (db.isValid()) {
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(kConnection);
    }
}

void Importer::initDB()
{
    if (debugLevel)
        qDebug("Importer::initDB()");
    QSettings tarvo(iniPath("tarvo.ini"), QSettings::IniFormat);
    db = QSqlDatabase::contains(kConnection) ? QSqlDatabase::database(kConnection, false)
                                            : QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"), kConnection);
    DBHelper::loadDbConnectionSettings(db, tarvo);
    // The server's socket, as the service's own connection takes it (with host "localhost").
    const QString socket = tarvo.value(QStringLiteral("DB/socket")).toString();
    if (!socket.isEmpty())
        db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + socket);
    if (db.lastError().isValid())
        qCritical("Importer::initDB() - SQL ERROR: %s", qPrintable(db.lastError().text()));
    else
        dbConnect();
}

bool Importer::dbConnect()
{
    if (debugLevel)
        qDebug("Importer::dbConnect()");
    const bool wasOpen = db.isOpen();
    if (wasOpen)
        db.close();
    const bool opened = db.open();
    if (db.lastError().isValid())
        qCritical("Importer::dbConnect() - SQL ERROR: %s", qPrintable(db.lastError().text()));
    return wasOpen || opened;
}

bool Importer::dbDisconnect()
{
    if (debugLevel)
        qDebug("Importer::dbDisconnect()");
    db.close();
    return !db.isOpen();
}

QHash<quint32, quint32> Importer::peopleMap(bool *ok)
{
    QHash<quint32, quint32> map;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    *ok = q.exec(QStringLiteral("SELECT pid, uid FROM people "));
    if (!*ok)
        qWarning() << "Importer::writeDB() (peopleMap) MySQL ERROR " << q.lastError().text();
    while (q.next())
        map.insert(q.value(0).toUInt(), q.value(1).toUInt());
    return map;
}

void Importer::writeDB(QList<QVariantHash> data, uint numQuenloInters)
{
    const int n = int(data.size());
    if (debugLevel)
        qDebug() << "Importer::writeDB() Received data::Num rows =" << n;
    QSettings virto(iniPath("virto.ini"), QSettings::IniFormat);
    lastID = virto.value(QStringLiteral("Quenlo/lastID"), 0).toInt();
    if (!dbConnect()) {
        qWarning("\nImporter::writeDB()::: TARVODB not CONNECTED");
        return;
    }
    virto.beginGroup(QStringLiteral("QUENLOtoTARVOinters"));
    const QStringList codes = virto.childKeys();
    QHash<quint32, quint32> codeMap;
    for (const QString &k : codes)
        codeMap.insert(k.toUInt(), virto.value(k).toUInt());
    virto.endGroup();

    uint numTarvoInters = 0;
    QSqlQuery count(db);
    if (count.exec(QStringLiteral("SELECT COUNT(iid) FROM inters "))) {
        if (count.next())
            numTarvoInters = count.value(0).toUInt();
    } else {
        qWarning() << "Importer::writeDB()  MySQL ERROR " << count.lastError().text();
    }
    if (codes.isEmpty())
        for (uint i = 0; i < numQuenloInters; ++i)
            codeMap.insert(i, i + 1);
    if (numTarvoInters != numQuenloInters) {
        qWarning() << "Importer::writeDB() !!! Interupts number mismatch! Writing to TARVODB was skipped. "
                      "(numTARVOInters : numQuenloInters)"
                   << numTarvoInters << ":" << numQuenloInters;
        return;
    }
    bool ok = false;
    QHash<quint32, quint32> people = peopleMap(&ok);

    if (debugLevel > 2) {
        qDebug("\n\t\tMax first 20 records");
        qDebug("id_doch\tpr\ttyp\tdatum\tvlozil\tpridane");
        for (int i = 0; i < n; ++i) {
            if (i == 20) {
                qDebug("\t\tContinue . . . \n");
                break;
            }
            const QVariantHash &r = data.at(i);
            qDebug() << r.value("id_doch").toUInt() << r.value("pr").toUInt() << r.value("typ").toUInt()
                     << r.value("datum").toString() << r.value("vlozil").toString() << r.value("pridane").toUInt();
        }
    }

    // The upsert gives the row's id back through LAST_INSERT_ID also when the person existed.
    QSqlQuery addPerson(db);
    addPerson.prepare(QStringLiteral(
        "INSERT INTO people (pid, name, surname, title, card, begin, end, description) VALUES (?, ?, ?, ?, ?, ?, ?, ?) "
        "ON DUPLICATE KEY UPDATE uid = LAST_INSERT_ID(uid), pid = VALUES(pid), name = VALUES(name), "
        "surname = VALUES(surname), description = VALUES(description)"));
    QSqlQuery addPassage(db);
    addPassage.prepare(QStringLiteral(
        "INSERT INTO inters_data (uid, iid, type, date, description, created) VALUES (?, ?, ?, ?, ?, ?) "
        "ON DUPLICATE KEY UPDATE uid = VALUES(uid), iid = VALUES(iid), type = VALUES(type), date = VALUES(date)"));
    qint64 affected = 0;
    QStringList skipped;
    bool stopped = false;
    for (const QVariantHash &r : qAsConst(data)) {
        // The plug-in stops: the rest of the batch comes at the next start, from the position.
        if (QThread::currentThread()->isInterruptionRequested()) {
            qWarning("Importer::writeDB() - stopped: the passages after [history].id %d are written at the next start",
                     lastID);
            break;
        }
        const quint32 idDoch = r.value(QStringLiteral("id_doch")).toUInt();
        const quint32 pr = r.value(QStringLiteral("pr")).toUInt();
        quint32 uid = people.value(idDoch);
        const quint32 iid = codeMap.value(pr);
        if (debugLevel > 2 && n <= 100)
            qDebug() << "Convert inters Quenlo to Tarvo" << pr << "=" << iid;
        const uint date = passageTime(r.value(QStringLiteral("datum")).toString(), r.value(QStringLiteral("pridane")).toUInt());
        if (uid == 0) {
            addPerson.addBindValue(idDoch);
            addPerson.addBindValue(r.value(QStringLiteral("meno")).toString());
            addPerson.addBindValue(r.value(QStringLiteral("priezvisko")).toString());
            addPerson.addBindValue(r.value(QStringLiteral("titul")).toString());
            addPerson.addBindValue(r.value(QStringLiteral("cardid")).toString());
            addPerson.addBindValue(unixTime(r.value(QStringLiteral("zamOd")).toString(), QStringLiteral("yyyyMMdd")));
            addPerson.addBindValue(unixTime(r.value(QStringLiteral("zamDo")).toString(), QStringLiteral("yyyyMMdd")));
            addPerson.addBindValue(QStringLiteral("Orvane"));
            if (SqlRetry::exec(addPerson, "Importer::writeDB()")) {
                QSqlQuery id(db);
                if (id.exec(QStringLiteral("SELECT LAST_INSERT_ID()")) && id.next())
                    uid = id.value(0).toUInt();
                else
                    qWarning() << "Importer::writeDB() MySQL ERROR in \"SELECT LAST_INSERT_ID()\"" << id.lastError().text();
                if (debugLevel > 1)
                    qDebug() << "Importer::writeDB() Add missing human :" << idDoch << r.value("meno").toString()
                             << r.value("priezvisko").toString();
                people = peopleMap(&ok);
            } else {
                qWarning() << "Importer::writeDB() MySQL ERROR in \"INSERT INTO people ...\" " << addPerson.lastError().text();
            }
        }
        addPassage.addBindValue(uid);
        addPassage.addBindValue(iid);
        addPassage.addBindValue(r.value(QStringLiteral("typ")).toUInt());
        addPassage.addBindValue(date);
        addPassage.addBindValue(QStringLiteral("%1 {Quenlo [history].id:%2} ")
                                    .arg(r.value(QStringLiteral("vlozil")).toString())
                                    .arg(r.value(QStringLiteral("id")).toUInt()));
        addPassage.addBindValue(r.value(QStringLiteral("pridane")).toUInt());
        if (!SqlRetry::exec(addPassage, "Importer::writeDB()")) {
            qWarning() << "\nImporter::writeDB() MySQL ERROR in \"INSERT INTO inters_data ...\" " << addPassage.lastError().text();
            if (debugLevel)
                qWarning("Estimated cause: id_doch=%u -> pid=%u / pr=%u -> iid=%u (see [QUENLOtoTARVOinters] in virto.ini)\n",
                         idDoch, idDoch, pr, iid);
            stopped = true;
            break;
        }
        lastID = r.value(QStringLiteral("id")).toInt();
        const int rows = addPassage.numRowsAffected();
        if (rows > 0) {
            affected += rows;
        } else {
            skipped << QString::number(r.value(QStringLiteral("id")).toUInt());
        }
    }
    dbDisconnect();
    virto.setValue(QStringLiteral("Quenlo/lastID"), lastID);
    virto.sync();
    if (debugLevel) {
        qDebug() << "Importer::writeDB() ::: Just writed 'Quenlo/lastID' (virto.ini) =" << lastID;
        qDebug() << "Importer::writeDB()::: Num rows affected (TARVODB.inters_data) =" << affected << "z" << n;
        if (!skipped.isEmpty())
            qWarning() << "Importer::writeDB()::: Num rows skipped (TARVODB.inters_data) =" << skipped.size();
        else
            qDebug() << "Importer::writeDB()::: Num rows skipped (TARVODB.inters_data) =" << 0;
        if (affected < n) {
            QStringList quoted;
            for (const QString &s : qAsConst(skipped))
                quoted << QLatin1Char('"') + s + QLatin1Char('"');
            qWarning().noquote() << "Importer::writeDB()::: Skipped IDs (QUENLODB.[history]) =" << "(" + quoted.join(", ") + ")";
        }
        qDebug() << "Importer::writeDB()::: Num rows skipped due to MYSQL ERROR =" << (stopped ? 1 : 0);
    }
}
