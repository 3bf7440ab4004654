// The day view's plain pieces: the time scale, the slot assigner, the span
// check and the schedule manager's range requests.
#include <QSignalSpy>
#include <QtTest>

#include "gunlukplan.h"
#include "planyoneticisi.h"
#include "randevu.h"
#include "slotatayici.h"
#include "zamanolcegi.h"

using SlotAtayici::Aralik;
using SlotAtayici::Yer;

// Registering both vector types with the meta-type system lets addColumn and QFETCH carry whole
// inputs and expected outputs for the slot assigner in one row.
Q_DECLARE_METATYPE(QVector<Aralik>)
Q_DECLARE_METATYPE(QVector<Yer>)

namespace {

// The message the span check returns when the end is not later than the start on the same date;
// tests compare it word for word, so it must match the checker's text exactly.
const QString kSaatHatasi = QStringLiteral("Bitiş saati başlangıç saatinden sonra olmalıdır !..");
// The message for an end date earlier than the start date, whatever the two clock times are.
const QString kTarihHatasi = QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz !..");
// Seconds since midnight, e.g. sn(9, 15) = 32400 + 900 = 33300; sn(24, 0) = 86400 is the day's
// end, which the scale accepts as a position.
int sn(int saat, int dakika, int saniye = 0) {
    return saat * 3600 + dakika * 60 + saniye;
}
// Manager and span tests all use days of one month, so spans read as day numbers: aralik(9) to
// aralik(15) is seven days.
QDate aralik(int gun) {
    return QDate(2026, 12, gun);
}
}  // namespace

// QTest runs each private slot once, and runs a slot that has a _data twin once per row added
// there.
class TstPlanParcalari : public QObject {
    Q_OBJECT

private slots:
    void satirUzunlugu_data();
    void satirUzunlugu();
    void satirSinirlari_data();
    void satirSinirlari();
    void pikselDonusumu_data();
    void pikselDonusumu();
    void yuvarlama_data();
    void yuvarlama();

    void slotAtama_data();
    void slotAtama();

    void zamanDenetimi_data();
    void zamanDenetimi();
    void saatOkuma_data();
    void saatOkuma();

    // From here on the slots drive PlanYoneticisi directly through its return values and
    // QSignalSpy, with no widget involved.
    void gunIstekleriArdisikKosular();
    void yeniIstekYalnizEksikGunler();
    void yerlestirmeVeSilme();
    void reddedilenRandevuEskisiniKorur();
    void cokGunluRandevuHerGundeGorunur();
    void yanlisYilUzunRandevu();
    void duvarSaati_data();
    void duvarSaati();
    void kolonBasligi();
};

// Rows pair a row length in minutes with whether setSatirDakika accepts it and the row count that
// follows. An accepted length divides an hour and gives 1440 / dakika rows, e.g. 20 minutes gives
// 72.
void TstPlanParcalari::satirUzunlugu_data() {
    QTest::addColumn<int>("dakika");
    QTest::addColumn<bool>("kabul");
    QTest::addColumn<int>("satirSayisi");
    QTest::newRow("60") << 60 << true << 24;
    QTest::newRow("30") << 30 << true << 48;
    QTest::newRow("20") << 20 << true << 72;
    QTest::newRow("15") << 15 << true << 96;
    QTest::newRow("10") << 10 << true << 144;
    QTest::newRow("5") << 5 << true << 288;
    QTest::newRow("1") << 1 << true << 1440;
    // A refused length leaves the scale at its constructed 30 minutes, so the count stays 48
    // rather than dropping to zero.
    QTest::newRow("7 does not divide an hour") << 7 << false << 48;
    QTest::newRow("0") << 0 << false << 48;
    QTest::newRow("90") << 90 << false << 48;
    QTest::newRow("-30") << -30 << false << 48;
}

