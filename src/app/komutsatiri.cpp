/*
 * Parses the command line through one table of options, each with a handler that fills an Istek,
 * and then carries the job out. Calistir prints help or a parse error; otherwise it packs the
 * Istek as compact JSON and hands it to a running copy through TekOrnek, and if none answers it
 * opens the data itself without a window and runs Yurut. On the running copy's side, DevralinanIs
 * unpacks the job and sends a sync to the resident Esitleyici, a backup to the resident backup,
 * and anything else to an ArkaPlanIsi. Answers travel back as JSON built by YanitPaketle and read
 * by YanitCoz.
 */
#include "komutsatiri.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <atomic>
#include <cstdio>

#include "arkaplanisi.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "esitleme.h"
#include "esitleyici.h"
#include "mesaj.h"
#include "tekornek.h"
#include "udm.h"
#include "uygulama.h"
#include "yedekisleri.h"

namespace KomutSatiri {

namespace {

// One option: its names, whether it takes a value, its help line and its handler.
struct Secenek {
    // Both names are matched exactly; ikinciAd may be null.
    const char* ad;
    const char* ikinciAd;
    const char* degerAdi;  // null: takes no value
    bool istegeBagli;      // the value may be left out (the next argument is not an option)
    const char* aciklama;
    // Called once for each time the option appears, with its value, or with an empty string when
    // the option takes none or its optional value was left out.
    void (*isle)(Istek& istek, const QString& deger);
};

// Help, once chosen, is never replaced, and it hides a clash of jobs: with Yardim set, a later job
// neither changes tur nor raises an error. Naming the same job twice is accepted; two different
// jobs set hata, and the later one still becomes tur.
void isSec(Istek& istek, Istek::Tur tur) {
    if (istek.tur != Istek::Yok && istek.tur != Istek::Yardim && istek.tur != tur)
        istek.hata = QStringLiteral("Bir seferde tek iş verilebilir.");
    if (istek.tur != Istek::Yardim) istek.tur = tur;
}

// Paths are made absolute against this process's working directory, so a job handed to the running
// copy still names the same file.
QString mutlak(const QString& yol) {
    return QFileInfo(yol).absoluteFilePath();
}

// Picks the cash CSV even when the range is rejected. Example: '01.01.2026-31.01.2026' splits at
// '-' into two parts read as dd.MM.yyyy; a value with any other number of '-' leaves the dates as
// they were, and an invalid date or an end before the start sets hata.
void kasaAraligi(Istek& istek, const QString& deger) {
    istek.secenek.csv = Aktarim::CsvTuru::Kasa;
    const QStringList parcalar = deger.split(QLatin1Char('-'));
    const QString bicim = QStringLiteral("dd.MM.yyyy");
    if (parcalar.size() == 2) {
        istek.secenek.bas = QDate::fromString(parcalar.at(0).trimmed(), bicim);
        istek.secenek.bit = QDate::fromString(parcalar.at(1).trimmed(), bicim);
    }
    if (!istek.secenek.bas.isValid() || !istek.secenek.bit.isValid() ||
        istek.secenek.bit < istek.secenek.bas)
        istek.hata = QStringLiteral(
                         "--kasa için tarih aralığı GG.AA.YYYY-GG.AA.YYYY biçiminde "
                         "olmalı: %1")
                         .arg(deger);
}

// The help text follows this order. --fihrist, --kasa and --vcard4 only set export options and
// pick no job, and --yardim overrides whatever job was chosen before it.
const Secenek kSecenekler[] = {
    {"--ice-aktar", nullptr, "DOSYA", false, "Dosyayı içe aktarır (.ics ajanda, .vcf fihrist).",
     [](Istek& i, const QString& d) {
         isSec(i, Istek::IceAktar);
         i.dosya = mutlak(d);
     }},
    {"--disa-aktar", nullptr, "DOSYA", false,
     "Dosyaya dışa aktarır (.ics ajanda, .vcf fihrist, .csv ile --fihrist ya da --kasa).",
     [](Istek& i, const QString& d) {
         isSec(i, Istek::DisaAktar);
         i.dosya = mutlak(d);
     }},
    {"--fihrist", nullptr, nullptr, false, "CSV olarak fihristi yazar.",
     [](Istek& i, const QString&) { i.secenek.csv = Aktarim::CsvTuru::Fihrist; }},
    {"--kasa", nullptr, "GG.AA.YYYY-GG.AA.YYYY", false,
     "CSV olarak kasayı bu tarihler arasında yazar.", kasaAraligi},
    {"--vcard4", nullptr, nullptr, false, "Kartvizitleri vCard 4.0 olarak yazar (olağanı 3.0).",
     [](Istek& i, const QString&) { i.secenek.vcardSurumu = QStringLiteral("4.0"); }},
    {"--esitle", nullptr, nullptr, false, "Sunucu ile şimdi eşitler.",
     [](Istek& i, const QString&) { isSec(i, Istek::Esitle); }},
    {"--yedekle", nullptr, "KLASÖR", true,
     "Veritabanını ve yedeklenecek dosyaları KLASÖR'e (verilmezse yedek klasörüne) yedekler.",
     [](Istek& i, const QString& d) {
         isSec(i, Istek::Yedekle);
         if (!d.isEmpty()) i.klasor = mutlak(d);
     }},
    {"--yardim", "--help", nullptr, false, "Bu yardımı gösterir.",
     [](Istek& i, const QString&) { i.tur = Istek::Yardim; }},
};

// Text is written in the locale's 8-bit encoding with a newline and flushed at once, so each line
// is out before the next write to either stream.
void yaz(FILE* akis, const QString& metin) {
    std::fputs(metin.toLocal8Bit().constData(), akis);
    std::fputc('\n', akis);
    std::fflush(akis);
}

// Success is exit code 0 and every other result 1; code 2 comes only from Calistir, for a mistake
// on the command line.
int cikisKodu(const AktarimSonucu& s) {
    return s.basarili() ? 0 : 1;
}

// Notes go to the error output first; the summary line then goes to standard output on success and
// to the error output otherwise.
int sonucuBildir(const AktarimSonucu& s) {
    for (const QString& n : s.notlar) yaz(stderr, n);
    yaz(s.basarili() ? stdout : stderr, s.Ozet());
    return cikisKodu(s);
}

// The same summary text becomes ozetMetni for a finished backup or hata for a failed one; the
// cancel flag is carried over as it is.
AktarimSonucu yedekSonucu(const Yedekleme::Sonuc& s) {
    AktarimSonucu sonuc;
    if (s.tamam)
        sonuc.ozetMetni = YedekIsleri::Ozet(s);
    else
        sonuc.hata = YedekIsleri::Ozet(s);
    sonuc.iptal = s.iptal;
    return sonuc;
}

// A backup that could not start: told in the words of a failed one.
AktarimSonucu yedekHatasi(const DbHatasi& hata) {
    Yedekleme::Sonuc s;
    s.hata = hata.mesaj();
    return yedekSonucu(s);
}

// A backup as the backup window takes it: a consistent copy of the file and
// the listed files, recorded in Yedekler.
AktarimSonucu yedekle(Baglanti& db, const QString& klasor, const Ilerleme& ilerleme) {
    // A DbHatasi from building the request, from the copy or from recording it ends as a failed
    // backup instead of leaving this function.
    try {
        const Yedekleme::Istek istek = YedekIsleri::Istek(db, false, klasor);
        // A progress callback that returns false sets this flag, which is passed to
        // Yedekleme::Yedekle; with no callback the flag is never set here.
        std::atomic_bool iptal{false};
        const Yedekleme::Sonuc s = Yedekleme::Yedekle(
            istek,
            [&](qint64 yapilan, qint64 toplam) {
                if (ilerleme && !ilerleme(yapilan, toplam)) iptal = true;
            },
            &iptal);
        // The result is recorded whether the backup finished, failed or was cancelled, and only
        // then turned into an AktarimSonucu.
        YedekIsleri::SonucuKaydet(db, istek, s);
        return yedekSonucu(s);
    } catch (const DbHatasi& hata) {
        return yedekHatasi(hata);
    }
}

}  // namespace

// Any of the three variables counts, so an explicit QT_QPA_PLATFORM such as offscreen lets the
// resident program start without a display.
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
           "Seçenekler / options: kovimaro --yardim\n";
}

