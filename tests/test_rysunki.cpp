// The diagram, the design point and the sketch as recorded canvas operations.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

#include "bledy.h"
#include "obliczenia.h"
#include "okno_testowe.h"
#include "plotno_zapis.h"
#include "rysunek.h"
#include "rysunki.h"

namespace roz {
namespace {

using test::OknoTestowe;

bool ma(const PlotnoZapis& p, const std::string& op) {
    return std::find(p.operacje.begin(), p.operacje.end(), op) != p.operacje.end();
}

// The drawings as the window makes them: their numbers read from the form just before they draw,
// so that a text that is not a number leaves a clearing drawing's picture white.
void rysuj_przekroj(Plotno& p, const Formularz& f) {
    Rysowanie_Przekroju(p, przed_rysunkiem(p, [&] { return czytaj_wymiary(f); }));
}
void rysuj_wykres(Plotno& p, const StanObliczen& s, const Formularz& f) {
    Rysowanie_Wykresu(p, s, przed_rysunkiem(p, [&] { return czytaj_kroki(f); }));
}
void rysuj_kropke(Plotno& p, const StanObliczen& s, const Formularz& f) {
    const KrokiSiatki kroki = czytaj_kroki(f);
    Rysowanie_Kropki(p, s, kroki, czytaj_punkt(f, p, s, kroki));
}

class Wykres : public ::testing::Test {
  protected:
    OknoTestowe okno;
    std::unique_ptr<StanObliczen> s = std::make_unique<StanObliczen>(okno);

