#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "ajandakaydi.h"

// The agenda as iCalendar (RFC 5545) through libical: one VEVENT per
// appointment, its times in the local zone with a VTIMEZONE, SUMMARY the first
// line of the description and DESCRIPTION the whole of it when it has more,
// the alarm as a VALARM before or after the start.
//
// Recurring appointments: RRULE, RDATE and EXDATE are not kept today (an
// imported series keeps its first date, with a note), and a moved or cancelled
// occurrence (a VEVENT with RECURRENCE-ID) is left out with a note. The series
// support adds them in OlayYaz() / olayOku() in takvim.cpp.
namespace Takvim {

// An appointment with the UID other programs know it by.
struct Olay {
    QString uid;
    AjandaKaydi kayit;  // kayit.ajid is not read or set here
};

struct OkumaSonucu {
    std::vector<Olay> olaylar;
    QStringList notlar;  // what could not be kept, one line each
    int atlanan = 0;     // components left out whole
    QString hata;        // the text is no iCalendar at all
};

// Reads every VEVENT of one or more VCALENDAR objects.
OkumaSonucu Oku(const QByteArray& metin);

// Writes one VCALENDAR with the zone of the machine's clock.
QByteArray Yaz(const std::vector<Olay>& olaylar);

}  // namespace Takvim
