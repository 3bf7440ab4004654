// The repeating appointments' rules (libical's expansion on named cases, the
// RRULE text and the Turkish sentence), their storage and the alarms of later
// occurrences, and the birthdays derived from the address book.
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include "ayarlar.h"
#include "ozelgunler.h"
#include "revizyon.h"
#include "tekrar.h"
#include "tekrarkayit.h"
#include "testdb.h"
#include "turkce.h"
#include "zaman.h"

using Gunler = QVector<QDate>;
// Registering the vector type lets QTest data rows carry the expected list of dates.
Q_DECLARE_METATYPE(Gunler)

namespace {

QDate g(int y, int a, int gun) {
    return QDate(y, a, gun);
}

// pazartesiSerisi is used by several tests, which change fields on their copy.
TekrarSerisi pazartesiSerisi() {
    // Every Monday 10:00-11:00 from 22 March 2027, alarm 15 minutes before.
    TekrarSerisi s;
    s.ajid = QStringLiteral("SERI1");
    s.kural = QStringLiteral("FREQ=WEEKLY;BYDAY=MO");
    s.ilk = QDateTime(g(2027, 3, 22), QTime(10, 0));
    s.ilkBitis = QDateTime(g(2027, 3, 22), QTime(11, 0));
    s.aciklama = QStringLiteral("Haftalık toplantı");
    s.uyariFarki = 15;
    return s;
}

// Writes the series' base row into Ajanda, with times stored as HH:mm:ss text, and then its rule
// through TekrarKayit::Yaz. A failed statement fails the calling test.
void seriyiYaz(TestVeritabani& t, const TekrarSerisi& s) {
    Sorgu q(t.db);
    q.setSql(QStringLiteral(
        "Insert Into Ajanda (Ajid, Bastar, Bittar, Bassaat, Bitsaat, Aciklama, Alarmvar) "
        "Values (:Ajid, :Bastar, :Bittar, :Bassaat, :Bitsaat, :Aciklama, 2)"));
    q.paramText(QStringLiteral("Ajid"), s.ajid);
    q.paramDate(QStringLiteral("Bastar"), s.ilk.date());
    q.paramDate(QStringLiteral("Bittar"), s.ilkBitis.date());
    q.paramText(QStringLiteral("Bassaat"), s.ilk.time().toString(QStringLiteral("HH:mm:ss")));
    q.paramText(QStringLiteral("Bitsaat"), s.ilkBitis.time().toString(QStringLiteral("HH:mm:ss")));
    q.paramText(QStringLiteral("Aciklama"), s.aciklama);
    QVERIFY_DB(q.Execute());
    QVERIFY_DB(TekrarKayit::Yaz(t.db, s));
}

}  // namespace

class TekrarTesti : public QObject {
    Q_OBJECT

private slots:
    // cleanup runs after every test function. Zaman::Serbest is called there, so a fixed time from
    // Zaman::Ayarla does not carry into the next test.
    void cleanup() { Zaman::Serbest(); }

