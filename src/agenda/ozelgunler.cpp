/*
 * Derives birthdays and special days from contact dates, builds reminders from them, and reads
 * contacts from the Adresler table. OzelGunleriBul expands each contact's two dates into every
 * anniversary inside a day range. DogumGunuUyarilari places those at the configured time of day,
 * on the day itself and, when set, some days before. SeriVeDogumGunuUyarilari adds these to the
 * repeating-appointment alarms. It reads the address book only when HatirlatmaVakti finds the
 * reminder time inside the window, and then only the contacts whose month and day could match.
 */
#include "ozelgunler.h"

#include <algorithm>

#include "baglanti.h"
#include "sorgu.h"
#include "zaman.h"

namespace {

// Dates before 1901 stand for a year nobody typed (the zero date and its like).
bool yilBilinir(const QDate& tarih) {
    return tarih.year() > 1900;
}

void ekle(QVector<OzelGun>& sonuc, const QString& ad, const QDate& tarih, bool dogumGunu,
          const QDate& bas, const QDate& son) {
    // Invalid dates and the zero date produce nothing.
    if (!tarih.isValid() || tarih == Zaman::SifirTarih()) return;
    // Each calendar year the range touches gets one candidate. For 2023-12-30 to 2024-01-02, both
    // 2023 and 2024 are tried, and the next line keeps only candidates inside the range.
    for (int yil = bas.year(); yil <= son.year(); ++yil) {
        const QDate gun = YildonumuGunu(tarih, yil);
        if (gun < bas || gun > son) continue;
        // When the year is known, no anniversary comes before the date's own year. That year
        // itself is kept, with age 0.
        if (yilBilinir(tarih) && yil < tarih.year()) continue;
        OzelGun o;
        o.ad = ad;
        o.gun = gun;
        o.dogumGunu = dogumGunu;
        // Someone born 1990-06-15, asked for in 2024, gets yas 34. An unknown year leaves -1.
        if (dogumGunu && yilBilinir(tarih)) o.yas = yil - tarih.year();
        sonuc.append(o);
    }
}

}  // namespace

QDate YildonumuGunu(const QDate& tarih, int yil) {
    // 2000-02-29 asked for in 2023 gives 2023-02-28.
    if (tarih.month() == 2 && tarih.day() == 29 && !QDate::isLeapYear(yil))
        return QDate(yil, 2, 28);
    return QDate(yil, tarih.month(), tarih.day());
}

QVector<OzelGun> OzelGunleriBul(const QVector<Kisi>& kisiler, const QDate& bas, const QDate& son) {
    QVector<OzelGun> sonuc;
    // An invalid or reversed range gives an empty result.
    if (!bas.isValid() || !son.isValid() || son < bas) return sonuc;
    for (const Kisi& k : kisiler) {
        ekle(sonuc, k.ad, k.dogumTarihi, true, bas, son);
        ekle(sonuc, k.ad, k.ozelTarih, false, bas, son);
    }
    std::sort(sonuc.begin(), sonuc.end(), [](const OzelGun& a, const OzelGun& b) {
        if (a.gun != b.gun) return a.gun < b.gun;
        // On the same day, birthdays come before special days, then entries are ordered by name.
        if (a.dogumGunu != b.dogumGunu) return a.dogumGunu;
        return a.ad < b.ad;
    });
    return sonuc;
}

QString OzelGunMetni(const OzelGun& g) {
    if (!g.dogumGunu) return QStringLiteral("⭐ %1 — Özel gün").arg(g.ad);
    // Age 0 (the year of birth) and -1 (an unknown year) both show the name alone.
    if (g.yas > 0) return QStringLiteral("🎂 %1 — %2 yaşında").arg(g.ad).arg(g.yas);
    return QStringLiteral("🎂 %1").arg(g.ad);
}

QVector<DolanUyari> DogumGunuUyarilari(const QVector<Kisi>& kisiler,
                                       const Ayarlar::DogumGunuHatirlatma& ayar,
                                       const QDateTime& bas, const QDateTime& son) {
    QVector<DolanUyari> sonuc;
    if (!ayar.acik || !bas.isValid() || !son.isValid() || son <= bas) return sonuc;
    // A negative onceGun is treated as 0, so only the on-the-day reminder is made.
    const int once = std::max(0, ayar.onceGun);
    // A reminder on day D at the chosen time belongs to a day D or D + once.
    const QVector<OzelGun> gunler =
        OzelGunleriBul(kisiler, bas.date().addDays(-1), son.date().addDays(once + 1));
    for (const OzelGun& g : gunler) {
        // With once 0 both offsets are the same, and the break below keeps that moment from being
        // added twice.
        for (int fark : {0, once}) {
            const QDateTime an(g.gun.addDays(-fark), ayar.saat);
            // The window is (bas, son], so a check whose bas is the previous son never repeats a
            // reminder.
            if (an <= bas || an > son) continue;
            QString metin = OzelGunMetni(g);
            // With once 3, the advance reminder reads "3 gün sonra: " followed by the day's text.
            if (fark > 0) metin = QStringLiteral("%1 gün sonra: %2").arg(fark).arg(metin);
            sonuc.append({QString(), g.gun, an, metin, QTime()});
            if (once == 0) break;
        }
    }
    // Advance reminders interleave with same-day ones, so the list is re-sorted by moment.
    std::sort(sonuc.begin(), sonuc.end(),
              [](const DolanUyari& a, const DolanUyari& b) { return a.an < b.an; });
    return sonuc;
}

