#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One output file of a payroll export, written the way every target writes its files: text in
// the system code page (Windows-1250) or UTF-8, CR LF line ends unless the format says
// otherwise, through a save file so that a failed or cancelled run leaves the previous file
// intact. A character outside the code page becomes "?" and its person is remembered.
// Windows-1250 and CR LF on every machine: the payroll programs read their files so, and a file
// written in a UTF-8 locale with LF reached them with garbled names and run-together lines.
class PamOutputFile
{
public:
    enum Encoding { SystemCodePage, Utf8 };

    explicit PamOutputFile(Encoding encoding = SystemCodePage, const QByteArray &lineEnd = "\r\n");

    // `person` names whose data the line carries (for the message about replaced characters).
    void addLine(const QString &line, const QString &person = QString());
    int lineCount() const { return m_lines; }
    QByteArray content() const { return m_content; }
    // People whose lines held characters the code page lacks, in first-seen order.
    QStringList replacedPeople() const { return m_replaced; }

    // Writes the whole content at once; false with `error` set when it cannot.
    bool write(const QString &path, QString *error) const;

    // Empty when the folder can take export files, else the text why not (empty or relative
    // path, missing folder).
    static QString folderError(const QString &exportPath);
    static QString filePath(const QString &exportPath, const QString &name);
    // Text for "doneString" naming the people whose characters were replaced ("" for none).
    static QString replacedMessage(const QStringList &people);
    // Text in the system code page; `replaced` tells whether a character became "?".
    static QByteArray toCodePage(const QString &text, bool *replaced = nullptr);

private:
    Encoding m_encoding;
    QByteArray m_lineEnd;
    QByteArray m_content;
    int m_lines = 0;
    QStringList m_replaced;
};