    // Each row expands a rule from its first occurrence. It lists the dates within bas..son, both
    // ends included, after removing those in the exception list.
    void acilim_data() {
        QTest::addColumn<QString>("kural");
        QTest::addColumn<QDateTime>("ilk");
        QTest::addColumn<QString>("istisnalar");
        QTest::addColumn<QDate>("bas");
        QTest::addColumn<QDate>("son");
        QTest::addColumn<Gunler>("beklenen");

        // Europe's clocks go forward on 28 March 2027.
        QTest::newRow("haftada iki gün, yaz saatine geçerken")
            << "FREQ=WEEKLY;BYDAY=MO,WE" << QDateTime(g(2027, 3, 22), QTime(10, 0)) << ""
            << g(2027, 3, 22) << g(2027, 4, 4)
            << Gunler{g(2027, 3, 22), g(2027, 3, 24), g(2027, 3, 29), g(2027, 3, 31)};
        // Months with no 31st are skipped, not moved to their last day.
        QTest::newRow("her ayın 31'i, olmayan aylar atlanır")
            << "FREQ=MONTHLY;BYMONTHDAY=31" << QDateTime(g(2027, 1, 31), QTime(9, 0)) << ""
            << g(2027, 1, 1) << g(2027, 7, 1)
            << Gunler{g(2027, 1, 31), g(2027, 3, 31), g(2027, 5, 31)};
        QTest::newRow("her ayın son cuması")
            << "FREQ=MONTHLY;BYDAY=-1FR" << QDateTime(g(2027, 1, 29), QTime(16, 0)) << ""
            << g(2027, 1, 1) << g(2027, 4, 30)
            << Gunler{g(2027, 1, 29), g(2027, 2, 26), g(2027, 3, 26), g(2027, 4, 30)};
        // In years without a 29 February there is no occurrence; it is not moved to the 28th.
        QTest::newRow("her yıl 29 Şubat, yalnız artık yıllarda")
            << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29" << QDateTime(g(2028, 2, 29), QTime(12, 0))
            << "" << g(2028, 1, 1) << g(2036, 12, 31)
            << Gunler{g(2028, 2, 29), g(2032, 2, 29), g(2036, 2, 29)};
        // UNTIL includes its own day: the 5th at 09:00 is before 23:59:59.
        QTest::newRow("bir tarihe kadar")
            << "FREQ=DAILY;UNTIL=20270105T235959" << QDateTime(g(2027, 1, 1), QTime(9, 0)) << ""
            << g(2026, 12, 1) << g(2027, 2, 1)
            << Gunler{g(2027, 1, 1), g(2027, 1, 2), g(2027, 1, 3), g(2027, 1, 4), g(2027, 1, 5)};
        QTest::newRow("üç kez") << "FREQ=WEEKLY;BYDAY=TU;COUNT=3"
                                << QDateTime(g(2027, 1, 5), QTime(9, 0)) << "" << g(2027, 1, 1)
                                << g(2027, 3, 1)
                                << Gunler{g(2027, 1, 5), g(2027, 1, 12), g(2027, 1, 19)};
        // COUNT counts from the first occurrence, not from the window, so only two of the three
        // fall on or after the 12th.
        QTest::newRow("üç kez, ortadan istenince sayı baştan sayılır")
            << "FREQ=WEEKLY;BYDAY=TU;COUNT=3" << QDateTime(g(2027, 1, 5), QTime(9, 0)) << ""
            << g(2027, 1, 12) << g(2027, 3, 1) << Gunler{g(2027, 1, 12), g(2027, 1, 19)};
        // Exceptions still use up the count. Five days 1..5 minus the 3rd and 5th leave three.
        QTest::newRow("istisnalar atlanır")
            << "FREQ=DAILY;COUNT=5" << QDateTime(g(2027, 1, 1), QTime(9, 0)) << "20270103,20270105"
            << g(2027, 1, 1) << g(2027, 1, 31)
            << Gunler{g(2027, 1, 1), g(2027, 1, 2), g(2027, 1, 4)};
        // Years later the two-week rhythm still holds: the 4th of January 2027 to the 14th of
        // January 2030 is 1106 days, 158 weeks, an even number.
        QTest::newRow("süresiz iki haftada bir, yıllar sonrası")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO" << QDateTime(g(2027, 1, 4), QTime(10, 0)) << ""
            << g(2030, 1, 1) << g(2030, 1, 31) << Gunler{g(2030, 1, 14), g(2030, 1, 28)};
        // Chile skips the midnight of 5 September 2027.
        QTest::newRow("gece yarısı, saatin atladığı gün")
            << "FREQ=DAILY" << QDateTime(g(2027, 9, 3), QTime(0, 0)) << "" << g(2027, 9, 4)
            << g(2027, 9, 6) << Gunler{g(2027, 9, 4), g(2027, 9, 5), g(2027, 9, 6)};
        // A window before the first occurrence gives an empty list, not an error.
        QTest::newRow("başlangıçtan önceki aralık boş")
            << "FREQ=DAILY" << QDateTime(g(2027, 1, 1), QTime(9, 0)) << "" << g(2026, 1, 1)
            << g(2026, 12, 31) << Gunler{};
        // A rule that cannot be read also gives an empty list.
        QTest::newRow("okunamayan kural")
            << "FREQ=SOMETIMES" << QDateTime(g(2027, 1, 1), QTime(9, 0)) << "" << g(2027, 1, 1)
            << g(2027, 1, 31) << Gunler{};
    }
    void acilim() {
        QFETCH(QString, kural);
        QFETCH(QDateTime, ilk);
        QFETCH(QString, istisnalar);
        QFETCH(QDate, bas);
        QFETCH(QDate, son);
        QFETCH(Gunler, beklenen);
        // IstisnalariOku takes exception dates as comma-separated yyyyMMdd text; an empty text
        // means no exceptions.
        QCOMPARE(TekrarGunleri(kural, ilk, IstisnalariOku(istisnalar), bas, son), beklenen);
    }

