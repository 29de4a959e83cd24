/*
 * Declares the plug-in object that Qt's loader finds through the interface identifier and the host
 * casts to the factory or the version interface. It keeps one calculator for sharing and creates
 * the other objects anew per call.
 */
#pragma once

#include "plugin/ikalvetplugin.h"

#include <QObject>
#include <QPointer>

class KalvetPlugin : public QObject, public IKalvetPlugin, public VerInfoInterface
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IKalvetPlugin_iid FILE "kalvet.json")
    Q_INTERFACES(IKalvetPlugin VerInfoInterface)
public:
    explicit KalvetPlugin(QObject *parent = nullptr);
    ~KalvetPlugin() override;

    Kalvet *sharedCalculator() override;
    Kalvet *newCalculator() override;
    QString version() const override;
    FundsRepository *newFundsRepository(bool initNow, QObject *parent) override;
    AttenMonthCalculator *newAttenMonthCalculator(QObject *parent) override;
    KalvetRepositoryIP *newRepositoryIP(MockDB *db) override;

    QMap<QString, QString> getVerInfo() const override;

    // "yyMMddhhmm" of the compiler's date and time texts.
    static QString buildStamp(const char *dateText, const char *timeText);

private:
    // Null until sharedCalculator() is first called; owned through the QObject parent.
    Kalvet *m_shared = nullptr;
};
