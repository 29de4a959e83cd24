/*
 * Runs payroll export plug-ins for the tests, in the test's own process or through the runner
 * program, and checks the answer, the written files and the staging database. PAM_PLUGINS,
 * PAM_RUNNER and PAM_GOLDEN in the environment say where the plug-ins, the runner and the expected
 * files are. An OutcomeRun is first given its obstacle, then run() makes the export and clears the
 * obstacle away. The QtTest checks in these helpers return from the helper alone, so a test goes
 * on after a failed one unless it asks QTest itself.
 */
#include "pamtestkit.h"

#include "pamexportinterface.h"
#include "testdatabase.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QProgressDialog>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTimer>
#include <QtTest>

namespace PamTestKit {

// The marker tells a missing file from an empty one in a comparison.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The file is closed when the function returns, so a process started afterwards reads the full
// content.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY2(f.open(QIODevice::WriteOnly), qPrintable(path));
    f.write(bytes);
}

// The pattern leaves the suffix open: "Framepam" finds Framepam.so or Framepam.dll, but not a name
// with a "lib" prefix. Nothing found gives an empty path.
QString pluginPath(const QString &name)
{
    const QDir dir(qEnvironmentVariable("PAM_PLUGINS"));
    const QStringList files = dir.entryList({name + QStringLiteral(".*")}, QDir::Files);
    return files.isEmpty() ? QString() : dir.filePath(files.first());
}

// The loader's destructor does not unload the library, so the pointer stays valid after the
// return. Loading the same file again gives the same root object.
PamExportInterface *loadPlugin(const QString &name)
{
    QPluginLoader loader(pluginPath(name));
    return qobject_cast<PamExportInterface *>(loader.instance());
}

// The plug-in must be loadable, as its options are read directly. One without options, such as
// Framepam, gets an empty list and an empty hash here.
QVariantHash defaultInput(const PamFixture::Month &month, const QString &plugin, const QString &folder,
                          const QString &people)
{
    QVariantHash in = PamFixture::exportInput(month, folder, people);
    const QVariantHash o = loadPlugin(plugin)->getOptionsData();
    in.insert(QStringLiteral("items"), o.value(QStringLiteral("itemsDefaults")).toList());
    in.insert(QStringLiteral("inters"), o.value(QStringLiteral("intersDefaults")).toHash());
    return in;
}

// Standard error follows standard output whatever the order in time. A program that does not start
// or prints nothing gives a list with one empty string.
QStringList readerLines(const QString &program, const QStringList &args, int timeoutMs)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(timeoutMs);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed().split(QLatin1Char('\n'));
}

// The child process inherits the environment, where it finds the test database server. Without a
// JSON answer `result` is 0, so `finished` and `exitCode` have to be looked at as well.
RunnerAnswer runThroughRunner(const QString &plugin, const QVariantHash &input, const QString &inputFile,
                              const QSqlDatabase &db)
{
    RunnerAnswer a;
    writeFile(inputFile, QJsonDocument(QJsonObject::fromVariantHash(input)).toJson());
    QProcess p;
    p.start(qEnvironmentVariable("PAM_RUNNER"), {pluginPath(plugin), inputFile, QStringLiteral("--db"), db.databaseName()});
    a.finished = p.waitForFinished(120000);
    a.errorText = p.readAllStandardError();
    a.exitCode = p.exitCode();
    const QJsonObject answer = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    a.output = answer.value(QStringLiteral("output")).toObject().toVariantHash();
    a.result = answer.value(QStringLiteral("result")).toInt();
    return a;
}

void compareWithGolden(const QByteArray &written, const QString &goldenName, const QByteArray &context)
{
    const QByteArray golden = readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(goldenName));
    // The differing bytes are saved before the check, since a failed QVERIFY2 leaves the function.
    if (written != golden)
        writeFile(QDir::current().filePath(goldenName + QStringLiteral(".actual")), written);
    QVERIFY2(written == golden, context.right(2000).constData());
}

OutcomeRun::OutcomeRun(QSqlDatabase db) : m_db(db) {}

// Covers a test that returns before it reaches run().
OutcomeRun::~OutcomeRun()
{
    finish();
}

// Returns true only if the folder really refuses a new file. The immutable flag also stops root,
// whom permission bits do not; where chattr fails, the bits are the fallback. The folder is
// remembered first, so finish() restores it in either case.
bool OutcomeRun::lockFolder(const QString &folder)
{
    m_lockedFolder = folder;
    m_immutable = QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("+i"), folder}) == 0;
    if (!m_immutable)
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
    if (!probe.open(QIODevice::WriteOnly))
        return true;
    probe.remove();
    return false;
}

// A timer of 0 ms fires whenever events are processed, so it acts while makeExport() holds the
// thread and updates its dialog.
void OutcomeRun::cancelAtSecondStep()
{
    m_canceller = std::make_unique<QTimer>();
    QObject::connect(m_canceller.get(), &QTimer::timeout, [] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->value() >= 2)
                p->cancel();
    });
    m_canceller->start(0);
}

