// Files in and out: the agenda as iCalendar, the address book as vCard and
// CSV, the cash book as CSV.

#include <QFile>
#include <QTest>
#include <QTimeZone>

#include "ajandakaydi.h"
#include "aktarim.h"
#include "fihristkaydi.h"
#include "kartvizit.h"
#include "revizyon.h"
#include "testdb.h"

namespace {

// Returns an empty array when the file can't be opened, so a missing export shows up as a failed
// content check rather than an error here.
QByteArray oku(const QString& yol) {
    QFile f(yol);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

// The file is flushed and closed by QFile's destructor when the helper returns, before the caller
// reads or imports it.
void yaz(const QString& yol, const QByteArray& veri) {
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(veri);
}

// The alarm flag is set only when a valid alarm time is passed; the default empty QDateTime yields
// a record without an alarm.
AjandaKaydi randevu(const QString& ajid, const QDateTime& bas, const QDateTime& bit,
                    const QString& aciklama, const QDateTime& alarm = {}) {
    AjandaKaydi k;
    k.ajid = ajid;
    k.baslangic = bas;
    k.bitis = bit;
    k.aciklama = aciklama;
    k.alarm = alarm.isValid();
    k.alarmAni = alarm;
    return k;
}

// Every text field carries separators (';', ',', '\', ':', '*'), Turkish capitals and small
// letters, and the notes carry a newline, so vCard and CSV escaping, folding and encoding are all
// exercised; keyvalue must survive too, because the round trip finds the row by it.
FihristKaydi tamKisi() {
    FihristKaydi k;
    k.keyvalue = QStringLiteral("K;ey,\\v*al:ue12345");
    k.ad = QStringLiteral("Şükrü İsmail");
    k.soyad = QStringLiteral("Çağlayan-Öztürk");
    k.sirket = QStringLiteral("Ilgaz Ağ; Yazılım, A.Ş.");
    k.adres1 = QStringLiteral("Gül Sokak No: 5/3");
    k.adres2 = QStringLiteral("Işık Apt., Kat 2");
    k.adres3 = QStringLiteral("Ortaköy Mah.");
    k.semt = QStringLiteral("Beşiktaş");
    k.sehir = QStringLiteral("İstanbul");
    k.telefon1 = QStringLiteral("0212 555 11 22");
    k.telefon2 = QStringLiteral("0212 555 33 44");
    k.faks = QStringLiteral("0212 555 55 66");
    k.gsm = QStringLiteral("0532 111 22 33");
    k.eposta = QStringLiteral("sukru@ornek.com.tr");
    k.notlar = QStringLiteral("İlk satır\nİkinci satır; virgül, ters bölü \\ ve ğüşiöç ĞÜŞİÖÇ");
    k.web = QStringLiteral("https://ornek.com.tr/ş?a=1;b=2");
    k.dogumtarihi = QDate(1975, 4, 23);
    k.ozeltarih = QDate(2001, 10, 29);
    return k;
}

}  // namespace

// Each test gets a fresh TestVeritabani brought to the latest revision, so no test sees rows
// another one wrote.
class TstDosyalar : public QObject {
    Q_OBJECT

private slots:
    void init() {
        tv = std::make_unique<TestVeritabani>();
        QVERIFY_DB(Revizyon::Uygula(tv->db));
    }
    void cleanup() { tv.reset(); }

    // After Revizyon::Uygula, the stored revision must equal the latest one, and each of the three
    // tables must exist and be empty; a missing table would make Open fail.
    void revizyonTablolari() {
        QCOMPARE(Revizyon::Okunan(tv->db), Revizyon::EnSon());
        for (const char* tablo : {"DisKimlik", "EsitlemeDurumu", "EsitlemeAyari"}) {
            // The same query object is reused for every table, so it is closed before its SQL is
            // replaced.
            tv->q.Close();
            tv->q.setSql(
                QStringLiteral("Select Count(*) As Sayi From %1").arg(QLatin1String(tablo)));
            QVERIFY_DB(tv->q.Open());
            QCOMPARE(tv->q.fieldInt(QStringLiteral("Sayi")), 0);
        }
    }

