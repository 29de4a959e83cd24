#pragma once

// A copy of a workbook or PDF a test wrote, kept in $TARVO_PRINTS_KEEP when the run asks for
// one (the comparison of both workbook kinds reads them there).

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>

namespace TestPrints {

inline void keep(const QString &file, const QString &name = QString())
{
    const QString folder = qEnvironmentVariable("TARVO_PRINTS_KEEP");
    if (folder.isEmpty() || !QFile::exists(file))
        return;
    QDir().mkpath(folder);
    const QString to = QDir(folder).filePath(name.isEmpty() ? QFileInfo(file).fileName() : name);
    QFile::remove(to);
    QFile::copy(file, to);
}

} // namespace TestPrints
