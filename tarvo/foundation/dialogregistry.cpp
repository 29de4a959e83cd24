/*
 * Keeps one process-wide map from class names to factories. create() looks the name up and runs
 * the factory it finds on the request, while prepare() is there for that factory to apply the
 * opener's arguments to its new dialog.
 */
#include "dialogregistry.h"

#include <QDialog>
#include <QHash>
#include <QtDebug>

namespace Dialogs {

namespace {
QHash<QString, Factory> &factories()
{
    static QHash<QString, Factory> map;
    return map;
}
} // namespace

void registerDialog(const QString &className, Factory factory)
{
    factories().insert(className, std::move(factory));
}

void unregisterDialog(const QString &className)
{
    factories().remove(className);
}

Factory dialogFactory(const QString &className)
{
    return factories().value(className);
}

QDialog *create(const QString &className, const Request &request)
{
    const Factory factory = dialogFactory(className);
    if (!factory) {
        qWarning("Dialogs: no factory for %s", qPrintable(className));
        return nullptr;
    }
    return factory(request);
}

void prepare(QDialog *dialog, const Request &request)
{
    // A missing key gives an invalid QVariant, so a dialog opened without these arguments keeps
    // its own title and state.
    const QVariant state = request.arguments.value(QStringLiteral("editState"));
    if (state.isValid())
        dialog->setProperty("editState", state);
    const QVariant title = request.arguments.value(QStringLiteral("title"));
    if (title.isValid())
        dialog->setWindowTitle(title.toString());
    if (request.prepare)
        request.prepare(dialog);
}

} // namespace Dialogs
