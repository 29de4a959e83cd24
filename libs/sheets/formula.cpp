// Formula parser: turns formula text into a tree the writers serialise.
#include "sheets_p.h"

#include <QRegularExpression>

namespace sheets {
namespace detail {

namespace {

// Formula text is turned into an FNode tree by a recursive-descent parser, and formulaText turns
// such a tree back into text. parseFormula sets up one Parser per formula and enters at the
// loosest-binding level, parseComparison; each level calls the next tighter one down to
// parsePrimary, which calls parseComparison again for parentheses and arguments. All levels share
// one text, one read position and one error, and a false result must be passed up at once. This
// table decides which function names parse and how many arguments they take.
const FunctionInfo kFunctions[] = {
    {"COUNT", 0, 0, 30, true},      {"IF", 1, 2, 3, false},
    {"ISNA", 2, 1, 1, false},       {"ISERROR", 3, 1, 1, false},
    {"SUM", 4, 0, 30, true},        {"AVERAGE", 5, 1, 30, true},
    {"MIN", 6, 1, 30, true},        {"MAX", 7, 1, 30, true},
    {"ROW", 8, 0, 1, true},         {"COLUMN", 9, 0, 1, true},
    {"NA", 10, 0, 0, false},        {"SQRT", 20, 1, 1, false},
    {"ABS", 24, 1, 1, false},       {"INT", 25, 1, 1, false},
    {"SIGN", 26, 1, 1, false},      {"ROUND", 27, 2, 2, false},
    {"MID", 31, 3, 3, false},       {"LEN", 32, 1, 1, false},
    {"VALUE", 33, 1, 1, false},     {"TRUE", 34, 0, 0, false},
    {"FALSE", 35, 0, 0, false},     {"AND", 36, 1, 30, true},
    {"OR", 37, 1, 30, true},        {"NOT", 38, 1, 1, false},
    {"MOD", 39, 2, 2, false},       {"TEXT", 48, 2, 2, false},
    {"DATE", 65, 3, 3, false},      {"TIME", 66, 3, 3, false},
    {"DAY", 67, 1, 1, false},       {"MONTH", 68, 1, 1, false},
    {"YEAR", 69, 1, 1, false},      {"HOUR", 71, 1, 1, false},
    {"MINUTE", 72, 1, 1, false},    {"SECOND", 73, 1, 1, false},
    {"NOW", 74, 0, 0, false},       {"LOWER", 112, 1, 1, false},
    {"UPPER", 113, 1, 1, false},    {"LEFT", 115, 1, 2, false},
    {"RIGHT", 116, 1, 2, false},    {"TRIM", 118, 1, 1, false},
    {"COUNTA", 169, 0, 30, true},   {"ROUNDUP", 212, 2, 2, false},
    {"ROUNDDOWN", 213, 2, 2, false},{"TODAY", 221, 0, 0, false},
    {"CONCATENATE", 336, 1, 30, false}, {"SUMIF", 345, 2, 3, true},
    {"COUNTIF", 346, 2, 2, true},
};

struct Parser
{
    QString s;
    // Index of the next unread character. It moves forward only, apart from one step back in
    // parsePrimary that reads a word again as a reference.
    int pos = 0;
    QString error;

    void skipSpace()
    {
        while (pos < s.size() && s[pos].isSpace())
            ++pos;
    }
    bool peek(QChar c)
    {
        skipSpace();
        return pos < s.size() && s[pos] == c;
    }
    // Consumes the token only on a match, so callers can try alternatives in turn. Skipped spaces
    // stay skipped even when the result is false. After a match pos is just behind the token.
    bool accept(const QString& t)
    {
        skipSpace();
        if (s.mid(pos, t.size()) == t) {
            pos += t.size();
            return true;
        }
        return false;
    }
    // Returns false so that callers can write "return fail(...)". The first message wins, because
    // it is the one nearest the cause; the position counts from 1.
    bool fail(const QString& message)
    {
        if (error.isEmpty())
            error = QStringLiteral("%1 at position %2").arg(message).arg(pos + 1);
        return false;
    }

