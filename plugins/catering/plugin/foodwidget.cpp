/*
 * Shows the foods filtered by meal type and search text with a preview of one of them, and opens
 * the dialogs that change foods, types and allergens. The type table and the search box are turned
 * into the signals typechanged and textchanged, which feed the proxy's filters;
 * tableViewFoodSelection then picks the food to preview. It leaves that food's id in m_foodID, on
 * which the edit slot works. CSV import and export go through FoodCsv. The repositories and models
 * are built only if the database is open at construction; otherwise the page is disabled.
 */
#include "foodwidget.h"
#include "ui_foodwidget.h"

#include "alergenrepository.h"
#include "orderablerepository.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "dialogalergen.h"
#include "dialogfood.h"
#include "dialogtype.h"
#include "foodcsv.h"
#include "foodrepository.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QFile>
#include <QEvent>
#include <QResizeEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLocale>
#include <QPixmap>
#include <QtDebug>

FoodWidget::FoodWidget(const QSqlDatabase &db, QWidget *parent) : QWidget(parent), ui(new Ui::FoodWidget), m_db(db)
{
    ui->setupUi(this);
    if (m_db.isOpen()) {
        m_foods = new FoodModel(m_db, this);
        m_foods->refresh();
        m_proxy = new FoodProxyModel(this);
        m_types = new TypeModel(m_db, this);
        m_alergens = new AlergenModel(m_db, this);
        m_foodRepo = new FoodRepository(m_db, this);
        m_suppliers = new SupplierRepository(m_db, this);
        m_alergenRepo = new AlergenRepository(m_db, this);
        m_supplierModel = new SupplierModel(m_db, this);
        m_segments = new SegmentModel(m_db, this);
        m_orderables = new OrderableRepository(m_db, this);
        // A last id of 0 means that no supplier is stored, and foods cannot be added until there
        // is one.
        m_noSupplier = m_suppliers->loadLastSupplierID() == 0;
        if (m_noSupplier) {
            ui->pushButtonFood->setEnabled(false);
            ui->pushButtonFood->setToolTip(tr("Najprv vytvorte dodávatela."));
        }
        m_proxy->setSourceModel(m_foods);
        m_proxy->setSortLocaleAware(true);
        m_proxy->setDynamicSortFilter(true);
        ui->tableViewFood->setModel(m_proxy);
        ui->tableViewFood->horizontalHeader()->hide();
        ui->tableViewType->setModel(m_types);
        ui->tableViewType->verticalHeader()->hide();
        ui->tableViewType->hideColumn(0);
        ui->tableViewType->hideColumn(2);
        // Qt calls the slots of a signal in the order of their connection. The proxy must filter
        // first, so that tableViewFoodSelection, connected to the same signal further down, reads
        // the rows that are left.
        connect(this, &FoodWidget::typechanged, m_proxy, &FoodProxyModel::typeCatcher);
        connect(this, &FoodWidget::textchanged, m_proxy, &FoodProxyModel::textCatcher);
        connect(ui->tableViewType->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FoodWidget::tableViewTypeSelection);
        connect(ui->tableViewFood->selectionModel(), &QItemSelectionModel::selectionChanged, this, &FoodWidget::tableViewFoodSelection);
        connect(this, &FoodWidget::typechanged, this, &FoodWidget::tableViewFoodSelection);
        // A click on the type table's header lifts the type filter: 0 stands for every type.
        connect(ui->tableViewType->horizontalHeader(), &QHeaderView::sectionClicked, this, [this]() { emit typechanged(0); });
        // Set before the first preview, which scales its picture to the size of this label.
        ui->labelPicture->resize(480, 240);
        // Starts the chain by hand: with no current type it emits typechanged(0), the proxy
        // filters, and the first food is previewed.
        tableViewTypeSelection();
    } else {
        setEnabled(false);
        setCodeTexts();
    }
    // That first preview shows row 0 without making it current, so Edit waits until a food is
    // chosen.
    ui->pushButtonEdit->setEnabled(false);
    if (CateringOptions::readOnly()) {
        ui->pushButtonFood->setEnabled(false);
        ui->pushButtonEdit->setEnabled(false);
        ui->pushButtonType->setEnabled(false);
        ui->pushButton_2->setEnabled(false);
    }
}

