#include "tekornek.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QStandardPaths>
#include <QThread>

#include "kenar.h"

namespace {

// The copy that holds the lock listens right after taking it; one started in
// the same instant may knock a little before that.
constexpr int kUyandirmaSuresi = 3000;

}  // namespace

TekOrnek::TekOrnek(QString klasor, QObject* parent) : QObject(parent), klasor_(std::move(klasor)) {}

TekOrnek::~TekOrnek() = default;

QString TekOrnek::VarsayilanKlasor() {
    // $XDG_RUNTIME_DIR, or a folder of this user's only that Qt makes.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

QString TekOrnek::kilitYolu() const {
    return QDir(klasor_).filePath(QStringLiteral("kovimaro.lock"));
}

QString TekOrnek::soketYolu() const {
    return QDir(klasor_).filePath(QStringLiteral("kovimaro.soket"));
}

bool TekOrnek::Al() {
    QDir().mkpath(klasor_);
    kilit_ = std::make_unique<QLockFile>(kilitYolu());
    // Only a holder that is gone makes the lock stale, however long it ran.
    kilit_->setStaleLockTime(0);
    if (!kilit_->tryLock(0)) {
        kilit_.reset();
        digeriniUyandir();
        return false;
    }
    // Without its socket the copy still runs alone; a later start finds the
    // lock taken and ends, it just cannot bring this one forward.
    dinle();
    return true;
}

bool TekOrnek::dinle() {
    sunucu_ = new QLocalServer(this);
    sunucu_->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(soketYolu());
    if (!sunucu_->listen(soketYolu())) return false;
    connect(sunucu_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = sunucu_->nextPendingConnection()) {
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
            connect(s, &QLocalSocket::readyRead, this,
                    [this, s] { Kenar::Calistir([&] { mesajOku(s); }); });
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

std::optional<QByteArray> TekOrnek::IsGonder(const QString& soketYolu, const QByteArray& is,
                                             int beklemeMs) {
    QLocalSocket soket;
    soket.connectToServer(soketYolu);
    if (!soket.waitForConnected(500)) return std::nullopt;
    soket.write("is " + is.toBase64() + '\n');
    soket.waitForBytesWritten(500);
    QByteArray gelen;
    QDeadlineTimer son(beklemeMs);
    while (!gelen.contains('\n') && !son.hasExpired()) {
        if (!soket.waitForReadyRead(int(qMin<qint64>(son.remainingTime(), 1000))) &&
            soket.state() != QLocalSocket::ConnectedState)
            break;
        gelen += soket.readAll();
    }
    gelen += soket.readAll();
    if (!gelen.contains('\n')) return QByteArray();
    return QByteArray::fromBase64(gelen.left(gelen.indexOf('\n')));
}

void TekOrnek::digeriniUyandir() {
    QDeadlineTimer sinir(kUyandirmaSuresi);
    while (!sinir.hasExpired()) {
        QLocalSocket soket;
        soket.connectToServer(soketYolu());
        if (soket.waitForConnected(200)) {
            soket.write("goster\n");
            soket.waitForBytesWritten(500);
            soket.disconnectFromServer();
            return;
        }
        QThread::msleep(50);
    }
}
