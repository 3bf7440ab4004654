#pragma once

#include <QDBusConnection>
#include <QObject>

// Tells when the computer wakes from sleep: logind announces
// PrepareForSleep(false) on the system bus as the session resumes. Without a
// system bus or logind it never fires, and the minute ticks catch up alone.
class UykuIzleyici : public QObject {
    Q_OBJECT

public:
    explicit UykuIzleyici(QDBusConnection hat = QDBusConnection::systemBus(),
                          QObject* parent = nullptr);
    bool dinliyor() const { return dinliyor_; }

signals:
    void uyandi();

private slots:
    void uykuHazirligi(bool uyuyacak);

private:
    bool dinliyor_ = false;
};
