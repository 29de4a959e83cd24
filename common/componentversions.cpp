/*
 * Holds one process-wide map of component key to minimum version and sets the versions read from
 * installed files against it. initRequiredVersions() fills the map first; until then lookups give
 * empty texts and updates find no key. fileVersionText() reads a plug-in's metadata or searches a
 * program's bytes for a mark, and brings either to four numeric parts for the listing functions.
 * Two orders live side by side: the listing compares texts, compareVersions() compares numbers.
 */
#include "componentversions.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QPluginLoader>
#include <QtDebug>

#include <cstdio>

namespace {

QMap<QString, QString> &table()
{
    // Built on first use, so code that runs during static initialisation can already reach it.
    // Callers share this one map without a lock.
    static QMap<QString, QString> t;
    return t;
}

// "Older" for the listing is the plain text comparison the information page has always shown.
bool listedAsOlder(const QString &version, const QString &minimum)
{
    return QString::compare(version, minimum, Qt::CaseSensitive) < 0;
}

QString keyOfLibrary(const QFileInfo &fi)
{
    // baseName() stops at the first dot: "libBackup.so" gives "libBackup" and then the key
    // "Backup". A file named "lib.so" keeps "lib", as the size test prevents an empty key.
    QString base = fi.baseName();
    // Libraries on this platform carry the "lib" prefix unless built without it.
    if (base.startsWith(QLatin1String("lib")) && base.size() > 3)
        base = base.mid(3);
    return base;
}

QStringList libraryLines(const QString &folder, bool html, const QString &markedHtml,
                         const QString &markedPlain, const QString &plain)
{
    QStringList lines;
    QDir dir(folder);
    if (!dir.exists())
        return lines;
    const QFileInfoList files =
        dir.entryInfoList({QStringLiteral("*.dll"), QStringLiteral("*.so")}, QDir::Files,
                          QDir::NoSort);
    for (const QFileInfo &fi : files) {
        QString v = fileVersionText(fi.absoluteFilePath());
        // '?' sorts after the digits, so a file without a readable version is listed but not
        // marked against a minimum that starts with a digit.
        if (v.isEmpty())
            v = QStringLiteral("?.?.?.?");
        const QString key = keyOfLibrary(fi);
        const auto it = table().constFind(key);
        if (it != table().cend() && listedAsOlder(v, it.value()))
            lines << (html ? markedHtml.arg(key, v, it.value(), QStringLiteral("color: red;"))
                           : markedPlain.arg(key, v, it.value()));
        else
            lines << plain.arg(key, v);
    }
    return lines;
}

} // namespace

void initRequiredVersions()
{
    // Assignment replaces the whole map: a later call would drop the "Tarvo" and "BUILD" rows and
    // undo minimums changed since.
    table() = {
        {"TARVODB", "22.03.21"},  {"Virto", "5.1.0"},       {"Kalvet", "2.18.0"},
        {"updater", "2.4.9"},     {"Rivavada", "1.1.3"},    {"PAM.REROZ", "1.0.0"},
        {"PAM.VESSLA", "1.2.7"},  {"PAM.PARVI", "1.4.1"},   {"PAM.TESSAL", "1.1.0"},
        {"PAM.LUMERA", "1.2.0"},  {"PAM.TALOMA", "1.0.0"},  {"PAM.KROTEL", "1.0.1"},
        {"PAM.DORVEX", "1.0.0"},  {"PAM.MONEY", "1.0.1"},   {"PAM.KLEMTA", "1.0.0"},
        {"PAM.ZUDIV", "1.0.0"},   {"PAM.KETLO", "1.0.0"},   {"PAM.VARNEL", "1.0.0"},
        {"PAM.VOZOR", "1.0.0"},   {"PAM.ULVET", "1.0.0"},   {"PAM.ULVAR", "1.0.1"},
        {"Orvane", "1.3.2"},      {"Scrivo", "0.2.3"},      {"Backup", "1.2.4"},
        {"PaneloPlugin", "1.4.2"}, {"Dinora", "1.0.3"},     {"Nimbra", "1.6.3"},
        {"Mandrill", "1.5.5"},    {"Dreva", "1.3.6"},       {"WEB", "2.17.1"},
        {"Ravlo", "1.3.1"},
    };
}

