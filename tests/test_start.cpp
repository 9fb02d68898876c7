// Start-up: the window's first paint loads no image-format plugin, the group box's frame that the
// style draws is the picture the toolkit's own reader makes of its file, and the first paint needs
// no second pass for the pictures.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include "obrazki.h"
#include "okno_gui.h"

namespace roz {
namespace {

bool wtyczki_obrazow_zaladowane() {
    QFile mapy(QStringLiteral("/proc/self/maps"));
    return !mapy.open(QIODevice::ReadOnly) || mapy.readAll().contains("/imageformats/");
}

TEST_F(Okno, FirstPaintLoadsNoImagePluginAndTheFrameIsTheToolkitsPicture) {
    ASSERT_EQ(QApplication::style()->name(), QStringLiteral("fusion"));
    w->grab();  // everything painted, the group box's frame too
    const QPixmap ze_stylu(kRamkaGrupy);
    EXPECT_FALSE(wtyczki_obrazow_zaladowane());
    // The toolkit's reader with every plugin it has makes the same picture.
    const QImage wzor = QPixmap::fromImage(QImageReader(kRamkaGrupy).read()).toImage();
    ASSERT_FALSE(wzor.isNull());
    EXPECT_TRUE(wtyczki_obrazow_zaladowane());
    EXPECT_EQ(ze_stylu.toImage(), wzor);
}

// The flag drawn in a thread of its own while the window is built is the one drawn here.
TEST_F(Okno, TheFlagDrawnAtStartInAThreadIsTheFlag) {
    EXPECT_EQ(w->img_English_->bitmapa, flaga_brytyjska());
}

// The method captions start 2 pixels after the indicator, so that they fit their buttons.
TEST_F(Okno, TheMethodCaptionsKeepANarrowGap) {
    for (const QRadioButton* r : {w->rdb_Met1_, w->rdb_Met2_, w->rdb_Met3_})
        EXPECT_EQ(r->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, r), 2);
}

// At start the sketch is painted once, in the window's first pass; a later paint of the window
// alone still brings the sketch it redrew to the screen.
TEST_F(Okno, TheSketchIsPaintedOnceAtStartAndAfterAWindowPaint) {
    Tfrm_rozuvoduz okno(*g_obsluga);
    okno.pokaz_logo = false;
    LicznikMalowan licznik;
    okno.img_Przekroj_->installEventFilter(&licznik);
    okno.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&okno));
    QTest::qWait(20);
    EXPECT_EQ(licznik.ile, 1);

    licznik.ile = 0;
    okno.update(QRect(0, 0, 3, 3));  // the window's corner, outside every panel
    QTest::qWait(20);
    EXPECT_EQ(licznik.ile, 1);
}

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
