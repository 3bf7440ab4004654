/*
 * Runs the main window. Module windows open inside an MDI area, created by name through factories
 * that other code registers in function-local static tables; dialogs, the alarm check and idle
 * work are registered the same way. The constructor builds the toolbar, the sync service, the
 * menus, the logo corner, the tray icon and the minute timer, then FormCreate reads the
 * parameters, sets up autostart, the theme and the tray, and schedules a first timer run. Closing
 * or minimising only hides the program to the tray (or minimises it when there is no tray). Only
 * TMsCikisClick sets bitiyor_ and quits the application. The timer is a precise single shot that
 * is re-armed on every tick for the next turn of the minute.
 */
#include "umainform.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "aktarimmenusu.h"
#include "alarmkurali.h"
#include "dbhatasi.h"
#include "esitleyici.h"
#include "kayitortak.h"
#include "kenar.h"
#include "masaustubildirimi.h"
#include "masaustuuyarisi.h"
#include "mesaj.h"
#include "modulpencere.h"
#include "paramssatiri.h"
#include "tema.h"
#include "udm.h"
#include "uygulama.h"
#include "uykuizleyici.h"
#include "veritabani.h"
#include "veriyeri.h"
#include "web.h"
#include "zafofonksiyon.h"
#include "zafoputil.h"
#include "zaman.h"

// Global pointer to the main window; the destructor clears it only when it still points at this
// instance.
TFMainform* FMainform = nullptr;

// The pictures are compiled into this static library.
static void simgeKaynaklari() {
    // Resources kept in a static library are not registered on their own; this must run before any
    // ":/simgeler" path is loaded, which is why the constructor calls it first.
    Q_INIT_RESOURCE(simgeler);
}

// A function-local static is built on first use, so registrations made from other files' static
// initialisers do not depend on their initialisation order.
QHash<QString, TFMainform::ModulFabrikasi>& TFMainform::Moduller() {
    static QHash<QString, ModulFabrikasi> m;
    return m;
}

QHash<QString, TFMainform::DiyalogFabrikasi>& TFMainform::Diyaloglar() {
    static QHash<QString, DiyalogFabrikasi> d;
    return d;
}

// Stays empty until something assigns it; ZamanlayiciIsle checks it before calling.
std::function<AlarmSonucu()>& TFMainform::AlarmKontrolu() {
    static std::function<AlarmSonucu()> f;
    return f;
}

std::function<void()>& TFMainform::BostaIsler() {
    static std::function<void()> f;
    return f;
}

