/*
 * Composes a day's menu by moving whole rows between two item models: m_menu, loaded from the
 * repository, and m_foods, which receives the rows without a position. Because rows move complete,
 * their ids, price and limit travel with them. The views show proxies over these models, so the
 * handlers map the current index to the source before they touch a row. Moves stay in memory until
 * on_pushButton_clicked deletes, adds and updates the orderables; a food made through the add
 * button is stored by its own dialog at once.
 */
#include "dialogmenu.h"
#include "ui_dialogmenu.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "dialogfood.h"
#include "foodrepository.h"
#include "menudelegate.h"
#include "orderablerepository.h"
#include "typerepository.h"

#include <QEvent>
#include <QStandardItemModel>
#include <QTimer>
#include <QtDebug>

namespace {
// An empty position means "not on the menu" and must not count as zero, although toInt() gives 0
// for it as well: "0" gives true, "" and "3" give false, and so does a missing item.
bool equalsZero(const QStandardItem *item)
{
    return item && !item->text().isEmpty() && item->text().toInt() == 0;
}
} // namespace

DialogMenu::DialogMenu(const QDate &date, int segmentID, int bid, const QString &segmentName, const QSqlDatabase &db, bool limitOn,
                       QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogMenu), m_db(db), m_date(date), m_segmentID(segmentID), m_bid(bid),
      m_repo(new FoodRepository(db, this)), m_foods(new QStandardItemModel(this)), m_foodProxy(new FoodProxyModel(this)),
      m_menuProxy(new MenuProxyModel(this, -1))
{
    ui->setupUi(this);
    // A segment name of one space gets no dash: "Lunch" on 5 March 2024 gives "Lunch - 5. 3.
    // 2024", while " " gives just " 5. 3. 2024".
    const QString segment = segmentName == QLatin1String(" ") ? segmentName : segmentName + QStringLiteral(" - ");
    const QString day = date.toString(QStringLiteral("d. M. yyyy"));
    m_heading = segment + day;
    setCodeTexts();
    ui->labelAddFood->hide();
    ui->pushButtonAddFood->hide();
    m_menuProxy->setShowLimit(limitOn);
    m_menu = m_repo->loadDayMenu(date, uint(segmentID), uint(bid));
    m_menu->setParent(this);
    m_foodProxy->setSortLocaleAware(true);
    m_foodProxy->setDynamicSortFilter(true);
    m_foodProxy->setSourceModel(m_foods);
    ui->listViewFood->setModel(m_foodProxy);
    ui->listViewFood->setItemDelegate(new MenuDelegate(this));
    ui->listViewFood->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &DialogMenu::textchanged, m_foodProxy, &FoodProxyModel::textCatcher);
    // Runs from the last row up, since takeRow() shifts the rows below the one taken. Inserting at
    // row 0 then restores the loaded order: with rows 2 and 5 unplaced, 5 goes in first and 2
    // lands above it.
    for (int n = m_menu->rowCount() - 1; n >= 0; --n) {
        QStandardItem *name = m_menu->item(n, FoodRepository::ColName);
        name->setText(m_menu->item(n, FoodRepository::ColShortcut)->text() + QLatin1Char(' ') + name->text());
        if (m_menu->item(n, FoodRepository::ColPosition)->text().isEmpty()) {
            m_foods->insertRow(0, m_menu->takeRow(n));
            continue;
        }
        // Rows at position 0 are set in bold; move() neither moves them nor lets another row pass
        // them.
        if (equalsZero(m_menu->item(n, FoodRepository::ColPosition))) {
            QFont f = name->font();
            f.setWeight(QFont::Bold);
            f.setPointSize(12);
            name->setFont(f);
        }
        // A food with orders must stay on the menu. Its food id is overwritten with -1, which
        // on_toolButtonL_clicked refuses to take off; as -1 is not 0, the row still gets its
        // position on saving.
        if (m_menu->item(n, FoodRepository::ColTotal)->text().toInt() > 0 && m_menu->item(n, FoodRepository::ColFoodID)->text().toInt() > 0) {
            name->setBackground(QColor(255, 0, 0, 80));
            CateringText::setToolTip(name, "DialogMenu", QT_TR_NOOP("Táto položka sa nedá odstániť z menu pretože má existujúce objednávky."));
            m_menu->item(n, FoodRepository::ColFoodID)->setText(QStringLiteral("-1"));
        }
    }
    m_menuProxy->setSourceModel(m_menu);
    ui->tableViewMenu->setModel(m_menuProxy);
    ui->tableViewMenu->setItemDelegate(new MenuDelegate(this));
    ui->tableViewMenu->hideColumn(1);
    m_menuProxy->invalidate();
    // The column width is computed from the table's width, which the layout settles only when the
    // dialog is shown, so the call waits for the event loop.
    QTimer::singleShot(1, this, &DialogMenu::setTableMenuCols);
}

