// The built-in targets' settings dialog as an English and a German desktop show it, under the
// program's style sheet at 1280 x 800 and 960 x 600: every page inside the window, its texts
// translated (the targets' own names and the database's interruption types stay as they are).
// With TARVO_SCREENSHOT_DIR set, each page and the people tab are saved there.
#include "currentadmin.h"
#include "dialogpamsettings.h"
#include "dialogpamsettingsnew.h"
#include "globalsettings.h"
#include "pamtargets.h"
#include "schemasetup.h"
#include "testdatabase.h"
#include "pamexportinterface.h"
#include "ui_dialogpamsettings.h"
#include "ui_dialogpamsettingsnew.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QDir>
#include <QPluginLoader>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTableWidget>
#include <QTranslator>
#include <QtTest>

using TestDb::exec;

// Qt Test runs initTestCase once, then each test once for every row its _data function adds. The
// tests gather layout and translation problems as text and check at the end that the list is
// empty, so one run names them together. QVERIFY inside the loops is for conditions without which
// the rest cannot be judged, and it leaves the test at once.
class TstPamScreens : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void pages_data();
    void pages();
    void pluginDialogs_data();
    void pluginDialogs();

private:
    QStringList untranslated(DialogPamSettings &dialog, int target);
};

// Sets up what the tests share: the database with its schema and two people, the current
// administrator and the style sheet. If a check fails here, Qt Test does not run the test
// functions.
void TstPamScreens::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("pamscreens"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
    GlobalSettings::setDatabase(db);
    exec(db, "INSERT INTO people (uid, pid, name, surname, status) VALUES (1, 11, 'Anna', 'Biela', 1), "
             "(2, 12, 'Boris', 'Cierny', 1)");
    curAdminId = 1;
    curAdmin.status = 2;
    // The sheet goes on the application before a dialog exists, so whatever paddings and fonts it
    // sets count in the sizes measured later.
    QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
    QVERIFY(skin.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
}

namespace {

// Row names taller than their rows: the header section the style draws for the name against
// the row's height (its one-pixel bottom line may fall on the next row).
QStringList cutRowNames(QWidget *root)
{
    QStringList cut;
    for (QTableView *table : root->findChildren<QTableView *>()) {
        QHeaderView *header = table->verticalHeader();
        // isVisibleTo(root) asks whether the widget would show if root did, so tables and row
        // headers hidden inside root are skipped. A table without a model has no rows to measure.
        if (!table->isVisibleTo(root) || !header->isVisibleTo(root) || !table->model())
            continue;
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            // The option is filled by hand, because no painting takes place here: the style
            // computes the height from the row's text and the header's own font, with the widget
            // passed along so that style sheet rules apply.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.orientation = Qt::Vertical;
            option.section = row;
            option.text = table->model()->headerData(row, Qt::Vertical).toString();
            option.fontMetrics = QFontMetrics(header->font());
            const int need = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).height();
            // One pixel of excess is allowed. With a row of 24 px, a name that needs 25 passes and
            // one that needs 26 is reported.
            if (!option.text.isEmpty() && need > header->sectionSize(row) + 1) {
                cut << QStringLiteral("%1: row name \"%2\" needs %3 px, the row is %4")
                           .arg(table->objectName(), option.text).arg(need).arg(header->sectionSize(row));
                // One row is enough to report a table, since its other rows would mostly repeat
                // the finding.
                break;
            }
        }
    }
    return cut;
}

} // namespace

// Returns one line for each visible text that still holds a Slovak letter, led by the widget's
// object name. The program's source texts are Slovak, so a missing translation shows up as the
// source text. `target` indexes PamTargets::targets() and the dialog's tables alike.
QStringList TstPamScreens::untranslated(DialogPamSettings &dialog, int target)
{
    // Letters of Slovak only ("ä" is German too).
    static const QRegularExpression slovak(QStringLiteral("[áčďéíĺľňóôŕšťúýžÁČĎÉÍĽŇÓŠŤÚÝŽ]"));
    const PamTargets::Target &t = PamTargets::targets().at(target);
    QStringList left;
    // The target's own page title is exempt, but only when it is the whole text; a longer text
    // that contains it is still tested.
    auto check = [&](QWidget *w, const QString &text) {
        if (!text.isEmpty() && text != t.pageTitle && slovak.match(text).hasMatch())
            left << w->objectName() + QStringLiteral(": ") + text;
    };
    for (QWidget *w : dialog.findChildren<QWidget *>()) {
        // Pages of the stack other than the current one are hidden and drop out here, so the
        // caller must have chosen the target first.
        if (!w->isVisibleTo(&dialog))
            continue;
        if (auto *l = qobject_cast<QLabel *>(w))
            check(w, l->text());
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            check(w, b->text() + b->toolTip());
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            check(w, g->title());
        check(w, w->toolTip());
    }
    // Item rows follow the database's interruption types (Slovak data).
    for (QTableWidget *table : {dialog.codeTable(target), dialog.alterTable(target)}) {
        // A target may lack one of the two tables, which then comes as null. Where a table exists,
        // its first column and the rows tested below must have header items, as these are
        // dereferenced unchecked.
        if (!table)
            continue;
        check(table, table->horizontalHeaderItem(0)->text());
        // In a code table with interruption types, only the last rows, as many as there are item
        // names, are tested. With 12 rows and 5 item names, `first` is 7 and rows 0 to 6, named
        // from the database, are passed over. Other tables are read from row 0.
        const int first = table == dialog.codeTable(target) && t.withInters ? int(table->rowCount()) -
                              int(PamTargets::itemNames(t.items == PamTargets::BaseList ? PamTargets::BaseList : t.items).size())
                                                                            : 0;
        for (int r = first; r < table->rowCount(); ++r)
            check(table, table->verticalHeaderItem(r)->text());
    }
    return left;
}

