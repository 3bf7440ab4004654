/*
 * Runs the global search dialog. Each change of the search text marks the results in flight as
 * stale, raises the running search's stop flag and restarts a 200 ms single-shot timer. When that
 * timer fires, baslat starts GenelArama::Ara on a worker thread with its own database connection,
 * unless a search is still running. When the worker finishes, goster either asks for a new run at
 * once (the text changed meanwhile) or fills the tree with bold module rows and result rows that
 * keep their index into sonuclar_. sec copies the chosen result and accepts the dialog; SonucuAc
 * then opens it in the matching module window.
 */
#include "tfgenelarama.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "aramacubugu.h"
#include "baglanti.h"
#include "dbhatasi.h"
#include "listepencere.h"
#include "tfajanda.h"
#include "tfkasahar.h"
#include "turkce.h"
#include "umainform.h"

using GenelArama::Modul;

TFGenelArama::TFGenelArama(const QString& dosya, QWidget* parent) : QDialog(parent), dosya_(dosya) {
    setObjectName(QStringLiteral("FGenelArama"));
    setWindowTitle(QStringLiteral("Ara ..."));
    resize(560, 420);
    Arama = new AramaCubugu(this);
    Sonuclar = new QTreeWidget(this);
    Sonuclar->setObjectName(QStringLiteral("Sonuclar"));
    Sonuclar->setColumnCount(2);
    Sonuclar->setHeaderLabels({QStringLiteral("Kayıt"), QStringLiteral("Ayrıntı")});
    Sonuclar->header()->resizeSection(0, 260);
    Sonuclar->setRootIsDecorated(false);
    Sonuclar->setUniformRowHeights(true);
    LDurum = new QLabel(this);
    LDurum->setObjectName(QStringLiteral("LDurum"));
    auto* ana = new QVBoxLayout(this);
    ana->addWidget(Arama);
    ana->addWidget(Sonuclar, 1);
    ana->addWidget(LDurum);

    // Debounce: typing several letters quickly starts only one search, 200 ms after the last
    // change.
    gecikme_.setSingleShot(true);
    gecikme_.setInterval(200);
    connect(&gecikme_, &QTimer::timeout, this, &TFGenelArama::baslat);
    // durdur only stops the worker early; its late result is still delivered, and goster throws it
    // away because bekleyen_ is set.
    connect(Arama, &AramaCubugu::degisti, this, [this] {
        bekleyen_ = true;
        durdur();
        gecikme_.start();
    });
    connect(&izleyici_, &QFutureWatcher<Cevap>::finished, this, &TFGenelArama::goster);
    connect(Sonuclar, &QTreeWidget::itemActivated, this, &TFGenelArama::sec);
    Arama->alan()->setFocus();
}

// The worker is stopped and then waited for, so it cannot finish into a watcher that has already
// been destroyed.
TFGenelArama::~TFGenelArama() {
    durdur();
    izleyici_.waitForFinished();
}

void TFGenelArama::durdur() {
    // iptal_ is null before the first search, so this does nothing then.
    if (iptal_) iptal_->store(true);
}

void TFGenelArama::baslat() {
    // One search at a time; a text typed meanwhile has stopped the one
    // running and is searched as soon as it has let go.
    if (izleyici_.isRunning()) return;
    // Cleared before the run starts, so any change after this point marks this run's results stale
    // again.
    bekleyen_ = false;
    const QString aranan = Arama->metin();
    const bool harfsiz = Arama->harfsiz();
    // Copies are captured instead of this, so the worker reads no member or widget while it runs.
    const QString dosya = dosya_;
    // A fresh flag for every run: the previous worker keeps its own raised flag and cannot stop
    // the new one.
    iptal_ = std::make_shared<std::atomic<bool>>(false);
    LDurum->setText(QStringLiteral("Aranıyor ..."));
    izleyici_.setFuture(QtConcurrent::run([dosya, aranan, harfsiz, iptal = iptal_] {
        Cevap c;
        try {
            Baglanti db;
            db.setDatabaseName(dosya);
            db.Open();
            c.sonuclar = GenelArama::Ara(db, aranan, harfsiz, 50, iptal.get());
        } catch (const DbHatasi& hata) {
            // A database error becomes the hata text, which goster shows in the status line
            // instead of results.
            c.hata = hata.mesaj();
        }
        return c;
    }));
}

