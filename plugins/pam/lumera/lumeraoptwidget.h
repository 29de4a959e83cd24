#pragma once

#include "pamexportinterface.h"

namespace Ui {
class LumeraOptWidget;
}

// Options of a Lumera export: the lowest closure level of the exported days and whether the
// cancelled overtime is taken off the worked time.
class LumeraOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit LumeraOptWidget(QWidget *parent = nullptr);
    ~LumeraOptWidget() override;

    void setOptions(const QVariantHash &values) override;

private Q_SLOTS:
    void on_comboClosureType_activated(int index);
    void on_cbCancelledOvertime_clicked(bool checked);

private:
    Ui::LumeraOptWidget *ui;
};