    // The occurrences keep their wall-clock time across a change of clock, and
    // one that runs past midnight is found from the day it ends on.
    void seriRandevulari() {
        // The window from the 28th to the 30th holds only Monday the 29th. Its id is the series
        // id, '#', and the date as yyyyMMdd.
        TekrarSerisi s = pazartesiSerisi();
        const QVector<Randevu> r = SeriRandevulari(s, g(2027, 3, 28), g(2027, 3, 30));
        QCOMPARE(r.size(), 1);
        QCOMPARE(r[0].kimlik, QStringLiteral("SERI1#20270329"));
        QCOMPARE(r[0].baslangic, QDateTime(g(2027, 3, 29), QTime(10, 0)));
        QCOMPARE(r[0].bitis, QDateTime(g(2027, 3, 29), QTime(11, 0)));
        // The alarm is on because the series has a distance of 15 minutes.
        QVERIFY(r[0].alarmAcik);

        // The end moves to 01:00 the day after the start, so every occurrence runs past midnight.
        s.ilkBitis = QDateTime(g(2027, 3, 23), QTime(1, 0));  // 10:00 to 01:00 next day
        // The window is only Tuesday the 30th, yet Monday's occurrence is returned because it ends
        // on that day.
        const QVector<Randevu> gece = SeriRandevulari(s, g(2027, 3, 30), g(2027, 3, 30));
        QCOMPARE(gece.size(), 1);
        QCOMPARE(gece[0].baslangic, QDateTime(g(2027, 3, 29), QTime(10, 0)));

        QString ajid;
        QDate gun;
        // TekrarKimligiCoz splits an occurrence id back into series id and date. Text not in the
        // id#date form is refused.
        QVERIFY(TekrarKimligiCoz(gece[0].kimlik, &ajid, &gun));
        QCOMPARE(ajid, QStringLiteral("SERI1"));
        QCOMPARE(gun, g(2027, 3, 29));
        QVERIFY(!TekrarKimligiCoz(QStringLiteral("ABC*DEF"), &ajid, &gun));
    }

    // TekrarCumlesi turns a rule into a Turkish sentence. The suffix after an UNTIL date changes
    // with how the year is read aloud, as the rows for 2027, 2029, 2030 and 2100 show.
    void cumle_data() {
        QTest::addColumn<QString>("kural");
        QTest::addColumn<QString>("cumle");
        QTest::newRow("iki haftada bir, tarihe kadar")
            << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959"
            << "Her 2 haftada bir Pazartesi ve Çarşamba, 31.03.2027'ye kadar";
        QTest::newRow("üç gün, 'a eki") << "FREQ=WEEKLY;BYDAY=MO,TU,FR;UNTIL=20290601T235959"
                                        << "Her hafta Pazartesi, Salı ve Cuma, 01.06.2029'a kadar";
        QTest::newRow("son cuma") << "FREQ=MONTHLY;BYDAY=-1FR"
                                  << "Her ayın son Cuması";
        QTest::newRow("ikinci salı") << "FREQ=MONTHLY;INTERVAL=3;BYDAY=2TU"
                                     << "Her 3 ayda bir, ayın 2. Salısı";
        QTest::newRow("ayın 31'i") << "FREQ=MONTHLY;BYMONTHDAY=31"
                                   << "Her ayın 31. günü";
        QTest::newRow("her gün") << "FREQ=DAILY"
                                 << "Her gün";
        QTest::newRow("üç günde bir, on kez") << "FREQ=DAILY;INTERVAL=3;COUNT=10"
                                              << "Her 3 günde bir, 10 kez";
        QTest::newRow("29 Şubat, 2030'a")
            << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29;UNTIL=20301231T235959"
            << "Her yıl 29 Şubat, 31.12.2030'a kadar";
        QTest::newRow("2100'e") << "FREQ=YEARLY;BYMONTH=1;BYMONTHDAY=1;UNTIL=21000101T235959"
                                << "Her yıl 1 Ocak, 01.01.2100'e kadar";
        // A rule the sentence builder cannot handle is returned as its raw text.
        QTest::newRow("okunamayan kural olduğu gibi") << "FREQ=HOURLY;BYMINUTE=5"
                                                      << "FREQ=HOURLY;BYMINUTE=5";
    }
    void cumle() {
        QFETCH(QString, kural);
        QFETCH(QString, cumle);
        QCOMPARE(TekrarCumlesi(kural), cumle);
    }

    // What the window builds is written by libical and read back the same.
    void rruleGidisDonus_data() {
        QTest::addColumn<QString>("kural");
        QTest::newRow("haftalık") << "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO,WE;UNTIL=20270331T235959";
        QTest::newRow("ayın haftası") << "FREQ=MONTHLY;BYDAY=-1FR;COUNT=12";
        QTest::newRow("ayın günü") << "FREQ=MONTHLY;BYMONTHDAY=31";
        QTest::newRow("yıllık") << "FREQ=YEARLY;BYMONTH=2;BYMONTHDAY=29";
        QTest::newRow("günlük") << "FREQ=DAILY;INTERVAL=4";
    }
    // RRuleOku parses into an optional rule and RRuleMetni writes it back. The written text must
    // expand to the same dates over three years and parse back to an equal rule.
    void rruleGidisDonus() {
        QFETCH(QString, kural);
        const auto okunan = RRuleOku(kural);
        QVERIFY(okunan);
        const QString yazilan = RRuleMetni(*okunan);
        // The same occurrences, and the same rule once more round.
        const QDateTime ilk(g(2028, 2, 29), QTime(9, 0));
        QCOMPARE(TekrarGunleri(yazilan, ilk, {}, g(2028, 1, 1), g(2031, 1, 1)),
                 TekrarGunleri(kural, ilk, {}, g(2028, 1, 1), g(2031, 1, 1)));
        QCOMPARE(RRuleOku(yazilan), okunan);
    }

