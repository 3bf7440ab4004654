#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "logo.h"
#include "metintablosu.h"

class Sorgu;

// Reading the current-account cards of the linked accounting program: the
// viewer's whole load, without a window, so that it can be run and checked
// on its own.
namespace Cariler {

// Params.Ticprogram: which program the cards come from.
enum Tur { BaglantiYok = 0, Zafo = 1, LogoErp = 2 };

// The link values of Params as the viewer reads them each time it loads.
struct Baglanti {
    int ticprogram = 0;
    QString ticserver, ticveritab, ticuser, ticpass, ticsirket, ticdonem;
};

// A load's outcome: the cards (columns under their result names), or the
// warning to show; an empty warning with no rows is a plain empty list.
struct Sonuc {
    MetinTablosu tablo;
    QString uyari;
};

// The thirteen columns of the company file's card table, and the names the
// list knows them by.
const QStringList& ZafoSutunlari();
const QStringList& ZafoSonucAdlari();

// Reads the link values through the data module's statement component and
// fills the list from the linked program. A Params table that cannot be
// queried at all raises DbHatasi for the application's error display.
Sonuc CarileriYukle(Sorgu& q);
// The two halves of it: the link values from our own file (nothing when the
// file is too old to hold them; raises DbHatasi like CarileriYukle), and the
// load from the linked program, which needs nothing of the data module and
// may run on a thread of its own.
std::optional<Baglanti> BaglantiOku(Sorgu& q);
Sonuc Yukle(const std::optional<Baglanti>& baglanti);

// The company file (kind 1): every card, ordered by title in Turkish order.
Sonuc JetCarileriAc(const QString& dosya);
// The ERP (kind 2): active cards that are not of type 22, in the server's title order.
Sonuc LogoCarileriAc(const Logo::Bilgiler& bilgi, const QString& firma);

// What a card gives a new contact of the address book.
struct KartAdresi {
    QString unvan, yetkili, carikod;
    QString adres1, adres2, adres3, sehir;
    QString telefon1, telefon2, faks;
};

// Adds the card to the address book as a new contact, through the address
// book's own writer: the title as the company, the authorised person as first
// name and surname (the last word), the address lines, city and phones, and
// the card code in the notes. Texts are cut to the columns' lengths. Returns
// the new contact's record key; a failing statement raises DbHatasi.
QString AdresDefterineEkle(Sorgu& q, const KartAdresi& kart);

}  // namespace Cariler
