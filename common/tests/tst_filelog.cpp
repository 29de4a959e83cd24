/*
 * These tests run FileLog against real files in a temporary folder that is made anew for each test
 * function and data row. A test sets up the log through its constructor and setters, writes lines,
 * then reads the bytes back from disk to judge line format, buffering, rotation, reopening and
 * error reports. Where a test expects a complaint on standard error, it diverts that stream first
 * and compares the collected text. A log is often confined to an inner block, so that it has been
 * destroyed before its output is examined.
 */
#include "filelog.h"
#include "localclock.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <unistd.h>

namespace {

// A file that cannot be opened gives an empty array, so callers cannot tell a missing file from an
// empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The local QFile closes when the function returns, so the content is on disk before the caller
// goes on. A failed QVERIFY leaves only this helper, not the test that called it.
void touch(const QString &path, const QByteArray &content)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
}

// Collects what the process writes to standard error while it lives.
class StderrCapture
{
public:
    // Works on file descriptor 2 rather than on the stream, so output that bypasses stdio is
    // caught as well. The flush comes first, because text still buffered would otherwise end up in
    // the temporary file.
    StderrCapture()
    {
        fflush(stderr);
        m_saved = dup(2);
        m_file = std::tmpfile();
        dup2(fileno(m_file), 2);
    }
    ~StderrCapture() { restore(); }
    // Ends the capture: whatever is written to standard error afterwards goes to the original
    // target again. Restoring first also flushes pending text into the file, and the rewind is
    // needed because writing left the position at the end.
    QByteArray text()
    {
        restore();
        std::rewind(m_file);
        QByteArray out;
        char buf[4096];
        size_t n;
        while ((n = fread(buf, 1, sizeof buf, m_file)) > 0)
            out.append(buf, qsizetype(n));
        return out;
    }

private:
    // Runs from both text() and the destructor, so m_saved doubles as the "still diverted" mark
    // and a second call does nothing. The flush must precede dup2, or the last captured text would
    // go to the original stream.
    void restore()
    {
        if (m_saved < 0)
            return;
        fflush(stderr);
        dup2(m_saved, 2);
        close(m_saved);
        m_saved = -1;
    }
    int m_saved = -1;
    FILE *m_file = nullptr;
};

} // namespace

class TestFileLog : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void lineFormat();
    void timestampFollowsClock();
    void formatSettings();
    void timerFlushes();
    void rotation_data();
    void rotation();
    void rotatesOnlyAtSize();
    void emptyFileName();
    void reopensAfterRename();
    void manyThreads();
    void timerFlushReportsWriteError();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString path(const QString &name = QStringLiteral("tarvo-debug.log")) const
    {
        return m_dir->filePath(name);
    }
};

// Qt Test calls this before every test function and data row. Replacing the pointer deletes the
// previous folder with its files, so no log or backup carries over into the next case.
void TestFileLog::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestFileLog::lineFormat()
{
    {
        FileLog log(path(), true, 0, 0);
        QVERIFY(log.isOpen());
        log.setTimestampFormat(QStringLiteral("yyMMdd-hhmmss"));
        log.setMsgFormat(QStringLiteral("{timestamp} {msg}"));
        QVERIFY(log.useTimestamp());
        QVERIFY(!log.useThread());
        // The message holds the placeholders itself. They must come out literally, which shows
        // that only the format is expanded and not the text inserted into it.
        log.write(QStringLiteral("Žilina {timestamp} {msg} {thread}"));
        log.setMsgFormat(QStringLiteral("[{thread}] {msg}"));
        // The flags follow the format: dropping {timestamp} from it clears useTimestamp, and
        // adding {thread} sets useThread.
        QVERIFY(!log.useTimestamp());
        QVERIFY(log.useThread());
        log.write(QStringLiteral("x {thread}"));
    }
    const QStringList lines = QString::fromUtf8(readAll(path())).split(u'\n');
    // Two lines, each ended by a newline, split into three parts, the last of them empty.
    QCOMPARE(lines.size(), 3);
    QVERIFY(lines[2].isEmpty());
    QVERIFY2(QRegularExpression("^\\d{6}-\\d{6} Žilina \\{timestamp\\} \\{msg\\} \\{thread\\}$")
                 .match(lines[0]).hasMatch(), qPrintable(lines[0]));
    const QString id = QString::asprintf("%p", static_cast<void *>(QThread::currentThreadId()));
    QCOMPARE(lines[1], QStringLiteral("[%1] x %1").arg(id));
}

