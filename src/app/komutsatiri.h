#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "aktarim.h"
#include "aktarimsonucu.h"

class Baglanti;
class QObject;

// The command line: options for scripts and cron (files in and out, sync,
// help). The options live in one table in komutsatiri.cpp, each with its
// handler.
namespace KomutSatiri {

struct Istek {
    enum Tur { Yok, Yardim, IceAktar, DisaAktar, Esitle, Yedekle, Hata };
    Tur tur = Yok;
    QString dosya;   // absolute
    QString klasor;  // --yedekle: where the archive goes (absolute); empty: the definitions' folder
    Aktarim::DisaSecenekleri secenek;
    QString hata;  // a mistake on the command line, for the user

    QByteArray Paketle() const;
    static Istek Coz(const QByteArray& paket);
};

// Reads the arguments after the program's name. No option: Yok (the program
// starts as usual).
Istek Ayristir(const QStringList& argumanlar);

// The Turkish help text.
QString Yardim();

// Whether a graphical session is there for the resident program, and what is
// said instead of Qt's abort when there is none (Turkish and English).
bool GrafikOturumVar();
const char* GrafikOturumYokMetni();

// Runs the job on an open connection.
AktarimSonucu Yurut(Baglanti& db, const Istek& istek, const Ilerleme& ilerleme = {});

// The answer of a job as it travels between copies, and the exit code it means.
QByteArray YanitPaketle(const AktarimSonucu& sonuc);
AktarimSonucu YanitCoz(const QByteArray& paket);

// The command-line run: help, or the job handed to the running copy, or run
// here through the program's own start-up without a window. Prints one line
// (and what could not be kept on the error output) and returns the exit code:
// 0 done, 1 failed, 2 a mistake on the command line.
int Calistir(int& argc, char** argv, const Istek& istek);

// The running copy's side: runs a job another copy handed over, off the
// interface thread, and answers when it is done.
void DevralinanIs(const QString& veritabaniYolu, const QByteArray& paket,
                  std::function<void(const QByteArray&)> yanitla, QObject* sahip);

}  // namespace KomutSatiri
