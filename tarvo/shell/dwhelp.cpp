#include "dwhelp.h"

#include <QLabel>
#include <QTextBrowser>
#include <QVBoxLayout>

DWHelp::DWHelp(QWidget *parent) : QDockWidget(parent)
{
    setObjectName(QStringLiteral("DWHelp"));
    setWindowTitle(tr("Pomocník"));
    auto *body = new QWidget(this);
    auto *layout = new QVBoxLayout(body);
    m_title = new QLabel(body);
    m_title->setObjectName(QStringLiteral("helpTitle"));
    QFont f = m_title->font();
    f.setBold(true);
    m_title->setFont(f);
    m_title->setWordWrap(true);
    m_text = new QTextBrowser(body);
    m_text->setObjectName(QStringLiteral("helpText"));
    m_text->setOpenExternalLinks(false);
    layout->addWidget(m_title);
    layout->addWidget(m_text, 1);
    setWidget(body);
}

QString DWHelp::helpTitle() const
{
    return m_title->text();
}

QString DWHelp::helpText() const
{
    return m_text->toHtml().isEmpty() ? QString() : m_text->toPlainText();
}

void DWHelp::setHelpTitle(const QString &text)
{
    m_title->setText(text);
}

void DWHelp::setHelpText(const QString &text)
{
    m_text->setHtml(text);
}
