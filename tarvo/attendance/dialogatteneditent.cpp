/*
 * Edits or adds one record of a person: in registration mode a passage in inters_data, otherwise
 * the type and note of an interval in atten_data. initGUI() loads the lists, picks the person and
 * decides which controls show; later input goes through setButEnable(), which governs OK. OK first
 * refuses request types for people limited to requests, then tests the day's lock for a passage or
 * the fund for an interval, and writes. For a new interval it writes nothing and accepts, with the
 * chosen type left in m_iid.
 */
#include "dialogatteneditent.h"
#include "ui_dialogatteneditent.h"

#include "combomodelpeople.h"
#include "currentadmin.h"
#include "daytimeprompt.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "fundcheck.h"
#include "globaldefaults.h"
#include "processglobals.h"
#include "texthelpers.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "uiservices.h"

#include <QDateTime>
#include <QDebug>
#include <QLayout>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlQueryModel>

DialogAttenEditEnt::DialogAttenEditEnt(uint personUid, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAttenEditEnt), m_uid(personUid), m_inters(new QSqlQueryModel(this))
{
    ui->setupUi(this);
    // The model is still empty here; the combo gets its rows when initGUI() sets the query.
    ui->comboInterrupt->setModel(m_inters);
    ui->groupBoxNote->setVisible(false);
    ui->groupBoxAttenDataNote->setVisible(false);
    resize(width(), height() - 100);
}

DialogAttenEditEnt::~DialogAttenEditEnt()
{
    delete ui;
}

void DialogAttenEditEnt::setNoRequest(bool noRequest)
{
    if (Tarvo::debugLevel())
        qInfo("DialogAttenEditEnt::setNoRequest(%s)", noRequest ? "YES" : "NO");
    // Read while initGUI() builds the type query, so a later call does not change the list.
    m_noRequest = noRequest;
}

void DialogAttenEditEnt::setFundsRepo(IFundsRepository *repo)
{
    if (Tarvo::debugLevel())
        qInfo("DialogAttenEditEnt::setFundsRepo(%p)", static_cast<void *>(repo));
    m_funds = repo;
}

void DialogAttenEditEnt::setDayFond(uint seconds)
{
    if (Tarvo::debugLevel())
        qInfo("DialogAttenEditEnt::setDayFond(%u)", seconds);
    m_dayFond = seconds;
}

void DialogAttenEditEnt::setForceNote(bool force)
{
    m_forceNote = force;
    ui->groupBoxNote->setVisible(force);
}

void DialogAttenEditEnt::setDayNote(const QString &note)
{
    ui->editNote->setPlainText(note);
}

QString DialogAttenEditEnt::dayNote() const
{
    return ui->editNote->toPlainText();
}

void DialogAttenEditEnt::setIntervalNoteVisible(bool visible)
{
    ui->groupBoxAttenDataNote->setVisible(visible);
}

// As high as the rows it shows once its style and hidden rows are settled: hidden ones (the
// person and date, the notes) leave no band; it stays centred where it opened.
void DialogAttenEditEnt::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (QLayout *l = layout())
        l->activate();
    // Measured after the layout is activated, otherwise the hints could still count the hidden
    // rows. The dialog only shrinks, and half of the difference goes above it: 400 high at y 100
    // with 300 needed becomes 300 high at y 150.
    const int high = qMax(sizeHint().height(), minimumSizeHint().height());
    if (high < height()) {
        const QRect g = geometry();
        setGeometry(g.x(), g.y() + (g.height() - high) / 2, g.width(), high);
    }
}

void DialogAttenEditEnt::setIntervalNote(const QString &note)
{
    ui->editAttenDataNote->setPlainText(note);
}

QString DialogAttenEditEnt::intervalNote() const
{
    return ui->editAttenDataNote->toPlainText();
}

void DialogAttenEditEnt::setDeleteEnabled(bool enabled)
{
    // initGUI() switches the button on for an existing record, so a call meant to keep it off has
    // to come after it.
    ui->butDelete->setEnabled(enabled);
}

