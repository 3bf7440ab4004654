#include "masaustubildirimi.h"

#include <QCoreApplication>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace MasaustuBildirimi {

namespace {

const QString kHatAdi = QStringLiteral("kovimaro-bildirim");

QString& hatAdresi() {
    static QString adres;
    return adres;
}

// What the service said about markup, and whether the question is on its way.
struct Yetenek {
    std::optional<bool> isaretli;
    bool soruldu = false;
    int nesil = 0;  // a bus set anew makes an answer still under way stale
};
Yetenek& yetenek() {
    static Yetenek y;
    return y;
}

}  // namespace

QDBusConnection Hat() {
    if (hatAdresi().isEmpty()) return QDBusConnection::sessionBus();
    return QDBusConnection(kHatAdi);
}

void HattiAyarla(const QString& adres) {
    QDBusConnection::disconnectFromBus(kHatAdi);
    hatAdresi() = adres;
    const int nesil = yetenek().nesil + 1;
    yetenek() = {};
    yetenek().nesil = nesil;
    if (!adres.isEmpty()) QDBusConnection::connectToBus(adres, kHatAdi);
}

void YetenekleriSor() {
    Yetenek& y = yetenek();
    if (y.isaretli || y.soruldu || !QCoreApplication::instance()) return;
    QDBusConnection hat = Hat();
    if (!hat.isConnected()) return;
    y.soruldu = true;
    const QDBusMessage m =
        QDBusMessage::createMethodCall(kServis, kYol, kArayuz, QStringLiteral("GetCapabilities"));
    auto* izleyici = new QDBusPendingCallWatcher(hat.asyncCall(m), QCoreApplication::instance());
    QObject::connect(izleyici, &QDBusPendingCallWatcher::finished, izleyici,
                     [nesil = y.nesil](QDBusPendingCallWatcher* w) {
                         w->deleteLater();
                         Yetenek& simdiki = yetenek();
                         if (nesil != simdiki.nesil) return;
                         simdiki.soruldu = false;
                         const QDBusPendingReply<QStringList> cevap = *w;
                         // No service yet: asked again with the next notification.
                         if (cevap.isError()) return;
                         simdiki.isaretli = cevap.value().contains(QStringLiteral("body-markup"));
                     });
}

std::optional<bool> GovdeIsaretli() {
    return yetenek().isaretli;
}

QDBusPendingCall Gonder(const Bildirim& bildirim) {
    QDBusConnection hat = Hat();
    if (!hat.isConnected())
        return QDBusPendingCall::fromError(
            QDBusError(QDBusError::Disconnected, QStringLiteral("no bus")));
    YetenekleriSor();
    QDBusMessage m =
        QDBusMessage::createMethodCall(kServis, kYol, kArayuz, QStringLiteral("Notify"));
    // Services that take markup in the body would read "<" and "&" of a
    // description or a path as markup; the others show the text as sent.
    const bool kacir = GovdeIsaretli().value_or(true);
    m << QStringLiteral("Kovimaro") << bildirim.yerine << bildirim.simge << bildirim.baslik
      << (kacir ? bildirim.govde.toHtmlEscaped() : bildirim.govde) << bildirim.eylemler
      << bildirim.ipuclari << bildirim.sure;
    return hat.asyncCall(m);
}

void Kapat(uint kimlik) {
    QDBusConnection hat = Hat();
    if (!hat.isConnected() || kimlik == 0) return;
    QDBusMessage m =
        QDBusMessage::createMethodCall(kServis, kYol, kArayuz, QStringLiteral("CloseNotification"));
    m << kimlik;
    hat.call(m, QDBus::NoBlock);
}

}  // namespace MasaustuBildirimi
