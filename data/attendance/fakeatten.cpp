/*
 * Runs the calculation engine for a print and serves its results from memory. The constructor
 * joins a plug-in calculator to a repository built over mockDB. recalc() then loads the settings,
 * lets the engine fill mockDB, trims the rows to the requested range and only afterwards builds
 * the interruption and month sums. The getters read what the last recalc() left behind, so it has
 * to run first. The summary options belong before recalc() too, because calculateSums() is called
 * only at its end.
 */
#include "fakeatten.h"

#include "attendancemockmodel.h"
#include "engine/kalvet.h"
#include "globalsettings.h"
#include "kalvetloader.h"
#include "plugin/ikalvetplugin.h"
#include "preview/kalvetrepositoryip.h"
#include "preview/mockdb.h"
#include "processglobals.h"
#include "timehelpers.h"

#include <QDebug>
#include <QSqlDatabase>

// Without the plug-in, or when it yields no calculator or repository, recalc() returns false at
// once. The models and sums are created in either case, so the getters have something to read.
FakeAtten::FakeAtten(QObject *parent)
    : QObject(parent), mockDB(std::make_unique<MockDB>())
{
    KalvetLoader::debugLevel = quint8(Tarvo::debugLevel() & 0xff);
    IKalvetPlugin *plugin = KalvetLoader::loadPlugin();
    if (plugin) {
        aCalc = plugin->newCalculator();
        mRepoIP = plugin->newRepositoryIP(mockDB.get());
        if (aCalc && mRepoIP) {
            aCalc->setParent(this);
            // The person's inputs come from the program's connection; results stay in memory.
            mRepoIP->setDatabase(QSqlDatabase::database());
            aCalc->setRepository(mRepoIP);
        }
    } else {
        qCritical("FakeAtten - Kalvet plugin is missing!");
    }
    attenModel = std::make_unique<AttendanceMockModel>(mockDB.get());
    summary = std::make_unique<AttendanceSummary>(attenModel.get());
    interSums = std::make_unique<InterSumMockModel>(mockDB.get());
}

// The calculator is also a QObject child of this object, but children are deleted only after the
// members are gone. Left to that, it would outlive mockDB and the repository. It is therefore
// deleted here by hand, before the repository it uses.
FakeAtten::~FakeAtten()
{
    // The engine reads through the repository until it goes.
    delete aCalc;
    aCalc = nullptr;
    delete mRepoIP;
    mRepoIP = nullptr;
}

