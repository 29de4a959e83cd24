// Bakes the program's pictures at build time: reads the icon table (resources/images/icons.txt),
// renders each theme icon (SVG) or program-drawn icon at its size into OUTDIR, and copies the
// theme's copyright file there as COPYING.breeze.
//
//   tarvo_iconbake TABLE THEMEDIR COPYRIGHT OUTDIR
#include "shellicons.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgRenderer>

#include <cstdio>
#include <map>

namespace {

// One table line: the target path below OUTDIR, the icon name (a leading @ selects a program-drawn
// one), the side of the square in pixels and an optional tint. An invalid tint keeps the icon's
// own colours.
struct Entry
{
    QString name;
    QString icon;
    int size = 22;
    QColor tint;
};

// Returns the exit code, so that main can report and leave in one statement.
int fail(const QString &message)
{
    std::fprintf(stderr, "tarvo_iconbake: %s\n", qPrintable(message));
    return 1;
}

// The SVG files of the theme by icon name and pixel size (0 for scalable folders).
using ThemeIndex = std::map<QString, std::map<int, QString>>;

ThemeIndex indexTheme(const QString &themeDir)
{
    ThemeIndex index;
    static const QRegularExpression sizeDir(QStringLiteral("^(\\d+)$"));
    QDirIterator it(themeDir, {QStringLiteral("*.svg")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // The size is the name of the folder directly holding the file: 22/edit.svg is indexed as
        // "edit", size 22.
        const auto match = sizeDir.match(info.dir().dirName());
        if (!match.hasMatch())
            continue; // @2x copies and symbolic variants
        // emplace keeps the first file found when two folders offer the same name and size.
        index[info.completeBaseName()].emplace(match.captured(1).toInt(), info.canonicalFilePath());
    }
    return index;
}

// The theme's file drawn for `size`: that size, else the next larger, else the largest.
QString themeFile(const ThemeIndex &index, const QString &icon, int size)
{
    const auto found = index.find(icon);
    if (found == index.end() || found->second.empty())
        return QString();
    const auto &sizes = found->second;
    // With sizes 16, 22 and 32, a request for 24 takes 32, and so does one for 48, through the
    // fallback to the last entry.
    const auto atLeast = sizes.lower_bound(size);
    return atLeast != sizes.end() ? atLeast->second : sizes.rbegin()->second;
}

// Returns a null image and sets *error when the theme lacks the icon; otherwise *error is left
// alone.
QImage render(const Entry &e, const ThemeIndex &index, QString *error)
{
    QImage image(e.size, e.size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels, and what the icon leaves uncovered must be
    // transparent.
    image.fill(Qt::transparent);
    if (e.icon.startsWith(QLatin1Char('@'))) {
        const QString drawn = e.icon.mid(1);
        QPainter p(&image);
        p.drawPixmap(0, 0, ShellIcons::pixmap(drawn, e.size, QColor(0x23, 0x26, 0x29)));
    } else {
        const QString file = themeFile(index, e.icon, e.size);
        QSvgRenderer svg(file);
        if (file.isEmpty() || !svg.isValid()) {
            *error = QStringLiteral("%1: no icon '%2' in the theme").arg(e.name, e.icon);
            return QImage();
        }
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // The target rectangle scales the drawing to the whole square, so a 32 pixel file chosen
        // for size 24 shrinks to fit.
        svg.render(&p, QRectF(0, 0, e.size, e.size));
    }
    if (e.tint.isValid()) {
        QPainter p(&image);
        // SourceIn replaces the colour but keeps the coverage already drawn, so smooth edges
        // survive. The earlier painters have ended with their blocks, as an image takes one active
        // painter at a time.
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), e.tint);
    }
    return image;
}

// The picture on white, with a light frame: the photo placeholder.
QImage onWhite(const QImage &icon)
{
    QImage image(icon.size(), QImage::Format_RGB32);
    image.fill(QColor(0xf4, 0xf6, 0xf8));
    QPainter p(&image);
    // A 96 pixel icon gets a margin of 16 and is drawn 64 pixels wide.
    const int inset = icon.width() / 6;
    p.drawImage(QRect(inset, inset, icon.width() - 2 * inset, icon.height() - 2 * inset), icon);
    return image;
}

// Writes an animated GIF of `frames` (same size, 8-bit palette of grey levels on white): LZW
// codes stay at 9 bits, with a clear code before the table would grow.
bool writeGif(const QString &path, const QList<QImage> &frames)
{
    if (frames.isEmpty())
        return false;
    const int w = frames.first().width();
    const int h = frames.first().height();
    QByteArray out("GIF89a");
    // GIF stores numbers low byte first: 300 becomes 0x2c 0x01.
    auto u16 = [&out](int v) {
        out.append(char(v & 0xff));
        out.append(char((v >> 8) & 0xff));
    };
    u16(w);
    u16(h);
    out.append(char(0xf7)); // global colour table of 256 entries
    out.append(char(0));
    out.append(char(0));
    // Palette: 0 transparent (white), 1..255 from the ink colour to white.
    const QColor ink(0x2a, 0x8b, 0xd8);
    for (int i = 0; i < 256; ++i) {
        const qreal t = i == 0 ? 1.0 : qreal(i - 1) / 254.0;
        out.append(char(ink.red() + (255 - ink.red()) * t));
        out.append(char(ink.green() + (255 - ink.green()) * t));
        out.append(char(ink.blue() + (255 - ink.blue()) * t));
    }
    // The length is explicit because the literal contains zero bytes, which would end a plain C
    // string.
    out.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
    for (const QImage &frame : frames) {
        out.append("\x21\xf9\x04\x09", 4); // graphic control: restore background, transparent
        u16(8);                            // 80 ms
        out.append(char(0));               // transparent index 0
        out.append(char(0));
        out.append(char(0x2c));
        u16(0);
        u16(0);
        u16(w);
        u16(h);
        out.append(char(0));
        out.append(char(8)); // minimum code size
        QByteArray codes;
        quint32 bits = 0;
        int nbits = 0;
        // Packs codes from the lowest bit up. The opening 256 emits 0x00 and leaves one bit set; a
        // following 5 makes 1 + (5 << 1) = 11, emits 0x0b and leaves two bits.
        auto put = [&](int code) {
            bits |= quint32(code) << nbits;
            nbits += 9;
            while (nbits >= 8) {
                codes.append(char(bits & 0xff));
                bits >>= 8;
                nbits -= 8;
            }
        };
        int sinceClear = 0;
        put(256);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                const QRgb px = frame.pixel(x, y);
                const int alpha = qAlpha(px);
                // Only alpha counts, the pixel's colour is ignored: 255 gives index 1 (full ink),
                // 128 gives 127, and below 16 the pixel is transparent.
                const int index = alpha < 16 ? 0 : 1 + (254 * (255 - alpha)) / 255;
                put(index);
                // The decoder adds a table entry for each code after the first one following a
                // clear, starting at 258. After 254 codes the last entry is 510, so it still reads
                // 9-bit codes; running on would make it switch to 10 bits.
                if (++sinceClear == 254) {
                    put(256);
                    sinceClear = 0;
                }
            }
        }
        put(257);
        // Writes the last incomplete byte, without which the end code 257 would be cut off.
        if (nbits > 0)
            codes.append(char(bits & 0xff));
        // Image data goes in blocks with a one-byte length, so 600 bytes become 255, 255 and 90.
        // The zero byte after the loop ends the list.
        for (int i = 0; i < codes.size(); i += 255) {
            const QByteArray block = codes.mid(i, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        out.append(char(0));
    }
    out.append(char(0x3b));
    // QSaveFile replaces the target only on commit, so a failed write leaves an earlier file as it
    // was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(out) == out.size() && file.commit();
}

// Twelve frames of a ring of dots, one brighter dot running round.
QList<QImage> spinnerFrames(int size)
{
    QList<QImage> frames;
    for (int f = 0; f < 12; ++f) {
        QImage image(size, size, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.translate(size / 2.0, size / 2.0);
        for (int i = 0; i < 12; ++i) {
            // Adding 12 keeps the remainder from going negative. In frame 0, dot 0 has age 0 and
            // alpha 255, while dot 1 has age 11 and alpha 57, still above the cut-off of 16 in
            // writeGif.
            const int age = (f - i + 12) % 12;
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 255 - age * 18));
            // Without save and restore the rotations would add up from dot to dot.
            p.save();
            p.rotate(i * 30);
            p.drawEllipse(QPointF(0, -size * 0.36), size * 0.08, size * 0.08);
            p.restore();
        }
        frames << image;
    }
    return frames;
}

} // namespace

