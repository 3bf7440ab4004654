#pragma once

#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;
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

signals:
    void gosterIstendi();

private:
    bool dinle();
    void digeriniUyandir();

    QString klasor_;
    std::unique_ptr<QLockFile> kilit_;
    QLocalServer* sunucu_ = nullptr;
};
