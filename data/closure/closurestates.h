#pragma once

#include <QDate>

#include <QList>
#include <QMap>
#include <QVariant>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QtGlobal>

class QWidget;

// The closure settings of `vars`, read once per form.
struct ClosureSettings
{
    bool continuousClosing = true;
    bool noClose4Check = false;
    bool noCloseOverFond = false;
    bool noCloseAbsence = false;
    bool bulkResetNegativeSaldo = false;

    // One bulk query; a key that is not stored keeps its default.
    static ClosureSettings load();
    // The keys, and the settings out of a bulk read that asked for them among others.
    static QStringList keys();
    static ClosureSettings from(const QMap<QString, QVariant> &values);
};

// The values of one closure-list row that the state commands read.
struct ClosureRow
{
    uint uid = 0;
    uint id = 0; // atten_month.id
    QString pid; // the personal number, for messages
    QString person;
    uint locks = 0;
    uint days = 0;
    uint refFond = 0;
    uint fond = 0;
    int saldo = 0;
    uint oks = 0;
    uint checks = 0;
};

namespace ClosureStates {

constexpr int Open = 0;
constexpr int Checked = 1;
constexpr int Approved = 2;
constexpr int Locked = 3;
constexpr int Blocked = 100;

// The state derived from `locks` and `days`; a month with 0 days counts as blocked.
int currentState(uint locks, uint days);
// "otvorené", "skontrolované", "schválené", "zamknuté" (messages).
QString stateName(int state);
// Whether a row may be moved to `target` by an administrator of closure level `level`.
bool takesPart(const ClosureRow &row, int target, int level, const ClosureSettings &settings);
// Why a row does not take part ("3 days not closed", "already locked"...); empty when it does.
QString refusal(const ClosureRow &row, int target, int level, const ClosureSettings &settings);
// Full access in the normal mode: the only administrator who writes on the closure screen.
bool mayWrite();

// The wait cursor while the object lives; hide() lifts it around a message box.
class WaitCursor
{
public:
    WaitCursor();
    ~WaitCursor();
    void show();
    void hide();

private:
    bool m_on = false;
};

} // namespace ClosureStates

// The set-state command of the closure screen without its widgets: filters the rows, asks,
// writes `atten`, `atten_data`, `funds_move` and `atten_month` in one transaction. Messages go
// through UiServices.
class ClosureStateChanger
{
public:
    enum Result { NotAllowed, NothingToChange, Cancelled, Changed, Failed };

    struct Request
    {
        QList<ClosureRow> rows;
        int target = 0;
        int level = 0;
        ClosureSettings settings;
        qint64 monthBegin = 0;
        qint64 monthEnd = 0;
        uint adminId = 0;
        QString comboText; // text of the chosen target in the combo
        QString title;     // message box title
    };

    explicit ClosureStateChanger(const QSqlDatabase &db = QSqlDatabase::database());

    Result run(QWidget *parent, const Request &request);

    // Blocked older months in the last run (atten_month + atten rows).
    int blockedCount() const { return m_blocked; }

    // "1,2,3" from the ids; only numbers reach the statements.
    static QString idList(const QList<uint> &ids);

private:
    QList<uint> laterClosed(const QList<uint> &ids, int monthNumber, bool *ok);
    QList<QPair<uint, QString>> notRecalculated(const QList<uint> &ids, qint64 begin, qint64 end);
    bool write(const Request &r, const QList<uint> &ids, uint expected, int *changedDays);

    QSqlDatabase m_db;
    int m_blocked = 0;
    bool m_failedMain = false;
};
