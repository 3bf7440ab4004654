/*
 * Routes the file and folder dialogs through one process-wide state that tests can switch on.
 * While it is on, each question counts itself, records its starting folder and takes the next
 * queued answer instead of opening a QFileDialog; an empty queue gives an empty text, the same as
 * a cancel. Test::Temizle resets the queue, the count and the folder but keeps the switch.
 */
#include "dosyasecimi.h"

#include <QFileDialog>
#include <QStringList>

namespace DosyaSecimi {

namespace {
struct Durum {
    bool etkin = false;
    QStringList cevaplar;
    QString sonKlasor;
    int sorular = 0;
};
Durum& durum() {
    // Created on first use and shared by every call in the process.
    static Durum d;
    return d;
}

// Records the question; true with the answer when a test answers it.
bool testCevabi(const QString& klasor, QString* cevap) {
    Durum& d = durum();
    if (!d.etkin) return false;
    ++d.sorular;
    d.sonKlasor = klasor;
    *cevap = d.cevaplar.isEmpty() ? QString() : d.cevaplar.takeFirst();
    return true;
}

}  // namespace

QString AcilacakDosya(QWidget* sahip, const QString& baslik, const QString& klasor) {
    QString cevap;
    if (testCevabi(klasor, &cevap)) return cevap;
    // Every file is offered: a company file's extension, for one, varies
    // between versions of the accounting program.
    return QFileDialog::getOpenFileName(sahip, baslik, klasor, QStringLiteral("Tüm dosyalar (*)"));
}

QString KaydedilecekDosya(QWidget* sahip, const QString& baslik, const QString& klasor,
                          const QString& suzgecler, QString* secilenSuzgec) {
    QString cevap;
    if (testCevabi(klasor, &cevap)) return cevap;
    return QFileDialog::getSaveFileName(sahip, baslik, klasor, suzgecler, secilenSuzgec);
}

QString Klasor(QWidget* sahip, const QString& baslik, const QString& klasor) {
    QString cevap;
    if (testCevabi(klasor, &cevap)) return cevap;
    return QFileDialog::getExistingDirectory(sahip, baslik, klasor);
}

namespace Test {
void Etkinlestir(bool acik) {
    durum().etkin = acik;
}
void CevapEkle(const QString& dosya) {
    durum().cevaplar.append(dosya);
}
QString SonKlasor() {
    return durum().sonKlasor;
}
int SoruSayisi() {
    return durum().sorular;
}
void Temizle() {
    const bool etkin = durum().etkin;
    // Keeping etkin means a reset between tests never lets real dialogs open.
    durum() = Durum();
    durum().etkin = etkin;
}
}  // namespace Test

}  // namespace DosyaSecimi
