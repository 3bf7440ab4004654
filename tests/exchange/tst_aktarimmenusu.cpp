// The file menu items as a user reaches them: through the main window.

#include <QAction>
#include <QFile>
#include <QTest>

#include "ajandakaydi.h"
#include "dosyasecimi.h"
#include "kayitortami.h"
#include "testdb.h"
#include "umainform.h"

// Each test drives export and import as a user would: it finds the actions on a TFMainform, queues
// the path the file dialog should return with CevapEkle, triggers the action and checks the
// messages shown.
class TstAktarimMenusu : public QObject {
    Q_OBJECT

private slots:
    // Called before each test; every trigger below is preceded by a DosyaSecimi::Test::CevapEkle
    // call, so the action's file choice comes from that queue.
    void init() { DosyaSecimi::Test::Etkinlestir(); }
    // Clears any answer a test left unused, then switches the test mode off, so no queued path
    // leaks into the next test.
    void cleanup() {
        DosyaSecimi::Test::Temizle();
        DosyaSecimi::Test::Etkinlestir(false);
    }

    void ajandaDisaVeIceAktarilir() {
        KayitOrtami o;
        TFMainform ana(*o.dm, false);
        ana.ProgramiGoster();
        AjandaKaydi k;
        k.ajid = QStringLiteral("menuden");
        k.baslangic = QDateTime(QDate(2026, 7, 1), QTime(9, 0));
        k.bitis = k.baslangic.addSecs(1800);
        k.aciklama = QStringLiteral("Menüden giden");
        // The database must be open before the record is written; the export and import below read
        // from this same connection.
        QVERIFY(o.dm->DB_Zafo.AcmayaCalis());
        QVERIFY_DB(AjandaKayitlari::Yaz(o.dm->DB_Zafo, k));

        // The actions are looked up by object name; if either name is missing, findChild returns
        // null and the QVERIFY stops the test before a trigger.
        auto* disa = ana.findChild<QAction*>(QStringLiteral("MsDisaAktar"));
        auto* ice = ana.findChild<QAction*>(QStringLiteral("MsIceAktar"));
        QVERIFY(disa && ice);
        const QString yol = o.dizin.filePath(QStringLiteral("ajanda.ics"));
        DosyaSecimi::Test::CevapEkle(yol);
        disa->trigger();
        QCOMPARE(KayitOrtami::mesajlar(), QStringList{QStringLiteral("1 kayıt yazıldı")});
        QVERIFY(QFile::exists(yol));

        // Messages are cleared so that the next comparison sees only the import's summary; the
        // Ajanda rows are deleted so the import has to add the record back, giving "1 eklendi".
        MesajTest::Temizle();
        o.sql(QStringLiteral("Delete From Ajanda"));
        DosyaSecimi::Test::CevapEkle(yol);
        ice->trigger();
        QCOMPARE(KayitOrtami::mesajlar(),
                 QStringList{QStringLiteral("1 eklendi, 0 değişti, 0 aynı, 0 atlandı")});
        QCOMPARE(AjandaKayitlari::Bul(o.dm->DB_Zafo, QStringLiteral("menuden"))->aciklama,
                 QStringLiteral("Menüden giden"));

        // A file that is no calendar: a clear message, nothing changed.
        MesajTest::Temizle();
        const QString bozuk = o.dizin.filePath(QStringLiteral("bozuk.ics"));
        QFile f(bozuk);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("bu bir takvim değil");
        f.close();
        DosyaSecimi::Test::CevapEkle(bozuk);
        ice->trigger();
        QCOMPARE(KayitOrtami::mesajlar(),
                 QStringList{QStringLiteral("Dosya iCalendar biçiminde değil !..")});
        // The rejected file must leave exactly the one row the earlier import restored.
        QCOMPARE(AjandaKayitlari::Hepsi(o.dm->DB_Zafo).size(), size_t(1));
    }
};

KAYIT_TEST_MAIN(TstAktarimMenusu)
#include "tst_aktarimmenusu.moc"
