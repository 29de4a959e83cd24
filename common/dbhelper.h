#pragma once

#include <QDate>
#include <QSqlDatabase>
#include <QString>

class QSettings;

// Small database functions of the desktop program. They run on one shared handle: the
// application's default connection unless a caller set another one. The handle is kept per
// thread, so a worker of the service that sets its own connection affects only itself.
namespace DBHelper {

QSqlDatabase database();
void setDatabase(const QSqlDatabase &db);
// Back to the application's default connection.
void resetDatabase();

// Defaults of the connection keys "DB/host", "DB/port", "DB/dbName", "DB/user", "DB/pass".
QString defaultHost();
quint16 defaultPort();
QString defaultDbName();
QString defaultUser();
// The installation's default password: TARVO_DB_DEFAULT_PASSWORD from the environment, else
// the value the build was configured with. It is never written into a settings file.
QString defaultPassword();
bool isDefaultPassword(const QString &password);

// Sets host, port, database, user and password of `db` from the settings (defaults for absent
// keys); warns when the connection will use the default password.
void loadDbConnectionSettings(QSqlDatabase &db, QSettings &settings);
// The connect options with the server's socket of DB/socket where one is set: with the host
// "localhost" the client takes its default socket, which need not be the server's.
QString withSocketOption(const QString &options, const QSettings &settings);
// Writes the keys; the default user and password are removed instead of written. A file that
// holds a password is made owner-only.
void saveDbConnectionSettings(QSettings &settings, const QString &host, quint16 port,
                              const QString &dbName, const QString &user, const QString &password);

// Removes the attendance data older than `cutoff` and sends the calculation back to the day
// before it (installation going into real operation). True when every statement succeeded.
bool deleteTestingData(quint32 cutoff);

// The local date of the newest holiday of the country (Unix time 0 when it has none); null
// date on error.
QDate getLastHolidayDate(const QString &country);
// The only-requests flag of the person's branch (false without branch or on error).
bool getOnlyRequest4Person(quint32 uid);
// The no-negative flag of the fund of an interruption type (false without fund or on error).
bool getNoNegaive4Inter(quint32 iid);

} // namespace DBHelper
