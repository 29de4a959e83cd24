/*
 * Builds a test plug-in called "reports"; the menu, pages and recording come from its base class.
 */
#include "testmenuplugin.h"

class TestReportsMenu : public TestMenuPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MenuPluginInterface_iid)
public:
    QString name() const override { return QStringLiteral("reports"); }
};

#include "reportsplugin.moc"
