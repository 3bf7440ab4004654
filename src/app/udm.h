#pragma once

#include <QString>
#include <functional>
#include <memory>

#include "baglanti.h"
#include "butunluk.h"
#include "sorgu.h"

class QObject;

// The data module: it owns the connection to the program's own file (DB_Zafo)
// and the general statement component (Q_Temp) that most windows use. Module
// windows make statement components of their own on the same connection.
class TDm {
public:
    // klasor: the folder of the data file (VeriYeri::Sec chooses it at start).
    explicit TDm(QString klasor);
    ~TDm();

    // Creates the file when it is missing, opens it and upgrades an older one.
    // Returns false when the program must end (the user has been told why).
    // The whole-file check of an existing file goes on after it returns;
    // every write waits for it (see ButunlukDenetimi).
    bool DataModuleCreate();

    QString VeritabaniYolu() const;

    // The whole-file check of this run; null when the file was made in this run.
    const ButunlukDenetimi* denetim() const { return denetim_.get(); }
    // True once the check found the file damaged: the program is ending.
    bool bozuk() const { return bozuk_; }

    // What ends the program when the check finds the file damaged after
    // start-up (tests replace it).
    std::function<void()> ProgramiBitir;

    Baglanti DB_Zafo;
    Sorgu Q_Temp{DB_Zafo};

private:
    void denetimiBaslat();
    void bozukDosya();

    QString klasor_;
    bool bozuk_ = false;
    std::unique_ptr<QObject> baglam_;  // receives the check's result on this thread
    std::shared_ptr<ButunlukDenetimi> denetim_;
};

// The single data module of the run; null before start-up made it and once it is gone.
extern TDm* Dm;

// A run's start-up, with a window or from the command line: fixes the run's
// data folder (beside the program in portable use, else the user's; see
// VeriYeri), makes the data module, makes it the run's Dm and opens the file.
// Null when the program must end (the user has been told why).
std::unique_ptr<TDm> ProgramVerisiniAc();
