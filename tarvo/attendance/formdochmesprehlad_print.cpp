// FormDochMesPrehlad: the attendance card's print.
#include "formdochmesprehlad.h"
#include "flowlayout.h"
#include "ui_formdochmesprehlad.h"
#include "formdochmesprehlad_p.h"

#include "attencard.h"
#include "attendancesqlmodel.h"
#include "attendatasqlmodel.h"
#include "attenrepository.h"
#include "branchgroupfilterwidget.h"
#include "combomodelpeople.h"
#include "dbhelper.h"
#include "dbloaders.h"
#include "dialogcustomshift.h"
#include "dialogregistry.h"
#include "fakeatten.h"
#include "funds/attenmonthcalculator.h"
#include "formdochplanperson.h"
#include "fundsstatusmodel.h"
#include "globalsettings.h"
#include "processglobals.h"
#include "rptengine.h"
#include "timehelpers.h"
#include "uiservices.h"

#include <QApplication>
#include <QDomDocument>
#include <QSqlRecord>
#include <QStandardItemModel>
#include <QUrl>
#include <QtDebug>

using MonthOverview::monthFormat;

// Makes the FakeAtten object that loadPrintData() hands to the card for the print without
// overtime. It is made on first need and kept, with this form as its parent. The default 96
// applies only when the settings return no freeRefDays entry; an entry that is no number reads as
// 0, and the cast keeps just the low eight bits, so 256 would become 0.
void FormDochMesPrehlad::initFakeAtten()
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::initFakeAtten()");
    fakeAtten = new FakeAtten(this);
    const QMap<QString, QVariant> vars = GlobalSettings::variableGetMultiple({QStringLiteral("freeRefDays")});
    fakeAtten->setFreeDaysInWeek(static_cast<uchar>(vars.value(QStringLiteral("freeRefDays"), 96).toUInt()), true);
}

// The print's rows and sums are the shared card's: the closure and the web print the same card,
// so that the screen, the print and the closure's cards give one figure.
QList<QVariantMap> FormDochMesPrehlad::printRows() const
{
    // Row 0 is the one person loaded by loadPrintData(). With nothing loaded, value(0) gives an
    // empty list instead of failing.
    return m_card->dayLists.value(0);
}

QVariantMap FormDochMesPrehlad::printSums() const
{
    return m_card->sumsList.value(0);
}

QList<QPair<QString, QString>> FormDochMesPrehlad::printInterSums() const
{
    return m_card->interRows;
}

// Loads the chosen person and month into m_card and returns the card's row count, or a negative
// number when the load failed. The uid and the employment limits come from the form's own fields,
// the other details from the combo's row; without a chosen row those stay zero or empty.
int FormDochMesPrehlad::loadPrintData(bool useNoOvertime)
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::loadPrintData(useNoOvertime:%s)", useNoOvertime ? "true" : "false");
    if (useNoOvertime && !fakeAtten)
        initFakeAtten();
    const int row = ui->comboPerson->currentIndex();
    const QSqlRecord person = row >= 0 ? peopleModel->record(row) : QSqlRecord();
    AttenCard::Person p;
    p.uid = uid;
    p.pid = person.value(QStringLiteral("pid")).toUInt();
    p.fullName = person.value(QStringLiteral("name")).toString();
    p.group = person.value(QStringLiteral("grp")).toString();
    p.begin = personBegin;
    p.end = personEnd;
    // Cleared before the source is set, so callers must fill in the heading, the options and the
    // texts after this method, as on_butPrint_clicked() does.
    m_card->clear();
    m_card->setSource(attenModel, interSumModel);
    const int count =
        m_card->load(p, static_cast<int>(dateToMonthNumber(QDate::fromString(ui->comboMonth->currentText(), monthFormat))),
                     firstMidnight, lastMidnight, useNoOvertime ? fakeAtten : nullptr, &group);
    if (count >= 0 && Tarvo::debugLevel() > 1)
        qDebug() << "attenSums:" << m_card->monthSums;
    return count;
}

// Fills parVal for the engine through the reference. This works because the connection is direct:
// the slot runs inside the emit, and the value is there when the engine goes on.
void FormDochMesPrehlad::rptAttenCard_SetValue(int recNo, const QString &parName, QVariant &parVal, int)
{
    m_card->value(recNo, parName, parVal, 0);
}

void FormDochMesPrehlad::rptAttenCard_setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = printCount;
}

