/*
 * Covers its parent completely: the widget takes the parent's rectangle, follows its resizes
 * through an event filter, and turns a click on its button into buttonClicked().
 */
#pragma once

#include <QWidget>

namespace Ui {
class DataLoadWidget;
}

// Overlay with one "Načítať údaje" button laid over a view until its first load.
class DataLoadWidget : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(bool disableOnCick READ disableOnCick WRITE setDisableOnCick NOTIFY disableOnCickChanged)

public:
    explicit DataLoadWidget(QWidget *parent = nullptr);
    ~DataLoadWidget() override;

    bool disableOnCick() const { return m_disableOnCick; }
    Ui::DataLoadWidget *form() const { return ui; }

public slots:
    void setDisableOnCick(bool value);

signals:
    void disableOnCickChanged(bool value);
    void buttonClicked();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void on_pushButton_clicked();

private:
    Ui::DataLoadWidget *ui;
    // While true, a click disables the button, so further clicks emit nothing until it is enabled
    // again.
    bool m_disableOnCick = true;
};
