/*
 * Keeps one running copy per user through a local socket named after the user id. A new copy first
 * calls BaskasiCalisiyor; when that finds no copy, Dinle takes the name and answers later copies.
 * Each message is one newline-ended line: "goster" raises gosterIstendi, and "is " plus base64
 * hands a job to the installed handler. The handler's answer goes back as one base64 line, after
 * which the server side disconnects.
 */
#include "tekornek.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QPointer>

TekOrnek::TekOrnek(QString ad, QObject* parent) : QObject(parent), ad_(std::move(ad)) {}

QString TekOrnek::VarsayilanAd() {
    return QStringLiteral("kovimaro-%1").arg(::getuid());
}

bool TekOrnek::BaskasiCalisiyor() {
    QLocalSocket soket;
    soket.connectToServer(ad_);
    // No connection within half a second counts as no running copy.
    if (!soket.waitForConnected(500)) return false;
    soket.write("goster\n");
    soket.waitForBytesWritten(500);
    soket.disconnectFromServer();
    return true;
}

bool TekOrnek::Dinle() {
    sunucu_ = new QLocalServer(this);
    // Only the same user may connect to the socket.
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!sunucu_->listen(ad_)) {
        // A socket left behind by a copy that crashed: nobody answered on it.
        QLocalServer::removeServer(ad_);
        if (!sunucu_->listen(ad_)) return false;
    }
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] { mesajOku(s); });
            // Lines that arrived before readyRead was connected would otherwise wait for more
            // data.
            if (s->canReadLine()) mesajOku(s);
        }
    });
    return true;
}

// Messages are one line: "goster", or "is " and a job of the command line.
void TekOrnek::mesajOku(QLocalSocket* soket) {
    while (soket->canReadLine()) {
        const QByteArray satir = soket->readLine().trimmed();
        if (satir == "goster") {
            emit gosterIstendi();
        } else if (satir.startsWith("is ")) {
            // The handler may answer later; the guard makes the reply do nothing once the client
            // has gone and the socket has been deleted.
            QPointer<QLocalSocket> s(soket);
            auto yanitla = [s](const QByteArray& yanit) {
                if (!s) return;
                s->write(yanit.toBase64() + '\n');
                s->flush();
                s->disconnectFromServer();
            };
            if (isleyici_)
                isleyici_(QByteArray::fromBase64(satir.mid(3)), yanitla);
            else
                yanitla(QByteArray());
        }
    }
}

std::optional<QByteArray> TekOrnek::IsGonder(const QString& ad, const QByteArray& is,
                                             int beklemeMs) {
    QLocalSocket soket;
    soket.connectToServer(ad);
    if (!soket.waitForConnected(500)) return std::nullopt;
    soket.write("is " + is.toBase64() + '\n');
    soket.waitForBytesWritten(500);
    QByteArray gelen;
    QDeadlineTimer son(beklemeMs);
    while (!gelen.contains('\n') && !son.hasExpired()) {
        // Each wait is capped at one second, so a closed connection is noticed soon; for example,
        // a beklemeMs of 3000 allows about three waits.
        if (!soket.waitForReadyRead(int(qMin<qint64>(son.remainingTime(), 1000))) &&
            soket.state() != QLocalSocket::ConnectedState)
            break;
        gelen += soket.readAll();
    }
    gelen += soket.readAll();
    // A reachable copy that sent no full line yields an empty array, unlike the nullopt returned
    // when no copy is reachable.
    if (!gelen.contains('\n')) return QByteArray();
    return QByteArray::fromBase64(gelen.left(gelen.indexOf('\n')));
}
