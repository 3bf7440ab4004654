#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "kartvizit.h"

class Baglanti;

// One row of Adresler as files and the server see it.
struct FihristKaydi {
    QString keyvalue;
    QString ad, soyad, sirket, adres1, adres2, adres3, semt, sehir;
    QString telefon1, telefon2, faks, gsm, eposta, notlar, web;
    QDate dogumtarihi;  // invalid: none
    QDate ozeltarih;

    QString Ozet() const;
    bool operator==(const FihristKaydi& o) const {
        return keyvalue == o.keyvalue && Ozet() == o.Ozet();
    }
};

// The text columns of Adresler in table order, with the caption a list shows
// and the column's width.
struct FihristSutunu {
    const char* sutun;
    const char* baslik;
    int genislik;
    QString FihristKaydi::*alan;
};
const std::vector<FihristSutunu>& FihristSutunlari();

namespace FihristKayitlari {

// Every contact, in the address list's order.
std::vector<FihristKaydi> Hepsi(Baglanti& db);
std::optional<FihristKaydi> Bul(Baglanti& db, const QString& keyvalue);
enum class Yazim { Eklendi, Degisti, Ayni };
// Inserts the row of a new key, updates the row of a known one. Raises DbHatasi.
Yazim Yaz(Baglanti& db, const FihristKaydi& kayit);
bool Sil(Baglanti& db, const QString& keyvalue);

// The contact as a vCard of the given version ("3.0" or "4.0") with the UID given.
Kartvizit::Kart Karta(const FihristKaydi& kayit, const QString& uid, const QString& surum);
// A vCard as a contact: what the row has no place for, or had to cut, goes
// to notlar, one line each. keyvalue stays empty.
FihristKaydi Karttan(const Kartvizit::Kart& kart, QStringList& notlar);

}  // namespace FihristKayitlari
