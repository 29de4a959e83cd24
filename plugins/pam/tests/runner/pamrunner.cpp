// Runs one payroll export plug-in on a JSON input against the private test database and prints
// its result and output map as JSON:
//
//   pamrunner PLUGIN INPUT.json [--db NAME] [--test-folder DIR]
//
// The database server comes from TARVO_TEST_DB_ENV (the test run's server.env); --db names the
// database. Test mode ("mode": "test" in the input) runs only with --test-folder, a bare
// "dbName" and a "testWorkPath" inside that folder.
#include "pamexportinterface.h"
#include "testdatabase.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QSqlDatabase>
#include <QSqlError>
#include <cstdio>

namespace {

// toVariantMap() yields nested QVariantMap values, while a test in the same process passes
// QVariantHash, so objects are rebuilt level by level. {"inters": {"1": "W1"}} becomes a hash
// inside a hash. A list is returned as it is, so an object inside an array stays a map.
QVariant hashes(const QVariant &v)
{
    if (v.typeId() == QMetaType::QVariantMap) {
        QVariantHash h;
        const QVariantMap m = v.toMap();
        for (auto it = m.cbegin(); it != m.cend(); ++it)
            h.insert(it.key(), hashes(it.value()));
        return h;
    }
    return v;
}

// Canonical paths resolve links and "..", but are empty for a path that does not exist, so the
// cleaned absolute path stands in then. The added slash keeps /tmp/ab from counting as inside
// /tmp/a; the folder itself does count.
bool inside(const QString &path, const QString &folder)
{
    const auto clean = [](const QString &p) {
        const QFileInfo fi(p);
        const QString c = fi.canonicalFilePath();
        return c.isEmpty() ? QDir::cleanPath(fi.absoluteFilePath()) : c;
    };
    const QString f = clean(folder), p = clean(path);
    return p == f || p.startsWith(f + QLatin1Char('/'));
}

// The text goes to stderr, so stdout carries nothing but the JSON answer. In main() code 2 is an
// unreadable input, 3 a database or plug-in that cannot be used, 4 a refused test mode.
int fail(int code, const QString &text)
{
    std::fprintf(stderr, "pamrunner: %s\n", qPrintable(text));
    return code;
}

} // namespace

int main(int argc, char *argv[])
{
    // QApplication reads the platform when it is constructed, so the variable has to be set
    // before. This lets the runner start without a display; a value from the caller is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addPositionalArgument(QStringLiteral("plugin"), QStringLiteral("the plug-in library"));
    parser.addPositionalArgument(QStringLiteral("input"), QStringLiteral("the input map as a JSON object"));
    parser.addOption({QStringLiteral("db"), QStringLiteral("database on the test server"), QStringLiteral("name")});
    parser.addOption({QStringLiteral("test-folder"), QStringLiteral("folder that test mode may use"), QStringLiteral("dir")});
    parser.addHelpOption();
    parser.process(app);
    // showHelp() ends the process, so both arguments exist below.
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(1);

    QFile f(parser.positionalArguments().at(1));
    if (!f.open(QIODevice::ReadOnly))
        return fail(2, QStringLiteral("cannot read %1").arg(f.fileName()));
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(f.readAll(), &err);
    // A failed parse leaves a null document, so this catches syntax errors as well as a top-level
    // array.
    if (!doc.isObject())
        return fail(2, QStringLiteral("input is not a JSON object: %1").arg(err.errorString()));
    QVariantHash input = hashes(doc.object().toVariantMap()).toHash();

    const bool testMode = input.value(QStringLiteral("mode")).toString() == QLatin1String("test");
    const QString testFolder = parser.value(QStringLiteral("test-folder"));
    // These checks come before the database is opened and the plug-in is loaded, so a refused
    // input has touched neither.
    if (testMode) {
        const QString work = input.value(QStringLiteral("testWorkPath")).toString();
        const QString dbName = input.value(QStringLiteral("dbName")).toString();
        if (testFolder.isEmpty() || !QFileInfo(testFolder).isDir())
            return fail(4, QStringLiteral("refused: test mode needs an existing --test-folder"));
        if (work.isEmpty() || QDir::isRelativePath(work) || !inside(work, testFolder))
            return fail(4, QStringLiteral("refused: testWorkPath '%1' is not inside the test folder").arg(work));
        // "a/b" fails the comparison because its file name is "b". ".." is its own file name and a
        // backslash is an ordinary character on Unix, so both need their own test.
        if (dbName.isEmpty() || QFileInfo(dbName).fileName() != dbName || dbName.contains(QLatin1Char('\\'))
            || dbName == QLatin1String(".."))
            return fail(4, QStringLiteral("refused: dbName '%1' is not a bare file name").arg(dbName));
    }

    if (parser.isSet(QStringLiteral("db"))) {
        TestDb::Server server;
        QString why;
        if (!TestDb::server(&server, &why))
            return fail(3, QStringLiteral("no test database server: %1").arg(why));
        // Added without a name, this is Qt's default connection for the whole process.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QMYSQL"));
        db.setDatabaseName(parser.value(QStringLiteral("db")));
        db.setUserName(server.user);
        db.setPassword(server.password);
        // The MySQL client uses a Unix socket only for the host "localhost"; another host name
        // would make it connect over TCP.
        if (!server.socket.isEmpty()) {
            db.setHostName(QStringLiteral("localhost"));
            db.setConnectOptions(QStringLiteral("UNIX_SOCKET=") + server.socket);
        } else {
            db.setHostName(server.host);
            db.setPort(server.port);
        }
        if (!db.open())
            return fail(3, QStringLiteral("cannot open the database: %1").arg(db.lastError().text()));
    }

    // An absolute path keeps QPluginLoader from looking for a relative name in the library paths.
    QPluginLoader loader(QFileInfo(parser.positionalArguments().at(0)).absoluteFilePath());
    QObject *root = loader.instance();
    auto *plugin = qobject_cast<PamExportInterface *>(root);
    // instance() is null when loading fails and the cast keeps it null, so this covers both a
    // failed load and a library with another interface.
    if (!plugin)
        return fail(3, QStringLiteral("not a payroll export plug-in: %1").arg(loader.errorString()));
    if (testMode)
        root->setProperty("pamTestFolder", QFileInfo(testFolder).absoluteFilePath());

    QVariantHash output;
    const int result = plugin->makeExport(input, &output);
    // The exit code is 0 whatever makeExport() returned; a caller has to read "result" from the
    // JSON.
    QJsonObject answer{{QStringLiteral("result"), result},
                       {QStringLiteral("output"), QJsonObject::fromVariantHash(output)}};
    std::fputs(QJsonDocument(answer).toJson(QJsonDocument::Indented).constData(), stdout);
    loader.unload();
    return 0;
}
