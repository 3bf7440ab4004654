#pragma once

#include <QDialog>
#include <QPointer>

#include "aktarimsonucu.h"
#include "esitleme.h"

class Esitleyici;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Eşitleme ...": the CalDAV/CardDAV server, its user and password, the
// calendar and address book to sync with (found by "Bağlantıyı Dene"), how
// often, "Şimdi Eşitle" and the last result. A modal dialog that writes the
// settings on "Kaydet" and before "Şimdi Eşitle".
class TFEsitleme : public QDialog {
    Q_OBJECT

public:
    // The sync runs on the main window's Esitleyici when the parent has one.
    TFEsitleme(QWidget* parent = nullptr);
    ~TFEsitleme() override;

    void AyarlariGoster();
    void BBaglantiDeneClick();
    void BSimdiEsitleClick();
    void BKaydetClick();

    // The values as the controls hold them.
    Esitleme::Ayarlar degerler() const;

private:
    bool kaydet();
    void sonucuGoster(const QString& metin);
    void koleksiyonlariDoldur(QComboBox* kutu, const QList<QPair<QString, QString>>& bulunan);
    QString veritabaniYolu() const;

    QLineEdit* ESunucu;
    QLineEdit* EKullanici;
    QLineEdit* EParola;
    QLabel* LParolaUyarisi;
    QPushButton* BBaglantiDene;
    QLabel* LBaglanti;
    QComboBox* ETakvim;
    QComboBox* ERehber;
    QSpinBox* EDakika;
    QLabel* LSonuc;
    QPushButton* BSimdiEsitle;
    QPushButton* BKaydet;
    QPushButton* BCikis;
    QPointer<Esitleyici> esitleyici_;
};