    // Rules the window cannot show are refused as a whole: hourly frequency, BYSETPOS, more than
    // one month, empty text and free text.
    void desteklenmeyenKurallar_data() {
        QTest::addColumn<QString>("kural");
        QTest::newRow("saatlik") << "FREQ=HOURLY";
        QTest::newRow("bysetpos") << "FREQ=MONTHLY;BYDAY=MO,TU;BYSETPOS=-1";
        QTest::newRow("iki ay") << "FREQ=YEARLY;BYMONTH=1,7;BYMONTHDAY=1";
        QTest::newRow("boş") << "";
        QTest::newRow("bozuk") << "BU BİR KURAL DEĞİL";
    }
    void desteklenmeyenKurallar() {
        QFETCH(QString, kural);
        QVERIFY(!RRuleOku(kural));
    }

    void varsayilanVeTasima() {
        // 26 March 2027 is the last Friday of its month.
        const TekrarKurali aylik = VarsayilanKural(TekrarKurali::Aylik, g(2027, 3, 26));
        QCOMPARE(aylik.ayGunu, 26);
        QCOMPARE(aylik.sira, -1);
        QCOMPARE(aylik.siraGunu, 5);
        // The 9th of the month is the second Tuesday: (9 - 1) / 7 + 1 = 2.
        QCOMPARE(AydakiSirasi(g(2027, 3, 9)), 2);

        TekrarKurali h = *RRuleOku(QStringLiteral("FREQ=WEEKLY;BYDAY=MO,WE"));
        // Weekdays use 1 for Monday through 7 for Sunday. Moving the first date one day later
        // turns Monday and Wednesday (1, 3) into 2 and 4. Moving it one day earlier gives Sunday 7
        // and Tuesday 2, listed in ascending order.
        QCOMPARE(KuraliTasi(h, g(2027, 3, 22), g(2027, 3, 23)).haftaGunleri, (QList<int>{2, 4}));
        QCOMPARE(KuraliTasi(h, g(2027, 3, 22), g(2027, 3, 21)).haftaGunleri, (QList<int>{2, 7}));
    }

    void kuraliBitir() {
        // KuraliBitir cuts a rule so its last occurrence is the day before the given date:
        // COUNT=10 cut at the 5th keeps the 1st to the 4th.
        const QDateTime ilk(g(2027, 1, 1), QTime(9, 0));
        const QString bitmis =
            KuraliBitir(QStringLiteral("FREQ=DAILY;COUNT=10"), ilk, g(2027, 1, 5));
        QCOMPARE(TekrarGunleri(bitmis, ilk, {}, g(2027, 1, 1), g(2027, 2, 1)),
                 (Gunler{g(2027, 1, 1), g(2027, 1, 2), g(2027, 1, 3), g(2027, 1, 4)}));
        // A count that ran out earlier stays as it is.
        QCOMPARE(KuraliBitir(QStringLiteral("FREQ=DAILY;COUNT=3"), ilk, g(2027, 1, 10)),
                 QStringLiteral("FREQ=DAILY;COUNT=3"));
        // An open-ended rule cut at the 3rd keeps the 1st and 2nd.
        const QString suresiz = KuraliBitir(QStringLiteral("FREQ=DAILY"), ilk, g(2027, 1, 3));
        QCOMPARE(TekrarGunleri(suresiz, ilk, {}, g(2027, 1, 1), g(2027, 2, 1)),
                 (Gunler{g(2027, 1, 1), g(2027, 1, 2)}));
    }

