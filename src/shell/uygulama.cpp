/*
 * Sets up the Qt application object in Turkish with the program's identity, and shows errors. The
 * constructor installs the Turkish locale and Qt's Turkish translations; KimlikKur is a separate
 * call. notify wraps every event delivery, counts each failure that escapes a handler in a
 * process-wide counter that tests read and reset, and passes the failure to Kenar::Yonlendir with
 * Kenar::Ilet. HataPenceresi shows a critical box, or under MesajTest only records the text.
 */
#include "uygulama.h"

#include <QIcon>
#include <QLibraryInfo>
#include <QLocale>
#include <QMessageBox>
#include <QTranslator>
#include <atomic>
#include <exception>

#include "dbhatasi.h"
#include "kenar.h"
#include "mesaj.h"
#include "turkce.h"

namespace {
// Under MesajTest the text is appended with -1 and 0 instead of showing a box, so tests never
// block. Otherwise exec waits for Ok over the active window.
void hataKutusu(const QString& metin, const QString& ayrinti) {
    if (MesajTest::Etkin()) {
        MesajTest::Gosterilenler().append({metin, -1, 0});
        return;
    }
    QMessageBox kutu(QMessageBox::Critical, QApplication::applicationDisplayName(), metin,
                     QMessageBox::Ok, QApplication::activeWindow());
    if (!ayrinti.isEmpty()) kutu.setDetailedText(ayrinti);
    kutu.exec();
}
}  // namespace

void HataPenceresi(const QString& metin) {
    hataKutusu(metin, QString());
}

void HataPenceresi(const DbHatasi& hata) {
    hataKutusu(hata.kullaniciMetni(), hata.ayrinti());
}

Uygulama::Uygulama(int& argc, char** argv) : QApplication(argc, argv) {
    TurkceKur();
}

void Uygulama::KimlikKur() {
    setQuitOnLastWindowClosed(false);
    setApplicationName(QStringLiteral("Kovimaro"));
    // No display name of its own: the X11 window titles would get
    // " — Kovimaro" appended to every caption.
    setOrganizationName(QStringLiteral("Zafo"));
    setDesktopFileName(QStringLiteral("kovimaro"));
    setWindowIcon(QIcon(QStringLiteral(":/simgeler/kovimaro.svg")));
}

void Uygulama::TurkceKur() {
    QLocale::setDefault(Turkce::Yerel());
    // The default locale is set on every call, but the translators only on the first, so a second
    // call installs no duplicates.
    static bool kuruldu = false;
    if (kuruldu) return;
    kuruldu = true;
    const QString yer = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    // Qt searches translators from the last one installed back, so qt_tr is asked before
    // qtbase_tr. A file that fails to load is deleted; loaded ones are owned by the application
    // object.
    for (const char* ad : {"qtbase_tr", "qt_tr"}) {
        auto* cevirmen = new QTranslator(qApp);
        if (cevirmen->load(QLatin1String(ad), yer))
            QCoreApplication::installTranslator(cevirmen);
        else
            delete cevirmen;
    }
}

namespace {
// The failures that have reached notify's catch since the last reset.
std::atomic<int> sonCare{0};

void sonCareyeUlasti(QObject* alici, QEvent* olay, const char* ne) {
    ++sonCare;
#ifndef NDEBUG
    qCritical(
        "A failure passed a handler's edge and reached the event loop: %s (receiver %s "
        "\"%s\", event %d)",
        ne, alici ? alici->metaObject()->className() : "none",
        alici ? qPrintable(alici->objectName()) : "", olay ? int(olay->type()) : 0);
#else
    Q_UNUSED(alici);
    Q_UNUSED(olay);
    Q_UNUSED(ne);
#endif
}
}  // namespace

int Uygulama::SonCareSayisi() {
    return sonCare.load();
}

void Uygulama::SonCareSayisiniSifirla() {
    sonCare = 0;
}

bool Uygulama::notify(QObject* alici, QEvent* olay) {
    // The last resort: every handler catches its own failures (Kenar::Calistir).
    try {
        return QApplication::notify(alici, olay);
    } catch (const DbHatasi& hata) {
        sonCareyeUlasti(alici, olay, hata.what());
        Kenar::Yonlendir(hata, Kenar::Ilet, QString());
    } catch (const std::exception& hata) {
        sonCareyeUlasti(alici, olay, hata.what());
        Kenar::Yonlendir(hata, Kenar::Ilet, QString());
    } catch (...) {
        sonCareyeUlasti(alici, olay, "unknown");
        Kenar::Yonlendir(Kenar::Ilet, QString());
    }
    // After a caught failure the event counts as unhandled.
    return false;
}
