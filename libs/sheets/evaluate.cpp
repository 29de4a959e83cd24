// A small evaluator for the formulas exports write, so the files carry their results.
#include "sheets_p.h"

#include <cmath>
#include <set>
#include <tuple>

namespace sheets {
namespace detail {

namespace {

using Value = FormulaValue;

// Finite results leave the type at the FormulaValue default, which numbers() must see as
// CELLTYPE_NUMBER. An infinite or NaN result turns into #NUM! here, so callers need not test for
// overflow themselves.
Value num(double v)
{
    Value r;
    r.known = true;
    r.num = v;
    if (!std::isfinite(v)) {
        r.type = CELLTYPE_ERROR;
        r.text = QStringLiteral("#NUM!");
    }
    return r;
}
Value str(const QString& s)
{
    Value r;
    r.known = true;
    r.type = CELLTYPE_STRING;
    r.text = s;
    return r;
}
Value boolean(bool b)
{
    Value r;
    r.known = true;
    r.type = CELLTYPE_BOOLEAN;
    r.num = b ? 1 : 0;
    return r;
}
Value error(const QString& e)
{
    Value r;
    r.known = true;
    r.type = CELLTYPE_ERROR;
    r.text = e;
    return r;
}
// Unknown means that no result can be given, which differs from an error value such as #DIV/0!,
// itself a valid result. It relies on a default FormulaValue having known set to false.
Value unknown()
{
    return Value();
}

// Recursive evaluator: cell() parses a formula, eval() walks its tree, and a reference in that
// tree leads back to cell(). Results are not cached, so a formula cell referenced twice is
// computed twice.
class Evaluator
{
public:
    Evaluator(const Book& book, const QDateTime& now) : m_book(book), m_now(now) {}

    // Needs a non-null sheet. Constants are returned directly; formulas are parsed and evaluated
    // afresh, whatever result the cell already stores.
    Value cell(const Sheet* s, int row, int col)
    {
        const Cell* c = s->cell(row, col);
        if (!c)
            return num(0);  // an empty cell counts as 0 (or "" for text operations)
        if (c->formula.isEmpty()) {
            switch (c->type) {
            case CELLTYPE_NUMBER:
                return num(c->num);
            case CELLTYPE_STRING:
                return str(c->text);
            case CELLTYPE_BOOLEAN:
                return boolean(c->num != 0);
            case CELLTYPE_ERROR:
                return error(c->text.isEmpty() ? QStringLiteral("#N/A") : c->text);
            default:
                return num(0);
            }
        }
        // The sheet is part of the key because the same row and column can be in use on two sheets
        // at once.
        const auto key = std::make_tuple(s, row, col);
        // m_active holds the cells on the current path, not those already visited. So =A1+A1 is no
        // cycle, while A1 referring to B1 and B1 back to A1 is. Up to 201 formula cells can be
        // nested; the next one gives unknown.
        if (m_active.count(key) || m_active.size() > 200)
            return unknown();  // circular or too deep
        FNode node;
        QString err;
        if (!parseFormula(c->formula, &node, &err))
            return unknown();
        // Inserted after parsing, so a parse failure has nothing to undo. A return added between
        // insert and erase would make later uses of this cell look circular.
        m_active.insert(key);
        const Value v = eval(s, node);
        m_active.erase(key);
        return v;
    }

