#pragma once

#include <QDate>
#include <QString>
#include <vector>

#include "alarmkurali.h"

class Sorgu;

// An appointment whose alarm has fallen due, as the check read it.
struct GelenAlarm {
    QString ajid;
    QString aciklama;
    QDate bastar;
    QString bassaat;
    DuvarDakikasi alarm;

    // "11.12.2026 10:30": the appointment's day and start.
    QString Baslangic() const;
};

// The agenda's alarm rows and the moment up to which they have been checked
// (table Alarmtakip, one row). Every function raises DbHatasi on a failure.
namespace AlarmDeposu {

// Armed alarms (Alarmvar 2, a real alarm day) due after `sonra` and not after
// `simdi`, earliest first.
std::vector<GelenAlarm> Bekleyenler(Sorgu& q, const DuvarDakikasi& sonra,
                                    const DuvarDakikasi& simdi);

// The minute the last check got to; invalid when the file was never checked.
DuvarDakikasi SonKontrol(Sorgu& q);
void SonKontrolYaz(Sorgu& q, const DuvarDakikasi& an);

// Writes an alarm back: set again for `yeni`, or dismissed when `yeni` is
// invalid (Alarmvar 1, the zero date, 0, 0). The description is written too.
void AlarmYaz(Sorgu& q, const QString& ajid, const QString& aciklama, const DuvarDakikasi& yeni);

}  // namespace AlarmDeposu
