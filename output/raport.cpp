// The calculation report laid out on A4 pages with QPainter: blocks of measured height, set one
// after another and broken into pages, a table's header repeated on each page it runs onto.
#include "raport.h"

#include <QBuffer>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <tuple>

#include "bledy.h"
#include "liczby.h"
#include "nazwy.h"
#include "plotno_qt.h"
#include "plotno_wektorowe.h"
#include "rysunki.h"
#include "werdykt.h"

namespace roz {

namespace {

// ---- numbers as an engineer writes them ----

QString q(const std::string& t) {
    return QString::fromStdString(t);
}
QString stale(double v, int miejsca) {
    return q(format_stale(v, miejsca));
}
QString ogolny(double v) {
    return q(format_ogolny(v));
}
QString kN(double v) {
    return stale(v, 1);
}
QString promile(double v) {
    return stale(v, 2);
}
QString mm(double metry) {
    return stale(metry * 1000, 1);
}
QString cm2(double m2) {
    return stale(m2 * 10000, 2);
}

// ---- the pages ----

// A4 portrait, in points; the text block within the margins.
constexpr double kSzerStrony = 595.28, kWysStrony = 841.89;
constexpr double kLewy = 56.7, kPrawy = 42.5, kGora = 42.5, kDol = 56.7;
constexpr double kSzer = kSzerStrony - kLewy - kPrawy;
constexpr double kStopka = kWysStrony - kDol + 18;  // the footer's baseline box

const QColor kKolorCzerwony(kCzerwony.r, kCzerwony.g, kCzerwony.b);
const QColor kKolorZielony(kZielony.r, kZielony.g, kZielony.b);
const QColor kKolorOstrzezenia(0xa0, 0x50, 0x00);
const QColor kTloOstrzezenia(0xff, 0xf4, 0xd6);
const QColor kTloNaglowka(0xe8, 0xe8, 0xe8);

// The report's font, DejaVu Sans (which the drawings use too, with every symbol the report
// writes), at `pt` points on a device of `u` device pixels per point.
QFont czcionka(double pt, double u, bool gruba = false) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(pt * u))));
    f.setBold(gruba);
    f.setHintingPreference(QFont::PreferNoHinting);
    // Letter spacing turns ligatures off: "fi" stays two letters that a search for "file" finds.
    // A fiftieth of a device pixel moves nothing a reader could see.
    f.setLetterSpacing(QFont::AbsoluteSpacing, 0.02);
    return f;
}

// What a block draws, at (x, y) in points of the page.
using Rysowanie = std::function<void(QPainter& p, double x, double y)>;

struct Blok {
    double wys = 0;  // points
    Rysowanie rysuj;
    int naglowek = -1;         // a row of a table: the block of its header, repeated on a new page
    bool z_nastepnym = false;  // a heading: kept on the page of what follows it
    bool odstep = false;       // a gap: dropped at the top of a page
};

// Where a block stands: its index and the top of it on its page.
struct Miejsce {
    std::size_t blok;
    double y;
};

// Drawing in points on a device of u pixels per point.
struct Pioro {
    QPainter& p;
    double u;
    QRectF r(double x, double y, double w, double h) const { return {x * u, y * u, w * u, h * u}; }
    void tekst(double x, double y, double w, double h, int flagi, const QString& t, const QFont& f,
               const QColor& kolor = Qt::black) const {
        p.setFont(f);
        p.setPen(kolor);
        p.drawText(r(x, y, w, h), flagi, t);
    }
    void linia(double x1, double y1, double x2, double y2, const QColor& kolor = Qt::black,
               double gr = 0.5) const {
        p.setPen(QPen(kolor, gr * u));
        p.drawLine(QPointF(x1 * u, y1 * u), QPointF(x2 * u, y2 * u));
    }
    void prostokat(double x, double y, double w, double h, const QColor& ramka, const QColor& tlo,
                   double gr = 0.5) const {
        p.setPen(QPen(ramka, gr * u));
        p.setBrush(tlo);
        p.drawRect(r(x, y, w, h));
        p.setBrush(Qt::NoBrush);
    }
};

// A table's column: its width in points and how its cells align.
struct Kolumna {
    double szer;
    Qt::Alignment wyrownanie = Qt::AlignLeft;
};

struct Wiersz {
    QStringList komorki;
    QColor kolor = Qt::black;
    bool gruby = false;
};

constexpr double kOdstepKomorki = 3;  // points between a cell's text and its rule

}  // namespace

// ---- the rows of the combinations' table ----

WybraneKombinacje kombinacje_w_tabeli(std::span<const OcenaObciazenia> oceny) {
    WybraneKombinacje w;
    const std::size_t n = oceny.size();
    if (n <= kPelnaTabela) {
        for (std::size_t i = 0; i < n; ++i)
            w.pokazane.push_back(i);
        return w;
    }
    std::vector<std::size_t> kolejnosc(n);
    for (std::size_t i = 0; i < n; ++i)
        kolejnosc[i] = i;
    auto eta = [&](std::size_t i) { return oceny[i].werdykt.eta.value_or(-1.0); };
    std::partial_sort(
        kolejnosc.begin(), kolejnosc.begin() + kNajwiekszeEta, kolejnosc.end(),
        [&](std::size_t a, std::size_t b) { return eta(a) > eta(b) || (eta(a) == eta(b) && a < b); });
    std::vector<bool> pokaz(n, false);
    for (std::size_t k = 0; k < kNajwiekszeEta; ++k)
        pokaz[kolejnosc[k]] = true;
    for (std::size_t i = 0; i < n; ++i)
        if (pokaz[i] || !oceny[i].werdykt.nosnosc) w.pokazane.push_back(i);
    w.pominiete = n - w.pokazane.size();
    return w;
}

// ---- what the report judged ----

struct Raport::Stan {
    DaneRaportu d;
    const StanObliczen& stan;
    FormularzPliku formularz{d.przekroj};
    // The section under its loads, as every front end judges it: the design point and every
    // combination, the governing load, the limits and the warnings.
    OcenaPrzekroju ocena;
    const SprawdzenieSlupa& sprawdzenie = ocena.sprawdzenie();
    PunktNM punkt{};  // the design point as typed
    const OcenaObciazenia& ocena_punktu = ocena.oceny().front();
    std::span<const OcenaObciazenia> oceny = std::span(ocena.oceny()).subspan(1);  // the combinations'
    // The governing load when it is a combination, as an index among them.
    std::optional<std::size_t> decydujaca;
    const std::optional<GraniceZbrojenia>& granice = ocena.granice();

    Stan(DaneRaportu dane, const StanObliczen& s)
        : d(std::move(dane)),
          stan(s),
          ocena(ocen_przekroj(s, d.przekroj.model, d.przekroj.slup, d.przekroj.kombinacje)),
          punkt{s.moment, s.sila} {
        if (const auto i = ocena.decydujaca(); i && *i > 0) decydujaca = *i - 1;
    }

