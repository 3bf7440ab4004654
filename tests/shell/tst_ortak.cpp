/*
 * Tests the shared helpers used by the forms: reading startup parameters and the opening-message
 * counter, form lookup in an MDI area, writing the autostart entry, the date, time, amount and
 * note fields, reading and pasting amounts, the check of fields before a save, building web links
 * and column length limits. The message gate is turned on once for the whole run and emptied
 * before each test, so each test counts only the messages it caused. Several tests fix the clock,
 * and cleanup releases it after each one. Widgets are built on their own, without any form around
 * them.
 */
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>
#include <QtTest>

#include "alanlar.h"
#include "mesaj.h"
#include "sema.h"
#include "testdb.h"
#include "web.h"
#include "zafofonksiyon.h"
#include "zafoputil.h"
#include "zaman.h"

class TstOrtak : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { MesajTest::Etkinlestir(); }
    void init() { MesajTest::Temizle(); }
    void cleanup() { Zaman::Serbest(); }
    void acilisMesajiKurali_data();
    void acilisMesajiKurali();
    void acilisMesajiKapaninca();
    void parametreTablosuYok();
    void formAcikmi();
    void otomatikBaslat();
    void tarihKurali();
    void saatAlani();
    void tutarAlani_data();
    void tutarAlani();
    void webBaglantilari();
    void tutarOku_data();
    void tutarOku();
    void tutarYapistirma_data();
    void tutarYapistirma();
    void tutarRakamSiniri();
    void alanKontrolu_data();
    void alanKontrolu();
    void tekSatir();
    void sutunUzunlugu();
    void notSiniri_data();
    void notSiniri();
};

void TstOrtak::acilisMesajiKurali_data() {
    // Installation is on 1 March and the start is at 23:59 on day gun. The counter reads 3 through
    // 4 March; the first read on 5 March gives -99, and the read after it gives 0.
    QTest::addColumn<int>("gun");
    QTest::addColumn<int>("sayac");
    QTest::addColumn<int>("sonrakiSayac");
    QTest::newRow("1 March, installation day") << 1 << 3 << 3;
    QTest::newRow("2 March") << 2 << 3 << 3;
    QTest::newRow("4 March") << 4 << 3 << 3;
    QTest::newRow("5 March switches it off") << 5 << -99 << 0;
}

void TstOrtak::acilisMesajiKurali() {
    QFETCH(int, gun);
    QFETCH(int, sayac);
    QFETCH(int, sonrakiSayac);
    // The clock is set to 1 March before TestVeritabani is built, so the database is created on
    // that day. It is then moved to the day under test.
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    TestVeritabani t;
    Zaman::Ayarla(QDateTime(QDate(2026, 3, gun), QTime(23, 59)));
    QVERIFY_DB(ParametreleriOku(t.q));
    QCOMPARE(AcilisSayaci, sayac);
    // The same read also fills the key definitions (75 entries) and the grid mode, and it leaves
    // the query closed.
    QCOMPARE(TusTanimlari.size(), 75);
    QCOMPARE(Izgara.kolmod, 2);
    QVERIFY(!t.q.Active());
    // The next start, a day later still.
    QVERIFY_DB(ParametreleriOku(t.q));
    // sonrakiSayac matters here only as zero or not zero: every nonzero row expects 3.
    QCOMPARE(AcilisSayaci, sonrakiSayac == 0 ? 0 : 3);
}

void TstOrtak::acilisMesajiKapaninca() {
    Zaman::Ayarla(QDateTime(QDate(2026, 3, 1), QTime(9, 0)));
    TestVeritabani t;
    // With acilismesaj set to NULL, the counter reads 0 even on installation day.
    QVERIFY_DB(testSql(t.q, QStringLiteral("Update Params Set acilismesaj = NULL")));
    QVERIFY_DB(ParametreleriOku(t.q));
    QCOMPARE(AcilisSayaci, 0);
}

void TstOrtak::parametreTablosuYok() {
    // A database without tables, so there is no Params table. The read still succeeds and leaves
    // the globals untouched.
    TestVeritabani t(false);
    // The globals are cleared first because earlier tests filled them; otherwise the checks below
    // would see stale values.
    TusTanimlari.clear();
    AcilisSayaci = 0;
    QVERIFY_DB(ParametreleriOku(t.q));
    QCOMPARE(AcilisSayaci, 0);
    QVERIFY(TusTanimlari.isEmpty());
}

