#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

// One appointment as the day view holds it in memory.
struct Randevu {
    QString kimlik;  // Ajid
    QDateTime baslangic;
    QDateTime bitis;
    QString aciklama;
    bool alarmAcik = false;
    int alarmOnce = 0;     // minutes; kept for the row, nothing reads it
    bool degisti = false;  // moved in the view and not stored
    QStringList planlar;
};

// The day view's check of a start and an end. An end within the first second
// after midnight stands for the end of that day (23:59:59). Returns the empty
// text when the span is accepted, else the reason (a Turkish message) when the
// end does not come after the start.
QString RandevuZamaniDenetle(const QDateTime& baslangic, QDateTime& bitis);

// A stored span the check refuses (rows of older files, or typed by other
// programs) is drawn as near to what was typed as the view allows: an end
// earlier on the start's day ends on the next day, an end day before the start
// day swaps the two, an end equal to the start lasts a quarter of an hour.
void TersZamaniDuzelt(QDateTime& baslangic, QDateTime& bitis);

// Arithmetic on the clock on the wall: a day always has 24 hours here, so a
// move of one hour on a daylight-saving day still moves the box by one row.
QDateTime DuvarSaatiEkle(const QDateTime& an, qint64 saniye);
qint64 DuvarSaatiFarki(const QDateTime& bas, const QDateTime& bit);

// A stored time of day: "10:30:00", "10:30", "9:05" or a full date-time text;
// anything else reads as 00:00:00.
QTime SaatOku(const QString& metin);
