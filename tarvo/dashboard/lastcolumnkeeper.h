#pragma once

#include <QObject>

class QTableView;

// A stretched last column that the others leave too little room keeps the width of its heading;
// the list then scrolls sideways. With room again, it stretches. Owned by the table.
class LastColumnKeeper : public QObject
{
public:
    explicit LastColumnKeeper(QTableView *table);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void queue();
    void fit();

    QTableView *m_table;
    bool m_queued = false;
};
