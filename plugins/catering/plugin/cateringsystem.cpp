/*
 * Connects the catering pages with the desktop program: it takes the database connection and the
 * options, offers a menu of actions and hands over the page an action opens. A triggered action
 * reaches setCurrentWidget(), which builds a new page and emits it through sigSetCurrentWidget, so
 * setDatabase() and setOptions() have to come before the first click. An event filter on the
 * application follows language changes, reloads the translator and renames the actions and the
 * open page. The menu page's filter is kept in QSettings and given back when the page is opened
 * again.
 */
#include "cateringsystem.h"

#include "cateringoptions.h"
#include "foodwidget.h"
#include "menuwidget.h"
#include "settingswidget.h"
#include "supplierwidget.h"

#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QPointer>
#include <QSettings>
#include <QTranslator>
#include <QtDebug>

// Texts the data library translates under a context chosen at run time: the failure title
// under the failing repository, the control export's captions under the menu page.
[[maybe_unused]] static const char *const kDataLibraryTexts[] = {
    QT_TRANSLATE_NOOP("AlergenRepository", "Chyba databázy"),  QT_TRANSLATE_NOOP("FoodRepository", "Chyba databázy"),
    QT_TRANSLATE_NOOP("OrderableRepository", "Chyba databázy"), QT_TRANSLATE_NOOP("SegmentRepository", "Chyba databázy"),
    QT_TRANSLATE_NOOP("SettingsRepository", "Chyba databázy"), QT_TRANSLATE_NOOP("SupplierRepository", "Chyba databázy"),
    QT_TRANSLATE_NOOP("TypeRepository", "Chyba databázy"),
    QT_TRANSLATE_NOOP("MenuWidget", "Tarvo - Kontrolný export stravy"), QT_TRANSLATE_NOOP("MenuWidget", "Kontrolný export stravy - "),
    QT_TRANSLATE_NOOP("MenuWidget", "Stredisko:"), QT_TRANSLATE_NOOP("MenuWidget", "ID"), QT_TRANSLATE_NOOP("MenuWidget", "Zamestnanec"),
    QT_TRANSLATE_NOOP("MenuWidget", "Počet"), QT_TRANSLATE_NOOP("MenuWidget", "    Súčet za deň a segment - %1 :"),
    QT_TRANSLATE_NOOP("MenuWidget", "LEGENDA: %1"), QT_TRANSLATE_NOOP("MenuWidget", "%1."),
};

Cateringsystem::Cateringsystem(QObject *parent) : QObject(parent)
{
    QSettings settings(QStringLiteral("Zelvano"), QStringLiteral("Tarvo"));
    filters = settings.value(QStringLiteral("filters")).toMap();
    loadTranslator();
    // The filter goes in after loadTranslator(), so the language change sent by the first
    // installation doesn't come back here.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installEventFilter(this);
}

Cateringsystem::~Cateringsystem()
{
    delete menu;
    delete translator;
}

// The desktop sets the default locale to its language before it loads plug-ins and again
// whenever the language is switched.
void Cateringsystem::loadTranslator()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    const QLocale::Language l = QLocale().language();
    const QString language = l == QLocale::English ? QStringLiteral("en") : l == QLocale::German ? QStringLiteral("de") : QString();
    if (language == translatorLanguage)
        return;
    // Installing and removing a translator sends the application a language change at once,
    // which comes back here: the state is settled first.
    translatorLanguage = language;
    QTranslator *old = translator.data();
    translator = nullptr;
    // Destroying a QTranslator also removes it from the application, so no removeTranslator() call
    // is needed.
    delete old;
    if (language.isEmpty())
        return;
    auto *loaded = new QTranslator(app);
    const QString file = QStringLiteral(":/translations/rivavada_%1.qm").arg(language);
    // translatorLanguage stays set after a failed load, so the file is tried again only after the
    // language has changed in between. Until then the built-in texts show.
    if (!loaded->load(file)) {
        qWarning() << "Cateringsystem - translation" << file << "not loaded!";
        delete loaded;
        return;
    }
    translator = loaded;
    QCoreApplication::installTranslator(loaded);
}

bool Cateringsystem::eventFilter(QObject *watched, QEvent *event)
{
    // A filter on the application object also sees events meant for other objects, so the receiver
    // is compared too. Otherwise the LanguageChange of each widget would rename everything again.
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance()) {
        loadTranslator();
        retranslate();
    }
    return QObject::eventFilter(watched, event);
}

