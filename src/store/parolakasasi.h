#pragma once

#include <QString>
#include <memory>
#include <optional>

// Passwords the program keeps: in the desktop's secret store where one
// answers, otherwise in the program's own file (readable by anyone who can
// read the file, which the windows say).
//
// One rule covers every password: a save that the secret store took leaves
// the file's column empty, and a save the store did not take writes the
// column. So a non-empty column is always the newest password, and the secret
// store is asked only when the column is empty; a store that comes back after
// a save went to the file cannot hand back an older password.
namespace ParolaKasasi {

// The secret store as the rules above need it. The program installs the
// desktop's (QtKeychain) at start; without one, every password stays in the
// file. Tests install one of their own.
class Kasa {
public:
    virtual ~Kasa() = default;
    // Whether a store answers at all.
    virtual bool Var() = 0;
    // nullopt: no store answered or it holds nothing under the name.
    virtual std::optional<QString> Oku(const QString& ad) = 0;
    // false: the store did not take it.
    virtual bool Yaz(const QString& ad, const QString& parola) = 0;
    virtual bool Sil(const QString& ad) = 0;
};

// Installs the store in use (nullptr: none); returns the one it replaces.
std::unique_ptr<Kasa> Kur(std::unique_ptr<Kasa> kasa);
Kasa* Etkin();

// Whether passwords saved now go to a secret store.
bool KasaVar();

// The password under the name: the file's column when it holds one, else the
// secret store's.
QString Oku(const QString& ad, const QString& dosyadaki);

// Saves the password. True: the secret store took it (or it was empty and
// the store forgot it) and the caller writes an empty column; false: the
// caller writes the password into the column.
[[nodiscard]] bool Yaz(const QString& ad, const QString& parola);

// What the windows say next to a password field when no secret store answers.
inline const QString kDosyadaUyarisi = QStringLiteral(
    "Masaüstünde parola kasası bulunamadı: parola Kovimaro'nun kendi "
    "dosyasında açık olarak saklanır !..");

// The names the program's passwords are kept under.
inline const QString kEsitleme = QStringLiteral("esitleme");
inline const QString kTicari = QStringLiteral("ticpass");

}  // namespace ParolaKasasi
