#include "ajandasatiri.h"

#include "sorgu.h"

void AjandaSatiriYaz(Sorgu& q, const AjandaSatiri& s, bool yeni) {
    q.clearSql();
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
    // A time of day is stored as text: 10:30:00.
    const QString saatBicimi = QStringLiteral("HH:mm:ss");
    q.paramText(QStringLiteral("Ajid"), s.ajid);
    q.paramDate(QStringLiteral("Bastar"), s.bastar);
    q.paramDate(QStringLiteral("Bittar"), s.bittar);
    q.paramText(QStringLiteral("Bassaat"), s.bassaat.toString(saatBicimi));
    q.paramText(QStringLiteral("Bitsaat"), s.bitsaat.toString(saatBicimi));
    q.paramText(QStringLiteral("Aciklama"), s.aciklama);
    q.paramInt(QStringLiteral("Alarmvar"), s.alarmvar);
    q.paramDate(QStringLiteral("Alarmgun"), s.alarmgun);
    q.paramInt(QStringLiteral("Alarmsaat"), s.alarmsaat);
    q.paramInt(QStringLiteral("Alarmdak"), s.alarmdak);
    q.Execute();
}
