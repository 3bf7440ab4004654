/*
 * Shows two tables of the program's database on two tabs, each chosen from an editable list and
 * opened in its own editable grid. On the first show the database is opened and both lists get the
 * same table names, with SQLite's own tables and the derived ones left out. A typed or picked name
 * is matched without regard to case against a freshly read list, and only the stored name reaches
 * the model. A grid writes its pending row before it opens another table, and both grids write
 * theirs when the dialog ends through done.
 */
#include "tfveritabgoster.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "dbhatasi.h"
#include "kenar.h"
#include "pencereparcalari.h"
#include "tablomodeli.h"
#include "udm.h"
#include "uygulama.h"
#include "veriizgarasi.h"

namespace {

// Editable so that a name can be typed, while NoInsert keeps typed text out of the items, so the
// list holds only names from Tablolar.
QComboBox* tabloSecimi(const QString& ad) {
    auto* c = new QComboBox;
    c->setObjectName(ad);
    c->setEditable(true);
    c->setInsertPolicy(QComboBox::NoInsert);
    c->setMinimumWidth(190);
    return c;
}

}  // namespace

TFVeritabgoster::TFVeritabgoster(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("FVeritabgoster"));
    setWindowTitle(QStringLiteral("Veritabani ..."));
    setSizeGripEnabled(true);
    resize(745, 482);

    ETablo1 = tabloSecimi(QStringLiteral("ETablo1"));
    ETablo2 = tabloSecimi(QStringLiteral("ETablo2"));
    auto* BAc1 = Pencere::KalinDugme("BAc1", QStringLiteral("Aç"));
    auto* BAc2 = Pencere::KalinDugme("BAc2", QStringLiteral("Aç"));
    auto* BCikis = Pencere::KalinDugme("BCikis", QStringLiteral("Çıkış - Esc"));
    // With autoDefault off, Enter in a combo's text goes to its returnPressed connection below
    // rather than pressing one of these buttons.
    for (QPushButton* d : {BAc1, BAc2, BCikis}) {
        d->setAutoDefault(false);
        d->setMinimumWidth(70);
    }
    // Set after the loop so that it overrides the common width of 70 for this button alone.
    BCikis->setMinimumWidth(110);
    auto* etiket1 = new QLabel(QStringLiteral("Tablo-1"));
    etiket1->setBuddy(ETablo1);
    auto* etiket2 = new QLabel(QStringLiteral("Tablo-2"));
    etiket2->setBuddy(ETablo2);

    auto* ust = new QHBoxLayout;
    ust->addWidget(etiket1);
    ust->addWidget(ETablo1);
    ust->addWidget(BAc1);
    ust->addSpacing(24);
    ust->addWidget(etiket2);
    ust->addWidget(ETablo2);
    ust->addWidget(BAc2);
    ust->addStretch(1);

    // Both models work on the same connection, and each grid reads and writes only through its own
    // model.
    Q_Tablo1 = new TabloModeli(Dm->DB_Zafo, this);
    Q_Tablo1->setObjectName(QStringLiteral("Q_Tablo1"));
    Q_Tablo2 = new TabloModeli(Dm->DB_Zafo, this);
    Q_Tablo2->setObjectName(QStringLiteral("Q_Tablo2"));
    DbTablo1 = new VeriIzgarasi(Q_Tablo1);
    DbTablo1->setObjectName(QStringLiteral("DbTablo1"));
    DbTablo2 = new VeriIzgarasi(Q_Tablo2);
    DbTablo2->setObjectName(QStringLiteral("DbTablo2"));
    Sayfalar = new QTabWidget;
    Sayfalar->setObjectName(QStringLiteral("Sayfalar"));
    Sayfalar->addTab(DbTablo1, QStringLiteral("Tablo-1"));
    Sayfalar->addTab(DbTablo2, QStringLiteral("Tablo-2"));

    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(Sayfalar, 1);
    duzen->addLayout(Pencere::SagaDayali({BCikis}));

    connect(BAc1, &QPushButton::clicked, this, Kenar::Sar(this, &TFVeritabgoster::BAc1Click));
    connect(BAc2, &QPushButton::clicked, this, Kenar::Sar(this, &TFVeritabgoster::BAc2Click));
    // Enter in a combo's text opens its table, just as the "Aç" button beside it does.
    connect(ETablo1->lineEdit(), &QLineEdit::returnPressed, this,
            Kenar::Sar(this, &TFVeritabgoster::BAc1Click));
    connect(ETablo2->lineEdit(), &QLineEdit::returnPressed, this,
            Kenar::Sar(this, &TFVeritabgoster::BAc2Click));
    // Exit goes through done, so the rows still being edited are written before the dialog closes.
    connect(BCikis, &QPushButton::clicked, this, [this] { done(-1); });
}