DialogMenu::~DialogMenu()
{
    delete ui;
}

// Rebuilds the texts made in code from the stored heading and filter text, so it can run again
// after a language change.
void DialogMenu::setCodeTexts()
{
    setWindowTitle(tr("Upraviť menu - ") + m_heading);
    ui->label_2->setText(tr("Menu - ") + m_heading);
    if (m_filtered)
        ui->labelAddFood->setText(tr("Žiadne jedlo v databáze neobsahuje '") + m_filterText + QLatin1Char('\''));
}

void DialogMenu::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() puts the form's own texts back, so the texts built in code have to be
        // set after it.
        ui->retranslateUi(this);
        setCodeTexts();
        CateringText::retranslate(m_menu);
        CateringText::retranslate(m_foods);
    }
    QDialog::changeEvent(event);
}

void DialogMenu::setTableMenuCols()
{
    // Leaves 60 pixels beside column 0: a table 500 wide gives it 440.
    ui->tableViewMenu->setColumnWidth(0, ui->tableViewMenu->width() - 60);
}

void DialogMenu::on_lineEditFilter_textChanged(const QString &arg1)
{
    // The proxy's slot runs inside this emit, so the row count below is read after the proxy has
    // received the new text.
    emit textchanged(arg1);
    m_filtered = true;
    m_filterText = arg1;
    setCodeTexts();
    const bool none = m_foodProxy->rowCount() == 0;
    ui->labelAddFood->setVisible(none);
    ui->pushButtonAddFood->setVisible(none && !CateringOptions::readOnly());
}

void DialogMenu::on_toolButtonR_clicked()
{
    const QModelIndex current = m_foodProxy->mapToSource(ui->listViewFood->currentIndex());
    if (!current.isValid())
        return;
    const QString type = m_foods->item(current.row(), FoodRepository::ColTypePos)->text();
    // The food goes right below the first menu row of its type: if that is row 4, it becomes row
    // 5. Without a row of that type the food stays in the list. The loop must end after the move,
    // because current.row() then points at another food.
    for (int r = 0; r < m_menu->rowCount(); ++r) {
        if (m_menu->item(r, FoodRepository::ColTypePos)->text() == type) {
            m_menu->insertRow(r + 1, m_foods->takeRow(current.row()));
            break;
        }
    }
    ui->listViewFood->setFocus();
    m_menuProxy->invalidate();
}

void DialogMenu::on_toolButtonL_clicked()
{
    const QModelIndex current = m_menuProxy->mapToSource(ui->tableViewMenu->currentIndex());
    // Rows with an empty or zero food id and the ordered ones marked -1 stay on the menu.
    if (!current.isValid() || m_menu->item(current.row(), FoodRepository::ColFoodID)->text().toInt() <= 0)
        return;
    m_foods->appendRow(m_menu->takeRow(current.row()));
    m_menuProxy->invalidate();
}