void TstOrtak::formAcikmi() {
    QMdiArea alan;
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("FAdresler"));
    alan.addSubWindow(w);
    // The object name is upper-cased and then compared with the argument as given. "FADRESLER"
    // therefore matches, while "FAdresler" does not.
    QVERIFY(FormAcikmi(&alan, QStringLiteral("FADRESLER")));
    QVERIFY(!FormAcikmi(&alan, QStringLiteral("FAdresler")));  // compared unchanged
    QVERIFY(!FormAcikmi(&alan, QStringLiteral("FNOTLAR")));
    auto* n = new QWidget;
    n->setObjectName(QStringLiteral("FNotlar"));
    alan.addSubWindow(n);
    // Every sub-window is closed. A second call on an empty area does nothing.
    FormlariKapat(&alan);
    QVERIFY(alan.subWindowList().isEmpty());
    FormlariKapat(&alan);  // nothing open: nothing happens
}

void TstOrtak::otomatikBaslat() {
    // The path must lie under XDG_CONFIG_HOME.
    const QString yol = OtomatikBaslatDosyasi(QStringLiteral("Kovimaro"));
    QVERIFY(yol.startsWith(qEnvironmentVariable("XDG_CONFIG_HOME")));
    OtomatikBaslat(QStringLiteral("Kovimaro"), QStringLiteral("/opt/my \"apps\"/kovimaro"));
    QFile f(yol);
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString icerik = QString::fromUtf8(f.readAll());
    QVERIFY(icerik.contains(QStringLiteral("Name=Kovimaro\n")));
    // The path is quoted whole. Each inner quote becomes two backslashes and a quote: the Exec
    // key's own escaping followed by the desktop-entry string escaping.
    QVERIFY2(icerik.contains(QStringLiteral("Exec=\"/opt/my \\\\\"apps\\\\\"/kovimaro\"\n")),
             qPrintable(icerik));
    QVERIFY(!KullaniciAdi().isEmpty());

    // A % would start a field code; a line break would start a line of its own.
    OtomatikBaslat(QStringLiteral("Kovimaro"), QStringLiteral("/opt/100%/kovimaro"));
    // The file is closed and reopened, so the read sees the rewritten contents from the start.
    QVERIFY(f.seek(0));
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(
        QString::fromUtf8(f.readAll()).contains(QStringLiteral("Exec=\"/opt/100%%/kovimaro\"\n")));
    f.close();
    // A line break in the path throws before anything is written. The check after it shows the
    // file still holds the previous entry.
    QVERIFY_THROWS_EXCEPTION(
        std::runtime_error,
        OtomatikBaslat(QStringLiteral("Kovimaro"), QStringLiteral("/tmp/x\nExec=/tmp/kotu")));
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(!f.readAll().contains("kotu"));

    // A copy run from a build folder is not registered; an installed one is.
    QVERIFY(DerlemeKlasorunde(QCoreApplication::applicationFilePath()));
    QVERIFY(!DerlemeKlasorunde(QStringLiteral("/usr/bin/kovimaro")));
}

void TstOrtak::tarihKurali() {
    TarihAlani alan;
    // An empty field shows only the mask. It stores 30 December 1899, and loading that date shows
    // the field empty again.
    QVERIFY(alan.bos());
    QCOMPARE(alan.displayText(), QStringLiteral("  .  .    "));
    QCOMPARE(alan.kayitDegeri(), QDate(1899, 12, 30));
    alan.kayittanYukle(QDate(1899, 12, 30));
    QVERIFY(alan.bos());
    alan.kayittanYukle(QDate(2026, 2, 28));
    QCOMPARE(alan.displayText(), QStringLiteral("28.02.2026"));
    QCOMPARE(alan.kayitDegeri(), QDate(2026, 2, 28));
    QVERIFY(!alan.gecersiz());
    // Digits that make no date are not an empty field: the save refuses them.
    alan.setText(QStringLiteral("31.02.2026"));
    QVERIFY(!alan.bos());
    QVERIFY(alan.gecersiz());
}

