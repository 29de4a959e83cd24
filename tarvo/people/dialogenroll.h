#pragma once

#include <QDialog>

namespace Ui {
class DialogEnroll;
}
class EnrollPeopleModel;

// The person's sample photos for face recognition; preparing them is the service's work.
class DialogEnroll : public QDialog
{
    Q_OBJECT
public:
    DialogEnroll(uint uid, QWidget *parent = nullptr);
    ~DialogEnroll() override;
    Ui::DialogEnroll *form() const { return ui; }
    EnrollPeopleModel *model() const { return m_model; }

private Q_SLOTS:
    void on_butUlozitEnroll_clicked();
    void on_butDel_clicked();
    void on_imgList_clicked(const QModelIndex &index);
    void setLabelTitle();
    void on_butApply_clicked();

private:
    // Samples are written by an administrator with full access only.
    bool writable() const;
    void saveFailed();
    void updateSaveButton();

    Ui::DialogEnroll *ui;
    EnrollPeopleModel *m_model;
};
