/*
 * Gathers the alarms that fell due in a span of wall-clock minutes and records what the user chose
 * for each one. Bekleyenler reads an appointment's own armed alarms from Ajanda. SeriVeOzelGunler
 * adds the alarms of repeating series and the birthday reminders, leaving out birthdays already
 * dismissed. SonKontrol and SonKontrolYaz keep the minute the last check got to in Alarmtakip's
 * one row. Sonuclandir sends the user's answer to the row, the series or the settings key,
 * according to the alarm's kind.
 */
#include "alarmdeposu.h"

#include <algorithm>

#include "ajandasatiri.h"
#include "ayarlar.h"
#include "baglanti.h"
#include "ozelgunler.h"
#include "sorgu.h"
#include "tekrarkayit.h"
#include "zaman.h"

QString GelenAlarm::Baslangic() const {
    const QString gun = bastar.toString(QStringLiteral("dd.MM.yyyy"));
    // Without a start time, as for a birthday, only the day is shown. Otherwise the first five
    // characters of the stored text are added, so "10:30:00" on 11.12.2026 gives "11.12.2026
    // 10:30".
    if (bassaat.isEmpty()) return gun;
    return QStringLiteral("%1 %2").arg(gun, bassaat.left(5));
}

namespace {

// The latest birthday reminder the user has dismissed ("yyyy-MM-dd HH:mm").
const QString kSonDogumGunu = QStringLiteral("DogumGunuSonUyari");

QDateTime yerelAn(const DuvarDakikasi& d) {
    // Turns a minute of the day back into a local moment: minute 630 of a day becomes that day at
    // 10:30.
    return QDateTime(d.gun, QTime(d.saat(), d.dakikaKismi()));
}

}  // namespace

