/*
 * Connects the entry window's TekrarKurali and the stored iCalendar RRULE text through libical.
 * The helpers convert weekday numbering, parse into and print from icalrecurrencetype (oku, yaz),
 * and walk the occurrences with a libical iterator (gez). RRuleMetni and RRuleOku translate
 * between the struct and the text, and RRuleOku refuses rules the struct cannot hold.
 * TekrarGunleri, SonrakiTekrarGunu and KuraliBitir work on the stored text through oku and gez, so
 * they also expand rules RRuleOku refuses. TekrarCumlesi builds the Turkish sentence, and
 * exception days are kept as comma-separated yyyyMMdd text.
 */
#include "tekrar.h"

#include <QStringList>
#include <algorithm>
#include <memory>

#include "icalzamani.h"
#include "turkce.h"

namespace {

// The end marker libical places after the last entry of each by_* array.
constexpr short kSon = ICAL_RECURRENCE_ARRAY_MAX;

// libical numbers weekdays from Sunday (1) to Saturday (7); Qt from Monday (1)
// to Sunday (7).
int icalGunu(int qtGunu) {
    // Sunday 7 -> 1, Monday 1 -> 2, Saturday 6 -> 7.
    return qtGunu % 7 + 1;
}
int qtGunu(int icalGunu) {
    return icalGunu == 1 ? 7 : icalGunu - 1;
}

// libical's BYDAY code is the position times 8 plus the weekday, negated for positions counted
// from the month's end. For the last Friday, Qt 5 is libical 6, so -(8+6) = -14; a plain Monday in
// a weekly rule is 0*8+2 = 2.
short gunKodu(int qtGun, int sira) {
    const int kod = std::abs(sira) * 8 + icalGunu(qtGun);
    return static_cast<short>(sira < 0 ? -kod : kod);
}

// Counts the entries before the end marker, never more than boyut.
int dizininUzunlugu(const short* dizi, int boyut) {
    int n = 0;
    while (n < boyut && dizi[n] != kSon) ++n;
    return n;
}

// A parsed rule, and whether it named a frequency.
struct KuralBelgesi {
    icalrecurrencetype r;
    bool gecerli;
};

KuralBelgesi oku(const QString& rrule) {
    // Blank text gives an invalid rule without calling libical.
    if (rrule.trimmed().isEmpty()) return {icalrecurrencetype{}, false};
    // Malformed text is made a non-fatal error for this parse only; the previous state is then
    // restored and errno cleared, so later libical calls do not see the failure.
    const icalerrorstate eski = icalerror_get_error_state(ICAL_MALFORMEDDATA_ERROR);
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, ICAL_ERROR_NONFATAL);
    icalrecurrencetype r = icalrecurrencetype_from_string(rrule.trimmed().toUtf8().constData());
    icalerror_set_error_state(ICAL_MALFORMEDDATA_ERROR, eski);
    icalerror_clear_errno();
    // Text libical cannot read comes back with no frequency, and that is what marks it invalid.
    return {r, r.freq != ICAL_NO_RECURRENCE};
}

QString yaz(icalrecurrencetype& r) {
    // The caller owns the returned buffer, so it is freed here after being copied into the
    // QString.
    char* metin = icalrecurrencetype_as_string_r(&r);
    const QString sonuc = QString::fromUtf8(metin ? metin : "");
    icalmemory_free_buffer(metin);
    return sonuc;
}

