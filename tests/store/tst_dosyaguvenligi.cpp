// The data file is either a good Kovimaro database or it is refused; creation
// leaves nothing behind when it is cut short; failures reach the user in
// Turkish; date columns hold days.
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>
#include <thread>

#include "butunluk.h"
#include "revizyon.h"
#include "sema.h"
#include "testdb.h"
#include "veritabani.h"
#include "veriyeri.h"
#include "zaman.h"

namespace {

// Parent folders are made first. A failed QVERIFY returns from this helper only.
void yaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(icerik);
}

// The largest file this process may write, for a full disk without filling one.
struct DosyaSiniri {
    // SIGXFSZ is ignored so that going past the limit makes the write fail instead of ending the
    // process. Only the soft limit is lowered.
    explicit DosyaSiniri(rlim_t bayt) {
        ::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &eski);
        rlimit yeni = eski;
        yeni.rlim_cur = bayt;
        ::setrlimit(RLIMIT_FSIZE, &yeni);
    }
    // The limits read at construction are put back when this leaves scope.
    ~DosyaSiniri() { ::setrlimit(RLIMIT_FSIZE, &eski); }
    rlimit eski{};
};

}  // namespace

class TstDosyaGuvenligi : public QObject {
    Q_OBJECT

private slots:
    // Each test starts at a fixed moment on the clock, and cleanup releases it.
    void init() { Zaman::Ayarla(QDateTime(QDate(2026, 3, 1), QTime(14, 5, 9))); }
    void cleanup() { Zaman::Serbest(); }

    void yarimKalanOlusturmaIzBirakmaz();
    void bosDosyaYerineYenisi();
    void dosyaTuru();
    void kilitliDosyaBeklenir();
    void hataCumlesi_data();
    void hataCumlesi();
    void bozukDosyaYazilmaz();
    void saglamDosyaYazilir();
    void veriYeri_data();
    void veriYeri();
    void klasorSadeceSahibine();
    void yollarGenisler();
    void eskiNumaraliDosyaTamamlanir();
    void gunlerGunOlarakSaklanir_data();
    void gunlerGunOlarakSaklanir();
};

void TstDosyaGuvenligi::yarimKalanOlusturmaIzBirakmaz() {
    // A disk that fills up during the first start (16 KB left).
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    Baglanti db;
    Sorgu q(db);
    Veritabani::OlusturmaSonucu sonuc;
    {
        DosyaSiniri sinir(16 * 1024);
        sonuc = Veritabani::VeritabaniOlustur(db, q, yol);
        db.Close();
    }
    QCOMPARE(sonuc, Veritabani::OlusturmaSonucu::Olusturulamadi);
    // Hidden files are listed too, so nothing left over from the failed creation can pass unseen.
    QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}

void TstDosyaGuvenligi::bosDosyaYerineYenisi() {
    QTemporaryDir dizin;
    const QString yol = dizin.filePath(QStringLiteral("Kovimaro.Vdb"));
    yaz(yol, QByteArray());
    // An empty file does not count as an existing data file, so creation replaces it.
    QVERIFY(!VeriYeri::DosyaVar(yol));
    Baglanti db;
    Sorgu q(db);
    QCOMPARE(Veritabani::VeritabaniOlustur(db, q, yol), Veritabani::OlusturmaSonucu::Tamam);
    QVERIFY(db.Connected());
    QCOMPARE(Veritabani::DosyaTuruBul(db, q), Veritabani::DosyaTuru::Program);
    // The new file is not readable by group or others, and it is the only file in the folder.
    QCOMPARE(QFileInfo(yol).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::Permissions());
    QCOMPARE(QDir(dizin.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("Kovimaro.Vdb")});
}

