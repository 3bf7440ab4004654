/*
 * Window listing the linked program's cards in a searchable, sortable grid over CariModeli. The
 * list loads once, on first showing. The link values are read through Dm->Q_Temp, then
 * Cariler::Yukle runs under ArkaPlan::Calistir, which waits without freezing the program and can
 * be cancelled. F5 reloads and keeps the current card by its code. The search bar narrows the rows
 * and keeps the current card while it is still shown. A context menu, and Ctrl+C, copy the marked
 * cards, add them to the address book, or save the shown rows as CSV.
 */
#include "tfcarikartlar.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSaveFile>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>

#include "aramacubugu.h"
#include "arkaplan.h"
#include "cariler.h"
#include "carimodeli.h"
#include "dbhatasi.h"
#include "dosyasecimi.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"
#include "sorgumodeli.h"
#include "turkce.h"
#include "udm.h"
#include "uygulama.h"

TFCarikartlar::TFCarikartlar(QWidget* parent)
    : ModulPencere(QStringLiteral("FCarikartlar"),
                   Yerlesim(QStringLiteral("Kovimaro"), QStringLiteral("Carikartlar")), parent) {
    setWindowTitle(QStringLiteral("Cari Hesaplar ..."));
    setDisBoyut(QSize(756, 438));

    // The window is the model's parent, so the model lives as long as the window.
    model_ = new CariModeli(this);
    model_->setObjectName(QStringLiteral("Ds_Carikartlar"));

    DbAdresler = new QTableView(this);
    DbAdresler->setObjectName(QStringLiteral("DbAdresler"));
    DbAdresler->setModel(model_);
    IzgaraKur(DbAdresler);
    // Several cards can be marked at once, to be copied together.
    DbAdresler->setSelectionMode(QAbstractItemView::ExtendedSelection);
    DbAdresler->setContextMenuPolicy(Qt::CustomContextMenu);
    // The filter sees key presses before the grid does; eventFilter uses this for Ctrl+C.
    DbAdresler->installEventFilter(this);
    connect(DbAdresler, &QWidget::customContextMenuRequested, this, &TFCarikartlar::menuGoster);
    QHeaderView* baslik = DbAdresler->horizontalHeader();
    const auto& sutunlar = CariModeli::Sutunlar();
    // The starting widths come from the column list and are set before the header is passed to
    // setYerlesimBasligi and SiralamaBasligiKur.
    for (int i = 0; i < int(sutunlar.size()); ++i)
        baslik->resizeSection(i, sutunlar[size_t(i)].genislik);
    setYerlesimBasligi(baslik);
    SiralamaBasligiKur(baslik);

    Arama = new AramaCubugu(this);
    connect(Arama, &AramaCubugu::degisti, this, &TFCarikartlar::aramaDegisti);
    BYenile = new QPushButton(QStringLiteral("Yenile - F5"), this);
    BYenile->setObjectName(QStringLiteral("BYenile"));
    BYenile->setFocusPolicy(Qt::NoFocus);
    connect(BYenile, &QPushButton::clicked, this, Kenar::Sar(this, &TFCarikartlar::BYenileClick));
    auto* f5 = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // The key works while the focus is anywhere inside this window, including the grid and the
    // search bar.
    f5->setContext(Qt::WidgetWithChildrenShortcut);
    connect(f5, &QShortcut::activated, this, Kenar::Sar(this, &TFCarikartlar::BYenileClick));
    LSayi = new QLabel(this);
    LSayi->setObjectName(QStringLiteral("LSayi"));
    LDurum = new QLabel(this);
    LDurum->setObjectName(QStringLiteral("LDurum"));
    // Doldur, Suz and Bosalt all change rows by removal and insertion, so the count follows each
    // of them. A sort does not change the count.
    connect(model_, &QAbstractItemModel::rowsInserted, this, &TFCarikartlar::sayiyiGoster);
    connect(model_, &QAbstractItemModel::rowsRemoved, this, &TFCarikartlar::sayiyiGoster);
    sayiyiGoster();

    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış - Esc"), this);
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFCarikartlar::BCikisClick));
    auto* esc = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    esc->setContext(Qt::WidgetWithChildrenShortcut);
    connect(esc, &QShortcut::activated, this, Kenar::Sar(this, &TFCarikartlar::BCikisClick));

    auto* ust = new QHBoxLayout;
    ust->setContentsMargins(4, 4, 0, 0);
    ust->addWidget(Arama, 1);
    ust->addWidget(BYenile);
    auto* alt = new QHBoxLayout;
    alt->setContentsMargins(4, 0, 0, 0);
    alt->addWidget(LSayi);
    alt->addSpacing(16);
    alt->addWidget(LDurum, 1);
    alt->addWidget(BCikis);
    auto* ana = new QVBoxLayout(this);
    ana->setContentsMargins(0, 0, 4, 4);
    ana->addLayout(ust);
    ana->addWidget(DbAdresler, 1);
    ana->addLayout(alt);
}