void TstOrtak::saatAlani() {
    SaatAlani alan;
    QVERIFY(alan.bos());
    QCOMPARE(alan.metin(), QStringLiteral("  :  "));
    alan.setFocus();
    // Digits fill the mask in order and skip the colon. After "093" the field is incomplete and
    // saat() is invalid; the fourth digit completes 09:30.
    QTest::keyClicks(&alan, QStringLiteral("093"));
    QVERIFY(alan.eksik());
    QVERIFY(!alan.saat().isValid());
    QTest::keyClicks(&alan, QStringLiteral("0"));
    QVERIFY(!alan.eksik());
    QCOMPARE(alan.metin(), QStringLiteral("09:30"));
    QCOMPARE(alan.saat(), QTime(9, 30));
    alan.setSaat(QTime(14, 5));
    QCOMPARE(alan.metin(), QStringLiteral("14:05"));
    QCOMPARE(alan.saat(), QTime(14, 5));
}

void TstOrtak::tutarAlani_data() {
    QTest::addColumn<QString>("yazilan");
    QTest::addColumn<QString>("gorunen");
    QTest::addColumn<double>("deger");
    // Typed dots group thousands, a comma starts the decimals, decimals stop at two and letters
    // are dropped. For example, "12,345" shows as "12,34".
    QTest::newRow("thousands") << "1500"
                               << "1.500" << 1500.0;
    QTest::newRow("decimals cut at two") << "12,345"
                                         << "12,34" << 12.34;
    QTest::newRow("a dot is a decimal comma") << "7.5"
                                              << "7,5" << 7.5;
    QTest::newRow("minus") << "-1234567,89"
                           << "-1.234.567,89" << -1234567.89;
    QTest::newRow("letters refused") << "1a2"
                                     << "12" << 12.0;
}

void TstOrtak::tutarAlani() {
    QFETCH(QString, yazilan);
    QFETCH(QString, gorunen);
    QFETCH(double, deger);
    TutarAlani alan;
    QTest::keyClicks(&alan, yazilan);
    QCOMPARE(alan.text(), gorunen);
    QCOMPARE(alan.deger(), deger);
    // Zero is shown as empty text rather than "0".
    alan.setDeger(0);
    QCOMPARE(alan.text(), QString());
}

void TstOrtak::webBaglantilari() {
    TestVeritabani t;
    QStringList acilan;
    // The opener is replaced by a capture, so the three calls only collect addresses.
    Web::AcmaYoluAyarla([&](const QString& adres) { acilan << adres; });
    // The p1 parameter carries counts read by the query: 0_0_0 on the fresh database, and 1_0_2
    // after one Adresler row and two Kasahar rows.
    Web::WebSayfasiAc(t.db, t.q, QLatin1String(Web::kSurumSayfasi),
                      QLatin1String(Web::kSurumSorgusu));
    QVERIFY_DB(testSql(t.q, QStringLiteral("Insert Into Adresler (Ad) Values ('a')")));
    QVERIFY_DB(testSql(t.q, QStringLiteral("Insert Into Kasahar (Giren) Values (1)")));
    QVERIFY_DB(testSql(t.q, QStringLiteral("Insert Into Kasahar (Giren) Values (2)")));
    Web::WebSayfasiAc(t.db, t.q, QLatin1String(Web::kTemaSayfasi),
                      QLatin1String(Web::kTemaSorgusu));
    Web::AnaSayfaAc();
    QCOMPARE(acilan.size(), 3);
    QVERIFY(acilan[0].endsWith(QStringLiteral(
        "/Kovimaro_Ucretsiz_Ajanda_Programi.aspx?utm_source=ASurum&utm_medium=Tiklama&utm_content="
        "ASurum&utm_campaign=ASurum&tid=AjandaSurumKontrol&Versiyon=53&p1=0_0_0")));
    QVERIFY(acilan[1].endsWith(
        QStringLiteral("/KovimaroTemaYukle.aspx?utm_source=ATema&utm_medium=Tiklama&utm_content="
                       "ATema&utm_campaign=ATema&Versiyon=53&p1=1_0_2")));
    QCOMPARE(acilan[2], QLatin1String(Web::kSiteAdresi));
    // No connection: the link goes without the counts.
    t.db.setDatabaseName(QStringLiteral("/proc/yok/Kovimaro.Vdb"));
    t.db.Close();
    Web::WebSayfasiAc(t.db, t.q, QLatin1String(Web::kTemaSayfasi),
                      QLatin1String(Web::kTemaSorgusu));
    QVERIFY(acilan[3].endsWith(QStringLiteral("&Versiyon=53")));
}

