/*
 * Turns the schema state of a database into a go or a reason to wait, and keeps the reasons by
 * label in one map guarded by g_lock. check adds, changes or removes the entry of its label;
 * waiting hands out a copy of the map.
 */
#include "schemaguard.h"

#include "schemasetup.h"

#include <QMutex>
#include <QtDebug>

namespace SchemaGuard {

namespace {

QMutex g_lock;
QMap<QString, QString> g_waiting;

} // namespace

QString check(QSqlDatabase &db, const QString &label)
{
    SchemaSetup::SchemaState state = SchemaSetup::schemaState(db);
    if (state.read && state.pending.isEmpty() && state.flag == SchemaSetup::UpdateFlag::Interrupted) {
        // The run was interrupted after its last migration: its flag goes, as the desktop's
        // start would clear it.
        SchemaSetup::checkUpdateFlag(db);
        // Read again, since the flag may not have been cleared or may have changed meanwhile; the
        // second state decides.
        state = SchemaSetup::schemaState(db);
    }
    const QString reason = state.whole() ? QString() : state.reason();
    // Locked only after the queries, so a slow database does not block waiting.
    QMutexLocker locker(&g_lock);
    const QString before = g_waiting.value(label);
    if (reason.isEmpty()) {
        if (g_waiting.remove(label))
            qInfo().noquote() << QStringLiteral("Virto: the schema of %1 is whole again - calculations go on").arg(label);
        return reason;
    }
    g_waiting.insert(label, reason);
    if (reason != before)
        qCritical().noquote() << QStringLiteral("Virto: nothing is calculated on %1: %2 - it goes on once the database "
                                                "is updated (the desktop program or tarvo-dbinit)")
                                     .arg(label, reason);
    return reason;
}

QMap<QString, QString> waiting()
{
    QMutexLocker locker(&g_lock);
    return g_waiting;
}

} // namespace SchemaGuard
