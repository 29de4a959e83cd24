/*
 * Compares the structure of a local MySQL or MariaDB database with a target structure from the
 * account service and can bring the database up to it. doTarvoDbStructure leads the run:
 * collectDbSchema fills localSchema, getPelkoData with waitForReply fills targetSchema,
 * compareSchemas writes the script, and an update dumps the database before executeSql runs it.
 * The working flag is shared by these steps: while it is set, pelkoReply stores the answer in
 * targetSchema, otherwise it emits the answer as a signal. The target stays in memory after a run,
 * so a check followed by an update to the same version needs one request.
 */
#include "pelkotarvodb.h"

#include "builtinaddresses.h"
#include "dbbackuper.h"
#include "serverprograms.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QTimer>
#include <QUrl>
#include <QtDebug>

namespace {
// Connect option of Qt's MySQL driver. Without it the server refuses a text that holds more than
// one statement.
const char *const kMultiStatements = "CLIENT_MULTI_STATEMENTS";

// Returns a pointer into the list, which is good until that list is changed or destroyed. An empty
// name finds nothing, even if the list holds a record without a name.
template<typename T>
const T *findByName(const QList<T> &list, const QString &name)
{
    if (name.isEmpty())
        return nullptr;
    for (const T &item : list)
        if (item.name == name)
            return &item;
    return nullptr;
}

// The alias must be one that the running query gives its columns. SQL NULL comes back as an empty
// text, which is how a missing collation, rule or referenced table is stored.
QString rowText(const QSqlQuery &q, const char *alias)
{
    return q.value(QLatin1String(alias)).toString();
}

// SQL NULL and text that is no number give 0. For an index the catalogue has no position in a
// referenced key, so its position becomes 0 and DbKey::isForeign answers false.
quint32 rowNumber(const QSqlQuery &q, const char *alias)
{
    return q.value(QLatin1String(alias)).toUInt();
}

QString keyText(const DbKey &k)
{
    return QStringLiteral("%1.%2.%3").arg(k.constraint_name, k.table_name, k.column_name);
}

// The local record of a target key: the first of its text and kind (a foreign key column or not),
// else the first of its text. A foreign key and the index MySQL keeps for it share the text:
// matched by the text alone, the index met the foreign key, and a comparison of two equal
// structures dropped every such foreign key.
const DbKey *localKey(const QList<DbKey> &keys, const DbKey &target)
{
    const QString text = keyText(target);
    const DbKey *first = nullptr;
    for (const DbKey &k : keys) {
        if (keyText(k) != text)
            continue;
        if (k.isForeign() == target.isForeign())
            return &k;
        if (!first)
            first = &k;
    }
    // Fallback to a record of the other kind: if the target has a foreign key fk and the local
    // table has just the index fk on that column, the index is returned. compareSchemas then sees
    // a reference that differs and adds the constraint.
    return first;
}

// A key over two columns has two records, and each leads to the same clause over both columns.
// Adding the text once keeps the ALTER from naming a key twice, which the server refuses.
bool addOnce(QStringList &list, const QString &clause)
{
    if (list.contains(clause))
        return false;
    list << clause;
    return true;
}
} // namespace

PelkoTarvoDB::PelkoTarvoDB(QObject *parent) : QObject(parent), apiUrl(defaultApiUrl())
{
    network = new QNetworkAccessManager(this);
    // Each reply of this manager ends in pelkoReply, whichever call started it. There the working
    // flag decides what becomes of it.
    connect(network, &QNetworkAccessManager::finished, this, &PelkoTarvoDB::pelkoReply);
    connect(network, &QNetworkAccessManager::sslErrors, this, &PelkoTarvoDB::pelkoSslErrors);
}

QString PelkoTarvoDB::defaultApiUrl()
{
    QString url = BuiltinAddresses::accountServiceUrl();
    // Slashes at the end are cut because getPelkoData puts one before its own path.
    while (url.endsWith(QLatin1Char('/')))
        url.chop(1);
    return url;
}

void PelkoTarvoDB::setApiMail(const QString &mail)
{
    // The plain and the encoded form are set together; setAuthHeader uses the encoded one, so a
    // change of email alone would not reach the service.
    email = mail;
    emailBase64 = mail.toLatin1().toBase64();
}

void PelkoTarvoDB::setNetworkProxy(const QNetworkProxy &proxy)
{
    if (debugLevel)
        qDebug("PelkoTarvoDB::setNetworkProxy()");
    network->setProxy(proxy);
}

void PelkoTarvoDB::setAuthHeader(QNetworkRequest &request) const
{
    // Base64 has no colon in its alphabet, so the first colon surely ends the mail part, whatever
    // the token holds.
    request.setRawHeader("Authorization",
                         QStringLiteral("Zelpelko %1:%2").arg(QString::fromLatin1(emailBase64), token).toLatin1());
}

// ---- database access ----

bool PelkoTarvoDB::checkDatabase(QSqlDatabase &db)
{
    // An open connection is left alone, a closed one is opened with the options it carries.
    // executeSql closes the connection at its end, so code that wants to query afterwards has to
    // come through here again.
    if (!db.isValid())
        return false;
    if (db.isOpen())
        return true;
    if (!db.open())
        qWarning("PelkoTarvoDB::checkDatabase() - can not open database '%s', ERROR: %s", qPrintable(db.databaseName()),
                 qPrintable(db.lastError().text()));
    return db.isOpen();
}