    // The n-th occurrence alarms at the same distance before its start as
    // the first, on the wall clock, across the change of clock.
    void sonrakiUyari_data() {
        // SonrakiUyari returns the first alarm strictly after sonra, where an alarm is an
        // occurrence start minus fark minutes on the wall clock.
        QTest::addColumn<int>("fark");
        QTest::addColumn<QString>("istisnalar");
        QTest::addColumn<QDateTime>("sonra");
        QTest::addColumn<QDateTime>("beklenen");
        // The first Monday's alarm is not returned by the series, so from early March the next
        // alarm belongs to the second Monday.
        QTest::newRow("ilki satırın, sonraki pazartesi")
            << 15 << "" << QDateTime(g(2027, 3, 1), QTime(0, 0))
            << QDateTime(g(2027, 3, 29), QTime(9, 45));
        // An alarm at exactly the given moment does not count; the next week's follows.
        QTest::newRow("gösterilen uyarıdan sonra")
            << 15 << "" << QDateTime(g(2027, 3, 29), QTime(9, 45))
            << QDateTime(g(2027, 4, 5), QTime(9, 45));
        // The exception on the 29th is skipped, so after the 23rd the next alarm is on the 5th of
        // April.
        QTest::newRow("istisna atlanır")
            << 15 << "20270329" << QDateTime(g(2027, 3, 23), QTime(0, 0))
            << QDateTime(g(2027, 4, 5), QTime(9, 45));
        // 16 * 60 minutes before Monday 10:00 is Sunday 18:00, which is next at 17:00 that Sunday.
        QTest::newRow("önceki gün 18:00")
            << 16 * 60 << "" << QDateTime(g(2027, 3, 28), QTime(17, 0))
            << QDateTime(g(2027, 3, 28), QTime(18, 0));
        // A negative distance puts the alarm after the start: -30 gives 10:30.
        QTest::newRow("başlangıçtan sonra (fark eksi)")
            << -30 << "" << QDateTime(g(2027, 3, 29), QTime(10, 29))
            << QDateTime(g(2027, 3, 29), QTime(10, 30));
    }
    void sonrakiUyari() {
        QFETCH(int, fark);
        QFETCH(QString, istisnalar);
        QFETCH(QDateTime, sonra);
        QFETCH(QDateTime, beklenen);
        TekrarSerisi s = pazartesiSerisi();
        s.uyariFarki = fark;
        s.istisnalar = IstisnalariOku(istisnalar);
        QCOMPARE(SonrakiUyari(s, sonra), beklenen);
    }

    // UyariFarki counts minutes between the alarm and the start as read on the wall clock. 22:00
    // to 10:00 the next day is 720, though the night was an hour shorter.
    void uyariFarkiDuvarSaatinde() {
        // 28 March 2027 02:00 does not exist in Berlin; the distance is still
        // counted as the clock on the wall reads it.
        QCOMPARE(UyariFarki(QDateTime(g(2027, 3, 28), QTime(10, 0)),
                            QDateTime(g(2027, 3, 27), QTime(22, 0))),
                 12 * 60);
    }

