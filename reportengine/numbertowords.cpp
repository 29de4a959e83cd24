/*
 * Writes numbers out in words for eight languages; numberToWords() picks the function by language
 * code and falls back to English. English, German, Italian and French work recursively: they split
 * off the largest scale (hundred, thousand, million, billion), word its count and then the
 * remainder. Spanish, Ukrainian, Turkish and Arabic walk through groups of three digits instead,
 * and the last three of these also add a fraction. Apart from the Arabic converter, which keeps
 * the split number in its fields, the functions share no state beyond constant tables and the
 * small helpers at the top.
 */
#include "numbertowords.h"

#include <QHash>
#include <QMap>
#include <cmath>
#include <limits>

namespace {

// Truncation to a signed 32-bit integer that wraps instead of being undefined for huge values.
qint32 trunc32(double v)
{
    // Converting NaN or an infinity to an integer is undefined, so both count as 0.
    if (!std::isfinite(v))
        return 0;
    double t = std::trunc(v);
    // The limit lies just below 2^63 (about 9.223e18), which keeps the conversion to 64 bits
    // defined.
    if (t >= 9.2e18 || t <= -9.2e18)
        return 0;
    // The step through 64 bits keeps the low 32 bits: 3000000000 becomes -1294967296 and
    // 4294967297 becomes 1.
    return static_cast<qint32>(static_cast<qint64>(t));
}

// The same guards without the narrowing, so 3000000000 stays as it is.
qint64 trunc64(double v)
{
    if (!std::isfinite(v))
        return 0;
    double t = std::trunc(v);
    if (t >= 9.2e18 || t <= -9.2e18)
        return 0;
    return static_cast<qint64>(t);
}

// Exact integer power; p of 0 or less gives 1, and 18 is the largest exponent that fits.
qint64 pow10(int p)
{
    qint64 r = 1;
    while (p-- > 0)
        r *= 10;
    return r;
}

// Largest scale not above the number, walking the scale exponents in ascending order.
int scaleExponent(double n, const QList<int> &exponents)
{
    // The smallest scale is also the answer for a number below it, so callers handle numbers under
    // 100 before they ask.
    int used = exponents.first();
    for (int p : exponents) {
        // For 12345 the quotients by 100 and 1000 are 123 and 12, the one by a million is 0, so
        // the walk ends with 3. Stopping at the first zero needs ascending exponents; the callers
        // pass the keys of a QMap, which come sorted.
        if (std::floor(n / double(pow10(p))) == 0)
            break;
        used = p;
    }
    return used;
}

// An unknown key gives an empty string instead of an error.
QString lookup(const QHash<qint64, QString> &table, qint64 key)
{
    auto it = table.constFind(key);
    return it == table.constEnd() ? QString() : it.value();
}

} // namespace

// Calls itself for the count in front of the scale and for the remainder: 12345 becomes "twelve
// thousand" and "three hundred forty-five".
QString englishNumberWords(double n)
{
    // Filled once, at the first call, and only read afterwards.
    static const QHash<qint64, QString> words = [] {
        QHash<qint64, QString> w;
        const char *small[] = {"zero", "one", "two", "three", "four", "five", "six",
                               "seven", "eight", "nine", "ten", "eleven", "twelve", "thirteen",
                               "fourteen", "fifteen", "sixteen", "seventeen", "eighteen",
                               "nineteen", "twenty"};
        for (int i = 0; i <= 20; ++i)
            w.insert(i, QString::fromLatin1(small[i]));
        const char *tens[] = {"thirty", "forty", "fifty", "sixty", "seventy", "eighty", "ninety"};
        // Starts at 30, as twenty is the last entry of the other list.
        for (int i = 0; i < 7; ++i)
            w.insert((i + 3) * 10, QString::fromLatin1(tens[i]));
        return w;
    }();
    static const QMap<int, QString> scales = {{2, QStringLiteral("hundred")},
                                              {3, QStringLiteral("thousand")},
                                              {6, QStringLiteral("million")},
                                              {9, QStringLiteral("billion")}};
    // Negative numbers have no wording here and give an empty string.
    if (n < 0)
        return QString();
    // The fraction is dropped: 20.9 is "twenty".
    if (n < 21)
        return lookup(words, qint64(std::floor(n)));
    // 42.7 gives floor(4.27) * 10 = 40 and the unit 2, so "forty-two"; a round ten gets no hyphen.
    if (n < 100) {
        QString s = lookup(words, qint64(std::floor(n / 10)) * 10);
        int u = trunc32(n) % 10;
        if (u > 0)
            s += QLatin1Char('-') + lookup(words, u);
        return s;
    }
    int p = scaleExponent(n, scales.keys());
    double count = std::floor(n / double(pow10(p)));
    QString s = englishNumberWords(count) + QLatin1Char(' ') + scales.value(p);
    qint32 rem = qint32(qint64(trunc32(n)) % pow10(p));
    // Without this check 2000 would end in "zero".
    if (rem > 0)
        s += QLatin1Char(' ') + englishNumberWords(rem);
    return s;
}

