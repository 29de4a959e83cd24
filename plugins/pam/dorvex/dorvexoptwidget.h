#pragma once

#include "pamexportinterface.h"

#include <memory>

namespace Ui {
class DorvexOptWidget;
}

// Options page of a Dorvex export. Its check box sets no option: the widget gives back the
// options it was given.
class DorvexOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit DorvexOptWidget(QWidget *parent = nullptr);
    ~DorvexOptWidget() override;

private:
    std::unique_ptr<Ui::DorvexOptWidget> ui;
};
