/*
 * Small text helpers for shift plans, id lists in SQL, and a few application-wide strings. They
 * keep no data between calls. The id helpers belong together: numericIds() filters the input,
 * idPlaceholders() writes the markers for a statement and bindIds() fills them in the same order.
 */
#include "texthelpers.h"

#include "processglobals.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSqlQuery>

#ifndef TARVO_SUPPORT_HOST
#define TARVO_SUPPORT_HOST "podpora.zelvano.sk"
#endif

// Days run from 1 for Monday to 7 for Sunday in local time, and 0 stands for any day: shift 2 on a
// Wednesday gives "2_3", or "2_0" without the day.
QString makeShiftKey(quint32 ts, quint8 shift, bool withDay)
{
    const int dow = withDay ? QDateTime::fromSecsSinceEpoch(ts).date().dayOfWeek() : 0;
    return QStringLiteral("%1_%2").arg(shift).arg(dow);
}

// The order of the checks matters: 255 gives "UD" even when planned. `hasFund` only changes
// planned shifts 0 and 1; a planned shift 1 is "P 1." with it and "P V" without, while a planned
// shift 2 is "P 2." either way.
QString planCellText(quint8 shift, quint8 flags, bool hasFund, bool freeDay)
{
    const bool planned = flags & 0x01;
    if (shift == 0 && !freeDay)
        return planned ? QStringLiteral("P") : QString();
    if (shift == 255)
        return QStringLiteral("UD");
    if (planned && !hasFund) {
        if (shift <= 1)
            return QCoreApplication::translate("TextHelpers", "P V");
        return QStringLiteral("P %1.").arg(shift);
    }
    if (shift == 0)
        return QStringLiteral("");
    return (planned ? QStringLiteral("P ") : QString()) + QStringLiteral("%1.").arg(shift);
}

// Drops the first character of the first word, or of the second when the first is "M": "M R12" and
// "R12 x" both give "12".
QString shiftCodeFromText(const QString &text)
{
    if (text.size() < 4)
        return QString();
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    if (words.size() < 2)
        return QString();
    const QString &word = words.at(0) == QLatin1String("M") ? words.at(1) : words.at(0);
    return word.mid(1);
}

// The brackets stay in the result: "Morning [R1]" gives "[R1]". Texts of eight characters or fewer
// give nothing.
QString bracketedPart(const QString &text)
{
    if (text.size() <= 8)
        return QString();
    const qsizetype open = text.indexOf(u'[');
    const qsizetype close = text.indexOf(u']');
    if (open < 0 || close < open)
        return QString();
    return text.mid(open, close - open + 1);
}

// "12-345" becomes "99#999", or "#99#999" with `prefix`; "-5" becomes "#9" and gets no second "#".
QString maskDigits(const QString &text, bool prefix)
{
    QString out = text;
    for (QChar &c : out) {
        if (c.isDigit() && c.unicode() < 128)
            c = u'9';
        else if (c == u'-')
            c = u'#';
    }
    if (prefix && !out.isEmpty() && !out.startsWith(u'#'))
        out.prepend(u'#');
    return out;
}

// Zero and anything that is not a number are left out without notice; order and duplicates stay,
// so "3, x,0,7,3" gives 3, 7, 3.
QList<uint> numericIds(const QStringList &ids)
{
    QList<uint> out;
    for (const QString &part : ids) {
        bool ok = false;
        const uint id = part.trimmed().toUInt(&ok);
        if (ok && id)
            out << id;
    }
    return out;
}

QList<uint> numericIds(const QString &ids)
{
    return numericIds(ids.split(QLatin1Char(','), Qt::SkipEmptyParts));
}

QString idPlaceholders(qsizetype count)
{
    // An empty IN () is a syntax error, whereas IN (NULL) matches no row. It has no marker, which
    // fits bindIds() binding nothing for an empty list.
    if (count <= 0)
        return QStringLiteral("NULL");
    QStringList marks;
    marks.fill(QStringLiteral("?"), count);
    return marks.join(QLatin1Char(','));
}

void bindIds(QSqlQuery &q, const QList<uint> &ids)
{
    for (uint id : ids)
        q.addBindValue(id);
}

QString numericIdList(const QStringList &ids)
{
    QStringList out;
    for (uint id : numericIds(ids))
        out << QString::number(id);
    return out.join(QLatin1Char(','));
}

QString numericIdList(const QString &ids, const QString &none)
{
    const QString out = numericIdList(ids.split(QLatin1Char(','), Qt::SkipEmptyParts));
    return out.isEmpty() ? none : out;
}

bool isValidEmail(const QString &text)
{
    if (text.isEmpty())
        return false;
    // The pattern is anchored, so the whole text must be one address; surrounding spaces make it
    // fail.
    static const QRegularExpression re(
        QRegularExpression::anchoredPattern(
            QStringLiteral("\\b[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,15}\\b")),
        QRegularExpression::CaseInsensitiveOption);
    return re.match(text).hasMatch();
}

bool isDuplicateEntryError(const QString &databaseError)
{
    // Relies on the server's English message text.
    return databaseError.contains(QLatin1String("Duplicate entry"), Qt::CaseInsensitive);
}

QString appCodeName()
{
    return Tarvo::thinClient() ? QStringLiteral("T-TARVO") : QStringLiteral("Tarvo");
}

QUrl supportTicketUrl()
{
    // The environment at run time wins over the host compiled in.
    QString host = QString::fromUtf8(qgetenv("TARVO_SUPPORT_HOST"));
    if (host.isEmpty())
        host = QStringLiteral(TARVO_SUPPORT_HOST);
    QUrl url;
    url.setScheme(QStringLiteral("https"));
    url.setHost(host);
    url.setPath(QStringLiteral("/ticket"));
    return url;
}

QString randomString(int count, const QString &alphabet)
{
    QString out;
    if (count <= 0 || alphabet.isEmpty())
        return out;
    out.reserve(count);
    // The system's cryptographic generator: one seeded by the time makes passwords and tokens
    // that can be guessed from when they were made.
    QRandomGenerator *gen = QRandomGenerator::system();
    // bounded() excludes its upper limit, so the index stays within the alphabet. Characters can
    // repeat.
    for (int i = 0; i < count; ++i)
        out += alphabet.at(qsizetype(gen->bounded(quint32(alphabet.size()))));
    return out;
}
