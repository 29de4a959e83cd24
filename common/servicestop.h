#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QtGlobal>

// The service's stop has a bound: once requested, nothing is tried again (SqlRetry), the runs on
// the service's pools see it and give up their rest, the statements of their sessions are ended
// on the server (KILL QUERY, again until the sessions are gone), and whatever still runs when
// the bound has passed is ended with the process by the program's handler.
namespace ServiceStop {

constexpr int BoundMs = 10000;

// Thread-safe; a second request changes nothing.
void request();
bool requested();
// Milliseconds of the bound left since the request (the whole bound before one).
qint64 remainingMs();
// A new start of the service (tests start several in one process).
void reset();

// Called from the stop's own thread once the bound has passed: logs and ends the process.
using BoundHandler = void (*)();
void setBoundHandler(BoundHandler handler);
// The process cannot end in order within the bound: the handler ends it now; false without one.
bool endNow();
// The stop is over (the objects are gone): the stop's thread ends, the handler is not called.
void finish();

// A run's database session whose statement the stop ends. Set from the session's own thread,
// with the server's id of the session (CONNECTION_ID()), whenever that id is known anew.
class WatchedSession
{
public:
    WatchedSession() = default;
    ~WatchedSession();
    WatchedSession(const WatchedSession &) = delete;
    WatchedSession &operator=(const WatchedSession &) = delete;

    void set(const QSqlDatabase &db, qint64 serverId);
    // Reads the id on `db` (in its thread); false when the connection does not answer.
    bool watch(const QSqlDatabase &db);
    void clear();

private:
    quint64 m_key = 0;
};

} // namespace ServiceStop