// The flag inner marks a part of a longer word: 1 on its own is "eins", but inside a compound it
// is "ein", as in "einhundert". The recursive calls therefore pass true.
QString germanNumberWords(double number, bool inner)
{
    static const QHash<qint64, QString> words = [] {
        QHash<qint64, QString> w;
        const char *small[] = {"null", "ein", "zwei", "drei", "vier", "fünf", "sechs", "sieben",
                               "acht", "neun", "zehn", "elf", "zwölf", "dreizehn", "vierzehn",
                               "fünfzehn", "sechzehn", "siebzehn", "achtzehn", "neunzehn",
                               "zwanzig"};
        for (int i = 0; i <= 20; ++i)
            w.insert(i, QString::fromUtf8(small[i]));
        const char *tens[] = {"dreissig", "vierzig", "fünfzig", "sechszig", "siebzig", "achtzig",
                              "neunzig"};
        for (int i = 0; i < 7; ++i)
            w.insert((i + 3) * 10, QString::fromUtf8(tens[i]));
        return w;
    }();
    static const QMap<int, QString> scales = {{2, QStringLiteral("hundert")},
                                              {3, QStringLiteral("tausend")},
                                              {6, QStringLiteral("millionen")},
                                              {9, QStringLiteral("milliarden")}};
    // Cut to a whole number first, so everything below is integer arithmetic and the fraction
    // never reaches the words.
    const qint64 n = trunc64(number);
    if (n == 1 && !inner)
        return QStringLiteral("eins");
    if (n < 0)
        return QString();
    if (n < 21)
        return lookup(words, n);
    if (n < 100) {
        // The unit goes in front of the ten: 42 is "zwei" + "und" + "vierzig".
        QString tens = lookup(words, (n / 10) * 10);
        if (n % 10 > 0)
            return germanNumberWords(double(n % 10), true) + QStringLiteral("und") + tens;
        return tens;
    }
    int p = scaleExponent(double(n), scales.keys());
    QString scale = scales.value(p);
    // The singular scale brings its own e, which completes "ein" to "einemillion"; from two
    // million on the plural follows the count.
    if (p == 6 && n < 2000000)
        scale = QStringLiteral("emillion");
    if (p == 9 && n < 2000000000LL)
        scale = QStringLiteral("emilliarde");
    // 1234 gives "ein" + "tausend", and the remainder 234 adds "zweihundertvierunddreissig".
    QString s = germanNumberWords(double(n / pow10(p)), true) + scale;
    qint64 rem = n % pow10(p);
    if (rem > 0)
        s += germanNumberWords(double(rem), true);
    return s;
}

