#include "baglanti.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "dbhatasi.h"
#include "turkce.h"

namespace {

// The file keeps its texts in UTF-8: comparing them as they are spares a
// conversion for every comparison of a sort.
int turkceHarmanla(void*, int uzA, const void* a, int uzB, const void* b) {
    return Turkce::KarsilastirUtf8(static_cast<const char*>(a), uzA, static_cast<const char*>(b),
                                   uzB);
}

QString sqliteHatasi(sqlite3* db) {
    return QString::fromUtf8(sqlite3_errmsg(db));
}

// KATLA(metin, harfsiz): the text folded for searching (Turkce::Katla), so
// that a search can be a WHERE over the folded text; NULL stays NULL.
// KATLA(metin1, metin2, ..., harfsiz): the texts folded as one, a blank
// between them and a missing one empty, for a search over several columns
// without building their concatenation in SQL (each || there copies the
// whole text so far). Registered on the program's own connections only; the
// file's schema never names it.
void katla(sqlite3_context* c, int n, sqlite3_value** d) {
    const int metinler = n > 1 ? n - 1 : n;
    if (metinler == 1 && sqlite3_value_type(d[0]) == SQLITE_NULL) {
        sqlite3_result_null(c);
        return;
    }
    const bool harfsiz = n > 1 && sqlite3_value_int(d[n - 1]) != 0;
    // The file's texts are UTF-8: joined as they are and turned into Qt's
    // text once, which is cheaper than the engine's own conversion on the way
    // in and, for instr() over the result, again on the way out.
    QByteArray birlesik;
    for (int i = 0; i < metinler; ++i) {
        if (i > 0) birlesik += ' ';
        if (sqlite3_value_type(d[i]) == SQLITE_NULL) continue;
        const auto* metin = reinterpret_cast<const char*>(sqlite3_value_text(d[i]));
        birlesik.append(metin, sqlite3_value_bytes(d[i]));
    }
    const QByteArray k = Turkce::Katla(QString::fromUtf8(birlesik), harfsiz).toUtf8();
    sqlite3_result_text(c, k.constData(), int(k.size()), SQLITE_TRANSIENT);
}

}  // namespace

Baglanti::~Baglanti() {
    Close();
}

void Baglanti::Open() {
    if (db_) return;
    sqlite3* db = nullptr;
    const QByteArray yol = QFile::encodeName(yol_);
    // One thread uses the connection: SQLite need not lock it for every call.
    int rc =
        sqlite3_open_v2(yol.constData(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        QString hata = db ? sqliteHatasi(db) : QStringLiteral("bellek yetersiz");
        sqlite3_close(db);
        throw DbHatasi(QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(yol_, hata), rc);
    }
    // Before anything is read: another program holding the file for a moment
    // (a backup tool, the sqlite3 shell) is waited for, not taken for a failure.
    sqlite3_busy_timeout(db, 5000);
    // SQLite opens lazily: read the schema now, so that a file that is not a
    // database fails here and not at the first statement.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) {
        rc = sqlite3_extended_errcode(db);
        QString hata = sqliteHatasi(db);
        sqlite3_close(db);
        throw DbHatasi(QStringLiteral("Veritabanı açılamadı: %1 (%2)").arg(yol_, hata), rc);
    }
    // A read-only file opens for reading only; in a read-only folder the
    // journal cannot be made, so no write would succeed either.
    const QByteArray klasor = QFile::encodeName(QFileInfo(yol_).absolutePath());
    saltOkunur_ = sqlite3_db_readonly(db, "main") == 1 || ::access(klasor.constData(), W_OK) != 0;
    // Sorting a whole list (every contact in Turkish order) stays in memory
    // instead of spilling to temporary files.
    sqlite3_exec(db, "PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32768", nullptr, nullptr,
                 nullptr);
    sqlite3_create_collation_v2(db, Turkce::kHarmanlama, SQLITE_UTF8, nullptr, turkceHarmanla,
                                nullptr);
    sqlite3_create_function_v2(db, Turkce::kKatlama, -1, SQLITE_UTF8 | SQLITE_DETERMINISTIC,
                               nullptr, katla, nullptr, nullptr, nullptr);
    db_ = db;
}

bool Baglanti::AcmayaCalis() {
    if (!db_) {
        try {
            Open();
        } catch (const DbHatasi&) {
        }
    }
    return db_ != nullptr;
}