void TFCarikartlar::showEvent(QShowEvent* olay) {
    ModulPencere::showEvent(olay);
    // The list is a snapshot of the first showing; bringing the window
    // forward again does not read it anew.
    if (yuklendi_) return;
    yuklendi_ = true;
    // yuklendi_ is set before the load, so any later showing returns early, even one that arrives
    // while this load waits.
    Kenar::Calistir([this] { CarileriYukle(); });
}

void TFCarikartlar::CarileriYukle() {
    // The list is cleared first, so a failure, a warning or a cancel leaves it empty.
    model_->Bosalt();
    if (!Dm) return;
    std::optional<Cariler::Baglanti> baglanti;
    try {
        // The link values are read here through the data module's statement. Only Yukle, which
        // needs nothing of the data module, goes to ArkaPlan. The lambda captures its own copy of
        // baglanti.
        baglanti = Cariler::BaglantiOku(Dm->Q_Temp);
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
        return;
    }
    // The linked program's file or server may not answer: the window waits
    // without freezing the program, and "İptal" leaves the list empty.
    auto sonuc =
        ArkaPlan::Calistir<Cariler::Sonuc>(this, QStringLiteral("Cari kartlar okunuyor ..."),
                                           [baglanti] { return Cariler::Yukle(baglanti); });
    // An empty result means the wait was cancelled.
    if (!sonuc) return;
    Cariler::Sonuc s = std::move(*sonuc);
    if (!s.uyari.isEmpty()) {
        UyariGoster(s.uyari, 0);
        return;
    }
    model_->Doldur(std::move(s.tablo));
    // The first card becomes current so the grid never starts with no current row.
    if (model_->rowCount() > 0) satiraGit(0);
}

void TFCarikartlar::BCikisClick() {
    kapat();
}

void TFCarikartlar::BYenileClick() {
    // The card that was current stays current when it is still there.
    const QModelIndex simdiki = DbAdresler->currentIndex();
    // The card is remembered by its code rather than its row, since the reloaded list can hold
    // different rows at each position.
    const int kaynak = simdiki.isValid() ? model_->KaynakSatir(simdiki.row()) : -1;
    QString kod;
    const int kodSutun = model_->tablo().sutunNo(QStringLiteral("Carikod"));
    if (kaynak >= 0 && kodSutun >= 0) kod = model_->tablo().metin(kaynak, kodSutun);
    CarileriYukle();
    if (kod.isEmpty()) return;
    // The code column is looked up again, since the new result may place it elsewhere or lack it.
    const int yeniKodSutun = model_->tablo().sutunNo(QStringLiteral("Carikod"));
    // Only the shown rows are searched. When the card is gone or hidden by the search, the first
    // row that CarileriYukle made current stays current.
    for (int r = 0; yeniKodSutun >= 0 && r < model_->rowCount(); ++r) {
        if (model_->tablo().metin(model_->KaynakSatir(r), yeniKodSutun) == kod) {
            satiraGit(r);
            break;
        }
    }
}

