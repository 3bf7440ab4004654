/*
 * Searches four tables in turn (contacts, notes, appointments, cash movements) and turns each
 * matching row into a Sonuc with a title, a detail line and, where the table has one, a date. For
 * every table Ara calls calistir, which reuses one Sorgu. calistir builds a Select that uses
 * either the kept index's condition or an instr over the folded columns, binds the folded search
 * text and the row limit, and opens the statement. durdurucu.denetle() is called before each
 * table's statement. Results keep table order, and within each table the statement's Order By.
 */
#include "genelarama.h"

#include "aramadizini.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "sorgu.h"
#include "turkce.h"

namespace GenelArama {

// The trailing empty string is reached only by a value outside the four enumerators, which an enum
// class can still hold through a cast.
QString ModulAdi(Modul m) {
    switch (m) {
        case Modul::Fihrist:
            return QStringLiteral("Fihrist");
        case Modul::Notlar:
            return QStringLiteral("Notlar");
        case Modul::Ajanda:
            return QStringLiteral("Ajanda");
        case Modul::Kasa:
            return QStringLiteral("Kasa");
    }
    return QString();
}

namespace {

// q is closed and its SQL cleared first so the same Sorgu can carry the next table's statement;
// otherwise the addSql calls below would add to the previous text.
void calistir(Baglanti& db, Sorgu& q, const QString& secim, const QString& tablo,
              const QStringList& sutunlar, const QString& sira, const QString& aranan, bool harfsiz,
              int sinir, bool arkada) {
    q.Close();
    q.clearSql();
    // The search text is folded once, with the same harfsiz choice used for the columns, so both
    // sides are compared in one form.
    const QString katli = Turkce::Katla(aranan, harfsiz);
    // The kept index finds the rows without folding any; a file it does not
    // serve is folded row by row. A search that can be stopped runs off the
    // interface thread and may wait for rows still to be indexed.
    const auto dizin = AramaDizini::Arama::Hazirla(db, tablo, sutunlar, katli, harfsiz, arkada);
    q.addSql(QStringLiteral("Select ") + secim + QStringLiteral(" From ") + tablo);
    // With an index, its condition selects rows by Sirano and bagla binds whatever it needs.
    // Without one, instr over the folded column expression is above 0 when the folded text appears
    // anywhere in it, e.g. "ali" inside "veli ali".
    if (dizin) {
        q.addSql(QStringLiteral("Where ") + dizin->kosul(QStringLiteral("Sirano")));
        dizin->bagla(q);
    } else {
        q.addSql(QStringLiteral("Where instr(") + Turkce::KatlaSql(sutunlar) +
                 QStringLiteral(", :Aranan) > 0"));
    }
    // The limit applies to each table separately, so with the default sinir of 50 up to 200
    // results can come back.
    q.addSql(QStringLiteral("Order By ") + sira + QStringLiteral(" Limit :Sinir"));
    q.paramText(QStringLiteral("Aranan"), katli);
    q.paramInt(QStringLiteral("Harfsiz"), harfsiz ? 1 : 0);
    q.paramInt(QStringLiteral("Sinir"), sinir);
    q.Open();
}

// Each part is trimmed and empty parts are dropped before joining. So {"Ali", ""} gives "Ali"
// rather than "Ali ", and {"X", "", "555"} with " · " gives "X · 555" with no doubled separator.
QString birlestir(const QStringList& parcalar, const QString& ayirici) {
    QStringList dolu;
    for (const QString& p : parcalar)
        if (!p.trimmed().isEmpty()) dolu << p.trimmed();
    return dolu.join(ayirici);
}

}  // namespace

// A search that is empty or only whitespace returns an empty vector before any statement runs or
// any denetle call is made.
std::vector<Sonuc> Ara(Baglanti& db, const QString& aranan, bool harfsiz, int sinir,
                       const std::atomic<bool>* iptal) {
    std::vector<Sonuc> sonuclar;
    if (aranan.trimmed().isEmpty()) return sonuclar;
    // Ad and Soyad sort under the collation named by Turkce::kHarmanlama, and Sirano breaks ties
    // so rows with equal names keep a fixed order.
    const QString tr = QStringLiteral(" COLLATE ") + QLatin1String(Turkce::kHarmanlama);
    Sorgu q(db);
    const Durdurucu durdurucu(db, iptal);

    durdurucu.denetle();
    calistir(
        db, q, QStringLiteral("Sirano, Ad, Soyad, Sirket, Sehir, Telefon1, Gsm"),
        QStringLiteral("Adresler"),
        {"Ad", "Soyad", "Sirket", "Adres1", "Adres2", "Adres3", "Semt", "Sehir", "Telefon1",
         "Telefon2", "Faks", "Gsm", "Eposta", "Notlar", "Web"},
        QStringLiteral("Ad") + tr + QStringLiteral(", Soyad") + tr + QStringLiteral(", Sirano"),
        aranan, harfsiz, sinir, iptal != nullptr);
    for (q.First(); !q.Eof(); q.Next()) {
        Sonuc s;
        s.modul = Modul::Fihrist;
        s.sirano = q.fieldInt(QStringLiteral("Sirano"));
        // The title is "Ad Soyad". A card whose name fields are both blank falls back to the
        // company name.
        s.baslik =
            birlestir({q.fieldText(QStringLiteral("Ad")), q.fieldText(QStringLiteral("Soyad"))},
                      QStringLiteral(" "));
        if (s.baslik.isEmpty()) s.baslik = q.fieldText(QStringLiteral("Sirket"));
        s.ayrinti =
            birlestir({q.fieldText(QStringLiteral("Sirket")), q.fieldText(QStringLiteral("Sehir")),
                       q.fieldText(QStringLiteral("Telefon1")), q.fieldText(QStringLiteral("Gsm"))},
                      QStringLiteral(" · "));
        sonuclar.push_back(s);
    }

    durdurucu.denetle();
    calistir(db, q, QStringLiteral("Sirano, Tarih, Saat, Aciklama"), QStringLiteral("Notlar"),
             {"Aciklama", "Notmetin"}, QStringLiteral("Tarih Desc, Sirano Desc"), aranan, harfsiz,
             sinir, iptal != nullptr);
    for (q.First(); !q.Eof(); q.Next()) {
        Sonuc s;
        s.modul = Modul::Notlar;
        s.sirano = q.fieldInt(QStringLiteral("Sirano"));
        s.tarih = q.fieldDate(QStringLiteral("Tarih"));
        s.baslik = q.fieldText(QStringLiteral("Aciklama"));
        s.ayrinti = birlestir({Turkce::Tarih(s.tarih), q.fieldText(QStringLiteral("Saat"))},
                              QStringLiteral(" "));
        sonuclar.push_back(s);
    }

    durdurucu.denetle();
    calistir(db, q, QStringLiteral("Sirano, Ajid, Bastar, Bassaat, Aciklama"),
             QStringLiteral("Ajanda"), {"Aciklama"},
             QStringLiteral("Bastar Desc, Bassaat Desc, Sirano Desc"), aranan, harfsiz, sinir,
             iptal != nullptr);
    for (q.First(); !q.Eof(); q.Next()) {
        Sonuc s;
        s.modul = Modul::Ajanda;
        s.sirano = q.fieldInt(QStringLiteral("Sirano"));
        // Appointments also keep Ajid in anahtar. left(5) cuts a time such as "09:30:00" to
        // "09:30".
        s.anahtar = q.fieldText(QStringLiteral("Ajid"));
        s.tarih = q.fieldDate(QStringLiteral("Bastar"));
        s.baslik = q.fieldText(QStringLiteral("Aciklama"));
        s.ayrinti =
            birlestir({Turkce::Tarih(s.tarih), q.fieldText(QStringLiteral("Bassaat")).left(5)},
                      QStringLiteral(" "));
        sonuclar.push_back(s);
    }

    durdurucu.denetle();
    calistir(db, q, QStringLiteral("Sirano, Tarih, Giren, Cikan, Aciklama"),
             QStringLiteral("Kasahar"), {"Aciklama"}, QStringLiteral("Tarih Desc, Sirano Desc"),
             aranan, harfsiz, sinir, iptal != nullptr);
    for (q.First(); !q.Eof(); q.Next()) {
        Sonuc s;
        s.modul = Modul::Kasa;
        s.sirano = q.fieldInt(QStringLiteral("Sirano"));
        s.tarih = q.fieldDate(QStringLiteral("Tarih"));
        s.baslik = q.fieldText(QStringLiteral("Aciklama"));
        const double giren = q.fieldFloat(QStringLiteral("Giren"));
        const double cikan = q.fieldFloat(QStringLiteral("Cikan"));
        // Only one side of a cash row is shown. A non-zero Giren shows the income; otherwise Cikan
        // is shown, so a row with both filled shows only Giren.
        s.ayrinti = Turkce::Tarih(s.tarih) + QStringLiteral(" · ") +
                    (giren != 0.0 ? QStringLiteral("Giren ") + Turkce::Tutar(giren)
                                  : QStringLiteral("Çıkan ") + Turkce::Tutar(cikan));
        sonuclar.push_back(s);
    }
    // The query is closed after the last table, before the results are returned.
    q.Close();
    return sonuclar;
}

}  // namespace GenelArama
