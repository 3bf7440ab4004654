#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>
#include <optional>

#include "randevu.h"

class Baglanti;

// A repeating appointment: its Ajanda row (the first occurrence) and its row
// in AjandaTekrar.
struct TekrarSerisi {
    QString ajid;
    QString kural;  // the RRULE value
    QList<QDate> istisnalar;
    // Minutes from each occurrence's alarm to its start on the wall clock
    // (15: a quarter of an hour before); nothing when the series has no alarm.
    std::optional<int> uyariFarki;
    QDateTime sonrakiUyari;  // the next alarm the check looks for; invalid: none left
    QDateTime ertelenen;     // one occurrence's alarm set again ("Yeniden Uyar")

    // From the Ajanda row.
    QDateTime ilk;
    QDateTime ilkBitis;
    QString aciklama;
};

// Occurrences are known to the day view as "<Ajid>#<yyyyMMdd>"; the character
// '#' never appears in a generated key.
QString TekrarKimligi(const QString& ajid, const QDate& gun);
// Splits an occurrence's identity; false for a plain appointment's.
bool TekrarKimligiCoz(const QString& kimlik, QString* ajid, QDate* gun);

// The series' occurrences that overlap [bas, son], as the day view holds them.
QVector<Randevu> SeriRandevulari(const TekrarSerisi& seri, const QDate& bas, const QDate& son);

// Minutes between an alarm moment and a start, counted on the wall clock, so
// that "15 minutes before 10:00" stays 09:45 across a change of clock.
int UyariFarki(const QDateTime& baslangic, const QDateTime& uyari);
// The alarm moment of the occurrence on that day (invalid without an alarm).
QDateTime TekrarUyarisi(const TekrarSerisi& seri, const QDate& gun);
// The first alarm moment later than `sonra` among the occurrences after the
// first (the Ajanda row carries the first one's alarm itself); invalid when
// none is left.
QDateTime SonrakiUyari(const TekrarSerisi& seri, const QDateTime& sonra);

// An alarm of an occurrence or a birthday that falls due.
struct DolanUyari {
    QString ajid;  // the series' key; empty for a birthday
    QDate gun;     // the occurrence's day, or the birthday
    QDateTime an;  // when it falls due
    QString aciklama;
    QTime saat;  // the occurrence's start; invalid for a birthday
};

namespace TekrarKayit {

// Whether the file has the table (an older program's file may not).
bool TabloVar(Baglanti& db);

std::optional<TekrarSerisi> Oku(Baglanti& db, const QString& ajid);
// Every series whose first occurrence starts on or before `son`.
QVector<TekrarSerisi> Seriler(Baglanti& db, const QDate& son);
// Stores the series' own row (not the Ajanda row); its next alarm is worked
// out from the clock's now.
void Yaz(Baglanti& db, TekrarSerisi seri);
void Sil(Baglanti& db, const QString& ajid);

// The rule of an appointment as iCalendar lines for an export: "RRULE:..."
// and, with exceptions, "EXDATE:..." at the series' start time, joined by
// CRLF; empty for an appointment that does not repeat.
QString IcalSatirlari(Baglanti& db, const QString& ajid);

// The alarms of occurrences that fall due in (bas, son]. Reads only the
// series whose stored next alarm (or re-armed one) is due by `son`; a series
// whose stored alarm lies before `bas` is moved on without being reported.
QVector<DolanUyari> DolanUyarilar(Baglanti& db, const QDateTime& bas, const QDateTime& son);
// The alarm at `an` has been shown and dismissed: the next one is stored.
void UyariGosterildi(Baglanti& db, const QString& ajid, const QDateTime& an);
// "Yeniden Uyar": that occurrence alarms again at `yeni`; the series' other
// alarms are left as they are.
void UyariErtele(Baglanti& db, const QString& ajid, const QDateTime& yeni);

}  // namespace TekrarKayit
