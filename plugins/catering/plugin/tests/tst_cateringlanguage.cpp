// The catering plug-in in English and in German, as the real main window loads it, offscreen on
// the private MariaDB: its sidebar group, every page and the dialogs they open show no Slovak
// text (labels, buttons, titles, headers, placeholders, tool tips, message boxes), apart from the
// database's own names. The run starts in English and switches to German through the window, as
// a user does; the day tiles of a German week still fit a 1280 pixel wide window. Pages and dialogs
// open during a switch follow it at once, keeping what was chosen on them.
// With TARVO_SCREENSHOT_DIR set, every page and dialog is saved there as catering-<name>-<lang>.png.
#include "cateringwindow.h"
#include "keptprints.h"
#include "menuplugininterface.h"
#include "schemasetup.h"
#include "sourcelanguage.h"
#include "uiservices.h"
#include "windowtest.h"

#include <QAbstractAnimation>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractProxyModel>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QTabBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUrlQuery>
#include <QXmlStreamReader>

using namespace TestDb;

using namespace CateringWindow;

namespace {

QString plain(const QString &text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QString normalized(QString text)
{
    text.remove(QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')) || text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char('!')))
        text.chop(1);
    return text.trimmed();
}

// The plug-in's catalogue for `language`: each source text with its plain, normalized translation.
QList<QPair<QString, QString>> catalogue(const QString &language)
{
    QList<QPair<QString, QString>> entries;
    QFile file(qEnvironmentVariable("TARVO_SOURCE_DIR") + QStringLiteral("/resources/translations/rivavada_%1.ts").arg(language));
    if (!file.open(QIODevice::ReadOnly))
        return entries;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation"))
            entries.append({source, normalized(plain(xml.readElementText(QXmlStreamReader::IncludeChildElements)))});
    }
    return entries;
}

// The plug-in's source texts that read differently in `language` (without diacritics, such as
// "jedlo" or "cena", only the catalogue tells them apart from a translation).
QSet<QString> pluginCatalogue(const QString &language)
{
    QSet<QString> sources;
    for (const auto &[source, translation] : catalogue(language)) {
        const QString key = normalized(plain(source));
        if (key.size() > 2 && translation != key)
            sources.insert(key);
    }
    return sources;
}

// The plug-in's texts in `other` that read differently in `language`: left over after a switch
// from `other` to `language`.
QSet<QString> otherLanguageTexts(const QString &language, const QString &other)
{
    const auto load = [](const QString &lang) {
        QHash<QString, QString> map;
        for (const auto &[source, translation] : catalogue(lang))
            map.insert(source, translation);
        return map;
    };
    const QHash<QString, QString> mine = load(language);
    const QHash<QString, QString> theirs = load(other);
    QSet<QString> own;
    for (const QString &t : mine)
        own.insert(t);
    QSet<QString> texts;
    for (auto it = theirs.cbegin(); it != theirs.cend(); ++it)
        if (it.value().size() > 2 && it.value() != mine.value(it.key()) && !own.contains(it.value()))
            texts.insert(it.value());
    return texts;
}

bool holdsData(const QAbstractItemModel *m)
{
    while (const auto *proxy = qobject_cast<const QAbstractProxyModel *>(m))
        m = proxy->sourceModel();
    return !m || qobject_cast<const QSqlQueryModel *>(m);
}

QList<QAction *> pageActions(TarvoWindow *w)
{
    MenuPluginInterface *p = catering(w);
    auto *menu = p ? qobject_cast<QMenu *>(p->widget()) : nullptr;
    return menu ? menu->actions() : QList<QAction *>();
}

QWidget *tile(QWidget *menuPage, const QDate &date)
{
    for (QWidget *t : menuPage->findChildren<QWidget *>(QStringLiteral("DayMenuWidget")))
        if (t->property("tileDate").toDate() == date)
            return t;
    return nullptr;
}

// The first widget of a shown day tile that is cut or reaches the tile's framed edge (a label
// needs its whole text height), as "date: name"; empty when every tile holds its widgets.
QString tileCut(QWidget *menuPage)
{
    // What the last resize queued (the tiles' arrangement and heights) runs first.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    const QList<QWidget *> tiles = menuPage->findChildren<QWidget *>(QStringLiteral("DayMenuWidget"));
    const auto name = [](const QWidget *t) { return t->property("tileDate").toDate().toString(Qt::ISODate); };
    for (QWidget *t : tiles) {
        auto *panel = t->findChild<QWidget *>(QStringLiteral("widgetDayMenu"));
        if (!t->isVisible() || !panel)
            continue;
        // Whole within the page and beside, not over, the other tiles.
        if (!t->parentWidget()->rect().contains(t->geometry()))
            return QStringLiteral("%1: the tile reaches past its page").arg(name(t));
        for (QWidget *other : tiles)
            if (other != t && other->isVisible() && other->geometry().intersects(t->geometry()))
                return QStringLiteral("%1: the tile lies over %2 (%3 px high, %4 px)")
                    .arg(name(t), name(other)).arg(t->height()).arg((t->geometry() & other->geometry()).height());
        // The date on one line, whatever the width: the weekday goes under it instead.
        auto *date = t->findChild<QLabel *>(QStringLiteral("labeldate"));
        if (date && date->isVisible() && date->wordWrap() && date->heightForWidth(date->width()) >= 2 * date->fontMetrics().lineSpacing())
            return QStringLiteral("%1: the date \"%2\" wraps in %3 px").arg(name(t), date->text()).arg(date->width());
        const QRect inner = panel->rect().adjusted(2, 2, -2, -2);
        for (QWidget *w : panel->findChildren<QWidget *>()) {
            if (!w->isVisible() || !(qobject_cast<QLabel *>(w) || qobject_cast<QAbstractButton *>(w)))
                continue;
            const QRect r(w->mapTo(panel, QPoint(0, 0)), w->size());
            auto *label = qobject_cast<QLabel *>(w);
            const int need = label && label->wordWrap() ? label->heightForWidth(label->width()) : w->minimumSizeHint().height();
            if (!inner.contains(r) || ((!label || !label->text().isEmpty()) && w->height() < need))
                return QStringLiteral("%1: %2 at %3,%4 %5x%6 (needs %7 high) in %8x%9")
                    .arg(t->property("tileDate").toDate().toString(Qt::ISODate), w->objectName())
                    .arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).arg(need).arg(panel->width()).arg(panel->height());
        }
    }
    return QString();
}

} // namespace