    // Curve values over both branches from N = −560.3 to 4613.2 kN and M = −187.4 to 187.4 kNm.
    void krzywa_przykladowa() {
        s->tsil1[0] = -560.3;
        s->tsil1[1] = 4613.2;
        s->tsil2[5] = 1000;
        s->tmom1[3] = -187.4;
        s->tmom2[4] = 187.4;
    }
    std::string blad(const std::function<void()>& f) {
        try {
            f();
        } catch (const Blad& e) {
            return e.what();
        }
        return "no error";
    }
};

TEST_F(Wykres, WorkedExample546x518) {
    krzywa_przykladowa();
    PlotnoZapis p(546, 518);
    rysuj_wykres(p, *s, okno);
    const std::vector<std::string> poczatek = {
        "brush 255,255,255",  "fill 0,0,546,518",  "width 2",
        "pen 0,0,0",          "move 0,431",        "line 546,431",
        "move 274,0",         "line 274,516",      "width 1",
        "pen 0,0,0",          "move 0,0",          "line 546,0",
        "move 0,86",          "line 546,86",       "move 0,172",
        "line 546,172",       "move 0,258",        "line 546,258",
        "move 0,344",         "line 546,344",      "move 0,430",
        "line 546,430",       "move 0,516",        "line 546,516",
        "move 0,0",           "line 0,516",        "move 273,0",
        "line 273,516",       "move 546,0",        "line 546,516",
        "text 2,2 5000kN",    "text 2,88 4000kN",  "text 2,174 3000kN",
        "text 2,260 2000kN",  "text 2,346 1000kN", "text 2,432 0kN",
        "text 2,502 -200kNm", "text 275,502 0kNm", "width 1",
        "pen 0,0,0",
    };
    ASSERT_GE(p.operacje.size(), poczatek.size() + 2 * 503 + 2);
    EXPECT_EQ(std::vector<std::string>(p.operacje.begin(), p.operacje.begin() + poczatek.size()), poczatek);
    // Branch 1: a move and 502 lines; branch 2 starts with a move of its own.
    const std::size_t g1 = poczatek.size();
    EXPECT_EQ(p.operacje[g1], "move 273,478");  // (0; −560.3): nearest(478.2578)
    EXPECT_EQ(p.operacje[g1 + 1], "line 273,33");
    EXPECT_EQ(p.operacje[g1 + 2], "line 273,430");  // (0, 0) lies on the grid lines, not the axes
    EXPECT_EQ(p.operacje[g1 + 503], "width 1");
    EXPECT_EQ(p.operacje[g1 + 505], "move 273,430");
    EXPECT_EQ(p.operacje.size(), g1 + 505 + 503);
    EXPECT_FALSE(ma(p, "text 2,518 -1000kN"));

    okno[Pole::Mom] = "-100";
    okno[Pole::Sil] = "1500";
    PlotnoZapis k(546, 518);
    rysuj_kropke(k, *s, okno);
    EXPECT_EQ(k.operacje,
              (std::vector<std::string>{"width 1", "pen 0,0,0", "brush 0,128,0", "ellipse 132,297,140,305"}));
}

// Load combinations on the worked example's scale: circles, then red crosses, then the governing
// one's name; none at all without combinations. One off the picture, however far, stands set in
// from the edge it lies beyond, with an arrow pointing past that edge in its marker's colour.
TEST_F(Wykres, CombinationMarkers) {
    krzywa_przykladowa();
    PlotnoZapis pusty(546, 518);
    Rysowanie_Kombinacji(pusty, *s, czytaj_kroki(okno), {});
    EXPECT_TRUE(pusty.operacje.empty());

    PlotnoZapis p(546, 518);
    // (−100, 1500) maps to (136, 301), as the design point; (0, 0) to (nearest(273), 430).
    Rysowanie_Kombinacji(
        p, *s, czytaj_kroki(okno),
        {{-100, 1500, true, ""}, {0, 0, false, "K2"}, {1e300, 0, false, ""}, {0, -1e300, true, ""}});
    EXPECT_EQ(p.operacje, (std::vector<std::string>{
                              "width 1",
                              "pen 0,0,0",
                              "circle 132,297,140,305",
                              // (0, −1e300), below the picture: at x = 273, 20 px above the bottom
                              // edge (517), an arrow down to 2 px from it.
                              "circle 269,493,277,501",
                              "move 273,503",
                              "line 273,515",
                              "move 268,510",
                              "line 273,515",
                              "line 278,510",
                              "pen 192,0,0",
                              "move 269,426",
                              "line 278,435",
                              "move 269,434",
                              "line 278,425",
                              "move 270,426",
                              "line 279,435",
                              "move 270,434",
                              "line 279,425",
                              // (1e300, 0), right of it: a cross at (525, 430), a level arrow right,
                              // its second line below the first.
                              "move 521,426",
                              "line 530,435",
                              "move 521,434",
                              "line 530,425",
                              "move 522,426",
                              "line 531,435",
                              "move 522,434",
                              "line 531,425",
                              "move 531,430",
                              "line 543,430",
                              "move 538,435",
                              "line 543,430",
                              "line 538,425",
                              "move 531,431",
                              "line 543,431",
                              "move 538,436",
                              "line 543,431",
                              "line 538,426",
                              "brush 255,255,255",
                              "text 280,415 K2",
                          }));

    // Without a verdict a marker is a grey circle whatever it would be; a selected one has a wider
    // ring, two pixels, around it.
    PlotnoZapis n(546, 518);
    Rysowanie_Kombinacji(n, *s, czytaj_kroki(okno),
                         {{-100, 1500, true, "", true, false}, {0, 0, false, "K2", true, true}});
    EXPECT_EQ(n.operacje, (std::vector<std::string>{
                              "width 1",
                              "pen 0,0,0",
                              "pen 128,128,128",
                              "circle 132,297,140,305",
                              "circle 269,426,277,434",
                              "pen 192,0,0",
                              "width 2",
                              "pen 0,0,0",
                              "circle 264,421,282,439",
                              "width 1",
                              "brush 255,255,255",
                              "text 280,415 K2",
                          }));
}

// The design point judged elsewhere (a minimum eccentricity, a second-order moment): a line from
// the disc to a ring at the judged point, then the disc over it; the same point, or one too far
// for a pixel, draws the disc alone.
TEST_F(Wykres, TheJudgedPointIsARingJoinedToTheDisc) {
    krzywa_przykladowa();
    const KrokiSiatki kroki = czytaj_kroki(okno);
    PlotnoZapis p(546, 518);
    // (−100, 1500) maps to (136, 301), (0, 1500) to (273, 301).
    Rysowanie_Kropki(p, *s, kroki, {-100, 1500}, PunktNM{0, 1500});
    EXPECT_EQ(p.operacje, (std::vector<std::string>{"width 1", "pen 0,0,0", "brush 0,128,0", "move 136,301",
                                                    "line 273,301", "circle 267,295,279,307",
                                                    "ellipse 132,297,140,305"}));
    for (const PunktNM oceniany : {PunktNM{-100, 1500}, PunktNM{1e300, 1500}}) {
        PlotnoZapis sam(546, 518);
        Rysowanie_Kropki(sam, *s, kroki, {-100, 1500}, oceniany);
        EXPECT_EQ(sam.operacje, (std::vector<std::string>{"width 1", "pen 0,0,0", "brush 0,128,0",
                                                          "ellipse 132,297,140,305"}));
    }
}

// Where each marker stands, on the worked example's scale on 546 × 518 px: at its own pixel on the
// picture (also right at an edge), otherwise 20 px in from the edge or edges it lies beyond with an
// arrow pointing past them, and its hint wherever it is drawn.
TEST_F(Wykres, MarkersOffThePictureStandAtItsEdge) {
    krzywa_przykladowa();
    const SkalaWykresu k = skala_wykresu(546, 518, *s, czytaj_kroki(okno));
    const struct {
        const char* opis;
        double M, N;
        Wsp x, y;
        int kx, ky;
    } przypadki[] = {
        {"on the picture", -100, 1500, 136, 301, 0, 0},
        {"on its last column", 199.3, 0, 545, 430, 0, 0},  // x = 399.3 · 273 / 200 = 545.04
        {"a pixel past it", 200, 0, 525, 430, 1, 0},       // x = 546
        {"beyond the right edge", 700, 0, 525, 430, 1, 0},
        {"beyond the left edge, near the top", -700, 4900, 20, 20, -1, 0},
        {"above", 0, 9000, 273, 20, 0, -1},
        {"below, far left", -1e6, -3000, 20, 497, -1, 1},
        {"above and right, beyond any pixel", 1e300, 1e300, 525, 20, 1, -1},
        {"below, beyond any pixel", 0, -1e300, 273, 497, 0, 1},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.opis);
        const auto m = miejsce_znacznika(k, 546, 518, c.M, c.N);
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->x, c.x);
        EXPECT_EQ(m->y, c.y);
        EXPECT_EQ(m->kx, c.kx);
        EXPECT_EQ(m->ky, c.ky);
        // The marker and its arrow, whole on the picture, take the hint; a point beyond them does not.
        EXPECT_TRUE(m->obejmuje(m->x, m->y));
        EXPECT_TRUE(m->obejmuje(m->x_grotu(), m->y_grotu()));
        EXPECT_FALSE(m->obejmuje(m->x_grotu() + 6 * (c.kx ? c.kx : 1), m->y_grotu()));
        if (m->strzalka()) {
            EXPECT_GE(m->x_grotu(), 0);
            EXPECT_LT(m->x_grotu(), 546);
            EXPECT_GE(m->y_grotu(), 0);
            EXPECT_LT(m->y_grotu(), 518);
        }
    }

