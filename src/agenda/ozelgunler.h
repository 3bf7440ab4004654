#pragma once

#include <QDate>
#include <QString>
#include <QVector>

#include "ayarlar.h"
#include "tekrarkayit.h"

class Baglanti;

// Birthdays and special days, derived from the address book every time they
// are asked for (never stored as appointments), so a changed date is right
// at once.
struct Kisi {
    QString ad;  // name and surname, or the company when both are empty
    QDate dogumTarihi;
    QDate ozelTarih;
};

struct OzelGun {
    QString ad;
    QDate gun;              // the day it falls on in the year asked for
    int yas = -1;           // the age reached that day; -1 when the year is not known
    bool dogumGunu = true;  // false: the contact's special day
};

// The day a yearly date falls on in a year: 29 February falls on 28 February
// in a year without one.
QDate YildonumuGunu(const QDate& tarih, int yil);

// Every birthday and special day within [bas, son] (a span of at most a few
// years), in order of day and then name.
QVector<OzelGun> OzelGunleriBul(const QVector<Kisi>& kisiler, const QDate& bas, const QDate& son);

// "🎂 Çağrı Öztürk — 34 yaşında", "🎂 Çağrı Öztürk", "⭐ Çağrı Öztürk — Özel gün".
QString OzelGunMetni(const OzelGun& gun);

// The reminders due in (bas, son]: on the day at the chosen time and, when
// asked for, that many days before. Nothing when the reminder is off.
QVector<DolanUyari> DogumGunuUyarilari(const QVector<Kisi>& kisiler,
                                       const Ayarlar::DogumGunuHatirlatma& ayar,
                                       const QDateTime& bas, const QDateTime& son);

// Whether the reminder's time of day falls in (bas, son] on some day: only
// then can a reminder be due, so the address book is read only then.
bool HatirlatmaVakti(const Ayarlar::DogumGunuHatirlatma& ayar, const QDateTime& bas,
                     const QDateTime& son);

namespace OzelGunKayit {
// The contacts that have a birth date or a special day.
QVector<Kisi> Kisiler(Baglanti& db);
// Those of them whose birthday or special day may fall on a day of [bas, son]
// (a few more, never fewer): found by month and day through their indexes,
// so the cost follows the days shown, not the address book.
QVector<Kisi> Kisiler(Baglanti& db, const QDate& bas, const QDate& son);
}  // namespace OzelGunKayit

// The hook for the minute alarm check: every alarm of a repeating
// appointment's later occurrences and every birthday reminder due in
// (bas, son], in order of their moment. The check shows each through the
// alarm path and then calls TekrarKayit::UyariGosterildi (or UyariErtele for
// "Yeniden Uyar") for those with an Ajid. Raises DbHatasi.
QVector<DolanUyari> SeriVeDogumGunuUyarilari(Baglanti& db, const QDateTime& bas,
                                             const QDateTime& son);