    QString T(const char* polski, const char* angielski) const {
        return QString::fromUtf8(d.jezyk == en ? angielski : polski);
    }
    // The result's warnings, then its notes on the empty cells of MRd±.
    std::vector<std::string> ostrzezenia() const {
        std::vector<std::string> t = ocena.ostrzezenia(d.jezyk), u = ocena.uwagi(d.jezyk);
        t.insert(t.end(), u.begin(), u.end());
        return t;
    }
};

Raport::Raport(DaneRaportu dane, const StanObliczen& stan)
    : s_(std::make_unique<Stan>(std::move(dane), stan)) {}

Raport::~Raport() = default;

const OcenaPrzekroju& Raport::ocena() const {
    return s_->ocena;
}

QString Raport::tytul() const {
    const OpisPrzekroju& o = s_->d.przekroj.opis;
    const QString co = q(!o.element.empty() ? o.element : !o.projekt.empty() ? o.projekt : s_->d.plik);
    const QString r = s_->T("Raport", "Report");
    return co.isEmpty() ? r : r + QStringLiteral(" — ") + nazwa_bez_sterujacych(co);
}

namespace {

// The layout of one report on one device: the blocks, measured for its resolution.
class Uklad {
  public:
    Uklad(const Raport::Stan& s, double u) : s_(s), u_(u) {}
    std::vector<Blok> bloki;

    void zbuduj();

  private:
    const Raport::Stan& s_;
    double u_;
    QString T(const char* polski, const char* angielski) const { return s_.T(polski, angielski); }
    QFont f(double pt, bool gruba = false) const { return czcionka(pt, u_, gruba); }

    // The height of `t` wrapped to `szer` points.
    double wysokosc(const QFont& font, double szer, const QString& t) const {
        const QFontMetricsF m(font);
        const QRectF r = m.boundingRect(QRectF(0, 0, szer * u_, 1e9), Qt::TextWordWrap, t);
        return std::max(r.height(), m.lineSpacing()) / u_;
    }
    void odstep(double pt) { bloki.push_back({pt, {}, -1, false, true}); }
    void naglowek(const QString& t);
    void akapit(const QString& t, double pt = 9, const QColor& kolor = Qt::black, bool gruby = false);
    // A table: its header block (when it has one) and a block a row, the rows pointing at the
    // header (index 0 of what is returned) to repeat it on a new page.
    std::vector<Blok> bloki_tabeli(const std::vector<Kolumna>& kolumny, const QStringList& naglowek,
                                   const std::vector<Wiersz>& wiersze, double pt = 8.5) const;
    void tabela(const std::vector<Kolumna>& kolumny, const QStringList& naglowek,
                const std::vector<Wiersz>& wiersze, double pt = 8.5);
    // Blocks drawn one under another as one block, kept on one page.
    Blok razem(std::vector<Blok> czesci) const;
    Blok blok_akapitu(const QString& t, double szer, double pt, const QColor& kolor, bool gruby) const;
    // The sketch of the section as the window's box draws it, with the frame of its box.
    Blok szkic(double szer) const;
    int rozdzial_ = 0;  // the number of the last heading

    void tytul();
    void dane();
    void pochodne();
    void smuklosc();
    void wykres();
    void werdykt();
    void kombinacje();
    void ostrzezenia();

