// The handler's edge: each routing of a failure, and the last-resort count in
// the application object.
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <stdexcept>

#include "dbhatasi.h"
#include "kenar.h"
#include "mesaj.h"
#include "uygulama.h"

namespace {
constexpr int SqliteDolu = 13;  // SQLITE_FULL
const QString MotorMetni = QStringLiteral("database or disk is full");

// Throws from its event handler without an edge, as a forgotten handler would.
class KenarsizNesne : public QObject {
public:
    bool event(QEvent* olay) override {
        if (olay->type() == QEvent::User) throw DbHatasi(MotorMetni, SqliteDolu);
        return QObject::event(olay);
    }
};
}  // namespace

class TstKenar : public QObject {
    Q_OBJECT

private slots:
    void init() {
        MesajTest::Etkinlestir(true);
        MesajTest::Temizle();
    }
    void cleanup() { MesajTest::Etkinlestir(false); }

    void basariliGovdeHicbirSeyGostermez() {
        bool calisti = false;
        QVERIFY(Kenar::Calistir([&] { calisti = true; }, Kenar::Goster, QStringLiteral("x")));
        QVERIFY(calisti);
        QVERIFY(MesajTest::Gosterilenler().isEmpty());
    }

    void yoksayilanHataSessizBiter() {
        bool sonrasi = false;
        const bool tamam = Kenar::Calistir(
            [&] {
                throw DbHatasi(MotorMetni, SqliteDolu);
                sonrasi = true;
            },
            Kenar::Yoksay);
        QVERIFY(!tamam);
        QVERIFY(!sonrasi);
        QVERIFY(MesajTest::Gosterilenler().isEmpty());
        QVERIFY(!Kenar::Calistir([] { throw std::runtime_error("x"); }, Kenar::Yoksay));
        QVERIFY(!Kenar::Calistir([] { throw 7; }, Kenar::Yoksay));
        QVERIFY(MesajTest::Gosterilenler().isEmpty());
    }

    void gosterilenHataKendiMesajiniVerir() {
        const QString mesaj = QStringLiteral("Kayıt yapılırken bir hata oluştu !..");
        QVERIFY(
            !Kenar::Calistir([] { throw DbHatasi(MotorMetni, SqliteDolu); }, Kenar::Goster, mesaj));
        QVERIFY(!Kenar::Calistir([] { throw std::runtime_error("disk"); }, Kenar::Goster, mesaj));
        QVERIFY(!Kenar::Calistir([] { throw 7; }, Kenar::Goster, mesaj));
        const auto& gosterilen = MesajTest::Gosterilenler();
        QCOMPARE(gosterilen.size(), 3);
        for (const auto& k : gosterilen) {
            QCOMPARE(k.metin, mesaj);
            QCOMPARE(k.tur, int(MesajTest::Hata));
        }
    }

    void iletilenVeritabaniHatasiTurkceCumleyleGosterilir() {
        QVERIFY(!Kenar::Calistir([] { throw DbHatasi(MotorMetni, SqliteDolu); }));
        QCOMPARE(MesajTest::Gosterilenler().size(), 1);
        const QString metin = MesajTest::Gosterilenler().first().metin;
        // The user reads the Turkish sentence, not the engine's English.
        QVERIFY(!metin.isEmpty());
        QVERIFY(!metin.contains(MotorMetni));
    }

    void iletilenDigerHatalarKendiMetniyleGosterilir() {
        QVERIFY(!Kenar::Calistir([] { throw std::runtime_error("Dosya okunamadı."); }));
        QVERIFY(!Kenar::Calistir([] { throw 7; }));
        const auto& gosterilen = MesajTest::Gosterilenler();
        QCOMPARE(gosterilen.size(), 2);
        QCOMPARE(gosterilen.at(0).metin, QStringLiteral("Dosya okunamadı."));
        QCOMPARE(gosterilen.at(1).metin, QStringLiteral("Beklenmeyen bir hata oluştu."));
    }

    // A failing slot with its edge ends only itself: the button comes back up
    // and the slots connected after it still run.
    void kenarliSlotSinyaliBolmez() {
        QPushButton dugme;
        dugme.resize(80, 24);
        dugme.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dugme));
        QObject::connect(&dugme, &QPushButton::clicked, &dugme, [] {
            Kenar::Calistir([] { throw DbHatasi(MotorMetni, SqliteDolu); }, Kenar::Yoksay);
        });
        bool sonraki = false;
        QObject::connect(&dugme, &QPushButton::clicked, &dugme, [&] { sonraki = true; });
        QTest::mouseClick(&dugme, Qt::LeftButton);
        QVERIFY(sonraki);
        QVERIFY(!dugme.isDown());
        QCOMPARE(Uygulama::SonCareSayisi(), 0);
    }

    void sonCareyeUlasanHataSayilir() {
        QCOMPARE(Uygulama::SonCareSayisi(), 0);
        KenarsizNesne nesne;
        QEvent olay(QEvent::User);
        QCoreApplication::sendEvent(&nesne, &olay);
        QCOMPARE(Uygulama::SonCareSayisi(), 1);
        // It is still shown, so the user learns that something failed.
        QCOMPARE(MesajTest::Gosterilenler().size(), 1);
        // This one was sent on purpose; the end-of-program check must not fail for it.
        Uygulama::SonCareSayisiniSifirla();
        QCOMPARE(Uygulama::SonCareSayisi(), 0);
    }
};

int main(int argc, char** argv) {
    Uygulama uygulama(argc, argv);
    TstKenar test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_kenar.moc"
