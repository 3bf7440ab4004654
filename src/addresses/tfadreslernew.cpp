/*
 * Builds the address entry dialog on GirisPencere and supplies the parts it calls. These are the
 * SQL to load, insert and update a contact, filling the controls from a loaded row, binding them
 * as query parameters, and the check that a name or company is given. The kMetinAlanlari table
 * ties each text member to its object name and Adresler column, so creation, loading and binding
 * all walk the same list. Keyvalue is drawn from Veritabani::RastgeleAnahtar in
 * yeniKayitDegerleri, in satirBulunamadi and for a loaded row without a key, and the update
 * matches on it together with Sirano.
 */
#include "tfadreslernew.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "alanlar.h"
#include "kayitortak.h"
#include "mesaj.h"
#include "sema.h"
#include "sorgu.h"
#include "udm.h"
#include "veritabani.h"

namespace {

// The text fields and the columns they edit; the column's length is the limit.
struct MetinAlani {
    // A pointer to member, so one static table serves any instance through this->*alan.
    QLineEdit* TFAdreslernew::*alan;
    const char* ad;
    const char* sutun;
};

// Adding a column here also needs its member and its placeholder in eklemeSql and guncellemeSql.
// parametreleriDoldur binds every entry, and those SQL texts spell the columns out.
const MetinAlani kMetinAlanlari[] = {
    {&TFAdreslernew::EAd, "EAd", "Ad"},
    {&TFAdreslernew::ESoyad, "ESoyad", "Soyad"},
    {&TFAdreslernew::ESirket, "ESirket", "Sirket"},
    {&TFAdreslernew::EAdres1, "EAdres1", "Adres1"},
    {&TFAdreslernew::EAdres2, "EAdres2", "Adres2"},
    {&TFAdreslernew::EAdres3, "EAdres3", "Adres3"},
    {&TFAdreslernew::ESemt, "ESemt", "Semt"},
    {&TFAdreslernew::ESehir, "ESehir", "Sehir"},
    {&TFAdreslernew::ETelefon1, "ETelefon1", "Telefon1"},
    {&TFAdreslernew::ETelefon2, "ETelefon2", "Telefon2"},
    {&TFAdreslernew::EFaks, "EFaks", "Faks"},
    {&TFAdreslernew::EGsm, "EGsm", "Gsm"},
    {&TFAdreslernew::EEposta, "EEposta", "Eposta"},
    {&TFAdreslernew::EWeb, "EWeb", "Web"},
};

}  // namespace

TFAdreslernew::TFAdreslernew(QWidget* parent)
    : GirisPencere(QStringLiteral("FAdreslernew"), QStringLiteral("Adres Girişi ..."), Dm->DB_Zafo,
                   Dm->Q_Temp, parent) {
    setFixedSize(656, 518);
    for (const MetinAlani& m : kMetinAlanlari) {
        auto* e = new QLineEdit(this);
        e->setObjectName(QLatin1String(m.ad));
        SutunSiniri(e, QStringLiteral("Adresler"), QLatin1String(m.sutun));
        // The constructor fills each member from the table before anything else uses it.
        this->*(m.alan) = e;
    }
    EDogumtarihi = new TarihAlani(this);
    EDogumtarihi->setObjectName(QStringLiteral("EDogumtarihi"));
    EOzeltarih = new TarihAlani(this);
    EOzeltarih->setObjectName(QStringLiteral("EOzeltarih"));
    auto* notKutusu = new QGroupBox(QStringLiteral(" Not "), this);
    notKutusu->setObjectName(QStringLiteral("GroupBox1"));
    // The note's length limit comes from the schema, as the text fields' limits do.
    ENot = new NotAlani(Sema::Uzunluk(QStringLiteral("Adresler"), QStringLiteral("Notlar")),
                        notKutusu);
    ENot->setObjectName(QStringLiteral("ENot"));
    ENot->setAccessibleName(QStringLiteral("Not"));
    auto* notDuzen = new QVBoxLayout(notKutusu);
    notDuzen->addWidget(ENot);
    // These three fields sit under an unlabelled row, so they get names of their own.
    EAdres2->setAccessibleName(QStringLiteral("Adres 2"));
    EAdres3->setAccessibleName(QStringLiteral("Adres 3"));
    ETelefon2->setAccessibleName(QStringLiteral("Telefon 2"));

    auto* sol = new QGridLayout;
    int satir = 0;
    // An empty caption adds no label, so the field reads as a continuation of the row above.
    const auto ekle = [&](const QString& baslik, QWidget* alan) {
        if (!baslik.isEmpty()) sol->addWidget(Etiket(baslik, this, alan), satir, 0);
        sol->addWidget(alan, satir++, 1);
    };
    ekle(QStringLiteral("Ad"), EAd);
    ekle(QStringLiteral("Soyad"), ESoyad);
    ekle(QStringLiteral("Şirket"), ESirket);
    ekle(QStringLiteral("Adres"), EAdres1);
    ekle(QString(), EAdres2);
    ekle(QString(), EAdres3);
    ekle(QStringLiteral("Semt"), ESemt);
    ekle(QStringLiteral("Şehir"), ESehir);
    ekle(QStringLiteral("Telefon"), ETelefon1);
    ekle(QString(), ETelefon2);
    ekle(QStringLiteral("Faks"), EFaks);
    ekle(QStringLiteral("Gsm"), EGsm);
    ekle(QStringLiteral("E-Posta"), EEposta);
    ekle(QStringLiteral("Web"), EWeb);
    // The stretch after the last row keeps the fields packed at the top.
    sol->setRowStretch(satir, 1);

    auto* tarihler = new QGridLayout;
    tarihler->addWidget(Etiket(QStringLiteral("Doğum Tarihi"), this, EDogumtarihi), 0, 0);
    tarihler->addWidget(EDogumtarihi, 0, 1);
    tarihler->addWidget(Etiket(QStringLiteral("Özel Tarih"), this, EOzeltarih), 1, 0);
    tarihler->addWidget(EOzeltarih, 1, 1);
    tarihler->setColumnStretch(2, 1);
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addStretch(1);
    dugmeler->addWidget(BKaydet);
    dugmeler->addWidget(BCikis);
    auto* sag = new QVBoxLayout;
    sag->addLayout(tarihler);
    sag->addWidget(notKutusu, 1);
    sag->addLayout(dugmeler);

    auto* duzen = new QHBoxLayout(this);
    duzen->addLayout(sol, 3);
    // The form columns take three fifths of the extra width and the dates and note take two
    // fifths.
    duzen->addLayout(sag, 2);

    // The two buttons come before "Özel Tarih" and the note.
    setOdakSirasi(
        {EAd, ESoyad, ESirket, EAdres1, EAdres2, EAdres3, ESemt, ESehir, ETelefon1, ETelefon2,
         EFaks, EGsm, EEposta, EWeb, EDogumtarihi, BKaydet, BCikis, EOzeltarih, ENot},
        {ENot});
}

