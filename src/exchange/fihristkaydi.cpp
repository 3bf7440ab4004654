/*
 * Converts address-book rows between the Adresler table, a text digest and vCards. One column
 * table (FihristSutunlari) drives reading rows, writing rows, the digest and the width cuts
 * through pointers to members, so those four stay in step with each other. Yaz reads the stored
 * row through Bul first and writes only when the digest or key differs, choosing Insert for an
 * unknown key and Update for a known one. Karta and Karttan map a row to and from a vCard of
 * version 3.0 or 4.0; Karttan reports whatever it drops or cuts as lines in notlar.
 */
#include "fihristkaydi.h"

#include "sorgu.h"
#include "turkce.h"
#include "zaman.h"

// Built once, on first call, as a function-local static; its order is the table's column order,
// and genislik is the limit Karttan cuts incoming text to.
const std::vector<FihristSutunu>& FihristSutunlari() {
    static const std::vector<FihristSutunu> sutunlar = {
        {"Ad", "Ad", 25, &FihristKaydi::ad},
        {"Soyad", "Soyad", 25, &FihristKaydi::soyad},
        {"Sirket", "Şirket", 50, &FihristKaydi::sirket},
        {"Adres1", "Adres 1", 50, &FihristKaydi::adres1},
        {"Adres2", "Adres 2", 50, &FihristKaydi::adres2},
        {"Adres3", "Adres 3", 50, &FihristKaydi::adres3},
        {"Semt", "Semt", 25, &FihristKaydi::semt},
        {"Sehir", "Şehir", 25, &FihristKaydi::sehir},
        {"Telefon1", "Telefon 1", 15, &FihristKaydi::telefon1},
        {"Telefon2", "Telefon 2", 15, &FihristKaydi::telefon2},
        {"Faks", "Faks", 15, &FihristKaydi::faks},
        {"Gsm", "Gsm", 15, &FihristKaydi::gsm},
        {"Eposta", "E-posta", 50, &FihristKaydi::eposta},
        {"Notlar", "Notlar", 175, &FihristKaydi::notlar},
        {"Web", "Web", 50, &FihristKaydi::web},
    };
    return sutunlar;
}

// The text columns in table order, then the two dates as ISO text (an invalid date gives an empty
// part), joined with the 0x1F separator so neighbouring fields cannot run together: ad "ab" with
// soyad "" and ad "a" with soyad "b" give different digests. keyvalue is not part of it;
// operator== compares it separately.
QString FihristKaydi::Ozet() const {
    QStringList parcalar;
    for (const FihristSutunu& s : FihristSutunlari()) parcalar.append(this->*s.alan);
    parcalar.append(dogumtarihi.toString(Qt::ISODate));
    parcalar.append(ozeltarih.toString(Qt::ISODate));
    return parcalar.join(QChar(0x1f));
}

namespace FihristKayitlari {

namespace {

// The table's zero date is read as an invalid QDate, which is how FihristKaydi marks "no date".
QDate tarihOku(const Sorgu& q, const QString& ad) {
    const QDate gun = q.fieldDate(ad);
    return gun == Zaman::SifirTarih() ? QDate() : gun;
}

// Each text column is read by its column name into the member the table points at, so a row read
// here and digested by Ozet covers the same fields.
FihristKaydi satirdan(const Sorgu& q) {
    FihristKaydi k;
    k.keyvalue = q.fieldText(QStringLiteral("Keyvalue"));
    for (const FihristSutunu& s : FihristSutunlari())
        k.*s.alan = q.fieldText(QLatin1String(s.sutun));
    k.dogumtarihi = tarihOku(q, QStringLiteral("Dogumtarihi"));
    k.ozeltarih = tarihOku(q, QStringLiteral("Ozeltarih"));
    return k;
}

}  // namespace

// Sorted with the Turkish collation on Ad, then Soyad; Sirano orders rows whose names are equal.
std::vector<FihristKaydi> Hepsi(Baglanti& db) {
    Sorgu q(db);
    q.setSql(
        QStringLiteral("Select * From Adresler Order By Ad COLLATE %1, Soyad COLLATE %1, Sirano")
            .arg(QLatin1String(Turkce::kHarmanlama)));
    q.Open();
    std::vector<FihristKaydi> kayitlar;
    kayitlar.reserve(size_t(q.RecordCount()));
    for (; !q.Eof(); q.Next()) kayitlar.push_back(satirdan(q));
    return kayitlar;
}

// Empty when no row has the key.
std::optional<FihristKaydi> Bul(Baglanti& db, const QString& keyvalue) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Select * From Adresler Where Keyvalue=:Keyvalue"));
    q.paramText(QStringLiteral("Keyvalue"), keyvalue);
    q.Open();
    if (q.Eof()) return std::nullopt;
    return satirdan(q);
}