// A recordId of 0 means a new record. The time is a Unix timestamp, and zero or less stands for
// now; directionRow is a row of comboType, and an iid of 0 leaves the type unselected by this
// method.
void DialogAttenEditEnt::initGUI(bool registrationMode, uint recordId, uint iid, int directionRow, int time,
                                 bool showPersonAndDate)
{
    m_registration = registrationMode;
    m_recordId = recordId;
    m_iid = iid;
    m_directionRow = directionRow;
    if (time <= 0) {
        m_time = uint(QDateTime::currentSecsSinceEpoch());
        m_dayStart = uint(currentDayStart());
    } else {
        m_time = uint(time);
        m_dayStart = tsDayStart(m_time);
    }
    ui->editTime->setValidator(new TimeValidator(this));
    if (m_registration) {
        if (m_recordId)
            ui->butDelete->setEnabled(true);
        else
            ui->butDelete->setVisible(false);
    } else if (m_recordId) {
        // An existing interval hides its time and direction, since the UPDATE in
        // on_butOK_clicked() changes only its type, note and manual flag.
        for (QWidget *w : {static_cast<QWidget *>(ui->comboType), static_cast<QWidget *>(ui->labType),
                           static_cast<QWidget *>(ui->labTime), static_cast<QWidget *>(ui->editTime)})
            w->setVisible(false);
        ui->butDelete->setEnabled(true);
    } else {
        ui->butDelete->setVisible(false);
    }
    // The wall-clock time of day, also after a clock change: time - midnight read an hour off
    // it on a 23- or 25-hour day, and saved so the passage moved by the hour.
    ui->editTime->setText(secsToString(qint64(tsTimeOfDay(m_time)) + tsDayStart(m_time) - m_dayStart));
    ui->dateEdit->setDate(QDateTime::fromSecsSinceEpoch(m_time).date());
    ui->panelDate->setVisible(showPersonAndDate);
    // Without the person choice the combo is filled but not connected, so its current row does not
    // decide m_uid.
    m_personChoice = showPersonAndDate;
    if (showPersonAndDate)
        connect(ui->comboPeople, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &DialogAttenEditEnt::onPersonChanged);

    // The column order has to stay: iid and request are read as columns 1 and 2, here and in
    // on_butOK_clicked(). The two pseudo types are joined with request 0 and outside the WHERE, so
    // neither the filter nor the request refusal affects them.
    QSqlQuery q;
    const QString sql = QStringLiteral("(SELECT name, iid, request FROM inters %1 ORDER BY weight, iid) UNION "
                                       "(SELECT ?, %2, 0) UNION (SELECT ?, %3, 0)")
                            .arg(m_noRequest ? QStringLiteral("WHERE !request") : QString())
                            .arg(pseudoInterruptionIds[0])
                            .arg(pseudoInterruptionIds[1]);
    q.prepare(sql);
    q.addBindValue(tr("neuznané"));
    q.addBindValue(tr("zaokrúhlenie"));
    if (!q.exec())
        qCritical().noquote() << "DialogAttenEditEnt::initGUI() - intersModel:" << q.lastError().text();
    m_inters->setQuery(std::move(q));
    ui->comboType->setCurrentIndex(directionRow);
    if (iid) {
        for (int row = 0; row < m_inters->rowCount(); ++row) {
            if (m_inters->index(row, 1).data().toUInt() == iid) {
                ui->comboInterrupt->setCurrentIndex(row);
                break;
            }
        }
    }
    // The people the administrator may see; the caller's person is chosen when listed.
    m_people = new ComboModelPeople(this, true, true);
    m_people->setRestrictedAid(curAdminId);
    m_people->setWithBranchOnlyRequest(true);
    // Kept aside because setModel() and refresh() can move the current row, which reaches m_uid
    // through onPersonChanged() when the person choice is shown.
    const uint chosen = m_uid;
    ui->comboPeople->setModel(m_people);
    m_people->refresh(false);
    if (m_people->rowCount() > 0) {
        const int row = m_people->rowOfUid(chosen);
        // When the person is not listed, the first row is taken. With the choice shown m_uid moves
        // to that first person; without it m_uid stays with the caller's person, whatever the
        // hidden combo shows.
        setPersonIndex(row >= 0 ? row : 0);
    }
    if (!m_personChoice)
        m_uid = chosen;
    // The form is filled by now. The signals below are connected only after that, so the filling
    // neither switches OK on nor recomputes m_dayStart through dateChanged().
    ui->butOK->setEnabled(false);
    connect(ui->comboPeople, qOverload<int>(&QComboBox::activated), this, &DialogAttenEditEnt::setButEnable);
    connect(ui->comboInterrupt, qOverload<int>(&QComboBox::activated), this, &DialogAttenEditEnt::setButEnable);
    connect(ui->comboType, qOverload<int>(&QComboBox::activated), this, &DialogAttenEditEnt::setButEnable);
    connect(ui->editTime, &QLineEdit::textEdited, this, &DialogAttenEditEnt::setButEnable);
    connect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogAttenEditEnt::setButEnable);
    connect(ui->editAttenDataNote, &QPlainTextEdit::textChanged, this, &DialogAttenEditEnt::setButEnable);
    connect(ui->dateEdit, &QDateEdit::dateChanged, this, &DialogAttenEditEnt::dateChanged);
}