const QMap<QString, QString> &requiredVersions()
{
    return table();
}

QString requiredVersion(const QString &key)
{
    return table().value(key);
}

bool setRequiredVersion(const QString &key, const QString &version)
{
    auto it = table().find(key);
    if (it == table().end())
        return false;
    it.value() = version;
    return true;
}

bool updateRequiredVersion(const QString &type, const QString &version)
{
    if (setRequiredVersion(type, version))
        return true;
    // For "PLG.BK", mid(4) leaves "BK", componentCodeName() makes it "Backup", and that row is
    // changed. A code without a translation, as in "PLG.Dreva", is tried as it stands.
    if (type.contains(QLatin1String("PLG.")) && setRequiredVersion(componentCodeName(type.mid(4)), version))
        return true;
    qDebug().noquote() << "updateRequiredVersion - not a required component:" << type << version;
    return false;
}

void printComponentVersions()
{
    for (auto it = table().cbegin(); it != table().cend(); ++it) {
        const QByteArray line = (it.key() + u'=' + it.value() + u'\n').toLocal8Bit();
        fwrite(line.constData(), 1, size_t(line.size()), stdout);
    }
    // stdout is buffered when it goes to a pipe or file; the flush hands the rows over at once.
    fflush(stdout);
}

void putComponentVersions(const QString &programVersion, const QString &buildStamp)
{
    table().insert(QStringLiteral("Tarvo"), normalizeVersion(programVersion));
    if (!buildStamp.isEmpty())
        table().insert(QStringLiteral("BUILD"), buildStamp);
    printComponentVersions();
}

QString componentCodeName(const QString &code)
{
    static const QMap<QString, QString> names{{"BK", "Backup"},
                                              {"CA", "Rivavada"},
                                              {"MD", "Mandrill"},
                                              {"WB", "WEB"},
                                              {"Panelo", "PaneloPlugin"}};
    return names.value(code, code);
}

namespace {

// "a.b.c.d" of the first four parts of a version text (missing parts 0).
QString fourPartVersion(const QString &text)
{
    const QStringList parts = text.split(u'.', Qt::SkipEmptyParts);
    QStringList out;
    for (int i = 0; i < 4; ++i)
        out << QString::number(i < parts.size() ? parts.at(i).toUInt() : 0u);
    return out.join(u'.');
}

// The version a program carries through TARVO_FILE_VERSION; empty when the file has none.
QString programFileVersion(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const qint64 size = file.size();
    QByteArray copy;
    QByteArrayView bytes;
    // An empty file or a failed map() falls back to readAll(). The view owns nothing, so `file`
    // and `copy` must outlive it.
    if (const uchar *mapped = size > 0 ? file.map(0, size) : nullptr) {
        bytes = QByteArrayView(mapped, size);
    } else {
        copy = file.readAll();
        bytes = copy;
    }
    // Put together here, so that the reader itself never holds the whole mark.
    const QByteArray mark = QByteArray("TARVO_FILE") + QByteArray("_VERSION=");
    const qsizetype at = bytes.indexOf(mark);
    if (at < 0)
        return QString();
    qsizetype end = at + mark.size();
    while (end < bytes.size() && ((bytes.at(end) >= '0' && bytes.at(end) <= '9') || bytes.at(end) == '.'))
        ++end;
    const QByteArrayView version = bytes.sliced(at + mark.size(), end - at - mark.size());
    if (version.isEmpty())
        return QString();
    return fourPartVersion(QString::fromLatin1(version));
}

} // namespace

QString fileVersionText(const QString &path)
{
    if (!QFileInfo(path).isFile()) {
        qWarning("error in GetFileVersionInfo");
        return QString();
    }
    // A plug-in's metadata ("version"), read without loading the library.
    const QJsonObject meta = QPluginLoader(path).metaData();
    if (!meta.isEmpty()) {
        const QJsonObject data = meta.value(QLatin1String("MetaData")).toObject();
        QString v = data.value(QLatin1String("version")).toString();
        if (v.isEmpty())
            v = data.value(QLatin1String("Version")).toString();
        // A file with plug-in metadata but no version under either spelling ends here; its bytes
        // are not searched for the mark.
        if (v.isEmpty()) {
            qWarning("error in VerQueryValue");
            return QString();
        }
        return fourPartVersion(v);
    }
    const QString v = programFileVersion(path);
    if (v.isEmpty())
        qWarning("error in GetFileVersionInfo");
    return v;
}

