// The program's one window: its controls, the events that reach the calculation and the
// drawings, the flags that decide what each repaint shows, and the language switch.
#pragma once

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "dialogi_plikow.h"
#include "formularz.h"
#include "kombinacje.h"
#include "napisy.h"
#include "obliczenia.h"
#include "plik_okna.h"
#include "plik_przekroju.h"
#include "raport.h"
#include "raport_okna.h"
#include "rysunki.h"
#include "werdykt.h"
#include "werdykt_kombinacji.h"
#include "zapis_rysunku.h"

class QAction;
class QComboBox;
class QFileDialog;
class QGroupBox;
class QInputDialog;
class QPushButton;
class QRadioButton;
class QFrame;
class QKeyEvent;
class QKeySequence;

namespace roz {

class TExcept;

class TDoborZbrojenia;
class TMenuObrazka;
class TObrazek;
class TParametrySlupa;
class TTabelaWynikow;

// An edit box with its label just above it.
class TLabeledEdit : public QLineEdit {
  public:
    TLabeledEdit(QWidget* rodzic, const char* nazwa, const QString& etykieta, const QString& tekst);
    void ustaw(int x, int y);  // the edit's top-left corner; the label follows
    QLabel* EditLabel;
};

class Tfrm_rozuvoduz : public QWidget, public Formularz {
    Q_OBJECT
  public:
    explicit Tfrm_rozuvoduz(TExcept& obsluga, QWidget* rodzic = nullptr);
    ~Tfrm_rozuvoduz() override;

    // The form that the calculation and the drawings read.
    std::string tekst(Pole pole) const override;
    bool model_wybrany(int model) const override;
    double alfa_cc() const override { return alfa_cc_; }
    bool netto() const override { return netto_; }
    // Repaints the window now: the paint handler has run when this returns.
    void odswiez();

    StanObliczen& stan() { return *stan_; }
    bool pokaz_logo = true;
    TOznacz_Jezyk wybrany_jezyk = pl;

    // Controls, under the names the handlers use.
    QWidget *pnl_Dane_, *pnl_Przekroj_, *pnl_Wykres_;
    QFrame *pnl_LogoVorel_, *pnl_Polski_;
    TObrazek *img_Przekroj_, *img_Wykres_, *img_LogoVorel_, *img_Polski_, *img_English_;
    QLabel* lbl_Wersja_;
    QGroupBox* gpb_Metoda_;
    QRadioButton *rdb_Met1_, *rdb_Met2_, *rdb_Met3_;
    TLabeledEdit *lbe_Fck_, *lbe_Sze_, *lbe_GammaC_, *lbe_Wys_, *lbe_Fyd_, *lbe_Es_;
    TLabeledEdit *lbe_Ha1_, *lbe_Ha2_, *lbe_Ha3_, *lbe_Ha4_, *lbe_Ha5_;
    TLabeledEdit *lbe_PA1_, *lbe_PA2_, *lbe_PA3_, *lbe_PA4_, *lbe_PA5_;
    TLabeledEdit *lbe_Sil_, *lbe_Mom_, *lbe_skN_, *lbe_skM_;
    QPushButton *btn_Oblicz_, *btn_Przekr_, *btn_Kropa_, *btn_ZapiszMN_, *btn_Wydruk_, *btn_Koniec_;
    // How every file dialog of the window is run (TDialogiPlikow): tests stand in for the modal loop.
    using WyborPliku = TDialogiPlikow::WyborPliku;
    static WyborPliku& wybor_pliku();
    // How the question about unsaved changes is run (TDialogiPlikow): tests stand in for it too.
    static TDialogiPlikow::Pytanie& pytanie_o_zmiany();
    // How the choice of an element of a forces file is run: the dialog with the elements listed,
    // true when one was chosen. Tests stand in for it.
    using WyborElementu = std::function<bool(QInputDialog&)>;
    static WyborElementu& wybor_elementu();
    // The context menus of the drawing boxes: copy and save the picture; more entries are added
    // with dodaj().
    TMenuObrazka *pmn_Wykres_ = nullptr, *pmn_Przekroj_ = nullptr;

