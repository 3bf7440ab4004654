// Screenshot driver: starts the program's main window on sample data, opens
// every window through its toolbar and menus as a person does and
// photographs it, one PNG each, for
// scripts/screenshots.sh. Usage: kovimaro-ekran OUTDIR [--tum-temalar]

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

#include "ayarlar.h"
#include "cekim.h"
#include "dbhatasi.h"
#include "gorunum.h"
#include "masaustuuyarisi.h"
#include "mesaj.h"
#include "moduller.h"
#include "ornekveri.h"
#include "tema.h"
#include "udm.h"
#include "umainform.h"
#include "uygulama.h"
#include "zaman.h"

namespace {

void tusGonder(QWidget* hedef, int tus, Qt::KeyboardModifiers tuslar) {
    QKeyEvent bas(QEvent::KeyPress, tus, tuslar);
    QCoreApplication::sendEvent(hedef, &bas);
    QKeyEvent birak(QEvent::KeyRelease, tus, tuslar);
    QCoreApplication::sendEvent(hedef, &birak);
}

// The about box opens the management panel by its key sequence, the panel
// opens the table viewer, and the viewer shows two tables.
void bakimIsleyicileri(Cekim& cekim) {
    cekim.setIsleyici(QStringLiteral("FHakkinda"), [&cekim](QWidget* kutu) {
        QTimer::singleShot(250, kutu, [&cekim, kutu] {
            cekim.kaydet(kutu, QStringLiteral("hakkinda"));
            QWidget* cikis = kutu->findChild<QPushButton*>(QStringLiteral("BCikis"));
            tusGonder(cikis, Qt::Key_F7, Qt::ShiftModifier);
            tusGonder(cikis, Qt::Key_F6, Qt::ControlModifier);
            Cekim::kapat(kutu);
        });
    });
    cekim.setIsleyici(QStringLiteral("FYonetimpaneli"), [&cekim](QWidget* panel) {
        QTimer::singleShot(250, panel, [&cekim, panel] {
            cekim.kaydet(panel, QStringLiteral("yonetim-paneli"));
            panel->findChild<QPushButton*>(QStringLiteral("BVeritabani"))->click();
            Cekim::kapat(panel);
        });
    });
    cekim.setIsleyici(QStringLiteral("FVeritabgoster"), [&cekim](QWidget* v) {
        QTimer::singleShot(100, v, [&cekim, v] {
            v->findChild<QComboBox*>(QStringLiteral("ETablo1"))
                ->setCurrentText(QStringLiteral("Adresler"));
            v->findChild<QPushButton*>(QStringLiteral("BAc1"))->click();
            v->findChild<QComboBox*>(QStringLiteral("ETablo2"))
                ->setCurrentText(QStringLiteral("Kasahar"));
            v->findChild<QPushButton*>(QStringLiteral("BAc2"))->click();
            cekim.cekVeKapat(v, QStringLiteral("veritabani"));
        });
    });
}

// What the checks find wrong in a window goes to the error output.
void denetle(const QWidget* pencere, const QString& ad) {
    for (const QString& h : Gorunum::Hatalar(pencere))
        std::fprintf(stderr, "%s: %s\n", qPrintable(ad), qPrintable(h));
}

QString sayfaninAdi(const QString& ad, const QString& sekme) {
    return sekme.isEmpty() ? ad : ad + QLatin1Char('-') + Cekim::Kisalt(sekme);
}

// A dialog with tabs is taken on each of its pages, the first under the
// dialog's own name.
void sekmeliIsleyici(Cekim& cekim, const QString& nesneAdi, const QString& ad) {
    cekim.setIsleyici(nesneAdi, [&cekim, ad](QWidget* d) {
        QTimer::singleShot(250, d, [&cekim, d, ad] {
            Gorunum::HerSayfada(d, [&](const QString& sekme) {
                Cekim::bekle(100);
                const QString sayfaAdi = sayfaninAdi(ad, sekme);
                denetle(d, sayfaAdi);
                cekim.kaydet(d, sayfaAdi);
            });
            Cekim::kapat(d);
        });
    });
}

// The search across the modules with a name typed: what it finds in the
// address book, the agenda and the cash book.
void aramaIsleyicisi(Cekim& cekim) {
    cekim.setIsleyici(QStringLiteral("FGenelArama"), [&cekim](QWidget* d) {
        QTimer::singleShot(100, d, [&cekim, d] {
            if (auto* alan = d->findChild<QLineEdit*>()) alan->insert(QStringLiteral("Öztürk"));
            Cekim::bekle(900);
            denetle(d, QStringLiteral("genel-arama"));
            cekim.cekVeKapat(d, QStringLiteral("genel-arama"), 0);
        });
    });
}

void mdiKapat(TFMainform& ana) {
    ana.mdiAlani()->closeAllSubWindows();
    Cekim::bekle(100);
}

// Every module window as the toolbar or the menu opens it, at its opening
// size, and the entry windows and questions its buttons open.
void moduller(Cekim& cekim, TFMainform& ana) {
    for (const Gorunum::Adim& adim : Gorunum::Adimlar()) {
        if (!adim.modul) continue;
        if (!Gorunum::Tetikle(ana, adim.tetik)) continue;
        Cekim::bekle(300);
        auto* w = ana.findChild<QWidget*>(adim.pencere);
        if (!w) continue;
        // Every page of its tabs ("Tüm Kayıtlar" of the agenda) as a click shows it.
        Gorunum::HerSayfada(w, [&](const QString& sekme) {
            Cekim::bekle(sekme.isEmpty() ? 0 : 300);
            const QString sayfaAdi = sayfaninAdi(adim.ad, sekme);
            denetle(w->parentWidget(), sayfaAdi);
            cekim.kaydet(&ana, sayfaAdi);
        });
        const QString kisa = adim.ad.mid(6);
        for (const QString& dugme :
             Gorunum::GirisDugmeleri() + QStringList{QStringLiteral("BSil")}) {
            auto* b = w->findChild<QAbstractButton*>(dugme);
            if (!b || !b->isVisible() || !b->isEnabled()) continue;
            cekim.modalIcinde(QStringLiteral("giris-%1-%2").arg(kisa, Cekim::Kisalt(dugme)),
                              [b] { b->click(); });
        }
        // An occurrence of a series picked: "Düzelt" and "Sil" ask which of
        // the series they are meant for.
        if (Gorunum::SeriRandevusunuSec(w)) {
            for (const char* dugme : {"BDuzelt", "BSil"}) {
                auto* b = w->findChild<QAbstractButton*>(QLatin1String(dugme));
                if (b && b->isVisible() && b->isEnabled())
                    cekim.modalIcinde(
                        QStringLiteral("tekrar-sorusu-") + Cekim::Kisalt(QLatin1String(dugme)),
                        [b] { b->click(); });
            }
        }
        for (const Gorunum::IcAdim& ic : Gorunum::IcAdimlar()) {
            if (ic.modul != adim.tetik) continue;
            auto* b = w->findChild<QAbstractButton*>(ic.dugme);
            if (b && b->isVisible() && b->isEnabled())
                cekim.modalIcinde(ic.ad, [b] { b->click(); });
        }
        mdiKapat(ana);
    }
}

void mesajlar(Cekim& cekim) {
    cekim.modalIcinde(QStringLiteral("mesaj-hata"),
                      [] { HataGoster(QStringLiteral("Açıklama alanı boş bırakılamaz !.."), 0); });
    cekim.modalIcinde(QStringLiteral("mesaj-uyari"), [] {
        UyariGoster(QStringLiteral("Lütfen önce mesaj ekranını kapatın."), 0);
    });
    cekim.modalIcinde(QStringLiteral("mesaj-soru"), [] {
        MesajGoster(
            QStringLiteral("Değiştirdiğiniz temayı kayıt etmediniz. Seçiminizi iptal ederek devam "
                           "etmek istiyor musunuz ?.."),
            3, true, true, true, QStringLiteral("Evet"), QStringLiteral("Hayır"),
            QStringLiteral("İptal"), 0, 2);
    });
    cekim.modalIcinde(QStringLiteral("silme-onayi"), [] { SilonayGoster(); });
}

// Every settings dialog as its menu entry opens it.
void diyaloglar(Cekim& cekim, TFMainform& ana) {
    for (const Gorunum::Adim& adim : Gorunum::Adimlar()) {
        if (adim.modul) continue;
        cekim.modalIcinde(adim.ad, [&] { Gorunum::Tetikle(ana, adim.tetik); });
    }
}

// The alarm check with an appointment due now; its window may be modal or not.
void alarm(Cekim& cekim) {
    if (!TFMainform::AlarmKontrolu()) return;
    const QWidgetList onceki = QApplication::topLevelWidgets();
    cekim.modalIcinde(QStringLiteral("alarm"), [] { TFMainform::AlarmKontrolu()(); });
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (onceki.contains(w) || !w->isVisible()) continue;
        Cekim::bekle(250);
        cekim.kaydet(w, QStringLiteral("alarm"));
        Cekim::kapat(w);
    }
}

