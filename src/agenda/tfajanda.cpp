/*
 * The agenda window. A top bar sets the first day shown. The "Günlük" tab holds the day-plan view,
 * fed by PlanManager, with rows of buttons for the row length and the day count. The "Tüm
 * Kayıtlar" tab lists every appointment in a paged, searchable grid. ETarih is where the first day
 * is kept: the arrow buttons, the view's IlkGunAdimi signal and RandevuyuGoster all set it, and
 * its tarihDegisti signal moves the view. Adding, editing and deleting go to AjandaEkle,
 * AjandaDuzelt and AjandaSil. The list is read on the first show, and a later listeyiYenile reads
 * it at once or waits until its tab comes forward.
 */
#include "tfajanda.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include "alanlar.h"
#include "aramacubugu.h"
#include "dbhatasi.h"
#include "gunlukplan.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"
#include "planyoneticisi.h"
#include "sayfalimodel.h"
#include "tekrar.h"
#include "tekrarkayit.h"
#include "turkce.h"
#include "udm.h"
#include "uygulama.h"
#include "zaman.h"

namespace {

// A row of small buttons, one per value; the pressed one stays down.
QButtonGroup* degerDugmeleri(const QString& etiket, int ilkNo, std::initializer_list<int> degerler,
                             int secili, QHBoxLayout* satir, QWidget* ebeveyn) {
    auto* grup = new QButtonGroup(ebeveyn);
    auto* l = new QLabel(etiket, ebeveyn);
    satir->addWidget(l);
    int no = ilkNo;
    for (int deger : degerler) {
        auto* b = new QToolButton(ebeveyn);
        // Object names are numbered from ilkNo, so the minutes row takes sSpeedButton1 to 7 and
        // the days row 8 to 14.
        b->setObjectName(QStringLiteral("sSpeedButton%1").arg(no++));
        b->setText(QString::number(deger));
        b->setProperty("Tag", deger);
        b->setCheckable(true);
        // When `secili` matches no value, no button starts pressed.
        b->setChecked(deger == secili);
        b->setFixedWidth(qMax(24, b->fontMetrics().horizontalAdvance(b->text()) + 10));
        // The button's id is its value, so idClicked hands the slot the minutes or days
        // themselves.
        grup->addButton(b, deger);
        satir->addWidget(b);
        // The label's mnemonic moves focus to the row's first button.
        if (deger == *degerler.begin()) l->setBuddy(b);
    }
    grup->setExclusive(true);
    return grup;
}

}  // namespace