void DialogAttenEditEnt::setButEnable()
{
    // Spaces at the ends do not count towards the four characters needed: " abc " is still too
    // short.
    if (m_forceNote && ui->editNote->toPlainText().trimmed().size() <= 3) {
        ui->butOK->setEnabled(false);
        return;
    }
    // A new record needs a type, a direction and a person; for an existing one any edit is enough,
    // as its values are there already.
    if (m_recordId == 0)
        ui->butOK->setEnabled(ui->comboInterrupt->currentIndex() >= 0 && ui->comboType->currentIndex() >= 0 && m_uid);
    else
        ui->butOK->setEnabled(true);
}

void DialogAttenEditEnt::setPersonIndex(int row)
{
    ui->comboPeople->setCurrentIndex(row);
    // Called directly as well, because currentIndexChanged is not emitted when the row is already
    // the current one.
    if (m_personChoice)
        onPersonChanged(row);
}

void DialogAttenEditEnt::onPersonChanged(int row)
{
    // Rows stand for people only once m_people is the combo's model. A row of -1 gives uid 0, with
    // which setButEnable() keeps OK off for a new record.
    if (m_people && ui->comboPeople->model() == m_people)
        m_uid = row >= 0 ? m_people->uidAt(row) : 0;
}

// Tells a duplicate key from other SQL errors and logs it. On true the callers either count the
// write as done or remove the row outright, so the message is not shown to the user.
bool DialogAttenEditEnt::checkDuplicateEntryError(const QString &msg)
{
    if (!isDuplicateEntryError(msg))
        return false;
    qWarning().noquote() << msg;
    return true;
}

void DialogAttenEditEnt::dateChanged(const QDate &date)
{
    // Only the chosen day moves. m_time keeps the passage's original moment, from which
    // on_butOK_clicked() finds the day it is moved away from.
    m_dayStart = uint(QDateTime(date, QTime(0, 0)).toSecsSinceEpoch());
    setButEnable();
}

bool DialogAttenEditEnt::fundAllows(uint iid)
{
    // The stored interval is judged as it would be after the change: insert() replaces a value
    // already under the key, so the new type takes the place of the loaded one.
    QVariantMap record = DBHelper::loadAttenData(m_recordId);
    record.insert(QStringLiteral("fond"), m_dayFond);
    record.insert(QStringLiteral("iid"), iid);
    switch (FundCheck::check(m_funds, record)) {
    case FundCheck::Allowed:
        return true;
    case FundCheck::Negative:
        UiServices::critical(this, windowTitle(), tr("Prerušenie nemôže byť upravené - stav fondu nemôže byť záporný!"));
        return false;
    // A check that could not be made refuses the change just like a negative fund, only with
    // another message.
    case FundCheck::Failed:
        break;
    }
    UiServices::critical(this, windowTitle(), tr("Overenie záporného stavu fondu zlyhalo - prerušenie nemože byť upravené!"));
    return false;
}

