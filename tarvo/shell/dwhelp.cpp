/*
 * Shows the given title and help text in a dock, with a fallback sentence for empty text.
 */
#include "dwhelp.h"
#include "ui_dwhelp.h"

#include <QTextBrowser>
#include <QTextDocument>

DWHelp::DWHelp(QWidget *parent) : QDockWidget(parent), ui(new Ui::DWHelp)
{
    // QMainWindow::saveState identifies a dock by its object name.
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DWHelp"));
    ui->setupUi(this);
    ui->textBrowser->document()->setMetaInformation(QTextDocument::DocumentTitle, QString());
}

DWHelp::~DWHelp()
{
    delete ui;
}

QTextBrowser *DWHelp::browser() const
{
    return ui->textBrowser;
}

QString DWHelp::helpText() const
{
    return ui->textBrowser->toPlainText();
}

void DWHelp::setHelpTitle(const QString &text)
{
    m_title = text;
    setWindowTitle(tr("Context HELP: %1").arg(text));
}

void DWHelp::setHelpText(const QString &text)
{
    // The text is parsed as HTML, so a literal < must arrive escaped.
    ui->textBrowser->setHtml(text.isEmpty() ? tr("Pre tento komponent nieje definovaný kontextový help") : text);
}
