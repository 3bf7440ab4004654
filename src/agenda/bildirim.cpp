#include "bildirim.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString kServis = QStringLiteral("org.freedesktop.Notifications");
const QString kYol = QStringLiteral("/org/freedesktop/Notifications");
const QString kArayuz = QStringLiteral("org.freedesktop.Notifications");

QString& hatAdresi() {
    static QString adres;
    return adres;
}

}  // namespace

QDBusConnection AlarmBildirimi::Hat() {
    if (hatAdresi().isEmpty()) return QDBusConnection::sessionBus();
    return QDBusConnection(QStringLiteral("kovimaro-bildirim"));
}

void AlarmBildirimi::HattiAyarla(const QString& adres) {
    QDBusConnection::disconnectFromBus(QStringLiteral("kovimaro-bildirim"));
    hatAdresi() = adres;
    if (!adres.isEmpty()) QDBusConnection::connectToBus(adres, QStringLiteral("kovimaro-bildirim"));
}

AlarmBildirimi::AlarmBildirimi(QObject* parent) : QObject(parent) {}

namespace {

void kapatmaGonder(uint kimlik) {
    QDBusConnection hat = AlarmBildirimi::Hat();
    if (!hat.isConnected() || kimlik == 0) return;
    QDBusMessage m =
        QDBusMessage::createMethodCall(kServis, kYol, kArayuz, QStringLiteral("CloseNotification"));
    m << kimlik;
    hat.call(m, QDBus::NoBlock);
}

}  // namespace

AlarmBildirimi::~AlarmBildirimi() {
    // The alarm was dealt with before the service gave the notification's
    // number: the answer is awaited without us and the notification taken
    // down when it comes, so it never stays on the desktop.
    if (kimlik_ == 0 && bekleyen_ && !bekleyen_->isFinished()) {
        QDBusPendingCallWatcher* w = bekleyen_.data();
        w->disconnect(this);
        w->setParent(QCoreApplication::instance());
        QObject::connect(w, &QDBusPendingCallWatcher::finished, w,
                         [](QDBusPendingCallWatcher* izleyen) {
                             QDBusPendingReply<uint> cevap = *izleyen;
                             if (!cevap.isError()) kapatmaGonder(cevap.value());
                             izleyen->deleteLater();
                         });
        return;
    }
    Kapat();
}

void AlarmBildirimi::cevapAl() {
    // The bus's own thread marks the answer as come before our "finished"
    // arrives through the event loop; one who asks in between takes it here.
    if (kimlik_ != 0 || !bekleyen_ || !bekleyen_->isFinished()) return;
    QDBusPendingReply<uint> cevap = *bekleyen_;
    bekleyen_->deleteLater();
    bekleyen_.clear();
    if (!cevap.isError()) kimlik_ = cevap.value();
}

void AlarmBildirimi::Goster(const QString& govde) {
    QDBusConnection hat = Hat();
    if (!hat.isConnected()) return;
    if (!baglandi_) {
        // The signals' names are the service's; QtDBus takes the slot by signature.
        hat.connect(kServis, kYol, kArayuz, QStringLiteral("ActionInvoked"), this,
                    SLOT(eylemGeldi(uint, QString)));
        hat.connect(kServis, kYol, kArayuz, QStringLiteral("NotificationClosed"), this,
                    SLOT(kapandi(uint, uint)));
        baglandi_ = true;
    }
    QVariantMap ipuclari;
    ipuclari.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    ipuclari.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    ipuclari.insert(QStringLiteral("category"), QStringLiteral("x-kovimaro.alarm"));
    QDBusMessage m =
        QDBusMessage::createMethodCall(kServis, kYol, kArayuz, QStringLiteral("Notify"));
    // Services that take markup in the body would read "<" and "&" of a
    // description as markup; the text is shown as typed.
    m << QStringLiteral("Kovimaro") << uint(kimlik_) << QStringLiteral("appointment-soon")
      << QStringLiteral("Kovimaro") << govde.toHtmlEscaped()
      << QStringList{QStringLiteral("default"), QStringLiteral("Göster")} << ipuclari << int(0);
    auto* izleyici = new QDBusPendingCallWatcher(hat.asyncCall(m), this);
    bekleyen_ = izleyici;
    connect(izleyici, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* w) {
        if (w != bekleyen_) return;  // already taken by cevapAl()
        cevapAl();
        // Dealt with before the service answered: take it down now.
        if (kapatilacak_) Kapat();
    });
}

void AlarmBildirimi::Kapat() {
    cevapAl();
    if (kimlik_ == 0) {
        kapatilacak_ = true;
        return;
    }
    kapatmaGonder(kimlik_);
    kimlik_ = 0;
    kapatilacak_ = false;
}

void AlarmBildirimi::eylemGeldi(uint kimlik, const QString& eylem) {
    Q_UNUSED(eylem);
    cevapAl();
    if (kimlik != 0 && kimlik == kimlik_) emit tiklandi();
}

void AlarmBildirimi::kapandi(uint kimlik, uint neden) {
    Q_UNUSED(neden);
    if (kimlik != 0 && kimlik == kimlik_) kimlik_ = 0;
}