    // The word of a verdict, "✔ nośność wystarczająca", and its colour.
    QString slowo(const Werdykt& w) const {
        const QString znak = !w.ustalony ? QString()
                             : w.nosnosc ? QStringLiteral("✔ ")
                                         : QStringLiteral("✘ ");
        return znak + QString::fromUtf8(slowo_werdyktu(w, s_.d.jezyk));
    }
    static QColor kolor(const Werdykt& w) {
        return !w.ustalony ? kKolorOstrzezenia : w.nosnosc ? kKolorZielony : kKolorCzerwony;
    }
    // As the results file and --sprawdz write it: rounded up to four decimals.
    QString eta(const Werdykt& w) const { return w.eta ? q(format_eta(*w.eta, 4)) : QStringLiteral("–"); }
};

void Uklad::naglowek(const QString& tresc) {
    const QString t = QString::number(++rozdzial_) + QStringLiteral(". ") + tresc;
    const QFont font = f(11, true);
    const double h = wysokosc(font, kSzer, t) + 4;
    odstep(8);
    bloki.push_back({h,
                     [this, t, font, h](QPainter& p, double x, double y) {
                         Pioro pi{p, u_};
                         pi.tekst(x, y, kSzer, h, Qt::AlignLeft | Qt::AlignTop, t, font);
                         pi.linia(x, y + h - 1, x + kSzer, y + h - 1, Qt::black, 0.6);
                     },
                     -1, true, false});
    odstep(4);
}

Blok Uklad::blok_akapitu(const QString& t, double szer, double pt, const QColor& kolor, bool gruby) const {
    const QFont font = f(pt, gruby);
    const double h = wysokosc(font, szer, t) + 2;
    return {h,
            [this, t, font, h, kolor, szer](QPainter& p, double x, double y) {
                Pioro{p, u_}.tekst(x, y, szer, h, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t, font,
                                   kolor);
            },
            -1, gruby};
}

void Uklad::akapit(const QString& t, double pt, const QColor& kolor, bool gruby) {
    // A line in bold heads what follows it, and stays on its page.
    bloki.push_back(blok_akapitu(t, kSzer, pt, kolor, gruby));
}

std::vector<Blok> Uklad::bloki_tabeli(const std::vector<Kolumna>& kolumny, const QStringList& naglowek,
                                      const std::vector<Wiersz>& wiersze, double pt) const {
    const QFont zwykla = f(pt), gruba = f(pt, true);
    auto wys_wiersza = [&](const QStringList& komorki, const QFont& font) {
        double h = 0;
        for (std::size_t k = 0; k < kolumny.size() && k < static_cast<std::size_t>(komorki.size()); ++k)
            h = std::max(h,
                         wysokosc(font, kolumny[k].szer - 2 * kOdstepKomorki, komorki[static_cast<int>(k)]));
        return h + 2 * kOdstepKomorki - 1;
    };
    auto rysuj_wiersz = [this, kolumny](const QStringList& komorki, const QFont& font, const QColor& kolor,
                                        const QColor& tlo, double h) {
        return [this, kolumny, komorki, font, kolor, tlo, h](QPainter& p, double x, double y) {
            Pioro pi{p, u_};
            double xk = x;
            for (std::size_t k = 0; k < kolumny.size(); ++k) {
                pi.prostokat(xk, y, kolumny[k].szer, h, QColor(0x80, 0x80, 0x80), tlo, 0.4);
                if (k < static_cast<std::size_t>(komorki.size()))
                    pi.tekst(xk + kOdstepKomorki, y + kOdstepKomorki - 0.5,
                             kolumny[k].szer - 2 * kOdstepKomorki, h - 2 * kOdstepKomorki + 1,
                             kolumny[k].wyrownanie | Qt::AlignTop | Qt::TextWordWrap,
                             komorki[static_cast<int>(k)], font, kolor);
                xk += kolumny[k].szer;
            }
        };
    };
    std::vector<Blok> b;
    if (!naglowek.isEmpty()) {
        const double h = wys_wiersza(naglowek, gruba);
        b.push_back({h, rysuj_wiersz(naglowek, gruba, Qt::black, kTloNaglowka, h), -1, true, false});
    }
    for (const Wiersz& w : wiersze) {
        const QFont& font = w.gruby ? gruba : zwykla;
        const double h = wys_wiersza(w.komorki, font);
        b.push_back({h, rysuj_wiersz(w.komorki, font, w.kolor, Qt::white, h), naglowek.isEmpty() ? -1 : 0});
    }
    return b;
}

void Uklad::tabela(const std::vector<Kolumna>& kolumny, const QStringList& naglowek,
                   const std::vector<Wiersz>& wiersze, double pt) {
    const int poczatek = static_cast<int>(bloki.size());
    for (Blok& b : bloki_tabeli(kolumny, naglowek, wiersze, pt)) {
        if (b.naglowek >= 0) b.naglowek += poczatek;
        bloki.push_back(std::move(b));
    }
}

Blok Uklad::razem(std::vector<Blok> czesci) const {
    double h = 0;
    for (const Blok& b : czesci)
        h += b.wys;
    return {h, [czesci = std::move(czesci)](QPainter& p, double x, double y) {
                for (const Blok& b : czesci) {
                    if (b.rysuj) b.rysuj(p, x, y);
                    y += b.wys;
                }
            }};
}

// ---- 1. the title block ----

void Uklad::tytul() {
    akapit(T("Raport obliczeń: nośność przekroju prostokątnego na ściskanie (rozciąganie) ze zginaniem",
             "Calculation report: resistance of a rectangular section to axial force and bending"),
           13, Qt::black, true);
    akapit(T("Krzywa interakcji N-M przekroju żelbetowego wg EN 1992-1-1",
             "N-M interaction curve of a reinforced-concrete section after EN 1992-1-1"),
           9.5);
    odstep(6);
    const OpisPrzekroju& o = s_.d.przekroj.opis;
    auto tekst = [](const std::string& t) {
        return t.empty() ? QStringLiteral("—") : nazwa_bez_sterujacych(QString::fromStdString(t));
    };
    const QString data =
        s_.d.data.toString(s_.d.jezyk == en ? QStringLiteral("yyyy-MM-dd") : QStringLiteral("dd.MM.yyyy"));
    const QString plik = s_.d.plik.empty() ? T("(niezapisany)", "(not saved)") : tekst(s_.d.plik);
    const std::vector<Kolumna> k = {{62}, {kSzer / 2 - 62}, {82}, {kSzer / 2 - 82}};
    tabela(k, {},
           {{{T("Projekt", "Project"), tekst(o.projekt), T("Data", "Date"), data}, Qt::black, false},
            {{T("Element", "Element"), tekst(o.element), T("Program", "Program"),
              QStringLiteral("Rozuvoduz N-M " ROZ_WERSJA)},
             Qt::black,
             false},
            {{T("Autor", "Author"), tekst(o.autor), T("Plik przekroju", "Section file"), plik},
             Qt::black,
             false}},
           9);
}

// ---- 2. the inputs ----

void Uklad::dane() {
    naglowek(T("Dane wejściowe", "Input data"));
    const PlikPrzekroju& p = s_.d.przekroj;
    const StanObliczen& st = s_.stan;
    const char* modele_pl[] = {"", "1: prostokątny blok naprężeń, fck ≤ 50 MPa (3.1.7(3))",
                               "2: prostokątny blok naprężeń, fck > 50 MPa (3.1.7(3))",
                               "3: parabola-prostokąt, fck ≤ 50 MPa (3.1.7(1))"};
    const char* modele_en[] = {"", "1: rectangular stress block, fck ≤ 50 MPa (3.1.7(3))",
                               "2: rectangular stress block, fck > 50 MPa (3.1.7(3))",
                               "3: parabola-rectangle, fck ≤ 50 MPa (3.1.7(1))"};
    const int m = std::clamp(p.model, 1, 3);
    const std::vector<Kolumna> k = {{130}, {90, Qt::AlignRight}, {50}, {kSzer - 270}};
    std::vector<Wiersz> w = {
        {{T("Model betonu", "Concrete model"), QString::number(m), QString(), T(modele_pl[m], modele_en[m])}},
        {{QStringLiteral("fck"), ogolny(st.fck), QStringLiteral("MPa"),
          T("wytrzymałość charakterystyczna betonu", "characteristic concrete strength")}},
        {{QStringLiteral("αcc"), stale(p.alfa_cc, 2), QStringLiteral("–"), QStringLiteral("3.1.6(1)")}},
        {{QStringLiteral("γC"), ogolny(st.gammaC), QStringLiteral("–"), QStringLiteral("2.4.2.4")}},
        {{QStringLiteral("fyd"), ogolny(st.fyd / 1000), QStringLiteral("MPa"),
          T("obliczeniowa granica plastyczności stali", "design yield strength of steel")}},
        {{QStringLiteral("Es"), ogolny(st.es / 1000), QStringLiteral("GPa"), QStringLiteral("3.2.7(4)")}},
        {{QStringLiteral("b"), stale(st.szerokosc, 3), QStringLiteral("m"), T("szerokość", "width")}},
        {{QStringLiteral("h"), stale(st.wysokosc, 3), QStringLiteral("m"), T("wysokość", "height")}},
        {{QStringLiteral("NEd"), kN(s_.punkt.N), QStringLiteral("kN"),
          T("siła osiowa punktu projektowego (ściskanie +)",
            "axial force of the design point (compression +)")}},
        {{QStringLiteral("MEd"), kN(s_.punkt.M), QStringLiteral("kNm"),
          T("moment punktu projektowego (ściska górną krawędź +)",
            "moment of the design point (upper edge compressed +)")}},
    };
    tabela(k, {T("Wielkość", "Quantity"), T("Wartość", "Value"), T("Jedn.", "Unit"), T("Uwagi", "Notes")}, w);

    // Beside the sketch: the layers, then the member data.
    constexpr double kSzerSzkicu = 190, kMiedzy = 12;
    const double L = kSzer - kSzerSzkicu - kMiedzy;
    std::vector<Blok> lewa;
    auto dopisz = [&lewa](std::vector<Blok> b) { lewa.insert(lewa.end(), b.begin(), b.end()); };
    lewa.push_back(
        blok_akapitu(T("Warstwy zbrojenia: ai od dolnej krawędzi; d₁ = h − ai (przekrój jak "
                       "wprowadzony), d₂ = ai (przekrój odwrócony)",
                       "Reinforcement layers: ai above the lower edge; d₁ = h − ai (the section as "
                       "entered), d₂ = ai (the section turned over)"),
                     L, 8, Qt::black, false));
    std::vector<Wiersz> warstwy;
    for (int j = 1; j <= kWarstwy; ++j)
        warstwy.push_back({{QString::number(j), stale(st.th1[j], 3), cm2(st.ta1[j]),
                            stale(st.wysokosc - st.th1[j], 3), stale(st.th1[j], 3)}});
    const double c = L / 5;
    dopisz(bloki_tabeli(
        {{c}, {c, Qt::AlignRight}, {c, Qt::AlignRight}, {c, Qt::AlignRight}, {c, Qt::AlignRight}},
        {T("Warstwa", "Layer"), QStringLiteral("ai [m]"), QStringLiteral("Ai [cm²]"),
         QStringLiteral("d₁ [m]"), QStringLiteral("d₂ [m]")},
        warstwy, 8));
    lewa.push_back(blok_akapitu(
        (p.netto ? T("Przekrój netto: beton wyparty przez pręty odjęty (siła warstwy (σs − σc)·Ai).",
                     "Net section: the concrete the bars displace deducted (a layer's force (σs − σc)·Ai).")
                 : T("Przekrój brutto: pola prętów nie odjęte od betonu.",
                     "Gross section: the bars' areas not deducted from the concrete.")) +
            QLatin1Char(' ') +
            (p.slup.element == Element::Sciana
                 ? T("Element: ściana, granice zbrojenia pionowego 9.6.2.",
                     "Member: a wall, limits of the vertical reinforcement 9.6.2.")
                 : T("Element: słup, granice zbrojenia 9.5.2.",
                     "Member: a column, reinforcement limits 9.5.2.")),
        L, 8, Qt::black, false));
    lewa.push_back({8, {}});

    const DaneSlupa& d = p.slup;
    if (!d.l0) {
        lewa.push_back(blok_akapitu(
            T("Element: sam przekrój, bez danych słupa (bez smukłości i efektów II rzędu).",
              "Member: the section alone, no member data (no slenderness, no second-order effects).") +
                QLatin1Char(' ') +
                (d.e0 ? T("Mimośród minimalny e0 stosowany (6.1(4)).",
                          "Minimum eccentricity e0 applied (6.1(4)).")
                      : T("Mimośród minimalny e0 nie jest stosowany.",
                          "Minimum eccentricity e0 not applied.")),
            L, 8, Qt::black, false));
    } else {
        lewa.push_back(blok_akapitu(T("Dane słupa", "Member data"), L, 8.5, Qt::black, true));
        auto albo = [&](const std::optional<double>& v, int miejsca) {
            return v ? stale(*v, miejsca) : T("nie podano", "not given");
        };
        dopisz(bloki_tabeli({{34}, {64, Qt::AlignRight}, {30}, {L - 128}}, {},
                            {{{QStringLiteral("l0"), stale(*d.l0, 3), QStringLiteral("m"),
                               T("długość efektywna (5.8.3.2)", "effective length (5.8.3.2)")}},
                             {{QStringLiteral("φef"), albo(d.fi_ef, 2), QStringLiteral("–"),
                               T("efektywny wsp. pełzania (5.8.4)", "effective creep ratio (5.8.4)")}},
                             {{QStringLiteral("rm"), albo(d.rm, 2), QStringLiteral("–"),
                               QStringLiteral("M01/M02 (5.8.3.1(1))")}},
                             {{QStringLiteral("c"), ogolny(d.c), QStringLiteral("–"),
                               T("rozkład krzywizny (5.8.8.2(4))", "curvature distribution (5.8.8.2(4))")}},
                             {{QStringLiteral("ei"), mm(d.ei ? *d.ei : *d.l0 / 400), QStringLiteral("mm"),
                               (d.ei ? QString() : QStringLiteral("l0/400, ")) +
                                   T("imperfekcja (5.2(7))", "imperfection (5.2(7))")}},
                             {{QStringLiteral("e0"), d.e0 ? T("tak", "yes") : T("nie", "no"), QString(),
                               T("mimośród minimalny (6.1(4))", "minimum eccentricity (6.1(4))")}}},
                            8));
    }
    const Blok lewy = razem(std::move(lewa));
    const Blok prawy = szkic(kSzerSzkicu);
    odstep(8);
    bloki.push_back({std::max(lewy.wys, prawy.wys), [lewy, prawy, L](QPainter& p, double x, double y) {
                         lewy.rysuj(p, x, y);
                         prawy.rysuj(p, x + L + kMiedzy, y);
                     }});
}

Blok Uklad::szkic(double szer) const {
    constexpr Wsp kSzkicW = 240, kSzkicH = 200;
    const double skala = szer / kSzkicW, hs = kSzkicH * skala;
    const WymiaryPrzekroju wym = czytaj_wymiary(s_.formularz);
    const Blok podpis = blok_akapitu(T("b × h = %1 × %2 m; zielone: warstwy o niezerowym polu; M > 0 ściska "
                                       "górną krawędź, N > 0: ściskanie",
                                       "b × h = %1 × %2 m; green: layers with an area; M > 0 compresses the "
                                       "upper edge, N > 0: compression")
                                         .arg(stale(wym.b, 3), stale(wym.h, 3)),
                                     szer, 7.5, Qt::black, false);
    return {hs + 3 + podpis.wys, [this, wym, szer, skala, hs, podpis](QPainter& p, double x, double y) {
                Pioro pi{p, u_};
                p.save();
                p.setClipRect(pi.r(x, y, szer, hs));
                p.translate(x * u_, y * u_);
                p.scale(skala * u_, skala * u_);
                {
                    PlotnoWektorowe pl(p, kSzkicW, kSzkicH, czcionka_rysunkow());
                    Rysowanie_Przekroju(pl, wym);
                }
                p.restore();
                pi.prostokat(x, y, szer, hs, QColor(0x80, 0x80, 0x80), Qt::transparent, 0.4);
                podpis.rysuj(p, x, y + hs + 3);
            }};
}

// ---- 3. the derived values, each with its clause ----

void Uklad::pochodne() {
    naglowek(T("Wartości pochodne", "Derived values"));
    const StanObliczen& st = s_.stan;
    const int m = s_.d.przekroj.model;
    std::vector<Wiersz> w;
    auto dodaj = [&](const QString& wielkosc, const QString& wartosc, const QString& jedn,
                     const QString& klauzula) {
        w.push_back({{wielkosc, wartosc, jedn, klauzula}});
    };
    dodaj(QStringLiteral("fcd = αcc·fck/γC"), stale(st.fcd / 1000, 2), QStringLiteral("MPa"),
          QStringLiteral("3.1.6(1)"));
    dodaj(QStringLiteral("εyd = fyd/Es"), promile(st.epsyd), QStringLiteral("‰"), QStringLiteral("3.2.7(2)"));
    if (m == 1) {
        dodaj(QStringLiteral("λ"), stale(0.8, 2), QStringLiteral("–"), QStringLiteral("3.1.7(3), (3.19)"));
        dodaj(QStringLiteral("η"), stale(1.0, 2), QStringLiteral("–"), QStringLiteral("3.1.7(3), (3.21)"));
    } else if (m == 2) {
        dodaj(QStringLiteral("λ = 0,8 − (fck − 50)/400"), stale(st.lambda, 3), QStringLiteral("–"),
              QStringLiteral("3.1.7(3), (3.20)"));
        dodaj(QStringLiteral("η = 1,0 − (fck − 50)/200"), stale(st.eta, 3), QStringLiteral("–"),
              QStringLiteral("3.1.7(3), (3.22)"));
        dodaj(QStringLiteral("εc3"), promile(st.epsc3), QStringLiteral("‰"), T("tablica 3.1", "Table 3.1"));
        dodaj(QStringLiteral("εcu3"), promile(st.epscu3), QStringLiteral("‰"), T("tablica 3.1", "Table 3.1"));
    } else {
        dodaj(QStringLiteral("εc2"), promile(st.epsc2), QStringLiteral("‰"), T("tablica 3.1", "Table 3.1"));
        dodaj(QStringLiteral("εcu2"), promile(st.epscu2), QStringLiteral("‰"), T("tablica 3.1", "Table 3.1"));
        dodaj(QStringLiteral("n"), stale(2.0, 1), QStringLiteral("–"), QStringLiteral("3.1.7(1), (3.17)"));
    }
    const PunktOceniany& pp = s_.ocena_punktu.punkt;
    if (pp.e0)
        dodaj(QStringLiteral("e0 = max(h/30; 20 mm)"), mm(*pp.e0), QStringLiteral("mm"),
              QStringLiteral("6.1(4)"));
    if (const auto& g = s_.granice) {
        dodaj(QStringLiteral("As = ΣAi"), cm2(g->As), QStringLiteral("cm²"), QString());
        if (g->element == Element::Sciana) {
            dodaj(QStringLiteral("As,vmin = 0,002·Ac"), cm2(g->As_min), QStringLiteral("cm²"),
                  QStringLiteral("9.6.2(1)"));
            dodaj(QStringLiteral("As,vmax = 0,04·Ac"), cm2(g->As_max), QStringLiteral("cm²"),
                  QStringLiteral("9.6.2(1)"));
        } else {
            dodaj(QStringLiteral("As,min = max(0,10·NEd/fyd; 0,002·Ac)"), cm2(g->As_min),
                  QStringLiteral("cm²"), QStringLiteral("9.5.2(2)"));
            dodaj(QStringLiteral("As,max = 0,04·Ac"), cm2(g->As_max), QStringLiteral("cm²"),
                  QStringLiteral("9.5.2(3)"));
        }
    }
    const std::vector<Kolumna> k = {{200}, {90, Qt::AlignRight}, {50}, {kSzer - 340}};
    tabela(k, {T("Wielkość", "Quantity"), T("Wartość", "Value"), T("Jedn.", "Unit"), T("Klauzula", "Clause")},
           w);
}

// ---- the member: slenderness and the second-order moment, for each load that governs ----

void Uklad::smuklosc() {
    if (!s_.d.przekroj.slup.l0) return;
    naglowek(T("Smukłość i efekty II rzędu (metoda nominalnej krzywizny)",
               "Slenderness and second-order effects (nominal curvature method)"));
    const PunktOceniany& pp = s_.ocena_punktu.punkt;
    // The member's quantities depend on NEd: those of the design point and of the governing
    // combination, side by side.
    struct Kolumna_ {
        QString tytul;
        const PunktOceniany* p;
    };
    // The design point, the governing combination and the one with the largest axial force (the
    // most slender, λlim falling with n), those of them in compression, each once.
    std::vector<Kolumna_> punkty;
    if (pp.slup) punkty.push_back({QStringLiteral("(NEd, MEd)"), &pp});
    std::optional<std::size_t> najwieksza_N;
    for (std::size_t i = 0; i < s_.oceny.size(); ++i)
        if (!najwieksza_N || s_.oceny[i].punkt.NEd > s_.oceny[*najwieksza_N].punkt.NEd) najwieksza_N = i;
    std::vector<std::size_t> kombinacje;
    for (const std::optional<std::size_t>& k : {s_.decydujaca, najwieksza_N})
        if (k && s_.oceny[*k].punkt.slup &&
            std::find(kombinacje.begin(), kombinacje.end(), *k) == kombinacje.end())
            kombinacje.push_back(*k);
    for (const std::size_t k : kombinacje)
        punkty.push_back({nazwa_bez_sterujacych(q(s_.d.przekroj.kombinacje[k].nazwa)), &s_.oceny[k].punkt});
    if (punkty.empty()) {
        akapit(
            T("Żadne obciążenie nie ściska przekroju (NEd ≤ 0): smukłość i efekty II rzędu nie dotyczą.",
              "No load compresses the section (NEd ≤ 0): slenderness and second-order effects do not apply."),
            8.5);
        return;
    }
    struct Pozycja {
        QString nazwa, jedn, klauzula;
        std::function<QString(const PunktOceniany&)> wartosc;
    };
    auto s = [](const PunktOceniany& p) { return p.slup ? &*p.slup : nullptr; };
    auto k2 = [](const PunktOceniany& p) { return p.drugi_rzad ? &*p.drugi_rzad : nullptr; };
    const QString nd = QStringLiteral("–");
    const std::vector<Pozycja> pozycje = {
        {QStringLiteral("ei"), QStringLiteral("mm"), QStringLiteral("5.2(7)"),
         [&](const PunktOceniany& p) { return s(p) ? mm(s(p)->ei) : nd; }},
        {QStringLiteral("i = h/√12"), QStringLiteral("mm"), QStringLiteral("5.8.3.2(1)"),
         [&](const PunktOceniany& p) { return s(p) ? mm(s(p)->i) : nd; }},
        {QStringLiteral("λ = l0/i"), QStringLiteral("–"), QStringLiteral("5.8.3.2(1)"),
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->lambda, 1) : nd; }},
        {QStringLiteral("A"), QStringLiteral("–"), QStringLiteral("5.8.3.1(1)"),
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->A, 3) : nd; }},
        {QStringLiteral("B = √(1 + 2ω)"), QStringLiteral("–"), QStringLiteral("5.8.3.1(1)"),
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->B, 3) : nd; }},
        {QStringLiteral("C"), QStringLiteral("–"), QStringLiteral("5.8.3.1(1)"),
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->C, 3) : nd; }},
        {QStringLiteral("n = NEd/(Ac·fcd)"), QStringLiteral("–"), QStringLiteral("5.8.3.1(1)"),
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->n, 3) : nd; }},
        {QStringLiteral("λlim = 20·A·B·C/√n"), QStringLiteral("–"), QStringLiteral("5.8.3.1(1)"),
         [&](const PunktOceniany& p) { return s(p) ? stale(s(p)->lambda_lim, 1) : nd; }},
        {QStringLiteral("1/r0 = εyd/(0,45·d)"), QStringLiteral("1/m"), QStringLiteral("5.8.8.3(1)"),
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->krzywizna0, 5) : nd; }},
        {QStringLiteral("Kr"), QStringLiteral("–"), QStringLiteral("5.8.8.3(3)"),
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->Kr, 3) : nd; }},
        {QStringLiteral("Kφ = max(1; 1 + β·φef)"), QStringLiteral("–"), QStringLiteral("5.8.8.3(4)"),
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->Kfi, 3) : nd; }},
        {QStringLiteral("1/r = Kr·Kφ·1/r0"), QStringLiteral("1/m"), QStringLiteral("5.8.8.3(1)"),
         [&](const PunktOceniany& p) { return k2(p) ? stale(k2(p)->krzywizna, 5) : nd; }},
        {QStringLiteral("e2 = (1/r)·l0²/c"), QStringLiteral("mm"), QStringLiteral("5.8.8.2(3)"),
         [&](const PunktOceniany& p) { return k2(p) ? mm(k2(p)->e2) : nd; }},
        {QStringLiteral("M2 = NEd·e2"), QStringLiteral("kNm"), QStringLiteral("5.8.8.2(3)"),
         [&](const PunktOceniany& p) { return k2(p) ? kN(k2(p)->M2) : nd; }},
        {QStringLiteral("M0Ed = max(|M| + NEd·ei; NEd·e0)"), QStringLiteral("kNm"),
         QStringLiteral("5.2(7), 6.1(4)"), [&](const PunktOceniany& p) { return kN(p.M0Ed); }},
        {QStringLiteral("MEd = M0Ed + M2"), QStringLiteral("kNm"), QStringLiteral("5.8.8.2(1)"),
         [&](const PunktOceniany& p) { return kN(p.MEd); }},
    };
    const double szer_wartosci = punkty.size() == 1 ? 110 : punkty.size() == 2 ? 100 : 76;
    std::vector<Kolumna> kol = {{150}};
    for (std::size_t i = 0; i < punkty.size(); ++i)
        kol.push_back({szer_wartosci, Qt::AlignRight});
    kol.push_back({40});
    kol.push_back({kSzer - 150 - szer_wartosci * static_cast<double>(punkty.size()) - 40});
    QStringList nagl = {T("Wielkość", "Quantity")};
    for (const auto& p : punkty)
        nagl << p.tytul;
    nagl << T("Jedn.", "Unit") << T("Klauzula", "Clause");
    std::vector<Wiersz> wiersze;
    for (const Pozycja& poz : pozycje) {
        Wiersz r;
        r.komorki << poz.nazwa;
        for (const auto& p : punkty)
            r.komorki << poz.wartosc(*p.p);
        r.komorki << poz.jedn << poz.klauzula;
        wiersze.push_back(std::move(r));
    }
    tabela(kol, nagl, wiersze);
    akapit(T("Kolumny: punkt projektowy, kombinacja decydująca i kombinacja o największym NEd (λlim "
             "maleje z n), te z nich, które ściskają przekrój. "
             "Efekty II rzędu pomija się, gdy λ < λlim (5.8.3.1(1)); w przeciwnym razie MEd = M0Ed + M2 "
             "(5.8.8.2(1)). "
             "„–”: nie dotyczy (NEd ≤ 0 albo λ < λlim).",
             "Columns: the design point, the governing combination and the combination with the largest "
             "NEd (λlim falls with n), those of them that compress the section. "
             "Second-order effects are ignored while λ < λlim (5.8.3.1(1)); otherwise MEd = M0Ed + M2 "
             "(5.8.8.2(1)). "
             "“–”: does not apply (NEd ≤ 0 or λ < λlim)."),
           8);
}