void TFCarikartlar::satiraGit(int satir) {
    // The grid selects several rows; a row made current stands alone.
    DbAdresler->selectionModel()->setCurrentIndex(
        model_->index(satir, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void TFCarikartlar::aramaDegisti(const QString& metin, bool harfsiz) {
    const QModelIndex simdiki = DbAdresler->currentIndex();
    // The snapshot row is taken before Suz, because filtering renumbers the grid rows.
    const int kaynak = simdiki.isValid() ? model_->KaynakSatir(simdiki.row()) : -1;
    model_->Suz(metin, harfsiz);
    const int satir = kaynak >= 0 ? model_->GorunenSatir(kaynak) : -1;
    // When the card is hidden, the first shown row is made current; with no rows shown nothing is
    // made current.
    if (satir >= 0)
        satiraGit(satir);
    else if (model_->rowCount() > 0)
        satiraGit(0);
}

void TFCarikartlar::sayiyiGoster() {
    // With no search the total is -1, so the label gets only the shown count; while searching it
    // also gets the snapshot's total.
    const int toplam = model_->aranan().isEmpty() ? -1 : model_->tablo().satirSayisi();
    LSayi->setText(SayiMetni(model_->rowCount(), toplam, QStringLiteral("kart")));
}

QList<int> TFCarikartlar::seciliSatirlar() const {
    QList<int> satirlar;
    for (const QModelIndex& i : DbAdresler->selectionModel()->selectedRows()) satirlar << i.row();
    // selectedRows follows marking order; sorting puts copied and added cards in the grid's order.
    std::sort(satirlar.begin(), satirlar.end());
    // With nothing marked, the current row alone is used.
    if (satirlar.isEmpty() && DbAdresler->currentIndex().isValid())
        satirlar << DbAdresler->currentIndex().row();
    return satirlar;
}

void TFCarikartlar::Kopyala() {
    const QList<int> satirlar = seciliSatirlar();
    if (satirlar.isEmpty()) return;
    QGuiApplication::clipboard()->setText(model_->SekmeliMetin(satirlar));
    LDurum->setText(QStringLiteral("%1 kart kopyalandı.").arg(Turkce::Sayi(satirlar.size(), 0)));
}

void TFCarikartlar::AdresDefterineEkle() {
    const QList<int> satirlar = seciliSatirlar();
    if (satirlar.isEmpty() || !Dm) return;
    const auto alan = [this](int satir, const char* ad) {
        const int s = model_->tablo().sutunNo(QLatin1String(ad));
        // A field the snapshot lacks gives the empty text.
        return s < 0 ? QString() : model_->tablo().metin(model_->KaynakSatir(satir), s);
    };
    int eklenen = 0;
    try {
        for (int r : satirlar) {
            Cariler::KartAdresi k;
            k.unvan = alan(r, "Unvan");
            k.yetkili = alan(r, "Yetkili");
            k.carikod = alan(r, "Carikod");
            k.adres1 = alan(r, "Adres1");
            k.adres2 = alan(r, "Adres2");
            k.adres3 = alan(r, "Adres3");
            k.sehir = alan(r, "Sehir");
            k.telefon1 = alan(r, "Telefon1");
            k.telefon2 = alan(r, "Telefon2");
            k.faks = alan(r, "Faks");
            // Each card is written on its own. eklenen counts only the cards written before a
            // failure, and the status line reports that count.
            Cariler::AdresDefterineEkle(Dm->Q_Temp, k);
            ++eklenen;
        }
    } catch (const DbHatasi& hata) {
        // The engine's own text is English; the user reads what happened and what to do.
        HataGoster(
            QStringLiteral("Kart adres defterine eklenemedi !..\n%1").arg(hata.kullaniciMetni()),
            0);
    }
    // A single added card is named by its title; several are given as a count.
    if (eklenen == 1)
        LDurum->setText(
            QStringLiteral("\"%1\" adres defterine eklendi.").arg(alan(satirlar.first(), "Unvan")));
    else if (eklenen > 1)
        LDurum->setText(
            QStringLiteral("%1 kart adres defterine eklendi.").arg(Turkce::Sayi(eklenen, 0)));
}

void TFCarikartlar::CsvKaydet() {
    const QString dosya =
        DosyaSecimi::KaydedilecekDosya(this, QStringLiteral("CSV olarak kaydet"),
                                       QDir::home().filePath(QStringLiteral("Cari Kartlar.csv")),
                                       QStringLiteral("CSV dosyası (*.csv)"));
    // An empty file name ends without writing anything.
    if (dosya.isEmpty()) return;
    // UTF-8 with its mark, so that spreadsheets read the Turkish letters right.
    const QByteArray veri = QByteArray("\xEF\xBB\xBF") + model_->Csv().toUtf8();
    // The folder may be on a share that is slow to answer: the window waits
    // without freezing the program.
    const auto yazildi =
        ArkaPlan::Calistir<bool>(this, QStringLiteral("Dosya kaydediliyor ..."), [dosya, veri] {
            // QSaveFile writes to a temporary file and replaces the target only on commit, so a
            // failed write leaves any existing file unchanged. The lambda captures the path and
            // the bytes by value.
            QSaveFile f(dosya);
            return f.open(QIODevice::WriteOnly) && f.write(veri) == veri.size() && f.commit();
        });
    // An empty result means the wait was cancelled, and nothing is reported.
    if (!yazildi) return;
    if (!*yazildi) {
        HataGoster(QStringLiteral("Dosya kaydedilemedi: %1 !..").arg(dosya), 0);
        return;
    }
    // The count is the shown rows, since Csv writes only those.
    LDurum->setText(QStringLiteral("%1 kart kaydedildi.").arg(Turkce::Sayi(model_->rowCount(), 0)));
}

void TFCarikartlar::menuGoster(const QPoint& yer) {
    QMenu menu(this);
    // The key is shown beside the item. Outside the menu, Ctrl+C on the grid is handled in
    // eventFilter.
    QAction* kopyala = menu.addAction(QStringLiteral("Kopyala"), this, &TFCarikartlar::Kopyala);
    kopyala->setShortcut(QKeySequence::Copy);
    QAction* ekle = menu.addAction(QStringLiteral("Adres Defterine Ekle"), this,
                                   &TFCarikartlar::AdresDefterineEkle);
    menu.addSeparator();
    QAction* csv =
        menu.addAction(QStringLiteral("CSV olarak kaydet"), this, &TFCarikartlar::CsvKaydet);
    // On an empty grid every item is disabled, since each one needs rows.
    const bool bos = model_->rowCount() == 0;
    kopyala->setEnabled(!bos);
    ekle->setEnabled(!bos);
    csv->setEnabled(!bos);
    // The point comes in viewport coordinates and is mapped to the screen; exec returns once the
    // menu closes.
    menu.exec(DbAdresler->viewport()->mapToGlobal(yer));
}

bool TFCarikartlar::eventFilter(QObject* nesne, QEvent* olay) {
    // The grid on its own copies only the current cell.
    if (nesne == DbAdresler && olay->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(olay)->matches(QKeySequence::Copy)) {
        Kopyala();
        return true;
    }
    // All other events go on to the window's usual filtering.
    return ModulPencere::eventFilter(nesne, olay);
}