// Unchanged rows are never written: equality is keyvalue plus the digest, so any text or date
// change makes a write.
Yazim Yaz(Baglanti& db, const FihristKaydi& kayit) {
    const std::optional<FihristKaydi> eski = Bul(db, kayit.keyvalue);
    if (eski && *eski == kayit) return Yazim::Ayni;
    QStringList sutunlar;
    for (const FihristSutunu& s : FihristSutunlari()) sutunlar.append(QLatin1String(s.sutun));
    sutunlar << QStringLiteral("Dogumtarihi") << QStringLiteral("Ozeltarih");
    Sorgu q(db);
    if (!eski) {
        q.addSql(QStringLiteral("Insert Into Adresler (%1, Keyvalue)")
                     .arg(sutunlar.join(QStringLiteral(", "))));
        // The format's leading ":" plus the ", :" joins give ":Ad, :Soyad, …, :Ozeltarih", one
        // placeholder per column in the same order as the column list.
        q.addSql(
            QStringLiteral("Values (:%1, :Keyvalue)").arg(sutunlar.join(QStringLiteral(", :"))));
    } else {
        QStringList atamalar;
        // Each column becomes "Ad=:Ad", so the same parameter binding below serves both Insert and
        // Update.
        for (const QString& s : sutunlar) atamalar.append(s + QStringLiteral("=:") + s);
        q.addSql(QStringLiteral("Update Adresler Set %1").arg(atamalar.join(QStringLiteral(", "))));
        q.addSql(QStringLiteral("Where Keyvalue=:Keyvalue"));
    }
    for (const FihristSutunu& s : FihristSutunlari())
        q.paramText(QLatin1String(s.sutun), kayit.*s.alan);
    q.paramDate(QStringLiteral("Dogumtarihi"), kayit.dogumtarihi);
    q.paramDate(QStringLiteral("Ozeltarih"), kayit.ozeltarih);
    q.paramText(QStringLiteral("Keyvalue"), kayit.keyvalue);
    q.Execute();
    return eski ? Yazim::Degisti : Yazim::Eklendi;
}

// True only when the statement touched at least one row; an unknown key gives false.
bool Sil(Baglanti& db, const QString& keyvalue) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Delete From Adresler Where Keyvalue=:Keyvalue"));
    q.paramText(QStringLiteral("Keyvalue"), keyvalue);
    return q.Execute() > 0;
}

namespace {

// vCard 4.0 takes the basic form without dashes, the other versions the extended form with dashes.
QString tarihYaz(const QDate& gun, const QString& surum) {
    return gun.toString(surum == QLatin1String("4.0") ? QStringLiteral("yyyyMMdd")
                                                      : QStringLiteral("yyyy-MM-dd"));
}

// BDAY and ANNIVERSARY as the three versions write them; a value without a
// year ("--0415") or with a time is read as far as it goes.
QDate tarihCoz(QString metin) {
    // A date with a time, eight digits then "T…", is cut to ten characters and then at the T,
    // which leaves the eight digits for the second format.
    metin = metin.trimmed().left(10);
    if (metin.contains(QLatin1Char('T'))) metin = metin.section(QLatin1Char('T'), 0, 0);
    for (const char* bicim : {"yyyy-MM-dd", "yyyyMMdd"}) {
        const QDate gun = QDate::fromString(metin, QLatin1String(bicim));
        if (gun.isValid()) return gun;
    }
    return {};
}

}  // namespace