// PlanManager must exist before arayuzuKur, because gunlukSayfasi hands it to the day view. The
// layout header is set only after arayuzuKur has made DbKayitlar.
TFAjanda::TFAjanda(QWidget* parent)
    : ModulPencere(QStringLiteral("FAjanda"),
                   Yerlesim(QStringLiteral("Ajanda"), QStringLiteral("Kovimaro")), parent),
      Q_Ajanda(Dm->DB_Zafo) {
    setWindowTitle(QStringLiteral("Ajanda ..."));
    PlanManager = new PlanYoneticisi(this);
    PlanManager->setObjectName(QStringLiteral("PlanManager"));
    arayuzuKur();
    setYerlesimBasligi(DbKayitlar->horizontalHeader());
    setDisBoyut(QSize(803, 481));

    connect(PlanManager, &PlanYoneticisi::TopluYukleme, this,
            Kenar::Sar(this, &TFAjanda::PlanManagerLoadBatch));
    connect(Sayfalar, &QTabWidget::currentChanged, this, Kenar::Sar(this, &TFAjanda::SayfaDegisti));
    connect(ETarih, &TarihAlani::tarihDegisti, this, Kenar::Sar(this, &TFAjanda::TarihDegisti));
    connect(sBitBtn1, &QToolButton::clicked, this, Kenar::Sar(this, &TFAjanda::sBitBtn1Click));
    connect(BSonraki, &QToolButton::clicked, this, Kenar::Sar(this, &TFAjanda::BSonrakiClick));
    connect(BDogumGunleri, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFAjanda::BDogumGunleriClick));
    connect(GunlukPlan, &GunlukPlanGorunumu::CiftTiklandi, this,
            Kenar::Sar(this, &TFAjanda::Cifttiklama));
    connect(GunlukPlan, &GunlukPlanGorunumu::RandevuTasindi, this,
            Kenar::Sar(this, &TFAjanda::RandevuTasindi));
    connect(GunlukPlan, &GunlukPlanGorunumu::SilIstendi, this,
            Kenar::Sar(this, &TFAjanda::BSilClick));
    connect(GunlukPlan, &GunlukPlanGorunumu::IlkGunAdimi, this,
            Kenar::Sar(this, &TFAjanda::gunAdimi));
    // Both "Ekle" buttons and the menu's new-record item add from the day view's selection.
    for (QPushButton* b : {Bekle, BGridekle})
        connect(b, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjanda::BekleClick));
    connect(Mspyenikayekle, &QAction::triggered, this, Kenar::Sar(this, &TFAjanda::BekleClick));
    connect(BDuzelt, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjanda::BDuzeltClick));
    connect(Mspmevkaydegis, &QAction::triggered, this, Kenar::Sar(this, &TFAjanda::BDuzeltClick));
    connect(BSil, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjanda::BSilClick));
    connect(Mspmekaysil, &QAction::triggered, this, Kenar::Sar(this, &TFAjanda::BSilClick));
    connect(BGridduzelt, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFAjanda::BGridduzeltClick));
    // A double click on a list row edits it, like that tab's "Düzelt".
    connect(DbKayitlar, &QTableView::doubleClicked, this,
            Kenar::Sar(this, &TFAjanda::BGridduzeltClick));
    connect(BSil2, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjanda::BSil2Click));
    for (QPushButton* b : {BCikis, BCikis2})
        connect(b, &QPushButton::clicked, this, Kenar::Sar(this, &TFAjanda::kapat));
    // Both "Çıkış" buttons answer Esc.
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut fires while focus is anywhere inside the window, not only on the window itself.
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, Kenar::Sar(this, &TFAjanda::kapat));
}

TFAjanda::~TFAjanda() = default;

void TFAjanda::arayuzuKur() {
    sBitBtn1 = new QToolButton(this);
    sBitBtn1->setObjectName(QStringLiteral("sBitBtn1"));
    sBitBtn1->setArrowType(Qt::LeftArrow);
    sBitBtn1->setToolTip(QStringLiteral("Bir gün geri"));
    sBitBtn1->setIconSize(QSize(28, 28));
    ETarih = new TarihAlani(this);
    ETarih->setObjectName(QStringLiteral("ETarih"));
    ETarih->setMaxLength(10);
    QFont buyuk = ETarih->font();
    buyuk.setPixelSize(24);
    ETarih->setFont(buyuk);
    ETarih->setMinimumWidth(190);
    ETarih->setMaximumWidth(230);
    ETarih->setAccessibleName(QStringLiteral("İlk gün"));
    BSonraki = new QToolButton(this);
    BSonraki->setObjectName(QStringLiteral("BSonraki"));
    BSonraki->setArrowType(Qt::RightArrow);
    BSonraki->setToolTip(QStringLiteral("Bir gün ileri"));
    BSonraki->setIconSize(QSize(28, 28));
    BDogumGunleri = new QPushButton(QStringLiteral("Yaklaşan Doğum Günleri"), this);
    BDogumGunleri->setObjectName(QStringLiteral("BDogumGunleri"));
    BDogumGunleri->setAutoDefault(false);
    auto* ust = new QHBoxLayout;
    ust->addWidget(sBitBtn1);
    ust->addWidget(ETarih);
    ust->addWidget(BSonraki);
    ust->addStretch();
    ust->addWidget(BDogumGunleri);

    Sayfalar = new QTabWidget(this);
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    SGunluk = gunlukSayfasi();
    Stumadres = kayitlarSayfasi();
    Sayfalar->addTab(SGunluk, QStringLiteral("Günlük"));
    Sayfalar->addTab(Stumadres, QStringLiteral("Tüm Kayıtlar"));

    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust);
    ana->addWidget(Sayfalar, 1);
}

