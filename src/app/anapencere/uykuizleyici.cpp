/*
 * Turns logind's PrepareForSleep signal into uyandi: a false argument means the system is
 * resuming, and without a connected bus nothing is subscribed and dinliyor stays false.
 */
#include "uykuizleyici.h"

UykuIzleyici::UykuIzleyici(QDBusConnection hat, QObject* parent) : QObject(parent) {
    if (!hat.isConnected()) return;
    // QtDBus takes the receiving slot by its signature.
    dinliyor_ = hat.connect(QStringLiteral("org.freedesktop.login1"),
                            QStringLiteral("/org/freedesktop/login1"),
                            QStringLiteral("org.freedesktop.login1.Manager"),
                            QStringLiteral("PrepareForSleep"), this, SLOT(uykuHazirligi(bool)));
}

void UykuIzleyici::uykuHazirligi(bool uyuyacak) {
    if (!uyuyacak) emit uyandi();
}
