/*
 * Converts between agenda entries and iCalendar text with libical. Oku parses the whole text and
 * accepts a VCALENDAR, several of them under an XROOT, or a bare VEVENT. It hands each VEVENT to
 * olayOku, which builds an Olay and records in the result each part it drops or changes. Yaz
 * builds one VCALENDAR with the machine's VTIMEZONE when libical knows that zone, adds one VEVENT
 * per Olay through olayYaz with a shared DTSTAMP, and serialises the result. The root is held in a
 * Bilesen, so freeing it also frees the components added under it.
 */
#include "takvim.h"

#include <libical/ical.h>

#include <QCryptographicHash>
#include <QTimeZone>
#include <memory>

#include "icalzamani.h"
#include "zaman.h"

namespace Takvim {

namespace {

struct BilesenSil {
    void operator()(icalcomponent* b) const { icalcomponent_free(b); }
};
using Bilesen = std::unique_ptr<icalcomponent, BilesenSil>;

QByteArray utf8(const QString& s) {
    return s.toUtf8();
}
QString metin(const char* s) {
    return s ? QString::fromUtf8(s) : QString();
}

// The machine's zone as libical knows it; null when libical has no rules for
// it (then the times are written floating, as local wall-clock times).
icaltimezone* yerelBolge() {
    // An empty zone id, UTC, or an id that is not among libical's built-in zones all give null.
    const QByteArray ad = QTimeZone::systemTimeZoneId();
    if (ad.isEmpty() || ad == "UTC") return nullptr;
    return icaltimezone_get_builtin_timezone(ad.constData());
}

void zamanEkle(icalcomponent* olay, icalproperty* p, icaltimezone* bolge) {
    // A TZID already on the property is kept, so none is added twice; with no zone the time is
    // added without one.
    if (bolge && !icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER))
        icalproperty_add_parameter(p, icalparameter_new_tzid(icaltimezone_get_tzid(bolge)));
    icalcomponent_add_property(olay, p);
}

// A time as local wall-clock time: zoned and UTC times are converted, floating
// times are taken as they stand. A day without a time starts at midnight.
QDateTime yerelZaman(icaltimetype t) {
    // A null time gives an invalid QDateTime, which callers test for. A UTC time such as
    // 20240310T070000Z goes through epoch seconds and comes out in the machine's zone.
    if (icaltime_is_null_time(t)) return {};
    if (t.is_date) return QDateTime(QDate(t.year, t.month, t.day), QTime(0, 0));
    if (t.zone || icaltime_is_utc(t)) {
        const icaltimezone* bolge = t.zone ? t.zone : icaltimezone_get_utc_timezone();
        const time_t saniye = icaltime_as_timet_with_zone(t, bolge);
        return QDateTime::fromSecsSinceEpoch(qint64(saniye));
    }
    return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second));
}

QString ilkSatir(const QString& s) {
    return s.section(QLatin1Char('\n'), 0, 0).trimmed();
}

void olayYaz(icalcomponent* takvim, const Olay& o, icaltimezone* bolge, icaltimetype damga) {
    const AjandaKaydi& k = o.kayit;
    icalcomponent* olay = icalcomponent_new_vevent();
    icalcomponent_add_property(olay, icalproperty_new_uid(utf8(o.uid).constData()));
    icalcomponent_add_property(olay, icalproperty_new_dtstamp(damga));
    zamanEkle(olay, icalproperty_new_dtstart(IcalZamani(k.baslangic, bolge)), bolge);
    // A row may end before it starts (the entry window allows it); iCalendar
    // does not, so such an end is written as the start.
    const QDateTime bitis = k.bitis < k.baslangic ? k.baslangic : k.bitis;
    zamanEkle(olay, icalproperty_new_dtend(IcalZamani(bitis, bolge)), bolge);
    const QString ozet = ilkSatir(k.aciklama);
    icalcomponent_add_property(olay, icalproperty_new_summary(utf8(ozet).constData()));
    // DESCRIPTION is written only when the whole text, trimmed, holds more than the summary. So a
    // one-line entry gets SUMMARY alone, and olayOku reads it back as the same text.
    if (k.aciklama.trimmed() != ozet)
        icalcomponent_add_property(olay,
                                   icalproperty_new_description(utf8(k.aciklama).constData()));
    if (k.alarm && k.alarmAni.isValid()) {
        // Relative to the start, which every calendar program understands.
        icalcomponent* alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(
            alarm, icalproperty_new_description(
                       utf8(ozet.isEmpty() ? QStringLiteral("Hatırlatma") : ozet).constData()));
        icaltriggertype tetik;
        tetik.time = icaltime_null_time();
        // The trigger is the signed offset from the start: an alarm 15 minutes before the start
        // gives -900 seconds, and an alarm after it gives a positive offset.
        tetik.duration = icaldurationtype_from_int(int(k.baslangic.secsTo(k.alarmAni)));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(tetik));
        icalcomponent_add_component(olay, alarm);
    }
    icalcomponent_add_component(takvim, olay);
}