void TFVeritabgoster::showEvent(QShowEvent* olay) {
    QDialog::showEvent(olay);
    // The database is opened and the lists are filled only on the first show, so a later show
    // keeps the choices already made.
    if (gosterildi_) return;
    gosterildi_ = true;
    Kenar::Calistir([this] {
        Dm->DB_Zafo.AcmayaCalis();
        TabloListesiDoldur();
    });
}

QStringList TFVeritabgoster::Tablolar() {
    QStringList adlar;
    // With no data module or a closed connection the list is empty, and so every name typed in ac
    // is refused.
    if (!Dm || !Dm->DB_Zafo.Connected()) return adlar;
    Sorgu q(Dm->DB_Zafo);
    q.addSql(QStringLiteral("Select name From sqlite_master"));
    // The "!" escapes the underscore, so only names that begin with a literal "sqlite_" are
    // skipped; a bare "_" would match any character and also drop a table such as "sqlite1".
    q.addSql(QStringLiteral("Where type='table' And name Not Like 'sqlite!_%' Escape '!'"));
    // Data the program derives from the other tables (the cash book's day sums,
    // the sort keys' collation, the lists' row and bucket counts, the search
    // index and its queue) is not for editing by hand.
    q.addSql(QStringLiteral("And name Not In ('Kasagun', 'Harmanlama', 'Satirsayisi', "
                            "'Kovasayisi', 'Aramametni', 'Aramakuyrugu')"));
    // Drops every table whose name begins with this prefix, not just one exact name.
    q.addSql(QStringLiteral("And name Not Like 'Aramafts%'"));
    // Nocase sorts "kasa" and "Kasa" together instead of placing all capitals first.
    q.addSql(QStringLiteral("Order By name Collate Nocase"));
    Sessizce([&] {
        q.Open();
        for (; !q.Eof(); q.Next()) adlar << q.fieldText(QStringLiteral("name"));
    });
    return adlar;
}

void TFVeritabgoster::TabloListesiDoldur() {
    ETablo1->clear();
    ETablo2->clear();
    const QStringList adlar = Tablolar();
    ETablo1->addItems(adlar);
    ETablo2->addItems(adlar);
    // Index -1 leaves both combos empty, so "Aç" opens nothing until a name is given and otherwise
    // asks for one.
    ETablo1->setCurrentIndex(-1);
    ETablo2->setCurrentIndex(-1);
}

void TFVeritabgoster::BAc1Click() {
    ac(ETablo1, DbTablo1);
}

void TFVeritabgoster::BAc2Click() {
    ac(ETablo2, DbTablo2);
}

void TFVeritabgoster::ac(QComboBox* secim, VeriIzgarasi* izgara) {
    // Only a table of this file opens, by its own name quoted as an
    // identifier; typed text never becomes part of a statement.
    const QString yazilan = secim->currentText().trimmed();
    if (yazilan.isEmpty()) {
        HataPenceresi(QStringLiteral("Açılacak tablonun adını yazın ya da listeden seçin."));
        return;
    }
    QString tablo;
    // The list is read again on each open, so a table dropped since the lists were filled is not
    // found. Typing "stok" sets tablo to the stored spelling, for example "Stok".
    for (const QString& ad : Tablolar())
        if (ad.compare(yazilan, Qt::CaseInsensitive) == 0) tablo = ad;
    if (tablo.isEmpty()) {
        HataPenceresi(
            QStringLiteral("\"%1\" adında bir tablo yok. Listedeki tablolardan birini seçin.")
                .arg(yazilan));
        return;
    }
    // If the pending row cannot be written, Kaydet has already shown the error, and the grid stays
    // on its table so those edits are not lost.
    if (!izgara->Kaydet()) return;
    try {
        izgara->tabloModeli()->Ac(tablo);
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
    }
}

void TFVeritabgoster::done(int sonuc) {
    // Edits of the rows still being edited are written before the window goes.
    DbTablo1->Kaydet();
    DbTablo2->Kaydet();
    QDialog::done(sonuc);
}

// Esc and the title-bar close both come here, so they write pending rows through done just as Exit
// does.
void TFVeritabgoster::reject() {
    done(-1);
}