// Accepts '--name=value' as well as '--name value'. Example: '--kasa=01.01.2026-31.01.2026' splits
// at the '=' into '--kasa' and its value; an '=' counts only in an argument that starts with '--'
// and only past its first character.
Istek Ayristir(const QStringList& argumanlar) {
    Istek istek;
    for (qsizetype i = 0; i < argumanlar.size(); ++i) {
        QString ad = argumanlar.at(i);
        QString deger;
        bool degerVar = false;
        if (const qsizetype esit = ad.indexOf(QLatin1Char('='));
            ad.startsWith(QLatin1String("--")) && esit > 0) {
            deger = ad.mid(esit + 1);
            ad = ad.left(esit);
            degerVar = true;
        }
        const Secenek* bulunan = nullptr;
        for (const Secenek& s : kSecenekler)
            if (ad == QLatin1String(s.ad) || (s.ikinciAd && ad == QLatin1String(s.ikinciAd)))
                bulunan = &s;
        // An unknown '--' option marks an error, but parsing goes on and later options are still
        // applied; arguments with a single dash are skipped without error.
        if (!bulunan) {
            // Arguments the platform takes (-platform, -style ...) are left to it.
            if (ad.startsWith(QLatin1String("--")))
                istek.hata = QStringLiteral("Bilinmeyen seçenek: %1").arg(ad);
            continue;
        }
        // An optional value is the next argument only when it does not start with '-': '--yedekle
        // /tmp/y' takes the folder, while '--yedekle' at the end or before another option leaves
        // it empty.
        if (bulunan->degerAdi && !degerVar && bulunan->istegeBagli) {
            if (i + 1 < argumanlar.size() && !argumanlar.at(i + 1).startsWith(QLatin1Char('-')))
                deger = argumanlar.at(++i);
        } else if (bulunan->degerAdi && !degerVar) {
            if (i + 1 >= argumanlar.size()) {
                istek.hata = QStringLiteral("%1 bir değer bekler: %2")
                                 .arg(ad, QLatin1String(bulunan->degerAdi));
                break;
            }
            deger = argumanlar.at(++i);
        }
        // Options that take no value get an empty string here, and a value given to such an option
        // with '=' is dropped.
        bulunan->isle(istek, deger);
    }
    // Export options given without any job are an error.
    if (istek.tur == Istek::Yok && istek.hata.isEmpty() &&
        istek.secenek.csv != Aktarim::CsvTuru::Yok)
        istek.hata = QStringLiteral("--fihrist ve --kasa yalnız --disa-aktar ile kullanılır.");
    // Help wins over any error: '--yardim --bogus' keeps tur as Yardim, so Calistir prints the
    // help and returns 0.
    if (!istek.hata.isEmpty() && istek.tur != Istek::Yardim) istek.tur = Istek::Hata;
    return istek;
}

