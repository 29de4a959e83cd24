/*
 * Holds the fixed catalogue of payroll export targets with their item names and default codes,
 * builds the keys under which codes are stored, and moves stored codes when an item list has
 * gained weekend entries. A target points to an item list by its enum value, and a position in
 * that list links three things: the name, the default code and the stored key ending in that
 * position. The catalogue and the name lists are built once on first use and then only read. The
 * repair at the end compares the number of stored codes with the number of names and rewrites the
 * positions through GlobalSettings.
 */
#include "pamtargets.h"

#include "globalsettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QtDebug>

namespace PamTargets {

namespace {

// Must equal the context written in each QT_TRANSLATE_NOOP of this file. With a different text,
// translate() finds no entry and returns the Slovak source.
const char *const Context = "DialogPamSettings";

// Item names by list; translated on use.
const QVector<QVector<const char *>> &rawLists()
{
    // The position of a name is part of the stored data: its code is kept under ipseKey(keyWord,
    // position), and a target's defIpse is written in the same order. Append new names at the end;
    // a name put in between shifts the meaning of codes already stored, unless they are moved as
    // fixWeekendItemCodes() does. Saturday and Sunday are positions 1 and 2 here.
    static const QVector<const char *> base{
        QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné denné saldo (Absencia)"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v noci"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 25%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 0-100% (vikendy)"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca vo sviatok"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca na II. zmene"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť")};
    // Saturday and Sunday sit at 6 and 7 in this list, not at 1 and 2, which is why Kodas and
    // Reroz have a repair of their own.
    static const QVector<const char *> kodas{
        QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nočné - hodiny"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčasové hodiny"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Platené sviatky - hodiny"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracované sviatky - hodiny"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Príplatky za zmeny - hodiny"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť")};
    // Ten names, so a target using this list gives ten default codes; the three OPTIMALsoft
    // targets and IFS do.
    static const QVector<const char *> optimal{
        QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v noci"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 25%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 50%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca vo sviatok"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Sviatok"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca na 2. zmene"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť")};
    // The last name is the only one that Sotrak does not share. Anything added after it, or
    // removed before it, also changes what the cut for SotrakList keeps.
    static const QVector<const char *> lumera{
        QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v noci"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 25%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 50%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracovaný sviatok"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca na 2. zmene"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracovaný čas"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Stravné lístky"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Náhrada za sviatok")};
    // Serves three enum values below, so a change here reaches SPIN, DATACENTRUM, NUGGET and
    // KLEMTA W together.
    static const QVector<const char *> spin{
        QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v noci"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 25%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 50%"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Sviatok"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca na 2. zmene"),
        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť")};
    // The lambda runs once, on the first call, and the result stays for the whole run. The texts
    // are string literals, so the stored pointers remain valid.
    static const QVector<QVector<const char *>> lists = [&] {
        // The enum values are used as indexes, so AlterQiList has to be the highest of those
        // assigned below. A new list with a higher value needs this size raised, or the assignment
        // goes out of range.
        QVector<QVector<const char *>> l(AlterQiList + 1);
        l[BaseList] = base;
        l[TalomaList] = base;
        // Only Taloma's list grows to ten names. The QVector detaches from its shared data on this
        // write, so base and BaseList keep nine.
        l[TalomaList] << QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracovaný čas");
        l[TessalList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Nočné - hodiny"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčasové hodiny"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Platené sviatky - hodiny"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracované sviatky - hodiny"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Príplatky za zmeny - hodiny"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť")};
        l[KodasList] = kodas;
        l[RerozList] = kodas;
        l[OptimalList] = optimal;
        // Two continued-absence items come first, so Saturday and Sunday are at 2 and 3; the
        // repair for Sap keeps two codes in front for that reason.
        l[SapList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "PN pokračujúca"),
                      QT_TRANSLATE_NOOP("DialogPamSettings", "OČR pokračujúca"),
                      QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
                      QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
                      QT_TRANSLATE_NOOP("DialogPamSettings", "Absencia"),
                      QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť na prac."),
                      QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť mimo prac.")};
        l[ParviList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v noci"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Mzda za nadčas"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Príplatok za nadčas"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca vo sviatok"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Poobednajší príplatok"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Pracovná pohotovosť (aktívna)")};
        l[LumeraList] = lumera;
        l[VozorList] = lumera;
        l[UlvetList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Absencia"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť na prac."),
                        QT_TRANSLATE_NOOP("DialogPamSettings", "Pohotovosť mimo prac.")};
        l[ProlmyList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Absencia"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
                         QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas")};
        l[SpinList] = spin;
        l[DatacList] = spin;
        l[KlemtawList] = spin;
        // These are kinds of absence rather than kinds of work. The target that uses them takes
        // its codes for these items and has withInters switched off.
        l[PermList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Dovolenka"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Prekážka na str. pracovníka"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Prekážka na str. organizácie"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Náhradné voľno"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Prestoj"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Neplatené voľno s ZP"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Neospravedlnená absencia"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Neplatené voľno bez ZP"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Nemoc, úraz"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Pracovný úraz"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "OČR"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Materská dovolenka"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Ďalšia materská dovolenka")};
        // Takes positions 0 to 10, that is, the twelve names without "Náhrada za sviatok". The
        // eleven default codes of Sotrak match this cut.
        l[SotrakList] = lumera.mid(0, 11);
        l[QiList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Záporné saldo (Absencia)"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Zvýhodnenie za sobotu 25%"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Zvýhodnenie za nedeľu 50%"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Nočný príplatok 30%"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas 25%"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracovaný sviatok"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Stravenky"),
                     QT_TRANSLATE_NOOP("DialogPamSettings", "Náhrada za sviatok")};
        // There is no absence item at the top, so Saturday is position 0 and every default code of
        // VEMA starts from there.
        l[VemaList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v sobotu"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v nedeľu"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Práca v noci"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Nadčas"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Odpracovaný sviatok"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Neakt. pohotovosť - prac.deň"),
                       QT_TRANSLATE_NOOP("DialogPamSettings", "Neakt. pohotovosť - neprac.deň")};
        // A second, separate list for one target, with positions counted from 0 again. Its codes
        // go under alterKey(), so they do not collide with the main items at the same positions.
        l[AlterDatacList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Dovolenka dni od-do"),
                             QT_TRANSLATE_NOOP("DialogPamSettings", "Lekár dni od-do"),
                             QT_TRANSLATE_NOOP("DialogPamSettings", "Lekár doprovod dni od-do"),
                             QT_TRANSLATE_NOOP("DialogPamSettings", "Náhradné voľno nepl. dni od-do")};
        l[AlterQiList] = {QT_TRANSLATE_NOOP("DialogPamSettings", "Dovolenka dni od-do"),
                          QT_TRANSLATE_NOOP("DialogPamSettings", "PN 50%"),
                          QT_TRANSLATE_NOOP("DialogPamSettings", "OČR nad 10 dní")};
        return l;
    }();
    return lists;
}

