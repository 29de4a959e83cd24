#pragma once

#include "overviewtabwidget.h"

#include <QModelIndex>

namespace Ui { class FormOverviewRequests; }
class DialogRequest;
class FundsRepository;
class QStandardItemModel;
class RequestsModel;
class RequestsRepository;

// The requests tab: the requests of the overview's person and period by state; administrators
// with full rights in the normal mode create, edit, approve, deny and cancel them.
class FormOverviewRequests : public OverviewTabWidget
{
    Q_OBJECT
public:
    FormOverviewRequests(FundsRepository *fundsRepository, QWidget *parent = nullptr);
    ~FormOverviewRequests() override;

    RequestsModel *model() const { return m_model; }
    RequestsRepository *repository() const { return m_repository; }
    quint32 selectedId() const { return m_selectedId; }

signals:
    // A closed request changed the person's attendance from that day on.
    void sigCalculateFrom(uint uid, uint day, bool forceCalculate);

public slots:
    void applyFilter() override;
    void restrictGUI() override;
    void on_butResetFilter_clicked();
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void on_butAccept_clicked();
    void on_butDenied_clicked();
    void on_butStorno_clicked();
    void on_comboStatus_activated(int index);
    void selectedRow(const QModelIndex &index);
    void closeRequest(QChar act);
    void on_butXls_clicked();

private:
    enum class Flow { Create, Edit };
    // Runs the dialog again while its request would drive a fund that may not go negative below
    // zero in December of its end year; a failed check ends it.
    bool runRequestDialog(DialogRequest *dialog, Flow flow);

    Ui::FormOverviewRequests *ui;
    RequestsModel *m_model;
    QStandardItemModel *m_legend;
    RequestsRepository *m_repository;
    FundsRepository *m_funds;
    QString m_statusFilter = QStringLiteral("N");
    quint32 m_selectedId = 0;
    QString m_selectedAdmin;
};