void TestFileLog::timestampFollowsClock()
{
    const QString format = QStringLiteral("yyyy-MM-dd hh:mm:ss");
    QDateTime first;
    {
        FileLog log(path(), true, 0, 0);
        log.setMsgFormat(QStringLiteral("{timestamp}|{msg}"));
        log.setTimestampFormat(format);
        first = QDateTime::currentDateTime();
        log.write(QStringLiteral("a"));
        // Waits until the clock is at least two seconds past the first reading, so that a
        // timestamp kept from the first line would be noticed in the second.
        QTRY_VERIFY_WITH_TIMEOUT(QDateTime::currentDateTime().toSecsSinceEpoch()
                                     >= first.toSecsSinceEpoch() + 2, 5000);
        log.write(QStringLiteral("b"));
        log.setTimestampFormat(QStringLiteral("hh"));
        log.write(QStringLiteral("c"));
    }
    const qint64 written = QDateTime::currentSecsSinceEpoch();
    const QStringList lines = QString::fromUtf8(readAll(path())).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    // The log shows local time without an offset: inside the hour the clock repeats in autumn,
    // its lines are read back as written in order, by then.
    const QDateTime a = QDateTime::fromString(lines[0].section(u'|', 0, 0), format);
    const QDateTime b = QDateTime::fromString(lines[1].section(u'|', 0, 0), format);
    QVERIFY(a.isValid() && b.isValid());
    const qint64 at = resolveLocalClock(a, written, first.toSecsSinceEpoch() - 1);
    // The second may change between reading the clock and writing the line, hence a tolerance of
    // one.
    QVERIFY2(qAbs(at - first.toSecsSinceEpoch()) <= 1, qPrintable(lines[0]));
    // Line "b" is stamped at least two seconds after first and "a" at most one second after it,
    // which leaves a difference of at least one.
    QVERIFY(resolveLocalClock(b, written, at) - at >= 1);
    QCOMPARE(lines[2].section(u'|', 0, 0).size(), 2); // a new format takes effect at once
}

void TestFileLog::formatSettings()
{
    QSettings ini(path(QStringLiteral("tarvo.ini")), QSettings::IniFormat);
    // The group stays open for the whole test, so the values set further down land in "logging"
    // too.
    ini.beginGroup(QStringLiteral("logging"));
    ini.setValue(QStringLiteral("msgFormat"), QStringLiteral("{msg}"));
    ini.setValue(QStringLiteral("maxBackups"), 3);
    ini.setValue(QStringLiteral("maxSize"), 1234);
    ini.setValue(QStringLiteral("flushInterval"), 50);
    ini.sync();

    FileLog log(path(), false, 3000, 0);
    // The values count as soon as the settings are attached; no refreshSettings call is needed for
    // this first read. The rejected interval of 50 leaves the constructor's 3000 in force.
    log.setSettings(&ini);
    QCOMPARE(log.msgFormat(), QStringLiteral("{msg}"));
    QVERIFY(!log.useTimestamp());
    QCOMPARE(log.maxBackups(), 3);
    QCOMPARE(log.maxSize(), 1234);
    QCOMPARE(log.flushInterval(), 3000); // below 100 ms is ignored
    QVERIFY(!log.flushOnWrite());

    // "useTimestamp" overrides what the format implies.
    ini.setValue(QStringLiteral("useTimestamp"), true);
    ini.setValue(QStringLiteral("flushInterval"), 500);
    ini.setValue(QStringLiteral("flushOnWrite"), true);
    log.refreshSettings();
    QVERIFY(log.useTimestamp());
    QCOMPARE(log.flushInterval(), 500);
    QVERIFY(log.flushOnWrite());
}

void TestFileLog::timerFlushes()
{
    FileLog log(path(), false, 100, 0);
    log.write(QStringLiteral("buffered"));
    QCOMPARE(QFileInfo(path()).size(), 0); // no disk write per line
    // The macro keeps processing events while it polls, and it stops as soon as the text is on
    // disk.
    QTRY_VERIFY_WITH_TIMEOUT(readAll(path()).contains("buffered"), 5000);
}