    // comparison < concat < additive < multiplicative < power < unary < percent < primary
    bool parseComparison(FNode* out)
    {
        if (!parseConcat(out))
            return false;
        for (;;) {
            QString op;
            // Two-character operators must be tried first. If "<" came before "<=", the text
            // "A1<=2" would lose its "<" and leave "=2" as an operand, which no level can parse.
            for (const char* o : {"<>", "<=", ">=", "=", "<", ">"})
                if (accept(QLatin1String(o))) {
                    op = QLatin1String(o);
                    break;
                }
            if (op.isEmpty())
                return true;
            FNode rhs;
            if (!parseConcat(&rhs))
                return false;
            FNode n;
            n.kind = FNode::Binary;
            n.text = op;
            // The tree built so far is copied in as the left operand before it is overwritten,
            // which makes operators of one level group from the left: "10-3-2" becomes (10-3)-2.
            // The levels below use the same pattern.
            n.args = {*out, rhs};
            *out = n;
        }
    }
    bool parseConcat(FNode* out)
    {
        if (!parseAdditive(out))
            return false;
        while (accept(QStringLiteral("&"))) {
            FNode rhs;
            if (!parseAdditive(&rhs))
                return false;
            FNode n;
            n.kind = FNode::Binary;
            n.text = QStringLiteral("&");
            n.args = {*out, rhs};
            *out = n;
        }
        return true;
    }
    bool parseAdditive(FNode* out)
    {
        if (!parseMultiplicative(out))
            return false;
        for (;;) {
            QString op;
            if (accept(QStringLiteral("+")))
                op = QStringLiteral("+");
            else if (accept(QStringLiteral("-")))
                op = QStringLiteral("-");
            else
                return true;
            FNode rhs;
            if (!parseMultiplicative(&rhs))
                return false;
            FNode n;
            n.kind = FNode::Binary;
            n.text = op;
            n.args = {*out, rhs};
            *out = n;
        }
    }
    bool parseMultiplicative(FNode* out)
    {
        if (!parsePower(out))
            return false;
        for (;;) {
            QString op;
            if (accept(QStringLiteral("*")))
                op = QStringLiteral("*");
            else if (accept(QStringLiteral("/")))
                op = QStringLiteral("/");
            else
                return true;
            FNode rhs;
            if (!parsePower(&rhs))
                return false;
            FNode n;
            n.kind = FNode::Binary;
            n.text = op;
            n.args = {*out, rhs};
            *out = n;
        }
    }
    // Powers also group from the left, so "2^3^2" is (2^3)^2 = 64. Both operands come from
    // parseUnary, so a sign binds tighter than the power and "-2^2" is (-2)^2.
    bool parsePower(FNode* out)
    {
        if (!parseUnary(out))
            return false;
        while (accept(QStringLiteral("^"))) {
            FNode rhs;
            if (!parseUnary(&rhs))
                return false;
            FNode n;
            n.kind = FNode::Binary;
            n.text = QStringLiteral("^");
            n.args = {*out, rhs};
            *out = n;
        }
        return true;
    }
    bool parseUnary(FNode* out)
    {
        if (accept(QStringLiteral("-")) || accept(QStringLiteral("+"))) {
            // accept has just consumed a one-character sign, so it lies directly before pos,
            // whatever spaces came before it.
            const QString op = s.mid(pos - 1, 1);
            FNode inner;
            // The recursion lets signs stack, as in "--A1". The percent loop runs in the innermost
            // call, so "-5%" is the negation of 5%.
            if (!parseUnary(&inner))
                return false;
            FNode n;
            n.kind = FNode::Unary;
            n.text = op;
            n.args = {inner};
            *out = n;
            return true;
        }
        if (!parsePrimary(out))
            return false;
        // Each further sign wraps the node once more, so "50%%" becomes a Percent inside a
        // Percent.
        while (accept(QStringLiteral("%"))) {
            FNode n;
            n.kind = FNode::Percent;
            n.args = {*out};
            *out = n;
        }
        return true;
    }

