/*
 * Checks QREncoder from the outside: its default settings, the pixel layout of the image, and
 * whether a separate program can read the text back. The data rows feed the read-back test, which
 * encodes each text to a pixmap and hands it to the local decode() helper. That helper returns
 * either the text read or a marker in angle brackets, so a broken tool chain shows up as a failed
 * comparison.
 */
#include "qrencoder.h"

#include <QtTest>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

// Decodes a code with an independent reader (zbarimg), from a PNG with a white border as the
// card's paper around the printed code would give.
QString decode(const QImage &code)
{
    // The directory and the PNG in it are removed when this object goes out of scope, on the early
    // returns too.
    QTemporaryDir dir;
    // 40 white pixels on each side: a code 115 pixels wide lies on paper 195 pixels wide.
    QImage paper(code.width() + 80, code.height() + 80, QImage::Format_RGB32);
    paper.fill(Qt::white);
    for (int y = 0; y < code.height(); ++y)
        for (int x = 0; x < code.width(); ++x)
            paper.setPixel(x + 40, y + 40, code.pixel(x, y));
    const QString file = dir.filePath(QStringLiteral("code.png"));
    if (!paper.save(file))
        return QStringLiteral("<not saved>");
    QProcess p;
    p.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), file});
    // Also false when the program could not be started, not just after 30 seconds.
    if (!p.waitForFinished(30000))
        return QStringLiteral("<zbarimg did not finish>");
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    // zbarimg ends the text with a line break of its own; exactly one is cut, so the comparison
    // stays exact.
    if (out.endsWith(u'\n'))
        out.chop(1);
    return out;
}

} // namespace

class TestQrEncoder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void defaults();
    void readable_data();
    void readable();
    void geometry();
    void unencodable();
};

void TestQrEncoder::defaults()
{
    QREncoder e;
    QCOMPARE(e.size(), 5);
    QCOMPARE(e.margin(), 5);
    QCOMPARE(e.level(), 1);
}

void TestQrEncoder::readable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("margin");
    QTest::addColumn<int>("level");
    // The employee list prints cards with margin 1 and level 0.
    QTest::newRow("employee card") << "TARVO:000123" << 1 << 0;
    QTest::newRow("defaults") << "https://example.sk/a?b=c" << 5 << 1;
    QTest::newRow("highest level") << "12345678901234567890" << 2 << 3;
    // Ľ, Š and ť lie outside Latin-1, so this row fails if the text is narrowed to Latin-1 on the
    // way.
    QTest::newRow("diacritics") << "Ľubomír Šťastný" << 1 << 0;
}

void TestQrEncoder::readable()
{
    if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
        QFAIL("zbarimg (package zbar-tools) is needed to read the codes back");
    QFETCH(QString, text);
    QFETCH(int, margin);
    QFETCH(int, level);
    QREncoder e;
    e.setMargin(margin);
    e.setLevel(level);
    const QPixmap pix = e.encodeToPixmap(text);
    QVERIFY(!pix.isNull());
    // decode() copies the pixels into an RGB32 image, which drops transparency, so the read-back
    // alone would not notice an alpha channel.
    QVERIFY(!pix.hasAlphaChannel());
    QCOMPARE(decode(pix.toImage()), text);
}

void TestQrEncoder::geometry()
{
    QREncoder e;
    e.setMargin(1);
    e.setLevel(0);
    // A short text fits version 1 (21 modules): (21 + 2 * margin) * size pixels.
    const QImage img = e.encodeToImage(QStringLiteral("1"));
    QCOMPARE(img.width(), (21 + 2) * 5);
    QCOMPARE(img.height(), img.width());
    // The margin of 1 module takes pixels 0 to 4 at size 5, so pixel 5 is the first one of the
    // code itself.
    QCOMPARE(img.pixel(2, 2), qRgb(255, 255, 255));  // quiet zone
    QCOMPARE(img.pixel(5, 5), qRgb(0, 0, 0));        // finder pattern corner
    // The same encoder takes a new size between two encodings: 23 modules * 2 = 46 pixels.
    e.setSize(2);
    QCOMPARE(e.encodeToImage(QStringLiteral("1")).width(), (21 + 2) * 2);
}

void TestQrEncoder::unencodable()
{
    QREncoder e;
    QVERIFY(e.encodeToPixmap(QString()).isNull());
    // The largest QR code holds 2953 bytes, so 5000 letters fit no version.
    QVERIFY(e.encodeToImage(QString(5000, u'x')).isNull());
}

QTEST_MAIN(TestQrEncoder)
#include "tst_qrencoder.moc"
