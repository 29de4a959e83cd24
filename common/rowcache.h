#pragma once

#include <QAbstractItemModel>

#include <vector>

// What a list model works out from a row, worked out once a load: a view sizing its columns
// asks for every cell's roles, and the row would be read again for each of them. Emptied when
// the model begins a reset.
template<typename T>
class RowCache
{
public:
    void clearOnReset(QAbstractItemModel *model)
    {
        QObject::connect(model, &QAbstractItemModel::modelAboutToBeReset, model, [this]() {
            m_values.clear();
            m_done.clear();
        });
    }

    // The value of `row` (of `rows`), from `workOut(row)` the first time.
    template<typename F>
    const T &value(int row, int rows, F workOut)
    {
        const auto at = size_t(row);
        if (at >= m_values.size()) {
            m_values.resize(qMax(size_t(rows), at + 1));
            m_done.resize(m_values.size(), false);
        }
        if (!m_done[at]) {
            m_values[at] = workOut(row);
            m_done[at] = true;
        }
        return m_values[at];
    }

private:
    std::vector<T> m_values;
    std::vector<bool> m_done;
};