Baglanti::Surum Baglanti::IcerikSurumu() const {
    Surum s;
    // Inside a transaction of this connection what it reads may be its own
    // writes not yet committed, which a rollback takes back while the
    // counter stays: no version then, so nothing read meanwhile is kept.
    if (!db_ || sqlite3_get_autocommit(db_) == 0) return s;
    // The header's change counter (bytes 24-27), which every commit in
    // rollback-journal mode raises, read through SQLite's own handle of the
    // file: opening the file a second time here and closing it would drop
    // the locks SQLite holds on it. Bytes 18 and 19 say 2 in WAL mode.
    sqlite3_file* dosya = nullptr;
    if (sqlite3_file_control(db_, "main", SQLITE_FCNTL_FILE_POINTER, &dosya) != SQLITE_OK ||
        !dosya || !dosya->pMethods)
        return s;
    unsigned char baslik[10] = {};
    if (dosya->pMethods->xRead(dosya, baslik, sizeof baslik, 18) != SQLITE_OK) return s;
    if (baslik[0] == 2 || baslik[1] == 2) return s;
    // The file itself: a restored copy has the same name but not the same inode.
    struct stat bilgi {};
    if (::stat(QFile::encodeName(yol_).constData(), &bilgi) != 0) return s;
    s.aygit = quint64(bilgi.st_dev);
    s.dugum = quint64(bilgi.st_ino);
    s.sayac = (quint32(baslik[6]) << 24) | (quint32(baslik[7]) << 16) | (quint32(baslik[8]) << 8) |
              quint32(baslik[9]);
    s.gecerli = true;
    return s;
}

void Baglanti::Close() {
    if (!db_) return;
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

void Baglanti::CreateDatabase(const QString& yol) {
    const QByteArray ad = QFile::encodeName(yol);
    int fd = ::open(ad.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        throw DbHatasi(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1 (%2)")
                           .arg(yol, QString::fromLocal8Bit(std::strerror(errno))));
    ::close(fd);
    // An empty file is an empty SQLite database; write its header now so that
    // the file is a database from the first moment on.
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(ad.constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "PRAGMA user_version = 0; VACUUM;", nullptr, nullptr, nullptr);
    QString hata = (rc != SQLITE_OK && db) ? sqliteHatasi(db) : QString();
    sqlite3_close(db);
    if (rc != SQLITE_OK) {
        QFile::remove(yol);
        throw DbHatasi(QStringLiteral("Veritabanı dosyası oluşturulamadı: %1 (%2)").arg(yol, hata),
                       rc);
    }
}

void Baglanti::Calistir(const QString& sql) {
    if (!db_) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    const QByteArray metin = sql.toUtf8();
    const char* kalan = metin.constData();
    // Statement by statement, so that each one that writes passes the write gate first.
    while (kalan && *kalan) {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, kalan, -1, &st, &kalan);
        if (rc != SQLITE_OK) {
            sqlite3_finalize(st);
            throw DbHatasi(sqliteHatasi(db_), sqlite3_extended_errcode(db_));
        }
        if (!st) continue;  // blanks or a comment
        if (!sqlite3_stmt_readonly(st)) {
            try {
                YazmadanOnce();
            } catch (...) {
                sqlite3_finalize(st);
                throw;
            }
        }
        while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE) {
            const int kod = sqlite3_extended_errcode(db_);
            QString hata = sqliteHatasi(db_);
            sqlite3_finalize(st);
            throw DbHatasi(hata, kod);
        }
        sqlite3_finalize(st);
    }
}

void Baglanti::Islemde(const std::function<void()>& is) {
    if (!db_) throw DbHatasi(QStringLiteral("Veritabanı bağlantısı açık değil."));
    if (sqlite3_get_autocommit(db_) == 0) {
        is();
        return;
    }
    Calistir(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        is();
        Calistir(QStringLiteral("COMMIT"));
    } catch (...) {
        Sessizce([&] { Calistir(QStringLiteral("ROLLBACK")); });
        throw;
    }
}

Durdurucu::Durdurucu(Baglanti& db, const std::atomic<bool>* iptal)
    : db_(db.handle()), iptal_(iptal) {
    if (db_ && iptal_) sqlite3_progress_handler(db_, 1000, &sor, this);
}

Durdurucu::~Durdurucu() {
    if (db_ && iptal_) sqlite3_progress_handler(db_, 0, nullptr, nullptr);
}

void Durdurucu::denetle() const {
    if (iptal_ && iptal_->load()) throw DbHatasi(QStringLiteral("Arama durduruldu."));
}

int Durdurucu::sor(void* d) {
    return static_cast<Durdurucu*>(d)->iptal_->load() ? 1 : 0;
}
