#pragma once

#include <QDialog>

namespace Ui {
class DialogModifyPanel;
}

// Asks for a panel's new IP address, subnet mask and gateway.
class DialogModifyPanel : public QDialog
{
    Q_OBJECT
public:
    explicit DialogModifyPanel(QWidget *parent = nullptr);
    ~DialogModifyPanel() override;

    QString ipAddress() const;
    QString subnetMask() const;
    QString gateway() const;

    Ui::DialogModifyPanel *ui;

public slots:
    void setIPAddress(const QString &aIPAddress);
    void setSubnetMask(const QString &aSubnetMask);
    void setGateway(const QString &aGateway);
};
