#include <QObject>

// A plug-in that carries nothing but a version in its metadata.
class VersionedPlugin : public QObject
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "com.zelvano.Tarvo.TestVersioned" FILE "versionedplugin.json")
};

#include "versionedplugin.moc"
