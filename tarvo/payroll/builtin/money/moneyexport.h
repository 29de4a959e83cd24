#pragma once

#include "builtinwriter.h"

#include <QXmlStreamWriter>

// The Money target (MoneyS3): an XML document with one employee element per person
// (Dochadzka-<yyyy><MM>.XML).
namespace MoneyExport {

// Day records of item `keyCode`: "pid", "date", "durat" and, for items 0, 4 and 5, "work".
QVariantList items(DeprecatedPamExportsExec &x, int keyCode, int selUid);

class Writer : public BuiltinWriter
{
public:
    explicit Writer(DeprecatedPamExportsExec &x);

protected:
    QString fileName() const override;
    bool codePageText() const override { return false; }
    void prepare() override;
    void exportPerson(int uid) override;
    bool hasRecords() const override { return m_rows > 0; }
    bool emptiesFileWithoutRecords() const override { return true; }
    // Without rows the document is still whole: its people and their totals.
    bool writeEmptyFile(const QString &path, QString *error) override { return writeFile(path, error, nullptr); }
    QString doneText() const override;
    bool writeFile(const QString &path, QString *error, QStringList *replaced) override;

private:
    QByteArray m_content;
    QXmlStreamWriter m_w{&m_content};
    int m_rows = 0;
    QStringList m_badNames;
};

} // namespace MoneyExport