void TstDosyaGuvenligi::dosyaTuru() {
    TestVeritabani bos(false);
    // No tables gives Bos. Any unknown table gives Yabanci. A Versiyon table makes the file
    // Program even next to the unknown table.
    QCOMPARE(Veritabani::DosyaTuruBul(bos.db, bos.q), Veritabani::DosyaTuru::Bos);
    testSql(bos.q, QStringLiteral("Create Table moz_places (id INTEGER, url TEXT)"));
    QCOMPARE(Veritabani::DosyaTuruBul(bos.db, bos.q), Veritabani::DosyaTuru::Yabanci);
    // An empty Versiyon table is an old file of ours: it is upgraded.
    testSql(bos.q, QStringLiteral("Create Table Versiyon (Versiyonno INTEGER)"));
    QCOMPARE(Veritabani::DosyaTuruBul(bos.db, bos.q), Veritabani::DosyaTuru::Program);
}

void TstDosyaGuvenligi::kilitliDosyaBeklenir() {
    // Another program holds the file for a moment as the program starts.
    TestVeritabani t;
    t.db.Close();
    sqlite3* baska = nullptr;
    QCOMPARE(sqlite3_open(QFile::encodeName(t.yol).constData(), &baska), SQLITE_OK);
    // A second handle holds an exclusive transaction. Open must wait for it rather than throw.
    QCOMPARE(sqlite3_exec(baska, "BEGIN EXCLUSIVE; UPDATE Params SET kolmod = 3", nullptr, nullptr,
                          nullptr),
             SQLITE_OK);
    // The handle is captured by value. COMMIT after 400 ms releases the lock while Open is still
    // waiting.
    std::thread birakan([baska] {
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        sqlite3_exec(baska, "COMMIT", nullptr, nullptr, nullptr);
    });
    Baglanti db;
    db.setDatabaseName(t.yol);
    QString hata;
    try {
        db.Open();
    } catch (const DbHatasi& h) {
        hata = h.mesaj();
    }
    // The thread is joined before the other handle is closed, so the two never use it at the same
    // moment.
    birakan.join();
    sqlite3_close(baska);
    QCOMPARE(hata, QString());
    QVERIFY(db.Connected());
}

void TstDosyaGuvenligi::hataCumlesi_data() {
    QTest::addColumn<QString>("adim");
    QTest::addColumn<QString>("cumledeki");
    QTest::newRow("salt okunur") << QStringLiteral("salt") << QStringLiteral("salt okunur");
    QTest::newRow("disk dolu") << QStringLiteral("dolu") << QStringLiteral("yer");
    QTest::newRow("bozuk") << QStringLiteral("bozuk") << QStringLiteral("yedeğinizden");
    QTest::newRow("kilitli") << QStringLiteral("kilit") << QStringLiteral("kilitli");
}

// Corruption and busy are given as codes directly. Read-only and full are produced by real writes.
void TstDosyaGuvenligi::hataCumlesi() {
    // Each failure as the engine raises it, and what the user reads of it.
    QFETCH(QString, adim);
    QFETCH(QString, cumledeki);
    TestVeritabani t;
    int kod = 0;
    if (adim == QLatin1String("bozuk")) {
        kod = SQLITE_CORRUPT;  // what the check at start raises for a damaged file
    } else if (adim == QLatin1String("kilit")) {
        kod = SQLITE_BUSY;
    } else {
        // query_only makes every write fail on this connection.
        if (adim == QLatin1String("salt")) testSql(t.q, QStringLiteral("PRAGMA query_only = 1"));
        std::unique_ptr<DosyaSiniri> sinir;
        if (adim == QLatin1String("dolu"))
            sinir = std::make_unique<DosyaSiniri>(QFileInfo(t.yol).size());
        try {
            t.q.setSql(QStringLiteral("Insert Into Notlar (Notmetin) Values (:m)"));
            for (int i = 0; i < 200; ++i) {
                t.q.paramText(QStringLiteral("m"), QString(200, QLatin1Char('x')));
                t.q.Execute();
            }
            QFAIL("the write went through");
        } catch (const DbHatasi& h) {
            kod = h.kod();
            QVERIFY(!h.ayrinti().isEmpty());  // the engine's text, for the details part
            // The text shown to the user differs from the engine's own message.
            QVERIFY(h.kullaniciMetni() != h.mesaj());
        }
    }
    // The sentence is built from the code alone. The placeholder engine text must not appear in
    // it.
    const QString cumle = DbHatasi(QStringLiteral("engine text"), kod).kullaniciMetni();
    QVERIFY2(cumle.contains(cumledeki), qPrintable(cumle));
    QVERIFY(!cumle.contains(QLatin1String("engine text")));
}

