/*
 * Carries one payroll export from the period bounds in `x` to the file on disk. run() clears what
 * an earlier run left, loads the codes and people, and calls the target's exportPerson for one
 * person after another; these append text lines to `x.exportList`. Problems are only recorded
 * during a person's step, in `m_stopText` or `x.faultValue`, and looked at once the step returns.
 * finish() then reports a refusal or a cancel, or checks the folder and writes the lines.
 * `lineOwners` runs parallel to `exportList`, so that a message about a line can name its person.
 */
#include "builtinwriter.h"

#include "deprecatedpamexportsexec.h"
#include "globalsettings.h"
#include "pamoutputfile.h"
#include "pamprogress.h"
#include "pamtargets.h"
#include "texthelpers.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QtDebug>

BuiltinWriter::BuiltinWriter(DeprecatedPamExportsExec &exec, const QString &key, const QString &displayName)
    : x(exec), keyWord(key), name(displayName)
{
}

QString BuiltinWriter::tr(const char *text)
{
    // The context is given as a fixed string, so translations are looked up under that name and
    // not under this class's.
    return QCoreApplication::translate("DeprecatedPamExportsExec", text);
}

QString BuiltinWriter::title() const
{
    return tr("Tarvo PaM Export") + QLatin1Char(' ') + name;
}

QString BuiltinWriter::openFailedText()
{
    return tr("Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je otvorený v inom programe.");
}

QString BuiltinWriter::openFailedShortText()
{
    return tr("Výstupný súbor sa nepodarilo otvoriť pre zápis!");
}

QString BuiltinWriter::peopleFailedMessage() const
{
    return tr("Zoznam ľudí sa nepodarilo načítať z databázy. Export neprebehol.");
}

QString BuiltinWriter::peopleFailedLog() const
{
    return QStringLiteral("DeprecatedPamExportsExec: people of %1 ERROR").arg(keyWord);
}

QString BuiltinWriter::emptyListText()
{
    return tr("Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia boli možno vyradení z "
              "dôvodu neuzavretých dní.   \nPrekontrolujte prosím nastavenia a spustite export znovu.");
}

QString BuiltinWriter::successText(int count)
{
    return tr("Export prebehol úspešne. \nPočet zapísaných záznamov: %1").arg(count);
}

QString BuiltinWriter::progressLabel() const
{
    return tr("Exportujem %1...").arg(name);
}

void BuiltinWriter::loadCodes()
{
    // The interruption codes stay in the writer, while the item codes go to `x`, where the item
    // functions look them up; they replace the codes of the writer that ran before.
    interCodes = GlobalSettings::variableGetMultiple(PamTargets::key(keyWord, QStringLiteral("QtwI.")));
    x.itemCodes = GlobalSettings::variableGetMultiple(PamTargets::key(keyWord, QStringLiteral("QtwIpse.")));
}

QString BuiltinWriter::interCode(int iid) const
{
    return interCodes.value(PamTargets::interKey(keyWord, uint(iid))).toString();
}

QString BuiltinWriter::payrollId(int uid) const
{
    return x.uid2pidMap.value(uint(uid));
}

// arg() replaces both %1, so the column stands in each half. With column `t`, beginD 100 and endD
// 200 the text is (t >= 100 AND t < 200); it holds the numbers themselves and needs no binds.
QString BuiltinWriter::periodCondition(const QString &column) const
{
    // endD excluded: a row at midnight of the next 1st would go out in this month's file and
    // again in the next month's.
    return QStringLiteral("(%1 >= %2 AND %1 < %3)").arg(column).arg(x.beginD).arg(x.endD);
}

void BuiltinWriter::stop(const QString &text, const QString &stopTitle)
{
    // Only notes the stop: the caller's exportPerson goes on until it returns, and run() breaks
    // the loop after that. A non-empty text is what marks the stop, and a second call replaces the
    // first text.
    m_stopText = text;
    m_stopTitle = stopTitle.isEmpty() ? title() : stopTitle;
}

