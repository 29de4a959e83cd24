// A calculation plug-in that makes nothing: every factory answers null.
#include "plugin/ikalvetplugin.h"

// QObject has to stay the first base, as moc requires. Q_INTERFACES lets qobject_cast find the
// plug-in interface, and Q_OBJECT in a .cpp file needs the .moc include at the end.
class FakeKalvet : public QObject, public IKalvetPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID IKalvetPlugin_iid)
    Q_INTERFACES(IKalvetPlugin)
public:
    Kalvet *sharedCalculator() override { return nullptr; }
    Kalvet *newCalculator() override { return nullptr; }
    QString version() const override { return QStringLiteral("99.0.0"); }
    FundsRepository *newFundsRepository(bool, QObject *) override { return nullptr; }
    AttenMonthCalculator *newAttenMonthCalculator(QObject *) override { return nullptr; }
    KalvetRepositoryIP *newRepositoryIP(MockDB *) override { return nullptr; }
};

#include "fakekalvet.moc"