    Value eval(const Sheet* s, const FNode& n)
    {
        switch (n.kind) {
        case FNode::Num:
            return num(n.num);
        case FNode::Str:
            return str(n.text);
        case FNode::Bool:
            return boolean(n.num != 0);
        case FNode::Err:
            return error(n.text);
        // The target sheet is passed on to cell(), so references without a sheet name inside that
        // cell's formula resolve on its own sheet, not on the sheet where evaluation began.
        case FNode::Ref: {
            const Sheet* target = sheetOf(s, n.sheet);
            return target ? cell(target, n.row, n.col) : error(QStringLiteral("#REF!"));
        }
        // A range has no single value here. Function arguments that are ranges are spread out by
        // collect() before they would reach this case.
        case FNode::Area:
            return error(QStringLiteral("#VALUE!"));
        case FNode::Paren:
            return eval(s, n.args[0]);
        case FNode::Missing:
            return num(0);
        case FNode::Unary: {
            const Value v = eval(s, n.args[0]);
            double d;
            // Text that is not a number gives #VALUE!, but an unknown operand is passed on as
            // unknown, so that no made-up result is reported for it.
            if (!toNumber(v, &d))
                return v.known ? error(QStringLiteral("#VALUE!")) : v;
            return num(n.text == QLatin1String("-") ? -d : d);
        }
        case FNode::Percent: {
            const Value v = eval(s, n.args[0]);
            double d;
            if (!toNumber(v, &d))
                return v.known ? error(QStringLiteral("#VALUE!")) : v;
            return num(d / 100.0);
        }
        case FNode::Binary:
            return binary(s, n);
        case FNode::Func:
            return function(s, n);
        }
        return unknown();
    }

private:
    // An empty name means the sheet of the formula itself. Other names are matched without regard
    // to case, and null tells the caller to produce #REF!.
    const Sheet* sheetOf(const Sheet* s, const QString& name)
    {
        if (name.isEmpty())
            return s;
        for (int i = 0; i < m_book.sheetCount(); ++i)
            if (m_book.getSheet(i)->name().compare(name, Qt::CaseInsensitive) == 0)
                return m_book.getSheet(i);
        return nullptr;
    }

    // Returns false for unknown values, errors and text that is no number; *d must not be used
    // then. Empty text counts as 0 and booleans as 1 or 0. Text is read in the C locale, so "1.5"
    // converts and "1,5" does not.
    static bool toNumber(const Value& v, double* d)
    {
        if (!v.known || v.type == CELLTYPE_ERROR)
            return false;
        if (v.type == CELLTYPE_STRING) {
            if (v.text.isEmpty()) {
                *d = 0;
                return true;
            }
            bool ok = false;
            *d = v.text.trimmed().toDouble(&ok);
            return ok;
        }
        *d = v.num;
        return true;
    }

    // Errors and unknown values must be filtered out before this call, since they would be printed
    // as their num field. Fifteen digits hide binary rounding noise: 0.1+0.2 becomes "0.3".
    static QString toText(const Value& v)
    {
        if (v.type == CELLTYPE_STRING)
            return v.text;
        if (v.type == CELLTYPE_BOOLEAN)
            return v.num != 0 ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
        return QString::number(v.num, 'g', 15);
    }

    Value binary(const Sheet* s, const FNode& n)
    {
        const Value a = eval(s, n.args[0]);
        const Value b = eval(s, n.args[1]);
        // Unknown is tested before errors, so an unknown operand on either side wins. If both
        // operands are errors, the left one is the result.
        if (!a.known || !b.known)
            return unknown();
        if (a.type == CELLTYPE_ERROR)
            return a;
        if (b.type == CELLTYPE_ERROR)
            return b;
        const QString& op = n.text;
        if (op == QLatin1String("&"))
            return str(toText(a) + toText(b));
        if (op == QLatin1String("=") || op == QLatin1String("<>") || op == QLatin1String("<") ||
            op == QLatin1String(">") || op == QLatin1String("<=") || op == QLatin1String(">=")) {
            // Reduces a comparison to a sign that the six operators share. Text is not converted
            // here: "5"=5 is FALSE, and "abc">5 is TRUE.
            int cmp;
            if (a.type == CELLTYPE_STRING && b.type == CELLTYPE_STRING)
                cmp = a.text.compare(b.text, Qt::CaseInsensitive);
            else if (a.type == CELLTYPE_STRING)
                cmp = 1;  // text sorts after numbers
            else if (b.type == CELLTYPE_STRING)
                cmp = -1;
            else
                cmp = a.num < b.num ? -1 : (a.num > b.num ? 1 : 0);
            if (op == QLatin1String("="))
                return boolean(cmp == 0);
            if (op == QLatin1String("<>"))
                return boolean(cmp != 0);
            if (op == QLatin1String("<"))
                return boolean(cmp < 0);
            if (op == QLatin1String(">"))
                return boolean(cmp > 0);
            if (op == QLatin1String("<="))
                return boolean(cmp <= 0);
            return boolean(cmp >= 0);
        }
        // Arithmetic, unlike comparison, converts numeric text: "3"+4 gives 7.
        double x, y;
        if (!toNumber(a, &x) || !toNumber(b, &y))
            return error(QStringLiteral("#VALUE!"));
        if (op == QLatin1String("+"))
            return num(x + y);
        if (op == QLatin1String("-"))
            return num(x - y);
        if (op == QLatin1String("*"))
            return num(x * y);
        // Zero is tested first because num() would report the infinite quotient as #NUM! instead
        // of #DIV/0!.
        if (op == QLatin1String("/"))
            return y == 0 ? error(QStringLiteral("#DIV/0!")) : num(x / y);
        if (op == QLatin1String("^"))
            return num(std::pow(x, y));
        return unknown();
    }