void TstPlanParcalari::satirUzunlugu() {
    QFETCH(int, dakika);
    QFETCH(bool, kabul);
    QFETCH(int, satirSayisi);
    // The scale starts with 30-minute rows 20 pixels high, so total height is rows times 20. For
    // refused rows this shows the old height is kept as well.
    ZamanOlcegi o(30, 20);
    QCOMPARE(o.setSatirDakika(dakika), kabul);
    QCOMPARE(o.satirSayisi(), satirSayisi);
    QCOMPARE(o.toplamYukseklik(), satirSayisi * 20);
}

void TstPlanParcalari::satirSinirlari_data() {
    QTest::addColumn<int>("dakika");
    QTest::addColumn<QTime>("saat");
    QTest::addColumn<int>("satir");
    QTest::addColumn<QTime>("baslangic");
    QTest::addColumn<QTime>("bitis");
    // With 30-minute rows, 09:00 is 9 * 60 / 30 = row 18. A row ends on the last whole second
    // before the next row begins, 09:29:59 here.
    QTest::newRow("09:00 at 30 is row 18")
        << 30 << QTime(9, 0) << 18 << QTime(9, 0) << QTime(9, 29, 59);
    QTest::newRow("10:29:59 still the 10:00 row")
        << 30 << QTime(10, 29, 59) << 20 << QTime(10, 0) << QTime(10, 29, 59);
    QTest::newRow("10:30 starts the next row")
        << 30 << QTime(10, 30) << 21 << QTime(10, 30) << QTime(10, 59, 59);
    QTest::newRow("midnight") << 30 << QTime(0, 0) << 0 << QTime(0, 0) << QTime(0, 29, 59);
    // 23:59:59 falls in row 47, the last of 48; no time of day reaches row 48.
    QTest::newRow("last second of the day")
        << 30 << QTime(23, 59, 59) << 47 << QTime(23, 30) << QTime(23, 59, 59);
    // The seconds are dropped: 14:05:30 with 1-minute rows is 14 * 60 + 5 = row 845, which runs
    // from 14:05 to 14:05:59.
    QTest::newRow("1-minute rows")
        << 1 << QTime(14, 5, 30) << 845 << QTime(14, 5) << QTime(14, 5, 59);
    QTest::newRow("hour rows") << 60 << QTime(23, 10) << 23 << QTime(23, 0) << QTime(23, 59, 59);
    QTest::newRow("20-minute rows")
        << 20 << QTime(11, 40) << 35 << QTime(11, 40) << QTime(11, 59, 59);
}

void TstPlanParcalari::satirSinirlari() {
    QFETCH(int, dakika);
    QFETCH(QTime, saat);
    QFETCH(int, satir);
    QFETCH(QTime, baslangic);
    QFETCH(QTime, bitis);
    // The row height of 24 has no part in these row and time mappings.
    ZamanOlcegi o(dakika, 24);
    QCOMPARE(o.satir(saat), satir);
    QCOMPARE(o.satirBaslangici(satir), baslangic);
    QCOMPARE(o.satirBitisi(satir), bitis);
}

void TstPlanParcalari::pikselDonusumu_data() {
    QTest::addColumn<int>("dakika");
    QTest::addColumn<int>("yukseklik");
    QTest::addColumn<int>("saniye");
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("satir");
    // y grows linearly with the seconds as seconds * yukseklik / (dakika * 60). The rows use
    // values that give whole pixels, so converting y back yields exactly the same seconds.
    QTest::newRow("day start") << 30 << 26 << 0 << 0 << 0;
    QTest::newRow("09:00 at 30/26") << 30 << 26 << sn(9, 0) << 18 * 26 << 18;
    // 09:15 at 30/26 is 33300 * 26 / 1800 = 481, which is 18 * 26 + 13, halfway down row 18.
    QTest::newRow("half a row") << 30 << 26 << sn(9, 15) << 18 * 26 + 13 << 18;
    // The day's end maps to y = 48 * 26 = 1248, just below the last row, yet ySatir gives row 47.
    // The last row is the largest row ySatir returns.
    QTest::newRow("day end") << 30 << 26 << sn(24, 0) << 48 * 26 << 47;
    QTest::newRow("1-minute rows, day end") << 1 << 26 << sn(24, 0) << 1440 * 26 << 1439;
    QTest::newRow("1-minute rows, 14:05") << 1 << 20 << sn(14, 5) << 845 * 20 << 845;
    // 23:30 on hour rows of 40 pixels is 23 * 40 + 20 = 940, half of row 23.
    QTest::newRow("hour rows, 23:30") << 60 << 40 << sn(23, 30) << 23 * 40 + 20 << 23;
}

