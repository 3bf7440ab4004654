#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include "sorgu.h"
#include "zaman.h"

// The agenda benchmarks' one way of writing a generated appointment row.
struct RandevuSatiri {
    QString ajid;
    QDate bastar, bittar;
    QTime bassaat, bitsaat;
    QString aciklama;
    bool alarm = false;
    QDate alarmgun;  // with an alarm only
    int alarmsaat = 0, alarmdak = 0;
};

// Writes the row through q; a row without an alarm stores the zero date and
// no time for it, as the entry window does.
inline void RandevuYaz(Sorgu& q, const RandevuSatiri& r) {
    q.Close();
    q.clearSql();
    q.addSql(
        QStringLiteral("Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, Aciklama, "
                       "Alarmvar, Alarmgun, Alarmsaat, Alarmdak)"));
    q.addSql(
        QStringLiteral("Values (:Ajid, :Bastar, :Bittar, :Bassaat, :Bitsaat, :Aciklama, "
                       ":Alarmvar, :Alarmgun, :Alarmsaat, :Alarmdak)"));
    q.paramText(QStringLiteral("Ajid"), r.ajid);
    q.paramDate(QStringLiteral("Bastar"), r.bastar);
    q.paramDate(QStringLiteral("Bittar"), r.bittar);
    q.paramText(QStringLiteral("Bassaat"), r.bassaat.toString(QStringLiteral("HH:mm:ss")));
    q.paramText(QStringLiteral("Bitsaat"), r.bitsaat.toString(QStringLiteral("HH:mm:ss")));
    q.paramText(QStringLiteral("Aciklama"), r.aciklama);
    q.paramInt(QStringLiteral("Alarmvar"), r.alarm ? 2 : 1);
    q.paramDate(QStringLiteral("Alarmgun"), r.alarm ? r.alarmgun : Zaman::SifirTarih());
    q.paramInt(QStringLiteral("Alarmsaat"), r.alarm ? r.alarmsaat : 0);
    q.paramInt(QStringLiteral("Alarmdak"), r.alarm ? r.alarmdak : 0);
    q.Execute();
}