void TstOrtak::tutarOku_data() {
    QTest::addColumn<QString>("metin");
    QTest::addColumn<bool>("okunur");
    QTest::addColumn<double>("deger");
    // A single separator followed by exactly three digits groups thousands ("1.234", "1,234").
    // Otherwise it marks decimals ("12.5", "12,5"). With both separators present, the last one
    // marks the decimals.
    QTest::newRow("dot decimals") << "1234.56" << true << 1234.56;
    QTest::newRow("one dot decimal") << "12.5" << true << 12.5;
    QTest::newRow("Turkish") << "1.234,56" << true << 1234.56;
    QTest::newRow("English") << "1,234.56" << true << 1234.56;
    QTest::newRow("comma decimal") << "12,5" << true << 12.5;
    QTest::newRow("dot groups thousands") << "1.234" << true << 1234.0;
    QTest::newRow("comma groups thousands") << "1,234" << true << 1234.0;
    QTest::newRow("many groups") << "1.234.567" << true << 1234567.0;
    QTest::newRow("minus, blanks") << " -1 234,5 " << true << -1234.5;
    // Fifteen digits are the most accepted, so sixteen are refused. "1,2345" is neither a group of
    // three nor two decimals.
    QTest::newRow("fifteen digits") << "1234567890123,45" << true << 1234567890123.45;
    QTest::newRow("sixteen digits") << "12345678901234,56" << false << 0.0;
    QTest::newRow("5000 digits") << QString(5000, QLatin1Char('9')) << false << 0.0;
    QTest::newRow("three decimals") << "1,2345" << false << 0.0;
    QTest::newRow("broken groups") << "1.23.456" << false << 0.0;
    QTest::newRow("letters") << "12 TL" << false << 0.0;
    QTest::newRow("empty") << "" << false << 0.0;
    QTest::newRow("minus alone") << "-" << false << 0.0;
}

void TstOrtak::tutarOku() {
    QFETCH(QString, metin);
    QFETCH(bool, okunur);
    QFETCH(double, deger);
    const std::optional<double> d = TutarOku(metin);
    QCOMPARE(d.has_value(), okunur);
    // The value is compared only when the text could be read.
    if (okunur) QCOMPARE(*d, deger);
}

// What a person pastes into an amount is read as that amount, or refused
// with a message and the field as it was; it is never multiplied.
void TstOrtak::tutarYapistirma_data() {
    QTest::addColumn<QString>("once");
    QTest::addColumn<QString>("pano");
    QTest::addColumn<QString>("gorunen");
    QTest::addColumn<double>("deger");
    QTest::addColumn<int>("mesajlar");
    // A pasted amount is reformatted: "1234.56" shows as "1.234,56". Text that is not an amount
    // leaves "77" and shows one message. A 5000-digit paste is refused in the same way.
    QTest::newRow("1234.56") << ""
                             << "1234.56"
                             << "1.234,56" << 1234.56 << 0;
    QTest::newRow("12.5") << ""
                          << "12.5"
                          << "12,5" << 12.5 << 0;
    QTest::newRow("1.234,56") << ""
                              << "1.234,56"
                              << "1.234,56" << 1234.56 << 0;
    QTest::newRow("over a selected amount") << "77"
                                            << "1,234.50"
                                            << "1.234,5" << 1234.5 << 0;
    QTest::newRow("digits into an amount") << "1"
                                           << "234"
                                           << "1.234" << 1234.0 << 0;
    QTest::newRow("not an amount") << "77"
                                   << "on iki"
                                   << "77" << 77.0 << 1;
    QTest::newRow("5000 digits") << "" << QString(5000, QLatin1Char('9')) << "" << 0.0 << 1;
}

void TstOrtak::tutarYapistirma() {
    QFETCH(QString, once);
    QFETCH(QString, pano);
    QFETCH(QString, gorunen);
    QFETCH(double, deger);
    QFETCH(int, mesajlar);
    TutarAlani alan;
    QTest::keyClicks(&alan, once);
    // Text with a dot, comma or space replaces the whole field. Plain digits are pasted at the
    // end, so "1" followed by "234" gives "1.234".
    if (pano.contains(QLatin1Char('.')) || pano.contains(QLatin1Char(',')) ||
        pano.contains(QLatin1Char(' ')))
        alan.selectAll();
    else
        alan.end(false);
    // The system clipboard is set again for each row.
    QGuiApplication::clipboard()->setText(pano);
    alan.paste();
    QCOMPARE(alan.text(), gorunen);
    QCOMPARE(alan.deger(), deger);
    QCOMPARE(MesajTest::Gosterilenler().size(), mesajlar);
}

