#pragma once

#include <QDate>
#include <QString>
#include <QTime>

class Sorgu;

// One stored row of Ajanda with the columns the entry window fills in. The
// window, a drag in the day view and the files and sync all write it through
// AjandaSatiriYaz, so a row looks the same however it came in.
struct AjandaSatiri {
    QString ajid;
    QDate bastar;
    QDate bittar;
    QTime bassaat;
    QTime bitsaat;
    QString aciklama;
    qint64 alarmvar = 1;  // 2 when the alarm is set
    QDate alarmgun;
    qint64 alarmsaat = 0;
    qint64 alarmdak = 0;
};

// Inserts the row (yeni) or updates the row of its Ajid through q, which must
// be closed. Raises DbHatasi.
void AjandaSatiriYaz(Sorgu& q, const AjandaSatiri& s, bool yeni);