void OutcomeRun::undoWith(const QString &sql)
{
    m_undo << sql;
}

int OutcomeRun::run(PamExportInterface *plugin, const QVariantHash &input, QVariantHash *output)
{
    const int got = plugin->makeExport(input, output);
    // Cleans up before returning, so the caller's checks can already use the folder and the
    // restored data.
    finish();
    return got;
}

// May run twice, from run() and from the destructor: each part empties what it used, so the second
// call finds nothing to do.
void OutcomeRun::finish()
{
    m_canceller.reset();
    for (const QString &sql : std::exchange(m_undo, {}))
        TestDb::exec(m_db, sql);
    if (!m_lockedFolder.isEmpty()) {
        // The flag has to go first, because the permissions of an immutable folder cannot be
        // changed.
        if (m_immutable)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), m_lockedFolder});
        QFile::setPermissions(m_lockedFolder,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        m_lockedFolder.clear();
    }
}

void checkInlineRun(PamExportInterface *plugin, const QVariantHash &input, bool around)
{
    QVERIFY(plugin);
    QVariantHash in = input;
    QVariantHash inters = in.value(QStringLiteral("inters")).toHash();
    // Id 1 gets a code and id 8 loses its own, which prepares the check of latten_data below:
    // neither a code on id 1 nor an id without a code may bring rows in there.
    inters.insert(QStringLiteral("1"), QStringLiteral("W"));
    inters.remove(QStringLiteral("8"));
    in.insert(QStringLiteral("inters"), inters);

    // The dialog's range whenever events are processed while it shows.
    QList<int> maxima;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&maxima] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *p = qobject_cast<QProgressDialog *>(w); p && p->isVisible())
                maxima << p->maximum();
    });
    watcher.start(0);
    QVariantHash out;
    const int got = plugin->makeExport(in, &out);
    watcher.stop();
    QVERIFY2(got > 0, qPrintable(QStringLiteral("%1: %2").arg(got).arg(out.value(QStringLiteral("errorString")).toString())));
    // Tested first, because first() and last() need a filled list. A maximum of 0 is the busy
    // display at the start, 3 the number of steps at the end.
    QVERIFY(!maxima.isEmpty());
    QCOMPARE(maxima.first(), 0);
    QCOMPARE(maxima.last(), 3);

    // The staging database the run left behind: the one the plug-in registered under its own
    // name, else the connection named after the object.
    auto *object = dynamic_cast<QObject *>(plugin);
    // The fallback connection name contains this object's address in hexadecimal.
    QVERIFY(object);
    // Krotel registers "SQLiteConnection" at its run.
    const QString registered = plugin->getType() == QLatin1String("Krotel") ? QStringLiteral("SQLiteConnection")
                                                                           : QStringLiteral("SQLiteConnection") + plugin->getType();
    QSqlDatabase staging = QSqlDatabase::database(
        QSqlDatabase::contains(registered) ? registered
                                           : QStringLiteral("SQLiteConnectionParvi.%1").arg(quintptr(object), 0, 16),
        false);
    // The connection was fetched with `false`, which does not open it, so this shows that the run
    // left it open.
    QVERIFY(staging.isOpen());
    QStringList tables;
    QSqlQuery q(staging);
    QVERIFY(q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name")));
    while (q.next())
        tables << q.value(0).toString();
    QStringList expected{"export", "latten", "latten_before", "latten_data", "lholidays", "lintersSpans", "lpeople",
                         "lstandbywork", "lvars"};
    if (around)
        expected << QStringLiteral("latten_data_around") << QStringLiteral("lintersSpansAround");
    // Sorted again because the optional names were appended, while the query returns its names in
    // order.
    expected.sort();
    QCOMPARE(tables, expected);
    // Rows must exist first, or the zero count below would also hold for an empty table.
    QVERIFY(TestDb::scalar(staging, QStringLiteral("SELECT COUNT(*) FROM latten_data")) > 0);
    QCOMPARE(TestDb::scalar(staging, QStringLiteral("SELECT COUNT(*) FROM latten_data WHERE iid < 2 OR iid > 999 OR "
                                                    "IFNULL(kod, '') = ''")),
             qint64(0));
    if (around) {
        QVERIFY(TestDb::scalar(staging, QStringLiteral("SELECT COUNT(*) FROM latten_data_around")) > 0);
        QVERIFY(TestDb::scalar(staging, QStringLiteral("SELECT COUNT(*) FROM lintersSpansAround")) > 0);
    }
}

// An empty part is contained in every text, so passing "" leaves that string unchecked.
void checkOutcome(int got, const QVariantHash &output, int result, const QString &errorPart, const QString &donePart)
{
    QCOMPARE(got, result);
    const QString error = output.value(QStringLiteral("errorString")).toString();
    const QString done = output.value(QStringLiteral("doneString")).toString();
    QVERIFY2(error.contains(errorPart), qPrintable(error));
    QVERIFY2(done.contains(donePart), qPrintable(done));
}

} // namespace PamTestKit
