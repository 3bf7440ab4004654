#include "tfadresler.h"

#include "siraanahtari.h"
#include "tfadreslernew.h"
#include "udm.h"

namespace {

ListePencere::Tanim tanim() {
    const auto s = [](const char* alan, const char* baslik, int genislik) {
        return SorguSutunu{QLatin1String(alan),
                           QString::fromUtf8(baslik),
                           genislik,
                           Qt::AlignLeft | Qt::AlignVCenter,
                           {}};
    };
    QList<SorguSutunu> sutunlar = {
        s("Ad", "Ad", 127),
        s("Soyad", "Soyad", 124),
        s("Sirket", "Şirket", 208),
        s("Adres1", "Adres-1", 206),
        s("Adres2", "Adres-2", 164),
        s("Adres3", "Adres-3", 147),
        s("Semt", "Semt", 79),
        s("Sehir", "Şehir", 99),
        s("Telefon1", "Telefon-1", 113),
        s("Telefon2", "Telefon-2", 113),
        s("Gsm", "Gsm", 84),
        s("Faks", "Faks", 88),
        s("Eposta", "E-Posta", 158),
        s("Web", "Web", 166),
        s("Dogumtarihi", "Doğum Tarihi", 88),
    };
    sutunlar.last().bicim = &SorguModeli::TarihBicimi;
    QStringList arananlar;
    for (const SorguSutunu& c : sutunlar) arananlar << c.alan;
    arananlar.last() = QStringLiteral("strftime('%d.%m.%Y', Dogumtarihi)");
    return {QStringLiteral("FAdresler"),
            QStringLiteral("Adresler"),
            QStringLiteral("Adresler"),
            QStringLiteral("DbAdresler"),
            // Turkish order (Çetin after Cem, İsmail after Irmak) through the
            // stored key of Ad and Soyad and its index.
            {QStringLiteral("Adresler"),
             QStringLiteral("Adresler.*"),
             {QStringLiteral("Siraanahtari")},
             false,
             QString(),
             QStringLiteral("Sirano"),
             arananlar,
             // By first name is the list's own order, on its index.
             {{QStringLiteral("Ad"), QStringLiteral("Siraanahtari")}}},
            sutunlar,
            QSize(728, 357),
            QStringLiteral("kişi")};
}

}  // namespace

TFAdresler::TFAdresler(QWidget* parent) : ListePencere(tanim(), Dm->DB_Zafo, Dm->Q_Temp, parent) {}

void TFAdresler::listedenOnce() {
    // Contacts written since the last look (here, by an import or by another
    // SQLite tool) get their sort key first.
    SiraAnahtari::Tamamla(db());
}

QString TFAdresler::silSql() const {
    return QStringLiteral("Delete From Adresler Where Sirano=:Sirano");
}

std::unique_ptr<GirisPencere> TFAdresler::girisPenceresi() {
    return std::make_unique<TFAdreslernew>(this);
}

std::function<int()> TFAdresler::kayittanSonra(const GirisPencere& giris, int) {
    // The key finds the row wherever the sort put it; no match leaves the first
    // row current. Keys differ in letter case alone, so they are compared exactly.
    return [this, anahtar = static_cast<const TFAdreslernew&>(giris).Keyvalue] {
        return liste()->BulAlan(QStringLiteral("Keyvalue"), anahtar);
    };
}

int TFAdresler::silmedenSonra(qint64 sirano) {
    return liste()->Bul(sirano - 1);
}
