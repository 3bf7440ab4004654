/*
 * Builds and runs the working-parameters dialog. kur lays out the user fields, a three-way link
 * choice, a Zafo group and a Logo group that share one cell, and the birthday reminder. The first
 * showEvent fills the controls from Params and the reminder settings through Dm. degerler gathers
 * the controls back, and BKaydetClick writes them through ParametreleriKaydet before closing with
 * 1, while Çıkış ends with -1. Both link tests hand copies of the field texts to
 * ArkaPlan::Calistir and pass any result to goster. DosyaAlani pairs the Zafo company-file field
 * with a picker whose starting folder comes from the current text or the program folder.
 */
#include "tfparametreler.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "alanlar.h"
#include "arkaplan.h"
#include "ayarlar.h"
#include "dbhatasi.h"
#include "dosyasecimi.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"
#include "parolakasasi.h"
#include "radyogrubu.h"
#include "udm.h"
#include "uygulama.h"

namespace {

QPushButton* dugme(const char* ad, const QString& metin, QWidget* sahip) {
    auto* d = new QPushButton(metin, sahip);
    d->setObjectName(QLatin1String(ad));
    // Enter in a field must not press a button: nothing here happens by accident.
    d->setAutoDefault(false);
    return d;
}

// A field of the Params column it edits, limited to the column's length.
QLineEdit* alan(const char* ad, QWidget* sahip, const char* sutun) {
    auto* e = new QLineEdit(sahip);
    e->setObjectName(QLatin1String(ad));
    SutunSiniri(e, QStringLiteral("Params"), QLatin1String(sutun));
    TekSatir(e);
    return e;
}

// Kontrol carries a message and whether it is only a warning, and both kinds of result from either
// link test go through this one branch.
void goster(const Parametreler::Kontrol& k) {
    if (k.uyari)
        UyariGoster(k.mesaj, 0);
    else
        HataGoster(k.mesaj, 0);
}

}  // namespace

// No margins and a small spacing let the field and its button line up with the other rows of
// GrZafo.
DosyaAlani::DosyaAlani(QWidget* parent) : QWidget(parent) {
    auto* duzen = new QHBoxLayout(this);
    duzen->setContentsMargins(0, 0, 0, 0);
    duzen->setSpacing(2);
    alan_ = new QLineEdit(this);
    // The field is limited to the Ticsirket column of Params, as ELogosirket is.
    SutunSiniri(alan_, QStringLiteral("Params"), QStringLiteral("Ticsirket"));
    TekSatir(alan_);
    // A folder and a word, as wide as the skin draws them: it must read as a
    // button that picks a file in every skin.
    dugme_ = new QPushButton(style()->standardIcon(QStyle::SP_DirOpenIcon),
                             QStringLiteral("Seç..."), this);
    dugme_->setObjectName(QStringLiteral("DosyaSec"));
    dugme_->setAutoDefault(false);
    dugme_->setToolTip(QStringLiteral("Şirket dosyasını seçin"));
    dugme_->setAccessibleName(QStringLiteral("Şirket dosyasını seç"));
    duzen->addWidget(alan_);
    duzen->addWidget(dugme_);
    // Focus given to the composite widget, for example by setFocus, lands in the text field.
    setFocusProxy(alan_);
    connect(dugme_, &QPushButton::clicked, this, &DosyaAlani::dosyaSec);
}

// Example: with the text C:\Zafo\prodata\a.dat and that folder present, the dialog starts there.
// With an empty text and varsayilan_ C:\Zafo holding prodata, it starts in C:\Zafo\prodata. If
// neither folder exists, it starts in the home folder.
void DosyaAlani::dosyaSec() {
    // Start beside the file chosen before, else in the program's prodata folder.
    QString klasor;
    const QFileInfo simdiki(alan_->text());
    // The isEmpty test is needed. An empty path's folder is the current folder, which exists and
    // would win over the program folder.
    if (!alan_->text().isEmpty() && simdiki.dir().exists()) klasor = simdiki.absolutePath();
    if (klasor.isEmpty() && !varsayilan_.isEmpty()) {
        const QDir program(varsayilan_);
        if (program.exists(QStringLiteral("prodata")))
            klasor = program.filePath(QStringLiteral("prodata"));
        else if (program.exists())
            klasor = program.absolutePath();
    }
    if (klasor.isEmpty()) klasor = QDir::homePath();
    const QString secilen =
        DosyaSecimi::AcilacakDosya(window(), QStringLiteral("Zafo Şirketi"), klasor);
    // A cancelled dialog returns an empty string and leaves the field as it was.
    if (!secilen.isEmpty()) YoluYaz(alan_, QDir::toNativeSeparators(secilen));
}