    // Matches the whole word, one to three letters and one to seven digits with an optional "$"
    // before each. The outputs are written only on success, with zero-based row and column.
    static bool parseCellRef(const QString& t, int* row, int* col, bool* rowAbs, bool* colAbs)
    {
        static const QRegularExpression re(QStringLiteral("^(\\$?)([A-Za-z]{1,3})(\\$?)([0-9]{1,7})$"));
        const auto m = re.match(t);
        if (!m.hasMatch())
            return false;
        int c = 0;
        // Letters are base-26 digits running from 1 to 26, without a zero: "AB" gives 1 * 26 + 2 =
        // 28, stored as column 27.
        for (QChar ch : m.captured(2).toUpper())
            c = c * 26 + (ch.unicode() - 'A' + 1);
        const int r = m.captured(4).toInt();
        // These are the limits Book gives for XLSX, with "XFD" = 16384 as the last column. The
        // parser does not know the book's kind, so the smaller XLS limits are not applied here.
        if (r < 1 || r > 1048576 || c > 16384)
            return false;
        *col = c - 1;
        *row = r - 1;
        *colAbs = !m.captured(1).isEmpty();
        *rowAbs = !m.captured(3).isEmpty();
        return true;
    }

    // Takes in "$" and "." so that "$B$3" or a dotted name comes back as one word. It stops at
    // ":", "!" and "(", which the callers test next. The result is empty if no such character
    // follows.
    QString readWord()
    {
        skipSpace();
        const int start = pos;
        while (pos < s.size() && (s[pos].isLetterOrNumber() || s[pos] == '_' || s[pos] == '.' ||
                                  s[pos] == '$'))
            ++pos;
        return s.mid(start, pos - start);
    }

    // Reads one cell or a cell range; the sheet name, empty for none, applies to both corners. A
    // word that is not a cell address fails here, so defined names are not accepted.
    bool parseReference(const QString& sheet, FNode* out)
    {
        const QString first = readWord();
        FNode n;
        n.sheet = sheet;
        if (!parseCellRef(first, &n.row, &n.col, &n.rowAbs, &n.colAbs))
            return fail(QStringLiteral("bad cell reference \"%1\"").arg(first));
        n.kind = FNode::Ref;
        if (accept(QStringLiteral(":"))) {
            const QString second = readWord();
            if (!parseCellRef(second, &n.row2, &n.col2, &n.row2Abs, &n.col2Abs))
                return fail(QStringLiteral("bad cell reference \"%1\"").arg(second));
            n.kind = FNode::Area;
            // Rows and columns are ordered separately so that the first corner is the top left
            // one. Each "$" flag moves with its coordinate: "$B5:A2" is stored as A2:$B5.
            if (n.row2 < n.row) {
                std::swap(n.row, n.row2);
                std::swap(n.rowAbs, n.row2Abs);
            }
            if (n.col2 < n.col) {
                std::swap(n.col, n.col2);
                std::swap(n.colAbs, n.col2Abs);
            }
        }
        *out = n;
        return true;
    }

