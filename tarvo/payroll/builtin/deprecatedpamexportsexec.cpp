/*
 * Runs the active payroll exports for one period and holds the state that the targets share.
 * runAllActiveExports() sets the period, reads the settings, notes people with unclosed days, maps
 * uids to payroll ids and then calls, by name, the slot of each active target that has people. A
 * slot passes this object to the target's own code; the Cora and Datac writers, for instance, read
 * through query, collect lines in exportList and come back through their IpseCode method for the
 * items. There is one query for all of this, so a new statement ends the reading of the previous
 * one.
 */
#include "deprecatedpamexportsexec.h"

#include "abra/abraexport.h"
#include "cora/coraexport.h"
#include "datac/datacexport.h"
#include "elall/elallexport.h"
#include "ifs/ifsexport.h"
#include "klemtaw/klemtawexport.h"
#include "lumera/lumeraexport.h"
#include "nugget/nuggetexport.h"
#include "qi/qiexport.h"
#include "sap/sapexport.h"
#include "sotrak/sotrakexport.h"
#include "spin/spinexport.h"
#include "ulvet/ulvetexport.h"
#include "globalsettings.h"
#include "payrollperiod.h"
#include "hour/hourexport.h"
#include "ketlo/ketloexport.h"
#include "klemta/klemtaexport.h"
#include "klemtaw/klemtawitems.h"
#include "kodas/kodasexport.h"
#include "kodas/kodasitems.h"
#include "optimal/optimalexport.h"
#include "perm/permexport.h"
#include "prolmy/prolmyexport.h"
#include "reroz/rerozexport.h"
#include "txt/txtexport.h"
#include "varnel/varnelexport.h"
#include "vessla/vesslaexport.h"
#include "vozor/vozorexport.h"
#include "krotel/krotelexport.h"
#include "money/moneyexport.h"
#include "parvi/parviexport.h"
#include "parvi/parviitems.h"
#include "simpleitems.h"
#include "spin/spinitems.h"
#include "tessal/tessalexport.h"
#include "varnel/varnelitems.h"
#include "vema/vemaexport.h"
#include "vozor/vozoritems.h"
#include "pamtargets.h"
#include "taloma/talomaexport.h"
#include "texthelpers.h"
#include "uiservices.h"
#include "zudiv/zudivexport.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QSqlError>
#include <QtDebug>

DeprecatedPamExportsExec::DeprecatedPamExportsExec(QObject *parent) : QObject(parent)
{
    // The slot is looked up first because a string-based connect to a parent without it fails with
    // a runtime warning. With no parent, or a parent without the slot, the signal is simply left
    // unconnected here.
    if (parent && parent->metaObject()->indexOfSlot("gotoPamSettings()") >= 0)
        connect(this, SIGNAL(gotoPamSettings()), parent, SLOT(gotoPamSettings()));
    // Read at construction and not again by runAllActiveExports(), unlike the settings that are
    // read at the start of each run.
    exportUseXLSX = GlobalSettings::variableGet(QStringLiteral("exportUseXLSX"), true).toBool();
}

DeprecatedPamExportsExec::~DeprecatedPamExportsExec() = default;