FoodWidget::~FoodWidget()
{
    delete ui;
}

// The description keeps its 480 pixels where the page holds them beside the two lists; in a
// narrower window it takes the width that is left, so that it stays inside its panel.
void FoodWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // Measures once and again after a text or font change. If the page needs 900 pixels with the
    // full description, a window 1000 wide keeps the minimum at 480, and one 800 wide drops it to
    // 0.
    if (m_fullWidth <= 0) {
        ui->plainTextEditDescription->setMinimumWidth(480);
        // Makes the layout take in the new minimum before its size hint is read.
        layout()->activate();
        m_fullWidth = minimumSizeHint().width();
    }
    ui->plainTextEditDescription->setMinimumWidth(width() >= m_fullWidth ? 480 : 0);
}

// The texts the code sets, after the form's own (the preview of the food shown last).
void FoodWidget::setCodeTexts()
{
    // A null repository stands for a database that was closed at construction.
    if (!m_foodRepo) {
        ui->labelTitle->setText(tr("Pripojenie na databázu zlyhalo!"));
        ui->labelPicture->setText(QStringLiteral(" "));
        ui->labelPrice->clear();
        ui->label_2->clear();
        ui->label->clear();
        return;
    }
    if (m_noSupplier)
        ui->pushButtonFood->setToolTip(tr("Najprv vytvorte dodávatela."));
    // With no food shown, an empty record clears the preview.
    setFoodPreview(m_foodID ? m_foodRepo->loadFood(m_foodID) : FoodRecord());
}

void FoodWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange)
        m_fullWidth = 0;  // measured again with the new texts
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi also sets the form's title, so the present one is kept aside and put back.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        CateringText::retranslate(m_foods);
        CateringText::retranslate(m_types);
        CateringText::retranslate(m_alergens);
        setCodeTexts();
    }
    QWidget::changeEvent(event);
}

void FoodWidget::tableViewTypeSelection()
{
    const QModelIndex current = ui->tableViewType->currentIndex();
    // Column 0, hidden in the table, holds the type's id; without a current row 0 is sent and the
    // foods of every type show.
    emit typechanged(current.isValid() ? m_types->index(current.row(), 0).data().toInt() : 0);
}

void FoodWidget::tableViewFoodSelection()
{
    const QModelIndex current = ui->tableViewFood->currentIndex();
    if (current.isValid()) {
        m_foodIndex = current;
        ui->pushButtonEdit->setEnabled(!CateringOptions::readOnly());
    } else {
        // Nothing is current, so the first row left by the filter is previewed, but Edit stays off
        // until a row is chosen. In an empty list this index is invalid, which leads to id 0
        // below.
        m_foodIndex = m_proxy->index(0, 0);
        ui->pushButtonEdit->setEnabled(false);
    }
    // The view's rows are those of the sorted and filtered proxy. Its row 0 may be row 7 of
    // m_foods, so the index is mapped before the id is read.
    const QModelIndex source = m_proxy->mapToSource(m_foodIndex);
    const uint id = source.isValid() ? m_foods->index(source.row(), 0).data().toUInt() : 0;
    // Never a stale food: a list without rows previews nothing.
    const FoodRecord r = id ? m_foodRepo->loadFood(id) : FoodRecord();
    // Taken from the loaded record, so that the id and the preview agree.
    m_foodID = r.foodID;
    setFoodPreview(r);
}

