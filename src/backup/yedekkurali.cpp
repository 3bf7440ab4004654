/*
 * Names new archives, reads those names back, lists and prunes a folder's archives, and decides
 * when the automatic backup is due. An archive's time, sequence number and kind live only in its
 * name, so YeniArsivYolu and the pattern in AdiCoz must stay in step.
 */
#include "yedekkurali.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>

namespace YedekKurali {

namespace {

QString adKoku(const QDateTime& an) {
    // Minute precision: two backups in the same minute share this stem, and YeniArsivYolu numbers
    // the second one.
    return QStringLiteral("Kovimaro-") + an.toString(QStringLiteral("yyyy-MM-dd-HHmm"));
}

}  // namespace

QString YeniArsivYolu(const QString& klasor, const QDateTime& an, bool otomatik) {
    const QString kok = adKoku(an);
    const QString son = otomatik ? QStringLiteral("-oto.tar.gz") : QStringLiteral(".tar.gz");
    const QDir dizin(klasor);
    QString yol = dizin.filePath(kok + son);
    // Numbering starts at 2, so the first archive of a minute has no number. With "…-1405.tar.gz"
    // and "…-1405-2.tar.gz" taken, the next is "…-1405-3.tar.gz".
    for (int i = 2; QFileInfo::exists(yol); ++i)
        yol = dizin.filePath(QStringLiteral("%1-%2%3").arg(kok).arg(i).arg(son));
    return yol;
}

Arsiv AdiCoz(const QString& dosyaAdi) {
    static const QRegularExpression ad(
        QStringLiteral("^Kovimaro-(\\d{4}-\\d{2}-\\d{2}-\\d{4})(?:-(\\d+))?(-oto)?\\.tar\\.gz$"));
    Arsiv a;
    const auto m = ad.match(dosyaAdi);
    if (!m.hasMatch()) return a;
    a.tarih = QDateTime::fromString(m.captured(1), QStringLiteral("yyyy-MM-dd-HHmm"));
    // No number means the first archive of that minute.
    a.sira = m.captured(2).isEmpty() ? 1 : m.captured(2).toInt();
    a.otomatik = !m.captured(3).isEmpty();
    return a;
}

QList<Arsiv> Arsivler(const QString& klasor) {
    QList<Arsiv> liste;
    const QDir dizin(klasor);
    for (const QString& ad :
         dizin.entryList({QStringLiteral("Kovimaro-*.tar.gz")}, QDir::Files | QDir::NoSymLinks)) {
        Arsiv a = AdiCoz(ad);
        if (!a.tarih.isValid()) continue;
        a.yol = dizin.filePath(ad);
        liste.append(a);
    }
    std::sort(liste.begin(), liste.end(), [](const Arsiv& x, const Arsiv& y) {
        if (x.tarih != y.tarih) return x.tarih > y.tarih;
        // Within the same minute, the higher number is the newer archive.
        return x.sira > y.sira;
    });
    return liste;
}

QStringList Dondur(const QString& klasor, int saklanan) {
    QStringList silinen;
    int sayac = 0;
    for (const Arsiv& a : Arsivler(klasor)) {
        if (!a.otomatik) continue;
        // Only automatic archives are counted, so manual ones are never deleted. A kept count
        // below 1 counts as 1. With saklanan 2 and five automatic archives, the three oldest are
        // removed. A removal that fails is left out of the result.
        if (++sayac <= qMax(saklanan, 1)) continue;
        if (QFile::remove(a.yol)) silinen << a.yol;
    }
    return silinen;
}

bool OtomatikZamaniMi(const OtomatikAyar& ayar, const QDateTime& simdi) {
    if (!ayar.acik) return false;
    // Only the date is compared, so a day already tried blocks any second attempt that day,
    // whatever the hour.
    if (ayar.sonDeneme == simdi.date()) return false;
    // Due from the start of the set hour: with saat 12, 11:59 is not due and 12:00 is.
    return simdi.time() >= QTime(qBound(0, ayar.saat, 23), 0);
}

QString BoyutMetni(qint64 bayt) {
    return QLocale(QLocale::Turkish, QLocale::Turkey)
        .formattedDataSize(bayt, 1, QLocale::DataSizeTraditionalFormat);
}

}  // namespace YedekKurali