void TFAdreslernew::yeniKayitDegerleri() {
    Keyvalue = Veritabani::RastgeleAnahtar();
}

void TFAdreslernew::satirBulunamadi() {
    yeniSatirAnahtari();
}

void TFAdreslernew::yeniSatirAnahtari() {
    // The contact went away meanwhile: it is saved anew under a key of its own,
    // by which the list finds it.
    Keyvalue = Veritabani::RastgeleAnahtar();
}

QStringList TFAdreslernew::yuklemeSql() const {
    return {QStringLiteral("Select Adresler.* From Adresler Where (Sirano=:Sirano)")};
}

void TFAdreslernew::alanlariDoldur(const Sorgu& q) {
    for (const MetinAlani& m : kMetinAlanlari)
        (this->*(m.alan))->setText(q.fieldText(QLatin1String(m.sutun)));
    EDogumtarihi->kayittanYukle(q.fieldDate(QStringLiteral("Dogumtarihi")));
    EOzeltarih->kayittanYukle(q.fieldDate(QStringLiteral("Ozeltarih")));
    ENot->setPlainText(q.fieldText(QStringLiteral("Notlar")));
    // A row without a key (from the table viewer or an old file) gets one
    // now; the change below stores it.
    Keyvalue = q.fieldText(QStringLiteral("Keyvalue"));
    // Example: a row with an empty Keyvalue gets a fresh random key here. The update's Where
    // clause accepts it because the stored key is empty.
    if (Keyvalue.isEmpty()) Keyvalue = Veritabani::RastgeleAnahtar();
}

bool TFAdreslernew::AdresKontrol() {
    // Blanks count as filled: the texts are tested as they stand.
    if (EAd->text().isEmpty() && ESoyad->text().isEmpty() && ESirket->text().isEmpty()) {
        HataGoster(
            QStringLiteral("Ad, Soyad veya Şirket bilgilerinden en az birini girmelisiniz !.."), 0);
        return false;
    }
    return true;
}

// Sirano is absent here, and parametreleriDoldur binds it only when Islem is not 1.
QStringList TFAdreslernew::eklemeSql() const {
    return {
        QStringLiteral("Insert Into Adresler (Ad, Soyad, Sirket, Adres1, Adres2, Adres3, Semt, "
                       "Sehir, Telefon1, Telefon2,"),
        QStringLiteral("Faks, Gsm, Eposta, Dogumtarihi, Web, Keyvalue, Notlar, Ozeltarih)"),
        QStringLiteral("Values (:Ad, :Soyad, :Sirket, :Adres1, :Adres2, :Adres3, :Semt, :Sehir, "
                       ":Telefon1, :Telefon2,"),
        QStringLiteral(":Faks, :Gsm, :Eposta, :Dogumtarihi, :Web, :Keyvalue, :Notlar, :Ozeltarih)"),
    };
}

QStringList TFAdreslernew::guncellemeSql() const {
    return {
        QStringLiteral("Update Adresler Set Ad=:Ad, Soyad=:Soyad, Sirket=:Sirket, Adres1=:Adres1, "
                       "Adres2=:Adres2, Adres3=:Adres3,"),
        QStringLiteral("Semt=:Semt, Sehir=:Sehir, Telefon1=:Telefon1, Telefon2=:Telefon2, "
                       "Faks=:Faks, Gsm=:Gsm, Eposta=:Eposta, Dogumtarihi=:Dogumtarihi, Web=:Web,"),
        QStringLiteral("Notlar=:Notlar, Ozeltarih=:Ozeltarih, Keyvalue=:Keyvalue"),
        QStringLiteral("Where ((Coalesce(Nullif(Keyvalue, ''), :Keyvalue)=:Keyvalue) And "
                       "(Sirano=:Sirano))"),
    };
}

void TFAdreslernew::parametreleriDoldur(Sorgu& q) const {
    for (const MetinAlani& m : kMetinAlanlari)
        q.paramText(QLatin1String(m.sutun), (this->*(m.alan))->text());
    q.paramText(QStringLiteral("Notlar"), ENot->toPlainText());
    q.paramDate(QStringLiteral("Dogumtarihi"), EDogumtarihi->kayitDegeri());
    q.paramDate(QStringLiteral("Ozeltarih"), EOzeltarih->kayitDegeri());
    q.paramText(QStringLiteral("Keyvalue"), Keyvalue);
    // The insert text has no :Sirano placeholder, so Sirano is bound only for the other
    // operations.
    if (Islem != 1) q.paramInt(QStringLiteral("Sirano"), Sirano);
}
