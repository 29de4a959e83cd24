/*
 * Runs BranchGroupFilterWidget against a test database and checks which rows its two combo boxes
 * offer and which change signals it sends. A branch leads to a master group, and that narrows the
 * groups offered. The groups are the same for every test, while each test that needs branches
 * inserts its own before refresh() loads the lists. Signal spies tell a silent load from a choice
 * that must be announced.
 */
#include "branchgroupfilterwidget.h"
#include "groupsrepository.h"
#include "schemasetup.h"

#include <QComboBox>
#include <QLabel>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTranslator>
#include <QtTest>

#include "orgtestdb.h"

using OrgTestDb::exec;

class TestBranchGroupFilter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // QtTest runs initTestCase() once but init() before each test function, so no test sees the
    // rows of another.
    void init();

    void noBranches();
    void storedChoiceAndFallbacks();
    void choosingBranchesAndGroups();
    void reset();
    void languageSwitch();
};

namespace {

// English for the filter's own texts.
class FilterTranslator : public QTranslator
{
public:
    // A translator without loaded data counts as empty, and installing an empty one sends no
    // language change.
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        // A null string means "not translated here", so Qt goes on to the source text; value()
        // below gives the same for a text not in the table.
        if (qstrcmp(context, "BranchGroupFilterWidget") != 0)
            return QString();
        static const QHash<QString, QString> english = {{"- všetky -", "- all -"},
                                                        {"Filter strediska", "Branch filter"},
                                                        {"Filter skupiny", "Group filter"}};
        return english.value(QString::fromUtf8(source));
    }
};

} // namespace

void TestBranchGroupFilter::initTestCase()
{
    TARVO_TEST_DATABASE(db, QStringLiteral("branchgroupfilter"));
    QString err;
    QVERIFY2(SchemaSetup::createCurrent(db, &err), qPrintable(err));
}

// Master groups 1 "Výroba" (groups 11 "Linka", 12 "Lisovňa") and 2 "Správa" (group 21
// "Účtáreň"); group 31 "Bez" without one.
void TestBranchGroupFilter::init()
{
    // References go before what they refer to: people let go of their groups, then branches and
    // groups are deleted ahead of the master groups they name.
    exec(QStringLiteral("UPDATE people SET gid = NULL"));
    for (const char *t : {"term", "branches", "groups", "mastergroups"})
        QVERIFY(exec(QStringLiteral("DELETE FROM %1").arg(QLatin1String(t))));
    QVERIFY(exec(QStringLiteral("INSERT INTO mastergroups (mgid, name) VALUES (1, 'Výroba'), (2, 'Správa')")));
    // Group id, name and master group; the null QVariant makes the group that belongs to no master
    // group.
    const QList<QVariantList> groups = {{11, "Linka", 1}, {12, "Lisovňa", 1}, {21, "Účtáreň", 2}, {31, "Bez", QVariant()}};
    for (const QVariantList &g : groups) {
        // Starts from the default row, so only the three columns that matter here are set.
        QVariantMap v = GroupRow::newGroup();
        v[QStringLiteral("gid")] = g[0];
        v[QStringLiteral("name")] = g[1];
        v[QStringLiteral("parent")] = g[2];
        QString error;
        // The insert must return the id asked for, since the tests name groups by these numbers.
        QVERIFY2(GroupsRepository::insert(v, 1, &error) == g[0].toInt(), qPrintable(error));
    }
}

void TestBranchGroupFilter::noBranches()
{
    BranchGroupFilterWidget w(true);
    QSignalSpy master(&w, &BranchGroupFilterWidget::activeMasterGroupChanged);
    w.refresh();
    // The widget is never shown, so isVisible() would be false for every child; isHidden() tells
    // whether the box was hidden explicitly.
    QVERIFY(w.comboBranch->isHidden());
    QVERIFY(w.labelBranch->isHidden());
    QCOMPARE(w.activeMasterGroup(), 0u);
    // The "all" row and the four groups of init(), including the one without a master group.
    QCOMPARE(w.comboGroup->count(), 5);
    QCOMPARE(w.comboGroup->itemText(0), QStringLiteral("- všetky -"));
    QCOMPARE(master.count(), 0);
}

