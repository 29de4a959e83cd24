#include "schemasetup.h"

#include "sqlscript.h"
#include "tarvodbmigrator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QtDebug>

namespace SchemaSetup {

namespace {

int tableCount(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.TABLES WHERE TABLE_SCHEMA = DATABASE() "
                               "AND TABLE_TYPE = 'BASE TABLE'"))
        || !q.next())
        return -1;
    return q.value(0).toInt();
}

bool setVar(QSqlDatabase &db, const QString &name, const QVariant &value)
{
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO vars (name, value) VALUES(:name, :value) "
                             "ON DUPLICATE KEY UPDATE value=VALUES(value);"));
    q.bindValue(QStringLiteral(":name"), name);
    q.bindValue(QStringLiteral(":value"), value);
    if (!q.exec()) {
        qCritical().noquote() << "variableSet ERROR:" << q.lastError().text();
        return false;
    }
    return true;
}

void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

} // namespace

bool runScript(QSqlDatabase &db, const QString &resource, QString *error)
{
    const QString text = SqlScript::readResource(resource);
    if (text.isEmpty()) {
        setError(error, QStringLiteral("cannot read %1").arg(resource));
        qCritical().noquote() << "SchemaSetup::runScript - cannot read" << resource;
        return false;
    }
    QString e;
    if (!SqlScript::exec(db, text, &e)) {
        setError(error, resource + QStringLiteral(": ") + e);
        return false;
    }
    return true;
}

bool seed(QSqlDatabase &db, const QString &country, QStringList *seedsRun, QString *error)
{
    static const QRegularExpression code(QStringLiteral("^[a-z]{2}$"));
    if (!code.match(country).hasMatch()) {
        setError(error, QStringLiteral("invalid country code '%1'").arg(country));
        return false;
    }
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM admins")) || !q.next()) {
        setError(error, q.lastError().text());
        qCritical().noquote() << "SchemaSetup::seed - SQL ERROR:" << q.lastError().text();
        return false;
    }
    QStringList scripts;
    if (q.value(0).toInt() == 0)
        scripts << QStringLiteral(":/sql/TARVODB_a.sql");
    for (const char *kind : {"inters", "holidays", "catering"}) {
        const QString path = QStringLiteral(":/sql/%1_%2.sql").arg(QLatin1String(kind), country);
        if (QFile::exists(path))
            scripts << path;
    }
    for (const QString &s : std::as_const(scripts)) {
        if (!runScript(db, s, error))
            return false;
        if (seedsRun)
            *seedsRun << s;
    }
    return true;
}

bool applyPendingMigrations(QSqlDatabase &db, QStringList *applied, QString *error)
{
    if (applied)
        applied->clear();
    const int pending = TarvoDbMigrator::pendingMigrationCount(db);
    if (pending < 0) {
        setError(error, QStringLiteral("the migration tracker cannot be prepared: ") + db.lastError().text());
        return false;
    }
    if (pending == 0)
        return true;
    // The key may not exist before the first migration has created `vars`.
    const bool haveVars = db.tables().contains(QStringLiteral("vars"));
    if (haveVars)
        setVar(db, QStringLiteral("updateDbInProgress"), 1);
    const bool ok = TarvoDbMigrator::migrate(db, applied, error);
    setVar(db, QStringLiteral("updateDbInProgress"), 0);
    return ok;
}

bool createCurrent(QSqlDatabase &db, Report *report, QString *error)
{
    Report local;
    Report &r = report ? *report : local;
    r = Report();
    if (!db.isValid()) {
        setError(error, QStringLiteral("invalid database"));
        return false;
    }
    if (!db.isOpen() && !db.open()) {
        setError(error, db.lastError().text());
        return false;
    }
    r.tablesBefore = qMax(0, tableCount(db));
    if (!applyPendingMigrations(db, &r.migrationsApplied, error))
        return false;
    r.tablesCreated = qMax(0, tableCount(db) - r.tablesBefore);
    // A database that has just been created gets the rows a new installation starts with.
    if (r.migrationsApplied.contains(QLatin1String("M20220527142836_init_TARVODB220321"))) {
        if (!seed(db, QStringLiteral("sk"), &r.seedsRun, error))
            return false;
    }
    return true;
}

bool createCurrent(QSqlDatabase &db, QString *error)
{
    return createCurrent(db, nullptr, error);
}

QStringList putSqlResources()
{
    return {QStringLiteral(":/sql/TARVODB.sql"),    QStringLiteral(":/sql/TARVODB_a.sql"),
            QStringLiteral(":/sql/TARVODB_f.sql"),  QStringLiteral(":/sql/TARVODB_t.sql"),
            QStringLiteral(":/sql/holidays_sk.sql"), QStringLiteral(":/sql/inters_sk.sql")};
}

int putSql(const QString &directory, QStringList *written)
{
    const QString dir = QDir(directory).absolutePath();
    qDebug().noquote() << "Saving SQL files into:" << dir;
    QDir().mkpath(dir);
    int failed = 0;
    int saved = 0;
    for (const QString &resource : putSqlResources()) {
        const QString name = QFileInfo(resource).fileName();
        const QString target = QDir(dir).filePath(name);
        // QFile::copy never overwrites an existing file.
        if (!QFile::copy(resource, target)) {
            qWarning().noquote() << "File" << name << "failed save to" << dir << "!";
            ++failed;
            continue;
        }
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
        ++saved;
        if (written)
            *written << target;
    }
    qDebug().noquote() << "Saved" << saved << "files.";
    return failed;
}

bool isValidSchemaName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$-]{1,64}$"));
    return re.match(name).hasMatch();
}

QString quoteIdentifier(const QString &name)
{
    return Migrations::quoteName(name);
}

} // namespace SchemaSetup