    // Everything the agenda holds survives a trip through a file, and taking
    // the same file in again changes nothing.
    void takvimGidisDonus() {
        // Chosen as a daylight-saving boundary; records near such days show whether times are
        // written and read back in the right zone.
        const QDate gun(2026, 3, 29);  // Berlin and Istanbul: summer time starts or not
        // First: alarm 30 minutes before a 09:30 start, giving TRIGGER:-PT30M; second: crosses
        // midnight and has a multi-line description with an empty line; third: no description and
        // an alarm on the previous evening, 11 h 55 min before 08:00.
        std::vector<AjandaKaydi> kayitlar = {
            randevu(QStringLiteral("A;b,c\\d*e:f12345678"), QDateTime(gun, QTime(9, 30)),
                    QDateTime(gun, QTime(10, 45, 30)), QStringLiteral("Diş hekimi — Çarşı"),
                    QDateTime(gun, QTime(9, 0))),
            randevu(QStringLiteral("ikinci000000000000000"),
                    QDateTime(gun.addDays(1), QTime(23, 50)),
                    QDateTime(gun.addDays(2), QTime(0, 15)),
                    QStringLiteral("Gece toplantısı\nİkinci satır: ğüşiöç\n\nüçüncü")),
            randevu(QStringLiteral("ucuncu00000000000000"),
                    QDateTime(QDate(2026, 10, 25), QTime(8, 0)),
                    QDateTime(QDate(2026, 10, 25), QTime(23, 59, 59)), QString(),
                    QDateTime(QDate(2026, 10, 24), QTime(20, 5))),
        };
        for (const AjandaKaydi& k : kayitlar) QVERIFY_DB(AjandaKayitlari::Yaz(tv->db, k));
        const QString yol = tv->dizin.filePath(QStringLiteral("ajanda.ics"));
        // Default options; the .ics extension gives iCalendar output, as the VTIMEZONE check
        // shows.
        const AktarimSonucu disa = Aktarim::DisaAktar(tv->db, yol, {});
        QVERIFY2(disa.basarili(), qPrintable(disa.Ozet()));
        QCOMPARE(disa.yazilan, 3);
        const QByteArray ics = oku(yol);
        QVERIFY(ics.contains("BEGIN:VTIMEZONE"));
        QVERIFY(ics.contains("TRIGGER:-PT30M"));

        // Emptying the table makes the import add all three rows instead of matching them.
        testSql(tv->q, QStringLiteral("Delete From Ajanda"));
        AktarimSonucu ice = Aktarim::IceAktar(tv->db, yol);
        QVERIFY2(ice.basarili(), qPrintable(ice.Ozet()));
        QCOMPARE(ice.eklenen, 3);
        QCOMPARE(ice.notlar, QStringList());
        std::vector<AjandaKaydi> geri;
        QVERIFY_DB(geri = AjandaKayitlari::Hepsi(tv->db));
        QCOMPARE(geri.size(), kayitlar.size());
        // Rows are compared by position, so this relies on Hepsi returning them in the order
        // written, which here is ascending start time.
        for (size_t i = 0; i < kayitlar.size(); ++i) {
            QCOMPARE(geri[i].ajid, kayitlar[i].ajid);
            QCOMPARE(geri[i].Ozet(), kayitlar[i].Ozet());
        }
        // The same file again: every event is matched to its stored row by UID and found
        // identical, so nothing is added or changed.
        ice = Aktarim::IceAktar(tv->db, yol);
        QCOMPARE(ice.eklenen, 0);
        QCOMPARE(ice.ayni, 3);
        QCOMPARE(ice.Ozet(), QStringLiteral("0 eklendi, 0 değişti, 3 aynı, 0 atlandı"));
    }