void TstDosyaGuvenligi::bozukDosyaYazilmaz() {
    TestVeritabani t;
    // Enough rows for the contacts to fill pages of their own; then one of
    // them is overwritten, as a bad sector or a cut copy leaves it.
    testSql(t.q, QStringLiteral("BEGIN"));
    t.q.setSql(QStringLiteral("Insert Into Adresler (Ad, Notlar) Values (:a, :n)"));
    // 400 rows with 150-character notes fill enough 4096-byte pages that the middle page holds
    // contact rows.
    for (int i = 0; i < 400; ++i) {
        t.q.paramText(QStringLiteral("a"), QStringLiteral("Kişi %1").arg(i));
        t.q.paramText(QStringLiteral("n"), QString(150, QLatin1Char('n')));
        QVERIFY_DB(t.q.Execute());
    }
    testSql(t.q, QStringLiteral("COMMIT"));
    t.db.Close();
    QFile f(t.yol);
    QVERIFY(f.open(QIODevice::ReadWrite));
    const qint64 sayfa = 4096;
    // Integer division gives the index of the middle page. That page is overwritten in place.
    const qint64 hedef = (f.size() / sayfa) / 2;
    f.seek(hedef * sayfa);
    f.write(QByteArray(int(sayfa), '\x5a'));
    f.close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    // A copy of the damaged file, used to prove that nothing was written to it afterwards.
    const QByteArray once = f.readAll();
    f.close();

    t.db.Open();
    ButunlukDenetimi denetim(t.yol);
    // Every write first passes through the check's gate.
    t.db.setYazmaKapisi([&] { denetim.YazmaIzni(); });
    // The check is given up to 30000 ms. Once it reports Bozuk, both the query path and Calistir
    // refuse to write, with SQLITE_CORRUPT.
    QCOMPARE(denetim.Bekle(30000), ButunlukDenetimi::Durum::Bozuk);
    t.q.setSql(QStringLiteral("Update Params Set kolmod = 7"));
    try {
        t.q.Execute();
        QFAIL("a damaged file was written to");
    } catch (const DbHatasi& h) {
        QCOMPARE(h.kod(), SQLITE_CORRUPT);
    }
    QVERIFY_THROWS_EXCEPTION(DbHatasi, t.db.Calistir(QStringLiteral("DELETE FROM Notlar")));
    t.db.Close();
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), once);
}

void TstDosyaGuvenligi::saglamDosyaYazilir() {
    TestVeritabani t;
    // On a sound file, the first write waits for the check and then succeeds, after which the
    // state reads Saglam.
    ButunlukDenetimi denetim(t.yol);
    t.db.setYazmaKapisi([&] { denetim.YazmaIzni(); });
    // The first write waits for the check rather than failing.
    t.q.setSql(QStringLiteral("Update Params Set kolmod = 7"));
    QVERIFY_DB(t.q.Execute());
    QCOMPARE(denetim.durum(), ButunlukDenetimi::Durum::Saglam);
}

