/*
 * Declares the functions that spell a number in words for each supported language, behind one
 * entry point that picks the converter by language code. Arabic also has a class, which keeps the
 * split number and its word lists between calls.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Spells numbers out in words; the language code selects the converter ("ENG" and unknown codes
// give English).
QString numberToWords(double number, const QString &language);

enum FrenchVariant { FrenchFrance = 0, FrenchBelgium = 1, FrenchSwitzerland = 2 };

QString englishNumberWords(double number);
QString germanNumberWords(double number, bool inner = false);
// A 32-bit integer carries no fraction, so a caller with a decimal amount has to split it first.
QString frenchNumberWords(qint32 number, FrenchVariant variant);
QString italianNumberWords(double number);
QString spanishNumberWords(double number);
QString ukrainianNumberWords(double number);
QString turkishAmountWords(double number);
QString turkishNumberWords(qint32 number);
QString arabicNumberWords(double number);

class NumberToArabicWord : public QObject
{
    Q_OBJECT
public:
    explicit NumberToArabicWord(double number);
    ~NumberToArabicWord() override;

    QString toWords() const;
    QString groupWords(int a, int k, qint64 higher) const;
    QString onesWord(int index) const;

private:
    void splitNumber();

    double m_number;
    QStringList m_ones, m_tens, m_hundreds;
    QStringList m_dualNominative, m_dualConstruct, m_singular, m_accusative, m_plural;
    // Both parts are unsigned, so neither can hold a minus sign.
    quint64 m_integerPart = 0;
    quint64 m_fractionDigits = 0;
};
