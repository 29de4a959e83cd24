/*
 * Prepares one day's orders for the suppliers as printouts or mail links, and prints the issue
 * list. The report engine pulls its data through signals: one slot gives the number of records,
 * another fills each placeholder. For supplier orders these slots read m_filter, so
 * filterSupplier() has to run before each print, and mailLinks() builds its text from the same
 * filter. The issue list uses an engine of its own, with setValue2 and setDSInfo2 reading
 * m_issueList.
 */
#include "dialogreport.h"
#include "ui_dialogreport.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "foodrepository.h"
#include "ordermodel.h"
#include "rptengine.h"
#include "segmentrepository.h"
#include "uiservices.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHash>
#include <QStandardItemModel>
#include <QUrlQuery>

DialogReport::DialogReport(const QDate &date, uint segmentID, uint bid, bool binding, const QSqlDatabase &db, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogReport), m_date(date), m_segmentID(segmentID), m_bid(bid), m_binding(binding), m_db(db)
{
    ui->setupUi(this);
    if (m_db.isOpen()) {
        SegmentRepository segments(m_db);
        m_segmentName = segments.loadSegment(segmentID).name;
    }
    // Comes after the segment is loaded, because the title label shows its name. With a closed
    // database the constructor ends below and the models stay null, which the other methods test
    // for.
    setCodeTexts();
    if (!m_db.isOpen())
        return;
    SupplierModel suppliers(m_db);
    m_suppliers = suppliers.checkableSuppliers(bid);
    // The SupplierModel is local to the constructor; the lists it returns are made children of the
    // dialog, which keeps and frees them.
    m_suppliers->setParent(this);
    m_branchMails = suppliers.loadBranchMails(bid);
    m_branchMails->setParent(this);
    ui->listViewSuppliers->setModel(m_suppliers);
    ui->listViewSuppliers->setModelColumn(1);
    ui->listViewBranchMails->setModel(m_branchMails);
    ui->listViewBranchMails->setModelColumn(1);
    if (m_suppliers->rowCount()) {
        ui->listViewSuppliers->setCurrentIndex(m_suppliers->index(0, 1));
        // Setting the current index does not emit clicked(), so the handler is called directly to
        // load the first supplier's addresses.
        on_listViewSuppliers_clicked(m_suppliers->index(0, 1));
    }
    FoodRepository foods(m_db);
    m_dayMenu = foods.loadDayMenu(date, segmentID, bid);
    m_dayMenu->setParent(this);
    m_report = new RptEngine(this);
    m_report->loadReport(QStringLiteral(":/menureport.xml"));
    // The slots answer by writing into reference parameters, so they must finish before the
    // engine's emit returns; a queued call would come too late.
    connect(m_report, &RptEngine::setValue, this, &DialogReport::setValue, Qt::DirectConnection);
    connect(m_report, &RptEngine::setDSInfo, this, &DialogReport::setDSInfo, Qt::DirectConnection);
}

DialogReport::~DialogReport()
{
    delete ui;
}

void DialogReport::setCodeTexts()
{
    setWindowTitle(tr("Odoslanie / tlač objednávky"));
    if (m_db.isOpen())
        ui->labelTitle->setText(m_date.toString(QStringLiteral("d.M.yyyy")) + QLatin1Char(' ') + m_segmentName);
}

void DialogReport::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        setCodeTexts();
        CateringText::retranslate(m_suppliers);
        CateringText::retranslate(m_dayMenu);
    }
    QDialog::changeEvent(event);
}

void DialogReport::on_listViewSuppliers_clicked(const QModelIndex &index)
{
    if (!m_suppliers || !index.isValid())
        return;
    SupplierModel suppliers(m_db);
    // The address list belongs to one supplier and is replaced on each click. Column 0 of the
    // supplier list holds the id, column 1 the text shown.
    delete m_supplierMails;
    m_supplierMails = suppliers.loadSupplierMails(m_suppliers->item(index.row(), 0)->text().toUInt(), m_bid);
    m_supplierMails->setParent(this);
    ui->listViewSupplierMails->setModel(m_supplierMails);
    ui->listViewSupplierMails->setModelColumn(1);
}

void DialogReport::on_checkBoxCopyToBranch_stateChanged(int arg1)
{
    ui->labelBranchMails->setVisible(arg1 != 0);
    ui->listViewBranchMails->setVisible(arg1 != 0);
}

// Points m_filter at the rows of one supplier. The argument is the supplier's id, not a row of the
// list. The previous proxy is deleted, so no pointer or index into it may be kept across a call.
void DialogReport::filterSupplier(int supplierID)
{
    delete m_filter;
    m_filter = new MenuProxyModel(this, supplierID);
    m_filter->setSourceModel(m_dayMenu);
    m_filter->invalidate();
}

