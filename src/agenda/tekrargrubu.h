#pragma once

#include <QGroupBox>

#include "tekrar.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QSpinBox;
class TarihAlani;

// The "Tekrar" group of the appointment entry window: none, daily, weekly on
// chosen weekdays, monthly on the day or on the n-th weekday, yearly; every
// N; without end, until a day or N times. The sentence under it says what is
// chosen. It only edits a TekrarKurali; the window stores it.
class TekrarGrubu : public QGroupBox {
    Q_OBJECT

public:
    explicit TekrarGrubu(QWidget* parent = nullptr);

    TekrarKurali kural() const;
    void setKural(const TekrarKurali& kural);
    // The appointment's first day: the defaults and the monthly choices follow it.
    void setBaslangic(const QDate& gun);
    // What the window checks before it stores: the empty text when the rule
    // can be stored, else the message for the user.
    QString denetle() const;

    QComboBox* ETekrar;
    QSpinBox* ETekrarAralik;
    QLabel* LTekrarBirim;
    QCheckBox* ETekrarGun[7];
    QComboBox* ETekrarAyTuru;
    QComboBox* ETekrarBitis;
    TarihAlani* ETekrarSon;
    QSpinBox* ETekrarAdet;
    QLabel* ETekrarCumle;

private:
    void turDegisti();
    void yenile();
    QDate baslangic_;
    bool kuruluyor_ = false;
};