QString italianNumberWords(double n)
{
    static const QHash<qint64, QString> words = [] {
        QHash<qint64, QString> w;
        const char *small[] = {"zero", "uno", "due", "tre", "quattro", "cinque", "sei", "sette",
                               "otto", "nove", "dieci", "undici", "dodici", "tredici",
                               "quattordici", "quindici", "sedici", "diciasette", "diciotto",
                               "diciannove", "venti"};
        for (int i = 0; i <= 20; ++i)
            w.insert(i, QString::fromLatin1(small[i]));
        const char *tens[] = {"trenta", "quaranta", "cinquanta", "sessanta", "settanta",
                              "ottanta", "novanta"};
        for (int i = 0; i < 7; ++i)
            w.insert((i + 3) * 10, QString::fromLatin1(tens[i]));
        return w;
    }();
    // The blanks belong to the words: thousands are joined to their count, while millions and
    // billions stand apart.
    static const QMap<int, QString> scales = {{2, QStringLiteral("cento")},
                                              {3, QStringLiteral("mila ")},
                                              {6, QStringLiteral(" milioni ")},
                                              {9, QStringLiteral(" miliardi ")}};
    // Negative numbers end here with an empty string, and so does a fraction below 21. Larger
    // numbers lose their fraction instead.
    if (n < 21) {
        if (n < 0 || n != std::floor(n))
            return QString();
        return lookup(words, qint64(n));
    }
    const qint64 whole = trunc64(n);
    if (n < 100) {
        QString tens = lookup(words, qint64(std::floor(n / 10)) * 10);
        int u = int(whole % 10);
        if (u > 0) {
            // The ten loses its last vowel before uno and otto: 21 is "ventuno" and 28 "ventotto",
            // but 42 stays "quarantadue".
            if (u == 1 || u == 8)
                tens.chop(1);
            tens += italianNumberWords(u);
        }
        return tens;
    }
    int p = scaleExponent(n, scales.keys());
    QString scale = scales.value(p);
    // A single thousand, million or billion has a form of its own that already contains the one.
    if (p == 3 && n < 2000)
        scale = QStringLiteral("mille");
    else if (p == 6 && n < 2000000)
        scale = QStringLiteral("un milione ");
    else if (p == 9 && n < 2000000000.0)
        scale = QStringLiteral("un miliardo ");
    qint64 c = qint64(std::floor(n / double(pow10(p))));
    // A count of 1 is therefore not worded: 100 is "cento" and 1000 "mille", while 2500 gives
    // "due" + "mila " + "cinquecento".
    QString s = (c == 1 ? QString() : italianNumberWords(double(c))) + scale;
    qint64 rem = whole % pow10(p);
    if (rem > 0)
        s += italianNumberWords(double(rem));
    return s;
}

// Declared ahead because frenchPart() and frenchWords() call each other.
static QString frenchWords(qint32 n, FrenchVariant variant);

// Words the part after a ten, a hundred or a larger scale, where a bare 1 is joined with "et": 21
// is "vingt-et-un".
static QString frenchPart(qint32 n, FrenchVariant variant)
{
    if (n == 1)
        return QStringLiteral("et-un");
    return frenchWords(n, variant);
}