// ---- 4. the pictures ----

// The labels' step of one axis: the smallest of 1, 2, 5, 10, 20, 50, … grid cells of `komorka`
// pixels that leaves `potrzeba` pixels for each label.
Wsp krok_etykiet(Wsp komorka, double potrzeba) {
    for (Wsp c = 1; c < (Wsp{1} << 40); c *= 10)
        for (Wsp m : {c, 2 * c, 5 * c})
            if (static_cast<double>(m * komorka) >= potrzeba) return m;
    return Wsp{1} << 40;
}

void Uklad::wykres() {
    naglowek(T("Wykres interakcji N-M", "N-M interaction diagram"));
    const Raport::Stan& s = s_;
    // The diagram at 0.75 pt a pixel (96 dpi), as wide as the text block; the grid of the section's
    // own steps, labelled at steps that fit.
    constexpr Wsp kWykresW = 660, kWykresH = 500;
    const double skala = kSzer / static_cast<double>(kWykresW);
    const double hw = kWykresH * skala;
    const KrokiSiatki kroki = czytaj_kroki(s.formularz);
    const SkalaWykresu sk = skala_wykresu(kWykresW, kWykresH, s.stan, kroki);
    const QFontMetricsF metryka(czcionka_rysunkow());
    double szer_etykiety = 0;
    for (Wsp j : {Wsp{0}, sk.C - 1, -sk.mL, -sk.mL - 1})
        if (j >= 0 && j < sk.C)
            szer_etykiety =
                std::max(szer_etykiety,
                         metryka.horizontalAdvance(q(format_ogolny(static_cast<double>(sk.mL + j) * sk.sM)) +
                                                   QStringLiteral("kNm")));
    const EtykietySiatki etykiety{krok_etykiet(sk.ch, metryka.height() + 3),
                                  krok_etykiet(sk.cw, szer_etykiety + 14)};

    // Markers that fall on one pixel with the same look are one marker: a hundred thousand
    // combinations draw as the few thousand places they fill.
    std::vector<ZnacznikKombinacji> znaczniki;
    std::map<std::tuple<Wsp, Wsp, int, int, int>, bool> zajete;
    for (std::size_t i = 0; i < s.oceny.size(); ++i) {
        const OcenaObciazenia& o = s.oceny[i];
        const bool decyduje = s.decydujaca == i;
        ZnacznikKombinacji z{o.punkt.MEd, o.punkt.NEd, o.werdykt.nosnosc, {}, !o.werdykt.ustalony, false};
        if (decyduje) z.podpis = nazwa_bez_sterujacych(q(s.d.przekroj.kombinacje[i].nazwa)).toStdString();
        const auto m = miejsce_znacznika(sk, kWykresW, kWykresH, z.M, z.N);
        if (!m) continue;
        const int rodzaj = z.bez_werdyktu ? 2 : z.nosna ? 1 : 0;
        if (!decyduje && !zajete.emplace(std::tuple{m->x, m->y, m->kx, m->ky, rodzaj}, true).second) continue;
        znaczniki.push_back(std::move(z));
    }
    const PunktNM punkt = s.punkt;
    const PunktNM oceniany{s.ocena_punktu.punkt.MEd, s.ocena_punktu.punkt.NEd};
    const StanObliczen& stan = s.stan;
    bloki.push_back({hw, [this, skala, hw, kroki, etykiety, znaczniki, punkt, oceniany, &stan](
                             QPainter& p, double x, double y) {
                         Pioro pi{p, u_};
                         p.save();
                         p.setClipRect(pi.r(x, y, kSzer, hw));
                         p.translate(x * u_, y * u_);
                         p.scale(skala * u_, skala * u_);
                         {
                             PlotnoWektorowe pl(p, kWykresW, kWykresH, czcionka_rysunkow());
                             Rysowanie_Wykresu(pl, stan, kroki, etykiety);
                             Rysowanie_Kombinacji(pl, stan, kroki, znaczniki);
                             // A design point too far off for a pixel coordinate is in the tables alone.
                             try {
                                 Rysowanie_Kropki(pl, stan, kroki, punkt, oceniany);
                             } catch (const Blad&) {
                             }
                         }
                         p.restore();
                         pi.prostokat(x, y, kSzer, hw, QColor(0x80, 0x80, 0x80), Qt::transparent, 0.4);
                     }});
    odstep(3);
    akapit(
        T("Wykres: M [kNm] poziomo, N [kN] pionowo (ściskanie w górę); zielona kropka: punkt projektowy "
          "(NEd, MEd), pierścień: punkt oceniany po uwzględnieniu e0, ei i M2; kółka: kombinacje "
          "przeniesione, "
          "czerwone krzyżyki: nieprzeniesione, nazwa przy kombinacji decydującej. Siatka co %1 kN i %2 kNm.",
          "Diagram: M [kNm] horizontally, N [kN] vertically (compression up); green disc: the design point "
          "(NEd, MEd), ring: the point judged with e0, ei and M2; circles: combinations carried, red "
          "crosses: "
          "not carried, the governing one named. Grid of %1 kN and %2 kNm.")
            .arg(ogolny(kroki.sN), ogolny(kroki.sM)),
        8);
}