// Walks the occurrences from `bas` on, handing each day to `gor` until it
// answers false or the rule ends.
template <typename F>
void gez(const QString& rrule, const QDateTime& ilk, const QDate& bas, F gor) {
    KuralBelgesi k = oku(rrule);
    if (!k.gecerli || !ilk.isValid()) return;
    // The iterator is freed with icalrecur_iterator_free on every return from the walk.
    std::unique_ptr<icalrecur_iterator, void (*)(icalrecur_iterator*)> it(
        icalrecur_iterator_new(k.r, IcalZamani(ilk)), icalrecur_iterator_free);
    if (!it) return;
    // Skipping ahead is only sound without a count: the count is counted
    // from the first occurrence.
    if (k.r.count == 0 && bas.isValid() && bas > ilk.date().addDays(1))
        icalrecur_iterator_set_start(it.get(), IcalZamani(QDateTime(bas, QTime(0, 0))));
    // Days before bas are still dropped one by one, because the iterator starts either within
    // bas's day or, when it was not moved, at the first occurrence.
    for (;;) {
        const icaltimetype t = icalrecur_iterator_next(it.get());
        // A null time is libical's sign that the rule has no more occurrences.
        if (icaltime_is_null_time(t)) return;
        // Only the date is passed on; the occurrence's time is dropped.
        const QDate gun(t.year, t.month, t.day);
        if (bas.isValid() && gun < bas) continue;
        if (!gor(gun)) return;
    }
}

QString gunAdi(int qtGun) {
    // The long weekday name from Turkce::Yerel(), in Qt numbering.
    return Turkce::Yerel().dayName(qtGun, QLocale::LongFormat);
}

// The weekday with the possessive ending: "son Cuması", "2. Pazartesisi".
QString gunAdiIyelik(int qtGun) {
    static const char* const adlar[] = {"Pazartesisi", "Salısı",      "Çarşambası", "Perşembesi",
                                        "Cuması",      "Cumartesisi", "Pazarı"};
    // Maps the Qt weekday to the array index: 1 -> 0, 7 -> 6.
    return QString::fromUtf8(adlar[(qtGun + 6) % 7]);
}

QString liste(const QStringList& parcalar) {
    // An empty list gives empty text and one item gives itself; longer lists read "A, B ve C".
    if (parcalar.size() <= 1) return parcalar.join(QString());
    return parcalar.mid(0, parcalar.size() - 1).join(QStringLiteral(", ")) +
           QStringLiteral(" ve ") + parcalar.last();
}

// The dative ending of a date as it is read aloud, by its year's last word:
// 2027 "yedi" -> 'ye, 2030 "otuz" -> 'a, 2100 "yüz" -> 'e.
QString yonelmeEki(int yil) {
    static const char* birler[] = {"", "e", "ye", "e", "e", "e", "ya", "ye", "e", "a"};
    static const char* onlar[] = {"", "a", "ye", "a", "a", "ye", "a", "e", "e", "a"};
    // The ones digit decides when it is not zero (2026 'ya); otherwise the tens digit does (2040
    // 'a); round hundreds and thousands take 'e.
    if (yil % 10) return QString::fromLatin1(birler[yil % 10]);
    if ((yil / 10) % 10) return QString::fromLatin1(onlar[(yil / 10) % 10]);
    return QStringLiteral("e");  // yüz, bin
}

}  // namespace

icaltimetype IcalZamani(const QDateTime& an, icaltimezone* bolge) {
    // Starts from libical's null time, so fields not set here keep their null values; only the
    // date and whole seconds are copied, and the zone pointer is stored as given.
    icaltimetype t = icaltime_null_time();
    t.year = an.date().year();
    t.month = an.date().month();
    t.day = an.date().day();
    t.hour = an.time().hour();
    t.minute = an.time().minute();
    t.second = an.time().second();
    t.is_date = 0;
    t.zone = bolge;
    return t;
}

bool operator==(const TekrarKurali& a, const TekrarKurali& b) {
    // Every field is compared, including those the rule's kind does not use, so two weekly rules
    // with different ayGunu are unequal.
    return a.siklik == b.siklik && a.aralik == b.aralik && a.haftaGunleri == b.haftaGunleri &&
           a.ayTuru == b.ayTuru && a.ayGunu == b.ayGunu && a.ay == b.ay && a.sira == b.sira &&
           a.siraGunu == b.siraGunu && a.bitis == b.bitis && a.sonGun == b.sonGun &&
           a.adet == b.adet;
}

