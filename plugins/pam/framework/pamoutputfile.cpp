/*
 * Collects the lines of an export as bytes in memory and puts them on disk in one step. Each line
 * is encoded as it is added, as UTF-8 or through the Windows-1250 conversion, which also reports
 * whether a character had to be replaced, and then gets its line end. The disk is not touched
 * before the write, so the target is replaced whole or stays as it was. The folder check is
 * separate and returns its reason as text; the write does not call it, so that is up to the
 * caller.
 */
#include "pamoutputfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextCodec>

namespace {

QTextCodec *codePage()
{
    static QTextCodec *codec = QTextCodec::codecForName("Windows-1250");
    return codec;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("PamExport", text);
}

} // namespace

PamOutputFile::PamOutputFile(Encoding encoding, const QByteArray &lineEnd) : m_encoding(encoding), m_lineEnd(lineEnd) {}

QByteArray PamOutputFile::toCodePage(const QString &text, bool *replaced)
{
    QTextCodec *codec = codePage();
    // The state counts the characters that could not be converted; without it a replacement would
    // go unnoticed and no person could be named.
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    QByteArray bytes = codec->fromUnicode(text.constData(), int(text.size()), &state);
    if (replaced)
        *replaced = state.invalidChars > 0;
    if (state.invalidChars == 0)
        return bytes;
    // Character by character: one "?" for each character the code page lacks (a pair of
    // surrogates is one character).
    QString clean;
    clean.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            clean += QLatin1Char('?');
            ++i;
        } else if (c.isSurrogate() || !codec->canEncode(c)) {
            clean += QLatin1Char('?');
        } else {
            clean += c;
        }
    }
    return codec->fromUnicode(clean);
}

void PamOutputFile::addLine(const QString &line, const QString &person)
{
    if (m_encoding == Utf8) {
        m_content += line.toUtf8();
    } else {
        bool replaced = false;
        m_content += toCodePage(line, &replaced);
        if (replaced) {
            // Without a person the first 20 characters of the line stand in, so the message can
            // still point at it.
            const QString who = person.isEmpty() ? line.left(20) : person;
            if (!m_replaced.contains(who))
                m_replaced << who;
        }
    }
    m_content += m_lineEnd;
    ++m_lines;
}

bool PamOutputFile::write(const QString &path, QString *error) const
{
    QSaveFile file(path);
    // The order matters: commit() is what puts the new file in place, so it runs only after every
    // byte was accepted.
    if (!file.open(QIODevice::WriteOnly) || file.write(m_content) != m_content.size() || !file.commit()) {
        if (error)
            *error = tr("Výstupný súbor '%1' sa nepodarilo zapísať (%2)! \nUistite sa, či nie je otvorený v inom "
                        "programe.")
                         .arg(QDir::toNativeSeparators(path), file.errorString());
        file.cancelWriting();
        return false;
    }
    return true;
}

QString PamOutputFile::folderError(const QString &exportPath)
{
    if (exportPath.trimmed().isEmpty())
        return tr("Priečinok pre export nie je nastavený!");
    if (QDir::isRelativePath(exportPath))
        return tr("Priečinok pre export '%1' nie je úplná cesta!").arg(exportPath);
    if (!QFileInfo(exportPath).isDir())
        return tr("Priečinok pre export '%1' neexistuje!").arg(QDir::toNativeSeparators(exportPath));
    return QString();
}

QString PamOutputFile::filePath(const QString &exportPath, const QString &name)
{
    return QDir(exportPath).filePath(name);
}

QString PamOutputFile::replacedMessage(const QStringList &people)
{
    if (people.isEmpty())
        return QString();
    return tr("Znaky, ktoré kódová stránka Windows-1250 nepozná, boli nahradené znakom \"?\" (%1).")
        .arg(people.join(QStringLiteral(", ")));
}
