#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include "yedekkurali.h"
#include "yedekleme.h"

class Sorgu;

// What the program's file keeps about backups: the automatic-backup settings
// (table Yedekayar, one row) and one row of Yedekler per backup taken.
namespace YedekKayit {

struct Ayarlar {
    bool otomatik = true;
    int saat = 12;
    int saklanan = 14;
    QString klasor;  // empty: the default folder
    QDate sonDeneme;
    QString sonHata;  // the last automatic backup's failure; empty after a success
};

// Raises DbHatasi.
Ayarlar Oku(Sorgu& q);
void Kaydet(Sorgu& q, const Ayarlar& a);
// Records the day's automatic attempt and its failure (empty: it succeeded).
void DenemeKaydet(Sorgu& q, const QDate& gun, const QString& hata);
// One row of Yedekler for an archive written.
void YedekEkle(Sorgu& q, const QDateTime& an, const Yedekleme::Sonuc& sonuc, bool otomatik);

// "Yedekler" in the data folder.
QString VarsayilanKlasor(const QString& veritabaniYolu);
QString Klasor(const Ayarlar& a, const QString& veritabaniYolu);

YedekKurali::OtomatikAyar OtomatikAyari(const Ayarlar& a);

// One line of the backup window's list.
struct Satir {
    QDateTime tarih;
    QString yol;
    qint64 boyut = -1;     // -1: unknown
    int dosyaSayisi = -1;  // -1: unknown
    bool otomatik = false;
    bool dosyaVar = false;  // the archive is still where it was written
};
// The backups recorded in Yedekler together with the archives of ours found in
// the folder (a new or restored file may not know them), newest first.
QList<Satir> Liste(Sorgu& q, const QString& klasor);
// The same in two steps: the rows of Yedekler (the file only), then the folder
// joined to them. The second touches nothing but the folder, so it may run on
// a worker while a share is slow to answer.
QList<Satir> Kayitlar(Sorgu& q);
QList<Satir> KlasorleBirlestir(QList<Satir> liste, const QString& klasor);

}  // namespace YedekKayit
