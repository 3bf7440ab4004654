// Figures for searching: the search across the modules (Ctrl+K) over a file
// with N contacts and N/10 notes, appointments and cash movements, and the
// card viewer's search over a snapshot of cards in memory. Prints the median
// of five runs in milliseconds, wall clock and the process's processor time.
//
//   build/bench/bench_arama [kişi sayısı] [kart sayısı]

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

#include "aramadizini.h"
#include "baglanti.h"
#include "carimodeli.h"
#include "dbhatasi.h"
#include "genelarama.h"
#include "metintablosu.h"
#include "sorgu.h"
#include "udm.h"

namespace {

// Processor time used by this process so far, in milliseconds.
double islemciMs() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Five runs; after sorting, index 2 of each list is its median, so wall and processor medians can
// come from different runs.
template <typename F>
void olc(const char* ad, F&& is) {
    std::vector<double> duvar, islemci;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        const double bas = islemciMs();
        is();
        duvar.push_back(double(t.nsecsElapsed()) / 1e6);
        islemci.push_back(islemciMs() - bas);
    }
    std::sort(duvar.begin(), duvar.end());
    std::sort(islemci.begin(), islemci.end());
    std::printf("%-52s %9.1f ms  (işlemci %9.1f ms)\n", ad, duvar[2], islemci[2]);
}

