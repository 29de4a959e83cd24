#pragma once

#include <QDate>
#include <QDialog>

namespace Ui {
class DialogRealOperation;
}

// Picks the month from which the installation runs for real; everything recorded before it is
// testing data. The dialog only chooses: the caller deletes and stores.
class DialogRealOperation : public QDialog
{
    Q_OBJECT
public:
    // `currentStart`: the current start of real operation (0: none). `today` is for tests; an
    // invalid date means the real one.
    explicit DialogRealOperation(quint32 currentStart, QWidget *parent = nullptr, const QDate &today = QDate());
    ~DialogRealOperation() override;

    // After acceptance the start of the chosen month (local midnight of its first day).
    quint32 mTime = 0;
    Ui::DialogRealOperation *form() const { return ui; }

public Q_SLOTS:
    void on_editCheck_textChanged(const QString &arg1);
    void on_butAccept_clicked();

private:
    Ui::DialogRealOperation *ui;
    QString m_word;
};