// A changed passage: the old row is retired and the new one inserted in one transaction, so a
// failed insert never leaves the person without the passage.
bool DialogAttenEditEnt::writePassage(uint iid)
{
    QSqlDatabase db = QSqlDatabase::database();
    // Built from the chosen day and the typed time, not from m_time, so a changed date moves the
    // passage to that day. It is worked out before the transaction begins.
    const qint64 when = typedDayTime(this, m_dayStart, timeStringToSecs(ui->editTime->text()));
    const bool changing = m_recordId != 0;
    // A new passage is a single INSERT and needs no transaction; only a change touches two rows.
    if (changing && !db.transaction()) {
        UiServices::critical(this, tr("Chyba pri zápise do DB"), db.lastError().text());
        return false;
    }
    QString error;
    if (changing) {
        QSqlQuery retire(db);
        // The old row stays in the table with del = 1 and the administrator who changed it.
        retire.prepare(QStringLiteral("UPDATE inters_data SET aid = ?, del = 1 WHERE id = ?"));
        retire.addBindValue(curAdminId);
        retire.addBindValue(m_recordId);
        if (!retire.exec()) {
            if (!checkDuplicateEntryError(retire.lastError().text())) {
                error = retire.lastError().text();
            } else {
                // A retired twin exists already: the row goes for good.
                QSqlQuery drop(db);
                drop.prepare(QStringLiteral("DELETE FROM inters_data WHERE id = ?"));
                drop.addBindValue(m_recordId);
                if (!drop.exec())
                    error = drop.lastError().text();
            }
        }
    }
    if (error.isEmpty()) {
        QSqlQuery insert(db);
        // On a clash with a unique key no second row appears: the existing one ends with del 0 and
        // a new created time, while its aid stays.
        insert.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, aid, `date`, created, del, face) "
                                      "VALUES (?, ?, ?, ?, ?, UNIX_TIMESTAMP(), 0, 0) ON DUPLICATE KEY UPDATE "
                                      "created = VALUES(created), del = VALUES(del), face = VALUES(face)"));
        insert.addBindValue(m_uid);
        insert.addBindValue(iid);
        // The row number itself is stored as the type, so the order of the rows in comboType must
        // not change.
        insert.addBindValue(ui->comboType->currentIndex());
        insert.addBindValue(curAdminId);
        insert.addBindValue(when);
        // A duplicate reported even so is only logged, and the passage counts as written.
        if (!insert.exec() && !checkDuplicateEntryError(insert.lastError().text()))
            error = insert.lastError().text();
    }
    // After a failed retire the INSERT was skipped; after a failed INSERT the rollback brings the
    // old passage back. A new passage has no transaction to undo.
    if (!error.isEmpty()) {
        if (changing)
            db.rollback();
        UiServices::critical(this, tr("Chyba pri zápise do DB"), error);
        return false;
    }
    if (changing && !db.commit()) {
        UiServices::critical(this, tr("Chyba pri zápise do DB"), db.lastError().text());
        db.rollback();
        return false;
    }
    // After a change the id belongs to a row that is retired or deleted by now, and the id of the
    // inserted row is not read back.
    m_recordId = 0;
    return true;
}

// The result has three meanings: true is locked, false with an empty error is open, and false with
// a text is unknown. The caller therefore has to look at the error before the result.
bool DialogAttenEditEnt::dayLocked(uint dayStart, QString *error) const
{
    error->clear();
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT `lock` FROM atten WHERE uid = ? AND `date` = ? LIMIT 1"));
    q.addBindValue(m_uid);
    q.addBindValue(dayStart);
    if (!q.exec()) {
        *error = q.lastError().text();
        // An empty driver message would read as an open day, so it gets a substitute text.
        if (error->isEmpty())
            *error = QStringLiteral("SQL ERROR");
        qCritical().noquote() << "DialogAttenEditEnt::dayLocked():" << *error;
        return false;
    }
    // A day with no row in atten counts as open.
    return q.next() && q.value(0).toInt() != 0;
}

