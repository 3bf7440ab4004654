/*
 * Reads the single Params row into a map keyed by lower-cased column name, and answers typed reads
 * through Sorgu's converters. Every typed getter goes through deger, so one lookup and one error
 * text serve them all.
 */
#include "paramssatiri.h"

#include "baglanti.h"
#include "dbhatasi.h"
#include "sorgu.h"

QVariant ParamsSatiri::deger(const QString& sutun) const {
    const auto it = degerler_.constFind(sutun.toLower());
    if (it == degerler_.cend()) throw DbHatasi(QStringLiteral("Alan bulunamadı: %1").arg(sutun));
    return *it;
}

qint64 ParamsSatiri::sayi(const QString& sutun) const {
    return Sorgu::sayiOku(deger(sutun));
}

QString ParamsSatiri::metin(const QString& sutun) const {
    return Sorgu::metinOku(deger(sutun));
}

QDate ParamsSatiri::gun(const QString& sutun) const {
    return Sorgu::gunOku(deger(sutun));
}

ParamsSatiri ParamsOku(Sorgu& q) {
    q.baglanti().AcmayaCalis();
    q.Close();
    q.setSql(QStringLiteral("Select Params.* From Params"));
    q.Open();
    ParamsSatiri satir;
    // Every column, also those of a later version than this reader knows.
    for (const QString& ad : q.fieldNames()) {
        const QString anahtar = ad.toLower();
        // When two field names differ only in case, the first one in field order is kept.
        if (!satir.degerler_.contains(anahtar)) satir.degerler_.insert(anahtar, q.value(ad));
    }
    q.Close();
    return satir;
}
