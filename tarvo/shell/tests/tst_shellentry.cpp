// The program's printing options, run as a separate process.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class TestShellEntry : public QObject
{
    Q_OBJECT

    QString program() const
    {
        return QDir(qEnvironmentVariable("TARVO_PLUGIN_DIR")).absoluteFilePath(QStringLiteral("../Tarvo"));
    }

    int run(const QStringList &args, const QString &dataDir, QByteArray *out = nullptr,
            QProcess::ProcessChannelMode mode = QProcess::SeparateChannels)
    {
        QProcess p;
        p.setProcessChannelMode(mode);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("TARVO_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataDir + QStringLiteral("/config"));
        // The printing options need no display: the window system a desktop program would use, without one.
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        p.setProcessEnvironment(env);
        p.start(program(), args);
        if (!p.waitForFinished(30000))
            return -100;
        if (out)
            *out = p.readAllStandardOutput();
        return p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -101;
    }

    // Starts the window program with env on dataDir, whose tarvo.ini gets a database nobody
    // answers for and no online service, and returns its output once that holds marker (or once
    // the program has ended); the program is then stopped.
    QByteArray startUntil(const QString &dataDir, const QByteArray &marker, QProcessEnvironment env)
    {
        {
            QSettings ini(dataDir + QStringLiteral("/tarvo.ini"), QSettings::IniFormat);
            ini.setValue(QStringLiteral("DB/host"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("DB/port"), 9);
            ini.setValue(QStringLiteral("ostrel/host"), QStringLiteral("127.0.0.1"));
            ini.setValue(QStringLiteral("ostrel/port"), 9);
        }
        env.insert(QStringLiteral("TARVO_DATA_DIR"), dataDir);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dataDir + QStringLiteral("/config"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(program(), {QStringLiteral("--no-log")});
        if (!p.waitForStarted())
            return "not started: " + p.errorString().toUtf8();
        QByteArray out;
        (void)QTest::qWaitFor([&] { return (out += p.readAllStandardOutput()).contains(marker) || p.state() == QProcess::NotRunning; },
                        30000);
        out += p.readAllStandardOutput();
        p.kill();
        p.waitForFinished(10000);
        return out;
    }

private slots:
    void putVersPrintsTableAndWritesNoLog()
    {
        QTemporaryDir data;
        QByteArray out;
        QCOMPARE(run({QStringLiteral("--put-vers")}, data.path(), &out), 0);
        const QStringList lines = QString::fromUtf8(out).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(lines.contains(QStringLiteral("Tarvo=2.0.382.00")));
        QVERIFY(lines.contains(QStringLiteral("BUILD=2309291043")));
        QVERIFY(lines.contains(QStringLiteral("TARVODB=22.03.21")));
        QVERIFY(lines.contains(QStringLiteral("Kalvet=2.18.0")));
        QStringList keys;
        for (const QString &l : lines)
            keys << l.section(QLatin1Char('='), 0, 0);
        QStringList sorted = keys;
        std::sort(sorted.begin(), sorted.end());
        QCOMPARE(keys, sorted);
        QVERIFY(!QFile::exists(data.path() + QStringLiteral("/logs/tarvo-debug.log")));

        // --help prints the options and opens no window.
        QCOMPARE(run({QStringLiteral("--help")}, data.path(), &out), 0);
        // The same version form as everywhere else.
        QVERIFY2(out.startsWith("Tarvo 2.0.382.00 (BUILD: 2309291043)"), out.constData());
        QVERIFY(out.contains("--put-sql [DIR]"));
        QVERIFY(!QFile::exists(data.path() + QStringLiteral("/logs/tarvo-debug.log")));
    }

    // The window's constructor names its settings file before tarvo.ini gives the debug level,
    // so the line is there even when the file sets the level to 0.
    void iniPathLoggedAtStart()
    {
        QTemporaryDir data;
        QSettings(data.filePath(QStringLiteral("tarvo.ini")), QSettings::IniFormat)
            .setValue(QStringLiteral("global/debugLevel"), 0);
        // The constructor's version line comes right after the settings are read.
        const QByteArray out = startUntil(data.path(), "Version:", QProcessEnvironment::systemEnvironment());
        const QByteArray expected = "INI Path: " + QDir(data.path()).filePath(QStringLiteral("tarvo.ini")).toUtf8();
        QVERIFY2(out.contains(expected), out.constData());
        // From then on the file's level holds.
        QVERIFY2(!out.contains("debugLevel:"), out.constData());
    }

    // A first start (no language in tarvo.ini) takes the language of the system's locale, as
    // --help tells: the C locale and no locale at all are English.
    void firstStartLanguageOfTheLocale_data()
    {
        QTest::addColumn<QString>("lang"); // LANG; empty: no locale variable at all
        QTest::addColumn<QByteArray>("language");
        QTest::newRow("no locale") << QString() << QByteArray("EN");
        QTest::newRow("C") << QStringLiteral("C.UTF-8") << QByteArray("EN");
        QTest::newRow("Slovak") << QStringLiteral("sk_SK.UTF-8") << QByteArray("SK");
        QTest::newRow("Austrian German") << QStringLiteral("de_AT.UTF-8") << QByteArray("DE");
        QTest::newRow("French") << QStringLiteral("fr_FR.UTF-8") << QByteArray("SK");
    }

    void firstStartLanguageOfTheLocale()
    {
        QFETCH(QString, lang);
        QFETCH(QByteArray, language);
        QTemporaryDir data;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const QString &key : env.keys())
            if (key.startsWith(QLatin1String("LC_")) || key == QLatin1String("LANG") || key == QLatin1String("LANGUAGE"))
                env.remove(key);
        if (!lang.isEmpty())
            env.insert(QStringLiteral("LANG"), lang);
        const QByteArray out = startUntil(data.path(), "Using localization:", env);
        QVERIFY2(out.contains("Using localization: \"" + language + '"'), out.constData());
    }

    void putSqlCopiesWithoutOverwriting_data()
    {
        QTest::addColumn<QStringList>("present");
        QTest::addColumn<int>("exitCode");
        QTest::newRow("empty folder") << QStringList() << 0;
        QTest::newRow("two already there") << QStringList{QStringLiteral("TARVODB.sql"), QStringLiteral("inters_sk.sql")} << 2;
    }

    void putSqlCopiesWithoutOverwriting()
    {
        QFETCH(QStringList, present);
        QFETCH(int, exitCode);
        QTemporaryDir data;
        QTemporaryDir target;
        for (const QString &name : present) {
            QFile f(target.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("-- mine\n");
        }
        QByteArray log;
        QCOMPARE(run({QStringLiteral("--put-sql"), target.path(), QStringLiteral("--no-log")}, data.path(), &log,
                     QProcess::MergedChannels),
                 exitCode);
        // Each line once.
        QVERIFY2(log.count("Saving SQL files into:") == 1, log.constData());
        QVERIFY2(log.count("failed save to") == present.size(), log.constData());
        QVERIFY2(log.count("Saved ") == 1, log.constData());
        const QStringList names{QStringLiteral("TARVODB.sql"), QStringLiteral("TARVODB_a.sql"),
                                QStringLiteral("TARVODB_f.sql"), QStringLiteral("TARVODB_t.sql"),
                                QStringLiteral("holidays_sk.sql"), QStringLiteral("inters_sk.sql")};
        for (const QString &name : names) {
            QFile f(target.filePath(name));
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(name));
            const QByteArray content = f.readAll();
            if (present.contains(name))
                QCOMPARE(content, QByteArray("-- mine\n"));
            else
                QVERIFY2(content.size() > 20, qPrintable(name));
        }
    }
};

QTEST_GUILESS_MAIN(TestShellEntry)
#include "tst_shellentry.moc"
