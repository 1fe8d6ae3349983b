// render_icon INPUT.svg OUTPUT.ico: one 256 x 256 image of 32 bits, and 48, 32 and 16 pixels
// each of 4, 8 and 32 bits. The small palettes hold the image's most frequent colours.

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QtEndian>

#include <algorithm>
#include <cstdio>

namespace {

struct IconImage
{
    int size;
    int bits;
    QByteArray data;
};

void putLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void putLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

QImage render(QSvgRenderer &svg, int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    svg.render(&painter);
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

bool opaque(QRgb pixel)
{
    return qAlpha(pixel) >= 128;
}

// The `count` most frequent colours of the opaque pixels.
QList<QRgb> palette(const QImage &image, int count)
{
    QHash<QRgb, int> frequency;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (const QRgb pixel = image.pixel(x, y); opaque(pixel))
                ++frequency[pixel | 0xff000000u];
    QList<QPair<int, QRgb>> ranked;
    for (auto it = frequency.cbegin(); it != frequency.cend(); ++it)
        ranked.append({it.value(), it.key()});
    std::sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.first != b.first ? a.first > b.first : a.second < b.second;
    });
    QList<QRgb> colours;
    for (int i = 0; i < ranked.size() && i < count; ++i)
        colours.append(ranked[i].second);
    while (colours.size() < count)
        colours.append(qRgb(0, 0, 0));
    return colours;
}

int rowBytes(int width, int bits)
{
    return ((width * bits + 31) / 32) * 4;
}

// A device-independent bitmap as icons store it: the header with the doubled height, the
// palette, the colour rows bottom-up, then the transparency mask.
QByteArray bitmap(const QImage &image, int bits)
{
    const int size = image.width();
    QImage indexed;
    QList<QRgb> colours;
    if (bits < 32) {
        colours = palette(image, 1 << bits);
        indexed = image.convertToFormat(QImage::Format_RGB32)
                          .convertToFormat(QImage::Format_Indexed8, colours, Qt::ThresholdDither);
    }
    const int colourRow = rowBytes(size, bits);
    const int maskRow = rowBytes(size, 1);

    QByteArray out;
    putLe32(out, 40);
    putLe32(out, size);
    putLe32(out, size * 2);
    putLe16(out, 1);
    putLe16(out, bits);
    putLe32(out, 0);
    putLe32(out, (colourRow + maskRow) * size);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 0);
    putLe32(out, 0);
    for (const QRgb colour : colours) {
        out.append(char(qBlue(colour)));
        out.append(char(qGreen(colour)));
        out.append(char(qRed(colour)));
        out.append(char(0));
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(colourRow, '\0');
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (bits == 32) {
                row[x * 4] = char(qBlue(pixel));
                row[x * 4 + 1] = char(qGreen(pixel));
                row[x * 4 + 2] = char(qRed(pixel));
                row[x * 4 + 3] = char(qAlpha(pixel));
            } else {
                const int index = opaque(pixel) ? indexed.pixelIndex(x, y) : 0;
                if (bits == 8)
                    row[x] = char(index);
                else
                    row[x / 2] = char(row[x / 2] | (x % 2 ? index : index << 4));
            }
        }
        out.append(row);
    }
    for (int y = size - 1; y >= 0; --y) {
        QByteArray row(maskRow, '\0');
        for (int x = 0; x < size; ++x)
            if (!opaque(image.pixel(x, y)))
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        out.append(row);
    }
    return out;
}

QByteArray png(const QImage &image)
{
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return out;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: render_icon INPUT.svg OUTPUT.ico\n");
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    if (!svg.isValid()) {
        std::fprintf(stderr, "render_icon: cannot read %s\n", argv[1]);
        return 1;
    }

    QList<IconImage> images;
    // Large icons are stored compressed, as Windows reads them since Vista.
    images.append({256, 32, png(render(svg, 256))});
    for (const int size : {48, 32, 16}) {
        const QImage image = render(svg, size);
        for (const int bits : {4, 8, 32})
            images.append({size, bits, bitmap(image, bits)});
    }

    QByteArray out;
    putLe16(out, 0);
    putLe16(out, 1);
    putLe16(out, images.size());
    quint32 offset = 6 + 16 * images.size();
    for (const IconImage &image : images) {
        out.append(char(image.size == 256 ? 0 : image.size));
        out.append(char(image.size == 256 ? 0 : image.size));
        out.append(char(image.bits == 4 ? 16 : 0));
        out.append(char(0));
        putLe16(out, 1);
        putLe16(out, image.bits);
        putLe32(out, image.data.size());
        putLe32(out, offset);
        offset += image.data.size();
    }
    for (const IconImage &image : images)
        out.append(image.data);

    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size()) {
        std::fprintf(stderr, "render_icon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
