#pragma once

#include <QDialog>

namespace Ui {
class DialogAttenEditEntDnd;
}

// A passage of a type dragged onto the day chart: the dropped wall-clock time, stepped by the
// minute, and a direction button that writes it.
class DialogAttenEditEntDnd : public QDialog
{
    Q_OBJECT
public:
    DialogAttenEditEntDnd(uint personUid, uint iid, int time, QWidget *parent = nullptr);
    ~DialogAttenEditEntDnd() override;

    void initTime();
    void setForceNote(bool on);
    void setNote(const QString &note);
    QString note() const;
    void shiftTime(int seconds);
    // The clock change of the day at the time last saved (see dayClockShift).
    int clockShift() const { return m_clockShift; }
    Ui::DialogAttenEditEntDnd *form() const { return ui; }

public Q_SLOTS:
    void checkNote();
    void on_butPrichod_clicked() { save(1); }
    void on_butOdchod_clicked() { save(0); }

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void save(int type);

    Ui::DialogAttenEditEntDnd *ui;
    uint m_uid;
    uint m_iid;
    qint64 m_dayStart;
    qint64 m_nextDayStart;
    qint64 m_time;
    bool m_forceNote = false;
    int m_clockShift = 0;
};
