/*
 * Lists the backups taken so far, takes a backup now and restores a chosen one. YedekleriGoster
 * reads the settings and the recorded backups from the database, then klasoruOku merges them with
 * the folder's contents on a worker so that a slow share does not hold up the window. A backup is
 * started through YedekIsleri::ArkadaYedekle. A restore runs as two worker steps: Incele checks
 * the archive, and after the confirmations GeriYukle writes the database to a side file that
 * veritabaniniYerineKoy swaps in for the live one before reopening it. isBasladi and isBitti share
 * is_ and the progress bar, dugmeleriAyarla sets the buttons from is_ and okunuyor_, and
 * geriYukleniyor_ keeps the window open while a restore is writing.
 */
#include "tfyedekle.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <memory>

#include "arkais.h"
#include "dbhatasi.h"
#include "dosyasecimi.h"
#include "kenar.h"
#include "mesaj.h"
#include "pencereparcalari.h"
#include "sorgumodeli.h"
#include "udm.h"
#include "uygulama.h"
#include "yedekisleri.h"
#include "yedeklistesi.h"
#include "zaman.h"

TFYedekle::TFYedekle(QWidget* parent)
    : ModulPencere(
          QStringLiteral("FYedekle"),
          Yerlesim(QStringLiteral("Kovimaro"), QStringLiteral("Yedekleme"), Yerlesim::Depo::Yerel),
          parent) {
    setWindowTitle(QStringLiteral("Yedekleme"));
    setDisBoyut(QSize(783, 540));

    LKlasor = new QLabel;
    LKlasor->setObjectName(QStringLiteral("LKlasor"));
    LKlasor->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LUyari = new QLabel;
    LUyari->setObjectName(QStringLiteral("LUyari"));
    LUyari->setWordWrap(true);
    LUyari->setStyleSheet(QStringLiteral("QLabel { color: #b00000; }"));
    LUyari->setVisible(false);  // until the folder's disk is known
    LDurum = new QLabel;
    LDurum->setObjectName(QStringLiteral("LDurum"));
    LDurum->setWordWrap(true);

    Q_Yedekler = new YedekListesi(this);
    Q_Yedekler->setObjectName(QStringLiteral("Q_Yedekler"));
    DbYedekler = new QTableView;
    DbYedekler->setObjectName(QStringLiteral("DbYedekler"));
    DbYedekler->setAccessibleName(QStringLiteral("Yedekler"));
    DbYedekler->setModel(Q_Yedekler);
    IzgaraKur(DbYedekler);
    DbYedekler->horizontalHeader()->setStretchLastSection(true);
    DbYedekler->verticalHeader()->hide();
    setYerlesimBasligi(DbYedekler->horizontalHeader());
    auto* liste = new QLabel(QStringLiteral("&Alınan Yedekler"));
    liste->setBuddy(DbYedekler);
    LOkunuyor = new QLabel(QStringLiteral("Yedek klasörü okunuyor ..."));
    LOkunuyor->setObjectName(QStringLiteral("LOkunuyor"));
    LOkunuyor->setVisible(false);

    PbIlerleme = new QProgressBar;
    PbIlerleme->setObjectName(QStringLiteral("PbIlerleme"));
    // A range of 1000 lets the bar move in tenths of a percent; see the handler in isBasladi.
    PbIlerleme->setRange(0, 1000);
    PbIlerleme->setVisible(false);
    BIptal = Pencere::KalinDugme("BIptal", QStringLiteral("İptal"));
    BIptal->setVisible(false);
    BYedekle = Pencere::KalinDugme("BYedekle", QStringLiteral("Yedeklemeye Başla"));
    BGeriYukle = Pencere::KalinDugme("BGeriYukle", QStringLiteral("Geri Yükle"));
    auto* BCikis = Pencere::KalinDugme("BCikis", QStringLiteral("Çıkış"));

    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(LKlasor);
    duzen->addWidget(LUyari);
    duzen->addWidget(LDurum);
    auto* listeBasi = new QHBoxLayout;
    listeBasi->addWidget(liste);
    listeBasi->addStretch(1);
    listeBasi->addWidget(LOkunuyor);
    duzen->addLayout(listeBasi);
    duzen->addWidget(DbYedekler, 1);
    auto* alt = new QHBoxLayout;
    alt->addWidget(PbIlerleme, 1);
    alt->addWidget(BIptal);
    duzen->addLayout(alt);
    duzen->addLayout(Pencere::SagaDayali({BYedekle, BGeriYukle, BCikis}));

    connect(BYedekle, &QPushButton::clicked, this, Kenar::Sar(this, &TFYedekle::BYedekleClick));
    connect(BGeriYukle, &QPushButton::clicked, this, Kenar::Sar(this, &TFYedekle::BGeriYukleClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFYedekle::BCikisClick));
    connect(BIptal, &QPushButton::clicked, this, [this] {
        // is_ is a QPointer, so after the work has been deleted it is null and Cancel does
        // nothing.
        if (is_) is_->iptalEt();
    });
}

