/*
 * Dialog for a cash-book period report: two date fields choose the range, four labels show the
 * carried balances and totals, a chart view shows the daily balance, and buttons print the report
 * or save it as a PDF. Every date change rebuilds rapor_ through Hesapla. Printing and saving both
 * use that stored report, so they show the last range that was read without an error.
 */
#include "tfdonemraporu.h"

#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "alanlar.h"
#include "dbhatasi.h"
#include "dosyasecimi.h"
#include "kayitortak.h"
#include "mesaj.h"
#include "turkce.h"
#include "udm.h"

namespace {

// Amount label that starts at a zero amount, is right-aligned, and lets the user select its text
// with the mouse to copy it.
QLabel* degerEtiketi(const char* ad, QWidget* sahip) {
    auto* l = new QLabel(Turkce::Tutar(0), sahip);
    l->setObjectName(QLatin1String(ad));
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return l;
}

}  // namespace

TFDonemRaporu::TFDonemRaporu(const QDate& gun, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("FDonemRaporu"));
    setWindowTitle(QStringLiteral("Dönem Raporu ..."));
    EBaslangic = new TarihAlani(this);
    EBaslangic->setObjectName(QStringLiteral("EBaslangic"));
    EBitis = new TarihAlani(this);
    EBitis->setObjectName(QStringLiteral("EBitis"));
    EDevirBas = degerEtiketi("EDevirBas", this);
    EGiren = degerEtiketi("EGiren", this);
    ECikan = degerEtiketi("ECikan", this);
    EDevirSon = degerEtiketi("EDevirSon", this);
    Grafik = new QChartView(this);
    Grafik->setObjectName(QStringLiteral("Grafik"));
    Grafik->setRenderHint(QPainter::Antialiasing);
    Grafik->setMinimumSize(420, 220);
    BYazdir = KalinDugme("BYazdir", QStringLiteral("Yazdır"), this);
    BPdf = KalinDugme("BPdf", QStringLiteral("PDF olarak kaydet"), this);
    BCikis = KalinDugme("BCikis", QStringLiteral("Çıkış - Esc"), this);

    auto* alanlar = new QFormLayout;
    alanlar->addRow(QStringLiteral("&Başlangıç"), EBaslangic);
    alanlar->addRow(QStringLiteral("Bi&tiş"), EBitis);
    alanlar->addRow(QStringLiteral("Dönem Başı Devir"), EDevirBas);
    alanlar->addRow(QStringLiteral("Giren Toplamı"), EGiren);
    alanlar->addRow(QStringLiteral("Çıkan Toplamı"), ECikan);
    alanlar->addRow(QStringLiteral("Dönem Sonu Devir"), EDevirSon);
    auto* ust = new QHBoxLayout;
    ust->addLayout(alanlar);
    ust->addWidget(Grafik, 1);
    auto* alt = new QHBoxLayout;
    alt->addStretch();
    alt->addWidget(BYazdir);
    alt->addWidget(BPdf);
    alt->addWidget(BCikis);
    auto* ana = new QVBoxLayout(this);
    ana->addLayout(ust, 1);
    ana->addLayout(alt);

    connect(BYazdir, &QPushButton::clicked, this, &TFDonemRaporu::BYazdirClick);
    connect(BPdf, &QPushButton::clicked, this, &TFDonemRaporu::BPdfClick);
    connect(BCikis, &QPushButton::clicked, this, &QDialog::reject);

    // The range starts on the first of the given day's month and ends on that day. The dates are
    // set before the signals are connected, so only the explicit Hesapla call below computes the
    // first report.
    EBaslangic->setTarih(QDate(gun.year(), gun.month(), 1));
    EBitis->setTarih(gun);
    connect(EBaslangic, &TarihAlani::tarihDegisti, this, &TFDonemRaporu::Hesapla);
    connect(EBitis, &TarihAlani::tarihDegisti, this, &TFDonemRaporu::Hesapla);
    Hesapla();
}

void TFDonemRaporu::Hesapla() {
    const QDate bas = EBaslangic->tarih();
    const QDate son = EBitis->tarih();
    // When Dm is null or either date is invalid, the previous report and figures stay as they are.
    if (!Dm || !bas.isValid() || !son.isValid()) return;
    try {
        rapor_ = DonemRaporuHazirla(Dm->Q_Temp, bas, son);
    } catch (const DbHatasi& hata) {
        HataGoster(QStringLiteral("Rapor hazırlanamadı !..\n%1").arg(hata.kullaniciMetni()), 0);
        return;
    }
    EDevirBas->setText(Turkce::Tutar(rapor_.devirBas));
    EGiren->setText(Turkce::Tutar(rapor_.giren));
    ECikan->setText(Turkce::Tutar(rapor_.cikan));
    EDevirSon->setText(Turkce::Tutar(rapor_.devirSon()));
    // The view releases its old chart when it is given a new one, so the old chart is deleted here
    // after the swap, not before, while the view still points at it.
    QChart* eski = Grafik->chart();
    Grafik->setChart(BakiyeGrafigi(rapor_));
    delete eski;
    // A reversed range gives an empty report, so there is nothing to print or save.
    const bool bos = son < bas;
    BYazdir->setEnabled(!bos);
    BPdf->setEnabled(!bos);
}

void TFDonemRaporu::BYazdirClick() {
    QPrinter yazici(QPrinter::HighResolution);
    yazici.setDocName(windowTitle());
    QPrintDialog d(&yazici, this);
    // A cancelled print dialog prints nothing and shows no message.
    if (d.exec() != QDialog::Accepted) return;
    if (!DonemRaporuYaz(rapor_, yazici)) HataGoster(QStringLiteral("Rapor yazdırılamadı !.."), 0);
}

void TFDonemRaporu::BPdfClick() {
    // The suggested file is in the home folder, named after the report's first and last days.
    const QString oneri =
        QDir::home().filePath(QStringLiteral("Kasa %1 - %2.pdf")
                                  .arg(rapor_.bas.toString(QStringLiteral("dd.MM.yyyy")),
                                       rapor_.son.toString(QStringLiteral("dd.MM.yyyy"))));
    const QString dosya = DosyaSecimi::KaydedilecekDosya(
        this, QStringLiteral("PDF olarak kaydet"), oneri, QStringLiteral("PDF dosyası (*.pdf)"));
    // An empty name means the user cancelled the file choice.
    if (dosya.isEmpty()) return;
    if (!DonemRaporuPdf(rapor_, dosya))
        HataGoster(QStringLiteral("Dosya kaydedilemedi: %1 !..").arg(dosya), 0);
}