void TestBranchGroupFilter::storedChoiceAndFallbacks()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name, mgid) VALUES (1, 'Centrála', 1), (2, 'Bratislava', NULL)")));
    {
        BranchGroupFilterWidget w(true);
        QSignalSpy branch(&w, &BranchGroupFilterWidget::activeBranchChanged);
        QSignalSpy group(&w, &BranchGroupFilterWidget::activeGroupChanged);
        QSignalSpy master(&w, &BranchGroupFilterWidget::activeMasterGroupChanged);
        // Ids set before the lists exist are only remembered; refresh() then finds their rows.
        w.setActiveBranch(1);
        w.setActiveGroup(12);
        QCOMPARE(w.comboGroup->count(), 0); // setters alone load nothing
        w.refresh();
        QCOMPARE(w.activeBranchText(), QStringLiteral("Centrála"));
        QCOMPARE(w.activeGroupText(), QStringLiteral("Lisovňa"));
        // Branch 1 has master group 1: the "all" row, "Linka" and "Lisovňa".
        QCOMPARE(w.comboGroup->count(), 3);
        // The master group follows from the branch only once it is loaded, so its change from 0 to
        // 1 is announced, while the branch and group set by the caller are not.
        QCOMPARE(master.count(), 1);
        QCOMPARE(master.at(0).at(0).toUInt(), 1u);
        QCOMPARE(branch.count() + group.count(), 0);
    }
    {
        // A branch and a group no longer listed fall back to "- všetky -" (0) without a signal.
        BranchGroupFilterWidget w(true);
        QSignalSpy branch(&w, &BranchGroupFilterWidget::activeBranchChanged);
        QSignalSpy group(&w, &BranchGroupFilterWidget::activeGroupChanged);
        w.setActiveBranch(9);
        w.setActiveGroup(99);
        w.refresh();
        QCOMPARE(w.activeBranch(), 0u);
        QCOMPARE(w.activeGroup(), 0u);
        QCOMPARE(w.activeGroupText(), QStringLiteral("- všetky -"));
        QCOMPARE(branch.count() + group.count(), 0);
    }
}

void TestBranchGroupFilter::choosingBranchesAndGroups()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name, mgid) VALUES (1, 'Centrála', 1), (2, 'Dielňa', 1), "
                                "(3, 'Kancelária', 2)")));
    BranchGroupFilterWidget w(true);
    w.refresh();
    QSignalSpy branch(&w, &BranchGroupFilterWidget::activeBranchChanged);
    QSignalSpy master(&w, &BranchGroupFilterWidget::activeMasterGroupChanged);
    QSignalSpy group(&w, &BranchGroupFilterWidget::activeGroupChanged);
    // Rows are found by name, so the test does not depend on their order.
    w.comboBranch->setCurrentIndex(w.comboBranch->findText(QStringLiteral("Centrála")));
    QCOMPARE(branch.count(), 1);
    QCOMPARE(master.count(), 1);
    QCOMPARE(w.comboGroup->count(), 3);
    w.comboBranch->setCurrentIndex(w.comboBranch->findText(QStringLiteral("Dielňa")));
    QCOMPARE(branch.count(), 2);
    QCOMPARE(master.count(), 1); // same master group: the groups stay
    w.comboGroup->setCurrentIndex(w.comboGroup->findText(QStringLiteral("Linka")));
    QCOMPARE(group.count(), 1);
    QCOMPARE(w.activeGroup(), 11u);
    // The row is already current, and a combo box sends no index change for it: the count stays at
    // 1.
    w.comboGroup->setCurrentIndex(w.comboGroup->findText(QStringLiteral("Linka")));
    QCOMPARE(group.count(), 1);
    w.comboBranch->setCurrentIndex(w.comboBranch->findText(QStringLiteral("Kancelária")));
    QCOMPARE(w.activeMasterGroup(), 2u);
    // Master group 2 leaves "all" and "Účtáreň". The chosen "Linka" is gone, so the group falls
    // back to 0, this time with a signal, because the user's choice caused it.
    QCOMPARE(w.comboGroup->count(), 2);
    QCOMPARE(w.activeGroup(), 0u);
    QCOMPARE(group.last().at(0).toUInt(), 0u);
    w.comboBranch->setCurrentIndex(0);
    QCOMPARE(w.activeBranch(), 0u);
    QCOMPARE(branch.last().at(0).toUInt(), 0u);
}

