#pragma once

#include <QAbstractListModel>
#include <QDir>
#include <QMap>
#include <QVector>

class PamExportInterface;
class QPluginLoader;

// One loaded payroll export plug-in; usable only with iface, instance, className and type set.
struct PamPluginInfo
{
    PamExportInterface *iface = nullptr;
    QObject *instance = nullptr;
    QPluginLoader *loader = nullptr;
    QString filePath;
    QString className;
    QString type;
    QString version;

    bool isUsable() const { return iface && instance && !className.isEmpty() && !type.isEmpty(); }
};
Q_DECLARE_METATYPE(PamPluginInfo)

// The payroll export plug-ins of one folder, as a one-column list.
class PamPluginsModel : public QAbstractListModel
{
    Q_OBJECT
public:
    explicit PamPluginsModel(const QDir &pluginsDir, QObject *parent = nullptr);
    ~PamPluginsModel() override;

    QModelIndex index(int row, int column = 0, const QModelIndex &parent = QModelIndex()) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

    // The first plug-in whose type equals `type` ignoring case; an empty record when none.
    PamPluginInfo pluginByType(const QString &type) const;
    // Every plug-in by its exact type; a later file of the same type wins.
    QMap<QString, PamPluginInfo> pluginsMap() const;

    // The library suffix of the platform ("*.so" here, "*.dll" on Windows).
    static QString libraryPattern();

public slots:
    void reload();

private:
    void loadPlugins();
    void unloadPlugins();

    QDir pluginsDir;
    QVector<PamPluginInfo> plugins;
};
