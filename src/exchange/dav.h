#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;

// A WebDAV client for CalDAV and CardDAV. Each call waits for its answer on
// an event loop of its own, so it is meant for a worker thread.
class DavIstemci {
public:
    struct Yanit {
        int durum = 0;  // HTTP status; 0 when no answer came
        QByteArray govde;
        QByteArray etag;
        QString hata;  // network failure, for the user
        bool tamam() const { return durum >= 200 && durum < 300; }
    };

    DavIstemci(QString kullanici, QString parola, int zamanAsimiMs = 30000);
    ~DavIstemci();

    Yanit Istek(const QByteArray& yontem, const QUrl& adres, const QByteArray& govde = {},
                const QHash<QByteArray, QByteArray>& basliklar = {});

    // PROPFIND with the given Depth and body.
    Yanit Propfind(const QUrl& adres, int derinlik, const QByteArray& govde);

private:
    QString kullanici_;
    QString parola_;
    int zamanAsimi_;
    std::unique_ptr<QNetworkAccessManager> ag_;
};

// The parts of a multistatus answer we read: per href its properties as the
// text inside them (resourcetype as its child element names, hrefs inside a
// property as their text).
struct DavKaynak {
    QString href;
    QHash<QString, QString> ozellikler;  // local name -> text
    bool bulundu = true;                 // false: 404 for the resource
};
QList<DavKaynak> CokluDurumOku(const QByteArray& xml);