QWidget* TFAjanda::gunlukSayfasi() {
    auto* sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("SGunluk"));
    GunlukPlan = new GunlukPlanGorunumu(sayfa);
    GunlukPlan->setObjectName(QStringLiteral("GunlukPlan"));
    GunlukPlan->setYonetici(PlanManager);

    PopMenu = new QMenu(this);
    PopMenu->setObjectName(QStringLiteral("PopMenu"));
    Mspyenikayekle = PopMenu->addAction(QStringLiteral("&Yeni Kayıt Ekle"));
    Mspyenikayekle->setObjectName(QStringLiteral("Mspyenikayekle"));
    Mspmevkaydegis = PopMenu->addAction(QStringLiteral("Mevcut Kaydı &Değiştir"));
    Mspmevkaydegis->setObjectName(QStringLiteral("Mspmevkaydegis"));
    Mspmekaysil = PopMenu->addAction(QStringLiteral("Mevcut Kaydı İptal Et"));
    Mspmekaysil->setObjectName(QStringLiteral("Mspmekaysil"));
    GunlukPlan->setAcilirMenu(PopMenu);

    auto* alt = new QHBoxLayout;
    alt->setSpacing(3);
    // The minutes row starts on the view's current row length; the days row starts on 7, the count
    // PlanHazirla sets.
    auto* dakikalar = degerDugmeleri(QStringLiteral("Dakika"), 1, {60, 30, 20, 15, 10, 5, 1},
                                     GunlukPlan->satirDakika(), alt, sayfa);
    alt->addSpacing(12);
    auto* gunler = degerDugmeleri(QStringLiteral("Gün"), 8, {1, 2, 3, 5, 7, 14, 31}, 7, alt, sayfa);
    alt->addStretch();
    Bekle = KalinDugme("Bekle", QStringLiteral("Ekle"), sayfa);
    BDuzelt = KalinDugme("BDuzelt", QStringLiteral("Düzelt"), sayfa);
    BSil = KalinDugme("BSil", QStringLiteral("Sil"), sayfa);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış"), sayfa);
    for (QPushButton* b : {Bekle, BDuzelt, BSil, BCikis}) alt->addWidget(b);
    connect(dakikalar, &QButtonGroup::idClicked, this, Kenar::Sar(this, &TFAjanda::SbSaatClick));
    connect(gunler, &QButtonGroup::idClicked, this, Kenar::Sar(this, &TFAjanda::BGunClick));

    auto* l = new QVBoxLayout(sayfa);
    l->addWidget(GunlukPlan, 1);
    l->addLayout(alt);
    return sayfa;
}

