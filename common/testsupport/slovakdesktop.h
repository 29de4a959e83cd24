#pragma once

// The pictures under docs/ show the program as a Slovak desktop shows it. While an active
// `SlovakDesktop` lives, QLocale::system() and QLocale() are Slovak whatever the run's
// environment is (tests run under the C locale); afterwards both are as before. Widgets take
// their locale when they are created: create them inside its lifetime.
#include <QLocale>
#include <private/qlocale_p.h>

#include <optional>

class SlovakDesktop
{
public:
    explicit SlovakDesktop(bool active = true)
    {
        if (!active)
            return;
        m_system.emplace();
        QLocale::setDefault(QLocale::system());
    }
    ~SlovakDesktop()
    {
        if (m_system)
            QLocale::setDefault(m_previous);
    }
    SlovakDesktop(const SlovakDesktop &) = delete;
    SlovakDesktop &operator=(const SlovakDesktop &) = delete;

private:
    // Installed as the system locale while it exists; every answer comes from the Slovak data.
    class System : public QSystemLocale
    {
    public:
        QVariant query(QueryType, QVariant) const override { return QVariant(); }
        QLocale fallbackLocale() const override { return QLocale(QLocale::Slovak, QLocale::Slovakia); }
    };

    const QLocale m_previous;
    std::optional<System> m_system;
};