static QString frenchWords(qint32 n, FrenchVariant variant)
{
    static const char *small[] = {"zéro", "un", "deux", "trois", "quatre", "cinq", "six",
                                  "sept", "huit", "neuf", "dix", "onze", "douze", "treize",
                                  "quatorze", "quinze", "seize", "dix-sept", "dix-huit",
                                  "dix-neuf"};
    // Built anew at each call, since the entries from 70 on depend on the variant.
    QMap<int, QString> tens = {{20, QStringLiteral("vingt")},
                               {30, QStringLiteral("trente")},
                               {40, QStringLiteral("quarante")},
                               {50, QStringLiteral("cinquante")},
                               {60, QStringLiteral("soixante")}};
    if (variant == FrenchFrance) {
        tens[70] = QStringLiteral("soixante-dix");
        tens[80] = QStringLiteral("quatre-vingt");
        tens[90] = QStringLiteral("quatre-vingt-dix");
    } else if (variant == FrenchBelgium) {
        tens[70] = QStringLiteral("septante");
        tens[80] = QStringLiteral("quatre-vingt");
        tens[90] = QStringLiteral("nonante");
    } else {
        tens[70] = QStringLiteral("septante");
        tens[80] = QStringLiteral("huitante");
        tens[90] = QStringLiteral("nonante");
    }
    const QChar dash = QLatin1Char('-');
    if (n < 0)
        return QString();
    if (n < 20)
        return QString::fromUtf8(small[n]);
    if (n < 100) {
        if (variant == FrenchFrance) {
            // The seventies count on from sixty: 75 is "soixante" + words for 15,
            // "soixante-quinze".
            if (n >= 70 && n <= 79)
                return QStringLiteral("soixante") + dash + frenchWords(n - 60, variant);
            // The s is written only when nothing follows: 80 has it, 83 is "quatre-vingt-trois".
            if (n == 80)
                return QStringLiteral("quatre-vingts");
            // The nineties count on from eighty in the same way: 95 is "quatre-vingt-quinze".
            if (n >= 90)
                return QStringLiteral("quatre-vingt") + dash + frenchWords(n - 80, variant);
        } else if (variant == FrenchBelgium && n == 80) {
            // Belgium shares this form of 80. The Swiss "huitante" takes no s and comes straight
            // from the table.
            return QStringLiteral("quatre-vingts");
        }
        QString s = tens.value((n / 10) * 10);
        if (n % 10 != 0)
            s += dash + frenchPart(n % 10, variant);
        return s;
    }
    if (n < 1000) {
        qint32 c = n / 100, r = n % 100;
        // One hundred is never counted: 142 is "cent-quarante-deux".
        if (c == 1)
            return r ? QStringLiteral("cent") + dash + frenchPart(r, variant) : QStringLiteral("cent");
        // The plural s again depends on the end of the number: 300 is "trois-cents", 342
        // "trois-cent-quarante-deux".
        if (r == 0)
            return frenchWords(c, variant) + QStringLiteral("-cents");
        return frenchWords(c, variant) + QStringLiteral("-cent-") + frenchPart(r, variant);
    }
    // At least 1000 here, so thousand is the starting point. For 12345678 the quotient by a
    // million is 12 and the one by 10^9 is 0, which leaves p at 6.
    int p = 3;
    for (int q : {6, 9})
        if (n / qint32(pow10(q)) != 0)
            p = q;
    qint32 k = n / qint32(pow10(p));
    QString s;
    // A single thousand is plain "mille", whereas million and milliard keep their "un".
    if (p == 3)
        s = k == 1 ? QStringLiteral("mille") : frenchWords(k, variant) + QStringLiteral("-mille");
    else if (p == 6)
        s = k == 1 ? QStringLiteral("un-million") : frenchWords(k, variant) + QStringLiteral("-millions");
    else
        s = k == 1 ? QStringLiteral("un-milliard") : frenchWords(k, variant) + QStringLiteral("-milliards");
    qint64 r = qint64(n) % pow10(p);
    // The remainder is smaller than the scale, at most 10^9, and so fits back into 32 bits.
    if (r > 0)
        s += dash + frenchPart(qint32(r), variant);
    return s;
}

QString frenchNumberWords(qint32 number, FrenchVariant variant)
{
    return frenchWords(number, variant);
}

// Words one group without its scale name. position counts from the highest of five groups, digits
// must hold exactly three digits, and value is the same group as a number.
static QString spanishGroupWords(int position, const QString &digits, int value)
{
    static const char *units[] = {"cero ", "uno ", "dos ", "tres ", "cuatro ", "cinco ",
                                  "seis ", "siete ", "ocho ", "nueve ", "diez ", "once ",
                                  "doce ", "trece ", "catorce ", "quince ", "diez y seis ",
                                  "diez y siete ", "diez y ocho ", "diez y nueve "};
    static const char *tens[] = {"", "", "veinte ", "treinta ", "cuarenta ", "cincuenta ",
                                 "sesenta ", "setenta ", "ochenta ", "noventa "};
    // Position 3 is the thousands: 1000 is "mil", not "un mil", so the group adds nothing and the
    // caller appends the scale.
    if (position == 3 && value == 1)
        return QString();
    const int h = digits.at(0).digitValue();
    const int t = digits.at(1).digitValue();
    const int u = digits.at(2).digitValue();
    QString s;
    if (h == 1) {
        // "cien" is used for exactly 100, "ciento" as soon as something follows.
        if (value == 100)
            return QStringLiteral("cien ");
        s += QStringLiteral("ciento ");
    } else if (h > 1) {
        s += QString::fromLatin1(units[h]) + QStringLiteral("cientos ");
    }
    // 10 to 19 are single entries of the units table, so the unit must not be added again.
    if (t == 1)
        return s + QString::fromLatin1(units[10 + u]);
    if (t > 1) {
        s += QString::fromLatin1(tens[t]);
        if (u != 0)
            s += QStringLiteral("y ");
    }
    // Before a scale name the one is shortened: 21000 ends in "un mil", while 21 ends in "uno".
    if (u == 1)
        s += position <= 3 ? QStringLiteral("un ") : QStringLiteral("uno ");
    else if (u > 1)
        s += QString::fromLatin1(units[u]);
    return s;
}

