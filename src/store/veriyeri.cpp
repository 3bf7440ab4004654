/*
 * Decides, once per run, which folder holds the data file, and derives the settings and skin
 * folders from that choice. It also makes folders readable by their owner only and offers the
 * rename and folder-sync steps used to replace a file in place. Sec picks the folder from the
 * program folder, and Kur stores that pick with the program folder in one function-local static.
 * Klasor, Tasinabilir, AyarKlasoru and TemaKlasorleri read that static afterwards. Until Kur runs,
 * both stored paths are empty, and Klasor and AyarKlasoru fall back to the user's folders.
 */
#include "veriyeri.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace VeriYeri {

namespace {
// The run's choice as Kur stored it, both paths cleaned; empty strings mean Kur has not been
// called.
struct Secim {
    QString veri;
    QString program;
};
// Built on first call, so the choice exists whenever any reader or Kur first touches it.
Secim& secim() {
    static Secim s;
    return s;
}
}  // namespace

QString KullaniciKlasoru() {
    // By the program's name alone, not under its maker's: ~/.local/share/Kovimaro.
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/Kovimaro");
}

bool DosyaVar(const QString& yol) {
    const QFileInfo f(yol);
    return f.isFile() && f.size() > 0;
}

QString Sec(const QString& programKlasoru) {
    const QString kullanici = KullaniciKlasoru();
    const QString ad = QLatin1String(kDosyaAdi);
    // The program folder is chosen only when it holds a non-empty data file and the user's folder
    // holds none or an empty one. For example, a 4 KB /opt/k/Kovimaro.Vdb with no
    // ~/.local/share/Kovimaro/Kovimaro.Vdb gives /opt/k. Any non-empty file in the user's folder
    // keeps the user's folder, so a copy beside the program never hides the user's own data.
    if (!programKlasoru.isEmpty() && DosyaVar(QDir(programKlasoru).filePath(ad)) &&
        !DosyaVar(QDir(kullanici).filePath(ad)))
        return QDir::cleanPath(programKlasoru);
    return kullanici;
}

void Kur(const QString& veriKlasoru, const QString& programKlasoru) {
    // Both paths are cleaned so Tasinabilir can compare them as plain strings: /opt/k/ and
    // /opt/k/. both become /opt/k, matching what Sec returns.
    secim() = {QDir::cleanPath(veriKlasoru), QDir::cleanPath(programKlasoru)};
}

QString Klasor() {
    return secim().veri.isEmpty() ? KullaniciKlasoru() : secim().veri;
}

bool Tasinabilir() {
    // Both must be set: two empty strings compare equal, yet a run before Kur is never portable.
    return !secim().veri.isEmpty() && !secim().program.isEmpty() && secim().veri == secim().program;
}

QString AyarKlasoru() {
    if (Tasinabilir()) return Klasor();
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/Kovimaro");
}

QStringList TemaKlasorleri() {
    QStringList klasorler{QDir(Klasor()).filePath(QStringLiteral("Temalar"))};
    // The shipped skins lie beside the running program when start-up named no other folder.
    const QString program = !secim().program.isEmpty()     ? secim().program
                            : QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                           : QString();
    // applicationDirPath needs an application object; with neither Kur nor one, only the data
    // folder's entry is returned.
    if (!program.isEmpty()) klasorler << QDir(program).filePath(QStringLiteral("Temalar"));
    // In portable use the data folder is the program folder, so both entries name the same Temalar
    // and one is dropped; the data folder's entry stays first.
    klasorler.removeDuplicates();
    return klasorler;
}

bool KlasorHazirla(const QString& klasor, QString* neden) {
    // A folder that already exists is left as it is, whatever its mode.
    if (QFileInfo(klasor).isDir()) return true;
    // Each missing level is made 0700: the data folder holds the user's
    // agenda, contacts, cash book and the accounting link's password.
    const QString tam = QDir::cleanPath(QDir::current().absoluteFilePath(klasor));
    // The absolute path is split so each level is made in turn from the root: data/k under /home/u
    // gives /home, /home/u, /home/u/data, /home/u/data/k.
    const QStringList parcalar = tam.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString yol;
    for (const QString& p : parcalar) {
        yol += QLatin1Char('/') + p;
        if (QFileInfo(yol).isDir()) continue;
        // EEXIST is accepted for a level made meanwhile or for a non-folder of that name. A file
        // in the middle of the path makes the next level fail with ENOTDIR. The mode given to
        // mkdir is further reduced by the process umask.
        if (::mkdir(QFile::encodeName(yol).constData(), 0700) != 0 && errno != EEXIST) {
            if (neden) *neden = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
    }
    // Only a file at the last level reaches here: its mkdir gave EEXIST, so the reason has to be
    // set by hand.
    if (QFileInfo(tam).isDir()) return true;
    if (neden) *neden = QString::fromLocal8Bit(std::strerror(ENOTDIR));
    return false;
}

bool YenidenAdlandir(const QString& eski, const QString& yeni) {
    // Failure is reported only as false; errno keeps the system's reason for the caller.
    return std::rename(QFile::encodeName(eski).constData(), QFile::encodeName(yeni).constData()) ==
           0;
}

void KlasoruEsitle(const QString& yol) {
    // Opens the folder that holds yol, not yol itself, since the renamed entries live in the
    // folder. A folder that cannot be opened is passed over, and the fsync gives no result either
    // way.
    const int fd = ::open(QFile::encodeName(QFileInfo(yol).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace VeriYeri
