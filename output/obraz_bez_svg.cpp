// A build without Qt's SVG module: no SVG is offered, written or put on the clipboard.
#include "obraz_svg.h"

#include <QSize>

namespace roz {

bool jest_zapis_svg() {
    return false;
}

QByteArray svg(const Rysunek&, QSize, const QString&) {
    return {};
}

}  // namespace roz
