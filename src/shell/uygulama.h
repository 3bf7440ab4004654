#pragma once

#include <QApplication>

// The application object. Each handler decides at its edge what becomes of a
// failure (Kenar::Calistir); a failure that still reaches the event loop is
// a handler without its edge: it is counted, logged loudly in debug builds and
// shown on the one error display, and the program keeps running, since it
// stays resident for the alarms.
class Uygulama : public QApplication {
    Q_OBJECT

public:
    Uygulama(int& argc, char** argv);

    bool notify(QObject* alici, QEvent* olay) override;

    // How many failures reached notify's last-resort catch in this process;
    // the test programs fail when it is not zero at their end.
    static int SonCareSayisi();
    static void SonCareSayisiniSifirla();

    // The program's name, maker and icon, and a run that goes on with every
    // window closed: it lives in the notification area.
    static void KimlikKur();

    // Turkish for Qt's own texts and for dates and numbers, whatever the machine's locale.
    static void TurkceKur();
};

class DbHatasi;

// The standard error display; tests read what it showed through MesajTest.
void HataPenceresi(const QString& metin);
// A database failure: the Turkish sentence for what happened and what to do,
// with the engine's own text in the box's details part.
void HataPenceresi(const DbHatasi& hata);