void FoodWidget::setFoodPreview(const FoodRecord &r)
{
    ui->labelTitle->setText(r.name);
    if (r.picture.isNull()) {
        ui->labelPicture->clear();
    } else {
        QPixmap picture;
        picture.loadFromData(r.picture);
        // Fits the picture into the label and keeps its proportions: 960 by 960 in a label of 480
        // by 240 becomes 240 by 240.
        ui->labelPicture->setPixmap(picture.scaled(ui->labelPicture->size(), Qt::KeepAspectRatio, Qt::FastTransformation));
    }
    QString description = r.description;
    // A record with id 0 is the empty preview, for which no allergens are looked up; the supplier
    // below is handled in the same way.
    const QStringList alergens = r.foodID ? m_alergens->loadFoodAlergens(r.foodID) : QStringList();
    if (!alergens.isEmpty()) {
        description += tr("\n\nAlergény: \n");
        for (const QString &a : alergens)
            description += QStringLiteral("- ") + a + QLatin1Char('\n');
    }
    ui->plainTextEditDescription->setPlainText(description);
    ui->labelSupplier->setText(r.supplierID ? m_suppliers->loadSupplier(r.supplierID).name : QString());
    // The number format follows the user's locale, while the currency symbol comes from
    // FoodRepository.
    ui->labelPrice->setText(QLocale().toCurrencyString(r.price, FoodRepository::currencySymbol()));
}

void FoodWidget::on_searchFilter_textChanged(const QString &arg1)
{
    emit textchanged(arg1);
    // textchanged reaches only the proxy, unlike typechanged, so the preview is renewed here. The
    // emit has run the filter by the time it returns.
    tableViewFoodSelection();
}

void FoodWidget::on_pushButtonFood_clicked()
{
    if (CateringOptions::readOnly())
        return;
    DialogFood dialog(FoodRecord(), m_db, this);
    if (dialog.exec() > 0 && dialog.storedFoodID()) {
        // The source model is read again first; invalidate then makes the proxy filter and sort
        // the new rows.
        m_foods->refresh();
        m_proxy->invalidate();
        // The id the dialog stored, not the highest id: that may be another program's new food.
        m_foodID = dialog.storedFoodID();
        setFoodPreview(m_foodRepo->loadFood(m_foodID));
    }
}

void FoodWidget::on_pushButtonEdit_clicked()
{
    // m_foodID is 0 while the preview is empty, and then there is nothing to edit.
    if (CateringOptions::readOnly() || !m_foodID)
        return;
    DialogFood dialog(m_foodRepo->loadFood(m_foodID), m_db, this);
    const int result = dialog.exec();
    qDebug() << result << "result";
    if (result > 0) {
        m_foods->refresh();
        m_proxy->invalidate();
        // After result 1 the same food is loaded again below. After another positive result the
        // food is picked from the list anew instead of by its old id.
        if (result != 1) {
            tableViewFoodSelection();
            return;
        }
    }
    setFoodPreview(m_foodRepo->loadFood(m_foodID));
}

void FoodWidget::on_tableViewFood_doubleClicked(const QModelIndex &)
{
    if (!CateringOptions::readOnly())
        on_pushButtonEdit_clicked();
}

void FoodWidget::openType(uint typeID)
{
    if (CateringOptions::readOnly())
        return;
    // Remembers the type by id and not by row, because the dialog can change the order: a type in
    // row 2 may come back in row 0.
    const QModelIndex current = ui->tableViewType->currentIndex();
    const int shown = current.isValid() ? m_types->index(current.row(), 0).data().toInt() : 0;
    DialogType dialog(m_db, this, typeID);
    dialog.exec();
    m_types->refresh();
    // The reset drops the current row without a selection signal: choose the type shown before
    // again while it exists, and filter the foods on what the list now shows (every type for none).
    for (int r = 0; shown && r < m_types->rowCount(); ++r)
        if (m_types->index(r, 0).data().toInt() == shown) {
            ui->tableViewType->setCurrentIndex(m_types->index(r, 1));
            break;
        }
    // Needed when no row was chosen again. After a match the selection signal may have done this
    // already, and the call only repeats the filter.
    tableViewTypeSelection();
}

void FoodWidget::on_pushButtonType_clicked()
{
    openType(0);
}