// Interruption ids 3 to 15 coded by their own number (Vozor, Spin).
QMap<int, QString> ownNumbers()
{
    // Both ends are included, which gives 13 entries from 3 = "3" to 15 = "15".
    QMap<int, QString> m;
    for (int iid = 3; iid <= 15; ++iid)
        m.insert(iid, QString::number(iid));
    return m;
}

// Turns one row of literals into a Target. The column header and the failure message are stored as
// untranslated source texts, since QT_TRANSLATE_NOOP only marks them for the translation tools.
// Fields without a parameter here, namely withInters, alterItems and defAlter, keep the defaults
// of Target unless buildTargets() sets them afterwards.
Target make(const char *display, const char *keyWord, const char *title, const char *suffix, const char *header,
            ItemList items, const char *iidNotIn, const QMap<int, QString> &inters, const QStringList &ipse,
            const char *failed)
{
    Target t;
    t.displayName = QString::fromUtf8(display);
    t.keyWord = QString::fromUtf8(keyWord);
    t.pageTitle = QString::fromUtf8(title);
    t.suffix = QString::fromUtf8(suffix);
    t.header = header;
    t.items = items;
    t.iidNotIn = QString::fromUtf8(iidNotIn);
    t.defInters = inters;
    t.defIpse = ipse;
    t.saveFailed = failed;
    return t;
}

