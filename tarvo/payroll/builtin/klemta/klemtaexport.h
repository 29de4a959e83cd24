/*
 * Declares the Writer that gathers lines per person and builds the document from them, and
 * items(), which adds the lines of one computed item.
 */
#pragma once

#include "builtinwriter.h"

// The Klemta target: an XML document of pre-entries (Klemta-<yyyy><MM>.XML).
namespace KlemtaExport {

void items(DeprecatedPamExportsExec &x, int keyCode, int selUid);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    // writeFile() produces the bytes itself, through an XML writer that encodes as UTF-8.
    bool codePageText() const override { return false; }
    bool emptiesFileWithoutRecords() const override { return true; }
    void exportPerson(int uid) override;
    bool writeFile(const QString &path, QString *error, QStringList *replaced) override;
};

} // namespace KlemtaExport
