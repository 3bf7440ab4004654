#include "ajandakaydi.h"

#include "randevu.h"
#include "sorgu.h"
#include "zaman.h"

QString AjandaKaydi::Ozet() const {
    const QString bicim = QStringLiteral("yyyy-MM-dd HH:mm:ss");
    return QStringList{baslangic.toString(bicim), bitis.toString(bicim), aciklama,
                       alarm ? alarmAni.toString(QStringLiteral("yyyy-MM-dd HH:mm")) : QString()}
        .join(QChar(0x1f));
}

namespace AjandaKayitlari {

namespace {

AjandaKaydi satirdan(const Sorgu& q) {
    AjandaKaydi k;
    k.ajid = q.fieldText(QStringLiteral("Ajid"));
    k.baslangic = QDateTime(q.fieldDate(QStringLiteral("Bastar")),
                            SaatOku(q.fieldText(QStringLiteral("Bassaat"))));
    k.bitis = QDateTime(q.fieldDate(QStringLiteral("Bittar")),
                        SaatOku(q.fieldText(QStringLiteral("Bitsaat"))));
    k.aciklama = q.fieldText(QStringLiteral("Aciklama"));
    k.alarm = q.fieldInt(QStringLiteral("Alarmvar")) == 2;
    if (k.alarm)
        k.alarmAni = QDateTime(q.fieldDate(QStringLiteral("Alarmgun")),
                               QTime(int(q.fieldInt(QStringLiteral("Alarmsaat"))),
                                     int(q.fieldInt(QStringLiteral("Alarmdak")))));
    return k;
}

}  // namespace

std::vector<AjandaKaydi> Hepsi(Baglanti& db) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Select Ajanda.* From Ajanda Order By Bastar, Bassaat, Sirano"));
    q.Open();
    std::vector<AjandaKaydi> kayitlar;
    kayitlar.reserve(size_t(q.RecordCount()));
    for (; !q.Eof(); q.Next()) kayitlar.push_back(satirdan(q));
    return kayitlar;
}

std::optional<AjandaKaydi> Bul(Baglanti& db, const QString& ajid) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Select Ajanda.* From Ajanda Where Ajid=:Keyval"));
    q.paramText(QStringLiteral("Keyval"), ajid);
    q.Open();
    if (q.Eof()) return std::nullopt;
    return satirdan(q);
}

Yazim Yaz(Baglanti& db, const AjandaKaydi& kayit) {
    const std::optional<AjandaKaydi> eski = Bul(db, kayit.ajid);
    if (eski && *eski == kayit) return Yazim::Ayni;
    Sorgu q(db);
    if (!eski) {
        q.addSql(
            QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, "
                           "Aciklama, Alarmvar, Alarmgun, Alarmsaat, Alarmdak)"));
        q.addSql(
            QStringLiteral("Values (:Ajid, :Bastar, :Bittar, :Bassaat, :Bitsaat, :Aciklama, "
                           ":Alarmvar, :Alarmgun, :Alarmsaat, :Alarmdak)"));
    } else {
        q.addSql(
            QStringLiteral("Update Ajanda Set Bastar=:Bastar, Bittar=:Bittar, "
                           "Bassaat=:Bassaat, Bitsaat=:Bitsaat, Aciklama=:Aciklama,"));
        q.addSql(QStringLiteral(
            "Alarmvar=:Alarmvar, Alarmgun=:Alarmgun, Alarmsaat=:Alarmsaat, Alarmdak=:Alarmdak"));
        q.addSql(QStringLiteral("Where Ajid=:Ajid"));
    }
    q.paramText(QStringLiteral("Ajid"), kayit.ajid);
    q.paramDate(QStringLiteral("Bastar"), kayit.baslangic.date());
    q.paramDate(QStringLiteral("Bittar"), kayit.bitis.date());
    // The entry window's text form of a time of day: 10:30:00.
    q.paramText(QStringLiteral("Bassaat"),
                kayit.baslangic.time().toString(QStringLiteral("HH:mm:ss")));
    q.paramText(QStringLiteral("Bitsaat"), kayit.bitis.time().toString(QStringLiteral("HH:mm:ss")));
    q.paramText(QStringLiteral("Aciklama"), kayit.aciklama);
    q.paramInt(QStringLiteral("Alarmvar"), kayit.alarm ? 2 : 1);
    q.paramDate(QStringLiteral("Alarmgun"),
                kayit.alarm ? kayit.alarmAni.date() : Zaman::SifirTarih());
    q.paramInt(QStringLiteral("Alarmsaat"), kayit.alarm ? kayit.alarmAni.time().hour() : 0);
    q.paramInt(QStringLiteral("Alarmdak"), kayit.alarm ? kayit.alarmAni.time().minute() : 0);
    q.Execute();
    return eski ? Yazim::Degisti : Yazim::Eklendi;
}

bool Sil(Baglanti& db, const QString& ajid) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Delete From Ajanda Where Ajid=:Ajid"));
    q.paramText(QStringLiteral("Ajid"), ajid);
    return q.Execute() > 0;
}

}  // namespace AjandaKayitlari
