#pragma once

#include <QJsonObject>
#include <QObject>
#include <QPixmap>
#include <QVariantHash>

class MerkoClient;
class QSqlQuery;

// Builds the package of a problem report (settings, versions, a log excerpt, the screenshot and,
// for one employee's month, that month's attendance data) and uploads it to the data-check
// service. Settings whose names speak of passwords, tokens, keys or secrets are never sent.
class MerkoManager : public QObject
{
    Q_OBJECT
public:
    explicit MerkoManager(QObject *parent = nullptr);
    ~MerkoManager() override;

    MerkoClient *client() const { return m_client; }
    bool isBusy() const { return busy; }

    static bool dbTableToJson(const QString &table, QJsonObject &db, const QString &customQuery,
                              const QVariantList &values = QVariantList());
    // Whether a setting of that name may leave the installation.
    static bool isPublicSetting(const QString &name);

    quint32 uid = 0;
    quint32 firstMidnight = 0;
    quint32 lastMidnight = 0;
    QPixmap screenshot;
    // The program's version, the database's schema version and the program's start (Unix
    // seconds), set by the owner.
    QString programVersion;
    QString dbVersion;
    qint64 programStartTime = 0;

Q_SIGNALS:
    void buildStarted();
    void buildFinished(bool status);
    void transferFinished(int status);

public Q_SLOTS:
    void sendMerko(const QString &email, const QString &text, const QVariantHash &options);
    void doSendMerko();
    void merkoClientFinished(int status);

private:
    QJsonObject buildAttenMonthDB();
    QJsonObject processAttenTable();
    QString logExcerpt(int logType) const;

    MerkoClient *m_client;
    bool busy = false;
    QString text;
    QString email;
    QVariantHash options;
};

// The rows still to come of an executed query: {"fields": [...], "data": [[...], ...]}; only the
// named columns when `columns` is not empty; an empty object for a query that is no active
// SELECT.
QJsonObject queryToJson(QSqlQuery &query, const QStringList &columns = QStringList());
