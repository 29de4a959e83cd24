/*
 * Common part of a family of monthly exports, built on PamExportFrame. A run first matches the
 * installed translator to the current language, then hands over to the base class. createFiles()
 * chooses the file name, has writeContent() build the whole content in memory, and replaces the
 * file on disk after that has succeeded. Format differences come in through hooks such as
 * fileNamePattern(), monthFirst() and writesFileWithoutLines(). Results go back through the out
 * hash as errorString or doneString, next to the numeric return value.
 */
#include "paminlineexport.h"

#include "pamoutputfile.h"
#include "standbytime.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QTranslator>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

PamInlineExport::PamInlineExport(QObject *parent) : PamExportFrame(parent)
{
    installTranslations(QStringLiteral("pam_inline"));
}

void PamInlineExport::installTranslations(const QString &name)
{
    // Every plug-in library carries its own copy of this code, so the installed translator is
    // found by its object name among the application's children: one per name for the process,
    // replaced by whichever plug-in sees the language change first.
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    QString language;
    switch (QLocale().language()) {
    case QLocale::English:
        language = QStringLiteral("en");
        break;
    case QLocale::German:
        language = QStringLiteral("de");
        break;
    // Any other language leaves the string empty: translators installed earlier under this name
    // are still removed below, and the Slovak source texts are shown.
    default:
        break;
    }
    // The closing colon keeps names apart: "pamTranslator:pam_inline:" does not match an object
    // called "pamTranslator:pam_inline2:de".
    const QString prefix = QStringLiteral("pamTranslator:%1:").arg(name);
    const QString wanted = language.isEmpty() ? QString() : prefix + language;
    QList<QTranslator *> stale;
    bool current = false;
    for (QTranslator *t : app->findChildren<QTranslator *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!t->objectName().startsWith(prefix))
            continue;
        // The first translator with the wanted name is kept; a second one with the same name
        // counts as stale, so at most one survives.
        if (!current && t->objectName() == wanted)
            current = true;
        else
            stale << t;
    }
    for (QTranslator *t : stale) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    if (current || language.isEmpty())
        return;
    auto *translator = new QTranslator(app);
    translator->setObjectName(wanted);
    // %1 is used twice, so pam_inline and de give ":/pam_inline/pam_inline_de.qm". If loading
    // fails the object must go: left as a child with the wanted name, it would pass for the
    // current translator on the next call and loading would not be tried again.
    if (!translator->load(QStringLiteral(":/%1/%1_%2.qm").arg(name, language))) {
        qWarning() << "PamInlineExport: no translations" << name << "for" << language;
        delete translator;
        return;
    }
    QCoreApplication::installTranslator(translator);
}

int PamInlineExport::makeExport(const QVariantHash &in, QVariantHash *out)
{
    // The default locale may have changed since construction, so the translator is matched again
    // before the run produces its messages.
    installTranslations(QStringLiteral("pam_inline"));
    return PamExportFrame::makeExport(in, out);
}

QString PamInlineExport::entryLine() const
{
    return debug ? QStringLiteral("%1::makeExport()").arg(getType()) : QString();
}

PamExportFrame::StagingVariant PamInlineExport::stagingVariant() const
{
    StagingVariant v;
    v.workRecords = false;
    v.branchHistory = false;
    v.shifts = false;
    v.around = stagesMonthsAround();
    return v;
}

QString PamInlineExport::outputFileName(const QVariantHash &in) const
{
    const QString month = QStringLiteral("%1").arg(exportMonth, 2, 10, QLatin1Char('0'));
    const QString id = QString::number(in.value(QStringLiteral("pamSettingsId")).toUInt());
    // The pattern's %1 and %2 are month and year in the order monthFirst() tells, %3 is the
    // settings id. March 2024 with id 7 fills in 03, 2024, 7 or 2024, 03, 7. A missing id becomes
    // 0.
    return monthFirst() ? fileNamePattern().arg(month, exportYear, id) : fileNamePattern().arg(exportYear, month, id);
}

QString PamInlineExport::exportColumns() const
{
    QStringList cols;
    // A width of 3 gives "item0 TEXT,item1 TEXT,item2 TEXT"; a width of 0 gives an empty string.
    for (int i = 0; i < exportWidth(); ++i)
        cols << QStringLiteral("item%1 TEXT").arg(i);
    return cols.join(QLatin1Char(','));
}

