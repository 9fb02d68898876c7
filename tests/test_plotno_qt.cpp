// The QImage canvas, pixel by pixel, and one rendered diagram of the default section.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <memory>

#include "obliczenia.h"
#include "okno_testowe.h"
#include "plotno_qt.h"
#include "rysunki.h"

namespace roz {
namespace {

constexpr QRgb kB = 0xffffffff;  // white
constexpr QRgb kC = 0xff000000;  // black
constexpr QRgb kZ = 0xff008000;  // green
constexpr QRgb kL = 0xff00ff00;  // lime

class PlotnoQtTest : public ::testing::Test {
  protected:
    QImage obraz{60, 40, QImage::Format_RGB32};
    std::unique_ptr<PlotnoQt> p;
    void SetUp() override {
        obraz.fill(kB);
        p = std::make_unique<PlotnoQt>(obraz, czcionka_rysunkow());
    }
    QRgb at(int x, int y) const { return obraz.pixel(x, y); }
    // The smallest rectangle holding every pixel that is not white.
    QRect malowane() const {
        QRect r;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                if (obraz.pixel(x, y) != kB) r |= QRect(x, y, 1, 1);
        return r;
    }
    int ile(QRgb kolor) const {
        int n = 0;
        for (int y = 0; y < obraz.height(); ++y)
            for (int x = 0; x < obraz.width(); ++x)
                n += obraz.pixel(x, y) == kolor;
        return n;
    }
};

TEST_F(PlotnoQtTest, FillExcludesRightAndBottomEdges) {
    p->kolor_pedzla(kLimonka);
    p->wypelnij(2, 3, 7, 5);
    EXPECT_EQ(at(2, 3), kL);
    EXPECT_EQ(at(6, 4), kL);
    EXPECT_EQ(at(7, 4), kB);
    EXPECT_EQ(at(6, 5), kB);
    EXPECT_EQ(ile(kL), 10);
    p->wypelnij(-100, -100, 1000, 1000);  // clipped to the picture
    EXPECT_EQ(ile(kL), 60 * 40);
}

TEST_F(PlotnoQtTest, ThinLinesStopBeforeTheirEndPoint) {
    p->kolor_piora(kCzarny);
    p->grubosc_piora(1);
    p->przesun_do(0, 0);
    p->linia_do(10, 0);  // horizontal: 0 ... 9
    EXPECT_EQ(at(9, 0), kC);
    EXPECT_EQ(at(10, 0), kB);
    p->linia_do(10, 10);  // continues from (10, 0), which it paints now
    EXPECT_EQ(at(10, 0), kC);
    EXPECT_EQ(at(10, 9), kC);
    EXPECT_EQ(at(10, 10), kB);
    p->przesun_do(20, 30);
    p->linia_do(30, 35);  // shallow diagonal: one pixel per column
    EXPECT_EQ(at(20, 30), kC);
    EXPECT_EQ(at(29, 35), kC);
    EXPECT_EQ(at(30, 35), kB);
    EXPECT_EQ(ile(kC), 10 + 10 + 10);
}

TEST_F(PlotnoQtTest, FarAwayEndsAreClippedNotWrapped) {
    p->kolor_piora(kCzarny);
    p->przesun_do(-4'000'000'000'000'000'000, 5);
    p->linia_do(4'000'000'000'000'000'000, 5);
    for (int x = 0; x < 60; ++x)
        ASSERT_EQ(at(x, 5), kC) << x;
    EXPECT_EQ(ile(kC), 60);
    p->grubosc_piora(2);
    p->przesun_do(30, -1'000'000'000'000);
    p->linia_do(30, 1'000'000'000'000);
    EXPECT_EQ(at(30, 20), kC);
}

TEST_F(PlotnoQtTest, WideAxisCoversTwoRows) {
    p->kolor_piora(kCzarny);
    p->grubosc_piora(2);
    p->przesun_do(0, 21);
    p->linia_do(60, 21);
    EXPECT_EQ(at(30, 20), kC);
    EXPECT_EQ(at(30, 21), kC);
    EXPECT_EQ(at(30, 19), kB);
    EXPECT_EQ(at(30, 22), kB);
}

TEST_F(PlotnoQtTest, DesignPointDiscCoversItsBoxLessRightAndBottom) {
    p->kolor_piora(kCzarny);
    p->kolor_pedzla(kZielony);
    const int x = 30, y = 20;
    p->elipsa(x - 4, y - 4, x + 4, y + 4);
    EXPECT_EQ(at(x, y), kZ);
    EXPECT_EQ(at(x - 4, y), kC);
    EXPECT_EQ(at(x + 3, y), kC);
    EXPECT_EQ(at(x + 4, y), kB);
    EXPECT_EQ(at(x, y - 4), kC);
    EXPECT_EQ(at(x, y + 3), kC);
    EXPECT_EQ(at(x, y + 4), kB);
    EXPECT_EQ(at(x - 4, y - 4), kB);  // a disc, not a square
    EXPECT_EQ(malowane(), QRect(QPoint(x - 4, y - 4), QPoint(x + 3, y + 3)));
}

TEST_F(PlotnoQtTest, RectangleHasAPenRimAndBrushInside) {
    p->kolor_piora(kCzarny);
    p->kolor_pedzla(kLimonka);
    p->prostokat(10, 10, 20, 14);
    EXPECT_EQ(at(10, 10), kC);
    EXPECT_EQ(at(19, 13), kC);
    EXPECT_EQ(at(20, 13), kB);
    EXPECT_EQ(at(19, 14), kB);
    EXPECT_EQ(at(15, 12), kL);
    EXPECT_EQ(ile(kL), 8 * 2);
    EXPECT_EQ(ile(kC), 10 * 4 - 8 * 2);
}

TEST_F(PlotnoQtTest, ArcRunsCounterClockwiseFromStartToEnd) {
    p->kolor_piora(kCzarny);
    p->grubosc_piora(2);
    // The right half of a circle of radius 15 about (20, 20): from straight down to straight up.
    p->luk(5, 5, 35, 35, 20, 35, 20, 5);
    EXPECT_GT(ile(kC), 0);
    int prawa = 0, lewa = 0;
    for (int yy = 0; yy < 40; ++yy)
        for (int xx = 0; xx < 60; ++xx)
            if (at(xx, yy) == kC) (xx >= 19 ? prawa : lewa) += 1;
    EXPECT_GT(prawa, 40);
    EXPECT_EQ(lewa, 0) << "the left half must stay empty";
    EXPECT_EQ(at(35, 20) == kC || at(34, 20) == kC, true);
}

TEST_F(PlotnoQtTest, TextFillsItsBoxWithTheBrush) {
    p->kolor_pedzla(kLimonka);
    p->tekst(5, 5, "5000kN");
    const QRect r = malowane();
    EXPECT_EQ(r.topLeft(), QPoint(5, 5));
    EXPECT_EQ(r.height(), 13);  // about 13 pixels high
    EXPECT_GT(r.right(), 30);
    EXPECT_EQ(at(5, 5), kL);
    EXPECT_GT(ile(kC), 20);  // the glyphs, in black
}

TEST(RysunekDomyslny, DiagramAndSketchOfTheDefaultSection) {
    test::OknoTestowe okno;
    auto s = std::make_unique<StanObliczen>(okno);
    s->btn_Oblicz_Click();
    okno[Pole::Mom] = "150";
    okno[Pole::Sil] = "2000";
    QImage wykres(546, 518, QImage::Format_RGB32), przekroj(208, 173, QImage::Format_RGB32);
    PlotnoQt pw(wykres, czcionka_rysunkow()), pp(przekroj, czcionka_rysunkow());
    Rysowanie_Wykresu(pw, *s, okno);
    Rysowanie_Kropki(pw, *s, okno);
    Rysowanie_Przekroju(pp, *s, okno);
    // Kept for a look by eye next to the test binary.
    wykres.save("wykres_domyslny.png");
    przekroj.save("przekroj_domyslny.png");

    // The scale of this curve: N −743.6 ... 6923.8 → nT = 7, nB = −1, ch = 65; M ±... → C = 4.
    EXPECT_EQ(wykres.pixel(100, 7 * 65), kC);      // the N = 0 grid line
    EXPECT_EQ(wykres.pixel(100, 7 * 65 + 1), kC);  // and the axis under it
    EXPECT_EQ(wykres.pixel(0, 300), kC);           // left grid line
    EXPECT_EQ(przekroj.pixel(17, 100), kC);        // the outline's left edge
    EXPECT_EQ(przekroj.pixel(60, 141), kL);        // layer 1's mark
    EXPECT_EQ(przekroj.pixel(60, 79), kB);         // layer 3 has no area, no mark
}

}  // namespace
}  // namespace roz

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
