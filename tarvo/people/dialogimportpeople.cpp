/*
 * Shows people read from a workbook in a table, lets the user correct cells or give the selected
 * rows a common value, and hands the result to PeopleImporter. The text each cell had at opening
 * is stored in the cell itself, and dataChanged compares against it to colour edits. The apply
 * buttons share one path, setSelected, and work only while something is selected. When some rows
 * belong to existing people, a second dialog asks for a typed word before the write.
 */
#include "dialogimportpeople.h"

#include <QScrollArea>
#include "ui_dialogimportpeople.h"
#include "ui_dialogimppeoplelastwarning.h"

#include "currentadmin.h"
#include "peopleimporter.h"
#include "peopleworkbook.h"
#include "tarvohelper.h"
#include "uiservices.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QStyledItemDelegate>

namespace {

// Holds a cell's text as it was when the dialog opened. setSelected has to carry it over to each
// replacement item, or the comparison in dataChanged loses its base.
const int OpeningRole = Qt::UserRole + 1;

// The password column shows one mask character per character, also while edited.
class MaskDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant &value, const QLocale &) const override
    {
        // Only the shown text is replaced; the model keeps the real value, which
        // on_butImport_clicked reads. A value of four characters appears as four circles.
        return QString(value.toString().size(), QChar(0x25CF));
    }
    // Only the creation of the editor differs: the base delegate still fills the line edit and
    // writes its text back to the model.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &) const override
    {
        auto *e = new QLineEdit(parent);
        e->setEchoMode(QLineEdit::Password);
        return e;
    }
};

// Keeps the first occurrence and the order of the input: B, A, B gives B, A. The comparison is
// case-sensitive, so two spellings that differ in case both stay.
QStringList unique(const QStringList &list)
{
    QStringList out;
    for (const QString &s : list)
        if (!out.contains(s))
            out << s;
    return out;
}

} // namespace

DialogImpPeopleLastWarning::DialogImpPeopleLastWarning(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogImpPeopleLastWarning)
{
    ui->setupUi(this);
}

DialogImpPeopleLastWarning::~DialogImpPeopleLastWarning()
{
    delete ui;
}

// The match is exact: "import" or a trailing space leaves the button off, and changing the word
// afterwards switches it off again.
void DialogImpPeopleLastWarning::on_editImport_textChanged(const QString &text)
{
    ui->butOk->setEnabled(text == QLatin1String("IMPORT"));
}

DialogImportPeople::DialogImportPeople(QStandardItemModel *model, QStringList newGroups, QStringList groups,
                                       QStringList newBranches, QStringList branches, QStringList newDeparts,
                                       QStringList departs, QStringList typeNames, const QString &status, QSqlQuery *query,
                                       const QList<int> &existingRows, QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogImportPeople), m_model(model), m_newGroups(newGroups), m_newBranches(newBranches),
      m_newDeparts(newDeparts), m_query(query), m_existingRows(existingRows)
{
    ui->setupUi(this);
    // The review with its bulk-edit boxes scrolls in a low window.
    auto *review = new QScrollArea(this);
    review->setObjectName(QStringLiteral("scrollReview"));
    review->setWidgetResizable(true);
    review->setFrameShape(QFrame::NoFrame);
    // replaceWidget returns the layout item that held the old widget, and the caller has to delete
    // it. The widget itself survives and moves into the scroll area on the next line.
    delete ui->layMain->replaceWidget(ui->widget, review);
    review->setWidget(ui->widget);
    ui->colorsList->setDropIndicatorShown(false);
    // The usage hint is the form's only; the open table shows none.
    ui->tableImport->setToolTip(QString());
    ui->gboxInfo->hide();
    // Nothing is selected yet; on_tableViewSelection switches these on.
    for (QPushButton *b : applyButtons())
        b->setEnabled(false);
    const QList<QPair<QListWidget *, QStringList>> lists = {
        {ui->listNewGroupsW, newGroups}, {ui->listNewBranchesW, newBranches}, {ui->listNewDepartsW, newDeparts}};
    for (const auto &l : lists) {
        l.first->addItems(l.second);
        l.first->sortItems();
        l.first->setEnabled(true);
    }
    // New names come first in the order given, then the known ones sorted. The known list is taken
    // by value, so sorting it leaves the caller's list alone.
    auto fill = [](QComboBox *combo, const QStringList &fresh, QStringList known) {
        known = unique(known);
        std::sort(known.begin(), known.end());
        combo->addItems(unique(fresh));
        combo->addItems(known);
    };
    fill(ui->comboGroup, newGroups, groups);
    fill(ui->comboBranch, newBranches, branches);
    fill(ui->comboDepart, newDeparts, departs);
    // The first type name is left out: of three names the combo offers the second and third. A
    // list with one name or none adds nothing.
    ui->comboTypPP->addItems(typeNames.mid(1));
    if (!status.isEmpty()) {
        ui->labelStaus->setText(status);
        ui->gboxInfo->show();
    }
    // The second colour is changedColor() written in hex: D1, 6B, 04 is 209, 107, 4. Change both
    // together, or the legend no longer matches the cells.
    ui->colorsList->setModel(TarvoHelper::createColorItemModel(
        {{tr("Označený riadok"), QColor(QStringLiteral("#00b5d5"))},
         {tr("Upravená položka"), QColor(QStringLiteral("#D16B04"))},
         {tr("Už existujúce ID"), QColor(QStringLiteral("#FDFF03"))}},
        this));
    if (existingRows.isEmpty())
        ui->labelYellow->hide();
    else
        ui->labelYellow->setText(tr("ID zamestnancov zvýraznené žltou farbou už v zozname zamestnancov existujú! Ak upravíte "
                                    "položky pri existujúcich ID, spôsobí to zmeny v dochádzke. Neprepisujte riadky pri "
                                    "existujúcich zamestnancoch pokiaľ to nie je nevyhnutné!"));
    // The warning wraps: the lines it needs at the dialog's narrowest count in its smallest height.
    ensurePolished();
    ui->labelYellow->setMinimumHeight(ui->labelYellow->heightForWidth(layout()->minimumSize().width() - 60));
    // Runs before the connection below, because setData itself emits dataChanged and the handler
    // would otherwise run for each cell while the opening texts are still being stored. Positions
    // without an item are skipped.
    for (int r = 0; r < m_model->rowCount(); ++r)
        for (int c = 0; c < m_model->columnCount(); ++c)
            if (QStandardItem *item = m_model->item(r, c))
                item->setData(item->text(), OpeningRole);
    // With the dialog as context object the connection ends when the dialog is destroyed, so a
    // model that lives longer does not call into it.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &tl, const QModelIndex &br, const QList<int> &roles) { dataChanged(tl, br, roles); });
    // The view does not take ownership of a delegate; the dialog as its parent frees it.
    ui->tableImport->setItemDelegateForColumn(PeopleWorkbook::ColPassword, new MaskDelegate(this));
    refresh();
}

