#pragma once

#include <QObject>

class Importer;
class QuenloClient;

// Lives in the plug-in's thread: makes the reader and the writer there and connects them.
class OrvaneWorker : public QObject
{
    Q_OBJECT
public:
    OrvaneWorker(int intervalMs, quint8 debugLevel, QObject *parent = nullptr);
    ~OrvaneWorker() override;

public slots:
    void start();
    void stop();
    void pause();
    void resume();

private:
    QuenloClient *reader = nullptr;
    Importer *writer = nullptr;
    int interval;
    quint8 debugLevel;
};
