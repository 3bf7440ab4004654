#include "masaustubildirimi.h"

#include <QDBusError>
#include <QDBusMessage>

namespace MasaustuBildirimi {

namespace {

const QString kHatAdi = QStringLiteral("kovimaro-bildirim");

QString& hatAdresi() {
    static QString adres;
    return adres;
}

}  // namespace

QDBusConnection Hat() {
    if (hatAdresi().isEmpty()) return QDBusConnection::sessionBus();
    return QDBusConnection(kHatAdi);
}

void HattiAyarla(const QString& adres) {
    QDBusConnection::disconnectFromBus(kHatAdi);
    hatAdresi() = adres;
    if (!adres.isEmpty()) QDBusConnection::connectToBus(adres, kHatAdi);
}

QDBusPendingCall Gonder(const Bildirim& bildirim) {
    QDBusConnection hat = Hat();
    if (!hat.isConnected())
        return QDBusPendingCall::fromError(
            QDBusError(QDBusError::Disconnected, QStringLiteral("no bus")));
    QDBusMessage m =
        QDBusMessage::createMethodCall(kServis, kYol, kArayuz, QStringLiteral("Notify"));
    // Services that take markup in the body would read "<" and "&" of a
    // description or a path as markup.
    m << QStringLiteral("Kovimaro") << bildirim.yerine << bildirim.simge << bildirim.baslik
      << bildirim.govde.toHtmlEscaped() << bildirim.eylemler << bildirim.ipuclari << bildirim.sure;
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
