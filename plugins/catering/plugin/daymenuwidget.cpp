/*
 * Shows the menu of one day and one segment as a tile with buttons to edit, lock, copy, order and
 * report. The table reads a model handed in from outside through a proxy narrowed to the tile's
 * date and segment. setModel() passes date and person on to the proxy, then setButtonState()
 * derives the lock state, the total and the buttons from the rows. The click handlers open dialogs
 * or write the lock. The signal resetmodel follows a change of the stored data, heightchanged a
 * change that may need another tile height.
 */
#include "daymenuwidget.h"
#include "ui_daymenuwidget.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "dialogcopymenuofday.h"
#include "dialogfoodorders.h"
#include "dialogmenu.h"
#include "dialogreport.h"
#include "menudelegate.h"
#include "orderablerepository.h"
#include "orderdialog.h"
#include "peoplemodel.h"
#include "rptengine.h"

#include <QEvent>
#include <QFontMetrics>
#include <QResizeEvent>
#include <QHeaderView>
#include <QIcon>
#include <QLocale>
#include <QtDebug>

namespace {
// The buttons of the light blue tiles of even days: light, so that their dark icons show.
const char *const evenButtonStyle =
    "*{border: 1px solid #8FB8E0; border-radius: 2px; background: #FFFFFF;} :hover {background-color: "
    "qlineargradient(x1: 0, y1: 0, x2: 0, y2: 1, stop: 0 #F5FAFF, stop: 0.49 #F5FAFF, stop: 0.51 #DCEBFA, stop: 1 "
    "#DCEBFA);} :disabled {background-color: #EDF1F5; border-color: #C5CED8;}:pressed {background-color: #00b5d5; "
    "border-color: #0090a9;}";
}

DayMenuWidget::DayMenuWidget(const QDate &date, const QString &segmentName, uint segmentID, int uid, uint adminID, uint bid,
                             const QSqlDatabase &db, QAbstractItemModel *model, QWidget *parent)
    : QWidget(parent), ui(new Ui::DayMenuWidget), m_db(db), m_segmentID(segmentID), m_uid(uid), m_adminID(adminID), m_bid(bid)
{
    ui->setupUi(this);
    m_date = date;
    setProperty("tileDate", date);
    ui->labeldate->setText(titleDate(date));
    m_segmentName = segmentName;
    m_model = model;
    m_delegate = new MenuDelegate(this);
    m_proxy = new DayMenuProxyModel(date, int(segmentID), -1, this);
    // A null model is allowed: the table stays empty until setModel() brings one.
    if (model)
        m_proxy->setSourceModel(model);
    ui->tableView->setModel(m_proxy);
    m_people = new PeopleModel(m_db, this);
    // A header text in another language keeps its column wide enough.
    connect(m_proxy, &QAbstractItemModel::headerDataChanged, this, &DayMenuWidget::sizeColumns);
    ui->tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    ui->tableView->setSelectionMode(QAbstractItemView::SingleSelection);
    // Tiles of even days take their own look.
    if (date.day() % 2 == 0) {
        QPalette palette = ui->labelSegment->palette();
        palette.setColor(QPalette::WindowText, QColor(0, 51, 102));
        ui->labelSegment->setPalette(palette);
        ui->TitleWidget->setStyleSheet(QStringLiteral("border: 0px;"));
        ui->labelSegment->setStyleSheet(QStringLiteral("border: 0px;"));
        ui->tableView->setStyleSheet(QStringLiteral("background-color:#DADADA; border: 0px solid #003366;"));
        ui->widgetDayMenu->setStyleSheet(
            QStringLiteral("QWidget#widgetDayMenu{border: 1px solid #B3D8FF; border-radius: 2px; background: #E6F2FF;}"));
        // The casts give the braced list one element type, which it needs when the buttons'
        // classes differ.
        for (QWidget *b : {static_cast<QWidget *>(ui->toolButEdit), static_cast<QWidget *>(ui->toolButtonLock),
                           static_cast<QWidget *>(ui->toolButtonOrder), static_cast<QWidget *>(ui->toolButtonMenuReport),
                           static_cast<QWidget *>(ui->toolButtonPersonReport)})
            b->setStyleSheet(QLatin1String(evenButtonStyle));
    }
    ui->tableView->setItemDelegate(m_delegate);
    // The fonts are set before setTexts(), because fitTitle() measures the labels with them.
    QFont bold = ui->labeldate->font();
    bold.setWeight(QFont::Bold);
    ui->labeldate->setFont(bold);
    ui->labelday->setFont(bold);
    ui->labelSegment->setFont(bold);
    // The room for the weekday depends on the width of the title widget, so its resizes are
    // watched and not those of the tile.
    ui->TitleWidget->installEventFilter(this);
    setTexts();
}