TFMainform::TFMainform(TDm& dm, bool tepsiVar, QWidget* parent)
    : QMainWindow(parent),
      dm_(dm),
      tepsiVar_(tepsiVar),
      mdi_(new QMdiArea(this)),
      JvTray(new QSystemTrayIcon(this)),
      TrayMenu(new QMenu(this)),
      MyTime(new QTimer(this)),
      uyku_(new UykuIzleyici(QDBusConnection::systemBus(), this)),
      FormPlace(QStringLiteral("Zafo"), QStringLiteral("Kovimaro"), Yerlesim::Depo::Yerel) {
    simgeKaynaklari();
    setObjectName(QStringLiteral("FMainform"));
    setWindowTitle(QStringLiteral("Kovimaro - Kişisel Ajandanız ..."));
    setWindowIcon(QIcon(QStringLiteral(":/simgeler/kovimaro.svg")));
    resize(783, 540);
    mdi_->setObjectName(QStringLiteral("MdiAlani"));
    mdi_->setAccessibleName(QStringLiteral("Pencereler"));
    setCentralWidget(mdi_);

    // esitleyici_ is created here; the menu's "Şimdi Eşitle" action calls it directly.
    aracCubugunuKur();
    esitlemeyiKur();
    menuleriKur();
    // The notification service is asked what it reads now, so the first alarm
    // goes out in the form the service shows as typed.
    MasaustuBildirimi::YetenekleriSor();
    // Ctrl+K: the search across the modules, from anywhere in the frame.
    auto* ara = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), this);
    ara->setObjectName(QStringLiteral("KsAra"));
    connect(ara, &QShortcut::activated, this,
            [this] { diyalogAc(QStringLiteral("TFGenelArama")); });

    // The logo and the web address sit at the bottom right of the frame.
    auto* kose = new QWidget(mdi_->viewport());
    kose->setObjectName(QStringLiteral("LogoAlani"));
    auto* koseDuzeni = new QVBoxLayout(kose);
    koseDuzeni->setContentsMargins(0, 0, 0, 0);
    Zafologo = new QLabel(kose);
    Zafologo->setObjectName(QStringLiteral("Zafologo"));
    Zafologo->setFixedSize(115, 83);
    Zafologo->setCursor(Qt::PointingHandCursor);
    // The filter turns a mouse release on the logo into opening the home page.
    Zafologo->installEventFilter(this);
    auto* sWebLabel1 =
        new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                       .arg(QLatin1String(Web::kSiteAdresi),
                            QString::fromLatin1(Web::kSiteAdresi).section(QLatin1String("//"), 1)),
                   kose);
    sWebLabel1->setObjectName(QStringLiteral("sWebLabel1"));
    sWebLabel1->setStyleSheet(QStringLiteral("QLabel { font-weight: bold; font-size: 16px; }"));
    sWebLabel1->setTextInteractionFlags(Qt::TextBrowserInteraction);
    connect(sWebLabel1, &QLabel::linkActivated, this, [] { Web::AnaSayfaAc(); });
    koseDuzeni->addWidget(Zafologo, 0, Qt::AlignRight);
    koseDuzeni->addWidget(sWebLabel1, 0, Qt::AlignRight);
    kose->adjustSize();
    kose_ = kose;
    mdi_->viewport()->installEventFilter(this);

    // Status bar: four panels; nothing writes to them.
    for (int genislik : {125, 300, 150, 50}) {
        auto* panel = new QLabel;
        panel->setFixedWidth(genislik);
        panel->setFrameShape(QFrame::StyledPanel);
        // The narrowest panel is told apart by its width alone and is the only right-aligned one.
        if (genislik == 50) panel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        statusBar()->addPermanentWidget(panel);
    }
    statusBar()->setObjectName(QStringLiteral("Status"));
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { font-weight: bold; }"));

    JvTray->setObjectName(QStringLiteral("JvTray"));
    JvTray->setIcon(QIcon(QStringLiteral(":/simgeler/kovimaro.svg")));
    JvTray->setToolTip(QStringLiteral("Kovimaro - Kişisel Ajandanız"));
    JvTray->setContextMenu(TrayMenu);
    connect(JvTray, &QSystemTrayIcon::activated, this, Kenar::Sar(this, &TFMainform::JvTrayClick));

    MyTime->setObjectName(QStringLiteral("MyTime"));
    // Single shots, each set to the next turn of the minute, so that an
    // alarm comes at its minute and not up to a minute late.
    MyTime->setSingleShot(true);
    MyTime->setTimerType(Qt::PreciseTimer);
    connect(MyTime, &QTimer::timeout, this, Kenar::Sar(this, &TFMainform::ZamanlayiciIsle));
    // After the machine wakes up, the tick runs at once, and that tick re-arms the timer from the
    // current time.
    connect(uyku_, &UykuIzleyici::uyandi, this, Kenar::Sar(this, &TFMainform::ZamanlayiciIsle));

    FormCreate();
}

TFMainform::~TFMainform() {
    // The placement is saved only when kayitAcik allows it and showEvent has loaded it; a window
    // that was never shown does not overwrite the saved placement.
    if (FormPlace.kayitAcik && yerlesimYuklendi_) FormPlace.Kaydet(this);
    if (FMainform == this) FMainform = nullptr;
}

