/*
 * Checks numberToWords against a table of languages, numbers and exact expected texts. QtTest
 * calls words_data once to fill the table and then words for each row. The expected texts include
 * trailing and double spaces where the function produces them, so these are part of what is
 * checked.
 */
#include "numbertowords.h"

#include <QtTest>

// QtTest pairs the slots by name: words takes its rows from words_data, so both must be renamed
// together.
class TestNumberToWords : public QObject
{
    Q_OBJECT
private slots:
    void words_data();
    void words();
};

void TestNumberToWords::words_data()
{
    // The column order and types must match the values streamed in the row lambda, and the names
    // must match those fetched in words.
    QTest::addColumn<QString>("language");
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("expected");
    const QString sp = QStringLiteral(" ");
    // The tag names the row in the test output, so a failure can be traced to its language and
    // number. Whole numbers passed here are converted to double.
    auto row = [](const char *tag, const char *lang, double n, const QString &e) {
        QTest::newRow(tag) << QString::fromUtf8(lang) << n << e;
    };
    // English, also the fallback for unknown codes.
    row("eng 0", "ENG", 0, "zero");
    // The fraction is cut off, not rounded: 21.5 stays twenty-one.
    row("eng 20.5", "ENG", 20.5, "twenty");
    row("eng 21.5", "ENG", 21.5, "twenty-one");
    row("eng 40", "ENG", 40, "forty");
    row("eng 100", "ENG", 100, "one hundred");
    row("eng 115", "ENG", 115, "one hundred fifteen");
    row("eng 1234", "ENG", 1234, "one thousand two hundred thirty-four");
    row("eng 1000001", "ENG", 1000001, "one million one");
    // The largest signed 32-bit value, which uses the billions, millions and thousands groups at
    // once.
    row("eng max", "ENG", 2147483647, "two billion one hundred forty-seven million four hundred eighty-three "
                                      "thousand six hundred forty-seven");
    // Negative numbers give an empty text, here and in the German rows.
    row("eng negative", "ENG", -5, "");
    // These codes must give English. As unknown codes fall back to English too, the rows do not
    // tell whether the code was recognised or the fallback was used.
    row("lower-case code", "eng", 3, "three");
    row("code with space", "ENG ", 3, "three");
    row("empty code", "", 3, "three");
    // German
    row("ger 1", "GER", 1, "eins");
    // German puts the unit before the ten and shortens "eins" to "ein" inside a word; at the end
    // of a number, as in 101, the full or short form is fixed by the row.
    row("ger 21", "GER", 21, "einundzwanzig");
    row("ger 67", "GER", 67, "siebenundsechszig");
    row("ger 101", "GER", 101, "einhundertein");
    row("ger 1234", "GER", 1234, QString::fromUtf8("eintausendzweihundertvierunddreissig"));
    // Millions and milliards are feminine, so one of them takes "eine", and the plural adds an
    // ending: "zweimillionen". Everything is joined into one word.
    row("ger 1e6", "GER", 1000000, "einemillion");
    row("ger 1.5e6", "GER", 1500000, QString::fromUtf8("einemillionfünfhunderttausend"));
    row("ger 2e6", "GER", 2000000, "zweimillionen");
    row("ger 1e9", "GER", 1000000000, "einemilliarde");
    row("ger negative", "GER", -3, "");
    // Italian
    row("ita 5", "ITA", 5, "cinque");
    // Italian gives an empty text for a number with a fraction, unlike English, which drops the
    // fraction.
    row("ita 5.5", "ITA", 5.5, "");
    // "venti" loses its last vowel before "uno" and "otto" but keeps it in 22.
    row("ita 21", "ITA", 21, "ventuno");
    row("ita 28", "ITA", 28, "ventotto");
    row("ita 22", "ITA", 22, "ventidue");
    row("ita 101", "ITA", 101, "centouno");
    row("ita 1001", "ITA", 1001, "milleuno");
    // From two thousand on, the thousands word is followed by a space, even at the end; 1001 is
    // joined without one.
    row("ita 2000", "ITA", 2000, "duemila ");
    row("ita 2500", "ITA", 2500, "duemila cinquecento");
    row("ita 1e6", "ITA", 1000000, "un milione ");
    row("ita 3e6", "ITA", 3000000, "tre milioni ");
    // French and its variants
    row("fr 1", "FR_FR", 1, "un");
    row("fr 21", "FR_FR", 21, "vingt-et-un");
    row("fr 71", "FR_FR", 71, "soixante-onze");
    // 80 has a final "s" only when nothing follows: compare 81 and 91.
    row("fr 80", "FR_FR", 80, "quatre-vingts");
    row("fr 81", "FR_FR", 81, "quatre-vingt-et-un");
    row("fr 91", "FR_FR", 91, "quatre-vingt-onze");
    row("fr 100", "FR_FR", 100, "cent");
    // "et-un" is expected after hundreds and thousands too, not only after tens.
    row("fr 201", "FR_FR", 201, "deux-cent-et-un");
    row("fr 999", "FR_FR", 999, "neuf-cent-quatre-vingt-dix-neuf");
    row("fr 1000", "FR_FR", 1000, "mille");
    row("fr 1001", "FR_FR", 1001, "mille-et-un");
    row("fr 2000", "FR_FR", 2000, "deux-mille");
    // "cents" keeps its "s" before "mille" here, while the next row has "quatre-cent" because more
    // digits of the same group follow.
    row("fr 2.5e6", "FR_FR", 2500000, "deux-millions-cinq-cents-mille");
    row("fr max", "FR_FR", 2147483647, "deux-milliards-cent-quarante-sept-millions-quatre-cent-quatre-vingt-trois-"
                                       "mille-six-cent-quarante-sept");
    row("fr 12.9", "FR_FR", 12.9, "douze");
    row("fr 0", "FR_FR", 0, QString::fromUtf8("zéro"));
    // The variants differ in the tens: 70 is "septante" for FR_BE, and 80 is "huitante" for FR_CH,
    // while FR_BE keeps "quatre-vingts".
    row("be 71", "FR_BE", 71, "septante-et-un");
    row("be 80", "FR_BE", 80, "quatre-vingts");
    row("ch 80", "FR_CH", 80, "huitante");
    row("ch 91", "FR_CH", 91, "nonante-et-un");
    // Spanish
    row("esp 0", "ESP", 0, "cero ");
    // The Spanish texts end with a space.
    row("esp 20", "ESP", 20, "veinte ");
    row("esp 21", "ESP", 21, "veinte y uno ");
    // Exactly 100 is "cien"; with a remainder it becomes "ciento", as in 101.
    row("esp 100", "ESP", 100, "cien ");
    row("esp 101", "ESP", 101, "ciento uno ");
    row("esp 115", "ESP", 115, "ciento quince ");
    row("esp 200", "ESP", 200, "dos cientos ");
    row("esp 1000", "ESP", 1000, "mil ");
    row("esp 1001", "ESP", 1001, "mil uno ");
    // "uno" is shortened to "un" before "mil", while a plain 1000 has no number word in front.
    row("esp 21000", "ESP", 21000, "veinte y un mil ");
    row("esp 1e6", "ESP", 1000000, QString::fromUtf8("un millón "));
    row("esp 2e6", "ESP", 2000000, "dos millones ");
    row("esp 1e9", "ESP", 1000000000, "un millardo ");
    // Ukrainian
    row("ukr 0", "UKR", 0, QString::fromUtf8("ноль  00 "));
    // Ukrainian appends the hundredths as two digits, also when they are 00. The units 1 and 2 are
    // in the feminine form.
    row("ukr 1", "UKR", 1, QString::fromUtf8("одна  00 "));
    row("ukr 2", "UKR", 2, QString::fromUtf8("дві  00 "));
    row("ukr 11", "UKR", 11, QString::fromUtf8("одинадцять  00 "));
    row("ukr 21.5", "UKR", 21.5, QString::fromUtf8("двадцять одна  50 "));
    row("ukr 123.45", "UKR", 123.45, QString::fromUtf8("сто двадцять три  45 "));
    // The hundredths are rounded: 0.125 gives 13.
    row("ukr 0.125", "UKR", 0.125, QString::fromUtf8("ноль  13 "));
    // The word for thousand changes its form with the number before it, shown by 1, 2 and 5.
    row("ukr 1000", "UKR", 1000, QString::fromUtf8("одна тисяча  00 "));
    row("ukr 2000", "UKR", 2000, QString::fromUtf8("дві тисячі  00 "));
    row("ukr 5000", "UKR", 5000, QString::fromUtf8("п'ять тисяч  00 "));
    row("ukr 1001", "UKR", 1001, QString::fromUtf8("одна тисяча одна  00 "));
    // Turkish
    row("tr 0", "TR", 0, "#TL#");
    // Turkish marks the whole part with #TL# and the hundredths with #KRŞ. A zero part has no
    // words, so 0.05 starts directly with the first mark.
    row("tr 1", "TR", 1, QString::fromUtf8("BİR#TL#"));
    row("tr 12", "TR", 12, QString::fromUtf8("ONİKİ#TL#"));
    row("tr 12.5", "TR", 12.5, QString::fromUtf8("ONİKİ#TL#ELLİ#KRŞ"));
    row("tr 0.05", "TR", 0.05, QString::fromUtf8("#TL#BEŞ#KRŞ"));
    // 12.999 neither moves up to thirteen nor shows hundredths.
    row("tr 12.999", "TR", 12.999, QString::fromUtf8("ONİKİ#TL#"));
    // A single thousand is BİN without BİR; after a million, as in 1001000, BİR is written.
    row("tr 1000", "TR", 1000, QString::fromUtf8("BİN#TL#"));
    row("tr 1001", "TR", 1001, QString::fromUtf8("BİNBİR#TL#"));
    row("tr 2000", "TR", 2000, QString::fromUtf8("İKİBİN#TL#"));
    row("tr 100000", "TR", 100000, QString::fromUtf8("YÜZBİN#TL#"));
    row("tr 1e6", "TR", 1000000, QString::fromUtf8("BİRMİLYON#TL#"));
    row("tr 1001000", "TR", 1001000, QString::fromUtf8("BİRMİLYONBİRBİN#TL#"));
    // Arabic
    row("ar 0", "AR", 0, QString::fromUtf8("صفر"));
    // 1 and 2 end without a space, while 3 and later whole numbers end with one.
    row("ar 1", "AR", 1, QString::fromUtf8("واحد"));
    row("ar 2", "AR", 2, QString::fromUtf8("اثنان"));
    row("ar 3", "AR", 3, QString::fromUtf8("ثلاثة "));
    row("ar 11", "AR", 11, QString::fromUtf8("أحد عشر "));
    // The unit comes before the ten, joined by the word for "and".
    row("ar 21", "AR", 21, QString::fromUtf8("واحد و عشرون "));
    row("ar 100", "AR", 100, QString::fromUtf8("مائة "));
    row("ar 101", "AR", 101, QString::fromUtf8("مائة و واحد "));
    row("ar 200", "AR", 200, QString::fromUtf8("مئتان "));
    row("ar 1000", "AR", 1000, QString::fromUtf8("ألف "));
    row("ar 1001", "AR", 1001, QString::fromUtf8("ألف و واحد "));
    // Two thousand has a shorter form when it stands alone than before a remainder; compare 2001.
    // Two million alone is shortened in the same way.
    row("ar 2000", "AR", 2000, QString::fromUtf8("ألفا "));
    row("ar 2001", "AR", 2001, QString::fromUtf8("ألفان و واحد "));
    row("ar 2500", "AR", 2500, QString::fromUtf8("ألفان و خمسمائة "));
    // 3000 uses the plural of thousand, 11000 the singular.
    row("ar 3000", "AR", 3000, QString::fromUtf8("ثلاثة آلاف "));
    row("ar 11000", "AR", 11000, QString::fromUtf8("أحد عشر ألف "));
    row("ar 1e6", "AR", 1000000, QString::fromUtf8("مليون "));
    row("ar 2e6", "AR", 2000000, QString::fromUtf8("مليونا "));
    row("ar 5e6", "AR", 5000000, QString::fromUtf8("خمسة ملايين "));
    row("ar 12.5", "AR", 12.5, QString::fromUtf8("اثنا عشر  و خمسة"));
    row("ar 1.5", "AR", 1.5, QString::fromUtf8(" و خمسة"));
    row("ar 3.1", "AR", 3.1, QString::fromUtf8("ثلاثة  و "));
    row("ar 1e6+0.5", "AR", 1000000.5, QString::fromUtf8("مليون "));
    Q_UNUSED(sp)
}

void TestNumberToWords::words()
{
    QFETCH(QString, language);
    QFETCH(double, number);
    QFETCH(QString, expected);
    // Compares the whole text exactly, so a missing trailing space fails the row.
    QCOMPARE(numberToWords(number, language), expected);
}

// Runs without a graphical application object, so no display is needed.
QTEST_GUILESS_MAIN(TestNumberToWords)
#include "tst_numbertowords.moc"
