#pragma once

#include <QDialog>

namespace Ui {
class StyleSheetEditor;
}

// Edits the application's style sheet in place; "Apply" sets the text as the new sheet.
class StyleSheetEditor : public QDialog
{
    Q_OBJECT
public:
    explicit StyleSheetEditor(QWidget *parent = nullptr);
    ~StyleSheetEditor() override;

public Q_SLOTS:
    void on_styleTextEdit_textChanged();
    void on_applyButton_clicked();

protected:
    void changeEvent(QEvent *event) override;

private:
    Ui::StyleSheetEditor *ui;
};