void TFMainform::aracCubugunuKur() {
    auto* sCoolBar1 = addToolBar(QStringLiteral("Modüller"));
    sCoolBar1->setObjectName(QStringLiteral("sCoolBar1"));
    sCoolBar1->setMovable(false);
    sCoolBar1->setFixedHeight(85);
    sCoolBar1->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    sCoolBar1->setIconSize(QSize(40, 40));
    struct Dugme {
        const char* ad;
        const char* baslik;
        const char* simge;
        const char* modul;
        int genislik;
    };
    // Each entry gives the object name, caption, icon file stem, module key and width; the key
    // must match a Moduller entry, or ModulAc returns null and the button does nothing.
    const Dugme dugmeler[] = {
        {"SbAdresler", "Fihrist", "fihrist", "FADRESLER", 75},
        {"BKasahar", "Kasa", "kasa", "FKASAHAR", 75},
        {"SbAjanda", "Ajanda", "ajanda", "FAJANDA", 75},
        {"Sbnot", "Notlar", "notlar", "FNOTLAR", 75},
        {"BCarikart", "Cari Kartlar", "carikart", "FCARIKARTLAR", 83},
        {"SbYedek", "Yedekle", "yedekle", "FYEDEKLE", 75},
    };
    for (const Dugme& d : dugmeler) {
        auto* b = new QToolButton(sCoolBar1);
        b->setObjectName(QLatin1String(d.ad));
        b->setText(QString::fromUtf8(d.baslik));
        b->setIcon(QIcon(QStringLiteral(":/simgeler/%1.svg").arg(QLatin1String(d.simge))));
        b->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        b->setAutoRaise(true);
        b->setFixedSize(d.genislik, 75);
        KalinYap(b);
        const QString modul = QLatin1String(d.modul);
        connect(b, &QToolButton::clicked, this,
                [this, modul] { Kenar::Calistir([&] { ModulAc(modul); }); });
        sCoolBar1->addWidget(b);
    }
    // The exit button stays at the right end of the toolbar.
    auto* bosluk = new QWidget(sCoolBar1);
    bosluk->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    sCoolBar1->addWidget(bosluk);
    SbCikis = new QToolButton(sCoolBar1);
    SbCikis->setObjectName(QStringLiteral("SbCikis"));
    SbCikis->setText(QStringLiteral("Çıkış"));
    SbCikis->setIcon(QIcon(QStringLiteral(":/simgeler/cikis.svg")));
    SbCikis->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SbCikis->setAutoRaise(true);
    SbCikis->setFixedSize(75, 75);
    KalinYap(SbCikis);
    // The toolbar exit button hides the program; it does not quit.
    connect(SbCikis, &QToolButton::clicked, this, Kenar::Sar(this, &TFMainform::ProgramiGizle));
    sCoolBar1->addWidget(SbCikis);
}

