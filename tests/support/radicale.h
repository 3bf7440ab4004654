#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

// A real CalDAV/CardDAV server for the sync's tests and benchmark: Radicale on
// a free loopback port, with a storage folder and a users file of its own,
// one calendar and one address book for user "ayse" (password "Gizli-123").
class RadicaleSunucu {
public:
    RadicaleSunucu();
    ~RadicaleSunucu();

    // Starts the server and waits (a bounded while) until it answers.
    bool Baslat();
    void Durdur();

    QString adres() const;  // http://127.0.0.1:port/
    QString takvim() const { return adres() + QStringLiteral("ayse/takvim/"); }
    QString rehber() const { return adres() + QStringLiteral("ayse/rehber/"); }
    static QString kullanici() { return QStringLiteral("ayse"); }
    static QString parola() { return QStringLiteral("Gizli-123"); }
    QString hata() const { return hata_; }

private:
    QTemporaryDir dizin_;
    QProcess surec_;
    quint16 port_ = 0;
    QString hata_;
};
