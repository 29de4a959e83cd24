#pragma once
// Helpers of the staged payroll plug-ins' tests: the plug-in runner on the fixture month,
// golden files, independent readers (python3) and small staging tables.
#include "pamexportinterface.h"
#include "pamfixture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPluginLoader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace StagedTest {

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QString pluginPath(const QString &name)
{
    const QDir dir(qEnvironmentVariable("PAM_PLUGINS"));
    const QStringList files = dir.entryList({name + QStringLiteral(".*")}, QDir::Files);
    return files.isEmpty() ? QString() : dir.filePath(files.first());
}

inline PamExportInterface *load(const QString &name)
{
    QPluginLoader loader(pluginPath(name));
    return qobject_cast<PamExportInterface *>(loader.instance());
}

struct Answer
{
    int result = -99;
    QVariantHash output;
    QString errors;
};

// One export through the plug-in runner on the database `db`.
inline Answer run(const QString &plugin, const QVariantHash &in, const QString &db, const QString &scratch)
{
    static int n = 0;
    const QString file = QDir(scratch).filePath(QStringLiteral("input-%1-%2.json").arg(plugin).arg(++n));
    writeFile(file, QJsonDocument(QJsonObject::fromVariantHash(in)).toJson());
    QProcess p;
    p.start(qEnvironmentVariable("PAM_RUNNER"), {pluginPath(plugin), file, QStringLiteral("--db"), db});
    p.waitForFinished(300000);
    Answer a;
    a.errors = QString::fromUtf8(p.readAllStandardError());
    const QJsonObject o = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    a.result = o.value(QStringLiteral("result")).toInt(-99);
    a.output = o.value(QStringLiteral("output")).toObject().toVariantHash();
    return a;
}

// Compares a written file with its golden file byte for byte; a differing file is kept beside
// the test as "<name>.actual".
inline bool sameAsGolden(const QString &written, const QString &goldenName)
{
    const QByteArray now = readAll(written);
    const QByteArray golden = readAll(QDir(qEnvironmentVariable("PAM_GOLDEN")).filePath(goldenName));
    if (now != golden)
        writeFile(QDir::current().filePath(goldenName + QStringLiteral(".actual")), now);
    return now == golden;
}

// python3 with a script; its standard output (and errors) trimmed.
inline QString python(const QString &script, const QStringList &args)
{
    QProcess p;
    p.start(qEnvironmentVariable("PAM_PYTHON", QStringLiteral("python3")), QStringList{QStringLiteral("-c"), script} + args);
    p.waitForFinished(60000);
    return QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
}

// A text file read by python3's csv module with the cp1250 codec: "OK <rows>" when every line
// ends in CR LF, then one line per row with the fields joined by "|".
inline QString csvRead(const QString &path, const QString &delimiter)
{
    return python(QStringLiteral("import sys, csv\n"
                                 "raw = open(sys.argv[1], 'rb').read()\n"
                                 "lines = raw.split(b'\\n')[:-1]\n"
                                 "crlf = raw.endswith(b'\\r\\n') and all(l.endswith(b'\\r') for l in lines)\n"
                                 "rows = list(csv.reader(open(sys.argv[1], encoding='cp1250', newline=''), "
                                 "delimiter=sys.argv[2], quoting=csv.QUOTE_NONE))\n"
                                 "print('OK' if crlf else 'NO-CRLF', len(rows))\n"
                                 "for r in rows: print('|'.join(r))\n"),
                  {path, delimiter});
}

// A workbook read by python3-openpyxl (xlsx) or python3-xlrd (xls): one line per row with the
// cells as repr() joined by "|" (numbers as floats, empty cells as "None"), trailing empty cells
// dropped.
inline QString workbookRead(const QString &path)
{
    return python(QStringLiteral(
                      "import sys\n"
                      "p = sys.argv[1]\n"
                      "if p.endswith('.xlsx'):\n"
                      "  import openpyxl\n"
                      "  ws = openpyxl.load_workbook(p).worksheets[0]\n"
                      "  print('sheet', ws.title)\n"
                      "  rows = [[c.value for c in r] for r in ws.iter_rows()]\n"
                      "else:\n"
                      "  import xlrd\n"
                      "  ws = xlrd.open_workbook(p).sheet_by_index(0)\n"
                      "  print('sheet', ws.name)\n"
                      "  rows = [[None if c.ctype in (0, 6) else c.value for c in ws.row(i)] for i in range(ws.nrows)]\n"
                      "for r in rows:\n"
                      "  while r and r[-1] is None: r.pop()\n"
                      "  print('|'.join(repr(float(v)) if type(v) in (int, float) else repr(v) for v in r))\n"),
                  {path});
}

} // namespace StagedTest