    // A file from another calendar program: times in a zone other than ours,
    // a long UID, two alarms, a series, an exception, a whole day, a task.
    void yabanciTakvim() {
        // Five components: an event in a foreign zone with a long UID and two alarms, a weekly
        // series, an exception to it via RECURRENCE-ID, an all-day event and a task.
        const QByteArray ics =
            "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Baska//Program//EN\r\n"
            "BEGIN:VTIMEZONE\r\nTZID:America/New_York\r\n"
            "BEGIN:STANDARD\r\nDTSTART:19701101T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=11;BYDAY="
            "1SU\r\n"
            "TZOFFSETFROM:-0400\r\nTZOFFSETTO:-0500\r\nEND:STANDARD\r\n"
            "BEGIN:DAYLIGHT\r\nDTSTART:19700308T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=2SU\r\n"
            "TZOFFSETFROM:-0500\r\nTZOFFSETTO:-0400\r\nEND:DAYLIGHT\r\nEND:VTIMEZONE\r\n"
            "BEGIN:VEVENT\r\nUID:040000008200E00074C5B7101A82E0080000000012345678901234567890@mail."
            "example\r\n"
            "DTSTAMP:20260101T000000Z\r\n"
            "DTSTART;TZID=America/New_York:20260115T090000\r\n"
            "DTEND;TZID=America/New_York:20260115T100000\r\n"
            "SUMMARY:Uzun kimlikli toplantı\r\nDESCRIPTION:Gündem maddeleri\r\n"
            "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER;RELATED=END:-PT10M\r\nEND:VALARM\r\n"
            "BEGIN:VALARM\r\nACTION:AUDIO\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"
            "END:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:seri@x\r\nDTSTAMP:20260101T000000Z\r\n"
            "DTSTART:20260201T080000Z\r\nDURATION:PT90M\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\n"
            "SUMMARY:Haftalık\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:seri@x\r\nRECURRENCE-ID:20260208T080000Z\r\nDTSTAMP:"
            "20260101T000000Z\r\n"
            "DTSTART:20260208T100000Z\r\nDURATION:PT90M\r\nSUMMARY:Haftalık "
            "(kayan)\r\nEND:VEVENT\r\n"
            "BEGIN:VEVENT\r\nUID:tumgun@x\r\nDTSTAMP:20260101T000000Z\r\n"
            "DTSTART;VALUE=DATE:20260301\r\nDTEND;VALUE=DATE:20260303\r\nSUMMARY:Fuar\r\nEND:"
            "VEVENT\r\n"
            "BEGIN:VTODO\r\nUID:gorev@x\r\nSUMMARY:Süt al\r\nEND:VTODO\r\n"
            "END:VCALENDAR\r\n";
        const QString yol = tv->dizin.filePath(QStringLiteral("baska.ics"));
        yaz(yol, ics);
        AktarimSonucu ice = Aktarim::IceAktar(tv->db, yol);
        QVERIFY2(ice.basarili(), qPrintable(ice.Ozet()));
        // Three components become rows and two are skipped; four notes are produced, among them
        // one for the alarm that was not taken and one about the recurrence rule.
        QCOMPARE(ice.eklenen, 3);
        QCOMPARE(ice.atlanan, 2);
        QCOMPARE(ice.notlar.size(), 4);
        // Only one of the two alarms fits the single alarm column; the other is reported in the
        // notes.
        QVERIFY(ice.notlar.filter(QStringLiteral("1 uyarı alınmadı")).size() == 1);
        QVERIFY(ice.notlar.filter(QStringLiteral("tekrarlama kuralı")).size() == 1);

        // 09:00 in New York is 14:00 UTC, whatever our zone makes of it.
        const std::vector<AjandaKaydi> kayitlar = AjandaKayitlari::Hepsi(tv->db);
        QCOMPARE(kayitlar.size(), size_t(3));
        const AjandaKaydi& uzun = kayitlar[0];
        // January in New York is UTC-05:00, so 09:00 local is 14:00 UTC and 10:00 is 15:00.
        QCOMPARE(uzun.baslangic.toUTC(), QDateTime(QDate(2026, 1, 15), QTime(14, 0), Qt::UTC));
        QCOMPARE(uzun.bitis.toUTC(), QDateTime(QDate(2026, 1, 15), QTime(15, 0), Qt::UTC));
        QCOMPARE(uzun.aciklama, QStringLiteral("Uzun kimlikli toplantı\nGündem maddeleri"));
        QVERIFY(uzun.alarm);
        // The kept alarm is TRIGGER;RELATED=END:-PT10M: end 15:00 UTC minus 10 minutes gives
        // 14:50.
        QCOMPARE(uzun.alarmAni.toUTC(), QDateTime(QDate(2026, 1, 15), QTime(14, 50), Qt::UTC));
        // The stored ajid is cut to at most 25 characters; the full UID is still needed for the
        // re-import and the export below.
        QVERIFY(uzun.ajid.size() <= 25);
        const AjandaKaydi& fuar = kayitlar[2];
        // DTEND for a date is exclusive, so an event ending on the 3rd occupies the 1st and 2nd
        // and is stored as ending at 23:59:59 on the 2nd.
        QCOMPARE(fuar.baslangic, QDateTime(QDate(2026, 3, 1), QTime(0, 0)));
        QCOMPARE(fuar.bitis, QDateTime(QDate(2026, 3, 2), QTime(23, 59, 59)));

        // Again: the same rows, found by their UIDs, the long one through our table.
        ice = Aktarim::IceAktar(tv->db, yol);
        QCOMPARE(ice.eklenen, 0);
        QCOMPARE(ice.ayni, 3);
        // And the other program gets its UID back.
        const QString cikis = tv->dizin.filePath(QStringLiteral("geri.ics"));
        QVERIFY(Aktarim::DisaAktar(tv->db, cikis, {}).basarili());
        // Long lines are folded on export as CRLF plus a space; removing those pairs unfolds the
        // text so the full UID can be found on one line.
        QVERIFY(oku(cikis)
                    .replace("\r\n ", "")
                    .contains("UID:040000008200E00074C5B7101A82E0080000000012345678901234567890@"
                              "mail.example\r\n"));
    }

