#include "siraanahtari.h"

#include <unicode/ucol.h>

#include <QString>
#include <memory>

#include "baglanti.h"
#include "dbhatasi.h"
#include "revizyon.h"
#include "sorgu.h"

namespace SiraAnahtari {

namespace {

// Bumped when the way parts are joined into one key changes.
constexpr int kBicim = 1;

struct Kapatici {
    void operator()(UCollator* c) const { ucol_close(c); }
};

// The same collation as Turkce::Harmanlayici(): Turkish rules, case ignored
// (secondary strength), punctuation counted, no numeric mode.
UCollator* harmanlayici() {
    static const std::unique_ptr<UCollator, Kapatici> c = [] {
        UErrorCode durum = U_ZERO_ERROR;
        std::unique_ptr<UCollator, Kapatici> k(ucol_open("tr_TR", &durum));
        if (U_FAILURE(durum) || !k) throw DbHatasi(QStringLiteral("Türkçe sıralama kurulamadı."));
        ucol_setAttribute(k.get(), UCOL_NORMALIZATION_MODE, UCOL_ON, &durum);
        ucol_setAttribute(k.get(), UCOL_STRENGTH, UCOL_SECONDARY, &durum);
        ucol_setAttribute(k.get(), UCOL_NUMERIC_COLLATION, UCOL_OFF, &durum);
        ucol_setAttribute(k.get(), UCOL_ALTERNATE_HANDLING, UCOL_NON_IGNORABLE, &durum);
        return k;
    }();
    return c.get();
}

void anahtarEkle(QByteArray& hedef, const QString& metin) {
    // An ICU key ends in its only zero byte, so no key is a prefix of another
    // and keys joined one after another still compare field by field.
    const auto* u = reinterpret_cast<const UChar*>(metin.utf16());
    const int n = static_cast<int>(metin.size());
    const qsizetype bas = hedef.size();
    hedef.resize(bas + 64 + n * 4);
    int uz = ucol_getSortKey(harmanlayici(), u, n, reinterpret_cast<uint8_t*>(hedef.data() + bas),
                             static_cast<int32_t>(hedef.size() - bas));
    if (uz > hedef.size() - bas) {
        hedef.resize(bas + uz);
        uz = ucol_getSortKey(harmanlayici(), u, n, reinterpret_cast<uint8_t*>(hedef.data() + bas),
                             uz);
    }
    hedef.resize(bas + uz);
}

QString okunanSurum(Baglanti& db) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Select Surum From Harmanlama"));
    q.Open();
    return q.RecordCount() ? q.fieldText(QStringLiteral("Surum")) : QString();
}

// Fills every key that is NULL, in one transaction (the caller's, if one is open).
void eksikleriDoldur(Baglanti& db) {
    Sorgu oku(db);
    oku.setSql(QStringLiteral("Select Sirano, Ad, Soyad From Adresler Where Siraanahtari Is Null"));
    oku.Open();
    if (oku.RecordCount() == 0) return;
    db.Islemde([&] {
        Sorgu yaz(db);
        for (oku.First(); !oku.Eof(); oku.Next()) {
            yaz.setSql(QStringLiteral(
                "Update Adresler Set Siraanahtari = :Anahtar Where Sirano = :Sirano"));
            yaz.paramDeger(QStringLiteral("Anahtar"),
                           Anahtar({oku.fieldText(QStringLiteral("Ad")),
                                    oku.fieldText(QStringLiteral("Soyad"))}));
            yaz.paramInt(QStringLiteral("Sirano"), oku.fieldInt(QStringLiteral("Sirano")));
            yaz.Execute();
        }
    });
}

void surumYaz(Baglanti& db) {
    Sorgu q(db);
    q.setSql(QStringLiteral("Delete From Harmanlama"));
    q.Execute();
    q.setSql(QStringLiteral("Insert Into Harmanlama (Surum) Values (:Surum)"));
    q.paramText(QStringLiteral("Surum"), Surum());
    q.Execute();
}

}  // namespace

QByteArray Anahtar(const QStringList& parcalar) {
    QByteArray k;
    for (const QString& p : parcalar) anahtarEkle(k, p);
    return k;
}

QString Surum() {
    UVersionInfo v;
    ucol_getVersion(harmanlayici(), v);
    char metin[U_MAX_VERSION_STRING_LENGTH];
    u_versionToString(v, metin);
    return QStringLiteral("icu %1 / %2").arg(QLatin1String(metin)).arg(kBicim);
}

void Kur(Baglanti& db) {
    // Only what is missing: a file may hold part of this step already.
    if (!Revizyon::SutunVar(db, QStringLiteral("Adresler"), QStringLiteral("Siraanahtari")))
        db.Calistir(QStringLiteral("Alter Table Adresler Add Column Siraanahtari BLOB"));
    db.Calistir(QStringLiteral(
        "Create Index If Not Exists Adresler_Siraanahtari On Adresler (Siraanahtari, Sirano)"));
    // A row written by anyone but the list's key maker has no valid key.
    db.Calistir(QStringLiteral(
        "Create Trigger If Not Exists Adresler_Siraanahtari_Ekle After Insert On Adresler "
        "When new.Siraanahtari Is Not Null Begin "
        "Update Adresler Set Siraanahtari = Null Where Sirano = new.Sirano; End"));
    db.Calistir(QStringLiteral(
        "Create Trigger If Not Exists Adresler_Siraanahtari_Degis After Update Of Ad, Soyad "
        "On Adresler Begin "
        "Update Adresler Set Siraanahtari = Null Where Sirano = new.Sirano; End"));
    db.Calistir(QStringLiteral("Create Table If Not Exists Harmanlama (Surum TEXT)"));
    surumYaz(db);
    eksikleriDoldur(db);
}

void Tamamla(Baglanti& db) {
    if (okunanSurum(db) != Surum()) {
        db.Islemde([&] {
            db.Calistir(QStringLiteral("Update Adresler Set Siraanahtari = Null"));
            surumYaz(db);
            eksikleriDoldur(db);
        });
        return;
    }
    eksikleriDoldur(db);
}

}  // namespace SiraAnahtari