    // The fixed time lies before the first Monday. Writing the series stores 09:45 on the 29th as
    // the next alarm, leaving out the first Monday's.
    void kayitVeDolanUyarilar() {
        TestVeritabani t;
        QVERIFY_DB(Revizyon::Uygula(t.db));
        QVERIFY(TekrarKayit::TabloVar(t.db));
        Zaman::Ayarla(QDateTime(g(2027, 3, 20), QTime(8, 0)));
        TekrarSerisi s = pazartesiSerisi();
        s.istisnalar = {g(2027, 4, 5)};
        seriyiYaz(t, s);
        const auto okunan = TekrarKayit::Oku(t.db, s.ajid);
        QVERIFY(okunan);
        QCOMPARE(okunan->kural, s.kural);
        QCOMPARE(okunan->sonrakiUyari, QDateTime(g(2027, 3, 29), QTime(9, 45)));
        // IcalSatirlari joins an RRULE line and an EXDATE line with CRLF, and the EXDATE carries
        // the series' start time on the excepted date. An unknown id gives an empty string.
        QCOMPARE(TekrarKayit::IcalSatirlari(t.db, s.ajid),
                 QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO\r\nEXDATE:20270405T100000"));
        QCOMPARE(TekrarKayit::IcalSatirlari(t.db, QStringLiteral("YOK")), QString());

        // Nothing due before 09:45 on the 29th; then exactly that one.
        QVERIFY(TekrarKayit::DolanUyarilar(t.db, QDateTime(g(2027, 3, 29), QTime(9, 0)),
                                           QDateTime(g(2027, 3, 29), QTime(9, 44)))
                    .isEmpty());
        // The span is open at its start and closed at its end: (09:44, 09:45] holds the 09:45
        // alarm, and (09:00, 09:44] is empty.
        auto dolan = TekrarKayit::DolanUyarilar(t.db, QDateTime(g(2027, 3, 29), QTime(9, 44)),
                                                QDateTime(g(2027, 3, 29), QTime(9, 45)));
        QCOMPARE(dolan.size(), 1);
        QCOMPARE(dolan[0].gun, g(2027, 3, 29));
        QCOMPARE(dolan[0].aciklama, s.aciklama);
        // Marking the alarm shown moves the stored next alarm past the exception on the 5th to the
        // 12th.
        QVERIFY_DB(TekrarKayit::UyariGosterildi(t.db, s.ajid, dolan[0].an));
        // The 5th of April is an exception: the next one is the 12th.
        QCOMPARE(TekrarKayit::Oku(t.db, s.ajid)->sonrakiUyari,
                 QDateTime(g(2027, 4, 12), QTime(9, 45)));

        // "Yeniden Uyar" on the 12th's alarm: 10:05 that day, the series goes on.
        QVERIFY_DB(
            TekrarKayit::UyariGosterildi(t.db, s.ajid, QDateTime(g(2027, 4, 12), QTime(9, 45))));
        // UyariErtele stores a one-off alarm at 10:05, which DolanUyarilar returns while the
        // stored next alarm has already moved to the 19th.
        QVERIFY_DB(TekrarKayit::UyariErtele(t.db, s.ajid, QDateTime(g(2027, 4, 12), QTime(10, 5))));
        dolan = TekrarKayit::DolanUyarilar(t.db, QDateTime(g(2027, 4, 12), QTime(10, 0)),
                                           QDateTime(g(2027, 4, 12), QTime(10, 5)));
        QCOMPARE(dolan.size(), 1);
        QCOMPARE(dolan[0].an, QDateTime(g(2027, 4, 12), QTime(10, 5)));
        QCOMPARE(TekrarKayit::Oku(t.db, s.ajid)->sonrakiUyari,
                 QDateTime(g(2027, 4, 19), QTime(9, 45)));

        // A check after a long pause catches up on what fell in its span,
        // and a stored alarm older than the span moves on.
        dolan = TekrarKayit::DolanUyarilar(t.db, QDateTime(g(2027, 5, 1), QTime(0, 0)),
                                           QDateTime(g(2027, 5, 12), QTime(0, 0)));
        // Both Mondays in 1-12 May come back in time order. The stored next alarm, still the 19th
        // of April, only moves up to the first alarm in the span, because returning alarms does
        // not mark them shown.
        QCOMPARE(dolan.size(), 2);
        QCOMPARE(dolan[0].an, QDateTime(g(2027, 5, 3), QTime(9, 45)));
        QCOMPARE(dolan[1].an, QDateTime(g(2027, 5, 10), QTime(9, 45)));
        QCOMPARE(TekrarKayit::Oku(t.db, s.ajid)->sonrakiUyari,
                 QDateTime(g(2027, 5, 3), QTime(9, 45)));
    }

    // A file from before the series upgrades at the next start, in one go, and
    // stays a file the sqlite3 shell reads.
    void eskiDosyaYukselir() {
        TestVeritabani t;
        // A fresh file reads as revision 0; one Uygula brings it to EnSon.
        QCOMPARE(Revizyon::Okunan(t.db), 0);
        QVERIFY_DB(Revizyon::Uygula(t.db));
        QCOMPARE(Revizyon::Okunan(t.db), Revizyon::EnSon());
        QVERIFY(TekrarKayit::TabloVar(t.db));
        seriyiYaz(t, pazartesiSerisi());
        // A second Uygula finds nothing to do, and the written series is still there.
        QVERIFY_DB(Revizyon::Uygula(t.db));  // nothing left to do: nothing lost
        QVERIFY(TekrarKayit::Oku(t.db, QStringLiteral("SERI1")));
        const QString kabuk = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
        // Without the shell, the rest is skipped rather than failed.
        if (kabuk.isEmpty()) QSKIP("the sqlite3 shell is not installed");
        t.db.Close();
        QProcess p;
        p.start(
            kabuk,
            {t.yol, QStringLiteral("Select Kural From AjandaTekrar; Select Deger From Ayarlar;")});
        QVERIFY(p.waitForFinished(10000));
        QCOMPARE(p.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).trimmed(),
                 QStringLiteral("FREQ=WEEKLY;BYDAY=MO"));
    }

    void tablosuzDosya() {
        TestVeritabani t;  // no revisions: no AjandaTekrar, no Ayarlar
        QVERIFY(!TekrarKayit::TabloVar(t.db));
        QVERIFY(!TekrarKayit::Oku(t.db, QStringLiteral("X")));
        QVERIFY(TekrarKayit::Seriler(t.db, g(2030, 1, 1)).isEmpty());
        QVERIFY(TekrarKayit::DolanUyarilar(t.db, QDateTime(g(2027, 1, 1), QTime(0, 0)),
                                           QDateTime(g(2028, 1, 1), QTime(0, 0)))
                    .isEmpty());
        // Without the settings table the birthday setting reads as on, 09:00, and 0 days ahead.
        const auto ayar = Ayarlar::DogumGunuOku(t.db);
        QVERIFY(ayar.acik);
        QCOMPARE(ayar.saat, QTime(9, 0));
        QCOMPARE(ayar.onceGun, 0);
    }