QString spanishNumberWords(double number)
{
    const qint32 w = trunc32(number);
    // All groups of a zero would be skipped and leave an empty text.
    if (w == 0)
        return QStringLiteral("cero ");
    // Padding to 15 digits gives five full groups: 1234567 becomes 000 000 001 234 567, and the
    // third group is worded as "un millón".
    const QString text = QString::number(w).rightJustified(15, QLatin1Char('0'));
    static const char *one[] = {"billón ", "millardo ", "millón ", "mil ", ""};
    static const char *many[] = {"billónes ", "millardos ", "millones ", "mil ", ""};
    QString s;
    for (int pos = 0; pos < 5; ++pos) {
        const QString g = text.mid(pos * 3, 3);
        if (g == QLatin1String("000"))
            continue;
        bool ok = false;
        int v = g.toInt(&ok);
        if (!ok)
            continue;
        s += spanishGroupWords(pos, g, v);
        s += QString::fromUtf8(v == 1 ? one[pos] : many[pos]);
    }
    return s;
}

QString ukrainianNumberWords(double number)
{
    // Masculine and feminine units differ for one and two; the first two groups, units and
    // thousands, take the feminine ones: 2000 is "дві тисячі".
    static const QStringList unitsM = {"", "один ", "два ", "три ", "чотири ", "п'ять ",
                                       "шість ", "сім ", "вісім ", "дев'ять "};
    static const QStringList unitsF = {"", "одна ", "дві ", "три ", "чотири ", "п'ять ",
                                       "шість ", "сім ", "вісім ", "дев'ять "};
    static const QStringList teens = {"десять ", "одинадцять ", "дванадцять ", "тринадцять ",
                                      "чотирнадцять ", "п'ятнадцять ", "шістнадцять ",
                                      "сімнадцять ", "вісімнадцять ", "дев'ятнадцять "};
    static const QStringList tens = {"", "", "двадцять ", "тридцять ", "сорок ", "п'ятдесят ",
                                     "шістдесят ", "сімдесят ", "вісімдесят ", "дев'яносто "};
    static const QStringList hundreds = {"", "сто ", "двісти ", "триста ", "чотириста ",
                                         "п'ятсот ", "шістсот ", "сімсот ", "вісімсот ",
                                         "дев'ятсот "};
    // Indexed by the group, counted from 1, so the first row is only a filler. The columns are the
    // forms after one, after two to four, and after the rest. The row of the lowest group holds
    // just a separator, whose comma is removed at the end.
    static const QList<QStringList> forms = {
        {"", "", ""},
        {", ", ", ", ", "},
        {"тисяча ", "тисячі ", "тисяч "},
        {"мілльон ", "мильони ", "мільонів "},
        {"мілліард ", "мільярди ", "мільярдів "},
    };
    const qint32 t = trunc32(number * 1000);
    const qint32 w = trunc32(number);
    // Puts the whole part and the hundredths, rounded half up, into one number. 12.375 gives (375
    // + 120000 + 5) / 10 = 12038: 12 in front, 38 in the last three digits.
    qint32 n = qint32((qint64(t % 1000) + qint64(w) * 10000 + 5) / 10);
    const int g0 = n % 1000;
    // Two digits in any case, so 5 hundredths read "05".
    QString result = QString::number(qAbs(g0 / 10) % 10) + QString::number(qAbs(g0 % 10)) + QLatin1Char(' ');
    n /= 1000;
    // Goes from the lowest group upwards, which is why each group is put in front of the text so
    // far.
    for (int k = 1; k <= 4; ++k) {
        const int g = n % 1000;
        n /= 1000;
        QString words;
        if (g == 0) {
            if (k == 1) {
                // The zero is named only when no higher group follows. An empty group in between
                // adds no words, except that the lowest one keeps its separator.
                if (n == 0) {
                    result = QStringLiteral("ноль ") + forms[1][2] + result;
                    break;
                }
                words = forms[1][2];
            }
        } else {
            const int h = qAbs(g / 100) % 10, td = qAbs(g / 10) % 10, u = qAbs(g) % 10;
            words += hundreds[h];
            // 10 to 19 are one word and replace both the ten and the unit.
            if (td == 1) {
                words += teens[u];
            } else {
                words += tens[td];
                words += (k <= 2 ? unitsF : unitsM)[u];
            }
            // 21 takes the first form and 22 the second, but 11 and 12 go with the rest because of
            // the ten.
            int form = 2;
            if (td != 1 && u == 1)
                form = 0;
            else if (td != 1 && u >= 2 && u <= 4)
                form = 1;
            QString f = forms[k][form];
            if (f.isEmpty())
                f = forms[k][2];
            words += f;
        }
        result = words + result;
        if (n == 0)
            break;
    }
    return result.remove(QLatin1Char(','));
}

