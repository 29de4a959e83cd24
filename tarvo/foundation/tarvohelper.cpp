/*
 * Fills shift menus, month combos and colour models for the forms, and finds a terminal's picture
 * by its type text. Each shift action carries its shift as properties, so one slot can serve the
 * whole menu by reading them from the sender.
 */
#include "tarvohelper.h"

#include "processglobals.h"
#include "timehelpers.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QCoreApplication>
#include <QDateTime>
#include <QStandardItemModel>
#include <QtDebug>

#include <exception>

namespace TarvoHelper {

void fillShiftMenu(const GroupRecord &group, QMenu *menu, QObject *receiver, const char *slot,
                   quint8 dayOfWeek, bool checkable)
{
    if (!menu)
        return;
    if (!menu->actions().isEmpty())
        menu->clear();
    // clear() deletes only the actions: the group of the last fill would stay with the menu.
    const QString groupName = QStringLiteral("shiftActions");
    qDeleteAll(menu->findChildren<QActionGroup *>(groupName, Qt::FindDirectChildrenOnly));
    auto *actions = new QActionGroup(menu);
    actions->setObjectName(groupName);
    // With checkable actions, checking one shift unchecks the one before.
    actions->setExclusive(checkable);
    for (auto it = group.shiftRecords.cbegin(); it != group.shiftRecords.cend(); ++it) {
        const ShiftRecord &s = it.value();
        // A group of type 0 takes records of every weekday, other types only those of dayOfWeek.
        // Numbers above the group's shift count are left out: with shifts = 2, a record for shift
        // 3 gets no action.
        if (!(group.type == 0 || s.dow == dayOfWeek) || s.shift > group.shifts)
            continue;
        // All six values go into one arg() call, which fills the places by number in a single
        // pass. The fond is %4 although it is shown last, so a translation may move the places but
        // must keep their numbers.
        QAction *action = menu->addAction(
            QCoreApplication::translate("TarvoHelper", "Zmena %1 [%5 [%2 - %3] %6]  %4")
                .arg(QString::number(s.shift), secsToString(s.fixed_entry),
                     secsToString(s.fixed_leave), secsToString(s.fond), secsToString(s.flexi_entry),
                     secsToString(s.flexi_leave)));
        // The slot is a string as made by SLOT(), so a wrong signature shows up only at run time,
        // as a failed connection.
        if (receiver && slot)
            QObject::connect(action, SIGNAL(triggered()), receiver, slot);
        action->setProperty("shift", QString::number(s.shift));
        // Joins shift and weekday, as in "2_5", because in a type 0 group the same shift number
        // can appear for several days.
        action->setProperty("shiftKey", QStringLiteral("%1_%2").arg(s.shift).arg(s.dow));
        action->setCheckable(checkable);
        actions->addAction(action);
    }
    menu->setEnabled(group.shifts != 0);
}

void fillMonthCombo(QComboBox *combo, qint8 monthsAhead)
{
    if (Tarvo::debugLevel() != 0)
        qDebug("TarvoHelper::fillMonthCombo()");
    const quint32 firstDay = firstAttendanceDay();
    const QDate first = QDateTime::fromSecsSinceEpoch(firstDay).date();
    const QDate today = QDate::currentDate();
    // Starting on the 1st keeps every addMonths() step on the 1st, so the loop compares whole
    // months.
    QDate month = QDate(today.year(), today.month(), 1).addMonths(monthsAhead);
    const QDate firstMonth(first.year(), first.month(), 1);

    // The month of the first attendance day is offered even when that day is not its first
    // (a new company's first month); only a target month before it leaves the combo empty.
    combo->clear();
    try {
        // Runs from newest to oldest: in May 2024, with monthsAhead 1 and a first attendance day
        // of 15 March 2024, the entries are 06, 05, 04 and 03 / 2024.
        while (month >= firstMonth) {
            combo->addItem(QStringLiteral("%1 / %2")
                               .arg(month.month(), 2, 10, QLatin1Char('0'))
                               .arg(month.year()));
            month = month.addMonths(-1);
        }
    } catch (const std::exception &) {
        qCritical("TarvoHelper::fillMonthCombo() - exception in 'while'");
    }
    if (Tarvo::debugLevel() >= 2)
        qDebug("TarvoHelper::fillMonthCombo() - DONE");
}

// The model owns the items appended to it, so deleting the model or its parent frees them too.
QStandardItemModel *createColorItemModel(const QList<QPair<QString, QColor>> &colors,
                                         QObject *parent)
{
    auto *model = new QStandardItemModel(parent);
    for (const auto &c : colors) {
        auto *item = new QStandardItem(makeColorIcon(c.second, QString(), true, 20, Qt::black, 0.5f),
                                       c.first);
        model->appendRow(item);
    }
    return model;
}

} // namespace TarvoHelper

// Looks for each fragment anywhere in the type, case-sensitively, and the first match wins. A
// fragment that contains another must therefore stand before it: with CN870 first, a CN870F would
// get the wrong picture.
QString termTypePicturePath(const QString &type)
{
    static const struct
    {
        const char *fragment;
        const char *path;
    } rules[] = {
        {"WEB", "://images/terms/tarvoweb.jpg"},
        // The system's own terminals: the tablet first, its type contains the wall terminal's.
        {"TARVO-TAB", "://images/terms/tarvotablet.jpg"},
        {"TARVO-T", "://images/terms/tarvoterm.jpg"},
        {"CN870F", "://images/terms/CN870F_300px.jpg"},
        {"CN870", "://images/terms/CN870_300px.jpg"},
        {"CV9600T-0C", "://images/terms/CV9600T-0C_300px.jpg"},
        {"C3-", "://images/terms/KR201.jpg"},
    };
    for (const auto &rule : rules)
        if (type.contains(QLatin1String(rule.fragment), Qt::CaseSensitive))
            return QString::fromLatin1(rule.path);
    return QString();
}

QPixmap termTypePicture(const QString &type)
{
    const QString path = termTypePicturePath(type);
    return path.isEmpty() ? QPixmap() : QPixmap(path);
}
