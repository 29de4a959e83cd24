/*
 * Reads table, column, key, routine and trigger records out of variant maps and turns them into
 * MySQL DDL text. The records are flat: a column or key names its table, and the DbSchema methods
 * gather what belongs together by comparing those names on each call. Names go into the SQL
 * through sqlName and free texts through sqlLiteral, while engines and collations are written
 * bare, so a schema from outside has to go through firstUnsafeValue before its text is used. No
 * function here talks to a server, and a finished schema is changed here by DbSchema::clear alone.
 */
#include "dbschema.h"

#include <QRegularExpression>
#include <QSet>

namespace {
// A missing key and a null value both come back as an empty text, so a record with gaps still
// builds and its gaps look like empty fields.
QString text(const QVariantMap &m, const char *key)
{
    return m.value(QLatin1String(key)).toString();
}

// A missing key, a text that is no number and a value above 4294967295 all give 0. Without the
// range test 4294967297 would be cut to its low 32 bits and pass as 1. For DbKey::position, 0
// carries a meaning: the record is not a foreign key column.
quint32 number(const QVariantMap &m, const char *key)
{
    bool ok = false;
    const qulonglong n = m.value(QLatin1String(key)).toULongLong(&ok);
    return ok && n <= 0xffffffffULL ? quint32(n) : 0;
}

// MySQL takes a foreign key without a rule as NO ACTION. Comparison and SQL both go through here,
// so an empty rule on one side and NO ACTION on the other count as equal.
QString ruleOrNoAction(const QString &rule)
{
    return rule.isEmpty() ? QStringLiteral("NO ACTION") : rule;
}

// An empty text passes, unlike in isSafeName: a column of a number type has no collation, and that
// is no error.
bool isWord(const QString &value)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_]*$"));
    return re.match(value).hasMatch();
}

// The match is exact, case included: "cascade" does not pass for CASCADE. An empty value passes
// just where the list holds "".
bool oneOf(const QString &value, std::initializer_list<const char *> allowed)
{
    for (const char *a : allowed)
        if (value == QLatin1String(a))
            return true;
    return false;
}

// The default as the catalogue writes it: NULL, a quoted literal or an expression
// (current_timestamp(), curdate()) go in as they are; any other text, numbers too, is quoted.
// MariaDB's catalogue quotes literals itself: quoted once more, a text default would break the
// statement and an expression would become a text the column refuses.
QString defaultValueSql(const QString &value)
{
    // The anchors make each alternative cover the whole value. So b'0', 'abc' and curdate() stay
    // as they are, while 0 becomes '0' and it's becomes 'it''s'. The object is static because
    // compiling the pattern for every column would be wasted work.
    static const QRegularExpression asIs(QStringLiteral(
        "^(NULL|'([^'\\\\]|''|\\\\.)*'|[bBxX]'[0-9A-Fa-f]*'|"
        "[A-Za-z_][A-Za-z0-9_]*\\([^;]*\\)|CURRENT_TIMESTAMP|CURRENT_DATE|CURRENT_TIME|LOCALTIME|LOCALTIMESTAMP)$"),
        QRegularExpression::CaseInsensitiveOption);
    return asIs.match(value).hasMatch() ? value : sqlLiteral(value);
}

// The kind mark of a key: that of the column at its first place. One mark per key: the marks of
// its columns may differ (a later column unique on its own), and two ADD clauses of one name
// fail the script.
QString keyMark(const DbSchema &schema, const QString &table, const QString &constraint,
                const QMap<QString, QString> &columnKeys, bool qualified)
{
    const DbKey *first = nullptr;
    // The list need not be in key order: the record with the smallest ordinal wins. Foreign key
    // records are passed over, as they can share the index's name but carry no kind of their own.
    for (const DbKey &k : schema.keys)
        if (!k.isForeign() && k.table_name == table && k.constraint_name == constraint && (!first || k.ordinal < first->ordinal))
            first = &k;
    if (!first)
        return QString();
    // The map is keyed "table.column" when qualified and by the bare column otherwise, so the flag
    // must fit the map the caller built. A column without a mark gives an empty text, which
    // keysSql writes as a plain KEY.
    return columnKeys.value(qualified ? QStringLiteral("%1.%2").arg(table, first->column_name) : first->column_name);
}
} // namespace

