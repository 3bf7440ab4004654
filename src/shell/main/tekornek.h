#pragma once

#include <QByteArray>
#include <QLocalSocket>
#include <QObject>
#include <QString>
#include <optional>

class QLocalServer;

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

    // Hands a command line's work to the running copy: sends "komut\targuman"
    // and waits for its one-line answer. Nothing when no copy runs.
    static std::optional<QByteArray> Sor(const QString& ad, const QString& komut,
                                         const QString& arguman, int beklemeMs);

signals:
    void gosterIstendi();
    // A later start asks for work; the answer goes back on `yanit` as one line.
    void komutGeldi(const QString& komut, const QString& arguman, QLocalSocket* yanit);

private:
    QString ad_;
    QLocalServer* sunucu_ = nullptr;
};