void Cateringsystem::retranslate()
{
    // A language change may arrive before widget() has built the menu, and the actions are null
    // then as well.
    if (!menu)
        return;
    menu->setTitle(tr("Strava"));
    actionMenu->setText(tr("Menu"));
    actionFoods->setText(tr("Jedlá"));
    actionSuppliers->setText(tr("Dodávatelia"));
    actionSettings->setText(tr("Nastavenia"));
    // The open page is titled as its sidebar entry.
    if (page && pageAction)
        page->setWindowTitle(pageAction->text());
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
    // A missing adminID, or one that is no number, leaves idOk false. Both count as no
    // administrator, which CateringOptions::set() turns into id 0 and read-only.
    const uint aid = options.value(QStringLiteral("adminID")).toUInt(&idOk);
    // Cut to the low eight bits to fit quint8: 2 stays 2, and 258 becomes 2 as well.
    debugLevel = quint8(options.value(QStringLiteral("debugLevel"), 0).toUInt() & 0xff);
    CateringOptions::set(options.value(QStringLiteral("readOnly"), false).toBool(), known && idOk, aid,
                         options.value(QStringLiteral("companyName")).toString(), debugLevel);
    // The host passes the address of a function as an integer. A missing or zero value leaves an
    // earlier getter in place.
    const quintptr getter = options.value(QStringLiteral("uiServices")).value<quintptr>();
    if (getter)
        CateringOptions::setUiServicesGetter(reinterpret_cast<UiServices *(*)()>(getter));
    // Null until widget() has run. widget() sets the same state itself, so the two may be called
    // in either order.
    if (actionSettings)
        actionSettings->setEnabled(!CateringOptions::readOnly());
}

QAction *Cateringsystem::addAction(const QString &picture)
{
    auto *a = new QAction(menu);
    // ":/images/sidebar/<picture><n>.png": n = 1 chosen, 2 plain, 3 under the pointer.
    const auto file = [&picture](int n) { return QStringLiteral(":/images/sidebar/%1%2.png").arg(picture).arg(n); };
    QIcon icon(file(2));
    icon.addFile(file(1), QSize(), QIcon::Normal, QIcon::Off);
    icon.addFile(file(2), QSize(), QIcon::Normal, QIcon::On);
    icon.addFile(file(3), QSize(), QIcon::Active, QIcon::Off);
    icon.addFile(file(3), QSize(), QIcon::Active, QIcon::On);
    a->setIcon(icon);
    // The kind of picture, for a program that draws its own when the files are missing.
    a->setProperty("sidebarIcon", picture);
    connect(a, &QAction::triggered, this, &Cateringsystem::setCurrentWidget);
    menu->addAction(a);
    return a;
}

QWidget *Cateringsystem::widget()
{
    if (menu)
        return menu;
    menu = new QMenu;
    // The order of these calls is the order of the entries. retranslate() uses all the actions at
    // once, so it has to follow the last of them.
    actionMenu = addAction(QStringLiteral("menu"));
    actionFoods = addAction(QStringLiteral("food"));
    actionSuppliers = addAction(QStringLiteral("Truck"));
    actionSettings = addAction(QStringLiteral("set"));
    retranslate();
    actionSettings->setEnabled(!CateringOptions::readOnly());
    return menu;
}

void Cateringsystem::setCurrentWidget()
{
    if (debugLevel)
        qDebug("Cateringsystem - trigger akcie");
    // sender() is known while a signal runs this slot; a direct call gets null and opens nothing.
    auto *action = qobject_cast<QAction *>(sender());
    if (!action)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QSqlDatabase database = QSqlDatabase::database(connectionName, false);
    // The former page is let go first, so that a language change arriving while the new one is
    // built doesn't give the old page the new action's title.
    page = nullptr;
    pageAction = action;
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
    // Override cursors are stacked, so each set needs its restore. The early return above comes
    // before the cursor is set.
    QApplication::restoreOverrideCursor();
}

void Cateringsystem::setFilter(const QString &module, const QVariantMap &data)
{
    if (debugLevel >= 2)
        qDebug() << "TarvoWindow::setFilter(" << module << ")";
    // Read again first: the desktop program keeps other modules' filters in the same key.
    QSettings settings(QStringLiteral("Zelvano"), QStringLiteral("Tarvo"));
    filters = settings.value(QStringLiteral("filters")).toMap();
    // Replaces this module's entry and keeps the others; setCurrentWidget() takes "menuwidget"
    // from the same map.
    filters.insert(module, data);
    settings.setValue(QStringLiteral("filters"), filters);
}

QMap<QString, QString> Cateringsystem::getVerInfo() const
{
    QMap<QString, QString> info;
    info.insert(QStringLiteral("VER"), version());
    info.insert(QStringLiteral("ostrelType"), QStringLiteral("PLG.CA"));
    // __DATE__ has English month names and pads a one-digit day with a second blank. The English
    // locale reads the names whatever the system's language, and simplified() leaves the single
    // blanks that "MMM d" expects.
    const QDateTime built = QLocale(QLocale::English, QLocale::UnitedStates)
                                .toDateTime(QString::fromLatin1(__DATE__ " " __TIME__).simplified(),
                                            QStringLiteral("MMM d yyyy hh:mm:ss"));
    if (built.isValid())
        info.insert(QStringLiteral("BUILD"), built.toString(QStringLiteral("yyMMddhhmm")));
    info.insert(QStringLiteral("TARVODB"), QStringLiteral("21.04.06"));
    return info;
}
