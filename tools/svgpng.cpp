// Renders the program's SVG icon into a square PNG of the given size, for the
// icon theme's fixed sizes: svgpng IN.svg OUT.png SIZE
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <cstdio>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication uygulama(argc, argv);
    if (argc != 4) {
        std::fputs("kullanım: svgpng GİRDİ.svg ÇIKTI.png BOYUT\n", stderr);
        return 2;
    }
    QSvgRenderer svg(QString::fromLocal8Bit(argv[1]));
    const int boyut = QByteArray(argv[3]).toInt();
    if (!svg.isValid() || boyut <= 0) return 1;
    QImage resim(boyut, boyut, QImage::Format_ARGB32_Premultiplied);
    resim.fill(Qt::transparent);
    QPainter p(&resim);
    p.setRenderHint(QPainter::Antialiasing);
    svg.render(&p);
    p.end();
    return resim.save(QString::fromLocal8Bit(argv[2]), "PNG") ? 0 : 1;
}