// A UID for an event that came without one: the same event gives the same
// UID, so a second import of the file finds the row of the first.
QString uidUret(icalcomponent* olay) {
    QCryptographicHash h(QCryptographicHash::Sha1);
    // SHA-1 over DTSTART in iCalendar text and over SUMMARY, cut to 20 hex digits, so two events
    // with the same start and summary get the same UID.
    h.addData(QByteArray(icaltime_as_ical_string(icalcomponent_get_dtstart(olay))));
    h.addData(QByteArray(icalcomponent_get_summary(olay) ? icalcomponent_get_summary(olay) : ""));
    return QString::fromLatin1(h.result().toHex().left(20));
}

void olayOku(icalcomponent* olay, OkumaSonucu& sonuc) {
    QString uid = metin(icalcomponent_get_uid(olay));
    const QString ad = metin(icalcomponent_get_summary(olay));
    const QString kim = ad.isEmpty() ? uid : QStringLiteral("\"%1\"").arg(ad);
    // An occurrence with RECURRENCE-ID is left out whole and counted before any of its times are
    // read.
    if (icalcomponent_get_first_property(olay, ICAL_RECURRENCEID_PROPERTY)) {
        ++sonuc.atlanan;
        sonuc.notlar.append(
            QStringLiteral("%1: tekrarlanan randevunun değişen bir günü alınmadı").arg(kim));
        return;
    }
    const QDateTime baslangic = yerelZaman(icalcomponent_get_dtstart(olay));
    if (!baslangic.isValid()) {
        ++sonuc.atlanan;
        sonuc.notlar.append(QStringLiteral("%1: başlangıç zamanı yok, alınmadı").arg(kim));
        return;
    }
    if (uid.isEmpty()) uid = uidUret(olay);
    Olay o;
    o.uid = uid;
    AjandaKaydi& k = o.kayit;
    k.baslangic = baslangic;
    const icaltimetype bas = icalcomponent_get_dtstart(olay);
    const icaltimetype son = icalcomponent_get_dtend(olay);
    // For example, DTSTART 20240310 with DTEND 20240311 gives a row that ends at 10.03.2024
    // 23:59:59. A missing end, or one not after the start, counts as one day.
    if (bas.is_date) {
        // A whole day: the end of the file is the next midnight, ours is the
        // last second of the day before.
        QDateTime bitis = yerelZaman(son);
        if (!bitis.isValid() || bitis <= baslangic) bitis = baslangic.addDays(1);
        k.bitis = QDateTime(bitis.date().addDays(-1), QTime(23, 59, 59));
    } else {
        k.bitis = yerelZaman(son);
        // A timed event without DTEND ends at its start.
        if (!k.bitis.isValid()) k.bitis = baslangic;
    }
    const QString aciklama = metin(icalcomponent_get_description(olay));
    // The summary and description are merged into one text. An empty description, or one equal to
    // the summary, keeps the summary. One that begins with the summary is taken whole, and any
    // other goes on the line below the summary.
    if (aciklama.isEmpty() || aciklama == ad)
        k.aciklama = ad;
    else if (aciklama.startsWith(ad))
        k.aciklama = aciklama;
    else
        k.aciklama = ad.isEmpty() ? aciklama : ad + QLatin1Char('\n') + aciklama;
    if (k.aciklama.size() > AjandaKayitlari::kAciklamaGenisligi) {
        k.aciklama.truncate(AjandaKayitlari::kAciklamaGenisligi);
        sonuc.notlar.append(QStringLiteral("%1: açıklama %2 karakterde kesildi")
                                .arg(kim)
                                .arg(AjandaKayitlari::kAciklamaGenisligi));
    }
    int alarmSayisi = 0;
    for (icalcomponent* alarm = icalcomponent_get_first_component(olay, ICAL_VALARM_COMPONENT);
         alarm; alarm = icalcomponent_get_next_component(olay, ICAL_VALARM_COMPONENT)) {
        icalproperty* p = icalcomponent_get_first_property(alarm, ICAL_TRIGGER_PROPERTY);
        if (!p) continue;
        // Only the first VALARM that has a TRIGGER is read. Later ones are counted for the note,
        // and alarms without a TRIGGER are not counted.
        if (++alarmSayisi > 1) continue;
        const icaltriggertype tetik = icalproperty_get_trigger(p);
        QDateTime an;
        if (!icaltime_is_null_time(tetik.time)) {
            an = yerelZaman(tetik.time);
        } else {
            icalparameter* ilgili = icalproperty_get_first_parameter(p, ICAL_RELATED_PARAMETER);
            // A relative trigger counts from the start unless it has RELATED=END. For an all-day
            // event that end is the row's 23:59:59, not the file's midnight.
            const bool sonaGore = ilgili && icalparameter_get_related(ilgili) == ICAL_RELATED_END;
            an =
                (sonaGore ? k.bitis : k.baslangic).addSecs(icaldurationtype_as_int(tetik.duration));
        }
        if (an.isValid()) {
            k.alarm = true;
            // Seconds are dropped, so the alarm falls on a whole minute.
            k.alarmAni = QDateTime(an.date(), QTime(an.time().hour(), an.time().minute()));
        }
    }
    if (alarmSayisi > 1)
        sonuc.notlar.append(QStringLiteral("%1: yalnız ilk uyarı alındı, %2 uyarı alınmadı")
                                .arg(kim)
                                .arg(alarmSayisi - 1));
    // A series is still imported as its first date, with only a note about the rule.
    if (icalcomponent_get_first_property(olay, ICAL_RRULE_PROPERTY) ||
        icalcomponent_get_first_property(olay, ICAL_RDATE_PROPERTY))
        sonuc.notlar.append(
            QStringLiteral("%1: tekrarlama kuralı alınmadı, yalnız ilk tarih alındı").arg(kim));
    sonuc.olaylar.push_back(std::move(o));
}

