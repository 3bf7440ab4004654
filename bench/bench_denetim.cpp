// The whole-file check at start (PRAGMA quick_check on its own read-only
// connection, as the data module runs it on a worker thread): its cost for
// data files of 10 MB, 100 MB and 500 MB, the first run with the file's pages
// out of the cache (as after log-on) and a second run with them in it.
//   build/bench/bench_denetim [folder]     (default: a temporary folder)
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTextStream>
#include <cstdio>

#include "baglanti.h"
#include "butunluk.h"
#include "sorgu.h"
#include "veritabani.h"

namespace {

// Contacts and cash movements until the file reaches the size.
void doldur(Baglanti& db, Sorgu& q, qint64 bayt, const QString& yol) {
    q.setSql(QStringLiteral(
        "Insert Into Adresler (Ad, Soyad, Sirket, Adres1, Notlar, Keyvalue) Values (:a, :s, "
        ":k, :r, :n, :v)"));
    int i = 0;
    while (true) {
        // A transaction per batch: the file grows at each commit, so its size tells when to stop.
        db.Calistir(QStringLiteral("BEGIN"));
        for (int j = 0; j < 2000; ++j, ++i) {
            q.paramText(QStringLiteral("a"), QStringLiteral("Ad %1").arg(i));
            q.paramText(QStringLiteral("s"), QStringLiteral("Soyad %1").arg(i % 977));
            q.paramText(QStringLiteral("k"), QStringLiteral("Şirket %1").arg(i % 313));
            q.paramText(QStringLiteral("r"), QStringLiteral("Cadde %1 Sokak %2").arg(i, i % 17));
            q.paramText(QStringLiteral("n"), QString(160, QChar(u'a' + i % 26)));
            q.paramText(QStringLiteral("v"), Veritabani::RastgeleAnahtar());
            q.Execute();
        }
        db.Calistir(QStringLiteral("COMMIT"));
        if (QFile(yol).size() >= bayt) break;
    }
    db.Close();
}

// Drops the file's pages from the cache, as after a new log-on.
void onbellektenAt(const QString& yol) {
    const int fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY);
    if (fd < 0) return;
    ::fdatasync(fd);
    ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
    ::close(fd);
}

double olc(const QString& yol) {
    QElapsedTimer t;
    t.start();
    ButunlukDenetimi d(yol);
    const auto sonuc = d.Bekle(3600 * 1000);
    if (sonuc != ButunlukDenetimi::Durum::Saglam)
        std::fprintf(stderr, "check did not pass: %s\n", qPrintable(d.ayrinti()));
    return t.nsecsElapsed() / 1e9;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication uyg(argc, argv);
    QTemporaryDir gecici;
    const QString klasor = argc > 1 ? QString::fromLocal8Bit(argv[1]) : gecici.path();
    QTextStream out(stdout);
    out << "size_MB  file_MB  check_cold_s  check_warm_s\n";
    for (int mb : {10, 100, 500}) {
        const QString yol = klasor + QStringLiteral("/denetim-%1.Vdb").arg(mb);
        QFile::remove(yol);
        Baglanti db;
        Sorgu q(db);
        if (Veritabani::VeritabaniOlustur(db, q, yol) != Veritabani::OlusturmaSonucu::Tamam) {
            std::fprintf(stderr, "cannot create %s\n", qPrintable(yol));
            return 1;
        }
        doldur(db, q, qint64(mb) * 1024 * 1024, yol);
        onbellektenAt(yol);
        const double soguk = olc(yol);
        const double sicak = olc(yol);
        out << QString::asprintf("%7d  %7.1f  %12.3f  %12.3f\n", mb, QFile(yol).size() / 1048576.0,
                                 soguk, sicak);
        out.flush();
        QFile::remove(yol);
    }
    return 0;
}