// A birthday reminder as the check shows it: the reminder set for the next
// minute, as "Çalışma Parametreleri" stores it, and the clock moved on to
// that minute; one of the sample contacts was born on this day.
void dogumGunuAlarmi(Cekim& cekim, TDm& dm) {
    if (!TFMainform::AlarmKontrolu()) return;
    Ayarlar::DogumGunuHatirlatma ayar;
    const QTime sonraki = Zaman::SuAn().addSecs(60);
    ayar.saat = QTime(sonraki.hour(), sonraki.minute());
    dm.DB_Zafo.AcmayaCalis();
    if (!Sessizce([&] { Ayarlar::DogumGunuYaz(dm.DB_Zafo, ayar); })) return;
    Zaman::Ayarla(QDateTime(Zaman::Bugun(), ayar.saat));
    cekim.setIsleyici(QStringLiteral("FAjandaalarm"), [&cekim](QWidget* w) {
        cekim.cekVeKapat(w, QStringLiteral("alarm-dogum-gunu"));
    });
    cekim.modalIcinde(QString(), [] { TFMainform::AlarmKontrolu()(); });
    cekim.isleyiciKaldir(QStringLiteral("FAjandaalarm"));
}

// The skin chooser in a skin, with that skin picked in its list.
void temaPenceresi(Cekim& cekim, const QString& tema) {
    TemaYoneticisi::Ornek().setAd(tema);
    cekim.setIsleyici(QStringLiteral("FTemalar"), [&cekim, tema](QWidget* d) {
        auto* liste = d->findChild<QListWidget*>(QStringLiteral("Skinlist"));
        const auto bulunan = liste->findItems(tema, Qt::MatchExactly);
        if (!bulunan.isEmpty()) liste->setCurrentItem(bulunan.first());
        cekim.cekVeKapat(d, QStringLiteral("temalar-") + Cekim::Kisalt(tema));
    });
    cekim.modalIcinde(QString(), [] { Gorunum::Tetikle(*FMainform, QStringLiteral("Mstemalar")); });
    cekim.isleyiciKaldir(QStringLiteral("FTemalar"));
}

