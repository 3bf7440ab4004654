#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

// An alarm's notification on the desktop (MasaustuBildirimi), so that it is
// seen on another workspace or behind a full-screen program, with the click
// that brings the alarm window forward. Without a service (no session bus, no
// notification daemon) nothing happens and the alarm window alone is shown.
class AlarmBildirimi : public QObject {
    Q_OBJECT

public:
    explicit AlarmBildirimi(QObject* parent = nullptr);
    ~AlarmBildirimi() override;

    // Sends "Kovimaro" with the body as plain text, critical, with the
    // standard alarm sound; it stays until it is clicked or Kapat() is called.
    void Goster(const QString& govde);
    // Takes the notification down (the alarm has been dealt with).
    void Kapat();
    // The id the service gave, 0 until it answered.
    uint kimlik() const { return kimlik_; }

signals:
    // The user clicked the notification.
    void tiklandi();

private slots:
    void eylemGeldi(uint kimlik, const QString& eylem);
    void kapandi(uint kimlik, uint neden);

private:
    void cevapAl();

    uint kimlik_ = 0;
    bool kapatilacak_ = false;
    QPointer<class QDBusPendingCallWatcher> bekleyen_;  // Notify's answer, not yet come
    bool baglandi_ = false;
};