// The row name is the language code, which also completes the name of the translation file: "de"
// loads tarvo_de.
void TstPamScreens::pages_data()
{
    QTest::addColumn<QString>("language");
    for (const char *lang : {"en", "de"})
        QTest::newRow(lang) << QString::fromLatin1(lang);
}

void TstPamScreens::pages()
{
    QFETCH(QString, language);
    QTranslator translator;
    // The translator must be installed before the dialogs are built, because their texts are
    // looked up during construction.
    QVERIFY(translator.load(QStringLiteral("tarvo_") + language, QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&translator);
    const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
    QStringList findings;
    const QVector<PamTargets::Target> &all = PamTargets::targets();
    for (const QSize size : {QSize(1280, 800), QSize(960, 600)}) {
        // The index i serves as target number and as page number in stackSettings, so the pages
        // must stand in the order of PamTargets::targets(). A new dialog for each target and size
        // keeps one page's state from reaching the next.
        for (int i = 0; i < all.size(); ++i) {
            DialogPamSettings dialog;
            QVERIFY(dialog.setCurrentPam(all.at(i).displayName));
            // resize() sets the size without the window frame, so 20 and 40 px are left for the
            // frame: 1280 x 800 gives a dialog of 1260 x 760.
            dialog.resize(size.width() - 20, size.height() - 40);
            dialog.show();
            // Sizes and positions are final only once the window is on the screen, so the
            // measuring waits for that.
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            // A dialog cannot shrink below its minimum size, so the finding prints the size it
            // really took, not the one asked for.
            if (!dialog.screen()->availableGeometry().contains(dialog.frameGeometry()))
                findings << QStringLiteral("%1 %2x%3: outside the screen").arg(all.at(i).displayName).arg(dialog.width()).arg(dialog.height());
            // The page needs no sideways scrolling: its folder field and button stay in view.
            QWidget *page = dialog.form()->stackSettings->widget(i);
            auto *area = qobject_cast<QScrollArea *>(page);
            QVERIFY(area && area->widget());
            // Compares the least width the page's content accepts with the width the scroll area
            // shows. Content needing 950 px in a 920 px viewport would bring up a horizontal
            // scroll bar.
            const int need = area->widget()->minimumSizeHint().width();
            if (need > area->viewport()->width())
                findings << QStringLiteral("%1 at %2: the page needs %3 px, %4 shown")
                                .arg(all.at(i).displayName).arg(size.width()).arg(need).arg(area->viewport()->width());
            for (const QString &text : untranslated(dialog, i) + cutRowNames(page))
                findings << all.at(i).displayName + QStringLiteral(" - ") + text;
            // Language, width and a two-digit index keep the pictures apart: target 3 in German at
            // the small size becomes pam-de-960-03.png.
            const QString base = QStringLiteral("%1/pam-%2-%3-%4").arg(dir, language).arg(size.width()).arg(i, 2, 10, QLatin1Char('0'));
            if (!dir.isEmpty())
                QVERIFY(dialog.grab().save(base + QStringLiteral(".png")));
            // The people tab is pictured with the first target only, once for each language and
            // size.
            if (i == 0 && !dir.isEmpty()) {
                dialog.form()->tabWidget->setCurrentWidget(dialog.form()->tabPeople);
                QVERIFY(dialog.grab().save(QStringLiteral("%1/pam-%2-%3-people.png").arg(dir, language).arg(size.width())));
            }
        }
    }
    // Removed before the final check, which leaves the function when it fails, so the next
    // language starts without this translator.
    QCoreApplication::removeTranslator(&translator);
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

void TstPamScreens::pluginDialogs_data()
{
    // Qt Test adds rows to the table of the test about to run, so calling the other data function
    // gives this test the same languages.
    pages_data();
}

// A new export of every payroll plug-in: the main tab, the plug-in's options and the people.
void TstPamScreens::pluginDialogs()
{
    QFETCH(QString, language);
    QTranslator translator;
    QVERIFY(translator.load(QStringLiteral("tarvo_") + language, QStringLiteral(":/translations")));
    QCoreApplication::installTranslator(&translator);
    // The default locale is process-wide and is taken up by QLocale objects built afterwards, so
    // it is set before the dialogs exist. It goes to the C locale before the final check.
    QLocale::setDefault(QLocale(language));
    static const QRegularExpression slovak(QStringLiteral("[áčďéíĺľňóôŕšťúýžÁČĎÉÍĽŇÓŠŤÚÝŽ]"));
    const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
    const QDir plugins(qEnvironmentVariable("TARVO_PLUGIN_DIR") + QStringLiteral("/pam"));
    QStringList findings;
    for (const QString &file : plugins.entryList({QStringLiteral("*.so")}, QDir::Files, QDir::Name)) {
        QPluginLoader loader(plugins.filePath(file));
        // The loader owns the root object, so it must not be deleted here. instance() returns null
        // when the library cannot be loaded, and errorString() then tells why.
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        PamPluginInfo info;
        // The cast gives null for a library that loads but does not implement this interface.
        info.iface = qobject_cast<PamExportInterface *>(root);
        QVERIFY(info.iface);
        info.instance = root;
        info.className = QLatin1String(root->metaObject()->className());
        info.type = info.iface->getType();
        info.version = info.iface->getVersion();
        for (const QSize size : {QSize(1280, 800), QSize(960, 600)}) {
            // The null pointer and the default-built settings make this a new export rather than
            // an edited one.
            DialogPamSettingsNew dialog(info, nullptr, PamSettings());
            dialog.resize(size.width() - 20, size.height() - 40);
            dialog.show();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            Ui::DialogPamSettingsNew *ui = dialog.form();
            // The people tab comes last, so the click that fills its lists cannot change what the
            // other tabs show while they are measured.
            for (QWidget *tab : {ui->tabSettings, ui->tabPluginOpt, ui->tabPeople}) {
                if (!tab->isEnabled())
                    continue;
                ui->tabWidget->setCurrentWidget(tab);
                if (tab == ui->tabPeople)
                    ui->cbAllPeople->click(); // the lists
                // Lets the layout of the newly shown tab settle before positions are read.
                QCoreApplication::processEvents();
                for (QWidget *w : dialog.findChildren<QWidget *>()) {
                    if (!w->isVisibleTo(&dialog))
                        continue;
                    QString text;
                    if (auto *l = qobject_cast<QLabel *>(w))
                        text = l->text();
                    else if (auto *b = qobject_cast<QAbstractButton *>(w))
                        text = b->text();
                    else if (auto *g = qobject_cast<QGroupBox *>(w))
                        text = g->title();
                    if (slovak.match(text + w->toolTip()).hasMatch())
                        findings << QStringLiteral("%1 %2: %3").arg(info.type, w->objectName(), text + w->toolTip());
                    // Nothing reaches past the dialog's right or bottom edge.
                    const QRect r(w->mapTo(&dialog, QPoint(0, 0)), w->size());
                    // A widget 900 px wide at x = 50 ends past the edge of a dialog 940 px wide
                    // and is reported. Direct children of a scroll area, such as its viewport and
                    // headers, are left out; the area itself is still tested.
                    if (w->isVisible() && !dialog.rect().contains(r) && !qobject_cast<QAbstractScrollArea *>(w->parentWidget()))
                        findings << QStringLiteral("%1 %2x%3 %4: outside the window").arg(info.type).arg(size.width())
                                        .arg(size.height()).arg(w->objectName());
                }
                for (const QString &text : cutRowNames(tab))
                    findings << QStringLiteral("%1 %2x%3 %4").arg(info.type).arg(size.width()).arg(size.height()).arg(text);
                if (!dir.isEmpty())
                    QVERIFY(dialog.grab().save(QStringLiteral("%1/plugin-%2-%3-%4-%5.png")
                                                   .arg(dir, language).arg(size.width()).arg(info.type, tab->objectName())));
            }
        }
    }
    QLocale::setDefault(QLocale::c());
    QCoreApplication::removeTranslator(&translator);
    // Widgets outside the tabs are visited again with each tab, and the text findings carry no
    // window size, so equal lines do occur.
    findings.removeDuplicates();
    QVERIFY2(findings.isEmpty(), qPrintable(findings.join(QLatin1Char('\n'))));
}

// The moc output is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TstPamScreens)
#include "tst_pamscreens.moc"
