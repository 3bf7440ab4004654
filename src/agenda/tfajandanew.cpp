/*
 * Builds the appointment entry window and checks it before it closes. The start day and time plus
 * the minutes box drive the end: each change of minutes recomputes the end day and time from the
 * start. Each change of the start day is passed on to the repeat group. Switching the alarm on
 * fills an empty alarm day with the start day, and the alarm hour and minute are tidied each time
 * the window appears and again on saving. "Kaydet" runs its checks in a fixed order and closes
 * with 1 only when all of them pass; "Çıkış" closes with -1 at once.
 */
#include "tfajandanew.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

#include "alanlar.h"
#include "durumresimleri.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"
#include "randevu.h"
#include "sema.h"
#include "tekrargrubu.h"
#include "turkce.h"
#include "uyarisaati.h"
#include "uygulama.h"

namespace {

// An icon for the left side of a group box, aligned to the top so it stays beside the caption when
// the group's rows grow taller.
QLabel* resim(const QPixmap& pm, QWidget* ebeveyn) {
    auto* l = new QLabel(ebeveyn);
    l->setPixmap(pm);
    l->setAlignment(Qt::AlignTop);
    return l;
}

// Shared by the start and end times, so both keep the same format and the same minimum width.
QTimeEdit* saatKutusu(const QString& ad, QWidget* ebeveyn) {
    auto* t = new QTimeEdit(ebeveyn);
    t->setObjectName(ad);
    t->setDisplayFormat(QStringLiteral("HH:mm:ss"));
    // Never squeezed below its own size: its arrows stay visible.
    t->setMinimumSize(t->sizeHint());
    return t;
}

}  // namespace

