#pragma once

#include <QList>
#include <QObject>
#include <QSqlDatabase>
#include <QVariantHash>

// Writes the foreign passages into `inters_data` of the central database, creating the people
// it does not know yet, and records the last written foreign id as "Quenlo/lastID".
class Importer : public QObject
{
    Q_OBJECT
public:
    explicit Importer(QObject *parent = nullptr);
    ~Importer() override;

    void setDebugLevel(const quint8 &level) { debugLevel = level; }
    void initDB();
    bool dbConnect();
    bool dbDisconnect();

public slots:
    void writeDB(QList<QVariantHash> data, uint numQuenloInters);

private:
    QHash<quint32, quint32> peopleMap(bool *ok);

    quint8 debugLevel = 0;
    QSqlDatabase db;
    qint32 lastID = 0;
};
