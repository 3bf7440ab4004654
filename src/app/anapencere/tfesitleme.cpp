/*
 * A dialog for sync settings: server address, user, password, the calendar and address book to
 * sync, and the interval. Settings are read from and written to the database at veritabaniYolu
 * through short-lived Baglanti objects. "Bağlantıyı Dene" runs discovery off the interface thread
 * and fills both combo boxes. "Şimdi Eşitle" saves the settings and then starts the Esitleyici,
 * whose basladi, ilerledi and bitti signals drive the button state and LSonuc. Each combo box
 * keeps a collection's address as its item data, and an empty string means that kind is not
 * synced.
 */
#include "tfesitleme.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <memory>

#include "arkaplan.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "esitleyici.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"
#include "parolakasasi.h"
#include "udm.h"

namespace {

QLineEdit* alan(const char* ad, QWidget* sahip) {
    auto* e = new QLineEdit(sahip);
    e->setObjectName(QLatin1String(ad));
    return e;
}

// The 40-character minimum keeps long collection names and addresses from being cut short by the
// form.
QComboBox* kutu(const char* ad, QWidget* sahip) {
    auto* k = new QComboBox(sahip);
    k->setObjectName(QLatin1String(ad));
    k->setMinimumContentsLength(40);
    k->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return k;
}

// This is the label of item 0 in both combo boxes. Its data is an empty string, which degerler
// passes on as "not synced".
const QString kEsitlenmesin = QStringLiteral("(eşitlenmesin)");

}  // namespace

TFEsitleme::TFEsitleme(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FEsitleme"));
    setWindowTitle(QStringLiteral("Eşitleme ..."));

    ESunucu = alan("ESunucu", this);
    ESunucu->setPlaceholderText(QStringLiteral("https://sunucu.ornek.com.tr/"));
    EKullanici = alan("EKullanici", this);
    EParola = alan("EParola", this);
    EParola->setEchoMode(QLineEdit::Password);
    LParolaUyarisi = new QLabel(ParolaKasasi::kDosyadaUyarisi, this);
    LParolaUyarisi->setObjectName(QStringLiteral("LParolaUyarisi"));
    LParolaUyarisi->setWordWrap(true);
    LParolaUyarisi->setStyleSheet(QStringLiteral("QLabel { color: #a00000; }"));
    BBaglantiDene = new QPushButton(QStringLiteral("Bağlantıyı Dene"), this);
    BBaglantiDene->setObjectName(QStringLiteral("BBaglantiDene"));
    LBaglanti = new QLabel(this);
    LBaglanti->setObjectName(QStringLiteral("LBaglanti"));
    LBaglanti->setWordWrap(true);
    ETakvim = kutu("ETakvim", this);
    ERehber = kutu("ERehber", this);
    EDakika = new QSpinBox(this);
    EDakika->setObjectName(QStringLiteral("EDakika"));
    // The range runs from 0 to 1440 minutes, one day. At 0 the special text replaces "her 0
    // dakikada". The 15 set here is overwritten by AyarlariGoster.
    EDakika->setRange(0, 24 * 60);
    EDakika->setPrefix(QStringLiteral("her "));
    EDakika->setSuffix(QStringLiteral(" dakikada"));
    EDakika->setSpecialValueText(QStringLiteral("yalnızca istenince"));
    EDakika->setValue(15);
    LSonuc = new QLabel(this);
    LSonuc->setObjectName(QStringLiteral("LSonuc"));
    LSonuc->setWordWrap(true);
    LSonuc->setTextInteractionFlags(Qt::TextSelectableByMouse);
    BSimdiEsitle = new QPushButton(QStringLiteral("Şimdi Eşitle"), this);
    BSimdiEsitle->setObjectName(QStringLiteral("BSimdiEsitle"));
    BKaydet = KalinDugme("BKaydet", QStringLiteral("Kaydet"), this);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış"), this);

    auto* form = new QFormLayout;
    auto satir = [&](const QString& etiket, QWidget* w) {
        auto* l = new QLabel(etiket, this);
        l->setBuddy(w);
        form->addRow(l, w);
    };
    satir(QStringLiteral("Sunucu &Adresi"), ESunucu);
    satir(QStringLiteral("&Kullanıcı"), EKullanici);
    satir(QStringLiteral("&Parola"), EParola);
    // Rows with empty labels place the warning, the test button and its result under the password
    // field.
    form->addRow(QString(), LParolaUyarisi);
    form->addRow(QString(), BBaglantiDene);
    form->addRow(QString(), LBaglanti);
    satir(QStringLiteral("&Takvim"), ETakvim);
    satir(QStringLiteral("A&dres Defteri"), ERehber);
    satir(QStringLiteral("&Otomatik Eşitleme"), EDakika);
    auto* sonEtiket = new QLabel(QStringLiteral("Son Eşitleme"), this);
    sonEtiket->setBuddy(LSonuc);
    form->addRow(sonEtiket, LSonuc);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BSimdiEsitle);
    dugmeler->addStretch();
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(form);
    duzen->addLayout(dugmeler);

    connect(BBaglantiDene, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFEsitleme::BBaglantiDeneClick));
    connect(BSimdiEsitle, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFEsitleme::BSimdiEsitleClick));
    connect(BKaydet, &QPushButton::clicked, this, Kenar::Sar(this, &TFEsitleme::BKaydetClick));
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);

    // The main window's, so that a sync started here goes on after the
    // window closes and never runs beside a timed one.
    if (parent) esitleyici_ = parent->findChild<Esitleyici*>();
    // With no parent, or a parent without an Esitleyici, the dialog creates its own, owned by the
    // dialog and freed with it.
    if (!esitleyici_) esitleyici_ = new Esitleyici(veritabaniYolu(), this);
    connect(esitleyici_, &Esitleyici::basladi, this, [this] {
        BSimdiEsitle->setEnabled(false);
        LSonuc->setText(QStringLiteral("Eşitleniyor ..."));
    });
    connect(esitleyici_, &Esitleyici::ilerledi, this, [this](qint64 yapilan, qint64 toplam) {
        LSonuc->setText(QStringLiteral("Eşitleniyor ... %1 / %2").arg(yapilan).arg(toplam));
    });
    // When a run ends, the button is enabled again and sonucuGoster shows the stored line, falling
    // back to the run's own summary.
    connect(esitleyici_, &Esitleyici::bitti, this, [this](const AktarimSonucu& s) {
        BSimdiEsitle->setEnabled(true);
        sonucuGoster(s.Ozet());
    });

    AyarlariGoster();
}

