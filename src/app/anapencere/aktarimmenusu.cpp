#include "aktarimmenusu.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QProgressDialog>

#include "aktarim.h"
#include "arkaplanisi.h"
#include "dosyasecimi.h"
#include "mesaj.h"

namespace AktarimMenusu {

namespace {

void calistir(QWidget* sahip, const QString& veritabaniYolu, const QString& baslik,
              ArkaPlanIsi::Is is) {
    QProgressDialog ilerleme(baslik, QStringLiteral("İptal"), 0, 0, sahip);
    ilerleme.setWindowTitle(QStringLiteral("Kovimaro"));
    ilerleme.setWindowModality(Qt::WindowModal);
    ilerleme.setMinimumDuration(300);
    ArkaPlanIsi arka(veritabaniYolu, std::move(is));
    AktarimSonucu sonuc;
    QEventLoop dongu;
    QObject::connect(&arka, &ArkaPlanIsi::ilerledi, &ilerleme, [&](qint64 yapilan, qint64 toplam) {
        ilerleme.setMaximum(int(qMin<qint64>(toplam, 1 << 30)));
        ilerleme.setValue(int(qMin<qint64>(yapilan, 1 << 30)));
    });
    QObject::connect(&ilerleme, &QProgressDialog::canceled, &arka, &ArkaPlanIsi::Iptal);
    QObject::connect(&arka, &ArkaPlanIsi::bitti, &dongu, [&](const AktarimSonucu& s) {
        sonuc = s;
        dongu.quit();
    });
    arka.Baslat();
    dongu.exec();
    ilerleme.reset();
    QString metin = sonuc.Ozet();
    if (!sonuc.notlar.isEmpty())
        metin += QStringLiteral("\n\nAlınamayanlar:\n") +
                 sonuc.notlar.mid(0, 20).join(QLatin1Char('\n'));
    if (sonuc.basarili())
        MesajGoster(metin, 2, true, false, false, QStringLiteral("Tamam"), QString(), QString(), 0,
                    1);
    else
        HataGoster(metin, 0);
}

}  // namespace

void DisaAktar(QWidget* sahip, const QString& veritabaniYolu) {
    const QString ajanda = QStringLiteral("Ajanda - iCalendar (*.ics)");
    const QString fihrist = QStringLiteral("Fihrist - vCard (*.vcf)");
    const QString csv = QStringLiteral("Fihrist - CSV (*.csv)");
    QString suzgec;
    QString yol = DosyaSecimi::KaydedilecekDosya(
        sahip, QStringLiteral("Dışa Aktar ..."), QDir::homePath(),
        QStringList{ajanda, fihrist, csv}.join(QStringLiteral(";;")), &suzgec);
    if (yol.isEmpty()) return;
    if (QFileInfo(yol).suffix().isEmpty())
        yol += suzgec == fihrist ? QStringLiteral(".vcf")
               : suzgec == csv   ? QStringLiteral(".csv")
                                 : QStringLiteral(".ics");
    Aktarim::DisaSecenekleri secenek;
    secenek.csv = Aktarim::CsvTuru::Fihrist;
    calistir(sahip, veritabaniYolu, QStringLiteral("Dışa aktarılıyor ..."),
             [yol, secenek](Baglanti& db, const Ilerleme& i) {
                 return Aktarim::DisaAktar(db, yol, secenek, i);
             });
}

void IceAktar(QWidget* sahip, const QString& veritabaniYolu) {
    const QString yol =
        DosyaSecimi::AcilacakDosya(sahip, QStringLiteral("İçe Aktar ..."), QDir::homePath());
    if (yol.isEmpty()) return;
    calistir(sahip, veritabaniYolu, QStringLiteral("İçe aktarılıyor ..."),
             [yol](Baglanti& db, const Ilerleme& i) { return Aktarim::IceAktar(db, yol, i); });
}

}  // namespace AktarimMenusu