    // The governing one's name off the picture is drawn clear of its arrow: above it, and from well
    // left of a marker at the right edge.
    PlotnoZapis p(546, 518);
    Rysowanie_Kombinacji(p, *s, czytaj_kroki(okno), {{700, 0, false, "K7"}});
    EXPECT_EQ(p.operacje.back(), "text 505,410 K7");
    PlotnoZapis g(546, 518);
    Rysowanie_Kombinacji(g, *s, czytaj_kroki(okno), {{0, 9000, true, "K8"}});
    EXPECT_EQ(g.operacje.back(), "text 280,27 K8");
}

TEST_F(Wykres, CellSizesRoundHalfToEven) {
    s->tmom1[0] = -400;
    s->tmom1[1] = 400;  // C = 4 on 546 pixels: 136.5
    s->tsil1[0] = 1;
    PlotnoZapis p(546, 518);
    rysuj_wykres(p, *s, okno);
    EXPECT_TRUE(ma(p, "move 136,0"));
    EXPECT_TRUE(ma(p, "move 544,0"));
}

TEST_F(Wykres, LabelsShowTheSinglePrecisionStep) {
    okno[Pole::SkN] = "0,1";
    s->tsil1[0] = -0.05;
    s->tsil1[1] = 0.35;
    PlotnoZapis p(546, 518);
    rysuj_wykres(p, *s, okno);
    // nT = 4, nB = −1, ch = nearest(103.6): the second label (k = 1) stands for 3·sN.
    const auto it = std::find_if(p.operacje.begin(), p.operacje.end(),
                                 [](const std::string& o) { return o.rfind("text 2,", 0) == 0; });
    ASSERT_NE(it, p.operacje.end());
    EXPECT_EQ(*(it + 1), "text 2,106 0,300000004470348kN");
}

