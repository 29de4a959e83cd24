#pragma once

#include <QDockWidget>

class QTextBrowser;

// The context-help dock of the main window: the title and the "What's This" text of the widget
// that has the focus.
class DWHelp : public QDockWidget
{
    Q_OBJECT
public:
    explicit DWHelp(QWidget *parent = nullptr);
    // The last title given (the focused widget's object name).
    QString helpTitle() const { return m_title; }
    QString helpText() const;
    QTextBrowser *browser() const { return m_text; }

public Q_SLOTS:
    void setHelpTitle(const QString &text);
    void setHelpText(const QString &text);

private:
    QString m_title;
    QTextBrowser *m_text;
};
