/*
 * Shows the suppliers linked to the chosen branch and stores changes to those links and to the
 * branch's control addresses. Control starts at the branch list: listViewBranchesSelection() sets
 * m_bid, loads the addresses and suppliers, and goes on to listViewSuppliersSelection(), which
 * sets m_supplierID and fills the details. The supplier links are loaded twice, once for the check
 * boxes and once as the stored state, and updateCheck() writes the rows where the two differ.
 * Lists are reloaded by swapping their model in showModel(). Apart from that, arrangePanels() puts
 * the labels beside or above their fields, depending on the page width.
 */
#include "supplierwidget.h"
#include "ui_supplierwidget.h"

#include "cateringmodels.h"
#include "cateringoptions.h"
#include "cateringtext.h"
#include "dialogsupplier.h"
#include "supplierrepository.h"
#include "uiservices.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTime>
#include <QtDebug>

namespace {

// Shows `model` (column 1) in `view`; the view's previous model goes.
void showModel(QAbstractItemView *view, QStandardItemModel *&member, QStandardItemModel *model, QObject *owner)
{
    // `member` is a reference to the caller's field, so the field points to the new model before
    // the view starts to use it.
    QStandardItemModel *old = member;
    member = model;
    model->setParent(owner);
    view->setModel(model);
    if (auto *list = qobject_cast<QListView *>(view))
        list->setModelColumn(1);
    // Deleted later, because a signal of the old model may still be running. On the first call
    // `old` is null: the empty model set in the constructor belongs to its view.
    if (old)
        old->deleteLater();
}

// Moves the fields of a label-beside-field grid (labels in column 0) under their labels, all in
// column 1, or back. Row r goes to rows 2r (the label) and 2r + 1 (the field).
void stackGrid(QGridLayout *grid, bool above)
{
    struct Cell
    {
        QLayoutItem *item;
        int row, column;
    };
    QList<Cell> cells;
    // takeAt() renumbers the rest, so index 0 is always the next item, and its position must be
    // read before it is taken. The grid is emptied completely first, so that no new place meets an
    // old one. Only row and column are kept; items go back with a span of one cell.
    while (grid->count() > 0) {
        int row, column, rowSpan, columnSpan;
        grid->getItemPosition(0, &row, &column, &rowSpan, &columnSpan);
        cells.append({grid->takeAt(0), row, column});
    }
    for (const Cell &c : cells) {
        // Row 3 as an example: its label goes to row 6 and its field to row 7. On the way back row
        // 6 is even, so it is a label for row 3, column 0, and row 7 gives (7 - 1) / 2 = 3, column
        // 1.
        const bool label = above ? c.column == 0 : c.row % 2 == 0;
        if (above)
            grid->addItem(c.item, label ? 2 * c.row : 2 * c.row + 1, 1);
        else
            grid->addItem(c.item, label ? c.row / 2 : (c.row - 1) / 2, label ? 0 : 1);
        auto *text = qobject_cast<QLabel *>(c.item->widget());
        if (!text || !label)
            continue;
        if (above) {
            // The alignment is kept on the label itself, so the way back can restore it.
            text->setProperty("besideAlignment", int(text->alignment()));
            text->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
        } else {
            text->setAlignment(Qt::Alignment(text->property("besideAlignment").toInt()));
        }
    }
}

} // namespace

