#pragma once

#include "screenhost.h"

#include <QModelIndex>
#include <QWidget>

namespace Ui {
class FormPrerusenia;
}
class IntersModel;
class QDataWidgetMapper;
class QSqlQueryModel;

// The interruption-types screen: the list of types and the details of the current one.
class FormPrerusenia : public QWidget
{
    Q_OBJECT
public:
    explicit FormPrerusenia(QWidget *parent = nullptr);
    ~FormPrerusenia() override;

    Ui::FormPrerusenia *form() const { return ui; }
    IntersModel *model() const { return m_model; }
    int currentIid = -1;

    // Country of the defaults script of the reset (lower case, "sk" by default).
    void setCountry(const QString &country);
    // Whether this is the database server's own installation (the reset is offered there).
    void setServerInstallation(bool server);
    bool resetIntersToDefault(QString *message = nullptr);

signals:
    void changeLastCalc(LastCalcModes mode, uint id);

public slots:
    void setCurrentPid(const QModelIndex &index);
    void on_butUpravit_clicked();
    void on_butPridat_clicked();
    void on_tablePrerusenia_doubleClicked(const QModelIndex &index);
    void restrictGUI();
    void initRow();
    void on_butReset_clicked();
    void on_butCopy_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();
    void openDialog(const QString &title, const QString &state, int iid, bool copy);

    Ui::FormPrerusenia *ui;
    IntersModel *m_model;
    QSqlQueryModel *m_terminals;
    QDataWidgetMapper *m_mapper;
    QString m_country = QStringLiteral("sk");
    bool m_server = false;
};