// Fills one placeholder of the supplier report: a fixed caption, the header line or a cell of
// m_filter, where recNo is the row. For a name it does not know, paramValue stays as it came.
void DialogReport::setValue(const int recNo, const QString paramName, QVariant &paramValue, const int)
{
    if (paramName == QLatin1String("strTitle") || paramName == QLatin1String("strItem") || paramName == QLatin1String("strCount")) {
        paramValue = paramName == QLatin1String("strTitle") ? tr("Objednávka") : paramName == QLatin1String("strItem") ? tr("Položka") : tr("Počet");
        return;
    }
    if (paramName == QLatin1String("header")) {
        paramValue = (m_binding ? tr("Záväzná objednávka - ") : tr("Predbežná objednávka - ")) + CateringOptions::companyName() +
                     QLatin1Char(' ') + m_date.toString(QStringLiteral("d. M. yyyy")) + QStringLiteral(", ") + m_segmentName +
                     QStringLiteral(": ") + m_supplierName;
        return;
    }
    // Columns are asked for as "col<n>" (a placeholder of the engine starts with a letter).
    bool isColumn = false;
    // "col2" gives column 2; for a name such as "colour" the number fails to parse and isColumn
    // stays false.
    const int column = paramName.startsWith(QLatin1String("col")) ? paramName.mid(3).toInt(&isColumn) : -1;
    if (isColumn && column >= 0 && column <= 3 && m_filter)
        paramValue = column < m_filter->columnCount() ? m_filter->index(recNo, column).data() : QVariant(QString());
}

void DialogReport::setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = m_filter ? m_filter->rowCount() : 0;
}

bool DialogReport::printOrders(const QString &pdfPath)
{
    if (!m_suppliers || !m_report)
        return false;
    QList<int> rows;
    // With several suppliers, row 0 stands for all of them: four rows with row 0 chosen print rows
    // 1, 2 and 3. A single supplier is printed whatever is selected. With several and none
    // selected, the list stays empty and the result is false.
    const int current = ui->listViewSuppliers->currentIndex().row();
    if (m_suppliers->rowCount() == 1)
        rows << 0;
    else if (current == 0)
        for (int r = 1; r < m_suppliers->rowCount(); ++r)
            rows << r;
    else if (current > 0)
        rows << current;
    bool ok = !rows.isEmpty();
    for (int i = 0; i < rows.size(); ++i) {
        const int r = rows.at(i);
        // The header reads m_supplierName and the cells read m_filter, so both are set before the
        // engine starts on this supplier.
        m_supplierName = m_suppliers->item(r, 1)->text();
        filterSupplier(m_suppliers->item(r, 0)->text().toInt());
        if (pdfPath.isEmpty()) {
            m_report->openPrintPreview(false, false, QString());
            continue;
        }
        const QFileInfo file(pdfPath);
        // The first file keeps the given name and later ones get their number: "orders.pdf",
        // "orders-2.pdf", "orders-3.pdf". completeBaseName() cuts only the last suffix, so
        // "a.b.pdf" becomes "a.b-2.pdf".
        const QString path = i == 0 ? pdfPath
                                    : file.dir().filePath(file.completeBaseName() + QStringLiteral("-%1.").arg(i + 1) + file.suffix());
        // printToPdf() stands before "&& ok" so that the remaining files are still written after
        // one has failed.
        ok = m_report->printToPdf(path, false) && ok;
    }
    return ok;
}