QWidget* TFAjanda::kayitlarSayfasi() {
    auto* sayfa = new QWidget(this);
    sayfa->setObjectName(QStringLiteral("Stumadres"));
    // A missing date (the zero date) shows as an empty cell.
    const Qt::Alignment sol = Qt::AlignLeft | Qt::AlignVCenter;
    const auto tarih = [](const QVariant& deger) { return Turkce::Tarih(Sorgu::gunOku(deger)); };
    const QList<SorguSutunu> sutunlar = {
        {QStringLiteral("Bastar"), QStringLiteral("Baş.Tarihi"), 89, sol, tarih},
        {QStringLiteral("Bassaat"), QStringLiteral("Baş.Saati"), 80, sol, {}},
        {QStringLiteral("Bittar"), QStringLiteral("Bit.Tarihi"), 86, sol, tarih},
        {QStringLiteral("Bitsaat"), QStringLiteral("Bit.Saati"), 76, sol, {}},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), 379, sol, {}},
        {QStringLiteral("Tekrar"), QStringLiteral("Tekrar"), 260, sol, [](const QVariant& kural) {
             // A row without a rule, where the subquery gives nothing or the fallback gives '',
             // shows an empty cell rather than a sentence.
             return kural.toString().isEmpty() ? QString() : TekrarCumlesi(kural.toString());
         }}};
    // A repeating appointment is listed once, as its row, with its rule.
    // The window may open before anything else has opened the connection.
    Dm->DB_Zafo.AcmayaCalis();
    // The table is checked once, when the page is built. Without it, the column is an empty
    // literal, so the same select still runs on an older file.
    const QString tekrar = TekrarKayit::TabloVar(Dm->DB_Zafo)
                               ? QStringLiteral(
                                     "(Select Kural From AjandaTekrar Where AjandaTekrar.Ajid = "
                                     "Ajanda.Ajid)")
                               : QStringLiteral("''");
    const QString alanlar = QStringLiteral("Ajanda.*, %1 As Tekrar").arg(tekrar);
    // "Ara" looks in what the columns show: the dates as 05.01.2026 (the zero
    // date shows empty) and the texts; the repeat's sentence is made here,
    // not in the file, so it is not searched.
    const auto tarihMetni = [](const char* alan) {
        // The zero date's text is turned into NULL, so a missing date matches no search, as its
        // empty cell suggests.
        return QStringLiteral("Nullif(strftime('%d.%m.%Y', %1), '30.12.1899')")
            .arg(QLatin1String(alan));
    };
    const QStringList arananlar = {tarihMetni("Bastar"), QStringLiteral("Bassaat"),
                                   tarihMetni("Bittar"), QStringLiteral("Bitsaat"),
                                   QStringLiteral("Aciklama")};
    // Every appointment by its start, read a screenful at a time along the index
    // Ajanda_Liste.
    auto* izgara = new SayfaliIzgara(
        Dm->DB_Zafo,
        {QStringLiteral("Ajanda"),
         alanlar,
         {QStringLiteral("Bastar"), QStringLiteral("Bassaat")},
         false,
         QString(),
         QStringLiteral("Sirano"),
         arananlar,
         {{QStringLiteral("Tekrar"), QStringLiteral("Coalesce(%1, '')").arg(tekrar)}}},
        sutunlar, sayfa);
    DbKayitlar = izgara;
    DbKayitlar->setObjectName(QStringLiteral("DbKayitlar"));
    // listedekiAjid reads the chosen row's Ajid from this model.
    Ds_Kayitlar = izgara->modeli();
    Ds_Kayitlar->setObjectName(QStringLiteral("Ds_Kayitlar"));
    // The agenda's grid keeps its own row height and widths, unscaled.
    DbKayitlar->verticalHeader()->setDefaultSectionSize(22);
    DbKayitlar->verticalHeader()->setFixedWidth(18);
    // Widths follow sutunlar in order, so column i takes sutunlar[i].genislik.
    for (int i = 0; i < sutunlar.size(); ++i) DbKayitlar->setColumnWidth(i, sutunlar[i].genislik);

    BGridekle = KalinDugme("BGridekle", QStringLiteral("Ekle"), sayfa);
    BGridduzelt = KalinDugme("BGridduzelt", QStringLiteral("Düzelt"), sayfa);
    BSil2 = KalinDugme("BSil2", QStringLiteral("Sil"), sayfa);
    BCikis2 = KalinDugme("BCikis2", QStringLiteral("Çıkış"), sayfa);
    LSayi = new QLabel(sayfa);
    LSayi->setObjectName(QStringLiteral("LSayi"));
    DbKayitlar->sayiyiGoster(LSayi, QStringLiteral("randevu"));
    auto* alt = new QHBoxLayout;
    alt->addWidget(LSayi);
    alt->addStretch();
    for (QPushButton* b : {BGridekle, BGridduzelt, BSil2, BCikis2}) alt->addWidget(b);

    // Ctrl+F on this tab puts the caret in "Ara"; a header click orders the list.
    Arama = new AramaCubugu(sayfa);
    // The connection is opened before each search, since a search can come before anything else
    // has opened it.
    connect(Arama, &AramaCubugu::degisti, this, [this](const QString& metin, bool harfsiz) {
        Kenar::Calistir([&] {
            Dm->DB_Zafo.AcmayaCalis();
            DbKayitlar->Ara(metin, harfsiz);
        });
    });
    // While a search runs, the bar shows it is busy, with the grid's progress text.
    connect(DbKayitlar, &SayfaliIzgara::aramaBasladi, Arama,
            [this] { Arama->setAraniyor(true, DbKayitlar->gecisMetni()); });
    connect(DbKayitlar, &SayfaliIzgara::aramaBitti, Arama, [this] { Arama->setAraniyor(false); });
    SiralamaBasligiKur(DbKayitlar->horizontalHeader());

    auto* l = new QVBoxLayout(sayfa);
    l->addWidget(Arama);
    l->addWidget(DbKayitlar, 1);
    l->addLayout(alt);
    return sayfa;
}