void TstOrtak::tutarRakamSiniri() {
    TutarAlani alan;
    // Of 20 typed nines only 15 are kept, which gives 999999999999999. The ",5" typed after them
    // does not change the value.
    QTest::keyClicks(&alan, QString(20, QLatin1Char('9')));
    QCOMPARE(alan.deger(), 999999999999999.0);
    QTest::keyClicks(&alan, QStringLiteral(",5"));
    QCOMPARE(alan.deger(), 999999999999999.0);
}

void TstOrtak::alanKontrolu_data() {
    QTest::addColumn<QString>("tarih");
    QTest::addColumn<QString>("saat");
    QTest::addColumn<QString>("mesaj");  // empty: the fields pass
    // The messages quote what the field shows. A single typed time digit is therefore quoted as "1
    // :".
    const QString tarihHatasi = QStringLiteral(
        "Gün alanındaki \"%1\" geçerli bir tarih değil. Lütfen tarihi gün.ay.yıl olarak "
        "eksiksiz giriniz ya da alanı boş bırakınız !..");
    const QString saatHatasi = QStringLiteral(
        "Saat alanındaki \"%1\" geçerli bir saat değil. Lütfen saati 00:00 ile 23:59 arasında "
        "giriniz ya da alanı boş bırakınız !..");
    QTest::newRow("both empty") << ""
                                << ""
                                << "";
    QTest::newRow("both right") << "29.02.2024"
                                << "23:59"
                                << "";
    QTest::newRow("31.02.2026") << "31.02.2026"
                                << "" << tarihHatasi.arg("31.02.2026");
    QTest::newRow("00.00.0000") << "00.00.0000"
                                << "" << tarihHatasi.arg("00.00.0000");
    QTest::newRow("12.05.") << "12.05."
                            << "" << tarihHatasi.arg("12.05.");
    QTest::newRow("29.02.2025") << "29.02.2025"
                                << "10:00" << tarihHatasi.arg("29.02.2025");
    QTest::newRow("25:99") << ""
                           << "2599" << saatHatasi.arg("25:99");
    QTest::newRow("24:00") << "01.01.2026"
                           << "2400" << saatHatasi.arg("24:00");
    QTest::newRow("half a time") << ""
                                 << "1" << saatHatasi.arg("1 :");
}

void TstOrtak::alanKontrolu() {
    QFETCH(QString, tarih);
    QFETCH(QString, saat);
    QFETCH(QString, mesaj);
    QDialog pencere;
    auto* t = new TarihAlani(&pencere);
    auto* s = new SaatAlani(&pencere);
    // The date field is named in the message by its buddy label without the &, and the time field
    // by its accessible name. The focus check below relies on the message starting with that name.
    auto* etiket = new QLabel(QStringLiteral("&Gün"), &pencere);
    etiket->setBuddy(t);
    s->setAccessibleName(QStringLiteral("Saat"));
    auto* duzen = new QVBoxLayout(&pencere);
    duzen->addWidget(etiket);
    duzen->addWidget(t);
    duzen->addWidget(s);
    pencere.show();
    t->setText(tarih);
    // Typing starts at position 0, so the digits fill the time mask from the left: "2599" shows as
    // "25:99".
    s->setFocus();
    s->setCursorPosition(0);
    QTest::keyClicks(s, saat);
    QCOMPARE(AlanlarGecerli(&pencere), mesaj.isEmpty());
    if (mesaj.isEmpty()) {
        QVERIFY(MesajTest::Gosterilenler().isEmpty());
        return;
    }
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QCOMPARE(MesajTest::Gosterilenler().first().metin, mesaj);
    // Nothing typed is lost.
    QCOMPARE(t->displayText(), tarih.isEmpty() ? QStringLiteral("  .  .    ")
                                               : (tarih + QStringLiteral("    ")).left(10));
    // Focus moves to the field the message names.
    QWidget* hatali = mesaj.startsWith(QStringLiteral("Gün")) ? static_cast<QWidget*>(t) : s;
    QCOMPARE(pencere.focusWidget(), hatali);
}

