#include "sirakovasi.h"

#include "baglanti.h"
#include "revizyon.h"
#include "sorgu.h"

namespace SiraKovasi {

namespace {

// Five bytes of the address key cover about the first four letters of the
// first name: on a million contacts of everyday Turkish names the largest
// bucket is a common first name's share, and the buckets number a few
// thousand at most. Seven characters of a start date are its month. A note's
// Sirano goes by 1,024.
const Tanim kTanimlar[] = {
    {"Adresler", "Siraanahtari", 5},
    {"Ajanda", "Bastar", 7},
    {"Notlar", "Sirano", 0},
};

constexpr int kSayiBiti = 10;

}  // namespace

const Tanim* Bul(const QString& tablo) {
    for (const Tanim& t : kTanimlar)
        if (tablo.compare(QLatin1String(t.tablo), Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

QString Kova(const Tanim& t, const QString& deger) {
    if (t.uzunluk == 0)
        return QStringLiteral("Case When typeof(%1) = 'integer' Then %1 >> %2 Else 0 End")
            .arg(deger)
            .arg(kSayiBiti);
    return QStringLiteral(
               "Case When typeof(%1) In ('text', 'blob') Then substr(%1, 1, %2) Else 0 End")
        .arg(deger)
        .arg(t.uzunluk);
}

QString Sinirli(const Tanim& t, const QString& deger) {
    return t.uzunluk == 0 ? QStringLiteral("(typeof(%1) = 'integer')").arg(deger)
                          : QStringLiteral("(typeof(%1) In ('text', 'blob'))").arg(deger);
}

QString Alt(const Tanim& t, const QString& kova) {
    return t.uzunluk == 0 ? QStringLiteral("(%1 << %2)").arg(kova).arg(kSayiBiti) : kova;
}

void Kur(Baglanti& db) {
    // Kova has no type: a bucket keeps the type of its values, and so their
    // order. An ordinary table with a rowid, like every other of the file, so
    // that whatever reads a table in rowid order reads this one too.
    db.Calistir(
        QStringLiteral("Create Table If Not Exists Kovasayisi (Tablo TEXT Not Null, Kova Not "
                       "Null, Adet INTEGER Not Null, Primary Key (Tablo, Kova))"));
    db.Calistir(QStringLiteral("Delete From Kovasayisi"));
    for (const Tanim& t : kTanimlar) {
        const QString tablo = QLatin1String(t.tablo), sutun = QLatin1String(t.sutun);
        if (!Revizyon::TabloVar(db, tablo)) continue;
        // Names and expressions are the program's own, never a user's value.
        db.Calistir(QStringLiteral("Insert Into Kovasayisi (Tablo, Kova, Adet) Select '%1', %2, "
                                   "count(*) From %1 Group By 2")
                        .arg(tablo, Kova(t, sutun)));
        // Adding and taking away commute, whatever order the file's triggers
        // fire in; a bucket that reaches zero is dropped.
        const auto degis = [&](const QString& satir, int fark) {
            const QString kova = Kova(t, satir + QLatin1Char('.') + sutun);
            return QStringLiteral(
                       "Insert Into Kovasayisi (Tablo, Kova, Adet) Values ('%1', %2, %3) On "
                       "Conflict (Tablo, Kova) Do Update Set Adet = Adet + %3; Delete From "
                       "Kovasayisi Where Tablo = '%1' And Kova = %2 And Adet = 0;")
                .arg(tablo, kova)
                .arg(fark);
        };
        const QString ekle = degis(QStringLiteral("new"), 1);
        const QString cikar = degis(QStringLiteral("old"), -1);
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Kova_Ekle After Insert On %1 "
                                   "Begin %2 End")
                        .arg(tablo, ekle));
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Kova_Sil After Delete On %1 "
                                   "Begin %2 End")
                        .arg(tablo, cikar));
        db.Calistir(QStringLiteral("Create Trigger If Not Exists %1_Kova_Degis After Update Of %2 "
                                   "On %1 When %3 Is Not %4 Begin %5 %6 End")
                        .arg(tablo, sutun, Kova(t, QStringLiteral("old.") + sutun),
                             Kova(t, QStringLiteral("new.") + sutun), cikar, ekle));
    }
}

}  // namespace SiraKovasi
