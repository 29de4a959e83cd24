#pragma once

#include "records.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class ComboModelInters;
class FundsStatusModel;
class QStandardItemModel;

namespace Ui {
class DialogAllDayInter;
}

// Asks for the interruption type and the shift of a whole-day interruption; writes nothing.
class DialogAllDayInter : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAllDayInter(QWidget *parent = nullptr);
    ~DialogAllDayInter() override;

    void setOnlyRequest(bool onlyRequest) { m_onlyRequest = onlyRequest; }
    void setNoteRequired(bool required);
    void setNote(const QString &note);
    // With per-weekday shifts the shifts of `day`'s weekday are listed (today's when `day` is 0).
    void initGUI(const QMap<QString, ShiftRecord> &shifts, bool perDayShifts, quint8 shiftCount, uint uid, uint day = 0);

    uint iid() const { return m_iid; }
    ShiftRecord shift() const { return m_shift; }
    bool isRequestType() const { return m_requestType; }
    QString note() const;
    Ui::DialogAllDayInter *form() const { return ui; }

public Q_SLOTS:
    void on_butOK_clicked();
    void interruptSelected(int index);
    void checkOKButton();

private:
    Ui::DialogAllDayInter *ui;
    QMap<QString, ShiftRecord> m_shifts;
    QStringList m_shiftKeys;
    QStandardItemModel *m_shiftList;
    ComboModelInters *m_inters;
    FundsStatusModel *m_funds;
    uint m_iid = 0;
    ShiftRecord m_shift;
    bool m_onlyRequest = false;
    bool m_requestType = false;
    bool m_noteRequired = false;
};
