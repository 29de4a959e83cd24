/*
 * Builds a test plug-in called "catering"; the menu, pages and recording come from its base class.
 */
#include "testmenuplugin.h"

class TestCateringMenu : public TestMenuPluginBase
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID MenuPluginInterface_iid)
public:
    QString name() const override { return QStringLiteral("catering"); }
};

#include "cateringplugin.moc"