// Builds the text from the last digit to the first and puts each word in front. Zero digits add
// nothing, so the number 0 gives an empty text.
QString turkishNumberWords(qint32 n)
{
    const QStringList ones = {"", "BİR", "İKİ", "ÜÇ", "DÖRT", "BEŞ", "ALTI", "YEDİ", "SEKİZ", "DOKUZ"};
    const QStringList tens = {"", "ON", "YİRMİ", "OTUZ", "KIRK", "ELLİ", "ALTMIŞ", "YETMİŞ", "SEKSEN", "DOKSAN"};
    const QStringList hundreds = {"", "YÜZ", "İKİYÜZ", "ÜÇYÜZ", "DÖRTYÜZ", "BEŞYÜZ", "ALTIYÜZ",
                                  "YEDİYÜZ", "SEKİZYÜZ", "DOKUZYÜZ"};
    const QStringList scales = {"BİN", "MİLYON", "MİLYAR", "TRİLYON", "KATRİLYON", "KENTİLYON",
                                "SEKSTİLYON", "SEPTİLYON", "OKTİLYON", "NONİLYON", "DESİLYON"};
    QString digits = QString::number(n);
    // The sign is dropped as a character, which also works for the smallest 32-bit number, where a
    // negation would overflow.
    digits.remove(QLatin1Char('-'));
    QString text;
    const int len = digits.size();
    for (int i = 0; i < len; ++i) {
        const int d = digits.at(len - 1 - i).digitValue();
        const int place = i % 3, group = i / 3;
        // The scale name goes in before the digits of its group and so ends up behind them. A
        // group of zeros gets none: 1000000 must not contain "BİN".
        if (place == 0 && group > 0 && group - 1 < scales.size()) {
            bool nonZero = false;
            for (int j = 3 * group; j <= qMin(3 * group + 2, len - 1); ++j)
                nonZero = nonZero || digits.at(len - 1 - j) != QLatin1Char('0');
            if (nonZero)
                text.prepend(scales.at(group - 1));
        }
        const QStringList &table = place == 0 ? ones : place == 1 ? tens : hundreds;
        // For 12345 the result is "ONİKİBİNÜÇYÜZKIRKBEŞ".
        text.prepend(table.at(d));
    }
    // One thousand is plain "BİN", so the leading "BİR" is cut off for 1000 to 1999. 21000 starts
    // differently and keeps it.
    if (text.startsWith(QStringLiteral("BİRBİN")))
        text = text.mid(3);
    return text;
}

QString turkishAmountWords(double number)
{
    const qint32 w = trunc32(number);
    // Two decimals as text: 12.5 leaves "0.50", the digits after the point give 50, and the result
    // is "ONİKİ#TL#ELLİ#KRŞ".
    const QString fraction = QString::number(number - w, 'f', 2);
    const int k = fraction.mid(fraction.lastIndexOf(QLatin1Char('.')) + 1).toInt();
    // Without hundredths the second part is left out altogether.
    if (k <= 0)
        return turkishNumberWords(w) + QStringLiteral("#TL#");
    return turkishNumberWords(w) + QStringLiteral("#TL#") + turkishNumberWords(k) + QStringLiteral("#KRŞ");
}