bool FakeAtten::recalc(QString uids, uint firstMidnight, uint lastMidnight)
{
    const quint16 level = Tarvo::debugLevel();
    if (level)
        qDebug() << "FakeAtten::recalc(" << firstMidnight << lastMidnight << ")";
    if (!aCalc || !mRepoIP)
        return false;
    aCalc->setDebugLevel(0);
    bool ok = false;
    // Only a single number gives a uid. A list such as "12,15" does not parse and leaves 0, which
    // turns off the standby lookup below and makes getValue() look for keys beginning with "0_".
    // The engine still receives the whole list.
    uid = uids.trimmed().toUInt(&ok);
    if (!ok)
        uid = 0;

    const QMap<QString, QVariant> v = GlobalSettings::variableGetMultiple(QStringList{
        QStringLiteral("useInterColumnCount"), QStringLiteral("dailyMax"), QStringLiteral("readinessPostProcess"),
        QStringLiteral("pnInter"), QStringLiteral("overTimeLimit"), QStringLiteral("manualEntrance"),
        QStringLiteral("groupsPlanEnabled"), QStringLiteral("attendanceMonthSaldoMode"),
        QStringLiteral("reportLimit.hidePseudoInters"), QStringLiteral("reportLimit.onlyPlan"),
        QStringLiteral("viewBreakInterval"), QStringLiteral("autoCreateBreak"), QStringLiteral("freeRefDays"),
        QStringLiteral("attendanceDetail.acceptLimit")});
    const auto flag = [&](const char *key) { return v.value(QLatin1String(key)).toBool(); };
    // Tells an absent variable from a stored zero: a missing dailyMax is simply false, but a
    // missing overTimeLimit becomes 108000, while a stored 0 stays 0.
    const auto number = [&](const char *key, uint missing) {
        const auto it = v.constFind(QLatin1String(key));
        return it == v.constEnd() ? missing : it.value().toUInt();
    };
    summary->setSaldoMode(uchar(number("attendanceMonthSaldoMode", 0)));

    // The start of the day before the range; for a range from 1 May it is midnight of 30 April.
    const quint32 lastCalc = quint32(tsPrevDayStart(firstMidnight));
    mRepoIP->setAuxiliaryLastCalc(lastCalc);
    if (level > 1)
        qDebug().noquote() << "*** mRepoIP->auxiliaryLastCalc" << tsToDateString(lastCalc);
    mRepoIP->setAuxiliaryTodayMidnight(lastMidnight);
    mRepoIP->setDailyMaxByFund(flag("dailyMax"));
    mRepoIP->setOverTimeLimit(number("overTimeLimit", 108000));
    mRepoIP->setOnlyPlan(flag("reportLimit.onlyPlan"));

    KalvetSettings &s = aCalc->settings;
    s.todayMidnight = lastMidnight;
    if (level > 1)
        qDebug().noquote() << "*** aCalc->todayMidnight // prveho dalsi mesiac" << tsToDateString(lastMidnight);
    // An empty list is passed as "0", so that the engine always gets an id in its list of people.
    s.people = uids.trimmed().isEmpty() ? QStringLiteral("0") : uids;
    s.useInterColumnCount = flag("useInterColumnCount");
    s.attenPlusMonths = 0;
    s.freeRefDays = quint8(number("freeRefDays", 96));
    s.readinessPostProcess = flag("readinessPostProcess");
    s.pnInter = quint16(number("pnInter", 15));
    s.manualEntrance = flag("manualEntrance");
    s.hidePseudoInters = flag("reportLimit.hidePseudoInters");
    s.groupsPlanEnabled = flag("groupsPlanEnabled");
    s.viewBreakInterval = flag("viewBreakInterval");
    s.autoCreateBreak = flag("autoCreateBreak");
    // As the stored calculation reads it: at the engine's default the print's trips would
    // count otherwise than the monthly overview's.
    s.workLimit = number("attendanceDetail.acceptLimit", 43200);

    // Rows of an earlier run must go first, otherwise another person's or month's days would mix
    // with the new ones.
    mockDB->atten.clear();
    mockDB->attenData.clear();
    // Connected by name: the engine's class lives in the plug-in.
    m_started = 0;
    // The connection lasts for this one calculation. Without the disconnect below, each further
    // recalc() would add another call of the slot.
    const QMetaObject::Connection watch =
        connect(aCalc, SIGNAL(startCalculation(int)), this, SLOT(calculationStarted(int)));
    aCalc->calculateAll();
    disconnect(watch);
    if (level > 1)
        qDebug() << "*** Atten rows before trim:" << mockDB->atten.size();
    // The night of the day before the range, as stored, for the standby by calendar day.
    QList<StandbyRow> before;
    QList<StandbyWork> beforeWork;
    // Reads the half-open span from the previous midnight to firstMidnight, and only for a single
    // person.
    if (uid != 0
        && !loadStandby(GlobalSettings::database(), {uid}, tsPrevDayStart(firstMidnight), firstMidnight, &before, &beforeWork))
        before.clear();
    // The trim has to precede both sums below, which would otherwise work on rows outside the
    // range.
    attenModel->trimToRange(firstMidnight, lastMidnight, before, beforeWork);
    if (level > 1) {
        qDebug() << "*** Atten rows after trim:" << mockDB->atten.size();
        qDebug().noquote() << "Date & dow   " << "Entry" << "Leave" << "Total" << "Work" << "Shift" << "Vouchers"
                           << "Lunch" << "Diff" << "Saldo" << "Inters";
        for (const AttenRecord &r : qAsConst(mockDB->atten))
            qDebug().noquote() << tsToDateString(r.date) << r.dow << secsToString(r.entry) << secsToString(r.leave)
                               << secsToString(r.total) << secsToString(r.work) << r.shift << r.vouchers
                               << secsToString(r.lunch) << secsToString(r.diff) << secsToString(r.saldo) << r.inters;
    }
    interSums->calculate(firstMidnight, lastMidnight);
    summary->calculateSums();
    return m_started > 0;
}

