#pragma once

#include "pamexportinterface.h"

#include <memory>

namespace Ui {
class TalomaOptWidget;
}

// Options of a Taloma export: the output file's extension ("fileTypeCSV", "fileTypeTXT").
class TalomaOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit TalomaOptWidget(QWidget *parent = nullptr);
    ~TalomaOptWidget() override;

    void setOptions(const QVariantHash &values) override;

private Q_SLOTS:
    void on_rbCSV_toggled(bool checked);
    void on_rbTXT_toggled(bool checked);

private:
    std::unique_ptr<Ui::TalomaOptWidget> ui;
};
