#include "alarmdeposu.h"

#include "sorgu.h"
#include "zaman.h"

QString GelenAlarm::Baslangic() const {
    return QStringLiteral("%1 %2").arg(bastar.toString(QStringLiteral("dd.MM.yyyy")),
                                       bassaat.left(5));
}

namespace AlarmDeposu {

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
    q.addSql(QStringLiteral("And (Alarmgun>=:Ilkgunsonra Or Alarmsaat*60+Alarmdak>:Ilkdakika)"));
    q.addSql(QStringLiteral("And (Alarmgun<:Songun Or Alarmsaat*60+Alarmdak<=:Sondakika)"));
    q.addSql(QStringLiteral("Order By Alarmgun, Alarmsaat, Alarmdak, Sirano"));
    q.paramDate(QStringLiteral("Ilkgun"), sonra.gun);
    q.paramDate(QStringLiteral("Ilkgunsonra"), sonra.gun.addDays(1));
    q.paramInt(QStringLiteral("Ilkdakika"), sonra.dakika);
    q.paramDate(QStringLiteral("Songun"), simdi.gun);
    q.paramDate(QStringLiteral("Songunsonra"), simdi.gun.addDays(1));
    q.paramInt(QStringLiteral("Sondakika"), simdi.dakika);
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
    if (q.Execute() > 0) return;
    q.setSql(QStringLiteral("Insert Into Alarmtakip (Sonkontrol) Values (:Sonkontrol)"));
    q.paramText(QStringLiteral("Sonkontrol"), an.Metin());
    q.Execute();
}

void AlarmYaz(Sorgu& q, const QString& ajid, const QString& aciklama, const DuvarDakikasi& yeni) {
    const bool yeniden = yeni.gecerli();
    q.Close();
    q.clearSql();
    q.addSql(QStringLiteral("Update Ajanda Set Aciklama=:Aciklama, Alarmvar=:Alarmvar,"));
    q.addSql(QStringLiteral("Alarmgun=:Alarmgun, Alarmsaat=:Alarmsaat, Alarmdak=:Alarmdak"));
    q.addSql(QStringLiteral("Where Ajid=:Ajid"));
    q.paramInt(QStringLiteral("Alarmvar"), yeniden ? 2 : 1);
    q.paramDate(QStringLiteral("Alarmgun"), yeniden ? yeni.gun : Zaman::SifirTarih());
    q.paramInt(QStringLiteral("Alarmsaat"), yeniden ? yeni.saat() : 0);
    q.paramInt(QStringLiteral("Alarmdak"), yeniden ? yeni.dakikaKismi() : 0);
    q.paramText(QStringLiteral("Aciklama"), aciklama);
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Execute();
}

}  // namespace AlarmDeposu
