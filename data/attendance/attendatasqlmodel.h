#pragma once

#include <QPixmap>
#include <QSqlDatabase>
#include <QSqlQueryModel>

class QTranslator;

// Name and symbol of a calculation's pseudo interruption type (ids 1000 and up).
QString pseudoInterName(uint iid);
QString pseudoInterSymbol(uint iid);
// The day's lock picture (1 finalised at its size, 2 checked, 3 locked, 100 blocked, at height 20);
// other values give none, or the locked picture.
QPixmap attenLockPicture(int lock, bool otherAsLocked);

// The calculated intervals (atten_data) of one person that touch a time window.
class AttenDataSqlModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    enum Column { ColId, ColInterrupt, ColFromTime, ColToTime, ColDur, ColIid, ColFrom, ColDuration, ColColor,
                  ColMan, ColFlags, ColLock, ColRequest, ColNote };

    explicit AttenDataSqlModel(QObject *parent = nullptr);

    uint uid = 0;
    int dateFrom = 0;
    int dateTo = 0;

    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Seconds the clocks went back exactly at t (the end of an interval shows the old time).
    static uint fallBackCorrection(uint t);
};

// Time per interruption type of one person over a period, with a total.
class InterSumModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit InterSumModel(bool allTypes, QObject *parent = nullptr);

    uint uid = 0;
    int dateFrom = 0;
    int dateTo = 0;
    uint total = 0;
    // Not empty: the sums of all these people, by person and type, with the person's uid after
    // the last column (`uid` and `total` are then not used).
    QList<uint> uids;

    void setDatabase(const QSqlDatabase &db) { m_db = db; }
    void setHidePseudoInters(bool hide) { m_hidePseudo = hide; }
    // The translator of the calculation's own interruption names for a print in a language of
    // its own (the web's card); none: the program's.
    void setTranslator(const QTranslator *translator) { m_translator = translator; }
    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

private:
    bool m_allTypes;
    bool m_hidePseudo = false;
    QSqlDatabase m_db;
    const QTranslator *m_translator = nullptr;
};
