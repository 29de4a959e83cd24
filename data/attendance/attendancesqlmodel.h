#pragma once

#include "iattendancesummarymodel.h"
#include "standbytime.h"

#include <QIcon>
#include <QSqlDatabase>
#include <QSqlQueryModel>

class QTranslator;

// A person's calculated days (table atten) over a period, with the day table's texts, colours,
// marks and tool tips; also the rows of the month sums.
class AttendanceSqlModel : public QSqlQueryModel, public IAttendanceSummaryModel
{
    Q_OBJECT
public:
    enum Column {
        ColDom, ColDow, ColEntry, ColLeave, ColTotal, ColWork, ColShift, ColNight, ColVouchers, ColLunch,
        ColDiff, ColSaldo, ColWta, ColSaldoP, ColSaldoC, ColDay, ColOk, ColHid, ColHoliday, ColLock, ColInters,
        ColBonus, ColNote, ColId, ColFreeDay, ColFond, ColMan, ColChecked, ColReadBegin, ColReadEnd, ColFlags,
        ColWore, ColManOvertime, ColAcWta, ColOvertimeNote
    };

    explicit AttendanceSqlModel(QObject *parent = nullptr);

    uint uid = 0;
    int dateFrom = 0;
    int dateTo = 0;
    // Not empty: the days of all these people, by person and date, with the person's uid after
    // the last column (`uid` is then not used).
    QList<uint> uids;

    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    // The person's employment period (local midnights); an end not after the begin is open-ended.
    void setContractPeriod(uint begin, uint end);
    void setWorePeriod(uint begin, uint end) { setContractPeriod(begin, end); }
    // Times of the day columns with seconds (1) or without (0) for this model alone; -1 (the
    // default) follows the program's setting.
    void setShowSeconds(int mode) { m_seconds = mode; }
    void setRegistryState(uint rsBegin, uint rsEnd, const QString &rsText);
    void setFreeDaysInWeek(uchar mask) { m_freeDays = mask; }
    void setFreeRefDays(uchar mask) { m_freeRefDays = mask; }
    void setGroupFlagFreeDays(bool hwFund) { m_hwFund = hwFund; }
    void setGroupFlagHolidays(bool holidayBonus) { m_holidayBonus = holidayBonus; }
    void setActiveRow(int row);
    void setHighlightInter(const QString &name);
    // The translator of the day texts for a print in a language of its own (the web's card);
    // none: the program's.
    void setTranslator(const QTranslator *translator) { m_translator = translator; }
    int dayCategory() const { return m_dayCategory; }
    bool isServiceDay(uint day) const;
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    int attenCount() const override { return rowCount(); }
    QVariant attenValue(int row, const QString &fieldName) const override;

    QIcon manualIcon;

public Q_SLOTS:
    void retranslate();

Q_SIGNALS:
    void refreshed();

private:
    int m_seconds = -1;
    QString durationText(qint64 secs) const;
    QString clockText(qint64 secs) const;
    QVariant raw(int row, int col) const { return QSqlQueryModel::data(index(row, col), Qt::DisplayRole); }
    bool matchesCategory(int row) const;
    QString intersText(int row) const;
    uint rowUid(int row) const;
    StandbyDay standbyOf(int row) const;
    QString text(const char *source) const;

    StandbyDays m_standby;
    int m_dayCategory = -1;
    uint m_today = 0;
    uint m_begin = 0;
    uint m_end = 0;
    const QTranslator *m_translator = nullptr;
    uint m_rsBegin = 0;
    uint m_rsEnd = 0;
    QString m_rsText;
    QSqlDatabase m_db;
    uchar m_freeDays = 0x60;
    uchar m_freeRefDays = 0x60;
    bool m_hwFund = false;
    bool m_holidayBonus = false;
    QString m_highlightInter;
};