void FormDochMesPrehlad::on_butPrint_clicked()
{
    if (Tarvo::debugLevel())
        qDebug("FormDochMesPrehlad::on_butPrint_clicked()");
    // Disabled before the events are processed, so that a second click waiting in the queue cannot
    // start another print inside this one.
    ui->tbutPrint->setEnabled(false);
    QCoreApplication::processEvents();
    m_card->clear();
    const QString title = tr("Tlač");
    QString pdf;
    if (ui->actionPrintToPDF->isChecked()) {
        pdf = UiServices::instance()->getSaveFileName(this, tr("Vytlačiť zostavu do súboru"), QString(),
                                                      tr("PDF (*.pdf);;Všetky súbory (*)"));
        if (pdf.isEmpty()) {
            ui->tbutPrint->setEnabled(true);
            return;
        }
    }
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    const bool useNoOvertime = ui->actionNoOvertime->isChecked();
    auto *engine = new RptEngine(this);
    // Ends a failed print: normal cursor first, then the message, then the button again. Use it
    // only after the wait cursor was set, since it takes one override cursor off.
    const auto fail = [this, &title](const QString &text) {
        QGuiApplication::restoreOverrideCursor();
        UiServices::critical(this, title, text);
        ui->tbutPrint->setEnabled(true);
    };
    // The report is loaded twice. This first load gives the card a template to work from; the page
    // it adapts goes into a new document, and the second load below replaces the template with
    // that.
    if (!engine->loadReport(QStringLiteral(":/reports/attencard.xml")))
        return fail(tr("Tlačová zostava nebola nájdená!"));
    // The row count is kept in a member because the engine asks for it later, through
    // rptAttenCard_setDSInfo().
    printCount = loadPrintData(useNoOvertime);
    if (printCount < 0)
        return fail(tr("Prepočet dochádzky s limitom nadčasov sa nepodaril, "
                       "zostava nebola vytvorená!"));
    connect(engine, &RptEngine::setValue, this, &FormDochMesPrehlad::rptAttenCard_SetValue, Qt::DirectConnection);
    m_card->setEngine(*engine);
    connect(engine, &RptEngine::setDSInfo, this, &FormDochMesPrehlad::rptAttenCard_setDSInfo, Qt::DirectConnection);
    m_card->month = ui->comboMonth->currentText();
    m_card->company = attenCardBranch && filterWidget ? filterWidget->activeBranchText()
                                                      : GlobalSettings::variableGet(QStringLiteral("companyName")).toString();
    m_card->printNote = ui->actionPrintNote->isChecked();
    m_card->advancedOvertime = advancedOvertime;
    m_card->showWta = wtaEnabled && acardViewWta;
    // The account's rows as the screen's account table shows them.
    m_card->accountTexts.clear();
    // Without an account model the loop ends at once and the texts stay empty.
    for (int c = 0; wtaModel && c < 5; ++c)
        m_card->accountTexts << wtaModel->index(0, c).data().toString();
    m_card->intersLegend = DBHelper::getIntersLegend();
    QDomDocument doc(QStringLiteral("report"));
    doc.appendChild(doc.createProcessingInstruction(QStringLiteral("xml"), QStringLiteral("version=\"1.0\" encoding=\"UTF-8\"")));
    QDomElement root = doc.createElement(QStringLiteral("Reports"));
    root.setAttribute(QStringLiteral("lib"), QStringLiteral("RptEngine"));
    doc.appendChild(root);
    const QDomElement page = m_card->adaptedPage(1, doc);
    if (page.isNull())
        return fail(tr("Tlačová zostava nebola nájdená!"));
    root.appendChild(page);
    if (!engine->loadReport(doc))
        return fail(tr("Vytvorenie tlačovej zostavy zlyhalo!"));
    engine->setReportName(m_card->documentTitle());
    // Taken off before the preview or a message opens, so that the user does not work in them
    // under a wait cursor.
    QGuiApplication::restoreOverrideCursor();
    if (pdf.isEmpty())
        engine->openPrintPreview(false, false, QString());
    else if (!engine->printToPdf(pdf, false))
        UiServices::critical(this, title, tr("Vytvorenie tlačovej zostavy zlyhalo!"));
    else if (!UiServices::instance()->openUrl(QUrl::fromLocalFile(pdf)))
        UiServices::fileSaved(this, title, pdf);
    ui->tbutPrint->setEnabled(true);
}