// A failed query and a missing ver_db row both give an empty text. versionNumber makes 0 of it, so
// such a database still compares, as one with a different version.
QString PelkoTarvoDB::getDBVersion(QSqlDatabase &db)
{
    QSqlQuery q(db);
    if (!q.exec(QStringLiteral("SELECT value FROM vars WHERE name= 'ver_db'"))) {
        qCritical().noquote() << "PelkoTarvoDB: SQL ERROR on getDBVersion:" << q.lastError().text();
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}

bool PelkoTarvoDB::executeSql(QSqlDatabase &db, const QString &sql, bool transaction)
{
    // The connection may be open or closed on entry. After a script was run it is closed, and the
    // added connect option stays on it.
    if (sql.isEmpty()) {
        qWarning("PelkoTarvoDB::executeSql() - SQL is empty!");
        return false;
    }
    if (!db.isValid()) {
        qWarning("PelkoTarvoDB::executeSql() - Database is not valid!");
        return false;
    }
    // A script is many statements in one execution.
    if (!db.connectOptions().contains(QLatin1String(kMultiStatements))) {
        // Connect options take effect when a connection is opened, so an open one has to be closed
        // first. Options already set are kept: A=1 becomes A=1;CLIENT_MULTI_STATEMENTS.
        if (db.isOpen())
            db.close();
        const QString options = db.connectOptions();
        db.setConnectOptions(options.isEmpty() ? QString::fromLatin1(kMultiStatements)
                                               : options + QLatin1Char(';') + QLatin1String(kMultiStatements));
    }
    if (!db.isOpen() && !db.open()) {
        qCritical("PelkoTarvoDB::executeSql() - Database '%s' can not open! Error: %s", qPrintable(db.databaseName()),
                  qPrintable(db.lastError().text()));
        return false;
    }
    // True just when a transaction was asked for and has really begun; commit and rollback below
    // are tied to it. If it could not begin, the script still runs, with a warning in the log.
    const bool inTransaction = transaction && db.transaction();
    if (!inTransaction)
        qWarning("PelkoTarvoDB::executeSql() - executing SQL without transaction");

    bool ok = true;
    {
        // The query has a block of its own so that it is destroyed before the connection is closed
        // below; Qt wants no active query on a connection that closes.
        QSqlQuery q(db);
        // Every statement's result is read: a statement that fails after the first ends the
        // script with that error, not with the first statement's success.
        QSqlError error;
        if (!q.exec(sql)) {
            error = q.lastError();
        } else {
            // nextResult returns false at the end of the results and also when a later statement
            // fails. Only lastError, read after the loop, tells the two apart.
            while (q.nextResult()) {
            }
            if (q.lastError().isValid())
                error = q.lastError();
        }
        if (error.isValid()) {
            qCritical("PelkoTarvoDB::executeSql() - Error: %s", qPrintable(error.text()));
            ok = false;
            if (inTransaction && !db.rollback())
                qCritical("PelkoTarvoDB::executeSql() - rollback transaction failed!");
        } else if (inTransaction && !db.commit()) {
            qCritical("PelkoTarvoDB::executeSql() - commit transaction failed!");
            ok = false;
        }
        if (ok) {
            // Lets go of the script's result before the next statement goes over the same
            // connection.
            q.finish();
            // The warnings are logged and do not change the result. The script is committed by
            // now: if this query itself fails, the method returns false although the changes
            // stand.
            if (!q.exec(QStringLiteral("SHOW WARNINGS;"))) {
                qCritical("PelkoTarvoDB::executeSql() - SHOW WARNINGS failure!");
                ok = false;
            } else {
                while (q.next())
                    qWarning("SQL %s [%i]: %s", qPrintable(q.value(QStringLiteral("Level")).toString()),
                             q.value(QStringLiteral("Code")).toInt(), qPrintable(q.value(QStringLiteral("Message")).toString()));
            }
        }
    }
    if (db.isOpen())
        db.close();
    return ok;
}

// Gives the undotted form the service is asked with: 22.3.21 has three parts, is filled up to four
// with 00, and each part is widened to two digits, giving 22032100. An empty text stays empty.
QString PelkoTarvoDB::compactVersion(const QString &version)
{
    if (version.isEmpty())
        return version;
    // Eight characters without a dot count as compact already. Split and padded, 22032100 would
    // become 22032100000000.
    if (!version.contains(QLatin1Char('.')) && version.size() == 8)
        return version;
    QStringList parts = version.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    while (parts.size() < 4)
        parts << QStringLiteral("00");
    QString out;
    for (const QString &p : parts)
        out += p.rightJustified(2, QLatin1Char('0'));
    return out;
}

// Makes versions comparable as numbers: 22.03.21 gives 22032100. Four parts of two digits reach
// 99999999 at most and fit in 32 bits. Empty or unreadable text gives 0.
quint32 PelkoTarvoDB::versionNumber(const QString &version)
{
    bool ok = false;
    const qulonglong n = compactVersion(version).toULongLong(&ok);
    return ok && n <= 0xffffffffULL ? quint32(n) : 0;
}

QString PelkoTarvoDB::checkedVersion(const QString &version)
{
    static const QRegularExpression dotted(QStringLiteral("^[0-9]{1,2}(\\.[0-9]{1,2}){1,3}$"));
    static const QRegularExpression compact(QStringLiteral("^[0-9]{8}$"));
    QStringList parts;
    if (dotted.match(version).hasMatch()) {
        parts = version.split(QLatin1Char('.'));
    } else if (compact.match(version).hasMatch()) {
        for (int i = 0; i < 8; i += 2)
            parts << version.mid(i, 2);
        // The compact form has four places even for a version of three parts. The filler 00 is
        // taken off again, so that both ways of writing it are stored alike.
        if (parts.last() == QLatin1String("00"))
            parts.removeLast();
    } else {
        return QString();
    }
    for (QString &p : parts)
        p = p.rightJustified(2, QLatin1Char('0'));
    return parts.join(QLatin1Char('.'));
}

// ---- catalogue ----

// The schema name is a bound value of every query (the one placeholder), never text of the
// statement: a name with a quote would change it.
QString PelkoTarvoDB::catalogQuery(TarvoDbEntity kind)
{
    // The aliases are the names that collectDbSchema asks rowText for, and the same keys that the
    // record constructors read from the service's reply. An alias changed here alone would
    // silently give empty fields.
    switch (kind) {
    case TarvoDbTables:
        return QStringLiteral("SELECT TABLE_NAME name, ENGINE engine, TABLE_COLLATION collation, TABLE_COMMENT table_comment "
                              "FROM information_schema.`TABLES` WHERE table_schema=?;");
    case TarvoDbColumns:
        return QStringLiteral("SELECT TABLE_NAME table_name, COLUMN_NAME column_name, ORDINAL_POSITION ordinal, "
                              "COLUMN_DEFAULT column_default, IS_NULLABLE is_nullable, COLLATION_NAME collation, "
                              "COLUMN_TYPE column_type, COLUMN_KEY column_key, EXTRA extra, COLUMN_COMMENT column_comment "
                              "FROM information_schema.COLUMNS WHERE TABLE_SCHEMA = ?;");
    case TarvoDbKeys:
        // A LEFT JOIN, because primary and unique keys have no row in REFERENTIAL_CONSTRAINTS; an
        // inner join would lose them. The table name is part of the condition so that a rule is
        // taken from the constraint of the same table.
        return QStringLiteral("SELECT k.CONSTRAINT_NAME constraint_name, k.TABLE_NAME table_name, k.COLUMN_NAME column_name, "
                              "k.ORDINAL_POSITION ordinal, k.POSITION_IN_UNIQUE_CONSTRAINT position, "
                              "k.REFERENCED_TABLE_NAME ref_table, k.REFERENCED_COLUMN_NAME ref_column, "
                              "r.UPDATE_RULE update_rule, r.DELETE_RULE delete_rule "
                              "FROM information_schema.KEY_COLUMN_USAGE k LEFT JOIN information_schema.REFERENTIAL_CONSTRAINTS r "
                              "ON k.CONSTRAINT_SCHEMA = r.CONSTRAINT_SCHEMA AND k.CONSTRAINT_NAME = r.CONSTRAINT_NAME "
                              "AND k.TABLE_NAME = r.TABLE_NAME WHERE k.TABLE_SCHEMA = ?;");
    case TarvoDbParameters:
        return QStringLiteral("SELECT PARAMETER_NAME `name`, SPECIFIC_NAME `specific`, ORDINAL_POSITION `ordinal`, "
                              "PARAMETER_MODE `mode`, COLLATION_NAME `collation`, DTD_IDENTIFIER `identifier`, "
                              "ROUTINE_TYPE `type` FROM information_schema.`PARAMETERS` WHERE specific_schema=?;");
    case TarvoDbRoutines:
        return QStringLiteral("SELECT ROUTINE_NAME name, ROUTINE_TYPE type, DTD_IDENTIFIER identifier, "
                              "ROUTINE_DEFINITION definition FROM information_schema.`ROUTINES` WHERE routine_schema=?;");
    case TarvoDbTriggers:
        return QStringLiteral("SELECT TRIGGER_NAME name, EVENT_MANIPULATION manipulation, EVENT_OBJECT_TABLE `table`, "
                              "ACTION_TIMING timing, ACTION_STATEMENT statement FROM information_schema.`TRIGGERS` "
                              "WHERE trigger_schema=?;");
    }
    return QString();
}

bool PelkoTarvoDB::collectDbSchema(QSqlDatabase &db)
{
    const QString schema = db.databaseName();
    // The old content goes first, so after a failure partway localSchema holds what was read so
    // far. Callers must not use it when the result is false.
    localSchema.clear();
    const quint32 version = versionNumber(getDBVersion(db));
    localSchema.version = version;
    // One query object serves all the steps. Each result must be read to its end before the next
    // run, because a new statement discards the old rows.
    QSqlQuery q(db);
    auto failed = [&](const char *what) {
        qCritical("PelkoTarvoDB::collectDbSchema('%s') - collect data for %s failed! SQL Error: %s", qPrintable(schema), what,
                  qPrintable(q.lastError().text()));
        return false;
    };
    // Each catalogue query has exactly one placeholder, the schema name. A failed prepare is not
    // tested separately: exec then fails too, and its error is logged.
    auto run = [&](const QString &sql, const char *what) {
        q.prepare(sql);
        q.addBindValue(schema);
        return q.exec() || failed(what);
    };

    if (!run(catalogQuery(TarvoDbTables), "tables"))
        return false;
    while (q.next()) {
        DbTable t;
        t.version = version;
        t.name = rowText(q, "name");
        t.engine = rowText(q, "engine");
        t.collation = rowText(q, "collation");
        t.table_comment = rowText(q, "table_comment");
        localSchema.tables << t;
    }
    if (!run(catalogQuery(TarvoDbColumns), "columns"))
        return false;
    while (q.next()) {
        DbColumn c;
        c.version = version;
        c.table_name = rowText(q, "table_name");
        c.column_name = rowText(q, "column_name");
        c.ordinal = rowNumber(q, "ordinal");
        c.column_default = rowText(q, "column_default");
        c.is_nullable = rowText(q, "is_nullable") == QLatin1String("YES");
        c.collation = rowText(q, "collation");
        c.column_type = rowText(q, "column_type");
        c.column_key = rowText(q, "column_key");
        c.extra = rowText(q, "extra");
        c.column_comment = rowText(q, "column_comment");
        localSchema.columns << c;
    }
    if (!run(catalogQuery(TarvoDbKeys), "keys [KEY_COLUMN_USAGE]"))
        return false;
    // These rows cover primary, unique and foreign keys. Plain indexes are not in KEY_COLUMN_USAGE
    // and come from SHOW KEYS below.
    while (q.next()) {
        DbKey k;
        k.version = version;
        k.constraint_name = rowText(q, "constraint_name");
        k.table_name = rowText(q, "table_name");
        k.column_name = rowText(q, "column_name");
        k.ordinal = rowNumber(q, "ordinal");
        k.position = rowNumber(q, "position");
        k.ref_table = rowText(q, "ref_table");
        k.ref_column = rowText(q, "ref_column");
        k.update_rule = rowText(q, "update_rule");
        k.delete_rule = rowText(q, "delete_rule");
        localSchema.keys << k;
    }
    // The indexes of every table; the columns of primary and unique keys are there already.
    const QStringList tables = localSchema.tableNames();
    for (const QString &table : tables) {
        // The names quoted: a table name with a blank or a quote would fail the collection, or
        // add a statement of its own (the connection runs several in one text).
        if (!q.exec(QStringLiteral("SHOW KEYS IN %1.%2;").arg(sqlName(schema), sqlName(table))))
            return failed("keys");
        while (q.next()) {
            DbKey k;
            k.version = version;
            // SHOW KEYS cannot be given aliases, so the server's own column names are used here.
            k.constraint_name = rowText(q, "Key_name");
            k.table_name = rowText(q, "Table");
            k.column_name = rowText(q, "Column_name");
            k.ordinal = rowNumber(q, "Seq_in_index");
            // The comparison ignores the version. The primary key's column is already listed with
            // position 0 and no reference, so it is not added again. The index of a foreign key
            // differs from the constraint's record (position 0 against 1) and gets a record of its
            // own, which compareSchemas needs.
            if (!localSchema.keys.contains(k))
                localSchema.keys << k;
        }
    }

    if (!run(catalogQuery(TarvoDbRoutines), "routines"))
        return false;
    localSchema.routines.clear();
    // Runs parallel to localSchema.routines: the same index means the same routine in both, so
    // both must be appended together.
    QStringList routineKeys;
    while (q.next()) {
        DbRoutine r;
        r.version = version;
        r.name = rowText(q, "name");
        r.type = rowText(q, "type");
        r.identifier = rowText(q, "identifier");
        r.definition = rowText(q, "definition");
        localSchema.routines << r;
        routineKeys << r.key();
    }
    if (!run(catalogQuery(TarvoDbParameters), "parameters"))
        return false;
    while (q.next()) {
        DbParameter p;
        p.version = version;
        p.name = rowText(q, "name");
        p.specific = rowText(q, "specific");
        p.ordinal = rowNumber(q, "ordinal");
        p.mode = rowText(q, "mode");
        p.identifier = rowText(q, "identifier");
        p.type = rowText(q, "type");
        p.collation = rowText(q, "collation");
        // The kind is part of the key, so the parameters of a function f do not end up at a
        // procedure f. This is why the routines have to be read before the parameters. A parameter
        // without a matching routine is left out.
        const int i = int(routineKeys.indexOf(QStringLiteral("%1:%2").arg(p.type, p.specific)));
        if (i >= 0)
            localSchema.routines[i].parameters << p;
    }
    if (!run(catalogQuery(TarvoDbTriggers), "triggers"))
        return false;
    while (q.next()) {
        DbTrigger t;
        t.version = version;
        t.name = rowText(q, "name");
        t.manipulation = rowText(q, "manipulation");
        t.table = rowText(q, "table");
        t.timing = rowText(q, "timing");
        t.statement = rowText(q, "statement");
        localSchema.triggers << t;
    }
    // A database without a single table, routine or trigger counts as a failed collection; its
    // version does not help, as isEmpty ignores it.
    return !localSchema.isEmpty();
}

// ---- comparison ----

// Routines: created, replaced where they differ, dropped where the target has none.
static quint32 compareRoutines(const DbSchema &local, const DbSchema &target, QString &script)
{
    quint32 result = 0;
    const QString delimiter = QStringLiteral(";");
    // Begins with every local routine. Those matched in the loop are struck off, and what remains
    // at the end is dropped.
    QStringList remainingRoutines = local.routineKeys();
    for (const DbRoutine &t : target.routines) {
        const DbRoutine *l = nullptr;
        for (const DbRoutine &r : local.routines)
            if (r.key() == t.key()) {
                l = &r;
                break;
            }
        if (!l || l->type.isEmpty() || l->name.isEmpty() || l->definition.isEmpty()) {
            script += t.createSql(false) + delimiter + QStringLiteral("\n\n");
            result |= PelkoTarvoDB::CSRoutines;
            continue;
        }
        remainingRoutines.removeAll(l->key());
        // The bodies are compared without blanks and line breaks, so a different layout alone does
        // not replace a routine.
        bool equal = l->parameters.size() == t.parameters.size() && l->identifier.trimmed() == t.identifier.trimmed()
            && compactSql(l->definition) == compactSql(t.definition);
        // equal is tested before the index: with lists of different length it is already false, so
        // at(i) does not run past the end of the shorter one. Version and id are not compared,
        // since they differ between the two sources.
        for (int i = 0; equal && i < t.parameters.size(); ++i) {
            const DbParameter &a = l->parameters.at(i);
            const DbParameter &b = t.parameters.at(i);
            equal = a.name == b.name && a.specific == b.specific && a.ordinal == b.ordinal && a.mode == b.mode
                && a.identifier == b.identifier && a.type == b.type && a.collation == b.collation;
        }
        if (equal)
            continue;
        // MySQL's ALTER cannot change the body or the parameters of a routine, so it is dropped
        // and created again. The DROP must come first, as the name is still taken.
        script += QStringLiteral("DROP %1 IF EXISTS %2  %3\n").arg(l->type, keyNameSql(l->name), delimiter)
            + t.createSql(false) + delimiter + QStringLiteral("\n\n");
        result |= PelkoTarvoDB::CSRoutines;
        qDebug("%s `%s` Definition:\n%s", qPrintable(l->type), qPrintable(l->name), qPrintable(compactSql(l->definition)));
    }
    for (const QString &key : remainingRoutines) {
        // Splits "FUNCTION:name" back into its kind and its name. A key that does not give exactly
        // two parts yields no statement.
        const QStringList parts = key.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        if (parts.size() != 2)
            continue;
        script += QStringLiteral("DROP %1 IF EXISTS %2;\n").arg(parts.at(0), keyNameSql(parts.at(1)));
        result |= PelkoTarvoDB::CSRoutines;
    }
    return result;
}

// Triggers: created, replaced where they differ, dropped where the target has none.
static quint32 compareTriggers(const DbSchema &local, const DbSchema &target, QString &script)
{
    quint32 result = 0;
    QStringList remainingTriggers = local.triggerNames();
    for (const DbTrigger &t : target.triggers) {
        // Built ahead because both the missing and the differing case use it. The single arg call
        // matters: a %1 inside the trigger's body is not taken for a placeholder.
        const QString create = QStringLiteral("CREATE TRIGGER %1 %2 %3 ON %4 FOR EACH ROW\n%5;\n")
                                   .arg(keyNameSql(t.name), t.timing, t.manipulation, keyNameSql(t.table), t.statement);
        const DbTrigger *l = findByName(local.triggers, t.name);
        if (!l || l->table.isEmpty() || l->statement.isEmpty()) {
            script += QLatin1Char('\n') + create + QStringLiteral("\n\n");
            result |= PelkoTarvoDB::CSTriggers;
            continue;
        }
        remainingTriggers.removeAll(l->name);
        // A trigger counts as equal when event, table, timing and body agree, the body without
        // regard to blanks. Just then is it left untouched.
        if (l->manipulation == t.manipulation && l->table == t.table && l->timing == t.timing
            && compactSql(l->statement) == compactSql(t.statement))
            continue;
        script += QStringLiteral("\nDROP TRIGGER IF EXISTS %1;\n").arg(keyNameSql(l->name)) + create + QStringLiteral("\n\n");
        result |= PelkoTarvoDB::CSTriggers;
    }
    for (const QString &name : remainingTriggers) {
        script += QStringLiteral("\nDROP TRIGGER IF EXISTS %1;\n").arg(keyNameSql(name));
        result |= PelkoTarvoDB::CSTriggers;
    }
    return result;
}

quint32 PelkoTarvoDB::compareSchemas(QString *sqlOut) const
{
    // The script's order is fixed by what depends on what: tables, columns, dropped keys, added
    // keys, routines, triggers. The result has one bit for each kind of difference found. Nothing
    // is run here, and both schemas stay as they are.
    const DbSchema &local = localSchema;
    const DbSchema &target = targetSchema;
    QString script;
    quint32 result = local.version != target.version ? quint32(CSVersionsDifferent) : 0u;
    // createTableSql writes a new table with its columns and keys. The sections below skip the
    // tables listed here, else each column and key would be added a second time.
    QStringList createdTables;
    QMap<QString, QString> targetColumnKeys, localColumnKeys;
    // Drops and additions of keys are kept apart, so that every drop, in whichever table, stands
    // in the script before the first addition.
    QMap<QString, QStringList> alterClauses, addKeyClauses;
    // Each table gets one ALTER with its clauses joined by commas. The map is sorted, so the
    // statements come in the order of the table names.
    auto appendAlters = [&script](const QMap<QString, QStringList> &clauses) {
        for (auto it = clauses.cbegin(); it != clauses.cend(); ++it)
            script += QStringLiteral("\nALTER TABLE %1\n%2;\n").arg(keyNameSql(it.key()), it.value().join(QLatin1String(",\n")));
    };

    // Tables. A local table or column counts as present whatever its version: read from a
    // database without a version text (version 0), every one would count as missing, and the
    // script would create every table it has.
    for (const DbTable &t : target.tables) {
        const DbTable *l = findByName(local.tables, t.name);
        if (!l) {
            script += target.createTableSql(t, false, false);
            result |= CSTables;
            createdTables << t.name;
        } else if (l->engine != t.engine || l->collation != t.collation || l->table_comment != t.table_comment) {
            script += tableOptionsSql(*l, t);
            result |= CSTables;
        }
    }

    // Columns
    for (const DbColumn &t : target.columns) {
        const QString id = QStringLiteral("%1.%2").arg(t.table_name, t.column_name);
        if (!t.column_key.isEmpty())
            targetColumnKeys[id] = t.column_key;
        const DbColumn *l = nullptr;
        for (const DbColumn &c : local.columns)
            if (c.table_name == t.table_name && c.column_name == t.column_name) {
                l = &c;
                break;
            }
        // A column without a type cannot be compared, so it is treated like a missing one.
        if (!l || l->column_type.isEmpty()) {
            if (createdTables.contains(t.table_name))
                continue;
            if (debugLevel > 1)
                qDebug("PelkoTarvoDB::compareSchemas() missing column `%s` in table `%s`", qPrintable(t.column_name),
                       qPrintable(t.table_name));
            alterClauses[t.table_name] << QStringLiteral("ADD COLUMN %1").arg(t.definitionSql());
            continue;
        }
        // Local marks serve the debug text for dropped keys; the script is built from the target's
        // marks.
        if (!l->column_key.isEmpty())
            localColumnKeys[id] = l->column_key;
        // Neither the place of a column nor its key mark is compared: a column that merely stands
        // elsewhere gives no change, and keys have their own section below.
        if (l->column_default == t.column_default && l->is_nullable == t.is_nullable && l->collation == t.collation
            && l->column_type == t.column_type && l->extra == t.extra && l->column_comment == t.column_comment)
            continue;
        if (debugLevel > 1)
            qDebug("PelkoTarvoDB::compareSchemas() different column `%s` in table `%s`:\nDB:\t%s\nOstrel:\t%s",
                   qPrintable(t.column_name), qPrintable(t.table_name), qPrintable(l->definitionSql()),
                   qPrintable(t.definitionSql()));
        // CHANGE takes the old and the new name. They are the same here, as the two records were
        // matched by name; the new definition is what counts.
        alterClauses[t.table_name] << QStringLiteral("CHANGE %1 %2").arg(keyNameSql(l->column_name), t.definitionSql());
    }
    if (!alterClauses.isEmpty()) {
        result |= CSColumns;
        // Columns go into the script ahead of the keys, since a new key may use a column that is
        // added here. The map is emptied afterwards because the key section uses it again for its
        // drops.
        appendAlters(alterClauses);
        alterClauses.clear();
    }

    // Keys
    auto markOf = [](const DbSchema &schema, const QMap<QString, QString> &marks, const DbKey &k) {
        // One mark per key, that of its first column (see keyMark in dbschema.cpp).
        quint32 best = 0;
        // Starts with the record's own column, which stays if the schema has no index record for
        // this constraint. In an index over (a, b) the record of b still gets the mark of a.
        QString column = k.column_name;
        for (const DbKey &o : schema.keys)
            if (!o.isForeign() && o.table_name == k.table_name && o.constraint_name == k.constraint_name
                && (best == 0 || o.ordinal < best)) {
                best = o.ordinal;
                column = o.column_name;
            }
        return marks.value(QStringLiteral("%1.%2").arg(k.table_name, column));
    };
    auto dropKeyClause = [](const DbKey &k) {
        // keyNameSql gives an empty text for PRIMARY, so the clause is just DROP PRIMARY KEY.
        return QStringLiteral("DROP %1 %2").arg(k.constraint_name == QLatin1String("PRIMARY") ? QStringLiteral("PRIMARY KEY")
                                                                                                 : QStringLiteral("KEY"),
                                                keyNameSql(k.constraint_name));
    };
    auto dropForeignKeyClause = [](const DbKey &k) {
        return QStringLiteral("DROP FOREIGN KEY %1").arg(keyNameSql(k.constraint_name));
    };
    // A key whose target has no index records gives no clause (an "ADD " alone fails the script).
    auto addKey = [&target, &addKeyClauses](const DbKey &t, const QString &mark) {
        const QString key = target.keySql(t.table_name, t.constraint_name, mark);
        if (!key.isEmpty())
            addOnce(addKeyClauses[t.table_name], QStringLiteral("ADD %1").arg(key));
    };
    // Once per constraint, also for a differing key: the clause names all its columns.
    auto addForeignKey = [&target, &addKeyClauses](const DbKey &t) {
        addOnce(addKeyClauses[t.table_name], QStringLiteral("ADD %1").arg(target.foreignKeySql(t.table_name, t.constraint_name)));
    };
    // A copy that shrinks: each local record matched by a target record is taken out, and the rest
    // is dropped after the loop.
    QList<DbKey> remainingKeys = local.keys;
    for (const DbKey &t : target.keys) {
        if (t.table_name.isEmpty() || t.column_name.isEmpty())
            continue;
        const DbKey *l = localKey(local.keys, t);
        const QString mark = markOf(target, targetColumnKeys, t);
        if (!l || l->table_name.isEmpty() || l->column_name.isEmpty()) {
            if (createdTables.contains(t.table_name))
                continue;
            if (debugLevel > 1)
                qDebug("PelkoTarvoDB::compareSchemas() missing key [%s]: %s", qPrintable(mark), qPrintable(t.signature()));
            // Also called for a foreign key's record: it then adds the index of the same name, if
            // the target lists one, ahead of the constraint. When the index's own record comes up,
            // addOnce sees the same clause and adds nothing.
            addKey(t, mark);
            if (t.isForeign())
                addForeignKey(t);
            continue;
        }
        // Before the test for equality, because a key that merely differs is handled below. Left
        // in the list, it would be dropped once more at the end.
        remainingKeys.removeAll(*l);
        if (t == *l)
            continue;
        if (debugLevel > 1)
            qDebug("PelkoTarvoDB::compareSchemas() different key [%s] %s:\nDB:\t%s\nOstrel:\t%s", qPrintable(mark),
                   qPrintable(keyText(t)),
                   qPrintable(l->signature()), qPrintable(t.signature()));
        // The reference and the place are judged apart, so that as little as possible is rebuilt.
        // Example: the delete rule changes from RESTRICT to CASCADE. The place is the same, so the
        // index stays; the reference differs, so the constraint is dropped and added again.
        const bool sameReference = t.sameReference(*l);
        const bool samePlace = t.constraint_name == l->constraint_name && t.table_name == l->table_name
            && t.column_name == l->column_name && t.ordinal == l->ordinal;
        const bool localForeign = l->position != 0;
        if (!sameReference && localForeign && !l->ref_table.isEmpty() && !l->ref_column.isEmpty())
            addOnce(alterClauses[t.table_name], dropForeignKeyClause(*l));
        // A changed ordinal means another column order, and an index cannot be reordered in place.
        // It is dropped whole and added whole, once for all its columns.
        if (!samePlace) {
            addOnce(alterClauses[t.table_name], dropKeyClause(*l));
            addKey(t, mark);
        }
        if (!sameReference && t.isForeign())
            addForeignKey(t);
    }
    for (const DbKey &l : remainingKeys) {
        if (debugLevel > 1)
            qDebug("PelkoTarvoDB::compareSchemas() local key for DROP [%s]: '%s'",
                   qPrintable(localColumnKeys.value(QStringLiteral("%1.%2").arg(l.table_name, l.column_name))),
                   qPrintable(l.signature()));
        // A foreign key's index is a record of its own: dropped by it, when the target lacks the
        // index too. Dropped with every foreign key, an index the target keeps would be lost.
        addOnce(alterClauses[l.table_name], l.isForeign() ? dropForeignKeyClause(l) : dropKeyClause(l));
    }
    if (!alterClauses.isEmpty() || !addKeyClauses.isEmpty()) {
        result |= CSKeys;
        // Two separate rounds of ALTER: a key that is replaced keeps its name, and that name must
        // be free before the key is added again.
        appendAlters(alterClauses);
        appendAlters(addKeyClauses);
    }

    result |= compareRoutines(local, target, script);
    // Triggers come last, as the tables and columns they name have to exist by then.
    result |= compareTriggers(local, target, script);

    if (sqlOut)
        *sqlOut = script;
    return result;
}

// ---- the service ----

void PelkoTarvoDB::getPelkoData(const QString &version, const QString &type)
{
    if (debugLevel)
        qDebug().noquote() << "PelkoTarvoDB::getPelkoData(" << version << type << ")";
    // In a run the old target is dropped before the checks below. If one of them ends the call
    // without a request, the target is empty and doTarvoDbStructure reports the failure instead of
    // comparing with old data.
    if (working)
        targetSchema.clear();
    if (type.isEmpty()) {
        qWarning(" PelkoTarvoDB::getPelkoData() type is empty - aborting!");
        return;
    }
    if (!hasAuthData()) {
        qWarning(" PelkoTarvoDB::getPelkoData() DATA for authentification is missing - aborting!");
        return;
    }
    QString sent = version;
    quint32 number = 0;
    bool whole = false;
    // A plain number is sent as it is. Anything else is split at the colons and each dotted piece
    // made compact: 21.1:22.03.21 is sent as 21010000:22032100, and the target's version is the
    // last piece, 22032100.
    const qulonglong n = version.toULongLong(&whole);
    if (whole && n <= 0xffffffffULL) {
        number = quint32(n);
    } else {
        QStringList pieces = version.split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (QString &p : pieces)
            if (p.contains(QLatin1Char('.')))
                p = compactVersion(p);
        number = pieces.isEmpty() ? 0 : pieces.last().toUInt();
        sent = pieces.join(QLatin1Char(':'));
    }
    if (sent.isEmpty()) {
        qWarning(" PelkoTarvoDB::getPelkoData() version is empty - aborting!");
        return;
    }
    // readTargetSchema does not set the schema's version, so it is set here, before the request,
    // and must outlive the reading of the reply.
    if (working)
        targetSchema.version = number;
    const QUrl url(QStringLiteral("%1/tarvodb/%2/%3").arg(apiUrl, type, sent));
    QNetworkRequest request(url);
    if (!caFile.isEmpty()) {
        QSslConfiguration config = request.sslConfiguration();
        // The certificates from the file are added to those already in the configuration; they do
        // not replace them.
        config.addCaCertificates(QSslCertificate::fromPath(caFile));
        request.setSslConfiguration(config);
    }
    setAuthHeader(request);
    // waitForReply looks at this flag. The early returns above do not set it, so after them there
    // is nothing to wait for.
    requestPending = true;
    m_pending = network->get(request);
}

// Just writes the errors to the log. ignoreSslErrors is not called, so Qt goes on to fail the
// request and pelkoReply gets it as an error.
void PelkoTarvoDB::pelkoSslErrors(QNetworkReply *reply, const QList<QSslError> &errors)
{
    qWarning("PelkoTarvoDB - SSL error(s) for '%s':", qPrintable(reply->url().toString()));
    for (const QSslError &e : errors)
        qWarning("%s", qPrintable(e.errorString()));
}

void PelkoTarvoDB::pelkoReply(QNetworkReply *reply)
{
    // A finished reply must not be aborted by waitForReply, and it is deleted soon after.
    if (reply == m_pending)
        m_pending = nullptr;
    if (debugLevel)
        qDebug("PelkoTarvoDB::pelkoReply()");
    if (debugLevel > 1)
        qDebug().noquote() << "URL:" << reply->url().toString();
    const bool failed = reply->error() != QNetworkReply::NoError;
    if (failed)
        qWarning("PelkoTarvoDB: network reply ERROR: %s", qPrintable(reply->errorString()));
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (debugLevel)
        qDebug() << "PelkoAPI: statusCode:" << status;
    // Every way out of this method goes through done: a flag left set would keep waitForReply
    // waiting until its time is up. deleteLater is needed because the reply is still being handled
    // when this runs.
    auto done = [this, reply]() {
        requestPending = false;
        reply->deleteLater();
    };
    // No HTTP answer came at all, so there is nothing to read. An answer with an error status goes
    // on, because its body can hold err and err_msg.
    if (status == 0 && failed)
        return done();
    const QStringList parts = reply->url().path(QUrl::FullyDecoded).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    if (debugLevel > 1)
        qDebug() << "PelkoAPI: pathParts:" << parts;
    // Expects a base address with one path segment: base/tarvodb/all/22032100 splits into four
    // parts with tarvodb at index 1. With a deeper or an empty base path the reply is turned away
    // here.
    if (parts.size() < 4 || parts.at(1) != QLatin1String("tarvodb")) {
        qWarning("PelkoTarvoDB::pelkoReply- no condition for '%s' reply!",
                 qPrintable(parts.size() < 2 ? QStringLiteral("?") : parts.at(1)));
        return done();
    }
    QVariantHash info;
    info.insert(QStringLiteral("status"), status);
    info.insert(QStringLiteral("type"), parts.at(2));
    info.insert(QStringLiteral("version"), parts.at(3));
    const QByteArray body = reply->readAll();
    if (debugLevel > 2)
        qDebug() << "bytes:" << body;
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(body, &parseError);
    // A body that is not a JSON object gives an empty envelope, and the lookups below then yield 0
    // or empty values.
    const QVariantMap envelope = doc.isObject() ? doc.object().toVariantMap() : QVariantMap();
    const int err = envelope.value(QStringLiteral("err")).toInt();
    info.insert(QStringLiteral("err"), err);
    info.insert(QStringLiteral("overall"), envelope.value(QStringLiteral("overallResult")));
    info.insert(QStringLiteral("api_ver"), envelope.value(QStringLiteral("ver")));
    if (err != 0) {
        info.insert(QStringLiteral("err_msg"), envelope.value(QStringLiteral("err_msg")));
        if (debugLevel)
            qWarning("Pelko Reply ERROR [%i]: %s", err, qPrintable(envelope.value(QStringLiteral("err_msg")).toString()));
    }
    if (parseError.error != QJsonParseError::NoError) {
        qCritical("PelkoTarvoDB::pelkoReply - JSON parse error for '%s' reply: %s", qPrintable(parts.at(1)),
                  qPrintable(parseError.errorString()));
        // No signal is sent for an unreadable body. In a run the target stays empty, and
        // doTarvoDbStructure reports that.
        return done();
    }
    const QVariant data = envelope.value(QStringLiteral("data"));
    info.insert(QStringLiteral("data_type"), data.isValid() ? QString::fromLatin1(data.typeName()) : QString());
    if (!working) {
        QVariantHash hash;
        const QVariantMap map = data.toMap();
        // If data is something other than an object, the signal still goes out, with an empty
        // hash; the receiver can tell the case by data_type in info.
        if (data.typeId() == QMetaType::QVariantMap)
            for (auto it = map.cbegin(); it != map.cend(); ++it)
                hash.insert(it.key(), it.value());
        emit tarvodbResponse(info, hash);
    } else {
        readTargetSchema(data);
    }
    done();
}

void PelkoTarvoDB::readTargetSchema(const QVariant &data)
{
    // A missing part or one of the wrong type counts as an empty list. The records are appended,
    // so this relies on getPelkoData having cleared the target before.
    const QVariantMap map = data.typeId() == QMetaType::QVariantMap ? data.toMap() : QVariantMap();
    auto list = [&map](const char *key) {
        const QVariant v = map.value(QLatin1String(key));
        return v.typeId() == QMetaType::QVariantList ? v.toList() : QVariantList();
    };
    for (const QVariant &v : list("tables"))
        targetSchema.tables << DbTable(v.toMap());
    for (const QVariant &v : list("columns"))
        targetSchema.columns << DbColumn(v.toMap());
    for (const QVariant &v : list("keys"))
        targetSchema.keys << DbKey(v.toMap());
    targetSchema.routines.clear();
    QStringList routineKeys;
    for (const QVariant &v : list("routines")) {
        targetSchema.routines << DbRoutine(v.toMap());
        // Same index in both lists, as in collectDbSchema. The parameters are read after the
        // routines because they are looked up here.
        routineKeys << targetSchema.routines.last().key();
    }
    for (const QVariant &v : list("parameters")) {
        const DbParameter p(v.toMap());
        const int i = int(routineKeys.indexOf(QStringLiteral("%1:%2").arg(p.type, p.specific)));
        if (i >= 0)
            targetSchema.routines[i].parameters << p;
    }
    for (const QVariant &v : list("triggers"))
        targetSchema.triggers << DbTrigger(v.toMap());
    // The script writes these names and words into statements: a structure with one that is not
    // of the plain form is refused whole.
    const QString unsafe = targetSchema.firstUnsafeValue();
    if (!unsafe.isEmpty()) {
        qWarning("PelkoTarvoDB::pelkoReply - refused: the structure holds the name or word '%s'", qPrintable(unsafe));
        // The version is carried over the clearing. The schema is empty nonetheless, so the run
        // ends with CSOstrelError.
        const quint32 version = targetSchema.version;
        targetSchema.clear();
        targetSchema.version = version;
    }
}

bool PelkoTarvoDB::waitForReply()
{
    // True means that nothing is pending, not that the target was filled: the reply may have been
    // an error, or no request was sent. The caller has to look at targetSchema itself.
    if (!requestPending)
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    // pelkoReply is connected directly and runs during the signal; the queued quit arrives after
    // it, so the flag is already up to date when the loop ends.
    connect(network, &QNetworkAccessManager::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
    timer.start(replyTimeoutMs);
    // After each wake-up both conditions are tested again. The timer fires once and is then no
    // longer active, which ends the waiting.
    while (requestPending && timer.isActive())
        loop.exec();
    if (!requestPending)
        return true;
    qWarning("PelkoTarvoDB::doTarvoDbStructure() - no answer from Ostrel within %d s", replyTimeoutMs / 1000);
    if (m_pending)
        m_pending->abort(); // finishes the reply: its handling clears the pending flag
    // Cleared here as well, in case there was no reply to abort; otherwise the next wait would
    // begin with a stale flag.
    requestPending = false;
    return false;
}

// ---- check and update ----

bool PelkoTarvoDB::backupDatabase(QSqlDatabase &db, QString *file)
{
    // Without a folder there is no dump, and without a dump doTarvoDbStructure does not run the
    // script.
    if (backupFolder.isEmpty()) {
        qCritical("PelkoTarvoDB::doTarvoDbStructure() - no folder for the backup before the update!");
        return false;
    }
    DBBackuper backuper;
    backuper.program = ServerPrograms::dumpProgram();
    backuper.outPath = backupFolder;
    backuper.dbName = db.databaseName();
    backuper.user = db.userName();
    backuper.password = db.password();
    backuper.host = db.hostName();
    // Qt gives -1 for a port that was not set; the backup gets 0 instead.
    backuper.port = db.port() > 0 ? db.port() : 0;
    // The dump must reach the same server as the connection, so the socket is taken from its
    // options: UNIX_SOCKET=/run/my.sock;A=1 gives /run/my.sock. Without the option the capture is
    // empty.
    static const QRegularExpression socketOption(QStringLiteral("UNIX_SOCKET=([^;]*)"));
    backuper.socket = socketOption.match(db.connectOptions()).captured(1);
    backuper.recordLastBackup = false;
    // mysqldump leaves out stored routines unless told otherwise, and the script may drop them.
    // --single-transaction gives a consistent state of InnoDB tables without locking them.
    backuper.setOptions(QStringLiteral("--single-transaction --routines --triggers"));
    bool finished = false, success = false;
    QString result;
    QEventLoop loop;
    connect(&backuper, &DBBackuper::backupFinished, &loop, [&](bool ok, const QString &text) {
        finished = true;
        success = ok;
        result = text;
        loop.quit();
    });
    backuper.doBackup();
    // The backup may already report its end inside doBackup. A quit before exec has no effect, so
    // without this test the loop would wait for a signal that has already come.
    if (!finished)
        loop.exec();
    if (success) {
        *file = result;
        qInfo("PelkoTarvoDB::doTarvoDbStructure() - database dumped to '%s'", qPrintable(result));
    }
    else
        qCritical("PelkoTarvoDB::doTarvoDbStructure() - backup before the update failed: %s", qPrintable(result));
    return success;
}

// Compares and hands out the script through the sqlScript signal; the script is not run. Unlike an
// update, it also accepts a version that checkedVersion refuses, such as a range.
quint32 PelkoTarvoDB::checkTarvoDbStructure(QSqlDatabase &db, const QString &version, bool force)
{
    return doTarvoDbStructure(db, version, false, force);
}

quint32 PelkoTarvoDB::updateTarvoDbStructure(QSqlDatabase &db, const QString &version, bool force)
{
    return doTarvoDbStructure(db, version, true, force);
}

quint32 PelkoTarvoDB::doTarvoDbStructure(QSqlDatabase &db, const QString &version, bool update, bool force)
{
    // The result is a set of bits. The early returns hand back one error code alone and send no
    // sqlScript signal; from the comparison on, the flags are added together and the signal goes
    // out.
    if (!checkDatabase(db))
        return CSDatabaseError;
    if (update && version.isEmpty()) {
        qWarning("PelkoTarvoDB::doTarvoDbStructure() - version can not be empty!");
        return CSVersionError;
    }
    // The version an update stores: one version, written in its dotted form.
    const QString stored = checkedVersion(version);
    if (update && stored.isEmpty()) {
        qWarning("PelkoTarvoDB::doTarvoDbStructure() - '%s' is not one version (like 22.03.21)!", qPrintable(version));
        return CSVersionError;
    }
    // Waiting for the reply and for the dump runs event loops, in which a click can call this
    // method again. The second call is turned away, as both would share localSchema and
    // targetSchema.
    if (working) {
        qWarning("PelkoTarvoDB::doTarvoDbStructure() - already working!");
        return CSAlreadyWorking;
    }
    // From here on every return has to reset the flag, or each later run would end with
    // CSAlreadyWorking.
    working = true;
    if (!collectDbSchema(db)) {
        qWarning("PelkoTarvoDB::doTarvoDbStructure() - collect DB schema failed!");
        working = false;
        return CSCollectError;
    }
    // A target that is already loaded is used again if the version is the same text. 22.03.21
    // after 22032100 is fetched anew, although both mean the same version.
    if (force || version != targetVersion || targetSchema.isEmpty()) {
        getPelkoData(version, QStringLiteral("all"));
        // After a timeout the target is emptied, so that nothing half filled is compared.
        if (!waitForReply())
            targetSchema.clear();
        targetVersion = version;
        if (targetSchema.isEmpty()) {
            qWarning("PelkoTarvoDB::doTarvoDbStructure() - data from Ostrel missing!");
            working = false;
            return CSOstrelError;
        }
    }
    QString script;
    quint32 result = compareSchemas(&script);
    // The version as an escaped literal: the typed text never changes the statement.
    if (result != 0 && (result & CSVersionsDifferent))
        script += QStringLiteral("\n\nUPDATE `vars` SET `value` = %1 WHERE `name` = 'ver_db';\n")
                      .arg(sqlLiteral(stored.isEmpty() ? version : stored));
    if (result != 0 && update && !script.isEmpty()) {
        // No confirmUpdate function counts as a no. The function gets the complete script,
        // including the version's UPDATE.
        if (!confirmUpdate || !confirmUpdate(script)) {
            qWarning("PelkoTarvoDB::doTarvoDbStructure() - update not confirmed, nothing changed");
        } else {
            QString dump;
            // The order is the rule here: connection, then dump, then script. If the dump fails,
            // the script is not run and the result still gets CSUpdateError.
            const bool dumped = checkDatabase(db) && backupDatabase(db, &dump);
            const bool ok = dumped && executeSql(db, script, true);
            // Statements that change the structure are not undone by a rollback: the dump is the way back.
            if (dumped && !ok)
                qCritical("PelkoTarvoDB::doTarvoDbStructure() - the update failed; the database as it was before is in '%s'",
                          qPrintable(dump));
            result |= ok ? CSUpdateOK : CSUpdateError;
            if (debugLevel)
                qDebug("PelkoTarvoDB::doTarvoDbStructure(%s) - update DB %s", qPrintable(db.databaseName()),
                       ok ? "SUCCESS" : "FAILED!");
        }
    }
    // Sent even if nothing differs, then with an empty script. working is still set, so a directly
    // connected slot that starts a new run gets CSAlreadyWorking.
    emit sqlScript(result, script);
    working = false;
    return result;
}

QString PelkoTarvoDB::resultNames(quint32 result)
{
    const QMetaEnum e = QMetaEnum::fromType<CompareResult>();
    // valueToKeys puts | between the names, so a result with the bits of CSTables and CSKeys gives
    // both names in one text.
    return QString::fromLatin1(e.valueToKeys(int(result)));
}
