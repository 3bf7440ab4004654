/*
 * Shows the backup definitions in two tabs: the customer code, the program folder and the file
 * list on one, and the daily automatic backup settings on the other. Two queries on Dm->DB_Zafo
 * are owned for the dialog's whole life. The first show fills every field from the stored
 * definitions and settings; later shows leave the edits in place. The file list changes only in
 * memory through Ekle and Çıkar. Kaydet writes the definitions through YedekTanim, then the
 * automatic settings through YedekKayit, and closes with 1 only when neither raises DbHatasi.
 */
#include "tftanimyedek.h"

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "alanlar.h"
#include "dbhatasi.h"
#include "dosyasecimi.h"
#include "kenar.h"
#include "mesaj.h"
#include "pencereparcalari.h"
#include "sema.h"
#include "udm.h"
#include "uygulama.h"
#include "yedekisleri.h"
#include "yedektanim.h"

// Q_Temp serves every read and write; Q_Temp2 is also passed, but only to YedekTanim::Kaydet.
TFTanimyedek::TFTanimyedek(QWidget* parent)
    : QDialog(parent),
      Q_Temp(std::make_unique<Sorgu>(Dm->DB_Zafo)),
      Q_Temp2(std::make_unique<Sorgu>(Dm->DB_Zafo)) {
    setObjectName(QStringLiteral("FTanimyedek"));
    setWindowTitle(QStringLiteral("Yedekleme Tanımları ..."));
    setFixedSize(594, 353);

    EMusterikodu = new QLineEdit;
    EMusterikodu->setObjectName(QStringLiteral("EMusterikodu"));
    SutunSiniri(EMusterikodu, QStringLiteral("Params"), QStringLiteral("musterikod"));
    TekSatir(EMusterikodu);
    EMusterikodu->setAccessibleName(QStringLiteral("Zafo Müşteri Kodu"));
    // The check button has no action yet; it is kept out of the tab order.
    auto* kontrol = new QPushButton(QStringLiteral("Kontrol Et"));
    kontrol->setObjectName(QStringLiteral("BKontrol"));
    kontrol->setFocusPolicy(Qt::NoFocus);
    auto* grMusteri = new QGroupBox(QStringLiteral(" Zafo Müşteri Kodu "));
    grMusteri->setObjectName(QStringLiteral("GrMusteri"));
    auto* musteriDuzeni = new QHBoxLayout(grMusteri);
    musteriDuzeni->addWidget(EMusterikodu, 1);
    musteriDuzeni->addWidget(kontrol);

    EZafodizin = new QLineEdit;
    EZafodizin->setObjectName(QStringLiteral("EZafodizin"));
    EZafodizin->setAccessibleName(QStringLiteral("Zafo Programının Yüklendiği Dizin"));
    SutunSiniri(EZafodizin, QStringLiteral("Params"), QStringLiteral("progdizin"));
    TekSatir(EZafodizin);
    // The folder button sits inside the line edit, at its right end.
    QAction* gozat = EZafodizin->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                           QLineEdit::TrailingPosition);
    gozat->setObjectName(QStringLiteral("EZafodizinGozat"));
    gozat->setToolTip(QStringLiteral("Dizin Seç"));
    connect(gozat, &QAction::triggered, this, [this] {
        // Browsing starts at the desktop.
        const QString klasor =
            DosyaSecimi::Klasor(this, QStringLiteral("Zafo Programının Yüklendiği Dizin"),
                                QStandardPaths::writableLocation(QStandardPaths::DesktopLocation));
        // A cancelled choice returns an empty path and leaves the field as it was.
        if (!klasor.isEmpty()) YoluYaz(EZafodizin, klasor);
    });
    auto* grDizin = new QGroupBox(QStringLiteral("Zafo Programının Yüklendiği Dizin "));
    grDizin->setObjectName(QStringLiteral("GrDizin"));
    auto* dizinDuzeni = new QHBoxLayout(grDizin);
    dizinDuzeni->addWidget(EZafodizin);

    EDosyalar = new QListWidget;
    EDosyalar->setObjectName(QStringLiteral("EDosyalar"));
    EDosyalar->setAccessibleName(QStringLiteral("Yedeklenecek Dosyalar"));
    BEkle = Pencere::KalinDugme("BEkle", QStringLiteral("Ekle"));
    BSil = Pencere::KalinDugme("BSil", QStringLiteral("Çıkar"));
    auto* grDosyalar = new QGroupBox(QStringLiteral(" Yedeklenecek Dosyalar  "));
    grDosyalar->setObjectName(QStringLiteral("GrDosyalar"));
    auto* dosyaDuzeni = new QHBoxLayout(grDosyalar);
    dosyaDuzeni->addWidget(EDosyalar, 1);
    auto* dosyaDugmeleri = new QVBoxLayout;
    dosyaDugmeleri->addWidget(BEkle);
    dosyaDugmeleri->addWidget(BSil);
    dosyaDugmeleri->addStretch(1);
    dosyaDuzeni->addLayout(dosyaDugmeleri);

    auto* sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("SYedekleme"));
    auto* sayfaDuzeni = new QVBoxLayout(sayfa);
    auto* ust = new QHBoxLayout;
    // The customer box gets two parts of the width and the folder box three.
    ust->addWidget(grMusteri, 2);
    ust->addWidget(grDizin, 3);
    sayfaDuzeni->addLayout(ust);
    sayfaDuzeni->addWidget(grDosyalar, 1);
    auto* sayfalar = new QTabWidget;
    sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    sayfalar->addTab(sayfa, QStringLiteral("Yedekleme"));
    sayfalar->addTab(otomatikSayfasi(), QStringLiteral("Otomatik Yedekleme"));

    BKaydet = Pencere::KalinDugme("BKaydet", QStringLiteral("Kaydet"));
    BCikis = Pencere::KalinDugme("BCikis", QStringLiteral("Çıkış"));
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(sayfalar, 1);
    duzen->addLayout(Pencere::SagaDayali({BKaydet, BCikis}));

    connect(BEkle, &QPushButton::clicked, this, Kenar::Sar(this, &TFTanimyedek::BEkleClick));
    connect(BSil, &QPushButton::clicked, this, Kenar::Sar(this, &TFTanimyedek::BSilClick));
    connect(BKaydet, &QPushButton::clicked, this, Kenar::Sar(this, &TFTanimyedek::BKaydetClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFTanimyedek::BCikisClick));
}

