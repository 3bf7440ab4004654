#pragma once

#include <QDate>
#include <QString>
#include <QTime>

#include "ajandasatiri.h"
#include "sorgu.h"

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

// Writes the row through q the way the entry window stores it; a row without
// an alarm stores the zero date and no time for it.
inline void RandevuYaz(Sorgu& q, const RandevuSatiri& r) {
    AjandaSatiri s;
    s.ajid = r.ajid;
    s.bastar = r.bastar;
    s.bittar = r.bittar;
    s.bassaat = r.bassaat;
    s.bitsaat = r.bitsaat;
    s.aciklama = r.aciklama;
    s.alarmKur(r.alarm ? DuvarDakikasi::Saatten(r.alarmgun, r.alarmsaat, r.alarmdak)
                       : DuvarDakikasi{});
    AjandaSatiriYaz(q, s, true);
}