void TstDosyaGuvenligi::veriYeri_data() {
    QTest::addColumn<QByteArray>("programda");  // "": none, "0": empty file, "1": a file
    QTest::addColumn<bool>("kullanicida");
    QTest::addColumn<bool>("tasinabilir");
    QTest::newRow("hiçbiri") << QByteArray() << false << false;
    QTest::newRow("programın yanında") << QByteArray("1") << false << true;
    QTest::newRow("ikisinde de") << QByteArray("1") << true << false;
    QTest::newRow("yalnız kullanıcıda") << QByteArray() << true << false;
    QTest::newRow("programın yanında boş dosya") << QByteArray("0") << false << false;
}

void TstDosyaGuvenligi::veriYeri() {
    QFETCH(QByteArray, programda);
    QFETCH(bool, kullanicida);
    QFETCH(bool, tasinabilir);
    QTemporaryDir ev;
    qputenv("XDG_DATA_HOME", ev.filePath(QStringLiteral("veri")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ev.filePath(QStringLiteral("ayar")).toUtf8());
    const QString program = ev.filePath(QStringLiteral("bin"));
    QDir().mkpath(program);
    const QString kullanici = ev.filePath(QStringLiteral("veri/Kovimaro"));
    // The user folder lies under XDG_DATA_HOME, which points into the temporary home.
    QCOMPARE(VeriYeri::KullaniciKlasoru(), kullanici);
    if (!programda.isEmpty())
        yaz(program + QStringLiteral("/Kovimaro.Vdb"),
            programda == "1" ? QByteArray("SQLite format 3") : QByteArray());
    if (kullanicida) yaz(kullanici + QStringLiteral("/Kovimaro.Vdb"), "SQLite format 3");
    const QString secilen = VeriYeri::Sec(program);
    // The folder beside the program is chosen only when it holds a non-empty file and the user
    // folder holds none.
    QCOMPARE(secilen, tasinabilir ? program : kullanici);
    VeriYeri::Kur(secilen, program);
    QCOMPARE(VeriYeri::Tasinabilir(), tasinabilir);
    // Settings and the user's skins follow the data file.
    QCOMPARE(VeriYeri::AyarKlasoru(),
             tasinabilir ? program : ev.filePath(QStringLiteral("ayar/Kovimaro")));
    // Skin folders list the chosen data folder first and the program's folder last.
    QCOMPARE(VeriYeri::TemaKlasorleri().first(), secilen + QStringLiteral("/Temalar"));
    QCOMPARE(VeriYeri::TemaKlasorleri().last(), program + QStringLiteral("/Temalar"));
    // The state and the environment are reset so that later rows and tests start from defaults.
    VeriYeri::Kur(QString(), QString());
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CONFIG_HOME");
}

void TstDosyaGuvenligi::klasorSadeceSahibine() {
    QTemporaryDir ev;
    const QString klasor = ev.filePath(QStringLiteral("a/b/Kovimaro"));
    QString neden;
    QVERIFY(VeriYeri::KlasorHazirla(klasor, &neden));
    struct stat st {};
    QCOMPARE(::stat(QFile::encodeName(klasor).constData(), &st), 0);
    // Nested folders are created, and the last one gets mode 0700.
    QCOMPARE(st.st_mode & 0777, 0700u);
    // A file where the folder should be: refused with the system's reason.
    yaz(ev.filePath(QStringLiteral("engel")), "x");
    // A plain file in the path makes the call fail, with a reason filled in.
    QVERIFY(!VeriYeri::KlasorHazirla(ev.filePath(QStringLiteral("engel/Kovimaro")), &neden));
    QVERIFY(!neden.isEmpty());
}

void TstDosyaGuvenligi::yollarGenisler() {
    // A file as the previous program left it: the Jet limits 75 and 150, rows
    // with gaps in their numbers, and a counter past the last row.
    TestVeritabani t(false);
    for (const SemaTablo& tablo : Sema::Tablolar()) {
        SemaTablo eski = tablo;
        for (SemaSutun& s : eski.sutunlar) {
            // Only these two column types are changed, so the rest of the schema matches the
            // current one.
            if (qstrcmp(s.ad, "Ticsirket") == 0) s.tip = "String(75)";
            if (qstrcmp(s.ad, "Dosyaadi") == 0) s.tip = "String(150)";
        }
        testSql(t.q, Sema::OlusturmaSatirlari(eski).join(QLatin1Char('\n')));
    }
    testSql(t.q, QStringLiteral("Insert Into Params (tuslar, Ticsirket) Values ('x', '/a/b')"));
    testSql(t.q, QStringLiteral("Insert Into Yedekdosyalar (Sirano, Dosyaadi) Values (3, '/y/3')"));
    testSql(t.q, QStringLiteral("Insert Into Yedekdosyalar (Sirano, Dosyaadi) Values (9, '/y/9')"));
    // The counter is set to 12, above the highest row number, 9.
    testSql(t.q,
            QStringLiteral("Update sqlite_sequence Set seq = 12 Where name = 'Yedekdosyalar'"));
    const QString uzun = QStringLiteral("/mnt/paylasim/") + QString(900, QLatin1Char('k'));
    t.q.setSql(QStringLiteral("Update Params Set Ticsirket = :y"));
    t.q.paramText(QStringLiteral("y"), uzun);
    // Before the upgrade, the old length refuses a 900-character path.
    QVERIFY_THROWS_EXCEPTION(DbHatasi, t.q.Execute());

    // The revision lives in user_version, so the shell below can read it.
    QCOMPARE(Revizyon::Okunan(t.db), 0);
    QVERIFY_DB(Revizyon::Uygula(t.db));
    QCOMPARE(Revizyon::Okunan(t.db), Revizyon::EnSon());
    t.q.setSql(QStringLiteral("Select Ticsirket, tuslar From Params"));
    QVERIFY_DB(t.q.Open());
    QCOMPARE(t.q.RecordCount(), 1);
    QCOMPARE(t.q.fieldText(QStringLiteral("Ticsirket")), QStringLiteral("/a/b"));
    t.q.setSql(QStringLiteral("Update Params Set Ticsirket = :y"));
    t.q.paramText(QStringLiteral("y"), uzun);
    QVERIFY_DB(t.q.Execute());
    t.q.setSql(QStringLiteral("Insert Into Yedekdosyalar (Dosyaadi) Values (:y)"));
    t.q.paramText(QStringLiteral("y"), uzun);
    QVERIFY_DB(t.q.Execute());
    t.q.setSql(QStringLiteral("Select Sirano, Dosyaadi From Yedekdosyalar Order By Sirano"));
    QVERIFY_DB(t.q.Open());
    QCOMPARE(t.q.RecordCount(), 3);
    QCOMPARE(t.q.fieldInt(QStringLiteral("Sirano")), 3);
    t.q.Next();
    QCOMPARE(t.q.fieldText(QStringLiteral("Dosyaadi")), QStringLiteral("/y/9"));
    t.q.Next();
    // The next number continues from the counter, 12 + 1, not from the last row.
    QCOMPARE(t.q.fieldInt(QStringLiteral("Sirano")), 13);  // no number given out twice
    // Beyond the new limit the column still refuses.
    t.q.setSql(QStringLiteral("Update Params Set Ticsirket = :y"));
    t.q.paramText(QStringLiteral("y"), QString(1025, QLatin1Char('k')));
    QVERIFY_THROWS_EXCEPTION(DbHatasi, t.q.Execute());
    // A second start finds nothing to do.
    QVERIFY_DB(Revizyon::Uygula(t.db));
    t.db.Close();

    // The file stays a plain SQLite file for the sqlite3 shell.
    const QString kabuk = QStandardPaths::findExecutable(QStringLiteral("sqlite3"));
    // Without the sqlite3 shell, only the check against that shell is skipped.
    if (kabuk.isEmpty()) QSKIP("sqlite3 shell not installed");
    QProcess p;
    p.start(kabuk, {t.yol, QStringLiteral("PRAGMA integrity_check; PRAGMA user_version; "
                                          "SELECT count(*) FROM Yedekdosyalar;")});
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.readAllStandardOutput(),
             QByteArray("ok\n") + QByteArray::number(Revizyon::EnSon()) + QByteArray("\n3\n"));
}

