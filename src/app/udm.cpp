/*
 * Opens the program's database at start-up and keeps it for the program's life, with Dm pointing
 * at the live data module. DataModuleCreate prepares the data folder and converts an old Jet file,
 * then opens and classifies an existing file or creates a new one. An existing file gets a
 * whole-file check that reports from a worker thread and is tied into the connection through a
 * write gate. A check that finds damage closes the connection, warns and ends the program, and an
 * upgrade waits for the check first. ProgramVerisiniAc chooses the folder and returns the data
 * module only when all of this succeeded.
 */
#include "udm.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <memory>

#include "dbhatasi.h"
#include "jetaktarim.h"
#include "mesaj.h"
#include "uygulama.h"
#include "veritabani.h"
#include "veriyeri.h"

// Set by ProgramVerisiniAc before DataModuleCreate runs, and cleared by the destructor of the
// module it points at.
TDm* Dm = nullptr;

// By default, damage found by the background check ends the event loop with exit code 1; the
// context object is what that check's queued result is delivered to.
TDm::TDm(QString klasor)
    : ProgramiBitir([] { QCoreApplication::exit(1); }),
      klasor_(std::move(klasor)),
      baglam_(std::make_unique<QObject>()) {}

TDm::~TDm() {
    // Dm is cleared only while it still points here, so another data module set later is left
    // alone.
    if (Dm == this) Dm = nullptr;
    // A check still running is stopped before the connection goes.
    DB_Zafo.setYazmaKapisi({});
    denetim_.reset();
}

// The file name is fixed; only the folder given at construction varies.
QString TDm::VeritabaniYolu() const {
    return QDir(klasor_).filePath(QLatin1String(VeriYeri::kDosyaAdi));
}

namespace {

// A file brought from the Windows program is a Jet database: it is taken over
// into a new SQLite file before anything else opens it. A large one takes a
// moment, so a progress window comes up when it does.
JetAktarim::Sonuc eskiDosyayiAktar(const QString& yol) {
    // The dialog is built only on the first progress call, so a file that needs no conversion
    // never makes one, and it is destroyed when the conversion returns.
    std::unique_ptr<QProgressDialog> ilerleme;
    return JetAktarim::GerekirseAktar(yol, [&](qint64 yapilan, qint64 toplam) {
        if (!ilerleme) {
            ilerleme = std::make_unique<QProgressDialog>(
                QStringLiteral("Eski Kovimaro.Vdb dosyanız aktarılıyor ..."), QString(), 0, 1000);
            ilerleme->setWindowTitle(QStringLiteral("Kovimaro"));
            // QProgressDialog shows itself only when the work looks set to last longer than 400
            // ms.
            ilerleme->setMinimumDuration(400);
            ilerleme->setAutoClose(false);
        }
        // Progress is scaled to 0..1000: 3 MB done of 12 MB gives 3 * 1000 / 12 = 250. A zero
        // total shows 0 instead of dividing by zero.
        ilerleme->setValue(toplam > 0 ? int(yapilan * 1000 / toplam) : 0);
    });
}

// Example: a path ending in Kovimaro.Vdb gives 'Dosya: Kovimaro.Vdb' and its absolute folder with
// the platform's separators.
QString yerMetni(const QString& yol) {
    const QFileInfo f(yol);
    return QStringLiteral("Dosya: %1\nKlasör: %2")
        .arg(f.fileName(), QDir::toNativeSeparators(f.absolutePath()));
}

// Waits for the whole-file check before start-up writes to the file (an
// upgrade): a damaged file must not be upgraded. Only older files get here,
// once; the wait shows a window when it lasts.
ButunlukDenetimi::Durum denetimiBekle(const ButunlukDenetimi& denetim) {
    std::unique_ptr<QProgressDialog> pencere;
    QElapsedTimer sure;
    sure.start();
    ButunlukDenetimi::Durum durum;
    // Bekle(50) is asked again while it answers Suruyor; each turn processes events so the window
    // paints and the interface keeps answering.
    while ((durum = denetim.Bekle(50)) == ButunlukDenetimi::Durum::Suruyor) {
        // A busy window (range 0 to 0) appears only once 400 ms have passed, so a quick check
        // shows nothing.
        if (!pencere && sure.elapsed() > 400) {
            pencere = std::make_unique<QProgressDialog>(
                QStringLiteral("Veritabanı dosyası denetleniyor ..."), QString(), 0, 0);
            pencere->setWindowTitle(QStringLiteral("Kovimaro"));
            pencere->setMinimumDuration(0);
            pencere->show();
        }
        QCoreApplication::processEvents();
    }
    return durum;
}

}  // namespace

