#pragma once

#include <QString>
#include <stdexcept>

// A failing database step raises this; each handler decides at its edge
// whether to ignore it, show it, or let it reach the application's error display.
//
// mesaj is the engine's own text (SQLite speaks English) or a sentence of ours;
// kod is SQLite's result code when the engine failed, 0 otherwise.
class DbHatasi : public std::runtime_error {
public:
    explicit DbHatasi(const QString& mesaj, int kod = 0)
        : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj), kod_(kod) {}
    const QString& mesaj() const { return mesaj_; }
    int kod() const { return kod_; }

    // What the user reads: the Turkish sentence for the engine's result code
    // (what happened, what to do), or the message itself when no sentence
    // fits (our own messages are Turkish already).
    QString kullaniciMetni() const;
    // The engine's text for the "details" part; empty when the message is
    // the sentence itself.
    QString ayrinti() const;

private:
    QString mesaj_;
    int kod_ = 0;
};

// The Turkish sentence for a SQLite result code (extended codes too): what
// happened to the data file and what the user can do about it. Empty for a
// code no user meets (a fault in a statement of ours).
QString VeritabaniHataCumlesi(int sqliteKodu);

// Runs a step whose failure is meant to have no effect: the statement simply
// did not happen. Returns false when it failed.
template <typename F>
bool Sessizce(F&& adim) {
    try {
        adim();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}