// The whole table is parsed and the theme indexed before the first picture is written, so a bad
// line produces no output. A later failure leaves the pictures finished so far.
int main(int argc, char **argv)
{
    // Must be set before the application object, which loads the platform plug-in; offscreen needs
    // no display. The application itself is needed for QPixmap.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 5)
        return fail(QStringLiteral("usage: tarvo_iconbake TABLE THEMEDIR COPYRIGHT OUTDIR"));
    const QString table = args.at(1);
    const QString themeDir = args.at(2);
    const QString copyright = args.at(3);
    const QDir outDir(args.at(4));

    QFile tableFile(table);
    if (!tableFile.open(QIODevice::ReadOnly | QIODevice::Text))
        return fail(QStringLiteral("cannot read %1").arg(table));
    QList<Entry> entries;
    int lineNo = 0;
    while (!tableFile.atEnd()) {
        // Blank and comment lines count too, so the number in an error matches the table file.
        ++lineNo;
        const QString line = QString::fromUtf8(tableFile.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QStringList f = line.split(QRegularExpression(QStringLiteral("\\s+")));
        Entry e;
        bool ok = f.size() >= 3;
        if (ok) {
            e.name = f.at(0);
            e.icon = f.at(1);
            e.size = f.at(2).toInt(&ok);
        }
        if (ok && f.size() > 3)
            e.tint = QColor(f.at(3));
        // A non-numeric size clears ok through toInt. An unknown colour name gives an invalid
        // QColor and is rejected here, instead of passing for an icon without tint.
        if (!ok || e.size <= 0 || (f.size() > 3 && !e.tint.isValid()))
            return fail(QStringLiteral("%1:%2: bad line").arg(table).arg(lineNo));
        entries << e;
    }

    const ThemeIndex index = indexTheme(themeDir);
    if (index.empty())
        return fail(QStringLiteral("no icons in %1 (install breeze-icon-theme)").arg(themeDir));

    for (const Entry &e : qAsConst(entries)) {
        const QString target = outDir.filePath(e.name);
        // Names may contain subfolders, which saving does not create. If this fails, the write
        // below reports it.
        QDir().mkpath(QFileInfo(target).path());
        const QString suffix = QFileInfo(e.name).suffix().toLower();
        bool written = false;
        // A GIF entry uses only its size; its icon field must be present but is not looked up.
        if (suffix == QLatin1String("gif")) {
            written = writeGif(target, spinnerFrames(e.size));
        } else {
            QString error;
            const QImage image = render(e, index, &error);
            if (image.isNull())
                return fail(error);
            // JPEG has no transparency, hence the opaque background. Every suffix other than jpg
            // and gif gets PNG data.
            written = suffix == QLatin1String("jpg") ? onWhite(image).save(target, "JPG", 92)
                                                     : image.save(target, "PNG");
        }
        if (!written)
            return fail(QStringLiteral("cannot write %1").arg(target));
    }
    QFile source(copyright);
    QSaveFile licence(outDir.filePath(QStringLiteral("COPYING.breeze")));
    // Only a negative result is a write error, as an empty source writes 0 bytes.
    if (!source.open(QIODevice::ReadOnly) || !licence.open(QIODevice::WriteOnly)
        || licence.write(source.readAll()) < 0 || !licence.commit())
        return fail(QStringLiteral("cannot copy %1").arg(copyright));
    return 0;
}
