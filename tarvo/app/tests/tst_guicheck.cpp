// The desktop program as people see it, on a 1280 x 800 screen in English (in German with
// TARVO_GUICHECK_LANGUAGE=de, in its Slovak source texts with sk, see CMakeLists.txt) under the program's style sheet (run under Xvfb with the xcb platform, see cmake/TarvoTesting.cmake): every
// registered screen, each page of its tabs and stacks, and every dialog its buttons open (and
// the dialogs listed below) are checked for
//   - warnings of unmatched auto-connected slots, missing pictures and invalid connects;
//   - every visible widget inside its parent (also at the window's smallest size), the
//     window inside the screen;
//   - visible siblings that overlap (also at the window's smallest size);
//   - buttons without a text and an icon;
//   - labels, buttons, headers, list items and combo texts (current and listed) cut off (unless
//     elided with a tool tip; also at the window's smallest size), texts elided beside free room, the monthly overview's figures also with long times;
//   - check boxes that look the same checked and unchecked;
//   - panes beside a tab widget that change their sizes when another page is shown;
//   - texts left in the source language (checkSourceLanguage);
//   - screens changed live to another language that show other texts than opened afresh in it.
// What is known and accepted stands in the exception table, each entry with its reason.
#include "headerarrowstyle.h"
#include "codebookforms.h"
#include "currentadmin.h"
#include "cycledialogs.h"
#include "departs.h"
#include "dialogadmin.h"
#include "dialogalldayinter.h"
#include "dialogatten.h"
#include "dialogatteneditent.h"
#include "dialogattendata.h"
#include "dialogcloserequest.h"
#include "dialogcountdown.h"
#include "dialogcolorgroups.h"
#include "dialogcsrsubject.h"
#include "dialogcustomshift.h"
#include "dialogdeparts.h"
#include "dialoggroupsplan.h"
#include "dialogimportpeople.h"
#include "dialoglogin.h"
#include "dialogmastergroups.h"
#include "dialogovertime.h"
#include "dialogpamsettings.h"
#include "dialogpass.h"
#include "dialogrealoperation.h"
#include "dialogrequest.h"
#include "dialogsendmerko.h"
#include "dialogsendtestemail.h"
#include "formdashboard.h"
#include "formdochmesprehlad.h"
#include "formpresencedetail.h"
#include "mastergroups.h"
#include "smalldaydialogs.h"
#include "funds/fundsrepository.h"
#include "globaldefaults.h"
#include "globalsettings.h"
#include "guicheckexceptions.h"
#include "guichecker.h"
#include "peopleworkbook.h"
#include "processglobals.h"
#include "programstate.h"
#include "screenregistry.h"
#include "screens.h"
#include "shellconfig.h"
#include "shellwidgets.h"
#include "sourcelanguage.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "timehelpers.h"
#include "uiservices.h"
#include "deferredwork.h"
#include "windowtest.h"

#include <QAbstractAnimation>
#include <QAbstractEventDispatcher>
#include <QDateEdit>
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDirIterator>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QListView>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QAbstractSpinBox>
#include <QListWidget>
#include <QMenu>
#include <QStatusBar>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QSqlError>
#include <QSqlQuery>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QFile>
#include <QGridLayout>
#include <QTimeEdit>
#include <QSpinBox>
#include <QTableView>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QToolButton>
#include <QtTest>

#include <algorithm>
#include <functional>
#include <tuple>
#include <iterator>
#include <memory>

using namespace GuiCheck;

namespace {

// The monthly overview with every summary panel a company may switch on (the working-time
// account, readiness, paid and cancelled overtime, the reference values of the group's fund);
// off again for the other screens.
void summaryOptions(const QSqlDatabase &db, bool on)
{
    for (const char *key : {"wta", "GUI.showReadiness", "advancedOvertime"})
        GlobalSettings::variableSet(QLatin1String(key), on);
    QSqlQuery q(db);
    q.exec(QStringLiteral("UPDATE `groups` SET refFund = %1, refFundValue = 28800 WHERE gid = 1").arg(on ? 1 : 0));
}

// The summary figures of the monthly overview as a busy month shows them: the labels and table
// items that hold a time get a long negative one, so that room for "00:00" only is found, and
// the counts three digits.
void widenFigures(QWidget *form)
{
    if (!qobject_cast<FormDochMesPrehlad *>(form))
        return;
    static const QRegularExpression time(QStringLiteral("^-?\\d+:\\d\\d$"));
    static const QRegularExpression count(QStringLiteral("^\\d+$"));
    for (QLabel *label : form->findChildren<QLabel *>())
        if (time.match(label->text()).hasMatch())
            label->setText(QStringLiteral("-210:30"));
    if (QWidget *summary = form->findChild<QWidget *>(QStringLiteral("frame_2")))
        for (QLabel *label : summary->findChildren<QLabel *>())
            if (count.match(label->text()).hasMatch())
                label->setText(QStringLiteral("123"));
    for (QTableView *table : form->findChildren<QTableView *>()) {
        auto *model = qobject_cast<QStandardItemModel *>(table->model());
        for (int r = 0; model && r < model->rowCount(); ++r)
            for (int c = 0; c < model->columnCount(); ++c)
                if (QStandardItem *item = model->item(r, c); item && time.match(item->text()).hasMatch())
                    item->setText(QStringLiteral("-210:30"));
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
}

// The texts a form shows, by widget: labels, buttons, group titles, the place holders of fields,
// the values of date and number fields, tabs, the items of combo boxes, the headings of tables with the cells in view, the items of lists its code built, and
// the entries of its menus (by their order).
QMap<QString, QStringList> shownTexts(QWidget *form)
{
    QMap<QString, QStringList> texts;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!w->isVisible() || internal(w))
            continue;
        QStringList &t = texts[describe(w)];
        if (auto *l = qobject_cast<QLabel *>(w))
            t << l->text();
        else if (auto *b = qobject_cast<QAbstractButton *>(w))
            t << b->text();
        else if (auto *g = qobject_cast<QGroupBox *>(w))
            t << g->title();
        else if (auto *edit = qobject_cast<QLineEdit *>(w); edit && !qobject_cast<QComboBox *>(w->parentWidget())
                                                             && !qobject_cast<QAbstractSpinBox *>(w->parentWidget()))
            t << edit->placeholderText();
        else if (auto *spin = qobject_cast<QAbstractSpinBox *>(w))
            t << spin->text();
        else if (auto *c = qobject_cast<QComboBox *>(w)) {
            t << c->currentText();
            for (int i = 0; i < c->count(); ++i)
                t << c->itemText(i);
        } else if (auto *tabs = qobject_cast<QTabWidget *>(w))
            for (int i = 0; i < tabs->count(); ++i)
                t << tabs->tabText(i);
        else if (auto *view = qobject_cast<QTableView *>(w); view && view->model()) {
            const QAbstractItemModel *model = view->model();
            for (int c = 0; c < model->columnCount(); ++c)
                if (!view->isColumnHidden(c))
                    t << model->headerData(c, Qt::Horizontal).toString();
            const bool built = qobject_cast<const QStandardItemModel *>(model);
            for (int r = 0; r < model->rowCount() && (built || r < 40); ++r)
                for (int c = 0; c < model->columnCount(); ++c)
                    if (built || !view->isColumnHidden(c))
                        t << model->index(r, c).data().toString();
        } else if (auto *list = qobject_cast<QListView *>(w); list && qobject_cast<QStandardItemModel *>(list->model()))
            for (int r = 0; r < list->model()->rowCount(); ++r)
                t << list->model()->index(r, 0).data().toString();
        if (t.isEmpty())
            texts.remove(describe(w));
    }
    const QList<QMenu *> menus = form->findChildren<QMenu *>();
    for (int i = 0; i < menus.size(); ++i) {
        QStringList &t = texts[QStringLiteral("%1/menu %2").arg(describe(form)).arg(i)];
        t << menus.at(i)->title();
        for (const QAction *a : menus.at(i)->actions())
            if (!a->isSeparator())
                t << a->text();
    }
    return texts;
}

// The file names of the screens' pictures (docs/screen-<name>.png).
QString screenFileName(int state)
{
    switch (state) {
    case GuiHome: return QStringLiteral("home");
    case GuiEmployees: return QStringLiteral("employees");
    case GuiGroups: return QStringLiteral("groups");
    case GuiOldBranches: return QStringLiteral("branches-old");
    case GuiInterruptions: return QStringLiteral("interruption-types");
    case GuiAdministrators: return QStringLiteral("administrators");
    case GuiMonthlyOverview: return QStringLiteral("monthly-overview");
    case GuiPassages: return QStringLiteral("passages");
    case GuiClosure: return QStringLiteral("closure");
    case GuiTerminals: return QStringLiteral("terminals");
    case GuiSettings: return QStringLiteral("settings");
    case GuiInfo: return QStringLiteral("support-info");
    case GuiHolidays: return QStringLiteral("holidays");
    case GuiFunds: return QStringLiteral("funds");
    case GuiOverviews: return QStringLiteral("overviews");
    case GuiTimeZones: return QStringLiteral("timezones");
    case GuiTimeZoneAssignment: return QStringLiteral("timezone-assignment");
    case GuiPlanning: return QStringLiteral("planning");
    case GuiBranches: return QStringLiteral("branches");
    default: return QString::number(state);
    }
}

// The day the one employee of the check started.
qint64 employeeSince()
{
    return QDateTime(QDate(2020, 1, 1), QTime(0, 0)).toSecsSinceEpoch();
}

using WindowTest::deferredWorkDone;

// The screen the window switched to is current and shown, and what it started has run.
bool screenSettled(TarvoWindow &window, int state)
{
    QWidget *form = window.centralWidget();
    if (int(window.currentGuiState()) != state || !form || !form->isVisible())
        return false;
    return deferredWorkDone(&window);
}

} // namespace

