/*
 * Writes the same passage for several selected people on several selected days of one month. The
 * people come from a query shown through a sorting proxy, and the days from a list whose row
 * number gives the day of the month. Saving asks for confirmation and then goes through each
 * person and day, leaving out locked days and people who may get the type only by request.
 * Counters kept on the way decide which closing message appears, and m_saved is set once at least
 * one row was written.
 */
#include "dialogmultipleaddentrance.h"
#include "texthelpers.h"
#include "ui_dialogmultipleaddentrance.h"

#include "combomodelgroups.h"
#include "combomodelinters.h"
#include "currentadmin.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "uiservices.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QSortFilterProxyModel>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QStandardItemModel>


DialogMultipleAddEntrance::DialogMultipleAddEntrance(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogMultipleAddEntrance), m_days(new QStandardItemModel(0, 1, this)),
      m_groups(new ComboModelGroups(this)), m_inters(new ComboModelInters(false)), m_people(new QSqlQueryModel(this)),
      m_proxy(new QSortFilterProxyModel(this))
{
    ui->setupUi(this);
    ui->listDays->setModel(m_days);
    setMonth(QDate::currentDate());
    m_proxy->setSourceModel(m_people);
    m_proxy->setSortCaseSensitivity(Qt::CaseInsensitive);
    m_proxy->setSortLocaleAware(true);
    ui->tableFreePeople->setModel(m_proxy);
    ui->tableFreePeople->sortByColumn(1, Qt::AscendingOrder);
    refreshPeople();
    m_groups->refresh();
    ui->comboGroup->setModel(m_groups);
    if (m_groups->rowCount())
        ui->comboGroup->setCurrentIndex(0);
    m_inters->refresh();
    ui->comboInterrupt->setModel(m_inters);
    if (m_inters->rowCount())
        ui->comboInterrupt->setCurrentIndex(0);
    ui->editTime->setValidator(new TimeValidator(this));
    // The views create a new selection model in setModel(), so these connections have to come
    // after it; made earlier they would watch a selection that is no longer used.
    connect(ui->tableFreePeople->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogMultipleAddEntrance::checkSaveEnabled);
    connect(ui->listDays->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogMultipleAddEntrance::checkSaveEnabled);
    connect(ui->comboInterrupt, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DialogMultipleAddEntrance::checkSaveEnabled);
    connect(ui->comboType, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &DialogMultipleAddEntrance::checkSaveEnabled);
    connect(ui->editTime, &QLineEdit::textEdited, this, &DialogMultipleAddEntrance::checkSaveEnabled);
    // The whole "hh:mm" in the program's font and style (the form's 60 px cut it).
    ui->editTime->setMaximumWidth(QWIDGETSIZE_MAX);
    ui->editTime->setFixedWidth(ui->editTime->fontMetrics().horizontalAdvance(QStringLiteral("00:00")) + 28);
    checkSaveEnabled();
}

DialogMultipleAddEntrance::~DialogMultipleAddEntrance()
{
    // This model was created without a parent and has to be released here. The deferred delete
    // keeps it alive while the combo box that shows it is being destroyed.
    m_inters->deleteLater();
    delete ui;
}

void DialogMultipleAddEntrance::refreshPeople()
{
    const QList<uint> uids = numericIds(curAdmin.peopleUids);
    QSqlQuery q;
    // The column order matters beyond this query: the headings, the hidden columns and the save go
    // by number. Columns 2 (uid) and 4 (onlyRequest) are hidden, but saving reads them.
    q.prepare(QStringLiteral("SELECT pid, CONCAT_WS(' ', surname, p.name) person, uid, g.name grp, onlyRequest FROM people p "
                             "LEFT JOIN `groups` g USING(gid) LEFT JOIN `branches` b ON p.bid = b.bid WHERE p.status = 1 "
                             "AND p.uid IN(%1)%2 ORDER BY p.surname, p.name")
                  .arg(idPlaceholders(uids.size()), m_gid ? QStringLiteral(" AND p.gid = ?") : QString()));
    // Placeholders are filled by position, so the ids have to be bound before the group, as they
    // stand in the statement.
    bindIds(q, uids);
    if (m_gid)
        q.addBindValue(m_gid);
    // A failed query is only logged; the model then has no rows and the table stays empty.
    if (!q.exec())
        qCritical().noquote() << "freeSql ERROR:" << q.lastError().text();
    m_people->setQuery(std::move(q));
    m_people->setHeaderData(0, Qt::Horizontal, tr("ID"));
    m_people->setHeaderData(1, Qt::Horizontal, tr("Meno"));
    m_people->setHeaderData(3, Qt::Horizontal, tr("Skupina"));
    ui->tableFreePeople->setColumnHidden(2, true);
    ui->tableFreePeople->setColumnHidden(4, true);
    // Sized for the rows and the headings they have now.
    ui->tableFreePeople->resizeColumnsToContents();
}

