// Every module window and settings dialog as a person opens it: the main
// window comes up from the tray on sample data, its toolbar buttons and menu
// entries open each window in the frame, and each is looked at as shown:
// its size, its widgets side by side, its grid columns and its buttons.
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "alarm.h"
#include "gorunum.h"
#include "masaustuuyarisi.h"
#include "mesaj.h"
#include "moduller.h"
#include "ornekveri.h"
#include "tfzafomesaj.h"
#include "udm.h"
#include "umainform.h"
#include "yerlesim.h"
#include "zaman.h"

namespace {

QString satirlar(const QStringList& l) {
    return l.join(QStringLiteral("\n  "));
}

// Runs the step; every modal window it opens is handed to the handler and
// then closed. Returns how many opened.
int modalIcinde(const std::function<void()>& adim, const std::function<void(QWidget*)>& isle) {
    int sayi = 0;
    QTimer bekci;
    bekci.setInterval(20);
    QWidget* son = nullptr;
    QObject::connect(&bekci, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || w == son || !w->isVisible()) return;
        son = w;
        ++sayi;
        isle(w);
        if (auto* d = qobject_cast<QDialog*>(w)) d->done(-1);
    });
    bekci.start();
    adim();
    return sayi;
}

// What the checks find wrong in a dialog, on every page of its tabs.
QStringList sayfalariyla(QWidget* d) {
    QStringList hatalar;
    Gorunum::HerSayfada(d, [&](const QString& sekme) {
        for (const QString& h : Gorunum::Hatalar(d))
            hatalar << (sekme.isEmpty() ? h : sekme + QStringLiteral(": ") + h);
    });
    return hatalar;
}

}  // namespace

class TstGorunum : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void moduller_data();
    void moduller();
    void diyaloglar_data();
    void diyaloglar();
    void icPencereler_data();
    void icPencereler();
    void yerlesimHatirlanir();
    void basliklarOldugugibi();
    void mesajPencereleriDugmesiz();
    void kasaEnKucukBoyut();
    void takvimAltiHafta();
    void masaustuUyarisi();
    void kacirilanAlarmlar();
    void tekrarSorusu_data();
    void tekrarSorusu();

private:
    QTemporaryDir dizin_;
    std::unique_ptr<TDm> dm_;
    std::unique_ptr<TFMainform> ana_;
};

void TstGorunum::initTestCase() {
    MesajTest::Etkinlestir(true);
    Zaman::Ayarla(QDateTime(QDate(2026, 12, 7), QTime(14, 5)));
    dm_ = std::make_unique<TDm>(dizin_.path());
    QVERIFY(dm_->DataModuleCreate());
    Dm = dm_.get();
    OrnekVeriYaz(*dm_);
    ModulleriKaydet();
    // The sample appointment's alarm is due now; its window has tests of its
    // own and would hold every step here.
    TFMainform::AlarmKontrolu() = {};
    ana_ = std::make_unique<TFMainform>(*dm_);
    FMainform = ana_.get();
    ana_->AlertMesajKapat();
    ana_->ProgramiGoster();
    QVERIFY(QTest::qWaitForWindowExposed(ana_.get()));
}

void TstGorunum::cleanupTestCase() {
    ana_->mdiAlani()->closeAllSubWindows();
    ana_.reset();
    FMainform = nullptr;
    Dm = nullptr;
    dm_.reset();
    Zaman::Serbest();
}

void TstGorunum::cleanup() {
    ana_->mdiAlani()->closeAllSubWindows();
    QCoreApplication::processEvents();
    MesajTest::Temizle();
}

void TstGorunum::moduller_data() {
    QTest::addColumn<int>("sira");
    for (int i = 0; i < Gorunum::Adimlar().size(); ++i)
        if (Gorunum::Adimlar()[i].modul) QTest::newRow(qPrintable(Gorunum::Adimlar()[i].ad)) << i;
}