int AydakiSirasi(const QDate& gun) {
    // Any day in the month's last seven counts as the last: 29 March gives 36 > 31, so -1, and 22
    // February in a 28-day month also gives -1, never 4.
    if (gun.day() + 7 > gun.daysInMonth()) return -1;
    return (gun.day() - 1) / 7 + 1;
}

TekrarKurali VarsayilanKural(TekrarKurali::Siklik siklik, const QDate& baslangic) {
    TekrarKurali k;
    k.siklik = siklik;
    // An invalid start falls back to 1 January 2000, so every field still gets a value.
    const QDate g = baslangic.isValid() ? baslangic : QDate(2000, 1, 1);
    // The fields of every kind are filled from the same day, so the window can switch kinds and
    // still have them.
    k.haftaGunleri = {g.dayOfWeek()};
    k.ayGunu = g.day();
    k.ay = g.month();
    k.sira = AydakiSirasi(g);
    k.siraGunu = g.dayOfWeek();
    return k;
}

QString RRuleMetni(const TekrarKurali& k) {
    icalrecurrencetype r;
    // Cleared so that every by_* array starts with the end marker and count and until are empty.
    icalrecurrencetype_clear(&r);
    switch (k.siklik) {
        case TekrarKurali::Yok:
            return QString();
        case TekrarKurali::Gunluk:
            r.freq = ICAL_DAILY_RECURRENCE;
            break;
        case TekrarKurali::Haftalik:
            r.freq = ICAL_WEEKLY_RECURRENCE;
            break;
        case TekrarKurali::Aylik:
            r.freq = ICAL_MONTHLY_RECURRENCE;
            break;
        case TekrarKurali::Yillik:
            r.freq = ICAL_YEARLY_RECURRENCE;
            break;
    }
    // Clamped to 1..999, so a zero or very large interval never reaches the text.
    r.interval = static_cast<short>(std::clamp(k.aralik, 1, 999));
    if (k.siklik == TekrarKurali::Haftalik) {
        // A sorted copy without duplicates; days outside 1..7 are skipped, so the BYDAY written
        // may be empty.
        QList<int> gunler = k.haftaGunleri;
        std::sort(gunler.begin(), gunler.end());
        gunler.erase(std::unique(gunler.begin(), gunler.end()), gunler.end());
        int n = 0;
        for (int g : gunler)
            if (g >= 1 && g <= 7) r.by_day[n++] = gunKodu(g, 0);
        r.by_day[n] = kSon;
    } else if (k.siklik == TekrarKurali::Aylik && k.ayTuru == TekrarKurali::AyinHaftaGunu) {
        // One BYDAY entry holds both the weekday and the position, such as -14 for the last
        // Friday.
        r.by_day[0] = gunKodu(k.siraGunu, k.sira);
        r.by_day[1] = kSon;
    } else if (k.siklik == TekrarKurali::Aylik) {
        // BYMONTHDAY is clamped to 1..31.
        r.by_month_day[0] = static_cast<short>(std::clamp(k.ayGunu, 1, 31));
        r.by_month_day[1] = kSon;
    } else if (k.siklik == TekrarKurali::Yillik) {
        // BYMONTH and BYMONTHDAY together: 29 February is written as month 2, day 29.
        r.by_month[0] = static_cast<short>(std::clamp(k.ay, 1, 12));
        r.by_month[1] = kSon;
        r.by_month_day[0] = static_cast<short>(std::clamp(k.ayGunu, 1, 31));
        r.by_month_day[1] = kSon;
    }
    // UNTIL is sonGun at 23:59:59, so an occurrence later that day still counts. A TariheKadar
    // rule with an invalid day is written with no end, and a count is at least 1.
    if (k.bitis == TekrarKurali::TariheKadar && k.sonGun.isValid())
        r.until = IcalZamani(QDateTime(k.sonGun, QTime(23, 59, 59)));
    else if (k.bitis == TekrarKurali::KezSayisi)
        r.count = std::max(1, k.adet);
    return yaz(r);
}