DayMenuWidget::~DayMenuWidget()
{
    delete ui;
}

void DayMenuWidget::setTexts()
{
    ui->labelSegment->setText(QLatin1Char(' ') + m_segmentName);
    fitTitle();
}

// The date broken at most before its year: day and month stay together.
QString DayMenuWidget::titleDate(const QDate &date)
{
    return date.toString(QStringLiteral("d.")) + QChar(0x00A0) + date.toString(QStringLiteral("M. yyyy"));
}

// The weekday beside the date where the title has room for both on one line, else on a line
// of its own under the date: a narrow tile never breaks the date into more than two lines.
void DayMenuWidget::fitTitle()
{
    ui->labelday->setText(QLocale().toString(m_date, QStringLiteral("dddd ")));
    const QMargins margins = ui->verticalLayout_3->contentsMargins();
    int room = ui->TitleWidget->width() - margins.left() - margins.right() - 4;
    // isHidden() tells whether the button itself is switched off; isVisible() would also be false
    // as long as the tile isn't on screen.
    if (!ui->toolButCopy->isHidden())
        room -= ui->toolButCopy->sizeHint().width();
    const QFontMetrics date(ui->labeldate->font());
    const QFontMetrics day(ui->labelday->font());
    // Measured with the longest weekday, so that every tile of a row is titled alike.
    int longest = 0;
    for (int d = 1; d <= 7; ++d)
        longest = qMax(longest, day.horizontalAdvance(QLocale().dayName(d, QLocale::LongFormat) + QLatin1Char(' ')));
    // With a title 200 wide and margins of 6 and 6, room is 184, or 160 beside a copy button of
    // 24. A date of 90 and a longest weekday of 70 need 164, so the weekday stands beside the date
    // without the button and below it with the button.
    const bool beside = date.horizontalAdvance(titleDate(m_date)) + longest + 4 <= room;
    // indexOf() gives -1 when the weekday isn't in the date's row. Leaving here when it already
    // stands where it should keeps a plain resize from emitting heightchanged, which could set off
    // another resize.
    if (beside == (ui->horizontalLayout->indexOf(ui->labelday) >= 0))
        return;
    if (beside) {
        // Taken out of the old layout before it enters the other, since a widget should be managed
        // by one layout at a time.
        ui->verticalLayout_3->removeWidget(ui->labelday);
        ui->horizontalLayout->insertWidget(1, ui->labelday, 1);
        ui->labelday->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    } else {
        ui->horizontalLayout->removeWidget(ui->labelday);
        ui->verticalLayout_3->insertWidget(1, ui->labelday);
        ui->labelday->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    emit heightchanged();
}

bool DayMenuWidget::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == ui->TitleWidget && event->type() == QEvent::Resize)
        fitTitle();
    return QWidget::eventFilter(watched, event);
}

// Changes the title and the tileDate property. The proxy goes on filtering by the former date
// until setModel() hands it m_date, so this call has to come before that one.
void DayMenuWidget::setDate(const QDate &date)
{
    m_date = date;
    setProperty("tileDate", date);
    ui->labeldate->setText(titleDate(date));
}

void DayMenuWidget::setInfoText(const QString &text)
{
    // This word ends the info text. Other texts take the place of the date and hide the weekday
    // until it comes.
    if (text == QLatin1String("~default~")) {
        // The date comes back at once, not only with the next week.
        if (!m_info.isEmpty()) {
            ui->labeldate->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignVCenter);
            ui->labeldate->setText(titleDate(m_date));
        }
        m_info.clear();
        // The weekday stays hidden in a tile whose title setTitleHidden() has taken away.
        ui->labelday->setVisible(!ui->TitleWidget->isHidden());
        emit heightchanged();
        return;
    }
    m_info = text;
    ui->labelday->hide();
    ui->labeldate->setAlignment(Qt::AlignCenter);
    ui->labeldate->setText(text);
    emit heightchanged();
}