TFParametreler::TFParametreler(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FParametreler"));
    setWindowTitle(QStringLiteral("Çalışma Parametreleri ..."));
    // kur must run before the sizing below, because minimumSizeHint is only meaningful once the
    // layouts exist.
    kur();
    // The designed size, wider only where the fields need the room (a larger
    // desktop font, the reminder row).
    setFixedSize(QSize(501, 411).expandedTo(minimumSizeHint()));
}

void TFParametreler::kur() {
    auto* kullanici = new QGroupBox(QStringLiteral(" Kullanıcı Bilgileri "), this);
    Eisim = alan("Eisim", kullanici, "kulisim");
    ESirket = alan("ESirket", kullanici, "kulsirket");
    EPosta = alan("EPosta", kullanici, "Eposta");
    auto* k = new QGridLayout(kullanici);
    k->addWidget(Etiket(QStringLiteral("İsim"), kullanici, Eisim), 0, 0);
    k->addWidget(Eisim, 0, 1);
    k->addWidget(Etiket(QStringLiteral("Şirket"), kullanici, ESirket), 0, 2);
    k->addWidget(ESirket, 0, 3);
    k->addWidget(Etiket(QStringLiteral("E-Posta"), kullanici, EPosta), 1, 0);
    // The e-mail field spans columns 1 to 3, so it is as wide as the name and company fields
    // together.
    k->addWidget(EPosta, 1, 1, 1, 3);

    // The option order is the stored value: 0 is no link, 1 is Zafo and 2 is Logo.
    // ETicariprogramClick and degerler rely on these indices.
    ETicariprogram =
        new RadyoGrubu(QStringLiteral(" Cari Kart Bağlantısı "),
                       {QStringLiteral("Bağlantı Yok"), QStringLiteral("Zafo Yazılım Ürünleri"),
                        QStringLiteral("Logo Yazılım Ürünleri")},
                       this);
    ETicariprogram->setObjectName(QStringLiteral("ETicariprogram"));

    GrZafo = new QGroupBox(QStringLiteral(" Zafo Cari Bağlantısı "), this);
    GrZafo->setObjectName(QStringLiteral("GrZafo"));
    EZafosirket = new DosyaAlani(GrZafo);
    EZafosirket->setObjectName(QStringLiteral("EZafosirket"));
    // The inner field gets its own object name, distinct from the composite's.
    EZafosirket->alan()->setObjectName(QStringLiteral("EZafosirketMetin"));
    SKontrolet = dugme("SKontrolet", QStringLiteral("Kontrol Et"), GrZafo);
    auto* z = new QVBoxLayout(GrZafo);
    z->addWidget(Etiket(QStringLiteral("Zafo Şirketi"), GrZafo, EZafosirket->alan()));
    z->addWidget(EZafosirket);
    z->addWidget(new QLabel(QStringLiteral("Buraya Zafo program dizini altındaki \n"
                                           "prodata dizininden çalıştığınız şirketin \n"
                                           "dosyasını seçmelisiniz."),
                            GrZafo));
    z->addStretch();
    z->addWidget(SKontrolet, 0, Qt::AlignRight);

    GrLogo = new QGroupBox(QStringLiteral(" Logo Cari Bağlantısı "), this);
    GrLogo->setObjectName(QStringLiteral("GrLogo"));
    ELogoserver = alan("ELogoserver", GrLogo, "Ticserver");
    ELogoveritab = alan("ELogoveritab", GrLogo, "Ticveritab");
    ELogokullanici = alan("ELogokullanici", GrLogo, "Ticuser");
    ELogosifre = alan("ELogosifre", GrLogo, "Ticpass");  // shown as typed
    ELogosirket = alan("ELogosirket", GrLogo, "Ticsirket");
    BLogokontrol = dugme("BLogokontrol", QStringLiteral("Kontrol Et"), GrLogo);
    auto* l = new QGridLayout(GrLogo);
    l->setVerticalSpacing(3);
    const std::pair<QString, QLineEdit*> satirlar[] = {
        {QStringLiteral("Server"), ELogoserver},
        {QStringLiteral("Veritabanı"), ELogoveritab},
        {QStringLiteral("Kullanıcı"), ELogokullanici},
        {QStringLiteral("Şifre"), ELogosifre},
        {QStringLiteral("Şirket No "), ELogosirket}};
    int r = 0;
    for (const auto& [metin, e] : satirlar) {
        l->addWidget(Etiket(metin, GrLogo, e), r, 0);
        // Only the Şirket No row (r == 4) spans a single column, which leaves column 2 of that row
        // free for BLogokontrol.
        l->addWidget(e, r, 1, 1, r == 4 ? 1 : 2);
        ++r;
    }
    l->addWidget(BLogokontrol, 4, 2);
    LSifreUyarisi = new QLabel(ParolaKasasi::kDosyadaUyarisi, GrLogo);
    LSifreUyarisi->setObjectName(QStringLiteral("LSifreUyarisi"));
    LSifreUyarisi->setWordWrap(true);
    LSifreUyarisi->setStyleSheet(QStringLiteral("QLabel { color: #a00000; font-size: 8pt; }"));
    // The warning is shown only when no secret store exists. The check is made once, when the
    // dialog is built.
    LSifreUyarisi->setVisible(!ParolaKasasi::KasaVar());
    // Row 5 spans all three columns under the fields, and word wrap keeps the text inside the
    // group's width.
    l->addWidget(LSifreUyarisi, 5, 0, 1, 3);

    // Both link groups take the same spot; at most one is visible.
    auto* baglanti = new QWidget(this);
    auto* b = new QGridLayout(baglanti);
    b->setContentsMargins(0, 0, 0, 0);
    b->addWidget(GrZafo, 0, 0);
    b->addWidget(GrLogo, 0, 0);
    // Both groups start hidden, and ETicariprogramClick decides which one, if any, to show.
    GrZafo->hide();
    GrLogo->hide();

    auto* orta = new QHBoxLayout;
    orta->addWidget(ETicariprogram);
    // Stretch factor 1 gives the link area any width the radio group does not need.
    orta->addWidget(baglanti, 1);

    // The reminder of birthdays and special days from the address book.
    auto* dogum = new QGroupBox(QStringLiteral(" Doğum Günü Hatırlatma "), this);
    dogum->setObjectName(QStringLiteral("GrDogumGunu"));
    EDogumGunu = new QCheckBox(QStringLiteral("Doğum günlerini ve özel günleri hatırlat"), dogum);
    EDogumGunu->setObjectName(QStringLiteral("EDogumGunu"));
    EDogumGunuSaati = new QTimeEdit(dogum);
    EDogumGunuSaati->setObjectName(QStringLiteral("EDogumGunuSaati"));
    EDogumGunuSaati->setDisplayFormat(QStringLiteral("HH:mm"));
    EDogumGunuOnce = new QSpinBox(dogum);
    EDogumGunuOnce->setObjectName(QStringLiteral("EDogumGunuOnce"));
    // With the range starting at 0, the special value text replaces the display of 0 itself. A
    // value of 0 therefore reads "Yalnız o gün".
    EDogumGunuOnce->setRange(0, 30);
    EDogumGunuOnce->setSpecialValueText(QStringLiteral("Yalnız o gün"));
    // The switch on a line of its own, its time and days under it: one line
    // would not fit the window's width.
    auto* d = new QGridLayout(dogum);
    d->addWidget(EDogumGunu, 0, 0, 1, 5);
    d->addWidget(Etiket(QStringLiteral("Saat"), dogum, EDogumGunuSaati), 1, 0);
    d->addWidget(EDogumGunuSaati, 1, 1);
    d->addWidget(Etiket(QStringLiteral("Gün önce"), dogum, EDogumGunuOnce), 1, 2);
    d->addWidget(EDogumGunuOnce, 1, 3);
    // The empty stretching column 4 keeps the time and day controls packed to the left.
    d->setColumnStretch(4, 1);

    BKaydet = KalinDugme("BKaydet", QStringLiteral("Kaydet"), this);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış"), this);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BKaydet);
    alt->addWidget(BCikis);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(kullanici);
    // Only the middle row grows when the window is taller than the rows need.
    ana->addLayout(orta, 1);
    ana->addWidget(dogum);
    ana->addLayout(alt);

    connect(ETicariprogram, &RadyoGrubu::tiklandi, this,
            Kenar::Sar(this, &TFParametreler::ETicariprogramClick));
    connect(SKontrolet, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFParametreler::SKontroletClick));
    connect(BLogokontrol, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFParametreler::BLogokontrolClick));
    connect(BKaydet, &QPushButton::clicked, this, Kenar::Sar(this, &TFParametreler::BKaydetClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFParametreler::BCikisClick));
}

