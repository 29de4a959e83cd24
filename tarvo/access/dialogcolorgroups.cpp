/*
 * Turns a comma-separated list of colours into rows of a list and back. Each row's background
 * holds its colour, so that is what editing changes and what saving reads, in row order. The
 * stored string changes only when it is set or saved, so edits followed by a cancel do not reach
 * the reader of colors().
 */
#include "dialogcolorgroups.h"

#include "ui_dialogcolorgroups.h"
#include "uiservices.h"

#include <QColorDialog>
#include <QStandardItemModel>

DialogColorGroups::DialogColorGroups(QWidget *parent)
    : QDialog(parent), ui(new Ui::DialogColorGroups), m_model(new QStandardItemModel(this))
{
    ui->setupUi(this);
    ui->listView->setModel(m_model);
}

DialogColorGroups::~DialogColorGroups()
{
    delete ui;
}

void DialogColorGroups::appendColor(const QString &text, const QColor &color)
{
    auto *item = new QStandardItem(text);
    item->setBackground(color);
    item->setForeground(QColor(Qt::white));
    // Without the editable and drop flags the text cannot be typed over, and a row does not take
    // in another one dropped onto it.
    item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDragEnabled);
    m_model->appendRow(item);
}

void DialogColorGroups::setColors(const QString &colors)
{
    m_colors = colors;
    m_model->clear();
    // "red,,blue" gives two rows, as empty parts are skipped. The text keeps its spaces, while the
    // colour is read from the trimmed part.
    for (const QString &part : colors.split(QLatin1Char(','), Qt::SkipEmptyParts))
        appendColor(part, QColor(part.trimmed()));
}

void DialogColorGroups::on_listView_clicked(const QModelIndex &index)
{
    m_curRow = index.row();
    ui->butDel->setEnabled(true);
}

void DialogColorGroups::on_butDel_clicked()
{
    if (!UiServices::askYesNo(this, tr("Zmazať farebnú skupinu"), tr("Naozaj si prajete zmazať farebnú skupinu?")))
        return;
    ui->butDel->setEnabled(false);
    if (m_curRow >= 0)
        m_model->removeRow(m_curRow);
    m_curRow = -1;
}

void DialogColorGroups::on_listView_doubleClicked(const QModelIndex &index)
{
    QStandardItem *item = m_model->itemFromIndex(index);
    if (!item)
        return;
    const QColor c = QColorDialog::getColor(item->background().color(), this, tr("Zmeniť farbu"));
    // A cancelled colour dialog returns an invalid colour, and the row then stays as it was.
    if (c.isValid())
        item->setBackground(c);
}

void DialogColorGroups::on_butAdd_clicked()
{
    const QColor c = QColorDialog::getColor(Qt::gray, this, tr("Pridať farbu"));
    if (c.isValid())
        appendColor(c.name(), c);
}

void DialogColorGroups::on_butSave_clicked()
{
    QStringList names;
    for (int r = 0; r < m_model->rowCount(); ++r) {
        // Every row keeps its place: a colour that does not read is stored as QColor gives it, as
        // skipping it would move every later group to another colour.
        names << m_model->item(r)->background().color().name();
    }
    m_colors = names.join(QLatin1Char(','));
    accept();
}