// Builds one link per supplier from the loaded addresses: the first address goes into "to", the
// others into "cc". Returns an empty list while no addresses are loaded. Afterwards m_filter is
// left on the last supplier handled.
QList<QUrl> DialogReport::mailLinks()
{
    QList<QUrl> links;
    if (!m_supplierMails)
        return links;
    const int rows = m_supplierMails->rowCount();
    for (int start = 0; start < rows;) {
        const QString supplier = m_supplierMails->item(start, 0)->text();
        QStringList to;
        int last = start;
        // Collects the addresses of one supplier and remembers its last row, where the next group
        // starts. This relies on the rows being grouped by supplier: ids 7, 7, 9 give a link for
        // rows 0 and 1 and another for row 2.
        for (int i = start; i < rows; ++i)
            if (m_supplierMails->item(i, 0)->text() == supplier) {
                to << m_supplierMails->item(i, 1)->text();
                last = i;
            }
        // Every value is encoded whole: a name such as "x&bcc=…" stays text of its field.
        auto enc = [](const QString &v) { return QString::fromLatin1(QUrl::toPercentEncoding(v, "@")); };
        QStringList query;
        query << QStringLiteral("to=") + enc(to.value(0));
        for (int i = 1; i < to.size(); ++i)
            query << QStringLiteral("cc=") + enc(to.at(i));
        // m_branchMails needs no null test: the constructor loads it before the first supplier
        // addresses, and those were tested above.
        if (ui->checkBoxCopyToBranch->isChecked())
            for (int r = 0; r < m_branchMails->rowCount(); ++r)
                query << QStringLiteral("bcc=") + enc(m_branchMails->item(r, 1)->text());
        filterSupplier(supplier.toInt());
        const QString subject = QStringLiteral("%1 %2 - %3 : ")
                                    .arg(CateringOptions::companyName(), m_date.toString(QStringLiteral("dd.MM.yyyy")), m_segmentName) +
                                tr("objednávka") + QLatin1Char(' ');
        QString body;
        // One line per row of the filtered menu, from its first two columns. The two-argument
        // arg() fills both places at once, so a "%2" inside a name is left alone.
        for (int j = 0; j < m_filter->rowCount(); ++j)
            body += QStringLiteral("%1 %2 \n").arg(m_filter->index(j, 0).data().toString(), m_filter->index(j, 1).data().toString());
        if (m_filter->rowCount() == 0)
            body = tr("Žiadne objednávky.");
        query << QStringLiteral("subject=") + enc(subject) << QStringLiteral("body=") + enc(body);
        QUrl link(QStringLiteral("mailto:"));
        // The values are already percent-encoded and joined by "&", so StrictMode takes the query
        // as it stands instead of correcting it.
        link.setQuery(query.join(QLatin1Char('&')), QUrl::StrictMode);
        links << link;
        start = last + 1;
    }
    return links;
}

void DialogReport::on_pushButtonSend_clicked()
{
    for (const QUrl &link : mailLinks())
        CateringOptions::ui()->openUrl(link);
}

bool DialogReport::printIssueList(const QString &pdfPath)
{
    if (!m_db.isOpen())
        return false;
    // Each call loads the orders afresh. m_issueList must be in place before the engine runs,
    // since setValue2 and setDSInfo2 read it.
    delete m_issueList;
    delete m_orderModel;
    m_orderModel = new OrderModel(m_db, this);
    m_issueList = m_orderModel->segmentOrders(m_date, int(m_segmentID), int(m_bid));
    m_issueList->setParent(this);
    RptEngine engine(this);
    engine.loadReport(QStringLiteral(":/segmentreport.xml"));
    connect(&engine, &RptEngine::setValue, this, &DialogReport::setValue2, Qt::DirectConnection);
    connect(&engine, &RptEngine::setDSInfo, this, &DialogReport::setDSInfo2, Qt::DirectConnection);
    // With a path the result is that of the PDF export; the preview reports true once it has been
    // opened.
    if (!pdfPath.isEmpty())
        return engine.printToPdf(pdfPath, false);
    engine.openPrintPreview(false, false, QString());
    return true;
}

void DialogReport::setValue2(const int recNo, const QString paramName, QVariant &paramValue, const int)
{
    if (paramName == QLatin1String("strPrinted")) {
        paramValue = tr("Vytlačené");
        return;
    }
    // The map is built once but holds the untranslated texts; tr() runs on each request, so the
    // captions follow a change of language.
    static const QHash<QString, const char *> captions{
        {QStringLiteral("strTitle"), QT_TR_NOOP("Výpis objednávok")}, {QStringLiteral("strName"), QT_TR_NOOP("Meno")},
        {QStringLiteral("strFood"), QT_TR_NOOP("Názov")},             {QStringLiteral("strCount"), QT_TR_NOOP("Počet")},
        {QStringLiteral("strDelivered"), QT_TR_NOOP("Vydané")}};
    // value() gives a null pointer for a name not in the map, which lets the header and column
    // names pass on to the tests below.
    if (const char *caption = captions.value(paramName)) {
        paramValue = tr(caption);
        return;
    }
    if (paramName == QLatin1String("header")) {
        paramValue = tr("Zoznam ku dňu: ") + m_date.toString(QStringLiteral("d. M. yyyy")) + QStringLiteral(", ") + m_segmentName;
        return;
    }
    bool isColumn = false;
    const int column = paramName.startsWith(QLatin1String("col")) ? paramName.mid(3).toInt(&isColumn) : -1;
    if (isColumn && column >= 0 && column <= 3 && m_issueList)
        paramValue = m_issueList->index(recNo, column).data();
}

void DialogReport::setDSInfo2(DataSetInfo &dsInfo)
{
    // Reports no records until printIssueList() has loaded the list.
    dsInfo.recordCount = m_issueList ? m_issueList->rowCount() : 0;
}