class TestCateringLanguage : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    QTemporaryDir m_files;
    QSqlDatabase m_db;
    RecordingUiServices *m_ui = nullptr;
    TarvoWindow *m_window = nullptr;
    QDate m_today;
    QDate m_other;  // another day of this week, with a locked menu
    QString m_language;
    QSize m_keptMinimum;
    QSet<QString> m_catalogue;
    QSet<QString> m_leftovers;  // texts of the language switched from
    QStringList m_names;  // the database's own texts, shown as they are
    QStringList m_found;
    QHash<QString, int> m_seen;  // texts looked at, by page or dialog

    // True when `text` reads as Slovak once the database's names are taken out of it.
    bool isSlovak(const QString &raw) const
    {
        QString text = plain(raw);
        for (const QString &name : m_names)
            text.replace(name, QStringLiteral(" "));
        if (text.trimmed().isEmpty())
            return false;
        if (SourceLanguage::isSourceLanguage(text, m_language))
            return true;
        for (const QString &line : text.split(QLatin1Char('\n')))
            if (m_catalogue.contains(normalized(line)) || m_leftovers.contains(normalized(line)))
                return true;
        return false;
    }

    void check(const QString &where, const QObject *o, const QString &text)
    {
        if (!text.trimmed().isEmpty())
            ++m_seen[where];
        if (isSlovak(text))
            m_found << QStringLiteral("%1 %2 (%3): %4").arg(m_language, where, o->objectName(), plain(text));
    }

    void checkModel(const QString &where, const QAbstractItemView *view)
    {
        const QAbstractItemModel *m = view->model();
        if (!m)
            return;
        for (int s = 0; s < m->columnCount(); ++s)
            check(where, view, m->headerData(s, Qt::Horizontal).toString());
        if (holdsData(m))
            return;
        for (int r = 0; r < m->rowCount(); ++r)
            for (int c = 0; c < m->columnCount(); ++c) {
                check(where, view, m->index(r, c).data().toString());
                check(where, view, m->index(r, c).data(Qt::ToolTipRole).toString());
            }
    }

    // Every visible text of `root` and its children.
    void checkWidget(const QString &where, QWidget *root)
    {
        QList<QWidget *> widgets = root->findChildren<QWidget *>();
        widgets.prepend(root);
        for (QWidget *w : qAsConst(widgets)) {
            // The calendar's day names come from the locale, not from the program's texts.
            if (!w->isVisible() || w->objectName() == QLatin1String("qt_calendar_calendarview"))
                continue;
            if (w->isWindow())
                check(where, w, w->windowTitle());
            check(where, w, w->toolTip());
            if (auto *l = qobject_cast<QLabel *>(w))
                check(where, w, l->text());
            else if (auto *b = qobject_cast<QAbstractButton *>(w)) {
                // A button box's own buttons speak the toolkit's language, which follows the system.
                const auto *box = qobject_cast<QDialogButtonBox *>(b->parentWidget());
                if (!box || box->standardButton(b) == QDialogButtonBox::NoButton)
                    check(where, w, b->text());
                if (auto *t = qobject_cast<QToolButton *>(w); t && t->menu())
                    for (QAction *a : t->menu()->actions()) {
                        check(where, w, a->text());
                        check(where, w, a->toolTip());
                    }
            }
            else if (auto *g = qobject_cast<QGroupBox *>(w))
                check(where, w, g->title());
            else if (auto *e = qobject_cast<QLineEdit *>(w))
                check(where, w, e->placeholderText());
            else if (auto *e = qobject_cast<QPlainTextEdit *>(w))
                check(where, w, e->placeholderText());
            else if (auto *t = qobject_cast<QTabBar *>(w))
                for (int i = 0; i < t->count(); ++i)
                    check(where, w, t->tabText(i));
            else if (auto *c = qobject_cast<QComboBox *>(w)) {
                if (!holdsData(c->model()))
                    for (int i = 0; i < c->count(); ++i) {
                        check(where, w, c->itemText(i));
                        check(where, w, c->itemData(i, Qt::ToolTipRole).toString());
                    }
            } else if (auto *v = qobject_cast<QAbstractItemView *>(w))
                checkModel(where, v);
        }
    }

    void shoot(QWidget *w, const QString &name)
    {
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        // The sidebar settles first (it widens and narrows in steps).
        QTest::qWaitFor([w]() { return w->findChildren<QAbstractAnimation *>().isEmpty(); });
        w->grab().save(QDir(dir).filePath(QStringLiteral("catering-%1-%2.png").arg(name, m_language)));
    }

    // True when no scroll area of `page` scrolls sideways and no button is narrower than its text;
    // otherwise `why` names the first fault.
    static bool fitsWhole(QWidget *page, QString *why)
    {
        // A scrolled widget wider than its view scrolls, also before the bar is drawn.
        for (QScrollArea *area : page->findChildren<QScrollArea *>())
            if (area->horizontalScrollBar()->isVisible() || (area->widget() && area->widget()->width() > area->viewport()->width())) {
                *why = QStringLiteral("%1 scrolls sideways: %2 px in %3 px").arg(page->objectName())
                           .arg(area->widget()->width()).arg(area->viewport()->width());
                return false;
            }
        for (QAbstractButton *b : page->findChildren<QAbstractButton *>())
            if (b->isVisible() && b->width() < b->minimumSizeHint().width()) {
                *why = QStringLiteral("%1 is %2 px, its text needs %3").arg(b->objectName()).arg(b->width())
                           .arg(b->minimumSizeHint().width());
                return false;
            }
        return true;
    }

    // The window as on a 960 x 600 screen (`on`), or back to 1280 x 800.
    void setSmallest(bool on)
    {
        if (on) {
            m_keptMinimum = m_window->minimumSize();
            m_window->setMinimumSize(960, 600);
            m_window->resize(960, 600);
        } else {
            m_window->setMinimumSize(m_keptMinimum);
            m_window->resize(1280, 800);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // The window as on a 960 x 600 screen, shot as <name>-smallest; then back to 1280 x 800.
    void shootSmallest(const QString &name)
    {
        if (qEnvironmentVariable("TARVO_SCREENSHOT_DIR").isEmpty())
            return;
        setSmallest(true);
        shoot(m_window, name + QStringLiteral("-smallest"));
        setSmallest(false);
    }

    // Clicks `opener`, checks the modal dialog it opens, runs `inside` on it, then closes it.
    bool inDialog(QAbstractButton *opener, const QString &name, const std::function<void(QWidget *)> &inside = {})
    {
        if (!opener || !opener->isEnabled()) {
            m_found << QStringLiteral("%1 %2: no enabled opener").arg(m_language, name);
            return false;
        }
        return inDialog([opener]() { opener->click(); }, name, inside);
    }

    bool inDialog(const std::function<void()> &open, const QString &name, const std::function<void(QWidget *)> &inside = {})
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            seen = true;
            checkWidget(name, dialog);
            shoot(dialog, name);
            if (inside)
                inside(dialog);
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
            else
                dialog->close();
        });
        open();
        if (!seen)
            m_found << QStringLiteral("%1 %2: no dialog opened").arg(m_language, name);
        return seen;
    }

    QWidget *openPage(int index)
    {
        QAction *a = pageActions(m_window).value(index);
        if (!a)
            return nullptr;
        a->trigger();
        QWidget *page = m_window->centralWidget();
        // A widget put into a shown layout is shown by a queued call.
        if (page && !QTest::qWaitFor([page]() { return page->isVisible(); }))
            return nullptr;
        if (page) {
            check(QStringLiteral("title"), m_window, m_window->windowTitle());
            check(QStringLiteral("title"), page, page->windowTitle());
        }
        return page;
    }

    // Switches the window's language as the user does; the open windows hear of it by posted events.
    void switchTo(const QString &language)
    {
        m_leftovers = otherLanguageTexts(language, language == QLatin1String("de") ? QStringLiteral("en") : QStringLiteral("de"));
        m_language = language;
        m_catalogue = pluginCatalogue(language);
        m_window->changeLanguageTo(language.toUpper());
        const QString menuText = language == QLatin1String("de") ? QStringLiteral("Menü") : QStringLiteral("Menu");
        QTRY_COMPARE(pageActions(m_window).value(0) ? pageActions(m_window).value(0)->text() : QString(), menuText);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // The new texts' sizes, as the event loop would lay them out before the next paint.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }

    // Opens a dialog in English, switches to German while it is open and checks it; back in
    // English, `after` (if any) checks what the dialog kept.
    void switchInDialog(const std::function<void()> &open, const QString &name, const std::function<void(QWidget *)> &after = {})
    {
        bool seen = false;
        QTimer::singleShot(0, this, [&]() {
            QWidget *dialog = QApplication::activeModalWidget();
            if (!dialog)
                return;
            seen = true;
            switchTo(QStringLiteral("de"));
            checkWidget(name, dialog);
            shoot(dialog, QStringLiteral("switched-") + name);
            switchTo(QStringLiteral("en"));
            checkWidget(name, dialog);
            if (after)
                after(dialog);
            if (auto *d = qobject_cast<QDialog *>(dialog))
                d->reject();
        });
        open();
        if (!seen)
            m_found << QStringLiteral("%1: no dialog opened").arg(name);
    }

    // The control export and the weekly menu print in the chosen language: the workbook's
    // captions and legend, its default name and its message; the print's
    // captions. Both are kept for a look through LibreOffice (TARVO_PRINTS_KEEP).
    void outputsInTheLanguage(QWidget *menuPage)
    {
        const bool de = m_language == QLatin1String("de");
        const QString book = QDir(m_files.path()).filePath(QStringLiteral("control-%1.xlsx").arg(m_language));
        m_ui->clear();
        m_ui->fileAnswers = {book};
        child(menuPage, "toolButtonExport")->click();
        QVERIFY(!m_ui->saveStartPaths.isEmpty());
        QCOMPARE(QFileInfo(m_ui->saveStartPaths.last()).fileName(), de ? QStringLiteral("Kontrollexport.xlsx") : QStringLiteral("Control export.xlsx"));
        QCOMPARE(m_ui->messages.size(), 1);
        QCOMPARE(m_ui->messages.first().text, de ? QStringLiteral("Der Essen-Kontrollexport wurde erfolgreich erstellt. \n")
                                                 : QStringLiteral("The meal control export was completed successfully. \n"));
        TestPrints::keep(book);
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral("-c"), QStringLiteral("import openpyxl, sys\nws = openpyxl.load_workbook(sys.argv[1]).worksheets[0]\n"
                                                      "print(ws['A4'].value)\nprint(ws['A7'].value)\nprint(ws['C10'].value)"),
                 book});
        QVERIFY(p.waitForFinished(60000) && p.exitCode() == 0);
        const QStringList cells = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'));
        QCOMPARE(cells.value(0), de ? QStringLiteral("Kostenstelle:") : QStringLiteral("Cost centre:"));
        QVERIFY2(cells.value(1).startsWith(de ? QStringLiteral("LEGENDE: ") : QStringLiteral("KEY: ")), qPrintable(cells.value(1)));
        QCOMPARE(cells.value(2), de ? QStringLiteral("1.") : QStringLiteral("1"));

        const QString pdf = QDir(m_files.path()).filePath(QStringLiteral("weekly-%1.pdf").arg(m_language));
        bool printed = false;
        QVERIFY(QMetaObject::invokeMethod(menuPage, "printWeekly", Q_RETURN_ARG(bool, printed), Q_ARG(QString, pdf)));
        QVERIFY(printed);
        TestPrints::keep(pdf);
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        QVERIFY(text.waitForFinished(60000));
        const QString weekly = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString &caption : de ? QStringList{"Wochenmenü", "Preis", "Typ", "Bezeichnung"} : QStringList{"Weekly menu", "Price", "Type", "Name"})
            QVERIFY2(weekly.contains(caption), qPrintable(caption + QLatin1String(" | ") + weekly));
        QVERIFY2(!weekly.contains(QStringLiteral("Týždenné")), qPrintable(weekly));
    }

    template <typename T = QAbstractButton>
    static T *child(QWidget *w, const char *name)
    {
        return w ? w->findChild<T *>(QLatin1String(name)) : nullptr;
    }

