#include "komutsatiri.h"

#include <QCoreApplication>
#include <QLocalSocket>
#include <QPointer>
#include <cstdio>

#include "dbhatasi.h"
#include "tekornek.h"
#include "udm.h"
#include "yedekisleri.h"

namespace KomutSatiri {

namespace {

void yaz(FILE* nereye, const QString& metin) {
    std::fprintf(nereye, "%s\n", metin.toLocal8Bit().constData());
}

// kovimaro --yedekle [KLASÖR]: a backup as the backup window takes it, for cron.
int yedekle(const QStringList& argumanlar) {
    const QString klasor = argumanlar.value(0);
    // While the resident copy runs, it takes the backup: one writer of the file.
    if (const auto yanit = TekOrnek::Sor(TekOrnek::VarsayilanAd(), QStringLiteral("yedekle"),
                                         klasor, 60 * 60 * 1000)) {
        const QString satir = QString::fromUtf8(*yanit);
        const int kod = satir.isEmpty() ? 1 : satir.section(QLatin1Char('\t'), 0, 0).toInt();
        yaz(kod == 0 ? stdout : stderr,
            satir.isEmpty() ? QStringLiteral("Yedekleme başarısız: çalışan Kovimaro yanıt vermedi")
                            : satir.section(QLatin1Char('\t'), 1));
        return kod;
    }
    TDm dm(QCoreApplication::applicationDirPath());
    Dm = &dm;
    struct Birak {
        ~Birak() { Dm = nullptr; }
    } birak;
    if (!dm.DataModuleCreate()) {
        yaz(stderr, QStringLiteral("Yedekleme başarısız: veritabanı açılamadı (%1)")
                        .arg(dm.VeritabaniYolu()));
        return 1;
    }
    try {
        const Yedekleme::Istek istek = YedekIsleri::Istek(dm, false, klasor);
        const Yedekleme::Sonuc sonuc = Yedekleme::Yedekle(istek);
        YedekIsleri::SonucuKaydet(dm, istek, sonuc);
        yaz(sonuc.tamam ? stdout : stderr, YedekIsleri::Ozet(sonuc));
        return sonuc.tamam ? 0 : 1;
    } catch (const DbHatasi& hata) {
        yaz(stderr, QStringLiteral("Yedekleme başarısız: %1").arg(hata.mesaj()));
        return 1;
    }
}

struct Secenek {
    const char* ad;
    const char* argumanlar;
    int (*calistir)(const QStringList& argumanlar);
};

const Secenek kSecenekler[] = {
    {"--yedekle", "[KLASÖR]", yedekle},
};

}  // namespace

std::optional<int> Calistir(int& argc, char** argv) {
    if (argc < 2) return std::nullopt;
    const QString ad = QString::fromLocal8Bit(argv[1]);
    for (const Secenek& s : kSecenekler) {
        if (ad != QLatin1String(s.ad)) continue;
        QCoreApplication uygulama(argc, argv);
        QStringList argumanlar = QCoreApplication::arguments().mid(2);
        return s.calistir(argumanlar);
    }
    return std::nullopt;
}

bool GrafikOturumVar() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

const char* GrafikOturumYokMetni() {
    return "Kovimaro bir masaüstü oturumunda çalışır; grafik oturum bulunamadı (DISPLAY ya da "
           "WAYLAND_DISPLAY yok).\n"
           "Kovimaro needs a graphical desktop session; none was found (no DISPLAY or "
           "WAYLAND_DISPLAY).\n"
           "Yedek için / for a backup: kovimaro --yedekle [KLASÖR]\n";
}

void YedekleIstendi(TDm& dm, const QString& klasor, QLocalSocket* yanit) {
    QPointer<QLocalSocket> soket(yanit);
    auto yanitla = [soket](int kod, const QString& ozet) {
        if (!soket) return;
        soket->write(QStringLiteral("%1\t%2\n").arg(kod).arg(ozet).toUtf8());
        soket->flush();
    };
    try {
        if (!YedekIsleri::ArkadaYedekle(dm, false, klasor, [yanitla](const Yedekleme::Sonuc& s) {
                yanitla(s.tamam ? 0 : 1, YedekIsleri::Ozet(s));
            }))
            yanitla(1, QStringLiteral("Yedekleme başarısız: başka bir yedekleme sürüyor"));
    } catch (const DbHatasi& hata) {
        yanitla(1, QStringLiteral("Yedekleme başarısız: %1").arg(hata.mesaj()));
    }
}

}  // namespace KomutSatiri
