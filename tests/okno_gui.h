// The real window, offscreen, for GUI tests: a fixture that shows it and captures the message
// boxes, and helpers to click and type.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>
#include <vector>

#include "aplikacja.h"
#include "frm_rozuvoduz.h"
#include "obrazek.h"
#include "plotno_qt.h"
#include "rysunki.h"
#include "texcept.h"

namespace roz {

inline TExcept* g_obsluga = nullptr;

inline const QString kPrefiks = QStringLiteral("Podczas działania programu wystąpił błąd: \r\n");

class Okno : public ::testing::Test {
  protected:
    std::vector<QString> komunikaty;
    std::unique_ptr<Tfrm_rozuvoduz> w;

    void SetUp() override {
        prezentacja_komunikatow() = [this](QWidget*, const QString& t) { komunikaty.push_back(t); };
        w = std::make_unique<Tfrm_rozuvoduz>(*g_obsluga);
        w->pokaz_logo = false;  // the About message has a test of its own
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(20);
    }
    void TearDown() override {
        w.reset();
        prezentacja_komunikatow() = [](QWidget*, const QString&) {};
    }
    void klik(QWidget* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(5);
    }
    void wpisz(QLineEdit* e, const QString& tekst) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, tekst);
    }
    const QImage& wykres() const { return w->img_Wykres_->bitmapa; }
    bool biale(const QImage& img) const {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != 0xffffffff) return false;
        return true;
    }
    // The diagram as the drawing code makes it on its own, for comparison with the window's.
    QImage wykres_wzorcowy(bool kropka) {
        QImage img(wykres().size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        PlotnoQt p(img, czcionka_rysunkow());
        Rysowanie_Wykresu(p, w->stan(), *w);
        if (kropka) Rysowanie_Kropki(p, w->stan(), *w);
        return img;
    }
};

}  // namespace roz

// The test program's main: the application object with its error handler, then the tests.
#define ROZ_GLOWNA_TESTOW_GUI()                         \
    int main(int argc, char** argv) {                   \
        roz::TExcept obsluga;                           \
        roz::g_obsluga = &obsluga;                      \
        roz::TAplikacja aplikacja(argc, argv, obsluga); \
        ::testing::InitGoogleTest(&argc, argv);         \
        return RUN_ALL_TESTS();                         \
    }