void TstDosyaGuvenligi::eskiNumaraliDosyaTamamlanir() {
    // A file from the builds that numbered the file and sync tables 7 and had
    // no revision between 2 and 7: it reads 7 but lacks what now comes before.
    TestVeritabani t(false);
    for (const SemaTablo& tablo : Sema::Tablolar())
        testSql(t.q, Sema::OlusturmaSatirlari(tablo).join(QLatin1Char('\n')));
    for (const Revizyon::Adim& adim : Revizyon::Adimlar())
        if (adim.numara == 1 || adim.numara == 2 || adim.numara == 4) QVERIFY_DB(adim.uygula(t.db));
    testSql(t.q, QStringLiteral("PRAGMA user_version = 7"));

    QVERIFY_DB(Revizyon::Uygula(t.db));
    QCOMPARE(Revizyon::Okunan(t.db), Revizyon::EnSon());
    for (const char* tablo : {"Yedekayar", "AjandaTekrar", "Ayarlar"}) {
        t.q.setSql(QStringLiteral("Select name From sqlite_master Where name = :ad"));
        t.q.paramText(QStringLiteral("ad"), QLatin1String(tablo));
        QVERIFY_DB(t.q.Open());
        QVERIFY2(t.q.RecordCount() == 1, tablo);
    }
    QVERIFY(Revizyon::SutunVar(t.db, QStringLiteral("Adresler"), QStringLiteral("Siraanahtari")));
    t.db.Close();
}

