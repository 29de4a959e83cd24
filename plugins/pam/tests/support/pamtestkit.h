#pragma once

#include "pamfixture.h"

#include <QByteArray>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <QVariantHash>

#include <memory>

class PamExportInterface;
class QTimer;

// What the payroll plug-in tests share: files, the plug-ins of PAM_PLUGINS, a run through the
// plug-in runner (PAM_RUNNER) and the set-up of one row of a run-outcome table.
namespace PamTestKit {

// The file's bytes, or "<missing>".
QByteArray readAll(const QString &path);
void writeFile(const QString &path, const QByteArray &bytes);

// The plug-in library `name`.* in PAM_PLUGINS (empty when there is none).
QString pluginPath(const QString &name);
PamExportInterface *loadPlugin(const QString &name);

// The fixture month with the plug-in's own default item and interruption codes.
QVariantHash defaultInput(const PamFixture::Month &month, const QString &plugin, const QString &folder,
                          const QString &people);

// The output of an independent reader: `program` with `args`, standard output and error as lines.
QStringList readerLines(const QString &program, const QStringList &args, int timeoutMs);

// One run of `plugin` through the plug-in runner on `db` with `input` (written to `inputFile`).
struct RunnerAnswer
{
    bool finished = false;
    int exitCode = -1;
    int result = 0;
    QVariantHash output;
    QByteArray errorText;
};
RunnerAnswer runThroughRunner(const QString &plugin, const QVariantHash &input, const QString &inputFile,
                              const QSqlDatabase &db);

// Compares the written file with the golden file `goldenName` in PAM_GOLDEN; a differing file is
// kept beside the test as `goldenName`.actual. `context` is shown on failure.
void compareWithGolden(const QByteArray &written, const QString &goldenName, const QByteArray &context);

// The set-up of one run-outcome row, undone by finish() (or when it goes out of scope).
class OutcomeRun
{
public:
    explicit OutcomeRun(QSqlDatabase db);
    ~OutcomeRun();
    OutcomeRun(const OutcomeRun &) = delete;
    OutcomeRun &operator=(const OutcomeRun &) = delete;

    // Makes `folder` unwritable (immutable where possible, as root writes anyway); false when it
    // stays writable here.
    bool lockFolder(const QString &folder);
    // Cancels the run's progress dialog once it has reached its second step.
    void cancelAtSecondStep();
    // A statement that undoes a change the row made to the fixture.
    void undoWith(const QString &sql);
    // Runs the plug-in on `input` and undoes the set-up.
    int run(PamExportInterface *plugin, const QVariantHash &input, QVariantHash *output);
    void finish();

private:
    QSqlDatabase m_db;
    QString m_lockedFolder;
    bool m_immutable = false;
    std::unique_ptr<QTimer> m_canceller;
    QStringList m_undo;
};

// A normal run of one of the XML, text and CSV plug-ins on the fixture month (people 1 to 5,
// work records under a code, the doctor's visit without one): its progress dialog shows before
// the people are checked and ends with the three exported, and its staging database holds the
// coded absences of types 2 to 999 and no shifts; the records and spans of the months around
// the period only with `around`.
void checkInlineRun(PamExportInterface *plugin, const QVariantHash &input, bool around);

// The checks every outcome row makes: the result, and the parts expected in "errorString" and
// "doneString".
void checkOutcome(int got, const QVariantHash &output, int result, const QString &errorPart, const QString &donePart);

} // namespace PamTestKit