void TFYedekle::showEvent(QShowEvent* olay) {
    ModulPencere::showEvent(olay);
    if (gosterildi_) return;
    gosterildi_ = true;
    Kenar::Calistir([this] { YedekleriGoster(); });
}

// If reading the settings or the recorded rows throws, the error is shown and the list and folder
// read are left as they were.
void TFYedekle::YedekleriGoster() {
    QString klasor;
    QList<YedekKayit::Satir> kayitlar;
    try {
        const YedekKayit::Ayarlar ayar = YedekIsleri::Ayarlar(Dm->DB_Zafo);
        klasor = YedekIsleri::Klasor(Dm->DB_Zafo, ayar);
        LKlasor->setText(QStringLiteral("Yedek klasörü: %1").arg(QDir::toNativeSeparators(klasor)));
        // A failed last automatic attempt is shown in place of the schedule. With saat 7 the
        // schedule reads "07:00", because the width of 2 is padded with '0'.
        if (!ayar.sonHata.isEmpty())
            LDurum->setText(
                QStringLiteral("Son otomatik yedekleme (%1) yapılamadı: %2")
                    .arg(ayar.sonDeneme.toString(QStringLiteral("dd.MM.yyyy")), ayar.sonHata));
        else if (ayar.otomatik)
            LDurum->setText(QStringLiteral("Otomatik yedekleme her gün %1:00'dan sonra; son %2 "
                                           "otomatik yedek saklanır.")
                                .arg(ayar.saat, 2, 10, QLatin1Char('0'))
                                .arg(ayar.saklanan));
        else
            LDurum->setText(QStringLiteral("Otomatik yedekleme kapalı."));
        Dm->DB_Zafo.AcmayaCalis();
        Sorgu q(Dm->DB_Zafo);
        kayitlar = YedekKayit::Kayitlar(q);
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
        return;
    }
    // The folder is read outside the try, since its result arrives later on the worker and not as
    // an exception here.
    klasoruOku(klasor, kayitlar);
}

// The folder may sit on a share that is slow or does not answer at all: it is
// read on a worker while the window goes on, the list empty with a note
// meanwhile, and "Geri Yükle" waits for the list it would choose from.
void TFYedekle::klasoruOku(const QString& klasor, const QList<YedekKayit::Satir>& kayitlar) {
    // Each read gets a number. If read 1's answer arrives after read 2 has started, okuma_ is
    // already 2 and that answer is dropped.
    const int bu = ++okuma_;
    okunuyor_ = true;
    // The list is emptied at once so that no row from an older read can be chosen for a restore
    // while the folder is read.
    Q_Yedekler->setSatirlar({});
    LOkunuyor->setVisible(true);
    dugmeleriAyarla();
    struct Okunan {
        QList<YedekKayit::Satir> satirlar;
        bool ayniDisk = false;
    };
    // Shared because both the worker's lambda and the finish lambda hold it; whichever is
    // destroyed last frees it.
    auto okunan = std::make_shared<Okunan>();
    // Without a parent: a folder that never answers must not hold the window's
    // close, nor the program's end; the work alone holds what it reads.
    auto* is = new ArkaIs([okunan, klasor, kayitlar, veritabani = Dm->VeritabaniYolu()](
                              const ArkaIs::Bildir&, const std::atomic_bool&) {
        okunan->satirlar = YedekKayit::KlasorleBirlestir(kayitlar, klasor);
        okunan->ayniDisk = Yedekleme::AyniDiskte(klasor, veritabani);
    });
    // The work has no parent, so it deletes itself once it has finished.
    connect(is, &ArkaIs::bitti, is, &QObject::deleteLater);
    // With this as the context, the connection goes if the window is destroyed first, while the
    // work still deletes itself through the connection above.
    connect(is, &ArkaIs::bitti, this, [this, okunan, bu] {
        if (bu != okuma_) return;
        okunuyor_ = false;
        LOkunuyor->setVisible(false);
        LUyari->setText(okunan->ayniDisk
                            ? QStringLiteral("Dikkat: yedek klasörü veritabanıyla aynı diskte; "
                                             "disk bozulursa yedekler de kaybolur. Başka bir "
                                             "disk seçmek için: Tanımlar → Yedekleme Tanımları.")
                            : QString());
        // The warning line takes up no room when the folder is on another disk.
        LUyari->setVisible(!LUyari->text().isEmpty());
        Q_Yedekler->setSatirlar(okunan->satirlar);
        // Dates, names and sizes are read whole, never cut by their column.
        DbYedekler->resizeColumnsToContents();
        // The newest backup is chosen, so a restore of it is one click away.
        if (Q_Yedekler->rowCount() > 0) DbYedekler->selectRow(0);
        dugmeleriAyarla();
    });
    is->baslat();
}