    // Values of the arguments, with ranges spread out. Text and empty cells inside ranges
    // are skipped by the numeric functions, as spreadsheets do.
    bool collect(const Sheet* s, const FNode& n, QVector<Value>* out, bool* failed)
    {
        for (const FNode& a : n.args) {
            if (a.kind == FNode::Area) {
                const Sheet* target = sheetOf(s, a.sheet);
                if (!target) {
                    // A missing sheet is an error value rather than a failure, so the call can
                    // still have a known result, #REF!.
                    out->append(error(QStringLiteral("#REF!")));
                    continue;
                }
                // The limit applies to the area of the range, not to its filled cells: 10 columns
                // by 100000 rows just pass, one row more gives unknown. The 64-bit product keeps
                // large ranges from overflowing int.
                if ((qint64(a.row2) - a.row + 1) * (qint64(a.col2) - a.col + 1) > 1000000) {
                    *failed = true;
                    return false;
                }
                const auto& rows = target->cells();
                // The maps are ordered, so lower_bound jumps to the first stored cell and gaps
                // cost nothing. Values come out row by row, which also decides which error in a
                // range is found first.
                for (auto r = rows.lower_bound(a.row); r != rows.end() && r->first <= a.row2; ++r)
                    for (auto c = r->second.lower_bound(a.col); c != r->second.end() && c->first <= a.col2; ++c) {
                        Value v = cell(target, r->first, c->first);
                        if (!v.known) {
                            *failed = true;
                            return false;
                        }
                        // cell() returns 0 for a blank cell, which would distort COUNT, MIN and
                        // AVERAGE: 2, blank, 4 must average 3, not 2. A cell with a formula is
                        // kept even if its stored type is blank.
                        if (c->second.type == CELLTYPE_BLANK && c->second.formula.isEmpty())
                            continue;
                        out->append(v);
                    }
                continue;
            }
            Value v = eval(s, a);
            if (!v.known) {
                *failed = true;
                return false;
            }
            out->append(v);
        }
        return true;
    }

    // Rounds the absolute value and restores the sign, so -2.5 goes to -3 in mode 0. The 1e-9
    // absorbs binary error: 1.005*100 is slightly below 100.5 but still yields 1.01. Negative
    // digits round left of the point: 1234 with -2 gives 1200.
    static double roundTo(double x, int digits, int mode)  // 0 half away from zero, 1 up, -1 down
    {
        const double f = std::pow(10.0, digits);
        const double y = std::fabs(x) * f;
        double r;
        if (mode == 0)
            r = std::floor(y + 0.5 + 1e-9);
        else if (mode > 0)
            r = std::ceil(y - 1e-9);
        else
            r = std::floor(y + 1e-9);
        return std::copysign(r / f, x);
    }