// Maps day of month to a positive amount of one item for one person; days without an amount are
// absent. The divisor unit must not be zero, and for item 8 it must be at least 1 because it is
// cut to an integer there. An unknown item or a failed query gives an empty map.
QMap<int, double> PamInlineExport::getItemDaily(int item, uint uid, double unit)
{
    struct ItemSql
    {
        const char *column;
        const char *condition;
    };
    // Saturday, Sunday and holiday hours are those worked on that calendar day (premium): the day
    // a record is booked to paid a night shift from Saturday 22:00 to Sunday 06:00 all as Saturday.
    static const ItemSql fixed[] = {
        {"diff", "AND diff < 0"},
        {"premium", "AND premium > 0 AND dow = 6"},
        {"premium", "AND premium > 0 AND dow = 7"},
        {"night", "AND night > 0"},
        {nullptr, nullptr}, // 4, 5: by the overtime setting
        {nullptr, nullptr},
        {"premium", "AND premium > 0 AND hid > 0"},
        {"bonus", "AND bonus > 0 AND shift = 2"},
        {nullptr, nullptr}, // 8: standby by calendar day
        {"vouchers", "AND vouchers > 0 AND tom = 0"},
        {"vouchers", "AND vouchers > 0 AND tom = 1"},
    };
    QMap<int, double> out;
    // The bounds are the first and last index of the table above, so they have to change together
    // with it.
    if (item < 0 || item > 10)
        return out;
    QString column, condition;
    if (item == 4 || item == 5) {
        column = advancedOvertime ? QStringLiteral("saldo_p") : QStringLiteral("diff");
        // Item 4 takes days 1 to 5 of the week, item 5 days 6 and 7. With advanced overtime item 4
        // becomes "AND saldo_p > 0 AND dow < 6".
        condition = QStringLiteral("AND %1 > 0 AND %2").arg(column, item == 4 ? QStringLiteral("dow < 6") : QStringLiteral("dow > 5"));
    } else {
        column = QLatin1String(fixed[item].column);
        condition = QLatin1String(fixed[item].condition);
    }
    if (item == 8) {
        // Whole units of standby, by calendar day (a standby across midnight at the month's end
        // went wholly to the month it began in); whole hours so that one standby's days add up
        // to its span's.
        QMap<qint64, qint64> hours;
        const QMap<qint64, StandbyDay> days = standbyDays(uid, QString(), "getItemDaily()", &hours);
        for (auto it = days.cbegin(); it != days.cend(); ++it)
            if (const qint64 units = qint64(unit) == 3600 ? hours.value(it.key()) : it.value().standby / qint64(unit); units > 0)
                out.insert(dayOfMonth(it.key()), double(units));
        return out;
    }
    QSqlQuery &q = staged(QStringLiteral("SELECT %1, dom FROM latten WHERE uid=? %2 ORDER BY dom").arg(column, condition));
    q.addBindValue(uid);
    if (!q.exec()) {
        qWarning().noquote() << logHead("getItemDaily() ::: SQLite ERROR: (SELECT %1 FROM latten ) :: ").arg(column)
                                    + q.lastError().text();
        return out;
    }
    while (q.next()) {
        double value = 0;
        // Vouchers are a count, so unit does not apply to them.
        if (item == 9 || item == 10) {
            value = q.value(0).toDouble();
        } else if (item == 0) {
            // The condition selects negative diff, and the sign is turned so that missing time
            // comes out positive: -5400 with unit 3600 gives 1.5.
            value = -q.value(0).toDouble() / unit;
        } else {
            value = q.value(0).toDouble() / unit;
        }
        if (value > 0)
            out.insert(q.value(1).toInt(), value);
    }
    return out;
}

QString PamInlineExport::droppedText() const
{
    if (skippedIds.isEmpty())
        return QString();
    // The context and the Slovak texts together form the lookup key in the .qm files; changing
    // either one here loses the translation.
    const char *context = "PamInlineExport";
    const bool one = skippedIds.size() == 1;
    return QStringLiteral("\n")
        + QCoreApplication::translate(context, "%1 s ID: %2 %3 z dôvodu neuzavretých dní.")
              .arg(one ? QCoreApplication::translate(context, "Zamestnanec") : QCoreApplication::translate(context, "Zamestnanci"),
                   skippedIds.join(QLatin1Char(',')),
                   one ? QCoreApplication::translate(context, "bol vyradený")
                       : QCoreApplication::translate(context, "boli vyradení"));
}

