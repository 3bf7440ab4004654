/*
 * Writes the XDG autostart desktop entry that starts the program at log-on, and gives small
 * helpers for the record key, the build-folder check and the host and user names. OtomatikBaslat
 * takes its path from OtomatikBaslatDosyasi, quotes the program with execAlani and writes the
 * entry through QSaveFile, raising std::runtime_error at each step that fails.
 */
#include "zafoputil.h"

#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <stdexcept>

#include "veritabani.h"

QString RastgeleAnahtar() {
    return Veritabani::RastgeleAnahtar();
}

QString OtomatikBaslatDosyasi(const QString& degerAdi) {
    const QString ayarlar = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return ayarlar + QStringLiteral("/autostart/") + degerAdi + QStringLiteral(".desktop");
}

namespace {
// Desktop-entry Exec quoting: the path in double quotes, with \ " ` $ escaped,
// and % doubled (a field code otherwise).
QString execAlani(const QString& komut) {
    QString k;
    for (QChar c : komut) {
        if (c == QLatin1Char('%')) {
            k += QStringLiteral("%%");
            continue;
        }
        if (c == QLatin1Char('\\') || c == QLatin1Char('"') || c == QLatin1Char('`') ||
            c == QLatin1Char('$'))
            k += QLatin1Char('\\');
        k += c;
    }
    // The Exec value is also a desktop-entry string, whose own escaping doubles every backslash
    // again: a $ in the path becomes \$ above and \\$ here.
    k.replace(QLatin1String("\\"), QLatin1String("\\\\"));
    return QLatin1Char('"') + k + QLatin1Char('"');
}
}  // namespace

void OtomatikBaslat(const QString& degerAdi, const QString& komut) {
    for (const QString& metin : {degerAdi, komut})
        if (metin.contains(QLatin1Char('\n')) || metin.contains(QLatin1Char('\r')))
            throw std::runtime_error("autostart entry refused: a line break in the path");
    const QString yol = OtomatikBaslatDosyasi(degerAdi);
    if (!QDir().mkpath(QFileInfo(yol).path()))
        throw std::runtime_error("autostart folder cannot be created");
    // QSaveFile writes to a temporary file and replaces the entry only on commit, so a failed
    // write leaves any earlier entry whole.
    QSaveFile dosya(yol);
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error("autostart entry cannot be written");
    const QString icerik = QStringLiteral(
                               "[Desktop Entry]\n"
                               "Type=Application\n"
                               "Name=%1\n"
                               "Comment=Kişisel Ajandanız\n"
                               "Exec=%2\n"
                               "Icon=kovimaro\n"
                               "Terminal=false\n"
                               "X-GNOME-Autostart-enabled=true\n")
                               .arg(degerAdi, execAlani(komut));
    dosya.write(icerik.toUtf8());
    if (!dosya.commit()) throw std::runtime_error("autostart entry cannot be written");
}

bool DerlemeKlasorunde(const QString& programYolu) {
    QDir klasor = QFileInfo(programYolu).absoluteDir();
    // Three tries cover the program's folder, its parent and the folder above that. cdUp fails at
    // the file system's root, which ends the search early.
    for (int i = 0; i < 3; ++i) {
        if (klasor.exists(QStringLiteral("CMakeCache.txt"))) return true;
        if (!klasor.cdUp()) break;
    }
    return false;
}

QString& OtomatikBaslatProgrami() {
    static QString program;
    return program;
}

QString BilgisayarAdi() {
    return QSysInfo::machineHostName();
}

QString KullaniciAdi() {
    // The name comes from the password database for the real user id; the USER variable is read
    // only when there is no entry.
    if (const passwd* pw = ::getpwuid(::getuid())) return QString::fromLocal8Bit(pw->pw_name);
    return qEnvironmentVariable("USER");
}