    // Each row gives a file name, its content and the exact error summary expected: a .ics that is
    // not a calendar, a .vcf with no card, a .csv (export only) and an unknown extension.
    void bozukDosyalar_data() {
        QTest::addColumn<QString>("ad");
        QTest::addColumn<QByteArray>("icerik");
        QTest::addColumn<QString>("hata");
        QTest::newRow("ics değil")
            << "a.ics" << QByteArray("merhaba dünya\n") << "Dosya iCalendar biçiminde değil !..";
        QTest::newRow("vcf boş") << "a.vcf" << QByteArray("\n")
                                 << "Dosyada kartvizit bulunamadı !..";
        QTest::newRow("csv") << "a.csv" << QByteArray("a;b\n")
                             << "CSV dosyaları yalnız dışa aktarılır !..";
        QTest::newRow("tür") << "a.txt" << QByteArray("x")
                             << "Bu dosya türü tanınmıyor (.ics ya da .vcf olmalı) !..";
    }
    void bozukDosyalar() {
        QFETCH(QString, ad);
        QFETCH(QByteArray, icerik);
        QFETCH(QString, hata);
        // A row exists before the failed import, and the final count of one shows that a rejected
        // file changes nothing.
        QVERIFY_DB(AjandaKayitlari::Yaz(
            tv->db, randevu(QStringLiteral("kalan"), QDateTime(QDate(2026, 1, 1), QTime(9, 0)),
                            QDateTime(QDate(2026, 1, 1), QTime(10, 0)), QStringLiteral("kalır"))));
        const QString yol = tv->dizin.filePath(ad);
        yaz(yol, icerik);
        const AktarimSonucu s = Aktarim::IceAktar(tv->db, yol);
        QVERIFY(!s.basarili());
        QCOMPARE(s.Ozet(), hata);
        QCOMPARE(AjandaKayitlari::Hepsi(tv->db).size(), size_t(1));
    }

    // A contact with every field and Turkish letters, in both versions we write.
    void kartvizitGidisDonus_data() {
        QTest::addColumn<QString>("surum");
        QTest::newRow("3.0") << QStringLiteral("3.0");
        QTest::newRow("4.0") << QStringLiteral("4.0");
    }
    // Each line of the output must be at most 76 bytes; splitting on '\n' leaves the '\r' on the
    // line, so content is limited to 75 bytes.
    void kartvizitGidisDonus() {
        QFETCH(QString, surum);
        const FihristKaydi kisi = tamKisi();
        QVERIFY_DB(FihristKayitlari::Yaz(tv->db, kisi));
        const QString yol = tv->dizin.filePath(QStringLiteral("fihrist.vcf"));
        Aktarim::DisaSecenekleri secenek;
        secenek.vcardSurumu = surum;
        QVERIFY(Aktarim::DisaAktar(tv->db, yol, secenek).basarili());
        const QByteArray vcf = oku(yol);
        for (const QByteArray& satir : vcf.split('\n'))
            QVERIFY2(satir.size() <= 76, satir.constData());
        QVERIFY(vcf.contains("VERSION:" + surum.toLatin1()));
        // Deleting the address rows makes the import add the contact; Bul then finds it by
        // keyvalue, showing that the special characters survived.
        testSql(tv->q, QStringLiteral("Delete From Adresler"));
        const AktarimSonucu ice = Aktarim::IceAktar(tv->db, yol);
        QVERIFY2(ice.basarili(), qPrintable(ice.Ozet()));
        QCOMPARE(ice.eklenen, 1);
        QCOMPARE(ice.notlar, QStringList());
        const auto geri = FihristKayitlari::Bul(tv->db, kisi.keyvalue);
        QVERIFY(geri);
        QCOMPARE(geri->Ozet(), kisi.Ozet());
        // A second import of the same file matches the existing row and counts it as identical.
        QCOMPARE(Aktarim::IceAktar(tv->db, yol).ayni, 1);
    }

