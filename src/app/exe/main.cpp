// Kovimaro: a personal organiser that waits in the notification area.

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "komutsatiri.h"
#include "moduller.h"
#include "tekornek.h"
#include "udm.h"
#include "umainform.h"
#include "uygulama.h"

int main(int argc, char** argv) {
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

    TekOrnek tekOrnek(TekOrnek::VarsayilanAd());
    if (tekOrnek.BaskasiCalisiyor()) return 0;

    TDm dm(QCoreApplication::applicationDirPath());
    Dm = &dm;
    if (!dm.DataModuleCreate()) return 1;

    ModulleriKaydet();
    TFMainform anaPencere(dm);
    FMainform = &anaPencere;
    tekOrnek.Dinle();
    tekOrnek.IsleyiciKur([&](const QByteArray& is, auto yanitla) {
        KomutSatiri::DevralinanIs(dm.VeritabaniYolu(), is, std::move(yanitla), &anaPencere);
    });
    QObject::connect(&tekOrnek, &TekOrnek::gosterIstendi, &anaPencere, &TFMainform::ProgramiGoster);

    const int sonuc = Uygulama::exec();
    Dm = nullptr;
    return sonuc;
}
