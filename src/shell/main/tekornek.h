#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <optional>

class QLocalServer;
class QLocalSocket;

// One copy of the program at a time: a second start asks the running copy to
// show its main window and ends. Two resident copies would show every alarm twice.
class TekOrnek : public QObject {
    Q_OBJECT

public:
    explicit TekOrnek(QString ad, QObject* parent = nullptr);

    // True when another copy runs (it has been asked to show itself).
    bool BaskasiCalisiyor();
    // Starts listening for later copies.
    bool Dinle();

    // The name of this user's copy.
    static QString VarsayilanAd();

    // A command-line job for the running copy, so that the file keeps one
    // writer: sends it and waits for the answer line. nullopt when no copy runs.
    static std::optional<QByteArray> IsGonder(const QString& ad, const QByteArray& is,
                                              int beklemeMs);
    // Takes the jobs later copies send; the answer goes back through yanitla.
    using IsIsleyici = std::function<void(const QByteArray& is,
                                          std::function<void(const QByteArray& yanit)> yanitla)>;
    void IsleyiciKur(IsIsleyici isleyici) { isleyici_ = std::move(isleyici); }

signals:
    void gosterIstendi();

private:
    void mesajOku(QLocalSocket* soket);

    QString ad_;
    QLocalServer* sunucu_ = nullptr;
    IsIsleyici isleyici_;
};