    // The examples of RFC 6350 (4.0) and RFC 2426 (3.0), as published.
    void rfcOrnekleri() {
        const QByteArray rfc6350 =
            "BEGIN:VCARD\r\nVERSION:4.0\r\nFN:Simon Perreault\r\nN:Perreault;Simon;;;ing. "
            "jr,M.Sc.\r\n"
            "BDAY:--0203\r\nANNIVERSARY:20090808T1430-0500\r\nGENDER:M\r\nLANG;PREF=1:fr\r\n"
            "LANG;PREF=2:en\r\nORG;TYPE=work:Viagenie\r\n"
            "ADR;TYPE=work:;Suite D2-630;2875 Laurier;\r\n Quebec;QC;G1V 2M2;Canada\r\n"
            "TEL;VALUE=uri;TYPE=\"work,voice\";PREF=1:tel:+1-418-656-9254;ext=102\r\n"
            "TEL;VALUE=uri;TYPE=\"work,cell,voice,video,text\":tel:+1-418-262-6501\r\n"
            "EMAIL;TYPE=work:simon.perreault@viagenie.ca\r\n"
            "GEO;TYPE=work:geo:46.772673,-71.282945\r\n"
            "KEY;TYPE=work;VALUE=uri:\r\n http://www.viagenie.ca/simon.perreault/simon.asc\r\n"
            "TZ:-0500\r\nURL;TYPE=home:http://nomis80.org\r\nEND:VCARD\r\n";
        // Cards are parsed directly with Kartvizit::Oku and mapped with Karttan, which puts
        // whatever has no column into notlar.
        Kartvizit::OkumaSonucu s = Kartvizit::Oku(rfc6350);
        QCOMPARE(s.kartlar.size(), size_t(1));
        QStringList notlar;
        FihristKaydi k = FihristKayitlari::Karttan(s.kartlar.front(), notlar);
        QCOMPARE(k.soyad, QStringLiteral("Perreault"));
        QCOMPARE(k.ad, QStringLiteral("Simon"));
        QCOMPARE(k.sirket, QStringLiteral("Viagenie"));
        QCOMPARE(k.adres1, QStringLiteral("Suite D2-630"));
        QCOMPARE(k.adres2, QStringLiteral("2875 Laurier"));
        QCOMPARE(k.semt, QStringLiteral("Quebec"));
        QCOMPARE(k.sehir, QStringLiteral("QC"));
        // The TEL value "tel:+1-418-656-9254;ext=102" loses its uri prefix and is cut to 15
        // characters, exactly the digits shown; the cut is reported in the notes.
        QCOMPARE(k.telefon1, QStringLiteral("+1-418-656-9254"));  // cut to the column
        QVERIFY(notlar.filter(QStringLiteral("Telefon 1 15 karakterde kesildi")).size() == 1);
        // The second TEL lists "cell" among its types and lands in gsm.
        QCOMPARE(k.gsm, QStringLiteral("+1-418-262-6501"));
        QCOMPARE(k.eposta, QStringLiteral("simon.perreault@viagenie.ca"));
        QCOMPARE(k.web, QStringLiteral("http://nomis80.org"));
        // ANNIVERSARY is a date-time; only its date is kept. BDAY "--0203" has no year, so no
        // birth date is stored and a note says so.
        QCOMPARE(k.ozeltarih, QDate(2009, 8, 8));
        QVERIFY(!k.dogumtarihi.isValid());  // no year
        // ADR has a postal code and a country with no column; the postal code is mentioned in the
        // notes.
        QVERIFY(notlar.filter(QStringLiteral("posta kodu")).size() == 1);
        QVERIFY(notlar.filter(QStringLiteral("doğum tarihi")).size() == 1);

        const QByteArray rfc2426 =
            "BEGIN:vCard\r\nVERSION:3.0\r\nFN:Frank Dawson\r\nORG:Lotus Development Corporation\r\n"
            "ADR;TYPE=WORK,POSTAL,PARCEL:;;6544 Battleford Drive\r\n "
            ";Raleigh;NC;27613-3502;U.S.A.\r\n"
            "TEL;TYPE=VOICE,MSG,WORK:+1-919-676-9515\r\nTEL;TYPE=FAX,WORK:+1-919-676-9564\r\n"
            "EMAIL;TYPE=INTERNET,PREF:Frank_Dawson@Lotus.com\r\n"
            "EMAIL;TYPE=INTERNET:fdawson@earthlink.net\r\nURL:http://home.earthlink.net/"
            "~fdawson\r\n"
            "END:vCard\r\n";
        // This card starts with "BEGIN:vCard" in mixed case, has no N line, and folds its ADR in
        // the middle of a component.
        s = Kartvizit::Oku(rfc2426);
        QCOMPARE(s.kartlar.size(), size_t(1));
        notlar.clear();
        k = FihristKayitlari::Karttan(s.kartlar.front(), notlar);
        // With no N property, ad and soyad are split from FN.
        QCOMPARE(k.ad, QStringLiteral("Frank"));
        QCOMPARE(k.soyad, QStringLiteral("Dawson"));
        QCOMPARE(k.adres1, QStringLiteral("6544 Battleford Drive"));
        QCOMPARE(k.semt, QStringLiteral("Raleigh"));
        QCOMPARE(k.telefon1, QStringLiteral("+1-919-676-9515"));
        QCOMPARE(k.faks, QStringLiteral("+1-919-676-9564"));
        QCOMPARE(k.eposta, QStringLiteral("Frank_Dawson@Lotus.com"));
        // Only the first EMAIL has a column; the second one goes to the notes.
        QCOMPARE(notlar.filter(QStringLiteral("fdawson@earthlink.net")).size(), 1);
    }

