#include "dwhelp.h"

#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

DWHelp::DWHelp(QWidget *parent) : QDockWidget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("DWHelp"));
    resize(419, 407);
    auto *body = new QWidget(this);
    body->setObjectName(QStringLiteral("dockWidgetContents"));
    auto *layout = new QVBoxLayout(body);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    m_text = new QTextBrowser(body);
    m_text->setObjectName(QStringLiteral("textBrowser"));
    m_text->setOpenExternalLinks(false);
    m_text->document()->setMetaInformation(QTextDocument::DocumentTitle, QString());
    layout->addWidget(m_text);
    setWidget(body);
    setWindowTitle(tr("Context HELP"));
}

QString DWHelp::helpText() const
{
    return m_text->toPlainText();
}

void DWHelp::setHelpTitle(const QString &text)
{
    m_title = text;
    setWindowTitle(tr("Context HELP: %1").arg(text));
}

void DWHelp::setHelpText(const QString &text)
{
    m_text->setHtml(text.isEmpty() ? tr("Pre tento komponent nieje definovaný kontextový help") : text);
}
