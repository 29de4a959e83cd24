#pragma once

#include "httpserver.h"

#include <QHash>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

class HttpPluginInterface;
class HttpPluginWorker;

// One HTTP worker of the server: lives in its own thread, serves the connections the server
// hands it (read the request, answer, close) and keeps its own worker of every HTTP plug-in it
// has routed to, created on first use and deleted with the thread.
class HttpWorker : public QObject
{
    Q_OBJECT
public:
    HttpWorker(HttpServer *server, int index);
    ~HttpWorker() override;

    int index() const { return m_index; }
    HttpPluginWorker *pluginWorker(HttpPluginInterface *plugin);
    // The worker thread's own connection for the server-wide process count.
    QString databaseConnectionName() const;

public slots:
    // Accepts on its own copy of the server's listening socket, in this thread.
    void listenOn(qintptr listeningDescriptor);
    // The same for the gateway's Unix socket; its connections count as the loopback's.
    void listenOnGateway(qintptr listeningDescriptor);
    void stopListening();
    void acceptNext();
    // A connection taken by the server's own thread.
    void incoming(qintptr descriptor);
    void resumeReading();
    // The server gave this connection's place to a newer one: closed without an answer.
    void evict(quint32 number);
    // The connection's large body gave way to a small one: refused with 503.
    void giveWay(quint32 number);
    void readClient();
    void disconnectClient();
    void displayError(QAbstractSocket::SocketError error);
    void socketStateChanged(QAbstractSocket::SocketState state);
    void socketReadFinished();
    void socketAboutToClose();
    void readSocket(QTcpSocket *socket);

private:
    struct Connection
    {
        quint32 number = 0;
        QString peer;
        bool fishy = false;
        HttpServer::PendingRequest request;
        qint64 acceptedMs = 0;
        qint64 lastActivityMs = 0;
        qint64 answeredMs = 0; // 0 while the request is still being read
        QString client;        // the client's address once the header block is in (HttpServer::clientAddress)
        QString bodyOwner;     // whose share the body is charged to (empty: none)
        bool largeBody = false; // declared over the server's small-body size
        bool diagnostics = false; // the request may see the diagnostic pages
        qint64 bodyStartMs = 0; // the header block was complete (0 before)
        bool bodyOpen = false;  // counted as one of its address's bodies in flight
        struct RateMark
        {
            qint64 ms = 0;
            qint64 bytes = 0; // of the body received by then
        };
        QList<RateMark> rateMarks; // about one a second, back to the start of the rate window
    };

    // Decides what the request needs once its header block is complete; returns an answer
    // when it is settled without a body (an error, or a route that takes none).
    QByteArray route(QTcpSocket *socket, Connection &c, quint8 level, bool *done);
    QByteArray respond(QTcpSocket *socket, Connection &c, qint64 receivedMs, bool *textMode);
    void answer(QTcpSocket *socket, Connection &c, const QByteArray &response, bool textMode, quint8 level);
    void serve(QTcpSocket *socket);
    QTcpServer *makeListener(qintptr listeningDescriptor);
    void takeConnection(QTcpSocket *socket, quint32 number, const QString &peer);
    void forget(QTcpSocket *socket);
    // Takes bytes of the request's declared body: kept for a route that reads it (and charged as
    // they arrive), else dropped. 0, or the status that refuses the body.
    int takeBody(Connection &c, const QByteArray &bytes);
    // Hands back what the connection's body holds of the budget and of its address's share.
    void releaseBody(Connection &c);
    // Refuses a body that went over a bound (413 or 503), while the client may still send.
    void refuseBody(QTcpSocket *socket, Connection &c, int status, quint8 level);
    // Answers a refused connection and lets it go once the client has the answer.
    void refuse(QTcpSocket *socket, const QByteArray &response);
    void dropSocket(QTcpSocket *socket);
    void sweep();
    // The client's address for the log: the one its request names, else the socket's.
    static const QString &clientText(const Connection &c) { return c.client.isEmpty() ? c.peer : c.client; }

    HttpServer *m_server;
    int m_index;
    QTcpServer *m_listener = nullptr;
    QTcpServer *m_gatewayListener = nullptr;
    QHash<QTcpSocket *, Connection> m_connections;
    QHash<quint32, QTcpSocket *> m_byNumber;
    QHash<HttpPluginInterface *, HttpPluginWorker *> m_pluginWorkers;
    QTimer m_sweepTimer;
};
