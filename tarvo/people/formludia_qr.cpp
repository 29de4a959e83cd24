// QR codes of the employees screen: the panel image, PNG files and the QR card print.
#include "formludia.h"
#include "ui_formludia.h"

#include "peopleproxymodel.h"
#include "processglobals.h"
#include "peoplesqlmodel.h"
#include "qrencoder.h"
#include "rptengine.h"
#include "uiservices.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QSqlRecord>
#include <QtDebug>

namespace {

// Characters Windows does not allow in file names.
QString safeFilePart(QString text)
{
    static const QString bad = QStringLiteral("/\\:*?<>|\"");
    for (QChar &c : text)
        if (bad.contains(c))
            c = QLatin1Char('_');
    return text;
}

bool savePng(const QPixmap &pixmap, const QString &fileName)
{
    QSaveFile file(fileName);
    if (pixmap.isNull() || !file.open(QIODevice::WriteOnly))
        return false;
    if (!pixmap.save(&file, "PNG")) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

QPixmap FormLudia::qrPixmap(const QString &text) const
{
    if (m_qrMode != 2)
        return m_qr->encodeToPixmap(text);
    const QPixmap a = m_qr->encodeToPixmap(text + QStringLiteral("|1"));
    const QPixmap b = m_qr->encodeToPixmap(text + QStringLiteral("|0"));
    const int s = qMax(a.width(), b.height());
    QPixmap canvas(a.width() + b.width() + 30, s + 30);
    QPainter p(&canvas);
    p.setPen(Qt::white);
    p.setBrush(Qt::white);
    p.drawRect(canvas.rect());
    p.drawPixmap(0, 0, a);
    p.drawPixmap(a.width() + 30, 0, b);
    const QRect first(0, s, a.width(), 30);
    const QRect second(s + 30, s, b.width(), 30);
    p.setBrush(QColor(QStringLiteral("#CFC")));
    p.drawRect(first.adjusted(0, 0, -1, -1));
    p.setBrush(QColor(QStringLiteral("#FCC")));
    p.drawRect(second.adjusted(0, 0, -1, -1));
    p.setFont(QFont(QStringLiteral("Arial"), 18));
    p.setPen(Qt::black);
    p.drawText(first, Qt::AlignCenter, tr("príchod"));
    p.drawText(second, Qt::AlignCenter, tr("odchod"));
    return canvas;
}

void FormLudia::on_butSaveQR_clicked()
{
    const QModelIndex cur = ui->tableLudia->selectionModel()->currentIndex();
    const QString name = ui->tableLudia->model()->index(cur.row(), PeopleSqlModel::ColName).data().toString();
    const QString id = ui->label_pamID->text().isEmpty() ? ui->label_ID->text() : ui->label_pamID->text();
    const QString title = tr("Uložiť QR kód do súboru");
    const QString file = UiServices::instance()->getSaveFileName(this, title, QStringLiteral("%1_%2").arg(id, name),
                                                                 tr("PNG obrázky (*.png)"));
    if (file.isEmpty())
        return;
    QSaveFile out(file);
    const QImage image = ui->labelQR->pixmap().toImage();
    const QByteArray suffix = QFileInfo(file).suffix().toLatin1();
    if (!image.isNull() && out.open(QIODevice::WriteOnly)
        && image.save(&out, suffix.isEmpty() ? "PNG" : suffix.constData()) && out.commit())
        UiServices::information(this, title, tr("QR kód bol uložený do súboru %1").arg(file));
    else
        UiServices::critical(this, title, tr("QR kód sa nepodarilo uložiť!"));
}

void FormLudia::doExportQRcodes()
{
    if (Tarvo::debugLevel())
        qDebug("FormLudia::doExportQRcodes()");
    const QString dir = UiServices::instance()->getExistingDirectory(
        this, tr("Vyberte umiestnenie pre export QR kódov"), QString());
    if (dir.isEmpty())
        return;
    qInfo().noquote() << "FormLudia::doExportQRcodes() - dir:" << dir;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const int count = m_model->rowCount();
    QProgressDialog progress(tr("Exportujem QR kódy..."), tr("Prerušiť"), 0, count, this);
    progress.setWindowModality(Qt::WindowModal);
    QCoreApplication::processEvents();
    int written = 0, failed = 0;
    int i = 0;
    for (; i < count; ++i) {
        progress.setValue(i);
        if (progress.wasCanceled())
            break;
        const QSqlRecord r = m_model->record(i);
        QString id = QStringLiteral("%1").arg(r.value(QStringLiteral("pid")).toString(), 10, QLatin1Char('0'));
        const QString pam = r.value(QStringLiteral("pamId")).toString().simplified();
        if (!pam.isEmpty())
            id += QLatin1Char('_') + pam;
        const QString file = QStringLiteral("%1/%2-%3.png").arg(dir, safeFilePart(id),
                                                                  safeFilePart(r.value(QStringLiteral("name")).toString()));
        const QString payload = r.value(QStringLiteral("qrdata")).toString();
        if (Tarvo::debugLevel() > 1)
            qDebug().noquote() << "FormLudia::doExportQRcodes() - qrdata:" << payload;
        if (savePng(qrPixmap(payload), file)) {
            ++written;
        } else {
            ++failed;
            qCritical().noquote() << QStringLiteral("FormLudia::doExportQRcodes() - cannot save pixmap to '%1'").arg(file);
        }
    }
    progress.setValue(count);
    QApplication::restoreOverrideCursor();
    progress.hide();
    // Written files and failures are told apart: counting failed saves as made reported a failure
    // as success.
    if (failed == 0)
        UiServices::information(this, tr("Export QR kódov"), tr("Export dokončený, bolo vygenerovaných %1 QR kódov").arg(written));
    else
        UiServices::warning(this, tr("Export QR kódov"),
                            tr("Export dokončený, bolo vygenerovaných %1 QR kódov, %2 sa nepodarilo uložiť.").arg(written).arg(failed));
}

RptEngine *FormLudia::prepareQRCards(bool single)
{
    auto *engine = new RptEngine(this);
    if (!engine->loadReport(QStringLiteral(":/reports/qrCards.xml"))) {
        delete engine;
        return nullptr;
    }
    m_singleCard = single;
    connect(engine, &RptEngine::setDSInfo, this, &FormLudia::rpt_setDSInfo, Qt::DirectConnection);
    connect(engine, &RptEngine::setValue, this, &FormLudia::rptQRCards_SetValue, Qt::DirectConnection);
    connect(engine, &RptEngine::setValueImage, this, &FormLudia::rptQRCards_SetImage, Qt::DirectConnection);
    m_cardCount = single ? 1 : ui->tableLudia->model()->rowCount();
    return engine;
}

void FormLudia::printQRCards()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    RptEngine *engine = prepareQRCards(m_singleCard);
    QApplication::restoreOverrideCursor();
    if (!engine) {
        UiServices::critical(this, tr("Tlač QR štítkov"), tr("Tlačová zostava nebola nájdená!"));
        return;
    }
    engine->openPrintPreview(false, false, QString());
    engine->deleteLater();
}

void FormLudia::on_tButPrintQRCards_clicked()
{
    m_singleCard = false;
    printQRCards();
}

void FormLudia::on_tButPrintQRCard_clicked()
{
    m_singleCard = true;
    printQRCards();
}

int FormLudia::qrRow(int recNo) const
{
    return m_singleCard ? ui->tableLudia->currentIndex().row() : recNo;
}

void FormLudia::rpt_setDSInfo(DataSetInfo &dsInfo)
{
    dsInfo.recordCount = m_cardCount;
}

void FormLudia::rptQRCards_SetValue(int recNo, QString parName, QVariant &parVal, int page)
{
    if (Tarvo::debugLevel())
        qDebug("FormLudia::rptQRCards_SetValue(recNo: %i, parName: %s, page: %i)", recNo, qPrintable(parName), page);
    const QAbstractItemModel *m = ui->tableLudia->model();
    const int row = qrRow(recNo);
    if (parName == QLatin1String("strTitle")) {
        parVal = tr("QR karty");
    } else if (parName == QLatin1String("entrance")) {
        parVal = tr("príchod").toUpper();
    } else if (parName == QLatin1String("leave")) {
        parVal = tr("odchod").toUpper();
    } else if (parName == QLatin1String("ID")) {
        const QString pam = m->index(row, PeopleSqlModel::ColPamId).data().toString();
        parVal = pam.isEmpty() ? m->index(row, PeopleSqlModel::ColPid).data().toString() : pam;
    } else if (parName == QLatin1String("name")) {
        parVal = m->index(row, PeopleSqlModel::ColFullName).data().toString();
    }
}

void FormLudia::rptQRCards_SetImage(int recNo, QString parName, QImage &image, int page)
{
    if (Tarvo::debugLevel())
        qDebug("FormLudia::rptQRCards_SetImage(recNo: %i, parName: %s, page: %i)", recNo, qPrintable(parName), page);
    const QString payload = ui->tableLudia->model()->index(qrRow(recNo), PeopleSqlModel::ColQr).data().toString();
    if (parName == QLatin1String("qr0"))
        image = m_qr->encodeToImage(payload + QStringLiteral("|0"));
    else if (parName == QLatin1String("qr1"))
        image = m_qr->encodeToImage(payload + QStringLiteral("|1"));
    else if (parName == QLatin1String("qr"))
        image = m_qr->encodeToImage(payload);
}