TFEsitleme::~TFEsitleme() = default;

QString TFEsitleme::veritabaniYolu() const {
    return Dm ? Dm->VeritabaniYolu() : QString();
}

void TFEsitleme::sonucuGoster(const QString& metin) {
    // The stored line carries the day and time of the sync.
    QString son;
    // The read runs inside Sessizce. If it leaves son empty, metin is shown instead.
    Sessizce([&] {
        Baglanti db;
        db.setDatabaseName(veritabaniYolu());
        db.Open();
        son = Esitleme::SonSonuc(db);
    });
    LSonuc->setText(son.isEmpty() ? metin : son);
}

void TFEsitleme::koleksiyonlariDoldur(QComboBox* k, const QList<QPair<QString, QString>>& bulunan) {
    // The current selection's address is kept across the refill. For example, an empty selection
    // with two calendars found gives the items "(eşitlenmesin)", A and B, and findData hits item
    // 0. A selection of "x" that is not among them is added as item 3.
    const QString secili = k->currentData().toString();
    k->clear();
    k->addItem(kEsitlenmesin, QString());
    for (const auto& [adres, ad] : bulunan) k->addItem(ad, adres);
    int yer = k->findData(secili);
    // A stored address discovery did not list stays, under its address.
    if (yer < 0) {
        k->addItem(secili, secili);
        yer = k->count() - 1;
    }
    // An empty selection moves to the first collection found whenever discovery found any.
    if (secili.isEmpty() && bulunan.size() > 0) yer = 1;
    k->setCurrentIndex(yer);
}

void TFEsitleme::AyarlariGoster() {
    Esitleme::Ayarlar a;
    QString son;
    Sessizce([&] {
        Baglanti db;
        db.setDatabaseName(veritabaniYolu());
        db.Open();
        a = Esitleme::AyarlariOku(db);
        son = Esitleme::SonSonuc(db);
    });
    ESunucu->setText(a.sunucu);
    EKullanici->setText(a.kullanici);
    EParola->setText(a.parola);
    // Before discovery only addresses are known, so a stored address is shown as its own label and
    // selected at index 1.
    for (auto [k, adres] : {std::pair{ETakvim, a.takvim}, std::pair{ERehber, a.rehber}}) {
        k->clear();
        k->addItem(kEsitlenmesin, QString());
        if (!adres.isEmpty()) {
            k->addItem(adres, adres);
            k->setCurrentIndex(1);
        }
    }
    EDakika->setValue(a.dakika);
    // The password warning shows only when ParolaKasasi::KasaVar() is false.
    LParolaUyarisi->setVisible(!ParolaKasasi::KasaVar());
    LSonuc->setText(son.isEmpty() ? QStringLiteral("Henüz eşitlenmedi.") : son);
    // With a shared Esitleyici already running, its basladi came before this dialog connected. The
    // button is therefore disabled here, and the running text replaces the last result.
    if (esitleyici_ && esitleyici_->Calisiyor()) {
        BSimdiEsitle->setEnabled(false);
        LSonuc->setText(QStringLiteral("Eşitleniyor ..."));
    }
}

