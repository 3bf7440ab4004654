#pragma once

#include <QDialog>

class QDate;
class QListWidget;

// "Yaklaşan Doğum Günleri ...": the birthdays and special days of the
// address book from today to 30 days on, read when the window opens.
class TFDogumGunleri : public QDialog {
    Q_OBJECT

public:
    explicit TFDogumGunleri(const QDate& bugun, QWidget* parent = nullptr);
    static constexpr int kGun = 30;
    QListWidget* LDogumGunleri;
};
