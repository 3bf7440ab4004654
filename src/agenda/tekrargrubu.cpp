/*
 * A group box that edits one TekrarKurali for the entry window. The change signal of every control
 * except the kind combo goes to yenile, which shows only the controls the chosen kind uses and
 * rewrites the sentence from kural(); the kind combo goes through turDegisti first. kural() builds
 * the rule from the widgets plus the start day stored by setBaslangic. setKural fills the widgets
 * under the kuruluyor_ flag, so their signals do nothing until one final yenile. Defaults and the
 * monthly combo's texts come from the start day, so setBaslangic should follow any change to the
 * appointment's first day.
 */
#include "tekrargrubu.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>

#include "alanlar.h"
#include "kayitortak.h"

namespace {

// Short weekday captions with index 0 for Monday, so box i stands for Qt weekday i + 1.
const char* const kKisaGunler[] = {"Pzt", "Sal", "Çar", "Per", "Cum", "Cmt", "Paz"};

}  // namespace

TekrarGrubu::TekrarGrubu(QWidget* parent) : QGroupBox(QStringLiteral("Tekrar"), parent) {
    setObjectName(QStringLiteral("GrTekrar"));
    ETekrar = new QComboBox(this);
    ETekrar->setObjectName(QStringLiteral("ETekrar"));
    // The item order follows TekrarKurali::Siklik, because kural() and yenile cast the index
    // straight to the enum.
    ETekrar->addItems({QStringLiteral("Yok"), QStringLiteral("Günlük"), QStringLiteral("Haftalık"),
                       QStringLiteral("Aylık"), QStringLiteral("Yıllık")});
    ETekrarAralik = new QSpinBox(this);
    ETekrarAralik->setObjectName(QStringLiteral("ETekrarAralik"));
    // The range is 1..99, inside the 1..999 that RRuleMetni allows.
    ETekrarAralik->setRange(1, 99);
    LTekrarBirim = new QLabel(this);
    ETekrarAyTuru = new QComboBox(this);
    ETekrarAyTuru->setObjectName(QStringLiteral("ETekrarAyTuru"));
    // Two placeholder items, AyinGunu then AyinHaftaGunu, whose texts setBaslangic writes.
    ETekrarAyTuru->addItems({QString(), QString()});
    ETekrarBitis = new QComboBox(this);
    ETekrarBitis->setObjectName(QStringLiteral("ETekrarBitis"));
    // The order follows TekrarKurali::Bitis, which kural() casts the index to.
    ETekrarBitis->addItems(
        {QStringLiteral("Süresiz"), QStringLiteral("Tarihe kadar"), QStringLiteral("Kez")});
    ETekrarSon = new TarihAlani(this);
    ETekrarSon->setObjectName(QStringLiteral("ETekrarSon"));
    ETekrarSon->setAccessibleName(QStringLiteral("Son tarih"));
    ETekrarAdet = new QSpinBox(this);
    ETekrarAdet->setObjectName(QStringLiteral("ETekrarAdet"));
    ETekrarAdet->setRange(1, 999);
    // The count shown when Kez is first picked.
    ETekrarAdet->setValue(10);
    ETekrarAdet->setAccessibleName(QStringLiteral("Tekrar sayısı"));
    ETekrarCumle = new QLabel(this);
    ETekrarCumle->setObjectName(QStringLiteral("ETekrarCumle"));
    ETekrarCumle->setWordWrap(true);

    // Rows: 0 holds the kind and interval, 1 the weekday boxes, 2 the monthly kind, 3 the end with
    // its date or count, and 4 the sentence.
    auto* l = new QGridLayout(this);
    l->addWidget(Etiket(QStringLiteral("Tekrar"), this, ETekrar), 0, 0);
    l->addWidget(ETekrar, 0, 1);
    auto* her = new QHBoxLayout;
    her->addWidget(Etiket(QStringLiteral("Her"), this, ETekrarAralik));
    her->addWidget(ETekrarAralik);
    her->addWidget(LTekrarBirim);
    her->addStretch();
    l->addLayout(her, 0, 2);
    auto* gunler = new QHBoxLayout;
    for (int i = 0; i < 7; ++i) {
        ETekrarGun[i] = new QCheckBox(QString::fromUtf8(kKisaGunler[i]), this);
        ETekrarGun[i]->setObjectName(QStringLiteral("ETekrarGun%1").arg(i + 1));
        gunler->addWidget(ETekrarGun[i]);
        connect(ETekrarGun[i], &QCheckBox::toggled, this, &TekrarGrubu::yenile);
    }
    gunler->addStretch();
    l->addLayout(gunler, 1, 1, 1, 2);
    l->addWidget(ETekrarAyTuru, 2, 1, 1, 2);
    l->addWidget(Etiket(QStringLiteral("Bitiş"), this, ETekrarBitis), 3, 0);
    l->addWidget(ETekrarBitis, 3, 1);
    auto* bitis = new QHBoxLayout;
    bitis->addWidget(ETekrarSon);
    bitis->addWidget(ETekrarAdet);
    bitis->addStretch();
    l->addLayout(bitis, 3, 2);
    l->addWidget(ETekrarCumle, 4, 0, 1, 3);
    l->setColumnStretch(2, 1);

    // Connected only once every widget exists, because yenile touches all of them.
    connect(ETekrar, &QComboBox::currentIndexChanged, this, &TekrarGrubu::turDegisti);
    connect(ETekrarAralik, &QSpinBox::valueChanged, this, &TekrarGrubu::yenile);
    connect(ETekrarAyTuru, &QComboBox::currentIndexChanged, this, &TekrarGrubu::yenile);
    connect(ETekrarBitis, &QComboBox::currentIndexChanged, this, &TekrarGrubu::yenile);
    connect(ETekrarSon, &TarihAlani::tarihDegisti, this, &TekrarGrubu::yenile);
    connect(ETekrarAdet, &QSpinBox::valueChanged, this, &TekrarGrubu::yenile);
    // Fills the monthly combo's texts and runs the first yenile; today is used until setBaslangic
    // is called with another day.
    setBaslangic(QDate::currentDate());
}