void TestBranchGroupFilter::reset()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name, mgid) VALUES (1, 'Centrála', 1), (2, 'Dielňa', 2)")));
    BranchGroupFilterWidget w(true);
    w.setActiveBranch(1);
    w.setActiveGroup(11);
    w.refresh();
    QSignalSpy branch(&w, &BranchGroupFilterWidget::activeBranchChanged);
    QSignalSpy group(&w, &BranchGroupFilterWidget::activeGroupChanged);
    // A silent reset still reloads the groups: five rows again instead of the three of master
    // group 1.
    w.resetFilter(false);
    QCOMPARE(branch.count() + group.count(), 0);
    // The three ids are unsigned, so a sum of 0 stands for all of them being 0.
    QCOMPARE(w.activeBranch() + w.activeGroup() + w.activeMasterGroup(), 0u);
    QCOMPARE(w.comboGroup->count(), 5);
    // Both signals are expected although the choice is already 0: the argument, not a change,
    // decides.
    w.resetFilter(true);
    QCOMPARE(branch.count(), 1);
    QCOMPARE(group.count(), 1);
}

// A language switch renames the "all" rows and the tooltips, keeps the choice and sends no change.
void TestBranchGroupFilter::languageSwitch()
{
    QVERIFY(exec(QStringLiteral("INSERT INTO branches (bid, name, mgid) VALUES (1, 'Centrála', 1), (2, 'Dielňa', 2)")));
    BranchGroupFilterWidget w(true);
    w.setActiveBranch(1);
    w.refresh();
    w.comboGroup->setCurrentIndex(w.comboGroup->findText(QStringLiteral("Lisovňa")));
    // The spies start after the group is chosen, so the zero further down covers the switch alone.
    QSignalSpy branch(&w, &BranchGroupFilterWidget::activeBranchChanged);
    QSignalSpy group(&w, &BranchGroupFilterWidget::activeGroupChanged);
    QSignalSpy master(&w, &BranchGroupFilterWidget::activeMasterGroupChanged);

    FilterTranslator english;
    QCoreApplication::installTranslator(&english);
    // A failed QCOMPARE returns from the function at once; the guard takes the translator out on
    // that path too, and, declared later, runs before `english` is destroyed.
    const auto back = qScopeGuard([&english] { QCoreApplication::removeTranslator(&english); });
    // Waits in the event loop for the posted change; once the first text has switched, the plain
    // comparisons below can follow.
    QTRY_COMPARE(w.comboBranch->itemText(0), QStringLiteral("- all -")); // the switch is posted
    QCOMPARE(w.comboGroup->itemText(0), QStringLiteral("- all -"));
    QCOMPARE(w.comboBranch->toolTip(), QStringLiteral("Branch filter"));
    QCOMPARE(w.comboGroup->toolTip(), QStringLiteral("Group filter"));
    QCOMPARE(w.activeBranchText(), QStringLiteral("Centrála"));
    QCOMPARE(w.activeGroupText(), QStringLiteral("Lisovňa"));
    QCOMPARE(w.activeGroup(), 12u);
    // Still narrowed to master group 1, so renaming the rows did not bring the other groups back.
    QCOMPARE(w.comboGroup->count(), 3);
    QCOMPARE(branch.count() + group.count() + master.count(), 0);

    // Chosen rows still work after the switch.
    w.comboBranch->setCurrentIndex(0);
    // Back on the "all" row, all four groups return, under the translated first row.
    QCOMPARE(branch.count(), 1);
    QCOMPARE(w.comboGroup->count(), 5);
    QCOMPARE(w.comboGroup->itemText(0), QStringLiteral("- all -"));
}

// With QtWidgets in use the macro creates a QApplication, which the widgets need. The moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestBranchGroupFilter)
#include "tst_branchgroupfilter.moc"
