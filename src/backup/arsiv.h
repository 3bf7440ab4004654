#pragma once

#include <QByteArray>
#include <QString>
#include <functional>

struct archive;

// A gzip-compressed tar archive written and read through libarchive, one
// entry at a time. Every call reports failure by its result; the text of the
// last failure is in hata().
class ArsivYazici {
public:
    ArsivYazici() = default;
    ~ArsivYazici();
    ArsivYazici(const ArsivYazici&) = delete;
    ArsivYazici& operator=(const ArsivYazici&) = delete;

    [[nodiscard]] bool Ac(const QString& yol);
    // Starts an entry of exactly `boyut` bytes; its data follows through Yaz.
    [[nodiscard]] bool GirdiBaslat(const QString& ad, qint64 boyut, qint64 degisme);
    [[nodiscard]] bool Yaz(const char* veri, qint64 uzunluk);
    // Writes the end of the archive; the file is complete only when this succeeds.
    [[nodiscard]] bool Kapat();
    const QString& hata() const { return hata_; }

private:
    bool basarisiz(const QString& ne);

    archive* a_ = nullptr;
    QString hata_;
};

class ArsivOkuyucu {
public:
    ArsivOkuyucu() = default;
    ~ArsivOkuyucu();
    ArsivOkuyucu(const ArsivOkuyucu&) = delete;
    ArsivOkuyucu& operator=(const ArsivOkuyucu&) = delete;

    [[nodiscard]] bool Ac(const QString& yol);
    // Moves to the next entry: 1 found, 0 end of the archive, -1 failure.
    [[nodiscard]] int Sonraki();
    const QString& ad() const { return ad_; }
    qint64 boyut() const { return boyut_; }
    bool duzDosya() const { return duz_; }
    // Reads the current entry's data in pieces: the number of bytes read, 0 at
    // the entry's end, -1 on a failure (a truncated or damaged archive).
    [[nodiscard]] qint64 Oku(char* tampon, qint64 uzunluk);
    const QString& hata() const { return hata_; }

private:
    archive* a_ = nullptr;
    QString ad_;
    qint64 boyut_ = 0;
    bool duz_ = false;
    QString hata_;
};
