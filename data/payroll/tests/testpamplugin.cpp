#include "testpamplugin.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

int Testpam::makeExport(const QVariantHash &input, QVariantHash *output)
{
    const QString dir = input.value(QStringLiteral("exportPath")).toString();
    QFile f(QDir(dir).filePath(QStringLiteral("input_%1.json").arg(input.value(QStringLiteral("pamSettingsId")).toUInt())));
    if (!f.open(QIODevice::WriteOnly)) {
        output->insert(QStringLiteral("errorString"), QStringLiteral("cannot write"));
        return -1;
    }
    f.write(QJsonDocument(QJsonObject::fromVariantHash(input)).toJson());
    // The answer comes from the options page's map, the only place a stored setting can carry it.
    const QVariantHash opt = input.value(QStringLiteral("optWidget")).toHash();
    const int result = opt.value(QStringLiteral("result"), 1).toInt();
    if (result > 0) {
        output->insert(QStringLiteral("peopleCount"), 12);
        output->insert(QStringLiteral("fileName"), f.fileName());
    }
    if (opt.contains(QStringLiteral("doneString")))
        output->insert(QStringLiteral("doneString"), opt.value(QStringLiteral("doneString")));
    if (result < 0)
        output->insert(QStringLiteral("errorString"), QStringLiteral("zlyhalo"));
    return result;
}
