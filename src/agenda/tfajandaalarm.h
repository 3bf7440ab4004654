#pragma once

#include <QDialog>

#include "alarmdeposu.h"
#include "sorgu.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TarihAlani;

// The alarm window ("Dikkat ! ..."): the due appointment's description, and
// either dismissing the alarm or setting it again for a new day and time.
// It stays above every other window and takes the focus when it appears.
// It writes through a statement component of its own, since the check holds
// its rows open on the data module's one while the window is shown.
class TFAjandaalarm : public QDialog {
    Q_OBJECT

public:
    explicit TFAjandaalarm(QWidget* parent = nullptr);

    // Shows a due alarm: its description, the appointment's day and start,
    // and, when it fell due more than a minute ago, when that was. The new
    // alarm boxes are prefilled with the minute of the check.
    void Doldur(const GelenAlarm& alarm, const DuvarDakikasi& simdi);

    // Stores the description and the alarm of the row the window shows.
    // Returns false when the alarm hour or minute is not a whole number, or
    // when the file did not take it (the user is told; the window stays).
    bool AlarmKaydet();
    // Tidies the hour and minute boxes; false (with the message shown) when
    // one of them is not a whole number.
    bool UyariSaatiDuzenle();
    // Whether the last "Çıkış" stored what the window shows; a failed save
    // is told to the user and leaves the window open, as the user left it.
    bool Kaydedildi() const { return kaydedildi_; }

    QString ajid;
    GelenAlarm gosterilen;
    QLabel* LKacirilan;
    QLabel* LRandevu;
    QPlainTextEdit* EMesaj;
    // "Yeniden Uyar" with its boxes and snooze buttons; hidden for a
    // birthday reminder, which cannot be set again.
    QGroupBox* GrUyari;
    QCheckBox* EUyari;
    TarihAlani* EUyarigun;
    QLineEdit* EUyarisaat;
    QLineEdit* EUyaridak;
    QPushButton* BCikis;
    Sorgu Q_Temp;

protected:
    void showEvent(QShowEvent* olay) override;
    void keyPressEvent(QKeyEvent* olay) override;

private:
    void BCikisClick();
    // "5 dk" ... "1 saat": set the alarm again that far from now and close;
    // not stored, the window stays with that day and time in its boxes.
    void Ertele(int dakika);
    bool kaydedildi_ = false;
};