class TestGuiCheck : public QObject
{
    Q_OBJECT

    QTemporaryDir m_data;
    std::unique_ptr<RecordingUiServices> m_ui;
    std::unique_ptr<TarvoWindow> m_window;
    GuiChecker m_checker;
    QString m_current;            // the screen whose buttons are being clicked
    QStringList m_dialogsSeen;    // class names of the dialogs checked
    bool m_inDialog = false;

    // Checks every dialog the program shows while a button is clicked, then closes it; pop-up
    // menus are closed unchecked.
    class WindowWatch : public QObject
    {
    public:
        TestGuiCheck *test;
        explicit WindowWatch(TestGuiCheck *t) : test(t) {}
        bool eventFilter(QObject *o, QEvent *e) override
        {
            if (e->type() != QEvent::Show)
                return false;
            auto *w = qobject_cast<QWidget *>(o);
            if (!w || !w->isWindow() || w == test->m_window.get())
                return false;
            if (auto *menu = qobject_cast<QMenu *>(w)) {
                QTimer::singleShot(0, menu, &QMenu::close);
                return false;
            }
            if (auto *dialog = qobject_cast<QDialog *>(w)) {
                QPointer<QDialog> d(dialog);
                QTimer::singleShot(0, test, [this, d]() {
                    QCoreApplication::processEvents();
                    // The dialog as it stands once its deferred loading ran (lists with their headers).
                    const bool settled = QTest::qWaitFor([d]() { return !d || deferredWorkDone(d); }, 5000);
                    if (!d)
                        return;
                    if (!settled)
                        test->m_checker.add(QString::fromLatin1(d->metaObject()->className()), d, QStringLiteral("settle"),
                                            QStringLiteral("still loading after 5 s"));
                    const QString cls = QString::fromLatin1(d->metaObject()->className());
                    // Qt's own dialogs (file, print, colour) are not the program's.
                    if (!cls.startsWith(QLatin1Char('Q'))) {
                        test->m_dialogsSeen << cls;
                        test->checkDialogPages(d, cls);
                        shoot(d, cls);
                        if (cls == QLatin1String("DialogClovek"))
                            test->checkInsideWindow(d, cls);
                        test->checkDialogSmallest(d, cls);
                    }
                    if (d)
                        d->reject();
                });
            }
            return false;
        }
    };
    std::unique_ptr<WindowWatch> m_watch;

public:
    // With TARVO_SCREENSHOT_DIR set, the window is saved there as <name>.png.
    static void shoot(QWidget *window, const QString &name)
    {
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (dir.isEmpty())
            return;
        const QString path = QDir(dir).filePath(name + QStringLiteral(".png"));
        QDir().mkpath(QFileInfo(path).path());
        window->grab().save(path);
    }

    void checkDialogPages(QWidget *dialog, const QString &name) { checkPages(dialog, name); }