    // Old phones and Outlook: 2.1 with quoted-printable, soft line breaks and
    // Turkish code pages, named or not.
    void eskiKartlar_data() {
        // The same name, note and mobile number in three encodings: quoted-printable UTF-8 with a
        // soft line break ("=" at the end of a line), quoted-printable windows-1254 with
        // QUOTED-PRINTABLE as a bare parameter, and raw ISO-8859-9 bytes with no charset on N.
        QTest::addColumn<QByteArray>("vcf");
        QTest::newRow("qp utf-8 yumuşak satır") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:2.1\r\n"
            "N;CHARSET=UTF-8;ENCODING=QUOTED-PRINTABLE:=C3=87a=C4=9Flayan;=C5=9E=C3=BCkr=\r\n"
            "=C3=BC\r\n"
            "NOTE;ENCODING=QUOTED-PRINTABLE:Gi=C5=9Fe=0D=0A=C3=B6n=C3=BC\r\n"
            "TEL;CELL:0532\r\nEND:VCARD\r\n");
        QTest::newRow("qp windows-1254") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:2.1\r\n"
            "N;CHARSET=WINDOWS-1254;QUOTED-PRINTABLE:=C7a=F0layan;=DE=FCkr=FC\r\n"
            "NOTE;CHARSET=windows-1254;ENCODING=QUOTED-PRINTABLE:Gi=FEe=0D=0A=F6n=FC\r\n"
            "TEL;CELL;VOICE:0532\r\nEND:VCARD\r\n");
        QTest::newRow("iso-8859-9 adı yok") << QByteArray(
            "BEGIN:VCARD\r\nVERSION:2.1\r\nN:\xC7\x61\xF0layan;\xDE\xFCkr\xFC\r\n"
            "NOTE;CHARSET=ISO-8859-9:Gi\xFE\x65\\n\xF6n\xFC\r\nTEL;TYPE=CELL:0532\r\nEND:"
            "VCARD\r\n");
    }
    void eskiKartlar() {
        QFETCH(QByteArray, vcf);
        const Kartvizit::OkumaSonucu s = Kartvizit::Oku(vcf);
        QCOMPARE(s.kartlar.size(), size_t(1));
        QStringList notlar;
        FihristKaydi k = FihristKayitlari::Karttan(s.kartlar.front(), notlar);
        QCOMPARE(k.soyad, QStringLiteral("Çağlayan"));
        QCOMPARE(k.ad, QStringLiteral("Şükrü"));
        // The quoted-printable notes hold "=0D=0A" and the raw one holds an escaped "\n"; all
        // three must give a single '\n'.
        QCOMPARE(k.notlar, QStringLiteral("Gişe\nönü"));
        // TEL;CELL, TEL;CELL;VOICE and TEL;TYPE=CELL must all be read as the mobile number.
        QCOMPARE(k.gsm, QStringLiteral("0532"));
    }

    // One row before the range, three inside it and one after; the descriptions test a ';', a
    // leading '=' and embedded quotes.
    void kasaCsv() {
        testSql(tv->q,
                QStringLiteral("Insert Into Kasahar (Tarih, Saat, Giren, Cikan, Aciklama) Values "
                               "('2026-01-10 00:00:00', '09:00', 1000, 0, 'Önceki'),"
                               "('2026-02-01 00:00:00', '10:15', 1500.25, 0, 'Satış; peşin'),"
                               "('2026-02-01 00:00:00', '11:00', 0, 200.5, '=HYPERLINK(\"x\")'),"
                               "('2026-02-02 00:00:00', '08:00', 0, 99.99, 'Çay \"ocak\"'),"
                               "('2026-02-03 00:00:00', '08:00', 5, 0, 'Sonra')"));
        const QString yol = tv->dizin.filePath(QStringLiteral("kasa.csv"));
        Aktarim::DisaSecenekleri secenek;
        secenek.csv = Aktarim::CsvTuru::Kasa;
        // With this range the row before it becomes the opening balance of 1000,00 and the row
        // after it is left out, so yazilan is 3.
        secenek.bas = QDate(2026, 2, 1);
        secenek.bit = QDate(2026, 2, 2);
        const AktarimSonucu s = Aktarim::DisaAktar(tv->db, yol, secenek);
        QVERIFY2(s.basarili(), qPrintable(s.Ozet()));
        QCOMPARE(s.yazilan, 3);
        // UTF-8 BOM, ';' separators, comma decimals, CRLF. Balance: 1000 + 1500,25 = 2500,25;
        // minus 200,50 = 2299,75; minus 99,99 = 2199,76. Totals: 1500,25 in and 200,50 + 99,99 =
        // 300,49 out. A field with ';' or '"' is quoted with inner quotes doubled, and a field
        // starting with '=' also gets a leading apostrophe.
        QCOMPARE(oku(yol),
                 QByteArray("\xEF\xBB\xBF"
                            "Tarih;Saat;Açıklama;Giren;Çıkan;Bakiye\r\n"
                            "01.02.2026;;Devreden bakiye;;;1000,00\r\n"
                            "01.02.2026;10:15;\"Satış; peşin\";1500,25;0,00;2500,25\r\n"
                            "01.02.2026;11:00;\"'=HYPERLINK(\"\"x\"\")\";0,00;200,50;2299,75\r\n"
                            "02.02.2026;08:00;\"Çay \"\"ocak\"\"\";0,00;99,99;2199,76\r\n"
                            "02.02.2026;;Toplam;1500,25;300,49;2199,76\r\n"));
        // An end date before the start date is rejected with a message instead of writing a file.
        secenek.bit = QDate(2026, 1, 1);
        QCOMPARE(Aktarim::DisaAktar(tv->db, yol, secenek).Ozet(),
                 QStringLiteral("Kasa için geçerli bir tarih aralığı verin !.."));
    }

    void fihristCsv() {
        QVERIFY_DB(FihristKayitlari::Yaz(tv->db, tamKisi()));
        const QString yol = tv->dizin.filePath(QStringLiteral("fihrist.csv"));
        Aktarim::DisaSecenekleri secenek;
        secenek.csv = Aktarim::CsvTuru::Fihrist;
        QVERIFY(Aktarim::DisaAktar(tv->db, yol, secenek).basarili());
        const QList<QByteArray> satirlar = oku(yol).split('\n');
        // The file starts with a BOM and a header row; the company name holds ';' and ',', so it
        // is quoted, and the two dates close each row in dd.MM.yyyy form.
        QVERIFY(
            satirlar.at(0).startsWith("\xEF\xBB\xBF"
                                      "Ad;Soyad;Şirket;"));
        QVERIFY(
            satirlar.at(1).startsWith("Şükrü İsmail;Çağlayan-Öztürk;\"Ilgaz Ağ; Yazılım, A.Ş.\";"));
        QVERIFY(oku(yol).contains(";23.04.1975;29.10.2001\r\n"));
    }

private:
    // Created in init and released in cleanup, so each test gets its own database.
    std::unique_ptr<TestVeritabani> tv;
};

QTEST_GUILESS_MAIN(TstDosyalar)
#include "tst_dosyalar.moc"