// N gets family then given name and three empty parts; FN falls back to the company when both
// names are empty, so the card always has an FN line.
Kartvizit::Kart Karta(const FihristKaydi& k, const QString& uid, const QString& surum) {
    Kartvizit::Kart kart;
    kart.surum = surum;
    const bool dort = surum == QLatin1String("4.0");
    auto tip = [dort](const char* t) {
        // 4.0 writes types in lower case; 3.0 programs expect them in upper case.
        return dort ? QString::fromLatin1(t) : QString::fromLatin1(t).toUpper();
    };
    kart.EkleBilesenli(QStringLiteral("N"), {k.soyad, k.ad, QString(), QString(), QString()});
    QString tamAd = QStringList{k.ad, k.soyad}.join(QLatin1Char(' ')).trimmed();
    if (tamAd.isEmpty()) tamAd = k.sirket;
    kart.Ekle(QStringLiteral("FN"), tamAd);
    if (!k.sirket.isEmpty()) kart.EkleBilesenli(QStringLiteral("ORG"), {k.sirket});
    // The three street lines go into the single street part, one per line; empty lines still leave
    // newlines, hence the trimmed test before ADR is written.
    const QString sokak = QStringList{k.adres1, k.adres2, k.adres3}.join(QLatin1Char('\n'));
    if (!sokak.trimmed().isEmpty() || !k.semt.isEmpty() || !k.sehir.isEmpty())
        kart.EkleBilesenli(QStringLiteral("ADR"),
                           {QString(), QString(), sokak, k.semt, k.sehir, QString(), QString()},
                           {tip("home")});
    if (!k.telefon1.isEmpty()) kart.Ekle(QStringLiteral("TEL"), k.telefon1, {tip("voice")});
    if (!k.telefon2.isEmpty()) kart.Ekle(QStringLiteral("TEL"), k.telefon2, {tip("voice")});
    if (!k.faks.isEmpty()) kart.Ekle(QStringLiteral("TEL"), k.faks, {tip("fax")});
    if (!k.gsm.isEmpty()) kart.Ekle(QStringLiteral("TEL"), k.gsm, {tip("cell")});
    if (!k.eposta.isEmpty())
        kart.Ekle(QStringLiteral("EMAIL"), k.eposta,
                  dort ? QStringList() : QStringList{tip("internet")});
    if (!k.web.isEmpty()) kart.Ekle(QStringLiteral("URL"), k.web);
    if (k.dogumtarihi.isValid()) kart.Ekle(QStringLiteral("BDAY"), tarihYaz(k.dogumtarihi, surum));
    if (k.ozeltarih.isValid())
        kart.Ekle(dort ? QStringLiteral("ANNIVERSARY") : QStringLiteral("X-ANNIVERSARY"),
                  tarihYaz(k.ozeltarih, surum));
    if (!k.notlar.isEmpty()) kart.Ekle(QStringLiteral("NOTE"), k.notlar);
    kart.Ekle(QStringLiteral("UID"), uid);
    return kart;
}