DialogImportPeople::~DialogImportPeople()
{
    delete ui;
}

QList<QPushButton *> DialogImportPeople::applyButtons() const
{
    return {ui->butDateBegin, ui->butDateEnd, ui->butSetGroup, ui->butSetBranch, ui->butSetDepart, ui->butSetTypPP,
            ui->butSetTypMeal};
}

// The captions are positional and have to follow the column order of PeopleWorkbook. The selection
// model is fetched after setModel, which creates it for a new model. On a repeated call the unique
// connection keeps the slot from being connected twice.
void DialogImportPeople::refresh()
{
    m_model->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("PamID"), QStringLiteral("Titul"),
                                        QStringLiteral("Meno"), QStringLiteral("Priezvisko"), QStringLiteral("Titul za"),
                                        QStringLiteral("Skupina"), QStringLiteral("ID karty"), QStringLiteral("Stredisko"),
                                        QStringLiteral("Zaradenie"), QStringLiteral("Typ PP"), QStringLiteral("Zam. Od"),
                                        QStringLiteral("Zam. Do"), QStringLiteral("Telefón"), QStringLiteral("Email"),
                                        QStringLiteral("Heslo"), QStringLiteral("Typ Stravnej jedn.")});
    ui->tableImport->setModel(m_model);
    ui->tableImport->resizeColumnsToContents();
    connect(ui->tableImport->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &DialogImportPeople::on_tableViewSelection, Qt::UniqueConnection);
}

// Asks the selection model instead of using the arguments: they carry only the difference, which
// does not tell whether anything is still selected.
void DialogImportPeople::on_tableViewSelection(const QItemSelection &, const QItemSelection &)
{
    const bool any = ui->tableImport->selectionModel()->hasSelection();
    for (QPushButton *b : applyButtons())
        b->setEnabled(any);
}

// Handles the top-left cell alone, which is enough for changes made item by item, as they are
// here.
void DialogImportPeople::dataChanged(const QModelIndex &topLeft, const QModelIndex &, const QVector<int> &)
{
    QStandardItem *item = m_model->itemFromIndex(topLeft);
    if (!item)
        return;
    // Typing the opening text back counts as unchanged and restores the row's stripe: grey in rows
    // 0, 2, 4, white in rows 1, 3, 5.
    const bool changed = item->text() != item->data(OpeningRole).toString();
    const QBrush brush = changed ? QBrush(changedColor())
                                 : QBrush(topLeft.row() % 2 ? QColor(Qt::white) : QColor(234, 234, 234));
    // setBackground emits dataChanged and so comes back into this method. On the second pass the
    // brush is already equal and the recursion ends; without the test it would go on.
    if (item->background() != brush)
        item->setBackground(brush);
}

