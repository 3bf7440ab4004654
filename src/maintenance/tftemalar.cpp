/*
 * Lets the user choose a skin. The list holds every known skin, and selecting one applies it at
 * once through TemaYoneticisi as a preview. The first show records the skin in use and fills the
 * list. Kaydet stores the selected name in Params.Skinname and closes with 1. Çıkış after any
 * preview asks first, then restores the recorded skin and closes with -1.
 */
#include "tftemalar.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "dbhatasi.h"
#include "kenar.h"
#include "mesaj.h"
#include "pencereparcalari.h"
#include "tema.h"
#include "udm.h"
#include "uygulama.h"
#include "web.h"

TFTemalar::TFTemalar(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FTemalar"));
    setWindowTitle(QStringLiteral("Temalar ..."));
    setFixedSize(442, 310);

    Skinlist = new QListWidget;
    Skinlist->setObjectName(QStringLiteral("Skinlist"));
    Skinlist->setAccessibleName(QStringLiteral("Program Görünümleri"));
    Skinlist->setSelectionMode(QAbstractItemView::SingleSelection);
    auto* grup = new QGroupBox(QStringLiteral(" Program Görünümleri "));
    grup->setObjectName(QStringLiteral("GrTemalar"));
    auto* grupDuzeni = new QVBoxLayout(grup);
    grupDuzeni->addWidget(Skinlist);

    STemalar = Pencere::KalinDugme("STemalar", QStringLiteral("Daha Fazla Tema İndir"));
    BKaydet = Pencere::KalinDugme("BKaydet", QStringLiteral("Kaydet"));
    BCikis = Pencere::KalinDugme("BCikis", QStringLiteral("Çıkış"));
    // None of the buttons becomes the default when focused, so Enter does not press one.
    for (QPushButton* d : {STemalar, BKaydet, BCikis}) d->setAutoDefault(false);

    auto* alt = new QHBoxLayout;
    alt->addWidget(STemalar);
    alt->addStretch(1);
    alt->addWidget(BKaydet);
    alt->addWidget(BCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addWidget(grup, 1);
    duzen->addLayout(alt);

    // A click and a move with the arrow keys both preview the skin.
    connect(Skinlist, &QListWidget::itemClicked, this, Kenar::Sar(this, &TFTemalar::SkinlistClick));
    connect(Skinlist, &QListWidget::itemSelectionChanged, this,
            Kenar::Sar(this, &TFTemalar::SkinlistClick));
    connect(BKaydet, &QPushButton::clicked, this, Kenar::Sar(this, &TFTemalar::BKaydetClick));
    connect(BCikis, &QPushButton::clicked, this, Kenar::Sar(this, &TFTemalar::BCikisClick));
    connect(STemalar, &QPushButton::clicked, this, Kenar::Sar(this, &TFTemalar::STemalarClick));
}

void TFTemalar::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    if (gosterildi_) return;
    gosterildi_ = true;
    Kenar::Calistir([this] { FormShow(); });
}

void TFTemalar::FormShow() {
    Dm->DB_Zafo.AcmayaCalis();
    TemaYoneticisi& tema = TemaYoneticisi::Ornek();
    acilistakiTema_ = tema.ad();
    Skinlist->clear();
    Skinlist->addItems(tema.Temalar());
    Skinlist->setFocus(Qt::OtherFocusReason);
    // Reset last, so a selection signal raised while the list is refilled would not count as a
    // change.
    degisti_ = false;
}

void TFTemalar::SkinlistClick() {
    // Set before any check, so even a click on the skin in use or a refused skin counts and makes
    // Çıkış ask.
    degisti_ = true;
    const QList<QListWidgetItem*> secili = Skinlist->selectedItems();
    if (secili.isEmpty()) return;
    const QString ad = secili.first()->text();
    TemaYoneticisi& tema = TemaYoneticisi::Ornek();
    // Selecting the current skin again changes nothing.
    if (ad == tema.ad()) return;
    const QString engel = tema.Engel(ad);
    if (!engel.isEmpty()) {
        // The list goes back to the skin in use, which stays.
        {
            // Signals are blocked so moving the selection back does not call this method again.
            const QSignalBlocker b(Skinlist);
            const auto simdiki = Skinlist->findItems(tema.ad(), Qt::MatchExactly);
            if (!simdiki.isEmpty()) Skinlist->setCurrentItem(simdiki.first());
        }
        HataGoster(engel, 0);
        return;
    }
    tema.setAd(ad);
}

void TFTemalar::BKaydetClick() {
    const QList<QListWidgetItem*> secili = Skinlist->selectedItems();
    // With nothing selected, the skin in use is saved.
    const QString ad = secili.isEmpty() ? TemaYoneticisi::Ornek().ad() : secili.first()->text();
    Sorgu& q = Dm->Q_Temp;
    // The shared query is closed first so this statement replaces any earlier one.
    q.Close();
    q.setSql(QStringLiteral("Update Params Set Skinname=:Skinname"));
    q.paramText(QStringLiteral("Skinname"), ad);
    // A failed save is shown and the window stays open with the preview.
    try {
        q.Execute();
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
        return;
    }
    done(1);
}

void TFTemalar::reject() {
    BCikisClick();
}

void TFTemalar::BCikisClick() {
    if (!degisti_) {
        done(-1);
        return;
    }
    const int cevap = MesajGoster(
        QStringLiteral(
            "Değiştirdiğiniz temayı kayıt etmediniz. Seçiminizi iptal ederek devam etmek "
            "istiyor musunuz ?.."),
        3, true, true, true, QStringLiteral("Evet"), QStringLiteral("Hayır"),
        QStringLiteral("İptal"), 0, 2);
    // Only answer 1 restores the opening skin and closes; any other answer keeps the window open
    // with the preview.
    if (cevap != 1) return;
    TemaYoneticisi::Ornek().setAd(acilistakiTema_);
    done(-1);
}

void TFTemalar::STemalarClick() {
    try {
        Web::WebSayfasiAc(Dm->DB_Zafo, Dm->Q_Temp, QLatin1String(Web::kTemaSayfasi),
                          QLatin1String(Web::kTemaSorgusu));
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
    }
}
