/*
 * Gives each SQLite result code a Turkish sentence for the user by its primary code: the low 8
 * bits are used, so an extended code such as SQLITE_IOERR_READ falls under SQLITE_IOERR. DbHatasi
 * uses it to split what it shows: when a sentence exists, the engine's text moves to the details;
 * when none exists (kod 0, or a code not listed), the message itself is shown and the details stay
 * empty.
 */
#include "dbhatasi.h"

#include <sqlite3.h>

QString VeritabaniHataCumlesi(int sqliteKodu) {
    switch (sqliteKodu & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return QStringLiteral(
                "Veritabanı dosyası şu anda başka bir program tarafından kullanılıyor (kilitli). "
                "Dosyayı açık tutan programı (yedekleme aracı, veritabanı görüntüleyici) kapatıp "
                "işlemi yeniden deneyin; yazdıklarınız kaybolmadı.");
        case SQLITE_FULL:
            return QStringLiteral(
                "Diskte yer kalmadığı için kayıt yazılamadı. Diskte yer açıp işlemi yeniden "
                "deneyin; yazdıklarınız kaybolmadı.");
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH:
            return QStringLiteral(
                "Veritabanı dosyasına yazılamıyor: dosya ya da bulunduğu klasör salt okunur. "
                "Dosyanın ve klasörünün yazma iznini denetleyip programı yeniden başlatın.");
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return QStringLiteral(
                "Veritabanı dosyası bozuk. Programı kapatın ve dosyayı son yedeğinizden geri "
                "yükleyin; bozuk dosyaya bir şey yazılmadı.");
        case SQLITE_IOERR:
            return QStringLiteral(
                "Veritabanı dosyası okunurken ya da yazılırken bir disk hatası oluştu. Diski ve "
                "dosyanın durduğu yeri (ağ klasörü, çıkarılabilir disk) denetleyip işlemi yeniden "
                "deneyin.");
        case SQLITE_NOMEM:
            return QStringLiteral(
                "İşlem için bellek yetmedi. Başka programları kapatıp yeniden deneyin.");
        // Codes from faults in the program's own statements (SQLITE_ERROR, misuse) get no
        // sentence.
        default:
            return QString();
    }
}

QString DbHatasi::kullaniciMetni() const {
    const QString cumle = VeritabaniHataCumlesi(kod_);
    return cumle.isEmpty() ? mesaj_ : cumle;
}

QString DbHatasi::ayrinti() const {
    // Empty exactly when kullaniciMetni already shows mesaj_, so the same text is never shown
    // twice.
    return VeritabaniHataCumlesi(kod_).isEmpty() ? QString() : mesaj_;
}
