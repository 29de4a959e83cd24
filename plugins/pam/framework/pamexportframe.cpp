/*
 * Runs a payroll export from the option map to the result map. makeExport reads the options into
 * members and takes either normalRun, on the central database, or testRun, on a prepared SQLite
 * file. Both end in runExport, which hands the selected people one by one to exportPerson; a
 * normal run that was neither cancelled nor failed goes on to createFiles. Records wait in an
 * SQLite export table, written through statements cached in m_inserts. People must be selected and
 * the staging database opened before the record loop, and a set exportError ends the run with -1.
 */
#include "pamexportframe.h"

#include "pamoutputfile.h"
#include "payrollperiod.h"
#include "tarvodbsettings.h"
#include "texthelpers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QProgressDialog>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlRecord>
#include <QtDebug>

#include <memory>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("PamExport", text);
}

// A path below (or equal to) `folder`, both made absolute and clean; symbolic links of the
// existing part are resolved.
bool isInside(const QString &path, const QString &folder)
{
    const auto canonical = [](const QString &p) {
        const QFileInfo fi(p);
        const QString c = fi.canonicalFilePath();
        // canonicalFilePath is empty for a path that does not exist; such a path is compared in
        // its cleaned absolute form.
        return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
    };
    const QString f = canonical(folder);
    const QString p = canonical(path);
    // The added slash keeps a sibling out: /a/test2 starts with /a/test but not with /a/test/. A
    // root folder already ends in a slash and gets no second one.
    return !f.isEmpty() && (p == f || p.startsWith(f.endsWith(QLatin1Char('/')) ? f : f + QLatin1Char('/')));
}

// Maps arrive as hashes from the host's code and as maps from JSON.
QVariantHash asHash(const QVariant &v)
{
    if (v.typeId() == QMetaType::QVariantMap) {
        const QVariantMap m = v.toMap();
        QVariantHash h;
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            h.insert(it.key(), it.value());
        return h;
    }
    // An invalid value, as a missing option gives, becomes an empty hash.
    return v.toHash();
}

} // namespace

PamExportFrame::PamExportFrame(QObject *parent) : QObject(parent) {}

PamExportFrame::~PamExportFrame()
{
    // A plug-in unloaded at the process's exit finds the SQL drivers gone: nothing to release.
    if (!QCoreApplication::instance())
        return;
    // Statements and handles are let go before removeDatabase, because Qt warns about a connection
    // still in use and its queries stop working.
    m_progress.reset();
    m_inserts.clear();
    lquery = QSqlQuery();
    ldb = QSqlDatabase();
    ldbOut = QSqlDatabase();
    for (const QString &name : {connectionName(stagingConnection), connectionName(outputConnection)})
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
}

// The object's address in hex is the suffix, so the same object gets the same name at every call
// and the destructor finds what openStaging and testRun added.
QString PamExportFrame::connectionName(const char *base) const
{
    // Every plug-in object has connections of its own: several payroll plug-ins carry this core,
    // and the run's progress dialog keeps the other windows open, so a second export started
    // meanwhile under the same name took away the running export's staging database.
    return QStringLiteral("%1.%2").arg(QLatin1String(base)).arg(quintptr(this), 0, 16);
}

