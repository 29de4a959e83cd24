#include "dialogrequest.h"
#include "typeddatefilter.h"
#include "ui_dialogrequest.h"

#include "combomodelinters.h"
#include "combomodelpeople.h"
#include "combomodelshifts.h"
#include "currentadmin.h"
#include "fundsstatusmodel.h"
#include "processglobals.h"
#include "tarvohelper.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QDateTime>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QStandardItemModel>

namespace {
const char kStatusLetters[] = "NADS";

qint64 localMidnight(const QDate &date)
{
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}
} // namespace

DialogRequest::DialogRequest(QWidget *parent) : QDialog(parent), ui(new Ui::DialogRequest)
{
    ui->setupUi(this);
    ui->butUlozit->setText(tr("Vytvoriť"));
    setProperty("editState", QStringLiteral("add"));

    const QDate tomorrow = QDate::currentDate().addDays(1);
    auto *typed = new TypedDateFilter(this);
    for (QDateEdit *edit : {ui->dateFrom, ui->dateTo, ui->dateDay1, ui->dateDay2}) {
        edit->setDate(tomorrow);
        edit->installEventFilter(typed);
    }

    m_fundStatus = new FundsStatusModel(this);
    m_fundStatus->mMonth = uint(tomorrow.year() * 100 + 12);

    m_people = new ComboModelPeople(this, true, true);
    m_people->setRestrictedAid(curAdmin.aid);
    m_people->loadUseGroupsPlan();
    m_people->setRequestPeopleOnly(true);

    m_segments = new QStandardItemModel(this);
    for (const QString &text : {tr("celý deň"), tr("pol dňa"), tr("časový úsek")})
        m_segments->appendRow(new QStandardItem(text));
    ui->comboSegment->setModel(m_segments);
    ui->comboSegment->setCurrentIndex(0);

    m_inters = new ComboModelInters(false, nullptr);
    m_inters->setRequestOnly(true);
    m_inters->refresh();
    ui->comboInter->setModel(m_inters);

    m_shifts = new ComboModelShifts(this);
    ui->comboShift->setModel(m_shifts);

    connect(ui->comboPerson, &QComboBox::currentIndexChanged, this, &DialogRequest::loadShifts);
    m_people->refresh(false);
    ui->comboPerson->setModel(m_people);
    connect(ui->dateDay1, &QDateEdit::dateChanged, this, &DialogRequest::loadShifts);

    ui->panelClosed->hide();
    ui->comboStatus->setEnabled(curAdmin.aid == 0);
    ui->stackOfSegments->setCurrentIndex(0);

    m_fundTip = ui->label_fundStatus->toolTip();
    connect(ui->comboPerson, &QComboBox::currentIndexChanged, this, &DialogRequest::reloadFundStatus);
    connect(ui->comboInter, &QComboBox::currentIndexChanged, this, &DialogRequest::reloadFundStatus);
    reloadFundStatus();
}

DialogRequest::~DialogRequest()
{
    delete ui;
    delete m_inters;
}

uint DialogRequest::currentUid() const
{
    return m_people->record(ui->comboPerson->currentIndex()).value(QStringLiteral("uid")).toUInt();
}

QVariant DialogRequest::interValue(const char *column) const
{
    return m_inters->record(ui->comboInter->currentIndex()).value(QLatin1String(column));
}

DialogRequest::PersonGroup DialogRequest::personGroup() const
{
    // The people list carries the group of the month (from the groups plan when it is on).
    PersonGroup g;
    const QSqlRecord person = m_people->record(ui->comboPerson->currentIndex());
    g.gid = person.value(QStringLiteral("gid")).toUInt();
    g.perWeekday = person.value(QStringLiteral("type")).toUInt() != 0;
    g.reference = person.value(QStringLiteral("rfadValue")).toUInt();
    const uint uid = person.value(QStringLiteral("uid")).toUInt();
    if (g.gid != 0 || uid == 0)
        return g;
    // No planned group for the month: the person's own group.
    QSqlQuery q;
    q.prepare(QStringLiteral("SELECT g.gid, g.type, IF(g.refFund AND g.refFundAllDay, g.refFundValue, 0) "
                             "FROM people p JOIN `groups` g ON g.gid = p.gid WHERE p.uid = ?"));
    q.addBindValue(uid);
    if (q.exec() && q.next()) {
        g.gid = q.value(0).toUInt();
        g.perWeekday = q.value(1).toUInt() != 0;
        g.reference = q.value(2).toUInt();
    }
    return g;
}

void DialogRequest::proposePerson(uint uid)
{
    if (const int row = uid ? m_people->rowOfUid(uid) : -1; row >= 0)
        ui->comboPerson->setCurrentIndex(row);
}

