/*
 * Loads the plug-in libraries of one folder and shows them as list rows. The constructor only
 * keeps the folder, so the list stays empty until reload() drops the old plug-ins and loads the
 * ones found now. The lookups return copies of the records, but the iface and instance pointers in
 * them belong to the loaded library and must not be used after the next reload() or the end of the
 * model.
 */
#include "pampluginsmodel.h"

#include "pamexportinterface.h"
#include "processglobals.h"

#include <QPluginLoader>

PamPluginsModel::PamPluginsModel(const QDir &dir, QObject *parent) : QAbstractListModel(parent), pluginsDir(dir) {}

PamPluginsModel::~PamPluginsModel()
{
    // Destroying a QPluginLoader does not unload its library, so this has to happen while the
    // records still exist.
    unloadPlugins();
}

QString PamPluginsModel::libraryPattern()
{
#ifdef Q_OS_WIN
    return QStringLiteral("*.dll");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("*.dylib");
#else
    return QStringLiteral("*.so");
#endif
}

QModelIndex PamPluginsModel::index(int row, int column, const QModelIndex &) const
{
    if (row < 0 || row >= plugins.size() || column != 0)
        return QModelIndex();
    return createIndex(row, 0);
}

int PamPluginsModel::rowCount(const QModelIndex &) const
{
    return int(plugins.size());
}

QVariant PamPluginsModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::DisplayRole || !index.isValid() || index.row() >= plugins.size())
        return QVariant();
    const PamPluginInfo &p = plugins.at(index.row());
    return QStringLiteral("%1 (ver. %2)").arg(p.type, p.version);
}

PamPluginInfo PamPluginsModel::pluginByType(const QString &type) const
{
    for (const PamPluginInfo &p : plugins)
        if (p.type.toLower() == type.toLower())
            return p;
    return PamPluginInfo();
}

QMap<QString, PamPluginInfo> PamPluginsModel::pluginsMap() const
{
    // insert() replaces an equal key, and keys keep their case: Sap and SAP would stay two entries
    // here, while pluginByType() treats them as one.
    QMap<QString, PamPluginInfo> map;
    for (const PamPluginInfo &p : plugins)
        map.insert(p.type, p);
    return map;
}

void PamPluginsModel::reload()
{
    // Views must drop their indexes before the rows go away, so both steps lie inside one reset.
    beginResetModel();
    unloadPlugins();
    loadPlugins();
    endResetModel();
}

void PamPluginsModel::loadPlugins()
{
    pluginsDir.setNameFilters({libraryPattern()});
    if (Tarvo::debugLevel() >= 2)
        qDebug() << "PamPluginsModel: Using plugins directory:" << pluginsDir.absolutePath();
    // This order becomes the row order and decides which of two plug-ins of one type the lookups
    // return.
    const QStringList files = pluginsDir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString &file : files) {
        const QString path = QDir::fromNativeSeparators(pluginsDir.absoluteFilePath(file));
        auto *loader = new QPluginLoader(path, this);
        if (!loader->load()) {
            qWarning() << "PamPluginsModel: Plugin" << path << "NOT loaded! \tERROR:" << loader->errorString();
            continue;
        }
        QObject *instance = loader->instance();
        if (!instance) {
            qWarning() << "PamPluginsModel: Plugin" << file << "instance error!";
            loader->unload();
            delete loader;
            continue;
        }
        const QString className = QString::fromLatin1(instance->metaObject()->className());
        auto *iface = qobject_cast<PamExportInterface *>(instance);
        // A valid Qt plug-in without the export interface is dropped here without a warning.
        if (!iface) {
            loader->unload();
            delete loader;
            continue;
        }
        if (Tarvo::debugLevel())
            qDebug() << "PamPluginsModel: Loaded plugin: " << file << " type:" << iface->getType() << " version:"
                     << iface->getVersion();
        // Only the low eight bits are passed on: level 3 stays 3, level 258 becomes 2.
        iface->debug = quint8(Tarvo::debugLevel() & 0xff);
        // The values are positional and must follow the field order of PamPluginInfo.
        plugins.append({iface, instance, loader, path, className, iface->getType(), iface->getVersion()});
    }
}

void PamPluginsModel::unloadPlugins()
{
    for (const PamPluginInfo &p : qAsConst(plugins))
        if (p.loader)
            p.loader->unload();
    plugins.clear();
}