void TFParametreler::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Filling happens once. Showing the dialog again does not overwrite edits the user has made
    // since.
    if (gosterildi_) return;
    gosterildi_ = true;
    ParametreleriGoster();
}

void TFParametreler::ParametreleriGoster() {
    // Without Dm, every control keeps its empty or default value.
    if (!Dm) return;
    Parametreler::Degerler d;
    try {
        d = Parametreler::Oku(Dm->Q_Temp);
    } catch (const DbHatasi& hata) {
        // A read failure returns before any control is set, so the reminder settings are not read
        // either.
        HataPenceresi(hata);
        return;
    }
    const Ayarlar::DogumGunuHatirlatma dogum = Ayarlar::DogumGunuOku(Dm->DB_Zafo);
    EDogumGunu->setChecked(dogum.acik);
    EDogumGunuSaati->setTime(dogum.saat);
    EDogumGunuOnce->setValue(dogum.onceGun);
    Eisim->setText(d.kulisim);
    ESirket->setText(d.kulsirket);
    EPosta->setText(d.eposta);
    ETicariprogram->setItemIndex(d.ticprogram);
    EZafosirket->alan()->setText(d.zafoSirket);
    ELogoserver->setText(d.logoServer);
    ELogoveritab->setText(d.logoVeritab);
    ELogokullanici->setText(d.logoKullanici);
    ELogosifre->setText(d.logoSifre);
    ELogosirket->setText(d.logoSirket);
    // progdizin_ has no control of its own. It is kept so degerler writes it back unchanged, and
    // so the file picker can start from the program folder.
    progdizin_ = d.progdizin;
    EZafosirket->setVarsayilanKlasor(progdizin_);
}

