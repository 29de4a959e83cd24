/*
 * Shows the days of an attendance model in an editable copy and collects the times entered into
 * its gaps. The table is built in init(), which a timer starts after the constructor has returned,
 * so setOnlyRequest() has to be called before that. From then on each edit lands in m_items and
 * enables the save button. Nothing is written to the database here: after the dialog is accepted
 * the caller reads items(), iid() and aliasWork().
 */
#include "dialogeditatten.h"
#include "ui_dialogeditatten.h"

#include "attentimedelegate.h"
#include "combomodelinters.h"
#include "processglobals.h"

#include <QApplication>
#include <QHeaderView>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QTimer>
#include <QtDebug>

namespace {
// Columns of the day model read here.
constexpr int colDay = 15;
// Both numbers have to follow the column order of the model passed to the constructor.
constexpr int colLock = 19;
} // namespace

DialogEditAtten::DialogEditAtten(QAbstractItemModel *attenModel, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::DialogEditAtten)
    , m_attenModel(attenModel)
{
    ui->setupUi(this);
    // The wait cursor set here is taken back at the end of init(), or by the destructor when the
    // dialog is destroyed before the timer fires. Override cursors are stacked, so each one needs
    // exactly one restore.
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    QTimer::singleShot(10, this, &DialogEditAtten::init);
}

DialogEditAtten::~DialogEditAtten()
{
    if (!m_initDone)
        QGuiApplication::restoreOverrideCursor();
    delete ui;
}

void DialogEditAtten::init()
{
    // init() is a public slot and may be called before the timer fires. A second run would build
    // the table again and restore the cursor once too often.
    if (m_initDone)
        return;
    m_initDone = true;
    m_model = new QStandardItemModel(31, 4, this);
    ui->tableAtten->setModel(m_model);
    ui->tableAtten->setItemDelegate(new AttenTimeDelegate(this));
    const int rows = m_attenModel->rowCount();
    m_model->setRowCount(rows);
    for (int c = 0; c < 4; ++c)
        m_model->setHeaderData(c, Qt::Horizontal, m_attenModel->headerData(c, Qt::Horizontal));
    for (int r = 0; r < rows; ++r) {
        const bool locked = m_attenModel->index(r, colLock).data(Qt::EditRole).toBool();
        for (int c = 0; c < 4; ++c) {
            const QModelIndex src = m_attenModel->index(r, c);
            auto *item = new QStandardItem(src.data(Qt::DisplayRole).toString());
            for (int role : {int(Qt::BackgroundRole), int(Qt::ForegroundRole), int(Qt::TextAlignmentRole)})
                item->setData(src.data(role), role);
            if (c == 0)
                for (int role : {int(Qt::ToolTipRole), int(Qt::FontRole), int(Qt::DecorationRole)})
                    item->setData(src.data(role), role);
            // Only a gap can be filled: an arrival or departure cell whose source value is 0, on a
            // day that is not locked. On a day with an arrival but no departure, just column 3 is
            // editable.
            const bool editable = c >= 2 && !locked && src.data(Qt::EditRole).toUInt() == 0;
            item->setFlags(editable ? Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled
                                    : Qt::ItemIsEnabled);
            m_model->setItem(r, c, item);
        }
    }
    // Hidden but not left out, so that the column numbers stay the same as in the source model.
    ui->tableAtten->setColumnHidden(1, true);
    // The day as wide as its texts, arrival and departure sharing the rest of the table's view
    // alike: halves of the table's width at this point (before the dialog's layout, without its
    // scroll bar) pushed the departure column out of sight at 1280x800 (kept: a screen whole
    // and readable).
    QHeaderView *header = ui->tableAtten->horizontalHeader();
    header->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(2, QHeaderView::Stretch);
    header->setSectionResizeMode(3, QHeaderView::Stretch);

    m_inters = new ComboModelInters(false, this);
    m_inters->setNoRequest(m_onlyRequest);
    m_inters->refresh();
    ui->comboInter->setModel(m_inters);
    ui->comboInter->setCurrentIndex(0);
    // Called directly because setting the index emits no signal when it is already 0, and m_iid
    // would then stay 0.
    on_comboInter_currentIndexChanged(0);
    ui->butSave->setEnabled(false);
    // Connected after the cells are filled, otherwise every copied time would be recorded as an
    // entered one.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            qOverload<const QModelIndex &, const QModelIndex &, const QVector<int> &>(&DialogEditAtten::attenDataChanged));
    QGuiApplication::restoreOverrideCursor();
}

void DialogEditAtten::on_comboInter_currentIndexChanged(int index)
{
    if (!m_inters || index < 0)
        return;
    const QSqlRecord r = m_inters->record(index);
    m_iid = static_cast<quint16>(r.value(QStringLiteral("iid")).toUInt());
    // Type 1 counts as work whatever its record says.
    m_aliasWork = m_iid == 1 || r.value(QStringLiteral("aliasWork")).toBool();
}

void DialogEditAtten::attenDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                       const QVector<int> &)
{
    attenDataChanged(topLeft, bottomRight);
}

void DialogEditAtten::attenDataChanged(const QModelIndex &topLeft, const QModelIndex &)
{
    if (topLeft.row() < 0 || topLeft.column() < 0)
        return;
    const QVariant value = topLeft.data(Qt::DisplayRole);
    if (Tarvo::debugLevel())
        qDebug() << "DialogEditAtten::attenDataChanged() " << topLeft.row() << topLeft.column() << value;
    if (topLeft.column() != 2 && topLeft.column() != 3)
        return;
    EditAttenItem item;
    // The day comes from the source model by the same row number, so the source must keep its row
    // order while the dialog is open.
    item.day = QDateTime::fromSecsSinceEpoch(m_attenModel->index(topLeft.row(), colDay).data(Qt::EditRole).toLongLong());
    item.entry = topLeft.column() == 2;
    item.value = value;
    // Row and column make one key: row 4 gives 402 for the arrival and 403 for the departure. A
    // second edit of a cell replaces the first, and items() returns the times by day, arrival
    // before departure.
    m_items.insert(topLeft.row() * 100 + topLeft.column(), item);
    ui->butSave->setEnabled(true);
}

void DialogEditAtten::on_butSave_clicked()
{
    // An accepted dialog therefore has at least one item. Clearing a cell again does not remove
    // its item, it only changes the value.
    if (m_items.isEmpty())
        reject();
    else
        accept();
}
