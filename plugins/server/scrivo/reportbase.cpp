/*
 * Shared part of the reports: it decides from the settings whether a report is due, packs a
 * workbook into a mail record and queues that record. checkDue() reads the settings under
 * `prefix`, mailFor() attaches the file, and queue() adds one mail per recipient and stores
 * lastGenerated. The next checkDue() reads that stamp back, which keeps the report from running
 * again at each check. A derived class has to set `prefix` before calling either.
 */
#include "reportbase.h"

#include "builtinaddresses.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeDatabase>
#include <QtDebug>

namespace {
// Setting values may arrive as byte arrays or as other variants; this brings both to one text form
// before they are compared or parsed.
QString text(const QVariant &v)
{
    return v.userType() == QMetaType::QByteArray ? QString::fromUtf8(v.toByteArray()) : v.toString();
}
} // namespace

ReportBase::ReportBase(const QSqlDatabase &database, QObject *parent) : QObject(parent), db(database), settings(database)
{
}

ReportBase::~ReportBase() = default;

bool ReportBase::isDue(const QTime &time, qint64 lastGenerated, const QDateTime &now)
{
    // An invalid time counts as midnight, which makes the report due from the start of the day.
    const QDateTime scheduled(now.date(), time.isValid() ? time : QTime(0, 0));
    const bool timeReached = !time.isValid() || now.time() >= time;
    // With a time of 06:00 and a last run yesterday at 06:01, today's 06:00 is later and the
    // report is due. After a run today at 06:01 the limit is 06:02, so it is not due until
    // tomorrow's 06:00.
    return timeReached && scheduled.toSecsSinceEpoch() > lastGenerated + 60;
}

QStringList ReportBase::recipients(const QString &emails)
{
    // Empty parts are dropped, so a trailing comma adds no recipient and an empty setting gives an
    // empty list.
    return emails.split(QLatin1Char(','), Qt::SkipEmptyParts);
}

// Hours are not folded into days: 3661 gives "01:01:01" and 360000 gives "100:00:00".
QString ReportBase::hms(qint64 s)
{
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg((s % 3600) / 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

QString ReportBase::sender()
{
    // An empty address would keep every mail out of the queue, and the report would be made
    // again every minute: it counts as missing.
    const QString from = text(settings.variableGet(QStringLiteral("globalEmail"), QString())).trimmed();
    return from.isEmpty() ? BuiltinAddresses::mailSender() : from;
}

bool ReportBase::isOn(const QVariant &value)
{
    const QString v = text(value).trimmed();
    return v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

bool ReportBase::checkDue(const char *name, QStringList *to, QMap<QString, QVariant> *values)
{
    qInfo("%s::doWork()", name);
    *values = settings.variableGetMultiple(prefix);
    if (!isOn(values->value(prefix + QStringLiteral("enabled"))))
        return false;
    *to = recipients(text(values->value(prefix + QStringLiteral("emails"))));
    if (to->isEmpty()) {
        qWarning("%s - no e-mail ardresses!", name);
        return false;
    }
    const QString timeText = text(values->value(prefix + QStringLiteral("time"))).trimmed();
    // Takes "07:30:00" or "07:30"; any other text leaves the time invalid, which isDue() treats as
    // midnight.
    QTime time = QTime::fromString(timeText, QStringLiteral("HH:mm:ss"));
    if (!time.isValid())
        time = QTime::fromString(timeText, QStringLiteral("HH:mm"));
    // A missing or unreadable stamp becomes 0, so the report is due as soon as its time of day has
    // come.
    const qint64 last = text(values->value(prefix + QStringLiteral("lastGenerated"))).trimmed().toLongLong();
    return isDue(time, last, QDateTime::currentDateTime());
}

MailRecord ReportBase::mailFor(const char *name, const QString &file, const QString &subject, const QString &body)
{
    MailRecord mail;
    mail.mid = 0;
    mail.type = QLatin1Char('E');
    mail.from = sender();
    mail.subject = subject;
    mail.body = body;
    mail.aid = 0;
    mail.uid = 0;
    // Only the last branch fills `data`; queue() takes an empty `data` as the sign that the
    // attachment failed.
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical("%s makeMail - can not open file '%s' for read!", name, qPrintable(file));
    } else if (const QByteArray bytes = f.readAll(); bytes.isEmpty()) {
        // An empty file would reach the recipients as a broken workbook.
        qCritical("%s makeMail - file '%s' is empty!", name, qPrintable(file));
    } else {
        // JSON strings cannot carry raw bytes, so the content goes in as base64.
        const QJsonObject attachment{{QStringLiteral("type"), QMimeDatabase().mimeTypeForFileNameAndData(file, bytes).name()},
                                     {QStringLiteral("name"), QFileInfo(file).fileName()},
                                     {QStringLiteral("content"), QString::fromLatin1(bytes.toBase64())}};
        mail.data = QJsonDocument(QJsonObject{{QStringLiteral("attachments"), QJsonArray{attachment}}}).toJson(QJsonDocument::Indented);
    }
    return mail;
}

void ReportBase::queue(const char *name, MailRecord mail, const QStringList &to)
{
    // Leaves before lastGenerated is written, so the report is still due at the next check.
    if (mail.data.isEmpty()) {
        qWarning("%s - invalid email (attachment missing)!", name);
        return;
    }
    MailRepository repository;
    repository.setDatabase(db);
    int queued = 0;
    for (const QString &recipient : to) {
        mail.to = recipient;
        const int id = repository.addMail(mail);
        if (id > 0)
            ++queued;
        else if (id == 0)
            qWarning("%s::makeReport() - mail not created!", name);
        else
            qCritical("%s::makeReport - mail not created!", name);
    }
    // One queued mail is enough: if two of three succeed, the stamp is set and the third is not
    // retried at the next check. If none succeeds, the whole report stays due.
    if (queued > 0 && !settings.variableSet(prefix + QStringLiteral("lastGenerated"), QDateTime::currentSecsSinceEpoch()))
        qCritical("%s::makeReport() - 'lastGenerated' NOT SET!", name);
}
