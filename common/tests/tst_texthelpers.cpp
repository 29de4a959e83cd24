/*
 * Pins the exact results of the free text helpers: shift keys, plan cell texts, input masks,
 * address checks, random strings, URL-safe Base64, digests and id lists. Slots that fetch columns
 * run once for each row that the slot of the same name ending in _data has added. The thin-client
 * switch is state of the whole process, so the slot that turns it on also turns it off again. The
 * last slot needs a test database, because it checks that id lists behave as bound values in a
 * real statement.
 */
#include "processglobals.h"
#include "testdatabase.h"
#include "texthelpers.h"
#include "urlsafe.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QSet>
#include <QSqlQuery>
#include <QtTest>

class TestTextHelpers : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void shiftKeys();
    void planCell_data();
    void planCell();
    void dayTextPieces();
    void masks();
    void emails_data();
    void emails();
    void smallChecks();
    void randomStrings();
    void urlSafeBase64_data();
    void urlSafeBase64();
    void digests();
    void idLists();
    void boundIdLists();
};

// The key joins the shift number and the weekday of the local date. The third argument decides
// whether Sunday is 7 or 0. Local midnight matters for Wednesday: east of Greenwich that moment is
// still Tuesday in UTC, so a weekday taken from UTC would give 12_2.
void TestTextHelpers::shiftKeys()
{
    const quint32 sunday = quint32(QDateTime(QDate(2024, 3, 31), QTime(23, 30)).toSecsSinceEpoch());
    QCOMPARE(makeShiftKey(sunday, 3, true), QStringLiteral("3_7"));
    QCOMPARE(makeShiftKey(sunday, 3, false), QStringLiteral("3_0"));
    const quint32 wednesday = quint32(QDateTime(QDate(2024, 4, 3), QTime(0, 0)).toSecsSinceEpoch());
    QCOMPARE(makeShiftKey(wednesday, 12, true), QStringLiteral("12_3"));
}

// Only bit 0 of the flags means planned: 0xfe has all the other bits set and still yields "3."
// without the P. A missing fund adds V for shift 1 but not for shift 2, and shift 255 replaces the
// whole text with UD.
void TestTextHelpers::planCell_data()
{
    QTest::addColumn<int>("shift");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("hasFund");
    QTest::addColumn<bool>("freeDay");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("isNull");
    QTest::newRow("nothing") << 0 << 0 << true << false << QString() << true;
    QTest::newRow("planned only") << 0 << 1 << true << false << "P" << false;
    QTest::newRow("planned free") << 0 << 1 << false << true << "P V" << false;
    QTest::newRow("shift 1 no fund") << 1 << 1 << false << false << "P V" << false;
    QTest::newRow("shift 2 no fund") << 2 << 1 << false << false << "P 2." << false;
    QTest::newRow("shift 2 fund") << 2 << 1 << true << false << "P 2." << false;
    QTest::newRow("unplanned shift") << 2 << 0 << true << false << "2." << false;
    QTest::newRow("UD") << 255 << 1 << false << false << "UD" << false;
    QTest::newRow("free with fund") << 0 << 0 << true << true << "" << false;
    QTest::newRow("other flag bits") << 3 << 0xfe << true << false << "3." << false;
}

void TestTextHelpers::planCell()
{
    QFETCH(int, shift);
    QFETCH(int, flags);
    QFETCH(bool, hasFund);
    QFETCH(bool, freeDay);
    QFETCH(QString, text);
    QFETCH(bool, isNull);
    const QString got = planCellText(quint8(shift), quint8(flags), hasFund, freeDay);
    QCOMPARE(got, text);
    // A null and an empty QString compare equal, so the text check alone could not tell the
    // "nothing" row from "free with fund".
    QCOMPARE(got.isNull(), isNull);
}

// The shift code is a word without its leading mark, so xD gives D and xP gives P. The isNull
// checks are stricter than a comparison with QString(), which an empty text passes too.
void TestTextHelpers::dayTextPieces()
{
    QCOMPARE(shiftCodeFromText("M xD 8:00"), QStringLiteral("D"));
    QCOMPARE(shiftCodeFromText("xP  8:00"), QStringLiteral("P"));
    QVERIFY(shiftCodeFromText("M").isNull());
    QVERIFY(shiftCodeFromText("abcd").isNull());
    QCOMPARE(shiftCodeFromText("M x 1"), QString()); // second word has nothing after its mark

    // The first bracketed part is returned with its brackets. A bracket at index 2 is found in an
    // 11-character text, while one at index 5 of an 8-character text is not, so an early bracket
    // is not what rules a text out. Reversed or unclosed brackets give null.
    QCOMPARE(bracketedPart("12345678 [x]"), QStringLiteral("[x]"));
    QCOMPARE(bracketedPart("a [b] c [d]"), QStringLiteral("[b]"));
    QVERIFY(bracketedPart("1234 [x]").isNull());
    QVERIFY(bracketedPart("12345678 ]x[").isNull());
    QVERIFY(bracketedPart("123456789 [x").isNull());
}