// Rules for each row: the keyword is part of every stored key, so it must be unique, contain no
// dot and not change once codes are stored. The display name is what indexOf() looks for and may
// differ from it. Where item codes are given, there are exactly as many as names in the item list,
// and an empty string holds the place of an item without a default, so that later codes stay at
// their positions.
QVector<Target> buildTargets()
{
    // Code sets used by more than one target are kept once: the hour pair serves HOUR and VESSLA,
    // the krotel pair Krotel and ABRA, the optimal pair the three OPTIMALsoft targets. Changing a
    // default here changes it for all of its users.
    const QMap<int, QString> hourInters{{3, "D"}, {4, "Q"}, {8, "#"}, {9, "F"}, {10, "K"}, {11, "Z"}, {13, "$"}, {14, "O"}, {15, "N"}};
    const QStringList hourIpse{"A", "", "", "", "", "", "W", "", ""};
    const QMap<int, QString> krotelInters{{3, "611"}, {4, "1602"}, {7, "636"}, {8, "6361"}, {10, "6351"}, {13, "6362"}, {14, "656"}, {15, "651"}};
    const QStringList krotelIpse{"677", "931", "931", "9053", "767", "", "9871", "", ""};
    const QMap<int, QString> optimalInters{{3, "9"}, {7, "1010"}, {10, "1012"}, {13, "1029"}, {14, "3"}, {15, "8"}};
    const QStringList optimalIpse{"15", "1031", "1031", "1038", "1033", "1034", "1037", "1041", "1042", "1021"};
    // Passed as iidNotIn by five targets: SAP, ULVET, PROLMY, SPIN and KLEMTA W. The numbers are
    // interruption ids, separated by commas without spaces like the other lists in that place.
    const char *const weekdays = "1,2,4,5,6,7,12,18";

    QVector<Target> t;
    // The only target with an empty suffix. Its tenth code, "100", belongs to the item that
    // TalomaList adds behind the nine of the base list.
    t << make("Taloma", "Taloma", "Taloma", "", QT_TRANSLATE_NOOP("DialogPamSettings", "Taloma kód"), TalomaList,
              "1,2,4,5,6,11,12,13", {{3, "1009"}, {7, "1010"}, {8, "4"}, {9, "13"}, {10, "1012"}, {14, "3"}, {15, "2"}},
              {"1015", "1031", "1131", "1038", "1033", "1034", "1035", "1042", "1032", "100"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  Taloma zlyhalo!"));
    t << make("Tessal", "Tessal", "Tessal", "Tessal", QT_TRANSLATE_NOOP("DialogPamSettings", "Tessal kód"), TessalList,
              "2,4,5,6,9,10,11,12", {{1, "1"}, {3, "3"}, {7, "9"}, {8, "96"}, {13, "21"}, {14, "10"}, {15, "12"}},
              {"15", "", "", "18", "2", "5", "7", "19", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Tessal zlyhalo!"));
    t << make("PARVI", "PARVI", "PARVI", "Parvi", QT_TRANSLATE_NOOP("DialogPamSettings", "PARVI kód"), ParviList, "2",
              {{1, "10"}, {3, "310"}, {6, "A20"}, {7, "360"}, {8, "361"}, {9, "A10"}, {13, "362"}, {14, "N4"}, {15, "N2"}},
              {"A30", "166", "168", "180", "140", "145", "160", "170", "142"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu PARVI zlyhalo!"));
    t << make("HOUR", "HOUR", "HOUR", "Hour", QT_TRANSLATE_NOOP("DialogPamSettings", "HOUR Human kód"), BaseList, "1,2",
              hourInters, hourIpse, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu HOUR zlyhalo!"));
    t << make("KLEMTA", "KLEMTA", "KLEMTA", "Klemta", QT_TRANSLATE_NOOP("DialogPamSettings", "KLEMTA kód"), BaseList, "1,2",
              {{3, "210"}, {7, "241"}, {8, "214"}, {9, "241"}, {11, "246"}, {13, "216"}, {14, "201"}, {15, "200"}},
              {"214", "450", "450", "454", "004", "", "457", "", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu KLEMTA zlyhalo!"));
    t << make("Krotel", "Krotel", "Krotel", "Krotel", QT_TRANSLATE_NOOP("DialogPamSettings", "Krotel kód"), BaseList, "1,2",
              krotelInters, krotelIpse, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Krotel zlyhalo!"));
    // Three different names are in use: "MoneyS3" for display, "Money" in the keys and "Money S3"
    // as page title. Codes need not be numbers; position 3, work at night, has the default
    // "NocHodin".
    t << make("MoneyS3", "Money", "Money S3", "Money", QT_TRANSLATE_NOOP("DialogPamSettings", "Money kód"), BaseList, "1,2",
              {{3, "0"}, {7, "1"}, {14, "6"}, {15, "4"}},
              {"3", "SobotaNedeleHodin", "SobotaNedeleHodin", "NocHodin", "PrescasHodin", "", "SvatkyHodin", "",
               "PohotovostHodin"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Money zlyhalo!"));
    // A code here is three parts joined by commas, in the order given in the column header. An
    // unused part stays empty but keeps its comma: "4,,95" has no middle part and "1,7," has no
    // last one.
    t << make("VEMA", "Vema", "VEMA", "Vema", QT_TRANSLATE_NOOP("DialogPamSettings", "VEMA: var,odmdr,neodr kód"), VemaList,
              "2,4,5",
              {{3, "4,,95"}, {6, "3,,62"}, {7, "3,,80"}, {8, "3,,80"}, {9, "3,,62"}, {13, "3,,81"}, {14, "7,,108"}, {15, "7,,100"}},
              {"1,7,", "1,8,", "1,12,", "1,4,", "8,93,", "1,72,", "1,73,"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Vema zlyhalo!"));
    t << make("ABRA", "Abra", "ABRA", "Abra", QT_TRANSLATE_NOOP("DialogPamSettings", "ABRA kód"), BaseList, "2,4,5",
              krotelInters, krotelIpse, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Abra zlyhalo!"));
    t << make("CORA GEO", "Cora", "CORA GEO", "Cora", QT_TRANSLATE_NOOP("DialogPamSettings", "CORA GEO kód"), BaseList, "2,4,5",
              {{1, "21"}, {3, "35"}, {4, "21"}, {5, "21"}, {7, "38"}, {8, "37"}, {13, "38"}, {14, "3220"}, {15, "3160"}},
              {"33", "1332", "1332", "1331", "1322", "", "1333", "1330", "1321"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Cora zlyhalo!"));
    // Has items but no default codes at all, as KETLO below.
    t << make("ZUDIV", "Zudiv", "ZUDIV Softvare", "Zudiv", QT_TRANSLATE_NOOP("DialogPamSettings", "ZUDIV Software kód"),
              BaseList, "2,4,5", {}, {}, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu ZUDIV Software  zlyhalo!"));
    t << make("KETLO", "Ketlo", "KETLO Trenčín", "Ketlo", QT_TRANSLATE_NOOP("DialogPamSettings", "KETLO Software kód"),
              BaseList, "2", {}, {}, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu KETLO Software zlyhalo!"));
    t << make("KODAS", "Kodas", "KODAS-KIS", "Kodas", QT_TRANSLATE_NOOP("DialogPamSettings", "KODAS-KIS kód"), KodasList,
              "1,2,4,5,12", {{3, "401"}, {7, "407"}, {8, "406"}, {13, "415"}, {14, "704"}, {15, "700"}},
              {"", "205", "200", "405", "202", "206", "201", "201", "203"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu KODAS-KIS  zlyhalo!"));
    t << make("Varnel", "Varnel", "Varnel", "Varnel", QT_TRANSLATE_NOOP("DialogPamSettings", "Varnel kód"), BaseList, "2",
              {{1, "P1"}, {3, "N1"}, {4, "P2"}, {5, "P3"}, {6, "N2"}, {7, "N3"}, {8, "N4"}, {9, "P4"}, {13, "N5"}, {14, "N6"}, {15, "N7"}},
              {"N8", "SO", "NE", "NOC", "NC1", "NC2", "SV", "2SM", "POH"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Varnel  zlyhalo!"));
    t << make("REROZ", "Reroz", "REROZ", "Reroz", QT_TRANSLATE_NOOP("DialogPamSettings", "REROZ kód"), RerozList,
              "2,4,5,11,12,15", {{1, "120"}, {3, "230"}, {7, "234"}, {8, "235"}, {10, "238"}, {13, "236"}, {14, "417"}},
              {"306", "", "124", "233", "", "", "", "", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu REROZ  zlyhalo!"));
    // Has neither items nor codes. NoList makes itemNames() return an empty list, and there is no
    // column header, so a user of header must expect a null one.
    t << make("txt sumár", "Txt", "txt sumár", "Txt", nullptr, NoList, "", {}, {},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu txt sumár  zlyhalo!"));
    t << make("OPTIMALsoft", "Optimal", "OPTIMALsoft Xpert", "Optimal", QT_TRANSLATE_NOOP("DialogPamSettings", "OPTIMALsoft kód"),
              OptimalList, "1,2,4,5,12", optimalInters, optimalIpse,
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu OPTIMALsoft zlyhalo!"));
    // Codes are text, not numbers: the leading zero of "0100" or "0401" would be lost in a numeric
    // type. The two empty strings are the Saturday and Sunday items at positions 2 and 3.
    t << make("SAP", "Sap", "SAP", "Sap", QT_TRANSLATE_NOOP("DialogPamSettings", "SAP kód"), SapList, weekdays,
              {{3, "0100"}, {4, "0800"}, {8, "0112"}, {9, "0133"}, {10, "0165"}, {11, "0129"}, {13, "0113"}, {14, "0430"}, {15, "0400"}},
              {"0401", "0431", "", "", "0310", "0810", "0820"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu SAP zlyhalo!"));
    // Same items and defaults as OPTIMALsoft, but its own keyword, so the codes of the numbered
    // variants are stored apart from each other. The weekend repair covers only the plain Optimal
    // keyword.
    t << make("OPTIMALsoft2", "Optimal2", "OPTIMALsoft Xpert 2", "Optimal2",
              QT_TRANSLATE_NOOP("DialogPamSettings", "OPTIMALsoft kód 2"), OptimalList, "1,2,4,5,12", optimalInters,
              optimalIpse, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu OPTIMALsoft2 zlyhalo!"));
    t << make("OPTIMALsoft3", "Optimal3", "OPTIMALsoft Xpert 3", "Optimal3",
              QT_TRANSLATE_NOOP("DialogPamSettings", "OPTIMALsoft kód 3"), OptimalList, "1,2,4,5,12", optimalInters,
              optimalIpse, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu OPTIMALsoft3 zlyhalo!"));
    t << make("LUMERA", "Lumera", "LUMERA", "Lumera", QT_TRANSLATE_NOOP("DialogPamSettings", "Lumera kód"), LumeraList,
              "1,2,4,5,12", {{3, "400"}, {7, "560"}, {8, "561"}, {9, "440"}, {10, "105"}, {13, "563"}},
              {"", "", "", "", "230", "231", "411", "", "", "100", "5259", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu Lumera zlyhalo!"));
    // The item codes go on where ownNumbers() ends, at 16; Saturday and Sunday share 17, so twelve
    // items run up to 26.
    t << make("VOZOR", "Vozor", "VOZOR", "Vozor", QT_TRANSLATE_NOOP("DialogPamSettings", "VOZOR kód"), VozorList,
              "1,2,4,5,12", ownNumbers(), {"16", "17", "17", "18", "19", "20", "21", "22", "23", "24", "25", "26"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu VOZOR zlyhalo!"));
    t << make("ULVET", "Ulvet", "ULVET", "Ulvet", QT_TRANSLATE_NOOP("DialogPamSettings", "ULVET kód"), UlvetList, weekdays,
              {{2, "DPS"}, {3, "R"}, {4, "SC"}, {8, "OPP1"}, {9, "NahV"}, {10, "SV"}, {13, "OPP2"}, {14, "OČR"}, {15, "PN"}, {16, "MD"}},
              {"A", "", "", "", ""}, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu ULVET zlyhalo!"));
    t << make("PROLMY", "Prolmy", "PROLMY", "Prolmy", QT_TRANSLATE_NOOP("DialogPamSettings", "PROLMY kód"), ProlmyList, weekdays,
              {{1, "ODP"}, {3, "DOV"}, {4, "ODP"}, {5, "ODP"}, {8, "LEK"}, {9, "NAH"}, {13, "LCR"}, {14, "OCR"}, {15, "PN"},
               {16, "MD"}, {17, "IPV"}},
              {"ABS", "", "", "NAD"}, QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu PROLMY zlyhalo!"));
    t << make("SPIN", "Spin", "SPIN", "Spin", QT_TRANSLATE_NOOP("DialogPamSettings", "SPIN kód"), SpinList, weekdays,
              ownNumbers(), {"16", "", "", "", "", "", "", "", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu SPIN zlyhalo!"));
    // The item codes are interruption ids here, as the column header says: "Dovolenka" at position
    // 0 has 3 and "OČR" at position 10 has 14. That is why the map of interruption codes is empty.
    t << make("PERM3", "Perm", "PERM 3", "Perm", QT_TRANSLATE_NOOP("DialogPamSettings", "ID prísl. prerušenia"), PermList, "",
              {}, {"3", "", "", "9", "", "", "17", "", "15", "", "14", "", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu PERM3 zlyhalo!"));
    // last() is the row just appended, so such a line must directly follow its own row; with
    // another row in between it would change the wrong target. This is the only target switched
    // off this way.
    t.last().withInters = false;
    t << make("VESSLA", "Vessla", "VESSLA", "Vessla", QT_TRANSLATE_NOOP("DialogPamSettings", "VESSLA kód"), BaseList,
              "1,2,4,5,6,11,12,13", hourInters, hourIpse,
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  VESSLA zlyhalo!"));
    t << make("ELALL", "Elall", "ELALL", "Elall", QT_TRANSLATE_NOOP("DialogPamSettings", "ELALL kód"), ParviList, "2",
              {{3, "300"}, {9, "130"}, {14, "501"}, {15, "510"}}, {"135", "231", "231", "224", "", "222", "223", "", "210"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  ELALL zlyhalo!"));
    t << make("DATACENTRUM", "Datac", "DATACENTRUM", "Datac", QT_TRANSLATE_NOOP("DialogPamSettings", "DATACENTRUM kód"),
              DatacList, "2",
              {{3, "161"}, {4, "582"}, {8, "159"}, {11, "168"}, {13, "157"}, {14, "522"}, {15, "521"}, {17, "533"}},
              {"", "203", "", "", "111", "", "270", "", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  DATACENTRUM zlyhalo!"));
    // Gives this target the second item list. The default codes pair with AlterDatacList by
    // position: "501" with the first name, "532" with the fourth, so both must have the same
    // length.
    t.last().alterItems = AlterDatacList;
    t.last().defAlter = QStringList{"501", "559", "557", "532"};
    // Shares the main item list with DATACENTRUM but not the second one.
    t << make("NUGGET", "Nugget", "NUGGET", "Nugget", QT_TRANSLATE_NOOP("DialogPamSettings", "NUGGET kód"), DatacList, "2",
              {{3, "511"}, {8, "553"}, {9, "14"}, {13, "554"}, {14, "710"}, {15, "610"}},
              {"", "8621", "8621", "", "", "", "", "8631", ""},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  NUGGET zlyhalo!"));
    t << make("KLEMTA W", "Klemtaw", "KLEMTA W", "Klemtaw", QT_TRANSLATE_NOOP("DialogPamSettings", "KLEMTA W kód"),
              KlemtawList, weekdays,
              {{1, "138"}, {3, "121"}, {8, "122L"}, {10, "125"}, {13, "122D"}, {14, "134"}, {15, "131"}},
              {"130", "108S", "108N", "111", "105", "107", "109", "112", "104"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  KLEMTA W zlyhalo!"));
    t << make("IFS", "Ifs", "IFS", "Ifs", QT_TRANSLATE_NOOP("DialogPamSettings", "IFS kód"), OptimalList, "1,2,4,5,12",
              {{3, "9"}, {7, "1010"}, {8, "1028"}, {10, "1012"}, {13, "1029"}, {14, "3"}, {15, "8"}},
              {"", "1031", "1031", "1038", "1033", "1034", "1041", "", "1042", "1021"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  IFS zlyhalo!"));
    // Eleven codes for the eleven names left in SotrakList; the last one, "5259", is for "Stravné
    // lístky" at position 10.
    t << make("Sotrak", "Sotrak", "Sotrak", "Sotrak", QT_TRANSLATE_NOOP("DialogPamSettings", "Sotrak kód"), SotrakList,
              "1,2,4,5,12",
              {{1, "100"}, {3, "400"}, {4, "100"}, {5, "100"}, {8, "561"}, {9, "440"}, {10, "105"}, {13, "563"}},
              {"", "", "", "", "230", "231", "210", "", "", "100", "5259"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  Sotrak zlyhalo!"));
    t << make("QI", "Qi", "QI", "Qi", QT_TRANSLATE_NOOP("DialogPamSettings", "QI kód"), QiList, "2",
              {{3, "522"}, {8, "571"}, {13, "574"}, {14, "516"}, {15, "511"}},
              {"", "225", "227", "263", "213", "218", "975", "531"},
              QT_TRANSLATE_NOOP("DialogPamSettings", "Nastavenie exportu  QI zlyhalo!"));
    // Three names in AlterQiList and three codes, paired by position as for DATACENTRUM.
    t.last().alterItems = AlterQiList;
    t.last().defAlter = QStringList{"521", "512", "520"};
    return t;
}

} // namespace

// The vector is built on the first call and not changed afterwards, so references and pointers to
// its elements stay valid for the rest of the run. byKeyWord() depends on this.
const QVector<Target> &targets()
{
    static const QVector<Target> all = buildTargets();
    return all;
}

// Gives the position in targets(), or -1 for an unknown name. The match is exact and uses the
// display name: "MoneyS3" gives 6, while its keyword "Money" gives -1. A position changes when a
// row is inserted before it, so it is no lasting id.
int indexOf(const QString &displayName)
{
    const QVector<Target> &all = targets();
    for (int i = 0; i < all.size(); ++i)
        if (all.at(i).displayName == displayName)
            return i;
    return -1;
}

// Looks for the name used in the stored keys, with exact case: "Sap" is found, "SAP" gives
// nullptr. The pointer leads into the shared catalogue, so the caller must check it for null and
// must not delete it.
const Target *byKeyWord(const QString &keyWord)
{
    for (const Target &t : targets())
        if (t.keyWord == keyWord)
            return &t;
    return nullptr;
}

// Translates on each call, so the result follows the translator installed at that moment. The
// order is that of the raw list, so an index into the result is also the position for ipseKey() or
// alterKey().
QStringList itemNames(ItemList list)
{
    QStringList names;
    // NoList has no entry in rawLists() and must not reach at() as an index.
    if (list == NoList)
        return names;
    for (const char *name : rawLists().at(list))
        names << QCoreApplication::translate(Context, name);
    return names;
}

// For the other settings of a target. Like the builders below, it defines where values are stored,
// so a changed pattern would no longer find what was saved before.
QString key(const QString &keyWord, const QString &setting)
{
    return QStringLiteral("exportPam.%1.%2").arg(keyWord, setting);
}

// Key of the code for one interruption id: Sap and 14 give "exportPam.Sap.QtwI.14". The dot after
// QtwI keeps these keys out of the item search of the weekend repair.
QString interKey(const QString &keyWord, uint iid)
{
    return QStringLiteral("exportPam.%1.QtwI.%2").arg(keyWord).arg(iid);
}

// Key of the code for one item, counted from 0: Sap and 4 give "exportPam.Sap.QtwIpse.4". The
// repair recognises item codes by this pattern, so its search expression must change along with
// it.
QString ipseKey(const QString &keyWord, int position)
{
    return QStringLiteral("exportPam.%1.QtwIpse.%2").arg(keyWord).arg(position);
}

// Same scheme for the second item list; the repair neither counts nor moves these codes.
QString alterKey(const QString &keyWord, int position)
{
    return QStringLiteral("exportPam.%1.QtwAlter.%2").arg(keyWord).arg(position);
}

namespace {

// Ways to make room for the weekend items in an older, shorter set of codes. The Insert kinds add
// two empty positions, because the old set had no weekend item. The Split kinds turn one weekend
// code into two, so the set grows by one; the number is the position of the code that is split.
enum class WeekendRepair { InsertTwo, InsertTwoAfterTwo, SplitAt6, SplitAt1, SplitAt1Fixed };

const QMap<QString, WeekendRepair> &weekendRepairs()
{
    using K = WeekendRepair;
    // The keys are keywords, not display names: "Kodas", not "KODAS". Each way has to match where
    // Saturday and Sunday stand in that target's item list: 1 and 2 for InsertTwo and SplitAt1, 2
    // and 3 for Sap, 6 and 7 for Kodas and Reroz.
    static const QMap<QString, K> repairs{{"Tessal", K::InsertTwo}, {"Ulvet", K::InsertTwo},  {"Prolmy", K::InsertTwo},
                                          {"Sap", K::InsertTwoAfterTwo}, {"Kodas", K::SplitAt6}, {"Reroz", K::SplitAt6},
                                          {"Datac", K::SplitAt1},   {"Nugget", K::SplitAt1}, {"Optimal", K::SplitAt1Fixed}};
    return repairs;
}

// The stored item codes of the target that needs the repair; none when nothing needs it.
QMap<QString, QVariant> weekendRepairCodes(QString *keyWord)
{
    // Every stored item code of every target ("exportPam.%.QtwIpse%").
    static const QRegularExpression itemKey(QStringLiteral("^exportPam\\..*\\.QtwIpse"));
    // Collects the item codes only; keys with QtwI or QtwAlter, and plain settings, start with
    // exportPam too and would spoil the count compared below.
    QMap<QString, QVariant> old;
    const QMap<QString, QVariant> all = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam."));
    for (auto it = all.cbegin(); it != all.cend(); ++it)
        if (itemKey.match(it.key()).hasMatch())
            old.insert(it.key(), it.value());
    if (old.isEmpty())
        return {};
    *keyWord = old.lastKey().split(QLatin1Char('.')).value(1);
    // The keyword is the second part of the key between dots: "exportPam.Sap.QtwIpse.4" gives Sap.
    // The caller's string is already set here, even if the answer turns out to be "no repair".
    if (!weekendRepairs().contains(*keyWord))
        return {};
    const Target *target = byKeyWord(*keyWord);
    // Fewer stored codes than names is the sign of an old set. Sap has 7 names: 5 stored codes
    // need the repair, 7 do not. For the same reason a second run finds nothing to do once the
    // longer set is stored.
    if (!target || itemNames(target->items).size() <= old.size())
        return {};
    return old;
}

} // namespace

// Makes the same check as fixWeekendItemCodes() but writes nothing, so it can be asked before the
// repair is started.
bool weekendItemCodesNeedRepair()
{
    QString keyWord;
    return !weekendRepairCodes(&keyWord).isEmpty();
}

// Moves the stored item codes of one target to their new positions and returns how many codes were
// handed over for writing; 0 means there was nothing to repair. The letters in the examples below
// stand for old codes in order of position.
int fixWeekendItemCodes()
{
    qDebug("*** DialogPamSettings::doFixPamSettingsWeekends() ***");
    using enum_t = WeekendRepair;
    QString keyWord;
    const QMap<QString, QVariant> old = weekendRepairCodes(&keyWord);
    const int n = int(old.size());
    if (n == 0)
        return 0;

    // A position without a stored code reads as an empty string, so gaps in the old set are
    // carried over as empty codes.
    auto oldAt = [&](int k) { return old.value(ipseKey(keyWord, k), QString()).toString(); };
    // The new set is built apart from the old one. Shifting codes upwards in place would overwrite
    // values that are still to be read.
    QMap<QString, QVariant> fixed;
    auto put = [&](int k, const QString &value) { fixed.insert(ipseKey(keyWord, k), value); };
    // value() would fall back to InsertTwo for an unknown keyword, but weekendRepairCodes() has
    // already made sure that the keyword is in the map.
    switch (weekendRepairs().value(keyWord)) {
    // Keeps the first code, leaves 1 and 2 empty and moves the rest up by two. Prolmy with A, B
    // becomes A, empty, empty, B, which fits its four names.
    case enum_t::InsertTwo:
        put(0, oldAt(0));
        put(1, QString());
        put(2, QString());
        for (int k = 1; k < n; ++k)
            put(k + 2, oldAt(k));
        break;
    // The same shift behind the first two codes. Sap with A, B, C, D, E becomes A, B, empty,
    // empty, C, D, E: five codes turn into seven.
    case enum_t::InsertTwoAfterTwo:
        put(0, oldAt(0));
        put(1, oldAt(1));
        put(2, QString());
        put(3, QString());
        for (int k = 2; k < n; ++k)
            put(k + 2, oldAt(k));
        break;
    // Positions 0 to 6 stay, 7 gets a copy of 6, and the rest moves up by one. With eight old
    // codes for Kodas, the old code 7 ends at position 8 and nine are written.
    case enum_t::SplitAt6:
        for (int k = 0; k <= 6; ++k)
            put(k, oldAt(k));
        put(7, oldAt(6));
        for (int k = 7; k < n; ++k)
            put(k + 1, oldAt(k));
        break;
    // The single weekend code at 1 is used for both days. Nugget with A, B, C to H becomes A, B,
    // B, C to H: eight codes turn into nine.
    case enum_t::SplitAt1:
        put(0, oldAt(0));
        put(1, oldAt(1));
        put(2, oldAt(1));
        for (int k = 2; k < n; ++k)
            put(k + 1, oldAt(k));
        break;
    // Also grows the set by one, but both days get fixed codes and the old code at position 1 is
    // not carried over. Nine old codes for Optimal give ten, with the old position 2 now at 3.
    case enum_t::SplitAt1Fixed:
        put(0, oldAt(0));
        put(1, QStringLiteral("1031"));
        put(2, QStringLiteral("1032"));
        for (int k = 2; k < n; ++k)
            put(k + 1, oldAt(k));
        break;
    }
    // The new set covers every position of the old one from 0 upwards, so no old value is left
    // behind at a position that now means another item.
    GlobalSettings::variableSetMultiple(fixed);
    return int(fixed.size());
}

} // namespace PamTargets
