#include "randevu.h"

#include <utility>

QString RandevuZamaniDenetle(const QDateTime& baslangic, QDateTime& bitis) {
    if (bitis.time().msecsSinceStartOfDay() < 1000) bitis.setTime(QTime(23, 59, 59));
    if (bitis.date() < baslangic.date())
        return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz !..");
    if (bitis.date() == baslangic.date() && bitis.time() <= baslangic.time())
        return QStringLiteral("Bitiş saati başlangıç saatinden sonra olmalıdır !..");
    return QString();
}

void TersZamaniDuzelt(QDateTime& baslangic, QDateTime& bitis) {
    QDateTime bit = bitis;
    if (RandevuZamaniDenetle(baslangic, bit).isEmpty()) return;
    if (bitis.date() < baslangic.date())
        std::swap(baslangic, bitis);
    else if (bitis.time() < baslangic.time())
        bitis = QDateTime(baslangic.date().addDays(1), bitis.time());
    else
        bitis = DuvarSaatiEkle(baslangic, 15 * 60);
    bit = bitis;
    if (RandevuZamaniDenetle(baslangic, bit).isEmpty()) return;
    bitis = DuvarSaatiEkle(baslangic, 15 * 60);
}

QDateTime DuvarSaatiEkle(const QDateTime& an, qint64 saniye) {
    constexpr qint64 gunSaniye = 24 * 3600;
    const qint64 toplam = an.time().msecsSinceStartOfDay() / 1000 + saniye;
    qint64 gun = toplam / gunSaniye;
    qint64 kalan = toplam % gunSaniye;
    if (kalan < 0) {
        kalan += gunSaniye;
        --gun;
    }
    return QDateTime(an.date().addDays(gun), QTime(0, 0).addSecs(static_cast<int>(kalan)));
}

qint64 DuvarSaatiFarki(const QDateTime& bas, const QDateTime& bit) {
    return bas.date().daysTo(bit.date()) * 24 * 3600 +
           (bit.time().msecsSinceStartOfDay() - bas.time().msecsSinceStartOfDay()) / 1000;
}

QTime SaatOku(const QString& metin) {
    const QString s = metin.trimmed();
    // A full "yyyy-MM-dd HH:mm:ss" keeps its time part.
    const QString saatKismi = s.size() > 10 && s.at(4) == QLatin1Char('-') ? s.mid(11) : s;
    for (const char* bicim : {"H:mm:ss", "H:mm"}) {
        const QTime t = QTime::fromString(saatKismi, QLatin1String(bicim));
        if (t.isValid()) return t;
    }
    return QTime(0, 0);
}
