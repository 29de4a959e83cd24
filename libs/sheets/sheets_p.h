#pragma once
// Internal pieces shared by the model and the file writers and readers.

#include "sheets.h"

#include <QDateTime>
#include <QVector>

namespace sheets {
namespace detail {

// The standard XLS palette, indexes 8 to 63, as 0xRRGGBB.
extern const quint32 kPalette[56];

bool writeXlsx(const Book& book, const QString& file, QString* error);
bool readXlsx(Book& book, const QString& file, QString* error);
bool writeXls(const Book& book, QByteArray* out, QString* error);
bool readXls(Book& book, const QString& file, QString* error);

// Parsed formula.
struct FNode
{
    enum Kind { Num, Str, Bool, Err, Ref, Area, Func, Binary, Unary, Percent, Paren, Missing };
    Kind kind = Num;
    double num = 0.0;
    QString text;   // string value, function name (upper case), operator or error text
    QString sheet;  // sheet of a reference, empty for the formula's own sheet
    int row = 0, col = 0, row2 = 0, col2 = 0;
    bool rowAbs = false, colAbs = false, row2Abs = false, col2Abs = false;
    QVector<FNode> args;
};

// Column widths: the model keeps the characters a person sets; both files store the width with
// the cell padding of the default font (7 pixels a digit and 5 of padding), as office programs do.
double storedColumnWidth(double chars);
double charsFromStoredWidth(double stored);
// Height in points of a row without a height of its own, from the book's default font.
double defaultRowHeight(const Book& book);
// Height in points of `lines` lines of a font of `points` points.
double linesHeight(int points, int lines);
// Width in pixels of a column as office programs draw it (hidden columns 0).
double columnPixels(const Sheet* sheet, int col);
// The height a row is written with: its own height, else the height its content needs (a larger
// font, wrapped lines), else the default. `custom` tells whether it differs from the default.
double rowHeightForWriting(const Book& book, const Sheet* sheet, int row, bool* custom);

bool parseFormula(const QString& formula, FNode* out, QString* error);
// Formula text in the spreadsheet's own syntax (no "=", "," between arguments).
QString formulaText(const FNode& node);

struct FunctionInfo
{
    const char* name;
    int index;    // function number of the binary format
    int minArgs;
    int maxArgs;  // -1: any
    bool refArgs; // takes references (ranges) as arguments
};
const FunctionInfo* findFunction(const QString& upperName);

// Result of a formula as far as it can be worked out here, kept in the file so that
// readers which do not calculate see the value. `known` is false for functions and
// cases this evaluator does not cover.
struct FormulaValue
{
    bool known = false;
    CellType type = CELLTYPE_NUMBER;  // NUMBER, STRING, BOOLEAN or ERROR
    double num = 0.0;
    QString text;  // string value or error text
};
// `now` is the moment the file is written: volatile functions (TODAY, NOW) take their value then.
FormulaValue evaluateCell(const Book& book, const Sheet* sheet, int row, int col, const QDateTime& now);
// True when the formula calls a function whose value changes with time (TODAY, NOW).
bool isVolatileFormula(const QString& formula);

}  // namespace detail
}  // namespace sheets
