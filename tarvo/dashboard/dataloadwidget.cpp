#include "dataloadwidget.h"
#include "ui_dataloadwidget.h"

#include <QEvent>

DataLoadWidget::DataLoadWidget(QWidget *parent) : QWidget(parent), ui(new Ui::DataLoadWidget)
{
    ui->setupUi(this);
    // Lies over the whole view, at any size of it.
    if (parent) {
        setGeometry(parent->rect());
        parent->installEventFilter(this);
    }
}

bool DataLoadWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

DataLoadWidget::~DataLoadWidget()
{
    delete ui;
}

void DataLoadWidget::setDisableOnCick(bool value)
{
    if (value == m_disableOnCick)
        return;
    m_disableOnCick = value;
    emit disableOnCickChanged(value);
}

void DataLoadWidget::on_pushButton_clicked()
{
    if (m_disableOnCick)
        ui->pushButton->setEnabled(false);
    // Paint the disabled button before the receiver's work starts (no event processing: the
    // receiver's screen may not be replaced under it).
    ui->pushButton->repaint();
    emit buttonClicked();
}