// Keeps the number the engine announces. recalc() resets it to 0 beforehand, so an engine that
// never emits the signal makes recalc() return false.
void FakeAtten::calculationStarted(int count)
{
    m_started = count;
}

// Rows are keyed "uid_midnight", so person 12 and day 1714514400 are looked up as "12_1714514400".
// An unknown day gives a default record instead of an error, and an unlisted value number gives an
// invalid QVariant.
QVariant FakeAtten::getValue(uint dateTs, int attenModelValID)
{
    const AttenRecord r = mockDB->atten.value(QStringLiteral("%1_%2").arg(uid).arg(dateTs));
    switch (attenModelValID) {
    case 2:
        return secsToString(r.entry);
    case 3:
        return secsToString(r.leave);
    case 4:
        return secsToString(r.total);
    case 5:
        return secsToString(r.work);
    case 8:
        return int(r.vouchers);
    case 9:
        return secsToString(r.lunch);
    case 10:
        return secsToString(r.diff);
    case 11:
        return secsToString(r.saldo);
    default:
        return QVariant();
    }
}

int FakeAtten::getAttenCount()
{
    return attenModel->attenCount();
}

QVariant FakeAtten::getAttenValue(int row, QString fieldName)
{
    return attenModel->attenValue(row, fieldName);
}

// Blank for a zero value and for a free day without total time, so that such a day prints no times
// at all. Field names containing "saldo" take the plain formatter, all others the wrapped one.
QString FakeAtten::getAttenTimeValue(int row, QString fieldName)
{
    const int value = attenModel->attenValue(row, fieldName).toInt();
    if (value == 0
        || (attenModel->attenValue(row, QStringLiteral("freeDay")).toBool()
            && attenModel->attenValue(row, QStringLiteral("total")).toInt() == 0))
        return QString();
    return fieldName.contains(QLatin1String("saldo")) ? secsToString(value) : secsToStringWrapped(value);
}

int FakeAtten::getAttenDataSumCount()
{
    return interSums->count();
}

QVariant FakeAtten::getAttenDataSumValue(int row, int col)
{
    return interSums->value(row, col);
}

AttendanceSums FakeAtten::getSums()
{
    return summary->sums;
}

void FakeAtten::setFreeDaysInWeek(uchar days, bool refDays)
{
    summary->setFreeDaysInWeek(days, refDays);
}

void FakeAtten::setFreeDaysInWeek(uchar days)
{
    summary->setFreeDaysInWeek(days, false);
}

void FakeAtten::setHolidayInWeekIntoFund(bool val)
{
    summary->holidayInWeekIntoFund = val;
}

void FakeAtten::setHolidayInWeekendIntoFund(bool val)
{
    summary->holidayInWeekendIntoFund = val;
}

void FakeAtten::setRefFund(uint val)
{
    summary->refFund = val;
}

void FakeAtten::setNoHolidays(bool val)
{
    summary->noHolidays = val;
}

void FakeAtten::endCalc()
{
    qDebug("SIGNAL:::: stopCalculation");
}

void FakeAtten::noCalc()
{
    qDebug("SIGNAL:::: noNeedCalculation");
}
