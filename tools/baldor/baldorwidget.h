#pragma once

#include <QMap>
#include <QSqlDatabase>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <memory>

class DBRestorer;
class QPlainTextEdit;
class QPushButton;
class QTemporaryDir;

namespace Ui {
class BaldorWidget;
}

// Moves a whole central database between the local server ("local") and a schema on the hosting
// server ("ostrel") in either direction, writes plain dumps of either and removes DEFINER clauses
// from a dump. Dumps and imports run through the client programs (mariadb-dump, mariadb) with
// the password in an owner-only option file.
class BaldorWidget : public QWidget
{
    Q_OBJECT
public:
    // `ini`: the settings file (DB/ keys of the local database, Ostrel/ keys of the hosting
    // server); by default tarvo.ini beside the program.
    explicit BaldorWidget(const QString &ini = QString(), QWidget *parent = nullptr);
    ~BaldorWidget() override;

    static QString version() { return QStringLiteral("2.2"); }
    static QString maskPassword(const QString &text);
    // The Base64 text of a password field as the password: the bytes up to the first NUL, Latin-1.
    static QString decodePassword(const QString &base64);
    // `name` as a back-quoted identifier, inner back-quotes doubled.
    static QString quoteIdentifier(const QString &name);

    // 0 none yet, 1 local -> hosted, 2 hosted -> local, 3 dump of local, 4 dump of hosted.
    int direction = 0;
    bool ostrelOpened = false;
    // True while a dump, import or restore runs.
    bool busy() const { return m_busy; }

public slots:
    void on_butSetScheme_clicked();
    void on_butMigrateLocal_clicked();
    void on_butMigrateOstrel_clicked();
    void init();
    void ostrelSchemaChanged();
    void makeDumpFinished(bool success, QString result);
    void importFinished(bool success, QString result);
    void on_butDumpLocal_clicked();
    void on_butDumpOstrel_clicked();
    void toggleCbFSAVisible();
    void on_butFixDump_clicked();
    bool fixDump(const QString &file);

signals:
    // The chain of an operation ended (successfully or not).
    void operationFinished(bool success);

private:
    bool initLocalDb();
    QString getTARVODBVersion(QSqlDatabase &db);
    QString dbInfoText(QSqlDatabase &db);
    void setButtonsEnabled(bool enabled);
    bool validDatabaseVersions();
    void startMigration();
    QString optionsText() const;
    void makeDump(QSqlDatabase &db);
    void startImport(const QString &file);
    void safetyDumpFinished(bool success, const QString &result);
    void runImport();
    // A runner for `file` into the database of `db`.
    DBRestorer *newRestorer(const QSqlDatabase &db, const QString &file);
    void restoreBackFinished(bool success, const QString &result);
    bool reCreateDatabase(QSqlDatabase &db);
    void storeDatabaseVariables(QSqlDatabase &db);
    void restoreDatabaseVariables(QSqlDatabase &db);
    // `imported`: the chain reached its import, whose end the logs mark with a separator line.
    void finishOperation(bool success, bool imported = false);
    QSqlDatabase &target() { return direction == 1 ? ostrelDb : localDb; }
    QPlainTextEdit *importLog() const;
    QString socketOf(const QSqlDatabase &db) const;

    Ui::BaldorWidget *ui;
    QString iniPath;
    QSqlDatabase localDb;
    QSqlDatabase ostrelDb;
    QString mysqlDir;      // folder of the client programs, with a trailing "/"
    QString mysqlPath;     // the client (mariadb)
    QString mysqldumpPath; // the dump program (mariadb-dump)
    QString localSocket;
    QString ostrelHost;
    int ostrelPort = 3306;
    QString systemUser;
    QString systemPass;
    QString dumpDir;
    std::unique_ptr<QTemporaryDir> tempDir;
    QMap<QString, QVariant> savedVars;
    QString importFile;   // the fixed dump of the running migration
    QString safetyFile;   // the target's own dump taken before its re-creation
    bool m_busy = false;
};