// Gives the object a staging connection of a fixed name in place of the one from connectionName.
// It is only set up here, not opened: openStaging finds the name in m_registeredStaging and
// reopens this connection for each run.
void PamExportFrame::registerStagingConnection(const QString &name)
{
    m_registeredStaging = name;
    if (QSqlDatabase::contains(name))
        ldb = QSqlDatabase::database(name, false);
    else if (QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        ldb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    ldb.setDatabaseName(QStringLiteral(":memory:"));
}

void PamExportFrame::setDatabase(const QSqlDatabase &connection)
{
    db = connection;
    database = connection;
}

// Qt's default connection serves until setDatabase has given a valid one.
QSqlDatabase PamExportFrame::central() const
{
    return db.isValid() ? db : QSqlDatabase::database();
}

// Returns the statement for this SQL text, prepared on ldb at its first use and reused for every
// later person. The caller binds the values by position and executes it. The reference points into
// m_inserts, which openStaging clears, so it must not be kept from one run to the next.
QSqlQuery &PamExportFrame::staged(const QString &sql)
{
    auto it = m_inserts.find(sql);
    if (it == m_inserts.end()) {
        QSqlQuery q(ldb);
        q.setForwardOnly(true);
        q.prepare(sql);
        it = m_inserts.insert(sql, q);
    }
    // Releases the result of the previous use, which may not have been read to its end, while the
    // statement stays prepared.
    it->finish();
    return it.value();
}

QString PamExportFrame::logHead(const char *method) const
{
    return runName() + QStringLiteral("::") + QLatin1String(method);
}

QString PamExportFrame::entryLine() const
{
    return QStringLiteral("*** %1::makeExport() ***").arg(getType());
}

QMap<QString, QString> PamExportFrame::getVerInfo() const
{
    QMap<QString, QString> info{{QStringLiteral("VER"), getVersion()},
                                {QStringLiteral("ostrelType"), ostrelType()},
                                {QStringLiteral("TARVODB"), QStringLiteral("21.07.09")}};
    const QLocale en(QStringLiteral("en_US"));
    // __DATE__ has English month names, hence the fixed locale, and pads a one-digit day with a
    // second space, which simplified reduces to the single one the format expects. The time is
    // that of compiling this source file.
    const QDate date = en.toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    const QTime time = en.toTime(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss"));
    if (date.isValid() && time.isValid())
        info.insert(QStringLiteral("BUILD"), QDateTime(date, time).toString(QStringLiteral("yyMMddhhmm")));
    return info;
}

// A pamId that is NULL, empty or "0" gives way to the pid: "0" with pid 57 gives "57", while "00"
// stays as it is. The SQL in getAllPeopleSelected and checkPeople follows the same rule, so a
// change belongs in all of them.
QString PamExportFrame::exportNumberOf(const QVariant &pamId, const QVariant &pidValue)
{
    const QString p = pamId.toString();
    if (pamId.isNull() || p.isEmpty() || p == QLatin1String("0"))
        return QString::number(pidValue.toLongLong());
    return p;
}

QList<uint> PamExportFrame::selectionIds() const
{
    return numericIds(selPeople);
}

// The keys of inters are numbers as text; an interruption without an entry has an empty code.
QString PamExportFrame::codeOf(int iid) const
{
    return inters.value(QString::number(iid)).toString();
}

// The insert functions name their columns item0, item1 and so on by field position, so the table
// needs a column for each field of a record. The eight here take fields 0 to 7.
QString PamExportFrame::exportColumns() const
{
    QStringList cols;
    for (int i = 0; i < 8; ++i)
        cols << QStringLiteral("item%1 TEXT").arg(i);
    return cols.join(QLatin1Char(','));
}

// A failure is only logged. exportError stays as it was, so the run goes on.
void PamExportFrame::execLogged(QSqlQuery &q, const QString &sql, const QString &message)
{
    if (!q.exec(sql))
        qWarning().noquote() << message + q.lastError().text();
}

// ---------------------------------------------------------------------------------------------

void PamExportFrame::initExportVariables(const QVariantHash &in)
{
    // beginDay and endDay are seconds since the epoch. The month and year of the export come from
    // beginDay alone, read in local time.
    beginDay = in.value(QStringLiteral("beginDay")).toUInt();
    endDay = in.value(QStringLiteral("endDay")).toUInt();
    exportDate = QDateTime::fromSecsSinceEpoch(beginDay).date();
    exportMonth = exportDate.month();
    exportYear = QString::number(exportDate.year());
    allPeople = in.value(QStringLiteral("allPeople")).toBool();
    month = in.value(QStringLiteral("month"), 0).toUInt();
    optWidget = asHash(in.value(QStringLiteral("optWidget")));
    // 15, and 14 below, apply only when the key is absent; a key that is present counts even when
    // its value is 0.
    iidPN = in.contains(QStringLiteral("iidPN")) ? in.value(QStringLiteral("iidPN")).toInt() : 15;
    ocrInter = in.contains(QStringLiteral("ocrInter")) ? in.value(QStringLiteral("ocrInter")).toInt() : 14;
    selPeople = in.value(QStringLiteral("selPeople")).toString();
    inters = asHash(in.value(QStringLiteral("inters")));
    items = in.value(QStringLiteral("items")).toList();
}

// Returns an empty string when the test run may go ahead. The folder property must be set on the
// object, and the work path must lie inside that folder. The database name must be bare because
// testRun appends it to a path, where a slash or ".." would lead elsewhere.
QString PamExportFrame::testModeRefusal(const QVariantHash &in)
{
    const QString folder = property(testFolderProperty).toString();
    if (folder.isEmpty())
        return tr("Testovací režim exportu je dostupný len v testovacom spúšťači!");
    const QString dbName = in.value(QStringLiteral("dbName")).toString();
    if (dbName.isEmpty() || dbName.contains(QLatin1Char('/')) || dbName.contains(QLatin1Char('\\'))
        || dbName == QLatin1String(".") || dbName == QLatin1String(".."))
        return tr("Testovací režim: názov databázy '%1' nie je holý názov súboru!").arg(dbName);
    if (!isInside(testWorkPath, folder))
        return tr("Testovací režim: pracovný priečinok '%1' nie je v testovacom priečinku!").arg(testWorkPath);
    return QString();
}

// Returns -1 for a refused or failed run, with the reason under errorString, and otherwise the
// result of the run. A test run reports to the caller's map only when it fails.
int PamExportFrame::makeExport(const QVariantHash &in, QVariantHash *out)
{
    if (const QString entry = entryLine(); !entry.isEmpty())
        qDebug().noquote() << entry;
    // A plug-in whose hasTestMode is false, such as Dorvex, takes the normal run even when the
    // options ask for "test".
    testMode = hasTestMode() && in.value(QStringLiteral("mode")).toString() == QLatin1String("test");
    testWorkPath = in.value(QStringLiteral("testWorkPath")).toString();
    if (testWorkPath.isEmpty())
        testWorkPath = QCoreApplication::applicationDirPath();
    if (!testWorkPath.endsWith(QLatin1Char('/')) && !testWorkPath.endsWith(QLatin1Char('"')))
        testWorkPath += QLatin1Char('/');
    initExportVariables(in);
    if (logsOptions())
        qDebug() << "widgetOptions:" << optWidget;
    // The month is padded to two digits: March with settings id 7 gives 03_, the year and
    // _ID-7.dat.
    fileName = QStringLiteral("%1_%2_ID-%3.dat")
                   .arg(exportMonth, 2, 10, QLatin1Char('0'))
                   .arg(exportYear)
                   .arg(in.value(QStringLiteral("pamSettingsId")).toUInt());
    // One object can serve several runs. An exportError left from the last one would end the new
    // run before its records are made.
    cancelled = false;
    exportError.clear();
    row.clear();

    QVariantHash results;
    int result = 0;
    if (testMode) {
        const QString refusal = testModeRefusal(in);
        if (!refusal.isEmpty()) {
            results.insert(QStringLiteral("errorString"), refusal);
            result = -1;
        } else {
            result = testRun(in, results);
        }
    } else {
        result = normalRun(in, results);
        // Closes the dialog on every way out of normalRun, refusals included.
        m_progress.reset();
    }
    // A test run that went through leaves the caller's map as it was.
    if (out && (!testMode || result < 0))
        *out = results;
    return result;
}

// Checks the folder, the people and the codes before staging is opened, so a refused run loads
// nothing. The order counts: checkPeople settles selectedUids, which checkSeparators reads, and
// the tables must exist before they are loaded.
int PamExportFrame::normalRun(const QVariantHash &in, QVariantHash &results)
{
    const TarvoDbSettings settings(central());
    const QMap<QString, QVariant> flags = settings.variableGetMultiple(
        QStringList{QStringLiteral("advancedOvertime"), QStringLiteral("groupsPlanEnabled")} + extraSettings());
    // A setting is off when it is missing, blank, "0" or "false" in any letter case; everything
    // else, such as "1" or "yes", is on.
    const auto flag = [&flags](const char *name) {
        const QString v = flags.value(QLatin1String(name)).toString().trimmed();
        return !v.isEmpty() && v != QLatin1String("0") && v.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0;
    };
    advancedOvertime = flag("advancedOvertime");
    groupsPlanEnabled = flag("groupsPlanEnabled");
    applySettings(flags);
    if (progressFromStart())
        showProgress(0); // the people are not known yet

    // Refused before anything runs: an empty or relative folder put the file into the
    // program's working folder, where nobody looked for it.
    const QString folder = checkExportFolder(in);
    if (!folder.isEmpty()) {
        results.insert(QStringLiteral("errorString"), folder);
        return -1;
    }
    // Only a first list: checkPeople clears selectedUids and fills it again with the people whose
    // month is closed.
    getAllPeopleSelected();
    // A failed check ends the run: going on reported an unread people list as a run with
    // nobody to export (result 0).
    if (!checkPeople(selPeople, in, QSqlQuery(central()), results))
        return -1;
    if (m_progress) {
        // The range is the people who are exported; the value stays at 0 until the record loop.
        m_progress->setMaximum(int(selectedUids.size()));
        // With nobody to export the maximum is 0, and setting 0 would reach it; QProgressDialog
        // resets and hides itself at its maximum.
        if (!selectedUids.isEmpty())
            m_progress->setValue(0);
    }
    // Both checks have run before the loop looks at either; when both refuse, the text of
    // checkSeparators is the one reported.
    for (const QString &refusal : {checkSeparators(), checkRun()}) {
        if (!refusal.isEmpty()) {
            results.insert(QStringLiteral("errorString"), refusal);
            return -1;
        }
    }
    // Comes before the table calls because it ties lquery to the newly opened connection.
    openStaging();
    createSQLiteTables(lquery, false);
    loadDataToSQLiteTables(in);
    if (!exportError.isEmpty()) {
        results.insert(QStringLiteral("errorString"), exportError);
        return -1;
    }
    if (stagingVariant().around)
        spansCalc(lquery, true);
    getHolidaysMap();
    return runExport(in, results);
}

void PamExportFrame::showProgress(int maximum)
{
    m_progress = std::make_unique<QProgressDialog>(tr("Exportujem %1...").arg(runName()), tr("Prerušiť"), 0, maximum);
    // For a modal dialog setValue also processes events, which lets a click on the cancel button
    // reach the record loop.
    m_progress->setWindowModality(Qt::WindowModal);
    m_progress->setMinimumDuration(0);
    m_progress->show();
    QCoreApplication::processEvents();
}

bool PamExportFrame::openStaging(const QString &databaseName)
{
    // The cached statements and lquery belong to the previous connection, so they go before it is
    // closed or removed.
    m_inserts.clear();
    lquery = QSqlQuery();
    if (!m_registeredStaging.isEmpty()) {
        // Closing drops the last run's in-memory tables: every run starts empty.
        ldb = QSqlDatabase::database(m_registeredStaging, false);
        ldb.close();
    } else {
        const QString name = connectionName(stagingConnection);
        // Dropping the member's handle first leaves this object with no hold on the connection
        // that is about to be removed.
        ldb = QSqlDatabase();
        if (QSqlDatabase::contains(name))
            QSqlDatabase::removeDatabase(name);
        ldb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
    }
    ldb.setDatabaseName(databaseName);
    const bool ok = ldb.open();
    if (!ok)
        qWarning().noquote() << logHead("makeExport() ::: SQLite ERROR: ") + ldb.lastError().text();
    lquery = QSqlQuery(ldb);
    return ok;
}

// Runs the record loop on a prepared database and leaves the records in a second database under
// TMP. runExport returns before createFiles in this mode, so no payroll file is written.
int PamExportFrame::testRun(const QVariantHash &in, QVariantHash &results)
{
    testDbPath = testWorkPath + QStringLiteral("DB_test_paterns/") + in.value(QStringLiteral("dbName")).toString();
    testOutDbPath = testWorkPath + QStringLiteral("TMP/") + QStringLiteral("tmp_outDatabase.db");
    // Refused: opening a missing file made an empty database, and the run reported 0 as if the
    // prepared one held nobody.
    if (!QFileInfo(testDbPath).isFile()) {
        results.insert(QStringLiteral("errorString"), tr("Testovacia databáza '%1' neexistuje!").arg(testDbPath));
        return -1;
    }
    QDir().mkpath(testWorkPath + QStringLiteral("TMP"));
    const QString outName = connectionName(outputConnection);
    m_inserts.clear();
    ldbOut = QSqlDatabase();
    if (QSqlDatabase::contains(outName))
        QSqlDatabase::removeDatabase(outName);
    ldbOut = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), outName);
    ldbOut.setDatabaseName(testOutDbPath);
    if (!ldbOut.open())
        qWarning().noquote() << logHead("makeExport() ::: SQLite ldbOut.open() ERROR: ") + ldbOut.lastError().text();
    // The export table goes to the output database; the staged people and hours are read from the
    // prepared one.
    createSQLiteTables(QSqlQuery(ldbOut), true);

    openStaging(testDbPath);
    if (lquery.exec(QStringLiteral("SELECT name, value FROM lvars WHERE name='advancedOvertime' OR name= "
                                   "'groupsPlanEnabled' OR name= 'exportUseXLSX'"))) {
        QMap<QString, QVariant> stored;
        while (lquery.next()) {
            const QString name = lquery.value(0).toString();
            // Only the number 1 counts as on here, and applySettings receives the values as
            // booleans.
            stored.insert(name, lquery.value(1).toInt() == 1);
            if (name == QLatin1String("advancedOvertime"))
                advancedOvertime = lquery.value(1).toInt() == 1;
            else if (name == QLatin1String("groupsPlanEnabled"))
                groupsPlanEnabled = lquery.value(1).toInt() == 1;
        }
        lquery.finish();
        applySettings(stored);
    } else {
        qWarning().noquote() << logHead("initExportVariables() ::: SQLite ERROR: (SELECT name, value FROM lvars ) :: ")
                                    + lquery.lastError().text();
    }
    // Needs the staging database open, because in test mode the people are read from ldb.
    getAllPeopleSelected();
    const int result = runExport(in, results);
    qDebug().noquote() << logHead("makeExport() - Plugin mode: TEST ");
    return result;
}

