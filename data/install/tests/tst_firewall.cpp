// The firewall rules through the machine's own front end, played by stand-in programs on PATH
// that record their arguments.
#include "serversetup.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestFirewall : public QObject
{
    Q_OBJECT

    QTemporaryDir m_bin;
    QByteArray m_path;

    // A stand-in named `name`: writes each call's arguments (one per line, then "--") to
    // calls.log and answers "status" / "--state" with `state`.
    void install(const QString &name, const QString &state, int exitCode = 0)
    {
        QFile script(m_bin.filePath(name));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\n"
                                    "for a in \"$@\"; do printf '%s\\n' \"$a\" >> '%1'; done\n"
                                    "echo -- >> '%1'\n"
                                    "case \"$1\" in status|--state) while IFS= read -r l; do echo \"$l\"; done < '%2'; exit 0;; esac\n"
                                    "exit %3\n")
                         .arg(m_bin.filePath(QStringLiteral("calls.log")), m_bin.filePath(name + QStringLiteral(".state")))
                         .arg(exitCode)
                         .toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile st(m_bin.filePath(name + QStringLiteral(".state")));
        QVERIFY(st.open(QIODevice::WriteOnly));
        st.write(state.toUtf8());
    }

    // The calls made, each as its argument list.
    QList<QStringList> calls()
    {
        QFile log(m_bin.filePath(QStringLiteral("calls.log")));
        QList<QStringList> result;
        if (!log.open(QIODevice::ReadOnly))
            return result;
        QStringList current;
        for (const QByteArray &line : log.readAll().split('\n')) {
            if (line == "--") {
                result << current;
                current.clear();
            } else if (!line.isEmpty()) {
                current << QString::fromUtf8(line);
            }
        }
        return result;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_bin.isValid());
        m_path = qgetenv("PATH");
    }

    void init()
    {
        QDir(m_bin.path()).removeRecursively();
        QDir().mkpath(m_bin.path());
        // Only the stand-ins: no real front end of the machine is reached.
        qputenv("PATH", m_bin.path().toLocal8Bit());
    }

    void cleanupTestCase()
    {
        qputenv("PATH", m_path);
    }

    // ufw active: the rule's name travels as one argument (quotes and blanks included), the old
    // rules of exactly that name are deleted by number, highest first, then the new one is made.
    // A rule for the same port under another comment stays.
    void ufwReplacesTheRuleOfTheName()
    {
        const QString name = QStringLiteral("Allow Inbound for Vir\"to & co");
        install(QStringLiteral("ufw"), QStringLiteral("Status: active\n\n     To         Action      From\n"
                                                      "[ 1] 8888/tcp   ALLOW IN    Anywhere    # %1\n"
                                                      "[ 2] 8888/tcp   ALLOW IN    Anywhere    # office VPN\n"
                                                      "[ 3] 22/tcp     ALLOW IN    Anywhere\n"
                                                      "[ 4] 9999/tcp   ALLOW IN    Anywhere    # old %1\n"
                                                      "[ 5] 8888/tcp (v6) ALLOW IN Anywhere (v6) # %1\n").arg(name));
        ServerSetup::resetFirewallRuleForPort(name, 8890);
        QList<QStringList> deletes;
        for (const QStringList &call : calls())
            if (call.value(1) == QLatin1String("delete"))
                deletes << call;
        QCOMPARE(deletes, (QList<QStringList>{{QStringLiteral("--force"), QStringLiteral("delete"), QStringLiteral("5")},
                                              {QStringLiteral("--force"), QStringLiteral("delete"), QStringLiteral("1")}}));
        QCOMPARE(calls().last(), (QStringList{QStringLiteral("allow"), QStringLiteral("8890/tcp"), QStringLiteral("comment"), name}));
        QVERIFY(ServerSetup::createFirewallRule4Port(name, 53, true));
        QCOMPARE(calls().last().value(1), QStringLiteral("53/udp"));
    }

    // A refused new rule is a failure; a delete that finds nothing is none.
    void ufwRefusalFails()
    {
        install(QStringLiteral("ufw"), QStringLiteral("Status: active\n"), 1);
        QVERIFY(!ServerSetup::createFirewallRule4Port(QStringLiteral("Open port 3366 for TARVODB"), 3366, false));
    }

    void firewalldKeepsTheRuleAsAService()
    {
        install(QStringLiteral("ufw"), QStringLiteral("Status: inactive\n"));
        install(QStringLiteral("firewall-cmd"), QStringLiteral("running\n"));
        QVERIFY(ServerSetup::deleteFirewallRule(QStringLiteral("Open port 3366 for TARVODB")));
        QVERIFY(ServerSetup::createFirewallRule4Port(QStringLiteral("Open port 3366 for TARVODB"), 3366, false));
        const QList<QStringList> c = calls();
        const QString service = QStringLiteral("tarvo-open-port-3366-for-tarvodb");
        QVERIFY(c.contains(QStringList{QStringLiteral("--permanent"), QStringLiteral("--remove-service=") + service}));
        QVERIFY(c.contains(QStringList{QStringLiteral("--permanent"), QStringLiteral("--service=") + service,
                                       QStringLiteral("--add-port=3366/tcp")}));
        QCOMPARE(c.last(), QStringList{QStringLiteral("--reload")});
    }

    void noActiveFrontEndChangesNothing()
    {
        install(QStringLiteral("ufw"), QStringLiteral("Status: inactive\n"));
        QTest::ignoreMessage(QtInfoMsg, QRegularExpression(QStringLiteral("no active firewall")));
        QVERIFY(ServerSetup::createFirewallRule4Port(QStringLiteral("Allow Inbound for Virto"), 8888, false));
        QCOMPARE(calls(), (QList<QStringList>{{QStringLiteral("status")}}));
    }
};

QTEST_GUILESS_MAIN(TestFirewall)
#include "tst_firewall.moc"
