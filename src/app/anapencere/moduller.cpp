/*
 * Fills the main window's registries. Moduller maps a name to a factory that creates a new module
 * window, and Diyaloglar maps a name to a function that runs a dialog modally. Two hooks are also
 * set: AlarmKontrolu, which calls AlarmKontrol, and BostaIsler, which runs the automatic backup
 * check. The dialog entries all come from the diyalog template, except the search, which needs the
 * main window.
 */
#include "moduller.h"

#include "alarm.h"
#include "tfadresler.h"
#include "tfajanda.h"
#include "tfcarikartlar.h"
#include "tfgenelarama.h"
#include "tfesitleme.h"
#include "tfhakkinda.h"
#include "tfkasahar.h"
#include "tfnotlar.h"
#include "tfparametreler.h"
#include "tftanimyedek.h"
#include "tftemalar.h"
#include "tfyedekle.h"
#include "udm.h"
#include "umainform.h"
#include "yedekisleri.h"

namespace {

// A settings dialog: created, shown modally and freed by the main window.
template <typename Diyalog>
void diyalog(const char* ad) {
    // The dialog lives on the stack, so it is destroyed as soon as exec returns.
    TFMainform::Diyaloglar().insert(QLatin1String(ad), [](QWidget* sahip) {
        Diyalog d(sahip);
        d.exec();
    });
}

}  // namespace

void ModulleriKaydet() {
    TFMainform::Moduller().insert(QStringLiteral("FAJANDA"), [] { return new TFAjanda; });
    TFMainform::AlarmKontrolu() = [] { return AlarmKontrol(); };
    TFMainform::Moduller().insert(QStringLiteral("FADRESLER"), [] { return new TFAdresler; });
    TFMainform::Moduller().insert(QStringLiteral("FNOTLAR"), [] { return new TFNotlar; });
    TFMainform::Moduller().insert(QStringLiteral("FKASAHAR"), [] { return new TFKasahar; });
    TFMainform::Moduller().insert(QStringLiteral("FYEDEKLE"), [] { return new TFYedekle; });
    TFMainform::BostaIsler() = [] {
        // The backup check runs only while Dm exists, since it reads Dm's database connection.
        if (Dm) YedekIsleri::OtomatikKontrol(Dm->DB_Zafo);
    };
    diyalog<TFTemalar>("TFTemalar");
    diyalog<TFTanimyedek>("TFTanimyedek");
    diyalog<TFHakkinda>("TFHakkinda");
    TFMainform::Moduller().insert(QStringLiteral("FCARIKARTLAR"), [] { return new TFCarikartlar; });
    diyalog<TFParametreler>("TFParametreler");
    // The search across the modules opens the row chosen once it has closed.
    TFMainform::Diyaloglar().insert(QStringLiteral("TFGenelArama"), [](QWidget* sahip) {
        // Nothing opens unless the owner is the main window and Dm exists. d is still alive after
        // exec, so the chosen row can be read from it and opened on the main window.
        auto* ana = qobject_cast<TFMainform*>(sahip);
        if (!ana || !Dm) return;
        TFGenelArama d(Dm->DB_Zafo.databaseName(), sahip);
        if (d.exec() == QDialog::Accepted) TFGenelArama::SonucuAc(*ana, d.secilen());
    });
    diyalog<TFEsitleme>("TFEsitleme");
}