// Indexed as i % 8 and i % 7, so a name and surname pair repeats every 56 rows; the number
// appended to the surname keeps each contact apart, for example row 5 is Öztürk5.
const char* const kAdlar[] = {"Ahmet", "Ayşe", "İsmail", "Işıl", "Çağrı", "Şule", "Gökhan", "Ümit"};
const char* const kSoyadlar[] = {"Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Aydın"};

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // atoi gives 0 for text that is not a number; the defaults are 1000000 contacts and 50000
    // cards.
    const int kisi = argc > 1 ? std::atoi(argv[1]) : 1000000;
    const int kart = argc > 2 ? std::atoi(argv[2]) : 50000;
    QTemporaryDir dizin;
    TDm dm(dizin.path());
    if (!dm.DataModuleCreate()) return 1;
    Sorgu& q = dm.Q_Temp;
    // One transaction around all three inserts, committed at the end.
    q.setSql(QStringLiteral("Begin"));
    q.Execute();
    // The statement is set once; each row only binds its parameters again and runs it.
    q.setSql(QStringLiteral(
        "Insert Into Adresler (Ad, Soyad, Sirket, Sehir, Telefon1) Values (:a, :s, :f, :c, :t)"));
    for (int i = 0; i < kisi; ++i) {
        q.paramText(QStringLiteral("a"), QString::fromUtf8(kAdlar[i % 8]));
        q.paramText(QStringLiteral("s"), QString::fromUtf8(kSoyadlar[i % 7]) + QString::number(i));
        q.paramText(QStringLiteral("f"), QStringLiteral("Firma %1 Ltd.").arg(i % 997));
        q.paramText(QStringLiteral("c"), QStringLiteral("İzmir"));
        q.paramText(QStringLiteral("t"), QStringLiteral("0232 %1").arg(i));
        q.Execute();
    }
    q.setSql(QStringLiteral("Insert Into Notlar (Aciklama, Notmetin) Values (:a, :n)"));
    // Integer division: 1000000 contacts give 100000 notes and 100000 cash movements.
    for (int i = 0; i < kisi / 10; ++i) {
        q.paramText(QStringLiteral("a"), QStringLiteral("Not %1").arg(i));
        q.paramText(QStringLiteral("n"), QStringLiteral("Görüşme notu, fiyat teklifi %1").arg(i));
        q.Execute();
    }
    q.setSql(QStringLiteral("Insert Into Kasahar (Giren, Cikan, Aciklama) Values (1, 0, :a)"));
    for (int i = 0; i < kisi / 10; ++i) {
        q.paramText(QStringLiteral("a"), QStringLiteral("Satış %1").arg(i));
        q.Execute();
    }
    q.setSql(QStringLiteral("Commit"));
    q.Execute();
    std::printf("%d kişi, %d not, %d kasa hareketi\n", kisi, kisi / 10, kisi / 10);

    // A second connection to the same file, which the search and index calls use.
    Baglanti db;
    db.setDatabaseName(dm.DB_Zafo.databaseName());
    db.Open();
    size_t n = 0;
    // The rows written above wait in the index's queue: the first search
    // folds them all, as the file's revision does for an older file's rows.
    {
        // File size in megabytes (10^6 bytes), read before and after the index run.
        const auto boyut = [&] { return double(QFileInfo(db.databaseName()).size()) / 1e6; };
        const double once = boyut();
        QElapsedTimer t;
        t.start();
        AramaDizini::Isle(db);
        std::printf("%-52s %9.1f ms\n", "arama dizinine tüm satırlar (bir kez)",
                    double(t.nsecsElapsed()) / 1e6);
        std::printf("%-52s %9.1f MB -> %.1f MB\n", "dosya, dizinden önce ve sonra", once, boyut());
    }
    olc("genel arama, sık: \"öztürk\" (ilk 50/modül)",
        [&] { n = GenelArama::Ara(db, QStringLiteral("öztürk"), false).size(); });
    olc("genel arama, tek kayıt: \"öztürk4242\"",
        [&] { n = GenelArama::Ara(db, QStringLiteral("öztürk4242"), false).size(); });
    olc("genel arama, kısa ve sık: \"a\"",
        [&] { n = GenelArama::Ara(db, QStringLiteral("a"), false).size(); });
    olc("genel arama, harfsiz: \"ozturk4242\"",
        [&] { n = GenelArama::Ara(db, QStringLiteral("ozturk4242"), true).size(); });
    olc("genel arama, yok: \"zzqx\"",
        [&] { n = GenelArama::Ara(db, QStringLiteral("zzqx"), false).size(); });
    olc("genel arama, yok, Türkçe harfsiz",
        [&] { n = GenelArama::Ara(db, QStringLiteral("zzqx"), true).size(); });
    // A search the user has typed past: how soon it lets go once it is told
    // to stop, 20 ms into it.
    olc("genel arama, 20 ms'de durdurulunca", [&] {
        // The flag is shared with the worker; catching DbHatasi keeps a stop that throws inside
        // the thread, where an escaping exception would end the program.
        std::atomic<bool> iptal{false};
        std::thread is([&] {
            try {
                n = GenelArama::Ara(db, QStringLiteral("zzqx"), false, 50, &iptal).size();
            } catch (const DbHatasi&) {
                n = 0;
            }
        });
        // join waits for the worker, so the figure is about 20 ms plus the time the search takes
        // to stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        iptal = true;
        is.join();
    });

    // The card viewer: a snapshot of cards searched as the user types.
    MetinTablosu t({QStringLiteral("Carikod"), QStringLiteral("Unvan"), QStringLiteral("Sehir"),
                    QStringLiteral("Telefon1")});
    for (int i = 0; i < kart; ++i) {
        t.ekle(QStringLiteral("120.%1").arg(i));
        t.ekle(QString::fromUtf8(kSoyadlar[i % 7]) + QStringLiteral(" Ticaret %1").arg(i));
        t.ekle(QStringLiteral("İzmir"));
        t.ekle(QStringLiteral("0232 %1").arg(i));
    }
    CariModeli m;
    m.Doldur(std::move(t));
    std::printf("%d kart\n", kart);
    int i = 0;
    // Clearing the filter first makes each run start from all cards; ++i % 2 makes the second
    // argument alternate between true and false.
    olc("kart arama, ilk harf (katlama dahil)", [&] {
        m.Suz(QString(), false);
        m.Suz(QStringLiteral("ş"), ++i % 2);
    });
    olc("kart arama, bir harf daha", [&] {
        m.Suz(QStringLiteral("ş"), false);
        m.Suz(QStringLiteral("şa"), false);
    });
    // sort(-1) comes first so each run sorts afresh; column 1 is Unvan.
    olc("kart sıralama, ünvan tersine", [&] {
        m.sort(-1);
        m.sort(1, Qt::DescendingOrder);
    });
    // n holds the result of the last search run, the stopped one, and rowCount the cards left
    // after the "şa" filter.
    std::printf("(son arama %zu sonuç, %d kart gösteriliyor)\n", n, m.rowCount());
    return 0;
}