TFTanimyedek::~TFTanimyedek() = default;

QWidget* TFTanimyedek::otomatikSayfasi() {
    auto* sayfa = new QWidget;
    sayfa->setObjectName(QStringLiteral("SOtomatik"));
    COtomatik = new QCheckBox(QStringLiteral("Her gün &otomatik yedekle"));
    COtomatik->setObjectName(QStringLiteral("COtomatik"));
    ESaat = new QSpinBox;
    ESaat->setObjectName(QStringLiteral("ESaat"));
    // Holds an hour of the day from 0 to 23; the suffix shows 14 as "14:00".
    ESaat->setRange(0, 23);
    ESaat->setSuffix(QStringLiteral(":00"));
    ESaklanan = new QSpinBox;
    ESaklanan->setObjectName(QStringLiteral("ESaklanan"));
    // At least one automatic backup is kept, and at most 999.
    ESaklanan->setRange(1, 999);
    EYedekklasoru = new QLineEdit;
    EYedekklasoru->setObjectName(QStringLiteral("EYedekklasoru"));
    // While the field is empty, the default backup folder derived from the database path shows as
    // a hint.
    EYedekklasoru->setPlaceholderText(
        QDir::toNativeSeparators(YedekKayit::VarsayilanKlasor(Dm->VeritabaniYolu())));
    QAction* gozat = EYedekklasoru->addAction(style()->standardIcon(QStyle::SP_DirOpenIcon),
                                              QLineEdit::TrailingPosition);
    gozat->setObjectName(QStringLiteral("EYedekklasoruGozat"));
    gozat->setToolTip(QStringLiteral("Klasör Seç"));
    connect(gozat, &QAction::triggered, this, [this] {
        const QString klasor =
            DosyaSecimi::Klasor(this, QStringLiteral("Yedek Klasörü"), EYedekklasoru->text());
        if (!klasor.isEmpty()) EYedekklasoru->setText(klasor);
    });
    auto* form = new QFormLayout(sayfa);
    form->addRow(COtomatik);
    auto etiketli = [&](const QString& metin, QWidget* alan) {
        auto* etiket = new QLabel(metin);
        etiket->setBuddy(alan);
        form->addRow(etiket, alan);
    };
    etiketli(QStringLiteral("Bu &saatten sonra:"), ESaat);
    etiketli(QStringLiteral("Saklanacak otomatik &yedek sayısı:"), ESaklanan);
    etiketli(QStringLiteral("Yedek &klasörü (başka bir disk önerilir):"), EYedekklasoru);
    return sayfa;
}