void TstPlanParcalari::pikselDonusumu() {
    QFETCH(int, dakika);
    QFETCH(int, yukseklik);
    QFETCH(int, saniye);
    QFETCH(int, y);
    QFETCH(int, satir);
    ZamanOlcegi o(dakika, yukseklik);
    QCOMPARE(o.saniyeY(saniye), y);
    QCOMPARE(o.ySaniye(y), saniye);
    QCOMPARE(o.ySatir(y), satir);
}

// yuvarla snaps seconds to the nearest row boundary, with exactly half a row going up, and keeps
// the result within 0..86400.
void TstPlanParcalari::yuvarlama_data() {
    QTest::addColumn<int>("dakika");
    QTest::addColumn<int>("saniye");
    QTest::addColumn<int>("beklenen");
    QTest::newRow("on a boundary") << 30 << sn(10, 0) << sn(10, 0);
    QTest::newRow("just below half") << 30 << sn(10, 14, 59) << sn(10, 0);
    // 10:15 is exactly half a 30-minute row past 10:00, so it rounds up to 10:30.
    QTest::newRow("half goes up") << 30 << sn(10, 15) << sn(10, 30);
    // 23:50 is nearer 24:00 than 23:30. The result is 86400, the end of the same day, not a wrap
    // to 0.
    QTest::newRow("near midnight goes to the day end") << 30 << sn(23, 50) << sn(24, 0);
    QTest::newRow("beyond the day is clamped") << 15 << sn(25, 0) << sn(24, 0);
    QTest::newRow("below zero is clamped") << 15 << -100 << 0;
    // 08:07:31 is past half of the 08:07 minute, so it rounds to 08:08.
    QTest::newRow("1-minute rows") << 1 << sn(8, 7, 31) << sn(8, 8);
}

void TstPlanParcalari::yuvarlama() {
    QFETCH(int, dakika);
    QFETCH(int, saniye);
    QFETCH(int, beklenen);
    // Built with only a row length here, because rounding needs no pixel height.
    QCOMPARE(ZamanOlcegi(dakika).yuvarla(saniye), beklenen);
}

