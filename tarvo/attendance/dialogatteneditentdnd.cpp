/*
 * Sets the time and direction of one passage inside a single day and writes it to inters_data. The
 * constructor derives the day's bounds from the given timestamp, and the wheel and the arrow keys
 * then step m_time within those bounds and rewrite the time field. The owner has to call
 * initTime() to fill that field, as the constructor leaves it alone. save() takes the time from
 * the field's text and not from m_time, so a typed time counts.
 */
#include "dialogatteneditentdnd.h"
#include "ui_dialogatteneditentdnd.h"

#include "currentadmin.h"
#include "daytimeprompt.h"
#include "texthelpers.h"
#include "timehelpers.h"
#include "timevalidator.h"
#include "uiservices.h"

#include <QDateTime>
#include <QKeyEvent>
#include <QSqlError>
#include <QSqlQuery>
#include <QWheelEvent>

DialogAttenEditEntDnd::DialogAttenEditEntDnd(uint personUid, uint iid, int time, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogAttenEditEntDnd), m_uid(personUid), m_iid(iid)
{
    ui->setupUi(this);
    // Zero or a negative time stands for now, on the current day.
    if (time <= 0) {
        m_dayStart = currentDayStart();
        m_time = QDateTime::currentSecsSinceEpoch();
    } else {
        m_dayStart = tsDayStart(uint(time));
        m_time = time;
    }
    // The end of the day is exclusive. It is asked for and not computed as start + 86400, which
    // would miss midnight on a 23- or 25-hour day.
    m_nextDayStart = tsNextDayStart(m_dayStart);
    ui->groupBoxNote->setVisible(false);
    resize(width(), height() - 100);
}

DialogAttenEditEntDnd::~DialogAttenEditEntDnd()
{
    delete ui;
}

void DialogAttenEditEntDnd::initTime()
{
    ui->editTime->setValidator(new TimeValidator(this));
    // The wall clock of the day, also after a clock change: time - midnight showed, and stepped
    // to, times an hour off the passage's own on a 23- or 25-hour day. The skipped and doubled
    // hours come from the zone's rules (a time of 23:00-23:59 on the spring day stays on its day).
    ui->editTime->setText(secsToString(qint64(tsTimeOfDay(uint(m_time))) + tsDayStart(uint(m_time)) - m_dayStart));
    ui->editTime->setCursorPosition(4);
}

void DialogAttenEditEntDnd::setForceNote(bool on)
{
    // While a note is forced, both direction buttons stay off until checkNote() sees a long enough
    // text. It runs only when the text changes, so a prepared note has to be set after this call
    // to count.
    m_forceNote = on;
    ui->groupBoxNote->setVisible(on);
    ui->butPrichod->setEnabled(!on);
    ui->butOdchod->setEnabled(!on);
    if (on)
        connect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogAttenEditEntDnd::checkNote, Qt::UniqueConnection);
    else
        disconnect(ui->editNote, &QPlainTextEdit::textChanged, this, &DialogAttenEditEntDnd::checkNote);
}

void DialogAttenEditEntDnd::setNote(const QString &note)
{
    ui->editNote->setPlainText(note);
}

QString DialogAttenEditEntDnd::note() const
{
    return ui->editNote->toPlainText();
}

void DialogAttenEditEntDnd::checkNote()
{
    // Blanks at the ends do not count: "abc " has three characters left and keeps the buttons off,
    // "abcd" turns them on.
    const bool ok = ui->editNote->toPlainText().trimmed().size() > 3;
    ui->butPrichod->setEnabled(ok);
    ui->butOdchod->setEnabled(ok);
}

void DialogAttenEditEntDnd::shiftTime(int seconds)
{
    // Stepping stops at the edges of the day: a minute up from 23:59:30 gives 23:59:59, not the
    // next day.
    m_time = qBound(m_dayStart, m_time + seconds, m_nextDayStart - 1);
    ui->editTime->setText(secsToString(qint64(tsTimeOfDay(uint(m_time))) + tsDayStart(uint(m_time)) - m_dayStart));
}

void DialogAttenEditEntDnd::wheelEvent(QWheelEvent *event)
{
    // geometry() is in the coordinates of the field's parent, so the pointer position is mapped
    // there first. A purely horizontal scroll has a delta of 0 and is ignored.
    const int delta = event->angleDelta().y();
    if (delta != 0 && ui->editTime->geometry().contains(ui->editTime->parentWidget()->mapFrom(this, event->position().toPoint())))
        shiftTime(delta > 0 ? 60 : -60);
}

void DialogAttenEditEntDnd::keyPressEvent(QKeyEvent *event)
{
    // Up and Down arrive here because a line edit leaves them unhandled. The other keys go on to
    // QDialog, which keeps Escape and Enter working.
    if (event->key() == Qt::Key_Up)
        shiftTime(60);
    else if (event->key() == Qt::Key_Down)
        shiftTime(-60);
    else
        QDialog::keyPressEvent(event);
}

void DialogAttenEditEntDnd::save(int type)
{
    const int typed = timeStringToSecs(ui->editTime->text());
    m_clockShift = dayClockShift(uint(m_dayStart + typed));
    const qint64 t = typedDayTime(this, m_dayStart, typed);
    QSqlQuery q;
    // A row that already exists under the same key is taken over: it gets a new creation time and
    // del and face go back to 0, while the columns not listed, such as aid, keep their values.
    q.prepare(QStringLiteral("INSERT INTO inters_data (uid, iid, type, aid, `date`, created, del, face) VALUES "
                             "(?, ?, ?, ?, ?, UNIX_TIMESTAMP(), 0, 0) ON DUPLICATE KEY UPDATE created=VALUES(created), "
                             "del=VALUES(del), face=VALUES(face)"));
    q.addBindValue(m_uid);
    q.addBindValue(m_iid);
    q.addBindValue(type);
    q.addBindValue(curAdminId);
    q.addBindValue(t);
    if (q.exec()) {
        accept();
        return;
    }
    if (!q.lastError().isValid())
        return;
    // The passage is already there, so the dialog closes as accepted and the error goes only to
    // the log.
    if (isDuplicateEntryError(q.lastError().text())) {
        qWarning().noquote() << q.lastError().text();
        accept();
        return;
    }
    UiServices::critical(this, tr("Chyba pri zápise do DB"), q.lastError().text());
}