void TFYedekle::dugmeleriAyarla() {
    // A work that has finished but has not yet been deleted does not count as running.
    const bool isVar = is_ && is_->calisiyor();
    BYedekle->setEnabled(!isVar);
    // A restore also waits for the folder read, since its list is where the archive is chosen.
    BGeriYukle->setEnabled(!isVar && !okunuyor_);
}

// The buttons are disabled here directly, because the restore steps call this before baslat, when
// the check in dugmeleriAyarla might still find the work not running.
void TFYedekle::isBasladi(ArkaIs* is, const QString& ne) {
    is_ = is;
    PbIlerleme->setValue(0);
    // %p% is the bar's own percent placeholder, so the bar reads for example "Yedekleniyor 42%".
    PbIlerleme->setFormat(ne + QStringLiteral(" %p%"));
    PbIlerleme->setVisible(true);
    BIptal->setVisible(true);
    BYedekle->setEnabled(false);
    BGeriYukle->setEnabled(false);
    connect(is, &ArkaIs::ilerleme, PbIlerleme, [this](qint64 yapilan, qint64 toplam) {
        // With yapilan 3 and toplam 8 the value is 3000 / 8 = 375, shown as 37%. The product is
        // formed in qint64, and a total of 0 gives 0 instead of dividing by zero.
        PbIlerleme->setValue(toplam > 0 ? int(yapilan * 1000 / toplam) : 0);
    });
}

void TFYedekle::isBitti() {
    PbIlerleme->setVisible(false);
    BIptal->setVisible(false);
    is_ = nullptr;
    // okunuyor_ may still keep "Geri Yükle" disabled after the work ends.
    dugmeleriAyarla();
}

void TFYedekle::BYedekleClick() {
    // The backup belongs to YedekIsleri and not to this window, so its callback can run after the
    // window has gone; the QPointer then makes it return.
    QPointer<TFYedekle> pencere(this);
    ArkaIs* is = nullptr;
    try {
        is = YedekIsleri::ArkadaYedekle(
            Dm->DB_Zafo, false, QString(), [pencere](const Yedekleme::Sonuc& s) {
                if (!pencere) return;
                pencere->isBitti();
                // The list is read again so that the new archive, or a failed one's absence,
                // shows.
                pencere->YedekleriGoster();
                // A cancelled backup needs no message beyond the refreshed list.
                if (s.iptal) return;
                if (!s.tamam)
                    HataGoster(QStringLiteral("Yedekleme yapılamadı: %1 !..").arg(s.hata), 0);
                else if (!s.eksikler.isEmpty())
                    UyariGoster(QStringLiteral("%1 !..").arg(YedekIsleri::Ozet(s)), 0);
                else
                    DuzMesaj(YedekIsleri::Ozet(s));
            });
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata.mesaj());
        return;
    }
    if (!is) {
        UyariGoster(YedekIsleri::SuruyorMetni(), 0);
        return;
    }
    isBasladi(is, QStringLiteral("Yedekleniyor"));
}

// The result is empty when no row is selected or the selected row's file is not in the folder, for
// example a recorded backup whose archive was deleted; the caller then asks for a file.
QString TFYedekle::secilenArsiv() const {
    const QModelIndexList secili = DbYedekler->selectionModel()->selectedRows();
    if (secili.isEmpty()) return QString();
    const YedekKayit::Satir& s = Q_Yedekler->satir(secili.first().row());
    return s.dosyaVar ? s.yol : QString();
}