void TFGenelArama::goster() {
    // Stale results are never shown; the timer at 0 re-runs baslat on the next event-loop turn,
    // when the watcher is no longer running.
    if (bekleyen_) {
        gecikme_.start(0);
        return;
    }
    Cevap c = izleyici_.result();
    sonuclar_ = std::move(c.sonuclar);
    Sonuclar->clear();
    QTreeWidgetItem* grup = nullptr;
    // A new group row starts whenever the module differs from the previous row's, so results for
    // one module must arrive next to each other; for example Fihrist, Fihrist, Notlar gives two
    // groups.
    Modul sonModul = Modul::Fihrist;
    QTreeWidgetItem* ilk = nullptr;
    for (size_t i = 0; i < sonuclar_.size(); ++i) {
        const GenelArama::Sonuc& s = sonuclar_[i];
        if (!grup || s.modul != sonModul) {
            grup = new QTreeWidgetItem(Sonuclar, {GenelArama::ModulAdi(s.modul)});
            QFont f = grup->font(0);
            f.setBold(true);
            grup->setFont(0, f);
            // Group rows are enabled but not selectable and carry no UserRole, so sec ignores
            // them.
            grup->setFlags(Qt::ItemIsEnabled);
            grup->setExpanded(true);
            sonModul = s.modul;
        }
        auto* oge = new QTreeWidgetItem(grup, {s.baslik, s.ayrinti});
        // The row keeps its index into sonuclar_, which sec reads back.
        oge->setData(0, Qt::UserRole, qulonglong(i));
        if (!ilk) ilk = oge;
    }
    Sonuclar->expandAll();
    if (ilk) Sonuclar->setCurrentItem(ilk);
    // An error message wins over the count, and an empty search text leaves the status line blank.
    if (!c.hata.isEmpty())
        LDurum->setText(QStringLiteral("Aranamadı: ") + c.hata);
    else if (Arama->metin().trimmed().isEmpty())
        LDurum->clear();
    else
        LDurum->setText(sonuclar_.empty()
                            ? QStringLiteral("Bulunamadı.")
                            : QStringLiteral("%1 kayıt").arg(Turkce::Sayi(sonuclar_.size(), 0)));
    emit Bulundu();
}

void TFGenelArama::sec(QTreeWidgetItem* oge) {
    // Null items and group rows (no index) are ignored, and so is any index that no longer fits
    // sonuclar_.
    if (!oge || !oge->data(0, Qt::UserRole).isValid()) return;
    const size_t i = size_t(oge->data(0, Qt::UserRole).toULongLong());
    if (i >= sonuclar_.size()) return;
    secilen_ = sonuclar_[i];
    accept();
}

void TFGenelArama::keyPressEvent(QKeyEvent* olay) {
    switch (olay->key()) {
        // Enter picks the current row instead of triggering the dialog's default button.
        case Qt::Key_Return:
        case Qt::Key_Enter:
            sec(Sonuclar->currentItem());
            return;
        case Qt::Key_Down:
        case Qt::Key_Up:
            // From the search field the arrows walk the results.
            if (Arama->alan()->hasFocus()) {
                Sonuclar->setFocus();
                // The same key event is passed to the tree, so the current row moves as if the
                // tree had focus.
                QCoreApplication::sendEvent(Sonuclar, olay);
                return;
            }
            break;
        default:
            break;
    }
    QDialog::keyPressEvent(olay);
}

void TFGenelArama::SonucuAc(TFMainform& ana, const GenelArama::Sonuc& s) {
    switch (s.modul) {
        case Modul::Fihrist:
        case Modul::Notlar: {
            const QString ad =
                s.modul == Modul::Fihrist ? QStringLiteral("FADRESLER") : QStringLiteral("FNOTLAR");
            // ModulAc returns null, or a widget of another type, when the module cannot be opened;
            // the cast then fails and nothing is done.
            if (auto* w = qobject_cast<ListePencere*>(ana.ModulAc(ad))) w->SiranoyaGit(s.sirano);
            break;
        }
        case Modul::Ajanda:
            if (auto* w = qobject_cast<TFAjanda*>(ana.ModulAc(QStringLiteral("FAJANDA"))))
                w->RandevuyuGoster(s.anahtar, s.tarih);
            break;
        case Modul::Kasa:
            if (auto* w = qobject_cast<TFKasahar*>(ana.ModulAc(QStringLiteral("FKASAHAR"))))
                w->HareketeGit(s.sirano, s.tarih);
            break;
    }
}