// Puts a new item with the value into the column for each selected row. Replacing items adds or
// removes no rows, so the collected indexes stay valid through the loop.
void DialogImportPeople::setSelected(int column, const QString &value)
{
    const QModelIndexList rows = ui->tableImport->selectionModel()->selectedRows();
    for (const QModelIndex &r : rows) {
        QStandardItem *old = m_model->item(r.row(), column);
        auto *item = new QStandardItem(value);
        // A value set in bulk can no longer be edited by hand in the cell; another bulk edit can
        // still replace it.
        item->setEditable(false);
        // Has to be read before setItem, which deletes the old item. Where no item existed the
        // opening text reads as empty, so a non-empty value is marked as changed.
        item->setData(old ? old->data(OpeningRole) : QVariant(), OpeningRole);
        m_model->setItem(r.row(), column, item);
        dataChanged(item->index(), item->index());
    }
    // Clearing the selection also disables the apply buttons through on_tableViewSelection, so the
    // next value needs a new selection.
    ui->tableImport->clearSelection();
    ui->tableImport->resizeColumnsToContents();
}

void DialogImportPeople::on_butDateBegin_clicked()
{
    setSelected(PeopleWorkbook::ColBegin, ui->dateEditBegin->date().toString(QStringLiteral("dd.MM.yyyy")));
}

void DialogImportPeople::on_butDateEnd_clicked()
{
    // An open-ended employment is stored as the translated word in place of a date, the same word
    // that on_cbNeurcito_toggled shows in the label.
    setSelected(PeopleWorkbook::ColEnd, ui->cbNeurcito->isChecked() ? tr("neurčito")
                                                                     : ui->dateEditEnd->date().toString(QStringLiteral("dd.MM.yyyy")));
}

void DialogImportPeople::on_butSetGroup_clicked()
{
    setSelected(PeopleWorkbook::ColGroup, ui->comboGroup->currentText());
}

void DialogImportPeople::on_butSetBranch_clicked()
{
    setSelected(PeopleWorkbook::ColBranch, ui->comboBranch->currentText());
}

void DialogImportPeople::on_butSetDepart_clicked()
{
    setSelected(PeopleWorkbook::ColDepart, ui->comboDepart->currentText());
}

void DialogImportPeople::on_butSetTypPP_clicked()
{
    setSelected(PeopleWorkbook::ColType, ui->comboTypPP->currentText());
}

void DialogImportPeople::on_butSetTypMeal_clicked()
{
    setSelected(PeopleWorkbook::ColMeal, ui->comboTypMeal->currentIndex() == 0 ? QStringLiteral("SL") : QStringLiteral("FP"));
}

void DialogImportPeople::on_cbNeurcito_toggled(bool checked)
{
    if (checked) {
        // The word is appended to the current caption; unticking sets the plain caption again
        // instead of cutting the word off.
        ui->labelDateEnd->setText(QStringLiteral("%1  %2").arg(ui->labelDateEnd->text(), QStringLiteral("<b>%1</b>").arg(tr("neurčito"))));
        ui->dateEditEnd->hide();
    } else {
        ui->labelDateEnd->setText(tr("Nastaviť dátum: "));
        ui->dateEditEnd->show();
    }
}

void DialogImportPeople::on_tbOK_clicked()
{
    ui->gboxInfo->hide();
}

void DialogImportPeople::on_butImport_clicked()
{
    // A view-only administrator writes nothing, whatever the button's state.
    if (curAdmin.status < 2)
        return;
    // Asked only when the import touches existing people. Cancelling leaves this dialog open with
    // the corrections intact.
    if (!m_existingRows.isEmpty()) {
        DialogImpPeopleLastWarning warning(this);
        if (warning.exec() != QDialog::Accepted)
            return;
    }
    // The rows are read back from the model, so they include typed corrections and bulk values. A
    // position without an item gives an empty string, which keeps each row at ColumnCount cells.
    QList<QStringList> rows;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < PeopleWorkbook::ColumnCount; ++c)
            cells << m_model->index(r, c).data().toString();
        rows << cells;
    }
    PeopleImporter importer(curAdmin.aid);
    const PeopleImporter::Outcome out = importer.write(rows, m_newGroups, m_newBranches, m_newDeparts, m_query);
    ui->listNewGroupsW->clear();
    ui->listNewBranchesW->clear();
    ui->listNewDepartsW->clear();
    if (!out.notCreated.isEmpty())
        UiServices::warning(this, windowTitle(), tr("Nepodarilo sa vytvoriť: %1").arg(out.notCreated.join(QStringLiteral(", "))));
    if (!out.refused.isEmpty())
        UiServices::warning(this, windowTitle(),
                            tr("Zamestnanci s ID: %1 nie sú vám priradení, ich údaje neboli zmenené.")
                                .arg(out.refused.join(QStringLiteral(", "))));
    // Emitted after the messages are closed and before the dialog is, with the number the importer
    // reports as written. Refused people do not hold it back.
    emit sendSuccess(out.written);
    accept();
}
