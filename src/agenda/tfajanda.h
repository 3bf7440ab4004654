#pragma once

#include "modulpencere.h"
#include "sayfalimodel.h"
#include "sorgu.h"

class AramaCubugu;
class GunlukPlanGorunumu;
class PlanYoneticisi;
class QAction;
class QButtonGroup;
class QMenu;
class QPushButton;
class QTabWidget;
class QTableView;
class QToolButton;
class TarihAlani;
class TFAjandanew;

// The agenda window ("Ajanda ..."): the appointments as a day view of
// consecutive days ("Günlük") and as a list of every row ("Tüm Kayıtlar"),
// with adding, changing and deleting from either.
class TFAjanda : public ModulPencere {
    Q_OBJECT

public:
    explicit TFAjanda(QWidget* parent = nullptr);
    ~TFAjanda() override;

    // New appointment from the day view's cell selection, or from now.
    void AjandaEkle();
    // Changes the appointment of that key.
    void AjandaDuzelt(const QString& ajid);
    // Asks, then deletes the appointment of that key.
    void AjandaSil(const QString& ajid);
    // Shows the day view at the appointment's day and time with it selected
    // (the search across the modules opens its rows here); false when the
    // day holds no such appointment.
    bool RandevuyuGoster(const QString& ajid, const QDate& gun);
    // Stores the entry window's contents: kind 1 a new row, kind 2 the row of
    // that key; then shows the stored row in the day view.
    void AjandaKaydet(int tur, const QString& ajid, const TFAjandanew& pencere);

    // The schedule manager asks for a run of days it does not hold yet.
    void PlanManagerLoadBatch(const QString& plan, const QDate& ilk, const QDate& son);

    QTabWidget* Sayfalar;
    QWidget* SGunluk;
    QWidget* Stumadres;
    GunlukPlanGorunumu* GunlukPlan;
    PlanYoneticisi* PlanManager;
    SayfaliIzgara* DbKayitlar;
    SayfaliModel* Ds_Kayitlar;
    AramaCubugu* Arama;  // over "Tüm Kayıtlar"
    QLabel* LSayi;       // the count line under "Tüm Kayıtlar"
    TarihAlani* ETarih;
    QToolButton* sBitBtn1;
    QToolButton* BSonraki;
    QPushButton* BDogumGunleri;
    QPushButton* Bekle;
    QPushButton* BDuzelt;
    QPushButton* BSil;
    QPushButton* BCikis;
    QPushButton* BGridekle;
    QPushButton* BGridduzelt;
    QPushButton* BSil2;
    QPushButton* BCikis2;
    QMenu* PopMenu;
    QAction* Mspyenikayekle;
    QAction* Mspmevkaydegis;
    QAction* Mspmekaysil;
    Sorgu Q_Ajanda;

    // Ajid of the list's current row; empty when none.
    QString listedekiAjid() const;

protected:
    void showEvent(QShowEvent* olay) override;

private:
    void arayuzuKur();
    QWidget* gunlukSayfasi();
    QWidget* kayitlarSayfasi();
    void FormShow();
    void PlanHazirla();
    void TarihDegisti();
    void sBitBtn1Click();
    void BSonrakiClick();
    void gunAdimi(int gun);
    void SbSaatClick(int dakika);
    void BGunClick(int gun);
    void BekleClick();
    void Cifttiklama();
    void BDuzeltClick();
    void BSilClick();
    void BGridduzeltClick();
    void BSil2Click();
    void RandevuTasindi(const QString& ajid, const QDateTime& baslangic, const QDateTime& bitis);
    // Runs the list query again and stands on the row of that key, or on the
    // last row when no key is given. The list reads the whole table, so while
    // its tab is not in front this waits until the tab is shown.
    void listeyiYenile(const QString& ajid = QString());
    void listeyiOku(const QString& ajid);
    void SayfaDegisti();
    void satiriGunlugeAktar(const QString& ajid);

    // Repeating appointments (tfajanda_tekrar.cpp). The day view knows each
    // occurrence as "<Ajid>#<day>"; the list shows the series' row once.
    // Birthdays and special days as bands in the day view, and their list.
    void ozelGunleriGoster();
    void BDogumGunleriClick();
    void serileriYukle(const QDate& ilk, const QDate& son);
    // Shows the series of that key again over every day held; false when the
    // key has no series.
    bool seriyiGunlugeAktar(const QString& ajid);
    // The series' rule and alarm into the entry window of its row.
    void seriyiPenceredeGoster(const QString& ajid, TFAjandanew& pencere);
    // Stores (or, with no rule chosen, drops) the series of a saved row.
    void seriyiKaydet(const QString& ajid, const TFAjandanew& pencere);
    // Change, delete and drag of an occurrence, after the question "only this,
    // this and later, all". They return false when the identity is not an
    // occurrence, so the plain path goes on.
    bool tekrarDuzelt(const QString& kimlik);
    bool tekrarSil(const QString& kimlik);
    bool tekrarTasindi(const QString& kimlik, const QDateTime& baslangic, const QDateTime& bitis);

    bool acildi_ = false;
    bool listeBekliyor_ = false;
    QString listeHedefi_;  // the row the waiting list stands on; empty: the last
};