TFAjandanew::TFAjandanew(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FAjandanew"));
    setWindowTitle(QStringLiteral("Kayıt girişi ..."));
    QFont yazi = font();
    yazi.setPixelSize(13);
    setFont(yazi);

    EBastar = new TarihAlani(this);
    EBastar->setObjectName(QStringLiteral("EBastar"));
    EBassaat = saatKutusu(QStringLiteral("EBassaat"), this);
    EBassaat->setAccessibleName(QStringLiteral("Başlangıç saati"));
    EDakika = new QSpinBox(this);
    EDakika->setObjectName(QStringLiteral("EDakika"));
    EDakika->setButtonSymbols(QAbstractSpinBox::NoButtons);
    EDakika->setLocale(Turkce::Yerel());
    EDakika->setGroupSeparatorShown(true);
    // Between 1 and 99999 minutes, so the end it sets is at least one minute after the start. The
    // first value, 25, is set before the signal is connected, so it does not move the end yet;
    // later, a 10:00 start with 25 gives a 10:25 end.
    EDakika->setRange(1, 99999);
    EDakika->setValue(25);
    EDakika->setAlignment(Qt::AlignRight);
    EDakika->setToolTip(QStringLiteral("Bitiş, başlangıçtan bu kadar dakika sonra olur"));
    EBittar = new TarihAlani(this);
    EBittar->setObjectName(QStringLiteral("EBittar"));
    EBitsaat = saatKutusu(QStringLiteral("EBitsaat"), this);
    EBitsaat->setAccessibleName(QStringLiteral("Bitiş saati"));
    EAciklama = new QPlainTextEdit(this);
    EAciklama->setObjectName(QStringLiteral("EAciklama"));
    EAciklama->setLineWrapMode(QPlainTextEdit::NoWrap);
    EAciklama->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EAciklama->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    EAciklama->setTabChangesFocus(true);
    // The alarm switch, day, hour and minute come from the shared builder that also serves the
    // alarm window; they are copied out into this window's own members.
    const UyariKutulari uyari = UyariKutulariKur(QStringLiteral("Önceden Uyarı Olsun"), this);
    EUyari = uyari.EUyari;
    EUyarigun = uyari.EUyarigun;
    EUyarisaat = uyari.EUyarisaat;
    EUyaridak = uyari.EUyaridak;
    GrTekrar = new TekrarGrubu(this);
    BKaydet = KalinDugme("BKaydet", QStringLiteral("Kaydet"), this);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış"), this);
    for (QPushButton* b : {BKaydet, BCikis}) b->setMinimumWidth(100);

    auto* zaman = new QGroupBox(this);
    auto* zl = new QGridLayout(zaman);
    zl->addWidget(Etiket(QStringLiteral("Başlangıç"), zaman, EBastar), 0, 0);
    zl->addWidget(EBastar, 0, 1);
    zl->addWidget(EBassaat, 0, 2);
    zl->addWidget(Etiket(QStringLiteral("+"), zaman, EDakika), 0, 3);
    zl->addWidget(EDakika, 0, 4);
    zl->addWidget(Etiket(QStringLiteral("Dk"), zaman, EDakika), 0, 5);
    zl->addWidget(Etiket(QStringLiteral("Bitiş"), zaman, EBittar), 1, 0);
    zl->addWidget(EBittar, 1, 1);
    zl->addWidget(EBitsaat, 1, 2);
    // The empty seventh column takes the spare width, so the date and time boxes keep their
    // natural sizes at the left.
    zl->setColumnStretch(6, 1);

    auto* aciklamaKutusu = new QGroupBox(this);
    auto* al = new QGridLayout(aciklamaKutusu);
    al->addWidget(resim(style()->standardPixmap(QStyle::SP_FileDialogDetailedView), aciklamaKutusu),
                  0, 0, 2, 1);
    al->addWidget(Etiket(QStringLiteral("Açıklama"), aciklamaKutusu, EAciklama), 0, 1);
    al->addWidget(EAciklama, 1, 1);

    auto* uyariKutusu = new QGroupBox(this);
    auto* ul = new QGridLayout(uyariKutusu);
    ul->addWidget(resim(DurumResimleri::Al(DurumResimleri::AlarmAcik), uyariKutusu), 0, 0, 2, 1);
    ul->addWidget(EUyari, 0, 1, 1, 5);
    ul->addWidget(Etiket(QStringLiteral("Uyarı Günü"), uyariKutusu, EUyarigun), 1, 1);
    ul->addWidget(EUyarigun, 1, 2);
    ul->addWidget(Etiket(QStringLiteral("Uyarı Saati"), uyariKutusu, EUyarisaat), 1, 3);
    auto* saatSatiri = new QHBoxLayout;
    saatSatiri->addWidget(EUyarisaat);
    saatSatiri->addWidget(Etiket(QStringLiteral(":"), uyariKutusu, EUyaridak));
    saatSatiri->addWidget(EUyaridak);
    ul->addLayout(saatSatiri, 1, 4);
    ul->setColumnStretch(5, 1);

    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch();
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(zaman);
    // Only the description grows when the window is made taller.
    ana->addWidget(aciklamaKutusu, 1);
    ana->addWidget(uyariKutusu);
    ana->addWidget(GrTekrar);
    ana->addLayout(dugmeler);
    resize(519, 470);

    // Keyboard order follows the layout from top to bottom, with the repeat group's weekday boxes
    // inserted in their own order.
    QList<QWidget*> sira = {
        EBastar, EBassaat,  EDakika,    EBittar,   EBitsaat,          EAciklama,
        EUyari,  EUyarigun, EUyarisaat, EUyaridak, GrTekrar->ETekrar, GrTekrar->ETekrarAralik};
    for (QWidget* gun : GrTekrar->ETekrarGun) sira.append(gun);
    sira << GrTekrar->ETekrarAyTuru << GrTekrar->ETekrarBitis << GrTekrar->ETekrarSon
         << GrTekrar->ETekrarAdet << BKaydet << BCikis;
    // Each widget is chained to the next, so the list sets the whole order in one pass.
    for (int i = 0; i + 1 < sira.size(); ++i) setTabOrder(sira[i], sira[i + 1]);

    connect(BKaydet, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjandanew::BKaydetClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjandanew::BCikisClick));
    connect(EDakika, &QSpinBox::valueChanged, this, Kenar::Sar(this, &TFAjandanew::EDakikaDegisti));
    connect(EUyari, &QCheckBox::toggled, this, Kenar::Sar(this, &TFAjandanew::EUyariDegisti));
    // Keeps the repeat group's start in step with the appointment's first day.
    connect(EBastar, &TarihAlani::tarihDegisti, this,
            [this] { GrTekrar->setBaslangic(EBastar->tarih()); });
    // The description box is limited to the column's width, so nothing longer than can be stored
    // can be typed.
    MetinSiniriKoy(EAciklama, AciklamaUzunlugu());
}