void FoodWidget::on_tableViewType_doubleClicked(const QModelIndex &index)
{
    // Column 0 of the clicked row holds the id of the type to edit; 0 would open the dialog for a
    // new one.
    openType(m_types->index(index.row(), 0).data().toUInt());
}

void FoodWidget::on_pushButtonAlergens_clicked()
{
    DialogAlergen dialog(m_db, this);
    dialog.exec();
    // The preview lists allergens, which the dialog may have changed, so it is built again.
    tableViewFoodSelection();
}

void FoodWidget::on_pushButton_clicked()
{
    if (CateringOptions::debugLevel())
        qDebug("FoodWidget::jedla()");
    QList<QStringList> table;
    QString error;
    // The rows are read before a file name is asked for, so a failed query is reported without a
    // file dialog.
    if (!FoodCsv::exportTable(m_db, &table, &error)) {
        CateringOptions::ui()->message(this, QMessageBox::Critical, tr("Export jedál"),
                                       tr("Zlyhalo načítanie dát z databázy!\n\nSQL chyba: %1").arg(error));
        return;
    }
    if (!write(table)) {
        CateringOptions::ui()->message(this, QMessageBox::Critical, tr("Strava - Export jedál"), tr("Export sa nepodarilo uložiť do súboru!"));
        return;
    }
    qDebug() << "Export úspešný, počet exportovaných záznamov: " << table.size() - 1;
    // One row of the table is not a record, so 13 rows are reported as 12.
    CateringOptions::ui()->message(this, QMessageBox::Information, tr("Strava - Export jedál"),
                                   tr("Export prebehol úspešne. \n Počet zapísaných záznamov: %1").arg(table.size() - 1));
}

// Returns false both when no file is chosen and when the writing fails; only the second leaves a
// warning with the reason in the log.
bool FoodWidget::write(const QList<QStringList> &table)
{
    qDebug("csv in progress");
    const QString path = CateringOptions::ui()->getSaveFileName(this, tr("Súbor CSV pre export"), QStringLiteral("jedla.csv"),
                                                                tr("Súbory CSV (*.csv)"));
    qDebug() << path;
    if (path.isEmpty())
        return false;
    QString error;
    if (!FoodCsv::writeFile(path, table, &error)) {
        qWarning() << "FoodWidget::write" << path << error;
        return false;
    }
    return true;
}

bool FoodWidget::readCSVRow(QTextStream &in, QStringList *row)
{
    return FoodCsv::readRow(in, row);
}

void FoodWidget::on_pushButton_2_clicked()
{
    if (CateringOptions::readOnly() || !m_foods)
        return;
    const QString path = CateringOptions::ui()->getOpenFileName(this, tr("Súbor CSV pre import"), QStringLiteral("jedla.csv"),
                                                                tr("Súbory CSV (*.csv)"));
    // Stays empty if no file is chosen or it cannot be opened. The import is then skipped and the
    // message shows the summary of an empty result.
    QString text;
    QFile file(path);
    if (!path.isEmpty() && file.open(QIODevice::ReadOnly))
        text = FoodCsv::decode(file.readAll());
    // Lends the import this page's own repositories and models, which remain children of the page.
    FoodCsv::Services services;
    services.foods = m_foodRepo;
    services.alergens = m_alergenRepo;
    services.items = m_orderables;
    services.suppliers = m_supplierModel;
    services.types = m_types;
    services.segments = m_segments;
    // Lets the import fetch its rows through readCSVRow of this page.
    services.readRow = [this](QTextStream &in, QStringList *row) { return readCSVRow(in, row); };
    const FoodCsv::ImportResult r = text.isEmpty()
        ? FoodCsv::ImportResult()
        : FoodCsv::importText(services, m_db, text, CateringOptions::access(m_db), CateringOptions::debugLevel());
    // Done whatever the import returned, so the list shows what is stored now.
    m_foods->refresh();
    m_proxy->invalidate();
    CateringOptions::ui()->message(this, QMessageBox::Information, tr("Strava - Import jedál"), r.summary());
}
