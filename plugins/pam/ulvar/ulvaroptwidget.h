#pragma once

#include "pamexportinterface.h"

namespace Ui {
class UlvarOptWidget;
}

// Options of an Ulvar export: creates the contract-category departments that decide which bonus
// items a person gets, once, for an administrator with full rights.
class UlvarOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit UlvarOptWidget(QWidget *parent = nullptr);
    ~UlvarOptWidget() override;

    void setOptions(const QVariantHash &values) override;

    // The category names as the message lists them (each ending in a space).
    static QStringList categories();

protected:
    void showEvent(QShowEvent *event) override;

private Q_SLOTS:
    void on_butDepartsCreate_clicked();

private:
    Ui::UlvarOptWidget *ui;
};
