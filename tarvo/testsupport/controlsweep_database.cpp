// The database: a checksum of every table and its restore from the template.
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "databasestart.h"
#include "formoptions.h"
#include "funds/attenmonthcalculator.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "sweepwait.h"

#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>

namespace ControlSweep {

using namespace Detail;

// Reduces the sweep's database to one string, so two states can be compared by plain equality,
// while the second method copies back from the template each table whose sum differs from it. Both
// walk m_tables and use the connection named "sweep", so session settings made by one would be
// seen by the other. The string holds the table sums, then the passages' sum, then a hash of the
// settings. Restoring compares vars as a whole, so it also puts back the settings that the string
// leaves out.
QString Sweep::checksum()
{
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    QStringList parts;
    QStringList names;
    for (const QString &t : qAsConst(m_tables))
        if (t != QLatin1String("vars") && t != kPassages)
            names << QLatin1Char('`') + t + QLatin1Char('`');
    // CHECKSUM TABLE answers one row per table, the name in column 0 and the sum in column 1.
    if (q.exec(QStringLiteral("CHECKSUM TABLE ") + names.join(QLatin1Char(','))))
        while (q.next())
            parts << q.value(1).toString();
    if (m_tables.contains(kPassages))
        parts << passagesSum(m_db);
    // The settings, without the marks the window keeps by itself.
    if (q.exec(QStringLiteral("SELECT MD5(GROUP_CONCAT(name, '=', IFNULL(value, '') ORDER BY name SEPARATOR '|')) FROM vars "
                              "WHERE name NOT LIKE '%alive%' AND name NOT LIKE 'last%' AND name NOT LIKE '%Sync%' "
                              "AND name NOT LIKE '%online%'"))
        && q.next())
        parts << q.value(0).toString();
    return parts.join(QLatin1Char(' '));
}

bool Sweep::restore()
{
    ++m_counts.restores;
    QSqlQuery q(QSqlDatabase::database(QStringLiteral("sweep")));
    // A database left without its tables (a restore that dropped it and loaded nothing) is loaded
    // from the fixture's dump: its triggers and routines went with it.
    if (!m_ui->dump.isEmpty() && q.exec(QStringLiteral("SELECT COUNT(*) FROM information_schema.tables WHERE "
                                                       "table_schema = DATABASE() AND table_type = 'BASE TABLE'"))
        && q.next() && q.value(0).toInt() < m_tables.size()) {
        qInfo().noquote() << "restore: the database lost its tables; loaded from the fixture's dump";
        loadFixtureDump();
    }
    // Gives table name to checksum for one schema. The server names each row "schema.table", and
    // section() from part 1 drops the schema, so "x.people" is stored as "people" and both schemas
    // share the same keys.
    const auto sums = [&](const QString &schema) {
        QHash<QString, QString> out;
        QStringList list;
        for (const QString &t : qAsConst(m_tables))
            list << QStringLiteral("`%1`.`%2`").arg(schema, t);
        if (q.exec(QStringLiteral("CHECKSUM TABLE ") + list.join(QLatin1Char(','))))
            while (q.next())
                out.insert(q.value(0).toString().section(QLatin1Char('.'), 1), q.value(1).toString());
        // passagesSum() replaces the server's sum here, as in checksum().
        if (out.contains(kPassages))
            out.insert(kPassages, passagesSum(schema));
        return out;
    };
    const QHash<QString, QString> want = sums(m_template);
    // With the checks off, a table can be emptied and filled while others still refer to its rows,
    // so the tables need no parent-first order.
    q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 0"));
    // Filling one table can fire triggers that change another already restored; the second pass
    // compares again and repairs those. If nothing differs, the loop ends early.
    for (int pass = 0; pass < 2; ++pass) {
        const QHash<QString, QString> have = sums(m_db);
        QStringList changed;
        for (const QString &t : qAsConst(m_tables))
            if (have.value(t) != want.value(t))
                changed << t;
        if (changed.isEmpty())
            break;
        if (pass == 1)
            qInfo().noquote() << "restore: again" << changed.join(QStringLiteral(", "));
        // The passages first: their triggers mark people and settings, restored after them.
        std::stable_sort(changed.begin(), changed.end(), [](const QString &a, const QString &b) {
            // True sorts before false, and the stable sort keeps the rest in order: people,
            // inters_data, vars becomes inters_data, people, vars.
            return (a == QLatin1String("inters_data")) > (b == QLatin1String("inters_data"));
        });
        for (const QString &t : qAsConst(changed)) {
            // A failed DELETE skips the INSERT; either failure is logged and the next table is
            // still tried. SELECT * matches columns by position, so both schemas need the same
            // column order.
            if (!q.exec(QStringLiteral("DELETE FROM `%1`").arg(t))
                || !q.exec(QStringLiteral("INSERT INTO `%1` SELECT * FROM `%2`.`%1`").arg(t, m_template)))
                qInfo().noquote() << "restore" << t << q.lastError().text();
        }
        // Tables whose insert trigger stamps the creation time.
        for (const auto &[t, key] : {std::pair{"people", "uid"}, std::pair{"groups", "gid"}, std::pair{"inters", "iid"}})
            if (changed.contains(QLatin1String(t)))
                q.exec(QStringLiteral("UPDATE `%1` a JOIN `%2`.`%1` b USING (`%3`) SET a.created = b.created")
                           .arg(QLatin1String(t), m_template, QLatin1String(key)));
    }
    // The setting belongs to the session and would otherwise stay off for later queries on this
    // connection.
    q.exec(QStringLiteral("SET FOREIGN_KEY_CHECKS = 1"));
    return true;
}

} // namespace ControlSweep
