/*
 * Checks and reshapes an appointment's start and end, and does the day view's clock arithmetic and
 * time parsing. TersZamaniDuzelt runs the RandevuZamaniDenetle check before and after reshaping a
 * refused span, with DuvarSaatiEkle for its quarter-hour fallback; the arithmetic counts whole
 * seconds on a 24-hour day.
 */
#include "randevu.h"

#include <utility>

QString RandevuZamaniDenetle(const QDateTime& baslangic, QDateTime& bitis) {
    // Changes the caller's end in place: 00:00:00, to the millisecond, becomes 23:59:59 of the
    // same day, so an end typed as midnight is accepted.
    if (bitis.time().msecsSinceStartOfDay() < 1000) bitis.setTime(QTime(23, 59, 59));
    if (bitis.date() < baslangic.date())
        return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz !..");
    if (bitis.date() == baslangic.date() && bitis.time() <= baslangic.time())
        return QStringLiteral("Bitiş saati başlangıç saatinden sonra olmalıdır !..");
    return QString();
}

void TersZamaniDuzelt(QDateTime& baslangic, QDateTime& bitis) {
    // Checked on a copy so that an accepted span keeps its midnight end instead of the 23:59:59
    // the check writes.
    QDateTime bit = bitis;
    if (RandevuZamaniDenetle(baslangic, bit).isEmpty()) return;
    // An end on a later day always passes the check, so the later branches deal with the start's
    // own day: 10:00 to 09:00 becomes 09:00 the next day, and an equal time gets a quarter hour.
    if (bitis.date() < baslangic.date())
        std::swap(baslangic, bitis);
    else if (bitis.time() < baslangic.time())
        bitis = QDateTime(baslangic.date().addDays(1), bitis.time());
    else
        bitis = DuvarSaatiEkle(baslangic, 15 * 60);
    // If the reshaped span is still refused, the end falls back to a quarter hour after the start.
    bit = bitis;
    if (RandevuZamaniDenetle(baslangic, bit).isEmpty()) return;
    bitis = DuvarSaatiEkle(baslangic, 15 * 60);
}

QDateTime DuvarSaatiEkle(const QDateTime& an, qint64 saniye) {
    constexpr qint64 gunSaniye = 24 * 3600;
    // Whole seconds of the day plus the offset: 23:50 plus 900 gives 86700, which is one day and
    // 300 seconds, so 00:05 on the next date.
    const qint64 toplam = an.time().msecsSinceStartOfDay() / 1000 + saniye;
    qint64 gun = toplam / gunSaniye;
    qint64 kalan = toplam % gunSaniye;
    // C++ division truncates toward zero, so this makes it floor division: 00:10 minus 3600 gives
    // -3000, which becomes day -1 and 83400 seconds, so 23:10 the day before.
    if (kalan < 0) {
        kalan += gunSaniye;
        --gun;
    }
    return QDateTime(an.date().addDays(gun), QTime(0, 0).addSecs(static_cast<int>(kalan)));
}

qint64 DuvarSaatiFarki(const QDateTime& bas, const QDateTime& bit) {
    // Calendar days times 86400 plus the time-of-day difference in whole seconds: 23:00 to 01:00
    // the next day is 86400 - 79200 = 7200.
    return bas.date().daysTo(bit.date()) * 24 * 3600 +
           (bit.time().msecsSinceStartOfDay() - bas.time().msecsSinceStartOfDay()) / 1000;
}

QTime SaatOku(const QString& metin) {
    const QString s = metin.trimmed();
    // A full "yyyy-MM-dd HH:mm:ss" keeps its time part.
    const QString saatKismi = s.size() > 10 && s.at(4) == QLatin1Char('-') ? s.mid(11) : s;
    // The stored "HH:mm:ss" and "HH:mm" are read digit by digit: a day view
    // reads two of them for every appointment it shows, and the format parser
    // costs many times more. Anything else goes to the parser.
    const qsizetype n = saatKismi.size();
    // Two digits at i and i+1 as a number, or -1 if either is not an ASCII digit; the callers pass
    // only indices inside the length already checked.
    const auto iki = [&](qsizetype i) {
        const char16_t a = saatKismi.at(i).unicode(), b = saatKismi.at(i + 1).unicode();
        return a >= u'0' && a <= u'9' && b >= u'0' && b <= u'9' ? (a - u'0') * 10 + (b - u'0') : -1;
    };
    // Only the exact shapes HH:mm (length 5) and HH:mm:ss (length 8), with colons at 2 and 5, take
    // this path; a one-digit hour like 9:05 goes to the parser.
    if ((n == 5 || (n == 8 && saatKismi.at(5) == QLatin1Char(':'))) &&
        saatKismi.at(2) == QLatin1Char(':')) {
        const int saat = iki(0), dakika = iki(3), saniye = n == 8 ? iki(6) : 0;
        if (saat >= 0 && dakika >= 0 && saniye >= 0) {
            const QTime t(saat, dakika, saniye);
            // Digits that make no valid time, such as 25:00, read as 00:00 here and never reach
            // the parser.
            return t.isValid() ? t : QTime(0, 0);
        }
    }
    // H:mm:ss is tried before H:mm; text neither format accepts reads as 00:00:00.
    for (const char* bicim : {"H:mm:ss", "H:mm"}) {
        const QTime t = QTime::fromString(saatKismi, QLatin1String(bicim));
        if (t.isValid()) return t;
    }
    return QTime(0, 0);
}