void TFYedekle::BGeriYukleClick() {
    QString arsiv = secilenArsiv();
    if (arsiv.isEmpty()) {
        QString klasor;
        // The folder only seeds the file dialog, so an error reading it leaves klasor empty and is
        // not shown.
        Sessizce(
            [&] { klasor = YedekIsleri::Klasor(Dm->DB_Zafo, YedekIsleri::Ayarlar(Dm->DB_Zafo)); });
        arsiv = DosyaSecimi::AcilacakDosya(this, QStringLiteral("Geri Yüklenecek Yedeği Seçin"),
                                           klasor);
        if (arsiv.isEmpty()) return;
    }
    auto icerik = std::make_shared<Yedekleme::Icerik>();
    // The check step is parented to the window and gets a cancel flag, so Cancel stops it and the
    // window's end deletes it.
    auto* is = new ArkaIs(
        [arsiv, icerik](const ArkaIs::Bildir& ilerleme, const std::atomic_bool& iptal) {
            *icerik = Yedekleme::Incele(arsiv, ilerleme, &iptal);
        },
        this);
    connect(is, &ArkaIs::bitti, this, [this, is, arsiv, icerik] {
        is->deleteLater();
        isBitti();
        // A failed check leaves everything unchanged, because nothing has been written yet.
        if (!icerik->tamam) {
            HataGoster(QStringLiteral("Bu yedek geri yüklenemez: %1 Hiçbir şey değiştirilmedi !..")
                           .arg(icerik->hata),
                       0);
            return;
        }
        geriYuklemeyeBasla(arsiv, *icerik);
    });
    isBasladi(is, QStringLiteral("Yedek denetleniyor"));
    is->baslat();
}

void TFYedekle::geriYuklemeyeBasla(const QString& arsiv, const Yedekleme::Icerik& icerik) {
    QStringList satirlar;
    QList<const Yedekleme::Girdi*> dosyalar;
    for (const Yedekleme::Girdi& g : icerik.girdiler) {
        satirlar << QStringLiteral("  %1 (%2)")
                        .arg(g.veritabani ? QStringLiteral("Kovimaro.Vdb") : g.yol,
                             YedekKurali::BoyutMetni(g.boyut));
        // The database entry is shown under its fixed name and is not extracted into a folder;
        // only the other entries go to dosyalar, which is used only inside this call.
        if (!g.veritabani) dosyalar << &g;
    }
    const QString metin =
        QStringLiteral(
            "%1 tarihli yedek şunları içeriyor:\n%2\n\nŞimdiki veritabanınız "
            "\"Kovimaro.Vdb.<tarih>.bak\" adıyla saklanacak ve yerine yedekteki konacak. "
            "Geri yüklensin mi?")
            .arg(icerik.tarih.toString(QStringLiteral("dd.MM.yyyy HH:mm")), satirlar.join('\n'));
    // Only an answer of 1 goes on; any other answer leaves everything unchanged.
    if (MesajGoster(metin, 3, true, true, false, QStringLiteral("Geri Yükle"),
                    QStringLiteral("Vazgeç"), QString(), 0, 2) != 1)
        return;

    Yedekleme::GeriYukleme hedef;
    // The extraction folder is asked for only when the archive holds files besides the database.
    // If that dialog is cancelled, the folder is empty and the check for existing files is
    // skipped.
    if (!dosyalar.isEmpty()) {
        hedef.klasor = DosyaSecimi::Klasor(
            this, QStringLiteral("Yedeklenen Dosyaların Açılacağı Klasör"), QDir::homePath());
        QStringList varolanlar;
        QSet<QString> adlar;
        if (!hedef.klasor.isEmpty())
            for (const Yedekleme::Girdi* g : dosyalar)
                if (QFileInfo::exists(Yedekleme::HedefYolu(hedef.klasor, *g))) {
                    varolanlar << Yedekleme::HedefYolu(hedef.klasor, *g);
                    adlar.insert(g->ad);
                }
        // When the user chooses "Atla", the names of the files that already exist go to
        // atlanacaklar, and the other files are still written. When the user chooses "Üzerine
        // Yaz", the set stays empty.
        if (!varolanlar.isEmpty() &&
            MesajGoster(
                QStringLiteral("Bu dosyalar klasörde zaten var:\n%1\n\nÜzerlerine yazılsın mı?")
                    .arg(varolanlar.join('\n')),
                3, true, true, false, QStringLiteral("Üzerine Yaz"), QStringLiteral("Atla"),
                QString(), 0, 2) != 1)
            hedef.atlanacaklar = adlar;
    }

    // Every other module window lets go of its rows before the file changes under it.
    if (auto* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget()))
        if (QMdiArea* alan = cerceve->mdiArea())
            for (QMdiSubWindow* w : alan->subWindowList())
                if (w != cerceve) w->close();
    // The backup's database is written next to the live file, which stays untouched until the
    // swap. Any leftover from an earlier run is removed first.
    const QString gecici = Dm->VeritabaniYolu() + QStringLiteral(".geri-yukleniyor");
    QFile::remove(gecici);
    hedef.veritabaniHedefi = gecici;
    auto sonuc = std::make_shared<Yedekleme::GeriYuklemeSonucu>();
    auto* is = new ArkaIs(
        [arsiv, icerik, hedef, sonuc](const ArkaIs::Bildir& ilerleme,
                                      const std::atomic_bool& iptal) {
            *sonuc = Yedekleme::GeriYukle(arsiv, icerik, hedef, ilerleme, &iptal);
        },
        this);
    connect(is, &ArkaIs::bitti, this, [this, is, gecici, sonuc] {
        is->deleteLater();
        veritabaniniYerineKoy(gecici, *sonuc);
    });
    // Set before the work starts, so closeEvent refuses to close from this point on.
    geriYukleniyor_ = true;
    isBasladi(is, QStringLiteral("Geri yükleniyor"));
    is->baslat();
}

