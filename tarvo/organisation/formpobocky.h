#pragma once

#include <QWidget>

namespace Ui {
class FormPobocky;
}

// The old branches entry: a placeholder page that names the branches.
class FormPobocky : public QWidget
{
    Q_OBJECT
public:
    explicit FormPobocky(QWidget *parent = nullptr);
    ~FormPobocky() override;

private:
    Ui::FormPobocky *ui;
};
