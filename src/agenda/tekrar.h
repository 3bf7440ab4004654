#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVector>
#include <optional>

// A repeating appointment's rule as the entry window offers it, kept in the
// file as an iCalendar RRULE value ("FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;
// UNTIL=20270331T235959"). libical reads, writes and expands the rule; this
// struct is only the part of RFC 5545 the window can show and edit.
struct TekrarKurali {
    enum Siklik { Yok, Gunluk, Haftalik, Aylik, Yillik };
    enum AyTuru { AyinGunu, AyinHaftaGunu };
    enum Bitis { Suresiz, TariheKadar, KezSayisi };

    Siklik siklik = Yok;
    int aralik = 1;           // every N days, weeks, months or years
    QList<int> haftaGunleri;  // weekly: 1 Monday ... 7 Sunday, in order
    AyTuru ayTuru = AyinGunu;
    int ayGunu = 1;    // monthly and yearly by day: 1 to 31
    int ay = 1;        // yearly: the month
    int sira = 1;      // monthly by weekday: 1 to 4, or -1 for the last
    int siraGunu = 1;  // monthly by weekday: 1 Monday ... 7 Sunday
    Bitis bitis = Suresiz;
    QDate sonGun;  // TariheKadar: the last day an occurrence may fall on
    int adet = 0;  // KezSayisi: how many occurrences in all
};
bool operator==(const TekrarKurali& a, const TekrarKurali& b);
inline bool operator!=(const TekrarKurali& a, const TekrarKurali& b) {
    return !(a == b);
}

// The rule the window starts from when a kind is picked for an appointment
// starting on that day: weekly on its weekday, monthly on its day of the
// month, yearly on its day and month; no end.
TekrarKurali VarsayilanKural(TekrarKurali::Siklik siklik, const QDate& baslangic);

// The n-th weekday of its month that the day is: 1 to 4, or -1 when it lies
// in the month's last seven days ("the last Friday"), which wins over 5.
int AydakiSirasi(const QDate& gun);

// The RRULE value of a rule (empty for Yok), written by libical.
QString RRuleMetni(const TekrarKurali& kural);
// Reads an RRULE value with libical. Nothing when it is not a rule or uses
// parts the window cannot show (hourly rules, BYSETPOS, several months ...).
std::optional<TekrarKurali> RRuleOku(const QString& rrule);

// The rule as a short Turkish sentence: "Her 2 haftada bir Pazartesi ve
// Çarşamba, 31.03.2027'ye kadar".
QString TekrarCumlesi(const TekrarKurali& kural);
// The sentence for a stored RRULE value; the value itself when it cannot be read.
QString TekrarCumlesi(const QString& rrule);

// The days on which the series starting at `ilk` (its first occurrence, a
// wall-clock time) has an occurrence within [bas, son], exceptions left out,
// as libical expands the rule. Only the requested days are walked, so a rule
// without an end costs what is asked for. An unreadable rule gives none.
QVector<QDate> TekrarGunleri(const QString& rrule, const QDateTime& ilk,
                             const QList<QDate>& istisnalar, const QDate& bas, const QDate& son);

// The first day after `sonra` with an occurrence, exceptions left out;
// invalid when the series has ended.
QDate SonrakiTekrarGunu(const QString& rrule, const QDateTime& ilk, const QList<QDate>& istisnalar,
                        const QDate& sonra);

// The rule once the series is moved from one day to another (a drag of the
// whole series or of "this and later"): weekly days shift by as many days,
// monthly and yearly rules take the new day.
TekrarKurali KuraliTasi(TekrarKurali kural, const QDate& eski, const QDate& yeni);

// Ends the rule so that its last occurrence falls before `gun` ("this and later"
// changed or deleted): an UNTIL of the day before, in place of any count or
// earlier end that lies later.
QString KuraliBitir(const QString& rrule, const QDateTime& ilk, const QDate& gun);

// The exception days as stored ("20270105,20270112") and back.
QString IstisnaMetni(const QList<QDate>& gunler);
QList<QDate> IstisnalariOku(const QString& metin);
