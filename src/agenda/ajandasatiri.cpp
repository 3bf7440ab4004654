/*
 * Reads and writes one appointment's row in the Ajanda table through a Sorgu. AjandaSatiri carries
 * the row's columns: zamanKur splits start and end moments into a day and a time of day, and
 * alarmKur turns a wall-clock minute into the four alarm columns. Every public function first
 * calls hazirla, then builds its SQL and binds its parameters, then runs Execute or Open.
 * AjandaSatiriOku leaves q standing on the row, where AjandaBaslangici and AjandaBitisi read the
 * start and the end back.
 */
#include "ajandasatiri.h"

#include "baglanti.h"
#include "randevu.h"
#include "sorgu.h"
#include "zaman.h"

namespace {

// Any earlier statement of q is closed and its SQL cleared, so the addSql calls that follow start
// a fresh statement rather than appending to the last one.
void hazirla(Sorgu& q) {
    q.baglanti().AcmayaCalis();
    q.Close();
    q.clearSql();
}

void zamanBagla(Sorgu& q, const AjandaSatiri& s) {
    // A time of day is stored as text: 10:30:00.
    const QString saatBicimi = QStringLiteral("HH:mm:ss");
    // Days are bound as dates, but times of day as text, so reading them back needs the text
    // parsed again (SaatOku).
    q.paramDate(QStringLiteral("Bastar"), s.bastar);
    q.paramDate(QStringLiteral("Bittar"), s.bittar);
    q.paramText(QStringLiteral("Bassaat"), s.bassaat.toString(saatBicimi));
    q.paramText(QStringLiteral("Bitsaat"), s.bitsaat.toString(saatBicimi));
}

void alarmBagla(Sorgu& q, const AjandaSatiri& s) {
    // The four alarm parameters; their names match the placeholders used by both the full write
    // and the alarm-only update.
    q.paramInt(QStringLiteral("Alarmvar"), s.alarmvar);
    q.paramDate(QStringLiteral("Alarmgun"), s.alarmgun);
    q.paramInt(QStringLiteral("Alarmsaat"), s.alarmsaat);
    q.paramInt(QStringLiteral("Alarmdak"), s.alarmdak);
}

}  // namespace

void AjandaSatiri::zamanKur(const QDateTime& bas, const QDateTime& bit) {
    bastar = bas.date();
    bittar = bit.date();
    bassaat = bas.time();
    bitsaat = bit.time();
}

void AjandaSatiri::alarmKur(const DuvarDakikasi& alarm) {
    const bool var = alarm.gecerli();
    // Alarmvar is 2 for an armed alarm and 1 for none. For a minute of 630 on a valid day this
    // gives alarmsaat 10 and alarmdak 30; an invalid minute gives 1, the zero date, 0 and 0.
    alarmvar = var ? 2 : 1;
    alarmgun = var ? alarm.gun : Zaman::SifirTarih();
    alarmsaat = var ? alarm.saat() : 0;
    alarmdak = var ? alarm.dakikaKismi() : 0;
}

void AjandaSatiriYaz(Sorgu& q, const AjandaSatiri& s, bool yeni) {
    hazirla(q);
    if (yeni) {
        q.addSql(
            QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, "
                           "Aciklama, Alarmvar, Alarmgun, Alarmsaat, Alarmdak)"));
        q.addSql(
            QStringLiteral("Values (:Ajid, :Bastar, :Bittar, :Bassaat, :Bitsaat, "
                           ":Aciklama, :Alarmvar, :Alarmgun, :Alarmsaat, :Alarmdak)"));
    } else {
        q.addSql(
            QStringLiteral("Update Ajanda Set Bastar=:Bastar, Bittar=:Bittar, Bassaat=:Bassaat, "
                           "Bitsaat=:Bitsaat, Aciklama=:Aciklama,"));
        q.addSql(QStringLiteral(
            "Alarmvar=:Alarmvar, Alarmgun=:Alarmgun, Alarmsaat=:Alarmsaat, Alarmdak=:Alarmdak"));
        q.addSql(QStringLiteral("Where Ajid=:Ajid"));
    }
    // Parameters are bound only after the whole statement is built, and the same bindings serve
    // both the insert and the update.
    q.paramText(QStringLiteral("Ajid"), s.ajid);
    zamanBagla(q, s);
    q.paramText(QStringLiteral("Aciklama"), s.aciklama);
    alarmBagla(q, s);
    q.Execute();
}

void AjandaSatiriOku(Sorgu& q, const QString& ajid) {
    hazirla(q);
    q.addSql(QStringLiteral("Select Ajanda.* From Ajanda Where Ajid=:Ajid"));
    q.paramText(QStringLiteral("Ajid"), ajid);
    // When the row was deleted meanwhile, q opens on no row.
    q.Open();
}

QDateTime AjandaBaslangici(const Sorgu& q) {
    return QDateTime(q.fieldDate(QStringLiteral("Bastar")),
                     SaatOku(q.fieldText(QStringLiteral("Bassaat"))));
}

QDateTime AjandaBitisi(const Sorgu& q) {
    return QDateTime(q.fieldDate(QStringLiteral("Bittar")),
                     SaatOku(q.fieldText(QStringLiteral("Bitsaat"))));
}

int AjandaSatiriSil(Sorgu& q, const QString& ajid) {
    hazirla(q);
    q.addSql(QStringLiteral("Delete From Ajanda Where Ajid=:Ajid"));
    q.paramText(QStringLiteral("Ajid"), ajid);
    // Execute's count is returned, so 0 means no row had that Ajid.
    return q.Execute();
}

void AjandaZamaniYaz(Sorgu& q, const QString& ajid, const QDateTime& bas, const QDateTime& bit) {
    // Only the time fields of s are filled and bound; the statement touches no other column.
    AjandaSatiri s;
    s.zamanKur(bas, bit);
    hazirla(q);
    q.addSql(
        QStringLiteral("Update Ajanda Set Bastar=:Bastar, Bittar=:Bittar, Bassaat=:Bassaat, "
                       "Bitsaat=:Bitsaat Where Ajid=:Ajid"));
    zamanBagla(q, s);
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Execute();
}

void AjandaAlarmiYaz(Sorgu& q, const QString& ajid, const DuvarDakikasi& alarm,
                     const std::optional<QString>& aciklama) {
    AjandaSatiri s;
    s.alarmKur(alarm);
    hazirla(q);
    q.addSql(QStringLiteral("Update Ajanda Set"));
    // The description's assignment comes before the alarm columns and ends in its own comma, so
    // the statement reads correctly with or without it.
    if (aciklama) {
        q.addSql(QStringLiteral("Aciklama=:Aciklama,"));
        q.paramText(QStringLiteral("Aciklama"), *aciklama);
    }
    q.addSql(QStringLiteral(
        "Alarmvar=:Alarmvar, Alarmgun=:Alarmgun, Alarmsaat=:Alarmsaat, Alarmdak=:Alarmdak"));
    q.addSql(QStringLiteral("Where Ajid=:Ajid"));
    alarmBagla(q, s);
    q.paramText(QStringLiteral("Ajid"), ajid);
    q.Execute();
}
