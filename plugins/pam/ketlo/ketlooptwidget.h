#pragma once

#include "pamexportinterface.h"

#include <memory>

namespace Ui {
class KetloOptWidget;
}

// Options page of a Ketlo export. Its check box sets no option: the widget gives back the
// options it was given.
class KetloOptWidget : public PamOptionsWidget
{
    Q_OBJECT

public:
    explicit KetloOptWidget(QWidget *parent = nullptr);
    ~KetloOptWidget() override;

private:
    std::unique_ptr<Ui::KetloOptWidget> ui;
};
