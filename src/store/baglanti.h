#pragma once

#include <QString>
#include <QtGlobal>
#include <atomic>
#include <functional>

struct sqlite3;

// The connection to the program's own database file (DB_Zafo). The file is a
// plain SQLite 3 database; the connection adds the Turkish collation that the
// program's ORDER BY clauses name.
class Baglanti {
public:
    Baglanti() = default;
    ~Baglanti();
    Baglanti(const Baglanti&) = delete;
    Baglanti& operator=(const Baglanti&) = delete;

    void setDatabaseName(const QString& yol) { yol_ = yol; }
    const QString& databaseName() const { return yol_; }

    bool Connected() const { return db_ != nullptr; }
    // Opens the existing file; raises DbHatasi when it is missing or not a database.
    void Open();
    void Close();
    // The open on demand of every database step: opens the file when it is
    // closed; a failure leaves it closed (the step that follows then fails on
    // the closed connection, or the caller skips its work). Returns Connected().
    bool AcmayaCalis();

    // Creates a new, empty database file readable by its owner only; raises
    // DbHatasi when the file exists already or cannot be written.
    static void CreateDatabase(const QString& yol);

    // Runs statements that take no parameters (pragmas, transactions).
    void Calistir(const QString& sql);

    // Runs is inside a transaction: one of its own (BEGIN IMMEDIATE, committed
    // at the end, rolled back when is raises) or, when one is open already,
    // the caller's, which then commits or rolls back all of it.
    void Islemde(const std::function<void()>& is);

    // True when the open file cannot be written: the file or its folder is
    // read-only (SQLite then opens it for reading without a word).
    bool SaltOkunur() const { return saltOkunur_; }

    // Runs before every statement that writes; it raises DbHatasi when no
    // write may happen now (the data file's check at start has not passed).
    void setYazmaKapisi(std::function<void()> kapi) { yazmaKapisi_ = std::move(kapi); }
    void YazmadanOnce() const {
        if (yazmaKapisi_) yazmaKapisi_();
    }

    sqlite3* handle() const { return db_; }

    // A version that changes whenever the file's contents change: at every
    // commit, by this program or another (the sqlite3 shell), and when the
    // file is replaced (a restore). What is read once and kept beside the
    // file is read again when this differs. It survives closing and opening
    // the connection, which the resident program does between its checks.
    // Not valid (equal to none, so nothing is kept) while the file is closed
    // or kept in WAL mode, where commits do not change the file's header.
    struct Surum {
        bool gecerli = false;
        quint64 aygit = 0;
        quint64 dugum = 0;
        quint32 sayac = 0;
        bool operator==(const Surum& o) const {
            return gecerli && o.gecerli && aygit == o.aygit && dugum == o.dugum && sayac == o.sayac;
        }
    };
    Surum IcerikSurumu() const;

private:
    QString yol_;
    sqlite3* db_ = nullptr;
    bool saltOkunur_ = false;
    std::function<void()> yazmaKapisi_;
};

// While it lives, a statement on the connection stops where it is
// (SQLITE_INTERRUPT, raised as DbHatasi) once the flag turns true: the engine
// asks every thousand steps, so a pass over a whole table is given up at once.
// A connection used on one thread only; no flag, no stop.
class Durdurucu {
public:
    Durdurucu(Baglanti& db, const std::atomic<bool>* iptal);
    ~Durdurucu();
    Durdurucu(const Durdurucu&) = delete;
    Durdurucu& operator=(const Durdurucu&) = delete;

    // Between statements: work given up does not start the next one (raises DbHatasi).
    void denetle() const;

private:
    static int sor(void* d);
    sqlite3* db_;
    const std::atomic<bool>* iptal_;
};
