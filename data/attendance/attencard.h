#pragma once

#include "attendancesummary.h"
#include "rptengine.h"

#include <QDomDocument>
#include <QHash>
#include <QList>
#include <QLocale>
#include <QSqlDatabase>
#include <QPair>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class AttendanceSqlModel;
class FakeAtten;
struct GroupRecord;
class InterSumModel;
class QObject;
class QTranslator;

// The attendance card's print records: per person one day list and one sums record, gathered
// from the stored rows or from an in-memory recalculation, and the template values.
class AttenCard
{
public:
    struct Person
    {
        uint uid = 0;
        uint pid = 0;
        QString fullName;
        QString group;
        uint begin = 0; // employment period (Unix times)
        uint end = 0;
    };

    explicit AttenCard(QObject *owner);
    ~AttenCard();

    void clear();
    // The connection the month record is read on (by default the program's one) and, for a
    // caller without a process-wide translator, the translator of the card's texts.
    void setDatabase(const QSqlDatabase &db) { m_db = db; m_hasDb = true; }
    // The translator covers the day rows' and interruptions' texts of the card's own models too.
    void setTranslator(const QTranslator *translator);
    // The number forms of the fund balances (by default the program's locale); set before loading.
    void setLocale(const QLocale &locale) { m_locale = locale; m_hasLocale = true; }
    // Reads the day rows and interruption sums from these loaded models instead of its own.
    void setSource(AttendanceSqlModel *days, InterSumModel *inters);
    // Appends the person's day list and sums; the number of stored day rows, or -1 (nothing
    // appended) when `fake` is given but cannot recalculate. `group` (else the month record's
    // group) sets the recalculation and the reference-fund flag.
    int load(const Person &person, int monthKey, uint monthBegin, uint monthEnd, FakeAtten *fake,
             const GroupRecord *group = nullptr);
    // Appends the cards of these people from their stored rows, reading the month records, day
    // rows, interruption sums and fund balances of all of them with one statement each; `inters`
    // and `funds` get each card's interruption and fund rows. False when a query failed (nothing
    // is then appended).
    bool loadStored(const QList<Person> &people, int monthKey, uint monthBegin, uint monthEnd,
                    QList<QList<QPair<QString, QString>>> *inters, QList<QList<QPair<QString, QString>>> *funds = nullptr);
    // The rows of the working-time account in the footer: the month's five (carried in, filled,
    // drawn, the difference, the state at the month's end) or the web card's four (filled,
    // drawn, the month's state and the account as it stands now).
    enum class AccountRows { Month, Web };
    // The card template with the person's footer rows, its page numbered `pageNo`; null on failure.
    QDomElement adaptedPage(int pageNo, QDomDocument &into, AccountRows accountRows = AccountRows::Month) const;
    // `page`, made by adaptedPage for another card, given this card's footer rows and `pageNo`
    // instead (the other card's rows removed, the footer band's changes put back); false on failure.
    bool readaptPage(QDomElement &page, int pageNo) const;
    void value(int recNo, const QString &name, QVariant &value, int page) const;
    // The engine that asks for the values: a value asked by its master footer is told from the
    // same name asked by the last day line (both see the last record).
    void setEngine(RptEngine &engine) { m_engine = &engine; }
    // The printed document's title: "Mesačný prehľad dochádzky – <month>" in the program's language.
    QString documentTitle() const;
    int dayCount(int page) const { return page >= 0 && page < dayLists.size() ? int(dayLists.at(page).size()) : 0; }

    QList<QList<QVariantMap>> dayLists;
    QList<QVariantMap> sumsList;
    QList<QPair<QString, QString>> interRows; // of the person loaded last
    // The fund balances of the person loaded last at the month (type, value with its unit),
    // printed below the interruptions; none leaves the section out.
    QList<QPair<QString, QString>> fundRows;
    // The month sums the person loaded last was printed with (stored or recalculated).
    AttendanceSums monthSums;

    // Settings and texts of the run.
    QString month;
    QString company;
    bool printNote = false;
    bool advancedOvertime = false;
    bool showWta = false; // `wta` and `acardViewWta`
    // The five values of the month's account rows as a screen shows them; none: from the sums.
    QStringList accountTexts;
    bool hidePseudoInters = false;
    QString intersLegend;
    bool printFunds = true; // the fund balances below the interruptions

private:
    QString tr(const char *text, const char *disambiguation = nullptr) const;

    QSqlDatabase m_db;
    bool m_hasDb = false;
    const QTranslator *m_translator = nullptr;
    QLocale m_locale;
    bool m_hasLocale = false;
    AttendanceSqlModel *m_days;
    InterSumModel *m_inters;
    AttendanceSqlModel *m_sourceDays = nullptr;
    InterSumModel *m_sourceInters = nullptr;

    // Each person's fund balances at the month: per fund the row of its latest month not after
    // `monthKey`, in the order of the interruption types; false on an SQL error.
    bool loadFunds(const QList<uint> &uids, int monthKey, QHash<uint, QList<QPair<QString, QString>>> *out) const;
    // Each person's working-time account as it stands now (people.wta); false on an SQL error.
    bool loadAccounts(const QList<uint> &uids, QHash<uint, qint64> *out) const;
    QString fundValue(qint64 value, int unit) const;
    // `account`: the person's working-time account now, when it could be read.
    void appendCard(const Person &p, AttendanceSqlModel *rows, int first, int n, FakeAtten *fake,
                    const AttendanceSums &sums, bool isRefFund, const qint64 *account);
    mutable QDomDocument m_template;  // the card template, read once
    QPointer<RptEngine> m_engine;
    QString carriedSaldo(int page) const;
    QDomElement templatePage() const;
    void fillFooter(QDomElement &report, AccountRows accountRows) const;
    // The header's name field of `report` as the template has it, widened into the room the
    // company's name leaves on its line and, where it still does not fit, in a smaller font:
    // a long name was cut off below its one line.
    void fitNameField(QDomElement &report, int pageNo) const;
};