// kim, the FN text, labels every lost item as "\"kim\": what", so the caller can tell which card
// it came from.
FihristKaydi Karttan(const Kartvizit::Kart& kart, QStringList& notlar) {
    FihristKaydi k;
    QString kim;
    if (const auto* fn = kart.ilk(QStringLiteral("FN"))) kim = fn->metin();
    auto kaybet = [&](const QString& ne) {
        notlar.append(QStringLiteral("\"%1\": %2").arg(kim, ne));
    };
    if (const auto* n = kart.ilk(QStringLiteral("N"))) {
        const QStringList b = n->bilesenler();
        k.soyad = b.value(0);
        // Given and additional names share the ad column.
        k.ad = QStringList{b.value(1), b.value(2)}.join(QLatin1Char(' ')).trimmed();
    } else if (!kim.isEmpty()) {
        // Without N, FN is split at its last space: "A B C" gives ad "A B" and soyad "C".
        k.ad = kim.section(QLatin1Char(' '), 0, -2);
        k.soyad = kim.section(QLatin1Char(' '), -1);
    }
    if (const auto* org = kart.ilk(QStringLiteral("ORG")))
        k.sirket = org->bilesenler().join(QStringLiteral(", ")).trimmed();
    // A card with no names and no company still gets its FN as the name.
    if (k.ad.isEmpty() && k.soyad.isEmpty() && k.sirket.isEmpty()) k.ad = kim;
    const auto adresler = kart.hepsi(QStringLiteral("ADR"));
    if (!adresler.isEmpty()) {
        const QStringList b = adresler.first()->bilesenler();
        QStringList sokak;
        // The first three ADR parts are split into lines, blank ones dropped; a fourth line or
        // more is folded into the third: lines a, b, c, d give adres3 "c, d".
        for (const QString& parca : {b.value(0), b.value(1), b.value(2)})
            for (const QString& satir : parca.split(QLatin1Char('\n')))
                if (!satir.trimmed().isEmpty()) sokak.append(satir.trimmed());
        while (sokak.size() > 3) sokak[2] += QStringLiteral(", ") + sokak.takeAt(3);
        k.adres1 = sokak.value(0);
        k.adres2 = sokak.value(1);
        k.adres3 = sokak.value(2);
        k.semt = b.value(3);
        k.sehir = b.value(4);
        // The row has no column for postal code or country, so those are only noted.
        if (!b.value(5).isEmpty() || !b.value(6).isEmpty())
            kaybet(QStringLiteral("posta kodu ve ülke alınmadı"));
        if (adresler.size() > 1) kaybet(QStringLiteral("yalnız ilk adres alındı"));
    }
    QStringList digerTelefonlar;
    for (const auto* tel : kart.hepsi(QStringLiteral("TEL"))) {
        // The "tel:" prefix of a 4.0 URI value is removed.
        const QString no = tel->metin().trimmed().remove(QStringLiteral("tel:"));
        if (no.isEmpty()) continue;
        const QStringList tipler = tel->tipler();
        QString* yer = nullptr;
        if (tipler.contains(QStringLiteral("fax")))
            yer = &k.faks;
        else if (tipler.contains(QStringLiteral("cell")))
            yer = &k.gsm;
        else if (k.telefon1.isEmpty())
            yer = &k.telefon1;
        else if (k.telefon2.isEmpty())
            yer = &k.telefon2;
        // A number whose own slot is taken moves to a free general telephone slot, and only then
        // to the lost list: a second cell number lands in telefon1 while that is free.
        if (yer && yer->isEmpty())
            *yer = no;
        else if (k.telefon1.isEmpty())
            k.telefon1 = no;
        else if (k.telefon2.isEmpty())
            k.telefon2 = no;
        else
            digerTelefonlar.append(no);
    }
    if (!digerTelefonlar.isEmpty())
        kaybet(
            QStringLiteral("telefon alınmadı: %1").arg(digerTelefonlar.join(QStringLiteral(", "))));
    // Only the first address is kept; each other one is noted.
    const auto epostalar = kart.hepsi(QStringLiteral("EMAIL"));
    if (!epostalar.isEmpty()) k.eposta = epostalar.first()->metin().trimmed();
    for (qsizetype i = 1; i < epostalar.size(); ++i)
        kaybet(QStringLiteral("e-posta alınmadı: %1").arg(epostalar.at(i)->metin()));
    if (const auto* url = kart.ilk(QStringLiteral("URL"))) k.web = url->metin().trimmed();
    if (const auto* not_ = kart.ilk(QStringLiteral("NOTE"))) k.notlar = not_->metin();
    if (const auto* dt = kart.ilk(QStringLiteral("BDAY"))) {
        k.dogumtarihi = tarihCoz(dt->metin());
        if (!k.dogumtarihi.isValid())
            kaybet(QStringLiteral("doğum tarihi okunamadı: %1").arg(dt->metin()));
    }
    // The 4.0 property comes first; the X- name written by Karta for other versions is the
    // fallback.
    const Kartvizit::Ozellik* ozel = kart.ilk(QStringLiteral("ANNIVERSARY"));
    if (!ozel) ozel = kart.ilk(QStringLiteral("X-ANNIVERSARY"));
    if (ozel) {
        k.ozeltarih = tarihCoz(ozel->metin());
        if (!k.ozeltarih.isValid())
            kaybet(QStringLiteral("özel tarih okunamadı: %1").arg(ozel->metin()));
    }
    // Text longer than its column is cut to the column's width and noted: a 200-character note is
    // kept as its first 175.
    for (const FihristSutunu& s : FihristSutunlari()) {
        QString& deger = k.*s.alan;
        if (deger.size() > s.genislik) {
            kaybet(QStringLiteral("%1 %2 karakterde kesildi")
                       .arg(QString::fromUtf8(s.baslik))
                       .arg(s.genislik));
            deger.truncate(s.genislik);
        }
    }
    return k;
}

}  // namespace FihristKayitlari
