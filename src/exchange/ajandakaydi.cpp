/*
 * Converts Ajanda rows to AjandaKaydi values and back. Hepsi and Bul read rows through satirdan;
 * Sil deletes by key. Yaz compares the value with the stored row and writes only when Ozet
 * differs, inserting when no row with that key exists.
 */
#include "ajandakaydi.h"

#include "ajandasatiri.h"
#include "randevu.h"
#include "sorgu.h"

// The fields are joined with the 0x1f separator, so text from two fields cannot merge into one.
// The alarm is compared only to the minute and is an empty field when no alarm is set.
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
    k.baslangic = AjandaBaslangici(q);
    k.bitis = AjandaBitisi(q);
    k.aciklama = q.fieldText(QStringLiteral("Aciklama"));
    // The alarm counts as set only when Alarmvar is 2. Otherwise alarmAni stays an invalid
    // date-time, and Ozet writes an empty field for it.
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
    // RecordCount is used only to reserve space; the loop itself runs until Eof.
    kayitlar.reserve(size_t(q.RecordCount()));
    for (; !q.Eof(); q.Next()) kayitlar.push_back(satirdan(q));
    return kayitlar;
}

std::optional<AjandaKaydi> Bul(Baglanti& db, const QString& ajid) {
    Sorgu q(db);
    AjandaSatiriOku(q, ajid);
    if (q.Eof()) return std::nullopt;
    return satirdan(q);
}

// When the stored row has the same Ozet, nothing is written and Ayni is returned. The !eski flag
// tells AjandaSatiriYaz to insert rather than update. Without an alarm, a default DuvarDakikasi is
// passed.
Yazim Yaz(Baglanti& db, const AjandaKaydi& kayit) {
    const std::optional<AjandaKaydi> eski = Bul(db, kayit.ajid);
    if (eski && *eski == kayit) return Yazim::Ayni;
    AjandaSatiri s;
    s.ajid = kayit.ajid;
    s.zamanKur(kayit.baslangic, kayit.bitis);
    s.aciklama = kayit.aciklama;
    s.alarmKur(kayit.alarm ? DuvarDakikasi::Nden(kayit.alarmAni) : DuvarDakikasi{});
    Sorgu q(db);
    AjandaSatiriYaz(q, s, !eski);
    return eski ? Yazim::Degisti : Yazim::Eklendi;
}

bool Sil(Baglanti& db, const QString& ajid) {
    Sorgu q(db);
    return AjandaSatiriSil(q, ajid) > 0;
}

}  // namespace AjandaKayitlari