    bool parsePrimary(FNode* out)
    {
        skipSpace();
        if (pos >= s.size())
            return fail(QStringLiteral("unexpected end"));
        const QChar c = s[pos];
        if (c == '(') {
            ++pos;
            FNode inner;
            if (!parseComparison(&inner))
                return false;
            if (!accept(QStringLiteral(")")))
                return fail(QStringLiteral("missing \")\""));
            FNode n;
            // Parentheses keep a node of their own, because formulaText adds none by itself and
            // relies on these to preserve the grouping.
            n.kind = FNode::Paren;
            n.args = {inner};
            *out = n;
            return true;
        }
        if (c == '"') {
            ++pos;
            QString text;
            for (;;) {
                if (pos >= s.size())
                    return fail(QStringLiteral("unterminated text"));
                if (s[pos] == '"') {
                    // A doubled quote stands for one quote inside the text, so it must be checked
                    // before a quote is taken as the end.
                    if (pos + 1 < s.size() && s[pos + 1] == '"') {
                        text += '"';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                text += s[pos++];
            }
            // The limit applies to the text after doubled quotes are reduced, counted in QString's
            // 16-bit units.
            if (text.size() > 255)
                return fail(QStringLiteral("text longer than 255 characters"));
            // Only the fields this kind needs are set; the others keep what the caller's node
            // held. The same goes for numbers, errors and booleans.
            out->kind = FNode::Str;
            out->text = text;
            return true;
        }
        if (c.isDigit() || c == '.') {
            static const QRegularExpression re(QStringLiteral("^[0-9]*\\.?[0-9]+([eE][-+]?[0-9]+)?|^[0-9]+\\.?"));
            // The match runs on the rest of the text and takes only the leading number, so
            // "1.5e3+A1" consumes five characters and leaves the "+" to parseAdditive.
            const auto m = re.match(s.mid(pos));
            // A digit followed by ":" is a row range such as 1:3, which is not supported.
            if (!m.hasMatch())
                return fail(QStringLiteral("bad number"));
            bool ok = false;
            const double v = m.captured(0).toDouble(&ok);
            if (!ok)
                return fail(QStringLiteral("bad number"));
            pos += m.capturedLength(0);
            out->kind = FNode::Num;
            out->num = v;
            return true;
        }
        if (c == '#') {
            static const QStringList errors = {"#NULL!", "#DIV/0!", "#VALUE!", "#REF!",
                                               "#NAME?", "#NUM!", "#N/A"};
            // Case is ignored, but the listed upper-case spelling is stored. No entry is a prefix
            // of another, so the order of the list does not matter.
            for (const QString& e : errors)
                if (s.mid(pos, e.size()).toUpper() == e) {
                    pos += e.size();
                    out->kind = FNode::Err;
                    out->text = e;
                    return true;
                }
            return fail(QStringLiteral("unknown error value"));
        }
        if (c == '\'') {
            ++pos;
            QString sheet;
            for (;;) {
                if (pos >= s.size())
                    return fail(QStringLiteral("unterminated sheet name"));
                if (s[pos] == '\'') {
                    if (pos + 1 < s.size() && s[pos + 1] == '\'') {
                        sheet += '\'';
                        pos += 2;
                        continue;
                    }
                    ++pos;
                    break;
                }
                sheet += s[pos++];
            }
            // A quoted name can only be a sheet name here, so the "!" is required.
            if (!accept(QStringLiteral("!")))
                return fail(QStringLiteral("missing \"!\" after the sheet name"));
            return parseReference(sheet, out);
        }
        if (c.isLetter() || c == '$' || c == '_') {
            const int start = pos;
            const QString word = readWord();
            if (word.isEmpty())
                return fail(QStringLiteral("unexpected \"%1\"").arg(c));
            // The parenthesis is tested first, which makes "TRUE()" a function call while a bare
            // "TRUE" becomes a Bool node. peek leaves pos on the "(", and it is consumed only once
            // the name is known.
            if (peek('(')) {
                const QString name = word.toUpper();
                const FunctionInfo* fi = findFunction(name);
                if (!fi)
                    return fail(QStringLiteral("unknown function \"%1\"").arg(word));
                ++pos;
                FNode n;
                n.kind = FNode::Func;
                n.text = name;
                // An immediate ")" means no arguments at all. Without this check, "NOW()" would
                // get one Missing argument and fail the count.
                if (!accept(QStringLiteral(")"))) {
                    for (;;) {
                        FNode arg;
                        skipSpace();
                        // An empty place counts as an argument: "IF(A1,,2)" has three, the middle
                        // one Missing, and "SUM(1,)" has two.
                        if (peek(',') || peek(';') || peek(')')) {
                            arg.kind = FNode::Missing;
                        } else if (!parseComparison(&arg)) {
                            return false;
                        }
                        n.args.append(arg);
                        // Both separators are accepted, even mixed in one call; the tree does not
                        // record which was used.
                        if (accept(QStringLiteral(",")) || accept(QStringLiteral(";")))
                            continue;
                        if (accept(QStringLiteral(")")))
                            break;
                        return fail(QStringLiteral("missing \")\" after the arguments of %1").arg(name));
                    }
                }
                // A negative maximum means no upper limit. Missing arguments are included in the
                // count.
                if (n.args.size() < fi->minArgs || (fi->maxArgs >= 0 && n.args.size() > fi->maxArgs))
                    return fail(QStringLiteral("wrong number of arguments for %1").arg(name));
                *out = n;
                return true;
            }
            // Tested before the boolean words, so a sheet called TRUE can still be used, as in
            // "TRUE!A1".
            if (accept(QStringLiteral("!")))
                return parseReference(word, out);
            const QString upper = word.toUpper();
            if (upper == QLatin1String("TRUE") || upper == QLatin1String("FALSE")) {
                out->kind = FNode::Bool;
                out->num = upper == QLatin1String("TRUE") ? 1 : 0;
                return true;
            }
            // Goes back to the start of the word because parseReference reads it itself, along
            // with a ":" and second corner if they follow.
            pos = start;
            return parseReference(QString(), out);
        }
        return fail(QStringLiteral("unexpected \"%1\"").arg(c));
    }
};

// Fifteen significant digits, the precision spreadsheets work with. Large values switch to an
// exponent, such as "1e+20", which parsePrimary can read back.
QString numberText(double v)
{
    return QString::number(v, 'g', 15);
}

QString refText(int row, int col, bool rowAbs, bool colAbs)
{
    return cellName(row, col, rowAbs, colAbs);
}

// Gives the text to put before a cell address, or nothing for a reference without a sheet. Names
// with spaces, a leading digit or other characters outside the pattern are quoted, with inner
// apostrophes doubled: "It's on" becomes 'It''s on'!.
QString sheetPrefix(const QString& sheet)
{
    if (sheet.isEmpty())
        return QString();
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_.]*$"));
    if (plain.match(sheet).hasMatch())
        return sheet + QLatin1Char('!');
    QString quoted = sheet;
    quoted.replace(QLatin1Char('\''), QStringLiteral("''"));
    return QLatin1Char('\'') + quoted + QStringLiteral("'!");
}

}  // namespace

// The comparison is exact, so the caller must pass the name in upper case. The pointer leads into
// the static table and must not be deleted; null means the function is unknown.
const FunctionInfo* findFunction(const QString& upperName)
{
    for (const FunctionInfo& f : kFunctions)
        if (upperName == QLatin1String(f.name))
            return &f;
    return nullptr;
}

// Both pointers must be valid. The error is written only on failure, and out may then hold part of
// a tree: "1+" leaves the number 1 in it.
bool parseFormula(const QString& formula, FNode* out, QString* error)
{
    Parser p;
    p.s = formula.trimmed();
    // The leading "=" is optional. It is skipped by position and not cut off, so error positions
    // still count it, though not the spaces trimmed before it.
    if (p.s.startsWith(QLatin1Char('=')))
        p.pos = 1;
    p.skipSpace();
    if (p.pos >= p.s.size()) {
        *error = QStringLiteral("empty formula");
        return false;
    }
    if (!p.parseComparison(out)) {
        *error = p.error;
        return false;
    }
    p.skipSpace();
    // The levels stop without an error at the first character they cannot use, so leftovers must
    // be caught here. "=1:3" parses as the number 1, then fails with an unexpected ":" at position
    // 3.
    if (p.pos != p.s.size()) {
        *error = QStringLiteral("unexpected \"%1\" at position %2").arg(p.s.mid(p.pos, 1)).arg(p.pos + 1);
        return false;
    }
    return true;
}

// Rebuilds the text recursively, without the leading "=" and without the original spacing. "= if(
// a1 ; ; 2 )" comes back as "IF(A1,,2)".
QString formulaText(const FNode& n)
{
    switch (n.kind) {
    case FNode::Num:
        return numberText(n.num);
    case FNode::Str: {
        QString t = n.text;
        t.replace(QLatin1Char('"'), QStringLiteral("\"\""));
        return QLatin1Char('"') + t + QLatin1Char('"');
    }
    case FNode::Bool:
        return n.num != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    case FNode::Err:
        return n.text;
    case FNode::Ref:
        return sheetPrefix(n.sheet) + refText(n.row, n.col, n.rowAbs, n.colAbs);
    case FNode::Area:
        return sheetPrefix(n.sheet) + refText(n.row, n.col, n.rowAbs, n.colAbs) +
               QLatin1Char(':') + refText(n.row2, n.col2, n.row2Abs, n.col2Abs);
    case FNode::Func: {
        QStringList args;
        for (const FNode& a : n.args)
            args << formulaText(a);
        return n.text + QLatin1Char('(') + args.join(QLatin1Char(',')) + QLatin1Char(')');
    }
    case FNode::Binary:
        // No parentheses are added for precedence. A tree built by hand needs Paren nodes wherever
        // the grouping differs from the parser's own, or the text will read back as a different
        // formula.
        return formulaText(n.args[0]) + n.text + formulaText(n.args[1]);
    case FNode::Unary:
        return n.text + formulaText(n.args[0]);
    case FNode::Percent:
        return formulaText(n.args[0]) + QLatin1Char('%');
    case FNode::Paren:
        return QLatin1Char('(') + formulaText(n.args[0]) + QLatin1Char(')');
    // Empty text between the joined commas keeps the argument's place, so the call reads back with
    // the same number of arguments.
    case FNode::Missing:
        return QString();
    }
    return QString();
}

}  // namespace detail
}  // namespace sheets
