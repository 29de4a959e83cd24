#pragma once

#include <QDockWidget>

namespace Ui {
class DWHelp;
}
class QTextBrowser;

// The context-help dock of the main window: the title and the "What's This" text of the widget
// that has the focus.
class DWHelp : public QDockWidget
{
    Q_OBJECT
public:
    explicit DWHelp(QWidget *parent = nullptr);
    ~DWHelp() override;
    // The last title given (the focused widget's object name).
    QString helpTitle() const { return m_title; }
    QString helpText() const;
    QTextBrowser *browser() const;

public Q_SLOTS:
    void setHelpTitle(const QString &text);
    void setHelpText(const QString &text);

private:
    Ui::DWHelp *ui;
    QString m_title;
};