QString PamExportFrame::checkExportFolder(const QVariantHash &in) const
{
    return PamOutputFile::folderError(in.value(QStringLiteral("exportPath")).toString());
}

// The semicolon is refused whatever the file uses. A file separated by "|" refuses both, and one
// separated by ";" lists it once.
QStringList PamExportFrame::refusedSeparators() const
{
    QStringList separators{QStringLiteral(";")};
    if (!fileSeparator().isEmpty() && !separators.contains(fileSeparator()))
        separators << fileSeparator();
    return separators;
}

QString PamExportFrame::checkSeparators() const
{
    // A separator inside a field would shift every later field of the record.
    const QStringList separators = refusedSeparators();
    if (separators.isEmpty())
        return QString();
    const auto holds = [&separators](const QString &text) {
        for (const QString &s : separators)
            if (text.contains(s))
                return true;
        return false;
    };
    // Every offending value is gathered, so one message names them all instead of the first.
    QStringList bad;
    for (auto it = inters.cbegin(); it != inters.cend(); ++it)
        if (holds(it.value().toString()))
            bad << tr("kód prerušenia %1: '%2'").arg(it.key(), it.value().toString());
    for (int i = 0; i < items.size(); ++i)
        if (holds(items.at(i).toString()))
            bad << tr("kód položky %1: '%2'").arg(i).arg(items.at(i).toString());
    // Only the people left by checkPeople are looked at; a separator in the number of someone not
    // exported does not stop the run.
    for (uint uid : selectedUids)
        if (holds(exportNumbers.value(uid)))
            bad << tr("PaM ID zamestnanca %1: '%2'").arg(uid).arg(exportNumbers.value(uid));
    if (bad.isEmpty())
        return QString();
    return tr("Kódy a PaM ID nesmú obsahovať oddeľovač '%1' výstupného súboru: %2")
        .arg(separators.join(QStringLiteral("', '")), bad.join(QStringLiteral("; ")));
}

