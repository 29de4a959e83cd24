#pragma once

#include "pamexportinterface.h"

namespace Ui {
class TessalOptWidget;
}

// Options of a Tessal export: the interruption types that stand for maternity leave, a work
// injury and quarantine.
class TessalOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit TessalOptWidget(QWidget *parent = nullptr);
    ~TessalOptWidget() override;

    void setOptions(const QVariantHash &values) override;

private Q_SLOTS:
    void on_spinMD_valueChanged(int arg1);
    void on_spinPU_valueChanged(int arg1);
    void on_spinKar_valueChanged(int arg1);

private:
    Ui::TessalOptWidget *ui;
};