// Each Aralik is a start and an end in seconds. The Yer at the same index is the expected slot and
// the slot count of that input, so results must come back in input order.
void TstPlanParcalari::slotAtama_data() {
    QTest::addColumn<QVector<Aralik>>("araliklar");
    QTest::addColumn<QVector<Yer>>("yerler");
    const int s9 = sn(9, 0), s930 = sn(9, 30), s10 = sn(10, 0), s1015 = sn(10, 15);
    const int s1030 = sn(10, 30), s11 = sn(11, 0), s12 = sn(12, 0), s13 = sn(13, 0);
    QTest::newRow("none") << QVector<Aralik>{} << QVector<Yer>{};
    QTest::newRow("one alone") << QVector<Aralik>{{s9, s10}} << QVector<Yer>{{0, 1}};
    QTest::newRow("apart") << QVector<Aralik>{{s9, s10}, {s11, s12}}
                           << QVector<Yer>{{0, 1}, {0, 1}};
    // Spans are half-open. One ending at 10:00 and one starting at 10:00 share no time, so each
    // gets slot 0 of 1.
    QTest::newRow("touching ends do not overlap")
        << QVector<Aralik>{{s9, s10}, {s10, s11}} << QVector<Yer>{{0, 1}, {0, 1}};
    QTest::newRow("two overlapping")
        << QVector<Aralik>{{s9, s1030}, {s10, s11}} << QVector<Yer>{{0, 2}, {1, 2}};
    // The two spans of the overlapping row are given in reverse order, and each keeps the same
    // slot it had there. Assignment follows start times, not input order.
    QTest::newRow("input order does not matter")
        << QVector<Aralik>{{s10, s11}, {s9, s1030}} << QVector<Yer>{{1, 2}, {0, 2}};
    // Of two spans with the same start, the longer one is placed first and takes slot 0, even
    // though it is listed second.
    QTest::newRow("same start: the longer one first")
        << QVector<Aralik>{{s9, s10}, {s9, s12}} << QVector<Yer>{{1, 2}, {0, 2}};
    QTest::newRow("three at the same time")
        << QVector<Aralik>{{s9, s10}, {s9, s10}, {s9, s10}} << QVector<Yer>{{0, 3}, {1, 3}, {2, 3}};
    // 9-10 and 10:15-11 never overlap each other but are joined through 9:30-10:30, so all three
    // share a count of 2. The third takes slot 0, which has been free since 10:00.
    QTest::newRow("a chain shares one slot count")
        << QVector<Aralik>{{s9, s10}, {s930, s1030}, {s1015, s11}}
        << QVector<Yer>{{0, 2}, {1, 2}, {0, 2}};
    // 9-10 frees slot 1 at 10:00, and 10-11 takes it while 9-12 still holds slot 0.
    QTest::newRow("a freed slot is taken again")
        << QVector<Aralik>{{s9, s12}, {s9, s10}, {s10, s11}}
        << QVector<Yer>{{0, 2}, {1, 2}, {1, 2}};
    // At 10:00 slots 1 and 2 are both free, and 10-11 takes 1, the lowest. The cluster's count
    // stays 3.
    QTest::newRow("the lowest free slot, not the next one")
        << QVector<Aralik>{{s9, s13}, {s9, s10}, {s9, s10}, {s10, s11}}
        << QVector<Yer>{{0, 3}, {1, 3}, {2, 3}, {1, 3}};
    // The first cluster ends at 10:00, before 11:00, so the 11-12 span is counted on its own with
    // one slot.
    QTest::newRow("two clusters count apart") << QVector<Aralik>{{s9, s10}, {s930, s10}, {s11, s12}}
                                              << QVector<Yer>{{0, 2}, {1, 2}, {0, 1}};
    // Two zero-length spans at the same instant still each take a slot and count as overlapping,
    // unlike touching ends.
    QTest::newRow("no length still takes a place")
        << QVector<Aralik>{{s10, s10}, {s10, s10}} << QVector<Yer>{{0, 2}, {1, 2}};
}

void TstPlanParcalari::slotAtama() {
    QFETCH(QVector<Aralik>, araliklar);
    QFETCH(QVector<Yer>, yerler);
    const QVector<Yer> sonuc = SlotAtayici::Ata(araliklar);
    // The sizes are compared first, so the index loop never reads past the expected list.
    QCOMPARE(sonuc.size(), yerler.size());
    for (int i = 0; i < sonuc.size(); ++i) {
        QCOMPARE(sonuc[i].slot, yerler[i].slot);
        QCOMPARE(sonuc[i].slotSayisi, yerler[i].slotSayisi);
    }
}

