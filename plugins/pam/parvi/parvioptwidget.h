#pragma once

#include "pamexportinterface.h"

namespace Ui {
class ParviOptWidget;
}

// Options of a Parvi export: the meal-voucher workbook and negative daily differences.
class ParviOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit ParviOptWidget(QWidget *parent = nullptr);
    ~ParviOptWidget() override;

    void setOptions(const QVariantHash &values) override;

private Q_SLOTS:
    void on_cbVouch_clicked(bool checked);
    void on_cbNegDiff_clicked(bool checked);

private:
    Ui::ParviOptWidget *ui;
};