bool HatirlatmaVakti(const Ayarlar::DogumGunuHatirlatma& ayar, const QDateTime& bas,
                     const QDateTime& son) {
    if (!ayar.acik || !bas.isValid() || !son.isValid() || son <= bas) return false;
    // This walks each calendar day from bas to son. From 23:59 on 1 March to 00:00 on 2 March,
    // with saat 09:00, neither day's 09:00 is inside, so the result is false.
    for (QDate gun = bas.date(); gun <= son.date(); gun = gun.addDays(1)) {
        const QDateTime an(gun, ayar.saat);
        if (an > bas && an <= son) return true;
    }
    return false;
}

namespace OzelGunKayit {

namespace {

// The contacts of a statement over Adresler that selects Ad, Soyad, Sirket,
// Dogumtarihi and Ozeltarih.
QVector<Kisi> kisileriOku(Sorgu& q) {
    q.Open();
    QVector<Kisi> sonuc;
    sonuc.reserve(q.RecordCount());
    for (q.First(); !q.Eof(); q.Next()) {
        Kisi k;
        // The name is the trimmed first name and surname. When both are empty, the company is
        // used.
        k.ad = (q.fieldText(QStringLiteral("Ad")).trimmed() + QLatin1Char(' ') +
                q.fieldText(QStringLiteral("Soyad")).trimmed())
                   .trimmed();
        if (k.ad.isEmpty()) k.ad = q.fieldText(QStringLiteral("Sirket")).trimmed();
        k.dogumTarihi = q.fieldDate(QStringLiteral("Dogumtarihi"));
        k.ozelTarih = q.fieldDate(QStringLiteral("Ozeltarih"));
        sonuc.append(k);
    }
    return sonuc;
}

}  // namespace

QVector<Kisi> Kisiler(Baglanti& db) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Select Ad, Soyad, Sirket, Dogumtarihi, Ozeltarih From Adresler"));
    // The bound is one day after the zero date, so rows holding only the zero date are left out.
    q.addSql(QStringLiteral("Where Dogumtarihi > :Sifir Or Ozeltarih > :Sifir"));
    q.paramText(QStringLiteral("Sifir"), Sorgu::tarihMetni(Zaman::SifirTarihSaat().addDays(1)));
    return kisileriOku(q);
}

QVector<Kisi> Kisiler(Baglanti& db, const QDate& bas, const QDate& son) {
    if (!bas.isValid() || !son.isValid() || son < bas) return {};
    // A year or more holds every day anyway.
    if (bas.daysTo(son) >= 365) return Kisiler(db);
    // The month and day of each day ("06-15" of "yyyy-MM-dd HH:mm:ss"), and
    // 29 February, whose anniversary moves to the 28th in other years.
    QStringList gunler{QStringLiteral("02-29")};
    for (QDate g = bas; g <= son; g = g.addDays(1)) gunler << g.toString(QStringLiteral("MM-dd"));
    QStringList yer;
    // One named placeholder (:G0, :G1, …) is made per month-day, and the same list serves both In
    // clauses.
    for (int i = 0; i < gunler.size(); ++i) yer << QStringLiteral(":G%1").arg(i);
    Sorgu q(db);
    q.setSql(QStringLiteral("Select Ad, Soyad, Sirket, Dogumtarihi, Ozeltarih From Adresler"));
    q.addSql(QStringLiteral("Where (substr(Dogumtarihi, 6, 5) In (%1) And Dogumtarihi > :Sifir)")
                 .arg(yer.join(QStringLiteral(", "))));
    q.addSql(QStringLiteral("Or (substr(Ozeltarih, 6, 5) In (%1) And Ozeltarih > :Sifir)")
                 .arg(yer.join(QStringLiteral(", "))));
    q.paramText(QStringLiteral("Sifir"), Sorgu::tarihMetni(Zaman::SifirTarihSaat().addDays(1)));
    for (int i = 0; i < gunler.size(); ++i) q.paramText(QStringLiteral("G%1").arg(i), gunler[i]);
    return kisileriOku(q);
}

}  // namespace OzelGunKayit

QVector<DolanUyari> SeriVeDogumGunuUyarilari(Baglanti& db, const QDateTime& bas,
                                             const QDateTime& son) {
    // Repeating-appointment alarms are gathered on every call, whatever the birthday setting.
    QVector<DolanUyari> hepsi = TekrarKayit::DolanUyarilar(db, bas, son);
    const Ayarlar::DogumGunuHatirlatma ayar = Ayarlar::DogumGunuOku(db);
    // Once a day, at the reminder's time: the other minutes leave the
    // address book alone, and that one reads only the people whose day is
    // near (the span DogumGunuUyarilari looks at).
    if (HatirlatmaVakti(ayar, bas, son)) {
        const int once = std::max(0, ayar.onceGun);
        // This is the same span that DogumGunuUyarilari passes to OzelGunleriBul, so no contact
        // who could have a reminder due is left out.
        hepsi += DogumGunuUyarilari(OzelGunKayit::Kisiler(db, bas.date().addDays(-1),
                                                          son.date().addDays(once + 1)),
                                    ayar, bas, son);
    }
    // The stable sort keeps repeating alarms ahead of birthday reminders at the same moment, and
    // keeps each list's own order.
    std::stable_sort(hepsi.begin(), hepsi.end(),
                     [](const DolanUyari& a, const DolanUyari& b) { return a.an < b.an; });
    return hepsi;
}