int TFAjandanew::AciklamaUzunlugu() {
    // Looked up from the schema for table Ajanda, column Aciklama, so the limit follows the column
    // rather than a fixed number.
    return Sema::Uzunluk(QStringLiteral("Ajanda"), QStringLiteral("Aciklama"));
}

QString TFAjandanew::aciklama() const {
    return EAciklama->toPlainText();
}

bool TFAjandanew::UyariSaatiDuzenle() {
    // Works on this window's own hour and minute boxes through the shared helper, which shows any
    // message and moves the focus to the box at fault.
    return UyariKutulariniDuzenle(EUyarisaat, EUyaridak);
}

void TFAjandanew::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // Runs after the base show handling, so boxes filled before the window appeared are shown
    // tidied, e.g. "7" and "" become "07" and "00". The result is ignored: a bad value only shows
    // the message, and the window still appears.
    Kenar::Calistir([this] { UyariSaatiDuzenle(); });
}

QString TFAjandanew::ZamanHatasi() const {
    const QDate basGun = EBastar->tarih();
    const QDate bitGun = EBittar->tarih();
    // A missing day is reported before the times are compared.
    if (!basGun.isValid() || !bitGun.isValid())
        return QStringLiteral("Başlangıç ve bitiş tarihlerini giriniz !..");
    QDateTime bitis(bitGun, EBitsaat->time());
    // The end is checked against the start by the shared appointment rule; its message, if there
    // is one, is returned as it stands.
    const QString neden = RandevuZamaniDenetle(QDateTime(basGun, EBassaat->time()), bitis);
    if (!neden.isEmpty()) return neden;
    // Checked last: an alarm day is needed only when the alarm is switched on.
    if (EUyari->isChecked() && EUyarigun->bos())
        return QStringLiteral("Uyarı günü boş bırakılamaz !..");
    return QString();
}

// Runs the field checks first, then the time rules, then the alarm hour and minute, then the
// repeat group. The first failure stops the save and leaves every box as typed.
void TFAjandanew::BKaydetClick() {
    // The warning day counts only when a warning is asked for.
    const QList<QWidget*> haric{EUyari->isChecked() ? nullptr : EUyarigun};
    if (!AlanlarGecerli(this, haric)) return;
    // What was typed stays in the window: the user mends it and saves again.
    const QString hata = ZamanHatasi();
    if (!hata.isEmpty()) {
        HataGoster(hata, 0);
        return;
    }
    // Runs even when no alarm is asked for, so a bad hour or minute blocks the save as well.
    if (!UyariSaatiDuzenle()) return;
    // A disabled repeat group is not checked at all.
    const QString tekrarHatasi = GrTekrar->isEnabled() ? GrTekrar->denetle() : QString();
    if (!tekrarHatasi.isEmpty()) {
        HataGoster(tekrarHatasi, 0);
        return;
    }
    done(1);
}

void TFAjandanew::EUyariDegisti(bool acik) {
    // An alarm switched on starts on the appointment's first day.
    if (acik && EUyarigun->bos()) EUyarigun->setTarih(EBastar->tarih());
}

void TFAjandanew::BCikisClick() {
    done(-1);
}

void TFAjandanew::EDakikaDegisti(int dakika) {
    // The end follows the start by the minutes typed.
    const QDate gun = EBastar->tarih().isValid() ? EBastar->tarih() : EBittar->tarih();
    if (!gun.isValid()) return;
    // The minutes are added as seconds through DuvarSaatiEkle, so an end past midnight moves to
    // the next day: a 23:50 start plus 25 gives 00:15 on the following day.
    const QDateTime bitis = DuvarSaatiEkle(QDateTime(gun, EBassaat->time()), qint64(dakika) * 60);
    EBittar->setTarih(bitis.date());
    EBitsaat->setTime(bitis.time());
}