quint32 versionToNumber(const QString &version)
{
    QStringList parts = version.split(u'.', Qt::SkipEmptyParts);
    while (parts.size() < 4)
        parts << QStringLiteral("0");
    quint32 n = 0;
    for (int i = 0; i < 4; ++i)
        n = n * 256u + parts.at(i).toUInt(); // wraps modulo 2^32 like the weighted sum
    return n;
}

QString normalizeVersion(const QString &version)
{
    // Empty parts are kept so that positions do not shift: "5.1.2" becomes "5.1.02", and an empty
    // third part becomes "0".
    QStringList parts = version.split(u'.', Qt::KeepEmptyParts);
    if (parts.size() > 2 && parts.at(2).size() <= 1)
        parts[2].prepend(u'0');
    if (parts.size() > 3 && parts.at(3).size() <= 1)
        parts[3].prepend(u'0');
    return parts.join(u'.');
}

int compareVersions(const QString &a, const QString &b)
{
    const QStringList pa = a.trimmed().split(u'.');
    const QStringList pb = b.trimmed().split(u'.');
    const qsizetype n = qMax(pa.size(), pb.size());
    for (qsizetype i = 0; i < n; ++i) {
        // As numbers 1.10 is above 1.9, where a text comparison says the opposite. A part with
        // letters in it counts as 0, like a missing one.
        const qulonglong x = i < pa.size() ? pa.at(i).toULongLong() : 0;
        const qulonglong y = i < pb.size() ? pb.at(i).toULongLong() : 0;
        if (x != y)
            return x < y ? -1 : 1;
    }
    return 0;
}

bool versionAtLeast(const QString &version, const QString &minimum)
{
    return minimum.isEmpty() || compareVersions(version, minimum) >= 0;
}

QStringList installedVersionsList(bool html, const QString &programDir)
{
    QStringList lines;
    const QString appDir =
        programDir.isEmpty() ? QCoreApplication::applicationDirPath() : programDir;

    // Handled apart from the libraries because the file has no .dll or .so ending for
    // libraryLines() to match. An absent service gives no line.
    const QString service = appDir + QStringLiteral("/Virto");
    if (QFileInfo::exists(service)) {
        QString v = fileVersionText(service);
        if (v.isEmpty())
            v = QStringLiteral("?.?.?.?");
        const QString m = requiredVersion(QStringLiteral("Virto"));
        if (listedAsOlder(v, m))
            lines << (html ? QStringLiteral("<span style=\"color: red;\">Virto %1 (%2)</span>")
                           : QStringLiteral("Virto %1 (%2)"))
                         .arg(v, m);
        else
            lines << QStringLiteral("Virto %1").arg(v);
    }

    const QString plugins = appDir + QStringLiteral("/plugins");
    lines << libraryLines(plugins, html, QStringLiteral("<span style=\"%4\">%1 %2 (%3)</span>"),
                          QStringLiteral("%1 %2 (%3)"), QStringLiteral("%1 %2"));
    lines << libraryLines(plugins + QStringLiteral("/pam"), html,
                          QStringLiteral("<span style=\"%4\">PaM Export %1 %2 (%3)</span>"),
                          QStringLiteral("PaM Export %1 %2 (%3)"), QStringLiteral("PaM Export %1 %2"));
    return lines;
}

QString installedVersionsText(bool html, int *count, const QString &programDir)
{
    const QStringList lines = installedVersionsList(html, programDir);
    // Counted before joining, as the separator differs between the two forms. With no lines the
    // plain text is empty, while the HTML form keeps its frame.
    if (count)
        *count = int(lines.size());
    if (html)
        return QStringLiteral("<html><head/><body><p>") + lines.join(QStringLiteral("<br />"))
            + QStringLiteral("</p></body></html>");
    return lines.join(u'\n');
}