void DayMenuWidget::changeEvent(QEvent *event)
{
    // The page sets its info text again before its tiles hear of the change.
    if (event->type() == QEvent::LanguageChange) {
        // Puts the form's own texts back in the new language, so the segment, the weekday and the
        // date or info text have to be set after it.
        ui->retranslateUi(this);
        setTexts();
        if (m_info.isEmpty())
            ui->labeldate->setText(titleDate(m_date));
        else
            ui->labeldate->setText(m_info);
        setButtonState();
    }
    QWidget::changeEvent(event);
}

void DayMenuWidget::setTitleHidden(bool hidden)
{
    ui->labelday->setHidden(hidden);
    ui->labeldate->setHidden(hidden);
    ui->TitleWidget->setHidden(hidden);
}

void DayMenuWidget::setLimitShown(bool shown)
{
    m_showLimit = shown;
    m_proxy->setShowLimit(shown);
}

void DayMenuWidget::setBranchWritable(bool writable)
{
    m_writable = writable;
    setButtonState();
}

void DayMenuWidget::setOrdersMode(bool orders)
{
    m_orders = orders;
    setButtonState();
}

void DayMenuWidget::setModel(QAbstractItemModel *model)
{
    m_lock = 0;
    m_model = model;
    // The order matters: the proxy needs the model, date and person before setButtonState() adds
    // up its rows, and the hidden columns and rows have to be settled before setHeight() measures
    // them.
    m_proxy->setSourceModel(model);
    m_proxy->setDate(m_date);
    m_proxy->setUid(m_uid);
    m_proxy->invalidate();
    setButtonState();
    setHeight();
    emit heightchanged();
}

void DayMenuWidget::sizeColumns()
{
    QHeaderView *header = ui->tableView->horizontalHeader();
    // Without a source model there is no column 0 whose resize mode could be set.
    if (m_proxy->columnCount() == 0)
        return;
    header->setSectionResizeMode(0, QHeaderView::Stretch);
    // 30 pixels, or the header's text where it needs more.
    for (int c = 1; c < m_proxy->columnCount(); ++c) {
        header->setSectionResizeMode(c, QHeaderView::Fixed);
        // A header that needs 44 pixels gets 44, one that needs 18 gets 30. Column 0 stretches
        // over what is left.
        header->resizeSection(c, qMax(30, header->sectionSizeHint(c)));
    }
}

// Works everything out afresh: m_lock and m_items from the source model's rows of this date and
// segment, the total from the proxy's rows. It has to run after a change of the model, the person,
// the mode or the branch's rights, as the buttons don't follow by themselves.
void DayMenuWidget::setButtonState()
{
    setReport(false);
    setLock(0);
    // setLock(0) leaves a 2 as it is, so the field is cleared directly. Without this line a tile
    // once at 2 would stay there after its rows had changed.
    m_lock = 0;
    m_items = false;
    for (int r = 0; m_model && r < m_model->rowCount(); ++r) {
        const QString segment = m_model->index(r, 4).data().toString();
        // An empty segment is sorted out first, because toUInt() would turn it into 0 and it could
        // pass for a segment with id 0.
        if (segment.isEmpty() || segment.toUInt() != m_segmentID || m_model->index(r, 5).data().toDate() != m_date)
            continue;
        m_items = true;
        const int locked = m_model->index(r, 7).data().toInt();
        // The highest state of the rows wins: 1, 2, 1 gives 2, and 0, 1, 0 gives 1.
        if (locked == 2)
            m_lock = 2;
        else if (locked == 1 && m_lock != 2)
            m_lock = 1;
    }
    // m_lock already has its value from the loop; this call brings the icon in line with it.
    setLock(m_lock);
    int total = 0;
    bool orders = false;
    for (int r = 0; r < m_proxy->rowCount(); ++r) {
        const int portions = m_proxy->index(r, 1).data().toInt();
        total += portions;
        orders = orders || portions > 0;
    }
    // Today doesn't count as past, so its menu can still be edited or locked.
    const bool past = m_date < QDate::currentDate();
    const bool readOnly = CateringOptions::readOnly();
    const bool writable = m_writable && !readOnly;
    const bool person = personView();
    ui->toolButCopy->setVisible(!person);
    ui->toolButCopy->setEnabled(m_items && writable);
    ui->toolButtonPersonReport->setVisible(person);
    // A person must be chosen (uid 0 is nobody's: an order or report for it has no person).
    ui->toolButtonPersonReport->setEnabled(m_uid > 0);
    ui->toolButtonMenuReport->setVisible(!person);
    ui->toolButtonMenuReport->setEnabled(true);
    ui->toolButtonOrder->setVisible(person);
    // Ordering and editing exclude each other: an order needs a menu at lock state 1 or 2, editing
    // needs state 0.
    ui->toolButtonOrder->setEnabled(m_uid > 0 && m_items && m_lock > 0 && !readOnly);
    ui->toolButtonLock->setVisible(!person);
    ui->toolButtonLock->setEnabled(m_items && writable && !past && m_lock != 2);
    ui->toolButEdit->setVisible(!person);
    ui->toolButEdit->setEnabled(m_lock == 0 && writable && !past);
    // In the person view the portions always show. Otherwise column 1 appears once the menu is
    // locked, its day is past or something has been ordered.
    const bool portionsShown = person || m_lock > 0 || past || orders;
    ui->tableView->setColumnHidden(1, !portionsShown);
    ui->tableView->setColumnHidden(2, person);
    setReport(m_lock > 0 || past || orders);
    ui->labelSumOrders->setText(QString::number(total));
    ui->sumWidget->setVisible(!ui->tableView->isColumnHidden(1) && m_proxy->columnCount() > 1);
    // Sized once shown: a hidden column has no width to measure.
    sizeColumns();
    // The copy button shown or hidden leaves the weekday another room.
    fitTitle();
}

