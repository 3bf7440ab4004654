/*
 * Sends WebDAV requests one at a time. Each request blocks on a local event loop, with a
 * single-shot timer that aborts the reply when the time limit runs out. Multistatus answers are
 * read into one DavKaynak per response element. The sync code passes its PROPFIND bodies through
 * Propfind and then gives the answer body to CokluDurumOku.
 */
#include "dav.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>
#include <QXmlStreamReader>

DavIstemci::DavIstemci(QString kullanici, QString parola, int zamanAsimiMs)
    : kullanici_(std::move(kullanici)),
      parola_(std::move(parola)),
      zamanAsimi_(zamanAsimiMs),
      ag_(std::make_unique<QNetworkAccessManager>()) {
    // Qt's NoLessSafeRedirectPolicy follows redirects only when they do not drop from HTTPS to
    // HTTP.
    ag_->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

DavIstemci::~DavIstemci() = default;

DavIstemci::Yanit DavIstemci::Istek(const QByteArray& yontem, const QUrl& adres,
                                    const QByteArray& govde,
                                    const QHash<QByteArray, QByteArray>& basliklar) {
    QNetworkRequest istek(adres);
    // Every request carries Basic authentication, made from user:password in UTF-8 and then
    // base64-encoded. The caller's headers are set afterwards, so a header with the same name
    // replaces the default.
    istek.setRawHeader("Authorization",
                       "Basic " + (kullanici_ + QLatin1Char(':') + parola_).toUtf8().toBase64());
    istek.setRawHeader("User-Agent", "Kovimaro");
    for (auto it = basliklar.cbegin(); it != basliklar.cend(); ++it)
        istek.setRawHeader(it.key(), it.value());
    QNetworkReply* cevap = ag_->sendCustomRequest(istek, yontem, govde);
    QEventLoop dongu;
    QTimer sure;
    sure.setSingleShot(true);
    QObject::connect(&sure, &QTimer::timeout, cevap, &QNetworkReply::abort);
    QObject::connect(cevap, &QNetworkReply::finished, &dongu, &QEventLoop::quit);
    sure.start(zamanAsimi_);
    // The loop runs only while the reply is still open. A timeout aborts the reply, which then
    // finishes and ends the loop.
    if (!cevap->isFinished()) dongu.exec();
    Yanit y;
    y.durum = cevap->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    y.govde = cevap->readAll();
    y.etag = cevap->rawHeader("ETag");
    // Status 0 means no HTTP answer arrived, for example after the timer's abort, so the network
    // error text is kept for the user.
    if (y.durum == 0) y.hata = cevap->errorString();
    cevap->deleteLater();
    return y;
}

DavIstemci::Yanit DavIstemci::Propfind(const QUrl& adres, int derinlik, const QByteArray& govde) {
    return Istek("PROPFIND", adres, govde,
                 {{"Depth", QByteArray::number(derinlik)},
                  {"Content-Type", "application/xml; charset=utf-8"}});
}

QList<DavKaynak> CokluDurumOku(const QByteArray& xml) {
    QList<DavKaynak> kaynaklar;
    QXmlStreamReader r(xml);
    // k points at the response being filled. It is null outside any response, so elements there
    // are ignored.
    DavKaynak* k = nullptr;
    QString ozellik;  // the property being read
    // derinlik is the current element depth, and ozellikDerinligi is the depth of a property
    // directly under prop. After each readElementText the depth is lowered by hand, because that
    // call also consumes the end element.
    int derinlik = 0, ozellikDerinligi = -1;
    bool propstatBulunamadi = false;
    QHash<QString, QString> propstat;
    while (!r.atEnd()) {
        r.readNext();
        if (r.isStartElement()) {
            ++derinlik;
            const QString ad = r.name().toString();
            if (ad == QLatin1String("response")) {
                kaynaklar.append(DavKaynak());
                k = &kaynaklar.last();
            } else if (k && ad == QLatin1String("href") && ozellik.isEmpty()) {
                k->href = r.readElementText().trimmed();
                --derinlik;
            } else if (k && ad == QLatin1String("propstat")) {
                propstat.clear();
                propstatBulunamadi = false;
            } else if (k && ad == QLatin1String("status") && ozellik.isEmpty()) {
                // A propstat whose status line lacks " 200", such as a 404, is still read, but its
                // properties are dropped when it closes.
                propstatBulunamadi = !r.readElementText().contains(QLatin1String(" 200"));
                --derinlik;
            } else if (k && ad == QLatin1String("prop")) {
                ozellikDerinligi = derinlik + 1;
            } else if (k && derinlik == ozellikDerinligi) {
                ozellik = ad;
                propstat.insert(ozellik, QString());
            } else if (k && !ozellik.isEmpty()) {
                // A child of a property: resourcetype's kinds, a home set's href.
                QString& deger = propstat[ozellik];
                if (ad == QLatin1String("href")) {
                    deger += r.readElementText().trimmed();
                    --derinlik;
                } else {
                    // Empty child elements are recorded by name, so a resourcetype holding
                    // collection and calendar reads as "collection calendar ".
                    deger += ad + QLatin1Char(' ');
                }
            }
        } else if (r.isCharacters() && k && !ozellik.isEmpty() && !r.isWhitespace()) {
            propstat[ozellik] += r.text().toString();
        } else if (r.isEndElement()) {
            const QString ad = r.name().toString();
            if (derinlik == ozellikDerinligi) ozellik.clear();
            if (ad == QLatin1String("prop")) ozellikDerinligi = -1;
            // Properties reach the resource only when their propstat closes with a success status.
            // A later successful propstat can add more, but a failed one adds nothing.
            if (k && ad == QLatin1String("propstat") && !propstatBulunamadi)
                for (auto it = propstat.cbegin(); it != propstat.cend(); ++it)
                    k->ozellikler.insert(it.key(), it.value());
            if (ad == QLatin1String("response")) k = nullptr;
            --derinlik;
        }
    }
    return kaynaklar;
}
