/*
 * Shows one day of the Kasahar table in two query-backed grids, income on the left and expenses on
 * the right, with labels for the carried balance, the day's totals, the cash total and the
 * month-to-date sum of each side. Every change of day goes through ETarih->setTarih, and the
 * field's tarihDegisti signal runs KasaYukle, which reopens both queries for that day and then
 * refreshes all the totals. The new, change and delete handlers either open TFKasaharnew or delete
 * by Sirano, then requery both lists and recompute the totals. FormResize places every widget by
 * hand, taking the horizontal positions from KasaYerlesimiHesapla and the vertical ones from the
 * font height and the button heights.
 */
#include "tfkasahar.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

#include "alanlar.h"
#include "baglanti.h"
#include "donemraporu.h"
#include "kayitortak.h"
#include "kenar.h"
#include "listepencere.h"
#include "sorgumodeli.h"
#include "tfdonemraporu.h"
#include "tfkasaharnew.h"
#include "turkce.h"
#include "udm.h"
#include "zaman.h"

namespace {

// Left edge of the income box. It is also passed to KasaYerlesimiHesapla, so the other horizontal
// positions are computed from the same margin.
constexpr int kGirenSol = 5;
// Top of both group boxes, below the bar that holds the date, the arrows and the carried balance.
// The grid height is measured down from here.
constexpr int kUstBant = 40;

// Columns for one grid. tutar names the amount field, "Giren" or "Cikan", and the two grids differ
// only in the time and description widths. Aciklama must stay last, because izgara stretches the
// last column.
QList<SorguSutunu> sutunlar(const char* tutar, int saatGenislik, int aciklamaGenislik) {
    const Qt::Alignment sol = Qt::AlignLeft | Qt::AlignVCenter;
    return {
        {QStringLiteral("Tarih"), QStringLiteral("Tarih"), 71, sol, &SorguModeli::TarihBicimi},
        {QStringLiteral("Saat"), QStringLiteral("Saat"), saatGenislik, sol, {}},
        {QLatin1String(tutar), QStringLiteral("Tutar"), 80, Qt::AlignRight | Qt::AlignVCenter,
         &SorguModeli::TutarBicimi},
        {QStringLiteral("Aciklama"), QStringLiteral("Açıklama"), aciklamaGenislik, sol, {}},
    };
}

// Each day list in the order its rows were added, so that the last row is the newest.
QString listeSql(const char* tutar) {
    // A row appears only in the grid whose amount is non-zero. KasaHareketiKontrol accepts only
    // rows where exactly one amount is set, so each saved movement appears in one grid, not both.
    return QStringLiteral(
               "Select Kasahar.* From Kasahar Where (%1 <> 0) And (Tarih = :Tarih) Order By Sirano")
        .arg(QLatin1String(tutar));
}

// NoFocus keeps the focus on the grid the user last used. aktifSirano and BSilClick read
// focusWidget() to decide which grid to act on.
QPushButton* duzDugme(const char* ad, const QString& baslik, QWidget* sahip) {
    QPushButton* b = KalinDugme(ad, baslik, sahip);
    b->setFlat(true);
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

// The arrows take no focus, for the same reason as the flat buttons. The tooltip doubles as the
// accessible name because an arrow button has no text.
QToolButton* okDugmesi(const char* ad, Qt::ArrowType ok, const QString& ipucu, QWidget* sahip) {
    auto* b = new QToolButton(sahip);
    b->setObjectName(QLatin1String(ad));
    b->setArrowType(ok);
    b->setFocusPolicy(Qt::NoFocus);
    b->setToolTip(ipucu);
    b->setAccessibleName(ipucu);
    return b;
}

// Builds the grid inside its group box. The box's layout is created here, and the constructor
// later fetches it with layout() to add the month's sum label under the grid.
SorguIzgara* izgara(Sorgu& q, QList<SorguSutunu> s, const char* ad, QGroupBox* kutu) {
    auto* g = new SorguIzgara(q, std::move(s), kutu);
    g->setObjectName(QLatin1String(ad));
    // The description takes what the other columns leave: every column of a
    // day's list stays in sight, the amount never under the scroll bar.
    g->horizontalHeader()->setSectionResizeMode(g->model()->columnCount() - 1,
                                                QHeaderView::Stretch);
    auto* d = new QVBoxLayout(kutu);
    d->setContentsMargins(2, 2, 2, 2);
    d->addWidget(g);
    return g;
}

}  // namespace

// Both day queries run on DB_Zafo. They stay closed until the first showEvent sets the date.
TFKasahar::TFKasahar(QWidget* parent)
    : ModulPencere(QStringLiteral("FKasahar"),
                   Yerlesim(QStringLiteral("Kovimaro"), QStringLiteral("Kasahar")), parent),
      Q_Giren(Dm->DB_Zafo),
      Q_Cikan(Dm->DB_Zafo) {
    setWindowTitle(QStringLiteral("Kasa Hareketleri ..."));
    LTarih = Kalin(Etiket(QStringLiteral("Kasa Tarihi"), this, nullptr, "LTarih"));
    ETarih = new TarihAlani(this);
    ETarih->setObjectName(QStringLiteral("ETarih"));
    LTarih->setBuddy(ETarih);
    SOnceki = okDugmesi("SOnceki", Qt::LeftArrow, QStringLiteral("Önceki gün"), this);
    SSonraki = okDugmesi("SSonraki", Qt::RightArrow, QStringLiteral("Sonraki gün"), this);
    LDevir = Kalin(Etiket(QStringLiteral("Önceki Günden Devir "), this, nullptr, "LDevir"));
    // The value labels show a zero amount until the first day is loaded.
    EDevirtop = Kalin(Etiket(Turkce::Tutar(0), this, nullptr, "EDevirtop"));

    GrGiren = new QGroupBox(QStringLiteral(" Giren "), this);
    GrGiren->setObjectName(QStringLiteral("GrGiren"));
    GrCikan = new QGroupBox(QStringLiteral(" Çıkan "), this);
    GrCikan->setObjectName(QStringLiteral("GrCikan"));
    DbGiren = izgara(Q_Giren, sutunlar("Giren", 56, 197), "DbGiren", GrGiren);
    DbCikan = izgara(Q_Cikan, sutunlar("Cikan", 57, 176), "DbCikan", GrCikan);

    LGiren = Kalin(Etiket(QStringLiteral("Giren Toplamı"), this, nullptr, "LGiren"));
    EGirtop = Kalin(Etiket(Turkce::Tutar(0), this, nullptr, "EGirtop"));
    LCikan = Kalin(Etiket(QStringLiteral("Çıkan Toplamı"), this, nullptr, "LCikan"));
    ECiktop = Kalin(Etiket(Turkce::Tutar(0), this, nullptr, "ECiktop"));
    LKasatop = Kalin(Etiket(QStringLiteral("Kasa Toplamı"), this, nullptr, "LKasatop"));
    EKasatoplam = Kalin(Etiket(Turkce::Tutar(0), this, nullptr, "EKasatoplam"));
    LDevir->setBuddy(EDevirtop);
    // The amounts are right-aligned, and the mouse can select them for copying.
    for (QLabel* deger : {EDevirtop, EGirtop, ECiktop, EKasatoplam}) {
        deger->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        deger->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }

    BYeni = duzDugme("BYeni", QStringLiteral("Yeni - F7"), this);
    BDuzelt = duzDugme("BDuzelt", QStringLiteral("Düzelt - F8"), this);
    BSil = duzDugme("BSil", QStringLiteral("Sil - F3"), this);
    BCikis = duzDugme("BCikis", QStringLiteral("Çıkış - Esc"), this);
    setCikisDugmesi(BCikis);

    // Only the grids and the date field are in the tab chain, since none of the buttons accepts
    // focus.
    setTabOrder(DbGiren, DbCikan);
    setTabOrder(DbCikan, ETarih);
    auto* tuslar = new IslemTuslari(BYeni, BDuzelt, BSil, BCikis, this);
    tuslar->izle({DbGiren, DbCikan, ETarih});

    connect(ETarih, &TarihAlani::tarihDegisti, this, Kenar::Sar(this, &TFKasahar::KasaYukle));
    connect(SOnceki, &QToolButton::clicked, this, Kenar::Sar(this, &TFKasahar::SOncekiClick));
    connect(SSonraki, &QToolButton::clicked, this, Kenar::Sar(this, &TFKasahar::SSonrakiClick));
    connect(BYeni, &QPushButton::clicked, this, Kenar::Sar(this, &TFKasahar::BYeniClick));
    connect(BDuzelt, &QPushButton::clicked, this, Kenar::Sar(this, &TFKasahar::BDuzeltClick));
    connect(BSil, &QPushButton::clicked, this, Kenar::Sar(this, &TFKasahar::BSilClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFKasahar::BCikisClick));
    // Double-clicking a row in either grid takes the same path as the change button, which edits
    // the current row of the focused grid.
    connect(DbGiren, &QAbstractItemView::doubleClicked, this,
            Kenar::Sar(this, &TFKasahar::BDuzeltClick));
    connect(DbCikan, &QAbstractItemView::doubleClicked, this,
            Kenar::Sar(this, &TFKasahar::BDuzeltClick));

    BDonem = new QPushButton(QStringLiteral("Dönem Raporu"), this);
    BDonem->setObjectName(QStringLiteral("BDonem"));
    BDonem->setFocusPolicy(Qt::NoFocus);
    connect(BDonem, &QPushButton::clicked, this, Kenar::Sar(this, &TFKasahar::BDonemClick));
    // Empty until donemGoster fills them; each label sits under its grid in the group box's
    // layout.
    LDonemGiren = Etiket(QString(), GrGiren, nullptr, "LDonemGiren");
    LDonemCikan = Etiket(QString(), GrCikan, nullptr, "LDonemCikan");
    GrGiren->layout()->addWidget(LDonemGiren);
    GrCikan->layout()->addWidget(LDonemCikan);

    setYerlesimBasliklari({DbGiren->horizontalHeader(), DbCikan->horizontalHeader()});
    // Small enough for a small frame, large enough that nothing overlaps.
    setMinimumSize(640, 260);
    setDisBoyut(QSize(780, 390));
}

QDate TFKasahar::Gun() const {
    return ETarih->kayitDegeri();
}

// The database open and the jump to today happen on the first show only, guarded by acildi_. A
// later show keeps the day that was on screen.
void TFKasahar::showEvent(QShowEvent* olay) {
    ModulPencere::showEvent(olay);
    if (acildi_) return;
    acildi_ = true;
    // The database is opened before the date is set, because setting the date immediately queries
    // it through KasaYukle.
    Kenar::Calistir([] { Dm->DB_Zafo.AcmayaCalis(); });
    // Every opening starts at today; the change of the field loads the day.
    ETarih->setTarih(Zaman::Bugun());
    DbGiren->setFocus();
}

// Both grids are reopened with the same day. The SQL text is rebuilt each time, so the query
// always carries the current filter and parameter. The totals are recomputed after both lists are
// open.
void TFKasahar::KasaYukle() {
    const QDate gun = Gun();
    const auto calistir = [&gun](Sorgu& q, const char* tutar) {
        q.Close();
        q.clearSql();
        q.addSql(listeSql(tutar));
        q.paramDate(QStringLiteral("Tarih"), gun);
        q.Open();
    };
    DbGiren->yenidenCalistir([&] { calistir(Q_Giren, "Giren"); });
    DbCikan->yenidenCalistir([&] { calistir(Q_Cikan, "Cikan"); });
    KasaToplamlariniGoster();
}

void TFKasahar::KasaToplamlariniGoster() {
    // All four labels come from the single toplam_ value, so they always agree with one another
    // and with toplamlar().
    toplam_ = devir_.Hesapla(Dm->Q_Temp, Gun());
    EDevirtop->setText(Turkce::Tutar(toplam_.devir));
    EGirtop->setText(Turkce::Tutar(toplam_.gunGiren));
    ECiktop->setText(Turkce::Tutar(toplam_.gunCikan));
    EKasatoplam->setText(Turkce::Tutar(toplam_.kasa()));
    donemGoster();
}

// The month-to-date range runs from the first of the shown day's month to that day. On the 17th it
// covers the 1st to the 17th; on the 1st it covers one day. The tooltip shows that range.
void TFKasahar::donemGoster() {
    const QDate gun = Gun();
    const QDate bas(gun.year(), gun.month(), 1);
    const DonemToplami t = DonemToplamlari(Dm->Q_Temp, bas, gun);
    const QString aralik = Turkce::Tarih(bas) + QStringLiteral(" - ") + Turkce::Tarih(gun);
    LDonemGiren->setText(QStringLiteral("Dönem: ") + Turkce::Tutar(t.giren));
    LDonemCikan->setText(QStringLiteral("Dönem: ") + Turkce::Tutar(t.cikan));
    LDonemGiren->setToolTip(aralik);
    LDonemCikan->setToolTip(aralik);
}

// Setting the date reloads both lists for that day before the search. The income grid is searched
// first, and the first grid whose query locates the Sirano gets the current row and the focus.
bool TFKasahar::HareketeGit(qint64 sirano, const QDate& gun) {
    ETarih->setTarih(gun);
    for (auto [q, g] : {std::pair{&Q_Giren, DbGiren}, std::pair{&Q_Cikan, DbCikan}}) {
        if (!q->Locate(QStringLiteral("Sirano"), sirano)) continue;
        g->imleciGoster();
        g->setFocus();
        return true;
    }
    return false;
}

void TFKasahar::BDonemClick() {
    // The report is modal and lives on the stack; it is built from the day shown. The cash book is
    // not refreshed after it closes.
    TFDonemRaporu d(Gun(), this);
    d.exec();
}

// Requery keeps each query's SQL and its day parameter, so the lists stay on the day shown.
void TFKasahar::listeleriYenile() {
    DbCikan->yenidenCalistir([this] { Q_Cikan.Requery(); });
    DbGiren->yenidenCalistir([this] { Q_Giren.Requery(); });
}

// Moving back one day only sets the field; the field's change signal does the loading.
void TFKasahar::SOncekiClick() {
    ETarih->setTarih(Gun().addDays(-1));
}

void TFKasahar::SSonrakiClick() {
    ETarih->setTarih(Gun().addDays(1));
}

// Only the two grids map to a query. Any other focused widget, or a grid with no rows, gives 0,
// which callers read as "nothing to act on".
qint64 TFKasahar::aktifSirano() const {
    const QWidget* aktif = focusWidget();
    const Sorgu* q = aktif == DbGiren ? &Q_Giren : aktif == DbCikan ? &Q_Cikan : nullptr;
    if (!q || q->RecordCount() == 0) return 0;
    return q->fieldInt(QStringLiteral("Sirano"));
}

// Islem 1 with Sirano 0 opens the form for a new row, with its date set to the day shown. When
// exec() returns 1, the grid of the side that was filled moves to its last row, which is the
// newest because the lists are ordered by Sirano.
void TFKasahar::BYeniClick() {
    auto giris = std::make_unique<TFKasaharnew>(this);
    giris->Sirano = 0;
    giris->Islem = 1;
    giris->ETarih->kayittanYukle(Gun());
    if (giris->exec() == 1) {
        listeleriYenile();
        // If the user changed the date in the form, the new row is not in these lists, and Last()
        // lands on the shown day's newest existing row instead.
        if (giris->EGiren->deger() != 0.0) {
            Q_Giren.Last();
            DbGiren->imleciGoster();
            DbGiren->setFocus();
        }
        if (giris->ECikan->deger() != 0.0) {
            Q_Cikan.Last();
            DbCikan->imleciGoster();
            DbCikan->setFocus();
        }
        KasaToplamlariniGoster();
    }
}

// The form receives the current row's Sirano, narrowed to int, with Islem 2 for a change. Without
// a current row nothing opens.
void TFKasahar::BDuzeltClick() {
    const qint64 sirano = aktifSirano();
    if (sirano == 0) return;
    auto giris = std::make_unique<TFKasaharnew>(this);
    giris->Sirano = static_cast<int>(sirano);
    giris->Islem = 2;
    if (giris->exec() == 1) {
        listeleriYenile();
        // The movement may have changed sides: its grid takes the focus.
        if (giris->EGiren->deger() != 0.0) {
            // Locate finds the row only if its date still matches the day shown.
            Q_Giren.Locate(QStringLiteral("Sirano"), sirano);
            DbGiren->imleciGoster();
            DbGiren->setFocus();
        }
        if (giris->ECikan->deger() != 0.0) {
            Q_Cikan.Locate(QStringLiteral("Sirano"), sirano);
            DbCikan->imleciGoster();
            DbCikan->setFocus();
        }
    }
    // The totals are recomputed even when the form was cancelled.
    KasaToplamlariniGoster();
}

// Nothing happens when the focused grid is empty. Otherwise the row is deleted by its Sirano after
// OnayliSil returns true; when it returns false nothing is refreshed.
void TFKasahar::BSilClick() {
    const QWidget* aktif = focusWidget();
    if ((aktif == DbGiren && Q_Giren.RecordCount() == 0) ||
        (aktif == DbCikan && Q_Cikan.RecordCount() == 0))
        return;
    const qint64 sirano = aktifSirano();
    if (sirano == 0) return;
    if (!OnayliSil(this, Dm->Q_Temp, QStringLiteral("Delete From Kasahar Where Sirano=:Sirano"),
                   [sirano] { return sirano; }))
        return;
    listeleriYenile();
    // After a delete, both grids move to their newest row; the focus stays where it was.
    Q_Giren.Last();
    DbGiren->imleciGoster();
    Q_Cikan.Last();
    DbCikan->imleciGoster();
    KasaToplamlariniGoster();
}

void TFKasahar::BCikisClick() {
    kapat();
}

// The manual layout is redone on every resize.
void TFKasahar::resizeEvent(QResizeEvent* olay) {
    ModulPencere::resizeEvent(olay);
    FormResize();
}

void TFKasahar::FormResize() {
    // The rule counts in the window's outer width, frame included.
    const QWidget* cerceve = qobject_cast<QMdiSubWindow*>(parentWidget());
    // While the frame is still being resized it may be narrower than the window.
    const int dis = cerceve ? qMax(cerceve->width(), width()) : frameGeometry().width();
    const KasaYerlesimi y = KasaYerlesimiHesapla(dis, kGirenSol);
    const int w = width(), h = height();
    // One text row's height, which every label and both bars are sized from.
    const int satir = fontMetrics().height() + 6;
    // Clamped so that a very narrow window gives zero-width boxes instead of negative ones.
    const int genislik = qMax(0, y.girenGenislik);

    // The top bar: the day on the left, the carried balance on the right; the
    // caption of the balance stands right before its value, never over the
    // day buttons.
    const int ustYukseklik = satir + 4;
    LTarih->setGeometry(8, 8, LTarih->sizeHint().width(), satir);
    const int tarihSol = LTarih->geometry().right() + 6;
    ETarih->setGeometry(tarihSol, 6, 130, ustYukseklik);
    SOnceki->setGeometry(ETarih->geometry().right() + 5, 6, ustYukseklik, ustYukseklik);
    SSonraki->setGeometry(SOnceki->geometry().right() + 3, 6, ustYukseklik, ustYukseklik);
    const int devirGenislik = LDevir->sizeHint().width();
    EDevirtop->setGeometry(w - 130, 8, 120, satir);
    // The caption ends 4 px before the value at w - 130. With w = 780 and a 150 px caption, it
    // sits at 496 and ends at 646. In a narrow window it moves right to keep clear of the arrows,
    // even if that brings it closer to the value.
    LDevir->setGeometry(qMax(SSonraki->geometry().right() + 8, w - 134 - devirGenislik), 8,
                        devirGenislik, satir);
    // "Dönem Raporu" stands between the day buttons and the balance when it fits.
    const int donemSol = SSonraki->geometry().right() + 8;
    // The button gets its preferred width or the space left before the caption, whichever is less.
    // It is shown only when the full preferred width fits, so with 90 px of space and a 110 px
    // hint it is hidden.
    const int donemGenislik =
        qMin(BDonem->sizeHint().width(), LDevir->geometry().left() - 8 - donemSol);
    BDonem->setVisible(donemGenislik >= BDonem->sizeHint().width());
    BDonem->setGeometry(donemSol, 6, qMax(0, donemGenislik), ustYukseklik);

    // Buttons at the bottom right, the totals above them, all at a distance
    // from the bottom edge; the buttons are as tall as the style draws them.
    int dugmeGenislik = 100;
    // Each button slot is at least 100 px wide, or its widest hint plus 4. The height is at least
    // the row height plus 4, or the tallest hint.
    int dugmeYukseklik = satir + 4;
    for (QPushButton* b : {BYeni, BDuzelt, BSil, BCikis}) {
        dugmeGenislik = qMax(dugmeGenislik, b->sizeHint().width() + 4);
        dugmeYukseklik = qMax(dugmeYukseklik, b->sizeHint().height());
    }
    // The rows are stacked upwards from the bottom edge: the buttons, then the cash total, then
    // the day's totals, with the grids filling the rest. With h = 390, satir = 20 and 24 px
    // buttons: dugmeY = 360, kasaY = 338, toplamlarY = 314, and the grids are 268 px tall.
    const int dugmeY = h - dugmeYukseklik - 6;
    const int kasaY = dugmeY - satir - 2;
    const int toplamlarY = kasaY - satir - 4;
    const int izgaraYukseklik = qMax(0, toplamlarY - kUstBant - 6);
    GrGiren->setGeometry(kGirenSol, kUstBant, genislik, izgaraYukseklik);
    GrCikan->setGeometry(y.cikanSol, kUstBant, genislik, izgaraYukseklik);
    LGiren->setGeometry(kGirenSol + 5, toplamlarY, 145, satir);
    EGirtop->setGeometry(kGirenSol + 5 + 150, toplamlarY, 110, satir);
    LCikan->setGeometry(y.lCikanSol, toplamlarY, 145, satir);
    ECiktop->setGeometry(y.eCiktopSol, toplamlarY, 110, satir);
    LKasatop->setGeometry(y.lKasatopSol, kasaY, 145, satir);
    EKasatoplam->setGeometry(y.eKasatoplamSol, kasaY, 110, satir);

    // The four slots end 8 px from the right edge, and each button is drawn 2 px narrower than its
    // slot. With w = 780 and 100 px slots, they start at 372, 472, 572 and 672.
    int x = w - 4 * dugmeGenislik - 8;
    for (QPushButton* b : {BYeni, BDuzelt, BSil, BCikis}) {
        b->setGeometry(x, dugmeY, dugmeGenislik - 2, dugmeYukseklik);
        x += dugmeGenislik;
    }
}