void TFMainform::menuleriKur() {
    QMenuBar* MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    auto eylem = [this](QMenu* menu, const char* ad, const QString& baslik, auto isle) {
        QAction* a = menu->addAction(baslik);
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, [isle] { Kenar::Calistir(isle); });
        return a;
    };
    // The object name is put on both the menu and its menu-bar action, so either one can be found
    // by it.
    auto altMenu = [MainMenu1](const char* ad, const QString& baslik) {
        QMenu* m = MainMenu1->addMenu(baslik);
        m->setObjectName(QLatin1String(ad));
        m->menuAction()->setObjectName(QLatin1String(ad));
        return m;
    };
    QMenu* Msislemler = altMenu("Msislemler", QStringLiteral("İşlemler"));
    eylem(Msislemler, "Msyedekle", QStringLiteral("Yedekleme"),
          [this] { ModulAc(QStringLiteral("FYEDEKLE")); });
    eylem(Msislemler, "MsDisaAktar", QStringLiteral("Dışa Aktar ..."),
          [this] { AktarimMenusu::DisaAktar(this, dm_.VeritabaniYolu()); });
    eylem(Msislemler, "MsIceAktar", QStringLiteral("İçe Aktar ..."),
          [this] { AktarimMenusu::IceAktar(this, dm_.VeritabaniYolu()); });
    eylem(Msislemler, "MsKasaDisaAktar", QStringLiteral("Kasayı Dışa Aktar (CSV) ..."),
          [this] { AktarimMenusu::KasaDisaAktar(this, dm_.VeritabaniYolu()); });
    eylem(Msislemler, "MsSimdiEsitle", QStringLiteral("Şimdi Eşitle"), [this] {
        // Baslat returns false while a sync is already running; the user then gets a status
        // message instead.
        if (!esitleyici_->Baslat())
            statusBar()->showMessage(QStringLiteral("Eşitleme sürüyor ..."));
    });
    QMenu* MsTanimlar = altMenu("MsTanimlar", QStringLiteral("Tanımlar"));
    eylem(MsTanimlar, "MsYedekTanimlari", QStringLiteral("Yedekleme Tanımları"),
          [this] { diyalogAc(QStringLiteral("TFTanimyedek")); });
    QMenu* Parametreler1 = altMenu("Parametreler1", QStringLiteral("Parametreler"));
    eylem(Parametreler1, "MsCalisParametre", QStringLiteral("Çalışma Parametreleri"),
          [this] { diyalogAc(QStringLiteral("TFParametreler")); });
    eylem(Parametreler1, "MsEsitleme", QStringLiteral("Eşitleme"),
          [this] { diyalogAc(QStringLiteral("TFEsitleme")); });
    eylem(Parametreler1, "Mstemalar", QStringLiteral("Temalar"),
          [this] { diyalogAc(QStringLiteral("TFTemalar")); });
    // Works like eylem, but adds the action straight to the menu bar.
    auto ustEylem = [this, MainMenu1](const char* ad, const QString& baslik, auto isle) {
        QAction* a = MainMenu1->addAction(baslik);
        a->setObjectName(QLatin1String(ad));
        connect(a, &QAction::triggered, this, [isle] { Kenar::Calistir(isle); });
    };
    ustEylem("YeniSrmKontrolYap1", QStringLiteral("Yeni Sürüm Kontrolü Yap"), [this] {
        Web::WebSayfasiAc(dm_.DB_Zafo, dm_.Q_Temp, QLatin1String(Web::kSurumSayfasi),
                          QLatin1String(Web::kSurumSorgusu));
    });
    ustEylem("Mshakkinda", QStringLiteral("Hakkında"),
             [this] { diyalogAc(QStringLiteral("TFHakkinda")); });
    // This runs the same code as the toolbar exit button, so it hides the program.
    ustEylem("Mscikis", QStringLiteral("Çıkış"), [this] { SbCikis->click(); });
    // Without a notification area there is no tray menu to end the program from.
    ustEylem("MsProgramdanCik", QStringLiteral("Programdan Çık"), [this] { TMsCikisClick(); });
    // The action is found by the object name ustEylem gave it, and it is shown only when there is
    // no tray.
    MainMenu1->findChild<QAction*>(QStringLiteral("MsProgramdanCik"))->setVisible(!tepsiVar_);

    eylem(TrayMenu, "TMsProgramiAc", QStringLiteral("Programı Aç"), [this] { ProgramiGoster(); });
    TrayMenu->addSeparator();
    eylem(TrayMenu, "TMshakkinda", QStringLiteral("Hakkında"),
          [this] { diyalogAc(QStringLiteral("TFHakkinda")); });
    eylem(TrayMenu, "afoYazlmWebSitesineGit1", QStringLiteral("Zafo Yazılım Web Sitesine Git"),
          [] { Web::AnaSayfaAc(); });
    TrayMenu->addSeparator();
    eylem(TrayMenu, "TMsCikis", QStringLiteral("Çıkış"), [this] { TMsCikisClick(); });
}

void TFMainform::esitlemeyiKur() {
    esitleyici_ = new Esitleyici(dm_.VeritabaniYolu(), this);
    esitleyici_->setObjectName(QStringLiteral("Esitleyici"));
    connect(esitleyici_, &Esitleyici::basladi, this,
            [this] { statusBar()->showMessage(QStringLiteral("Eşitleniyor ...")); });
    connect(esitleyici_, &Esitleyici::ilerledi, this, [this](qint64 yapilan, qint64 toplam) {
        statusBar()->showMessage(
            QStringLiteral("Eşitleniyor ... %1 / %2").arg(yapilan).arg(toplam));
    });
    // The last status message stays until another one replaces it.
    connect(esitleyici_, &Esitleyici::bitti, this, [this](const AktarimSonucu& s) {
        statusBar()->showMessage(QStringLiteral("Eşitleme: %1").arg(s.Ozet()));
    });
    // An open dialog may be an entry window half way through a save: the
    // timed sync waits for the next minute then.
    esitleyici_->ZamanlamayiAc([] { return QApplication::activeModalWidget() != nullptr; });
}