// Each row lists the backups before a rotation and where their contents must be afterwards. In
// "gap" the log becomes 1, 1 becomes 2 and 2 becomes 3; number 4 was free, so 5 stays where it is.
// In "too many" 8 moves to 9, and the old 9 to 12 are gone. A limit of 0 keeps every backup.
void TestFileLog::rotation_data()
{
    QTest::addColumn<QList<int>>("existing");
    QTest::addColumn<int>("maxBackups");
    QTest::addColumn<QList<int>>("after");   // backup indexes present afterwards
    QTest::addColumn<QList<int>>("origins"); // the old index each of them holds (0: the log)
    QTest::newRow("gap") << QList<int>{1, 2, 5} << 9 << QList<int>{1, 2, 3, 5}
                         << QList<int>{0, 1, 2, 5};
    QTest::newRow("too many") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12} << 9
                              << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}
                              << QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8};
    QTest::newRow("keep all") << QList<int>{1, 2, 3} << 0 << QList<int>{1, 2, 3, 4}
                              << QList<int>{0, 1, 2, 3};
    QTest::newRow("none yet") << QList<int>{} << 9 << QList<int>{1} << QList<int>{0};
    QTest::newRow("one kept") << QList<int>{1} << 1 << QList<int>{1} << QList<int>{0};
}

void TestFileLog::rotation()
{
    QFETCH(QList<int>, existing);
    QFETCH(int, maxBackups);
    QFETCH(QList<int>, after);
    QFETCH(QList<int>, origins);
    // Each prepared backup carries its own number as content, so after the rotation the content
    // tells which index it came from. The log's line starts with "backup 0" for the same reason.
    for (int i : existing)
        touch(path() + QStringLiteral(".%1").arg(i), QByteArray("backup ") + QByteArray::number(i));

    FileLog log(path(), false, 0, 0);
    log.setMsgFormat(QStringLiteral("{msg}"));
    // The line written below takes 20 bytes with its newline, so it passes this limit by itself.
    log.setMaxSize(10);
    log.setMaxBackups(maxBackups);
    log.write(QStringLiteral("backup 0 is the log"));
    log.flushFile(false);
    QVERIFY(log.isOpen());
    QCOMPARE(QFileInfo(path()).size(), 0); // a new file was started

    QStringList backups = QDir(m_dir->path()).entryList({"tarvo-debug.log.*"}, QDir::Files);
    QCOMPARE(backups.size(), after.size());
    for (int i = 0; i < after.size(); ++i) {
        const QByteArray content = readAll(path() + QStringLiteral(".%1").arg(after[i]));
        QVERIFY2(content.startsWith("backup " + QByteArray::number(origins[i])), content);
    }
}

// A file is rotated after the write that brings it to the limit, so that line still belongs to the
// old file. Lowering the limit does not rotate by itself: the 50 lines already there are joined by
// one more, and the backup holds 51 lines of 11 bytes, 561 in all. The next two lines make 22
// bytes, below 100, and stay in the new file.
void TestFileLog::rotatesOnlyAtSize()
{
    FileLog log(path(), true, 0, 0);
    log.setMsgFormat(QStringLiteral("{msg}"));
    log.setMaxSize(0);
    for (int i = 0; i < 50; ++i)
        log.write(QStringLiteral("0123456789"));
    QVERIFY(!QFile::exists(path() + ".1")); // 0 disables rotation

    log.setMaxSize(100);
    for (int i = 0; i < 3; ++i)
        log.write(QStringLiteral("0123456789")); // flushed on write: rotation at once
    QVERIFY(QFile::exists(path() + ".1"));
    QCOMPARE(QFileInfo(path() + ".1").size(), 51 * 11);
    QCOMPARE(QFileInfo(path()).size(), 2 * 11);
}

void TestFileLog::emptyFileName()
{
    StderrCapture capture;
    {
        FileLog log(QString(), false, 0, 0);
        log.setMsgFormat(QStringLiteral("{msg}"));
        QVERIFY(!log.isOpen());
        log.write(QStringLiteral("lost"));
        log.flushFile(true); // nothing to flush
    }
    const QByteArray err = capture.text();
    // An exact comparison, so construction, write, flush and destruction together may report no
    // more than this. The closing quote stands on a new line because the message already carries
    // its newline when it is reported.
    QCOMPARE(err,
             QByteArray("FileLog ::: Name of logFile is empty!\n"
                        "FileLog ::: Name of logFile is empty!\n"
                        "FileLog ::: NO log file '' - message 'lost\n' not logged!\n"));
}