// Each option becomes a name line and an indented description, with an optional value in brackets,
// e.g. '  --yedekle [KLASÖR]' and '  --kasa GG.AA.YYYY-GG.AA.YYYY'. Value names and descriptions
// are read as UTF-8 because they hold Turkish letters.
QString Yardim() {
    QStringList satirlar = {QStringLiteral("Kullanım: kovimaro [SEÇENEK]"),
                            QStringLiteral("Seçenek verilmezse program bildirim alanında başlar."),
                            QString()};
    for (const Secenek& s : kSecenekler) {
        QString ad = QString::fromLatin1(s.ad);
        if (s.ikinciAd) ad += QStringLiteral(", ") + QLatin1String(s.ikinciAd);
        if (s.degerAdi)
            ad += s.istegeBagli ? QStringLiteral(" [%1]").arg(QString::fromUtf8(s.degerAdi))
                                : QLatin1Char(' ') + QString::fromUtf8(s.degerAdi);
        satirlar.append(QStringLiteral("  %1\n      %2").arg(ad, QString::fromUtf8(s.aciklama)));
    }
    satirlar << QString()
             << QStringLiteral(
                    "Program çalışıyorsa iş ona devredilir. Çıkış kodu: 0 tamam, "
                    "1 başarısız, 2 hatalı komut.")
             << QStringLiteral(
                    "Örnek: kovimaro --disa-aktar kasa.csv --kasa 01.01.2026-31.01.2026");
    return satirlar.join(QLatin1Char('\n'));
}