void TFMainform::FormCreate() {
    try {
        // When the parameters cannot be read, an error window is shown and startup goes on.
        ParametreleriOku(dm_.Q_Temp);
    } catch (const DbHatasi& hata) {
        HataPenceresi(hata);
    }
    alertAcik_ = false;
    // The configured autostart program is used, or this executable when none is set; registration
    // is skipped when running from the build folder.
    const QString program = OtomatikBaslatProgrami().isEmpty()
                                ? QCoreApplication::applicationFilePath()
                                : OtomatikBaslatProgrami();
    if (!DerlemeKlasorunde(program)) {
        try {
            OtomatikBaslat(QStringLiteral("Kovimaro"), program);
        } catch (const std::exception&) {
            // A failed autostart registration is written to the error log and does not stop
            // startup.
            Veritabani::HataKaydet(dm_.DB_Zafo, dm_.Q_Temp, 5, QStringLiteral("MainFormCreate"),
                                   QStringLiteral("Registry update yapılamadı."));
        }
    }
    Sessizce([&] {
        TemaYoneticisi::Ornek().setKlasorler(VeriYeri::TemaKlasorleri());
        TepsiyeGonder();
    });
    Sessizce([&] { TemaVeKullaniciOku(); });
    // The connection is closed once startup has read what it needs.
    dm_.DB_Zafo.Close();
    // Without a notification area the program would be out of reach: it shows
    // its window at start instead.
    if (!tepsiVar_) QTimer::singleShot(0, this, [this] { ProgramiGoster(); });
    // Alarms that fell due while the program was not running come up at once.
    QTimer::singleShot(0, this, &TFMainform::ZamanlayiciIsle);
}

void TFMainform::TemaVeKullaniciOku() {
    Baglanti& db = dm_.DB_Zafo;
    Sorgu& q = dm_.Q_Temp;
    // When the database cannot be opened, the current theme is kept and no names are written.
    if (!db.AcmayaCalis()) return;
    QString bilgisayar, kullanici;
    const bool okundu = Sessizce([&] {
        const ParamsSatiri p = ParamsOku(q);
        TemaYoneticisi::Ornek().setAd(p.metin(QStringLiteral("Skinname")));
        bilgisayar = p.metin(QStringLiteral("Bilginame"));
        kullanici = p.metin(QStringLiteral("Kullanici"));
    });
    // When the parameters cannot be read, the failure is logged and the built-in theme is used.
    if (!okundu) {
        Veritabani::HataKaydet(db, q, 6, QStringLiteral("ReadParams"),
                               QStringLiteral("Parametre okunamadı."));
        TemaYoneticisi::Ornek().setAd(QString::fromLatin1(TemaYoneticisi::kIcTema));
    }
    // The query is closed before it is reused for the update.
    q.Close();
    // When either name is missing, both are overwritten with this computer's and user's names; the
    // update has no condition, so it touches every Params row.
    if (bilgisayar.isEmpty() || kullanici.isEmpty()) {
        q.setSql(QStringLiteral("Update Params Set Bilginame=:Bilginame, Kullanici=:Kullanici"));
        q.paramText(QStringLiteral("Bilginame"), BilgisayarAdi());
        q.paramText(QStringLiteral("Kullanici"), KullaniciAdi());
        Sessizce([&] { q.Execute(); });
    }
    db.Close();
}

void TFMainform::TepsiyeGonder() {
    if (tepsiVar_) JvTray->show();
    // The timer is started only when it is not already running, so calling this again does not
    // move the next tick.
    if (!MyTime->isActive()) zamanlayiciKur();
    dm_.DB_Zafo.Close();
    // One "still running" notice is shown for each count left in AcilisSayaci.
    if (AcilisSayaci > 0) BirAlertMesajGoster();
}