namespace AlarmDeposu {

std::vector<GelenAlarm> SeriVeOzelGunler(Baglanti& db, const DuvarDakikasi& sonra,
                                         const DuvarDakikasi& simdi) {
    std::vector<GelenAlarm> sonuc;
    // The clock stands behind the minute checked (the repeated autumn hour):
    // nothing new is due.
    if (!(sonra < simdi)) return sonuc;
    // The span is passed on as local moments.
    const QVector<DolanUyari> dolan = SeriVeDogumGunuUyarilari(db, yerelAn(sonra), yerelAn(simdi));
    if (dolan.isEmpty()) return sonuc;
    const DuvarDakikasi sonKapatilan = DuvarDakikasi::Oku(Ayarlar::Oku(db, kSonDogumGunu, {}));
    sonuc.reserve(static_cast<size_t>(dolan.size()));
    for (const DolanUyari& d : dolan) {
        GelenAlarm a;
        // An occurrence of a series carries its series' Ajid; a reminder with no Ajid is taken as
        // a birthday or special day.
        a.tur = d.ajid.isEmpty() ? GelenAlarm::Tur::OzelGun : GelenAlarm::Tur::Tekrar;
        a.ajid = d.ajid;
        a.aciklama = d.aciklama;
        a.bastar = d.gun;
        if (d.saat.isValid()) a.bassaat = d.saat.toString(QStringLiteral("HH:mm:ss"));
        a.an = d.an;
        a.alarm = DuvarDakikasi::Nden(d.an);
        // A birthday at or before the last dismissed one has been dealt with and is dropped;
        // occurrences of series are kept whatever that setting holds.
        if (a.tur == GelenAlarm::Tur::OzelGun && sonKapatilan.gecerli() && a.alarm <= sonKapatilan)
            continue;
        sonuc.push_back(std::move(a));
    }
    return sonuc;
}

std::vector<GelenAlarm> Bekleyenler(Sorgu& q, const DuvarDakikasi& sonra,
                                    const DuvarDakikasi& simdi) {
    q.Close();
    q.clearSql();
    q.addSql(
        QStringLiteral("Select Sirano, Ajid, Aciklama, Bastar, Bassaat, Alarmgun, Alarmsaat, "
                       "Alarmdak From Ajanda"));
    // The index on (Alarmvar, Alarmgun) bounds the scan to the armed rows of
    // the days in question; the hour and minute are tested on those alone.
    // Day bounds are half-open, so a day stored with a time part still counts.
    q.addSql(
        QStringLiteral("Where Alarmvar=2 And Alarmgun>=:Ilkgun And Alarmgun<:Songunsonra "
                       "And Alarmgun>:Sifir"));
    // On the first day only minutes strictly after sonra count, and on the last day only minutes
    // up to simdi count, so the span is (sonra, simdi]. With sonra at day D minute 630 and simdi
    // at D+1 minute 5, a row on D at 10:31 or on D+1 at 00:05 is taken, while one on D at 10:30 or
    // on D+1 at 00:06 is not.
    q.addSql(QStringLiteral("And (Alarmgun>=:Ilkgunsonra Or Alarmsaat*60+Alarmdak>:Ilkdakika)"));
    q.addSql(QStringLiteral("And (Alarmgun<:Songun Or Alarmsaat*60+Alarmdak<=:Sondakika)"));
    q.addSql(QStringLiteral("Order By Alarmgun, Alarmsaat, Alarmdak, Sirano"));
    q.paramDate(QStringLiteral("Ilkgun"), sonra.gun);
    q.paramDate(QStringLiteral("Ilkgunsonra"), sonra.gun.addDays(1));
    q.paramInt(QStringLiteral("Ilkdakika"), sonra.dakika);
    q.paramDate(QStringLiteral("Songun"), simdi.gun);
    q.paramDate(QStringLiteral("Songunsonra"), simdi.gun.addDays(1));
    q.paramInt(QStringLiteral("Sondakika"), simdi.dakika);
    // The zero date marks an alarm that is off, so it is left out even when the window would reach
    // it.
    q.paramDate(QStringLiteral("Sifir"), Zaman::SifirTarih());
    q.Open();
    std::vector<GelenAlarm> sonuc;
    sonuc.reserve(static_cast<size_t>(q.RecordCount()));
    for (q.First(); !q.Eof(); q.Next()) {
        GelenAlarm a;
        a.ajid = q.fieldText(QStringLiteral("Ajid"));
        a.aciklama = q.fieldText(QStringLiteral("Aciklama"));
        a.bastar = q.fieldDate(QStringLiteral("Bastar"));
        a.bassaat = q.fieldText(QStringLiteral("Bassaat"));
        // Saatten clamps the stored hour to 0–23 and the minute to 0–59.
        a.alarm = DuvarDakikasi::Saatten(q.fieldDate(QStringLiteral("Alarmgun")),
                                         static_cast<int>(q.fieldInt(QStringLiteral("Alarmsaat"))),
                                         static_cast<int>(q.fieldInt(QStringLiteral("Alarmdak"))));
        sonuc.push_back(a);
    }
    q.Close();
    return sonuc;
}

DuvarDakikasi SonKontrol(Sorgu& q) {
    q.Close();
    q.setSql(QStringLiteral("Select Sonkontrol From Alarmtakip"));
    q.Open();
    // With no row, the result is an invalid minute, which makes the check start afresh.
    const DuvarDakikasi an = q.RecordCount() > 0
                                 ? DuvarDakikasi::Oku(q.fieldText(QStringLiteral("Sonkontrol")))
                                 : DuvarDakikasi{};
    q.Close();
    return an;
}

void SonKontrolYaz(Sorgu& q, const DuvarDakikasi& an) {
    q.Close();
    q.setSql(QStringLiteral("Update Alarmtakip Set Sonkontrol=:Sonkontrol"));
    q.paramText(QStringLiteral("Sonkontrol"), an.Metin());
    // An update that touched no row means the table was empty, so the one row is inserted instead.
    if (q.Execute() > 0) return;
    q.setSql(QStringLiteral("Insert Into Alarmtakip (Sonkontrol) Values (:Sonkontrol)"));
    q.paramText(QStringLiteral("Sonkontrol"), an.Metin());
    q.Execute();
}

void Sonuclandir(Sorgu& q, const GelenAlarm& alarm, const QString& aciklama,
                 const DuvarDakikasi& yeni) {
    Baglanti& db = q.baglanti();
    db.AcmayaCalis();
    switch (alarm.tur) {
        case GelenAlarm::Tur::Randevu:
            // An invalid minute here turns the row's alarm off (see alarmKur); the description is
            // written in either case.
            AjandaAlarmiYaz(q, alarm.ajid, yeni, aciklama);
            return;
        case GelenAlarm::Tur::Tekrar:
            // A valid minute postpones this occurrence to that minute; an invalid one marks it as
            // shown, so the series moves on to its next alarm.
            if (yeni.gecerli())
                TekrarKayit::UyariErtele(db, alarm.ajid, yerelAn(yeni));
            else
                TekrarKayit::UyariGosterildi(db, alarm.ajid, alarm.an);
            return;
        case GelenAlarm::Tur::OzelGun: {
            const DuvarDakikasi onceki = DuvarDakikasi::Oku(Ayarlar::Oku(db, kSonDogumGunu, {}));
            // The mark only moves forward: a dismissed birthday older than the one already kept
            // leaves it unchanged. `yeni` is not used here.
            if (!onceki.gecerli() || onceki < alarm.alarm)
                Ayarlar::Yaz(db, kSonDogumGunu, alarm.alarm.Metin());
            return;
        }
    }
}

}  // namespace AlarmDeposu