void DialogAttenEditEnt::on_butOK_clicked()
{
    const int row = ui->comboInterrupt->currentIndex();
    const uint iid = m_inters->index(row, 1).data().toUInt();
    const bool requestType = m_inters->index(row, 2).data().toBool();
    // Holds for passages and intervals alike, before anything is written; system administrators
    // are exempt. The person's setting is queried last, only when the other conditions already
    // hold.
    if (!curAdmin.isSystemAdmin() && requestType && m_uid && DBHelper::getOnlyRequest4Person(m_uid)) {
        const QString what = m_registration ? tr("prístup") : tr("prerušenie");
        // The person as the people list shows it (the list is there also when it is hidden), else
        // by the name of the person's record.
        const int personRow = m_people ? m_people->rowOfUid(m_uid) : -1;
        QString person = personRow >= 0 ? ui->comboPeople->itemText(personRow) : QString();
        if (person.isEmpty()) {
            QSqlQuery name;
            name.prepare(QStringLiteral("SELECT CONCAT_WS(' ', surname, name) FROM people WHERE uid = ?"));
            name.addBindValue(m_uid);
            person = name.exec() && name.next() ? name.value(0).toString() : QString::number(m_uid);
        }
        UiServices::warning(this, windowTitle(),
                            tr("Nieje možné zapísať %1 %2 zamestnancovi %3!").arg(what, ui->comboInterrupt->currentText())
                                .arg(person)
                                + QLatin1Char('\n') + tr("(%1 je povolené zapísať len cez žiadanky)").arg(what));
        return;
    }
    m_iid = iid;
    if (m_registration) {
        // A locked day keeps its passages: neither the chosen day nor, for a change, the passage's own.
        for (const uint dayStart : {m_dayStart, m_recordId ? uint(tsDayStart(m_time)) : m_dayStart}) {
            // A passage moved from the 3rd to the 4th has the 4th tested first and then the 3rd,
            // and one locked day is enough to refuse. For a new passage both entries are the
            // chosen day.
            QString error;
            const bool locked = dayLocked(dayStart, &error);
            // A lock that could not be read stops the write as a locked day does.
            if (!error.isEmpty()) {
                UiServices::critical(this, tr("Chyba pri zápise do DB"),
                                     tr("Nepodarilo sa overiť, či je deň %1 uzamknutý, prístup nebol zapísaný!")
                                             .arg(tsToDateString(dayStart))
                                         + QStringLiteral("\n\n") + error);
                return;
            }
            if (!locked)
                continue;
            UiServices::warning(this, windowTitle(),
                                tr("Deň %1 je uzamknutý, prístup nie je možné zapísať!\n\nPrístup zapíšte po odomknutí "
                                   "dochádzky v uzávierke.")
                                    .arg(tsToDateString(dayStart)));
            return;
        }
        if (writePassage(iid))
            accept();
        return;
    }
    // A new interval is not stored here; accepting the dialog only confirms the choice.
    if (!m_recordId) {
        accept();
        return;
    }
    if (!fundAllows(iid))
        return;
    QSqlQuery q;
    // The note is written even when its box is hidden, so the opener has to pass the old text
    // through setIntervalNote() for it to survive. Setting man marks the interval as manual.
    q.prepare(QStringLiteral("UPDATE atten_data SET iid = :iid, man = 1, note = :note WHERE id = :id"));
    q.bindValue(QStringLiteral(":iid"), iid);
    q.bindValue(QStringLiteral(":note"), intervalNote());
    q.bindValue(QStringLiteral(":id"), m_recordId);
    if (q.exec() || checkDuplicateEntryError(q.lastError().text())) {
        accept();
        return;
    }
    UiServices::critical(this, tr("Chyba pri zápise do DB"), q.lastError().text());
}

void DialogAttenEditEnt::on_butDelete_clicked()
{
    const QString what = m_registration ? tr("prístup") : tr("prerušenie");
    if (!UiServices::askYesNo(this, tr("Zmazať %1").arg(what), tr("Naozaj si prajete odstrániť %1?").arg(what)))
        return;
    // Deleting sets a flag and keeps the row: a passage also gets the administrator's id, an
    // interval the manual mark.
    QSqlQuery q;
    if (m_registration) {
        q.prepare(QStringLiteral("UPDATE inters_data SET del = 1, aid = ? WHERE id = ?"));
        q.addBindValue(curAdminId);
    } else {
        q.prepare(QStringLiteral("UPDATE atten_data SET del = 1, man = 1 WHERE id = ? LIMIT 1"));
    }
    // Shared by both statements: the id is the last placeholder in each, so it has to be bound
    // after the administrator's id.
    q.addBindValue(m_recordId);
    if (q.exec()) {
        emit commitDB();
        accept();
        return;
    }
    qCritical().noquote() << "DialogAttenEditEnt::on_butDelete_clicked(): " << q.lastError().text();
    // The flag ran into a unique key, as can happen when writePassage() retires a row, so this row
    // is removed outright. Other errors leave it in place and are shown.
    if (checkDuplicateEntryError(q.lastError().text())) {
        QSqlQuery drop;
        drop.prepare(m_registration ? QStringLiteral("DELETE FROM inters_data WHERE id = ?")
                                    : QStringLiteral("DELETE FROM atten_data WHERE id = ? LIMIT 1"));
        drop.addBindValue(m_recordId);
        if (drop.exec()) {
            accept();
            return;
        }
        UiServices::critical(this, tr("Chyba pri mazaní"), drop.lastError().text());
        return;
    }
    UiServices::critical(this, tr("Chyba pri mazaní"), q.lastError().text());
}