void TstGorunum::moduller() {
    QFETCH(int, sira);
    const Gorunum::Adim& adim = Gorunum::Adimlar()[sira];
    // The remembered placement of an earlier run must not decide the size.
    QSettings(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro")), QSettings::IniFormat).clear();
    QSettings(Yerlesim::DosyaYolu(QStringLiteral("Ajanda")), QSettings::IniFormat).clear();
    QSettings(QStringLiteral("Kovimaro"), QStringLiteral("Yedekleme")).clear();
    QVERIFY(Gorunum::Tetikle(*ana_, adim.tetik));
    auto* w = ana_->findChild<QWidget*>(adim.pencere);
    QVERIFY(w);
    auto* cerceve = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    QVERIFY(cerceve);
    QTRY_VERIFY(cerceve->isVisible());
    QTest::qWait(50);
    const QSize alan = ana_->mdiAlani()->viewport()->size();
    QCOMPARE(cerceve->size(), adim.boyut.boundedTo(alan));
    // Centred in the frame.
    QVERIFY(qAbs(cerceve->geometry().center().x() - alan.width() / 2) <= 1);
    QVERIFY(qAbs(cerceve->geometry().center().y() - alan.height() / 2) <= 1);
    // Every page of its tabs ("Tüm Kayıtlar" of the agenda) as a click shows it.
    const QStringList hatalar = sayfalariyla(cerceve);
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
    // The entry windows its buttons open, and the questions they ask.
    for (const QString& ad : Gorunum::GirisDugmeleri()) {
        auto* b = w->findChild<QAbstractButton*>(ad);
        if (!b || !b->isVisible() || !b->isEnabled()) continue;
        QStringList giris;
        modalIcinde([b] { b->click(); },
                    [&](QWidget* d) {
                        for (const QString& h : Gorunum::Hatalar(d))
                            giris << d->objectName() + QStringLiteral(": ") + h;
                    });
        QVERIFY2(giris.isEmpty(), qPrintable(satirlar(giris)));
    }
}

void TstGorunum::diyaloglar_data() {
    QTest::addColumn<int>("sira");
    for (int i = 0; i < Gorunum::Adimlar().size(); ++i)
        if (!Gorunum::Adimlar()[i].modul) QTest::newRow(qPrintable(Gorunum::Adimlar()[i].ad)) << i;
}

void TstGorunum::diyaloglar() {
    QFETCH(int, sira);
    const Gorunum::Adim& adim = Gorunum::Adimlar()[sira];
    QString ad;
    QSize boyut;
    QSize enAz;
    QStringList hatalar;
    const int acilan = modalIcinde([&] { QVERIFY(Gorunum::Tetikle(*ana_, adim.tetik)); },
                                   [&](QWidget* d) {
                                       if (!ad.isEmpty()) return;
                                       ad = d->objectName();
                                       boyut = d->size();
                                       enAz = d->minimumSizeHint();
                                       hatalar = sayfalariyla(d);
                                   });
    QVERIFY(acilan >= 1);
    QCOMPARE(ad, adim.pencere);
    if (adim.boyut.isEmpty()) {
        // Sized by its contents: never smaller than they need.
        QVERIFY2(boyut.width() >= enAz.width() && boyut.height() >= enAz.height(),
                 qPrintable(QStringLiteral("%1x%2 < %3x%4")
                                .arg(boyut.width())
                                .arg(boyut.height())
                                .arg(enAz.width())
                                .arg(enAz.height())));
    } else {
        // The designed size, or larger only where its contents need the room
        // (a skin's larger fonts, a longer text).
        QCOMPARE(boyut.width(), adim.boyut.expandedTo(enAz).width());
        QVERIFY(boyut.height() >= adim.boyut.height());
        if (boyut.height() > adim.boyut.height()) QVERIFY(boyut.height() <= enAz.height() * 3 / 2);
    }
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
}

void TstGorunum::icPencereler_data() {
    QTest::addColumn<int>("sira");
    for (int i = 0; i < Gorunum::IcAdimlar().size(); ++i)
        QTest::newRow(qPrintable(Gorunum::IcAdimlar()[i].ad)) << i;
}

void TstGorunum::icPencereler() {
    QFETCH(int, sira);
    const Gorunum::IcAdim& adim = Gorunum::IcAdimlar()[sira];
    QVERIFY(Gorunum::Tetikle(*ana_, adim.modul));
    QAbstractButton* dugme = nullptr;
    QTRY_VERIFY((dugme = ana_->findChild<QAbstractButton*>(adim.dugme)) && dugme->isVisible());
    QVERIFY(dugme->isEnabled());
    QString ad;
    QSize boyut;
    QSize enAz;
    QStringList hatalar;
    const int acilan = modalIcinde([dugme] { dugme->click(); },
                                   [&](QWidget* d) {
                                       if (!ad.isEmpty()) return;
                                       ad = d->objectName();
                                       boyut = d->size();
                                       enAz = d->minimumSizeHint();
                                       hatalar = sayfalariyla(d);
                                   });
    QCOMPARE(acilan, 1);
    QCOMPARE(ad, adim.pencere);
    if (adim.boyut.isEmpty())
        QVERIFY(boyut.width() >= enAz.width() && boyut.height() >= enAz.height());
    else
        QCOMPARE(boyut, adim.boyut.expandedTo(enAz));
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
}

void TstGorunum::yerlesimHatirlanir() {
    QSettings(Yerlesim::DosyaYolu(QStringLiteral("Kovimaro")), QSettings::IniFormat).clear();
    const QString adres = QStringLiteral("SbAdresler");
    QVERIFY(Gorunum::Tetikle(*ana_, adres));
    auto cerceve = [this] {
        return qobject_cast<QMdiSubWindow*>(
            ana_->findChild<QWidget*>(QStringLiteral("FAdresler"))->parentWidget());
    };
    QTRY_VERIFY(cerceve()->isVisible());
    cerceve()->setGeometry(10, 20, 500, 300);
    ana_->mdiAlani()->closeAllSubWindows();
    QCoreApplication::processEvents();
    QVERIFY(Gorunum::Tetikle(*ana_, adres));
    QTRY_VERIFY(cerceve()->isVisible());
    QCOMPARE(cerceve()->geometry(), QRect(10, 20, 500, 300));
    // Maximised stays maximised, also when the toolbar brings it forward again.
    cerceve()->showMaximized();
    QVERIFY(Gorunum::Tetikle(*ana_, adres));
    QVERIFY(cerceve()->isMaximized());
    ana_->mdiAlani()->closeAllSubWindows();
    QCoreApplication::processEvents();
    QVERIFY(Gorunum::Tetikle(*ana_, adres));
    QTRY_VERIFY(cerceve()->isVisible());
    QVERIFY(cerceve()->isMaximized());
}

void TstGorunum::basliklarOldugugibi() {
    // No display name of the application's own: X11 window managers would get
    // every caption with " — Kovimaro" appended.
    const QString eski = QCoreApplication::applicationName();
    QCoreApplication::setApplicationName(QStringLiteral("baska"));
    QCOMPARE(QGuiApplication::applicationDisplayName(), QStringLiteral("baska"));
    QCoreApplication::setApplicationName(eski);
    QVERIFY(Gorunum::Tetikle(*ana_, QStringLiteral("Sbnot")));
    auto* w = ana_->findChild<QWidget*>(QStringLiteral("FNotlar"));
    QVERIFY(w);
    QCOMPARE(w->parentWidget()->windowTitle(), w->windowTitle());
    QVERIFY(!w->windowTitle().contains(QStringLiteral("Kovimaro")));
    // The list grid has a name a screen reader can say.
    QCOMPARE(w->findChild<QWidget*>(QStringLiteral("DbNotlar"))->accessibleName(),
             QStringLiteral("Notlar"));
}

void TstGorunum::mesajPencereleriDugmesiz() {
    TFZafoMesaj mesaj;
    TFSilonay silonay;
    for (const QWidget* d :
         {static_cast<const QWidget*>(&mesaj), static_cast<const QWidget*>(&silonay)}) {
        const Qt::WindowFlags f = d->windowFlags();
        QVERIFY2(f.testFlag(Qt::CustomizeWindowHint), qPrintable(d->objectName()));
        QVERIFY(!f.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowMaximizeButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!f.testFlag(Qt::WindowSystemMenuHint));
    }
}

void TstGorunum::kasaEnKucukBoyut() {
    QVERIFY(Gorunum::Tetikle(*ana_, QStringLiteral("BKasahar")));
    auto* w = ana_->findChild<QWidget*>(QStringLiteral("FKasahar"));
    QVERIFY(w);
    auto* cerceve = w->parentWidget();
    QTRY_VERIFY(cerceve->isVisible());
    // As small as it goes, and maximised: nothing drawn over anything.
    cerceve->resize(1, 1);
    QCoreApplication::processEvents();
    QVERIFY(w->width() >= w->minimumWidth());
    QStringList hatalar = Gorunum::Cakismalar(cerceve) + Gorunum::KirpikDugmeler(cerceve);
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
    static_cast<QMdiSubWindow*>(cerceve)->showMaximized();
    QCoreApplication::processEvents();
    hatalar = Gorunum::Hatalar(cerceve);
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
    // The buttons keep their bottom edge inside the window.
    for (auto* b : w->findChildren<QPushButton*>())
        if (b->isVisible()) QVERIFY(b->geometry().bottom() < w->height());
}

void TstGorunum::takvimAltiHafta() {
    QVERIFY(Gorunum::Tetikle(*ana_, QStringLiteral("BKasahar")));
    auto* w = ana_->findChild<QWidget*>(QStringLiteral("FKasahar"));
    QVERIFY(w);
    auto* tarih = w->findChild<QWidget*>(QStringLiteral("ETarih"));
    QTRY_VERIFY(tarih->isVisible());
    QString sonuc = QStringLiteral("takvim açılmadı");
    QTimer::singleShot(100, [&] {
        auto* takvim =
            QApplication::activePopupWidget()
                ? QApplication::activePopupWidget()->findChild<QWidget*>(QStringLiteral("Takvim"))
                : nullptr;
        if (takvim) {
            auto* tablo = takvim->findChild<QTableView*>();
            const int son = tablo->model()->rowCount() - 1;
            const int alt = tablo->rowViewportPosition(son) + tablo->rowHeight(son);
            sonuc = alt <= tablo->viewport()->height() ? QString()
                                                       : QStringLiteral("son hafta kesik: %1 > %2")
                                                             .arg(alt)
                                                             .arg(tablo->viewport()->height());
        }
        QApplication::activePopupWidget()->close();
    });
    QTest::keyClick(tarih, Qt::Key_Down, Qt::AltModifier);
    QVERIFY2(sonuc.isEmpty(), qPrintable(sonuc));
}

void TstGorunum::masaustuUyarisi() {
    // The opening alert as the main window shows it: 16 and 18 pixel fonts,
    // its blank line kept.
    ana_->BirAlertMesajGoster();
    TMasaustuUyarisi* uyari = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* u = qobject_cast<TMasaustuUyarisi*>(w); u && u->isVisible()) uyari = u;
    QVERIFY(uyari);
    auto* metin = uyari->findChild<QLabel*>(QStringLiteral("Metin"));
    QVERIFY(metin);
    QCOMPARE(metin->font().pixelSize(), 16);
    QVERIFY(metin->text().contains(QStringLiteral("\n\n")));
    int baslikBoyu = 0;
    for (QLabel* l : uyari->findChildren<QLabel*>())
        if (l != metin && !l->text().isEmpty()) baslikBoyu = l->font().pixelSize();
    QCOMPARE(baslikBoyu, 18);
    uyari->close();

    // A press on it (to move it) holds the timer only while the button is down.
    TMasaustuUyarisi::Ayar ayar;
    ayar.metin = QStringLiteral("Bir\n\nİki");
    ayar.acilisAdimi = ayar.kapanisAdimi = 1;
    ayar.acilisSuresi = ayar.kapanisSuresi = 1;
    ayar.gosterim = 150;
    // It frees itself when it has gone.
    QPointer<TMasaustuUyarisi> kisa = new TMasaustuUyarisi(ayar);
    QSignalSpy kapandi(kisa.data(), &TMasaustuUyarisi::kapandi);
    kisa->Goster();
    QTest::qWait(60);
    QTest::mousePress(kisa.data(), Qt::LeftButton, {}, QPoint(50, 60));
    QTest::qWait(300);
    QCOMPARE(kapandi.size(), 0);
    QTest::mouseRelease(kisa.data(), Qt::LeftButton, {}, QPoint(50, 60));
    QTRY_COMPARE(kapandi.size(), 1);
    if (kisa) delete kisa.data();
}

