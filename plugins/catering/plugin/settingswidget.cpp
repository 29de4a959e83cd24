/*
 * Loads the catering settings into the controls and writes each change back through
 * SettingsRepository. While m_loading is true, the day, week and order limit slots ignore the
 * signals that filling the controls raises. The seven day boxes share one decimal number, m_days,
 * which calculateDays() packs and setState() unpacks. The segment buttons work on m_segmentID,
 * which itemSelection() reads from the current row, and after a segment dialog or a delete
 * resetModel() and then itemSelection() bring the list and the buttons up to date.
 */
#include "settingswidget.h"
#include "ui_settingswidget.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "dialogaddsegment.h"
#include "segmentrepository.h"
#include "settingsrepository.h"
#include "uiservices.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QItemSelectionModel>
#include <QtDebug>

SettingsWidget::SettingsWidget(const QSqlDatabase &db, QWidget *parent) : QWidget(parent), ui(new Ui::SettingsWidget), m_db(db)
{
    ui->setupUi(this);
    if (m_db.isOpen()) {
        m_settings = new SettingsRepository(m_db, this);
        m_days = m_settings->loadCheckState();
        ui->comboBoxOrderLimit->setCurrentIndex(m_settings->loadOrderLimit());
        ui->cbOrderLimit->setChecked(m_settings->variableGet(QStringLiteral("cat_orderLimitEnabled")).toBool());
        ui->spinBox->setValue(m_settings->loadShownWeeks());
        qDebug() << "SettingsWidget days" << m_days;
        setState();
        m_segments = new SegmentModel(m_db, this);
        m_segments->refresh();
        ui->listViewSegments->setModel(m_segments);
        // Column 1 is the text shown; column 0 holds the id that itemSelection() reads.
        ui->listViewSegments->setModelColumn(1);
        // Connected after setModel(), since that call gives the view a new selection model.
        connect(ui->listViewSegments->selectionModel(), &QItemSelectionModel::selectionChanged, this, &SettingsWidget::itemSelection);
        resetModel();
    } else {
        setEnabled(false);
    }
    // Read-only: a viewer; the segment list stays usable, nothing can be changed.
    if (CateringOptions::readOnly())
        for (QWidget *w : std::initializer_list<QWidget *>{ui->spinBox, ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4,
                                                          ui->checkBox_5, ui->checkBox_6, ui->checkBox_7, ui->comboBoxOrderLimit,
                                                          ui->cbOrderLimit, ui->pushButtonPridat_2, ui->pushButtonUpravit_2,
                                                          ui->pushButtonZmazat_2})
            w->setEnabled(false);
    m_loading = false;
}

SettingsWidget::~SettingsWidget()
{
    delete ui;
}

void SettingsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() would put the form's own title back, so the current one is kept over it.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        CateringText::retranslate(m_segments);
    }
    QWidget::changeEvent(event);
}

void SettingsWidget::calculateDays()
{
    // m_settings stays null when the database was not open.
    if (m_loading || !m_settings)
        return;
    const QList<QCheckBox *> boxes{ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4,
                                   ui->checkBox_5, ui->checkBox_6, ui->checkBox_7};
    int value = 0, factor = 1;
    for (QCheckBox *b : boxes) {
        // The first box is the ones digit and a checked box counts 2: boxes 1 and 3 give 2 + 200 =
        // 202, all seven give 2222222.
        value += (b->isChecked() ? 2 : 0) * factor;
        factor *= 10;
    }
    m_days = value;
    m_settings->setCheckState(value);
}

void SettingsWidget::setState()
{
    const QList<QCheckBox *> boxes{ui->checkBox_1, ui->checkBox_2, ui->checkBox_3, ui->checkBox_4,
                                   ui->checkBox_5, ui->checkBox_6, ui->checkBox_7};
    int value = m_days;
    for (QCheckBox *b : boxes) {
        // Reads the digits from the right, so 202 checks boxes 1 and 3. A digit other than 2, or
        // one that is not there, leaves its box unchecked.
        b->setChecked(value % 10 == 2);
        value /= 10;
    }
}

void SettingsWidget::on_spinBox_valueChanged(int arg1)
{
    if (!m_loading && m_settings)
        m_settings->setShownWeeks(arg1);
}

