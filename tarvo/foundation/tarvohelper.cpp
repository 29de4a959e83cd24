#include "tarvohelper.h"

#include "processglobals.h"
#include "timehelpers.h"

#include <QActionGroup>
#include <QComboBox>
#include <QMenu>
#include <QCoreApplication>
#include <QDateTime>
#include <QPainter>
#include <QStandardItemModel>
#include <QtDebug>

#include <exception>

namespace TarvoHelper {

uint breakLength(const PlanRecord &plan, quint8 mode, quint32 reference)
{
    if (mode == 2)
        return plan.fond;
    if (mode == 1 && plan.fixed_leave > plan.fixed_entry)
        return plan.fixed_leave - plan.fixed_entry;
    if (plan.fond == 0 || reference != 0)
        return reference;
    return plan.fond;
}

int breakBegin(const PlanRecord &plan, uint length)
{
    qint64 centre = 43200;
    if (plan.fixed_leave > plan.fixed_entry) {
        const quint32 span = plan.fixed_leave - plan.fixed_entry;
        centre = span >= length ? qint64(plan.fixed_entry) + span / 2
                                : qint64(plan.fixed_entry) + length / 2;
    }
    const qint64 start = centre - qint64(length / 2);
    return start < 0 ? 0 : int(start);
}

void fillShiftMenu(const GroupRecord &group, QMenu *menu, QObject *receiver, const char *slot,
                   quint8 dayOfWeek, bool checkable)
{
    if (!menu)
        return;
    if (!menu->actions().isEmpty())
        menu->clear();
    auto *actions = new QActionGroup(menu);
    actions->setExclusive(checkable);
    for (auto it = group.shiftRecords.cbegin(); it != group.shiftRecords.cend(); ++it) {
        const ShiftRecord &s = it.value();
        if (!(group.type == 0 || s.dow == dayOfWeek) || s.shift > group.shifts)
            continue;
        QAction *action = menu->addAction(
            QCoreApplication::translate("TarvoHelper", "Zmena %1 [%5 [%2 - %3] %6]  %4")
                .arg(QString::number(s.shift), secsToString(s.fixed_entry),
                     secsToString(s.fixed_leave), secsToString(s.fond), secsToString(s.flexi_entry),
                     secsToString(s.flexi_leave)));
        if (receiver && slot)
            QObject::connect(action, SIGNAL(triggered()), receiver, slot);
        action->setProperty("shift", QString::number(s.shift));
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
    QDate month = QDate(today.year(), today.month(), 1).addMonths(monthsAhead);
    const QDate firstMonth(first.year(), first.month(), 1);

    // The month of the first attendance day is offered even when that day is not its first
    // (a new company's first month); only a target month before it leaves the combo empty.
    combo->clear();
    try {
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

QIcon makeColorIcon(const QColor &fill, const QString &text, bool frame, quint8 size,
                    const QColor &textColor, float fontScale)
{
    QPixmap pix(size, size);
    pix.fill(fill);
    QPainter p(&pix);
    if (frame) {
        p.setPen(QPen(Qt::lightGray, 1, Qt::DotLine));
        p.setBrush(QBrush(fill));
        p.drawRect(QRect(QPoint(0, 0), QPoint(size - 2, size - 2)));
    }
    if (!text.isEmpty()) {
        p.setPen(textColor);
        QFont f = p.font();
        f.setPixelSize(qMax(1, int(size * fontScale)));
        p.setFont(f);
        p.drawText(QRect(0, 0, size, size), Qt::AlignCenter, text);
    }
    p.end();
    return QIcon(pix);
}

QColor contrastColor(const QColor &background, bool blackOrWhiteOnly)
{
    const int r = background.red(), g = background.green(), b = background.blue();
    const int luma = (11 * r + 16 * g + 5 * b) / 32;
    if (blackOrWhiteOnly)
        return luma <= 100 ? QColor(Qt::white) : QColor(Qt::black);
    QColor inverted(255 - r, 255 - g, 255 - b);
    if (luma > 127)
        inverted = QColor(inverted.darker(200).rgb());
    return inverted;
}

QString termTypePicturePath(const QString &type)
{
    static const struct
    {
        const char *fragment;
        const char *path;
    } rules[] = {
        {"WEB", "://images/terms/tarvoweb.jpg"},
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