    // The dialog opens inside the window it belongs to, centred on it.
    void checkInsideWindow(QDialog *dialog, const QString &name)
    {
        const QRect window = m_window->frameGeometry();
        const QRect box = dialog->frameGeometry();
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1x%2 at %3,%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
        };
        if (!window.contains(box))
            m_checker.add(name, dialog, QStringLiteral("placement"),
                          QStringLiteral("opens %1, outside the window %2").arg(text(box), text(window)));
        else if ((box.center() - window.center()).manhattanLength() > 4)
            m_checker.add(name, dialog, QStringLiteral("placement"),
                          QStringLiteral("opens %1, not centred on the window %2").arg(text(box), text(window)));
    }

    // The dialog's smallest size fits a window of the smallest screen (960 x 600, less a frame);
    // else the finding names the widgets that hold it wide or high. Within that window nothing
    // lies outside its parent or on top of another.
    void checkDialogSmallest(QDialog *dialog, const QString &name)
    {
        const QSize limit(960 - 20, 600 - 20);
        const auto least = [](QWidget *w) {
            return w->minimumSize().isNull() ? w->minimumSizeHint() : w->minimumSizeHint().expandedTo(w->minimumSize());
        };
        QSize min = least(dialog);
        // As wide as it opens within the window; rows that wrap make it higher where it is narrower.
        const QSize keep = dialog->size();
        const int width = qMax(min.width(), qMin(keep.width(), limit.width()));
        // (what the wrapping adds to the smallest height: the height at this width over the height
        // at the layout's own width; the rest of the layout keeps its slack).
        if (QLayout *layout = dialog->layout(); layout && layout->hasHeightForWidth())
            min.setHeight(qMax(min.height(), layout->totalMinimumSize().height()
                                                 + qMax(0, layout->totalHeightForWidth(width)
                                                               - layout->totalHeightForWidth(layout->totalSizeHint().width()))));
        for (const bool wide : {true, false}) {
            if ((wide ? min.width() : min.height()) <= (wide ? limit.width() : limit.height()))
                continue;
            QStringList chain;
            for (QWidget *w = dialog; w;) {
                QWidget *next = nullptr;
                int most = -1;
                for (QWidget *c : w->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
                    if (c->isWindow() || c->isHidden())
                        continue;
                    const int v = wide ? least(c).width() : least(c).height();
                    if (v > most) {
                        most = v;
                        next = c;
                    }
                }
                if (next)
                    chain << QStringLiteral("%1 %2").arg(next->objectName().isEmpty()
                                                             ? QString::fromLatin1(next->metaObject()->className())
                                                             : next->objectName())
                                                        .arg(most);
                w = next;
            }
            m_checker.add(name, dialog, QStringLiteral("smallest"),
                          QStringLiteral("the dialog needs %1x%2 at the width %3 (%4)")
                              .arg(min.width()).arg(min.height()).arg(width).arg(chain.join(QLatin1String(" > "))));
        }
        QPointer<QDialog> guard(dialog);
        dialog->resize(width, qMin(keep.height(), limit.height()));
        QCoreApplication::processEvents();
        if (!guard)
            return;
        m_checker.checkOverlaps(dialog, QStringLiteral("Smallest-") + name);
        shoot(dialog, QStringLiteral("smallest-") + name);
        dialog->resize(keep);
    }

    static QString sizesText(const QList<int> &sizes)
    {
        QStringList parts;
        for (int size : sizes)
            parts << QString::number(size);
        return parts.join(QLatin1Char('/'));
    }

    // The window as it is, then each page of every tab widget and stack in it.
    // `full`: every check; else (the window's smallest size) only widgets outside their parent
    // and overlapping siblings.
    // Nothing inside the screen scrolls sideways at the window's width: its pages wrap their rows
    // and texts, and a list scrolls sideways only for its own columns.
    void checkSideways(QWidget *form, const QString &name)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QAbstractScrollArea *area : form->findChildren<QAbstractScrollArea *>()) {
            if (!area->isVisible() || internal(area) || area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                || area->horizontalScrollBar()->maximum() <= 0)
                continue;
            if (qobject_cast<QScrollArea *>(area))
                m_checker.add(name, area, QStringLiteral("sideways"),
                              QStringLiteral("the page needs %1 px more").arg(area->horizontalScrollBar()->maximum()));
            else if (qobject_cast<QAbstractItemView *>(area))
                m_checker.add(name, area, QStringLiteral("sideways"),
                              QStringLiteral("the list needs %1 px more in %2 px").arg(area->horizontalScrollBar()->maximum())
                                  .arg(area->viewport()->width()));
        }
    }

    void checkPages(QWidget *window, const QString &name, bool full = true, QWidget *sidewaysIn = nullptr)
    {
        const auto check = [&] {
            if (full)
                m_checker.checkWindow(window, name);
            else
                m_checker.checkOverlaps(window, name);
            if (sidewaysIn)
                checkSideways(sidewaysIn, name);
        };
        check();
        const QList<QTabWidget *> tabs = window->findChildren<QTabWidget *>();
        for (QTabWidget *t : tabs) {
            if (!t->isVisible())
                continue;
            const int keep = t->currentIndex();
            // The panes beside the tabs keep their sizes whichever page is shown.
            QList<QPair<QSplitter *, QList<int>>> panes;
            for (QSplitter *sp : window->findChildren<QSplitter *>())
                if (sp->isVisible() && !t->isAncestorOf(sp) && sp->isAncestorOf(t))
                    panes.append({sp, sp->sizes()});
            for (int i = 0; i < t->count(); ++i) {
                if (i == keep || !t->isTabEnabled(i) || !t->isTabVisible(i))
                    continue;
                t->setCurrentIndex(i);
                QCoreApplication::processEvents();
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                for (const auto &pane : qAsConst(panes))
                    if (pane.first->sizes() != pane.second)
                        m_checker.add(name, pane.first, QStringLiteral("splitter"),
                                      QStringLiteral("panes %1 became %2 on the page \"%3\"")
                                          .arg(sizesText(pane.second), sizesText(pane.first->sizes()), t->tabText(i)));
                check();
                shoot(window, QStringLiteral("pages/%1-%2-%3").arg(name, t->objectName()).arg(i));
            }
            t->setCurrentIndex(keep);
        }
        const QList<QStackedWidget *> stacks = window->findChildren<QStackedWidget *>();
        for (QStackedWidget *s : stacks) {
            if (!s->isVisible() || qobject_cast<QTabWidget *>(s->parentWidget()))
                continue;
            const int keep = s->currentIndex();
            for (int i = 0; i < s->count(); ++i) {
                if (i == keep)
                    continue;
                s->setCurrentIndex(i);
                QCoreApplication::processEvents();
                check();
                shoot(window, QStringLiteral("pages/%1-%2-%3").arg(name, s->objectName()).arg(i));
            }
            s->setCurrentIndex(keep);
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
                 "run under Xvfb with the xcb platform (xvfb-run)");
        WindowTest::useDataDirectory(m_data.path());
        m_ui = std::make_unique<RecordingUiServices>();
        TARVO_TEST_DATABASE(db, "guicheck");
        QVERIFY(WindowTest::writeIni(m_data.path(), TestDb::databaseName(QStringLiteral("guicheck")),
                                     {{QStringLiteral("global/language"), language().toUpper()}}));
        registerScreens();
        QVERIFY(SourceLanguage::loadCatalogue(language()));
    }

    void init()
    {
        if (qEnvironmentVariableIsSet("TARVO_GUICHECK_LIST"))
            return; // lists the warnings instead of failing on them
        // Auto-connected slots without a signal, pictures that are missing, invalid connects.
        QTest::failOnWarning(QRegularExpression(QStringLiteral("No matching signal")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("Could not create pixmap")));
        QTest::failOnWarning(QRegularExpression(QStringLiteral("QObject::connect.*(invalid|Cannot connect|No such)")));
    }

    // Every picture the sources name is in the resources.
    void everyPictureExists()
    {
        const QString root = qEnvironmentVariable("TARVO_SOURCE_DIR");
        QVERIFY(!root.isEmpty());
        static const QRegularExpression ref(QStringLiteral(":/+images/([A-Za-z0-9_./-]+\\.(?:png|jpg|gif))"));
        QStringList missing;
        int names = 0;
        QDirIterator it(root + QStringLiteral("/tarvo"), {QStringLiteral("*.ui"), QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains(QLatin1String("/tests/")))
                continue;
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            const QString text = QString::fromUtf8(f.readAll());
            for (auto m = ref.globalMatch(text); m.hasNext();) {
                const QString name = m.next().captured(1);
                ++names;
                if (QPixmap(QStringLiteral(":/images/") + name).isNull())
                    missing << QStringLiteral("%1 (%2)").arg(name, QFileInfo(path).fileName());
            }
        }
        QVERIFY(names > 50);
        missing.removeDuplicates();
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1String(", "))));
        QVERIFY(QFile::exists(QStringLiteral(":/images/COPYING.breeze")));
    }

    // The style sheet draws a check box, a radio button and a checkable list item differently
    // checked and unchecked.
    void indicatorsShowTheirState()
    {
        QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
        QVERIFY(skin.open(QIODevice::ReadOnly));
        // The program's style under its skin, as the window sets them.
        HeaderArrowStyle::install();
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
        QWidget box;
        auto *check = new QCheckBox(QStringLiteral("Saturday"), &box);
        auto *radio = new QRadioButton(QStringLiteral("Sunday"), &box);
        radio->move(0, 30);
        auto *list = new QListWidget(&box);
        list->move(0, 60);
        list->resize(150, 60);
        auto *item = new QListWidgetItem(QStringLiteral("Monday"), list);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        box.resize(200, 140);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        auto looks = [](QWidget *w) { return w->grab().toImage(); };
        check->setChecked(false);
        const QImage checkOff = looks(check);
        check->setChecked(true);
        QVERIFY(looks(check) != checkOff);
        radio->setChecked(false);
        const QImage radioOff = looks(radio);
        radio->setChecked(true);
        QVERIFY(looks(radio) != radioOff);
        item->setCheckState(Qt::Unchecked);
        const QImage itemOff = list->viewport()->grab(list->visualItemRect(item)).toImage();
        item->setCheckState(Qt::Checked);
        QVERIFY(list->viewport()->grab(list->visualItemRect(item)).toImage() != itemOff);
        // Not a solid square: the unchecked box is mostly light.
        int dark = 0;
        for (int y = 0; y < checkOff.height(); ++y)
            for (int x = 0; x < qMin(16, checkOff.width()); ++x)
                dark += qGray(checkOff.pixel(x, y)) < 60;
        QVERIFY2(dark < 40, qPrintable(QString::number(dark)));
        // A sorted column's arrow points up while it sorts ascending and down while descending.
        QStandardItemModel sorted(2, 1);
        sorted.setHorizontalHeaderLabels({QString()});
        QTableView table(&box);
        table.move(0, 130);
        table.resize(200, 80);
        table.setModel(&sorted);
        table.setSortingEnabled(true);
        table.show();
        box.resize(200, 220);
        auto arrow = [&](Qt::SortOrder order) {
            table.horizontalHeader()->setSortIndicator(0, order);
            QHeaderView *h = table.horizontalHeader();
            const QImage img = h->grab(QRect(h->sectionViewportPosition(0), 0, h->sectionSize(0), h->height())).toImage();
            // The ink's width in its first and its last row: the narrow end is the point.
            int first = -1, last = -1, firstWidth = 0, lastWidth = 0;
            for (int y = 0; y < img.height(); ++y) {
                int left = -1, right = -1;
                for (int x = 0; x < img.width(); ++x)
                    if (qGray(img.pixel(x, y)) < 150) {
                        left = left < 0 ? x : left;
                        right = x;
                    }
                if (left < 0)
                    continue;
                if (first < 0) {
                    first = y;
                    firstWidth = right - left;
                }
                last = y;
                lastWidth = right - left;
            }
            return first < 0 ? QStringLiteral("none") : firstWidth < lastWidth ? QStringLiteral("up")
                                                      : firstWidth > lastWidth ? QStringLiteral("down")
                                                                               : QStringLiteral("flat");
        };
        QCOMPARE(arrow(Qt::AscendingOrder), QStringLiteral("up"));
        QCOMPARE(arrow(Qt::DescendingOrder), QStringLiteral("down"));
        // A list item's box fits within its row, so no edge of it is cut off.
        QVERIFY2(list->sizeHintForRow(0) >= list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list),
                 qPrintable(QStringLiteral("row %1, box %2").arg(list->sizeHintForRow(0))
                                .arg(list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list))));
    }

    // The skin paints what the dialogs mark: add and edit dialogs by their gradients, a value that
    // differs from a new record's default orange, the chosen days of a marked list and the
    // colour legends.
    void skinMarksStatesAndValues()
    {
        QFile skin(QStringLiteral(":/skin/tarvo_win.qss"));
        QVERIFY(skin.open(QIODevice::ReadOnly));
        qApp->setStyleSheet(QString::fromUtf8(skin.readAll()));
        const auto near = [](const QColor &a, const char *b) {
            const QColor c{QLatin1String(b)};
            return qAbs(a.red() - c.red()) <= 3 && qAbs(a.green() - c.green()) <= 3 && qAbs(a.blue() - c.blue()) <= 3;
        };
        // The part of an image in the colour, or in its hue (the style shades a coloured button).
        const auto share = [](const QImage &img, const std::function<bool(const QColor &)> &like) {
            int n = 0;
            for (int y = 0; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    n += like(img.pixelColor(x, y));
            return img.isNull() ? 0.0 : double(n) / (img.width() * img.height());
        };
        const auto colour = [&near](const char *name) { return [&near, name](const QColor &p) { return near(p, name); }; };
        const auto orange = [](const QColor &p) {
            return p.hsvHue() >= 33 && p.hsvHue() <= 47 && p.hsvSaturation() >= 128 && p.value() >= 200;
        };

        // The import preview takes "add" from its form (in every language); others set it in code.
        QStandardItemModel rows(0, PeopleWorkbook::ColumnCount);
        DialogImportPeople import(&rows, {}, {}, {}, {}, {}, {}, employmentTypeNames(), QString(), nullptr, {});
        QDialog edit;
        edit.setProperty("editState", QStringLiteral("edit"));
        QDialog detail;
        detail.setProperty("editState", QStringLiteral("detail"));
        const QList<std::tuple<QDialog *, const char *, const char *>> dialogs{
            {&import, "#f0fff0", "#daffda"}, {&edit, "#f0faff", "#dae0ff"}};
        for (const auto &[dialog, top, bottom] : dialogs) {
            dialog->resize(300, 300);
            dialog->show();
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            // Beside the layout, off the size grip.
            shoot(dialog, QStringLiteral("skin-%1").arg(dialog->property("editState").toString()));
            const QImage img = dialog->grab().toImage();
            const QColor first = img.pixelColor(2, 1), last = img.pixelColor(2, img.height() - 2);
            QVERIFY2(near(first, top) && near(last, bottom),
                     qPrintable(QStringLiteral("%1: %2 .. %3")
                                    .arg(dialog->property("editState").toString(), first.name(), last.name())));
            dialog->hide();
        }
        detail.resize(100, 100);
        detail.show();
        QVERIFY(QTest::qWaitForWindowExposed(&detail));
        QCOMPARE(detail.grab().toImage().pixelColor(50, 1), detail.grab().toImage().pixelColor(50, 98));

        // Marked before the form is shown, as the dialogs mark their controls when they load.
        const QList<std::function<QWidget *()>> kinds{
            [] { return new QComboBox; }, [] { return new QSpinBox; }, [] { return new QCheckBox; },
            [] { return new QLineEdit; }, [] { return new QTimeEdit; }, [] { return new QLabel; }};
        QWidget form;
        auto *grid = new QGridLayout(&form);
        for (int i = 0; i < kinds.size(); ++i) {
            for (const bool changed : {true, false}) {
                QWidget *w = kinds.at(i)();
                w->setProperty("valueChanged", changed);
                w->setMinimumSize(120, 24);
                grid->addWidget(w, i, changed ? 0 : 1);
            }
        }
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        for (int i = 0; i < kinds.size(); ++i) {
            QWidget *marked = grid->itemAtPosition(i, 0)->widget();
            QVERIFY2(share(marked->grab().toImage(), orange) > 0.3, marked->metaObject()->className());
            QVERIFY2(share(grid->itemAtPosition(i, 1)->widget()->grab().toImage(), orange) == 0,
                     marked->metaObject()->className());
        }

        // A list that marks its chosen days, as its form sets it; and a legend.
        QStandardItemModel days(3, 1);
        for (int r = 0; r < 3; ++r)
            days.setItem(r, new QStandardItem(QStringLiteral("%1.").arg(r + 1)));
        QWidget lists;
        auto *listDays = new QListView(&lists);
        listDays->setProperty("customSelect", true);
        listDays->setModel(&days);
        listDays->resize(120, 90);
        auto *legend = new QListView(&lists);
        legend->setObjectName(QStringLiteral("colorsList"));
        legend->setGeometry(130, 0, 120, 30);
        lists.resize(260, 100);
        lists.show();
        QVERIFY(QTest::qWaitForWindowExposed(&lists));
        listDays->selectionModel()->select(days.index(1, 0), QItemSelectionModel::Select);
        const QImage day = listDays->viewport()->grab(listDays->visualRect(days.index(1, 0))).toImage();
        QVERIFY2(share(day, colour("#00b5d5")) > 0.3, qPrintable(day.pixelColor(day.width() - 3, day.height() / 2).name()));
        QVERIFY(share(day, colour("#ffffff")) > 0);
        const QImage legendLook = legend->grab().toImage();
        QVERIFY2(share(legendLook, colour("#fafafa")) > 0.99, qPrintable(legendLook.pixelColor(0, 0).name()));
    }

    // The main window opens inside the screen (the status bar, the bottom buttons and the
    // summaries are seen): on a screen smaller than its smallest size (960 x 600) it takes the
    // screen's available area.
    void windowFitsTheScreen()
    {
        TarvoWindow window(language());
        WindowTest::prepare(&window);
        QVERIFY(WindowTest::start(&window));
        const QRect avail = window.screen()->availableGeometry();
        const auto text = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        QTRY_VERIFY2_WITH_TIMEOUT(avail.contains(window.frameGeometry()),
                                  qPrintable(QStringLiteral("window %1 on %2").arg(text(window.frameGeometry()), text(avail))),
                                  3000);
        const QRect status(window.statusBar()->mapToGlobal(QPoint(0, 0)), window.statusBar()->size());
        QVERIFY2(avail.contains(status), qPrintable(text(status)));
        QCOMPARE(ProgramState::mainWindowSize(), window.size());
        QTRY_COMPARE_WITH_TIMEOUT(window.sidebarWidget()->width(), int(Sidebar::wideWidth), 5000);
        shoot(&window, QStringLiteral("window-%1x%2").arg(avail.width()).arg(avail.height()));
    }

    void everyScreenAndDialog()
    {
        openWindow();
        if (QTest::currentTestFailed())
            return;
        addOneEmployee();
        if (QTest::currentTestFailed())
            return;
        walkEveryScreen();
        if (QTest::currentTestFailed())
            return;
        settingsRelanguaged();
        if (QTest::currentTestFailed())
            return;
        screensRelanguaged();
        if (QTest::currentTestFailed())
            return;
        employeeDialogAtFirstSize();
        if (QTest::currentTestFailed())
            return;
        dayDialogOfAPerson();
        if (QTest::currentTestFailed())
            return;
        dayRequestMenu();
        if (QTest::currentTestFailed())
            return;
        // The import preview with all its parts shown: new names, a row that exists, a status.
        QStandardItemModel importRows(0, PeopleWorkbook::ColumnCount);
        for (const char *id : {"1", "2"}) {
            QList<QStandardItem *> items;
            for (int c = 0; c < PeopleWorkbook::ColumnCount; ++c)
                items << new QStandardItem(c == PeopleWorkbook::ColId ? QString::fromLatin1(id) : QStringLiteral("Ada"));
            importRows.appendRow(items);
        }
        nestedDialogs(importRows);
        if (QTest::currentTestFailed())
            return;
        importAtSmallest(importRows);
        if (QTest::currentTestFailed())
            return;
        menuBarEntries();
        if (QTest::currentTestFailed())
            return;
        sidebarGroupsReached();
        if (QTest::currentTestFailed())
            return;
        narrowSidebar();
        if (QTest::currentTestFailed())
            return;
        everyScreenAtSmallest();
        if (QTest::currentTestFailed())
            return;
        TarvoWindow &window = *m_window;
        window.setGuiState(GuiHome);
        QCoreApplication::processEvents();
        m_dialogsSeen.removeDuplicates();
        qInfo().noquote() << "dialogs checked:" << m_dialogsSeen.join(QLatin1String(", "));
        for (const QString &f : qAsConst(m_checker.findings))
            qInfo().noquote() << "FINDING" << f;
        // Exceptions that no longer match anything are to be removed from the table.
        for (int i = 0; i < exceptions().size(); ++i) {
            if (!exceptionsUsed().contains(exceptionKey(exceptions().at(i))))
                qInfo().noquote() << "UNUSED EXCEPTION" << exceptions().at(i).window << exceptions().at(i).widget
                                  << exceptions().at(i).check;
        }
        QVERIFY2(m_checker.findings.isEmpty(),
                 qPrintable(QStringLiteral("%1 findings (the lines FINDING above)").arg(m_checker.findings.size())));
    }

private:
    // The steps of everyScreenAndDialog, in the order it takes them; the window they work on is
    // m_window, the one employee added by addOneEmployee.

    // The main window at the screen's size, every permission, the dialogs watched.
    void openWindow()
    {
        m_window = std::make_unique<TarvoWindow>(language());
        TarvoWindow &window = *m_window;
        WindowTest::prepare(&window);
        window.execDialog = [](QDialog *d) { return d->exec(); };
        QVERIFY(WindowTest::start(&window));
        curAdmin.status = 2;
        curAdmin.perms = 0xffff;
        QScreen *screen = window.screen();
        QCOMPARE(screen->size(), QSize(1280, 800));
        // The sidebar opens wide a moment after the start.
        QTRY_COMPARE_WITH_TIMEOUT(window.sidebarWidget()->width(), int(Sidebar::wideWidth), 5000);
        m_watch = std::make_unique<WindowWatch>(this);
        qApp->installEventFilter(m_watch.get());
    }

    void addOneEmployee()
    {
        TarvoWindow &window = *m_window;
        // One employee, so that the lists have a row and the dialogs of a person open; the home
        // panels show his days, request and presence.
        const qint64 since = employeeSince();
        QSqlQuery q(window.database());
        QVERIFY2(q.exec(QStringLiteral("INSERT INTO `groups` (gid, name, flexi) VALUES (1, 'Office', 0)")),
                 qPrintable(q.lastError().text()));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO people (uid, pid, name, surname, gid, begin, status) "
                                         "VALUES (1, 1, 'Ada', 'Nová', 1, ?, 1)")));
        q.addBindValue(since);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        // Rows for the home panels: days to check, a request and the person present.
        const QDate today = QDate::currentDate();
        for (int d = 1; d <= 3; ++d) {
            const QDate date = today.addDays(-d);
            const qint64 day = date.startOfDay().toSecsSinceEpoch();
            QVERIFY(q.prepare(QStringLiteral("INSERT INTO atten (id, uid, date, dom, dow, ok, entry, `leave`, total, checked, man, `lock`, "
                                             "shift, diff, note, freeDay, fond, flags) "
                                             "VALUES (?, 1, ?, ?, ?, 0, ?, NULL, 0, 0, 0, 0, 1, -1800, '', 0, 28800, 0)")));
            q.addBindValue(d);
            q.addBindValue(day);
            q.addBindValue(date.day());
            q.addBindValue(date.dayOfWeek());
            q.addBindValue(day + 8 * 3600);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        const qint64 from = today.addDays(7).startOfDay().toSecsSinceEpoch();
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO requests (uid, iid, `from`, `to`, created) VALUES (1, 3, ?, ?, ?)")));
        q.addBindValue(from);
        q.addBindValue(from + 86399);
        q.addBindValue(QDateTime::currentSecsSinceEpoch());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO inters_data (id, uid, iid, type, `date`, created) VALUES (1, 1, 1, 1, ?, 0)")));
        q.addBindValue(QDateTime::currentSecsSinceEpoch() - 3600);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        QVERIFY2(q.exec(QStringLiteral("UPDATE people SET present = 1, presentID = 1 WHERE uid = 1")), qPrintable(q.lastError().text()));
        // Two terminals, one online, with the employee on them, a time zone and a branch, so that the
        // terminal tiles, the terminals' and branches' details and the time zones show a row.
        for (const char *sql : {
                 "INSERT INTO term (tid, mac, ip, name, type, ver, ostrelID, crNum, accNum, status, flags, online) VALUES "
                 "(1, '00:1a:2b:3c:4d:5e', '10.0.0.20', 'Gate', 'PANEL', '2.4.1', 41, 128, 96, 1, 323, UNIX_TIMESTAMP()), "
                 "(2, '00:1a:2b:3c:4d:5f', '10.0.0.21', 'Store', 'PANEL', '2.4.1', 42, 12, 9, 1, 66, 0)",
                 "INSERT INTO people_term (uid, tid, grp) VALUES (1, 1, 0), (1, 2, 0)",
                 "INSERT INTO zones (zid, name, from_time, to_time, days, status) VALUES (1, 'Day', 21600, 64800, 31, 1)",
                 "INSERT INTO branches (bid, name, address, note) VALUES (1, 'North', 'Main Street 1', 'store')"})
            QVERIFY2(q.exec(QString::fromLatin1(sql)), qPrintable(q.lastError().text()));
    }

    // Every registered screen: its pages at the full screen, and the dialogs its buttons open.
    void walkEveryScreen()
    {
        TarvoWindow &window = *m_window;
        QScreen *screen = window.screen();
        int screens = 0;
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty || !Shell::screenFactory(state))
                continue;
            summaryOptions(window.database(), state == GuiMonthlyOverview);
            window.setGuiState(GUIStates(state));
            QTRY_VERIFY(screenSettled(window, state));
            QWidget *form = window.centralWidget();
            QVERIFY(form);
            ++screens;
            const QString name = QString::fromLatin1(form->metaObject()->className());
            // The window's smallest size with this screen fits the screen; checked at that size
            // and at the full screen.
            const QSize min = window.minimumSizeHint().expandedTo(window.minimumSize());
            if (min.width() > 1280 || min.height() > 800)
                m_checker.add(name, &window, QStringLiteral("screen"),
                              QStringLiteral("the window needs %1x%2").arg(min.width()).arg(min.height()));
            window.setGeometry(screen->availableGeometry());
            QCoreApplication::processEvents();
            widenFigures(form);
            checkPages(&window, name);
            shoot(&window, QStringLiteral("screen-") + screenFileName(state));
            // The buttons that open dialogs.
            const QList<QAbstractButton *> buttons = form->findChildren<QAbstractButton *>();
            for (QAbstractButton *b : buttons) {
                const QString bn = b->objectName();
                if (!b->isVisible() || !b->isEnabled() || b->isCheckable() || !WindowTest::opensDialog(bn))
                    continue;
                m_current = name + QLatin1Char('/') + bn;
                b->click();
                QCoreApplication::processEvents();
                if (window.centralWidget() != form)
                    break; // the button went to another screen
            }
        }
        QVERIFY2(screens >= 15, qPrintable(QString::number(screens)));
    }

    void settingsRelanguaged()
    {
        TarvoWindow &window = *m_window;
        QScreen *screen = window.screen();
        // The settings after a live change of the language (another one, then the run's again):
        // every page fits as after a start, and the dates take the language's form. The other
        // language is German (English in the German run), whose texts run longest: what the pages
        // sized for the first language's texts (a combo box as wide as its items) fits it too.
        window.setGuiState(GuiSettings);
        QTRY_VERIFY(screenSettled(window, GuiSettings));
        const QString runLanguage = language().toUpper();
        {
            const QString longer = runLanguage == QLatin1String("DE") ? QStringLiteral("EN") : QStringLiteral("DE");
            window.changeLanguageTo(longer, false);
            QCoreApplication::processEvents();
            QTRY_VERIFY(deferredWorkDone(&window));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            shownLanguage() = longer.toLower();
            m_current = QStringLiteral("FormOptions/language ") + longer;
            checkPages(&window, QStringLiteral("FormOptions-relanguaged"), false);
            shoot(&window, QStringLiteral("screen-settings-relanguaged-") + longer.toLower());
            // And in a window of the smallest screen.
            window.setMinimumSize(960, 600);
            window.resize(960, 600);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            checkPages(&window, QStringLiteral("Smallest-FormOptions-relanguaged"), false);
            shoot(&window, QStringLiteral("smallest-settings-relanguaged-") + longer.toLower());
            window.setMinimumSize(TarvoWindow::smallestSize());
            window.setGeometry(screen->availableGeometry());
            QCoreApplication::processEvents();
            shownLanguage() = language();
        }
        window.changeLanguageTo(runLanguage, false);
        // The translator's own change arrives as a posted event.
        QCoreApplication::processEvents();
        QTRY_VERIFY(deferredWorkDone(&window));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_current = QStringLiteral("FormOptions/language");
        checkPages(&window, QStringLiteral("FormOptions"));
        for (const QDateEdit *edit : window.centralWidget()->findChildren<QDateEdit *>())
            if (edit->displayFormat() != dateFormat())
                m_checker.add(QStringLiteral("FormOptions"), edit, QStringLiteral("language"),
                              QStringLiteral("the date shows \"%1\" after the language change").arg(edit->displayFormat()));
        shoot(&window, QStringLiteral("screen-settings-relanguaged"));
    }

    void screensRelanguaged()
    {
        TarvoWindow &window = *m_window;
        QScreen *screen = window.screen();
        QSqlQuery q(window.database());
        // The screens that fill in texts of their own (the monthly overview, the home screen, the
        // employees, the passages, the closure) after a live change to another language show the
        // texts they show when opened afresh in that language, and nothing in them is cut or covered.
        // English to German, German to the Slovak source texts, Slovak to English.
        const QString other = language() == QLatin1String("en")   ? QStringLiteral("DE")
                              : language() == QLatin1String("de") ? QStringLiteral("SK")
                                                                  : QStringLiteral("EN");
        // The screen shown, its deferred loading done and its lists loaded.
        const auto loaded = [&](int state) {
            if (!screenSettled(window, state))
                return false;
            QWidget *form = window.centralWidget();
            if (auto *overview = qobject_cast<FormDochMesPrehlad *>(form))
                return overview->filterWidget != nullptr;
            // The home screen's panels hide their "load data" covers once their rows are shown.
            if (auto *home = qobject_cast<FormDashboard *>(form)) {
                const QList<QWidget *> parts = home->findChildren<QWidget *>();
                return home->isInitialized() && !home->isLoading() && deferredWorkDone(&window)
                       && std::none_of(parts.cbegin(), parts.cend(),
                                       [](const QWidget *w) { return w->inherits("DataLoadWidget") && !w->isHidden(); });
            }
            return true;
        };
        const auto settle = [&](int state) {
            window.setGuiState(GUIStates(state));
            if (auto *home = qobject_cast<FormDashboard *>(window.centralWidget())) {
                // Its panels wait under their covers: loaded as F5 and the day issues' button load them.
                QTRY_VERIFY(home->isInitialized());
                home->refreshData();
                home->refreshDayIssuesSlot();
            }
            QTRY_VERIFY(loaded(state));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        };
        const auto relanguage = [&](const QString &to, int state) {
            window.changeLanguageTo(to, false);
            QCoreApplication::processEvents();
            QTRY_VERIFY(loaded(state));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
        };
        // The employee with an employment type, whose name the list and the details show, and
        // his passage in the lists of passages (of the people the administrator sees).
        QVERIFY2(q.exec(QStringLiteral("UPDATE people SET type = 1 WHERE uid = 1")), qPrintable(q.lastError().text()));
        const QString peopleSeen = curAdmin.peopleUids;
        curAdmin.peopleUids = QStringLiteral("1");
        // And his month in the closure (the month it opens on).
        QVERIFY(q.prepare(QStringLiteral("INSERT IGNORE INTO atten_month (uid, month, gid, days, locks, oks, checks, fond, work, "
                                         "vouchers, diff, saldo) VALUES (1, ?, 1, 21, 0, 0, 0, 604800, 576000, 19, -28800, -28800)")));
        q.addBindValue(QDate::currentDate().toString(QStringLiteral("yyyyMM")).toUInt());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const QVariant monthRow = q.numRowsAffected() > 0 ? q.lastInsertId() : QVariant();
        for (const int state : {int(GuiMonthlyOverview), int(GuiHome), int(GuiEmployees), int(GuiPassages), int(GuiClosure)}) {
            summaryOptions(window.database(), state == GuiMonthlyOverview);
            settle(state);
            relanguage(other, state);
            shownLanguage() = other.toLower();
            const QString name = QString::fromLatin1(window.centralWidget()->metaObject()->className())
                                 + QStringLiteral("-relanguaged");
            m_current = name;
            checkPages(&window, name, false);
            shoot(&window, QStringLiteral("screen-%1-relanguaged").arg(screenFileName(state)));
            const QMap<QString, QStringList> live = shownTexts(window.centralWidget());
            // And in a window of the smallest screen.
            window.setMinimumSize(960, 600);
            window.resize(960, 600);
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            checkPages(&window, QStringLiteral("Smallest-") + name, false);
            shoot(&window, QStringLiteral("smallest-%1-relanguaged").arg(screenFileName(state)));
            window.setMinimumSize(TarvoWindow::smallestSize());
            window.setGeometry(screen->availableGeometry());
            QCoreApplication::processEvents();
            settle(state == GuiHome ? GuiEmployees : GuiHome);
            settle(state);
            const QMap<QString, QStringList> fresh = shownTexts(window.centralWidget());
            // The home screen's lists keep their rows, headings and counts until their next load.
            for (auto it = fresh.cbegin(); it != fresh.cend() && state != GuiHome; ++it)
                if (live.value(it.key()) != it.value())
                    m_checker.add(name, nullptr, QStringLiteral("language"),
                                  QStringLiteral("%1 shows \"%2\", opened afresh \"%3\"")
                                      .arg(it.key(), live.value(it.key()).join(QLatin1Char('|')),
                                           it.value().join(QLatin1Char('|'))));
            relanguage(language().toUpper(), state);
            shownLanguage() = language();
        }
        QVERIFY2(q.exec(QStringLiteral("UPDATE people SET type = 0 WHERE uid = 1")), qPrintable(q.lastError().text()));
        curAdmin.peopleUids = peopleSeen;
        if (monthRow.isValid()) {
            QVERIFY(q.prepare(QStringLiteral("DELETE FROM atten_month WHERE id = ?")));
            q.addBindValue(monthRow);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        summaryOptions(window.database(), false);
    }

    void employeeDialogAtFirstSize()
    {
        TarvoWindow &window = *m_window;
        QScreen *screen = window.screen();
        // The employee dialog opens inside the window at the window's first size, centred on it
        // (the form's own size is wider than the screen).
        window.setGuiState(GuiEmployees);
        QTRY_VERIFY(screenSettled(window, GuiEmployees));
        window.setGeometry(QRect(QPoint(40, 25), QSize(1200, 750)));
        QCoreApplication::processEvents();
        auto *add = window.centralWidget()->findChild<QAbstractButton *>(QStringLiteral("butPridat"));
        QVERIFY(add && add->isEnabled());
        m_current = QStringLiteral("FormLudia/butPridat at 1200x750");
        const int seen = m_dialogsSeen.count(QStringLiteral("DialogClovek"));
        add->click();
        QTRY_COMPARE(m_dialogsSeen.count(QStringLiteral("DialogClovek")), seen + 1);
        window.setGeometry(screen->availableGeometry());
        QCoreApplication::processEvents();
    }

    void dayDialogOfAPerson()
    {
        TarvoWindow &window = *m_window;
        const qint64 since = employeeSince();
        // Dialogs no button of a screen opens by itself: the day of a person.
        window.setGuiState(GuiHome);
        QCoreApplication::processEvents();
        QPointer<DialogAtten> day = new DialogAtten(window.fundsRepository(), &window);
        day->setAttribute(Qt::WA_DeleteOnClose);
        day->personName = QStringLiteral("Nová Ada");
        day->setPersonDay(uint(QDateTime(QDate::currentDate(), QTime(0, 0)).toSecsSinceEpoch()), 1, uint(since), 0);
        day->show();
        QTRY_VERIFY_WITH_TIMEOUT(!day || !day->isVisible(), 20000);
        QVERIFY2(m_dialogsSeen.contains(QStringLiteral("DialogAtten")), qPrintable(m_dialogsSeen.join(QLatin1Char(' '))));
    }

    void dayRequestMenu()
    {
        TarvoWindow &window = *m_window;
        QSqlQuery q(window.database());
        const qint64 since = employeeSince();
        // The day's request menu: a new request of the day, its menu open over the dialog
        // (saved as DialogAtten-requestMenu.png, the whole screen).
        const qint64 dayStart = QDate::currentDate().startOfDay().toSecsSinceEpoch();
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO requests (uid, iid, status, `from`, `to`, created) VALUES (1, 3, 'N', ?, ?, ?)")));
        q.addBindValue(dayStart + 9 * 3600);
        q.addBindValue(dayStart + 11 * 3600);
        q.addBindValue(QDateTime::currentSecsSinceEpoch());
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const QVariant rid = q.lastInsertId();
        qApp->removeEventFilter(m_watch.get());
        DialogAtten day(window.fundsRepository(), &window);
        day.personName = QStringLiteral("Nová Ada");
        day.setPersonDay(uint(dayStart), 1, uint(since), 0);
        day.show();
        QVERIFY(QTest::qWaitForWindowExposed(&day));
        QTableView *table = day.findChild<QTableView *>(QStringLiteral("tableRequests"));
        QVERIFY(table);
        QTRY_VERIFY(table->isVisible() && table->model()->rowCount() > 0);
        table->setCurrentIndex(table->model()->index(0, 1));
        emit table->customContextMenuRequested(table->visualRect(table->currentIndex()).center());
        QMenu *menu = day.requests();
        QVERIFY(menu);
        QTRY_VERIFY(menu->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(menu->actions().size(), 3);
        // The request's row is seen below the table's header.
        const QRect row = table->visualRect(table->currentIndex());
        if (!table->viewport()->rect().contains(row))
            m_checker.add(QStringLiteral("DialogAtten"), table, QStringLiteral("inside"),
                          QStringLiteral("the request's row (%1 px high) is not seen in the table's %2 px")
                              .arg(row.height()).arg(table->viewport()->height()));
        m_checker.checkWindow(menu, QStringLiteral("DialogAtten-requestMenu"));
        for (QAction *a : menu->actions())
            if (SourceLanguage::isSourceLanguage(a->text(), language()))
                m_checker.add(QStringLiteral("DialogAtten-requestMenu"), menu, QStringLiteral("language"), a->text());
        const QString dir = qEnvironmentVariable("TARVO_SCREENSHOT_DIR");
        if (!dir.isEmpty()) {
            QDir().mkpath(dir);
            QVERIFY(window.screen()->grabWindow(0).save(QDir(dir).filePath(QStringLiteral("DialogAtten-requestMenu.png"))));
        }
        menu->close();
        day.close();
        qApp->installEventFilter(m_watch.get());
        QVERIFY(q.prepare(QStringLiteral("DELETE FROM requests WHERE rid = ?")));
        q.addBindValue(rid);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }

    // The import preview with all its parts shown, on the rows given.
    DialogImportPeople *importPreview(QStandardItemModel *rows)
    {
        TarvoWindow &window = *m_window;
        return new DialogImportPeople(rows, {QStringLiteral("Night")}, {QStringLiteral("Office")},
                                      {QStringLiteral("East")}, {QStringLiteral("West")},
                                      {QStringLiteral("Sales")}, {QStringLiteral("Stock")},
                                      employmentTypeNames(), QStringLiteral("2 / 2"), nullptr, {0}, &window);
    }

    void nestedDialogs(QStandardItemModel &importRows)
    {
        TarvoWindow &window = *m_window;
        // Dialogs that the context menus of the lists and the buttons of other dialogs open.
        MasterGroupsRepo masterGroups;
        DepartsRepository departs;
        const QList<std::function<QDialog *()>> nested = {
            [&]() { return new DialogCustomShift(false, &window); },
            [&]() { return new DialogCustomShiftOptions(&window); },
            [&]() { return new DialogReadiness(&window); },
            [&]() { return new DialogOvertime(&window); },
            [&]() { return new DialogAllDayInter(&window); },
            [&]() { return new DialogNote(&window); },
            [&]() { return new DialogAcceptUnrecognized(&window); },
            [&]() { return new DialogAttenData(&window); },
            [&]() { return new DialogCloseRequest(QLatin1Char('A'), &window); },
            [&]() {
                // As the dashboard opens it: loaded, on the people present.
                auto *detail = new FormPresenceDetail(&window);
                detail->init();
                detail->setPresenceValue(1);
                return detail;
            },
            [&]() { return new DialogRequest(&window); },
            [&]() { return new DialogAdmin(&window); },
            [&]() { return new DialogPass(&window); },
            [&]() { return new DialogCycle(&window); },
            [&]() {
                GroupRecord group;
                group.gid = 1;
                return new DialogCyclePlan(group, uint(QDateTime::currentSecsSinceEpoch()), &window);
            },
            [&]() { return new DialogColorGroups(&window); },
            [&]() { return new DialogSection(SectionRecord(), &window); },
            [&]() { return new DialogAttribute(AttributeRecord(), &window); },
            [&]() { return new DialogMasterGroups(&masterGroups, &window); },
            [&]() { return new DialogDeparts(&departs, &window); },
            [&]() { return new DialogGroupsPlan(1, &window); },
            [&]() { return new DialogImpPeopleLastWarning(&window); },
            [&]() { return importPreview(&importRows); },
            [&]() { return new DialogCSRSubject(&window); },
            [&]() { return new DialogSendTestEmail(QStringLiteral("tarvo@example.com"), &window); },
            [&]() { return new DialogRealOperation(0, &window); },
            [&]() { return new DialogPamSettings(&window); },
            [&]() { return new DialogSendMerko(&window); },
            [&]() { return new DialogLogin(&window); },
            [&]() { return new DialogCountdown(&window); },
        };
        for (const auto &make : nested) {
            QPointer<QDialog> d = make();
            d->setAttribute(Qt::WA_DeleteOnClose);
            m_current = QString::fromLatin1(d->metaObject()->className());
            d->show();
            QTRY_VERIFY_WITH_TIMEOUT(!d || !d->isVisible(), 20000);
            delete d;
        }
    }

    void importAtSmallest(QStandardItemModel &importRows)
    {
        // The import preview at its smallest fits a 960 x 600 screen, nothing in it cut or covered.
        qApp->removeEventFilter(m_watch.get());
        std::unique_ptr<QDialog> import(importPreview(&importRows));
        import->show();
        QVERIFY(QTest::qWaitForWindowExposed(import.get()));
        const QSize least = import->minimumSizeHint().expandedTo(import->minimumSize());
        if (least.width() > 960 || least.height() > 600)
            m_checker.add(QStringLiteral("Smallest-DialogImportPeople"), import.get(), QStringLiteral("screen"),
                          QStringLiteral("the dialog needs %1x%2").arg(least.width()).arg(least.height()));
        import->resize(least);
        QTRY_COMPARE(import->size(), least);
        checkPages(import.get(), QStringLiteral("Smallest-DialogImportPeople"));
        shoot(import.get(), QStringLiteral("smallest-DialogImportPeople"));
        qApp->installEventFilter(m_watch.get());
    }

    void menuBarEntries()
    {
        TarvoWindow &window = *m_window;
        // The menu bar: every entry's text, and the windows and messages of the entries that
        // are not screens (the style sheet editor, the about box).
        window.setGuiState(GuiHome);
        QCoreApplication::processEvents();
        QList<QAction *> entries;
        std::function<void(QMenu *)> collect = [&](QMenu *menu) {
            for (QAction *a : menu->actions()) {
                if (a->menu())
                    collect(a->menu());
                else if (!a->isSeparator())
                    entries << a;
            }
            if (SourceLanguage::isSourceLanguage(menu->title(), language()))
                m_checker.add(QStringLiteral("MenuBar"), window.menuBar(), QStringLiteral("language"), menu->title());
        };
        for (QAction *a : window.menuBar()->actions())
            if (a->menu())
                collect(a->menu());
        QVERIFY(entries.size() > 20);
        int opened = 0;
        for (QAction *a : qAsConst(entries)) {
            if (SourceLanguage::isSourceLanguage(a->text(), language()))
                m_checker.add(QStringLiteral("MenuBar"), window.menuBar(), QStringLiteral("language"), a->text());
            // Screens, languages and looks are switches; quitting ends the run.
            if (a->isCheckable() || !a->isEnabled() || a->objectName() == QLatin1String("actionQuit"))
                continue;
            m_current = QStringLiteral("menu ") + a->text();
            a->trigger();
            QCoreApplication::processEvents();
            ++opened;
        }
        QVERIFY(opened >= 3);
        QVERIFY2(m_dialogsSeen.contains(QStringLiteral("StyleSheetEditor")), qPrintable(m_dialogsSeen.join(QLatin1Char(' '))));
        // The message boxes of the whole run, the about box among them.
        QVERIFY(!m_ui->messages.isEmpty());
        for (const RecordingUiServices::Message &m : qAsConst(m_ui->messages)) {
            for (const QString &text : {m.title, m.text})
                if (SourceLanguage::isSourceLanguage(QTextDocumentFragment::fromHtml(text).toPlainText(), language()))
                    m_checker.add(QStringLiteral("MessageBox"), nullptr, QStringLiteral("language"), text);
        }
    }

    void sidebarGroupsReached()
    {
        TarvoWindow &window = *m_window;
        // Every entry of the sidebar can be reached with each group open, at the window's
        // smallest size.
        window.setGuiState(GuiHome);
        QCOMPARE(window.minimumSize(), TarvoWindow::smallestSize());
        // As on a 960 x 600 screen, where the window's smallest size is the screen.
        window.setMinimumSize(960, 600);
        window.resize(window.minimumSize());
        QCoreApplication::processEvents();
        Sidebar *sidebar = window.sidebarWidget();
        QVERIFY(sidebar->scrollArea());
        for (const char *group : {"atten", "access", "list"}) {
            QAction *button = window.findChild<QAction *>(QLatin1String(group) + QStringLiteral("GroupButton"));
            QVERIFY(button);
            button->trigger();
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            auto *bar = window.findChild<QToolBar *>(QLatin1String(group) + QStringLiteral("Bar"));
            QVERIFY(bar);
            int left = -1;
            for (QAction *a : bar->actions()) {
                QWidget *entry = bar->widgetForAction(a);
                // The entries of a group line up.
                if (entry && entry->isVisible() && left >= 0 && entry->x() != left)
                    m_checker.add(QStringLiteral("Sidebar"), nullptr, QStringLiteral("indent"),
                                  QStringLiteral("\"%1\" starts at %2 px, the group's entries at %3")
                                      .arg(a->text()).arg(entry->x()).arg(left));
                if (entry && entry->isVisible() && left < 0)
                    left = entry->x();
                if (!entry || !entry->isVisible()) {
                    m_checker.add(QStringLiteral("Sidebar"), bar, QStringLiteral("reach"),
                                  QStringLiteral("\"%1\" not shown").arg(a->text()));
                    continue;
                }
                sidebar->scrollArea()->ensureWidgetVisible(entry);
                QCoreApplication::processEvents();
                const QRect inView(entry->mapTo(sidebar->scrollArea()->viewport(), QPoint(0, 0)), entry->size());
                if (!sidebar->scrollArea()->viewport()->rect().contains(inView))
                    m_checker.add(QStringLiteral("Sidebar"), entry, QStringLiteral("reach"),
                                  QStringLiteral("\"%1\" cannot be scrolled to").arg(a->text()));
                // The whole entry, its highlight within the bar.
                const int need = inView.left() + qMax(entry->width(), entry->sizeHint().width());
                if (need > sidebar->scrollArea()->viewport()->width())
                    m_checker.add(QStringLiteral("Sidebar"), nullptr, QStringLiteral("wide"),
                                  QStringLiteral("\"%1\" needs %2 px, the bar has %3")
                                      .arg(a->text()).arg(need).arg(sidebar->scrollArea()->viewport()->width()));
            }
            // The monthly overview adds its group filter to the filter bar once its data loads;
            // the bar then arranges itself within the screen's width.
            if (auto *overview = qobject_cast<FormDochMesPrehlad *>(window.centralWidget())) {
                auto *bar = overview->findChild<QWidget *>(QStringLiteral("widget_2"));
                QVERIFY(bar);
                QTRY_VERIFY(overview->filterWidget != nullptr && bar->width() <= bar->parentWidget()->width());
            }
            // The screen the group opened, at the smallest size: nothing outside its parent or on
            // top of another.
            m_checker.checkOverlaps(&window, QStringLiteral("Smallest-") + QLatin1String(group));
            shoot(&window, QStringLiteral("sidebar-") + QLatin1String(group));
        }
    }

    void narrowSidebar()
    {
        TarvoWindow &window = *m_window;
        Sidebar *sidebar = window.sidebarWidget();
        // The narrow sidebar shows every entry's icon within the bar.
        // The bar reaches its narrow width a step before its animation ends, and the entries lose
        // their texts only at the end: wait for that.
        const auto animating = [sidebar] {
            const QList<QAbstractAnimation *> animations = sidebar->findChildren<QAbstractAnimation *>();
            return std::any_of(animations.cbegin(), animations.cend(),
                               [](const QAbstractAnimation *a) { return a->state() == QAbstractAnimation::Running; });
        };
        sidebar->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(sidebar->width() == int(Sidebar::narrowWidth) && !animating(), 5000);
        // The entries drop their texts once the bar has narrowed, a few events later.
        QTest::qWaitFor([sidebar]() {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            for (QToolButton *entry : sidebar->findChildren<QToolButton *>())
                if (entry->isVisible() && !internal(entry) && !entry->icon().isNull()
                    && entry->mapTo(sidebar, QPoint(0, 0)).x() + entry->sizeHint().width() > sidebar->width())
                    return false;
            return true;
        }, 5000);
        for (QToolButton *entry : sidebar->findChildren<QToolButton *>()) {
            if (!entry->isVisible() || internal(entry) || entry->icon().isNull())
                continue;
            const QRect inBar(entry->mapTo(sidebar, QPoint(0, 0)), entry->size());
            // A button squeezed below its size draws its icon off centre, beyond the bar.
            const int need = qMax(inBar.right(), inBar.left() + entry->sizeHint().width());
            if (need > sidebar->width())
                m_checker.add(QStringLiteral("Sidebar"), nullptr, QStringLiteral("narrow"),
                              QStringLiteral("\"%1\" reaches past the narrow bar (%2 px, bar %3 px)")
                                  .arg(entry->text()).arg(need).arg(sidebar->width()));
        }
        shoot(&window, QStringLiteral("sidebar-narrow"));
        sidebar->toggle();
        QTRY_VERIFY_WITH_TIMEOUT(sidebar->width() == int(Sidebar::wideWidth) && !animating(), 5000);
    }

    void everyScreenAtSmallest()
    {
        TarvoWindow &window = *m_window;
        // Every screen and every page of its tabs and stacks at the smallest size: nothing outside
        // its parent or on top of another.
        for (int state = GuiHome; state <= GuiBranches; ++state) {
            if (state == GuiReserved || state == GuiEmpty || !Shell::screenFactory(state))
                continue;
            summaryOptions(window.database(), state == GuiMonthlyOverview);
            window.setGuiState(GUIStates(state));
            QTRY_VERIFY(screenSettled(window, state));
            window.resize(window.minimumSize());
            QCoreApplication::processEvents();
            QWidget *form = window.centralWidget();
            QVERIFY(form);
            if (auto *overview = qobject_cast<FormDochMesPrehlad *>(form)) {
                auto *bar = overview->findChild<QWidget *>(QStringLiteral("widget_2"));
                QTRY_VERIFY(overview->filterWidget != nullptr && bar->width() <= bar->parentWidget()->width());
            }
            const QString name = QStringLiteral("Smallest-") + QString::fromLatin1(form->metaObject()->className());
            widenFigures(form);
            // The monthly overview's summary shows every caption with its figure within its width.
            if (auto *summary = form->findChild<QScrollArea *>(QStringLiteral("scrollArea"));
                summary && qobject_cast<FormDochMesPrehlad *>(form)) {
                QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
                QWidget *view = summary->viewport();
                for (QLabel *label : summary->widget()->findChildren<QLabel *>()) {
                    if (!label->isVisible() || label->text().isEmpty())
                        continue;
                    const QRect at(label->mapTo(view, QPoint(0, 0)), label->size());
                    if (at.right() >= view->width())
                        m_checker.add(name, label, QStringLiteral("reach"),
                                      QStringLiteral("\"%1\" ends at %2 px, the summary shows %3")
                                          .arg(label->text()).arg(at.right() + 1).arg(view->width()));
                }
            }
            checkPages(&window, name, false, form);
            shoot(&window, QStringLiteral("smallest-") + screenFileName(state));
        }
    }

private Q_SLOTS:

    // The day dialog on a 960 x 600 screen (940 x 600, as it opens there): every button below its
    // tables is reached by scrolling its content, and a click opens its dialog; in every language.
    // The passage dialog it opens for a new passage shows no band where the person and date are not.
    void dayDialogAtTheSmallestScreen()
    {
        QVERIFY(m_window && m_watch);
        TarvoWindow &window = *m_window;
        const qsizetype known = m_checker.findings.size();
        const auto rectText = [](const QRect &r) {
            return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
        };
        window.setGuiState(GuiHome);
        window.setMinimumSize(960, 600);
        window.resize(960, 600);
        QCoreApplication::processEvents();
        const QString peopleSeen = curAdmin.peopleUids;
        curAdmin.peopleUids = QStringLiteral("1");
        // Yesterday and the day before hold a row each with a fund (the window check's data): yesterday gets
        // a passage and a slice of time not accepted, the day before stays without interruptions.
        const QDate today = QDate::currentDate();
        const qint64 yesterday = today.addDays(-1).startOfDay().toSecsSinceEpoch();
        const qint64 before = today.addDays(-2).startOfDay().toSecsSinceEpoch();
        QSqlQuery q(window.database());
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, `date`, created) VALUES (1, 1, 1, ?, 0)")));
        q.addBindValue(yesterday + 8 * 3600);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const QVariant passage = q.lastInsertId();
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO atten_data (uid, iid, `from`, duration) VALUES (1, 1000, ?, 1800)")));
        q.addBindValue(yesterday + 9 * 3600);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const QVariant slice = q.lastInsertId();
        // The day before planned with its fund: a working day whatever day it is (a free day or
        // a holiday takes no whole-day interruption).
        QVERIFY(q.prepare(QStringLiteral("INSERT INTO plan (uid, day, fond, shift) VALUES (1, ?, 28800, 1)")));
        q.addBindValue(before);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        const QVariant planned = q.lastInsertId();

        struct Press
        {
            qint64 day;
            const char *button;
            const char *opens;
            const char *selectIn; // the table whose first row (of the slice) is chosen first
        };
        const Press presses[] = {
            {before, "butAddEnt", "DialogAttenEditEnt", nullptr},
            {before, "butAddInt", "DialogAttenData", nullptr},
            {before, "butAddFullDayInter", "DialogAllDayInter", nullptr},
            {before, "butEditNote", "DialogNote", nullptr},
            {yesterday, "butEditEnt", "DialogAttenEditEnt", "tableInters"},
            {yesterday, "butAccept", "DialogAcceptUnrecognized", "tableAttenData"},
            {yesterday, "butChangeInt", "DialogAttenEditEnt", "tableAttenData"},
        };
        for (const Press &press : presses) {
            const QString name = QStringLiteral("Smallest-DialogAtten/") + QLatin1String(press.button);
            DialogAtten day(window.fundsRepository(), &window);
            day.personName = QStringLiteral("Nová Ada");
            day.setPersonDay(uint(press.day), 1, uint(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).toSecsSinceEpoch()), 0);
            QCOMPARE(day.width(), 940);
            day.resize(940, qMin(day.height(), 600));
            qApp->removeEventFilter(m_watch.get());
            day.show();
            QVERIFY(QTest::qWaitForWindowExposed(&day));
            QTRY_VERIFY(deferredWorkDone(&day));
            qApp->installEventFilter(m_watch.get());
            auto *area = day.findChild<QScrollArea *>(QStringLiteral("scrollArea"));
            auto *b = day.findChild<QAbstractButton *>(QLatin1String(press.button));
            QVERIFY(area && b);
            if (press.selectIn) {
                auto *table = day.findChild<QTableView *>(QLatin1String(press.selectIn));
                QVERIFY(table && table->model());
                int row = 0;
                for (int r = 0; r < table->model()->rowCount(); ++r)
                    if (table->model()->index(r, 0).data(Qt::EditRole) == slice)
                        row = r;
                QTRY_VERIFY(table->model()->rowCount() > 0);
                table->setCurrentIndex(table->model()->index(row, 1));
            }
            area->ensureWidgetVisible(b, 0, 0);
            QCoreApplication::processEvents();
            const QRect at(b->mapTo(&day, QPoint(0, 0)), b->size());
            const QRect seen(area->viewport()->mapTo(&day, QPoint(0, 0)), area->viewport()->size());
            if (!b->isVisible() || !seen.contains(at) || !QRect(QPoint(0, 0), QSize(940, 600)).contains(at)) {
                m_checker.add(name, b, QStringLiteral("reach"),
                              QStringLiteral("at %1, the dialog shows %2").arg(rectText(at), rectText(seen)));
                continue;
            }
            if (!b->isEnabled()) {
                m_checker.add(name, b, QStringLiteral("reach"), QStringLiteral("disabled"));
                continue;
            }
            shoot(&day, QStringLiteral("smallest-DialogAtten-") + QLatin1String(press.button));
            const int opened = m_dialogsSeen.count(QLatin1String(press.opens));
            m_current = name;
            QTest::mouseClick(b, Qt::LeftButton);
            QTRY_VERIFY2_WITH_TIMEOUT(m_dialogsSeen.count(QLatin1String(press.opens)) > opened,
                                      qPrintable(name + QStringLiteral(" opened no ") + QLatin1String(press.opens)), 10000);
            QTRY_VERIFY(!QApplication::activeModalWidget() || QApplication::activeModalWidget() == &day);
            day.close();
        }

        // A new passage of the day: the person and the date are the day dialog's, so the dialog
        // starts with its interruption and is as high as the rows it shows.
        {
            DialogAttenEditEnt passage(1, &window);
            passage.initGUI(true, 0, 0, -1, int(yesterday + 10 * 3600), false);
            qApp->removeEventFilter(m_watch.get());
            passage.show();
            QVERIFY(QTest::qWaitForWindowExposed(&passage));
            qApp->installEventFilter(m_watch.get());
            auto *panel = passage.findChild<QWidget *>(QStringLiteral("widget"));
            auto *first = passage.findChild<QWidget *>(QStringLiteral("comboInterrupt"));
            QVERIFY(panel && first);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            const int top = first->mapTo(panel, QPoint(0, 0)).y();
            if (top > 12 || passage.height() > passage.sizeHint().height() + 2)
                m_checker.add(QStringLiteral("DialogAttenEditEnt"), &passage, QStringLiteral("band"),
                              QStringLiteral("the first row starts %1 px below the panel's top, the dialog is %2 px high for %3 px of rows")
                                  .arg(top).arg(passage.height()).arg(passage.sizeHint().height()));
            shoot(&passage, QStringLiteral("DialogAttenEditEnt-day"));
        }

        curAdmin.peopleUids = peopleSeen;
        window.setMinimumSize(TarvoWindow::smallestSize());
        window.setGeometry(window.screen()->availableGeometry());
        for (const auto &[table, id] : {std::pair<const char *, QVariant>{"inters_data", passage}, {"atten_data", slice}, {"plan", planned}}) {
            QVERIFY(q.prepare(QStringLiteral("DELETE FROM %1 WHERE id = ?").arg(QLatin1String(table))));
            q.addBindValue(id);
            QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
        }
        const QStringList found = m_checker.findings.mid(known);
        for (const QString &f : found)
            qInfo().noquote() << "FINDING" << f;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 findings (the lines FINDING above)").arg(found.size())));
    }

    // The home screen at the window's default size (1200 x 750 on this screen), the screen's
    // (1280 x 800) and the smallest (960 x 600): with its lists loaded, and on a first start with no
    // day to resolve and no widths saved, when only the headings size the days' columns. Nothing
    // cut or covered; the headings of the lists whole.
    void homeScreenAtWindowSizes()
    {
        QVERIFY(m_window && m_watch);
        const qsizetype known = m_checker.findings.size();
        const auto check = [this](TarvoWindow &window, const QSize &size, const QString &pass) {
            window.setMinimumSize(size.boundedTo(TarvoWindow::smallestSize()));
            if (size == window.screen()->availableGeometry().size())
                window.setGeometry(window.screen()->availableGeometry());
            else
                window.resize(size);
            if (window.currentGuiState() == GuiHome) {
                window.setGuiState(GuiEmployees);
                QTRY_VERIFY(screenSettled(window, GuiEmployees));
            }
            // The passages list shows a passage of another day with its date: widths saved before
            // midnight fit today's times only, so the list sizes its columns to what it shows.
            QSettings().remove(QStringLiteral("GUI/FormDashboard/TablePristupy"));
            window.setGuiState(GuiHome);
            QTRY_VERIFY(screenSettled(window, GuiHome));
            auto *home = qobject_cast<FormDashboard *>(window.centralWidget());
            QVERIFY(home);
            // Its panels wait under their covers: loaded as F5 and the day issues' button load them.
            QTRY_VERIFY(home->isInitialized());
            home->refreshData();
            home->refreshDayIssuesSlot();
            // A window just started opens its sidebar wide a second later (a timer, then an
            // animation, which deferredWorkDone waits for below): the screen is checked as it
            // stands after that, not while the bar widens beside it.
            QTRY_VERIFY_WITH_TIMEOUT(window.sidebarWidget()->isWide()
                                     && window.sidebarWidget()->width() == int(Sidebar::wideWidth), 10000);
            const QList<QWidget *> parts = home->findChildren<QWidget *>();
            QTRY_VERIFY(home->isInitialized() && !home->isLoading() && deferredWorkDone(&window)
                        && std::none_of(parts.cbegin(), parts.cend(),
                                        [](const QWidget *w) { return w->inherits("DataLoadWidget") && !w->isHidden(); }));
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
            QCoreApplication::processEvents();
            const QString form = QStringLiteral("FormDashboard");
            const QString name = size.width() < 1000 ? QStringLiteral("Smallest-") + form
                                 : size.width() < 1280 ? QStringLiteral("Default-") + form
                                                       : form;
            m_current = QStringLiteral("%1 %2x%3 %4").arg(name).arg(size.width()).arg(size.height()).arg(pass);
            checkPages(&window, name);
            shoot(&window, QStringLiteral("home-%1-%2x%3").arg(pass).arg(size.width()).arg(size.height()));
        };
        const QSize sizes[] = {QSize(1200, 750), QSize(1280, 800), QSize(960, 600)};
        for (const QSize &size : sizes)
            check(*m_window, size, QStringLiteral("loaded"));
        m_window->setMinimumSize(TarvoWindow::smallestSize());
        m_window->setGeometry(m_window->screen()->availableGeometry());
        // A first start: no day to resolve, no column widths saved.
        QSqlQuery q(m_window->database());
        QVERIFY2(q.exec(QStringLiteral("DELETE FROM atten")), qPrintable(q.lastError().text()));
        m_window.reset();
        for (const QSize &size : sizes) {
            QSettings().remove(QStringLiteral("GUI/FormDashboard/TableIssues"));
            TarvoWindow fresh(language());
            WindowTest::prepare(&fresh);
            QVERIFY(WindowTest::start(&fresh));
            check(fresh, size, QStringLiteral("first"));
        }
        const QStringList found = m_checker.findings.mid(known);
        for (const QString &f : found)
            qInfo().noquote() << "FINDING" << f;
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("%1 findings (the lines FINDING above)").arg(found.size())));
    }

    void cleanupTestCase()
    {
        if (m_watch)
            qApp->removeEventFilter(m_watch.get());
        m_window.reset();
        m_ui.reset();
    }
};

QTEST_MAIN(TestGuiCheck)
#include "tst_guicheck.moc"