void BuiltinWriter::stopForCode(int uid, const QString &setting)
{
    // The first reason stays: a person may have several records without a code, and the message
    // names the one met first.
    if (!m_stopText.isEmpty())
        return;
    stop(tr("Pre %1 nie je v nastaveniach exportu nastavený kód \"%2\", neprítomnosť by sa zapísala bez kódu. \nExport "
            "bol zastavený, súbor nebol zapísaný.")
             .arg(personLabel(uid), setting));
}

double BuiltinWriter::perFund(double value, double fund, const char *where)
{
    // A fund of 0 would make the division infinite or not a number, and that would end up in the
    // record. Otherwise 4 hours of an 8-hour fund give 0.5.
    if (fund == 0) {
        qWarning() << where << "a day without working-time fund: written as 0";
        return 0;
    }
    return value / fund;
}

QString BuiltinWriter::personLabel(int uid)
{
    // The names are read once, at the first message that needs one. The flag is set before the
    // statement, so a failed read is not repeated and persons then appear by their uid. The read
    // runs on `x.query`, so a caller still stepping through that query's rows must not call this,
    // or stopForCode, and then go on reading.
    if (!m_labelsLoaded) {
        m_labelsLoaded = true;
        if (x.exec(QStringLiteral("SELECT uid, surname, name FROM people"))) {
            while (x.query.next())
                m_labels.insert(x.query.value(0).toInt(),
                                (x.query.value(1).toString() + QLatin1Char(' ') + x.query.value(2).toString()).trimmed());
        }
    }
    return m_labels.value(uid, QString::number(uid));
}

bool BuiltinWriter::selectPeople()
{
    x.selectedUids.clear();
    // The setting holds `pid` values, while the rest of the export works with `uid`; the statement
    // below translates them. An empty selection counts as a successful read, so it ends in the
    // empty-list warning and not in the database error.
    const QList<uint> pids = numericIds(GlobalSettings::variableGet(PamTargets::key(keyWord, QStringLiteral("selPeople"))).toString());
    if (pids.isEmpty())
        return true;
    QVariantList binds;
    for (uint pid : pids)
        binds << pid;
    // The target's condition is put in parentheses, so an OR inside it cannot let in people
    // outside the selected ones.
    const QString extra = peopleCondition();
    if (!x.exec(QStringLiteral("SELECT p.uid FROM people p WHERE p.pid IN (%1)%2")
                    .arg(idPlaceholders(pids.size()),
                         extra.isEmpty() ? QString() : QStringLiteral(" AND (%1)").arg(extra)),
                binds)) {
        qWarning().noquote() << peopleFailedLog() << x.query.lastError().text();
        return false;
    }
    while (x.query.next())
        x.selectedUids << x.query.value(0).toInt();
    x.selectedUids = x.removeNoClosHuman(x.selectedUids);
    return true;
}

