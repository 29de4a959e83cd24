#include "cateringsystem.h"

#include "cateringoptions.h"
#include "foodwidget.h"
#include "menuwidget.h"
#include "settingswidget.h"
#include "supplierwidget.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QtDebug>

Cateringsystem::Cateringsystem(QObject *parent) : QObject(parent)
{
    QSettings settings(QStringLiteral("Zelvano"), QStringLiteral("Tarvo"));
    filters = settings.value(QStringLiteral("filters")).toMap();
    loadTranslator();
}

Cateringsystem::~Cateringsystem()
{
    delete menu;
}

void Cateringsystem::loadTranslator()
{
    static QPointer<QTranslator> translator;
    if (translator || !QCoreApplication::instance())
        return;
    const QLocale::Language l = QLocale().language();
    const QString language = l == QLocale::English ? QStringLiteral("en") : l == QLocale::German ? QStringLiteral("de") : QString();
    if (language.isEmpty())
        return;
    translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QStringLiteral(":/catering/catering_%1.qm").arg(language)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

void Cateringsystem::setDatabase(const QSqlDatabase &db)
{
    connectionName = db.connectionName();
}

void Cateringsystem::setDebug(quint8 level)
{
    debugLevel = level;
}

void Cateringsystem::setOptions(const QVariantHash &options)
{
    if (debugLevel)
        qDebug("Cateringsystem - setOptions()");
    // Without an administrator nothing is changed and nobody is listed.
    const bool known = options.contains(QStringLiteral("adminID"));
    bool idOk = false;
    const uint aid = options.value(QStringLiteral("adminID")).toUInt(&idOk);
    debugLevel = quint8(options.value(QStringLiteral("debugLevel"), 0).toUInt() & 0xff);
    CateringOptions::set(options.value(QStringLiteral("readOnly"), false).toBool(), known && idOk, aid,
                         options.value(QStringLiteral("companyName")).toString(), debugLevel);
    const quintptr getter = options.value(QStringLiteral("uiServices")).value<quintptr>();
    if (getter)
        CateringOptions::setUiServicesGetter(reinterpret_cast<UiServices *(*)()>(getter));
    if (actionSettings)
        actionSettings->setEnabled(!CateringOptions::readOnly());
}

QAction *Cateringsystem::addAction(const QString &text, const QString &picture)
{
    auto *a = new QAction(text, menu);
    QIcon icon(QStringLiteral(":/images/sidebar/%12.png").arg(picture));
    icon.addFile(QStringLiteral(":/images/sidebar/%11.png").arg(picture), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(QStringLiteral(":/images/sidebar/%12.png").arg(picture), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(QStringLiteral(":/images/sidebar/%13.png").arg(picture), QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(QStringLiteral(":/images/sidebar/%13.png").arg(picture), QSize(), QIcon::Active, QIcon::On);
    a->setIcon(icon);
    connect(a, &QAction::triggered, this, &Cateringsystem::setCurrentWidget);
    menu->addAction(a);
    return a;
}

QWidget *Cateringsystem::widget()
{
    if (menu)
        return menu;
    menu = new QMenu;
    menu->setTitle(tr("Strava"));
    actionMenu = addAction(tr("Menu"), QStringLiteral("menu"));
    actionFoods = addAction(tr("Jedlá"), QStringLiteral("food"));
    actionSuppliers = addAction(tr("Dodávatelia"), QStringLiteral("Truck"));
    actionSettings = addAction(tr("Nastavenia"), QStringLiteral("set"));
    actionSettings->setEnabled(!CateringOptions::readOnly());
    return menu;
}

void Cateringsystem::setCurrentWidget()
{
    if (debugLevel)
        qDebug("Cateringsystem - trigger akcie");
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    QWidget *page = nullptr;
    if (action == actionMenu) {
        auto *m = new MenuWidget(database, CateringOptions::adminID());
        connect(m, &MenuWidget::filter, this, &Cateringsystem::setFilter);
        m->initData();
        QCoreApplication::processEvents();
        m->filterSetter(filters.value(QStringLiteral("menuwidget")).toMap());
        page = m;
    } else if (action == actionFoods) {
        page = new FoodWidget(database);
    } else if (action == actionSuppliers) {
        page = new SupplierWidget(database, CateringOptions::adminID());
    } else if (action == actionSettings) {
        page = new SettingsWidget(database);
    }
    if (page) {
        page->setWindowTitle(action->text());
        emit sigSetCurrentWidget(page);
    }
    QApplication::restoreOverrideCursor();
}

void Cateringsystem::setFilter(const QString &module, const QVariantMap &data)
{
    if (debugLevel >= 2)
        qDebug() << "TarvoWindow::setFilter(" << module << ")";
    // Read again first: the desktop program keeps other modules' filters in the same key.
    QSettings settings(QStringLiteral("Zelvano"), QStringLiteral("Tarvo"));
    filters = settings.value(QStringLiteral("filters")).toMap();
    filters.insert(module, data);
    settings.setValue(QStringLiteral("filters"), filters);
}

QMap<QString, QString> Cateringsystem::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), version());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.CA"));
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("21.04.06"));
    return info;
}
