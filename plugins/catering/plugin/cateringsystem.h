#pragma once

#include "menuplugininterface.h"
#include "verinfointerface.h"

#include <QObject>
#include <QPointer>
#include <QSqlDatabase>
#include <QVariantMap>

class QAction;
class QMenu;
class QTranslator;

// The catering plug-in of the desktop program: the sidebar group "Strava" and its pages.
class Cateringsystem : public QObject, public MenuPluginInterface, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.CateringInterface" FILE "rivavada.json")
    Q_INTERFACES(MenuPluginInterface VerInfoInterface)
public:
    explicit Cateringsystem(QObject *parent = nullptr);
    ~Cateringsystem() override;

    void setDatabase(const QSqlDatabase &db) override;
    void setDebug(quint8 level) override;
    QWidget *widget() override;
    QString name() const override { return QStringLiteral("catering"); }
    QString version() const override { return QStringLiteral(RIVAVADA_VERSION); }
    void setOptions(const QVariantHash &options) override;
    QMap<QString, QString> getVerInfo() const override;

signals:
    void sigSetCurrentWidget(QWidget *page);

public slots:
    void setCurrentWidget();
    void setFilter(const QString &module, const QVariantMap &data);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QAction *addAction(const QString &picture);
    void loadTranslator();
    void retranslate();

    // By name: the instance outlives the program's connections (it goes at the process's end).
    QString connectionName;
    quint8 debugLevel = 0;
    QMenu *menu = nullptr;
    QAction *actionMenu = nullptr;
    QAction *actionFoods = nullptr;
    QAction *actionSuppliers = nullptr;
    QAction *actionSettings = nullptr;
    QVariantMap filters;
    // The page opened last, while the desktop shows it.
    QPointer<QWidget> page;
    QAction *pageAction = nullptr;
    // The texts follow the desktop's language: "en", "de", or empty for the built-in Slovak.
    QPointer<QTranslator> translator;
    QString translatorLanguage;
};