// ---------------------------------------------------------------------------------------------
// People

void PamExportFrame::getAllPeopleSelected()
{
    selectedUids.clear();
    // Every item of the selection, an empty or non-numeric one as 0.
    QList<uint> working;
    // "12, x,7" gives 12, 0 and 7.
    for (const QString &id : selPeople.split(QLatin1Char(',')))
        working << id.trimmed().toUInt();
    // A test run with chosen people also runs the query, but only for their export numbers; the
    // choice itself stays.
    if (allPeople || testMode) {
        QSqlQuery q(testMode ? ldb : central());
        // Both statements put pid in place of a missing pamId, written as CASE for SQLite and as
        // IF for the central database.
        const QString sql = testMode
            ? QStringLiteral("SELECT uid, CASE WHEN (pamId IS NULL OR pamId = '' OR pamId = '0') THEN pid ELSE pamId "
                             "END AS pid FROM lpeople p")
            : QStringLiteral("SELECT uid, IF(pamId IS NULL OR pamId = '' OR pamId = '0', pid, pamId) pid FROM people p "
                             "WHERE p.name !='<anonym>' ");
        if (q.exec(sql)) {
            if (allPeople)
                working.clear();
            while (q.next()) {
                const uint uid = q.value(0).toUInt();
                exportNumbers.insert(uid, q.value(1).toString());
                if (allPeople)
                    working << uid;
            }
            if (allPeople) {
                QStringList ids;
                for (uint uid : working)
                    ids << QString::number(uid);
                // The text of the selection is rewritten too, so that selectionIds and checkPeople
                // see the same people as the list.
                selPeople = ids.join(QLatin1Char(','));
            }
        } else {
            qWarning().noquote() << logHead("getAllPeopleSelected() ERROR (SELECT ... FROM people (allPeople)...)")
                                 << q.lastError().text();
            // After a failed read an all-people run has nobody selected, rather than whatever ids
            // came with the options.
            if (allPeople)
                working.clear();
        }
    }
    for (uint uid : working)
        selectedUids << uid;
}

