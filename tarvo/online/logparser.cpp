#include "logparser.h"

#include "filelog.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTextStream>
#include <QtDebug>

#include <exception>

namespace {
QPointer<FileLog> g_fileLog;
const QString kRule = QStringLiteral("########################################\n");
} // namespace

LogParser::LogParser(QObject *parent) : QObject(parent) {}

LogParser::LogParser(const QString &fileName, QObject *parent) : QObject(parent), fileName(fileName) {}

void LogParser::setProgramFileLog(FileLog *log)
{
    g_fileLog = log;
}

QString LogParser::parseFromTime(uint time)
{
    qDebug() << "LogParser::parseFromTime(" << time << ")";
    const QString threshold = time ? QDateTime::fromSecsSinceEpoch(time).toString(timeFormat) : QString();
    const QFileInfo pattern(fileName);
    const QDir dir(pattern.absolutePath());
    const QStringList files = dir.entryList(QStringList{pattern.fileName()}, QDir::Files, QDir::NoSort);
    QString result;
    try {
        for (const QString &name : files) {
            qDebug("LogParser: starting parsing '%s'..", qPrintable(name));
            const QString path = dir.absoluteFilePath(name);
            if (g_fileLog && QFileInfo(g_fileLog->fileName()).absoluteFilePath() == path)
                g_fileLog->closeFile();
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                qWarning() << "LogParser: file" << fileName << " can not open for read!";
                continue;
            }
            result += kRule + name;
            if (time)
                result += QStringLiteral(" from ") + threshold;
            result += QLatin1Char('\n') + kRule;
            // Every file is searched for the time on its own: a later file's older entries
            // are no part of the excerpt.
            bool inRange = false;
            QTextStream in(&file);
            while (!in.atEnd()) {
                const QString line = in.readLine(1000);
                if (line.isEmpty())
                    continue;
                if (!inRange) {
                    if (time) {
                        const QString first = line.section(QLatin1Char(' '), 0, 0, QString::SectionSkipEmpty);
                        if (first.size() != 13 || first.at(6) != QLatin1Char('-') || first < threshold)
                            continue;
                    }
                    inRange = true;
                }
                result += line + QLatin1Char('\n');
            }
            result += QStringLiteral("\n\n");
            qDebug("LogParser: parsing '%s' finished", qPrintable(name));
        }
    } catch (const std::exception &) {
        qCritical("Throw exception while parsing log file!");
    }
    return result;
}
