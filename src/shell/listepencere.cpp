#include "listepencere.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <limits>

#include "aramacubugu.h"
#include "baglanti.h"
#include "girispencere.h"
#include "kayitortak.h"
#include "kenar.h"
#include "mesaj.h"

ListePencere::ListePencere(const Tanim& tanim, Baglanti& db, Sorgu& qTemp, QWidget* parent)
    : ModulPencere(tanim.ad, Yerlesim(QStringLiteral("Kovimaro"), tanim.bolum), parent),
      db_(&db),
      qTemp_(&qTemp) {
    setWindowTitle(tanim.baslik);
    auto* kutu = new QGroupBox(this);
    kutu->setObjectName(QStringLiteral("GroupBox1"));
    izgara_ = new SayfaliIzgara(db, tanim.liste, tanim.sutunlar, kutu);
    izgara_->setObjectName(tanim.izgaraAdi);
    izgara_->setAccessibleName(tanim.baslik);
    Arama = new AramaCubugu(this);
    auto* kutuDuzen = new QVBoxLayout(kutu);
    kutuDuzen->setContentsMargins(2, 2, 2, 2);
    kutuDuzen->addWidget(Arama);
    kutuDuzen->addWidget(izgara_);

    auto* dugmeKutusu = new QGroupBox(this);
    dugmeKutusu->setObjectName(QStringLiteral("GroupBox2"));
    BYeni = KalinDugme("BYeni", QStringLiteral("Yeni - F7"), dugmeKutusu);
    BDuzelt = KalinDugme("BDuzelt", QStringLiteral("Düzelt - F8"), dugmeKutusu);
    BSil = KalinDugme("BSil", QStringLiteral("Sil - F3"), dugmeKutusu);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış - Esc"), dugmeKutusu);
    auto* dugmeDuzen = new QHBoxLayout(dugmeKutusu);
    dugmeDuzen->setContentsMargins(4, 4, 4, 4);
    for (QPushButton* b : {BYeni, BDuzelt, BSil, BCikis}) dugmeDuzen->addWidget(b);

    // The grid follows the window on all four sides; the buttons keep to the bottom right corner.
    auto* duzen = new QVBoxLayout(this);
    duzen->setContentsMargins(4, 4, 4, 4);
    duzen->addWidget(kutu, 1);
    LSayi = new QLabel(this);
    LSayi->setObjectName(QStringLiteral("LSayi"));
    izgara_->sayiyiGoster(LSayi, tanim.birim);
    auto* alt = new QHBoxLayout;
    alt->addWidget(LSayi);
    alt->addStretch(1);
    alt->addWidget(dugmeKutusu);
    duzen->addLayout(alt);

    auto* tuslar = new IslemTuslari(BYeni, BDuzelt, BSil, BCikis, this);
    // The function keys work from the search field too; Esc closes as everywhere.
    tuslar->izle({izgara_, Arama->alan(), BYeni, BDuzelt, BSil, BCikis});

    connect(BYeni, &QPushButton::clicked, this, Kenar::Sar(this, &ListePencere::BYeniClick));
    connect(BDuzelt, &QPushButton::clicked, this, Kenar::Sar(this, &ListePencere::BDuzeltClick));
    connect(BSil, &QPushButton::clicked, this, Kenar::Sar(this, &ListePencere::BSilClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &ListePencere::BCikisClick));
    connect(izgara_, &QAbstractItemView::doubleClicked, this,
            Kenar::Sar(this, &ListePencere::BDuzeltClick));

    connect(Arama, &AramaCubugu::degisti, this, [this](const QString& metin, bool harfsiz) {
        // Typed before the list was first read: the search applies as it opens.
        if (!yuklendi_) {
            liste()->setArama(metin, harfsiz);
            return;
        }
        Kenar::Calistir([&] {
            db_->AcmayaCalis();
            izgara_->Ara(metin, harfsiz);
        });
    });
    connect(izgara_, &SayfaliIzgara::aramaBasladi, Arama,
            [this] { Arama->setAraniyor(true, izgara_->gecisMetni()); });
    connect(izgara_, &SayfaliIzgara::aramaBitti, Arama, [this] { Arama->setAraniyor(false); });
    SiralamaBasligiKur(izgara_->horizontalHeader());

    setYerlesimBasligi(izgara_->horizontalHeader());
    if (tanim.boyut.isValid()) setDisBoyut(tanim.boyut);
    setFocusProxy(izgara_);
    setCikisDugmesi(BCikis);
}

