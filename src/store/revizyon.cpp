#include "revizyon.h"

#include <sqlite3.h>

#include <QString>

#include "baglanti.h"
#include "dbhatasi.h"
#include "siraanahtari.h"

namespace Revizyon {

namespace {

// Revision steps. Each runs inside the transaction Uygula() opens and raises
// DbHatasi through Baglanti::Calistir when a statement fails.

// The address list reads in Turkish order through a stored key and its index.
void adresSiraAnahtari(Baglanti& db) {
    SiraAnahtari::Kur(db);
}

// The cash book's sums per day, kept by triggers in the same transaction as
// every change of a movement (whoever writes it), so that a day's carried
// balance adds up days instead of movements. Adet drops a day the moment its
// last movement goes, so no rounding remainder stays behind.
void kasaGunToplamlari(Baglanti& db) {
    db.Calistir(
        QStringLiteral("Create Table If Not Exists Kasagun (Tarih DATETIME Primary Key, "
                       "Giren REAL Not Null Default 0, Cikan REAL Not Null Default 0, "
                       "Adet INTEGER Not Null Default 0)"));
    db.Calistir(QStringLiteral("Delete From Kasagun"));
    db.Calistir(QStringLiteral(
        "Insert Into Kasagun (Tarih, Giren, Cikan, Adet) Select Tarih, total(Giren), "
        "total(Cikan), count(*) From Kasahar Where Tarih Is Not Null Group By Tarih"));
    const QString ekle = QStringLiteral(
        "Insert Into Kasagun (Tarih, Giren, Cikan, Adet) Select new.Tarih, "
        "ifnull(new.Giren, 0), ifnull(new.Cikan, 0), 1 Where new.Tarih Is Not Null "
        "On Conflict (Tarih) Do Update Set Giren = Giren + excluded.Giren, "
        "Cikan = Cikan + excluded.Cikan, Adet = Adet + 1;");
    const QString cikar = QStringLiteral(
        "Update Kasagun Set Giren = Giren - ifnull(old.Giren, 0), "
        "Cikan = Cikan - ifnull(old.Cikan, 0), Adet = Adet - 1 Where Tarih = old.Tarih; "
        "Delete From Kasagun Where Tarih = old.Tarih And Adet <= 0;");
    db.Calistir(QStringLiteral("Create Trigger If Not Exists Kasahar_Gun_Ekle After Insert On "
                               "Kasahar Begin %1 End")
                    .arg(ekle));
    db.Calistir(QStringLiteral("Create Trigger If Not Exists Kasahar_Gun_Sil After Delete On "
                               "Kasahar Begin %1 End")
                    .arg(cikar));
    db.Calistir(QStringLiteral("Create Trigger If Not Exists Kasahar_Gun_Degis After Update Of "
                               "Tarih, Giren, Cikan On Kasahar Begin %1 %2 End")
                    .arg(cikar, ekle));
}

// "Tüm Kayıtlar" reads the appointments in the order of this index.
void ajandaListeIndeksi(Baglanti& db) {
    db.Calistir(QStringLiteral(
        "Create Index If Not Exists Ajanda_Liste On Ajanda (Bastar, Bassaat, Sirano)"));
}

}  // namespace

const std::vector<Adim>& Adimlar() {
    static const std::vector<Adim> adimlar = {
        {3, "adres sıralama anahtarı", &adresSiraAnahtari},
        {4, "kasa gün toplamları", &kasaGunToplamlari},
        {5, "ajanda liste dizini", &ajandaListeIndeksi},
    };
    return adimlar;
}

int EnSon() {
    return Adimlar().empty() ? 0 : Adimlar().back().numara;
}

int Okunan(Baglanti& db) {
    if (!db.Connected()) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    sqlite3_stmt* st = nullptr;
    int surum = 0;
    if (sqlite3_prepare_v2(db.handle(), "PRAGMA user_version", -1, &st, nullptr) == SQLITE_OK &&
        sqlite3_step(st) == SQLITE_ROW)
        surum = sqlite3_column_int(st, 0);
    const bool tamam = st != nullptr;
    sqlite3_finalize(st);
    if (!tamam) throw DbHatasi(QString::fromUtf8(sqlite3_errmsg(db.handle())));
    return surum;
}

void Uygula(Baglanti& db) {
    const int okunan = Okunan(db);
    if (okunan >= EnSon()) return;
    db.Calistir(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const Adim& adim : Adimlar()) {
            if (adim.numara <= okunan) continue;
            try {
                adim.uygula(db);
            } catch (const DbHatasi& hata) {
                throw DbHatasi(
                    QStringLiteral("%1: %2").arg(QString::fromUtf8(adim.aciklama), hata.mesaj()));
            }
        }
        db.Calistir(QStringLiteral("PRAGMA user_version = %1").arg(EnSon()));
        db.Calistir(QStringLiteral("COMMIT"));
    } catch (...) {
        Sessizce([&] { db.Calistir(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

}  // namespace Revizyon