void BuiltinWriter::run()
{
    // W1, W2: period texts.
    x.periodDate = QDateTime::fromSecsSinceEpoch(x.beginD).date();
    x.periodMonth = x.periodDate.month();
    // Padded to two digits for file names: March gives "03".
    monthText = QStringLiteral("%1").arg(x.periodMonth, 2, 10, QLatin1Char('0'));
    x.periodYear = QString::number(x.periodDate.year());
    // For the other targets both ids in `x` keep the values they had.
    if (readsSickLeaveIds()) {
        x.pnInter = GlobalSettings::variableGet(QStringLiteral("pnInter"), 15).toInt();
        x.ocrInter = GlobalSettings::variableGet(QStringLiteral("ocrInter"), 14).toInt();
    }
    m_stopText.clear();
    m_stopTitle.clear();
    // `x` outlives the single run, so days and holidays read for an earlier period have to go
    // before anything below asks for them.
    x.forgetPeriodData();
    // W3 to W5.
    loadCodes();
    x.exportList.clear();
    lineOwners.clear();
    x.faultValue.clear();
    x.faultUid = 0;
    x.faultWidth = 0;
    x.currentUid = 0;
    // The people must be known before readWorkDays, which reads the stored work of just these
    // people.
    const bool peopleRead = selectPeople();
    if (peopleRead)
        x.readWorkDays();
    prepare();
    // Lines that prepare() added, such as a header, belong to no person and get owner 0.
    while (lineOwners.size() < x.exportList.size())
        lineOwners << 0;
    if (!peopleRead) {
        // Said as a failure: the empty-list warning would show a database failure as an empty
        // selection.
        UiServices::instance()->message(nullptr, QMessageBox::Critical, title(), peopleFailedMessage());
        // An empty separator switches the check in field() off. Each way out of run() clears it,
        // so the next writer does not inherit this one's.
        x.separator.clear();
        return;
    }

    // W6 to W8: the people loop.
    const int count = int(x.selectedUids.size());
    std::unique_ptr<PamProgress> progress = PamProgress::create();
    progress->begin(progressLabel(), tr("Prerušiť"), count);
    bool cancelled = false;
    int done = 0;
    for (int i = 0; i < count; ++i) {
        progress->setValue(i);
        // The cancel is looked at between people, so `done` counts whole persons.
        if (progress->wasCanceled()) {
            cancelled = true;
            break;
        }
        const int uid = x.selectedUids.at(i);
        x.currentUid = uid;
        exportPerson(uid);
        // Has to follow exportPerson directly, since the lines without an owner are those this
        // person just added. After one header line and three lines of uid 7 the owners are 0, 7,
        // 7, 7.
        while (lineOwners.size() < x.exportList.size())
            lineOwners << uid;
        ++done;
        // Leaves `cancelled` false: a stop or a fault has its own message.
        if (!x.faultValue.isEmpty() || !m_stopText.isEmpty())
            break;
    }
    if (!m_stopText.isEmpty()) {
        // An early stop: the dialog closes and nothing is written.
        progress.reset();
        x.currentUid = 0;
        x.separator.clear();
        UiServices::instance()->message(nullptr, QMessageBox::Warning, m_stopTitle, m_stopText);
        return;
    }
    progress->setValue(count);
    progress.reset();
    x.currentUid = 0;
    // A second output is made only from a complete list of people.
    if (!cancelled && x.faultValue.isEmpty())
        afterPeople();
    // A writer without a file of its own still comes here after a cancel or a fault, because
    // finish() shows those messages and returns before it touches a file.
    if (writesFile() || cancelled || !x.faultValue.isEmpty())
        finish(cancelled, done);
    x.separator.clear();
}