QString arabicNumberWords(double number)
{
    NumberToArabicWord converter(number);
    return converter.toWords();
}

// The codes are compared exactly, including case.
QString numberToWords(double number, const QString &language)
{
    if (language == QLatin1String("UKR"))
        return ukrainianNumberWords(number);
    if (language == QLatin1String("GER"))
        return germanNumberWords(number, false);
    if (language == QLatin1String("ENG"))
        return englishNumberWords(number);
    if (language == QLatin1String("ESP"))
        return spanishNumberWords(number);
    // The French functions take a 32-bit integer, so the fraction is cut off here.
    if (language == QLatin1String("FR_FR"))
        return frenchNumberWords(trunc32(number), FrenchFrance);
    if (language == QLatin1String("FR_BE"))
        return frenchNumberWords(trunc32(number), FrenchBelgium);
    if (language == QLatin1String("FR_CH"))
        return frenchNumberWords(trunc32(number), FrenchSwitzerland);
    if (language == QLatin1String("ITA"))
        return italianNumberWords(number);
    if (language == QLatin1String("AR"))
        return arabicNumberWords(number);
    if (language == QLatin1String("TR"))
        return turkishAmountWords(number);
    // Any other code, including an empty one, gets English.
    return englishNumberWords(number);
}

NumberToArabicWord::NumberToArabicWord(double number)
    : m_number(number)
{
    // The index is the number itself, from 0 (empty) to 19.
    m_ones = QStringList{"", "واحد", "اثنان", "ثلاثة", "أربعة", "خمسة", "ستة", "سبعة",
                         "ثمانية", "تسعة", "عشرة", "أحد عشر", "اثنا عشر", "ثلاثة عشر",
                         "أربعة عشر", "خمسة عشر", "ستة عشر", "سبعة عشر", "ثمانية عشر",
                         "تسعة عشر"};
    // Starts at twenty, so the index is the ten minus 2.
    m_tens = QStringList{"عشرون", "ثلاثون", "أربعون", "خمسون", "ستون", "سبعون", "ثمانون", "تسعون"};
    m_hundreds = QStringList{"", "مائة", "مئتان", "ثلاثمائة", "أربعمائة", "خمسمائة", "ستمائة",
                             "سبعمائة", "ثمانمائة", "تسعمائة"};
    // This list and the ones below are indexed by scale: 0 for hundred, 1 for thousand, 2 for
    // million and so on.
    m_dualNominative = QStringList{"مئتان", "ألفان", "مليونان", "ملياران", "تريليونان",
                                   "كوادريليونان", "كوينتليونان", "سكستيليونان"};
    m_dualConstruct = QStringList{"مئتان", "ألفا", "مليونا", "مليارا", "تريليونا",
                                  "كوادريليونا", "كوينتليونا", "سكستيليونا"};
    m_singular = QStringList{"مائة", "ألف", "مليون", "مليار", "تريليون", "كوادريليون",
                             "كوينتليون", "سكستيليون"};
    m_accusative = QStringList{"", "ألفاً", "مليوناً", "ملياراً", "تريليوناً", "كوادريليوناً",
                               "كوينتليوناً", "سكستيليوناً"};
    m_plural = QStringList{"", "آلاف", "ملايين", "مليارات", "تريليونات", "كوادريليونات",
                           "كوينتليونات", "سكستيليونات"};
    // Fills the integer part and the fraction digits, which toWords() and groupWords() rely on.
    splitNumber();
}

NumberToArabicWord::~NumberToArabicWord() = default;

void NumberToArabicWord::splitNumber()
{
    // Zero for negative numbers, which keeps them out of the unsigned field.
    m_integerPart = m_number > 0 ? quint64(trunc64(m_number)) : 0;
    const QStringList pieces = QString::number(m_number, 'g', 6).split(QLatin1Char('.'));
    m_fractionDigits = 0;
    if (pieces.size() >= 2) {
        // Large numbers are printed with an exponent: 1234567 gives "1.23457e+06", and the piece
        // after the point is no number. It then counts as no fraction. A plain 12.25 gives 25.
        bool ok = false;
        quint64 v = pieces.at(1).toULongLong(&ok, 10);
        m_fractionDigits = ok ? v : 0;
    }
}

