#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QSystemTrayIcon>
#include <functional>

#include "alarm.h"
#include "yerlesim.h"

class QAction;
class QLabel;
class QMdiArea;
class QMenu;
class QTimer;
class QToolButton;
class Esitleyici;
class TDm;
class TMasaustuUyarisi;
class UykuIzleyici;

// The main window: the frame the modules open in, and the program's resident
// part. It lives in the notification area; a click on the tray icon brings it
// up, and closing or minimising it sends the program back to the tray. Its
// timer checks the agenda alarms at every turn of the minute, at start and on
// waking from sleep, whether the window is shown or not.
class TFMainform : public QMainWindow {
    Q_OBJECT

public:
    // dm: the data module; tepsiVar: whether the desktop has a notification area.
    explicit TFMainform(TDm& dm, bool tepsiVar = QSystemTrayIcon::isSystemTrayAvailable(),
                        QWidget* parent = nullptr);
    ~TFMainform() override;

    void ProgramiGoster();
    void ProgramiGizle();
    void TepsiyeGonder();
    void ZamanlayiciIsle();
    void TemaVeKullaniciOku();
    void BirAlertMesajGoster();
    void AlertMesajKapat();
    void JvTrayClick(QSystemTrayIcon::ActivationReason neden);
    void TMsCikisClick();

    // Opens a module window under the single-window rule.
    QWidget* ModulAc(const QString& ad);
    QMdiArea* mdiAlani() const { return mdi_; }

    // What the modules bring: module windows by their upper-case name, and dialogs.
    using ModulFabrikasi = std::function<QWidget*()>;
    using DiyalogFabrikasi = std::function<void(QWidget* sahip)>;
    static QHash<QString, ModulFabrikasi>& Moduller();
    static QHash<QString, DiyalogFabrikasi>& Diyaloglar();
    // The minute tick's alarm check.
    static std::function<AlarmSonucu()>& AlarmKontrolu();
    // After a check that could not read the file, the next try comes this soon.
    static constexpr int kYenidenDeneme = 15000;
    // Work for the tick while the program is idle in the tray (after the alarm check).
    static std::function<void()>& BostaIsler();

    bool alertAcik() const { return alertAcik_; }
    bool zamanlayiciAcik() const;
    QSystemTrayIcon* tepsi() const { return JvTray; }
    // The sync with the server: timed, from the menu and from its settings window.
    Esitleyici* esitleyici() const { return esitleyici_; }

protected:
    void closeEvent(QCloseEvent* olay) override;
    bool eventFilter(QObject* nesne, QEvent* olay) override;
    void changeEvent(QEvent* olay) override;
    void showEvent(QShowEvent* olay) override;

private:
    void FormCreate();
    void menuleriKur();
    void aracCubugunuKur();
    void diyalogAc(const QString& ad);
    void zamanlayiciKur();
    void esitlemeyiKur();

    TDm& dm_;
    bool tepsiVar_;
    QMdiArea* mdi_;
    QSystemTrayIcon* JvTray;
    QMenu* TrayMenu;
    QTimer* MyTime;
    UykuIzleyici* uyku_;
    Esitleyici* esitleyici_ = nullptr;
    QToolButton* SbCikis = nullptr;
    QLabel* Zafologo = nullptr;
    QWidget* kose_ = nullptr;
    QPointer<TMasaustuUyarisi> alert_;
    Yerlesim FormPlace;
    bool alertAcik_ = false;
    bool yerlesimYuklendi_ = false;
    bool bitiyor_ = false;
    bool bekleyenTik_ = false;
};

extern TFMainform* FMainform;