    // The verdict area under the flags: the design point's η and verdict, the governing load
    // combination, a warning on fck; empty while there is nothing to say.
    QLabel* lbl_Werdykt() const { return werdykt_->obszar(); }
    // The load combinations: loaded from a file (a bad line leaves what was loaded before),
    // judged against the current curve, their results saved.
    void wczytaj_kombinacje(const QString& sciezka);
    const std::vector<Kombinacja>& kombinacje() const { return werdykt_->kombinacje(); }
    // The section under its loads on the current curve, none while there is none.
    const OcenaPrzekroju* ocena() { return werdykt_->ocena(); }
    void Wczytaj_Kombinacje_Click();
    void Usun_Kombinacje_Click();
    void Zapisz_Wyniki_Kombinacji_Click();
    // The hint at a point of the diagram: the design point's or a combination's, or nothing.
    QString podpowiedz_wykresu(QPoint p);
    // What the diagram shows: the N-My curve (as ever), the N-Mz curve, or the My-Mz contour at the
    // governing load's NEd; the last two for a section with its bars, from the diagram's menu.
    enum class WidokWykresu { NMy, NMz, MyMz };
    WidokWykresu widok_wykresu() const { return widok_; }
    void ustaw_widok_wykresu(WidokWykresu w);

    // The section file: opening fills the fields as if typed and
    // calculates; saving writes the texts, the model and the combinations, atomically. While one is
    // open the title names it and marks unsaved changes, and they are not dropped (by opening
    // another file or closing the window) without asking (TPlikOkna).
    void otworz_przekroj(const QString& sciezka);
    // The same as a user action once the window is up: an error is shown in a message box.
    void otworz_przekroj_po_starcie(const QString& sciezka);
    void zapisz_przekroj(const QString& sciezka);
    // The section as its file would hold it: the fields, the model, αcc, the steel as the file gave
    // it, the member data, the report's title block and the combinations.
    PlikPrzekroju plik_okna() const;
    void Otworz_Przekroj_Click();
    void Zapisz_Przekroj_Click();       // to the file last opened or saved, else as below
    void Zapisz_Przekroj_Jako_Click();  // asks for the file

    // The column and material parameters (αcc, the minimum eccentricity, the member data) in their
    // dialog, and the combinations' results in their table; both stay open beside the window.
    void Parametry_Slupa_Click();
    void Wyniki_Kombinacji_Click();
    TParametrySlupa* dlg_ParametrySlupa() const { return parametry_; }

    // The calculation report of the section as the window holds it (computed first when the curve
    // is not current): saved as a PDF through the save dialog, atomically, or printed through the
    // print dialog. The title block's texts are asked first while none were given, and are kept
    // with the section file (its [opis] part) as an unsaved change.
    void Raport_Click();
    void Drukuj_Raport_Click();
    void Opis_Raportu_Click();
    const OpisPrzekroju& opis_raportu() const { return raport_.opis(); }
    TTabelaWynikow* dlg_WynikiKombinacji() const { return tabela_; }

