// The sweep's answers to the program's questions and file dialogs.
#include "controlsweep.h"
#include "controlsweep_p.h"
#include "sweepcontrol.h"
#include "fieldsweep.h"

#include "connectionwatch.h"
#include "currentadmin.h"
#include "databasestart.h"
#include "formdashboard.h"
#include "formoptions.h"
#include "peopleworkbook.h"
#include "screenhost.h"
#include "screenregistry.h"
#include "tarvowindow.h"
#include "testdatabase.h"
#include "sweepwait.h"

#include <QImage>
#include <QRegularExpression>
#include <QFileInfo>

namespace ControlSweep {

using namespace Detail;

// The folder is where pathFor, printPath and getExistingDirectory put what they name. They share
// the counter m_files, so file1.txt, print2.pdf and folder3 can follow one another and no number
// is used twice by one SweepUi.
SweepUi::SweepUi(const QString &folder) : m_folder(folder) {}

// The box goes to the recording base class first, so FieldSweep::report finds it in `messages`
// whatever is answered. Then it is answered without being shown: a mere notice by its default
// button, a real question by `answer`.
QMessageBox::StandardButton SweepUi::message(QWidget *parent, QMessageBox::Icon icon, const QString &title,
                                             const QString &text, QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    RecordingUiServices::message(parent, icon, title, text, buttons, defaultButton);
    // The buttons fall into three families: agree, decline and break off. Yes with YesToAll is one
    // family and no choice, while Yes with No is two and a question.
    const bool yes = buttons & (QMessageBox::Yes | QMessageBox::Ok | QMessageBox::Save | QMessageBox::YesToAll);
    const bool no = buttons & (QMessageBox::No | QMessageBox::Discard | QMessageBox::NoToAll);
    const bool cancel = buttons & (QMessageBox::Cancel | QMessageBox::Abort | QMessageBox::Close);
    if (int(yes) + int(no) + int(cancel) < 2) {
        if (defaultButton != QMessageBox::NoButton)
            return defaultButton;
        // Without a default button the lowest button bit that the box has is returned, so the
        // caller gets a button it offered. NoButton is left for a box with no buttons.
        for (int b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1)
            if (buttons & b)
                return QMessageBox::StandardButton(b);
        return QMessageBox::NoButton;
    }
    ++questions;
    // Both flags stay set once one question has offered such an answer; nothing in these methods
    // clears them.
    offeredNo = offeredNo || no;
    offeredCancel = offeredCancel || cancel;
    // The order of the list decides, not the order of the bits: with Yes and Save both offered,
    // Answer::Yes gives Yes.
    const auto first = [buttons](std::initializer_list<QMessageBox::StandardButton> list) {
        for (QMessageBox::StandardButton b : list)
            if (buttons & b)
                return b;
        return QMessageBox::NoButton;
    };
    QMessageBox::StandardButton pick = QMessageBox::NoButton;
    switch (answer) {
    case Answer::Yes: pick = first({QMessageBox::Yes, QMessageBox::Ok, QMessageBox::Save, QMessageBox::YesToAll}); break;
    case Answer::No: pick = first({QMessageBox::No, QMessageBox::Discard, QMessageBox::NoToAll}); break;
    case Answer::Cancel: pick = first({QMessageBox::Cancel, QMessageBox::Abort, QMessageBox::Close}); break;
    }
    // The wanted answer may not be offered. Answer::No to a box with Ok and Cancel finds nothing
    // above and gets Cancel here; the buttons that change least are tried before Ok and Yes.
    if (pick == QMessageBox::NoButton)
        pick = first({QMessageBox::Cancel, QMessageBox::No, QMessageBox::Close, QMessageBox::Ok, QMessageBox::Yes});
    return pick;
}

QString SweepUi::getText(QWidget *parent, const QString &title, const QString &label, const QString &text)
{
    RecordingUiServices::getText(parent, title, label, text);
    // A dialog of its own, which a person may cancel.
    ++textDialogs;
    offeredCancel = true;
    // A null string stands for the cancelled dialog. Otherwise the text already in the dialog is
    // kept, and an empty one is replaced, so that the caller gets something to work with.
    if (answer == Answer::Cancel)
        return QString();
    return text.isEmpty() ? QStringLiteral("Skúška 7") : text;
}

namespace {

// The first person the administrator may see (a personal number is the uid in the seed).
uint firstPerson()
{
    // peopleUids is a list separated by commas, so "12,15" gives 12. An empty list gives 1.
    const QStringList uids = curAdmin.peopleUids.split(QLatin1Char(','), Qt::SkipEmptyParts);
    return uids.isEmpty() ? 1 : uids.first().toUInt();
}

// A passage of that person now, in the import's record form.
QString passageRecord(int pidWidth)
{
    // The number is padded with zeros to pidWidth: person 5 is "5" at width 1 and "00000005" at
    // width 8. In front of it stand the fourteen digits of the present moment.
    return QStringLiteral("%1-%2-1-1-")
        .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddhhmmss")))
        .arg(firstPerson(), pidWidth, 10, QLatin1Char('0'));
}

} // namespace

// Makes up a path whose suffix follows the dialog's filter and, with `create`, puts a file of that
// kind there, good or bad by validFiles. The counters it raises tell getOpenFileName and
// FieldSweep::report what the program was given.
QString SweepUi::pathFor(const QString &filter, bool create)
{
    // The first extension in the filter decides: "Images (*.png *.jpg)" gives png. A filter
    // without one, such as "*.*", gives txt.
    static const QRegularExpression ext(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
    const QRegularExpressionMatch m = ext.match(filter);
    QString suffix = m.hasMatch() ? m.captured(1).toLower() : QStringLiteral("txt");
    if (suffix == QLatin1String("xls") && filter.contains(QLatin1String("*.xlsx")))
        suffix = QStringLiteral("xlsx");
    const QString path = QDir(m_folder).filePath(QStringLiteral("file%1.%2").arg(++m_files).arg(suffix));
    // A path to save to is left without a file; the program is the one to write it.
    if (!create)
        return path;
    QByteArray bytes;
    // Stays true for content that the end of the method counts as an import, valid or invalid. The
    // branches that do their own counting, or have nothing to import, set it to false or return
    // early.
    bool import = true;
    QString shown;
    if (suffix == QLatin1String("xlsx") || suffix == QLatin1String("xls")) {
        // A people workbook with one new person of the first group.
        if (validFiles) {
            PeopleWorkbook::ExportRow row;
            row.pid = 77;
            row.name = QStringLiteral("Iveta");
            row.surname = QStringLiteral("Importovaná");
            row.group = QStringLiteral("Kancelária");
            row.begin = uint(QDateTime(QDate(2020, 1, 1), QTime(0, 0)).toSecsSinceEpoch());
            QString error;
            // A workbook that was written is counted here and returned. When writing fails, the
            // code falls through to the unreadable text below, so the file then counts as invalid
            // although validFiles is set.
            if (PeopleWorkbook::write(path, suffix == QLatin1String("xlsx"), {row}, false, &error)) {
                ++validImports;
                imported << row.surname;
                return path;
            }
            qInfo().noquote() << "no workbook written:" << error;
        }
        bytes = "not a workbook\n";
        ++invalidImports;
        ++unreadFiles;
        import = false;
    } else if (suffix == QLatin1String("txt") || suffix == QLatin1String("log")) {
        // Passages: one now of a person the administrator may see, or a record with a wrong date.
        bytes = validFiles ? passageRecord(1).toLatin1() + "\r\n" : QByteArray("20271399999999-1-1-1-\r\n");
    } else if (suffix == QLatin1String("csv")) {
        // Foods: a soup of the second supplier (the header, then the row).
        if (validFiles)
            shown = QStringLiteral("Kapustnica");
        bytes = validFiles ? QByteArray("\"id\",\"dodavatel\",\"typ\",\"nazov\",\"popis\",\"cena\",\"alergeny\"\r\n"
                                        "\"\",\"Bistro\",\"Polievka\",\"Kapustnica\",\"\",\"1.50\",\"\"\r\n")
                           : QByteArray("nothing of the kind\r\n");
    } else if (suffix == QLatin1String("sql") && !dump.isEmpty()) {
        // A database dump: the fixture's, or one that is none.
        if (validFiles) {
            // The early return keeps a dump out of validImports; it has a counter of its own.
            // QFile::copy does not overwrite, which is no hindrance as the path carries a fresh
            // number.
            QFile::copy(dump, path);
            ++validDumps;
            return path;
        }
        bytes = "this is no dump of a database;\n";
        import = false;
        ++invalidDumps;
    } else if (suffix == QLatin1String("png") || suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg")
               || suffix == QLatin1String("bmp")) {
        // A picture.
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        // Pictures are returned uncounted, which is why getOpenFileName logs them as "given".
        image.save(path);
        return path;
    } else {
        import = false;
    }
    QFile f(path);
    if (f.open(QIODevice::WriteOnly)) {
        f.write(bytes);
        f.close();
    }
    // For a txt file with validFiles off, `import` is still true, so both unreadFiles and
    // invalidImports rise. A suffix no branch knows gets an empty file and raises unreadFiles
    // alone.
    if (import && validFiles) {
        ++validImports;
        if (!shown.isEmpty())
            imported << shown;
    } else {
        ++unreadFiles;
        invalidImports += import ? 1 : 0;
    }
    return path;
}

QString SweepUi::printPath()
{
    return QDir(m_folder).filePath(QStringLiteral("print%1.pdf").arg(++m_files));
}

QString SweepUi::getOpenFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    RecordingUiServices::getOpenFileName(parent, caption, dir, filter);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    // pathFor returns just the path. The counters from before the call show by their difference
    // which kind of file it made.
    const int valid = validImports, invalid = invalidImports, unread = unreadFiles, dumps = validDumps,
              noDumps = invalidDumps;
    const QString path = pathFor(filter, true);
    // "invalid" has to be asked before "empty", because a bad import raises unreadFiles as well.
    qInfo().noquote() << "file to read:" << caption << QFileInfo(path).fileName()
                      << (validImports > valid || validDumps > dumps ? "valid"
                          : invalidImports > invalid || invalidDumps > noDumps ? "invalid"
                          : unreadFiles > unread ? "empty" : "given");
    return path;
}

QString SweepUi::getSaveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    RecordingUiServices::getSaveFileName(parent, caption, dir, filter);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    // Kept in the order given, so that the files the program was asked to write can be looked for
    // afterwards.
    savePaths << pathFor(filter, false);
    return savePaths.constLast();
}

QString SweepUi::getExistingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    RecordingUiServices::getExistingDirectory(parent, caption, dir);
    ++fileDialogs;
    if (answer == Answer::Cancel)
        return QString();
    const QString path = QDir(m_folder).filePath(QStringLiteral("folder%1").arg(++m_files));
    QDir().mkpath(path);
    // (a folder to write into takes the photo as a file of its own)
    if (validFiles) {
        // With validFiles the folder holds one picture named as a passage record with the number
        // eight digits wide, so reading the folder finds something; otherwise the folder is empty.
        QImage photo(8, 8, QImage::Format_RGB32);
        photo.fill(Qt::gray);
        photo.save(QDir(path).filePath(passageRecord(8) + QStringLiteral(".jpg")));
    }
    return path;
}

} // namespace ControlSweep
