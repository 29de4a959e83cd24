/*
 * Dialog over a list model that holds the palette while it is edited: the colours are set as a
 * string, changed as rows, and read as a string again once the dialog is accepted.
 */
#pragma once

#include <QDialog>
#include <QModelIndex>

namespace Ui {
class DialogColorGroups;
}
class QStandardItemModel;

// Edits the colour palette of the terminals' colour groups; the list order is the group order.
class DialogColorGroups : public QDialog
{
    Q_OBJECT
    Q_PROPERTY(QString colors READ colors WRITE setColors)
public:
    explicit DialogColorGroups(QWidget *parent = nullptr);
    ~DialogColorGroups() override;

    QString colors() const { return m_colors; }
    Ui::DialogColorGroups *form() const { return ui; }
    QStandardItemModel *model() const { return m_model; }

public Q_SLOTS:
    void setColors(const QString &colors);

private Q_SLOTS:
    void on_butSave_clicked();
    void on_listView_clicked(const QModelIndex &index);
    void on_butAdd_clicked();
    void on_butDel_clicked();
    void on_listView_doubleClicked(const QModelIndex &index);

private:
    void appendColor(const QString &text, const QColor &color);

    Ui::DialogColorGroups *ui;
    QStandardItemModel *m_model;
    // The palette as last set or saved; the rows can differ from it until then.
    QString m_colors;
    // Row of the last click, which the delete button removes; -1 means none.
    int m_curRow = -1;
};
