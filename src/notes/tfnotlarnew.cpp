/*
 * Builds the note entry window and fills in the hooks its base window calls. These hooks give
 * default values for a new note, fill the fields from a row loaded by Sirano, and supply the
 * insert or update statements with their parameters. The SQL comes back as a list of text lines.
 * The insert text names no Sirano, so Sirano is bound only when Islem is not 1.
 */
#include "tfnotlarnew.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "alanlar.h"
#include "mesaj.h"
#include "sema.h"
#include "sorgu.h"
#include "udm.h"
#include "zaman.h"

TFNotlarnew::TFNotlarnew(QWidget* parent)
    : GirisPencere(QStringLiteral("FNotlarnew"), QStringLiteral("Not Girişi ..."), Dm->DB_Zafo,
                   Dm->Q_Temp, parent) {
    setFixedSize(571, 280);
    ETarih = new TarihAlani(this);
    ETarih->setObjectName(QStringLiteral("ETarih"));
    ESaat = new SaatAlani(this);
    ESaat->setObjectName(QStringLiteral("ESaat"));
    EAciklama = new QLineEdit(this);
    EAciklama->setObjectName(QStringLiteral("EAciklama"));
    // The description's maximum length comes from the Notlar.Aciklama column, so typed text always
    // fits the column.
    SutunSiniri(EAciklama, QStringLiteral("Notlar"), QStringLiteral("Aciklama"));
    auto* notKutusu = new QGroupBox(QStringLiteral(" Not "), this);
    notKutusu->setObjectName(QStringLiteral("GroupBox1"));
    // The note box is limited to the Notmetin column's length. Text past that limit is cut off
    // after each change.
    ENot = new NotAlani(Sema::Uzunluk(QStringLiteral("Notlar"), QStringLiteral("Notmetin")),
                        notKutusu);
    ENot->setObjectName(QStringLiteral("ENot"));
    ENot->setAccessibleName(QStringLiteral("Not"));
    auto* notDuzen = new QVBoxLayout(notKutusu);
    notDuzen->addWidget(ENot);

    auto* ust = new QGridLayout;
    // Each label is made the buddy of its field. AlanlarGecerli uses this link to find the caption
    // it names in its error messages.
    const auto etiket = [this](const QString& metin, QWidget* alan) {
        auto* l = new QLabel(metin, this);
        l->setBuddy(alan);
        return l;
    };
    ust->addWidget(etiket(QStringLiteral("Tarih"), ETarih), 0, 0);
    ust->addWidget(ETarih, 0, 1);
    ust->addWidget(etiket(QStringLiteral("Saat"), ESaat), 0, 2);
    ust->addWidget(ESaat, 0, 3);
    // Column 4 takes the spare width, so the date and time fields stay compact. The description
    // spans columns 1 to 4.
    ust->setColumnStretch(4, 1);
    ust->addWidget(etiket(QStringLiteral("Açıklama"), EAciklama), 1, 0);
    ust->addWidget(EAciklama, 1, 1, 1, 4);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);
    auto* duzen = new QVBoxLayout(this);
    duzen->addLayout(ust);
    duzen->addWidget(notKutusu, 1);
    duzen->addLayout(dugmeler);

    setOdakSirasi({ETarih, ESaat, EAciklama, ENot, BKaydet, BCikis}, {ENot});
}

void TFNotlarnew::showEvent(QShowEvent* olay) {
    // The note window opens at a place of its own, not in the middle of the screen.
    if (const QScreen* ekran = screen())
        move(ekran->availableGeometry().topLeft() + QPoint(200, 160));
    GirisPencere::showEvent(olay);
}

void TFNotlarnew::yeniKayitDegerleri() {
    // A new note starts dated today, at the current time.
    ETarih->setTarih(Zaman::Bugun());
    ESaat->setSaat(Zaman::SuAn());
}

QStringList TFNotlarnew::yuklemeSql() const {
    return {QStringLiteral("Select Notlar.* From Notlar Where (Sirano=:Sirano)")};
}

void TFNotlarnew::alanlariDoldur(const Sorgu& q) {
    // A stored zero date is shown as an empty date field.
    ETarih->kayittanYukle(q.fieldDate(QStringLiteral("Tarih")));
    // The time is stored as text. setMetin turns its spaces back into the mask's blanks.
    ESaat->setMetin(q.fieldText(QStringLiteral("Saat")));
    EAciklama->setText(q.fieldText(QStringLiteral("Aciklama")));
    ENot->setPlainText(q.fieldText(QStringLiteral("Notmetin")));
}

bool TFNotlarnew::NotKontrol() {
    // A note needs a description or a text. The date and time may be left empty.
    if (EAciklama->text().isEmpty() && ENot->toPlainText().isEmpty()) {
        HataGoster(QStringLiteral("Açıklama veya not alanlarından en az birini girmelisiniz !.."),
                   0);
        return false;
    }
    return true;
}

QStringList TFNotlarnew::eklemeSql() const {
    return {QStringLiteral("Insert Into Notlar (tarih, saat, aciklama, Notmetin)"),
            QStringLiteral("Values (:tarih, :saat, :aciklama, :Notmetin)")};
}

QStringList TFNotlarnew::guncellemeSql() const {
    return {
        QStringLiteral(
            "Update Notlar Set tarih=:tarih, Saat=:Saat, aciklama=:aciklama, Notmetin=:Notmetin"),
        QStringLiteral("Where (Sirano=:Sirano)")};
}

void TFNotlarnew::parametreleriDoldur(Sorgu& q) const {
    // An empty or invalid date is saved as the zero date. The time is saved as text, with spaces
    // where digits are missing.
    q.paramDate(QStringLiteral("tarih"), ETarih->kayitDegeri());
    q.paramText(QStringLiteral("saat"), ESaat->metin());
    q.paramText(QStringLiteral("aciklama"), EAciklama->text());
    q.paramText(QStringLiteral("Notmetin"), ENot->toPlainText());
    if (Islem != 1) q.paramInt(QStringLiteral("Sirano"), Sirano);
}
