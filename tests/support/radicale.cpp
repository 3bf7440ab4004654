/*
 * Runs a Radicale server for tests out of a temporary folder. The constructor writes a plain-text
 * users file and the props files that make one calendar and one address book collection. Baslat
 * picks a port, writes the config that points the server at those files, starts the process and
 * waits until the port accepts a connection. Durdur stops it, and the destructor calls Durdur.
 */
#include "radicale.h"

#include <QDir>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

namespace {

// Parent folders are made first; a file that cannot be opened is silently not written.
void dosyaYaz(const QString& yol, const QByteArray& icerik) {
    QDir().mkpath(QFileInfo(yol).path());
    QFile f(yol);
    if (f.open(QIODevice::WriteOnly)) f.write(icerik);
}

}  // namespace

RadicaleSunucu::RadicaleSunucu() {
    const QString kok = dizin_.path();
    dosyaYaz(kok + QStringLiteral("/users"), "ayse:Gizli-123\n");
    const QString koleksiyonlar = kok + QStringLiteral("/collections/collection-root/ayse");
    dosyaYaz(koleksiyonlar + QStringLiteral("/takvim/.Radicale.props"),
             R"({"tag": "VCALENDAR", "D:displayname": "Takvim"})");
    dosyaYaz(koleksiyonlar + QStringLiteral("/rehber/.Radicale.props"),
             R"({"tag": "VADDRESSBOOK", "D:displayname": "Rehber"})");
}

RadicaleSunucu::~RadicaleSunucu() {
    Durdur();
}

QString RadicaleSunucu::adres() const {
    return QStringLiteral("http://127.0.0.1:%1/").arg(port_);
}

bool RadicaleSunucu::Baslat() {
    // The port is found once by listening on port 0 and reading what the system gave. The probe
    // server closes at the end of the block so Radicale can bind the port, and a second Baslat
    // reuses the same port.
    if (port_ == 0) {
        QTcpServer bos;
        if (!bos.listen(QHostAddress::LocalHost, 0)) return false;
        port_ = bos.serverPort();
    }
    const QString kok = dizin_.path();
    dosyaYaz(kok + QStringLiteral("/config"),
             QStringLiteral("[server]\nhosts = 127.0.0.1:%1\n"
                            "[auth]\ntype = htpasswd\nhtpasswd_filename = %2/users\n"
                            "htpasswd_encryption = plain\ndelay = 0\n"
                            "[rights]\ntype = owner_only\n"
                            "[storage]\nfilesystem_folder = %2/collections\n"
                            "[web]\ntype = none\n"
                            "[logging]\nlevel = warning\n")
                 .arg(port_)
                 .arg(kok)
                 .toUtf8());
    surec_.setProcessChannelMode(QProcess::MergedChannels);
    // The Debian package's own starter, with the system's Python.
    surec_.start(QStringLiteral("radicale"),
                 {QStringLiteral("--config"), kok + QStringLiteral("/config")});
    if (!surec_.waitForStarted(5000)) {
        hata_ = surec_.errorString();
        return false;
    }
    // Up to 100 attempts, each a 100 ms connect and a 100 ms sleep, about 20 seconds at most; an
    // exited process ends the wait early, and its merged output becomes hata_.
    for (int i = 0; i < 100; ++i) {
        QTcpSocket s;
        s.connectToHost(QHostAddress::LocalHost, port_);
        if (s.waitForConnected(100)) return true;
        if (surec_.state() != QProcess::Running) break;
        QThread::msleep(100);
    }
    hata_ = QString::fromLocal8Bit(surec_.readAll());
    return false;
}

void RadicaleSunucu::Durdur() {
    // A process that is not running returns at once, so the destructor after an explicit Durdur
    // does nothing more.
    if (surec_.state() == QProcess::NotRunning) return;
    surec_.terminate();
    if (!surec_.waitForFinished(5000)) {
        surec_.kill();
        surec_.waitForFinished(2000);
    }
}
