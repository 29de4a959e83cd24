/*
 * Gives payroll exports their database connection, version map, widget translator and two static
 * checks, one on separators in codes and ids and one on the output path. The connection falls back
 * to Qt's default one when the inherited one is not valid. The installed translator is the only
 * member changed after construction, and it is mutable so that a const call can replace it.
 */
#include "pamdirectexport.h"

#include "pamexportframe.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

PamDirectExport::PamDirectExport(QObject *parent) : QObject(parent) {}

QSqlDatabase PamDirectExport::central() const
{
    return database.isValid() ? database : QSqlDatabase::database();
}

QMap<QString, QString> PamDirectExport::getVerInfo() const
{
    QMap<QString, QString> info{{QStringLiteral("VER"), getVersion()},
                                {QStringLiteral("ostrelType"), ostrelType()},
                                {QStringLiteral("TARVODB"), QStringLiteral("20.03.17")}};
    const QLocale en(QStringLiteral("en_US"));
    // __DATE__ pads a one-digit day with a second space; simplified() removes it so that "d"
    // matches. The month names are English, hence the fixed locale.
    const QDate date = en.toDate(QString::fromLatin1(__DATE__).simplified(), QStringLiteral("MMM d yyyy"));
    const QTime time = en.toTime(QString::fromLatin1(__TIME__), QStringLiteral("hh:mm:ss"));
    if (date.isValid() && time.isValid())
        info.insert(QStringLiteral("BUILD"), QDateTime(date, time).toString(QStringLiteral("yyMMddhhmm")));
    return info;
}

void PamDirectExport::loadTranslation() const
{
    const QString type = getType().toLower();
    const QString lng = QLocale().name().left(2);
    // Done before the language test, so a change to Slovak drops the earlier texts too.
    if (m_translator) {
        QCoreApplication::removeTranslator(m_translator.get());
        m_translator.reset();
    }
    if (lng == QLatin1String("sk"))
        return; // the source language
    auto translator = std::make_unique<QTranslator>();
    if (translator->load(QStringLiteral(":/%1/%1_%2.qm").arg(type, lng))) {
        QCoreApplication::installTranslator(translator.get());
        // Qt keeps only a pointer to an installed translator, so the member must own it.
        m_translator = std::move(translator);
    }
}

QString PamDirectExport::separatorError(const QString &separator, const QStringList &codes,
                                        const QHash<QString, QString> &ids)
{
    QStringList bad;
    for (const QString &code : codes)
        if (code.contains(separator))
            bad << QCoreApplication::translate("PamDirectExport", "kód '%1'").arg(code);
    for (auto it = ids.cbegin(); it != ids.cend(); ++it)
        if (it.value().contains(separator))
            bad << QCoreApplication::translate("PamDirectExport", "PaM ID zamestnanca %1: '%2'").arg(it.key(), it.value());
    if (bad.isEmpty())
        return QString();
    return QCoreApplication::translate("PamDirectExport", "Kódy a PaM ID nesmú obsahovať oddeľovač '%1' výstupného súboru: %2")
        .arg(separator, bad.join(QStringLiteral("; ")));
}

bool PamDirectExport::outputWritable(const QString &path)
{
    // Must be read before the check, which may create the file itself.
    const bool existed = QFileInfo::exists(path);
    const bool writable = isFileWritable(path);
    if (writable && !existed)
        QFile::remove(path);
    return writable;
}
