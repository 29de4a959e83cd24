#pragma once

#include "sections.h"

#include <QDialog>
#include <QModelIndex>
#include <QSqlQueryModel>
#include <QWidget>

namespace Ui {
class FormSections;
class DialogSection;
class FormAttributes;
class DialogAttribute;
class FormPobocky;
}

// Creates or edits one section; writes nothing itself.
class DialogSection : public QDialog
{
    Q_OBJECT
public:
    explicit DialogSection(const SectionRecord &section, QWidget *parent = nullptr);
    ~DialogSection() override;
    SectionRecord section() const { return m_section; }
    Ui::DialogSection *form() const { return ui; }

public slots:
    void checkSaveEnabled();
    void on_butSave_clicked();
    void on_butFarba_clicked();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void paintSwatch();
    Ui::DialogSection *ui;
    SectionRecord m_section;
};

// The section codebook window; deleted when closed.
class FormSections : public QWidget
{
    Q_OBJECT
public:
    explicit FormSections(QWidget *parent = nullptr);
    ~FormSections() override;
    Ui::FormSections *form() const { return ui; }
    SectionsModel *model() const { return m_model; }

signals:
    void closed();

public slots:
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void on_butDel_clicked();
    void on_butCancel_clicked();
    void refresh();
    void checkButtons();
    void on_tableSections_activated(const QModelIndex &index);
    void on_tableSections_doubleClicked(const QModelIndex &index);

private:
    void runDialog(const SectionRecord &record);
    Ui::FormSections *ui;
    SectionRepository *m_repo;
    SectionsModel *m_model;
    SectionRecord m_current;
};

// Creates or edits one attribute; writes nothing itself.
class DialogAttribute : public QDialog
{
    Q_OBJECT
public:
    explicit DialogAttribute(const AttributeRecord &attribute, QWidget *parent = nullptr);
    ~DialogAttribute() override;
    AttributeRecord attribute() const { return m_attribute; }
    Ui::DialogAttribute *form() const { return ui; }

private slots:
    void on_butSave_clicked();
    void checkSaveEnabled();

private:
    Ui::DialogAttribute *ui;
    AttributeRecord m_attribute;
};

// The attribute codebook window, run modally.
class FormAttributes : public QDialog
{
    Q_OBJECT
public:
    explicit FormAttributes(QWidget *parent = nullptr);
    ~FormAttributes() override;
    Ui::FormAttributes *form() const { return ui; }
    QSqlQueryModel *model() const { return m_model; }

public slots:
    void refresh();
    void attributeSelected(const QModelIndex &index);
    void checkButtons();
    void on_butAdd_clicked();
    void on_butEdit_clicked();
    void on_butDel_clicked();
    void on_butCancel_clicked();

private:
    void runDialog(const AttributeRecord &record);
    Ui::FormAttributes *ui;
    AttributesRepository *m_repo;
    QSqlQueryModel *m_model;
    AttributeRecord m_current;
};

// The older branches screen: a caption only.
class FormPobocky : public QWidget
{
    Q_OBJECT
public:
    explicit FormPobocky(QWidget *parent = nullptr);
    ~FormPobocky() override;

private:
    Ui::FormPobocky *ui;
};