void TFYedekle::veritabaniniYerineKoy(const QString& gecici,
                                      const Yedekleme::GeriYuklemeSonucu& sonuc) {
    // Cleared first so that the window can close again, whichever way this ends.
    geriYukleniyor_ = false;
    isBitti();
    if (!sonuc.tamam) {
        QFile::remove(gecici);
        // A cancelled restore removes the side file without a message.
        if (!sonuc.iptal)
            HataGoster(
                QStringLiteral("Geri yükleme yapılamadı: %1 Veritabanınız değiştirilmedi !..")
                    .arg(sonuc.hata),
                0);
        return;
    }
    const QString yol = Dm->VeritabaniYolu();
    // The connection is closed before the file is replaced under it.
    Dm->DB_Zafo.Close();
    QString saklanan, hata;
    if (!Yedekleme::VeritabaniniDegistir(gecici, yol, Zaman::Simdi(), &saklanan, &hata)) {
        QFile::remove(gecici);
        // The unchanged old database is opened again, so the program goes on working.
        Dm->DataModuleCreate();
        HataGoster(QStringLiteral("Geri yükleme yapılamadı: %1 !..").arg(hata), 0);
        return;
    }
    // The restored file goes through the same checks and upgrade as at start.
    if (!Dm->DataModuleCreate()) {
        // Closed again before the old file goes back in place, and then reopened.
        Dm->DB_Zafo.Close();
        Yedekleme::EskisiniGeriKoy(saklanan, yol);
        Dm->DataModuleCreate();
        HataGoster(QStringLiteral("Yedekteki veritabanı açılamadı; eski veritabanınız yerinde "
                                  "bırakıldı !.."),
                   0);
        // The list is read again from the old database that is back in place.
        YedekleriGoster();
        return;
    }
    // Reads the list from the restored database, whose backup records may differ from the ones
    // shown before.
    YedekleriGoster();
    QString metin = QStringLiteral("Geri yükleme tamamlandı.");
    // When saklanan is empty, the line naming the earlier database is left out.
    if (!saklanan.isEmpty())
        metin +=
            QStringLiteral("\nÖnceki veritabanınız: %1").arg(QDir::toNativeSeparators(saklanan));
    if (!sonuc.yazilanlar.isEmpty())
        metin += QStringLiteral("\nAçılan dosyalar:\n%1").arg(sonuc.yazilanlar.join('\n'));
    DuzMesaj(metin);
}

void TFYedekle::BCikisClick() {
    kapat();
}

void TFYedekle::closeEvent(QCloseEvent* olay) {
    // A restore half done must finish or be cancelled before the window goes.
    if (geriYukleniyor_) {
        // Ignoring the event keeps the window open.
        olay->ignore();
        UyariGoster(
            QStringLiteral("Geri yükleme sürüyor; önce bitmesini bekleyin ya da İptal'e basın !.."),
            0);
        return;
    }
    ModulPencere::closeEvent(olay);
}