void TstGorunum::kacirilanAlarmlar() {
    // The sample file holds six alarms that fell due in the hour before the
    // program came up: the check lists them in one window.
    QString ad;
    QSize boyut;
    QSize enAz;
    int satir = -1;
    QStringList hatalar;
    modalIcinde(
        [] { AlarmKontrol(); },
        [&](QWidget* d) {
            if (d->objectName() != QStringLiteral("FKacirilanAlarmlar")) return;
            ad = d->objectName();
            boyut = d->size();
            enAz = d->minimumSizeHint();
            hatalar = Gorunum::Hatalar(d);
            satir = d->findChild<QTableView*>(QStringLiteral("DbAlarmlar"))->model()->rowCount();
        });
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QStringLiteral("FAjandaalarm") && w->isVisible()) w->close();
    QCOMPARE(ad, QStringLiteral("FKacirilanAlarmlar"));
    QCOMPARE(satir, 6);
    QCOMPARE(boyut, QSize(560, 360).expandedTo(enAz));
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
}

void TstGorunum::tekrarSorusu_data() {
    QTest::addColumn<QString>("dugme");
    QTest::newRow("Düzelt") << QStringLiteral("BDuzelt");
    QTest::newRow("Sil") << QStringLiteral("BSil");
}

void TstGorunum::tekrarSorusu() {
    // An occurrence of the weekly meeting picked in the day view: the agenda
    // asks which of the series is meant, in a window of three answers.
    QFETCH(QString, dugme);
    QVERIFY(Gorunum::Tetikle(*ana_, QStringLiteral("SbAjanda")));
    QWidget* ajanda = nullptr;
    QTRY_VERIFY((ajanda = ana_->findChild<QWidget*>(QStringLiteral("FAjanda"))) &&
                ajanda->isVisible());
    QVERIFY(Gorunum::SeriRandevusunuSec(ajanda));
    auto* b = ajanda->findChild<QAbstractButton*>(dugme);
    QVERIFY(b && b->isVisible() && b->isEnabled());
    QStringList dugmeler;
    QStringList hatalar;
    // The question as it shows, not answered by the suite's message layer;
    // closed unanswered, it changes nothing.
    MesajTest::Etkinlestir(false);
    const int acilan = modalIcinde([b] { b->click(); },
                                   [&](QWidget* d) {
                                       if (!dugmeler.isEmpty()) return;
                                       for (auto* c : d->findChildren<QAbstractButton*>())
                                           if (c->isVisible()) dugmeler << c->text();
                                       hatalar = Gorunum::Hatalar(d);
                                   });
    MesajTest::Etkinlestir(true);
    QCOMPARE(acilan, 1);
    for (const char* cevap : {"Yalnızca bu randevu", "Bundan sonrakiler", "Tümü"})
        QVERIFY2(dugmeler.contains(QString::fromUtf8(cevap)), qPrintable(dugmeler.join(", ")));
    QVERIFY2(hatalar.isEmpty(), qPrintable(satirlar(hatalar)));
}

QTEST_MAIN(TstGorunum)
#include "tst_gorunum.moc"