Esitleme::Ayarlar TFEsitleme::degerler() const {
    Esitleme::Ayarlar a;
    // Only the server address is trimmed. User and password are kept exactly as typed, so spaces
    // in a password survive.
    a.sunucu = ESunucu->text().trimmed();
    a.kullanici = EKullanici->text();
    a.parola = EParola->text();
    a.takvim = ETakvim->currentData().toString();
    a.rehber = ERehber->currentData().toString();
    a.dakika = EDakika->value();
    return a;
}

void TFEsitleme::BBaglantiDeneClick() {
    const Esitleme::Ayarlar a = degerler();
    if (a.sunucu.isEmpty()) {
        HataGoster(QStringLiteral("Lütfen sunucunun adresini yazınız !.."), 0);
        ESunucu->setFocus();
        return;
    }
    // The answer may take the network's time-out: it is waited for off this
    // thread, and "İptal" stops the waiting (the late answer is dropped).
    BBaglantiDene->setEnabled(false);
    // Calistir waits while events keep running, and the dialog may be destroyed meanwhile. ben
    // tells whether this object can still be touched afterwards.
    const QPointer<TFEsitleme> ben(this);
    const std::optional<Esitleme::Kesif> sonuc = ArkaPlan::Calistir<Esitleme::Kesif>(
        this, QStringLiteral("Sunucuda takvimler ve adres defterleri aranıyor ..."),
        [a] { return Esitleme::Kesfet(a); });
    if (!sonuc) {
        // Cancelled, or the window went away meanwhile.
        if (!ben) return;
        BBaglantiDene->setEnabled(true);
        LBaglanti->setText(QStringLiteral("Bağlantı denemesi durduruldu."));
        return;
    }
    BBaglantiDene->setEnabled(true);
    const Esitleme::Kesif& k = *sonuc;
    // A discovery error goes to both the label and an error box, and leaves the combo boxes as
    // they were.
    if (!k.hata.isEmpty()) {
        LBaglanti->setText(k.hata);
        HataGoster(k.hata, 0);
        return;
    }
    koleksiyonlariDoldur(ETakvim, k.takvimler);
    koleksiyonlariDoldur(ERehber, k.rehberler);
    LBaglanti->setText(QStringLiteral("Bağlantı kuruldu: %1 takvim, %2 adres defteri bulundu.")
                           .arg(k.takvimler.size())
                           .arg(k.rehberler.size()));
}

// The AyarlariYaz result, kept in dosyada, makes the password warning visible, as does the absence
// of a password store. A failed write shows an error box and returns false, so callers stop.
bool TFEsitleme::kaydet() {
    const Esitleme::Ayarlar a = degerler();
    bool dosyada = false;
    try {
        Baglanti db;
        db.setDatabaseName(veritabaniYolu());
        db.Open();
        dosyada = Esitleme::AyarlariYaz(db, a);
    } catch (const DbHatasi& hata) {
        HataGoster(QStringLiteral("Eşitleme ayarları kaydedilemedi: %1 !..").arg(hata.mesaj()), 0);
        return false;
    }
    LParolaUyarisi->setVisible(dosyada || !ParolaKasasi::KasaVar());
    return true;
}

void TFEsitleme::BSimdiEsitleClick() {
    const Esitleme::Ayarlar a = degerler();
    // When tamam() fails, the message asks for the server and a calendar or an address book.
    if (!a.tamam()) {
        HataGoster(QStringLiteral("Lütfen sunucuyu ve eşitlenecek takvimi ya da adres defterini "
                                  "seçiniz (Bağlantıyı Dene) !.."),
                   0);
        return;
    }
    // The settings are written first, and Baslat receives the same values; a failed write stops
    // the run from starting.
    if (!kaydet()) return;
    // When Baslat returns false, the label says a sync is going on and the button is left as it
    // is.
    if (!esitleyici_->Baslat(a)) LSonuc->setText(QStringLiteral("Eşitleme sürüyor ..."));
}

void TFEsitleme::BKaydetClick() {
    // The dialog closes only after a successful write; on failure it stays open with the entered
    // values.
    if (kaydet()) accept();
}
