// The program's one window: its controls, the events that reach the calculation and the
// drawings, the flags that decide what each repaint shows, and the language switch.
#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>

#include "napisy.h"
#include "obliczenia.h"
#include "okno_danych.h"
#include "zapis_rysunku.h"

class QComboBox;
class QFileDialog;
class QGroupBox;
class QPushButton;
class QRadioButton;
class QFrame;

namespace roz {

class TExcept;
class TMenuObrazka;
class TObrazek;

// An edit box with its label just above it.
class TLabeledEdit : public QLineEdit {
  public:
    TLabeledEdit(QWidget* rodzic, const char* nazwa, const QString& etykieta, const QString& tekst);
    void ustaw(int x, int y);  // the edit's top-left corner; the label follows
    QLabel* EditLabel;
};

class Tfrm_rozuvoduz : public QWidget, public OknoDanych {
    Q_OBJECT
  public:
    explicit Tfrm_rozuvoduz(TExcept& obsluga, QWidget* rodzic = nullptr);
    ~Tfrm_rozuvoduz() override;

    // What the calculation and the drawings read of the window.
    std::string tekst(Pole pole) const override;
    bool model_wybrany(int model) const override;
    void wlacz_kropke() override;
    void odswiez() override;

    StanObliczen& stan() { return *stan_; }
    bool pokaz_logo = true;
    TOznacz_Jezyk wybrany_jezyk = pl;

    // Controls, under the names the handlers use.
    QWidget *pnl_Dane_, *pnl_Przekroj_, *pnl_Wykres_;
    QFrame *pnl_LogoVorel_, *pnl_Polski_, *pnl_English_;
    TObrazek *img_Przekroj_, *img_Wykres_, *img_LogoVorel_, *img_Polski_, *img_English_;
    QLabel* lbl_Wersja_;
    QGroupBox* gpb_Metoda_;
    QRadioButton *rdb_Met1_, *rdb_Met2_, *rdb_Met3_;
    TLabeledEdit *lbe_Fck_, *lbe_Sze_, *lbe_GammaC_, *lbe_Wys_, *lbe_Fyd_, *lbe_Es_;
    TLabeledEdit *lbe_Ha1_, *lbe_Ha2_, *lbe_Ha3_, *lbe_Ha4_, *lbe_Ha5_;
    TLabeledEdit *lbe_PA1_, *lbe_PA2_, *lbe_PA3_, *lbe_PA4_, *lbe_PA5_;
    TLabeledEdit *lbe_Sil_, *lbe_Mom_, *lbe_skN_, *lbe_skM_;
    QPushButton *btn_Oblicz_, *btn_Przekr_, *btn_Kropa_, *btn_ZapiszMN_, *btn_Wydruk_, *btn_Koniec_;
    // The save dialog, made at the first save; its encoding list is shown and not used.
    QFileDialog* sfd_ZapiszMN();
    // How the save dialog is run: modally, true when the user chose a file. Tests stand in for
    // the modal loop and drive the same dialog.
    using WyborPliku = std::function<bool(QFileDialog& dialog)>;
    static WyborPliku& wybor_pliku();
    // The context menus of the drawing boxes: copy and save the picture; more entries are added
    // with dodaj().
    TMenuObrazka *pmn_Wykres_ = nullptr, *pmn_Przekroj_ = nullptr;

    // Handlers.
    void FormCreate();
    void FormActivate();
    void FormPaint();
    void FormResize();
    void lbe_Change();
    void lbe_skNM_KeyDown();
    void btn_Oblicz_Click();
    void btn_Przekr_Click();
    void btn_Kropa_Click();
    void btn_Koniec_Click();
    void btn_ZapiszMN_Click();
    void btn_Wydruk_Click();
    void img_LogoVorel_Click();
    void img_Polski_Click();
    void img_English_Click();

  protected:
    bool event(QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    void utworz_panel_danych();
    void utworz_obrazki();
    void ustaw_kolejnosc_fokusu();
    void polacz_zdarzenia();
    void utworz_menu_obrazkow();
    void ulozenie();
    void Ustaw_Jezyk();
    void ustaw_tla(const QColor& kolor);

    // Runs a handler of a user action; an error that escapes it goes to the error handler.
    template <class F>
    void akcja(F&& f);
    void zglos(const QString& komunikat);
    void zglos_pozniej(const QString& komunikat);

    TExcept& obsluga_;
    std::unique_ptr<StanObliczen> stan_;
    std::array<TLabeledEdit*, kLiczbaPol> pola_{};
    // An error has been shown since the last user action or text change: a drawing that fails
    // again on a later repaint is not reported a second time.
    bool blad_pokazany_ = false;
    bool ikona_ustawiona_ = false;
    QFileDialog* sfd_ZapiszMN_ = nullptr;
    QString ostatnia_sciezka_;  // offered at the next save, for the rest of the run
    TZapisRysunku zapis_rysunku_{this};
};

}  // namespace roz