void DialogRequest::setRequest(const RequestRecord &rec)
{
    m_rec = rec;
    const int statusIndex = rec.status == QLatin1Char('A') ? 1
                            : rec.status == QLatin1Char('D') ? 2
                            : rec.status == QLatin1Char('S') ? 3 : 0;
    ui->comboStatus->setCurrentIndex(statusIndex);
    if (const int personRow = m_people->rowOfUid(rec.uid); personRow >= 0)
        ui->comboPerson->setCurrentIndex(personRow);
    for (int r = 0; r < m_inters->rowCount(); ++r) {
        if (m_inters->record(r).value(QStringLiteral("iid")).toUInt() == rec.iid) {
            ui->comboInter->setCurrentIndex(r);
            break;
        }
    }
    const QDateTime from = QDateTime::fromSecsSinceEpoch(rec.from);
    const QDateTime to = QDateTime::fromSecsSinceEpoch(rec.to);
    // The date edits keep UTC: they take the local day and time of day, never the instant. A
    // whole day keeps its start's time of day (midnight for the dialog's own requests).
    ui->dateFrom->setDate(from.date());
    ui->dateFrom->setTime(from.time());
    ui->dateDay1->setDate(from.date());
    ui->dateDay2->setDate(from.date());
    ui->timeFrom->setTime(from.time());
    ui->dateTo->setDate(to.date());
    ui->timeTo->setTime(to.time());
    ui->comboSegment->setCurrentIndex(int(rec.type >> 4));
    ui->textReason->setPlainText(rec.reason);
    ui->editAdmin->setText(rec.adminName);
    ui->textStatement->setPlainText(rec.statement);

    if (rec.rid == 0)
        return;
    if (rec.status == QLatin1Char('N')) {
        setProperty("editState", QStringLiteral("edit"));
        setWindowTitle(tr("Upraviť žiadanku"));
        ui->butUlozit->setText(tr("Uložiť"));
    } else {
        setProperty("editState", QStringLiteral("detail"));
        setWindowTitle(tr("Detail žiadanky"));
        ui->butZrusit->setText(tr("Zavrieť"));
        ui->panelClosed->show();
        ui->butUlozit->hide();
        for (QWidget *w : std::initializer_list<QWidget *>{ui->comboStatus, ui->comboPerson, ui->comboInter,
                                                           ui->dateFrom, ui->dateTo})
            w->setEnabled(false);
        ui->textReason->setReadOnly(true);
    }
}

void DialogRequest::on_comboInter_currentIndexChanged(int index)
{
    const int highest = m_inters->record(index).value(QStringLiteral("request")).toInt() >> 4;
    if (ui->comboSegment->currentIndex() > highest)
        ui->comboSegment->setCurrentIndex(highest);
    disableSegments(highest);
}

void DialogRequest::disableSegments(int treshold)
{
    // A length the type does not allow says which setting of the type allows it.
    const QString allowed = m_segments->item(qBound(0, treshold, int(m_segments->rowCount()) - 1))->text();
    for (int r = 0; r < m_segments->rowCount(); ++r) {
        QStandardItem *item = m_segments->item(r);
        item->setEnabled(r <= treshold);
        item->setToolTip(r <= treshold ? QString()
                                       : tr("„%1“ nie je pre toto prerušenie v žiadankách povolené: v nastaveniach "
                                            "Prerušenia má pri „povolené v žiadankách“ dĺžku „%2“.")
                                             .arg(item->text(), allowed));
    }
    ui->comboSegment->setToolTip(treshold + 1 < m_segments->rowCount()
                                     ? tr("Dĺžky, ktoré si možno žiadať, určuje pri type prerušenia nastavenie "
                                          "„povolené v žiadankách“ – „dĺžka:“ (Nastavenia → Prerušenia).")
                                     : QString());
}

void DialogRequest::on_comboSegment_currentIndexChanged(int index)
{
    ui->stackOfSegments->setCurrentIndex(qMax(index, 0));
    ui->label_date->setText(index <= 0 ? tr("Dátum od - do") : tr("Kedy"));
    if (index == 1)
        loadShifts();
}

void DialogRequest::loadShifts()
{
    if (ui->comboSegment->currentIndex() != 1)
        return;
    if (Tarvo::debugLevel() != 0)
        qDebug("DialogRequest::loadShifts()");
    const uint uid = currentUid();
    m_shifts->loadPlan(uid, uint(localMidnight(ui->dateDay1->date())));
    if (m_shifts->rowCount() > 0) {
        ui->comboShift->setCurrentIndex(0);
    } else {
        const PersonGroup g = personGroup();
        const int dow = g.perWeekday ? ui->dateDay1->date().dayOfWeek() : 0;
        m_shifts->loadShifts(g.gid, dow);
        if (m_shifts->rowCount() > 0) {
            const int low = m_rec.shift & 0xff;
            ui->comboShift->setCurrentIndex(low > 0 ? low - 1 : 0);
        }
    }
    ui->comboShiftPart->setCurrentIndex((m_rec.shift & 0x8000) ? 1 : 0);
}