    void yildonumu_data() {
        QTest::addColumn<QDate>("tarih");
        QTest::addColumn<int>("yil");
        QTest::addColumn<QDate>("beklenen");
        // Someone born on 29 February has the anniversary on the 28th in a year without that day.
        QTest::newRow("29 Şubat, artık olmayan yıl") << g(1992, 2, 29) << 2027 << g(2027, 2, 28);
        QTest::newRow("29 Şubat, artık yıl") << g(1992, 2, 29) << 2028 << g(2028, 2, 29);
        QTest::newRow("sıradan gün") << g(1990, 12, 31) << 2026 << g(2026, 12, 31);
    }
    void yildonumu() {
        QFETCH(QDate, tarih);
        QFETCH(int, yil);
        QFETCH(QDate, beklenen);
        QCOMPARE(YildonumuGunu(tarih, yil), beklenen);
    }

    void ozelGunlerYilSonunda() {
        const QVector<Kisi> kisiler = {
            {QStringLiteral("Çağrı Öztürk"), g(1990, 12, 31), QDate()},
            {QStringLiteral("Ayşe Kaya"), g(1985, 1, 5), g(2010, 12, 25)},
            {QStringLiteral("Bebek"), g(2027, 1, 3), QDate()},  // born in the span
            {QStringLiteral("Henüz doğmadı"), g(2027, 6, 1), QDate()},
        };
        // The span crosses the year end, and results come in date order. A second date shows a
        // star without an age, a birth inside the span shows no age, and a birth after the span is
        // left out.
        const QVector<OzelGun> gunler = OzelGunleriBul(kisiler, g(2026, 12, 20), g(2027, 1, 10));
        QStringList metinler;
        for (const OzelGun& o : gunler)
            metinler << Turkce::Tarih(o.gun) + QLatin1Char(' ') + OzelGunMetni(o);
        QCOMPARE(metinler, (QStringList{
                               QStringLiteral("25.12.2026 ⭐ Ayşe Kaya — Özel gün"),
                               QStringLiteral("31.12.2026 🎂 Çağrı Öztürk — 36 yaşında"),
                               QStringLiteral("03.01.2027 🎂 Bebek"),
                               QStringLiteral("05.01.2027 🎂 Ayşe Kaya — 42 yaşında"),
                           }));
        // 29 February born: on the 28th in 2027.
        const QVector<OzelGun> subat = OzelGunleriBul(
            {{QStringLiteral("Deniz"), g(1992, 2, 29), QDate()}}, g(2027, 2, 1), g(2027, 3, 31));
        QCOMPARE(subat.size(), 1);
        QCOMPARE(subat[0].gun, g(2027, 2, 28));
        // The age is the year difference, 2027 - 1992 = 35, even on the moved day.
        QCOMPARE(subat[0].yas, 35);
    }

    void dogumGunuUyarilari() {
        const QVector<Kisi> kisiler = {{QStringLiteral("Çağrı Öztürk"), g(1990, 12, 31), QDate()}};
        Ayarlar::DogumGunuHatirlatma ayar;
        ayar.onceGun = 3;
        // With onceGun 3 an advance alarm comes three days before, at the set time, 09:00 by
        // default, with a prefix naming the days left.
        auto dolan = DogumGunuUyarilari(kisiler, ayar, QDateTime(g(2026, 12, 28), QTime(8, 0)),
                                        QDateTime(g(2026, 12, 28), QTime(9, 0)));
        QCOMPARE(dolan.size(), 1);
        QCOMPARE(dolan[0].an, QDateTime(g(2026, 12, 28), QTime(9, 0)));
        QCOMPARE(dolan[0].aciklama, QStringLiteral("3 gün sonra: 🎂 Çağrı Öztürk — 36 yaşında"));
        // Caught up over a whole week: the day before's and the day's.
        dolan = DogumGunuUyarilari(kisiler, ayar, QDateTime(g(2026, 12, 25), QTime(0, 0)),
                                   QDateTime(g(2027, 1, 2), QTime(0, 0)));
        // The week holds the advance alarm on the 28th and the day's own alarm on the 31st, in
        // time order.
        QCOMPARE(dolan.size(), 2);
        QCOMPARE(dolan[1].an, QDateTime(g(2026, 12, 31), QTime(9, 0)));
        QCOMPARE(dolan[1].aciklama, QStringLiteral("🎂 Çağrı Öztürk — 36 yaşında"));
        // With reminders off, no alarms come at all.
        ayar.acik = false;
        QVERIFY(DogumGunuUyarilari(kisiler, ayar, QDateTime(g(2026, 12, 25), QTime(0, 0)),
                                   QDateTime(g(2027, 1, 2), QTime(0, 0)))
                    .isEmpty());
    }

