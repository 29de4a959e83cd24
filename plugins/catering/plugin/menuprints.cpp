// The menu page's monthly report: the output menu of its button, the month's rows from the
// order reader and the print; the workbooks are in monthlyexports.cpp.
#include "menuwidget.h"
#include "ui_menuwidget.h"

#include "cateringoptions.h"
#include "ordermodel.h"
#include "rptengine.h"

#include <QActionGroup>
#include <QLocale>
#include <QMenu>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardItemModel>
#include <QtDebug>

// Gives the monthly button a menu with two outputs, of which the exclusive group keeps one
// checked. on_toolButtonMonthly_clicked later asks only whether the XLS action is the checked one.
void MenuWidget::initMonthlyButton()
{
    auto *outputs = new QActionGroup(this);
    outputs->setExclusive(true);
    outputs->addAction(ui->actionPrintToPrinter);
    outputs->addAction(ui->actionExportToXLS);
    ui->actionPrintToPrinter->setChecked(true);
    auto *menu = new QMenu(this);
    menu->addAction(ui->actionPrintToPrinter);
    menu->addAction(ui->actionExportToXLS);
    ui->toolButtonMonthly->setMenu(menu);
    updateMonthlyButton();
}

QString MenuWidget::monthText() const
{
    // "máj 2024": the month's own name, not the form used inside a date.
    return QLocale().standaloneMonthName(m_shownDate.month(), QLocale::LongFormat) + QLatin1Char(' ') +
           QString::number(m_shownDate.year());
}

void MenuWidget::updateMonthlyButton()
{
    // Without a valid date the button keeps its former text and state.
    if (!m_shownDate.isValid())
        return;
    ui->toolButtonMonthly->setText(
        tr("Mesačný výpis %1: %2").arg(m_state == GS_ORDERS ? tr("obj. stravy") : tr("objednávok"), monthText()));
    // Only the administrator's branches (the list of people holds only his people).
    const bool readable = m_db.isOpen() && CateringOptions::access(m_db).mayReadBranch(m_branchID);
    ui->toolButtonWeekly->setEnabled(readable);
    ui->toolButtonExport->setEnabled(readable);
    // A person's report needs an open database and a chosen person; the branch report needs the
    // right to read the branch.
    ui->toolButtonMonthly->setEnabled(m_state == GS_ORDERS ? m_db.isOpen() && m_personUid > 0 : readable);
}

QString MenuWidget::loadMonthly()
{
    // The button's state doubles as the test of whether a report may be loaded, so it is brought
    // up to date before it is read. The empty path returned otherwise tells both callers to stop.
    updateMonthlyButton();
    if (!ui->toolButtonMonthly->isEnabled())
        return QString();
    const QDate first(m_shownDate.year(), m_shownDate.month(), 1);
    // One day before the first of the next month, which suits months of any length: for February
    // 2024 it gives the 29th.
    const QDate last = first.addMonths(1).addDays(-1);
    delete m_orderModel;
    m_orderModel = new OrderModel(m_db, this);
    m_orderModel->setAccess(CateringOptions::access(m_db));
    delete m_reportModel;
    QString templatePath;
    if (m_state == GS_ORDERS) {
        m_reportKind = ReportPersonMonth;
        m_reportModel = m_orderModel->personDateOrders(first, last, m_personUid);
        templatePath = QStringLiteral(":/monthlyreport.xml");
    } else {
        m_reportKind = ReportBranchMonth;
        m_reportModel = m_orderModel->branchDateOrders(first, last, int(m_branchID));
        templatePath = QStringLiteral(":/branchmonthlyreport.xml");
    }
    m_reportSum = 0.0;
    // Adds up column 5 of whichever report was loaded; toCents is applied once to the finished
    // sum, not to each row.
    for (int r = 0; r < m_reportModel->rowCount(); ++r)
        m_reportSum += OrderModel::amount(m_reportModel->index(r, 5));
    m_reportSum = OrderModel::toCents(m_reportSum);
    return templatePath;
}

void MenuWidget::on_toolButtonMonthly_clicked()
{
    if (ui->actionExportToXLS->isChecked()) {
        // The export needs the month's rows loaded first; on the print path printMonthly makes
        // this call itself.
        if (loadMonthly().isEmpty())
            return;
        if (m_state == GS_ORDERS)
            monthlyExportOrderDelivToXLS(uint(m_personUid));
        else
            monthlyExportToXLS();
        return;
    }
    printMonthly(QString());
}

// With a path it writes a PDF and returns the engine's result. With an empty path it opens the
// preview and returns true, whatever is done there. False also means that there was no report to
// load.
bool MenuWidget::printMonthly(const QString &pdfPath)
{
    const QString templatePath = loadMonthly();
    if (templatePath.isEmpty())
        return false;
    RptEngine engine(this);
    engine.loadReport(templatePath);
    // The engine asks for values and data through these signals while it renders. A direct
    // connection runs the slots inside the emit, so the answers are there before the engine goes
    // on; both must be connected before the output starts.
    connect(&engine, &RptEngine::setValue, this, &MenuWidget::setValue, Qt::DirectConnection);
    connect(&engine, &RptEngine::setDSInfo, this, &MenuWidget::setDSInfo, Qt::DirectConnection);
    if (!pdfPath.isEmpty())
        return engine.printToPdf(pdfPath, false);
    engine.openPrintPreview(false, false, QString());
    return true;
}

// Reads the companyName entry of the vars table. A failed query and a missing row both give an
// empty string, but only the failure is logged.
QString MenuWidget::getReserveCompanyName()
{
    QSqlQuery q(m_db);
    q.prepare(QStringLiteral("SELECT value FROM vars WHERE name = :name"));
    q.bindValue(QStringLiteral(":name"), QStringLiteral("companyName"));
    if (!q.exec()) {
        qCritical("MenuWidget::getReserveCompanyName() - SQL ERROR: %s", q.lastError().text().toLocal8Bit().constData());
        return QString();
    }
    return q.next() ? q.value(0).toString() : QString();
}