SupplierWidget::SupplierWidget(const QSqlDatabase &db, uint adminID, QWidget *parent)
    : QWidget(parent), ui(new Ui::SupplierWidget), m_db(db), m_adminID(adminID),
      m_mailPattern(QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,4}\\b"), QRegularExpression::CaseInsensitiveOption)
{
    // The address pattern is not anchored and can match inside a longer text; askMail() checks
    // that the match covers the whole of it.
    ui->setupUi(this);
    // A window narrower than the two panels scrolls them instead of squeezing their texts.
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // Taken out of the page's layout before the scroll area becomes its new parent.
    ui->gridLayout_3->removeWidget(ui->widget);
    scroll->setWidget(ui->widget);
    // The panels never get less than their texts need: a language or style change that widens them
    // widens the scrolled widget too (the scroll area alone resized it only to its old minimum).
    ui->horizontalLayout->setSizeConstraint(QLayout::SetMinimumSize);
    ui->gridLayout_3->addWidget(scroll, 0, 0);
    for (QListView *v : {ui->listViewBranches, ui->listViewSuppliers, ui->listViewBranchMails, ui->listViewSupplierEmails,
                         ui->listViewSupplierTimes})
        v->setModel(new QStandardItemModel(v));
    // A double click opens a dialog in these two lists, not the editor in the cell. Check boxes
    // can still be toggled.
    ui->listViewSuppliers->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->listViewBranchMails->setEditTriggers(QAbstractItemView::NoEditTriggers);
    if (m_db.isOpen()) {
        m_supplierModel = new SupplierModel(m_db, this);
        m_repository = new SupplierRepository(m_db, this);
        m_repository->setAccess(CateringOptions::access(m_db));
        // Branches the administrator does not manage are shown but cannot be chosen.
        BranchModel branches(m_db, adminID, CateringOptions::adminKnown());
        // The selection is connected after this call, because setting a model replaces the view's
        // selection model. This list's model is not replaced again, so the connection lasts.
        showModel(ui->listViewBranches, m_branches, branches.adminBranches(), this);
        connect(ui->listViewBranches->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &SupplierWidget::listViewBranchesSelection);
        // clicked() arrives after a check box has been toggled, so one slot handles both choosing
        // a supplier and changing its link.
        connect(ui->listViewSuppliers, &QListView::clicked, this, &SupplierWidget::updateCheck);
        // When this selects the row, listViewBranchesSelection() runs through the connection above
        // and loads m_suppliers; without that m_suppliers is still null below.
        if (m_branches->rowCount() > 0)
            ui->listViewBranches->setCurrentIndex(m_branches->index(0, 1));
        qDebug() << "SupplierWidget: suppliers" << (m_suppliers ? m_suppliers->rowCount() : 0);
        if (m_suppliers && m_suppliers->rowCount() > 0) {
            ui->listViewSuppliers->setCurrentIndex(m_suppliers->index(0, 1));
            m_restoreRow = 0;
            listViewSuppliersSelection();
        }
    }
    if (CateringOptions::readOnly() || !m_db.isOpen())
        for (QWidget *w : {static_cast<QWidget *>(ui->pushButton), static_cast<QWidget *>(ui->pushButtonPridat_2),
                           static_cast<QWidget *>(ui->pushButtonUpravit_2), static_cast<QWidget *>(ui->pushButtonZmazat_2),
                           static_cast<QWidget *>(ui->pushButton_3)})
            w->setEnabled(false);
}

SupplierWidget::~SupplierWidget()
{
    delete ui;
}

// The labels stand beside their fields while the panels fit the page, above them in a narrower
// window (where the page would otherwise scroll sideways).
void SupplierWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    arrangePanels();
}

void SupplierWidget::arrangePanels()
{
    // Measured with the labels beside their fields, as the stacked form would give a smaller
    // width. The value is kept until changeEvent() sets it to 0.
    if (m_besideWidth <= 0) {
        setLabelsAbove(false);
        // Brings the layout up to date first, otherwise the size hint could still describe the
        // former arrangement.
        ui->widget->layout()->activate();
        m_besideWidth = ui->widget->minimumSizeHint().width();
    }
    // With a measured width of 900, a page of 899 stacks the labels and one of 900 does not.
    setLabelsAbove(width() < m_besideWidth);
}

void SupplierWidget::setLabelsAbove(bool above)
{
    // stackGrid() must not run twice in the same direction: in a stacked grid nothing is left in
    // column 0, so each label would be taken for a field.
    if (above == m_labelsAbove)
        return;
    m_labelsAbove = above;
    stackGrid(ui->gridLayout, above);
    stackGrid(ui->gridLayout_2, above);
    ui->horizontalLayout_4->setDirection(above ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    ui->label_3->setAlignment(above ? Qt::AlignLeft | Qt::AlignBottom : Qt::AlignRight | Qt::AlignTrailing | Qt::AlignTop);
    // The scrolled widget takes its new minimum at once, so the scroll area fits it to the page:
    // the boxes around the changed grids keep their measures until they are invalidated too.
    for (QLayout *l : std::initializer_list<QLayout *>{ui->gridLayout, ui->gridLayout_2, ui->horizontalLayout_2, ui->verticalLayout_2,
                                                       ui->horizontalLayout_4, ui->verticalLayout, ui->horizontalLayout})
        l->invalidate();
    ui->widget->layout()->activate();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    // The scroll area fits the widget to the page again now (it did so only on the next resize).
    if (auto *area = qobject_cast<QScrollArea *>(ui->widget->parentWidget() ? ui->widget->parentWidget()->parentWidget() : nullptr))
        area->setWidgetResizable(true);
}

void SupplierWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange
        || event->type() == QEvent::StyleChange) {
        // New texts or fonts: the width the panels need is measured again.
        m_besideWidth = 0;
        // Queued, so the measuring happens after this change has been dealt with. A hidden page is
        // measured at its next resize instead.
        if (isVisible())
            QMetaObject::invokeMethod(this, &SupplierWidget::arrangePanels, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi() writes the form's texts into the title and the labels, so the title and
        // the values of the current branch and supplier are set again after it.
        const QString title = windowTitle();
        ui->retranslateUi(this);
        setWindowTitle(title);
        CateringText::retranslate(m_branches);
        const QModelIndex branch = ui->listViewBranches->currentIndex();
        if (branch.isValid())
            ui->labelBranch->setText(branch.sibling(branch.row(), 1).data().toString());
        if (m_supplierID)
            listViewSuppliersSelection();
        else
            ui->labelSupplierName->clear();
        ui->labelDaysto->setText(m_supplierID ? ui->labelDaysto->text() : QString());
    }
    QWidget::changeEvent(event);
}