void TFTanimyedek::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Only the first show loads from the file, so hiding and showing the dialog again keeps
    // unsaved edits.
    if (gosterildi_) return;
    gosterildi_ = true;
    Kenar::Calistir([this] { FormShow(); });
}

void TFTanimyedek::FormShow() {
    // The database is opened, if it can be, before the reads below.
    Dm->DB_Zafo.AcmayaCalis();
    try {
        YedekParametreleriGoster();
        YedekDosyalariGoster();
        const YedekKayit::Ayarlar a = YedekKayit::Oku(*Q_Temp);
        COtomatik->setChecked(a.otomatik);
        ESaat->setValue(a.saat);
        ESaklanan->setValue(a.saklanan);
        EYedekklasoru->setText(a.klasor);
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
    }
}

void TFTanimyedek::YedekParametreleriGoster() {
    const YedekTanim::Parametreler p = YedekTanim::ParametreleriOku(*Q_Temp);
    EMusterikodu->setText(p.musterikod);
    EZafodizin->setText(p.progdizin);
}

void TFTanimyedek::YedekDosyalariGoster() {
    EDosyalar->clear();
    EDosyalar->addItems(YedekTanim::DosyalariOku(*Q_Temp));
}

void TFTanimyedek::BEkleClick() {
    const QString dosya =
        DosyaSecimi::AcilacakDosya(this, QStringLiteral("Yedeklenecek Dosyayı Seçin"), QString());
    // A cancelled dialog, or a path that no longer exists, adds nothing.
    if (dosya.isEmpty() || !QFileInfo::exists(dosya)) return;
    const int sinir = Sema::Uzunluk(QStringLiteral("Yedekdosyalar"), QStringLiteral("Dosyaadi"));
    // The limit is the length of the file-name column. For example, with a limit of 100 a
    // 120-character path is refused with a message and not added.
    if (dosya.size() > sinir) {
        HataGoster(QStringLiteral("Dosyanın yolu %1 karakterden uzun, kaydedilemez. Lütfen "
                                  "dosyayı daha kısa bir yola taşıyıp yeniden seçiniz !..")
                       .arg(sinir),
                   0);
        return;
    }
    // A path already in the list, compared by exact text, is ignored without a message.
    for (int i = 0; i < EDosyalar->count(); ++i)
        if (EDosyalar->item(i)->text() == dosya) return;
    EDosyalar->addItem(dosya);
}

void TFTanimyedek::BSilClick() {
    const QList<QListWidgetItem*> secili = EDosyalar->selectedItems();
    if (secili.isEmpty()) return;
    // Removes only the first selected entry; with no selection nothing happens.
    delete secili.first();
}

void TFTanimyedek::YedekTanimlariKaydet() {
    QStringList dosyalar;
    // Paths are passed in the order they appear in the list.
    for (int i = 0; i < EDosyalar->count(); ++i) dosyalar << EDosyalar->item(i)->text();
    YedekTanim::Kaydet(*Q_Temp, *Q_Temp2, EMusterikodu->text(), EZafodizin->text(), dosyalar);
    // The stored settings are read first, so any setting not on this form keeps its value; only
    // the four fields below are overwritten.
    YedekKayit::Ayarlar a = YedekKayit::Oku(*Q_Temp);
    a.otomatik = COtomatik->isChecked();
    a.saat = ESaat->value();
    a.saklanan = ESaklanan->value();
    // Spaces around the folder name are dropped.
    a.klasor = EYedekklasoru->text().trimmed();
    YedekKayit::Kaydet(*Q_Temp, a);
}

void TFTanimyedek::BKaydetClick() {
    // A failing step is shown and the window stays open with the list as it is.
    try {
        YedekTanimlariKaydet();
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
        return;
    }
    // Result 1 tells the caller the definitions were saved; Çıkış and Esc give -1.
    done(1);
}

void TFTanimyedek::reject() {
    BCikisClick();
}

void TFTanimyedek::BCikisClick() {
    done(-1);
}
