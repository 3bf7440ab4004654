#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One copy of the program at a time: a second start asks the running copy to
// show its main window and ends. Two resident copies would show every alarm twice.
//
// The copy that holds a lock file in the user's runtime folder is the one;
// its socket lies beside the lock, where no other user can put anything, and
// whatever lies there while the lock is ours is a leftover and goes.
class TekOrnek : public QObject {
    Q_OBJECT

public:
    // klasor: where the lock and the socket lie (the user's runtime folder by default).
    explicit TekOrnek(QString klasor = VarsayilanKlasor(), QObject* parent = nullptr);
    ~TekOrnek() override;

    // Takes the lock and listens for later copies: true when this is the one
    // copy. False when another holds the lock; it has been asked to show itself.
    [[nodiscard]] bool Al();

    QString kilitYolu() const;
    QString soketYolu() const;

    static QString VarsayilanKlasor();

    // A command-line job for the running copy, so that the file keeps one
    // writer: sends it and waits for the answer line. nullopt when no copy runs.
    // soketYolu: the running copy's socket (soketYolu() of a guard on its folder).
    static std::optional<QByteArray> IsGonder(const QString& soketYolu, const QByteArray& is,
                                              int beklemeMs);
    // Takes the jobs later copies send; the answer goes back through yanitla.
    using IsIsleyici = std::function<void(const QByteArray& is,
                                          std::function<void(const QByteArray& yanit)> yanitla)>;
    void IsleyiciKur(IsIsleyici isleyici) { isleyici_ = std::move(isleyici); }

signals:
    void gosterIstendi();

private:
    void mesajOku(QLocalSocket* soket);
    bool dinle();
    void digeriniUyandir();

    QString klasor_;
    std::unique_ptr<QLockFile> kilit_;
    QLocalServer* sunucu_ = nullptr;
    IsIsleyici isleyici_;
};
