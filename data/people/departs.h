#pragma once

#include <QObject>
#include <QSqlQueryModel>

// Departments codebook (`departs`).
class IDepartsRepository
{
public:
    // New id; 0 when a department of that name exists (any case or accent); -1 on other errors.
    virtual int addDepart(const QString &name) = 0;
    virtual bool updateDepart(uint did, const QString &name) = 0;
    virtual bool deleteDepart(uint did) = 0;

protected:
    ~IDepartsRepository() = default;
};

class DepartsRepository : public QObject, public IDepartsRepository
{
    Q_OBJECT
public:
    explicit DepartsRepository(QObject *parent = nullptr);

    int addDepart(const QString &name) override;
    bool updateDepart(uint did, const QString &name) override;
    bool deleteDepart(uint did) override;

    bool debug = false;
};

// did (0) and name (1), by name; mode 1 leads with a pseudo row of did 0.
class DepartsModel : public QSqlQueryModel
{
    Q_OBJECT
public:
    explicit DepartsModel(int mode, QObject *parent = nullptr);

    void setAnyRow(bool on);
    void refresh();

private:
    bool m_pseudoRow;
    bool m_anyRow = false;
};
