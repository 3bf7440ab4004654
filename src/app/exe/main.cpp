// Kovimaro: a personal organiser that waits in the notification area.

#include <QCoreApplication>
#include <cstdio>

#include "komutsatiri.h"
#include "moduller.h"
#include "tekornek.h"
#include "udm.h"
#include "umainform.h"
#include "uygulama.h"

int main(int argc, char** argv) {
    // An option (kovimaro --yedekle ...) does its work without a window and ends.
    if (const auto kod = KomutSatiri::Calistir(argc, argv)) return *kod;
    if (!KomutSatiri::GrafikOturumVar()) {
        std::fputs(KomutSatiri::GrafikOturumYokMetni(), stderr);
        return 1;
    }

    Uygulama uygulama(argc, argv);
    Uygulama::KimlikKur();

    TekOrnek tekOrnek(TekOrnek::VarsayilanAd());
    if (tekOrnek.BaskasiCalisiyor()) return 0;

    TDm dm(QCoreApplication::applicationDirPath());
    Dm = &dm;
    if (!dm.DataModuleCreate()) return 1;

    ModulleriKaydet();
    TFMainform anaPencere(dm);
    FMainform = &anaPencere;
    tekOrnek.Dinle();
    QObject::connect(&tekOrnek, &TekOrnek::gosterIstendi, &anaPencere, &TFMainform::ProgramiGoster);
    QObject::connect(&tekOrnek, &TekOrnek::komutGeldi, &anaPencere,
                     [&dm](const QString& komut, const QString& arguman, QLocalSocket* yanit) {
                         if (komut == QLatin1String("yedekle"))
                             KomutSatiri::YedekleIstendi(dm, arguman, yanit);
                     });

    const int sonuc = Uygulama::exec();
    Dm = nullptr;
    return sonuc;
}