// Runs at most once: the flag stops a second warning when both the background path and the upgrade
// path find the damage. The connection is closed before the warning, so nothing is written while
// it is shown.
void TDm::bozukDosya() {
    if (bozuk_) return;
    bozuk_ = true;
    DB_Zafo.Close();
    UyariGoster(QStringLiteral("Veritabanı Açılamadı !..\n\n"
                               "Veritabanı dosyası bozuk; program dosyaya hiçbir şey yazmadan "
                               "kapanacak.\n%1\n\n"
                               "Dosyayı son yedeğinizden geri yükleyin (programı kapatıp yedeği "
                               "bu klasöre Kovimaro.Vdb adıyla kopyalayın). Bozuk dosyayı "
                               "silmeyin; başka bir yere taşıyıp saklayın.")
                    .arg(yerMetni(VeritabaniYolu())),
                10001);
}

void TDm::denetimiBaslat() {
    // The result comes on the worker thread and is handed to this one; once
    // the data module is gone, its context object is too and nothing arrives.
    QPointer<QObject> baglam = baglam_.get();
    // The callback runs on the worker thread and ignores every result but Bozuk; the damage is
    // then handled on this thread through a queued call on the context object.
    denetim_ = std::make_shared<ButunlukDenetimi>(VeritabaniYolu(),
                                                  [this, baglam](ButunlukDenetimi::Durum durum) {
                                                      if (durum != ButunlukDenetimi::Durum::Bozuk)
                                                          return;
                                                      QMetaObject::invokeMethod(
                                                          baglam,
                                                          [this] {
                                                              // The upgrade path may have found the damage first;
                                                              // in that case nothing more happens here and
                                                              // ProgramiBitir is not called.
                                                              if (bozuk_) return;
                                                              bozukDosya();
                                                              if (ProgramiBitir) ProgramiBitir();
                                                          },
                                                          Qt::QueuedConnection);
                                                  });
    // The gate holds only a weak reference, so it does not keep the check alive; once denetim_ is
    // reset, the gate does nothing.
    std::weak_ptr<ButunlukDenetimi> zayif = denetim_;
    DB_Zafo.setYazmaKapisi([zayif] {
        if (auto d = zayif.lock()) d->YazmaIzni();
    });
}