void hepsi(Cekim& cekim, TFMainform& ana, TDm& dm, bool alarmDa) {
    ana.ProgramiGoster();
    Cekim::bekle(300);
    cekim.kaydet(&ana, QStringLiteral("ana-pencere"));
    moduller(cekim, ana);
    diyaloglar(cekim, ana);
    mesajlar(cekim);
    if (!alarmDa) return;
    alarm(cekim);
    dogumGunuAlarmi(cekim, dm);
}

}  // namespace

int main(int argc, char** argv) {
    Uygulama uygulama(argc, argv);
    Uygulama::KimlikKur();
    const QStringList argumanlar = QCoreApplication::arguments();
    if (argumanlar.size() < 2) {
        std::fprintf(stderr, "usage: kovimaro-ekran OUTDIR [--tum-temalar]\n");
        return 2;
    }
    const bool tumTemalar = argumanlar.contains(QStringLiteral("--tum-temalar"));

    // One fixed moment for every picture: the alarm window, the agenda and
    // the sample data show the same days and times on every run. The clock
    // moves only where a step moves it (the birthday reminder's minute).
    Zaman::Ayarla(QDateTime(QDate(2026, 12, 11), QTime(10, 15)));

    QTemporaryDir veri;
    TDm dm(veri.path());
    Dm = &dm;
    if (!dm.DataModuleCreate()) return 1;
    OrnekVeriYaz(dm);

    Cekim cekim(argumanlar.at(1));
    bakimIsleyicileri(cekim);
    sekmeliIsleyici(cekim, QStringLiteral("FTanimyedek"), QStringLiteral("yedekleme-tanimlari"));
    aramaIsleyicisi(cekim);
    ModulleriKaydet();
    TFMainform ana(dm);
    FMainform = &ana;

    // A new file shows the opening alert as the program goes to the tray.
    Cekim::bekle(900);
    cekim.ekranKaydet(QStringLiteral("masaustu-uyari"));
    for (QWidget* w : QApplication::topLevelWidgets())
        if (qobject_cast<TMasaustuUyarisi*>(w) && w->isVisible()) w->close();
    Cekim::bekle(200);

    hepsi(cekim, ana, dm, true);

    // The skin chooser in the built-in skin and in a dark one, and the main
    // window with a module open in the dark one.
    const QStringList temalar = TemaYoneticisi::Ornek().Temalar();
    const QString ic = QString::fromLatin1(TemaYoneticisi::kIcTema);
    const QString koyu = temalar.contains(QStringLiteral("Gece Mavisi"))
                             ? QStringLiteral("Gece Mavisi")
                             : temalar.value(1, ic);
    temaPenceresi(cekim, ic);
    temaPenceresi(cekim, koyu);
    if (Gorunum::Tetikle(ana, Gorunum::Adimlar().first().tetik)) {
        Cekim::bekle(300);
        cekim.kaydet(&ana, QStringLiteral("ana-pencere-") + Cekim::Kisalt(koyu));
        mdiKapat(ana);
    }

    if (tumTemalar) {
        for (const QString& tema : temalar) {
            TemaYoneticisi::Ornek().setAd(tema);
            cekim.setOnEk(QStringLiteral("temalar/") + Cekim::Kisalt(tema) + QLatin1Char('-'));
            hepsi(cekim, ana, dm, false);
        }
    }
    TemaYoneticisi::Ornek().setAd(ic);
    std::printf("%d pictures\n", cekim.sayi());
    ana.TMsCikisClick();
    Dm = nullptr;
    return 0;
}
