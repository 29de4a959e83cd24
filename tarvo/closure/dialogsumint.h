#pragma once

#include <QDialog>

namespace Ui {
class DialogSumInt;
}
class InterruptPicker;

// Which interruption types the sum of interruptions lists (`SumIntInterrupts`, their shortcuts
// in the chosen order) and whether it adds the worked time (`SumIntWorkTime`).
class DialogSumInt : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSumInt(QWidget *parent = nullptr);
    ~DialogSumInt() override;

    QString chosen() const;
    Ui::DialogSumInt *form() const { return ui; }

private slots:
    void on_btnSaveSumInt_clicked();

private:
    Ui::DialogSumInt *ui;
    InterruptPicker *picker = nullptr;
};