// The order of the table is the order in which the targets run. The keyword builds the settings
// keys, and the display text is used in the message about targets without people. The slot is
// found by its name at run time, so the compiler does not notice a misspelt entry. A clone that is
// not null is passed to the slot as its argument, which lets three Optimal entries share one slot.
const QList<DeprecatedPamExportsExec::Target> &DeprecatedPamExportsExec::driverOrder()
{
    // Built on the first call and kept, so the returned reference stays valid for the rest of the
    // program.
    static const QList<Target> targets{
        {"Taloma", "runExportTaloma", nullptr, " Taloma"},
        {"Tessal", "runExportTessal", nullptr, " TESSAL"},
        {"PARVI", "runExportParvi", nullptr, " PARVI"},
        {"HOUR", "runExportHour", nullptr, " HOUR"},
        {"KLEMTA", "runExportKlemta", nullptr, " KLEMTA"},
        {"Krotel", "runExportKrotel", nullptr, " Krotel"},
        {"Money", "runExportMoney", nullptr, " Money"},
        {"Vema", "runExportVema", nullptr, " Vema"},
        {"Abra", "runExportAbra", nullptr, " ABRA"},
        {"Cora", "runExportCora", nullptr, " CORA GEO"},
        {"Zudiv", "runExportZudiv", nullptr, " ZUDIV Software"},
        {"Ketlo", "runExportKetlo", nullptr, " KETLO Trenčín"},
        {"Kodas", "runExportKodas", nullptr, " KODAS-KIS"},
        {"Varnel", "runExportVarnel", nullptr, " Varnel"},
        {"Reroz", "runExportReroz", nullptr, " REROZ"},
        {"Txt", "runExportTxt", nullptr, " txt sumár"},
        {"Optimal", "runExportOptimal", "", " OPTIMALsoft"},
        {"Optimal2", "runExportOptimal", "2", " OPTIMALsoft2"},
        {"Optimal3", "runExportOptimal", "3", " OPTIMALsoft3"},
        {"Sap", "runExportSap", nullptr, " SAP"},
        {"Lumera", "runExportLumera", nullptr, " LUMERA"},
        {"Vozor", "runExportVozor", nullptr, " VOZOR"},
        {"Ulvet", "runExportUlvet", nullptr, " ULVET"},
        {"Prolmy", "runExportProlmy", nullptr, " PROLMY"},
        {"Spin", "runExportSpin", nullptr, " SPIN"},
        {"Perm", "runExportPerm", nullptr, " PERM3"},
        {"Vessla", "runExportVessla", nullptr, " VESSLA"},
        {"Elall", "runExportElall", nullptr, " ELALL"},
        {"Datac", "runExportDatac", nullptr, " DATACENTRUM"},
        {"Nugget", "runExportNugget", nullptr, " NUGGET"},
        {"Klemtaw", "runExportKlemtaw", nullptr, " KLEMTA W"},
        {"Ifs", "runExportIfs", nullptr, " IFS"},
        {"Sotrak", "runExportSotrak", nullptr, " Sotrak"},
        {"Qi", "runExportQi", nullptr, " QI"},
    };
    return targets;
}

// Runs one statement and leaves its rows in query, in place of the previous ones. Without binds
// the text is executed directly; with binds it is prepared first and the values fill the "?" marks
// in list order. False means that preparing or executing failed, and query.lastError() then has
// the reason.
bool DeprecatedPamExportsExec::exec(const QString &sql, const QVariantList &binds)
{
    sqlText = sql;
    // A new object drops the earlier result together with its bound values, so addBindValue()
    // below starts from the first mark.
    query = QSqlQuery(GlobalSettings::database());
    if (binds.isEmpty())
        return query.exec(sql);
    if (!query.prepare(sql))
        return false;
    for (const QVariant &v : binds)
        query.addBindValue(v);
    return query.exec();
}

// Hands the value back unchanged, so it can stand inside the building of a line, and notes a value
// that would break the columns: with "|" as separator, "A|B" would read as two fields. Only the
// first such value is kept, with the person in currentUid, because a filled faultValue turns the
// check off. An empty separator turns it off as well.
QString DeprecatedPamExportsExec::field(const QString &value)
{
    if (!separator.isEmpty() && faultValue.isEmpty()) {
        // Each character of a longer separator counts by itself, so a value is noted even if it
        // holds only one of them.
        for (const QChar c : separator) {
            if (value.contains(c)) {
                faultValue = value;
                faultUid = currentUid;
                break;
            }
        }
    }
    return value;
}

// Pads a value with spaces to the column width. One that is too long is noted as a fault and
// returned uncut: at width 5, right aligned, "123" gets two spaces in front, while "123456" stays
// six characters long and sets faultWidth to 5.
QString DeprecatedPamExportsExec::fixedField(const QString &value, int width, bool rightAligned)
{
    // Called for its check only. As it comes first, a separator fault takes precedence and the
    // width test below then leaves faultValue and faultWidth alone.
    field(value);
    if (value.size() > width && faultValue.isEmpty()) {
        faultValue = value;
        faultUid = currentUid;
        faultWidth = width;
    }
    return rightAligned ? value.rightJustified(width, QLatin1Char(' ')) : value.leftJustified(width, QLatin1Char(' '));
}

