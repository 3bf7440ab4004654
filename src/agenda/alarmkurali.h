#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// A minute of the wall clock: a day and the minute of that day (0 to 1439).
// Alarms are stored this way, and the catch-up of the alarm check counts in
// it, so a day whose midnight is skipped or whose hour repeats is still a
// plain run of minutes, never local midnights plus seconds.
struct DuvarDakikasi {
    QDate gun;
    int dakika = 0;

    static DuvarDakikasi Simdi();  // from the program's clock
    static DuvarDakikasi Nden(const QDateTime& an);
    static DuvarDakikasi Saatten(const QDate& gun, int saat, int dakika);
    // "yyyy-MM-dd HH:mm", as kept in the file; invalid text gives an invalid value.
    static DuvarDakikasi Oku(const QString& metin);
    QString Metin() const;
    // "12.12.2026 13:13", as the user reads it.
    QString Gorunen() const;

    bool gecerli() const { return gun.isValid(); }
    int saat() const { return dakika / 60; }
    int dakikaKismi() const { return dakika % 60; }
    DuvarDakikasi Ekle(int dakikaSayisi) const;
    // Minutes from o to this (negative when o is later).
    qint64 Fark(const DuvarDakikasi& o) const;

    bool operator<(const DuvarDakikasi& o) const {
        return gun != o.gun ? gun < o.gun : dakika < o.dakika;
    }
    bool operator==(const DuvarDakikasi& o) const { return gun == o.gun && dakika == o.dakika; }
    bool operator<=(const DuvarDakikasi& o) const { return !(o < *this); }
};

namespace AlarmKurali {

// Milliseconds from the given moment to just past the next turn of the minute.
int SonrakiDakikaya(const QDateTime& an);

// The minute after which the check looks for due alarms. kayitli: where the
// last check got to (invalid for a file never checked: start from now, that
// is this minute and the one before, so the
// old armed alarms of an imported file do not all come up at once). A clock
// put back by more than the repeated hour of daylight saving starts again
// from now as well, or every alarm until the old time would be held back.
DuvarDakikasi Baslangic(const DuvarDakikasi& kayitli, const DuvarDakikasi& simdi);

// Due more than a minute ago: shown as a missed alarm.
bool Kacirildi(const DuvarDakikasi& alarm, const DuvarDakikasi& simdi);

// A new alarm set for this minute or earlier would never come up (the check
// has passed it): it becomes the next minute.
DuvarDakikasi YeniAlarm(const DuvarDakikasi& istenen, const DuvarDakikasi& simdi);

// More missed alarms than this at once come as one list, not window by window.
constexpr int kListeSiniri = 5;

}  // namespace AlarmKurali
