// Kovimaro: a personal organiser that waits in the notification area.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "komutsatiri.h"
#include "masaustukasasi.h"
#include "moduller.h"
#include "tekornek.h"
#include "udm.h"
#include "umainform.h"
#include "uygulama.h"

int main(int argc, char** argv) {
    // Passwords go to the desktop's secret store where one answers.
    ParolaKasasi::Kur(std::make_unique<MasaustuKasasi>());
    QStringList argumanlar;
    for (int i = 1; i < argc; ++i) argumanlar.append(QString::fromLocal8Bit(argv[i]));
    const KomutSatiri::Istek istek = KomutSatiri::Ayristir(argumanlar);
    if (istek.tur != KomutSatiri::Istek::Yok) return KomutSatiri::Calistir(argc, argv, istek);
    if (!KomutSatiri::GrafikOturumVar()) {
        std::fputs(KomutSatiri::GrafikOturumYokMetni(), stderr);
        return 1;
    }

    Uygulama uygulama(argc, argv);
    Uygulama::KimlikKur();

    // Taken before anything else starts: of two copies started at once, one stays.
    TekOrnek tekOrnek;
    if (!tekOrnek.Al()) return 0;

    // The data file lives in the user's data folder, or beside the program
    // in portable use; the settings and skins follow it.
    const std::unique_ptr<TDm> veri = ProgramVerisiniAc();
    if (!veri) return 1;
    TDm& dm = *veri;

    ModulleriKaydet();
    TFMainform anaPencere(dm);
    FMainform = &anaPencere;
    tekOrnek.IsleyiciKur([&](const QByteArray& is, auto yanitla) {
        KomutSatiri::DevralinanIs(dm.VeritabaniYolu(), is, std::move(yanitla), &anaPencere);
    });
    QObject::connect(&tekOrnek, &TekOrnek::gosterIstendi, &anaPencere, &TFMainform::ProgramiGoster);

    // A check that found the file damaged during start-up has told the user;
    // the program ends without going on.
    return dm.bozuk() ? 1 : Uygulama::exec();
}
