#pragma once

#include <QDBusConnection>
#include <QDBusPendingCall>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <optional>

// The desktop's notification service (org.freedesktop.Notifications over
// D-Bus), for whatever has to be seen outside the program's windows: a due
// alarm, a failed automatic backup. Calls are sent without waiting; without a
// session bus or a notification daemon they come to nothing.
namespace MasaustuBildirimi {

inline const QString kServis = QStringLiteral("org.freedesktop.Notifications");
inline const QString kYol = QStringLiteral("/org/freedesktop/Notifications");
inline const QString kArayuz = QStringLiteral("org.freedesktop.Notifications");

struct Bildirim {
    QString simge;
    QString baslik;
    QString govde;  // plain text, shown as typed
    QStringList eylemler;
    QVariantMap ipuclari;
    uint yerine = 0;  // the id of a notification this one replaces
    int sure = -1;    // milliseconds; -1 the service's choice, 0 until closed
};

// The bus the notifications go to; the session bus unless a test sets one.
// Setting it forgets what the former service could do.
QDBusConnection Hat();
void HattiAyarla(const QString& adres);

// Asks the service once, without waiting, whether it reads markup in the body
// ("body-markup"); the answer decides how bodies are sent from then on.
void YetenekleriSor();
// The answer: true the body is read as markup (so it is escaped), false it is
// shown as sent; nullopt not answered yet (bodies are escaped meanwhile, as
// most services read markup).
std::optional<bool> GovdeIsaretli();

// Sends the notification; the answer, when it comes, carries the id the
// service gave it. Without a bus the call fails at once.
QDBusPendingCall Gonder(const Bildirim& bildirim);
// Takes a notification down.
void Kapat(uint kimlik);

}  // namespace MasaustuBildirimi