QString PamInlineExport::emptyListText()
{
    return QCoreApplication::translate("PamInlineExport",
                                       "Export neprebehol, pretože zoznam ľudí je prázdny!  \nVšetci požadovaní ľudia "
                                       "boli možno vyradení z dôvodu neuzavretých dní.   \nPrekontrolujte prosím "
                                       "nastavenia a spustite export znovu.");
}

QString PamInlineExport::noDataText()
{
    return QCoreApplication::translate("PamInlineExport",
                                       "Export neprebehol, pretože neexistujú žiadne data pre export! \nPrekontrolujte "
                                       "prosím nastavenia a spustite export znovu.");
}

QString PamInlineExport::openFailedText()
{
    return QCoreApplication::translate("PamInlineExport",
                                       "Výstupný súbor sa nepodarilo otvoriť pre zápis! \nUistite sa, či nie je otvorený "
                                       "v inom programe.");
}

QByteArray PamInlineExport::crlf(const QByteArray &lf)
{
    QByteArray out = lf;
    // Existing CRLF pairs are reduced first, otherwise the second replacement would turn them into
    // CR CR LF. "a\r\nb\n" ends up as "a\r\nb\r\n".
    out.replace("\r\n", "\n");
    out.replace("\n", "\r\n");
    return out;
}

QString PamInlineExport::dayText(int dom, const QString &format) const
{
    const QDate day(exportDate.year(), exportDate.month(), dom);
    // A day the month does not have, such as 31 in April, gives an empty text.
    return day.isValid() ? day.toString(format) : QString();
}

bool PamInlineExport::saveFile(const QString &path, const QByteArray &content, QVariantHash &out)
{
    // QSaveFile writes to a temporary file and puts it in place of the target on commit(), so a
    // failed open, write or commit leaves the previous file as it was. All three failures report
    // the same message.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() || !file.commit()) {
        qCritical().noquote() << "Vystupny subor sa nepodarilo otvorit!" << file.fileName() << file.errorString();
        file.cancelWriting();
        out.insert(QStringLiteral("errorString"), openFailedText());
        return false;
    }
    return true;
}

// Returns -1 on failure with errorString set, 0 when there was nothing to export, with the reason
// in doneString, and otherwise the count from writeContent().
int PamInlineExport::createFiles(const QVariantHash &in, QVariantHash &out)
{
    const QString name = outputFileName(in);
    const QString path = PamOutputFile::filePath(in.value(QStringLiteral("exportPath")).toString(), name);
    // Nobody left: the previous file stays, unless the format empties it.
    if (selectedUids.isEmpty()) {
        if (writesFileWithoutLines() && !saveFile(path, emptyListContent(), out))
            return -1;
        out.insert(QStringLiteral("doneString"), emptyListText() + (namesDroppedWithoutFile() ? droppedText() : QString()));
        return 0;
    }
    QByteArray content;
    int count = 0;
    QStringList notes;
    QString error;
    // An unread export table fails the run (-1): taken as "no data" it reported a failure as a
    // run with nothing to export.
    if (!writeContent(content, count, notes, error)) {
        qWarning().noquote() << logHead("") + writerName() + QStringLiteral(" ::: SQLite ERROR: ") + writerQueryLabel()
                                    + QStringLiteral(" :: ") + error;
        out.insert(QStringLiteral("errorString"),
                   QCoreApplication::translate("PamInlineExport", "Exportné záznamy sa nepodarilo načítať (%1)!").arg(error));
        return -1;
    }
    // droppedText() brings its own leading line break and each note gets one, so the result can be
    // appended directly to another message.
    QString done = droppedText();
    for (const QString &n : notes)
        done += QStringLiteral("\n") + n;
    if (count <= 0) {
        // A format that wants a file even without lines gets the content as built, and the name is
        // reported, yet the return value stays 0.
        if (writesFileWithoutLines()) {
            if (!saveFile(path, content, out))
                return -1;
            out.insert(QStringLiteral("peopleCount"), int(selectedUids.size()));
            out.insert(QStringLiteral("fileName"), name);
        }
        out.insert(QStringLiteral("doneString"), namesDroppedWithoutFile() ? noDataText() + done : noDataText());
        return 0;
    }
    // The success entries are set after saving, so a failed save never leaves a doneString beside
    // the errorString.
    if (!saveFile(path, content, out))
        return -1;
    out.insert(QStringLiteral("doneString"), done);
    out.insert(QStringLiteral("peopleCount"), int(selectedUids.size()));
    out.insert(QStringLiteral("fileName"), name);
    return count;
}