void DayMenuWidget::setLock(int mylock)
{
    // State 2 can't be left through this method, so a click on the lock moves between 0 and 1 at
    // most. setModel() and setButtonState() write m_lock directly when they start again from 0.
    if (m_lock != 2)
        m_lock = mylock;
    ui->toolButtonLock->setIcon(QIcon(m_lock <= 0 ? QStringLiteral(":/images/unlocked.png") : QStringLiteral(":/images/locked2.png")));
}

void DayMenuWidget::setReport(bool myreport)
{
    m_report = myreport;
    ui->toolButtonMenuReport->setIcon(
        QIcon(myreport ? QStringLiteral(":/images/finalreport.png") : QStringLiteral(":/images/partialreport.png")));
}

void DayMenuWidget::setHeight()
{
    // 25 for the header, or what the header and the frame take where the style draws them taller.
    int height = qMax(25, ui->tableView->horizontalHeader()->sizeHint().height() + 2 * ui->tableView->frameWidth());
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        height += ui->tableView->rowHeight(r);
    // Equal minimum and maximum fix the table to its rows: a header hint of 28 with a frame of 1
    // gives 30, and three rows of 24 make it 102.
    ui->tableView->setMinimumHeight(height);
    ui->tableView->setMaximumHeight(height);
}

int DayMenuWidget::dayWidgetHeight() const
{
    // A title that is hidden or less than 8 high counts as absent. With a title, three rows of 24,
    // a smallest section of 21 and a sum line of 20, the tile needs 62 + 72 + 24 + 20 = 178.
    int height = ui->TitleWidget->isHidden() || ui->TitleWidget->sizeHint().height() < 8 ? 40 : 62;
    for (int r = 0; r < m_proxy->rowCount(); ++r)
        height += ui->tableView->rowHeight(r);
    height += ui->tableView->verticalHeader()->minimumSectionSize() + 3;
    if (!ui->sumWidget->isHidden())
        height += ui->sumWidget->sizeHint().height();
    return height;
}

void DayMenuWidget::on_toolButtonLock_clicked()
{
    if (m_lock == 2 || !m_items || !m_writable || CateringOptions::readOnly() || m_date < QDate::currentDate())
        return;
    // State 2 was turned away above, so this is a plain switch: 0 becomes 1 and 1 becomes 0.
    const int lock = m_lock == 0 ? 1 : 0;
    setLock(lock);
    OrderableRepository items(m_db);
    items.setAccess(CateringOptions::access(m_db));
    items.updateLock(m_date, m_segmentID, m_bid, lock != 0);
    emit resetmodel();
}

void DayMenuWidget::on_toolButEdit_clicked()
{
    if (!m_writable || CateringOptions::readOnly() || m_lock != 0 || m_date < QDate::currentDate())
        return;
    DialogMenu dialog(m_date, int(m_segmentID), int(m_bid), m_segmentName, m_db, m_showLimit, this);
    if (dialog.exec())
        emit resetmodel();
}

void DayMenuWidget::on_toolButtonMenuReport_clicked()
{
    // m_report is the flag that the button's icon shows, so the dialog opens for the kind of
    // report the user saw.
    DialogReport dialog(m_date, m_segmentID, m_bid, m_report, m_db, this);
    dialog.exec();
}