// Enums travel as their integer values and dates as ISO text; an invalid date becomes an empty
// string.
QByteArray Istek::Paketle() const {
    QJsonObject o;
    o[QStringLiteral("tur")] = int(tur);
    o[QStringLiteral("dosya")] = dosya;
    o[QStringLiteral("klasor")] = klasor;
    o[QStringLiteral("csv")] = int(secenek.csv);
    o[QStringLiteral("bas")] = secenek.bas.toString(Qt::ISODate);
    o[QStringLiteral("bit")] = secenek.bit.toString(Qt::ISODate);
    o[QStringLiteral("vcard")] = secenek.vcardSurumu;
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// Anything that is not a runnable job (Yok, Yardim, Hata, an unknown number, a missing field or
// JSON that does not parse) becomes Hata with a message, so a bad packet ends in Yurut's default
// branch as a failure.
Istek Istek::Coz(const QByteArray& paket) {
    const QJsonObject o = QJsonDocument::fromJson(paket).object();
    Istek i;
    const int tur = o.value(QStringLiteral("tur")).toInt(Hata);
    i.tur = tur >= IceAktar && tur <= Yedekle ? Tur(tur) : Hata;
    if (i.tur == Hata) i.hata = QStringLiteral("Anlaşılmayan iş.");
    i.dosya = o.value(QStringLiteral("dosya")).toString();
    i.klasor = o.value(QStringLiteral("klasor")).toString();
    // Only 1 and 2 are read as Fihrist and Kasa; any other number gives Yok.
    const int csv = o.value(QStringLiteral("csv")).toInt();
    i.secenek.csv = csv == 1   ? Aktarim::CsvTuru::Fihrist
                    : csv == 2 ? Aktarim::CsvTuru::Kasa
                               : Aktarim::CsvTuru::Yok;
    i.secenek.bas = QDate::fromString(o.value(QStringLiteral("bas")).toString(), Qt::ISODate);
    i.secenek.bit = QDate::fromString(o.value(QStringLiteral("bit")).toString(), Qt::ISODate);
    // A missing vCard version falls back to 3.0.
    i.secenek.vcardSurumu = o.value(QStringLiteral("vcard")).toString(QStringLiteral("3.0"));
    return i;
}

// Only the summary text, the success flag and the notes cross over; YanitCoz rebuilds the result
// from these three.
QByteArray YanitPaketle(const AktarimSonucu& s) {
    QJsonObject o;
    o[QStringLiteral("ozet")] = s.Ozet();
    o[QStringLiteral("basarili")] = s.basarili();
    o[QStringLiteral("notlar")] = QJsonArray::fromStringList(s.notlar);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

AktarimSonucu YanitCoz(const QByteArray& paket) {
    AktarimSonucu s;
    const QJsonObject o = QJsonDocument::fromJson(paket).object();
    // An empty object covers both an empty reply and one that is not a JSON object.
    if (o.isEmpty()) {
        s.hata = QStringLiteral("Çalışan program işi yanıtlamadı !..");
        return s;
    }
    for (const QJsonValue& n : o.value(QStringLiteral("notlar")).toArray())
        s.notlar.append(n.toString());
    // The counts travel as the summary line the user reads.
    if (o.value(QStringLiteral("basarili")).toBool())
        s.ozetMetni = o.value(QStringLiteral("ozet")).toString();
    else
        s.hata = o.value(QStringLiteral("ozet")).toString();
    return s;
}

// Runs on whatever thread holds db. Yok, Yardim and Hata reach the default branch and fail with
// the request's own error text when it has one.
AktarimSonucu Yurut(Baglanti& db, const Istek& istek, const Ilerleme& ilerleme) {
    switch (istek.tur) {
        case Istek::IceAktar:
            return Aktarim::IceAktar(db, istek.dosya, ilerleme);
        case Istek::DisaAktar:
            return Aktarim::DisaAktar(db, istek.dosya, istek.secenek, ilerleme);
        case Istek::Esitle:
            return Esitleme::Esitle(db, ilerleme);
        case Istek::Yedekle:
            return yedekle(db, istek.klasor, ilerleme);
        default: {
            AktarimSonucu s;
            s.hata = istek.hata.isEmpty() ? QStringLiteral("Anlaşılmayan iş.") : istek.hata;
            return s;
        }
    }
}

// Help and command-line errors are answered before the application object is built, so they need
// no display.
int Calistir(int& argc, char** argv, const Istek& istek) {
    if (istek.tur == Istek::Yardim) {
        yaz(stdout, Yardim());
        return 0;
    }
    if (istek.tur == Istek::Hata) {
        yaz(stderr, istek.hata);
        yaz(stderr, QStringLiteral("Seçenekler için: kovimaro --yardim"));
        return 2;
    }
    // No window opens: without a display the platform draws nowhere.
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform variable set just above takes effect only because it is set before this object
    // is built.
    Uygulama uygulama(argc, argv);
    Uygulama::KimlikKur();

    if (const auto yanit =
            TekOrnek::IsGonder(TekOrnek().soketYolu(), istek.Paketle(), 60 * 60 * 1000))
        return sonucuBildir(YanitCoz(*yanit));

    // The program's own start-up; its messages are answered with their
    // default and written to the error output instead of shown.
    MesajTest::Etkinlestir(true);
    // Reaching here means no running copy answered; the job then runs in this process on its own
    // connection, after the usual start-up.
    const std::unique_ptr<TDm> dm = ProgramVerisiniAc();
    // Messages recorded during start-up are printed once and the record is cleared, so none is
    // printed twice.
    for (const MesajTest::Kayit& k : MesajTest::Gosterilenler()) yaz(stderr, k.metin);
    MesajTest::Gosterilenler().clear();
    if (!dm) return 1;
    return sonucuBildir(Yurut(dm->DB_Zafo, istek));
}

void DevralinanIs(const QString& veritabaniYolu, const QByteArray& paket,
                  std::function<void(const QByteArray&)> yanitla, QObject* sahip) {
    // The job is unpacked here, so a bad packet becomes Hata and fails through Yurut's default
    // branch on the worker like any other job.
    const Istek istek = Istek::Coz(paket);
    // The request is captured by value because the job outlives this call.
    ArkaPlanIsi::Is yap = [istek](Baglanti& db, const Ilerleme& ilerleme) {
        return Yurut(db, istek, ilerleme);
    };
    // The resident program's own sync takes the job, so that two never run
    // at once; one already running answers with its result.
    if (auto* es =
            istek.tur == Istek::Esitle && sahip ? sahip->findChild<Esitleyici*>() : nullptr) {
        // The connection is kept in a shared_ptr that its own handler captures, so the handler can
        // disconnect itself after the first bitti and answer only once.
        auto baglanti = std::make_shared<QMetaObject::Connection>();
        *baglanti = QObject::connect(es, &Esitleyici::bitti, sahip,
                                     [baglanti, yanitla](const AktarimSonucu& s) {
                                         QObject::disconnect(*baglanti);
                                         yanitla(YanitPaketle(s));
                                     });
        // Baslat is called whether or not a sync already runs; the one-shot handler answers at the
        // next bitti either way.
        es->Baslat();
        return;
    }
    // A backup handed over is the resident program's own backup, so that it
    // never runs beside the menu's or the automatic one: while one runs, it is
    // refused as the menu refuses a second.
    if (istek.tur == Istek::Yedekle && Dm) {
        AktarimSonucu sonuc;
        try {
            // True means the backup started and the callback answers later; false means another
            // backup is running, and the refusal text is answered at once.
            if (YedekIsleri::ArkadaYedekle(Dm->DB_Zafo, false, istek.klasor,
                                           [yanitla](const Yedekleme::Sonuc& s) {
                                               yanitla(YanitPaketle(yedekSonucu(s)));
                                           }))
                return;
            sonuc.hata = YedekIsleri::SuruyorMetni();
        } catch (const DbHatasi& hata) {
            // A DbHatasi while starting is answered as a failed backup.
            sonuc = yedekHatasi(hata);
        }
        yanitla(YanitPaketle(sonuc));
        return;
    }
    // The sync's password is read here, on the interface thread, where the
    // desktop's secret store answers.
    if (istek.tur == Istek::Esitle) {
        // The settings are read on a short-lived connection of its own, opened on the file the
        // worker will also use.
        Esitleme::Ayarlar ayarlar;
        Sessizce([&] {
            Baglanti db;
            db.setDatabaseName(veritabaniYolu);
            db.Open();
            ayarlar = Esitleme::AyarlariOku(db);
        });
        // This replaces the job built above, so the worker syncs with the settings already read
        // here.
        yap = [ayarlar](Baglanti& db, const Ilerleme& ilerleme) {
            return Esitleme::Esitle(db, ayarlar, ilerleme);
        };
    }
    // Parented to sahip; it deletes itself once it has answered.
    auto* is = new ArkaPlanIsi(veritabaniYolu, std::move(yap), sahip);
    QObject::connect(is, &ArkaPlanIsi::bitti, is, [is, yanitla](const AktarimSonucu& s) {
        yanitla(YanitPaketle(s));
        is->deleteLater();
    });
    is->Baslat();
}

}  // namespace KomutSatiri
