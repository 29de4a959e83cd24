#pragma once

#include "pamexportinterface.h"

#include <memory>

namespace Ui {
class VesslaOptWidget;
}

// Options of a Vessla export: hours as decimals or as "h:mm" ("isTimeDec").
class VesslaOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit VesslaOptWidget(QWidget *parent = nullptr);
    ~VesslaOptWidget() override;

    void setOptions(const QVariantHash &values) override;

private Q_SLOTS:
    void on_rbTimeDec_clicked(bool checked);
    void on_rbTimeStr_clicked(bool checked);

private:
    std::unique_ptr<Ui::VesslaOptWidget> ui;
};