void DialogRequest::reloadFundStatus()
{
    m_fundStatus->mUid = currentUid();
    m_fundStatus->mIid = quint16(interValue("iid").toUInt());
    m_fundStatus->refresh();
    QColor colour;
    const QString text = m_fundStatus->valueText(&colour);
    // A type without a shown fund says so rather than leaving the caption without a value; a
    // fund kept but not shown says which setting shows it.
    const bool hidden = text.isEmpty() && m_fundStatus->rowCount() > 0;
    ui->label_fundStatus->setText(text.isEmpty() ? (hidden ? tr("nezobrazuje sa") : tr("bez fondu")) : text);
    ui->label_fundStatus->setToolTip(hidden ? tr("Fond tohto prerušenia nemá zaškrtnuté „Info o zostatku“ (okno "
                                                 "Fondy): jeho zostatok sa preto nezobrazuje.")
                                     : text.isEmpty() ? tr("Zamestnanec nemá pre toto prerušenie fond.")
                                                      : m_fundTip);
    ui->label_fundStatus->setEnabled(!text.isEmpty());
    ui->label_fundStatus->setStyleSheet(text.isEmpty() ? QString()
                                                       : QStringLiteral("QLabel{color: %1;}\n")
                                                             .arg(colour.isValid() ? colour.name() : QStringLiteral("black")));
    ui->label_fs->setEnabled(!text.isEmpty());
    m_fundNoNegative = m_fundStatus->rowCount() > 0
                       && m_fundStatus->record(0).value(FundsStatusModel::ColNoNegative).toBool();
}

DialogRequest::HalfDay DialogRequest::halfDay() const
{
    HalfDay h;
    const qint64 day = localMidnight(ui->dateDay1->date());
    const qint64 dayLength = tsNextDayStart(day) - day;
    h.durat = quint8(interValue("durat").toUInt());
    const quint32 reference = personGroup().reference;

    const int shiftRow = ui->comboShift->currentIndex();
    h.hasShift = shiftRow >= 0 && shiftRow < m_shifts->rowCount();
    const QSqlRecord row = m_shifts->record(shiftRow);
    PlanRecord shift;
    shift.fond = row.value(QStringLiteral("fond")).toUInt();
    shift.fixed_entry = row.value(QStringLiteral("fixed_entry")).toUInt();
    shift.fixed_leave = row.value(QStringLiteral("fixed_leave")).toUInt();
    h.shift = quint16(row.value(QStringLiteral("shift")).toUInt());
    if (h.shift == 0)
        h.shift = 1;
    if (shift.fixed_leave < shift.fixed_entry)
        shift.fixed_leave += quint32(dayLength);

    const uint length = TarvoHelper::breakLength(shift, h.durat, reference);
    h.byReference = h.durat != 1 && h.durat != 2 && (shift.fond == 0 || reference != 0);
    qint64 start = h.durat == 1 ? qint64(shift.fixed_entry) : qint64(TarvoHelper::breakBegin(shift, length));
    start += day;
    h.wholeFrom = start;
    h.wholeTo = start + length;
    h.shiftFrom = day + shift.fixed_entry;
    h.shiftTo = day + shift.fixed_leave;
    if (ui->comboShiftPart->currentIndex() == 1) {
        h.shift |= 0x8000;
        start += length / 2;
    }
    h.from = start;
    h.to = start + length / 2;
    return h;
}

void DialogRequest::calculateHalfDayInterrupt()
{
    const HalfDay h = halfDay();
    m_rec.shift = h.shift;
    m_rec.from = quint32(h.from);
    m_rec.to = quint32(h.to);
}

void DialogRequest::on_butUlozit_clicked()
{
    m_rec.status = QLatin1Char(kStatusLetters[qBound(0, ui->comboStatus->currentIndex(), 3)]);
    m_rec.uid = currentUid();
    m_rec.iid = interValue("iid").toUInt();
    const int segment = ui->comboSegment->currentIndex();
    m_rec.type = quint32(segment * 16 + (interValue("request").toInt() & 3));
    if (segment == 1) {
        calculateHalfDayInterrupt();
    } else if (segment == 2) {
        const QDate d = ui->dateDay2->date();
        m_rec.from = quint32(QDateTime(d, ui->timeFrom->time()).toSecsSinceEpoch());
        m_rec.to = quint32(QDateTime(d, ui->timeTo->time()).toSecsSinceEpoch());
    } else {
        m_rec.from = quint32(QDateTime(ui->dateFrom->date(), ui->dateFrom->time()).toSecsSinceEpoch());
        m_rec.to = quint32(localMidnight(ui->dateTo->date().addDays(1)) - 1);
    }
    m_rec.reason = ui->textReason->toPlainText();

    const QString required = tr("'Zamestnanec', 'Prerušenie' a 'Dátum' sú povinné údaje!");
    const QString dates = tr("'Dátum - do' nemôže byť menší ako 'Dátum - od'!");
    const bool complete = m_rec.uid != 0 && m_rec.iid != 0;
    if (complete && m_rec.from != 0) {
        if (m_rec.to >= m_rec.from) {
            accept();
            return;
        }
        UiServices::warning(this, windowTitle(), dates);
    } else if (complete) {
        UiServices::warning(this, windowTitle(), required);
    } else {
        UiServices::warning(this, windowTitle(), m_rec.to < m_rec.from ? dates : required);
    }
}
