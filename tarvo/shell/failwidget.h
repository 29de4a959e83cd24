#pragma once

#include <QWidget>

namespace Ui {
class FailWidget;
}

// Shown instead of the working screen when the program cannot work; its button leads to the
// technical support.
class FailWidget : public QWidget
{
    Q_OBJECT
public:
    explicit FailWidget(QWidget *parent = nullptr);
    ~FailWidget() override;
    Ui::FailWidget *form() const { return ui; }

Q_SIGNALS:
    void showSupportWindow();

private:
    Ui::FailWidget *ui;
};