// A step of labels writes those of multiples of it alone, 0 among them, and changes nothing else:
// the lines, the curve and the window's drawing with every label stay as they were.
TEST_F(Wykres, ALabelStepWritesMultiplesOfItAlone) {
    krzywa_przykladowa();
    okno[Pole::SkM] = "50";  // M from −200 to 200 kNm: columns of −200, −150, … 150
    auto teksty = [](const PlotnoZapis& p) {
        std::vector<std::string> t;
        std::copy_if(p.operacje.begin(), p.operacje.end(), std::back_inserter(t),
                     [](const std::string& o) { return o.starts_with("text "); });
        return t;
    };
    auto bez_tekstow = [](const PlotnoZapis& p) {
        std::vector<std::string> r;
        std::copy_if(p.operacje.begin(), p.operacje.end(), std::back_inserter(r),
                     [](const std::string& o) { return !o.starts_with("text "); });
        return r;
    };
    PlotnoZapis kazda(546, 518), domyslna(546, 518);
    Rysowanie_Wykresu(kazda, *s, czytaj_kroki(okno), {1, 1});
    rysuj_wykres(domyslna, *s, okno);
    EXPECT_EQ(kazda.operacje, domyslna.operacje);
    const struct {
        EtykietySiatki etykiety;
        std::vector<std::string> oczekiwane;
    } przypadki[] = {
        {{1, 1},
         {"text 2,2 5000kN", "text 2,88 4000kN", "text 2,174 3000kN", "text 2,260 2000kN",
          "text 2,346 1000kN", "text 2,432 0kN", "text 2,502 -200kNm", "text 70,502 -150kNm",
          "text 138,502 -100kNm", "text 206,502 -50kNm", "text 274,502 0kNm", "text 342,502 50kNm",
          "text 410,502 100kNm", "text 478,502 150kNm"}},
        {{2, 4},
         {"text 2,88 4000kN", "text 2,260 2000kN", "text 2,432 0kN", "text 2,502 -200kNm",
          "text 274,502 0kNm"}},
        {{5, 3},
         {"text 2,2 5000kN", "text 2,432 0kN", "text 70,502 -150kNm", "text 274,502 0kNm",
          "text 478,502 150kNm"}},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(std::to_string(c.etykiety.co_N) + " " + std::to_string(c.etykiety.co_M));
        PlotnoZapis p(546, 518);
        Rysowanie_Wykresu(p, *s, czytaj_kroki(okno), c.etykiety);
        EXPECT_EQ(teksty(p), c.oczekiwane);
        EXPECT_EQ(bez_tekstow(p), bez_tekstow(domyslna));
    }
}

TEST_F(Wykres, AllForcesOnOneMultipleGiveASingleRow) {
    PlotnoZapis p(546, 518);
    rysuj_wykres(p, *s, okno);  // every array still zero
    EXPECT_TRUE(ma(p, "move 0,518"));
    EXPECT_TRUE(ma(p, "text 2,2 0kN"));
    EXPECT_TRUE(ma(p, "text 2,504 0kNm"));
    okno[Pole::Sil] = "-500";
    PlotnoZapis k(546, 518);
    rysuj_kropke(k, *s, okno);
    EXPECT_EQ(k.operacje.back(), "ellipse -4,255,4,263");  // one column too: x = 0; y = 500·518/1000
}

