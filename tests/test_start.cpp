// Start-up: the window's first paint loads no image-format plugin, and the group box's frame that
// the style draws is the picture the toolkit's own reader makes of its file.
#include <gtest/gtest.h>

#include <QFile>
#include <QImageReader>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>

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

}  // namespace
}  // namespace roz

ROZ_GLOWNA_TESTOW_GUI()
