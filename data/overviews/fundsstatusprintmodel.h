#pragma once

#include <QAbstractTableModel>
#include <QSqlError>
#include <QStringList>

#include <vector>

// Fund balances for the print and export: every active person of the filter crossed with every
// fund: carry-over from last year, entitlement of 1 January, balance at the end of the status
// month and at the end of its year. Read in four statements and crossed here: one statement with
// a correlated sub-select per balance took 8.4 s for 1,000 people and 5 funds, this 23 ms.
class FundsStatusPrintModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum FundsStatusPrintModelColumn { COL_ID, COL_SURNAME, COL_NAME, COL_FUND, COL_UNIT, COL_VALUE1, COL_VALUE2,
                                       COL_VALUE3, COL_VALUE4 };

    explicit FundsStatusPrintModel(QObject *parent = nullptr);

    uint uid = 0;        // 0: the people list
    QString peopleList;  // comma-separated uids the administrator may see

    void setFundFilter(uint fid) { m_fid = fid; }
    void setGroupFilter(uint gid) { m_gid = gid; }
    // yyyyMM of last December, of the status month and of this December.
    void setMonths(uint carry, uint status, uint yearEnd);
    void refresh();
    // The error of the last refresh; invalid when it succeeded.
    QSqlError lastError() const { return m_error; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    // "surname name" of the row, the name alone without a surname.
    QString personName(int row) const;
    // The row's stored value of COL_VALUE1 to COL_VALUE4 as the print shows it, as a number:
    // signed hours for second and hour funds, days for day funds; 0 when there is none.
    double valueNumber(int row, int column) const;

private:
    // As read: a missing surname or name stays a null value.
    struct Person {
        QVariant pid;
        QVariant surname;
        QVariant name;
    };
    struct Fund {
        uint fid = 0;
        QVariant name;
        int unit = 0;
    };
    // Values in the order of COL_VALUE1 to COL_VALUE4; bit i of present set where value i was found.
    struct Row {
        int person = 0;
        int fund = 0;
        qint64 values[4] = {0, 0, 0, 0};
        unsigned present = 0;
    };

    bool load();
    QVariant stored(const Row &row, int column) const;

    uint m_fid = 0;
    uint m_gid = 0;
    uint m_carry = 0;
    uint m_status = 0;
    uint m_yearEnd = 0;
    QSqlError m_error;
    std::vector<Person> m_people;
    std::vector<Fund> m_funds;
    std::vector<Row> m_rows;
    QStringList m_unitTexts;
};