TEST_F(Wykres, FailuresLeaveThePictureWhite) {
    krzywa_przykladowa();
    const std::vector<std::string> biale = {"brush 255,255,255", "fill 0,0,546,518"};
    const struct {
        Pole pole;
        const char* tekst;
        const char* komunikat;
    } przypadki[] = {
        {Pole::SkN, "abc", "'abc' is not a valid floating point value"},
        {Pole::SkM, "200.0", "'200.0' is not a valid floating point value"},
        {Pole::SkN, "0", "Floating point division by zero"},
        {Pole::SkM, "1E300", "Floating point overflow"},
    };
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.tekst);
        OknoTestowe o;
        o[c.pole] = c.tekst;
        PlotnoZapis p(546, 518);
        EXPECT_EQ(blad([&] { rysuj_wykres(p, *s, o); }), c.komunikat);
        EXPECT_EQ(p.operacje, biale);
    }
    // A curve that is more grid cells wide than a number can hold.
    {
        auto daleki = std::make_unique<StanObliczen>(okno);
        daleki->tmom1[7] = 1e300;
        OknoTestowe o;
        o[Pole::SkM] = "1E-30";
        PlotnoZapis p(546, 518);
        EXPECT_EQ(blad([&] { rysuj_wykres(p, *daleki, o); }), "Floating point overflow");
        EXPECT_EQ(p.operacje, biale);
    }
    // 0 / 0 when the curve is all zeros as well.
    auto zera = std::make_unique<StanObliczen>(okno);
    okno[Pole::SkN] = "0";
    PlotnoZapis p(546, 518);
    EXPECT_EQ(blad([&] { rysuj_wykres(p, *zera, okno); }), "Invalid floating point operation");

    okno[Pole::SkN] = "1000";
    okno[Pole::Sil] = "1,5.3";
    PlotnoZapis k(546, 518);
    EXPECT_EQ(blad([&] { rysuj_kropke(k, *s, okno); }), "'1,5.3' is not a valid floating point value");
    EXPECT_EQ(std::count_if(k.operacje.begin(), k.operacje.end(),
                            [](const std::string& o) { return o.rfind("ellipse", 0) == 0; }),
              0);
}

TEST_F(Wykres, AStepFinerThanAPixelStaysQuickAndBounded) {
    krzywa_przykladowa();
    okno[Pole::SkN] = "1E-9";  // 5·10^12 rows of zero pixels
    PlotnoZapis p(546, 518);
    rysuj_wykres(p, *s, okno);
    EXPECT_TRUE(ma(p, "move 0,0"));
    EXPECT_LT(p.operacje.size(), 3000u);
    // Every N label falls on (2, 2); only the last thousand of them are drawn.
    EXPECT_EQ(std::count_if(p.operacje.begin(), p.operacje.end(),
                            [](const std::string& o) { return o.rfind("text 2,2 ", 0) == 0; }),
              1000);
}

TEST_F(Wykres, SketchOfTheDefaultSection) {
    PlotnoZapis p(208, 173);
    rysuj_przekroj(p, okno);
    const std::vector<std::string> oczekiwane = {
        "brush 255,255,255", "fill 0,0,208,173",
        "width 1",           "pen 0,0,0",
        "move 17,5",         "line 121,5",
        "line 121,154",      "line 17,154",
        "line 17,5",         "move 17,169",
        "line 121,169",      "move 22,172",
        "line 17,169",       "line 22,166",
        "move 116,172",      "line 121,169",
        "line 116,166",      "text 69,155 b",
        "move 131,154",      "line 131,98",
        "move 128,103",      "line 131,98",
        "line 134,103",      "move 128,154",
        "line 134,154",      "text 128,83 ai",
        "move 141,154",      "line 141,5",
        "move 138,149",      "line 141,154",
        "line 144,149",      "move 138,10",
        "line 141,5",        "line 144,10",
        "text 144,79 h",     "width 2",
        "pen 0,0,0",         "arc 121,49,181,109,151,154,151,5",
        "move 159,55",       "line 151,49",
        "line 161,46",       "text 181,49 M",
        "move 191,79",       "line 151,79",
        "move 161,84",       "line 151,79",
        "line 161,74",       "text 166,81 N",
        "width 1",           "pen 0,0,0",
        "brush 0,255,0",     "rect 41,139,97,143",
        "rect 41,97,97,101", "rect 41,58,97,62",
        "rect 41,16,97,20",
    };
    EXPECT_EQ(p.operacje, oczekiwane);
    EXPECT_EQ(s->szerokosc, 0);  // a drawing changes nothing of the calculation
    EXPECT_EQ(s->wysokosc, 0);
}