ListePencere::~ListePencere() = default;

void ListePencere::listeyiOku(std::function<int()> hedef, bool aramayiAc) {
    listedenOnce();
    izgara_->Yenile(std::move(hedef), aramayiAc ? Arama->alan() : nullptr);
}

void ListePencere::Yukle() {
    yuklendi_ = true;
    db().AcmayaCalis();
    listedenOnce();
    // A list opens on its last row, placed once (the row is clamped to the list).
    izgara_->Yukle(std::numeric_limits<int>::max());
}

bool ListePencere::SiranoyaGit(qint64 sirano) {
    if (!yuklendi_) Yukle();
    int satir = liste()->Bul(sirano);
    // A row the search hides, or the one still running might, is shown with
    // the search cleared (once the rows are in, when the list needs a pass).
    if ((satir < 0 && !liste()->arama().isEmpty()) || izgara_->araniyor()) {
        {
            const QSignalBlocker sessiz(Arama->alan());
            Arama->alan()->clear();
        }
        auto bulundu = std::make_shared<bool>(false);
        izgara_->Ara(QString(), Arama->harfsiz(), [this, sirano, bulundu] {
            const int s = liste()->Bul(sirano);
            if (s < 0) return;
            *bulundu = true;
            izgara_->satiraGit(s);
        });
        izgara_->setFocus();
        return *bulundu || izgara_->araniyor();
    }
    if (satir < 0) return false;
    izgara_->satiraGit(satir);
    izgara_->setFocus();
    return true;
}

void ListePencere::showEvent(QShowEvent* olay) {
    ModulPencere::showEvent(olay);
    // Shown again (brought forward, restored) it keeps the rows it has.
    if (!yuklendi_) {
        Kenar::Calistir([this] { Yukle(); });
        izgara_->setFocus();
    }
}

void ListePencere::girisAc(int sirano, int islem) {
    std::unique_ptr<GirisPencere> giris = girisPenceresi();
    giris->Sirano = sirano;
    giris->Islem = islem;
    if (giris->exec() == 1) Kaydedildi(*giris, islem);
    giris.reset();
    izgara_->setFocus();
}

void ListePencere::Kaydedildi(const GirisPencere& giris, int istenen) {
    // The row saved is seen: a search that hides it is cleared.
    listeyiOku(kayittanSonra(giris, istenen), true);
}

void ListePencere::BYeniClick() {
    girisAc(0, 1);
}

void ListePencere::BDuzeltClick() {
    if (izgara_->bos()) return;
    girisAc(static_cast<int>(izgara_->aktifSirano()), 2);
}

std::optional<qint64> OnayliSil(QWidget* pencere, Sorgu& q, const QString& silSql,
                                const std::function<qint64()>& hangisi) {
    if (SilonayGoster(pencere) != 1) return std::nullopt;
    const qint64 sirano = hangisi();
    q.baglanti().AcmayaCalis();
    q.Close();
    q.setSql(silSql);
    q.paramInt(QStringLiteral("Sirano"), sirano);
    q.Execute();
    return sirano;
}

void ListePencere::BSilClick() {
    if (izgara_->bos()) return;
    const std::optional<qint64> sirano =
        OnayliSil(this, qTemp(), silSql(), [this] { return izgara_->aktifSirano(); });
    if (sirano) {
        // Under a search that does not hold the module's row, the row before
        // the one deleted, which stays under the search, is current.
        const int yer = izgara_->satir();
        listeyiOku(
            [this, s = *sirano, yer] {
                const int satir = silmedenSonra(s);
                return satir < 0 && !liste()->arama().isEmpty() ? qMax(0, yer - 1) : satir;
            },
            false);
    }
    izgara_->setFocus();
}

void ListePencere::BCikisClick() {
    kapat();
}