// Moves the current menu row up (-1) or down (1) by swapping it with its neighbour in m_menu. Both
// must have the same type position and neither may be at position 0, so a food cannot leave its
// type's group.
void DialogMenu::move(int step)
{
    const QModelIndex proxy = ui->tableViewMenu->currentIndex();
    const QModelIndex current = m_menuProxy->mapToSource(proxy);
    ui->tableViewMenu->setFocus();
    if (!current.isValid())
        return;
    const int r = current.row();
    const int other = r + step;
    if (other < 0 || other >= m_menu->rowCount())
        return;
    auto cell = [this](int row, int col) { return m_menu->item(row, col); };
    if (cell(other, FoodRepository::ColTypePos)->text() != cell(r, FoodRepository::ColTypePos)->text() ||
        equalsZero(cell(other, FoodRepository::ColPosition)) || equalsZero(cell(r, FoodRepository::ColPosition)))
        return;
    // The row is taken out before the insert, so "other" counts in the shortened model. Moving row
    // 4 down inserts at 5, behind the former row 5; moving it up inserts at 3.
    m_menu->insertRow(other, m_menu->takeRow(r));
    ui->tableViewMenu->setCurrentIndex(m_menuProxy->index(proxy.row() + step, proxy.column()));
}

void DialogMenu::on_pushButtonAddFood_clicked()
{
    DialogFood dialog(FoodRecord(), m_db, this);
    if (dialog.exec() < 1 || !dialog.storedFoodID())
        return;
    qDebug("saving new and refreshing");
    // The id the dialog stored, not the highest id: that may be another program's new food.
    const FoodRecord food = m_repo->loadFood(dialog.storedFoodID());
    TypeRepository types(m_db);
    const TypeRecord type = types.loadType(food.typeID);
    QList<QStandardItem *> row;
    row << new QStandardItem(QString::number(food.foodID)) << new QStandardItem(QString::number(type.position));
    auto *name = new QStandardItem(food.name);
    name->setEditable(false);
    row << name;
    // The cells are appended in column order and must match the columns the other handlers read:
    // food id 0, type position 1, name 2, five empty cells 3 to 7, price 8 and "0" in 9.
    for (int c = 3; c < 8; ++c)
        row << new QStandardItem;
    row << new QStandardItem(QString::number(food.price)) << new QStandardItem(QStringLiteral("0"));
    m_foods->appendRow(row);
    m_foodProxy->setSourceModel(m_foods);
    m_foodProxy->invalidate();
}

void DialogMenu::on_pushButton_clicked()
{
    OrderableRepository items(m_db);
    items.setAccess(CateringOptions::access(m_db));
    qDebug("deleting all previous orderables");
    // Only foods in the left list that still carry an orderable id are deleted, that is, those
    // taken off the menu here. Items that remain on the menu keep their id and are updated below.
    for (int r = 0; r < m_foods->rowCount(); ++r) {
        QStandardItem *id = m_foods->item(r, FoodRepository::ColOrderableID);
        if (id && id->text().toInt() > 0)
            items.deleteOrderable(id->text().toUInt());
    }
    // Positions count saved rows only, so rows with food id 0 leave no gap: heading, A, B,
    // heading, C stores A, B and C as 1, 2 and 3.
    uint position = 1;
    for (int r = 0; r < m_menu->rowCount(); ++r) {
        if (m_menu->item(r, FoodRepository::ColFoodID)->text().toInt() == 0)
            continue;
        OrderableRecord o;
        o.orderableID = m_menu->item(r, FoodRepository::ColOrderableID)->text().toUInt();
        o.foodID = m_menu->item(r, FoodRepository::ColFoodID)->text().toUInt();
        o.bid = uint(m_bid);
        o.segmentID = uint(m_segmentID);
        o.date = m_date;
        o.position = position;
        o.price = QString(m_menu->item(r, FoodRepository::ColPrice)->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
        QStandardItem *limit = m_menu->item(r, FoodRepository::ColLimit);
        o.limit = limit ? limit->text().toUInt() : 0;
        qDebug() << o.foodID << position << m_date << m_segmentID << o.price << " adding/updating orderable";
        // A food moved over from the list without an orderable id has an empty cell, which reads
        // as 0 and leads to an insert.
        if (m_menu->item(r, FoodRepository::ColOrderableID)->text().toInt() < 1)
            items.addOrderable(o);
        else
            items.updateOrderable(o);
        ++position;
    }
    accept();
}
