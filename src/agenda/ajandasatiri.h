#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QTime>
#include <optional>

#include "alarmkurali.h"

class Sorgu;

// One stored row of Ajanda with the columns the entry window fills in. The
// window, a drag in the day view, the repeating appointments and the files
// and sync all write it through AjandaSatiriYaz, so a row looks the same
// however it came in.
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

    // Sets the start and the end: the day and the time of day of each.
    void zamanKur(const QDateTime& bas, const QDateTime& bit);
    // Sets the alarm for that minute, or off (Alarmvar 1, the zero date, 0, 0)
    // when it is invalid.
    void alarmKur(const DuvarDakikasi& alarm);
};

// The steps on one appointment's row. Each opens the file when it is closed,
// closes q first and raises DbHatasi.

// Inserts the row (yeni) or updates the row of its Ajid.
void AjandaSatiriYaz(Sorgu& q, const AjandaSatiri& s, bool yeni);
// Reads the row of that Ajid and stands on it; no row when it was deleted meanwhile.
void AjandaSatiriOku(Sorgu& q, const QString& ajid);
// Returns the rows deleted (0: there was none).
int AjandaSatiriSil(Sorgu& q, const QString& ajid);
// The start and the end of the appointment on q's current row.
QDateTime AjandaBaslangici(const Sorgu& q);
QDateTime AjandaBitisi(const Sorgu& q);
// Writes only the row's start and end.
void AjandaZamaniYaz(Sorgu& q, const QString& ajid, const QDateTime& bas, const QDateTime& bit);
// Writes only the row's alarm (see alarmKur), and its description when one is given.
void AjandaAlarmiYaz(Sorgu& q, const QString& ajid, const DuvarDakikasi& alarm,
                     const std::optional<QString>& aciklama = std::nullopt);