// ---- 5. the verdict ----

void Uklad::werdykt() {
    naglowek(T("Werdykt", "Verdict"));
    const Raport::Stan& s = s_;
    akapit(
        T("η: wykorzystanie nośności wzdłuż promienia od początku układu do punktu (MEd, NEd) na krzywej "
          "interakcji (6.1); MRd+ i MRd−: momenty graniczne przy NEd. MEd: moment oceniany, z mimośrodem "
          "minimalnym (6.1(4)), imperfekcją (5.2(7)) i momentem II rzędu (5.8.8).",
          "η: utilisation along the ray from the origin through (MEd, NEd) to the interaction curve (6.1); "
          "MRd+ and MRd−: the moment capacities at NEd. MEd: the moment judged, with the minimum "
          "eccentricity "
          "(6.1(4)), the imperfection (5.2(7)) and the second-order moment (5.8.8)."),
        8);
    odstep(4);
    auto wiersz = [&](const QString& nazwa, const OcenaObciazenia& o) {
        const Werdykt& w = o.werdykt;
        return Wiersz{{nazwa, kN(o.punkt.NEd), kN(o.punkt.M), kN(o.punkt.MEd), eta(w),
                       w.mrd ? kN(w.mrd->plus) : QStringLiteral("–"),
                       w.mrd ? kN(w.mrd->minus) : QStringLiteral("–"), slowo(w)},
                      kolor(w),
                      false};
    };
    std::vector<Wiersz> w = {wiersz(T("punkt projektowy", "design point"), s.ocena_punktu)};
    if (s.decydujaca)
        w.push_back(wiersz(nazwa_bez_sterujacych(q(s.d.przekroj.kombinacje[*s.decydujaca].nazwa)),
                           s.oceny[*s.decydujaca]));
    // The verdict's words on one line: the numbers' columns as narrow as their headers wrapped.
    tabela({{76},
            {50, Qt::AlignRight},
            {50, Qt::AlignRight},
            {50, Qt::AlignRight},
            {38, Qt::AlignRight},
            {50, Qt::AlignRight},
            {50, Qt::AlignRight},
            {kSzer - 364}},
           {QString(), QStringLiteral("NEd [kN]"), QStringLiteral("M [kNm]"), QStringLiteral("MEd [kNm]"),
            QStringLiteral("η"), QStringLiteral("MRd+ [kNm]"), QStringLiteral("MRd− [kNm]"),
            T("Werdykt", "Verdict")},
           w, 8);
    if (s.decydujaca)
        akapit(T("Decydująca spośród kombinacji (największe η): ",
                 "Governing among the combinations (largest η): ") +
                   nazwa_w_tekscie(q(s.d.przekroj.kombinacje[*s.decydujaca].nazwa)),
               8.5);
    odstep(6);
    // The whole verdict in one line, large: every load judged, or the reason there is none.
    if (!s.ocena.werdykt_dany()) {
        akapit(q(s.ocena.ostrzezenia(s.d.jezyk).front()), 11, kKolorOstrzezenia, true);
        return;
    }
    const bool nosnosc = s.ocena.przeniesione();
    std::size_t nie = 0;
    for (const OcenaObciazenia& o : s.oceny)
        nie += !o.werdykt.nosnosc;
    QString t = nosnosc ? T("✔ nośność wystarczająca", "✔ capacity sufficient")
                        : T("✘ nośność przekroczona", "✘ capacity exceeded");
    if (!s.oceny.empty()) {
        const QString ile = q(ile_kombinacji(s.oceny.size(), s_.d.jezyk));
        t += (s_.d.jezyk == en ? QStringLiteral(" — design point and %1, not carried: %2")
                               : QStringLiteral(" — punkt projektowy i %1, nieprzeniesionych: %2"))
                 .arg(ile)
                 .arg(nie);
    }
    akapit(t, 10, nosnosc ? kKolorZielony : kKolorCzerwony, true);
}