// bit goes into RandevuZamaniDenetle by reference and may be rewritten in place; sonBit is what it
// must hold afterwards, next to the returned message.
void TstPlanParcalari::zamanDenetimi_data() {
    QTest::addColumn<QDateTime>("bas");
    QTest::addColumn<QDateTime>("bit");
    QTest::addColumn<QString>("hata");
    QTest::addColumn<QDateTime>("sonBit");
    const QDate g = aralik(9);
    QTest::newRow("ordinary") << QDateTime(g, QTime(10, 0)) << QDateTime(g, QTime(11, 0))
                              << QString() << QDateTime(g, QTime(11, 0));
    // An end of 00:00 on the start date is taken as that day's end and rewritten to 23:59:59, with
    // no error.
    QTest::newRow("end at midnight is the day's end")
        << QDateTime(g, QTime(10, 0)) << QDateTime(g, QTime(0, 0)) << QString()
        << QDateTime(g, QTime(23, 59, 59));
    // Any end within the first second, here 999 ms, counts as midnight and is rewritten the same
    // way.
    QTest::newRow("end within the first second")
        << QDateTime(g, QTime(10, 0)) << QDateTime(g, QTime(0, 0, 0, 999)) << QString()
        << QDateTime(g, QTime(23, 59, 59));
    // One whole second past midnight is an ordinary time earlier than 10:00, so it gives the time
    // error and is left unchanged.
    QTest::newRow("end at 00:00:01 is early")
        << QDateTime(g, QTime(10, 0)) << QDateTime(g, QTime(0, 0, 1)) << kSaatHatasi
        << QDateTime(g, QTime(0, 0, 1));
    // To cross midnight the end's date must be the next day. On the same date 00:15 is simply
    // before 23:50.
    QTest::newRow("23:50 to 00:15 of the same date")
        << QDateTime(g, QTime(23, 50)) << QDateTime(g, QTime(0, 15)) << kSaatHatasi
        << QDateTime(g, QTime(0, 15));
    // The end must be strictly later than the start; equal times give the time error.
    QTest::newRow("end equal to start") << QDateTime(g, QTime(10, 0)) << QDateTime(g, QTime(10, 0))
                                        << kSaatHatasi << QDateTime(g, QTime(10, 0));
    QTest::newRow("end day before start day")
        << QDateTime(g, QTime(10, 0)) << QDateTime(g.addDays(-1), QTime(12, 0)) << kTarihHatasi
        << QDateTime(g.addDays(-1), QTime(12, 0));
    // Once the end date is after the start date, the end's clock time may be earlier than the
    // start's.
    QTest::newRow("over days, end earlier in the day")
        << QDateTime(g, QTime(10, 0)) << QDateTime(g.addDays(2), QTime(9, 0)) << QString()
        << QDateTime(g.addDays(2), QTime(9, 0));
}

void TstPlanParcalari::zamanDenetimi() {
    QFETCH(QDateTime, bas);
    QFETCH(QDateTime, bit);
    QFETCH(QString, hata);
    QFETCH(QDateTime, sonBit);
    QCOMPARE(RandevuZamaniDenetle(bas, bit), hata);
    QCOMPARE(bit, sonBit);
}

// SaatOku takes H:mm, HH:mm or HH:mm:ss, optionally after a date and inside blanks. Text it cannot
// read gives 00:00, not an invalid QTime.
void TstPlanParcalari::saatOkuma_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<QTime>("saat");
    QTest::newRow("with seconds") << "10:30:15" << QTime(10, 30, 15);
    QTest::newRow("leading zero") << "09:05:00" << QTime(9, 5);
    QTest::newRow("without seconds") << "14:05" << QTime(14, 5);
    QTest::newRow("one-digit hour") << "9:05" << QTime(9, 5);
    // Only the time part of a date-and-time text is kept.
    QTest::newRow("date and time") << "1899-12-30 18:45:10" << QTime(18, 45, 10);
    QTest::newRow("empty") << "" << QTime(0, 0);
    QTest::newRow("not a time") << "öğle" << QTime(0, 0);
    // An out-of-range field, 25 hours or 60 minutes, fails the whole read and falls back to 00:00,
    // the same as text that is not a time.
    QTest::newRow("out of range") << "25:00:00" << QTime(0, 0);
    QTest::newRow("minutes out of range") << "10:60" << QTime(0, 0);
    QTest::newRow("a letter among the digits") << "1a:30:00" << QTime(0, 0);
    QTest::newRow("surrounding blanks") << " 07:45:30 " << QTime(7, 45, 30);
}

void TstPlanParcalari::saatOkuma() {
    QFETCH(QString, metin);
    QFETCH(QTime, saat);
    QCOMPARE(SaatOku(metin), saat);
}

namespace {
// Builds an appointment whose description equals its id and which is listed under one plan name
// only. The day queries below filter by that plan name.
Randevu randevu(const QString& kimlik, const QDateTime& bas, const QDateTime& bit) {
    Randevu r;
    r.kimlik = kimlik;
    r.baslangic = bas;
    r.bitis = bit;
    r.aciklama = kimlik;
    r.planlar = {QStringLiteral("Kovimaro")};
    return r;
}
}  // namespace

