/*
 * Gives the HTTP side its workers and reports version details. getNewWorker() creates a worker at
 * each call under the caller's parent, while getWorker() creates one on first use and keeps it.
 * Both kinds pass their recordCreated signal on through the plug-in, so a listener needs to
 * connect only here.
 */
#include "ravlo.h"

#include "ravloworker.h"

#include <QDateTime>
#include <QLocale>

Ravlo::Ravlo(QObject *parent) : QObject(parent) {}

QStringList Ravlo::paths() const
{
    return {QStringLiteral("/ravlo")};
}

QString Ravlo::getVersion() const
{
    return QStringLiteral(RAVLO_VERSION);
}

HttpPluginWorker *Ravlo::getNewWorker(QObject *parent)
{
    auto *worker = new RavloWorker(getVersion(), parent);
    connect(worker, &RavloWorker::recordCreated, this, &Ravlo::recordCreated);
    return worker;
}

HttpPluginWorker *Ravlo::getWorker()
{
    if (!ownWorker) {
        ownWorker = new RavloWorker(getVersion(), this);
        connect(ownWorker, &RavloWorker::recordCreated, this, &Ravlo::recordCreated);
    }
    return ownWorker;
}

QString Ravlo::buildStamp(const char *dateText, const char *timeText)
{
    const QLocale en(QLocale::English, QLocale::UnitedStates);
    // The compiler pads a one-digit day with a second space, which simplified() removes so that
    // "d" matches: "Mar  5 2022" and "14:07:09" give "2203051407". The English locale is needed
    // for the month name.
    const QDate date = en.toDate(QString::fromLatin1(dateText).simplified(), QStringLiteral("MMM d yyyy"));
    const QTime time = en.toTime(QString::fromLatin1(timeText).simplified(), QStringLiteral("hh:mm:ss"));
    const QDateTime stamp(date, time);
    return stamp.isValid() ? stamp.toString(QStringLiteral("yyMMddhhmm")) : QString();
}

QMap<QString, QString> Ravlo::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), getVersion());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.Ravlo"));
    // These macros hold the time this source file was compiled, so rebuilding other files alone
    // leaves BUILD as it was.
    const QString build = buildStamp(__DATE__, __TIME__);
    if (!build.isEmpty())
        info.insert(QStringLiteral("BUILD"), build);
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("22.03.21"));
    return info;
}