// Narrows the selection to people with a status above 0 whose month is closed. It rewrites
// selection and selectedUids, records their export numbers, and puts the rest worth naming into
// skippedIds. It returns false only when the statement failed, with errorString set; an empty
// result is still true.
bool PamExportFrame::checkPeople(QString &selection, const QVariantHash &in, QSqlQuery query, QVariantHash &results)
{
    selectedUids.clear();
    skippedIds.clear();
    const QList<uint> ids = numericIds(selection);
    // Nobody chosen: no statement at all. An empty id list is an SQL syntax error, shown to the
    // clerk as an internal fault instead of an empty selection.
    if (!allPeople && ids.isEmpty()) {
        selection.clear();
        return true;
    }
    // notClose is 1 when the month has no row, has 0 days, or has fewer checks and oks than days.
    // With 30 days, 20 checks and 10 oks close it, while 20 and 9 do not.
    QString sql = QStringLiteral(
        "SELECT p.uid, IF(pamId IS NULL OR pamId = '' OR pamId='0', pid, pamId) pamPid, IF(am.days IS NULL OR "
        "am.days=0 OR am.checks + am.oks < am.days, 1, 0) notClose, p.begin, p.end, p.rsBegin, p.rsEnd FROM people p "
        "LEFT JOIN atten_month am ON am.uid=p.uid AND am.month =? WHERE p.status>0");
    if (!allPeople)
        sql += QStringLiteral(" AND p.uid IN(%1)").arg(idPlaceholders(ids.size()));
    query.prepare(sql);
    // Values are bound by position: the month stands in the join, ahead of the ids in the IN list,
    // so it is bound first.
    query.addBindValue(in.value(QStringLiteral("month")).toUInt());
    if (!allPeople)
        bindIds(query, ids);
    if (!query.exec()) {
        qCritical().noquote() << QStringLiteral("%1::runExport() - SQL ERROR [%2]: %3")
                                     .arg(getType(), query.lastError().nativeErrorCode(), query.lastError().text());
        results.insert(QStringLiteral("errorString"),
                       tr("Zoznam zamestnancov pre export nebolo možné načítať z databázy (interná chyba SQL: %1)!")
                           .arg(query.lastError().nativeErrorCode()));
        return false;
    }
    while (query.next()) {
        const uint uid = query.value(0).toUInt();
        const QString number = query.value(1).toString();
        // A closed month is enough to be exported. The date tests below only decide whether a
        // person with an open month is named as skipped.
        if (!query.value(2).toBool()) {
            selectedUids << uid;
            exportNumbers.insert(uid, number);
            continue;
        }
        const QVariant begin = query.value(3), end = query.value(4), rsBegin = query.value(5), rsEnd = query.value(6);
        // Employment ended before the period: neither exported nor named.
        if (PayrollPeriod::outsidePeriod(begin, end, beginDay, endDay))
            continue;
        // The state must begin before the first day and end after the last, or have no end. One
        // that begins exactly at beginDay does not count, and the person is named.
        if (!rsBegin.isNull() && rsBegin.toLongLong() < qint64(beginDay)
            && (rsEnd.isNull() || rsEnd.toLongLong() > qint64(endDay)))
            continue; // registry state over the whole period
        // Holds export numbers, not uids, because the message shows them to the user.
        skippedIds << number;
    }
    QStringList out;
    for (uint uid : selectedUids)
        out << QString::number(uid);
    selection = out.join(QLatin1Char(','));
    return true;
}