void BuiltinWriter::finish(bool cancelled, int done)
{
    UiServices *ui = UiServices::instance();
    // Tested before the cancel, so the user learns which value has to be corrected. `faultWidth`
    // tells the two causes apart: above 0 the value was too long, at 0 it held the separator.
    if (!x.faultValue.isEmpty()) {
        // Refused: a value holding the separator, or wider than its field, shifts the record's
        // fields.
        if (x.faultWidth > 0)
            ui->message(nullptr, QMessageBox::Critical, title(),
                        tr("Hodnotu \"%1\" (%2) nie je možné zapísať do súboru, pretože je dlhšia ako jej pole (%3 "
                           "znakov). \nExport bol zastavený, súbor nebol zapísaný.")
                            .arg(x.faultValue, personLabel(x.faultUid))
                            .arg(x.faultWidth));
        else
            ui->message(nullptr, QMessageBox::Critical, title(),
                        tr("Hodnotu \"%1\" (%2) nie je možné zapísať do súboru, pretože obsahuje oddeľovač. \nExport "
                           "bol zastavený, súbor nebol zapísaný.")
                            .arg(x.faultValue, personLabel(x.faultUid)));
        return;
    }
    if (cancelled) {
        // A cancel writes nothing: the lines so far would pass for the whole month's file.
        ui->message(nullptr, QMessageBox::Warning, title(),
                    tr("Export bol prerušený po %1 ľuďoch. \nSúbor nebol zapísaný.").arg(done));
        return;
    }
    const QString dir = GlobalSettings::variableGet(PamTargets::key(keyWord, QStringLiteral("exportPath"))).toString();
    // An empty or relative folder is refused: the file would land in the program's working folder.
    if (dir.trimmed().isEmpty() || QDir::isRelativePath(dir) || !QFileInfo(dir).isDir()) {
        qCritical().noquote() << openFailedLog();
        ui->message(nullptr, QMessageBox::Critical, title(), openFailedMessage());
        return;
    }
    const QString path = PamOutputFile::filePath(dir, fileName());
    // The absolute path is the key under which targets of the same run recognise each other's
    // files.
    const QString canonical = QFileInfo(path).absoluteFilePath();
    if (!hasRecords()) {
        // An empty file replaces what an earlier run left under this name, but not a file written
        // in this run. It is entered in `writtenFiles` too, so a later target with the same path
        // is refused. The warning follows in either case.
        if (emptiesFileWithoutRecords() && !x.writtenFiles.contains(canonical)) {
            QString error;
            if (!writeEmptyFile(path, &error)) {
                qCritical().noquote() << openFailedLog() << error;
                ui->message(nullptr, QMessageBox::Critical, title(), openFailedMessage());
                return;
            }
            x.writtenFiles.insert(canonical, title());
        }
        ui->message(nullptr, QMessageBox::Warning, title(), emptyListMessage());
        return;
    }
    if (x.writtenFiles.contains(canonical)) {
        ui->message(nullptr, QMessageBox::Warning, title(),
                    tr("Súbor %1 už v tomto behu zapísal %2, preto nebol prepísaný. \nNastavte tomuto exportu iný "
                       "priečinok.")
                        .arg(QDir::toNativeSeparators(path), x.writtenFiles.value(canonical)));
        return;
    }
    QString error;
    QStringList replaced;
    if (!writeFile(path, &error, &replaced)) {
        qCritical().noquote() << openFailedLog() << error;
        ui->message(nullptr, QMessageBox::Critical, title(), openFailedMessage());
        return;
    }
    // Entered only after the write succeeded; a failed attempt does not block the path for a later
    // target.
    x.writtenFiles.insert(canonical, title());
    QString text = doneText();
    if (!replaced.isEmpty())
        text += QStringLiteral("\n") +
                tr("Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (%1).")
                    .arg(replaced.join(QStringLiteral(", ")));
    ui->message(nullptr, QMessageBox::Information, title(), text);
}

bool BuiltinWriter::writeFile(const QString &path, QString *error, QStringList *replaced)
{
    QByteArray content;
    const QByteArray lineEnd = codePageText() ? QByteArray("\r\n") : QByteArray("\n");
    for (int i = 0; i < x.exportList.size(); ++i) {
        if (codePageText()) {
            bool lost = false;
            content += PamOutputFile::toCodePage(x.exportList.at(i), &lost);
            const int owner = lineOwners.value(i);
            // A person with several changed lines is named once. Owner 0 has no name to show, so
            // such lines add nothing to the list.
            if (lost && owner && !replaced->contains(personLabel(owner)))
                *replaced << personLabel(owner);
        } else {
            content += x.exportList.at(i).toUtf8();
        }
        // The last line gets its line end as well.
        content += lineEnd;
    }
    return save(path, content, error);
}

bool BuiltinWriter::writeEmptyFile(const QString &path, QString *error)
{
    return save(path, QByteArray(), error);
}

bool BuiltinWriter::save(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and puts it in place at commit(). When opening, writing
    // or committing fails, the file already at `path` keeps its old content.
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        *error = file.errorString();
        return false;
    }
    return true;
}

bool BuiltinWriter::hasRecords() const
{
    // A list holding only its header counts as empty: with one header line, size 1 gives false and
    // size 2 gives true.
    return x.exportList.size() > headerLines();
}

int BuiltinWriter::recordCount() const
{
    return int(x.exportList.size());
}

QString BuiltinWriter::doneText() const
{
    return successText(recordCount());
}