DbTable::DbTable(const QVariantMap &m)
    : tab_id(number(m, "tab_id")), version(number(m, "version")), name(text(m, "name")), engine(text(m, "engine")),
      collation(text(m, "collation")), table_comment(text(m, "table_comment"))
{
}

// Just the exact word YES makes a column nullable; a missing is_nullable key therefore gives NOT
// NULL.
DbColumn::DbColumn(const QVariantMap &m)
    : col_id(number(m, "col_id")), version(number(m, "version")), table_name(text(m, "table_name")),
      column_name(text(m, "column_name")), ordinal(number(m, "ordinal")),
      is_nullable(text(m, "is_nullable") == QLatin1String("YES")), collation(text(m, "collation")),
      column_type(text(m, "column_type")), column_key(text(m, "column_key")), extra(text(m, "extra")),
      column_comment(text(m, "column_comment"))
{
    // A null default is kept as the word NULL, so that definitionSql can write DEFAULT NULL for a
    // nullable column and leave the clause out for a NOT NULL one.
    const QVariant d = m.value(QStringLiteral("column_default"));
    column_default = d.isNull() ? QStringLiteral("NULL") : d.toString();
}

DbKey::DbKey(const QVariantMap &m)
    : key_id(number(m, "key_id")), version(number(m, "version")), constraint_name(text(m, "constraint_name")),
      table_name(text(m, "table_name")), column_name(text(m, "column_name")), ordinal(number(m, "ordinal")),
      position(number(m, "position")), ref_table(text(m, "ref_table")), ref_column(text(m, "ref_column")),
      update_rule(text(m, "update_rule")), delete_rule(text(m, "delete_rule"))
{
}

// type and specific describe the routine the parameter belongs to, not the parameter: joined as
// "type:specific" they are matched against DbRoutine::key. The data type is in identifier.
DbParameter::DbParameter(const QVariantMap &m)
    : par_id(number(m, "par_id")), version(number(m, "version")), name(text(m, "name")), specific(text(m, "specific")),
      ordinal(number(m, "ordinal")), mode(text(m, "mode")), identifier(text(m, "identifier")), type(text(m, "type")),
      collation(text(m, "collation"))
{
}

// The parameters list stays empty here. Whoever reads the records adds the parameters afterwards,
// and createSql needs them in place.
DbRoutine::DbRoutine(const QVariantMap &m)
    : rout_id(number(m, "rout_id")), version(number(m, "version")), name(text(m, "name")), type(text(m, "type")),
      identifier(text(m, "identifier")), definition(text(m, "definition"))
{
}

DbTrigger::DbTrigger(const QVariantMap &m)
    : trig_id(number(m, "trig_id")), version(number(m, "version")), name(text(m, "name")),
      manipulation(text(m, "manipulation")), table(text(m, "table")), timing(text(m, "timing")),
      statement(text(m, "statement"))
{
}

// Builds the text used after ADD COLUMN, after CHANGE with the old name, and as a line of CREATE
// TABLE. A NOT NULL column n of type int(11) with default 0 gives the quoted name, then int(11)
// NOT NULL DEFAULT '0'.
QString DbColumn::definitionSql() const
{
    const QString nullPart = is_nullable ? QStringLiteral("NULL") : QStringLiteral("NOT NULL");
    QString defaultPart;
    // A column that may not hold NULL gets no DEFAULT NULL (the server refuses it).
    if (!column_default.isEmpty() && !(column_default == QLatin1String("NULL") && !is_nullable))
        defaultPart = QStringLiteral("DEFAULT %1 ").arg(defaultValueSql(column_default));
    // An escaped literal: the service's comment never ends it.
    const QString commentPart = column_comment.isEmpty() ? QString() : QStringLiteral(" COMMENT %1").arg(sqlLiteral(column_comment));
    // With its collation: a changed column would take the table's default one, and the
    // difference would stay after every update.
    const QString type = collation.isEmpty() ? column_type : QStringLiteral("%1 COLLATE %2").arg(column_type, collation);
    // One arg call fills all six places in a single pass. With chained calls a %1 inside a default
    // or a comment would be taken for a placeholder.
    return QStringLiteral("%1 %2 %3 %4%5%6").arg(sqlName(column_name), type, nullPart, defaultPart, extra.toUpper(), commentPart);
}