void TFAjanda::showEvent(QShowEvent* olay) {
    ModulPencere::showEvent(olay);
    // Brought forward again later, the window keeps what it has read.
    if (acildi_) return;
    // The flag is set before FormShow runs, so a show that comes while FormShow is still working
    // does not start it again.
    acildi_ = true;
    Kenar::Calistir([this] { FormShow(); });
}

// The list is read first. Naming the plan and setting seven days come before the date, so moving
// to today, through TarihDegisti, lays out the full week. The view then scrolls so that 09:00 is
// at the top.
void TFAjanda::FormShow() {
    Sayfalar->setCurrentWidget(SGunluk);
    Dm->DB_Zafo.AcmayaCalis();
    // The list of every appointment is read as the window opens; later saves
    // read it again when its tab is next in front.
    listeyiOku(QString());
    PlanHazirla();
    ETarih->setTarih(Zaman::Bugun());
    GunlukPlan->ustSaatiAyarla(QTime(9, 0));
}

void TFAjanda::PlanHazirla() {
    GunlukPlan->setPlanAdi(QStringLiteral("Kovimaro"));
    GunlukPlan->setGunSayisi(7);
}

void TFAjanda::TarihDegisti() {
    // Half-typed dates are passed over; the view moves once the date is whole.
    const QDate gun = ETarih->tarih();
    // An invalid date returns early, so the view and its special days stay on the last whole date.
    if (!gun.isValid()) return;
    GunlukPlan->setIlkGun(gun);
    // The special days are shown again after every move of the first day, as they are after every
    // change in the day count.
    ozelGunleriGoster();
}

// Both step exactly one day, whatever the number of days shown.
void TFAjanda::sBitBtn1Click() {
    gunAdimi(-1);
}
void TFAjanda::BSonrakiClick() {
    gunAdimi(1);
}

// Neither the row length nor the day count moves the first day.
void TFAjanda::SbSaatClick(int dakika) {
    GunlukPlan->setSatirDakika(dakika);
}
void TFAjanda::BGunClick(int gun) {
    GunlukPlan->setGunSayisi(gun);
    ozelGunleriGoster();
}

// Adds from the day view's selection even when the list is in front.
void TFAjanda::BekleClick() {
    AjandaEkle();
}

void TFAjanda::gunAdimi(int gun) {
    // When the field holds a half-typed date, the step starts from the view's own first day, so an
    // empty field over a Monday goes to Tuesday on a step of +1.
    const QDate simdiki = ETarih->tarih().isValid() ? ETarih->tarih() : GunlukPlan->ilkGun();
    ETarih->setTarih(simdiki.addDays(gun));
}

void TFAjanda::Cifttiklama() {
    if (!GunlukPlan->gecerliSecimVar()) return;
    // On an appointment, a double click goes through the "Düzelt" button's own slot. On empty
    // cells it adds.
    if (!GunlukPlan->seciliRandevu().isEmpty())
        BDuzelt->click();
    else
        AjandaEkle();
}