// Runs the targets one after another for the days from begin up to, but not including, the end.
// The order of the steps matters: the targets rely on the period, the settings, noClosHuman and
// uid2pidMap being set up before the first slot is called. Problems are shown as messages or
// logged, as there is no return value.
void DeprecatedPamExportsExec::runAllActiveExports(int begin, int end)
{
    // One run at a time: the writers' dialogs let the event loop deliver a second click.
    if (m_running) {
        qWarning("DeprecatedPamExportsExec::runAllActiveExports(): a run is already in progress");
        return;
    }
    m_running = true;
    // Clears the flag on each way out, the early return below included. Otherwise a run that
    // stopped early would block the later ones.
    struct Reset
    {
        bool &flag;
        ~Reset() { flag = false; }
    } reset{m_running};

    const QString title = tr("Tarvo PaM Export");
    beginD = begin;
    // A month still running is read up to yesterday: its days to come are not worked out yet
    // (their fund without work went as absences and their balance as shortfalls).
    periodEnd = end;
    // The queries read up to endD, which can be earlier than periodEnd; periodEnd keeps the end
    // that was asked for.
    endD = int(PayrollPeriod::readEnd(begin, end));
    // Read anew for each run, so a changed setting takes effect without a new object.
    advancedOvertime = GlobalSettings::variableGet(QStringLiteral("advancedOvertime"), 0).toBool();
    pnInter = GlobalSettings::variableGet(QStringLiteral("pnInter"), 15).toInt();
    ocrInter = GlobalSettings::variableGet(QStringLiteral("ocrInter"), 14).toInt();
    // The object serves several runs, so the lines and file names of the previous run have to go
    // before a target adds its own.
    exportList.clear();
    writtenFiles.clear();
    forgetPeriodData();

    // One read fetches the settings of all targets; the loop below sorts them by the end of their
    // keys, and keys with another ending are passed over.
    const QMap<QString, QVariant> all = GlobalSettings::variableGetMultiple(QStringLiteral("exportPam."));
    QMap<QString, QVariant> selPeople;
    activeExports.clear();
    for (auto it = all.cbegin(); it != all.cend(); ++it) {
        if (it.key().endsWith(QLatin1String(".active")))
            activeExports.insert(it.key(), it.value());
        else if (it.key().endsWith(QLatin1String(".selPeople")))
            selPeople.insert(it.key(), it.value());
    }
    if (activeExports.isEmpty()) {
        UiServices::instance()->message(nullptr, QMessageBox::Warning, title,
                                        tr("V nastavení PAM nie je aktivovaný ani jeden export. \nZaškrtnite políčko "
                                           "\"Aktívny\" vo formulári želaného PAM."));
        emit gotoPamSettings();
        return;
    }

    const QList<Target> &targets = driverOrder();
    // Both vectors run parallel to targets: index i means the same target in all three, and the
    // loop that starts the exports relies on it. Their elements start as false, so an inactive
    // target keeps false in both.
    QVector<bool> active(targets.size()), withPeople(targets.size());
    QString allPids;
    for (int i = 0; i < targets.size(); ++i) {
        const QString kw = QString::fromUtf8(targets[i].keyWord);
        active[i] = activeExports.value(PamTargets::key(kw, QStringLiteral("active"))).toBool();
        // The people of an inactive target stay out of allPids, so their unclosed days raise no
        // warning.
        if (!active[i])
            continue;
        const QString people = selPeople.value(PamTargets::key(kw, QStringLiteral("selPeople"))).toString();
        withPeople[i] = !people.isEmpty();
        if (withPeople[i]) {
            if (!allPids.isEmpty())
                allPids += QLatin1Char(',');
            allPids += people;
        }
    }
    // Someone assigned to several targets is looked up once, and a leading 0 is dropped: "0,5,7"
    // and "7,9" join to "0,5,7,7,9" and end as "5,7,9". Splitting an empty text gives one empty
    // part, so allPids is then empty again after the join.
    QStringList parts = allPids.split(QLatin1Char(','));
    parts.removeDuplicates();
    if (!parts.isEmpty() && parts.first() == QLatin1String("0"))
        parts.removeFirst();
    allPids = parts.join(QLatin1Char(','));

    // People with unclosed days before today.
    noClosHuman.clear();
    const qint64 todayStart = PayrollPeriod::todayStart();
    QStringList ids;
    const QList<uint> pids = numericIds(allPids);
    if (!allPids.isEmpty() && !pids.isEmpty()) {
        // The values have to follow the order of the "?" marks in the statement: the two dates
        // first, then one number for each mark that idPlaceholders() is asked for. A day is
        // unclosed when both ok and man are 0. The condition on p.pid also drops attendance rows
        // without a matching person, in spite of the LEFT JOIN.
        QVariantList binds{beginD, endD};
        for (uint pid : pids)
            binds << pid;
        if (exec(QStringLiteral("SELECT DISTINCT a.uid, p.pid, a.date FROM atten a LEFT JOIN people p ON p.uid = a.uid "
                                "WHERE a.date >= ? AND a.date < ? AND a.ok = 0 AND a.man = 0 AND p.pid IN (%1)")
                     .arg(idPlaceholders(pids.size())),
                 binds)) {
            while (query.next()) {
                // Today and later days may still be open, so they are not held against the person.
                if (query.value(2).toLongLong() >= todayStart)
                    continue;
                noClosHuman << query.value(0).toInt();
                // Padded for the message only: 42 is shown as 0042, and a longer id stays as it
                // is.
                ids << query.value(1).toString().rightJustified(4, QLatin1Char('0'));
            }
        } else {
            qCritical() << "DeprecatedPamExportsExec::runAllActiveExports() ERROR:" << query.lastError().text();
        }
    }
    if (!noClosHuman.isEmpty()) {
        // The query returns a row for each open day, so a person with three of them stands in the
        // list three times. Without this step the message would count days instead of people.
        ids.removeDuplicates();
        const int count = int(ids.size());
        // Up to 60 ids are listed in full. With 61 or more the list shows 59 and an ellipsis,
        // while count, taken before the cut, still gives the full number.
        const bool cut = count > 60;
        if (cut)
            ids = ids.mid(0, 59);
        const QString idText = QStringLiteral("\n(ID:") + QStringLiteral("  ") + ids.join(QLatin1Char('|')) +
                               (cut ? QStringLiteral(" ... ") : QString()) + QStringLiteral(")");
        UiServices::instance()->message(nullptr, QMessageBox::Warning, title,
                                        tr("Nebudú sa exportovať ľudia, ktorí nemajú uzavreté všetky dni! \nPočet "
                                           "ľudí vynechaných z exportu = %1 %2")
                                            .arg(count)
                                            .arg(idText));
    }

    // Payroll ids.
    if (exec(QStringLiteral("SELECT uid, pid, pamId FROM people"))) {
        while (query.next()) {
            QString id = query.value(2).toString();
            // A payroll id that is empty or "0" counts as not set, and the person's pid takes its
            // place: pid 17 with pamId "0" gives "17", with pamId "A5" it gives "A5".
            if (id.isEmpty() || id == QLatin1String("0"))
                id = query.value(1).toString();
            // insert() replaces the entry of a uid that is already there, so a later run picks up
            // a changed id.
            uid2pidMap.insert(query.value(0).toUInt(), id);
        }
    } else {
        qCritical() << "DeprecatedPamExportsExec::runAllActiveExports() 'uid2pidMap' MySQL ERROR:"
                    << query.lastError().text();
    }

    QStringList noPeople;
    for (int i = 0; i < targets.size(); ++i) {
        if (!active[i])
            continue;
        if (!withPeople[i]) {
            // The display names begin with a space, so joining them with a bare comma still reads
            // well: " Abra, SAP" is cut from two entries without extra spacing.
            noPeople << QString::fromUtf8(targets[i].display);
            continue;
        }
        // The direct connection runs the slot inside this call, so a target has finished with the
        // shared query and exportList before the next one starts. The argument type named in Q_ARG
        // has to match the slot's signature, or the call is not made.
        if (targets[i].clone)
            QMetaObject::invokeMethod(this, targets[i].slot, Qt::DirectConnection,
                                      Q_ARG(QString, QString::fromUtf8(targets[i].clone)));
        else
            QMetaObject::invokeMethod(this, targets[i].slot, Qt::DirectConnection);
    }
    if (!noPeople.isEmpty()) {
        // Shown after the loop, so one message names all such targets and the exports that do have
        // people have already had their turn.
        UiServices::instance()->message(
            nullptr, QMessageBox::Warning, title,
            tr("Nastavenia PAM %1 sú aktivované, ale nie sú priradení ľudia, ktorí majú byť exportovaní. \n\nKliknite "
               "na príslušné tlačidlo PAM a na karte \"Priradení zamestnanci\" pridajte zamestnancov,  alebo "
               "deaktivujte export odškrtnutím políčka \"Aktívny\" vo formulári želaného PAM.")
                .arg(noPeople.join(QLatin1Char(','))));
        emit gotoPamSettings();
    }
}