// key_id and version are left out on purpose of the comparison: a record read from the local
// catalogue has no key_id and may have another version, yet must equal its target. collectDbSchema
// (contains) and compareSchemas (removeAll) depend on this.
bool DbKey::operator==(const DbKey &o) const
{
    return constraint_name == o.constraint_name && table_name == o.table_name && column_name == o.column_name
        && ordinal == o.ordinal && position == o.position && ref_table == o.ref_table && ref_column == o.ref_column
        && ruleOrNoAction(update_rule) == ruleOrNoAction(o.update_rule)
        && ruleOrNoAction(delete_rule) == ruleOrNoAction(o.delete_rule);
}

// Table and column of the key itself are not compared, since compareSchemas calls this on two
// records already matched by them. A difference here means that the constraint has to be dropped
// and added again.
bool DbKey::sameReference(const DbKey &o) const
{
    return constraint_name == o.constraint_name && ref_table == o.ref_table && ref_column == o.ref_column
        && ruleOrNoAction(update_rule) == ruleOrNoAction(o.update_rule)
        && ruleOrNoAction(delete_rule) == ruleOrNoAction(o.delete_rule);
}

// Holds the version and the rules as stored, so two keys that are equal by operator== can still
// have different signatures. Use it for showing a key, not for comparing.
QString DbKey::signature() const
{
    return QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8|%9|%10")
        .arg(QString::number(version), constraint_name, table_name, column_name, QString::number(ordinal),
             QString::number(position), ref_table, ref_column, update_rule)
        .arg(delete_rule);
}

// Covers the one column of this record. A constraint over several columns must go through
// DbSchema::foreignKeySql, which gathers them. Without a constraint name the prefix is left out
// and the server picks a name.
QString DbKey::foreignKeySql() const
{
    const QString prefix = constraint_name.isEmpty() ? QString() : QStringLiteral("CONSTRAINT %1 ").arg(sqlName(constraint_name));
    return prefix
        + QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3) ON DELETE %4 ON UPDATE %5")
              .arg(sqlName(column_name), sqlName(ref_table), sqlName(ref_column), ruleOrNoAction(delete_rule),
                   ruleOrNoAction(update_rule));
}

QString DbRoutine::createSql(bool ifNotExists) const
{
    QStringList params;
    for (const DbParameter &p : parameters) {
        // Ordinal 0 is how the catalogue lists a function's return value. It is no parameter, and
        // its type goes into the RETURNS part below.
        if (p.ordinal == 0)
            continue;
        // type is the routine's kind here. MySQL accepts IN, OUT and INOUT for procedures but not
        // in a function's parameter list, so the mode is left out for functions.
        if (p.type == QLatin1String("FUNCTION"))
            params << QStringLiteral("%1 %2").arg(sqlName(p.name), p.identifier);
        else
            params << QStringLiteral("%1 %2 %3").arg(p.mode, sqlName(p.name), p.identifier);
    }
    QString sql = QStringLiteral("CREATE %1 %2 %3 (").arg(type, ifNotExists ? QStringLiteral("IF NOT EXISTS") : QString(), sqlName(name))
        + params.join(QLatin1String(", ")) + QLatin1Char(')');
    if (type == QLatin1String("FUNCTION"))
        sql += QStringLiteral(" RETURNS %1").arg(identifier);
    // The text ends with the body and has no delimiter; the caller adds it. Parameters were
    // written in list order, so the list has to be in ordinal order.
    return sql + QLatin1Char('\n') + definition;
}

