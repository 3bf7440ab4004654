#pragma once

#include <QDialog>
#include <QFutureWatcher>
#include <QTimer>
#include <atomic>
#include <memory>

#include "genelarama.h"

class AramaCubugu;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;
class TFMainform;

// "Ara ..." (Ctrl+K in the main window): one search over contacts, notes,
// appointments and cash movements, results grouped by module. The search
// runs on a connection of its own off the interface thread while the user
// types; Enter or a double-click closes the window with the row chosen.
class TFGenelArama : public QDialog {
    Q_OBJECT

public:
    // dosya: the program's data file.
    explicit TFGenelArama(const QString& dosya, QWidget* parent = nullptr);
    ~TFGenelArama() override;

    AramaCubugu* Arama;
    QTreeWidget* Sonuclar;
    QLabel* LDurum;

    // The row chosen when the window was accepted.
    const GenelArama::Sonuc& secilen() const { return secilen_; }
    // Whether a search is still running (for tests).
    bool calisiyor() const { return izleyici_.isRunning() || bekleyen_; }

    // Opens the chosen row in its own module window with that row current.
    static void SonucuAc(TFMainform& ana, const GenelArama::Sonuc& s);

signals:
    void Bulundu();

protected:
    void keyPressEvent(QKeyEvent* olay) override;

private:
    struct Cevap {
        std::vector<GenelArama::Sonuc> sonuclar;
        QString hata;
    };
    void baslat();
    // The running search is given up: its tables are not read to the end.
    void durdur();
    void goster();
    void sec(QTreeWidgetItem* oge);

    QString dosya_;
    QTimer gecikme_;
    QFutureWatcher<Cevap> izleyici_;
    bool bekleyen_ = false;  // the text changed while a search ran
    // The running search's stop flag; the worker holds its own share.
    std::shared_ptr<std::atomic<bool>> iptal_;
    std::vector<GenelArama::Sonuc> sonuclar_;
    GenelArama::Sonuc secilen_;
};