std::optional<TekrarKurali> RRuleOku(const QString& rrule) {
    KuralBelgesi b = oku(rrule);
    if (!b.gecerli) return std::nullopt;
    const icalrecurrencetype& r = b.r;
    // Counts of the by_* parts the struct can hold; any other part checked below makes the rule
    // unreadable.
    const int gunSay = dizininUzunlugu(r.by_day, ICAL_BY_DAY_SIZE);
    const int ayGunuSay = dizininUzunlugu(r.by_month_day, ICAL_BY_MONTHDAY_SIZE);
    const int aySay = dizininUzunlugu(r.by_month, ICAL_BY_MONTH_SIZE);
    // BYSETPOS, BYYEARDAY, BYWEEKNO, BYHOUR and BYMINUTE have no place in the struct.
    if (dizininUzunlugu(r.by_set_pos, ICAL_BY_SETPOS_SIZE) ||
        dizininUzunlugu(r.by_year_day, ICAL_BY_YEARDAY_SIZE) ||
        dizininUzunlugu(r.by_week_no, ICAL_BY_WEEKNO_SIZE) ||
        dizininUzunlugu(r.by_hour, ICAL_BY_HOUR_SIZE) ||
        dizininUzunlugu(r.by_minute, ICAL_BY_MINUTE_SIZE))
        return std::nullopt;
    TekrarKurali k;
    // An interval of 0 reads as 1.
    k.aralik = std::max<int>(1, r.interval);
    switch (r.freq) {
        case ICAL_DAILY_RECURRENCE:
            // A daily rule with any BYDAY, BYMONTHDAY or BYMONTH is refused.
            if (gunSay || ayGunuSay || aySay) return std::nullopt;
            k.siklik = TekrarKurali::Gunluk;
            break;
        case ICAL_WEEKLY_RECURRENCE:
            if (gunSay == 0 || ayGunuSay || aySay) return std::nullopt;
            k.siklik = TekrarKurali::Haftalik;
            for (int i = 0; i < gunSay; ++i) {
                // A weekly BYDAY with a position, such as 2MO, is refused; each plain day becomes
                // a Qt weekday.
                if (icalrecurrencetype_day_position(r.by_day[i]) != 0) return std::nullopt;
                k.haftaGunleri.append(qtGunu(icalrecurrencetype_day_day_of_week(r.by_day[i])));
            }
            std::sort(k.haftaGunleri.begin(), k.haftaGunleri.end());
            break;
        case ICAL_MONTHLY_RECURRENCE:
            k.siklik = TekrarKurali::Aylik;
            if (aySay) return std::nullopt;
            // A monthly rule needs exactly one BYDAY with position 1 to 4 or -1, or exactly one
            // positive BYMONTHDAY: 2FR and 15 are read, while FR, 5FR, -2FR and -1 are refused.
            if (gunSay == 1 && ayGunuSay == 0) {
                k.ayTuru = TekrarKurali::AyinHaftaGunu;
                k.sira = icalrecurrencetype_day_position(r.by_day[0]);
                k.siraGunu = qtGunu(icalrecurrencetype_day_day_of_week(r.by_day[0]));
                if (k.sira == 0 || k.sira > 4 || k.sira < -1) return std::nullopt;
            } else if (gunSay == 0 && ayGunuSay == 1 && r.by_month_day[0] > 0) {
                k.ayGunu = r.by_month_day[0];
            } else {
                return std::nullopt;
            }
            break;
        case ICAL_YEARLY_RECURRENCE:
            // A yearly rule needs exactly one BYMONTH, one positive BYMONTHDAY and no BYDAY.
            if (gunSay || ayGunuSay != 1 || aySay != 1 || r.by_month_day[0] <= 0)
                return std::nullopt;
            k.siklik = TekrarKurali::Yillik;
            k.ay = icalrecurrencetype_month_month(r.by_month[0]);
            k.ayGunu = r.by_month_day[0];
            break;
        default:
            return std::nullopt;
    }
    // A count wins over an UNTIL when both are set, and only the UNTIL's date is kept.
    if (r.count > 0) {
        k.bitis = TekrarKurali::KezSayisi;
        k.adet = r.count;
    } else if (!icaltime_is_null_time(r.until)) {
        k.bitis = TekrarKurali::TariheKadar;
        k.sonGun = QDate(r.until.year, r.until.month, r.until.day);
    }
    return k;
}

