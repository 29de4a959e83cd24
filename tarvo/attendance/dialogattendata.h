/*
 * Declares a dialog whose setters hold what the opener knows about the day until
 * on_butOK_clicked() checks and writes the interval; setPersonDay() comes after setNoRequest(),
 * because it loads the type list.
 */
#pragma once

#include <QDialog>

class ComboModelInters;
class IFundsRepository;

namespace Ui {
class DialogAttenData;
}

// Adds one manual interval (type, begin and end as wall-clock times of the day) to atten_data.
class DialogAttenData : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAttenData(QWidget *parent = nullptr);
    ~DialogAttenData() override;

    void setNoRequest(bool noRequest) { m_noRequest = noRequest; }
    void setFundsRepo(IFundsRepository *repo) { m_funds = repo; }
    void setDayFond(uint seconds) { m_dayFond = seconds; }
    void setForceNote(bool force);
    void setDayNote(const QString &note);
    // The text as it stands in the editor; on_butOK_clicked() does not write it.
    QString dayNote() const;
    void setPersonDay(uint personUid, uint dayStart);
    Ui::DialogAttenData *form() const { return ui; }

public Q_SLOTS:
    void checkOKButton();
    void on_butOK_clicked();

private:
    Ui::DialogAttenData *ui;
    ComboModelInters *m_inters;
    uint m_uid = 0;
    uint m_dayStart = 0;
    bool m_forceNote = false;
    bool m_noRequest = false;
    IFundsRepository *m_funds = nullptr;
    // Seconds; goes into the fund check only.
    uint m_dayFond = 0;
};