void TstDosyaGuvenligi::gunlerGunOlarakSaklanir_data() {
    QTest::addColumn<QDate>("gun");
    // Days whose midnight the clock skips in Cairo and in Santiago.
    QTest::newRow("Kahire yaz saati") << QDate(2024, 4, 26);
    QTest::newRow("Santiago yaz saati") << QDate(2024, 9, 8);
    // In Berlin the clock changes at 02:00, not at midnight. Together with the ordinary day, it is
    // a control case.
    QTest::newRow("Berlin yaz saati") << QDate(2024, 3, 31);
    QTest::newRow("sıradan gün") << QDate(2026, 2, 28);
}

void TstDosyaGuvenligi::gunlerGunOlarakSaklanir() {
    QFETCH(QDate, gun);
    TestVeritabani t;
    t.q.setSql(
        QStringLiteral("Insert Into Adresler (Ad, Ozeltarih, Dogumtarihi) Values ('a', :o, :d)"));
    // The date is written both as a plain date and as a date-time at midnight.
    t.q.paramDate(QStringLiteral("o"), gun);
    t.q.paramDateTime(QStringLiteral("d"), QDateTime(gun, QTime(0, 0)));
    QVERIFY_DB(t.q.Execute());
    t.q.setSql(QStringLiteral("Select Ozeltarih, Dogumtarihi From Adresler"));
    QVERIFY_DB(t.q.Open());
    // The plain date is stored as that day's text with a zero time. Both columns read back as the
    // same day, and Locate finds the row by that date.
    QCOMPARE(t.q.fieldText(QStringLiteral("Ozeltarih")),
             gun.toString(QStringLiteral("yyyy-MM-dd 00:00:00")));
    QCOMPARE(t.q.fieldDate(QStringLiteral("Ozeltarih")), gun);
    QCOMPARE(t.q.fieldDate(QStringLiteral("Dogumtarihi")), gun);
    QVERIFY(t.q.Locate(QStringLiteral("Ozeltarih"), gun));
}

QTEST_GUILESS_MAIN(TstDosyaGuvenligi)
#include "tst_dosyaguvenligi.moc"