// Any index other than 1 or 2, such as 0 or a negative one, hides both link groups.
void TFParametreler::ETicariprogramClick() {
    const int i = ETicariprogram->itemIndex();
    GrZafo->setVisible(i == 1);
    GrLogo->setVisible(i == 2);
}

Parametreler::Degerler TFParametreler::degerler() const {
    Parametreler::Degerler d;
    d.kulisim = Eisim->text();
    d.kulsirket = ESirket->text();
    d.eposta = EPosta->text();
    // A negative index, as with no option selected, is stored as 0, the no-link choice.
    d.ticprogram = qMax(ETicariprogram->itemIndex(), 0);
    d.zafoSirket = EZafosirket->alan()->text();
    d.logoServer = ELogoserver->text();
    d.logoVeritab = ELogoveritab->text();
    d.logoKullanici = ELogokullanici->text();
    d.logoSifre = ELogosifre->text();
    d.logoSirket = ELogosirket->text();
    d.progdizin = progdizin_;
    return d;
}

// The link tests talk to other programs' files and servers, which may not
// answer: they run off the interface thread, and "İptal" ends the wait with
// nothing shown.
void TFParametreler::SKontroletClick() {
    // The text is read here on the interface thread and captured by value, so the task never
    // touches the widgets.
    const QString dosya = EZafosirket->alan()->text();
    const auto k = ArkaPlan::Calistir<Parametreler::Kontrol>(
        this, QStringLiteral("Zafo şirket dosyası okunuyor ..."),
        [dosya] { return Parametreler::ZafoKontrol(dosya); });
    if (k) goster(*k);
}

void TFParametreler::BLogokontrolClick() {
    // The connection values and the firm number are likewise copied into the task before it
    // starts.
    const Logo::Bilgiler bilgi{ELogoserver->text(), ELogoveritab->text(), ELogokullanici->text(),
                               ELogosifre->text()};
    const QString firma = ELogosirket->text();
    const auto k = ArkaPlan::Calistir<Parametreler::Kontrol>(
        this, QStringLiteral("Logo sunucusuna bağlanılıyor ..."),
        [bilgi, firma] { return Parametreler::LogoKontrol(bilgi, firma); });
    if (k) goster(*k);
}

void TFParametreler::ParametreleriKaydet() {
    // A missing connection raises the same error type as a failed write, so BKaydetClick reports
    // both the same way.
    if (!Dm) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı yok"));
    // Params is written first. If Kaydet throws, the reminder settings are not written at all.
    Parametreler::Kaydet(Dm->Q_Temp, degerler());
    Ayarlar::DogumGunuHatirlatma dogum;
    dogum.acik = EDogumGunu->isChecked();
    dogum.saat = EDogumGunuSaati->time();
    dogum.onceGun = EDogumGunuOnce->value();
    Ayarlar::DogumGunuYaz(Dm->DB_Zafo, dogum);
}

void TFParametreler::BKaydetClick() {
    try {
        ParametreleriKaydet();
    } catch (const DbHatasi& hata) {
        // Nothing was stored; the window stays open with the user's edits.
        HataPenceresi(hata);
        return;
    }
    // exec() returns 1 here and -1 on Çıkış, rather than QDialog's own Accepted and Rejected
    // values.
    done(1);
}

void TFParametreler::reject() {
    // Routing through BCikisClick makes exec() return -1 rather than 0 whenever reject runs.
    BCikisClick();
}

void TFParametreler::BCikisClick() {
    done(-1);
}
