/*
 * Loads the key definitions, the grid colours and font and the opening-message counter from the
 * params row into program-wide globals, and walks the MDI area's subwindows. ParametreleriOku
 * opens the connection if needed and reads each group of values inside its own Sessizce block, so
 * that a failure in one block does not end the others.
 */
#include "zafofonksiyon.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "baglanti.h"
#include "dbhatasi.h"
#include "paramssatiri.h"
#include "sorgu.h"
#include "zaman.h"

QString TusTanimlari;
int AcilisSayaci = 0;
IzgaraAyarlari Izgara;

void ParametreleriOku(Sorgu& q) {
    if (!q.baglanti().Connected()) q.baglanti().Open();
    ParamsSatiri p;
    Sessizce([&] { p = ParamsOku(q); });
    // The first failing read ends the reading; what was read stays.
    Sessizce([&] {
        TusTanimlari = p.metin(QStringLiteral("Tuslar")).left(75);
        Izgara.gridcol1 = p.sayi(QStringLiteral("Gridcol1"));
        Izgara.gridcol2 = p.sayi(QStringLiteral("Gridcol2"));
        Izgara.gridhbackcol = p.sayi(QStringLiteral("Gridhbackcol"));
        Izgara.gridhcol = p.sayi(QStringLiteral("Gridhcol"));
        Izgara.gridcol = p.sayi(QStringLiteral("Gridcol"));
        Izgara.gridfont = p.metin(QStringLiteral("Gridfont"));
        Izgara.gridfontsize = p.sayi(QStringLiteral("Gridfontsize"));
        AcilisSayaci = static_cast<int>(p.sayi(QStringLiteral("Acilismesaj")));
    });
    if (AcilisSayaci == 1) {
        const QDate kurulus = p.gun(QStringLiteral("kurtarih"));
        // A counter of 1 becomes -99 once the install date lies more than three days before today,
        // and 3 otherwise. For example, installed on the 1st and read on the 6th, the 3rd is later
        // than the 1st, so -99; read on the 4th, the 1st is not later, so 3.
        AcilisSayaci = Zaman::Bugun().addDays(-3) > kurulus ? -99 : 3;
    }
    // The value is cleared first, so a failed kolmod read leaves 0 rather than an earlier value.
    Izgara.kolmod = 0;
    Sessizce([&] { Izgara.kolmod = p.sayi(QStringLiteral("kolmod")); });
    if (AcilisSayaci == -99) {
        // -99 clears Acilismesaj in the file, so later starts no longer read 1.
        q.Close();
        q.setSql(QStringLiteral("Update params Set Acilismesaj=0"));
        q.Execute();
    }
}

bool FormAcikmi(QMdiArea* alan, const QString& ad) {
    const QList<QMdiSubWindow*> pencereler = alan->subWindowList();
    for (auto it = pencereler.crbegin(); it != pencereler.crend(); ++it) {
        QWidget* w = (*it)->widget();
        // Only the name is upper-cased, so ad matches only when it is given in upper case.
        if (w && w->objectName().toUpper() == ad) return true;
    }
    return false;
}

void FormlariKapat(QMdiArea* alan) {
    const QList<QMdiSubWindow*> pencereler = alan->subWindowList();
    for (auto it = pencereler.crbegin(); it != pencereler.crend(); ++it) {
        QMdiSubWindow* p = *it;
        p->close();
        // A window closes at once and frees itself; nothing is left behind to show
        // again when the main window comes back from the tray.
        if (p->widget()) delete p->widget();
        delete p;
    }
}