void takvimOku(icalcomponent* kok, OkumaSonucu& sonuc) {
    for (icalcomponent* b = icalcomponent_get_first_component(kok, ICAL_ANY_COMPONENT); b;
         b = icalcomponent_get_next_component(kok, ICAL_ANY_COMPONENT)) {
        // VTODO and VJOURNAL are counted and noted, while VTIMEZONE and any other component are
        // passed over without a note.
        switch (icalcomponent_isa(b)) {
            case ICAL_VEVENT_COMPONENT:
                olayOku(b, sonuc);
                break;
            case ICAL_VTODO_COMPONENT:
            case ICAL_VJOURNAL_COMPONENT:
                ++sonuc.atlanan;
                sonuc.notlar.append(QStringLiteral("Görev ve günlük kayıtları alınmadı (%1)")
                                        .arg(metin(icalcomponent_get_summary(b))));
                break;
            default:
                break;
        }
    }
}

}  // namespace

OkumaSonucu Oku(const QByteArray& veri) {
    OkumaSonucu sonuc;
    // QByteArray keeps a terminating NUL, so constData() serves as the C string the parser needs;
    // a null result means nothing could be parsed.
    Bilesen kok(icalparser_parse_string(veri.constData()));
    if (!kok) {
        sonuc.hata = QStringLiteral("Dosya iCalendar biçiminde değil !..");
        return sonuc;
    }
    switch (icalcomponent_isa(kok.get())) {
        case ICAL_VCALENDAR_COMPONENT:
            takvimOku(kok.get(), sonuc);
            break;
        case ICAL_XROOT_COMPONENT:  // several VCALENDAR objects one after the other
            for (icalcomponent* t =
                     icalcomponent_get_first_component(kok.get(), ICAL_VCALENDAR_COMPONENT);
                 t; t = icalcomponent_get_next_component(kok.get(), ICAL_VCALENDAR_COMPONENT))
                takvimOku(t, sonuc);
            break;
        case ICAL_VEVENT_COMPONENT:
            olayOku(kok.get(), sonuc);
            break;
        default:
            sonuc.hata = QStringLiteral("Dosya iCalendar biçiminde değil !..");
    }
    return sonuc;
}

QByteArray Yaz(const std::vector<Olay>& olaylar) {
    Bilesen takvim(icalcomponent_new_vcalendar());
    icalcomponent_add_property(takvim.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(takvim.get(), icalproperty_new_prodid("-//Kovimaro//Kovimaro//TR"));
    icaltimezone* bolge = yerelBolge();
    // The zone component is cloned, so the calendar owns its copy and freeing the calendar leaves
    // libical's built-in zone untouched.
    if (bolge)
        icalcomponent_add_component(takvim.get(),
                                    icalcomponent_new_clone(icaltimezone_get_component(bolge)));
    // One DTSTAMP in UTC, taken from the program's clock, is shared by every event in the file.
    const icaltimetype damga = icaltime_from_timet_with_zone(
        time_t(Zaman::Simdi().toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
    for (const Olay& o : olaylar) olayYaz(takvim.get(), o, bolge, damga);
    // The caller owns the returned buffer; it is released with icalmemory_free_buffer once it has
    // been copied into the QByteArray.
    char* metin = icalcomponent_as_ical_string_r(takvim.get());
    QByteArray sonuc(metin);
    icalmemory_free_buffer(metin);
    return sonuc;
}

}  // namespace Takvim