// The version goes back to 0 too; a caller that still needs it must save it first, as
// readTargetSchema does.
void DbSchema::clear()
{
    version = 0;
    tables.clear();
    columns.clear();
    keys.clear();
    routines.clear();
    triggers.clear();
}

// The version does not count: a schema that has a version but no records is empty.
// doTarvoDbStructure relies on this to notice a reply that was missing or refused.
bool DbSchema::isEmpty() const
{
    return tables.isEmpty() && columns.isEmpty() && keys.isEmpty() && routines.isEmpty() && triggers.isEmpty();
}

QStringList DbSchema::tableNames() const
{
    QStringList names;
    for (const DbTable &t : tables)
        names << t.name;
    return names;
}

// The kind is part of the key because MySQL lets a function and a procedure have the same name.
QStringList DbSchema::routineKeys() const
{
    QStringList list;
    for (const DbRoutine &r : routines)
        list << r.key();
    return list;
}

QStringList DbSchema::triggerNames() const
{
    QStringList names;
    for (const DbTrigger &t : triggers)
        names << t.name;
    return names;
}

QString DbSchema::keySql(const QString &tableName, const QString &constraintName, const QString &columnKey) const
{
    QStringList cols;
    for (const DbKey &k : keys)
        if (!k.isForeign() && k.table_name == tableName && k.constraint_name == constraintName)
            cols << keyNameSql(k.column_name);
    // An empty result tells the caller that this constraint has no index records, and no ADD
    // clause may be built from it.
    if (cols.isEmpty())
        return QString();
    // Both the name and the mark must agree before the clause becomes PRIMARY KEY. In that case
    // the name is left out, as MySQL's primary key takes none.
    const bool primary = columnKey == QLatin1String("PRI") && constraintName == QLatin1String("PRIMARY");
    const QString kind = primary ? QStringLiteral("PRIMARY KEY")
                                 : columnKey == QLatin1String("UNI") ? QStringLiteral("UNIQUE KEY") : QStringLiteral("KEY");
    return QStringLiteral("%1 %2 (%3)").arg(kind, primary ? QString() : keyNameSql(constraintName), cols.join(QLatin1String(", ")));
}

QString DbSchema::foreignKeySql(const QString &tableName, const QString &constraintName) const
{
    const DbKey *first = nullptr;
    QStringList cols, refs;
    for (const DbKey &k : keys) {
        if (!k.isForeign() || k.table_name != tableName || k.constraint_name != constraintName)
            continue;
        // The first record speaks for the whole constraint: the referenced table and both rules
        // are the same for each of its columns.
        if (!first)
            first = &k;
        // cols and refs grow in step, so the n-th column refers to the n-th referenced column.
        // Filling one without the other would pair the wrong columns.
        cols << sqlName(k.column_name);
        refs << sqlName(k.ref_column);
    }
    if (!first)
        return QString();
    // A key of one column is its record's own clause.
    if (cols.size() == 1)
        return first->foreignKeySql();
    const QString prefix = constraintName.isEmpty() ? QString() : QStringLiteral("CONSTRAINT %1 ").arg(sqlName(constraintName));
    return prefix
        + QStringLiteral("FOREIGN KEY (%1) REFERENCES %2 (%3) ON DELETE %4 ON UPDATE %5")
              .arg(cols.join(QLatin1String(", ")), sqlName(first->ref_table), refs.join(QLatin1String(", ")),
                   ruleOrNoAction(first->delete_rule), ruleOrNoAction(first->update_rule));
}

