#pragma once

#include <QSqlQueryModel>

// The interruption types of one country with their terminals and rule counts; the shortcut
// column is painted in the type's colour.
class IntersModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit IntersModel(QObject *parent = nullptr);

    void refresh();
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // Sets the captions of the id, name and shortcut columns.
    void setCaptions();

private:
    QString m_country = QStringLiteral("SK");
};
