#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QStringList>

// A status bar message kept as its source text (translation context "TarvoWindow", marked with
// QT_TRANSLATE_NOOP) and its arguments, so that the window shows it again in the language it is
// switched to. A text given as it is (`plain`) stays as it is.
class StatusText
{
public:
    StatusText() = default;
    explicit StatusText(const char *source, const QStringList &args = {}) : m_source(source), m_args(args) {}
    static StatusText plain(const QString &text)
    {
        StatusText t;
        t.m_plain = text;
        return t;
    }

    bool translatable() const { return m_source != nullptr; }
    // The text in the program's language now, the arguments put in as QString::arg does.
    QString text() const
    {
        if (!m_source)
            return m_plain;
        QString t = QCoreApplication::translate("TarvoWindow", m_source);
        for (const QString &a : m_args)
            t = t.arg(a);
        return t;
    }

private:
    const char *m_source = nullptr;
    QStringList m_args;
    QString m_plain;
};

Q_DECLARE_METATYPE(StatusText)