void DayMenuWidget::on_toolButCopy_clicked()
{
    // Locked and past days can be copied too: neither the lock state nor the date is asked here,
    // just as when the button is enabled.
    if (!m_writable || CateringOptions::readOnly() || !m_items)
        return;
    DialogCopyMenuOfDay dialog(m_bid, m_date, m_db, this);
    dialog.exec();
}

void DayMenuWidget::on_toolButtonOrder_clicked()
{
    if (m_uid <= 0 || m_lock <= 0 || !m_items || CateringOptions::readOnly())
        return;
    OrderDialog dialog(m_db, m_segmentID, m_segmentName, m_date, m_uid, m_adminID, m_bid, this);
    if (dialog.exec() == QDialog::Accepted)
        emit resetmodel();
}

// Prints the order of the chosen person. With a path it writes a PDF and returns the engine's
// result; with an empty one it opens the preview and returns true whatever the user does there.
// Without a person it returns false and opens nothing.
bool DayMenuWidget::printPersonReport(const QString &pdfPath)
{
    if (!personView() || m_uid <= 0)
        return false;
    RptEngine engine(this);
    engine.loadReport(QStringLiteral(":/personreport.xml"));
    // The engine asks for its data through signals and the slots answer by writing into reference
    // arguments. The call has to be direct, because the answer must be there when the emit
    // returns.
    connect(&engine, &RptEngine::setValue, this, &DayMenuWidget::setValue, Qt::DirectConnection);
    connect(&engine, &RptEngine::setDSInfo, this, &DayMenuWidget::setDSInfo, Qt::DirectConnection);
    if (!pdfPath.isEmpty())
        return engine.printToPdf(pdfPath, false);
    engine.openPrintPreview(false, false, QString());
    return true;
}

void DayMenuWidget::setDSInfo(DataSetInfo &dsInfo)
{
    // One record for each row of the proxy; setValue() uses the record number as the proxy's row.
    dsInfo.recordCount = m_proxy->rowCount();
}

void DayMenuWidget::setValue(const int recNo, const QString paramName, QVariant &paramValue, const int)
{
    if (paramName == QLatin1String("strPrinted")) {
        paramValue = tr("Vytlačené");
        return;
    }
    if (paramName == QLatin1String("strTitle") || paramName == QLatin1String("strItem") || paramName == QLatin1String("strCount")) {
        paramValue = paramName == QLatin1String("strTitle") ? tr("Objednávka") : paramName == QLatin1String("strItem") ? tr("Položka") : tr("Počet");
        return;
    }
    if (paramName == QLatin1String("header")) {
        paramValue = m_date.toString(QStringLiteral("d. M. yyyy")) + QStringLiteral(", ") + m_segmentName + QStringLiteral(", ") +
                     m_people->loadPerson(m_uid);
        return;
    }
    // Columns are asked for as "col<n>" (a placeholder of the engine starts with a letter).
    bool isColumn = false;
    // "col1" gives column 1. "colour" passes the prefix test but "our" is no number, so isColumn
    // stays false and the value is left untouched, as it is for "col7", which is out of range.
    const int column = paramName.startsWith(QLatin1String("col")) ? paramName.mid(3).toInt(&isColumn) : -1;
    if (!isColumn || column < 0 || column > 2)
        return;
    // A column that the proxy doesn't have prints as an empty text.
    paramValue = column < m_proxy->columnCount() ? m_proxy->index(recNo, column).data() : QVariant(QString());
}

void DayMenuWidget::on_tableView_doubleClicked(const QModelIndex &index)
{
    // Who ordered a food of the menu: administrator view only, not on type headers.
    if (personView() || !index.isValid() || !m_model)
        return;
    // The clicked row counts within the filtered table, while the fields read below are taken from
    // the source model, so the row has to be translated first.
    const QModelIndex source = m_proxy->mapToSource(index);
    if (m_model->index(source.row(), 0).data().toInt() == 0)
        return;
    const uint orderableID = m_model->index(source.row(), 3).data().toUInt();
    // The right to read the branch is checked at the click, with the access that the current
    // options give, before the orders of other people are shown.
    if (!CateringOptions::access(m_db).mayReadBranch(m_bid))
        return;
    qDebug() << "Creating DialogFoodOrders of orderableID:" << orderableID;
    DialogFoodOrders dialog(m_db, orderableID, this);
    dialog.exec();
}
