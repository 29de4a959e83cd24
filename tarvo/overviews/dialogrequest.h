#pragma once

#include "requestsrepository.h"

#include <QDialog>

namespace Ui { class DialogRequest; }
class ComboModelInters;
class ComboModelPeople;
class ComboModelShifts;
class FundsStatusModel;
class QStandardItemModel;

// Enters a request for an employee, edits a new one or shows a closed one. Writes nothing: the
// caller saves `request()` after acceptance.
class DialogRequest : public QDialog
{
    Q_OBJECT
public:
    explicit DialogRequest(QWidget *parent = nullptr);
    ~DialogRequest() override;

    void setRequest(const RequestRecord &rec);
    // A new request's person: the row of `uid` when the list has one; otherwise the first stays.
    void proposePerson(uint uid);
    RequestRecord request() const { return m_rec; }
    bool fundNoNegative() const { return m_fundNoNegative; }

private slots:
    void on_butUlozit_clicked();
    void on_comboSegment_currentIndexChanged(int index);
    void loadShifts();
    void disableSegments(int treshold);
    void on_comboInter_currentIndexChanged(int index);
    void calculateHalfDayInterrupt();
    void reloadFundStatus();

private:
    struct PersonGroup { uint gid = 0; bool perWeekday = false; quint32 reference = 0; };
    PersonGroup personGroup() const;
    // The half day of the chosen shift and part, and the whole day it is half of (Unix times).
    struct HalfDay
    {
        qint64 from = 0, to = 0, wholeFrom = 0, wholeTo = 0, shiftFrom = 0, shiftTo = 0;
        quint16 shift = 0;
        quint8 durat = 0;
        bool byReference = false;
        bool hasShift = false;
    };
    HalfDay halfDay() const;
    uint currentUid() const;
    QVariant interValue(const char *column) const;

    Ui::DialogRequest *ui;
    RequestRecord m_rec;
    ComboModelPeople *m_people;
    ComboModelInters *m_inters;
    ComboModelShifts *m_shifts;
    QStandardItemModel *m_segments;
    FundsStatusModel *m_fundStatus;
    bool m_fundNoNegative = false;
    QString m_fundTip;
};