void TstOrtak::tekSatir() {
    QLineEdit alan;
    TekSatir(&alan);
    // CRLF and LF each become a single space.
    QGuiApplication::clipboard()->setText(QStringLiteral("Atatürk Cd.\r\nNo 5\nKat 2"));
    alan.paste();
    QCOMPARE(alan.text(), QStringLiteral("Atatürk Cd. No 5 Kat 2"));
}

void TstOrtak::sutunUzunlugu() {
    // Table and column names are matched regardless of case. A column without a length, and an
    // unknown table, both give 0.
    QCOMPARE(Sema::Uzunluk(QStringLiteral("Adresler"), QStringLiteral("Gsm")), 15);
    QCOMPARE(Sema::Uzunluk(QStringLiteral("params"), QStringLiteral("MUSTERIKOD")), 15);
    QCOMPARE(Sema::Uzunluk(QStringLiteral("Kasahar"), QStringLiteral("Giren")), 0);
    QCOMPARE(Sema::Uzunluk(QStringLiteral("Yok"), QStringLiteral("Ad")), 0);
    QLineEdit alan;
    SutunSiniri(&alan, QStringLiteral("Params"), QStringLiteral("musterikod"));
    QCOMPARE(alan.maxLength(), 15);
    // A 16-character path does not fit the 15-character limit. It is refused with one message, and
    // the field stays empty.
    QVERIFY(!YoluYaz(&alan, QString(16, QLatin1Char('a'))));
    QCOMPARE(alan.text(), QString());
    QCOMPARE(MesajTest::Gosterilenler().size(), 1);
    QVERIFY(YoluYaz(&alan, QStringLiteral("/a")));
    QCOMPARE(alan.text(), QStringLiteral("/a"));
}

void TstOrtak::notSiniri_data() {
    QTest::addColumn<QString>("onceki");
    // Rows with secimBasi -1 pass their text to setPlainText as a whole.
    QTest::addColumn<int>("secimBasi");  // -1: the text comes in from outside
    QTest::addColumn<int>("secimSonu");
    QTest::addColumn<QString>("gelen");
    QTest::addColumn<bool>("yazilir");  // typed key by key, else pasted in one go
    QTest::addColumn<QString>("beklenen");
    const QString sekiz = QStringLiteral("abcdefgh");
    // The limit is 10 characters, so only two of "XYZ" fit after eight.
    QTest::newRow("sona yazılan") << sekiz << 8 << 8 << QStringLiteral("XYZ") << true
                                  << QStringLiteral("abcdefghXY");
    QTest::newRow("ortaya yazılan")
        << sekiz << 2 << 2 << QStringLiteral("XYZ") << true << QStringLiteral("abXYcdefgh");
    QTest::newRow("ortaya yapıştırılan")
        << sekiz << 2 << 2 << QStringLiteral("12345") << false << QStringLiteral("ab12cdefgh");
    // The two selected characters free two places, so four of the six pasted characters fit.
    QTest::newRow("seçimin yerine")
        << sekiz << 2 << 4 << QStringLiteral("123456") << false << QStringLiteral("ab1234efgh");
    // A line break counts as one character: after nine characters, only the "\n" fits.
    QTest::newRow("satır sonu sayılır")
        << QStringLiteral("abcd\nefgh") << 9 << 9 << QStringLiteral("\nXY") << false
        << QStringLiteral("abcd\nefgh\n");
    QTest::newRow("dışarıdan uzun metin")
        << QString() << -1 << -1 << QStringLiteral("0123456789ABC") << false
        << QStringLiteral("0123456789");
}

void TstOrtak::notSiniri() {
    QFETCH(QString, onceki);
    QFETCH(int, secimBasi);
    QFETCH(int, secimSonu);
    QFETCH(QString, gelen);
    QFETCH(bool, yazilir);
    QFETCH(QString, beklenen);
    NotAlani alan(10);
    QCOMPARE(alan.enFazla(), 10);
    // Text set from outside is cut to the limit as well.
    if (secimBasi < 0) {
        alan.setPlainText(gelen);
    } else {
        alan.setPlainText(onceki);
        QTextCursor imlec = alan.textCursor();
        imlec.setPosition(secimBasi);
        imlec.setPosition(secimSonu, QTextCursor::KeepAnchor);
        alan.setTextCursor(imlec);
        if (yazilir)
            QTest::keyClicks(&alan, gelen);
        else
            alan.insertPlainText(gelen);
    }
    QCOMPARE(alan.toPlainText(), beklenen);
}

QTEST_MAIN(TstOrtak)
#include "tst_ortak.moc"
