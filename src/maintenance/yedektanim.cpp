#include "yedektanim.h"

#include "baglanti.h"
#include "paramssatiri.h"
#include "sorgu.h"

namespace YedekTanim {

Parametreler ParametreleriOku(Sorgu& q) {
    const ParamsSatiri satir = ParamsOku(q);
    Parametreler p;
    p.musterikod = satir.metin(QStringLiteral("musterikod"));
    p.progdizin = satir.metin(QStringLiteral("progdizin"));
    return p;
}

QStringList DosyalariOku(Sorgu& q) {
    q.Close();
    q.setSql(QStringLiteral("Select Yedekdosyalar.* From Yedekdosyalar"));
    q.Open();
    QStringList dosyalar;
    for (; !q.Eof(); q.Next()) dosyalar << q.fieldText(QStringLiteral("Dosyaadi"));
    q.Close();
    return dosyalar;
}

namespace {

void kaydet(Sorgu& q, Sorgu& q2, const QString& musterikod, const QString& progdizin,
            const QStringList& dosyalar) {
    q.Close();
    q.setSql(QStringLiteral("Update Params Set Musterikod=:Musterikod, Progdizin=:Progdizin"));
    q.paramText(QStringLiteral("Musterikod"), musterikod);
    q.paramText(QStringLiteral("Progdizin"), progdizin);
    q.Execute();

    // The column compares without regard to case; file paths must not, or a
    // path differing from a stored one only in case would be taken for it and
    // then deleted with it.
    q.Close();
    q.setSql(QStringLiteral(
        "Select Yedekdosyalar.* From Yedekdosyalar Where Dosyaadi=:Dosyaadi Collate Binary"));
    q2.Close();
    q2.setSql(QStringLiteral("Insert Into Yedekdosyalar (Dosyaadi) Values (:Dosyaadi)"));
    for (const QString& dosya : dosyalar) {
        q.Close();
        q.paramText(QStringLiteral("Dosyaadi"), dosya);
        q.Open();
        if (q.RecordCount() == 0) {
            q2.paramText(QStringLiteral("Dosyaadi"), dosya);
            q2.Execute();
        }
    }

    q2.Close();
    q2.setSql(QStringLiteral("Delete From Yedekdosyalar Where Dosyaadi=:Dosyaadi Collate Binary"));
    q.Close();
    q.setSql(QStringLiteral("Select Yedekdosyalar.* From Yedekdosyalar"));
    q.Open();
    for (; !q.Eof(); q.Next()) {
        const QString dosya = q.fieldText(QStringLiteral("Dosyaadi"));
        if (!dosyalar.contains(dosya, Qt::CaseSensitive)) {
            q2.paramText(QStringLiteral("Dosyaadi"), dosya);
            q2.Execute();
        }
    }
    q.Close();
}

}  // namespace

void Kaydet(Sorgu& q, Sorgu& q2, const QString& musterikod, const QString& progdizin,
            const QStringList& dosyalar) {
    // All of it or nothing: a save that fails half way must not leave part of the list.
    try {
        q.baglanti().Islemde([&] { kaydet(q, q2, musterikod, progdizin, dosyalar); });
    } catch (...) {
        q.Close();
        throw;
    }
}

}  // namespace YedekTanim