void SupplierWidget::loadBranchMails()
{
    if (m_supplierModel)
        showModel(ui->listViewBranchMails, m_branchMails, m_supplierModel->loadBranchMails(m_bid), this);
}

void SupplierWidget::showSuppliers(QStandardItemModel *links, QStandardItemModel *saved)
{
    // Takes ownership of both models. They must come from the same query, since updateCheck()
    // compares them row by row.
    showModel(ui->listViewSuppliers, m_suppliers, links, this);
    if (m_savedLinks)
        m_savedLinks->deleteLater();
    m_savedLinks = saved;
    saved->setParent(this);
}

void SupplierWidget::listViewBranchesSelection()
{
    if (!m_supplierModel)
        return;
    const QModelIndex current = ui->listViewBranches->currentIndex();
    m_bid = current.isValid() ? m_branches->index(current.row(), 0).data().toUInt() : 0;
    ui->labelBranch->setText(current.isValid() ? m_branches->index(current.row(), 1).data().toString() : QString());
    loadBranchMails();
    const bool checkable = !CateringOptions::readOnly();
    // Two calls give two separate models, so a click changes the shown one and leaves the saved
    // one as it was loaded.
    showSuppliers(m_supplierModel->loadBranchLinks(m_bid, checkable), m_supplierModel->loadBranchLinks(m_bid, checkable));
    // After a reload this row is chosen again, if the new list is long enough.
    if (m_restoreRow < m_suppliers->rowCount()) {
        ui->listViewSuppliers->setCurrentIndex(m_suppliers->index(m_restoreRow, 1));
        listViewSuppliersSelection();
    }
}

void SupplierWidget::listViewSuppliersSelection()
{
    const QModelIndex current = ui->listViewSuppliers->currentIndex();
    const int row = current.isValid() ? current.row() : -1;
    // Without a current row each cell is empty, so the id becomes 0 and the labels are cleared.
    // Columns: 0 id, 1 name, 2 description, 3 deadline, 5 shortcut, 6 days.
    auto cell = [&](int column) { return row >= 0 ? m_suppliers->index(row, column).data().toString() : QString(); };
    m_supplierID = cell(0).toUInt();
    ui->labelSupplierName->setText(cell(1));
    ui->plainTextEditDescription->setPlainText(cell(2));
    ui->labelShortcut->setText(cell(5));
    const QTime deadline = QTime::fromString(cell(3), QStringLiteral("HH:mm:ss"));
    // "07:30:00" is shown as "7:30"; a text that is not such a time is shown as it is.
    ui->labelDeadline->setText(deadline.isValid() ? deadline.toString(QStringLiteral("h:mm")) : cell(3));
    ui->labelDaysto->setText(cell(6));
    if (!m_supplierModel)
        return;
    showModel(ui->listViewSupplierEmails, m_supplierMails, m_supplierModel->loadMailsOfSupplier(m_supplierID), this);
    showModel(ui->listViewSupplierTimes, m_supplierTimes, m_supplierModel->loadSupplierTimes(m_supplierID), this);
}

void SupplierWidget::updateCheck()
{
    if (!m_supplierModel || m_checking)
        return;
    // Neither a nested call nor a click may start a second pass while the models are being
    // replaced.
    m_checking = true;
    disconnect(ui->listViewSuppliers, &QListView::clicked, this, &SupplierWidget::updateCheck);
    for (int i = 0; i < m_suppliers->rowCount(); ++i) {
        const uint supplier = m_suppliers->index(i, 0).data().toUInt();
        const QVariant shown = m_suppliers->index(i, 1).data(Qt::CheckStateRole);
        // Equal states need no write, so a click that only chooses a supplier passes through the
        // loop without a change and ends with the details below.
        if (i >= m_savedLinks->rowCount() || shown == m_savedLinks->index(i, 1).data(Qt::CheckStateRole))
            continue;
        if (shown.toInt() == Qt::Checked) {
            m_repository->addSupplierBranch(supplier, m_bid);
            qDebug() << "adding supplier:" << supplier << "to branch:" << m_bid;
        } else {
            m_repository->deleteSupplierBranch(supplier, m_bid);
        }
        const bool checkable = !CateringOptions::readOnly();
        // Both models are loaded again after a write, so the shown and the saved state agree for
        // the rows that follow. The loop reads m_suppliers anew on each pass, as the old model is
        // on its way out.
        showSuppliers(m_supplierModel->loadBranchLinks(m_bid, checkable), m_supplierModel->loadBranchLinks(m_bid, checkable));
    }
    ui->listViewSuppliers->setModelColumn(1);
    listViewSuppliersSelection();
    connect(ui->listViewSuppliers, &QListView::clicked, this, &SupplierWidget::updateCheck);
    m_checking = false;
}