    // The address book is read only for a span that holds the reminder's
    // time of day: the span is open at its start and closed at its end.
    void hatirlatmaVakti_data() {
        QTest::addColumn<QDateTime>("bas");
        QTest::addColumn<QDateTime>("son");
        QTest::addColumn<bool>("vakti");
        const QDate gun = g(2026, 12, 28);
        QTest::newRow("the minute before")
            << QDateTime(gun, QTime(8, 58)) << QDateTime(gun, QTime(8, 59)) << false;
        QTest::newRow("ends at it")
            << QDateTime(gun, QTime(8, 59)) << QDateTime(gun, QTime(9, 0)) << true;
        QTest::newRow("starts at it")
            << QDateTime(gun, QTime(9, 0)) << QDateTime(gun, QTime(9, 1)) << false;
        // Across midnight, 09:00 the next morning falls inside the span.
        QTest::newRow("over midnight, next morning")
            << QDateTime(gun, QTime(22, 0)) << QDateTime(gun.addDays(1), QTime(9, 30)) << true;
        QTest::newRow("over midnight, before it")
            << QDateTime(gun, QTime(22, 0)) << QDateTime(gun.addDays(1), QTime(8, 0)) << false;
        // A span longer than a day always holds some 09:00.
        QTest::newRow("a week asleep")
            << QDateTime(gun, QTime(10, 0)) << QDateTime(gun.addDays(7), QTime(8, 0)) << true;
        // Spring change in Europe/Berlin: 09:00 is on the wall as on any day.
        QTest::newRow("day of clock change") << QDateTime(g(2027, 3, 28), QTime(8, 59))
                                             << QDateTime(g(2027, 3, 28), QTime(9, 0)) << true;
    }
    void hatirlatmaVakti() {
        QFETCH(QDateTime, bas);
        QFETCH(QDateTime, son);
        QFETCH(bool, vakti);
        Ayarlar::DogumGunuHatirlatma ayar;  // on, 09:00
        QCOMPARE(HatirlatmaVakti(ayar, bas, son), vakti);
        ayar.acik = false;
        // Turned off, it is never time, whatever the span.
        QVERIFY(!HatirlatmaVakti(ayar, bas, son));
    }

    // What the alarm check asks for: occurrences and birthdays of a span together.
    void alarmKancasi() {
        TestVeritabani t;
        QVERIFY_DB(Revizyon::Uygula(t.db));
        Zaman::Ayarla(QDateTime(g(2027, 3, 20), QTime(8, 0)));
        seriyiYaz(t, pazartesiSerisi());
        Sorgu q(t.db);
        // The contact's birthday is the 29th of March. Its Ozeltarih value gives no alarm of its
        // own, as the count of two shows.
        testSql(
            q, QStringLiteral("Insert Into Adresler (Ad, Soyad, Dogumtarihi, Ozeltarih) Values "
                              "('Çağrı', 'Öztürk', '1990-03-29 00:00:00', '1899-12-30 00:00:00')"));
        const auto dolan = SeriVeDogumGunuUyarilari(t.db, QDateTime(g(2027, 3, 29), QTime(0, 0)),
                                                    QDateTime(g(2027, 3, 29), QTime(12, 0)));
        // The birthday at 09:00 comes before the series alarm at 09:45: results are in time order,
        // and birthday entries have an empty ajid.
        QCOMPARE(dolan.size(), 2);
        QCOMPARE(dolan[0].an, QDateTime(g(2027, 3, 29), QTime(9, 0)));
        QVERIFY(dolan[0].ajid.isEmpty());
        QCOMPARE(dolan[0].aciklama, QStringLiteral("🎂 Çağrı Öztürk — 37 yaşında"));
        QCOMPARE(dolan[1].an, QDateTime(g(2027, 3, 29), QTime(9, 45)));
        QCOMPARE(dolan[1].ajid, QStringLiteral("SERI1"));
    }

    void ayarlarSaklanir() {
        TestVeritabani t;
        QVERIFY_DB(Revizyon::Uygula(t.db));
        // Every field is set away from the defaults, so reading back proves each one is stored.
        Ayarlar::DogumGunuHatirlatma a;
        a.acik = false;
        a.saat = QTime(7, 30);
        a.onceGun = 2;
        QVERIFY_DB(Ayarlar::DogumGunuYaz(t.db, a));
        const auto okunan = Ayarlar::DogumGunuOku(t.db);
        QCOMPARE(okunan.acik, false);
        QCOMPARE(okunan.saat, QTime(7, 30));
        QCOMPARE(okunan.onceGun, 2);
    }
};

// QTEST_GUILESS_MAIN makes only a core application, as nothing in these tests draws or measures
// text.
QTEST_GUILESS_MAIN(TekrarTesti)
#include "tst_tekrar.moc"