// GunleriHazirla emits TopluYukleme with the plan name, the first day and the last day of each run
// of days not yet held.
void TstPlanParcalari::gunIstekleriArdisikKosular() {
    PlanYoneticisi y;
    QSignalSpy istek(&y, &PlanYoneticisi::TopluYukleme);
    y.GunleriHazirla(QStringLiteral("Kovimaro"), aralik(9), aralik(15));
    QCOMPARE(istek.size(), 1);
    QCOMPARE(istek[0][0].toString(), QStringLiteral("Kovimaro"));
    QCOMPARE(istek[0][1].toDate(), aralik(9));
    QCOMPARE(istek[0][2].toDate(), aralik(15));
    // Days already held are not asked for again.
    istek.clear();
    y.GunleriHazirla(QStringLiteral("Kovimaro"), aralik(10), aralik(14));
    QCOMPARE(istek.size(), 0);
}

// After days 9-11 and 14 are held, asking for 8-17 gives one signal per gap in date order: 8,
// 12-13 and 15-17.
void TstPlanParcalari::yeniIstekYalnizEksikGunler() {
    PlanYoneticisi y;
    y.GunleriHazirla(QStringLiteral("Kovimaro"), aralik(9), aralik(11));
    y.GunleriHazirla(QStringLiteral("Kovimaro"), aralik(14), aralik(14));
    // The spy is made only after the first two calls, so it counts the third call's signals alone.
    QSignalSpy istek(&y, &PlanYoneticisi::TopluYukleme);
    y.GunleriHazirla(QStringLiteral("Kovimaro"), aralik(8), aralik(17));
    QCOMPARE(istek.size(), 3);
    const QList<QPair<QDate, QDate>> beklenen{
        {aralik(8), aralik(8)}, {aralik(12), aralik(13)}, {aralik(15), aralik(17)}};
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(istek[i][1].toDate(), beklenen[i].first);
        QCOMPARE(istek[i][2].toDate(), beklenen[i].second);
    }
}

// Yerlestir returns an empty string on success and emits Degisti once for each change it accepts.
void TstPlanParcalari::yerlestirmeVeSilme() {
    PlanYoneticisi y;
    QSignalSpy degisti(&y, &PlanYoneticisi::Degisti);
    const QDate g = aralik(9);
    QCOMPARE(y.Yerlestir(randevu("a", QDateTime(g, QTime(10, 0)), QDateTime(g, QTime(11, 0)))),
             QString());
    QCOMPARE(degisti.size(), 1);
    QCOMPARE(y.GunRandevulari(g, QStringLiteral("Kovimaro")).size(), 1);
    // The same day under another plan name lists nothing.
    QCOMPARE(y.GunRandevulari(g, QStringLiteral("Başka")).size(), 0);
    // Moving it to another day takes it off the old one.
    QCOMPARE(y.Yerlestir(randevu("a", QDateTime(g.addDays(1), QTime(10, 0)),
                                 QDateTime(g.addDays(1), QTime(11, 0)))),
             QString());
    // Placing an existing id again replaces it rather than adding a second one, so the count stays
    // 1.
    QCOMPARE(y.RandevuSayisi(), 1);
    QCOMPARE(y.GunRandevulari(g, QStringLiteral("Kovimaro")).size(), 0);
    QCOMPARE(y.GunRandevulari(g.addDays(1), QStringLiteral("Kovimaro")).size(), 1);
    y.Sil(QStringLiteral("a"));
    QCOMPARE(y.Bul(QStringLiteral("a")), nullptr);
    QCOMPARE(y.GunRandevulari(g.addDays(1), QStringLiteral("Kovimaro")).size(), 0);
    // Three changes are counted: the first placement, the move and the delete.
    QCOMPARE(degisti.size(), 3);
    // Deleting what is not held does nothing.
    y.Sil(QStringLiteral("yok"));
    QCOMPARE(degisti.size(), 3);
}

