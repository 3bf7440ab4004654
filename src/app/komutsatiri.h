#pragma once

#include <QString>
#include <QStringList>
#include <optional>

class QLocalSocket;
class TDm;

// The program's command-line options: a table of options, one function each.
// A run with an option does its work without a window and ends; a run without
// one starts the resident program.
namespace KomutSatiri {

// The exit code of the option's work, or nothing when the arguments ask for
// the resident program. Creates the (windowless) application object itself.
std::optional<int> Calistir(int& argc, char** argv);

// Whether a graphical session is there for the resident program.
bool GrafikOturumVar();
// Said instead of Qt's abort when there is none (Turkish and English).
const char* GrafikOturumYokMetni();

// The resident copy's answer to a later start's "yedekle": the backup runs in
// the background and the answer line is "<exit code>\t<summary>".
void YedekleIstendi(TDm& dm, const QString& klasor, QLocalSocket* yanit);

}  // namespace KomutSatiri