// ---- 6. the combinations ----

void Uklad::kombinacje() {
    const Raport::Stan& s = s_;
    naglowek(T("Kombinacje obciążeń", "Load combinations"));
    if (s.oceny.empty()) {
        akapit(T("Brak kombinacji: oceniono punkt projektowy (NEd, MEd).",
                 "No combinations: the design point (NEd, MEd) was judged."),
               9);
        return;
    }
    const WybraneKombinacje wybrane = kombinacje_w_tabeli(s.oceny);
    if (wybrane.pominiete)
        akapit(
            T("Kombinacji: %1. Tabela podaje %2 o największym η i każdą nieprzeniesioną, w kolejności "
              "wczytania; "
              "pełna lista jest w pliku wyników (rozuvoduz --sprawdz, „Zapisz wyniki kombinacji…”).",
              "Combinations: %1. The table gives the %2 with the largest η and every one not carried, in the "
              "order loaded; the whole list is in the results file (rozuvoduz --sprawdz, “Save combination "
              "results…”).")
                .arg(s.oceny.size())
                .arg(kNajwiekszeEta),
            8.5);
    std::vector<Wiersz> w;
    w.reserve(wybrane.pokazane.size());
    for (const std::size_t i : wybrane.pokazane) {
        const Kombinacja& k = s.d.przekroj.kombinacje[i];
        const OcenaObciazenia& o = s.oceny[i];
        w.push_back({{QString::number(i + 1), nazwa_bez_sterujacych(q(k.nazwa)), kN(k.NEd), kN(k.MEd),
                      kN(o.punkt.MEd), eta(o.werdykt), slowo(o.werdykt)},
                     kolor(o.werdykt),
                     s.decydujaca == i});
    }
    tabela({{34, Qt::AlignRight},
            {kSzer - 34 - 3 * 56 - 40 - 140},
            {56, Qt::AlignRight},
            {56, Qt::AlignRight},
            {56, Qt::AlignRight},
            {40, Qt::AlignRight},
            {140}},
           {T("Lp.", "No."), T("Nazwa", "Name"), QStringLiteral("NEd [kN]"), QStringLiteral("M [kNm]"),
            QStringLiteral("MEd [kNm]"), QStringLiteral("η"), T("Werdykt", "Verdict")},
           w, 8);
    if (wybrane.pominiete)
        akapit(
            s_.d.jezyk == en
                ? QStringLiteral("… and %1 more combinations, not shown%2.")
                      .arg(wybrane.pominiete)
                      .arg(s.sprawdzenie.werdykt_dany() ? QStringLiteral(", each carried") : QString())
                : QStringLiteral("… oraz %1 kombinacji niepokazanych%2.")
                      .arg(wybrane.pominiete)
                      .arg(s.sprawdzenie.werdykt_dany() ? QStringLiteral(", każda przeniesiona") : QString()),
            8.5, Qt::black, true);
    if (s.decydujaca)
        akapit(T("Pogrubiona: kombinacja decydująca (największe η).",
                 "In bold: the governing combination (largest η)."),
               8);
}

