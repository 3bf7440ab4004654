/*
 * Runs the export and import menu items. Each item picks a file and then hands one job to a
 * background worker while a progress window follows it. calistir is the shared path: it starts the
 * worker on the database path, waits in a local event loop until the worker reports its result,
 * and shows the summary as a message or an error. The cash export first asks for a date range
 * through a small dialog that will not close on a missing or reversed range. When a typed file
 * name has no suffix, one is added from the chosen type before the job starts.
 */
#include "aktarimmenusu.h"

#include <QDialog>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QVBoxLayout>

#include "aktarim.h"
#include "alanlar.h"
#include "arkaplanisi.h"
#include "dosyasecimi.h"
#include "kayitortak.h"
#include "mesaj.h"
#include "zaman.h"

namespace AktarimMenusu {

namespace {

void calistir(QWidget* sahip, const QString& veritabaniYolu, const QString& baslik,
              ArkaPlanIsi::Is is) {
    // A range of 0 to 0 shows a busy bar until the worker first reports its totals.
    QProgressDialog ilerleme(baslik, QStringLiteral("İptal"), 0, 0, sahip);
    ilerleme.setWindowTitle(QStringLiteral("Kovimaro"));
    ilerleme.setWindowModality(Qt::WindowModal);
    // Jobs that end within 300 ms never show the window.
    ilerleme.setMinimumDuration(300);
    ArkaPlanIsi arka(veritabaniYolu, std::move(is));
    AktarimSonucu sonuc;
    QEventLoop dongu;
    QObject::connect(&arka, &ArkaPlanIsi::ilerledi, &ilerleme, [&](qint64 yapilan, qint64 toplam) {
        // Both counts are capped at 2^30 (1,073,741,824) so the 64-bit values fit the int the
        // progress window takes.
        ilerleme.setMaximum(int(qMin<qint64>(toplam, 1 << 30)));
        ilerleme.setValue(int(qMin<qint64>(yapilan, 1 << 30)));
    });
    // Cancel only reaches the worker; the loop still waits for its bitti signal.
    QObject::connect(&ilerleme, &QProgressDialog::canceled, &arka, &ArkaPlanIsi::Iptal);
    QObject::connect(&arka, &ArkaPlanIsi::bitti, &dongu, [&](const AktarimSonucu& s) {
        sonuc = s;
        dongu.quit();
    });
    arka.Baslat();
    // Blocks here while events keep flowing, until the worker signals bitti; sonuc is filled only
    // then.
    dongu.exec();
    // The progress window is reset before the message, so the two are not shown together.
    ilerleme.reset();
    QString metin = sonuc.Ozet();
    // Only the first 20 notes are appended, so a long list does not outgrow the message.
    if (!sonuc.notlar.isEmpty())
        metin += QStringLiteral("\n\nAlınamayanlar:\n") +
                 sonuc.notlar.mid(0, 20).join(QLatin1Char('\n'));
    if (sonuc.basarili())
        MesajGoster(metin, 2, true, false, false, QStringLiteral("Tamam"), QString(), QString(), 0,
                    1);
    else
        HataGoster(metin, 0);
}

// "Kasayı Dışa Aktar ...": the first and last day of the cash book's list.
// Both must be dates and the first not after the last; a wrong range is
// told and the window stays with what was typed.
class TarihAraligi : public QDialog {
public:
    explicit TarihAraligi(QWidget* sahip) : QDialog(sahip) {
        setObjectName(QStringLiteral("FTarihAraligi"));
        setWindowTitle(QStringLiteral("Kasayı Dışa Aktar ..."));
        EBaslangic = new TarihAlani(this);
        EBaslangic->setObjectName(QStringLiteral("EBaslangic"));
        EBitis = new TarihAlani(this);
        EBitis->setObjectName(QStringLiteral("EBitis"));
        // The month so far, as an accountant is usually handed it.
        const QDate bugun = Zaman::Bugun();
        EBaslangic->setTarih(QDate(bugun.year(), bugun.month(), 1));
        EBitis->setTarih(bugun);
        auto* form = new QFormLayout;
        for (auto [etiket, alan] : {std::pair{QStringLiteral("&Başlangıç Tarihi"), EBaslangic},
                                    std::pair{QStringLiteral("B&itiş Tarihi"), EBitis}}) {
            auto* l = new QLabel(etiket, this);
            l->setBuddy(alan);
            form->addRow(l, alan);
        }
        auto* BTamam = KalinDugme("BTamam", QStringLiteral("Tamam"), this);
        auto* BCikis = KalinDugme("BCikis", QStringLiteral("Vazgeç"), this);
        BTamam->setDefault(true);
        auto* dugmeler = new QHBoxLayout;
        dugmeler->addStretch();
        dugmeler->addWidget(BTamam);
        dugmeler->addWidget(BCikis);
        auto* duzen = new QVBoxLayout(this);
        duzen->addLayout(form);
        duzen->addLayout(dugmeler);
        connect(BTamam, &QPushButton::clicked, this, [this] {
            // Both days must be set and the start must not be after the end; the same day for both
            // passes.
            if (bas().isValid() && bit().isValid() && bas() <= bit()) {
                accept();
                return;
            }
            // The focus then goes to the end date when the start is valid (the end is missing or
            // earlier), and to the start date otherwise.
            HataGoster(QStringLiteral("Lütfen geçerli bir tarih aralığı giriniz: başlangıç "
                                      "tarihi bitiş tarihinden sonra olamaz !.."),
                       0);
            (bas().isValid() ? static_cast<QWidget*>(EBitis) : EBaslangic)->setFocus();
        });
        connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    }
    QDate bas() const { return EBaslangic->tarih(); }
    QDate bit() const { return EBitis->tarih(); }

private:
    TarihAlani* EBaslangic;
    TarihAlani* EBitis;
};

}  // namespace

void KasaDisaAktar(QWidget* sahip, const QString& veritabaniYolu) {
    TarihAraligi aralik(sahip);
    // A cancelled range asks nothing further.
    if (aralik.exec() != QDialog::Accepted) return;
    Aktarim::DisaSecenekleri secenek;
    secenek.csv = Aktarim::CsvTuru::Kasa;
    secenek.bas = aralik.bas();
    secenek.bit = aralik.bit();
    // The suggested name, in the home folder, carries both days as ddMMyyyy.
    QString yol = DosyaSecimi::KaydedilecekDosya(
        sahip, QStringLiteral("Kasayı Dışa Aktar ..."),
        QDir::home().filePath(QStringLiteral("kasa-%1-%2.csv")
                                  .arg(secenek.bas.toString(QStringLiteral("ddMMyyyy")),
                                       secenek.bit.toString(QStringLiteral("ddMMyyyy")))),
        QStringLiteral("Kasa - CSV (*.csv)"));
    if (yol.isEmpty()) return;
    // A name typed without a suffix gets .csv; a name with any suffix is kept as it is.
    if (QFileInfo(yol).suffix().isEmpty()) yol += QStringLiteral(".csv");
    calistir(sahip, veritabaniYolu, QStringLiteral("Dışa aktarılıyor ..."),
             [yol, secenek](Baglanti& db, const Ilerleme& i) {
                 return Aktarim::DisaAktar(db, yol, secenek, i);
             });
}

void DisaAktar(QWidget* sahip, const QString& veritabaniYolu) {
    const QString ajanda = QStringLiteral("Ajanda - iCalendar (*.ics)");
    const QString fihrist = QStringLiteral("Fihrist - vCard (*.vcf)");
    const QString csv = QStringLiteral("Fihrist - CSV (*.csv)");
    QString suzgec;
    QString yol = DosyaSecimi::KaydedilecekDosya(
        sahip, QStringLiteral("Dışa Aktar ..."), QDir::homePath(),
        QStringList{ajanda, fihrist, csv}.join(QStringLiteral(";;")), &suzgec);
    if (yol.isEmpty()) return;
    // The suffix follows the chosen filter: vCard gives .vcf, CSV gives .csv, and iCalendar or any
    // other filter gives .ics.
    if (QFileInfo(yol).suffix().isEmpty())
        yol += suzgec == fihrist ? QStringLiteral(".vcf")
               : suzgec == csv   ? QStringLiteral(".csv")
                                 : QStringLiteral(".ics");
    Aktarim::DisaSecenekleri secenek;
    // Only the contacts CSV layout is set here; the cash layout is set in KasaDisaAktar.
    secenek.csv = Aktarim::CsvTuru::Fihrist;
    calistir(sahip, veritabaniYolu, QStringLiteral("Dışa aktarılıyor ..."),
             [yol, secenek](Baglanti& db, const Ilerleme& i) {
                 return Aktarim::DisaAktar(db, yol, secenek, i);
             });
}

void IceAktar(QWidget* sahip, const QString& veritabaniYolu) {
    // No file filter is given, and the chosen path goes to Aktarim::IceAktar as it is, with no
    // suffix added.
    const QString yol =
        DosyaSecimi::AcilacakDosya(sahip, QStringLiteral("İçe Aktar ..."), QDir::homePath());
    if (yol.isEmpty()) return;
    calistir(sahip, veritabaniYolu, QStringLiteral("İçe aktarılıyor ..."),
             [yol](Baglanti& db, const Ilerleme& i) { return Aktarim::IceAktar(db, yol, i); });
}

}  // namespace AktarimMenusu