    Value function(const Sheet* s, const FNode& n)
    {
        const QString& f = n.text;
        // IF comes before collect() because collect() evaluates all arguments. This way an error
        // or a circular reference in the branch not taken does not affect the result.
        if (f == QLatin1String("IF")) {
            const Value c = eval(s, n.args[0]);
            double d;
            if (!c.known)
                return c;
            if (c.type == CELLTYPE_ERROR)
                return c;
            if (!toNumber(c, &d))
                return error(QStringLiteral("#VALUE!"));
            if (d != 0)
                return eval(s, n.args[1]);
            return n.args.size() > 2 ? eval(s, n.args[2]) : boolean(false);
        }
        QVector<Value> args;
        bool failed = false;
        // One unknown argument makes the whole call unknown; a total over the remaining values
        // would look valid but be wrong.
        if (!collect(s, n, &args, &failed))
            return unknown();
        // The first error in argument order becomes the result. COUNTA is exempt because it counts
        // errors as filled cells.
        for (const Value& v : args)
            if (v.type == CELLTYPE_ERROR && f != QLatin1String("ISERROR") && f != QLatin1String("COUNTA"))
                return v;
        // Keeps plain numbers; text and booleans are dropped, even text that looks like a number.
        auto numbers = [&]() {
            QVector<double> out;
            for (const Value& v : args)
                if (v.type == CELLTYPE_NUMBER)
                    out << v.num;
            return out;
        };
        // False for an absent argument as well as a non-numeric one, so the callers below cover
        // both with one test.
        auto arg = [&](int i, double* d) { return i < args.size() && toNumber(args[i], d); };
        if (f == QLatin1String("SUM")) {
            double t = 0;
            for (double d : numbers())
                t += d;
            return num(t);
        }
        if (f == QLatin1String("AVERAGE")) {
            const auto v = numbers();
            if (v.isEmpty())
                return error(QStringLiteral("#DIV/0!"));
            double t = 0;
            for (double d : v)
                t += d;
            return num(t / v.size());
        }
        if (f == QLatin1String("MIN") || f == QLatin1String("MAX")) {
            const auto v = numbers();
            if (v.isEmpty())
                return num(0);
            // Starts from a real value, since starting from 0 would give a wrong MIN for
            // all-positive input and a wrong MAX for all-negative input.
            double m = v.first();
            for (double d : v)
                m = f == QLatin1String("MIN") ? std::min(m, d) : std::max(m, d);
            return num(m);
        }
        if (f == QLatin1String("COUNT"))
            return num(numbers().size());
        if (f == QLatin1String("COUNTA"))
            return num(args.size());
        double a = 0, b = 0;
        if (f == QLatin1String("ROUND") || f == QLatin1String("ROUNDUP") || f == QLatin1String("ROUNDDOWN")) {
            if (!arg(0, &a) || !arg(1, &b))
                return error(QStringLiteral("#VALUE!"));
            return num(roundTo(a, int(b), f == QLatin1String("ROUND") ? 0 : (f == QLatin1String("ROUNDUP") ? 1 : -1)));
        }
        if (f == QLatin1String("ABS") || f == QLatin1String("INT") || f == QLatin1String("SIGN") ||
            f == QLatin1String("SQRT")) {
            if (!arg(0, &a))
                return error(QStringLiteral("#VALUE!"));
            if (f == QLatin1String("ABS"))
                return num(std::fabs(a));
            // Rounds towards minus infinity: -2.5 gives -3.
            if (f == QLatin1String("INT"))
                return num(std::floor(a));
            if (f == QLatin1String("SIGN"))
                return num(a > 0 ? 1 : (a < 0 ? -1 : 0));
            return a < 0 ? error(QStringLiteral("#NUM!")) : num(std::sqrt(a));
        }
        if (f == QLatin1String("MOD")) {
            if (!arg(0, &a) || !arg(1, &b))
                return error(QStringLiteral("#VALUE!"));
            if (b == 0)
                return error(QStringLiteral("#DIV/0!"));
            // The result takes the sign of the divisor, unlike fmod: MOD(-7,3) is -7 - 3*(-3) = 2,
            // and MOD(7,-3) is -2.
            return num(a - b * std::floor(a / b));
        }
        if (f == QLatin1String("AND") || f == QLatin1String("OR")) {
            bool all = true, any = false;
            for (const Value& v : args) {
                double d;
                // Text is skipped, even numeric text, instead of causing an error.
                if (v.type == CELLTYPE_STRING || !toNumber(v, &d))
                    continue;
                all = all && d != 0;
                any = any || d != 0;
            }
            return boolean(f == QLatin1String("AND") ? all : any);
        }
        if (f == QLatin1String("NOT")) {
            if (!arg(0, &a))
                return error(QStringLiteral("#VALUE!"));
            return boolean(a == 0);
        }
        if (f == QLatin1String("NA"))
            return error(QStringLiteral("#N/A"));
        if (f == QLatin1String("TRUE") || f == QLatin1String("FALSE"))
            return boolean(f == QLatin1String("TRUE"));
        if (f == QLatin1String("CONCATENATE")) {
            QString t;
            for (const Value& v : args)
                t += toText(v);
            return str(t);
        }
        if (f == QLatin1String("LEN"))
            return num(args.isEmpty() ? 0 : toText(args[0]).size());
        if (f == QLatin1String("UPPER") || f == QLatin1String("LOWER") || f == QLatin1String("TRIM")) {
            const QString t = args.isEmpty() ? QString() : toText(args[0]);
            if (f == QLatin1String("UPPER"))
                return str(t.toUpper());
            if (f == QLatin1String("LOWER"))
                return str(t.toLower());
            // simplified() also reduces inner runs of whitespace to one space, which trimmed()
            // would leave alone.
            return str(t.simplified());
        }
        if (f == QLatin1String("LEFT") || f == QLatin1String("RIGHT")) {
            const QString t = args.isEmpty() ? QString() : toText(args[0]);
            double k = 1;
            if (args.size() > 1 && !arg(1, &k))
                return error(QStringLiteral("#VALUE!"));
            // Must be caught here, because QString::left and right return the whole string for a
            // negative count. A count beyond the length also returns the whole string, which is
            // wanted.
            if (k < 0)
                return error(QStringLiteral("#VALUE!"));
            return str(f == QLatin1String("LEFT") ? t.left(int(k)) : t.right(int(k)));
        }
        if (f == QLatin1String("MID")) {
            // Positions count from 1, so MID("budget",2,3) calls mid(1,3) and gives "udg". Once
            // argument 1 is known to exist, args[0] can be read below.
            if (!arg(1, &a) || !arg(2, &b) || a < 1 || b < 0)
                return error(QStringLiteral("#VALUE!"));
            return str(toText(args[0]).mid(int(a) - 1, int(b)));
        }
        if (const Value v = dateFunction(f, args); v.known)
            return v;
        return unknown();  // lookup and other functions: left to the spreadsheet program
    }

