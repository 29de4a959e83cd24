#pragma once

#include "menuplugininterface.h"

#include <QObject>
#include <QVariantHash>

class QMenu;

// A menu plug-in for the tests: a menu of two pages and a record of what the host handed over.
class TestMenuPluginBase : public QObject, public MenuPluginInterface
{
    Q_OBJECT
    Q_INTERFACES(MenuPluginInterface)
    Q_PROPERTY(QVariantHash options MEMBER m_options)
    Q_PROPERTY(int debug MEMBER m_debug)
    Q_PROPERTY(QString databaseName MEMBER m_databaseName)
    Q_PROPERTY(int optionCalls MEMBER m_optionCalls)
public:
    void setDatabase(const QSqlDatabase &db) override;
    void setDebug(quint8 level) override;
    void setOptions(const QVariantHash &options) override;
    QWidget *widget() override;
    QString version() const override { return QStringLiteral("1.2.3"); }

Q_SIGNALS:
    void sigSetCurrentWidget(QWidget *page);

private:
    QMenu *m_menu = nullptr;
    QVariantHash m_options;
    int m_debug = -1;
    int m_optionCalls = 0;
    QString m_databaseName;
};