// A refused placement returns the span check's message and leaves the manager as it was.
void TstPlanParcalari::reddedilenRandevuEskisiniKorur() {
    PlanYoneticisi y;
    const QDate g = aralik(9);
    QCOMPARE(y.Yerlestir(randevu("a", QDateTime(g, QTime(10, 0)), QDateTime(g, QTime(11, 0)))),
             QString());
    QCOMPARE(y.Yerlestir(randevu("a", QDateTime(g, QTime(23, 50)), QDateTime(g, QTime(0, 15)))),
             kSaatHatasi);
    // The stored appointment keeps its earlier start, so a refused update does not half-apply.
    QCOMPARE(y.Bul(QStringLiteral("a"))->baslangic, QDateTime(g, QTime(10, 0)));
    QCOMPARE(y.Yerlestir(
                 randevu("b", QDateTime(g, QTime(10, 0)), QDateTime(g.addDays(-1), QTime(11, 0)))),
             kTarihHatasi);
    // An id that was refused from the start is never stored.
    QCOMPARE(y.Bul(QStringLiteral("b")), nullptr);
}

// Between GuncellemeBaslat and GuncellemeBitir, Degisti is held back and emitted once when the
// batch ends.
void TstPlanParcalari::cokGunluRandevuHerGundeGorunur() {
    PlanYoneticisi y;
    QSignalSpy degisti(&y, &PlanYoneticisi::Degisti);
    y.GuncellemeBaslat();
    QCOMPARE(y.Yerlestir(randevu("uzun", QDateTime(aralik(9), QTime(14, 0)),
                                 QDateTime(aralik(11), QTime(9, 0)))),
             QString());
    QCOMPARE(degisti.size(), 0);  // held back until the batch ends
    y.GuncellemeBitir();
    QCOMPARE(degisti.size(), 1);
    // A span from 14:00 on day 9 to 09:00 on day 11 is listed on days 9, 10 and 11 and on neither
    // neighbour.
    for (int gun = 8; gun <= 12; ++gun)
        QCOMPARE(y.GunRandevulari(aralik(gun), QStringLiteral("Kovimaro")).size(),
                 gun >= 9 && gun <= 11 ? 1 : 0);
}

void TstPlanParcalari::yanlisYilUzunRandevu() {
    // A mistyped end year: placing it must not walk every day of its span.
    PlanYoneticisi y;
    const QDate bas(2025, 6, 2);
    // An end year hundreds of thousands of years ahead passes the span check; Yerlestir returns an
    // empty string.
    QCOMPARE(y.Yerlestir(randevu("yil", QDateTime(bas, QTime(9, 0)),
                                 QDateTime(QDate(900025, 6, 2), QTime(10, 0)))),
             QString());
    QCOMPARE(y.Yerlestir(randevu("kisa", QDateTime(bas, QTime(9, 0)),
                                 QDateTime(bas.addDays(1), QTime(10, 0)))),
             QString());
    const QString plan = QStringLiteral("Kovimaro");
    QCOMPARE(y.GunRandevulari(bas.addDays(-1), plan).size(), 0);
    // Both appointments start on bas, so that day lists two.
    QCOMPARE(y.GunRandevulari(bas, plan).size(), 2);
    // Months later only the long one covers the day, since the short one ends the day after bas.
    QCOMPARE(y.GunRandevulari(QDate(2026, 1, 1), plan).size(), 1);
    // Moved to a short span it is listed under its days only, and deleted it is gone.
    QCOMPARE(y.Yerlestir(randevu("yil", QDateTime(bas, QTime(9, 0)), QDateTime(bas, QTime(10, 0)))),
             QString());
    // Once the long one is moved to a one-hour span, later days no longer list it.
    QCOMPARE(y.GunRandevulari(QDate(2026, 1, 1), plan).size(), 0);
    QCOMPARE(y.Yerlestir(randevu("yil", QDateTime(bas, QTime(9, 0)),
                                 QDateTime(QDate(9025, 6, 2), QTime(10, 0)))),
             QString());
    // The long span is placed once more and then deleted. Afterwards later days are empty, and bas
    // keeps only the short one.
    y.Sil(QStringLiteral("yil"));
    QCOMPARE(y.GunRandevulari(QDate(2026, 1, 1), plan).size(), 0);
    QCOMPARE(y.GunRandevulari(bas, plan).size(), 1);
}

