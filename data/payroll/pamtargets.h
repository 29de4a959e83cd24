#pragma once

#include <QMap>
#include <QString>
#include <QStringList>
#include <QVector>

// The built-in payroll export targets: their catalogue, item lists, default codes and the
// grammar of their `vars` keys ("exportPam.<key word>.<setting>"). Stored format: key words,
// key spellings and item positions never change. No widgets.
namespace PamTargets {

// Computed-item lists; a code's position in its list is n of QtwIpse.<n> (QtwAlter.<n>).
enum ItemList {
    NoList = -1,
    BaseList = 0,
    TalomaList,
    TessalList,
    KodasList,
    RerozList,
    OptimalList,
    SapList,
    ParviList,
    LumeraList,
    VozorList,
    UlvetList,
    ProlmyList,
    SpinList,
    PermList,
    DatacList,
    KlemtawList,
    SotrakList,
    QiList,
    VemaList,
    AlterDatacList,
    AlterQiList,
};

struct Target
{
    QString displayName; // the settings form's button text; not translated
    QString keyWord;     // middle part of every key
    QString pageTitle;   // not translated
    QString suffix;      // widget name suffix of the page (editExpPath<suffix>, tableConvert<suffix>)
    const char *header = nullptr; // code column header (translation context DialogPamSettings); null: no table
    ItemList items = NoList;      // BaseList for targets without a list of their own
    bool withInters = true;
    QString iidNotIn;
    QMap<int, QString> defInters; // iid -> default code
    QStringList defIpse;          // default item codes by position
    ItemList alterItems = NoList;
    QStringList defAlter;
    const char *saveFailed = nullptr; // failure text of the save (translatable)

    bool hasTable() const { return header != nullptr; }
    bool hasAlter() const { return alterItems != NoList; }
};

// The 34 targets in target order (index = page of the settings dialog).
const QVector<Target> &targets();
// Index of a display name (exact, case-sensitive), or -1.
int indexOf(const QString &displayName);
// The target of a key word (exact), or null.
const Target *byKeyWord(const QString &keyWord);
// The translated names of a list (empty for NoList).
QStringList itemNames(ItemList list);

// "exportPam.<keyWord>.<setting>".
QString key(const QString &keyWord, const QString &setting);
QString interKey(const QString &keyWord, uint iid);
QString ipseKey(const QString &keyWord, int position);
QString alterKey(const QString &keyWord, int position);

// Renumbers the stored item codes of a target whose list gained the weekend items, once:
// acts only while fewer item codes are stored than the target's list now has. Returns the
// number of keys written (0 when nothing needed repair).
int fixWeekendItemCodes();
// Whether fixWeekendItemCodes() would write anything (a read of the stored codes only).
bool weekendItemCodesNeedRepair();

} // namespace PamTargets
