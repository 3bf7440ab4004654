#pragma once

#include <QDate>
#include <QString>
#include <atomic>
#include <vector>

class Baglanti;

// The search across the modules: contacts, notes, appointments and cash
// movements whose text holds the search, folded the Turkish way.
namespace GenelArama {

enum class Modul { Fihrist, Notlar, Ajanda, Kasa };
// "Fihrist", "Notlar", "Ajanda", "Kasa".
QString ModulAdi(Modul m);

struct Sonuc {
    Modul modul = Modul::Fihrist;
    qint64 sirano = 0;
    QString anahtar;  // an appointment's Ajid
    QString baslik;   // what the row is called: a name, a note's title, a description
    QString ayrinti;  // date, company, amount ...
    QDate tarih;
};

// At most sinir rows of each module, grouped by module in the order above,
// each group in its list's order. An empty search finds nothing. The search
// text goes into the statements as a parameter only. Each module's statement
// reads its whole table: when iptal turns true the search stops where it is,
// inside a statement too, and raises DbHatasi (a search the user has typed
// past is not read to its end). Raises DbHatasi on a failing statement.
std::vector<Sonuc> Ara(Baglanti& db, const QString& aranan, bool harfsiz, int sinir = 50,
                       const std::atomic<bool>* iptal = nullptr);

}  // namespace GenelArama
