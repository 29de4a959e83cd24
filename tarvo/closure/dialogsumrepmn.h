#pragma once

#include <QDialog>
#include <QMap>
#include <QVariant>

namespace Ui {
class DialogSumRepMN;
}
class InterruptPicker;

// Settings of the wage-claims summary, stored in `vars` under the "sumRepMN" keys: the
// interruption types of the overview, the folder of the workbook, the grouping, the time
// format and the ids of the Lumera export settings and of the agreement work types.
class DialogSumRepMN : public QDialog
{
    Q_OBJECT

public:
    explicit DialogSumRepMN(QWidget *parent = nullptr);
    ~DialogSumRepMN() override;

    QString chosen() const;
    Ui::DialogSumRepMN *form() const { return ui; }

private slots:
    void on_butSave_clicked();
    void on_butSavePath_clicked();

private:
    Ui::DialogSumRepMN *ui;
    InterruptPicker *picker = nullptr;
    QMap<QString, QVariant> sumRepSettings;
};