void TekrarGrubu::setBaslangic(const QDate& gun) {
    // An invalid day is ignored, so the previous start stays.
    if (!gun.isValid()) return;
    baslangic_ = gun;
    // The two monthly choices as sentences for this day, such as "Her ayın 15. günü" and "Her ayın
    // 3. Cuması"; the interval stays 1, so they name only the day.
    const TekrarKurali v = VarsayilanKural(TekrarKurali::Aylik, gun);
    TekrarKurali ayGunu = v;
    TekrarKurali hafta = v;
    hafta.ayTuru = TekrarKurali::AyinHaftaGunu;
    ETekrarAyTuru->setItemText(0, TekrarCumlesi(ayGunu));
    ETekrarAyTuru->setItemText(1, TekrarCumlesi(hafta));
    yenile();
}

void TekrarGrubu::turDegisti() {
    // Ignored while setKural fills the widgets, so a loaded rule's days are not changed.
    if (kuruluyor_) return;
    // A newly picked kind starts from the first day's weekday.
    const auto tur = static_cast<TekrarKurali::Siklik>(ETekrar->currentIndex());
    if (tur == TekrarKurali::Haftalik) {
        bool secili = false;
        for (QCheckBox* c : ETekrarGun) secili = secili || c->isChecked();
        // A weekly kind with no box ticked ticks the start's weekday, and that box's toggled
        // signal already runs yenile once.
        if (!secili && baslangic_.isValid())
            ETekrarGun[baslangic_.dayOfWeek() - 1]->setChecked(true);
    }
    yenile();
}

