/*
 * Implements ScreenHost for tests: a screen gets a real widget, a signals object and settings from
 * the ini file it is given, while status, navigation, calculation and commit requests are dropped
 * and the repositories come back null.
 */
#pragma once

#include "screenhost.h"

#include <QSettings>
#include <QWidget>

#include <functional>

// A window that gives a screen what it asks for and does nothing else. The calculation plug-in
// is whatever `plugin` hands out (none by default).
class QuietScreenHost : public ScreenHost
{
public:
    explicit QuietScreenHost(const QString &ini, std::function<IKalvetPlugin *()> plugin = {})
        : m_ini(ini, QSettings::IniFormat), m_plugin(std::move(plugin))
    {
    }
    QWidget *hostWidget() override { return &m_window; }
    ScreenHostSignals *hostSignals() override { return &m_signals; }
    bool isServer() const override { return false; }
    // The interface wants a writable pointer out of a const method, so the cast lets a screen both
    // read and write this host's ini file.
    QSettings *iniSettings() const override { return const_cast<QSettings *>(&m_ini); }
    void showStatus(const QString &, int) override {}
    QVariantMap filters() const override { return {}; }
    void setFilter(const QString &, const QVariantMap &) override {}
    void openScreen(int, const QVariantMap &) override {}
    void calculateAttendance() override {}
    void calculateFrom(uint, uint, bool) override {}
    void changeLastCalc(LastCalcModes, uint) override {}
    void recalculateAll(bool) override {}
    void pauseAutoCalc(bool) override {}
    void commitDB() override {}
    // The function runs again on each request, so a test can hand out another plug-in later; an
    // empty function gives null.
    IKalvetPlugin *kalvetPlugin() const override { return m_plugin ? m_plugin() : nullptr; }
    AttenMonthCalculator *attenMonthCalculator() override { return nullptr; }
    FundsRepository *fundsRepository() override { return nullptr; }
    void pauseAutoRefresh(bool) override {}

private:
    QWidget m_window;
    ScreenHostSignals m_signals;
    QSettings m_ini;
    std::function<IKalvetPlugin *()> m_plugin;
};
