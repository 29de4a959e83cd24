// Field value expressions: placeholders, variables, aggregates, conditions and highlighting.
#include "rptbandobject.h"
#include "rptcommon.h"
#include "rptdatasource.h"
#include "rptengine.h"
#include "rptpageobject.h"
#include "rptscriptengine.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>
#include <cmath>

namespace {

// A "[" counts as the start of a placeholder if a non-digit follows, so "[Name]" matches while an
// array index such as "a[0]" stays script text. The match ends at the nearest "]" and may run over
// line breaks.
const QRegularExpression &placeholderRe()
{
    static const QRegularExpression re(QStringLiteral("\\[\\D.*?]"),
                                       QRegularExpression::DotMatchesEverythingOption |
                                           QRegularExpression::MultilineOption);
    return re;
}

// A caller's value put into a script outside any string literal: a number as a normalised
// numeric literal, anything else as an escaped string literal.
QString scriptLiteral(const QString &value)
{
    // Trimming serves the number test alone; a value that ends up as a string literal below keeps
    // its outer spaces.
    const QString t = value.trimmed();
    if (!t.isEmpty() && Rpt::isNumber(t)) {
        const double d = t.toDouble();
        if (std::isfinite(d)) {
            const QString n = QString::number(d, 'g', 15);
            // The parentheses keep a minus sign from joining an operator in the template: "5-[x]"
            // with x = -3 becomes "5-(-3)", where "5--3" would be a syntax error.
            return d < 0 ? QLatin1Char('(') + n + QLatin1Char(')') : n;
        }
    }
    QString out;
    out.reserve(value.size() + 2);
    out += QLatin1Char('"');
    for (QChar c : value) {
        switch (c.unicode()) {
        case '"': out += QStringLiteral("\\\""); break;
        case '\\': out += QStringLiteral("\\\\"); break;
        case '\n': out += QStringLiteral("\\n"); break;
        case '\r': out += QStringLiteral("\\r"); break;
        case '\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || c.unicode() == 0x2028 || c.unicode() == 0x2029)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    out += QLatin1Char('"');
    return out;
}

// A caller's value put inside a string literal that the template opened with the quote q.
QString inStringLiteral(const QString &value, QChar q)
{
    QString out;
    for (QChar c : value) {
        // The template's own quote stays in charge of where the literal ends: with q = ' the value
        // O'Brien goes in as O\'Brien, while a double quote in the value is left as it is.
        if (c == QLatin1Char('\\') || c == q)
            out += QLatin1Char('\\');
        if (c == QLatin1Char('\n'))
            out += QStringLiteral("\\n");
        else if (c == QLatin1Char('\r'))
            out += QStringLiteral("\\r");
        else if (c.unicode() == 0x2028 || c.unicode() == 0x2029 || (c.unicode() < 0x20 && c != QLatin1Char('\t')))
            out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    return out;
}

// A colour as text; no colour gives the empty text, which reads back as no colour. Written as
// "rgba(0,0,0,255)" it would fill every field without a background black.
QString colorText(const QColor &c)
{
    return c.isValid() ? Rpt::colorToString(c) : QString();
}

void restoreProtected(QString &s)
{
    s.replace(QStringLiteral("&lt-;"), QStringLiteral("<"));
    s.replace(QStringLiteral("&gt+;"), QStringLiteral(">"));
}

} // namespace

QString RptEngine::escapeHtml(const QString &text)
{
    // The apostrophe is replaced after toHtmlEscaped, because that call escapes "&" and would
    // otherwise turn "&#39;" into "&amp;#39;".
    return text.toHtmlEscaped().replace(QLatin1Char('\''), QStringLiteral("&#39;"));
}

// Accepts the name with or without brackets; a negative recNo stands for the record being
// processed now.
QString RptEngine::placeholderValue(const QString &placeholder, int recNo)
{
    QString name = placeholder;
    name.remove(QLatin1Char('[')).remove(QLatin1Char(']'));
    return placeholderValueOf(name, recNo < 0 ? m_recNo : recNo);
}

// Asks the current page's own data sources first, SQL before inline, and falls back to the
// setValue signal. The first source whose name occurs in the placeholder gives the final answer,
// even an empty one, so the signal is then not emitted.
QString RptEngine::placeholderValueOf(const QString &name, int rec)
{
    if (m_reportPage >= 0 && m_reportPage < m_pageList.size()) {
        RptPageObject *page = m_pageList.at(m_reportPage);
        const QList<RptDsAbstract *> sources{page->dataSourceSql, page->dataSourceInline};
        for (RptDsAbstract *src : sources) {
            if (!src || src->getName().isEmpty() || !name.contains(src->getName()))
                continue;
            QString field = name;
            // A source named "Orders" is asked for "Total" when the placeholder is "Orders.Total".
            field.remove(src->getName() + QLatin1Char('.'));
            return src->getValue(field, rec);
        }
    }
    QVariant value;
    // The slot fills value through the reference before emit returns, which needs a direct
    // connection. A value left unset is printed as empty text.
    emit setValue(rec, name, value, m_reportPage);
    return value.isValid() ? value.toString() : QString();
}

// Records a value once per report page, record and name. A placeholder used in two fields of one
// record, or met again when the record is processed a second time, therefore does not count twice
// in the totals; the first value stays.
void RptEngine::addAggregate(const QString &name, const QString &value)
{
    // The separator keeps the numbers apart: page 1, record 12 and page 11, record 2 would
    // otherwise both start with "112".
    const QString key = QString::number(m_reportPage) + QLatin1Char('\x1f') + QString::number(m_recNo) +
                        QLatin1Char('\x1f') + name;
    if (m_aggregateKeys.contains(key))
        return;
    m_aggregateKeys.insert(key);
    m_aggregates.append(AggregateValue{name, value, m_recNo, m_reportPage});
}

// Walks the formula once and tracks whether the position is inside a string literal, because a
// value needs different escaping there. With Name = Ann, "[Name] == 'x'" gives "\"Ann\" == 'x'",
// and "'Mr [Name]'" gives "'Mr Ann'". With collect set, each value is also stored for the
// aggregates.
QString RptEngine::scriptLiteralSubstitute(const QString &text, bool collect)
{
    QString out;
    out.reserve(text.size());
    bool inString = false;
    QChar quote;
    for (int i = 0; i < text.size();) {
        const QChar ch = text.at(i);
        if (ch == QLatin1Char('[')) {
            // The match is anchored at i; without that, a "[" that opens no placeholder would pick
            // up one further on and put its value in the wrong place.
            const auto m = placeholderRe().match(text, i, QRegularExpression::NormalMatch,
                                                 QRegularExpression::AnchorAtOffsetMatchOption);
            if (m.hasMatch()) {
                const QString ph = m.captured(0);
                const QString value = placeholderValue(ph);
                if (collect)
                    addAggregate(QString(ph).remove(QLatin1Char('[')).remove(QLatin1Char(']')), value);
                out += inString ? inStringLiteral(value, quote) : scriptLiteral(value);
                // Skips the placeholder in the source text, so brackets or quotes inside the value
                // are not scanned again and cannot change the string state.
                i += ph.size();
                continue;
            }
        }
        out += ch;
        if (inString) {
            // An escaped character is copied together with its backslash, so \' does not end the
            // literal.
            if (ch == QLatin1Char('\\') && i + 1 < text.size()) {
                out += text.at(i + 1);
                i += 2;
                continue;
            }
            if (ch == quote)
                inString = false;
        } else if (ch == QLatin1Char('\'') || ch == QLatin1Char('"') || ch == QLatin1Char('`')) {
            inString = true;
            quote = ch;
        }
        ++i;
    }
    return out;
}

QString RptEngine::substitutePlaceholders(const QString &text, bool quote)
{
    Q_UNUSED(quote)
    return scriptLiteralSubstitute(text, false);
}

// Gives the value of a variable by its name without the angle brackets; an unknown name gives an
// invalid QVariant.
QVariant RptEngine::variableValue(const QString &name, const QString &dateFormat)
{
    if (name == QLatin1String("Date")) {
        const QDate today = QDate::currentDate();
        const QLocale locale = m_localeSet ? m_locale : QLocale();
        QString s;
        if (dateFormat.isEmpty())
            s = locale.toString(today, QLocale::ShortFormat);
        else if (dateFormat.startsWith(QLatin1Char('D')))
            s = locale.toString(today, dateFormat.mid(1));
        else
            s = locale.toString(today, dateFormat);
        // Some locales write month and weekday names in lower case; a date that begins with one
        // still gets a capital.
        if (!s.isEmpty())
            s[0] = s.at(0).toUpper();
        return s;
    }
    if (name == QLatin1String("Time"))
        return QTime::currentTime().toString(QStringLiteral("hh:mm:ss"));
    if (name == QLatin1String("Page"))
        return m_curSheet;
    if (name == QLatin1String("TotalPages"))
        return m_totalSheets;
    // Record numbers start at 0, so without an open first-level group the line is the record
    // number plus one; inside a group the separately kept m_lineNo is used.
    if (name == QLatin1String("LineNo"))
        return m_groupRecords[0].isEmpty() ? m_recNo + 1 : m_lineNo;
    // Derived from the values collected so far for this report page: a highest record number of 9
    // gives 10 lines. With nothing collected the answer is 1.
    if (name == QLatin1String("LineCount")) {
        int max = -1;
        for (const AggregateValue &av : std::as_const(m_aggregates))
            if (av.reportPage == m_reportPage)
                max = qMax(max, av.recordNo);
        return max < 0 ? 1 : max + 1;
    }
    return QVariant();
}

// Replaces the variable tokens by their values, then rewrites aggregate calls to one function with
// a kind number: "AVG([Price])" becomes "SUM(1,'Price')". It has to run before splitFieldText,
// which would take "<Date>" for a formula.
QString RptEngine::expandVariables(const QString &input, const QString &dateFormat)
{
    QString text = input;
    static const QStringList vars = {QStringLiteral("Date"), QStringLiteral("Time"), QStringLiteral("Page"),
                                     QStringLiteral("TotalPages"), QStringLiteral("LineNo"), QStringLiteral("LineCount")};
    for (const QString &v : vars) {
        const QString token = QLatin1Char('<') + v + QLatin1Char('>');
        if (text.contains(token))
            text.replace(token, variableValue(v, v == QLatin1String("Date") ? dateFormat : QString()).toString());
    }
    static const QStringList funcs = {QStringLiteral("SUM"), QStringLiteral("AVG"), QStringLiteral("COUNT"),
                                      QStringLiteral("MIN"), QStringLiteral("MAX")};
    if (!text.contains(QLatin1Char('(')))
        return text;
    // Brings "sum([" to upper case, since the pattern below is case-sensitive.
    for (const QString &f : funcs)
        text.replace(f + QStringLiteral("(["), f + QStringLiteral("(["), Qt::CaseInsensitive);
    for (const QString &f : funcs) {
        const QRegularExpression re(QStringLiteral("(%1)\\((.*?)\\)").arg(f),
                                    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::MultilineOption);
        QStringList matches;
        auto it = re.globalMatch(text);
        while (it.hasNext())
            matches << it.next().captured(0);
        for (const QString &m : std::as_const(matches)) {
            QString quoted = m;
            // The brackets become quotes so that the aggregate receives the field's name; left in
            // place, they would be replaced later by the current record's value.
            quoted.replace(QLatin1Char('['), QLatin1Char('\'')).replace(QLatin1Char(']'), QLatin1Char('\''));
            text.replace(m, quoted, Qt::CaseInsensitive);
        }
    }
    // This replacement must come first: the next four write "SUM(" themselves, and run after them
    // it would turn "SUM(1," into "SUM(0,1,". The numbers are the kinds that aggregate() switches
    // on.
    text.replace(QStringLiteral("SUM("), QStringLiteral("SUM(0,"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("AVG("), QStringLiteral("SUM(1,"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("COUNT("), QStringLiteral("SUM(2,"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("MAX("), QStringLiteral("SUM(3,"), Qt::CaseInsensitive);
    text.replace(QStringLiteral("MIN("), QStringLiteral("SUM(4,"), Qt::CaseInsensitive);
    return text;
}

RptScriptEngine *RptEngine::evalEngine()
{
    // A fresh engine for every formula: what one formula changes (a global function assigned
    // over, a built-in object altered) no other formula sees. The last one stays until the
    // next formula, while the value it gave is read.
    delete m_evalEngine;
    m_evalEngine = new RptScriptEngine(this);
    return m_evalEngine;
}

// A value that outlives its engine (primitives only).
static QJSValue detachedValue(const QJSValue &v)
{
    if (v.isBool())
        return QJSValue(v.toBool());
    if (v.isNumber())
        return QJSValue(v.toNumber());
    if (v.isString())
        return QJSValue(v.toString());
    if (v.isNull())
        return QJSValue(QJSValue::NullValue);
    // Covers undefined; scriptEvalValue does not pass errors or objects, which could not outlive
    // their engine.
    return QJSValue(QJSValue::UndefinedValue);
}

// Literals and operators only (no names but true, false and null outside string literals): the
// value depends on the text alone.
static bool isConstantFormula(const QString &formula)
{
    // A null quote means the scan is outside a string literal.
    QChar quote;
    for (qsizetype i = 0; i < formula.size(); ++i) {
        const QChar c = formula.at(i);
        if (!quote.isNull()) {
            if (c == QLatin1Char('\\'))
                ++i;
            else if (c == quote)
                quote = QChar();
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('_')) {
            // A template literal can contain expressions, and "$" and "_" can begin names, so the
            // value might depend on more than the text.
            return false;
        } else if (c.isLetter()) {
            qsizetype end = i;
            while (end < formula.size() && (formula.at(end).isLetterOrNumber() || formula.at(end) == QLatin1Char('_')))
                ++end;
            // A letter inside a number (1e5, 0x1F) is part of the number.
            if (i > 0 && formula.at(i - 1).isDigit()) {
                // For "1e5" the scan stops at "e", finds the digit before it and jumps to the end
                // of the run, so the exponent is not read as a name.
                i = end - 1;
                continue;
            }
            const QStringView word = QStringView(formula).mid(i, end - i);
            if (word != u"true" && word != u"false" && word != u"null")
                return false;
            i = end - 1;
        }
    }
    // An unclosed string literal does not count as constant.
    return quote.isNull();
}

// Runs a formula whose placeholders are already replaced, and reuses the result if the text is
// constant, such as "7 > 5". A result that is not from the cache may belong to the current script
// engine, so it has to be read before the next formula replaces that engine.
QJSValue RptEngine::scriptEvalValue(const QString &formula, RptBandObject *band)
{
    // Printing and highlighting conditions come back for every record with the same text.
    const bool constant = isConstantFormula(formula);
    if (constant) {
        const auto it = m_constantFormulas.constFind(formula);
        if (it != m_constantFormulas.constEnd())
            return it.value();
    }
    RptScriptEngine *engine = evalEngine();
    // Makes the band's grouping settings visible to the formula as globals. Constant formulas
    // cannot name them, so looking in the cache first loses nothing.
    if (band) {
        engine->globalObject().setProperty(QStringLiteral("showInGroup"), band->showInGroup);
        engine->globalObject().setProperty(QStringLiteral("groupLevel"), band->groupLevel);
    }
    const QJSValue value = engine->evaluateScript(formula);
    // Objects, errors among them, are bound to the engine that made them and would not survive in
    // the cache.
    if (constant && !value.isError() && !value.isObject()) {
        // Conditions with record values put in can give a new text for each record, so the cache
        // is emptied once it holds more than 10,000 entries.
        if (m_constantFormulas.size() > 10000)
            m_constantFormulas.clear();
        m_constantFormulas.insert(formula, detachedValue(value));
    }
    return value;
}

// A failed formula gives the error's text as its result; a caller that must tell it from a normal
// value passes isError.
QString RptEngine::scriptEval(const QString &formula, RptBandObject *band, bool *isError)
{
    const QJSValue v = scriptEvalValue(formula, band);
    if (isError)
        *isError = v.isError();
    return v.toString();
}

// Placeholders are answered for the current record and are not collected for the aggregates.
QString RptEngine::evaluateExpression(const QString &formula, RptBandObject *band)
{
    return scriptEval(scriptLiteralSubstitute(formula, false), band);
}

// Cuts a field's text, with its variables already expanded, into parts that fieldText evaluates in
// order. "Sum: [A] <1+2> pcs" gives the literal "Sum: ", placeholder A, a space, the formula "1+2"
// and the literal " pcs". With noScript, text in angle brackets stays literal, though placeholders
// in it are still found.
QList<RptEngine::TextPart> RptEngine::splitFieldText(const QString &input, bool noScript)
{
    QString text = input;
    // Comparison signs inside if conditions must not read as expression brackets.
    if (text.contains(QLatin1String("if"))) {
        static const QRegularExpression ifRe(QStringLiteral("(if\\s*)\\((.*?)\\)"),
                                             QRegularExpression::DotMatchesEverythingOption |
                                                 QRegularExpression::MultilineOption);
        int pos = 0;
        while (true) {
            const auto m = ifRe.match(text, pos);
            if (!m.hasMatch())
                break;
            const QString whole = m.captured(0);
            QString safe = whole;
            // "if (3 < 5)" becomes "if (3 &lt-; 5)" until restoreProtected undoes it.
            safe.replace(QLatin1Char('<'), QStringLiteral("&lt-;")).replace(QLatin1Char('>'), QStringLiteral("&gt+;"));
            if (safe != whole)
                text.replace(whole, safe);
            // Moves on just past the "if" and its spaces, not past the whole match, so an "if"
            // nested inside the condition is found as well. The position grows on each round,
            // which ends the loop.
            pos = m.capturedStart(0) + m.capturedLength(1);
        }
    }

    // The template text is split into literal and expression parts before any value is put in.
    QStringList parts;
    {
        QString cur;
        bool inExpr = false;
        for (QChar ch : std::as_const(text)) {
            if (ch == QLatin1Char('<')) {
                if (!cur.isEmpty())
                    parts << cur;
                cur = ch;
                // Inside a formula, square brackets no longer split the text; its placeholders
                // stay in it and are replaced as script literals when it is evaluated.
                inExpr = true;
            } else if (ch == QLatin1Char('>')) {
                cur += ch;
                parts << cur;
                cur.clear();
                inExpr = false;
            } else if (!inExpr && ch == QLatin1Char('[')) {
                if (!cur.isEmpty())
                    parts << cur;
                cur = ch;
            } else if (!inExpr && ch == QLatin1Char(']')) {
                cur += ch;
                parts << cur;
                cur.clear();
            } else {
                cur += ch;
            }
        }
        // Text after an unclosed "<" ends up here as one part; having no ">", it is treated as
        // literal below.
        if (!cur.isEmpty())
            parts << cur;
    }

    QList<TextPart> out;
    for (const QString &part : std::as_const(parts)) {
        if (!noScript && part.contains(QLatin1Char('<')) && part.contains(QLatin1Char('>'))) {
            QString formula = part;
            // The outer angle brackets go first and the protected comparison signs come back
            // afterwards; in the other order the comparisons would be deleted as well.
            formula.remove(QLatin1Char('<')).remove(QLatin1Char('>'));
            restoreProtected(formula);
            out.append(TextPart{TextPart::Formula, formula, QString()});
            continue;
        }
        QString literal = part;
        restoreProtected(literal);
        if (!literal.contains(QLatin1Char('['))) {
            out.append(TextPart{TextPart::Literal, literal, QString()});
            continue;
        }
        // A literal part can still hold placeholders, for instance after an unclosed "<", so the
        // text before, between and after them is kept piece by piece. Brackets that start with a
        // digit, as in "[12]", match nothing and stay text.
        int last = 0;
        auto it = placeholderRe().globalMatch(literal);
        while (it.hasNext()) {
            const auto m = it.next();
            if (m.capturedStart(0) > last)
                out.append(TextPart{TextPart::Literal, literal.mid(last, m.capturedStart(0) - last), QString()});
            const QString placeholder = m.captured(0);
            out.append(TextPart{TextPart::Placeholder, placeholder,
                                QString(placeholder).remove(QLatin1Char('[')).remove(QLatin1Char(']'))});
            last = m.capturedEnd(0);
        }
        if (last < literal.size())
            out.append(TextPart{TextPart::Literal, literal.mid(last), QString()});
    }
    return out;
}

// Builds the text of a field for the current record. Values are added after the split, so a "<" or
// "[" inside a value is printed and not evaluated. With collect set, the placeholder values are
// also stored for the aggregates.
QString RptEngine::fieldText(RptBandObject *band, const QString &value, bool noScript, bool collect,
                             const QString &format)
{
    QList<TextPart> parts;
    if (!value.contains(QLatin1Char('<'))) {
        // No variables and no formulas: the parts depend on the text alone.
        auto it = m_textParts.constFind(value);
        if (it == m_textParts.constEnd()) {
            if (m_textParts.size() > 10000)
                m_textParts.clear();
            // Neither format nor noScript belongs in the key: format matters here for "<Date>"
            // alone and noScript for parts in angle brackets, and neither occurs in a text without
            // "<".
            it = m_textParts.insert(value, splitFieldText(expandVariables(value, format), noScript));
        }
        parts = it.value();
    } else {
        parts = splitFieldText(expandVariables(value, format), noScript);
    }

    QString result;
    for (const TextPart &part : std::as_const(parts)) {
        switch (part.kind) {
        case TextPart::Formula:
            result += Rpt::formatNumber(scriptEval(scriptLiteralSubstitute(part.text, collect), band), format);
            break;
        case TextPart::Literal:
            result += part.text;
            break;
        case TextPart::Placeholder: {
            const QString v = placeholderValueOf(part.name, m_recNo);
            // The value is stored before any number format is applied, so aggregate() can read it
            // as a number.
            if (collect)
                addAggregate(part.name, v);
            result += v;
            break;
        }
        }
    }
    return Rpt::formatNumber(result, format);
}

void RptEngine::collectAggregateValues(RptBandObject *band)
{
    if (!band)
        return;
    for (RptFieldObject *f : std::as_const(band->fieldList)) {
        if (f->fieldType != Rpt::Text || !isFieldPrintable(f))
            continue;
        // Run for its side effect of storing the values; the text itself is dropped.
        fieldText(band, f->value, false, true, QString());
    }
}

// A setting of at most one character is a plain switch: "1" prints, "0" or an empty setting does
// not. Anything longer is a condition, evaluated with the current record's values.
bool RptEngine::isFieldPrintable(RptFieldObject *field)
{
    const QString &p = field->printing;
    if (p.size() < 2)
        return p.toInt() != 0;
    return scriptEvalValue(scriptLiteralSubstitute(p, false), nullptr).toBool();
}

// The highlighting text is a condition followed by rules, separated by semicolons. For "[Qty] >
// 5;bold=?1:0" and Qty = 7 the bold aspect evaluates "7 > 5?1:0" and returns 1. With no
// highlighting text the field's own font and default colours answer.
QVariant RptEngine::highlightValue(RptFieldObject *field, HighlightAspect aspect)
{
    const QString &h = field->highlighting;
    if (h.isEmpty()) {
        switch (aspect) {
        case Bold: return field->font.weight() > QFont::Medium;
        case Italic: return field->font.style() != QFont::StyleNormal;
        case Underline: return field->font.underline();
        case Strikeout: return field->font.strikeOut();
        case FontColor: return colorText(field->defaultFontColor);
        case BackgroundColor: return colorText(field->defaultBackgroundColor);
        }
        return QVariant();
    }
    // A colour without a rule falls back to the field's default and needs no script run.
    if (aspect == BackgroundColor && !h.contains(QLatin1String("backgroundColor")))
        return colorText(field->defaultBackgroundColor);
    if (aspect == FontColor && !h.contains(QLatin1String("fontColor")))
        return colorText(field->defaultFontColor);
    // The order must follow the HighlightAspect values, which serve as the index.
    static const char *keywords[] = {"bold", "italic", "underline", "strikeout", "fontColor", "backgroundColor"};
    const QString keyword = QString::fromLatin1(keywords[aspect]);
    const QStringList parts = h.split(QLatin1Char(';'));
    const QString condition = expandVariables(parts.value(0), QString());
    for (int i = 1; i < parts.size(); ++i) {
        const QString rule = parts.at(i);
        if (rule.isEmpty() || !rule.contains(keyword))
            continue;
        QString tail = rule;
        tail.remove(keyword + QLatin1Char('='));
        if (aspect == FontColor || aspect == BackgroundColor) {
            // A colour rule names just the colour for a true condition, so the quotes and the
            // other branch are added here: "?#ff0000" becomes "?'#ff0000':'" followed by the
            // default colour and a closing quote. Position 1 is the place right after the question
            // mark.
            if (!tail.isEmpty())
                tail.insert(1, QLatin1Char('\''));
            const QColor def = aspect == FontColor ? field->defaultFontColor : field->defaultBackgroundColor;
            const QString formula = scriptLiteralSubstitute(condition + tail, false) + QStringLiteral("':'") +
                                    colorText(def) + QLatin1Char('\'');
            return scriptEvalValue(formula, nullptr).toString();
        }
        const QJSValue v = scriptEvalValue(scriptLiteralSubstitute(condition + tail, false), nullptr);
        // A rule that fails to evaluate leaves the style off.
        if (v.isError())
            return 0;
        return v.toInt();
    }
    return QVariant();
}

// Computes one aggregate over the collected values of a name: 0 sum, 1 average, 2 count, 3
// maximum, 4 minimum. It covers the records of the open group if groupLevel is 0 to 2, that group
// has records and showInGroup is set; otherwise it covers all collected values of that name.
QVariant RptEngine::aggregate(int kind, const QString &rawName, int groupLevel, bool showInGroup) const
{
    QString name = rawName;
    name.remove(QLatin1Char('\''));
    const QList<int> *group = (groupLevel >= 0 && groupLevel <= 2) ? &m_groupRecords[groupLevel] : nullptr;
    const bool inGroup = group && !group->isEmpty() && showInGroup;
    double sum = 0, max = 0, min = 0;
    int count = 0;
    auto take = [&](double v) {
        // The first value sets both limits; starting from 0, the maximum of -3 and -8 would come
        // out as 0.
        if (count == 0) {
            max = min = v;
        } else {
            max = qMax(max, v);
            min = qMin(min, v);
        }
        sum += v;
        ++count;
    };
    for (const AggregateValue &av : m_aggregates) {
        if (av.name != name)
            continue;
        const QString text = av.value.toString();
        if (inGroup) {
            // A record listed several times in the group is taken as many times.
            const int times = int(group->count(av.recordNo));
            for (int i = 0; i < times; ++i)
                take(text.toDouble());
        } else if (!text.isEmpty()) {
            take(text.toDouble());
        }
    }
    // Returning here also keeps the average from dividing by zero.
    if (count == 0)
        return kind == 2 ? QVariant(0) : QVariant(0.0);
    switch (kind) {
    case 0: return sum;
    case 1: return sum / count;
    case 2: return count;
    case 3: return max;
    case 4: return min;
    default: return 0.0;
    }
}