// The count in the text covers all ids, even when the list after it is cut short.
QString skippedPeopleMessage(const QStringList &ids)
{
    QString text = QCoreApplication::translate("PamExport",
                                               "Zamestnanci s neuzavretými dňami, alebo mimo prac. pomer neboli "
                                               "exportovaní! \nPočet zamestnancov vynechaných z exportu = %1\n(ID: ")
                       .arg(ids.size());
    // Up to 60 ids in full; a longer list shows its first 61 and "...".
    if (ids.size() <= 60)
        text += ids.join(QStringLiteral(" | "));
    else
        text += ids.mid(0, 61).join(QStringLiteral(" | ")) + QStringLiteral(" | ...");
    return text + QLatin1Char(')');
}

// ---------------------------------------------------------------------------------------------
// Record loop

int PamExportFrame::runExport(const QVariantHash &in, QVariantHash &out)
{
    // The progress dialog exists only in a normal run; a test run stays hidden.
    if (!testMode && !m_progress)
        showProgress(int(selectedUids.size()));
    QProgressDialog *progress = testMode ? nullptr : m_progress.get();
    row.clear();
    // The staging rows of one run go in as one unit of work (fast, and all or nothing).
    QSqlDatabase target = testMode ? ldbOut : ldb;
    // When no transaction can be started the loop still runs, and each row is then stored on its
    // own.
    const bool inTransaction = target.isOpen() && target.transaction();
    // Lets the plug-in drop what it gathered in the previous run, as Dorvex does with its list of
    // unfiled hours.
    startRecords();
    for (int i = 0; i < selectedUids.size(); ++i) {
        if (progress) {
            // i people are done at this point, so the bar reaches its maximum only after the loop.
            progress->setValue(i);
            if (progress->wasCanceled()) {
                cancelled = true;
                break;
            }
        }
        const uint uid = selectedUids.at(i);
        // Set before exportPerson because the record builders read the current person from
        // members; Dorvex puts exportNumber into its line.
        pid = getPidByUid(int(uid));
        exportNumber = exportNumbers.value(uid);
        exportPerson(in, uid);
        if (!exportError.isEmpty())
            break;
    }
    // A failed commit becomes the error of the run only when none is set yet, so the first cause
    // is the one reported.
    if (inTransaction && !target.commit()) {
        qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (COMMIT) :: ") + target.lastError().text();
        target.rollback();
        if (exportError.isEmpty())
            exportError = tr("Exportné záznamy sa nepodarilo uložiť do exportnej tabuľky (%1)!").arg(target.lastError().text());
    }
    if (progress)
        progress->setValue(int(selectedUids.size()));
    // Tested before the cancel: a commit that fails after an interrupted loop is reported as an
    // error, not as a plain interruption.
    if (!exportError.isEmpty()) {
        out.insert(QStringLiteral("errorString"), exportError);
        return -1;
    }
    if (cancelled) {
        // Never a partial file: the previous file stays as it was.
        out.insert(QStringLiteral("doneString"), tr("Export bol prerušený, výstupný súbor nebol zapísaný."));
        return 0;
    }
    if (testMode)
        return 0;
    return createFiles(in, out);
}