// Digits become 9 and a leading minus becomes #. With the flag set, a text without a minus gets a
// # in front as well, while one that has it gets no second. An empty text stays empty even then.
void TestTextHelpers::masks()
{
    QCOMPARE(maskDigits("-01:30", false), QStringLiteral("#99:99"));
    QCOMPARE(maskDigits("-01:30", true), QStringLiteral("#99:99"));
    QCOMPARE(maskDigits("08:30", true), QStringLiteral("#99:99"));
    QCOMPARE(maskDigits("08:30", false), QStringLiteral("99:99"));
    QCOMPARE(maskDigits("", true), QString());
}

// The whole text has to match and nothing is trimmed, hence the rows with a space in front and
// with trailing text. The two label rows sit on either side of the limit: 15 letters after the
// last dot pass, 16 fail.
void TestTextHelpers::emails_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("plain") << "jana.novakova@firma.sk" << true;
    QTest::newRow("upper case") << "JANA@FIRMA.SK" << true;
    QTest::newRow("plus and percent") << "a+b%c@x-y.example.com" << true;
    QTest::newRow("space in front") << " jana@firma.sk" << false;
    QTest::newRow("trailing text") << "jana@firma.sk x" << false;
    QTest::newRow("16-letter label") << "a@b.abcdefghijklmnop" << false;
    QTest::newRow("15-letter label") << "a@b.abcdefghijklmno" << true;
    QTest::newRow("no at") << "firma.sk" << false;
    QTest::newRow("empty") << "" << false;
}

void TestTextHelpers::emails()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QCOMPARE(isValidEmail(text), valid);
}

void TestTextHelpers::smallChecks()
{
    QVERIFY(isDuplicateEntryError("1062: duplicate entry '5' for key 'PRIMARY'"));
    QVERIFY(!isDuplicateEntryError("Deadlock found"));
    // Set explicitly, so the first name does not depend on what ran before in this process.
    Tarvo::setThinClient(false);
    QCOMPARE(appCodeName(), QStringLiteral("Tarvo"));
    Tarvo::setThinClient(true);
    QCOMPARE(appCodeName(), QStringLiteral("T-TARVO"));
    Tarvo::setThinClient(false);
    const QUrl url = supportTicketUrl();
    QCOMPARE(url.scheme(), QStringLiteral("https"));
    QCOMPARE(url.path(), QStringLiteral("/ticket"));
    QVERIFY(!url.host().isEmpty());
}

void TestTextHelpers::randomStrings()
{
    const QString alphabet = QStringLiteral("abcXYZ0129");
    QVERIFY(randomString(0, alphabet).isEmpty());
    QVERIFY(randomString(-3, alphabet).isEmpty());
    // Two strings made within the same second differ (no time seed), and only the alphabet
    // occurs.
    QSet<QString> seen;
    // Sixteen characters out of ten allow 10^16 strings, so a repeat among twenty means a broken
    // generator and not bad luck. The set drops duplicates, which is why its size is compared at
    // the end.
    for (int i = 0; i < 20; ++i) {
        const QString s = randomString(16, alphabet);
        QCOMPARE(s.size(), 16);
        for (QChar c : s)
            QVERIFY(alphabet.contains(c));
        seen.insert(s);
    }
    QCOMPARE(seen.size(), 20);
    // Every character of the alphabet is reachable.
    const QString many = randomString(2000, alphabet);
    // With even draws, the chance that one of the ten characters is missing from 2000 is below 1
    // in 10^90, so this does not fail at random.
    for (QChar c : alphabet)
        QVERIFY(many.contains(c));
}

// The alphabet differs from the standard one in three characters: + is written -, / is written _
// and the padding = is written @. Bytes fb ff are +/8= in standard Base64 and so -_8@ here.
void TestTextHelpers::urlSafeBase64_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("encoded");
    QTest::newRow("empty") << QByteArray() << QByteArray();
    QTest::newRow("abc") << QByteArray("abc") << QByteArray("YWJj");
    QTest::newRow("one padding") << QByteArray("ab") << QByteArray("YWI@");
    QTest::newRow("two paddings") << QByteArray("a") << QByteArray("YQ@@");
    QTest::newRow("plus and slash") << QByteArray::fromHex("fbff") << QByteArray("-_8@");
    QTest::newRow("no padding") << QByteArray::fromHex("fbffbf") << QByteArray("-_-_");
    QTest::newRow("zero and high bytes") << QByteArray::fromHex("00ff0080") << QByteArray("AP8AgA@@");
}