// Bars given: each a black dot at its place, φ/2 at the scale pw/b = 104/0,35 px/m and 2 px at
// least; the layers without bars keep their marks. Layer 1: 3 φ16 at y = 0,05, 0,175 and 0,3 m
// (x = 17 + nearest(14.86, 52, 89.14)), r = nearest(2.38) = 2; layer 5: 2 φ32, r = nearest(4.75).
TEST_F(Wykres, SketchWithBars) {
    WymiaryPrzekroju w = czytaj_wymiary(okno);
    UkladPretow u;
    u.warstwy[1] = PretyWarstwy{3, 16};
    u.warstwy[5] = PretyWarstwy{2, 32};
    EXPECT_TRUE(prety_podane(u, w.b, w.a).empty());  // no places without a_b
    u.a_b = 0.05;
    w.prety = prety_podane(u, w.b, w.a);
    PlotnoZapis p(208, 173);
    Rysowanie_Przekroju(p, w);
    const std::vector<std::string> koniec = {
        "brush 0,255,0",         "rect 41,97,97,101",     "rect 41,58,97,62",        "brush 0,0,0",
        "ellipse 30,139,34,143", "ellipse 67,139,71,143", "ellipse 104,139,108,143", "ellipse 27,13,37,23",
        "ellipse 101,13,111,23",
    };
    ASSERT_GT(p.operacje.size(), koniec.size());
    EXPECT_EQ(std::vector<std::string>(p.operacje.end() - static_cast<std::ptrdiff_t>(koniec.size()),
                                       p.operacje.end()),
              koniec);
}

TEST_F(Wykres, SketchOfAWideSection) {
    okno[Pole::Sze] = "0,50";
    okno[Pole::Wys] = "0,35";
    PlotnoZapis p(208, 173);
    rysuj_przekroj(p, okno);
    EXPECT_EQ(p.operacje[4], "move 5,34");
    EXPECT_EQ(p.operacje[6], "line 134,124");   // pw = 129, ph = 90
    EXPECT_TRUE(ma(p, "rect 35,110,104,114"));  // layer 1: yc = 124 − nearest(11.57)
}

TEST_F(Wykres, SketchFailures) {
    const std::vector<std::string> biale = {"brush 255,255,255", "fill 0,0,208,173"};
    const struct {
        const char* b;
        const char* h;
        const char* pa5;
        const char* komunikat;
    } przypadki[] = {
        {"0,4", "0,6", "x", "'x' is not a valid floating point value"},
        {"0", "0,5", "1", "Floating point division by zero"},
        {"0", "0", "1", "Invalid floating point operation"},
    };
    // A layer mark beyond any integer pixel: found before the outline is drawn.
    {
        okno[Pole::Ha2] = "1E300";
        PlotnoZapis p(208, 173);
        EXPECT_EQ(blad([&] { rysuj_przekroj(p, okno); }), "Invalid floating point operation");
        EXPECT_EQ(p.operacje, biale);
        okno[Pole::Ha2] = "0,185";
    }
    for (const auto& c : przypadki) {
        SCOPED_TRACE(c.komunikat);
        okno[Pole::Sze] = c.b;
        okno[Pole::Wys] = c.h;
        okno[Pole::PA5] = c.pa5;
        PlotnoZapis p(208, 173);
        EXPECT_EQ(blad([&] { rysuj_przekroj(p, okno); }), c.komunikat);
        EXPECT_EQ(p.operacje, biale);
    }
}

// ---- the recorded picture of a box ----

// The entries, drawn again on another recording canvas, are the same calls: every kind of
// operation the drawings use (the diagram, the point and the sketch use all ten).
TEST_F(Wykres, RecordedEntriesReplayAsTheSameCalls) {
    krzywa_przykladowa();
    okno[Pole::Mom] = "-100";
    auto rysuj = [&](Plotno& p) {
        rysuj_wykres(p, *s, okno);
        Rysowanie_Kombinacji(p, *s, czytaj_kroki(okno), {{-50, 1000, true, ""}});
        rysuj_kropke(p, *s, okno);
        rysuj_przekroj(p, okno);
    };
    PlotnoPrzebiegu p(546, 518);
    PlotnoZapis opisy(546, 518);
    rysuj(p);
    rysuj(opisy);
    ASSERT_EQ(p.przebieg.operacje.size(), opisy.operacje.size());
    PlotnoPrzebiegu q(546, 518);
    PlotnoZapis opisy_q(546, 518);
    for (const Operacja& op : p.przebieg.operacje) {
        wykonaj(op, q);
        wykonaj(op, opisy_q);
    }
    EXPECT_EQ(opisy_q.operacje, opisy.operacje);
    EXPECT_EQ(q.przebieg.operacje, p.przebieg.operacje);
    for (const char* rodzaj :
         {"pen", "width", "brush", "fill", "move", "line", "rect", "ellipse", "circle", "arc", "text"})
        EXPECT_TRUE(std::any_of(opisy.operacje.begin(), opisy.operacje.end(), [&](const std::string& o) {
            return o.rfind(std::string(rodzaj) + " ", 0) == 0;
        })) << rodzaj;
}