TekrarKurali TekrarGrubu::kural() const {
    // The day of month, month and weekday position come from the start day through
    // VarsayilanKural, not from any widget; only the weekly days are read from the boxes.
    TekrarKurali k =
        VarsayilanKural(static_cast<TekrarKurali::Siklik>(ETekrar->currentIndex()), baslangic_);
    k.aralik = ETekrarAralik->value();
    if (k.siklik == TekrarKurali::Haftalik) {
        k.haftaGunleri.clear();
        for (int i = 0; i < 7; ++i)
            if (ETekrarGun[i]->isChecked()) k.haftaGunleri.append(i + 1);
    }
    k.ayTuru =
        ETekrarAyTuru->currentIndex() == 1 ? TekrarKurali::AyinHaftaGunu : TekrarKurali::AyinGunu;
    // The date and count are read whatever end kind is chosen, so they take part in operator==
    // even when unused.
    k.bitis = static_cast<TekrarKurali::Bitis>(ETekrarBitis->currentIndex());
    k.sonGun = ETekrarSon->tarih();
    k.adet = ETekrarAdet->value();
    return k;
}

void TekrarGrubu::setKural(const TekrarKurali& k) {
    // While this flag is set, each setter's signal skips turDegisti and yenile; one yenile runs at
    // the end instead.
    kuruluyor_ = true;
    ETekrar->setCurrentIndex(k.siklik);
    ETekrarAralik->setValue(k.aralik);
    for (int i = 0; i < 7; ++i) ETekrarGun[i]->setChecked(k.haftaGunleri.contains(i + 1));
    ETekrarAyTuru->setCurrentIndex(k.ayTuru == TekrarKurali::AyinHaftaGunu ? 1 : 0);
    ETekrarBitis->setCurrentIndex(k.bitis);
    // Only the matching end field is set, so the other keeps its earlier value.
    if (k.bitis == TekrarKurali::TariheKadar) ETekrarSon->setTarih(k.sonGun);
    if (k.bitis == TekrarKurali::KezSayisi) ETekrarAdet->setValue(k.adet);
    kuruluyor_ = false;
    yenile();
}

// Returns empty text when the rule can be saved, otherwise the message for the user; a
// non-repeating rule always passes.
QString TekrarGrubu::denetle() const {
    const TekrarKurali k = kural();
    if (k.siklik == TekrarKurali::Yok) return QString();
    if (k.siklik == TekrarKurali::Haftalik && k.haftaGunleri.isEmpty())
        return QStringLiteral("Haftalık tekrar için en az bir gün seçmelisiniz !..");
    // A TariheKadar end needs a valid day that is not before the start day; the start is compared
    // only when it is valid.
    if (k.bitis == TekrarKurali::TariheKadar &&
        (!k.sonGun.isValid() || (baslangic_.isValid() && k.sonGun < baslangic_)))
        return QStringLiteral("Tekrarın son tarihi başlangıçtan önce olamaz !..");
    return QString();
}

void TekrarGrubu::yenile() {
    if (kuruluyor_) return;
    const auto tur = static_cast<TekrarKurali::Siklik>(ETekrar->currentIndex());
    const bool var = tur != TekrarKurali::Yok;
    // Unit words indexed by Siklik, empty for Yok.
    static const char* const birimler[] = {"", "günde", "haftada", "ayda", "yılda"};
    LTekrarBirim->setText(QString::fromUtf8(birimler[tur]));
    ETekrarAralik->setEnabled(var);
    for (QCheckBox* c : ETekrarGun) c->setVisible(tur == TekrarKurali::Haftalik);
    ETekrarAyTuru->setVisible(tur == TekrarKurali::Aylik);
    ETekrarBitis->setEnabled(var);
    // The date field shows only for Tarihe kadar and the count only for Kez, and both are hidden
    // when nothing repeats.
    ETekrarSon->setVisible(var && ETekrarBitis->currentIndex() == TekrarKurali::TariheKadar);
    ETekrarAdet->setVisible(var && ETekrarBitis->currentIndex() == TekrarKurali::KezSayisi);
    // The sentence is rebuilt from kural(), so it also reflects the start day set by setBaslangic.
    ETekrarCumle->setText(TekrarCumlesi(kural()));
}