void TestTextHelpers::urlSafeBase64()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, encoded);
    QCOMPARE(toUrlSafeBase64(bytes), encoded);
    QCOMPARE(fromUrlSafeBase64(encoded), bytes);
    // The standard form decodes alike, and foreign characters are skipped.
    QCOMPARE(fromUrlSafeBase64(bytes.toBase64()), bytes);
    // The foreign characters go in front and inside a group of four: YWJj is read from a space,
    // YW, a line break and Jj.
    QCOMPARE(fromUrlSafeBase64(" " + encoded.left(2) + "\n" + encoded.mid(2)), bytes);
}

void TestTextHelpers::digests()
{
    QCOMPARE(md5Hex(QString()), QStringLiteral("d41d8cd98f00b204e9800998ecf8427e"));
    QCOMPARE(sha1Hex(QStringLiteral("abc")), QStringLiteral("a9993e364706816aba3e25717850c26c9cd0d89d"));
    QCOMPARE(sha256Hex(QStringLiteral("abc")), QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    // Latin-1 bytes up to the first U+0000; characters outside Latin-1 become "?".
    QCOMPARE(md5Hex(QStringLiteral("ab") + QChar(0) + QStringLiteral("x")), md5Hex(QStringLiteral("ab")));
    QCOMPARE(sha256Hex(QString(QChar(0x010D))), sha256Hex(QStringLiteral("?")));
    // The character is hashed as the single byte e1. Its UTF-8 form has two bytes and would give
    // another digest.
    QCOMPARE(md5Hex(QStringLiteral("\u00e1")), QString::fromLatin1(QCryptographicHash::hash("\xe1", QCryptographicHash::Md5).toHex()));
}

// Each part between commas is trimmed and must be a number as a whole: "3) OR 1=1" is dropped, not
// cut down to 3. Zero is dropped too. When nothing is left, the overload for a string returns its
// second argument, "0" by default, while the one for a list returns an empty text.
void TestTextHelpers::idLists()
{
    QCOMPARE(numericIdList(QStringLiteral(" 12, 15,x,0 ,3) OR 1=1")), QStringLiteral("12,15"));
    QCOMPARE(numericIdList(QStringList{"7", "0", "x"}), QStringLiteral("7"));
    QCOMPARE(numericIdList(QStringList{"0"}), QString());
    QCOMPARE(numericIdList(QString()), QStringLiteral("0"));
    QCOMPARE(numericIdList(QStringLiteral("a,b"), QString()), QString());
}

// The ids reach the statement as bound values: a hostile part is dropped before, an empty list
// matches nothing, and the ids keep their order next to other positional values.
void TestTextHelpers::boundIdLists()
{
    QCOMPARE(numericIds(QStringLiteral(" 12, 15,x,0 ,3) OR 1=1,7")), (QList<uint>{12, 15, 7}));
    QCOMPARE(idPlaceholders(3), QStringLiteral("?,?,?"));

    TARVO_TEST_DATABASE(db, QStringLiteral("texthelpers"));
    QVERIFY(TestDb::exec(db, QStringLiteral("CREATE TABLE t (id INT PRIMARY KEY, tag INT)")));
    QList<uint> many;
    for (uint id = 1; id <= 300; ++id) {
        QVERIFY(TestDb::exec(db, QStringLiteral("INSERT INTO t VALUES (?, ?)"), {id, id % 3}));
        if (id % 2)
            many << id;
    }
    // Values are bound by position: the tag, then the ids, then the two fives. If bindIds bound
    // one value too many or too few, the fives would no longer line up with the last two marks.
    auto select = [&](const QList<uint> &ids, int tag) {
        QSqlQuery q(db);
        q.prepare(QStringLiteral("SELECT GROUP_CONCAT(id ORDER BY id) FROM t WHERE tag = ? AND id IN (%1) AND ? = ?")
                      .arg(idPlaceholders(ids.size())));
        q.addBindValue(tag);
        bindIds(q, ids);
        q.addBindValue(5);
        q.addBindValue(5);
        if (!q.exec() || !q.next())
            return QStringLiteral("error");
        return q.value(0).toString();
    };
    // GROUP_CONCAT over no rows is NULL, read as an empty text. A statement that failed would
    // return "error", so this also shows that an empty list still gives valid SQL.
    QCOMPARE(select({}, 0), QString());
    QCOMPARE(select(numericIds(QStringLiteral("9,3,x,6,4")), 0), QStringLiteral("3,6,9"));
    // Id 1 has tag 1, so a parser that took the leading digit would find a row here.
    QCOMPARE(select(numericIds(QStringLiteral("1) OR (1=1")), 1), QString());
    // The odd ids with remainder 2 are 5, 11, up to 299, which makes 50. The joined text has 182
    // characters; with far more rows the server's group_concat_max_len could cut it.
    QCOMPARE(select(many, 2).split(QLatin1Char(',')).size(), 50);
}

QTEST_GUILESS_MAIN(TestTextHelpers)
#include "tst_texthelpers.moc"