private slots:
    void initTestCase()
    {
        WindowTest::useDataDirectory(m_data.path());
        m_ui = new RecordingUiServices;
        m_db = TestDb::create(QStringLiteral("cateringlanguage"), QStringLiteral("cateringlanguage"));
        if (!m_db.isOpen()) {
            if (TestDb::mustHaveDatabase())
                QFAIL(qPrintable(TestDb::lastError()));
            QSKIP("no test database");
        }
        QString error;
        QVERIFY2(SchemaSetup::createCurrent(m_db, &error), qPrintable(error));
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("cateringlanguage")),
                                     {{QStringLiteral("global/language"), QStringLiteral("EN")}}));
        QVERIFY(SourceLanguage::loadCatalogue(QStringLiteral("en")) && SourceLanguage::loadCatalogue(QStringLiteral("de")));
        m_today = QDate::currentDate();
        m_other = m_today.addDays(m_today.dayOfWeek() == 7 ? -1 : 1);
        QVERIFY(exec(m_db, "INSERT INTO branches (bid, name) VALUES (7, 'Žilina')"));
        QVERIFY(exec(m_db, "UPDATE admins SET status = 2 WHERE aid = 1"));
        QVERIFY(exec(m_db, "INSERT INTO people (uid, pid, name, surname, status, `begin`) VALUES (1, 11, 'Jana', 'Nová', 1, 0)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliers (supplierID, name, deadline, shortcut, daysto) VALUES (2, 'Jedáleň', '10:00', 'JD', 1)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_supplierbranch (supplierID, bid) VALUES (2, NULL)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_suppliermails (supplierID, mail) VALUES (2, 'obj@kuchyna.sk')"));
        QVERIFY(exec(m_db, "INSERT INTO cat_branchmails (bid, mail) VALUES (NULL, 'kontrola@firma.sk')"));
        QVERIFY(exec(m_db, "INSERT INTO cat_foods (foodID, typeID, supplierID, name, description, price) VALUES "
                           "(10, 2, 2, 'Guláš', 'hovädzí', 4.20), (11, 2, 2, 'Rizoto', 'kuracie', 3.90), (12, 1, 2, 'Vývar', '', 1.10)"));
        QVERIFY(exec(m_db, "INSERT INTO cat_foodalergen (foodID, alergenID) VALUES (10, 7)"));
        // Today: an open menu; the other day: a locked one with an order.
        QVERIFY(exec(m_db, "INSERT INTO cat_orderables (orderableID, foodID, segmentID, bid, date, position, price, locked, `limit`) "
                           "VALUES (100, 10, 1, NULL, ?, 1, 4.20, 0, 5), (101, 11, 1, NULL, ?, 2, 3.90, 0, 0), "
                           "(102, 12, 1, NULL, ?, 1, 1.10, 0, 0), (103, 10, 1, NULL, ?, 1, 4.20, 1, 0), (104, 11, 1, NULL, ?, 2, 3.90, 1, 0)",
                     {m_today, m_today, m_today, m_other, m_other}));
        QVERIFY(exec(m_db, "INSERT INTO cat_orders (orderableID, uid, quantity) VALUES (103, 1, 1)"));
        // The database's own texts (the seeded Slovak types, allergens and serving, the fixture's names).
        QSqlQuery q(m_db);
        QVERIFY(q.exec(QStringLiteral("SELECT name FROM cat_types UNION SELECT title FROM cat_alergens UNION SELECT description FROM cat_alergens "
                                      "UNION SELECT name FROM cat_segments UNION SELECT name FROM cat_suppliers UNION SELECT name FROM cat_foods "
                                      "UNION SELECT description FROM cat_foods UNION SELECT name FROM branches "
                                      "UNION SELECT CONCAT(surname, ' ', name) FROM people UNION SELECT CONCAT(name, ' ', surname) FROM people "
                                      "UNION SELECT surname FROM people")));
        while (q.next())
            if (!q.value(0).toString().isEmpty())
                m_names << q.value(0).toString();
        std::sort(m_names.begin(), m_names.end(), [](const QString &a, const QString &b) { return a.size() > b.size(); });

        m_window = new TarvoWindow(QStringLiteral("sk"));
        // The window's administrator 1 looks after every person and branch.
        QVERIFY(exec(m_db, "INSERT INTO admins_people (aid, uid) SELECT 1, uid FROM people"));
        QVERIFY(exec(m_db, "INSERT INTO bradm (bid, aid) SELECT bid, 1 FROM branches"));
        WindowTest::prepare(m_window, 1);
        QVERIFY(WindowTest::start(m_window));
        m_window->resize(1280, 800);
    }

    void cleanupTestCase()
    {
        delete m_window;
        delete m_ui;
    }

    void pagesAndDialogs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::newRow("English") << QStringLiteral("en");
        QTest::newRow("German") << QStringLiteral("de");
    }

    void pagesAndDialogs()
    {
        QFETCH(QString, language);
        m_language = language;
        m_catalogue = pluginCatalogue(language);
        QVERIFY(!m_catalogue.isEmpty());
        m_found.clear();
        m_seen.clear();
        m_ui->clear();
        if (language == QLatin1String("de"))
            m_window->changeLanguageTo(QStringLiteral("DE"));
        // The sidebar group follows the window's language, also when it is switched.
        const QString menuText = language == QLatin1String("de") ? QStringLiteral("Menü") : QStringLiteral("Menu");
        QTRY_COMPARE(pageActions(m_window).value(0) ? pageActions(m_window).value(0)->text() : QString(), menuText);

        if (!m_window->menuPluginBar()) {
            auto *strava = m_window->findChild<QAction *>(QStringLiteral("actionStrava"));
            QVERIFY(strava && strava->isEnabled());
            strava->trigger();
        }
        QToolBar *bar = m_window->menuPluginBar();
        QVERIFY(bar);
        for (QAction *a : bar->actions()) {
            check(QStringLiteral("sidebar"), bar, a->text());
            check(QStringLiteral("sidebar"), bar, a->toolTip());
        }

        // Menu page: the week of tiles, then the orders of an employee.
        QWidget *menuPage = openPage(0);
        QVERIFY(menuPage && menuPage->inherits("MenuWidget"));
        child(menuPage, "butMenuSwitch")->click();
        QTRY_VERIFY(tile(menuPage, m_today) && tile(menuPage, m_today)->isVisible());
        checkWidget(QStringLiteral("menu"), menuPage);
        // The week of tiles fits the window: nothing to scroll sideways.
        auto *scroll = child<QScrollArea>(menuPage, "scrollArea");
        QVERIFY(scroll);
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        shoot(m_window, QStringLiteral("menu"));
        // On a 960 x 600 screen the days wrap into more rows instead.
        QTRY_VERIFY2(tileCut(menuPage).isEmpty(), qPrintable(tileCut(menuPage)));
        setSmallest(true);
        QTRY_COMPARE(scroll->horizontalScrollBar()->maximum(), 0);
        QTRY_VERIFY2(tileCut(menuPage).isEmpty(), qPrintable(tileCut(menuPage)));
        shoot(m_window, QStringLiteral("menu-smallest"));
        setSmallest(false);
        outputsInTheLanguage(menuPage);
        QWidget *today = tile(menuPage, m_today);
        inDialog(child(today, "toolButEdit"), QStringLiteral("DialogMenu"));
        today = tile(menuPage, m_today);
        inDialog(child(today, "toolButCopy"), QStringLiteral("DialogCopyMenuOfDay"));
        // The supplier order: its dialog, and the mail it prepares (subject and body).
        inDialog(child(tile(menuPage, m_other), "toolButtonMenuReport"), QStringLiteral("DialogReport"),
                 [&](QWidget *d) { child(d, "pushButtonSend")->click(); });
        // Who ordered an item: a double click on it.
        inDialog(
            [&]() {
                auto *items = child<QTableView>(tile(menuPage, m_other), "tableView");
                for (int r = 0; r < items->model()->rowCount(); ++r)
                    if (items->model()->index(r, 0).data().toString().endsWith(QStringLiteral("Guláš")))
                        emit items->doubleClicked(items->model()->index(r, 0));
            },
            QStringLiteral("DialogFoodOrders"));
        QCOMPARE(m_ui->openedUrls.size(), 1);
        const QUrlQuery mail(m_ui->openedUrls.constFirst());
        check(QStringLiteral("mail"), menuPage, mail.queryItemValue(QStringLiteral("subject"), QUrl::FullyDecoded));
        check(QStringLiteral("mail"), menuPage, mail.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded));

        child(menuPage, "butOrdersSwitch")->click();
        auto *people = child<QComboBox>(menuPage, "comboBoxPeople");
        QVERIFY(people);
        people->setCurrentIndex(personRow(people, 1));
        QTRY_VERIFY(tile(menuPage, m_other) && tile(menuPage, m_other)->isVisible());
        checkWidget(QStringLiteral("orders"), menuPage);
        shoot(m_window, QStringLiteral("orders"));
        // Every tile's header whole in the new language, also on the days not reloaded since.
        for (QWidget *t : menuPage->findChildren<QWidget *>(QStringLiteral("DayMenuWidget"))) {
            QHeaderView *header = child<QTableView>(t, "tableView")->horizontalHeader();
            QVERIFY2(header->sectionSize(1) >= header->sectionSizeHint(1),
                     qPrintable(t->property("tileDate").toDate().toString(Qt::ISODate)));
        }
        QTRY_VERIFY2(tileCut(menuPage).isEmpty(), qPrintable(tileCut(menuPage)));
        // The day tiles whole on a 960 x 600 screen too, where their titles wrap.
        setSmallest(true);
        QTRY_VERIFY2(tileCut(menuPage).isEmpty(), qPrintable(tileCut(menuPage)));
        shoot(m_window, QStringLiteral("orders-smallest"));
        setSmallest(false);
        inDialog(child(tile(menuPage, m_other), "toolButtonOrder"), QStringLiteral("OrderDialog"));
        inDialog(child(menuPage, "toolButton"), QStringLiteral("PeopleComboboxDialog"));

        // Foods, with the food, type and allergen dialogs.
        QWidget *foods = openPage(1);
        QVERIFY(foods && foods->inherits("FoodWidget"));
        checkWidget(QStringLiteral("foods"), foods);
        shoot(m_window, QStringLiteral("foods"));
        shootSmallest(QStringLiteral("foods"));
        inDialog(child(foods, "pushButtonFood"), QStringLiteral("DialogFood"));
        inDialog(child(foods, "pushButtonType"), QStringLiteral("DialogType"));
        inDialog(child(foods, "pushButtonAlergens"), QStringLiteral("DialogAlergen"), [&](QWidget *d) {
            inDialog(child(d, "pushButtonPridat"), QStringLiteral("DialogAddAlergen"));
        });
        m_ui->fileAnswers = {QDir(m_files.path()).filePath(QStringLiteral("foods-%1.csv").arg(language))};
        child(foods, "pushButton")->click();  // the export and its report

        // Suppliers, with the supplier dialog.
        QWidget *suppliers = openPage(2);
        QVERIFY(suppliers && suppliers->inherits("SupplierWidget"));
        checkWidget(QStringLiteral("suppliers"), suppliers);
        // At 1280 x 800 the page fits beside the sidebar, and every button is as wide as its text.
        QString cut;
        QTRY_VERIFY2(fitsWhole(suppliers, &cut), qPrintable(cut));
        shoot(m_window, QStringLiteral("suppliers"));
        // On a 960 x 600 screen too, the labels then above their fields.
        setSmallest(true);
        // Checked once the sidebar has settled and the labels have moved above their fields.
        QVERIFY(QTest::qWaitFor([&]() { return m_window->findChildren<QAbstractAnimation *>().isEmpty(); }));
        QTRY_VERIFY2(fitsWhole(suppliers, &cut), qPrintable(cut));
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QVERIFY2(fitsWhole(suppliers, &cut), qPrintable(cut));
        shoot(m_window, QStringLiteral("suppliers-smallest"));
        setSmallest(false);
        QTRY_VERIFY2(fitsWhole(suppliers, &cut), qPrintable(cut));
        inDialog(child(suppliers, "pushButton"), QStringLiteral("DialogSupplier"), [&](QWidget *d) {
            inDialog(child(d, "pushButtonPridatOdosielanie"), QStringLiteral("DialogProMails"));
        });

        // Settings, with the serving dialog.
        QWidget *settings = openPage(3);
        QVERIFY(settings && settings->inherits("SettingsWidget"));
        checkWidget(QStringLiteral("settings"), settings);
        shoot(m_window, QStringLiteral("settings"));
        shootSmallest(QStringLiteral("settings"));
        inDialog(child(settings, "pushButtonPridat_2"), QStringLiteral("DialogAddSegment"));

        // The message boxes shown meanwhile.
        QVERIFY(!m_ui->messages.isEmpty());
        for (const auto &m : qAsConst(m_ui->messages)) {
            check(QStringLiteral("message"), m_window, m.title);
            check(QStringLiteral("message"), m_window, m.text);
        }
        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join(QLatin1Char('\n'))));
        // Each page and dialog was looked at with its texts.
        const QStringList places{"sidebar", "menu", "DialogMenu", "DialogCopyMenuOfDay", "DialogReport", "orders", "OrderDialog",
                                 "PeopleComboboxDialog", "DialogFoodOrders", "mail", "foods", "DialogFood", "DialogType", "DialogAlergen", "DialogAddAlergen",
                                 "suppliers", "DialogSupplier", "DialogProMails", "settings", "DialogAddSegment", "message"};
        for (const QString &place : places)
            QVERIFY2(m_seen.value(place) >= 2, qPrintable(place));
    }

    // Each page opened in English and switched to German while open: no English or Slovak left
    // on it, and what was chosen on it stays; so for its dialogs switched while open.
    void openPagesFollowTheSwitch()
    {
        m_found.clear();
        m_seen.clear();
        QVERIFY(exec(m_db, "INSERT INTO cat_promailsdelay (supplierID, sendtime, daysto) VALUES (2, '09:30', 1)"));

        // Menu page: the orders of the person in this week, with a locked menu to order from.
        switchTo(QStringLiteral("en"));
        QWidget *menuPage = openPage(0);
        QVERIFY(menuPage && menuPage->inherits("MenuWidget"));
        child(menuPage, "butMenuSwitch")->click();
        QTRY_VERIFY(tile(menuPage, m_today) && tile(menuPage, m_today)->isVisible());
        switchInDialog([&]() { child(tile(menuPage, m_today), "toolButEdit")->click(); }, QStringLiteral("DialogMenu"));
        switchInDialog([&]() { child(tile(menuPage, m_other), "toolButtonMenuReport")->click(); }, QStringLiteral("DialogReport"));
        switchInDialog([&]() { child(tile(menuPage, m_today), "toolButCopy")->click(); }, QStringLiteral("DialogCopyMenuOfDay"));
        switchInDialog(
            [&]() {
                auto *items = child<QTableView>(tile(menuPage, m_other), "tableView");
                const QModelIndexList goulash = items->model()->match(items->model()->index(0, 0), Qt::DisplayRole, QStringLiteral("Guláš"), 1,
                                                                      Qt::MatchEndsWith);
                if (!goulash.isEmpty())
                    emit items->doubleClicked(goulash.constFirst());
            },
            QStringLiteral("DialogFoodOrders"));
        child(menuPage, "butOrdersSwitch")->click();
        auto *people = child<QComboBox>(menuPage, "comboBoxPeople");
        auto *weeks = child<QComboBox>(menuPage, "comboBox");
        QVERIFY(people && weeks);
        people->setCurrentIndex(personRow(people, 1));
        QTRY_VERIFY(tile(menuPage, m_other) && tile(menuPage, m_other)->isVisible());
        switchInDialog([&]() { child(tile(menuPage, m_other), "toolButtonOrder")->click(); }, QStringLiteral("OrderDialog"));
        switchInDialog([&]() { child(menuPage, "toolButton")->click(); }, QStringLiteral("PeopleComboboxDialog"));
        const int week = weeks->currentIndex();
        const QString englishWeek = weeks->currentText();
        const QString englishMonthly = child(menuPage, "toolButtonMonthly")->text();
        switchTo(QStringLiteral("de"));
        checkWidget(QStringLiteral("switched menu"), menuPage);
        shoot(m_window, QStringLiteral("switched-orders"));
        QCOMPARE(m_window->centralWidget(), menuPage);
        QVERIFY(child(menuPage, "butOrdersSwitch")->isChecked());
        QCOMPARE(personUid(people), 1);
        QCOMPARE(weeks->currentIndex(), week);
        QVERIFY(weeks->currentText() != englishWeek);
        QVERIFY(child(menuPage, "toolButtonMonthly")->text() != englishMonthly);
        QVERIFY(child(tile(menuPage, m_other), "toolButtonOrder")->isEnabled());
        // Another week, then back to English: the week stays again.
        child(menuPage, "toolButtonR")->click();
        QCOMPARE(weeks->currentIndex(), week - 1);
        switchTo(QStringLiteral("en"));
        checkWidget(QStringLiteral("switched menu"), menuPage);
        QCOMPARE(weeks->currentIndex(), week - 1);
        QCOMPARE(personUid(people), 1);

        // Foods: the chosen meal type and food stay, the preview too.
        QWidget *foods = openPage(1);
        QVERIFY(foods && foods->inherits("FoodWidget"));
        auto *types = child<QTableView>(foods, "tableViewType");
        auto *list = child<QTableView>(foods, "tableViewFood");
        QVERIFY(types && list);
        // The type list is read again after its dialog.
        switchInDialog([&]() { child(foods, "pushButtonType")->click(); }, QStringLiteral("DialogType"));
        int mains = 0;  // the type of the fixture's two foods
        while (mains < types->model()->rowCount() && types->model()->index(mains, 0).data().toInt() != 2)
            ++mains;
        types->selectRow(mains);
        QTRY_COMPARE(list->model()->rowCount(), 2);
        list->selectRow(0);
        const QString food = list->currentIndex().data().toString();
        switchInDialog([&]() { child(foods, "pushButtonEdit")->click(); }, QStringLiteral("DialogFood"));
        switchInDialog([&]() { child(foods, "pushButtonAlergens")->click(); }, QStringLiteral("DialogAlergen"), [&](QWidget *d) {
            switchInDialog([&]() { child(d, "pushButtonPridat")->click(); }, QStringLiteral("DialogAddAlergen"));
        });
        switchTo(QStringLiteral("de"));
        checkWidget(QStringLiteral("switched foods"), foods);
        shoot(m_window, QStringLiteral("switched-foods"));
        QCOMPARE(types->currentIndex().row(), mains);
        QCOMPARE(list->currentIndex().data().toString(), food);
        QVERIFY(child<QLabel>(foods, "labelTitle")->text().contains(food.trimmed()));

        // Suppliers: the chosen branch stays; the supplier dialog with its send time.
        switchTo(QStringLiteral("en"));
        QWidget *suppliers = openPage(2);
        QVERIFY(suppliers && suppliers->inherits("SupplierWidget"));
        auto *branch = child<QAbstractItemView>(suppliers, "listViewBranches");
        QVERIFY(branch && branch->model()->rowCount() == 2);
        auto *supplierList = child<QAbstractItemView>(suppliers, "listViewSuppliers");
        const QModelIndexList kitchen = supplierList->model()->match(supplierList->model()->index(0, 1), Qt::DisplayRole, QStringLiteral("Jedáleň"));
        QCOMPARE(kitchen.size(), 1);
        supplierList->setCurrentIndex(kitchen.constFirst());
        emit supplierList->clicked(kitchen.constFirst());
        switchInDialog([&]() { child(suppliers, "pushButton_3")->click(); }, QStringLiteral("DialogSupplier"), [&](QWidget *d) {
            auto *times = child<QAbstractItemView>(d, "listViewOdosielanie");
            QVERIFY(times && times->model()->rowCount() == 1);
            QVERIFY(times->model()->index(0, 1).data().toString().startsWith(QStringLiteral("09:30")));
            times->setCurrentIndex(times->model()->index(0, 1));
            switchInDialog([&]() { child(d, "pushButtonUpravitOdosielanie")->click(); }, QStringLiteral("DialogProMails"));
        });
        switchTo(QStringLiteral("de"));
        checkWidget(QStringLiteral("switched suppliers"), suppliers);
        QCOMPARE(branch->currentIndex().row(), 0);
        branch->setCurrentIndex(branch->model()->index(1, 1));
        switchTo(QStringLiteral("en"));
        checkWidget(QStringLiteral("switched suppliers"), suppliers);
        QCOMPARE(branch->currentIndex().row(), 1);

        // Settings: the chosen serving stays.
        QWidget *settings = openPage(3);
        QVERIFY(settings && settings->inherits("SettingsWidget"));
        auto *segments = child<QAbstractItemView>(settings, "listViewSegments");
        QVERIFY(segments && segments->model()->rowCount() > 0);
        segments->setCurrentIndex(segments->model()->index(0, 1));
        switchInDialog([&]() { child(settings, "pushButtonUpravit_2")->click(); }, QStringLiteral("DialogAddSegment"));
        // The list is read again after the dialog.
        segments->setCurrentIndex(segments->model()->index(0, 1));
        switchTo(QStringLiteral("de"));
        checkWidget(QStringLiteral("switched settings"), settings);
        shoot(m_window, QStringLiteral("switched-settings"));
        QCOMPARE(segments->currentIndex().row(), 0);
        QVERIFY(child(settings, "pushButtonUpravit_2")->isEnabled());

        QVERIFY2(m_found.isEmpty(), qPrintable(m_found.join(QLatin1Char('\n'))));
        const QStringList places{"switched menu", "DialogMenu", "DialogReport", "DialogCopyMenuOfDay", "DialogFoodOrders", "OrderDialog",
                                 "PeopleComboboxDialog", "switched foods", "DialogFood", "DialogType", "DialogAlergen", "DialogAddAlergen",
                                 "switched suppliers", "DialogSupplier", "DialogProMails", "switched settings", "DialogAddSegment"};
        for (const QString &place : places)
            QVERIFY2(m_seen.value(place) >= 2, qPrintable(place));
    }
};

QTEST_MAIN(TestCateringLanguage)
#include "tst_cateringlanguage.moc"

