#pragma once

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// The rules around the archives: their names, which of them the program made
// itself, how many automatic ones are kept, and when the day's automatic
// backup is due.
namespace YedekKurali {

// "Kovimaro-2026-12-12-1405.tar.gz"; an automatic one ends in "-oto.tar.gz".
// A name already taken in the folder gets "-2", "-3" ... before the ending.
QString YeniArsivYolu(const QString& klasor, const QDateTime& an, bool otomatik);

struct Arsiv {
    QString yol;
    QDateTime tarih;  // from the name
    int sira = 1;     // the "-2" of a second archive in the same minute
    bool otomatik = false;
};
// The archives of ours in the folder (by their names), newest first.
QList<Arsiv> Arsivler(const QString& klasor);
// The archive a file name stands for; an invalid date when it is not one of ours.
Arsiv AdiCoz(const QString& dosyaAdi);

// Deletes the oldest automatic archives until `saklanan` of them are left;
// every other file of the folder stays. Returns the files deleted.
QStringList Dondur(const QString& klasor, int saklanan);

struct OtomatikAyar {
    bool acik = true;
    int saat = 12;    // the hour of the day after which the backup is due
    QDate sonDeneme;  // the day of the last automatic attempt
};
// Due once a day, at the first check after the set hour. Compares wall-clock
// times of the day, so a skipped or repeated hour (daylight saving) moves
// nothing; a clock set back to an earlier day does not block the next backup.
bool OtomatikZamaniMi(const OtomatikAyar& ayar, const QDateTime& simdi);

// "1,5 MB": a size as the windows and the summary line show it.
QString BoyutMetni(qint64 bayt);

}  // namespace YedekKurali