void TestFileLog::reopensAfterRename()
{
    FileLog log(path(), true, 0, 0);
    log.setMsgFormat(QStringLiteral("{msg}"));
    log.write(QStringLiteral("first"));
    const QString other = path(QStringLiteral("other.log"));
    log.setFileName(other);
    QCOMPARE(log.fileName(), other);
    log.write(QStringLiteral("second"));
    QCOMPARE(readAll(path()), QByteArray("first\n"));
    QCOMPARE(readAll(other), QByteArray("second\n"));

    // A folder that cannot be written: no file, the line is dropped, the next write retries.
    const QString dir = path(QStringLiteral("ro"));
    QVERIFY(QDir().mkpath(dir));
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // An account such as root can write despite the permissions, and then the failure under test
    // cannot be produced.
    if (QFileInfo(dir).isWritable())
        QSKIP("running with rights that ignore file permissions");
    StderrCapture capture;
    log.setFileName(dir + "/x.log");
    QVERIFY(!log.isOpen());
    log.write(QStringLiteral("dropped"));
    QVERIFY(capture.text().contains("not logged!"));
    QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    log.write(QStringLiteral("kept"));
    QVERIFY(log.isOpen());
    // Only the later line is there: the dropped one was not held back for the reopened file.
    QCOMPARE(readAll(dir + "/x.log"), QByteArray("kept\n"));
}

// Four threads write 500 lines of 40 bytes each, 80000 bytes against a limit of 20000, so the file
// changes while others are writing. With maxBackups at 0 nothing is deleted, and every line can be
// accounted for.
void TestFileLog::manyThreads()
{
    FileLog log(path(), false, 0, 0);
    log.setMsgFormat(QStringLiteral("{msg}"));
    log.setMaxSize(20000);
    log.setMaxBackups(0);
    QList<QThread *> threads;
    for (int t = 0; t < 4; ++t) {
        // The log is shared by reference and must outlive the threads, which the waits below
        // ensure. The thread number is captured by value because the loop goes on changing it.
        threads << QThread::create([&log, t] {
            for (int i = 0; i < 500; ++i) {
                log.write(QStringLiteral("thread %1 line %2 ").arg(t).arg(i, 4, 10, QLatin1Char('0'))
                          + QString(20, u'.'));
                if (i % 50 == 0)
                    log.flushFile(false);
            }
        });
        threads.last()->start();
    }
    for (QThread *t : threads) {
        QVERIFY(t->wait(30000));
        delete t;
    }
    // Lines still buffered after the last thread has ended must reach the disk before the files
    // are read.
    log.flushFile(true);
    log.closeFile();
    // Oldest backup first, the current file last.
    QByteArray all;
    const int backups = int(QDir(m_dir->path()).entryList({"tarvo-debug.log.*"}, QDir::Files).size());
    QVERIFY(backups > 0); // it rotated while threads were writing
    // Rotation gives the newest backup the number 1, so counting down yields the order of writing.
    for (int n = backups; n >= 1; --n)
        all += readAll(path() + QLatin1Char('.') + QString::number(n));
    all += readAll(path());
    const QList<QByteArray> lines = all.split('\n');
    // 2000 lines plus the empty part after the last newline.
    QCOMPARE(lines.size(), 2001);
    const QRegularExpression whole("^thread (\\d) line (\\d{4}) \\.{20}$");
    // Every line whole, and each thread's lines in the order written.
    int next[4] = {0, 0, 0, 0};
    for (int i = 0; i < 2000; ++i) {
        const QRegularExpressionMatch m = whole.match(QString::fromLatin1(lines[i]));
        QVERIFY2(m.hasMatch(), lines[i]);
        // The expected number is kept per thread, since lines of different threads may interleave
        // freely. A lost, repeated or reordered line breaks the count.
        QCOMPARE(m.captured(2).toInt(), next[m.captured(1).toInt()]++);
    }
}

// A block the timer writes to a full device: reported, and the file is given up.
void TestFileLog::timerFlushReportsWriteError()
{
    if (!QFileInfo::exists(QStringLiteral("/dev/full")))
        QSKIP("no /dev/full");
    StderrCapture err;
    {
        FileLog log(QStringLiteral("/dev/full"), false, 100, 0);
        QVERIFY(log.isOpen());
        log.write(QStringLiteral("lost"));
        QTRY_VERIFY_WITH_TIMEOUT(!log.isOpen(), 5000);
    }
    QVERIFY(err.text().contains("FileLog ::: Cannot write to log file /dev/full"));
}

// Provides a QCoreApplication without a GUI, which the event processing in the waiting tests
// relies on.
QTEST_GUILESS_MAIN(TestFileLog)
#include "tst_filelog.moc"