    // Dates are serial day numbers counted from 30 December 1899, times fractions of a day.
    static QDate dateBase() { return QDate(1899, 12, 30); }

    // Returns unknown for names it does not handle, which lets function() fall through. The
    // current time comes from m_now, so TODAY and NOW agree across all cells reached in one
    // evaluation.
    Value dateFunction(const QString& f, const QVector<Value>& args) const
    {
        static const QStringList names = {"TODAY", "NOW", "DATE", "TIME", "YEAR", "MONTH", "DAY", "HOUR", "MINUTE", "SECOND"};
        if (!names.contains(f))
            return unknown();
        const int secondsToday = m_now.time().msecsSinceStartOfDay() / 1000;
        if (f == QLatin1String("TODAY"))
            return num(double(dateBase().daysTo(m_now.date())));
        if (f == QLatin1String("NOW"))
            return num(double(dateBase().daysTo(m_now.date())) + secondsToday / 86400.0);
        double a[3] = {0, 0, 0};
        for (int i = 0; i < args.size() && i < 3; ++i)
            if (!toNumber(args[i], &a[i]))
                return error(QStringLiteral("#VALUE!"));
        if (f == QLatin1String("DATE")) {
            int year = int(a[0]);
            // Years 0 to 1899 are offsets from 1900: 124 means 2024.
            if (year >= 0 && year < 1900)
                year += 1900;
            // Adding to 1 January lets months and days outside their range roll over:
            // DATE(2024,14,1) is 1 February 2025 and DATE(2024,3,0) is 29 February 2024. Months go
            // first, from day 1, so addMonths never has to shorten the day.
            const QDate d = QDate(year, 1, 1).addMonths(int(a[1]) - 1).addDays(qint64(a[2]) - 1);
            const qint64 serial = dateBase().daysTo(d);
            return d.isValid() && serial >= 1 ? num(double(serial)) : error(QStringLiteral("#NUM!"));
        }
        if (f == QLatin1String("TIME")) {
            // Whole days are dropped: TIME(25,30,0) is 1.0625 and yields 0.0625, or 1:30. Negative
            // parts are fine while the total is not negative: TIME(1,-30,0) is 0:30.
            const double t = (std::floor(a[0]) * 3600 + std::floor(a[1]) * 60 + std::floor(a[2])) / 86400.0;
            return t < 0 ? error(QStringLiteral("#NUM!")) : num(t - std::floor(t));
        }
        if (args.size() != 1 || a[0] < 0)
            return args.size() == 1 ? error(QStringLiteral("#NUM!")) : unknown();
        const QDate d = dateBase().addDays(qint64(std::floor(a[0])));
        // Rounds to the nearest second because day fractions are rarely exact; truncating could
        // turn 8:00 into 7:59:59. The modulo keeps a value rounded up to 86400 within the 0 to 23
        // hour range.
        const int seconds = int(std::lround((a[0] - std::floor(a[0])) * 86400.0)) % 86400;
        if (f == QLatin1String("YEAR"))
            return num(d.year());
        if (f == QLatin1String("MONTH"))
            return num(d.month());
        if (f == QLatin1String("DAY"))
            return num(d.day());
        if (f == QLatin1String("HOUR"))
            return num(seconds / 3600);
        // For 12:34:56 seconds is 45296; 45296/60 is 754, and 754 % 60 gives 34.
        if (f == QLatin1String("MINUTE"))
            return num(seconds / 60 % 60);
        if (f == QLatin1String("SECOND"))
            return num(seconds % 60);
        return unknown();
    }