// Splits a joined record and stores it with the person's pid. Empty parts are kept, so "a;;c"
// fills three columns and c stays in item2. An empty separator stores nothing and counts as
// success.
bool PamExportFrame::insertToExport(QSqlQuery, const QString &record, const QString &separator, int personPid)
{
    if (separator.isEmpty())
        return true;
    return insertFields(record.split(separator, Qt::KeepEmptyParts), personPid);
}

// The form without a pid: it prepares the statement anew on the caller's query, so that query
// decides which database gets the record.
bool PamExportFrame::insertToExport(QSqlQuery query, const QString &record, const QString &separator)
{
    if (separator.isEmpty())
        return true;
    const QStringList fields = record.split(separator, Qt::KeepEmptyParts);
    QStringList cols, marks;
    for (int i = 0; i < fields.size(); ++i) {
        cols << QStringLiteral("item%1").arg(i);
        marks << QStringLiteral("?");
    }
    if (query.prepare(QStringLiteral("INSERT INTO export (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))))) {
        for (const QString &f : fields)
            query.addBindValue(f);
        if (query.exec())
            return true;
    }
    // Reached both when the statement cannot be prepared and when it cannot be run.
    qWarning().noquote() << logHead("runExport() ::: SQLite ERROR: (INSERT INTO [export]) :: ") + query.lastError().text();
    // A lost record fails the run: the file went out without it as a complete export.
    if (exportError.isEmpty())
        exportError = tr("Záznam '%1' sa nepodarilo zapísať do exportnej tabuľky (%2)!")
                          .arg(fields.join(QLatin1Char(';')), query.lastError().text());
    return false;
}

bool PamExportFrame::insertFields(const QStringList &fields, int personPid)
{
    // The export table of the staging database, in a test run that of the output database; one
    // prepared statement per number of fields serves every record.
    const bool withPid = exportWithPid();
    // 28 fields in a normal run give the key "0:28". Such a key cannot meet one of staged(), which
    // uses whole SQL texts in the same map.
    const QString key = QStringLiteral("%1:%2").arg(testMode ? 1 : 0).arg(fields.size());
    // The first failure sets exportError, and the record loop stops after the person it happened
    // to.
    const auto failed = [this, &fields](const QSqlQuery &q) {
        qWarning().noquote() << logHead(insertLogMethod()) + QStringLiteral(" ::: SQLite ERROR: (INSERT INTO [export]) :: ")
                                    + q.lastError().text();
        if (exportError.isEmpty())
            exportError = tr("Záznam '%1' sa nepodarilo zapísať do exportnej tabuľky (%2)!")
                              .arg(fields.join(QLatin1Char(';')), q.lastError().text());
        return false;
    };
    auto it = m_inserts.find(key);
    if (it == m_inserts.end()) {
        QStringList cols, marks;
        for (int i = 0; i < fields.size(); ++i) {
            cols << QStringLiteral("item%1").arg(i);
            marks << QStringLiteral("?");
        }
        if (withPid) {
            cols << QStringLiteral("pid");
            marks << QStringLiteral("?");
        }
        QSqlQuery q(testMode ? ldbOut : ldb);
        if (!q.prepare(QStringLiteral("INSERT INTO export (%1) VALUES (%2)")
                           .arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(',')))))
            return failed(q);
        // Stored only once it is prepared, so a statement that failed to prepare is never reused.
        it = m_inserts.insert(key, q);
    }
    QSqlQuery &insert = it.value();
    // Bound in the order of the columns above: the fields first, then the pid when the table has
    // one.
    for (const QString &f : fields)
        insert.addBindValue(f);
    if (withPid)
        insert.addBindValue(personPid);
    if (insert.exec())
        return true;
    return failed(insert);
}