// Writers.
void DeprecatedPamExportsExec::runExportTaloma() { TalomaExport::Writer(*this).run(); }
// Like the slots around it, this one is called by the name in driverOrder(), so a rename here
// needs the same change in the table. The Writer is a temporary that is gone when the slot
// returns; what has to outlast it must be kept in this object.
void DeprecatedPamExportsExec::runExportTessal() { TessalExport::Writer(*this).run(); }
// Parvi and Hour are started through a free run() function, not through a Writer created here.
void DeprecatedPamExportsExec::runExportParvi() { ParviExport::run(*this); }
void DeprecatedPamExportsExec::runExportHour() { HourExport::run(*this); }
void DeprecatedPamExportsExec::runExportKlemta() { KlemtaExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportKrotel() { KrotelExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportMoney() { MoneyExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportVema() { VemaExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportAbra() { AbraExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportCora() { CoraExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportZudiv() { ZudivExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportKetlo() { KetloExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportKodas() { KodasExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportReroz() { RerozExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportVarnel() { VarnelExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportTxt() { TxtExport::Writer(*this).run(); }
// clonID is the clone text of the table entry, the one thing that tells the Optimal targets apart
// at this point.
void DeprecatedPamExportsExec::runExportOptimal(QString clonID) { OptimalExport::Writer(*this, clonID).run(); }
void DeprecatedPamExportsExec::runExportSap() { SapExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportLumera() { LumeraExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportVozor() { VozorExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportUlvet() { UlvetExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportProlmy() { ProlmyExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportSpin() { SpinExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportPerm() { PermExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportVessla() { VesslaExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportElall() { ElallExport::Writer(*this).run(); }
// Control comes back to this object: for each person the writer calls getDatacIpseCode() with key
// codes 0 to 7, after the day records. If an alternative code is missing, it returns before that.
void DeprecatedPamExportsExec::runExportDatac() { DatacExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportNugget() { NuggetExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportKlemtaw() { KlemtawExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportIfs() { IfsExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportSotrak() { SotrakExport::Writer(*this).run(); }
void DeprecatedPamExportsExec::runExportQi() { QiExport::Writer(*this).run(); }
// Takes its own dates and people and passes them on. It neither sets nor checks the state of a
// run, such as beginD, endD or m_running.
void DeprecatedPamExportsExec::xlsExportHour(QString filePathName, int dateOd, int dateTo, QList<int> people)
{
    HourExport::workbook(*this, filePathName, dateOd, dateTo, people);
}

// Item functions.
void DeprecatedPamExportsExec::getTalomaIpseCode(int keyCode, int selUid) { TalomaExport::items(*this, keyCode, selUid); }
// Like its neighbours, a plain forward to the target's items function. Functions such as
// CoraExport::items() and DatacExport::items() select into the shared query, so a caller has to be
// done with its own rows before the call.
void DeprecatedPamExportsExec::getTessalIpseCode(int keyCode, int selUid) { TessalExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getParviIpseCode(int keyCode, int selUid) { ParviExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getHourIpseCode(int keyCode, int selUid) { HourExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getKlemtaIpseCode(int keyCode, int selUid) { KlemtaExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getKrotelIpseCode(int keyCode, int selUid) { KrotelExport::items(*this, keyCode, selUid); }
// Hands the values back to the caller, where most forwards return nothing.
QVariantList DeprecatedPamExportsExec::getMoneyIpseCode(int keyCode, int selUid) { return MoneyExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getVemaIpseCode(int keyCode, int selUid, int cicin, QString curPid)
{
    VemaExport::items(*this, keyCode, selUid, cicin, curPid);
}
void DeprecatedPamExportsExec::getAbraIpseCode(int keyCode, int selUid) { AbraExport::items(*this, keyCode, selUid); }
// Called by the Cora writer for key codes 0 to 8 of a person. The names and the month are passed
// along because each item line repeats them.
void DeprecatedPamExportsExec::getCoraIpseCode(int keyCode, int selUid, QString firstname, QString surname, QString month)
{
    CoraExport::items(*this, keyCode, selUid, firstname, surname, month);
}
void DeprecatedPamExportsExec::getZudivIpseCode(int keyCode, int selUid, int gid, QString fullname, QString strPeri,
                                                QString strPid, QString strGroups)
{
    ZudivExport::items(*this, keyCode, selUid, gid, fullname, strPeri, strPid, strGroups);
}
void DeprecatedPamExportsExec::getKetloIpseCode(int keyCode, int selUid, QString fullname, QString strPid,
                                                QString strGroups)
{
    KetloExport::items(*this, keyCode, selUid, fullname, strPid, strGroups);
}
void DeprecatedPamExportsExec::getKodasIpseCode(int keyCode, int selUid) { KodasExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getRerozIpseCode(int keyCode, int selUid) { RerozExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getVarnelIpseCode(int keyCode, int selUid) { VarnelExport::items(*this, keyCode, selUid); }
// The value comes from HourExport, not from TxtExport, so a change to txtItem() also reaches the
// Txt target.
double DeprecatedPamExportsExec::getTxtIpseCode(int keyCode, int selUid) { return HourExport::txtItem(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getOptimalIpseCode(int keyCode, int selUid, uint curPid, QString gsPatt)
{
    OptimalExport::items(*this, keyCode, selUid, curPid, gsPatt);
}
void DeprecatedPamExportsExec::getSapIpseCode(int keyCode, int selUid, QString curPid, QString allname)
{
    SapExport::items(*this, keyCode, selUid, curPid, allname);
}
void DeprecatedPamExportsExec::getLumeraIpseCode(int keyCode, int selUid, QString curPid, QDate when, uchar closType)
{
    LumeraExport::items(*this, keyCode, selUid, curPid, when, closType);
}
void DeprecatedPamExportsExec::getVozorIpseCode(int keyCode, int selUid, QString curPid)
{
    VozorExport::items(*this, keyCode, selUid, curPid);
}
// data is a reference, so what the items function puts into it reaches the caller's map.
void DeprecatedPamExportsExec::getUlvetIpseCode(int keyCode, int selUid, QVariantMap &data)
{
    UlvetExport::items(*this, keyCode, selUid, data);
}
void DeprecatedPamExportsExec::getProlmyIpseCode(int keyCode, int selUid, QString curPid)
{
    ProlmyExport::items(*this, keyCode, selUid, curPid);
}
void DeprecatedPamExportsExec::getSpinIpseCode(int keyCode, int selUid, QString curPid)
{
    SpinExport::items(*this, keyCode, selUid, curPid);
}
void DeprecatedPamExportsExec::getVesslaIpseCode(int keyCode, int selUid) { VesslaExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getElallIpseCode(int keyCode, int selUid) { ElallExport::items(*this, keyCode, selUid); }
// curPid and fname become the first two columns of each line. A key code that has no item or no
// code set adds nothing.
void DeprecatedPamExportsExec::getDatacIpseCode(int keyCode, int selUid, QString curPid, QString fname)
{
    DatacExport::items(*this, keyCode, selUid, curPid, fname);
}
void DeprecatedPamExportsExec::getNuggetIpseCode(int keyCode, int selUid, QString curPid)
{
    NuggetExport::items(*this, keyCode, selUid, curPid);
}
void DeprecatedPamExportsExec::getKlemtawIpseCode(int keyCode, int selUid, QString lineTail, bool isDays05)
{
    KlemtawExport::items(*this, keyCode, selUid, lineTail, isDays05);
}
void DeprecatedPamExportsExec::getIfsIpseCode(int keyCode, int selUid) { IfsExport::items(*this, keyCode, selUid); }
void DeprecatedPamExportsExec::getSotrakIpseCode(int keyCode, int selUid, QString curPid, uchar closType)
{
    SotrakExport::items(*this, keyCode, selUid, curPid, closType);
}
// The containers come by value, but Qt shares their data until one side writes, so passing them on
// costs little.
void DeprecatedPamExportsExec::getQiIpseCode(int keyCode, int selUid, QString curPid, QDate when,
                                             QHash<uint, QHash<QString, QDateTime>> mapBeginEnd, QMap<uint, uint> fundMap)
{
    QiExport::items(*this, keyCode, selUid, curPid, when, mapBeginEnd, fundMap);
}
// Works on the lines that exportList holds at this moment, so it belongs after they have been
// added. The result goes to the caller and is not assigned to exportList here.
QStringList DeprecatedPamExportsExec::solveSameCodeInDay() { return IfsExport::solveSameCodeInDay(exportList); }