QString TekrarCumlesi(const TekrarKurali& k) {
    // Gives "Her hafta" at interval 1 and "Her 3 haftada bir" for 3; only weeks use it.
    const auto her = [&](const char* birim) {
        return k.aralik <= 1
                   ? QStringLiteral("Her %1").arg(QString::fromUtf8(birim))
                   : QStringLiteral("Her %1 %2da bir").arg(k.aralik).arg(QString::fromUtf8(birim));
    };
    QString c;
    switch (k.siklik) {
        case TekrarKurali::Yok:
            return QStringLiteral("Tekrarlanmaz");
        case TekrarKurali::Gunluk:
            c = k.aralik <= 1 ? QStringLiteral("Her gün")
                              : QStringLiteral("Her %1 günde bir").arg(k.aralik);
            break;
        case TekrarKurali::Haftalik: {
            QStringList gunler;
            for (int g : k.haftaGunleri) gunler.append(gunAdi(g));
            c = her("hafta") + QLatin1Char(' ') + liste(gunler);
            break;
        }
        case TekrarKurali::Aylik: {
            const QString ayin = k.aralik <= 1
                                     ? QStringLiteral("Her ayın")
                                     : QStringLiteral("Her %1 ayda bir, ayın").arg(k.aralik);
            // Gives "Her ayın son Cuması", "Her 2 ayda bir, ayın 3. Pazartesisi" or "Her ayın 15.
            // günü".
            if (k.ayTuru == TekrarKurali::AyinHaftaGunu)
                c = ayin + QLatin1Char(' ') +
                    (k.sira < 0 ? QStringLiteral("son") : QStringLiteral("%1.").arg(k.sira)) +
                    QLatin1Char(' ') + gunAdiIyelik(k.siraGunu);
            else
                c = ayin + QStringLiteral(" %1. günü").arg(k.ayGunu);
            break;
        }
        case TekrarKurali::Yillik:
            // Gives "Her yıl 5" followed by the month name from Turkce::Yerel().
            c = (k.aralik <= 1 ? QStringLiteral("Her yıl")
                               : QStringLiteral("Her %1 yılda bir").arg(k.aralik)) +
                QStringLiteral(" %1 %2").arg(k.ayGunu).arg(Turkce::Yerel().monthName(k.ay));
            break;
    }
    // A TariheKadar rule without a valid day gets no end clause, as in RRuleMetni; a count adds ",
    // 10 kez".
    if (k.bitis == TekrarKurali::TariheKadar && k.sonGun.isValid())
        c += QStringLiteral(", %1'%2 kadar")
                 .arg(Turkce::Tarih(k.sonGun), yonelmeEki(k.sonGun.year()));
    else if (k.bitis == TekrarKurali::KezSayisi)
        c += QStringLiteral(", %1 kez").arg(k.adet);
    return c;
}

QString TekrarCumlesi(const QString& rrule) {
    const auto k = RRuleOku(rrule);
    // An unreadable rule is shown as its raw text.
    return k ? TekrarCumlesi(*k) : rrule;
}

QVector<QDate> TekrarGunleri(const QString& rrule, const QDateTime& ilk,
                             const QList<QDate>& istisnalar, const QDate& bas, const QDate& son) {
    QVector<QDate> gunler;
    // Invalid or reversed bounds give no days without walking the rule.
    if (!bas.isValid() || !son.isValid() || son < bas) return gunler;
    gez(rrule, ilk, bas, [&](const QDate& g) {
        // The first day past son stops the walk, and that is what keeps a rule without an end
        // finite.
        if (g > son) return false;
        // Exception days are skipped but do not stop the walk.
        if (!istisnalar.contains(g)) gunler.append(g);
        return true;
    });
    return gunler;
}