QString NumberToArabicWord::onesWord(int index) const
{
    return index >= 0 && index < m_ones.size() ? m_ones.at(index) : QString();
}

// Reading outside a list gives an empty string, so a number beyond the last scale cannot crash.
static QString listAt(const QStringList &list, int k)
{
    return k >= 0 && k < list.size() ? list.at(k) : QString();
}

// Words a group a of 0 to 999. k is its scale, or -1 for the fraction, and higher is what remains
// of the number above the group.
QString NumberToArabicWord::groupWords(int a, int k, qint64 higher) const
{
    static const QString joiner = QStringLiteral(" و ");
    const int h = a / 100, e = a % 100;
    QString out;
    if (h > 0) {
        if (h == 2 && e == 0)
            return listAt(m_dualConstruct, 0);
        out = listAt(m_hundreds, h);
    }
    if (e < 1)
        return out;
    if (e <= 19) {
        // Two of a scale are one dual word that includes the scale. The construct form is used
        // when the whole number is exactly that, as for 2000; 2500 gets the nominative.
        if (e == 2 && h == 0 && k >= 1) {
            static const QList<quint64> exact = {2000ULL, 2000000ULL, 2000000000ULL,
                                                 2000000000000ULL, 2000000000000000ULL,
                                                 2000000000000000000ULL};
            return exact.contains(m_integerPart) ? listAt(m_dualConstruct, k)
                                                 : listAt(m_dualNominative, k);
        }
        if (!out.isEmpty())
            out += joiner;
        // One of a scale is just the scale name in the singular, so toWords() must not add the
        // name again.
        if (e == 1 && k >= 1)
            return out + listAt(m_singular, k);
        if (!((e == 1 || e == 2) && (k == -1 || k == 0) && higher == 0 && h == 0))
            out += onesWord(e);
        return out;
    }
    const int u = e % 10;
    // The unit comes before the ten: 42 is the word for two, the joiner, and the word for forty.
    if (u != 0) {
        if (!out.isEmpty())
            out += joiner;
        out += onesWord(u);
    }
    if (!out.isEmpty())
        out += joiner;
    out += listAt(m_tens, e / 10 - 2);
    return out;
}

QString NumberToArabicWord::toWords() const
{
    if (m_number == 0)
        return QStringLiteral("صفر");
    if (m_number == 1)
        return QStringLiteral("واحد");
    if (m_number == 2)
        return QStringLiteral("اثنان");
    const QString fractionText = groupWords(int(m_fractionDigits % 1000), -1, 0);
    QString result;
    if (m_number >= 1) {
        double m = m_number;
        int k = 0;
        // Takes the groups from the lowest up: 2500 first gives 500 with k = 0, then 2 with k = 1,
        // and each result goes in front of the previous one.
        do {
            const int v = int(qint64(trunc32(m)) % 1000);
            m = m / 1000;
            const qint64 higher = trunc64(std::floor(m));
            const QString words = groupWords(qAbs(v), k, higher);
            if (!words.isEmpty()) {
                if (k >= 1) {
                    // The lower groups already worded are joined to this one by the conjunction.
                    if (!result.isEmpty())
                        result = QStringLiteral("و") + QLatin1Char(' ') + result;
                    // For these values groupWords() has already put the scale into its words.
                    if (!(v == 2 || v % 100 == 1)) {
                        // The noun follows the count: plural for 3 to 10, as in 5000. Otherwise it
                        // is the accusative when lower groups follow, as in 12500, and the
                        // singular when none do, as in 12000.
                        if (v >= 3 && v <= 10)
                            result = listAt(m_plural, k) + QLatin1Char(' ') + result;
                        else if (!result.isEmpty())
                            result = listAt(m_accusative, k) + QLatin1Char(' ') + result;
                        else
                            result = listAt(m_singular, k) + QLatin1Char(' ') + result;
                    }
                }
                result = words + QLatin1Char(' ') + result;
            }
            ++k;
        } while (m >= 1);
    }
    // The fraction is read as a number of its own behind the joiner.
    if (m_fractionDigits != 0)
        result += QStringLiteral(" و ") + fractionText;
    return result;
}