void TFMainform::ProgramiGoster() {
    // Turns the theme back on after BirAlertMesajGoster turned it off.
    if (!TemaYoneticisi::Ornek().aktif()) TemaYoneticisi::Ornek().setAktif(true);
    if (tepsiVar_) JvTray->hide();
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

void TFMainform::ProgramiGizle() {
    // Hiding forbids saving the placement; TMsCikisClick allows it again before quitting.
    FormPlace.kayitAcik = false;
    // Open module windows are closed when the program hides.
    Sessizce([&] { FormlariKapat(mdi_); });
    if (tepsiVar_) {
        hide();
    } else if (!isMinimized()) {
        // With no notification area the window is minimised, never lost.
        showMinimized();
    }
    TepsiyeGonder();
}

void TFMainform::TMsCikisClick() {
    Sessizce([&] { FormlariKapat(mdi_); });
    FormPlace.kayitAcik = true;
    // Set before quit, so closeEvent accepts the close instead of hiding again.
    bitiyor_ = true;
    Sessizce([&] { QCoreApplication::quit(); });
}

void TFMainform::JvTrayClick(QSystemTrayIcon::ActivationReason neden) {
    // While the notice is open, tray clicks only bring a reminder to close it first.
    if (alertAcik_) {
        UyariGoster(QStringLiteral("Lütfen önce mesaj ekranını kapatın."), 0);
        return;
    }
    // Only an ordinary click shows the program; other activations such as a double click or the
    // context menu do nothing here.
    if (neden == QSystemTrayIcon::Trigger) ProgramiGoster();
}

bool TFMainform::zamanlayiciAcik() const {
    return MyTime->isActive();
}

void TFMainform::zamanlayiciKur() {
    MyTime->start(AlarmKurali::SonrakiDakikaya(Zaman::Simdi()));
}

void TFMainform::ZamanlayiciIsle() {
    // The next tick is set first: an alarm window left open for a while does
    // not stop the clock.
    zamanlayiciKur();
    // Stays Tamam when no alarm check is registered.
    AlarmSonucu sonuc = AlarmSonucu::Tamam;
    Sessizce([&] {
        if (AlarmKontrolu()) sonuc = AlarmKontrolu()();
    });
    if (sonuc == AlarmSonucu::Suruyor) {
        // A tick inside the running check's alarm window: that check runs
        // once more when it ends, for what fell due meanwhile.
        bekleyenTik_ = true;
        return;
    }
    // Idle in the tray (or minimised, without one): the day's automatic backup, when due.
    if (!isVisible() || isMinimized())
        Sessizce([&] {
            // BostaIsler runs only while the window is hidden or minimised, and only when
            // something is registered.
            if (BostaIsler()) BostaIsler()();
        });
    // The connection stays open while the window is shown (the modules use it).
    if (!isVisible()) Sessizce([&] { dm_.DB_Zafo.Close(); });
    // After an Okunamadi result the check is retried after kYenidenDeneme instead of at the next
    // minute, when that comes sooner.
    if (sonuc == AlarmSonucu::Okunamadi && MyTime->remainingTime() > kYenidenDeneme)
        MyTime->start(kYenidenDeneme);
    if (bekleyenTik_) {
        bekleyenTik_ = false;
        // The pending tick runs from the event loop after this call returns, so the check never
        // runs inside itself.
        QTimer::singleShot(0, this, &TFMainform::ZamanlayiciIsle);
    }
}

void TFMainform::BirAlertMesajGoster() {
    // The theme is turned off even when a notice is already open; AlertMesajKapat turns it back
    // on.
    TemaYoneticisi::Ornek().setAktif(false);
    if (alertAcik_) return;
    TMasaustuUyarisi::Ayar ayar;
    ayar.baslik = QStringLiteral("Kovimaro Burada Açık");
    // Without a notification area there is no icon to point to: the window
    // stays on the task bar, and the alarms come while it is open as well.
    ayar.metin = tepsiVar_
                     ? QStringLiteral(
                           "\nProgramınız kullanıma hazır olarak beklemektedir.\n\nÇalıştırmak "
                           "için aşağıda programın simgesini bulup bir kere tıklamanız "
                           "yeterlidir.\n")
                     : QStringLiteral(
                           "\nProgramınız kullanıma hazır olarak beklemektedir.\n\nPencere "
                           "açıkken ya da küçültülmüşken de alarmlarınız zamanında "
                           "gösterilir.\n");
    ayar.resim = QIcon(QStringLiteral(":/simgeler/kovimaro.svg")).pixmap(48, 48);
    Sessizce([&] {
        alert_ = new TMasaustuUyarisi(ayar, this);
        connect(alert_, &TMasaustuUyarisi::kapandi, this,
                Kenar::Sar(this, &TFMainform::AlertMesajKapat));
        alert_->Goster();
    });
    // The counter goes down once for each notice shown, so TepsiyeGonder stops showing notices
    // when it reaches zero.
    --AcilisSayaci;
    alertAcik_ = true;
}

void TFMainform::AlertMesajKapat() {
    TemaYoneticisi::Ornek().setAktif(true);
    alertAcik_ = false;
}

QWidget* TFMainform::ModulAc(const QString& ad) {
    const QList<QMdiSubWindow*> pencereler = mdi_->subWindowList();
    // Names are compared after upper-casing the window's object name, so ad must be given in upper
    // case, as the table keys are.
    if (FormAcikmi(mdi_, ad)) {
        for (QMdiSubWindow* p : pencereler) {
            if (p->widget() && p->widget()->objectName().toUpper() == ad) {
                // A maximised window stays maximised; a minimised one comes back.
                if (p->isMinimized()) p->showNormal();
                mdi_->setActiveSubWindow(p);
                p->raise();
                return p->widget();
            }
        }
    }
    const auto fabrika = Moduller().value(ad);
    // An unknown name, or a factory that returns null, gives nullptr, and callers must check for
    // it.
    if (!fabrika) return nullptr;
    QWidget* w = fabrika();
    if (!w) return nullptr;
    auto* modul = qobject_cast<ModulPencere*>(w);
    // A module's own outer size is used when it is valid; otherwise the widget's current size is
    // used.
    const QSize dis = modul && modul->disBoyut().isValid() ? modul->disBoyut() : w->size();
    QMdiSubWindow* cerceve = mdi_->addSubWindow(w);
    // Closing the frame deletes it together with the module, so the next ModulAc creates the
    // module again.
    cerceve->setAttribute(Qt::WA_DeleteOnClose);
    cerceve->setWindowTitle(w->windowTitle());
    cerceve->setWindowIcon(windowIcon());
    // The window's own outer size, limited by the frame and centred in it; a
    // remembered placement replaces this as the window is shown.
    const QSize alan = mdi_->viewport()->size();
    // Example: an outer size of 800x600 in a 700x500 viewport becomes 700x500 at (0,0); 400x300 is
    // placed at (150,100).
    const QSize boyut = dis.boundedTo(alan);
    cerceve->resize(boyut);
    cerceve->move(std::max(0, (alan.width() - cerceve->width()) / 2),
                  std::max(0, (alan.height() - cerceve->height()) / 2));
    w->show();
    cerceve->show();
    mdi_->setActiveSubWindow(cerceve);
    return w;
}

void TFMainform::diyalogAc(const QString& ad) {
    const auto fabrika = Diyaloglar().value(ad);
    // An unregistered dialog name does nothing.
    if (fabrika) fabrika(this);
}

bool TFMainform::eventFilter(QObject* nesne, QEvent* olay) {
    // The logo's release is consumed; all other events go on to the base class.
    if (nesne == Zafologo && olay->type() == QEvent::MouseButtonRelease) {
        Web::AnaSayfaAc();
        return true;
    }
    if (nesne == mdi_->viewport() && olay->type() == QEvent::Resize && kose_) {
        // The corner is kept 8 px from the viewport's bottom right and lowered beneath the
        // sub-windows.
        kose_->move(mdi_->viewport()->width() - kose_->width() - 8,
                    mdi_->viewport()->height() - kose_->height() - 8);
        kose_->lower();
    }
    return QMainWindow::eventFilter(nesne, olay);
}

void TFMainform::closeEvent(QCloseEvent* olay) {
    if (bitiyor_) {
        olay->accept();
        return;
    }
    // The window is never closed: it goes back to the tray.
    olay->ignore();
    ProgramiGizle();
}

void TFMainform::changeEvent(QEvent* olay) {
    QMainWindow::changeEvent(olay);
    // This applies only with a tray and while the window is visible, so the minimised state set by
    // ProgramiGizle without a tray does not trigger it.
    if (olay->type() == QEvent::WindowStateChange && tepsiVar_ && isMinimized() && isVisible()) {
        // Minimising sends the program to the tray, as the exit button does.
        QTimer::singleShot(0, this, [this] {
            setWindowState(windowState() & ~Qt::WindowMinimized);
            SbCikis->click();
        });
    }
}

void TFMainform::showEvent(QShowEvent* olay) {
    // This runs on the first show only: the window is centred, then a saved placement replaces
    // that position.
    if (!yerlesimYuklendi_) {
        yerlesimYuklendi_ = true;
        // Centred on the screen the first time; where the user left it after that.
        if (QScreen* ekran = screen()) {
            QRect r(QPoint(), size());
            r.moveCenter(ekran->availableGeometry().center());
            setGeometry(r);
        }
        Kenar::Calistir([this] { FormPlace.Yukle(this); });
    }
    QMainWindow::showEvent(olay);
}
