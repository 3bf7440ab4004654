#include "tfajandaalarm.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "alanlar.h"
#include "alarmdeposu.h"
#include "dbhatasi.h"
#include "durumresimleri.h"
#include "kenar.h"
#include "mesaj.h"
#include "udm.h"
#include "uyarisaati.h"
#include "uygulama.h"
#include "zaman.h"

TFAjandaalarm::TFAjandaalarm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint |
                          Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Q_Temp(Dm->DB_Zafo) {
    setObjectName(QStringLiteral("FAjandaalarm"));
    setWindowTitle(QStringLiteral("Dikkat ! ..."));
    QFont yazi = font();
    yazi.setPixelSize(13);
    setFont(yazi);

    auto* baslik = new QLabel(QStringLiteral("Mesaj var"), this);
    baslik->setObjectName(QStringLiteral("sLabel1"));
    QFont buyuk = baslik->font();
    buyuk.setPixelSize(24);
    buyuk.setBold(true);
    baslik->setFont(buyuk);
    baslik->setAlignment(Qt::AlignCenter);
    baslik->setFrameShape(QFrame::Box);
    // A missed alarm says when it fell due, under the heading.
    LKacirilan = new QLabel(this);
    LKacirilan->setObjectName(QStringLiteral("LKacirilan"));
    LKacirilan->setAlignment(Qt::AlignCenter);
    LKacirilan->setStyleSheet(QStringLiteral("QLabel { color: #b00000; font-weight: bold; }"));
    LKacirilan->hide();

    auto* mesajKutusu = new QGroupBox(QStringLiteral("Mesaj"), this);
    EMesaj = new QPlainTextEdit(mesajKutusu);
    EMesaj->setObjectName(QStringLiteral("EMesaj"));
    QFont mesajYazisi = EMesaj->font();
    mesajYazisi.setPixelSize(11);
    EMesaj->setFont(mesajYazisi);
    EMesaj->setStyleSheet(QStringLiteral("QPlainTextEdit { background: white; }"));
    EMesaj->setTabChangesFocus(true);
    // What is written back must fit Ajanda.Aciklama.
    MetinSiniriKoy(EMesaj, 150);
    LRandevu = new QLabel(mesajKutusu);
    LRandevu->setObjectName(QStringLiteral("LRandevu"));
    LRandevu->setBuddy(EMesaj);
    auto* ml = new QVBoxLayout(mesajKutusu);
    ml->addWidget(LRandevu);
    ml->addWidget(EMesaj);

    auto* uyariKutusu = GrUyari = new QGroupBox(this);
    GrUyari->setObjectName(QStringLiteral("GrUyari"));
    const UyariKutulari uyari = UyariKutulariKur(QStringLiteral("Yeniden Uyar"), uyariKutusu);
    EUyari = uyari.EUyari;
    EUyarigun = uyari.EUyarigun;
    EUyarisaat = uyari.EUyarisaat;
    EUyaridak = uyari.EUyaridak;
    auto* simge = new QLabel(uyariKutusu);
    simge->setPixmap(DurumResimleri::Al(DurumResimleri::AlarmAcik));
    auto* gunEtiketi = new QLabel(QStringLiteral("Uyarı Günü"), uyariKutusu);
    gunEtiketi->setBuddy(EUyarigun);
    auto* saatEtiketi = new QLabel(QStringLiteral("Uyarı Saati"), uyariKutusu);
    saatEtiketi->setBuddy(EUyarisaat);
    auto* ikiNokta = new QLabel(QStringLiteral(":"), uyariKutusu);
    ikiNokta->setBuddy(EUyaridak);
    auto* ul = new QGridLayout(uyariKutusu);
    ul->addWidget(simge, 0, 0, 2, 1);
    ul->addWidget(EUyari, 0, 1, 1, 4);
    ul->addWidget(gunEtiketi, 1, 1);
    ul->addWidget(EUyarigun, 1, 2);
    ul->addWidget(saatEtiketi, 2, 1);
    auto* saatSatiri = new QHBoxLayout;
    saatSatiri->addWidget(EUyarisaat);
    saatSatiri->addWidget(ikiNokta);
    saatSatiri->addWidget(EUyaridak);
    saatSatiri->addStretch();
    ul->addLayout(saatSatiri, 2, 2);
    // One press sets the alarm again that many minutes from now and closes.
    auto* erteleSatiri = new QHBoxLayout;
    const std::pair<const char*, int> ertelemeler[] = {
        {"5 dk", 5}, {"10 dk", 10}, {"30 dk", 30}, {"1 saat", 60}};
    for (const auto& [dugmeYazisi, dakika] : ertelemeler) {
        auto* b = new QPushButton(QString::fromUtf8(dugmeYazisi), uyariKutusu);
        b->setObjectName(QStringLiteral("BErtele%1").arg(dakika));
        b->setAccessibleName(
            QStringLiteral("%1 sonra yeniden uyar").arg(QString::fromUtf8(dugmeYazisi)));
        b->setAutoDefault(false);
        const int sure = dakika;
        connect(b, &QPushButton::clicked, this,
                [this, sure] { Kenar::Calistir([&] { Ertele(sure); }); });
        erteleSatiri->addWidget(b);
    }
    erteleSatiri->addStretch();
    ul->addLayout(erteleSatiri, 3, 1, 1, 4);

    BCikis = new QPushButton(QStringLiteral("Çıkış"), this);
    BCikis->setObjectName(QStringLiteral("BCikis"));
    BCikis->setAutoDefault(false);
    BCikis->setMinimumWidth(100);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(BCikis);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(baslik);
    ana->addWidget(LKacirilan);
    ana->addWidget(mesajKutusu, 1);
    ana->addWidget(uyariKutusu);
    ana->addLayout(dugmeler);
    resize(382, 308);

    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjandaalarm::BCikisClick));
}

