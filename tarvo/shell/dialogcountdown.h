#pragma once

#include <QDialog>
#include <QTimer>

namespace Ui {
class DialogCountdown;
}

// Counts down before the program closes while the server's database is being updated. The
// third and every later dialog of a run can no longer be postponed.
class DialogCountdown : public QDialog
{
    Q_OBJECT
public:
    explicit DialogCountdown(QWidget *parent = nullptr);
    ~DialogCountdown() override;

    quint8 secondsLeft() const { return m_secondsLeft; }
    bool canPostpone() const;
    // Dialogs created since the program started.
    static quint8 createdCount();
    // Tests start each case from a known count.
    static void resetCreatedCount();

public Q_SLOTS:
    void showCountdown();
    void updateCountdown();

private:
    Ui::DialogCountdown *ui;
    quint8 m_showLimit = 3;
    quint8 m_secondsLeft = 15;
    QTimer m_timer;
};