void DialogMultipleAddEntrance::on_comboGroup_activated(int index)
{
    const int gid = int(m_groups->gidAt(index));
    // Choosing the same group again keeps the list as it is, and with it the selection that a
    // reload would drop.
    if (gid == m_gid)
        return;
    m_gid = gid;
    refreshPeople();
}

void DialogMultipleAddEntrance::setMonth(const QDate &month)
{
    m_month = month;
    ui->labMonth->setText(month.toString(QStringLiteral("MM / yyyy")));
    fillDays();
}

void DialogMultipleAddEntrance::fillDays()
{
    // The selected days are lost with the rows, so a selection never carries over to another
    // month.
    m_days->removeRows(0, m_days->rowCount());
    for (int d = 1; d <= m_month.daysInMonth(); ++d) {
        const QDate date(m_month.year(), m_month.month(), d);
        auto *item = new QStandardItem(QLocale().toString(date, QStringLiteral("d. dddd")));
        // Qt numbers the weekdays from Monday as 1, so 6 and 7 are Saturday and Sunday.
        if (date.dayOfWeek() > 5)
            item->setBackground(QColor(QStringLiteral("#FFC")));
        // Row d - 1 holds day d. Saving turns the row back into the date, so the list must not be
        // sorted or filtered.
        m_days->setItem(d - 1, 0, item);
    }
}

void DialogMultipleAddEntrance::on_butNextMonth_clicked()
{
    // addMonths() shortens the day where needed, 31 January becoming the last day of February.
    // That does no harm here, as only the year and the month of m_month are used.
    setMonth(m_month.addMonths(1));
}

void DialogMultipleAddEntrance::on_butPrevMonth_clicked()
{
    setMonth(m_month.addMonths(-1));
}

void DialogMultipleAddEntrance::checkSaveEnabled()
{
    // Only the two selections decide. The type, direction and time fields are connected here too
    // because saving turns the button off, and a change in one of them has to turn it on again for
    // the next save.
    ui->butSave->setEnabled(!ui->tableFreePeople->selectionModel()->selectedRows().isEmpty()
                            && !ui->listDays->selectionModel()->selectedRows().isEmpty());
}