void SettingsWidget::on_comboBoxOrderLimit_currentIndexChanged(int index)
{
    if (m_loading || !m_settings)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_settings->setOrderLimit(index);
    QApplication::restoreOverrideCursor();
}

void SettingsWidget::on_cbOrderLimit_clicked(bool checked)
{
    // No m_loading test is needed here: setChecked() does not emit clicked(), neither in the
    // constructor nor where the box is put back below.
    if (!m_settings)
        return;
    if (checked) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_settings->variableSet(QStringLiteral("cat_orderLimitEnabled"), true);
        QApplication::restoreOverrideCursor();
        return;
    }
    // The click has already cleared the box, so any answer but Yes must check it again.
    if (CateringOptions::ui()->message(this, QMessageBox::Warning, tr("Zrušenie limitu počtu objednávok"),
                                       tr("Zakázaním limitu počtu objednávok sa vymažú všetky nastavené limity na jedlách v menu.\n\nNaozaj si to prajete?"),
                                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
        ui->cbOrderLimit->setChecked(true);
        return;
    }
    // The limits go before the switch is stored as off. When removing them fails (a negative
    // result), the setting stays on and the box is checked again to match it.
    if (m_settings->removeAllOrderableLimits() < 0) {
        CateringOptions::ui()->message(this, QMessageBox::Critical, tr("Zrušenie limitu počtu objednávok"),
                                       tr("Existujúce limity sa nepodarilo vymazať!"));
        ui->cbOrderLimit->setChecked(true);
        return;
    }
    QApplication::setOverrideCursor(Qt::WaitCursor);
    m_settings->variableSet(QStringLiteral("cat_orderLimitEnabled"), false);
    QApplication::restoreOverrideCursor();
}

void SettingsWidget::resetModel()
{
    if (!m_segments)
        return;
    m_segments->refresh();
    m_segmentID = 0;
    ui->pushButtonZmazat_2->setEnabled(false);
    ui->pushButtonUpravit_2->setEnabled(false);
    ui->pushButtonPridat_2->setDefault(true);
}

void SettingsWidget::itemSelection()
{
    const QModelIndex current = ui->listViewSegments->currentIndex();
    // Without a current row the id is 0, which disables edit and delete.
    m_segmentID = current.isValid() ? m_segments->index(current.row(), 0).data().toUInt() : 0;
    ui->pushButtonZmazat_2->setEnabled(m_segmentID != 0 && !CateringOptions::readOnly());
    ui->pushButtonUpravit_2->setEnabled(m_segmentID != 0 && !CateringOptions::readOnly());
    if (m_segmentID)
        ui->pushButtonUpravit_2->setDefault(true);
}

void SettingsWidget::on_pushButtonZmazat_2_clicked()
{
    if (!m_segmentID || CateringOptions::readOnly())
        return;
    SegmentRepository repo(m_db);
    // The record is read again by its id, which gives the name for the question; one that comes
    // back without an id ends the delete here.
    const SegmentRecord s = repo.loadSegment(m_segmentID);
    if (!s.segmentID)
        return;
    if (CateringOptions::ui()->message(this, QMessageBox::Question, tr("Zmazanie Segmentu!"),
                                       tr("Naozaj chcete zmazať segment ") + s.name + QStringLiteral("?"),
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    repo.removeSegment(s.segmentID);
    resetModel();
    // resetModel() has set the id to 0; this takes it again from whatever row the view still has
    // as current.
    itemSelection();
}

void SettingsWidget::on_pushButtonPridat_2_clicked()
{
    if (CateringOptions::readOnly() || !m_segments)
        return;
    DialogAddSegment dialog(0, m_db, this);
    dialog.exec();
    resetModel();
    itemSelection();
}

void SettingsWidget::on_pushButtonUpravit_2_clicked()
{
    // A double click on the list also ends up here, so the disabled button alone would not stop a
    // read-only user.
    if (CateringOptions::readOnly() || !m_segmentID)
        return;
    DialogAddSegment dialog(m_segmentID, m_db, this);
    dialog.exec();
    resetModel();
    itemSelection();
}
