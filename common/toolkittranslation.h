#pragma once

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Qt's own texts (standard buttons and dialogs) in `language` ("de", "sk"), from the system's Qt
// translations; false when there is none (English needs none).
inline bool installToolkitTranslation(QTranslator &translator, const QString &language)
{
    QCoreApplication::removeTranslator(&translator);
    if (language.isEmpty()
        || !translator.load(QLocale(language), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        return false;
    return QCoreApplication::installTranslator(&translator);
}
