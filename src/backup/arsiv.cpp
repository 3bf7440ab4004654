/*
 * Wraps libarchive's write and read handles for the backup code. ArsivYazici is used as Ac, then
 * GirdiBaslat for each entry followed by Yaz calls that add up to the declared size, then Kapat.
 * ArsivOkuyucu is used as Ac, then Sonraki for each entry with Oku until it returns 0. Each object
 * owns its handle, which the destructor frees while it is still set, and keeps the text of the
 * last failure in hata_.
 */
#include "arsiv.h"

#include <archive.h>
#include <archive_entry.h>

namespace {

// Falls back to a fixed text when there is no handle or libarchive gives no message, so hata() has
// a text after every failure reported through here.
QString arsivHatasi(archive* a) {
    const char* m = a ? archive_error_string(a) : nullptr;
    return m ? QString::fromUtf8(m) : QStringLiteral("bilinmeyen arşiv hatası");
}

}  // namespace

ArsivYazici::~ArsivYazici() {
    // An archive left unfinished is dropped without writing its end.
    if (a_) archive_write_free(a_);
}

// Puts what failed in front of libarchive's own message and returns false, so a caller can end
// with `return basarisiz(...)`.
bool ArsivYazici::basarisiz(const QString& ne) {
    hata_ = QStringLiteral("%1: %2").arg(ne, arsivHatasi(a_));
    return false;
}

bool ArsivYazici::Ac(const QString& yol) {
    a_ = archive_write_new();
    if (!a_) {
        hata_ = QStringLiteral("arşiv hazırlanamadı");
        return false;
    }
    // The compression filter and the format are set before the file is opened.
    if (archive_write_add_filter_gzip(a_) != ARCHIVE_OK ||
        archive_write_set_format_pax_restricted(a_) != ARCHIVE_OK)
        return basarisiz(QStringLiteral("arşiv biçimi"));
    // A backup runs every day on the whole file: speed counts more than the last few per cent.
    archive_write_set_filter_option(a_, "gzip", "compression-level", "3");
    if (archive_write_open_filename(a_, yol.toLocal8Bit().constData()) != ARCHIVE_OK)
        return basarisiz(yol);
    return true;
}

bool ArsivYazici::GirdiBaslat(const QString& ad, qint64 boyut, qint64 degisme) {
    archive_entry* g = archive_entry_new();
    archive_entry_set_pathname_utf8(g, ad.toUtf8().constData());
    archive_entry_set_filetype(g, AE_IFREG);
    // Every entry is stored as a regular file readable only by its owner, whatever the source's
    // permissions were.
    archive_entry_set_perm(g, 0600);
    archive_entry_set_size(g, boyut);
    archive_entry_set_mtime(g, static_cast<time_t>(degisme), 0);
    const int r = archive_write_header(a_, g);
    archive_entry_free(g);
    if (r != ARCHIVE_OK) return basarisiz(ad);
    return true;
}

bool ArsivYazici::Yaz(const char* veri, qint64 uzunluk) {
    // archive_write_data may take fewer bytes than it was offered, so the loop writes the rest. A
    // result of 0 or less counts as a failure, which also keeps the loop from spinning.
    while (uzunluk > 0) {
        const la_ssize_t n = archive_write_data(a_, veri, static_cast<size_t>(uzunluk));
        if (n <= 0) return basarisiz(QStringLiteral("yazılamadı"));
        veri += n;
        uzunluk -= n;
    }
    return true;
}

// When closing fails, the handle stays in a_ and the destructor frees it.
bool ArsivYazici::Kapat() {
    const int r = archive_write_close(a_);
    if (r != ARCHIVE_OK) return basarisiz(QStringLiteral("arşiv kapatılamadı"));
    archive_write_free(a_);
    a_ = nullptr;
    return true;
}

ArsivOkuyucu::~ArsivOkuyucu() {
    if (a_) archive_read_free(a_);
}

bool ArsivOkuyucu::Ac(const QString& yol) {
    a_ = archive_read_new();
    // Every filter and both tar and zip are accepted here, so a foreign archive still opens and is
    // turned away later by the caller's checks of its entries.
    archive_read_support_filter_all(a_);
    archive_read_support_format_tar(a_);
    archive_read_support_format_zip(a_);
    if (archive_read_open_filename(a_, yol.toLocal8Bit().constData(), 64 * 1024) != ARCHIVE_OK) {
        hata_ = arsivHatasi(a_);
        return false;
    }
    return true;
}

int ArsivOkuyucu::Sonraki() {
    archive_entry* g = nullptr;
    const int r = archive_read_next_header(a_, &g);
    if (r == ARCHIVE_EOF) return 0;
    // ARCHIVE_WARN still gives a usable header, so it counts as an entry.
    if (r != ARCHIVE_OK && r != ARCHIVE_WARN) {
        hata_ = arsivHatasi(a_);
        return -1;
    }
    const char* ad = archive_entry_pathname_utf8(g);
    // The UTF-8 name is preferred; when the entry has none, the raw name is read in the local
    // encoding.
    ad_ = ad ? QString::fromUtf8(ad) : QString::fromLocal8Bit(archive_entry_pathname(g));
    boyut_ = archive_entry_size(g);
    // Directories, links and other kinds are marked so that the reader can skip them.
    duz_ = archive_entry_filetype(g) == AE_IFREG;
    return 1;
}

qint64 ArsivOkuyucu::Oku(char* tampon, qint64 uzunluk) {
    const la_ssize_t n = archive_read_data(a_, tampon, static_cast<size_t>(uzunluk));
    if (n < 0) {
        hata_ = arsivHatasi(a_);
        return -1;
    }
    return n;
}