// ---------------------------------------------------------------------------------------------
// Files

QHash<QString, QString> PamExportFrame::namesByNumber()
{
    // The export number is the key, so of two people sharing a number the one read later gives the
    // name.
    QHash<QString, QString> names;
    QSqlQuery q(ldb);
    if (q.exec(QStringLiteral("SELECT uid, fullName FROM lpeople")))
        while (q.next())
            names.insert(exportNumbers.value(q.value(0).toUInt()), q.value(1).toString().trimmed());
    return names;
}

// Writes the collected lines and fills the result map. It returns records after a written file, 0
// when there is nothing to write, and -1 with errorString on failure. The skipped people are named
// in the first two cases.
int PamExportFrame::writeOutputFile(const QVariantHash &in, QVariantHash &out, const QString &name,
                                    const PamOutputFile &file, int records)
{
    QStringList notes;
    if (!skippedIds.isEmpty())
        notes << skippedPeopleMessage(skippedIds);
    // Returns before the path is touched, so an existing file of that name stays as it is.
    if (records <= 0 || file.lineCount() == 0) {
        if (notes.isEmpty())
            notes << tr("Vybraní zamestnanci nemajú v tomto mesiaci nič na export.");
        out.insert(QStringLiteral("doneString"), notes.join(QStringLiteral("\n\n")));
        return 0;
    }
    const QString exportPath = in.value(QStringLiteral("exportPath")).toString();
    // normalRun checked the folder before the loop; this catches one that has become unusable
    // since.
    const QString folder = PamOutputFile::folderError(exportPath);
    if (!folder.isEmpty()) {
        out.insert(QStringLiteral("errorString"), folder);
        return -1;
    }
    const QString path = PamOutputFile::filePath(exportPath, name);
    QString error;
    if (!file.write(path, &error)) {
        qCritical().noquote() << logHead("createFiles()") << error;
        out.insert(QStringLiteral("errorString"), error);
        return -1;
    }
    const QString replaced = PamOutputFile::replacedMessage(file.replacedPeople());
    if (!replaced.isEmpty())
        notes << replaced;
    out.insert(QStringLiteral("fileName"), name);
    // Counts the selected people, which can differ from the number of records returned.
    out.insert(QStringLiteral("peopleCount"), int(selectedUids.size()));
    if (!notes.isEmpty())
        out.insert(QStringLiteral("doneString"), notes.join(QStringLiteral("\n\n")));
    return records;
}

// Append keeps the content of an existing file, which WriteOnly alone would cut to nothing. A
// missing file is created by the test and stays behind, empty.
bool isFileWritable(const QString &path)
{
    QFile f(path);
    const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Append);
    f.close();
    return ok;
}

// Returns the number of lines written, 0 for an empty list without touching the file, or -1 with
// errorString. owners runs parallel to lines; where it is shorter, the line is added with an empty
// owner.
int writeLinesToFile(const QString &path, const QStringList &lines, QVariantHash &out, const QStringList &owners)
{
    if (lines.isEmpty())
        return 0;
    PamOutputFile file;
    for (int i = 0; i < lines.size(); ++i)
        file.addLine(lines.at(i), owners.value(i));
    QString error;
    if (!file.write(path, &error)) {
        out.insert(QStringLiteral("errorString"),
                   QCoreApplication::translate("PamExport", "Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite "
                                                            "sa, či nie je otvorený v inom programe."));
        qCritical() << "Vystupny subor sa nepodarilo otvorit!" << error;
        return -1;
    }
    const QString replaced = PamOutputFile::replacedMessage(file.replacedPeople());
    if (!replaced.isEmpty()) {
        // A message already in the map is kept, and the new one follows after a blank line.
        const QString done = out.value(QStringLiteral("doneString")).toString();
        out.insert(QStringLiteral("doneString"), done.isEmpty() ? replaced : done + QStringLiteral("\n\n") + replaced);
    }
    return int(lines.size());
}
