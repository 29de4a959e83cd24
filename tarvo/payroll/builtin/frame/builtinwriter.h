#pragma once

#include <QHash>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

class DeprecatedPamExportsExec;

// The steps every built-in writer shares: period texts, code maps, the target's people
// without those with unclosed days, the people loop with its progress, and the output file.
// A target supplies its file name, its person step and, where its file is not a text file of
// the system code page, its own output.
class BuiltinWriter
{
public:
    BuiltinWriter(DeprecatedPamExportsExec &x, const QString &keyWord, const QString &name);
    virtual ~BuiltinWriter() = default;

    void run();

    // "Tarvo PaM Export <name>".
    QString title() const;
    static QString tr(const char *text);

    // Writer messages shared by the targets.
    static QString openFailedText();
    // The open-failure text without its second sentence (some targets show only this).
    static QString openFailedShortText();
    static QString emptyListText();
    static QString successText(int count);

protected:
    virtual QString fileName() const = 0;
    virtual QString progressLabel() const;
    // Whether the target uses sick leave and family care: `pnInter` and `ocrInter` are read
    // from the settings at the start.
    virtual bool readsSickLeaveIds() const { return false; }
    // Extra condition on `people` (alias p) of the target's people query, "" for none.
    virtual QString peopleCondition() const { return QString(); }
    // Messages that a target may word its own way.
    virtual QString openFailedMessage() const { return openFailedText(); }
    // The log line of a file that cannot be opened.
    virtual QString openFailedLog() const { return QStringLiteral("Vystupny subor sa nepodarilo otvorit!"); }
    virtual QString emptyListMessage() const { return emptyListText(); }
    virtual QString peopleFailedMessage() const;
    // The log line of a people statement that fails, before the database's error text.
    virtual QString peopleFailedLog() const;
    // Key word of the code maps (default: the target's).
    virtual void loadCodes();
    // Runs after the people are known and `exportList` is empty (headers, lookup tables).
    virtual void prepare() {}
    virtual void exportPerson(int uid) = 0;
    // Runs after a people loop that was neither cancelled nor stopped (a second output).
    virtual void afterPeople() {}
    // Whether the writer's own file is written (false: only afterPeople's output).
    virtual bool writesFile() const { return true; }
    // Text lines in Windows-1250 with CR LF; UTF-8 and LF when false.
    virtual bool codePageText() const { return true; }
    // Whether the file is written even when it holds only lines of `prepare` (a header).
    virtual int headerLines() const { return 0; }
    // Whether a run without records still writes its file (for a text file: empty) before the
    // empty-list warning.
    virtual bool emptiesFileWithoutRecords() const { return false; }
    // The file such a run writes (default: an empty file). False with `error`.
    virtual bool writeEmptyFile(const QString &path, QString *error);
    // Whether there is anything to write, the number of records written and the success text.
    virtual bool hasRecords() const;
    virtual int recordCount() const;
    virtual QString doneText() const;
    // Writes `exportList` to `path`; the default writes text lines. False with `error`.
    virtual bool writeFile(const QString &path, QString *error, QStringList *replaced);

    // The code of interruption type `iid` ("" when none).
    QString interCode(int iid) const;
    // Payroll id of `uid` ("" when the map has none).
    QString payrollId(int uid) const;
    // "surname name" of a person, for messages.
    QString personLabel(int uid);
    // Writes `content` through a save file; false with `error`.
    static bool save(const QString &path, const QByteArray &content, QString *error);
    // The period bounds of statements on interruptions: [beginD, endD).
    QString periodCondition(const QString &column) const;
    // Ends the export inside the people loop: `text` is shown under `stopTitle` (the writer's
    // title when empty) and no file is written.
    void stop(const QString &text, const QString &stopTitle = QString());
    // Ends the export as stop() does because a record of `uid` has no code to be written under:
    // `setting` names the code the settings lack.
    void stopForCode(int uid, const QString &setting);
    // The day fund as a divisor of `value`: 0 (logged) when the fund is 0.
    static double perFund(double value, double fund, const char *where);

    DeprecatedPamExportsExec &x;
    QString keyWord;
    QString name;
    QString monthText; // two digits
    QMap<QString, QVariant> interCodes;
    // Person of each line of `exportList` (0 for lines of no person).
    QList<int> lineOwners;

private:
    bool selectPeople();
    void finish(bool cancelled, int done);

    QString m_stopText;
    QString m_stopTitle;
    QHash<int, QString> m_labels;
    bool m_labelsLoaded = false;
};
