#pragma once

#include <QDockWidget>

class QLabel;
class QTextBrowser;

// The context-help dock of the main window: the title and the "What's This" text of the widget
// that has the focus.
class DWHelp : public QDockWidget
{
    Q_OBJECT
public:
    explicit DWHelp(QWidget *parent = nullptr);
    QString helpTitle() const;
    QString helpText() const;

public Q_SLOTS:
    void setHelpTitle(const QString &text);
    void setHelpText(const QString &text);

private:
    QLabel *m_title;
    QTextBrowser *m_text;
};