void SupplierWidget::on_pushButton_clicked()
{
    if (!m_supplierModel || CateringOptions::readOnly())
        return;
    // An empty record opens the dialog for a new supplier; result 1 means it was saved.
    DialogSupplier dialog(SupplierRecord(), m_db, this);
    if (dialog.exec() == 1) {
        // The row count before the reload is the index just past the old end: with 3 suppliers
        // (rows 0 to 2) row 3 is chosen, the last row of the longer list.
        m_restoreRow = m_suppliers->rowCount();
        listViewBranchesSelection();
    }
}

void SupplierWidget::on_pushButton_3_clicked()
{
    if (!m_supplierModel || CateringOptions::readOnly())
        return;
    qDebug() << "SupplierWidget: editing supplier" << m_supplierID;
    DialogSupplier dialog(m_repository->loadSupplier(m_supplierID), m_db, this);
    const int result = dialog.exec();
    if (result == 1) {
        listViewBranchesSelection();
    } else if (result == 2) {
        // Result 2 means the supplier was deleted, so its row can no longer be chosen and the
        // first one is.
        m_restoreRow = 0;
        listViewBranchesSelection();
    }
}

void SupplierWidget::on_listViewSuppliers_doubleClicked(const QModelIndex &)
{
    if (!CateringOptions::readOnly())
        on_pushButton_3_clicked();
}

uint SupplierWidget::branchMailID() const
{
    const QModelIndex current = ui->listViewBranchMails->currentIndex();
    // The id is in column 0 of the same row; the view itself shows column 1. The result is 0
    // without a current row.
    return current.isValid() && m_branchMails ? m_branchMails->index(current.row(), 0).data().toUInt() : 0;
}

QString SupplierWidget::askMail(const QString &title, const QString &text) const
{
    const QString mail = CateringOptions::ui()->getText(const_cast<SupplierWidget *>(this), title, tr("Email: "), text);
    const QRegularExpressionMatch match = m_mailPattern.match(mail);
    // The whole text must be the address.
    if (mail.isEmpty() || !match.hasMatch() || match.capturedStart() != 0 || match.capturedLength() != mail.size())
        return QString();
    return mail;
}

void SupplierWidget::on_pushButtonPridat_2_clicked()
{
    if (!m_repository || CateringOptions::readOnly())
        return;
    const QString mail = askMail(tr("Pridanie kontrolného emailu"), QString());
    if (mail.isEmpty())
        return;
    m_repository->addBranchMail(m_bid, mail);
    loadBranchMails();
}

void SupplierWidget::on_pushButtonUpravit_2_clicked()
{
    if (!m_repository || CateringOptions::readOnly())
        return;
    // The current address is the starting text of the input.
    const QModelIndex current = ui->listViewBranchMails->currentIndex();
    const QString mail = askMail(tr("Úprava kontrolného emailu"), current.isValid() ? current.data().toString() : QString());
    if (mail.isEmpty())
        return;
    m_repository->editBranchMail(branchMailID(), mail);
    loadBranchMails();
}

void SupplierWidget::on_listViewBranchMails_doubleClicked(const QModelIndex &)
{
    if (!CateringOptions::readOnly())
        on_pushButtonUpravit_2_clicked();
}

void SupplierWidget::on_pushButtonZmazat_2_clicked()
{
    if (!m_repository || CateringOptions::readOnly())
        return;
    const QModelIndex current = ui->listViewBranchMails->currentIndex();
    const QString text = tr("Naozaj chcete zmazať mail ") + (current.isValid() ? current.data().toString() : QString()) +
                         QLatin1Char('?');
    if (CateringOptions::ui()->message(nullptr, QMessageBox::Question, tr("Zmazanie kontrolného mailu!"), text,
                                       QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Ok)
        return;
    m_repository->deleteBranchMail(branchMailID());
    loadBranchMails();
}
