#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

// The program's own texts in `language` ("sk", "en" or "de") while it lives. Slovak is the source
// language and needs no translator.
class ProgramLanguage
{
public:
    explicit ProgramLanguage(const QString &language)
    {
        if (language == QLatin1String("sk"))
            m_loaded = true;
        else if (m_translator.load(QStringLiteral("tarvo_") + language, QStringLiteral(":/translations")))
            m_loaded = m_installed = QCoreApplication::installTranslator(&m_translator);
    }
    ~ProgramLanguage()
    {
        if (m_installed)
            QCoreApplication::removeTranslator(&m_translator);
    }
    ProgramLanguage(const ProgramLanguage &) = delete;
    ProgramLanguage &operator=(const ProgramLanguage &) = delete;
    bool loaded() const { return m_loaded; }

private:
    QTranslator m_translator;
    bool m_loaded = false;
    bool m_installed = false;
};
