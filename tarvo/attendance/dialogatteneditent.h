#pragma once

#include <QDialog>

class ComboModelPeople;
class IFundsRepository;
class QSqlQueryModel;

namespace Ui {
class DialogAttenEditEnt;
}

// Adds, changes or deletes one passage (registration mode), or changes the type and note of one
// interval or deletes it (interval mode).
class DialogAttenEditEnt : public QDialog
{
    Q_OBJECT
public:
    DialogAttenEditEnt(uint personUid, QWidget *parent = nullptr);
    ~DialogAttenEditEnt() override;

    void initGUI(bool registrationMode, uint recordId, uint iid, int directionRow, int time, bool showPersonAndDate);
    void setNoRequest(bool noRequest);
    void setFundsRepo(IFundsRepository *repo);
    void setDayFond(uint seconds);
    void setForceNote(bool force);
    void setDayNote(const QString &note);
    QString dayNote() const;
    void setIntervalNoteVisible(bool visible);
    void setIntervalNote(const QString &note);
    QString intervalNote() const;
    void setDeleteEnabled(bool enabled);
    void setPersonIndex(int row);
    uint personUid() const { return m_uid; }

    Ui::DialogAttenEditEnt *form() const { return ui; }

public Q_SLOTS:
    void on_butOK_clicked();
    void on_butDelete_clicked();
    void setButEnable();
    bool checkDuplicateEntryError(const QString &msg);
    void dateChanged(const QDate &date);
    void onPersonChanged(int row);

Q_SIGNALS:
    void commitDB();

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The person's day starting at `dayStart` is locked (closed) against changes; false also
    // when the check failed, with the database's error in `error`.
    bool dayLocked(uint dayStart, QString *error) const;
    bool fundAllows(uint iid);
    bool writePassage(uint iid);

    Ui::DialogAttenEditEnt *ui;
    uint m_uid;
    bool m_registration = true;
    bool m_forceNote = false;
    bool m_personChoice = false;
    uint m_recordId = 0;
    uint m_iid = 0;
    int m_directionRow = -1;
    uint m_time = 0;
    uint m_dayStart = 0;
    QSqlQueryModel *m_inters;
    ComboModelPeople *m_people = nullptr;
    bool m_noRequest = false;
    IFundsRepository *m_funds = nullptr;
    uint m_dayFond = 0;
};