// DuvarSaatiEkle adds seconds as counted on the wall clock, and DuvarSaatiFarki measures the same
// way. On both dates 00:00 plus ten hours must read 10:00.
void TstPlanParcalari::duvarSaati_data() {
    QTest::addColumn<QDateTime>("an");
    QTest::addColumn<qint64>("saniye");
    QTest::addColumn<QDateTime>("sonuc");
    const QDate ilkbahar(2026, 3, 29);
    const QDate sonbahar(2026, 10, 25);
    QTest::newRow("spring day, 00:00 + 10 h")
        << QDateTime(ilkbahar, QTime(0, 0)) << qint64(10 * 3600)
        << QDateTime(ilkbahar, QTime(10, 0));
    QTest::newRow("autumn day, 00:00 + 10 h")
        << QDateTime(sonbahar, QTime(0, 0)) << qint64(10 * 3600)
        << QDateTime(sonbahar, QTime(10, 0));
    // Going back one hour from 00:30 crosses into the previous date at 23:30.
    QTest::newRow("back over midnight") << QDateTime(ilkbahar, QTime(0, 30)) << qint64(-3600)
                                        << QDateTime(ilkbahar.addDays(-1), QTime(23, 30));
    QTest::newRow("two days on") << QDateTime(sonbahar, QTime(8, 0)) << qint64(2 * 86400)
                                 << QDateTime(sonbahar.addDays(2), QTime(8, 0));
}

void TstPlanParcalari::duvarSaati() {
    QFETCH(QDateTime, an);
    QFETCH(qint64, saniye);
    QFETCH(QDateTime, sonuc);
    QCOMPARE(DuvarSaatiEkle(an, saniye), sonuc);
    // Measuring back from the result must give exactly the seconds added, so the two functions are
    // checked as a pair.
    QCOMPARE(DuvarSaatiFarki(an, sonuc), saniye);
}

// KolonBasligi returns the longest form that fits the width, trying in order: weekday with full
// date, full date, weekday with day.month, day.month, and finally the bare day number.
void TstPlanParcalari::kolonBasligi() {
    // Widths are measured with the same QFontMetrics handed to KolonBasligi, so the cases hold
    // whatever pixel sizes this font gives.
    const QFontMetrics olcu(QFont(QStringLiteral("DejaVu Sans"), 9));
    const QDate g(2026, 12, 7);  // a Monday
    const auto genislik = [&](const char* s) {
        return olcu.horizontalAdvance(QString::fromUtf8(s));
    };
    QCOMPARE(KolonBasligi(g, olcu, 1000), QStringLiteral("Pzt 07.12.2026"));
    // A width equal to the full date's own advance counts as fitting it.
    QCOMPARE(KolonBasligi(g, olcu, genislik("07.12.2026")), QStringLiteral("07.12.2026"));
    // One pixel less and the full date no longer fits, so the weekday with day.month comes next.
    QCOMPARE(KolonBasligi(g, olcu, genislik("07.12.2026") - 1), QStringLiteral("Pzt 07.12"));
    QCOMPARE(KolonBasligi(g.addDays(2), olcu, genislik("Çar 09.12")), QStringLiteral("Çar 09.12"));
    QCOMPARE(KolonBasligi(g, olcu, genislik("07.12")), QStringLiteral("07.12"));
    // At 3 pixels no form fits, and the day number is returned anyway rather than an empty text.
    QCOMPARE(KolonBasligi(g, olcu, 3), QStringLiteral("7"));
}

// QTEST_MAIN makes a full application object, which QFont and QFontMetrics in kolonBasligi need.
QTEST_MAIN(TstPlanParcalari)
#include "tst_planparcalari.moc"