QStringList DbSchema::keysSql(const QString &tableName, const QMap<QString, QString> &columnKeys, bool qualified) const
{
    const QString indent = qualified ? QString() : QStringLiteral("  ");
    // Records with the same heading fall into one group and become one line: (PRIMARY, id), (ix,
    // a), (ix, b) give KEY ix (a, b) and PRIMARY KEY (id). The map sorts by heading, so the order
    // of the lines does not depend on which key comes first in the list.
    QMap<QString, QStringList> groups;
    QStringList foreign, foreignNames;
    for (const DbKey &k : keys) {
        if (k.table_name != tableName)
            continue;
        // A foreign key is one clause over all its columns; its index, a record of its own
        // under the same name, gives the KEY line (the column added for both would stand twice).
        if (k.isForeign()) {
            if (!foreignNames.contains(k.constraint_name)) {
                foreignNames << k.constraint_name;
                foreign << indent + foreignKeySql(tableName, k.constraint_name);
            }
            continue;
        }
        const QString mark = keyMark(*this, tableName, k.constraint_name, columnKeys, qualified);
        QString heading;
        if (k.constraint_name == QLatin1String("PRIMARY") && mark == QLatin1String("PRI")) {
            heading = QStringLiteral("PRIMARY KEY");
        } else {
            heading = mark == QLatin1String("UNI") ? QStringLiteral("UNIQUE KEY") : QStringLiteral("KEY");
            if (!k.constraint_name.isEmpty())
                heading += QStringLiteral(" %1").arg(keyNameSql(k.constraint_name));
        }
        groups[heading] << keyNameSql(k.column_name);
    }
    QStringList lines;
    for (auto it = groups.cbegin(); it != groups.cend(); ++it)
        lines << indent + QStringLiteral("%1 (%2)").arg(it.key(), it.value().join(QLatin1String(", ")));
    // The foreign keys come after the index lines, so the indexes they use are already named in
    // the same statement.
    return lines + foreign;
}

QString DbSchema::createTableSql(const DbTable &table, bool withDrop, bool ifExists) const
{
    QString sql = QStringLiteral("\n\n--\n-- Table structure for table %1\n--\n").arg(sqlName(table.name));
    QString createOption;
    // ifExists has two meanings. With withDrop it guards the DROP (IF EXISTS); without it, it
    // guards the CREATE (IF NOT EXISTS). With both flags false the statement fails if the table is
    // already there.
    if (withDrop)
        sql += QStringLiteral("DROP TABLE %1 %2;\n").arg(ifExists ? QStringLiteral("IF EXISTS") : QString(), sqlName(table.name));
    else if (ifExists)
        createOption = QStringLiteral("IF NOT EXISTS");
    sql += QStringLiteral("CREATE TABLE %1 %2 (\n").arg(createOption, sqlName(table.name));
    QStringList body;
    QMap<QString, QString> columnKeys;
    for (const DbColumn &c : columns) {
        if (c.table_name != table.name)
            continue;
        body << QStringLiteral("  ") + c.definitionSql();
        // Marks are collected while the columns are written, because keysSql needs them to tell
        // unique keys from plain ones. The map is keyed by the bare column name, hence the false
        // passed below.
        if (!c.column_key.isEmpty())
            columnKeys[c.column_name] = c.column_key;
    }
    body += keysSql(table.name, columnKeys, false);
    sql += body.join(QLatin1String(",\n"));
    // An escaped literal: the service's comment never ends it.
    const QString comment = table.table_comment.isEmpty() ? QString() : QStringLiteral("COMMENT=%1").arg(sqlLiteral(table.table_comment));
    // A MySQL collation name starts with its character set: utf8mb4_general_ci gives utf8mb4. A
    // name without an underscore, such as binary, is used whole.
    const int underscore = table.collation.indexOf(QLatin1Char('_'));
    const QString charset = underscore < 0 ? table.collation : table.collation.left(underscore);
    // The collation too: a character set alone gives its default collation.
    const QString collate = table.collation.isEmpty() ? QString() : QStringLiteral(" COLLATE=%1").arg(table.collation);
    sql += QStringLiteral("\n) ENGINE=%1 DEFAULT CHARSET=%2%3 %4;\n").arg(table.engine, charset, collate, comment);
    return sql;
}

