// Printing.
#include "druk.h"

#include <QFileInfo>
#include <QFont>
#include <QGlyphRun>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPicture>
#include <QPrintDialog>
#include <QPrinter>
#include <QRawFont>
#include <QWidget>

#include "bledy.h"
#include "czcionka.h"
#include "plotno_qt.h"
#include "plotno_wektorowe.h"
#include "raport.h"

namespace roz {

StronaEkranu strona_w_pikselach_ekranu(long long Wp, long long Hp, long long Rx, long long Ry, long long P) {
    if (Rx <= 0 || Ry <= 0)
        throw BladDwujezyczny("Drukarka nie podaje swojej rozdzielczości",
                              "The printer reports no resolution");
    return {Wp * P / Rx, Hp * P / Ry};
}

void drukuj_okno(QPrinter& drukarka, QWidget& okno, int P) {
    // Qt renders a widget into a printer through a bitmap at the printer's resolution; recorded as
    // painting commands first, the window reaches the printer as lines and text.
    QPicture polecenia;
    okno.render(&polecenia);
    QPainter p;
    if (!p.begin(&drukarka)) {
        const QString plik = drukarka.outputFileName();
        const std::string gdzie =
            plik.isEmpty() ? std::string() : " (" + QFileInfo(plik).absoluteFilePath().toStdString() + ")";
        throw BladDwujezyczny("Drukarka nie mogła rozpocząć dokumentu" + gdzie,
                              "The printer could not start the document" + gdzie);
    }
    // Played back, the commands are scaled by the printer's logical dpi over the picture's already.
    const double sx = static_cast<double>(drukarka.physicalDpiX()) / P;
    const double sy = static_cast<double>(drukarka.physicalDpiY()) / P;
    p.scale(sx * polecenia.logicalDpiX() / drukarka.logicalDpiX(),
            sy * polecenia.logicalDpiY() / drukarka.logicalDpiY());
    p.drawPicture(0, 0, polecenia);
    if (!p.end())
        throw BladDwujezyczny("Drukarka nie mogła zakończyć dokumentu",
                              "The printer could not finish the document");
}

DialogDruku& dialog_druku() {
    static DialogDruku d = [](QPrinter& drukarka, QWidget* rodzic) {
        QPrintDialog prd_Druk_(&drukarka, rodzic);
        prd_Druk_.setObjectName(QStringLiteral("prd_Druk_"));
        return prd_Druk_.exec() == QDialog::Accepted;
    };
    return d;
}

Drukowanie& drukowanie_okna() {
    static Drukowanie d = drukuj_okno;
    return d;
}

namespace {

QColor kolor(Kolor k) {
    return QColor(k.r, k.g, k.b);
}

// Draws a page's elements in points on a device of `u` pixels to the point.
class Drukarz {
  public:
    Drukarz(QPainter& p, double u) : p_(p), u_(u) {
        const CzcionkiRaportu& c = czcionki_raportu();
        zwykla_ = {c.zwykla.get(), kroj(*c.zwykla, c.katalog + "/DejaVuSans.ttf", false)};
        gruba_ = {c.gruba.get(), kroj(*c.gruba, c.katalog + "/DejaVuSans-Bold.ttf", true)};
    }
    void operator()(const TekstStrony& t) {
        Kroj& k = t.gruby ? gruba_ : zwykla_;
        k.qt.setPixelSize(t.rozmiar * u_);
        QList<quint32> glify;
        QList<QPointF> miejsca;
        double x = 0;
        for (const char32_t c : kody_utf8(t.tekst)) {
            const Glif g = k.czcionka->glif(c);
            glify.push_back(g);
            miejsca.push_back(QPointF(x, 0));
            x += k.czcionka->szerokosc(g) * t.rozmiar * u_;
        }
        QGlyphRun bieg;
        bieg.setRawFont(k.qt);
        bieg.setGlyphIndexes(glify);
        bieg.setPositions(miejsca);
        p_.setPen(kolor(t.kolor));
        p_.drawGlyphRun(QPointF(t.x * u_, t.y * u_), bieg);
    }
    void operator()(const LiniaStrony& l) {
        p_.setPen(QPen(kolor(l.kolor), l.grubosc * u_, Qt::SolidLine, Qt::FlatCap));
        p_.drawLine(QPointF(l.x1 * u_, l.y1 * u_), QPointF(l.x2 * u_, l.y2 * u_));
    }
    void operator()(const ProstokatStrony& r) {
        const QRectF prostokat(r.x * u_, r.y * u_, r.w * u_, r.h * u_);
        if (r.tlo) p_.fillRect(prostokat, kolor(*r.tlo));
        if (!r.ramka) return;
        p_.setPen(QPen(kolor(*r.ramka), r.grubosc * u_, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p_.setBrush(Qt::NoBrush);
        p_.drawRect(prostokat);
    }
    void operator()(const RysunekStrony& r) {
        if (!r.rysunek) return;
        p_.save();
        p_.setClipRect(QRectF(r.x * u_, r.y * u_, r.w * u_, r.h * u_));
        p_.translate(r.x * u_, r.y * u_);
        p_.scale(r.skala * u_, r.skala * u_);
        rysuj_wektorowo(p_, *r.rysunek, czcionka_rysunkow());
        p_.restore();
    }

  private:
    // The face as the system's fonts hold it, so that a printer's PDF embeds it with its letters
    // (Qt draws a font read from bytes as outlines); read from the report's own file where the
    // system's "DejaVu Sans" is another font, whose glyphs would not be those laid out.
    static QRawFont kroj(const CzcionkaTrueType& nasza, const std::string& plik, bool gruby) {
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setBold(gruby);
        f.setPixelSize(12);
        f.setHintingPreference(QFont::PreferNoHinting);
        QRawFont systemowa = QRawFont::fromFont(f);
        const QString proba = QStringLiteral("Aąλ✔");
        const QList<quint32> glify = systemowa.glyphIndexesForString(proba);
        bool ta_sama = systemowa.isValid() && glify.size() == proba.size();
        for (qsizetype i = 0; ta_sama && i < glify.size(); ++i)
            ta_sama = glify[i] == nasza.glif(proba[i].unicode());
        return ta_sama ? systemowa : QRawFont(QString::fromStdString(plik), 12);
    }
    struct Kroj {
        const CzcionkaTrueType* czcionka = nullptr;
        QRawFont qt;
    };
    QPainter& p_;
    double u_;
    Kroj zwykla_, gruba_;
};

}  // namespace

void drukuj_strony(QPrinter& drukarka, const std::vector<Strona>& strony, const QString& tytul) {
    drukarka.setDocName(tytul);
    drukarka.setFullPage(true);
    drukarka.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
    QPainter p;
    if (!p.begin(&drukarka))
        throw BladDwujezyczny("Nie udało się rozpocząć dokumentu raportu",
                              "The report's document could not start");
    Drukarz d(p, drukarka.logicalDpiX() / 72.0);
    for (std::size_t i = 0; i < strony.size(); ++i) {
        if (i > 0 && !drukarka.newPage())
            throw BladDwujezyczny("Nie udało się dodać strony raportu",
                                  "A page of the report could not be added");
        for (const ElementStrony& e : strony[i].elementy)
            std::visit(d, e);
    }
    if (!p.end())
        throw BladDwujezyczny("Nie udało się zakończyć dokumentu raportu",
                              "The report's document could not finish");
}

void drukuj_raport(QPrinter& drukarka, const Raport& raport) {
    drukuj_strony(drukarka, raport.strony(), QString::fromStdString(raport.tytul()));
}

}  // namespace roz
