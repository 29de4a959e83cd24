#pragma once

#include <QSqlQueryModel>

// Administrator accounts (without the built-in one) for the administrators form; read-only.
class AdminsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit AdminsModel(QObject *parent = nullptr);

    // < 0 all accounts, 0 not deleted, > 0 deleted; used by the next refresh().
    void setDeletedFilter(qint16 filter) { m_deleted = filter; }
    qint16 deletedFilter() const { return m_deleted; }
    void refresh();

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    static QString statusText(int status);

public Q_SLOTS:
    void retranslate();

private:
    qint16 m_deleted = 0;
};
