#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

#include "alarmkurali.h"

class Baglanti;
class Sorgu;

// An alarm that has fallen due, as the check read it: an appointment's own,
// one of a later occurrence of a repeating appointment, or a birthday or
// special day reminder.
struct GelenAlarm {
    enum class Tur { Randevu, Tekrar, OzelGun };
    Tur tur = Tur::Randevu;
    QString ajid;  // the appointment, or the series; empty for a birthday
    QString aciklama;
    QDate bastar;     // the appointment's (occurrence's) day, or the birthday
    QString bassaat;  // its start; empty for a birthday
    DuvarDakikasi alarm;
    QDateTime an;  // an occurrence's alarm moment as its series keeps it

    // "11.12.2026 10:30": the appointment's day and start; a birthday's day.
    QString Baslangic() const;
};

// The agenda's alarm rows and the moment up to which they have been checked
// (table Alarmtakip, one row). Every function raises DbHatasi on a failure.
namespace AlarmDeposu {

// Armed alarms (Alarmvar 2, a real alarm day) due after `sonra` and not after
// `simdi`, earliest first.
std::vector<GelenAlarm> Bekleyenler(Sorgu& q, const DuvarDakikasi& sonra,
                                    const DuvarDakikasi& simdi);

// The alarms of later occurrences of repeating appointments and the birthday
// and special day reminders due after `sonra` and not after `simdi`, earliest
// first. A birthday reminder already dismissed is not given again.
std::vector<GelenAlarm> SeriVeOzelGunler(Baglanti& db, const DuvarDakikasi& sonra,
                                         const DuvarDakikasi& simdi);

// The minute the last check got to; invalid when the file was never checked.
DuvarDakikasi SonKontrol(Sorgu& q);
void SonKontrolYaz(Sorgu& q, const DuvarDakikasi& an);

// What the user chose for a shown alarm of any kind: set again for `yeni`, or
// dismissed when `yeni` is invalid, opening the file when it is closed. An
// appointment's row takes the alarm and the description (AjandaAlarmiYaz);
// an occurrence's series moves on to its next alarm or, set again, alarms
// once more for that occurrence only; a birthday reminder is noted as
// dismissed, so that it never comes again (it cannot be set again).
void Sonuclandir(Sorgu& q, const GelenAlarm& alarm, const QString& aciklama,
                 const DuvarDakikasi& yeni);

}  // namespace AlarmDeposu