bool TFAjandaalarm::UyariSaatiDuzenle() {
    return UyariKutulariniDuzenle(EUyarisaat, EUyaridak);
}

void TFAjandaalarm::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    Kenar::Calistir([this] { UyariSaatiDuzenle(); });
    // The program sits in the tray; the alarm must come to the front of
    // whatever the user is doing, on any desktop.
    raise();
    activateWindow();
    QApplication::alert(this);
    QTimer::singleShot(0, this, [this] {
        raise();
        activateWindow();
    });
}

void TFAjandaalarm::keyPressEvent(QKeyEvent* olay) {
    // Esc must not slip past the alarm; only "Çıkış" or the close box end it.
    if (olay->key() == Qt::Key_Escape) {
        olay->accept();
        return;
    }
    QDialog::keyPressEvent(olay);
}

void TFAjandaalarm::Doldur(const GelenAlarm& alarm, const DuvarDakikasi& simdi) {
    ajid = alarm.ajid;
    gosterilen = alarm;
    kaydedildi_ = false;
    const bool kacirildi = AlarmKurali::Kacirildi(alarm.alarm, simdi);
    LKacirilan->setText(kacirildi ? QStringLiteral("Kaçırılan alarm: ") + alarm.alarm.Gorunen()
                                  : QString());
    LKacirilan->setVisible(kacirildi);
    const bool ozelGun = alarm.tur == GelenAlarm::Tur::OzelGun;
    LRandevu->setText((ozelGun ? QStringLiteral("Gün: ") : QStringLiteral("Randevu: ")) +
                      alarm.Baslangic());
    EMesaj->setPlainText(alarm.aciklama);
    // Only an appointment's own row takes the description back; an
    // occurrence's text is the whole series', a birthday's the address book's.
    EMesaj->setReadOnly(alarm.tur != GelenAlarm::Tur::Randevu);
    GrUyari->setVisible(!ozelGun);
    EUyarigun->setTarih(simdi.gun);
    EUyarisaat->setText(QString::number(simdi.saat()));
    EUyaridak->setText(QString::number(simdi.dakikaKismi()));
}

bool TFAjandaalarm::AlarmKaydet() {
    // A warning day that is no date keeps the window open, as a wrong hour does.
    if (EUyari->isChecked() && !AlanlarGecerli(this)) return false;
    if (!UyariSaatiDuzenle()) return false;
    DuvarDakikasi yeni;
    if (EUyari->isChecked() && gosterilen.tur != GelenAlarm::Tur::OzelGun) {
        // Set again for this minute (the prefill) or earlier, it would never
        // come up: the check has passed that minute.
        yeni = AlarmKurali::YeniAlarm(
            DuvarDakikasi::Saatten(EUyarigun->kayitDegeri(), EUyarisaat->text().toInt(),
                                   EUyaridak->text().toInt()),
            DuvarDakikasi::Simdi());
    }
    GelenAlarm alarm = gosterilen;
    alarm.ajid = ajid;
    kaydedildi_ =
        Sessizce([&] { AlarmDeposu::Sonuclandir(Q_Temp, alarm, EMesaj->toPlainText(), yeni); });
    // Not stored (the file locked or read-only): the alarm is still armed in
    // the file, so the window stays with what the user chose, to be tried
    // again, rather than closing as if it had been dismissed or set again.
    if (!kaydedildi_) DuzMesaj(QStringLiteral("Kayıt yapılırken bir hata oluştu !.."));
    return kaydedildi_;
}

void TFAjandaalarm::Ertele(int dakika) {
    const DuvarDakikasi yeni = DuvarDakikasi::Simdi().Ekle(dakika);
    EUyari->setChecked(true);
    EUyarigun->setTarih(yeni.gun);
    EUyarisaat->setText(QString::number(yeni.saat()));
    EUyaridak->setText(QString::number(yeni.dakikaKismi()));
    BCikisClick();
}

void TFAjandaalarm::BCikisClick() {
    if (AlarmKaydet()) done(-1);
}
