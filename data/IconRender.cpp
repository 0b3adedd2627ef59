// Renders the scalable icon to the fixed-size PNGs the hicolor icon theme wants, so that the
// installed bitmaps are always drawn from the one SVG in the source tree. An output named *.rgba
// gets the bare pixels instead (R, G, B, A bytes, row after row): the program's own copy, which it
// reads without an image reader.
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>
#include <cstdlib>

static bool savePixels(const QImage& image, const QString& target)
{
    const QImage pixels = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(target);
    const auto size = static_cast<qint64>(pixels.sizeInBytes());
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
           file.write(reinterpret_cast<const char*>(pixels.constBits()), size) == size &&
           file.flush();
}

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s ICON.svg SIZE OUT.png|OUT.rgba\n", argv[0]);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    const int size = std::atoi(argv[2]);
    if (!renderer.isValid() || size <= 0) {
        std::fprintf(stderr, "%s: cannot render %s at %s pixels\n", argv[0], argv[1], argv[2]);
        return 1;
    }
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter, QRectF(0, 0, size, size));
    }
    const QString target = QString::fromLocal8Bit(argv[3]);
    if (!(target.endsWith(QLatin1String(".rgba")) ? savePixels(image, target)
                                                  : image.save(target, "PNG"))) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[3]);
        return 1;
    }
    return 0;
}
