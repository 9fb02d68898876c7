// The drawing boxes on screens of any density, on the real window. The tests named Gesto* run
// under QT_SCALE_FACTOR 2 and 1.5, DwaEkrany* on two offscreen screens of ratios 1 and 2 (see
// tests/CMakeLists.txt); the rest at ratio 1.
#include <QPushButton>
#include <QTest>
#include <cmath>
#include <functional>

#include "okno_gui.h"

namespace roz {
namespace {

constexpr QRgb kCzarnyPiksel = 0xff000000;
constexpr QRgb kBialyPiksel = 0xffffffff;

// What the box puts on the screen, in device pixels.
QImage ekran(TObrazek* o) {
    return o->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

int zaokraglij(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

class Obrazy : public Okno {
  protected:
    void oblicz_z_kropka() {
        klik(w->btn_Oblicz_);
        wpisz(w->lbe_Mom_, "150");
        wpisz(w->lbe_Sil_, "2000");
        klik(w->btn_Kropa_);
        ASSERT_TRUE(komunikaty.empty());
    }
    // Logical pixels of row `y` of the diagram that belong to a one-pixel horizontal grid line
    // with nothing else near: on the bitmap, the row black and two rows above and below it white,
    // two pixels to either side.
    std::vector<int> linia_siatki(int y) const {
        const QImage& b = wykres();
        auto samotny = [&](int x) {
            for (int dx = -2; dx <= 2; ++dx) {
                if (b.pixel(x + dx, y) != kCzarnyPiksel) return false;
                for (int dy : {-2, -1, 1, 2})
                    if (b.pixel(x + dx, y + dy) != kBialyPiksel) return false;
            }
            return true;
        };
        std::vector<int> x;
        for (int k = 2; k + 2 < b.width(); ++k)
            if (samotny(k)) x.push_back(k);
        return x;
    }
    // The rows of device pixels that show logical row `y`, `grubosc` pixels thick, at ratio r:
    // from the nearest pixel edge, as thick as the width scaled and rounded.
    static std::pair<int, int> wiersze(int y, double r, int grubosc = 1) {
        const int od = zaokraglij(r * y);
        return {od, od + std::max(1, zaokraglij(r * grubosc))};
    }
    // Checks that every pixel of the grid line on row y shows as whole black device rows with
    // white on either side, on the box's screen image.
    void linia_na_ekranie(const QImage& e, int y, double r) {
        const std::vector<int> kolumny = linia_siatki(y);
        ASSERT_GT(kolumny.size(), 100u);
        const auto [od, do_] = wiersze(y, r);
        for (int x : kolumny) {
            const int dx = static_cast<int>(std::floor(r * x + r / 2));
            for (int dy = od; dy < do_; ++dy)
                ASSERT_EQ(e.pixel(dx, dy), kCzarnyPiksel) << x << " " << dy;
            ASSERT_EQ(e.pixel(dx, od - 1), kBialyPiksel) << x << " " << od - 1;
            ASSERT_EQ(e.pixel(dx, do_), kBialyPiksel) << x << " " << do_;
        }
    }
};

// ---- ratio 1 ----

// Where a pixel is a device pixel the boxes show their bitmaps, pixel for pixel.
TEST_F(Obrazy, AtRatioOneTheBoxesShowTheirBitmapsExactly) {
    ASSERT_EQ(w->devicePixelRatioF(), 1);
    oblicz_z_kropka();
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());
    EXPECT_EQ(ekran(w->img_Przekroj_), w->img_Przekroj_->bitmapa);
    w->resize(1000, 600);
    QTest::qWait(10);
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());
    EXPECT_EQ(ekran(w->img_Wykres_).size(), QSize(1000 - 346, 600 - 5));
}

// ---- ratio 2 and 1.5 ----

class Gesto : public Obrazy {
  protected:
    double r = 1;
    void SetUp() override {
        Obrazy::SetUp();
        r = w->devicePixelRatioF();
        ASSERT_NE(r, 1) << "run under QT_SCALE_FACTOR=2 or 1.5";
    }
};

// The diagram's grid lines and axes are whole black device pixels at their scaled places, and the
// bitmaps the tests read are as at ratio 1.
TEST_F(Gesto, GridLinesAndAxesAreWholeDevicePixelsAtTheirPlaces) {
    oblicz_z_kropka();
    EXPECT_EQ(wykres().size(), QSize(546, 518));
    EXPECT_EQ(wykres(), wykres_wzorcowy(true));
    const QImage e = ekran(w->img_Wykres_);
    EXPECT_EQ(e.size(), QSize(static_cast<int>(std::ceil(546 * r)), static_cast<int>(std::ceil(518 * r))));
    // The default curve: ch = 65, N = 1000 on row 390, the N = 0 axis two pixels on rows 455, 456.
    linia_na_ekranie(e, 390, r);
    const auto [od, do_] = wiersze(455, r, 2);
    for (int x = 60; x < 500; x += 7) {
        const int dx = static_cast<int>(std::floor(r * x + r / 2));
        for (int dy = od; dy < do_; ++dy)
            ASSERT_EQ(e.pixel(dx, dy), kCzarnyPiksel) << x << " " << dy;
    }
    // The design point (150, 2000): green at its centre's device pixel.
    int zielone = 0;
    for (int y = 0; y < e.height(); ++y)
        for (int x = 0; x < e.width(); ++x)
            zielone += e.pixel(x, y) == 0xff008000;
    EXPECT_GT(zielone, 15 * r * r);
    // The sketch's outline: its left edge at x = 17 is whole device columns.
    const QImage s = ekran(w->img_Przekroj_);
    const auto [lewa, prawa] = wiersze(17, r);
    for (int dx = lewa; dx < prawa; ++dx)
        EXPECT_EQ(s.pixel(dx, zaokraglij(100 * r)), kCzarnyPiksel) << dx;
    EXPECT_EQ(s.pixel(lewa - 1, zaokraglij(100 * r)), kBialyPiksel);
    EXPECT_EQ(s.pixel(prawa, zaokraglij(100 * r)), kBialyPiksel);
}

// A label, drawn in its font at the device's size: a doubled bitmap would have every aligned
// 2 × 2 block of one colour.
TEST_F(Gesto, LabelsAreDrawnAtTheDeviceSizeNotMagnified) {
    if (r != 2) GTEST_SKIP() << "the block test needs ratio 2";
    klik(w->btn_Oblicz_);
    const QImage e = ekran(w->img_Wykres_);
    // "1000kN" at (2, 392): its box, doubled.
    int niejednolite = 0, ciemne = 0;
    for (int y = 784; y < 784 + 26; y += 2)
        for (int x = 4; x < 4 + 70; x += 2) {
            const QRgb a = e.pixel(x, y);
            ciemne += qGray(a) < 100;
            niejednolite += a != e.pixel(x + 1, y) || a != e.pixel(x, y + 1) || a != e.pixel(x + 1, y + 1);
        }
    EXPECT_GT(ciemne, 10);
    EXPECT_GT(niejednolite, 20);
}

// What the screen shows follows every change: blanking, a new calculation, a larger window.
TEST_F(Gesto, TheScreenFollowsBlankingRedrawingAndResizing) {
    klik(w->btn_Oblicz_);
    auto biale = [](const QImage& e) {
        for (int y = 0; y < e.height(); ++y)
            for (int x = 0; x < e.width(); ++x)
                if (e.pixel(x, y) != kBialyPiksel) return false;
        return true;
    };
    EXPECT_FALSE(biale(ekran(w->img_Wykres_)));
    wpisz(w->lbe_Fck_, "45");
    EXPECT_TRUE(biale(ekran(w->img_Wykres_)));
    klik(w->btn_Oblicz_);
    EXPECT_FALSE(biale(ekran(w->img_Wykres_)));
    w->resize(1000, 600);
    QTest::qWait(10);
    const QImage e = ekran(w->img_Wykres_);
    EXPECT_EQ(e.size(), QSize(static_cast<int>(std::ceil(654 * r)), static_cast<int>(std::ceil(595 * r))));
    // The taller diagram: ch = nearest(595 / 8) = 74, N = 1000 on row 6·74.
    linia_na_ekranie(e, 6 * 74, r);
}

// ---- a window moved between screens ----

// Offscreen screens: "zwykly" at ratio 1 from x = 0, "gesty" at ratio 2 from x = 1920.
class DwaEkrany : public Obrazy {};

TEST_F(DwaEkrany, AWindowMovedToADenserScreenPaintsAtItsRatio) {
    ASSERT_EQ(QGuiApplication::screens().size(), 2) << "run with the two-screen offscreen configuration";
    w->move(100, 100);
    QTest::qWait(20);
    klik(w->btn_Oblicz_);
    ASSERT_EQ(w->devicePixelRatioF(), 1);
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());

    w->move(2000, 100);
    QTest::qWait(50);
    ASSERT_EQ(w->devicePixelRatioF(), 2);
    const QImage e = ekran(w->img_Wykres_);
    EXPECT_EQ(e.size(), QSize(1092, 1036));
    linia_na_ekranie(e, 390, 2);

    w->move(100, 100);
    QTest::qWait(50);
    EXPECT_EQ(ekran(w->img_Wykres_), wykres());
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