// ---- 7. the warnings ----

void Uklad::ostrzezenia() {
    naglowek(T("Ostrzeżenia", "Warnings"));
    const std::vector<std::string> o = s_.ostrzezenia();
    if (o.empty()) {
        const bool sciana = s_.d.przekroj.slup.element == Element::Sciana;
        akapit(
            sciana
                ? T("Brak ostrzeżeń: fck w zakresie modelu betonu (3.1.2(2)), zbrojenie w granicach 9.6.2.",
                    "No warnings: fck within the concrete model's range (3.1.2(2)), reinforcement within "
                    "the limits of 9.6.2.")
                : T("Brak ostrzeżeń: fck w zakresie modelu betonu (3.1.2(2)), zbrojenie w granicach 9.5.2.",
                    "No warnings: fck within the concrete model's range (3.1.2(2)), reinforcement within "
                    "the limits of 9.5.2."),
            9);
        return;
    }
    QStringList linie;
    for (const std::string& t : o)
        linie << q(t);
    const QString t = linie.join(QLatin1Char('\n'));
    const QFont font = f(9);
    const double h = wysokosc(font, kSzer - 12, t) + 10;
    bloki.push_back({h, [this, t, font, h](QPainter& p, double x, double y) {
                         Pioro pi{p, u_};
                         pi.prostokat(x, y, kSzer, h, kKolorOstrzezenia, kTloOstrzezenia, 0.8);
                         pi.tekst(x + 6, y + 5, kSzer - 12, h - 10,
                                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, t, font,
                                  kKolorOstrzezenia);
                     }});
}

