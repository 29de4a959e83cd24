#pragma once

#include "overviewtabwidget.h"

#include <QModelIndex>

namespace Ui { class FormOverviewEmails; }
class EmailsModel;
class QItemSelectionModel;
class QStandardItemModel;

// The e-mail queue tab: every queued mail with its body and attachments; administrators with
// full rights queue selected mails again.
class FormOverviewEmails : public OverviewTabWidget
{
    Q_OBJECT
public:
    explicit FormOverviewEmails(QWidget *parent = nullptr);
    ~FormOverviewEmails() override;

    EmailsModel *model() const { return m_model; }
    QStandardItemModel *attachments() const { return m_attachments; }
    quint32 currentMid = 0;

public slots:
    void applyFilter() override;
    void restrictGUI() override;
    void selectedRow(const QModelIndex &index);
    void on_butResetEmail_clicked();
    void on_butTestEmail_clicked();
    void on_butRefresh_clicked();

private:
    Ui::FormOverviewEmails *ui;
    EmailsModel *m_model;
    QItemSelectionModel *m_selection;
    QStandardItemModel *m_legend;
    QStandardItemModel *m_attachments;
};