void DialogMultipleAddEntrance::on_butSave_clicked()
{
    const QModelIndexList people = ui->tableFreePeople->selectionModel()->selectedRows();
    const QModelIndexList days = ui->listDays->selectionModel()->selectedRows();
    const QSqlRecord type = m_inters->record(ui->comboInterrupt->currentIndex());
    const QString label = QStringLiteral("%1 - %2 %3")
                              .arg(type.value(QStringLiteral("name")).toString(), ui->comboType->currentText(),
                                   ui->editTime->text());
    if (!UiServices::askYesNo(this, windowTitle(),
                              tr("Naozaj si prajete zapísať prerušenie '%1' označeným zamestancom (%2) v označené dni (%3)?")
                                  .arg(label)
                                  .arg(people.size())
                                  .arg(days.size())))
        return;
    // Turned off before the events are processed, otherwise a second click waiting in the queue
    // would start the same save again from inside this one.
    ui->butSave->setEnabled(false);
    QCoreApplication::processEvents();
    // An existing row with the same key is overwritten and not doubled: it takes the new creation
    // time, description and administrator, and with del=0 a passage marked as deleted comes back.
    const QString sql = QStringLiteral(
        "INSERT INTO inters_data (uid, iid, type, date, created, description, aid) VALUES(:uid, :iid, :type, :date, "
        ":created, :desc, :aid ) ON DUPLICATE KEY UPDATE date=VALUES(date), created=VALUES(created), "
        "description=VALUES(description), aid=VALUES(aid), del=0, face= 0");
    QSqlQuery q;
    if (!q.prepare(sql)) {
        qCritical().noquote() << " DialogMultipleAddEntrance - Prepare failed! ERROR:" << q.lastError().text() << "\nSQL:" << sql;
        UiServices::critical(this, windowTitle(), tr("Príprava zápisu do databázy zlyhala!"));
        return;
    }
    const int seconds = timeStringToSecs(ui->editTime->text());
    // The index of the direction box is stored as the type, so the order of its items is part of
    // the data.
    const int direction = ui->comboType->currentIndex();
    const uint iid = type.value(QStringLiteral("iid")).toUInt();
    const bool requestType = type.value(QStringLiteral("request")).toBool();
    // Taken once before the loops, so all rows of one save carry the same creation time.
    const uint created = uint(QDateTime::currentSecsSinceEpoch());
    const QString description = QStringLiteral("%1 (multiple add)").arg(curAdmin.adminDisplayName());
    int written = 0;
    int failed = 0;
    QStringList refused;
    int locked = 0;
    QSqlQuery lock;
    // Prepared once and run for each person and day. exec() starts the positions over, so every
    // pass binds the same two placeholders again.
    lock.prepare(QStringLiteral("SELECT `lock` FROM atten WHERE uid = ? AND `date` = ?"));
    for (const QModelIndex &row : people) {
        // The selected rows belong to the sorted proxy, so the cells have to be read through it;
        // the same row number in m_people may be another person.
        const auto cell = [&](int c) { return m_proxy->index(row.row(), c).data(); };
        const uint uid = cell(2).toUInt();
        // A person is refused once, before any day is tried. With 3 people and 4 days, one person
        // refused and one day locked for the other two, the counts are 1 refused, 2 locked and 6
        // written.
        if (!curAdmin.isSystemAdmin() && requestType && cell(4).toBool()) {
            refused << QStringLiteral("[%1] %2").arg(cell(0).toString(), cell(1).toString());
            continue;
        }
        for (const QModelIndex &dayIndex : days) {
            const QDate date(m_month.year(), m_month.month(), dayIndex.row() + 1);
            const qint64 midnight = QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
            // A locked (closed) day takes no passage: a passage added to a closed month changed it.
            lock.addBindValue(uid);
            lock.addBindValue(midnight);
            // A day that has no row in atten counts as open.
            if (lock.exec() && lock.next() && lock.value(0).toUInt() != 0) {
                ++locked;
                continue;
            }
            q.bindValue(QStringLiteral(":uid"), uid);
            q.bindValue(QStringLiteral(":iid"), iid);
            q.bindValue(QStringLiteral(":type"), direction);
            // The entered time is a wall-clock time, so it is not simply added to midnight: on a
            // day when the clock goes forward in the early morning, midnight + 28800 s would be
            // 09:00 and not 08:00.
            q.bindValue(QStringLiteral(":date"), quint32(tsFromWallClock(midnight, seconds)));
            q.bindValue(QStringLiteral(":created"), created);
            q.bindValue(QStringLiteral(":desc"), description);
            q.bindValue(QStringLiteral(":aid"), curAdmin.aid);
            if (q.exec()) {
                ++written;
            } else {
                // A failed row is counted and logged, and the loop goes on with the next one.
                ++failed;
                qCritical().noquote() << " DialogMultipleAddEntrance: SQl ERROR:" << q.lastError().text() << "\nSQL:" << sql;
            }
        }
    }
    // The leading line break sets the note apart from the message it is appended to; where the
    // note stands alone, mid(1) cuts the break off.
    const QString lockedNote = locked ? QLatin1Char('\n') + tr("Do uzavretých dní sa nezapisuje (%1).").arg(locked) : QString();
    // Errors take precedence over the other results. Rows written before or after the failed one
    // stay, so m_saved still has to be set for them.
    if (failed) {
        UiServices::warning(this, windowTitle(), tr("Pri zápise prístupov sa vyskytli chyby (%1)!").arg(failed) + lockedNote);
        if (written)
            m_saved = true;
    } else if (!written) {
        // Nothing was written and nothing failed. Refused people are named as the reason first,
        // and locked days alone only when nobody was refused.
        if (!refused.isEmpty())
            UiServices::warning(this, windowTitle(),
                                tr("Označeným zamestnancom je možné zapisovať prístup %1 len cez žiadanky!")
                                        .arg(ui->comboInterrupt->currentText())
                                    + lockedNote);
        else if (locked)
            UiServices::warning(this, windowTitle(), lockedNote.mid(1));
    } else if (refused.isEmpty()) {
        UiServices::information(this, windowTitle(),
                                tr("Zápis prístupov (%1) bol úspešne dokončený").arg(written) + lockedNote);
        m_saved = true;
    } else {
        // The type and the names go in with one arg() call, which fills %2 and %3 together, so a
        // percent sign and digit within a name is not taken for a placeholder.
        UiServices::warning(this, windowTitle(),
                            tr("Zápis prístupov (%1) bol dokončený, avšak nie všetkým zamestnancom.\nNasledovným "
                               "zamestnancom je možné zapisovať prístup %2 len cez žiadanky: %3")
                                    .arg(written)
                                    .arg(ui->comboInterrupt->currentText(), refused.join(QStringLiteral(", ")))
                                + lockedNote);
        m_saved = true;
    }
}
