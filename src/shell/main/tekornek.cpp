#include "tekornek.h"

#include <unistd.h>

#include <QLocalServer>
#include <QLocalSocket>

TekOrnek::TekOrnek(QString ad, QObject* parent) : QObject(parent), ad_(std::move(ad)) {}

QString TekOrnek::VarsayilanAd() {
    return QStringLiteral("kovimaro-%1").arg(::getuid());
}

bool TekOrnek::BaskasiCalisiyor() {
    QLocalSocket soket;
    soket.connectToServer(ad_);
    if (!soket.waitForConnected(500)) return false;
    soket.write("goster\n");
    soket.waitForBytesWritten(500);
    soket.disconnectFromServer();
    return true;
}

bool TekOrnek::Dinle() {
    sunucu_ = new QLocalServer(this);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    if (!sunucu_->listen(ad_)) {
        // A socket left behind by a copy that crashed: nobody answered on it.
        QLocalServer::removeServer(ad_);
        if (!sunucu_->listen(ad_)) return false;
    }
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                while (s->canReadLine()) {
                    const QString satir = QString::fromUtf8(s->readLine()).trimmed();
                    const QString komut = satir.section(QLatin1Char('\t'), 0, 0);
                    if (komut == QLatin1String("goster"))
                        emit gosterIstendi();
                    else
                        emit komutGeldi(komut, satir.section(QLatin1Char('\t'), 1), s);
                }
            });
        }
    });
    return true;
}

std::optional<QByteArray> TekOrnek::Sor(const QString& ad, const QString& komut,
                                        const QString& arguman, int beklemeMs) {
    QLocalSocket soket;
    soket.connectToServer(ad);
    if (!soket.waitForConnected(500)) return std::nullopt;
    soket.write(QStringLiteral("%1\t%2\n").arg(komut, arguman).toUtf8());
    soket.waitForBytesWritten(500);
    QByteArray yanit;
    while (!yanit.contains('\n') && soket.waitForReadyRead(beklemeMs)) yanit += soket.readAll();
    return yanit.trimmed();
}