class Nagranie : public Wykres {
  protected:
    Rysunek r;
    // One drawing on a box of w × h.
    Rysunek::Przebieg rysunek(Wsp w, Wsp h, const std::function<void(Plotno&)>& f) {
        PlotnoPrzebiegu p(w, h);
        f(p);
        return p.przebieg;
    }
    Rysunek::Przebieg kropka(const char* M) {
        okno[Pole::Mom] = M;
        return rysunek(546, 518, [&](Plotno& p) { rysuj_kropke(p, *s, okno); });
    }
    Rysunek::Przebieg wykres() {
        return rysunek(546, 518, [&](Plotno& p) { rysuj_wykres(p, *s, okno); });
    }
    std::vector<Wsp> szerokosci() const {
        std::vector<Wsp> w;
        for (const auto& p : r.przebiegi())
            w.push_back(p.szerokosc);
        return w;
    }
};

// What the box shows after a sequence of drawings, as the bitmap would: points stay on top of
// one another until a drawing clears the whole box.
TEST_F(Nagranie, ClearingDrawingsDropWhatCameBeforeAndRepeatsAreKeptOnce) {
    krzywa_przykladowa();
    EXPECT_TRUE(r.dodaj(kropka("-100")));
    EXPECT_FALSE(r.dodaj(kropka("-100")));  // the same point again changes no pixel
    EXPECT_TRUE(r.dodaj(kropka("100")));
    EXPECT_EQ(r.przebiegi().size(), 2u);
    EXPECT_TRUE(r.dodaj(kropka("-100")));  // not the last one drawn: it goes on top again
    EXPECT_EQ(r.przebiegi().size(), 3u);

    EXPECT_TRUE(r.dodaj(wykres()));  // its white fill covers all three
    ASSERT_EQ(r.przebiegi().size(), 1u);
    EXPECT_EQ(r.przebiegi()[0], wykres());
    EXPECT_FALSE(r.dodaj(wykres()));  // a repaint of the same diagram
    EXPECT_TRUE(r.dodaj(kropka("-100")));
    EXPECT_FALSE(r.dodaj(kropka("-100")));
    EXPECT_EQ(r.przebiegi().size(), 2u);

    // A fill short of the whole box by one pixel covers nothing for good.
    EXPECT_TRUE(r.dodaj(rysunek(546, 518, [](Plotno& p) { p.wypelnij(0, 0, 545, 518); })));
    EXPECT_EQ(r.przebiegi().size(), 3u);
    EXPECT_FALSE(r.dodaj(rysunek(546, 518, [](Plotno&) {})));  // a drawing that drew nothing
    EXPECT_TRUE(r.wyczysc());
    EXPECT_TRUE(r.przebiegi().empty());
    EXPECT_FALSE(r.wyczysc());
}

// Shrinking the box cuts off what lay beyond its new edges for good, as on the bitmap, which
// keeps only its top-left corner; a drawing cut to nothing is gone.
TEST_F(Nagranie, ShrinkingCutsEveryDrawingForGood) {
    krzywa_przykladowa();
    r.dodaj(wykres());
    r.dodaj(rysunek(600, 518, [](Plotno& p) { p.elipsa(550, 10, 560, 20); }));  // drawn after the box grew
    EXPECT_EQ(szerokosci(), (std::vector<Wsp>{546, 600}));
    EXPECT_TRUE(r.przytnij(500, 600));
    EXPECT_EQ(szerokosci(), (std::vector<Wsp>{500, 500}));
    EXPECT_EQ(r.przebiegi()[0].wysokosc, 518);  // the box is taller than either drawing
    EXPECT_FALSE(r.przytnij(800, 800));         // growing brings nothing back
    EXPECT_EQ(szerokosci(), (std::vector<Wsp>{500, 500}));
    EXPECT_TRUE(r.przytnij(0, 800));
    EXPECT_TRUE(r.przebiegi().empty());
}

}  // namespace
}  // namespace roz