void Uklad::zbuduj() {
    tytul();
    dane();
    pochodne();
    wykres();
    smuklosc();
    werdykt();
    kombinacje();
    ostrzezenia();
}

// The blocks set on pages: each where the last ended, on a new page when it would pass the bottom
// margin (a heading with the block after it); a table's row on a new page comes after its header
// again, and a gap at the top of a page is dropped.
std::vector<std::vector<Miejsce>> strony(const std::vector<Blok>& bloki) {
    std::vector<std::vector<Miejsce>> s(1);
    double y = kGora;
    const double dol = kWysStrony - kDol;
    for (std::size_t i = 0; i < bloki.size(); ++i) {
        const Blok& b = bloki[i];
        double potrzeba = b.wys;
        if (b.z_nastepnym && i + 1 < bloki.size()) {
            std::size_t j = i + 1;
            while (j < bloki.size() && bloki[j].odstep)
                ++j;
            if (j < bloki.size()) potrzeba += bloki[j].wys;
        }
        if (y + potrzeba > dol && y > kGora) {
            s.emplace_back();
            y = kGora;
            if (b.odstep) continue;
            if (b.naglowek >= 0) {
                s.back().push_back({static_cast<std::size_t>(b.naglowek), y});
                y += bloki[static_cast<std::size_t>(b.naglowek)].wys;
            }
        }
        if (b.odstep && y == kGora) continue;
        if (b.rysuj) s.back().push_back({i, y});
        y += b.wys;
    }
    return s;
}

}  // namespace

int Raport::rysuj(QPagedPaintDevice& urzadzenie) const {
    urzadzenie.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&urzadzenie))
        throw BladDwujezyczny("Nie udało się rozpocząć dokumentu raportu",
                              "The report's document could not start");
    const double u = urzadzenie.logicalDpiX() / 72.0;
    Uklad uklad(*s_, u);
    uklad.zbuduj();
    const std::vector<std::vector<Miejsce>> s = strony(uklad.bloki);
    const int n = static_cast<int>(s.size());
    const QFont stopka = czcionka(7.5, u);
    const OpisPrzekroju& o = s_->d.przekroj.opis;
    QStringList co;
    for (const std::string* t : {&o.projekt, &o.element})
        if (!t->empty()) co << nazwa_bez_sterujacych(q(*t));
    co << QStringLiteral("Rozuvoduz N-M " ROZ_WERSJA);
    const QString lewa = co.join(QStringLiteral(" · "));
    for (int i = 0; i < n; ++i) {
        if (i > 0 && !urzadzenie.newPage())
            throw BladDwujezyczny("Nie udało się dodać strony raportu",
                                  "A page of the report could not be added");
        for (const Miejsce& m : s[static_cast<std::size_t>(i)])
            uklad.bloki[m.blok].rysuj(p, kLewy, m.y);
        Pioro pi{p, u};
        pi.linia(kLewy, kStopka - 4, kLewy + kSzer, kStopka - 4, QColor(0x80, 0x80, 0x80), 0.4);
        const QString numer = s_->d.jezyk == en ? QStringLiteral("page %1 of %2").arg(i + 1).arg(n)
                                                : QStringLiteral("strona %1 z %2").arg(i + 1).arg(n);
        const QFontMetricsF m(stopka);
        const double szer_numeru = m.horizontalAdvance(numer) / u + 4;
        pi.tekst(kLewy, kStopka, kSzer - szer_numeru - 8, 12, Qt::AlignLeft | Qt::AlignTop,
                 m.elidedText(lewa, Qt::ElideRight, (kSzer - szer_numeru - 8) * u), stopka,
                 QColor(0x40, 0x40, 0x40));
        pi.tekst(kLewy + kSzer - szer_numeru, kStopka, szer_numeru, 12, Qt::AlignRight | Qt::AlignTop, numer,
                 stopka, QColor(0x40, 0x40, 0x40));
    }
    if (!p.end())
        throw BladDwujezyczny("Nie udało się zakończyć dokumentu raportu",
                              "The report's document could not finish");
    return n;
}

QByteArray Raport::pdf() const {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setResolution(1200);
        pdf.setTitle(tytul());
        pdf.setCreator(QStringLiteral("Rozuvoduz N-M " ROZ_WERSJA));
        rysuj(pdf);
    }
    return bajty;
}

void drukuj_raport(QPrinter& drukarka, const Raport& raport) {
    drukarka.setDocName(raport.tytul());
    drukarka.setFullPage(true);
    raport.rysuj(drukarka);
}

}  // namespace roz