    // Held by reference, so the book must outlive the evaluator.
    const Book& m_book;
    const QDateTime m_now;
    std::set<std::tuple<const Sheet*, int, int>> m_active;
};

}  // namespace

namespace {
// Searches the whole tree, including IF branches that evaluation would skip. Cells the formula
// refers to are not followed.
bool callsVolatile(const FNode& n)
{
    if (n.kind == FNode::Func && (n.text == QLatin1String("TODAY") || n.text == QLatin1String("NOW")))
        return true;
    for (const FNode& a : n.args)
        if (callsVolatile(a))
            return true;
    return false;
}
}  // namespace

bool isVolatileFormula(const QString& formula)
{
    if (!formula.contains(QLatin1String("TODAY"), Qt::CaseInsensitive) &&
        !formula.contains(QLatin1String("NOW"), Qt::CaseInsensitive))
        return false;  // the common case, without parsing
    // The text search can match inside a string or a longer name, such as "KNOWN", so the parsed
    // tree decides. A formula that cannot be parsed counts as not volatile.
    FNode node;
    QString error;
    return parseFormula(formula, &node, &error) && callsVolatile(node);
}

// Each call uses a new Evaluator and so starts with an empty m_active. Callers must check known
// before using the result, and sheet must not be null.
FormulaValue evaluateCell(const Book& book, const Sheet* sheet, int row, int col, const QDateTime& now)
{
    Evaluator e(book, now);
    return e.cell(sheet, row, col);
}

}  // namespace detail
}  // namespace sheets