QDate SonrakiTekrarGunu(const QString& rrule, const QDateTime& ilk, const QList<QDate>& istisnalar,
                        const QDate& sonra) {
    QDate bulunan;
    // Days up to sonra and exception days are passed over, and the first other day ends the walk;
    // if none comes, the result stays invalid.
    gez(rrule, ilk, sonra.addDays(1), [&](const QDate& g) {
        if (g <= sonra || istisnalar.contains(g)) return true;
        bulunan = g;
        return false;
    });
    return bulunan;
}

TekrarKurali KuraliTasi(TekrarKurali k, const QDate& eski, const QDate& yeni) {
    if (!eski.isValid() || !yeni.isValid() || eski == yeni) return k;
    switch (k.siklik) {
        case TekrarKurali::Haftalik: {
            // The shift in days is reduced to 0..6 even for moves backward: Wednesday to the
            // Monday before is -2, which gives 5, and weekday 3 becomes (3-1+5)%7+1 = 1.
            const int fark = static_cast<int>(((eski.daysTo(yeni) % 7) + 7) % 7);
            for (int& g : k.haftaGunleri) g = (g - 1 + fark) % 7 + 1;
            std::sort(k.haftaGunleri.begin(), k.haftaGunleri.end());
            break;
        }
        case TekrarKurali::Aylik:
            // Both monthly forms are updated, so either kind follows the new day.
            k.ayGunu = yeni.day();
            k.sira = AydakiSirasi(yeni);
            k.siraGunu = yeni.dayOfWeek();
            break;
        case TekrarKurali::Yillik:
            k.ayGunu = yeni.day();
            k.ay = yeni.month();
            break;
        // Daily and non-repeating rules do not depend on the day.
        default:
            break;
    }
    return k;
}

QString KuraliBitir(const QString& rrule, const QDateTime& ilk, const QDate& gun) {
    KuralBelgesi b = oku(rrule);
    if (!b.gecerli) return rrule;
    // The series has to end on the day before gun.
    const QDate sinir = gun.addDays(-1);
    if (b.r.count > 0) {
        // A count that runs out before the day already ends the series there.
        int sayac = 0;
        bool gecer = false;
        gez(rrule, ilk, QDate(), [&](const QDate& g) {
            if (g > sinir) {
                gecer = true;
                return false;
            }
            return ++sayac < b.r.count;
        });
        // Either the series already ends before gun, or ilk is invalid and nothing was walked; in
        // both cases the text is returned unchanged.
        if (!gecer) return rrule;
        // Count and UNTIL must not both be written, so the count is dropped before UNTIL is set.
        b.r.count = 0;
    } else if (!icaltime_is_null_time(b.r.until) &&
               QDate(b.r.until.year, b.r.until.month, b.r.until.day) <= sinir) {
        // An UNTIL already on or before the day before is kept as it is.
        return rrule;
    }
    // A rule with no end, or one that ends later, gets UNTIL at 23:59:59 on the day before gun.
    b.r.until = IcalZamani(QDateTime(sinir, QTime(23, 59, 59)));
    return yaz(b.r);
}

QString IstisnaMetni(const QList<QDate>& gunler) {
    // Sorted, with duplicates and invalid dates left out.
    QList<QDate> sirali = gunler;
    std::sort(sirali.begin(), sirali.end());
    sirali.erase(std::unique(sirali.begin(), sirali.end()), sirali.end());
    QStringList parcalar;
    for (const QDate& g : sirali)
        if (g.isValid()) parcalar.append(g.toString(QStringLiteral("yyyyMMdd")));
    return parcalar.join(QLatin1Char(','));
}

QList<QDate> IstisnalariOku(const QString& metin) {
    QList<QDate> gunler;
    for (const QString& p : metin.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        // Only the first eight characters are read, so a date-time like 20270105T100000 gives 5
        // January 2027; parts that are not valid dates are dropped.
        const QDate g = QDate::fromString(p.trimmed().left(8), QStringLiteral("yyyyMMdd"));
        if (g.isValid()) gunler.append(g);
    }
    return gunler;
}
