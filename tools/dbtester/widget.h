#pragma once

#include <QSqlDatabase>
#include <QVariantHash>
#include <QWidget>

namespace Ui {
class Widget;
}
class PelkoTarvoDB;

// The structure tester's window: the local database's name and version, the account service's
// reference structure of a version, compare and update.
class Widget : public QWidget
{
    Q_OBJECT
public:
    // `iniPath`: the desktop program's tarvo.ini (empty: the one beside the program).
    explicit Widget(const QString &iniPath = QString(), QWidget *parent = nullptr);
    ~Widget() override;

    // Routes every log message into the window's log pane while a window is set.
    static void setLogWindow(Widget *window);
    static void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &text);

    PelkoTarvoDB *client() const { return m_client; }

public Q_SLOTS:
    void on_butGetData_clicked();
    void pelkoTarvoDbResponse(QVariantHash info, QVariantHash data);
    void on_editEmail_textEdited(const QString &arg1);
    void on_editToken_textEdited(const QString &arg1);
    void on_butCompare_clicked();
    void initDatabase();
    bool loadVersion();
    void on_spinDebugLevel_valueChanged(int arg1);
    void on_butUseDB_clicked();
    void on_butUpdate_clicked();
    void sqlScript(uint result, QString sql);
    void on_butClearLog_clicked();
    void on_butClearSQL_clicked();
    void on_cbWrap_clicked(bool checked);
    void toggleAuthPanelVisible();

private:
    void appendLog(const QString &line);
    void autoClear();
    void setActionsEnabled(bool enabled);
    void loadAccountCredentials();
    void showResult(bool update, uint result);
    void runStructure(bool update);
    bool confirmUpdate(const QString &script);

    Ui::Widget *ui;
    PelkoTarvoDB *m_client;
    QSqlDatabase m_db;
    QString m_iniPath;
    bool m_busy = false;

    friend class TestDbTesterWidget;
};
