/*
 * Lists missed alarms in a table and lets the user dismiss them one by one, dismiss them all at
 * once, or set one again through the alarm window. The table model holds its own list of alarms. A
 * row is removed only after the write for it succeeded, so a row whose write failed stays listed.
 * Writes go through a statement component opened on DB_Zafo. Whenever the last row goes, the
 * window closes as accepted; Çıkış or Esc close it as rejected, and the remaining rows are not
 * written.
 */
#include "tfkacirilanalarmlar.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

#include "dbhatasi.h"
#include "kenar.h"
#include "mesaj.h"
#include "sorgumodeli.h"
#include "tfajandaalarm.h"
#include "udm.h"

KacirilanModeli::KacirilanModeli(std::vector<GelenAlarm> alarmlar, QObject* parent)
    : QAbstractTableModel(parent), alarmlar_(std::move(alarmlar)) {}

int KacirilanModeli::rowCount(const QModelIndex& ust) const {
    // A flat table: only the invisible root has rows, one per alarm.
    return ust.isValid() ? 0 : static_cast<int>(alarmlar_.size());
}

int KacirilanModeli::columnCount(const QModelIndex& ust) const {
    return ust.isValid() ? 0 : 3;
}

QVariant KacirilanModeli::data(const QModelIndex& indeks, int rol) const {
    if (!indeks.isValid() || rol != Qt::DisplayRole) return {};
    const GelenAlarm& a = alarm(indeks.row());
    // Column 0 is when the alarm fell due, column 1 is the appointment's start, and column 2 (or
    // any other) is the description.
    switch (indeks.column()) {
        case 0:
            return a.alarm.Gorunen();
        case 1:
            return a.Baslangic();
        default:
            return a.aciklama;
    }
}

QVariant KacirilanModeli::headerData(int bolum, Qt::Orientation yon, int rol) const {
    if (yon != Qt::Horizontal || rol != Qt::DisplayRole) return {};
    switch (bolum) {
        case 0:
            return QStringLiteral("Alarm");
        case 1:
            return QStringLiteral("Randevu");
        default:
            return QStringLiteral("Açıklama");
    }
}

void KacirilanModeli::cikar(int satir) {
    // Views are told before and after the erase, so they drop that row and its selection. The row
    // must exist; the callers make sure of this through secili() or kalan().
    beginRemoveRows(QModelIndex(), satir, satir);
    alarmlar_.erase(alarmlar_.begin() + satir);
    endRemoveRows();
}

TFKacirilanAlarmlar::TFKacirilanAlarmlar(std::vector<GelenAlarm> alarmlar,
                                         const DuvarDakikasi& simdi, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      model_(new KacirilanModeli(std::move(alarmlar), this)),
      simdi_(simdi),
      Q_Temp(Dm->DB_Zafo) {
    setObjectName(QStringLiteral("FKacirilanAlarmlar"));
    setWindowTitle(QStringLiteral("Kaçırılan Alarmlar"));

    auto* etiket = new QLabel(
        QStringLiteral("Program kapalıyken ya da bilgisayar uykudayken gelen alarmlar:"), this);
    DbAlarmlar = new QTableView(this);
    DbAlarmlar->setObjectName(QStringLiteral("DbAlarmlar"));
    DbAlarmlar->setModel(model_);
    IzgaraKur(DbAlarmlar);
    DbAlarmlar->verticalHeader()->hide();
    DbAlarmlar->horizontalHeader()->setStretchLastSection(true);
    DbAlarmlar->setColumnWidth(0, 120);
    DbAlarmlar->setColumnWidth(1, 120);
    etiket->setBuddy(DbAlarmlar);
    // Starts on the first row, so the buttons act at once without a click.
    if (model_->rowCount() > 0) DbAlarmlar->selectRow(0);

    auto dugme = [this](const char* ad, const QString& yazi) {
        auto* b = new QPushButton(yazi, this);
        b->setObjectName(QLatin1String(ad));
        // No button becomes the default, so pressing Enter in the table does not dismiss an alarm
        // by itself.
        b->setAutoDefault(false);
        return b;
    };
    BKapat = dugme("BKapat", QStringLiteral("Alarmı Kapat"));
    BYenidenUyar = dugme("BYenidenUyar", QStringLiteral("Yeniden Uyar ..."));
    BTumunuKapat = dugme("BTumunuKapat", QStringLiteral("Tümünü Kapat"));
    BCikis = dugme("BCikis", QStringLiteral("Çıkış - Esc"));
    auto* dugmeler = new QHBoxLayout;
    dugmeler->addWidget(BKapat);
    dugmeler->addWidget(BYenidenUyar);
    dugmeler->addWidget(BTumunuKapat);
    dugmeler->addStretch();
    dugmeler->addWidget(BCikis);

    auto* ana = new QVBoxLayout(this);
    ana->addWidget(etiket);
    ana->addWidget(DbAlarmlar, 1);
    ana->addLayout(dugmeler);
    resize(560, 360);

    connect(BKapat, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFKacirilanAlarmlar::BKapatClick));
    connect(BYenidenUyar, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFKacirilanAlarmlar::BYenidenUyarClick));
    connect(BTumunuKapat, &QPushButton::clicked, this,
            Kenar::Sar(this, &TFKacirilanAlarmlar::BTumunuKapatClick));
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);
    connect(DbAlarmlar, &QTableView::doubleClicked, this,
            Kenar::Sar(this, &TFKacirilanAlarmlar::BYenidenUyarClick));
}

int TFKacirilanAlarmlar::secili() const {
    const QModelIndex i = DbAlarmlar->currentIndex();
    // Gives -1 when no row is current, so the buttons then do nothing.
    return i.isValid() ? i.row() : -1;
}

void TFKacirilanAlarmlar::kapat(int satir) {
    const GelenAlarm& a = model_->alarm(satir);
    // A failed write leaves the row in place after telling the user, so it can be tried again.
    if (!Sessizce([&] { AlarmDeposu::Sonuclandir(Q_Temp, a, a.aciklama, {}); })) {
        DuzMesaj(QStringLiteral("Kayıt yapılırken bir hata oluştu !.."));
        return;
    }
    model_->cikar(satir);
}

void TFKacirilanAlarmlar::BKapatClick() {
    const int satir = secili();
    if (satir < 0) return;
    kapat(satir);
    // Closes as accepted once the last row is gone.
    if (kalan() == 0) accept();
}

void TFKacirilanAlarmlar::BYenidenUyarClick() {
    const int satir = secili();
    if (satir < 0) return;
    // The alarm window of that appointment, with its boxes and "Yeniden Uyar".
    TFAjandaalarm pencere(this);
    // The alarm window gets the minute of the check, so its new alarm boxes start from that time.
    pencere.Doldur(model_->alarm(satir), simdi_);
    // Not stored (the user was told): it stays in the list, where it can be
    // set again or dismissed once the file takes changes again.
    if (pencere.exec() == -1 && pencere.Kaydedildi()) model_->cikar(satir);
    // Checked after either outcome, so a list left empty closes the window.
    if (kalan() == 0) accept();
}

void TFKacirilanAlarmlar::BTumunuKapatClick() {
    // Always closes row 0, since each success shifts the next alarm up into it.
    while (kalan() > 0) {
        const int once = kalan();
        kapat(0);
        if (kalan() == once) return;  // could not be written; the user was told
    }
    // Reached only when every row was written.
    accept();
}
