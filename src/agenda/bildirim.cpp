#include "bildirim.h"

#include <QCoreApplication>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include "masaustubildirimi.h"

AlarmBildirimi::AlarmBildirimi(QObject* parent) : QObject(parent) {}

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
                             if (!cevap.isError()) MasaustuBildirimi::Kapat(cevap.value());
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
    namespace MB = MasaustuBildirimi;
    QDBusConnection hat = MB::Hat();
    if (!hat.isConnected()) return;
    if (!baglandi_) {
        // The signals' names are the service's; QtDBus takes the slot by signature.
        hat.connect(MB::kServis, MB::kYol, MB::kArayuz, QStringLiteral("ActionInvoked"), this,
                    SLOT(eylemGeldi(uint, QString)));
        hat.connect(MB::kServis, MB::kYol, MB::kArayuz, QStringLiteral("NotificationClosed"), this,
                    SLOT(kapandi(uint, uint)));
        baglandi_ = true;
    }
    MB::Bildirim b;
    b.yerine = kimlik_;
    b.simge = QStringLiteral("appointment-soon");
    b.baslik = QStringLiteral("Kovimaro");
    b.govde = govde;
    b.eylemler = {QStringLiteral("default"), QStringLiteral("Göster")};
    b.ipuclari.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(2)));
    b.ipuclari.insert(QStringLiteral("sound-name"), QStringLiteral("alarm-clock-elapsed"));
    b.ipuclari.insert(QStringLiteral("category"), QStringLiteral("x-kovimaro.alarm"));
    b.sure = 0;
    auto* izleyici = new QDBusPendingCallWatcher(MB::Gonder(b), this);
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
    MasaustuBildirimi::Kapat(kimlik_);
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