QString DbSchema::firstUnsafeValue() const
{
    // Two lists for two rules: names must be non-empty and of the isSafeName form, words may be
    // empty. They are tested after the loops, so a bad rule, mode, timing or event is reported
    // ahead of a bad name.
    QStringList names, words;
    for (const DbTable &t : tables) {
        names << t.name;
        words << t.engine << t.collation;
    }
    for (const DbColumn &c : columns) {
        names << c.table_name << c.column_name;
        words << c.collation;
    }
    for (const DbKey &k : keys) {
        names << k.constraint_name << k.table_name << k.column_name;
        // The referenced names are empty in an index record, and an empty name would refuse the
        // whole schema. So they are asked for in foreign key records alone.
        if (k.isForeign())
            names << k.ref_table << k.ref_column;
        for (const QString &rule : {k.update_rule, k.delete_rule})
            if (!rule.isEmpty() && !oneOf(rule, {"RESTRICT", "CASCADE", "SET NULL", "NO ACTION", "SET DEFAULT"}))
                return rule;
    }
    for (const DbRoutine &r : routines) {
        names << r.name;
        if (!oneOf(r.type, {"FUNCTION", "PROCEDURE"}))
            return r.type;
        for (const DbParameter &p : r.parameters) {
            // A function's return value has no name, so it must not be tested as one.
            if (p.ordinal != 0)
                names << p.name;
            if (!oneOf(p.mode, {"", "IN", "OUT", "INOUT"}))
                return p.mode;
            words << p.collation;
        }
    }
    for (const DbTrigger &t : triggers) {
        names << t.name << t.table;
        if (!oneOf(t.timing, {"BEFORE", "AFTER"}))
            return t.timing;
        if (!oneOf(t.manipulation, {"INSERT", "UPDATE", "DELETE"}))
            return t.manipulation;
    }
    for (const QString &n : names)
        if (!isSafeName(n))
            return n.isEmpty() ? QStringLiteral("(empty name)") : n;
    for (const QString &w : words)
        if (!isWord(w))
            return w;
    return QString();
}

// Names just the options that differ: if the engine alone changes, the statement holds one ENGINE
// clause. A comment emptied in the target gives COMMENT='', which clears the old one.
QString tableOptionsSql(const DbTable &current, const DbTable &target)
{
    QStringList clauses;
    if (current.collation != target.collation)
        clauses << QStringLiteral("COLLATE '%1'").arg(target.collation);
    if (current.engine != target.engine)
        clauses << QStringLiteral("ENGINE='%1'").arg(target.engine);
    // The comment as an escaped literal, the name quoted: texts of the service never end their
    // literal or name.
    if (current.table_comment != target.table_comment)
        clauses << QStringLiteral("COMMENT=%1").arg(sqlLiteral(target.table_comment));
    if (clauses.isEmpty())
        return QString();
    return QStringLiteral("\nALTER TABLE %1 %2;\n").arg(sqlName(target.name), clauses.join(QLatin1Char(' ')));
}

// PRIMARY gives an empty text because MySQL's DROP PRIMARY KEY and PRIMARY KEY (...) take no name.
QString keyNameSql(const QString &name)
{
    if (name.isEmpty() || name == QLatin1String("PRIMARY"))
        return QString();
    // Back-quotes inside doubled: the service's name cannot end the name and add SQL.
    return sqlName(name);
}

// For comparing two bodies regardless of their layout. Blanks inside literals vanish as well, so
// the result is not SQL that could be run.
QString compactSql(const QString &text)
{
    QString s = text.simplified();
    s.remove(QLatin1Char(' '));
    s.remove(QLatin1Char('\n'));
    s.remove(QLatin1Char('\t'));
    return s;
}

QString sqlName(const QString &name)
{
    QString quoted = name;
    quoted.replace(QLatin1Char('`'), QLatin1String("``"));
    return QLatin1Char('`') + quoted + QLatin1Char('`');
}

QString sqlLiteral(const QString &text)
{
    QString s = text;
    s.replace(QLatin1Char('\\'), QLatin1String("\\\\"));
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

bool isSafeName(const QString &name)
{
    static const QRegularExpression re(QStringLiteral("^[A-Za-z0-9_$]+$"));
    return re.match(name).hasMatch();
}