    // The reinforcement designed (Ctrl+D) for the combinations and the design point in its dialog;
    // applied, it puts the areas in the fields and calculates; Ctrl+Z (Cofnij_Dobor_Click) puts back
    // the areas it replaced, as one step, while the fields hold nothing typed since.
    void Dobierz_Zbrojenie_Click();
    void Cofnij_Dobor_Click();
    TDoborZbrojenia* dlg_DoborZbrojenia() const { return dobor_; }
    bool mozna_cofnac_dobor() const { return przed_doborem_.has_value(); }
    const DaneSlupa& dane_slupa() const { return werdykt_->slup(); }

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
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dropEvent(QDropEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    QFrame* pnl_English_;
    QAction *akc_Otworz_ = nullptr, *akc_Zapisz_ = nullptr, *akc_ZapiszJako_ = nullptr;
    QAction *akc_Parametry_ = nullptr, *akc_Wyniki_ = nullptr;
    QAction *akc_Raport_ = nullptr, *akc_DrukujRaport_ = nullptr, *akc_OpisRaportu_ = nullptr;
    QAction *akc_Dobierz_ = nullptr, *akc_Cofnij_ = nullptr;
    TParametrySlupa* parametry_ = nullptr;
    TTabelaWynikow* tabela_ = nullptr;
    TDoborZbrojenia* dobor_ = nullptr;
    // The area texts a design applied replaced, while the fields still hold that design; set while
    // the window itself writes the areas, so that its own writing does not drop them.
    std::optional<std::array<QString, kWarstwy + 1>> przed_doborem_;
    std::optional<UkladPretow> prety_przed_doborem_;  // the bars a design about both axes replaced
    bool wpisuje_zbrojenie_ = false;
    // The areas of layers 1 ... 5 into their fields, then the section calculated (and the design
    // point shown again if it was).
    void wpisz_zbrojenie(const std::array<QString, kWarstwy + 1>& teksty);
    void porzuc_cofniecie();
    // λ and λlim of the design point for αcc and member data as typed in the dialog.
    QString smuklosc_punktu(double alfa_cc, const DaneSlupa& slup);
    // The buttons a print hides: all but the save button.
    std::array<QPushButton*, 5> przyciski_ukryte_na_wydruku() const;
    // The save dialog, made at the first save; its encoding list is shown and not used.
    QFileDialog* sfd_ZapiszMN();

    void utworz_panel_danych();
    void utworz_obrazki(QImage flaga_en);
    void ustaw_kolejnosc_fokusu();
    void polacz_zdarzenia();
    void utworz_menu_obrazkow();
    void ulozenie();
    void Ustaw_Jezyk();
    void ustaw_tla(const QColor& kolor);

    // Runs a handler of a user action; an error that escapes it goes to the error handler.
    template <class F>
    void akcja(F&& f);
    void zglos(const std::exception& e);
    void zglos_pozniej(const std::exception& e);
    // After the box about a field is closed, the field has the focus with its text selected.
    void wroc_do_pola(std::optional<Pole> pole);

    void pokaz_werdykt();
    WymiaryPrzekroju wymiary_do_szkicu(Plotno& p) const;
    // The method button of a model (1, 2 or 3), none for another number; the model checked, 0 if
    // none is.
    QRadioButton* metoda(int model) const;
    int wybrany_model() const;
    QString plik_kombinacji_dialogiem(bool zapis);
    void odswiez_kombinacje();
    void utworz_akcje_pliku();
    void nazwij_akcje_pliku();
    QString plik_przekroju_dialogiem(bool zapis);
    // The title block asked for when it never was: false when the user cancelled.
    bool opis_do_raportu();
    std::unique_ptr<class Raport> raport_okna();
    // Keyboard shortcuts, the buttons' hints that name them, and the names and descriptions a
    // screen reader speaks.
    void utworz_skroty();
    // A window action on keys, run as a user action (its errors go to the error handler).
    QAction* dodaj_skrot(const QList<QKeySequence>& klawisze, std::function<void()> obsluga);
    bool skrot_okna(const QKeyEvent& e) const;
    void ustaw_podpowiedzi_i_nazwy();
    void opisz_rysunki();

    TExcept& obsluga_;
    std::unique_ptr<StanObliczen> stan_;
    std::array<TLabeledEdit*, kLiczbaPol> pola_{};
    // An error has been shown since the last user action or text change: a drawing that fails
    // again on a later repaint is not reported a second time.
    bool blad_pokazany_ = false;
    bool pomalowane_ = false;  // the window has painted once
    QFileDialog* sfd_ZapiszMN_ = nullptr;
    QString ostatnia_sciezka_;           // offered at the next save, for the rest of the run
    double alfa_cc_ = 1;                 // αcc, set in the column's dialog
    bool netto_ = false;                 // the net concrete section, set there too
    std::vector<std::string> elementy_;  // the forces file's elements the section is for ([slup] elementy)
    WidokWykresu widok_ = WidokWykresu::NMy;
    // The steel as a section file gave it, fyk and γS in place of fyd, kept while the fyd field holds
    // the text fyk/γS gave: the file is saved with them again and the report names them. A text typed
    // into the field is fyd as given, and drops them.
    struct StalPliku {
        double fyk, gamma_S;
        QString fyd;
    };
    std::optional<StalPliku> stal_;
    // The combinations' file last loaded, for the report's title block; none once they are removed or
    // a section is opened.
    std::optional<PlikRaportu> plik_kombinacji_;
    // The window's features, each with its own state.
    std::unique_ptr<TWerdyktKombinacji> werdykt_;
    TDialogiPlikow dialogi_{this};
    TZapisRysunku zapis_rysunku_{this};
    // The section file last opened or saved, in the title, with its unsaved changes.
    TPlikOkna plik_{this, *this, dialogi_, [this] { return wybrany_jezyk; }};
    TRaportOkna raport_{this};
};

template <class F>
void Tfrm_rozuvoduz::akcja(F&& f) {
    blad_pokazany_ = false;
    try {
        f();
    } catch (const std::exception& e) {
        zglos(e);
    }
}

}  // namespace roz