bool TDm::DataModuleCreate() {
    const QString yol = VeritabaniYolu();
    QString neden;
    // A folder that cannot be made stops start-up, with the reason shown.
    if (!VeriYeri::KlasorHazirla(klasor_, &neden)) {
        HataGoster(QStringLiteral("Veritabanı Oluşturulamadı !..\n\n"
                                  "Veri klasörü oluşturulamadı: %1\n(%2)")
                       .arg(QDir::toNativeSeparators(klasor_), neden),
                   1);
        return false;
    }
    // Conversion runs before anything opens the file; a wrong password or a failed conversion
    // stops start-up, while a file that is not Jet, or one that was converted, goes on.
    switch (eskiDosyayiAktar(yol)) {
        case JetAktarim::Sonuc::YanlisParola:
        case JetAktarim::Sonuc::Basarisiz:
            UyariGoster(QStringLiteral("Veritabanı Açılamadı !.."), 10001);
            return false;
        case JetAktarim::Sonuc::JetDegil:
        case JetAktarim::Sonuc::Aktarildi:
            break;
    }
    // A missing file is made new; an existing one is opened and classified first.
    bool yeni = !VeriYeri::DosyaVar(yol);
    if (!yeni) {
        DB_Zafo.Close();
        DB_Zafo.setDatabaseName(yol);
        try {
            DB_Zafo.Open();
        } catch (const DbHatasi&) {
            UyariGoster(QStringLiteral("Veritabanı Açılamadı !.."), 10001);
            return false;
        }
        Veritabani::DosyaTuru tur = Veritabani::DosyaTuru::Program;
        // A file whose type cannot be read is closed and refused instead of being treated as a
        // program file.
        const bool okundu = Sessizce([&] { tur = Veritabani::DosyaTuruBul(DB_Zafo, Q_Temp); });
        if (!okundu) {
            DB_Zafo.Close();
            UyariGoster(QStringLiteral("Veritabanı Açılamadı !..\n\n%1").arg(yerMetni(yol)), 10001);
            return false;
        }
        // Another program's database is closed without any change.
        if (tur == Veritabani::DosyaTuru::Yabanci) {
            DB_Zafo.Close();
            UyariGoster(QStringLiteral("Veritabanı Açılamadı !..\n\n"
                                       "Bu dosya başka bir programın veritabanı; Kovimaro "
                                       "dosyaya dokunmadan kapanacak.\n%1\n\n"
                                       "Dosyayı başka bir yere taşıyın ya da Kovimaro "
                                       "yedeğinizi bu klasöre Kovimaro.Vdb adıyla kopyalayın.")
                            .arg(yerMetni(yol)),
                        10001);
            return false;
        }
        // An empty database holds nothing: it is made anew as if missing.
        if (tur == Veritabani::DosyaTuru::Bos) {
            DB_Zafo.Close();
            yeni = true;
        }
    }
    if (yeni) {
        // Whatever message a failure shows, the test after this switch decides: without the file
        // or an open connection, start-up fails.
        switch (Veritabani::VeritabaniOlustur(DB_Zafo, Q_Temp, yol)) {
            case Veritabani::OlusturmaSonucu::Olusturulamadi:
                HataGoster(QStringLiteral("Veritabanı Oluşturulamadı !..\n\n%1\n\n"
                                          "Klasörün yazılabilir olduğunu ve diskte yer "
                                          "bulunduğunu denetleyin.")
                               .arg(yerMetni(yol)),
                           1);
                break;
            case Veritabani::OlusturmaSonucu::Acilamadi:
                HataGoster(QStringLiteral("Veritabanı Açılamadı !.."), 1);
                break;
            case Veritabani::OlusturmaSonucu::Tamam:
                break;
        }
        if (!VeriYeri::DosyaVar(yol) || !DB_Zafo.Connected()) return false;
    } else {
        // Only a file that already existed is checked; a newly made one has no denetim_, so an
        // upgrade below does not wait for it.
        denetimiBaslat();
    }
    // A read-only file is only warned about; start-up still succeeds.
    if (DB_Zafo.SaltOkunur())
        UyariGoster(QStringLiteral("Veritabanı dosyasına yazılamıyor !..\n\n"
                                   "Dosya ya da bulunduğu klasör salt okunur; kayıtlarınızı "
                                   "görebilirsiniz ama yaptığınız değişiklikler kaydedilemez.\n%1"
                                   "\n\nDosyanın ve klasörün yazma iznini açıp programı yeniden "
                                   "başlatın.")
                        .arg(yerMetni(yol)),
                    0);
    try {
        const Veritabani::Guncelleme gereken = Veritabani::GuncellemeOku(DB_Zafo, Q_Temp);
        // A file already up to date returns without waiting, and its check goes on in the
        // background.
        if (!gereken.Gerekli()) return true;
        // An upgrade writes: it waits for the file's check, and a damaged
        // file is not upgraded.
        if (denetim_ && denetimiBekle(*denetim_) == ButunlukDenetimi::Durum::Bozuk) {
            // Damage found while waiting is handled here; the queued background handler then sees
            // bozuk_ and does nothing.
            bozukDosya();
            return false;
        }
        Veritabani::VersiyonKontrol(DB_Zafo, Q_Temp, gereken);
    } catch (const DbHatasi& hata) {
        // The file stays as it is and start-up goes on.
        HataPenceresi(hata);
    }
    return true;
}

// The data folder is chosen from the program's own folder and set up before the data module is
// built.
std::unique_ptr<TDm> ProgramVerisiniAc() {
    const QString programKlasoru = QCoreApplication::applicationDirPath();
    const QString veriKlasoru = VeriYeri::Sec(programKlasoru);
    VeriYeri::Kur(veriKlasoru, programKlasoru);
    auto dm = std::make_unique<TDm>(veriKlasoru);
    // Dm is set before DataModuleCreate so the code it runs can reach it; on failure the module is
    // destroyed on return and its destructor clears Dm again.
    Dm = dm.get();
    if (!dm->DataModuleCreate()) return nullptr;
    return dm;
}
