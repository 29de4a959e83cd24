#pragma once

#include "mailrepository.h"
#include "tarvodbsettings.h"

#include <QDateTime>
#include <QObject>
#include <QSqlDatabase>
#include <QStringList>

// One automatic report of a database: due once a day at its "time", mailed as a workbook to
// the recipients of its "emails" setting.
class ReportBase : public QObject
{
    Q_OBJECT
public:
    ReportBase(const QSqlDatabase &db, QObject *parent = nullptr);
    ~ReportBase() override;

    virtual void doWork() = 0;

    // Due when the time of day has come and the scheduled moment lies more than 60 s after
    // the last generation.
    static bool isDue(const QTime &time, qint64 lastGenerated, const QDateTime &now);
    static QStringList recipients(const QString &emails);
    // "HH:MM:SS", each part at least two digits.
    static QString hms(qint64 seconds);

protected:
    // Reads the report's settings; true with the recipients when the report is due now.
    bool checkDue(const char *name, QStringList *to, QMap<QString, QVariant> *values);
    // The report mail with the workbook attached; `data` stays empty when the file cannot be read.
    MailRecord mailFor(const char *name, const QString &file, const QString &subject, const QString &body);
    // Queues the mail once per recipient; records lastGenerated when at least one was queued.
    void queue(const char *name, MailRecord mail, const QStringList &to);
    // "1" or "true" (any case); a missing value is off.
    static bool isOn(const QVariant &value);
    // The sender of the report mails: `globalEmail`, else the built-in address.
    QString sender();

    QSqlDatabase db;
    TarvoDbSettings settings;
    QString prefix;
};
