// A picture as PNG, SVG and PDF bytes.
#include "obraz.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QPdfWriter>
#include <cmath>
#include <memory>
#include <string>

#include "bledy.h"
#include "obraz_svg.h"
#include "plotno_qt.h"
#include "plotno_wektorowe.h"
#include "rysunek.h"

namespace roz {

namespace {

constexpr double kCaliNaMetr = 1 / 0.0254;

// The PNG records the density at which it has the picture's size on paper: 96 dpi per pixel.
QByteArray png(QImage obraz, int skala) {
    const int gestosc = static_cast<int>(std::lround(96 * skala * kCaliNaMetr));
    obraz.setDotsPerMeterX(gestosc);
    obraz.setDotsPerMeterY(gestosc);
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    // A picture too large to hold (4× a wide window) comes as a null image; never a file without it.
    if (obraz.isNull() || !obraz.save(&bufor, "PNG"))
        throw BladDwujezyczny("Nie udało się utworzyć rysunku w formacie PNG",
                              "The picture could not be made as PNG");
    return bajty;
}

// One page the size of the picture at 96 dpi, without margins.
QByteArray pdf(const Rysunek& r, QSize rozmiar, const QString& tytul) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&bufor);
    pdf.setResolution(96);
    pdf.setTitle(tytul);
    pdf.setCreator(QStringLiteral("Rozuvoduz N-M"));
    const QPageSize strona(QSizeF(rozmiar) / 96.0, QPageSize::Inch, QString(), QPageSize::ExactMatch);
    pdf.setPageLayout(QPageLayout(strona, QPageLayout::Portrait, QMarginsF()));
    QPainter p(&pdf);
    rysuj_na_bialym(p, r, rozmiar);
    skoncz(p, "PDF");
    return bajty;
}

}  // namespace

// Ends a painter on an SVG or PDF writer, which reports a failure only here.
void skoncz(QPainter& p, const char* format) {
    if (!p.isActive() || !p.end())
        throw BladDwujezyczny(std::string("Nie udało się utworzyć rysunku w formacie ") + format,
                              std::string("The picture could not be made as ") + format);
}

void rysuj_na_bialym(QPainter& p, const Rysunek& r, QSize rozmiar) {
    p.fillRect(QRect(QPoint(0, 0), rozmiar), Qt::white);
    rysuj_wektorowo(p, r, czcionka_rysunkow());
}

QString rozszerzenie(FormatRysunku f) {
    switch (f) {
        case FormatRysunku::Png:
            return QStringLiteral("png");
        case FormatRysunku::Svg:
            return QStringLiteral("svg");
        case FormatRysunku::Pdf:
            return QStringLiteral("pdf");
    }
    return {};
}

RodzajZapisu rodzaj_pliku(const QString& sciezka, RodzajZapisu wybrany) {
    const QString koncowka = QFileInfo(sciezka).suffix().toLower();
    for (const FormatRysunku f : {FormatRysunku::Png, FormatRysunku::Svg, FormatRysunku::Pdf})
        if (koncowka == rozszerzenie(f) && (f != FormatRysunku::Svg || jest_zapis_svg()))
            return {f, f == wybrany.format ? wybrany.skala : 1};
    return wybrany;
}

QByteArray bajty_rysunku(const Rysunek& r, const QImage& bitmapa, RodzajZapisu rodzaj, const QString& tytul) {
    switch (rodzaj.format) {
        case FormatRysunku::Png:
            return png(rodzaj.skala == 1
                           ? bitmapa
                           : obraz_wektorowy(r, bitmapa.size(), rodzaj.skala, czcionka_rysunkow()),
                       rodzaj.skala);
        case FormatRysunku::Svg:
            return svg(r, bitmapa.size(), tytul);
        case FormatRysunku::Pdf:
            return pdf(r, bitmapa.size(), tytul);
    }
    return {};
}

QMimeData* dane_schowka(const Rysunek& r, const QImage& bitmapa, const QString& tytul) {
    auto dane = std::make_unique<QMimeData>();
    dane->setData(QStringLiteral("image/png"), bajty_rysunku(r, bitmapa, {FormatRysunku::Png, 2}, tytul));
    if (jest_zapis_svg())
        dane->setData(QStringLiteral("image/svg+xml"),
                      bajty_rysunku(r, bitmapa, {FormatRysunku::Svg, 1}, tytul));
    return dane.release();
}

}  // namespace roz