void TFAjanda::BDuzeltClick() {
    // Without a valid selection in the day view, Düzelt does nothing and shows no message.
    if (!GunlukPlan->gecerliSecimVar()) return;
    if (!GunlukPlan->seciliRandevu().isEmpty())
        AjandaDuzelt(GunlukPlan->seciliRandevu());
    else
        DuzMesaj(QStringLiteral("Önce düzeltilecek kaydı seçin."));
}

void TFAjanda::BSilClick() {
    // Without a valid selection in the day view, Sil does nothing and shows no message.
    if (!GunlukPlan->gecerliSecimVar()) return;
    if (!GunlukPlan->seciliRandevu().isEmpty())
        AjandaSil(GunlukPlan->seciliRandevu());
    else
        DuzMesaj(QStringLiteral("Önce silinecek kaydı seçin."));
}

QString TFAjanda::listedekiAjid() const {
    // A negative row means no row is chosen and gives an empty Ajid.
    const int satir = DbKayitlar->satir();
    return satir < 0 ? QString() : Ds_Kayitlar->deger(satir, QStringLiteral("Ajid")).toString();
}

void TFAjanda::BGridduzeltClick() {
    // An empty list leaves both list buttons without effect.
    if (DbKayitlar->bos()) return;
    AjandaDuzelt(listedekiAjid());
}

void TFAjanda::BSil2Click() {
    if (DbKayitlar->bos()) return;
    AjandaSil(listedekiAjid());
}

void TFAjanda::listeyiYenile(const QString& ajid) {
    // The list is read at once only when its tab is in front. Otherwise only the latest Ajid is
    // kept, and a later call replaces an earlier one.
    if (Sayfalar->currentWidget() == Stumadres) {
        listeyiOku(ajid);
        return;
    }
    listeBekliyor_ = true;
    listeHedefi_ = ajid;
}

void TFAjanda::SayfaDegisti() {
    // The pending read runs the first time the list tab comes forward after a change.
    if (Sayfalar->currentWidget() != Stumadres || !listeBekliyor_) return;
    listeyiOku(listeHedefi_);
}

void TFAjanda::listeyiOku(const QString& ajid) {
    // The pending flag is cleared before the read, so a failing read is not retried on the next
    // tab change.
    listeBekliyor_ = false;
    listeHedefi_.clear();
    // An appointment saved is seen: a search that hides it is cleared. A
    // large list under a search is read off the interface thread.
    try {
        DbKayitlar->Yenile(
            [this, ajid] {
                // With no Ajid the last row is chosen, which is -1 when the list is empty; with an
                // Ajid, it is the row BulAlan finds. The search field is passed only with an Ajid.
                return ajid.isEmpty() ? Ds_Kayitlar->rowCount() - 1
                                      : Ds_Kayitlar->BulAlan(QStringLiteral("Ajid"), ajid);
            },
            ajid.isEmpty() ? nullptr : Arama->alan());
    } catch (const DbHatasi& hata) {
        // A database error is shown in a window and the grid is left as it was.
        HataPenceresi(hata);
    }
}

bool TFAjanda::RandevuyuGoster(const QString& ajid, const QDate& gun) {
    Sayfalar->setCurrentWidget(SGunluk);
    if (gun.isValid()) ETarih->setTarih(gun);
    // False when the plan manager does not hold that appointment; the tab and the date have still
    // moved by then.
    const Randevu* r = PlanManager->Bul(ajid);
    if (!r) return false;
    const QDate ilk = GunlukPlan->ilkGun();
    // The column counts days from the first day shown, held at 0 for an appointment that began
    // earlier. A Wednesday 10:30 start with Monday first gives column 2, and the row comes from
    // the view's scale at 10:30.
    const int kolon = qMax(0, int(ilk.daysTo(r->baslangic.date())));
    const int satir = GunlukPlan->olcek().satir(r->baslangic.time());
    GunlukPlan->ustSaatiAyarla(r->baslangic.time());
    GunlukPlan->hucreSec(QPoint(kolon, satir), QPoint(kolon, satir));
    GunlukPlan->randevuSec(ajid);
    GunlukPlan->setFocus();
    return true;
}
