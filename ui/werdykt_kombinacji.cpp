// The verdict area, the combinations' verdicts on the current curve, and the hints of the
// diagram's points.
#include "werdykt_kombinacji.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QStringList>
#include <QWidget>
#include <cmath>

#include "bledy.h"
#include "liczby.h"
#include "napisy.h"
#include "nazwy.h"

namespace roz {

namespace {

// The diagram's own green and red, so the area and the markers say the same thing.
QString html_kolor(Kolor k) {
    return QColor(k.r, k.g, k.b).name();
}
const QString kHtmlZielony = html_kolor(kZielony);
const QString kHtmlCzerwony = html_kolor(kCzerwony);
const QString kHtmlOstrzezenie = QStringLiteral("#a05000");

QString qs(const std::string& t) {
    return QString::fromStdString(t);
}

QString linia(const QString& kolor, const QString& t) {
    return QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kolor, t.toHtmlEscaped());
}

QString znak(bool nosnosc) {
    return nosnosc ? QStringLiteral("✔") : QStringLiteral("✘");
}

// A load judged where the window cannot refuse it: a moment that overflows (loads or a member
// far beyond any section) is not carried, the load as given, and the error said as a warning.
OcenaObciazenia ocen_ostroznie(const SprawdzenieSlupa& s, double NEd, double M,
                               std::vector<TWerdyktKombinacji::BladOceny>& bledy, const std::string& nazwa) {
    try {
        return s.ocen(NEd, M);
    } catch (const Blad& e) {
        OcenaObciazenia o{};
        o.punkt.NEd = NEd;
        o.punkt.M = M;
        o.punkt.M0Ed = M;
        o.punkt.MEd = M;
        o.werdykt.nosnosc = false;
        o.werdykt.ustalony = s.werdykt_dany();
        o.werdykt.mrd = s.krzywa().mrd(NEd);
        bledy.push_back({"⚠ " + nazwa + ": " + e.komunikat(pl), "⚠ " + nazwa + ": " + e.komunikat(en)});
        return o;
    }
}

}  // namespace

TWerdyktKombinacji::TWerdyktKombinacji(QWidget* okno, QWidget* wykres, const StanObliczen& stan,
                                       const Formularz& formularz)
    : stan_(stan),
      formularz_(formularz),
      lbl_Werdykt_(new QLabel(okno)),
      lbl_Ostrzezenia_(new QLabel(wykres)) {
    lbl_Werdykt_->setObjectName(QStringLiteral("lbl_Werdykt_"));
    lbl_Werdykt_->setTextFormat(Qt::RichText);
    lbl_Werdykt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque in the window's own colour (white on paper), so that a new text repaints the label
    // alone and never the drawings behind it.
    lbl_Werdykt_->setAutoFillBackground(true);
    lbl_Werdykt_->setGeometry(kObszarWerdyktu);

    lbl_Ostrzezenia_->setObjectName(QStringLiteral("lbl_Ostrzezenia_"));
    // Names and numbers from files: plain text, never markup.
    lbl_Ostrzezenia_->setTextFormat(Qt::PlainText);
    lbl_Ostrzezenia_->setWordWrap(true);
    lbl_Ostrzezenia_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    lbl_Ostrzezenia_->setStyleSheet(
        QStringLiteral("QLabel { color: %1; background: #fff4d6; border: 1px solid %1; "
                       "padding: 2px; }")
            .arg(kHtmlOstrzezenie));
    lbl_Ostrzezenia_->hide();
}

TWerdyktKombinacji::~TWerdyktKombinacji() = default;

const SprawdzenieSlupa* TWerdyktKombinacji::sprawdzenie() {
    if (!stan_.obliczone) return nullptr;
    if (!sprawdzenie_ || rewizja_krzywej_ != stan_.rewizja) {
        sprawdzenie_ = std::make_unique<SprawdzenieSlupa>(stan_, wybrany_model(formularz_), slup_);
        rewizja_krzywej_ = stan_.rewizja;
        oceny_.clear();
        ++zmiany_;
    }
    if (oceny_.size() != kombinacje_.size()) {
        ++zmiany_;
        std::vector<BladOceny> bledy;
        oceny_.clear();
        oceny_.reserve(kombinacje_.size());
        for (const Kombinacja& k : kombinacje_)
            oceny_.push_back(ocen_ostroznie(*sprawdzenie_, k.NEd, k.MEd, bledy, k.nazwa));
        bledy_kombinacji_ = std::move(bledy);
    }
    return sprawdzenie_.get();
}

const KrzywaNM* TWerdyktKombinacji::krzywa() {
    const SprawdzenieSlupa* s = sprawdzenie();
    return s ? &s->krzywa() : nullptr;
}

void TWerdyktKombinacji::ustaw_slup(const DaneSlupa& slup) {
    sprawdz_dane_slupa(slup);
    slup_ = slup;
    sprawdzenie_.reset();
    oceny_.clear();
    ++zmiany_;
}

void TWerdyktKombinacji::ustaw_kombinacje(std::vector<Kombinacja> kombinacje) {
    kombinacje_ = std::move(kombinacje);
    oceny_.clear();
    ++zmiany_;
    wyrozniona_.reset();
}

const std::vector<OcenaObciazenia>& TWerdyktKombinacji::oceny() {
    static const std::vector<OcenaObciazenia> zadne;
    return sprawdzenie() ? oceny_ : zadne;
}

bool TWerdyktKombinacji::wyniki_gotowe() {
    return sprawdzenie() && !kombinacje_.empty();
}

std::string TWerdyktKombinacji::wyniki(TOznacz_Jezyk jezyk) {
    if (!sprawdzenie()) return {};
    std::string t = wyniki_kombinacji(kombinacje_, oceny_, jezyk);
    for (const std::string& o : teksty_ostrzezen(jezyk))
        t += "# " + o + "\r\n";
    return t;
}

std::optional<OcenaObciazenia> TWerdyktKombinacji::ocen_punkt(PunktNM punkt) {
    const SprawdzenieSlupa* s = sprawdzenie();
    if (!s) return std::nullopt;
    std::vector<BladOceny> bledy;
    return ocen_ostroznie(*s, punkt.N, punkt.M, bledy, "(NEd, MEd)");
}

std::vector<ZnacznikKombinacji> TWerdyktKombinacji::znaczniki() {
    std::vector<ZnacznikKombinacji> z;
    if (!sprawdzenie()) return z;
    z.reserve(kombinacje_.size());
    for (std::size_t i = 0; i < kombinacje_.size(); ++i) {
        const OcenaObciazenia& o = oceny_[i];
        z.push_back({o.punkt.MEd, o.punkt.NEd, o.werdykt.nosnosc, {}, !o.werdykt.ustalony, wyrozniona_ == i});
    }
    // Drawn alone, the name needs no isolation; its control characters would still show.
    if (const auto d = decydujaca(oceny_))
        z[*d].podpis = nazwa_bez_sterujacych(qs(kombinacje_[*d].nazwa)).toStdString();
    return z;
}

std::vector<std::string> TWerdyktKombinacji::teksty_ostrzezen(TOznacz_Jezyk L) {
    std::vector<std::string> t;
    const SprawdzenieSlupa* s = sprawdzenie();
    if (!s) return t;
    if (auto b = s->brak_werdyktu(L)) t.push_back(std::move(*b));
    double NEd_max = 0;
    if (punkt_pokazany_) NEd_max = punkt_pokazany_->N;
    for (const Kombinacja& k : kombinacje_)
        NEd_max = std::max(NEd_max, k.NEd);
    // Steel of no strength (fyd = 0) has no As,min (0,10·NEd/fyd): said, since the area is set
    // while the window paints and must not fail.
    try {
        for (std::string& o : s->ostrzezenia(NEd_max))
            t.push_back(std::move(o));
    } catch (const Blad& e) {
        t.push_back("⚠ As,min (9.5.2): " + e.komunikat(L));
    }
    if (punkt_pokazany_) {
        std::vector<BladOceny> bledy;
        ocen_ostroznie(*s, punkt_pokazany_->N, punkt_pokazany_->M, bledy, "(NEd, MEd)");
        for (const BladOceny& b : bledy)
            t.push_back(L == en ? b.angielski : b.polski);
    }
    for (const BladOceny& b : bledy_kombinacji_)
        t.push_back(L == en ? b.angielski : b.polski);
    return t;
}

namespace {

// One line of the verdict area, in its colour.
struct WierszWerdyktu {
    QString kolor;
    QString tekst;
};

// The smallest font the area uses: below it the verdict is no longer read at a glance.
constexpr int kNajmniejszaCzcionka = 10;

QString html(const QList<WierszWerdyktu>& wiersze) {
    QStringList h;
    for (const WierszWerdyktu& w : wiersze)
        h << linia(w.kolor, w.tekst);
    return h.join(QStringLiteral("<br>"));
}

bool miesci_sie_w_obszarze(const QList<WierszWerdyktu>& wiersze, const QFont& f, QSize obszar) {
    const QFontMetrics m(f);
    if (wiersze.size() * m.lineSpacing() > obszar.height()) return false;
    for (const WierszWerdyktu& w : wiersze)
        if (m.horizontalAdvance(w.tekst) > obszar.width()) return false;
    return true;
}

QString kolor_werdyktu(const Werdykt& w) {
    return !w.ustalony ? kHtmlOstrzezenie : w.nosnosc ? kHtmlZielony : kHtmlCzerwony;
}

// "✔ " or "✘ " before a verdict, nothing where none is given.
QString znak_werdyktu(const Werdykt& w) {
    return w.ustalony ? znak(w.nosnosc) + QLatin1Char(' ') : QString();
}

}  // namespace

// What the area says, one entry a line: the design point's η and verdict (once it is shown on a
// current curve) and the governing combination, in green, red, or amber where no verdict is given.
// The lines are set, never wrapped, in the largest of the window's font sizes at which they fit,
// down to the smallest still easy to read; below that a line still too wide (a long combination
// name) ends in an ellipsis. The hint holds it all. The warnings go whole to the strip over the
// diagram, and to the hint.
void TWerdyktKombinacji::pokaz(TOznacz_Jezyk L, const QFont& czcionka) {
    QList<WierszWerdyktu> wiersze;
    if (sprawdzenie()) {
        if (const auto& p = punkt_pokazany_) {
            const Werdykt w = ocen_punkt(*p)->werdykt;
            const QString kolor = kolor_werdyktu(w);
            if (w.eta)
                wiersze.append(
                    {kolor, znak_werdyktu(w) + QStringLiteral("η = ") + qs(format_eta(*w.eta, 2))});
            wiersze.append(
                {kolor, (w.eta ? QString() : znak_werdyktu(w)) + QString::fromUtf8(slowo_werdyktu(w, L))});
        }
        if (const auto d = decydujaca(oceny_)) {
            const Werdykt& w = oceny_[*d].werdykt;
            // A name from a file: it cannot reorder the line or the lines after it.
            const QString nazwa = nazwa_w_tekscie(qs(kombinacje_[*d].nazwa));
            wiersze.append({kolor_werdyktu(w), w.eta ? znak_werdyktu(w) + napis(Napis::MaksEta, L) +
                                                           QStringLiteral(" = ") + qs(format_eta(*w.eta, 2)) +
                                                           QStringLiteral(" (") + nazwa + QLatin1Char(')')
                                                     : znak_werdyktu(w) + nazwa + QStringLiteral(": ") +
                                                           QString::fromUtf8(slowo_werdyktu(w, L))});
        }
    }
    QStringList ostrzezenia;
    for (const std::string& o : teksty_ostrzezen(L))
        ostrzezenia << qs(o);

    QStringList calosc;
    for (const WierszWerdyktu& w : wiersze)
        calosc << w.tekst;
    calosc << ostrzezenia;

    const QSize obszar = lbl_Werdykt_->size();
    QFont f = czcionka;
    bool miesci = false;
    for (int piksele = czcionka.pixelSize(); piksele >= kNajmniejszaCzcionka && !miesci; --piksele) {
        f.setPixelSize(piksele);
        miesci = miesci_sie_w_obszarze(wiersze, f, obszar);
    }
    if (!miesci) {
        f.setPixelSize(kNajmniejszaCzcionka);
        const QFontMetrics m(f);
        for (WierszWerdyktu& w : wiersze)
            w.tekst = domknij_izolacje(m.elidedText(w.tekst, Qt::ElideRight, obszar.width()));
    }

    // The strip across the top of the diagram, as tall as its lines wrapped to its width.
    const QString tekst_ostrzezen = ostrzezenia.join(QLatin1Char('\n'));
    if (tekst_ostrzezen != lbl_Ostrzezenia_->text()) lbl_Ostrzezenia_->setText(tekst_ostrzezen);
    if (ostrzezenia.isEmpty()) {
        lbl_Ostrzezenia_->hide();
    } else {
        QWidget* wykres = lbl_Ostrzezenia_->parentWidget();
        lbl_Ostrzezenia_->setFont(czcionka);
        const int szerokosc = wykres->width() - 2;
        lbl_Ostrzezenia_->setGeometry(1, 1, szerokosc, lbl_Ostrzezenia_->heightForWidth(szerokosc));
        lbl_Ostrzezenia_->show();
        lbl_Ostrzezenia_->raise();
    }

    const QString tekst = html(wiersze);
    const QString podpowiedz =
        calosc.isEmpty() ? QString() : Qt::convertFromPlainText(calosc.join(QLatin1Char('\n')));
    if (tekst == lbl_Werdykt_->text() && f == lbl_Werdykt_->font() && podpowiedz == lbl_Werdykt_->toolTip())
        return;
    lbl_Werdykt_->setFont(f);
    lbl_Werdykt_->setText(tekst);
    // A combination's name is the file's text: shown as plain text, never as markup.
    lbl_Werdykt_->setToolTip(podpowiedz);
}

namespace {

// The lines of a judged point's hint between NEd and η: the moment as given, what each rule
// added, and the moment judged; just "MEd" when no rule changed it (the hint as it always was).
QString momenty(const OcenaObciazenia& o, const QString& nazwa_M) {
    const PunktOceniany& p = o.punkt;
    auto liczba = [](double v) { return qs(format_ogolny(v)); };
    auto moment = [](double v) { return qs(format_3(v)); };
    if (p.MEd == p.M && !p.slup) return QStringLiteral("%1 = %2 kNm").arg(nazwa_M, liczba(p.M));
    QStringList t;
    t << QStringLiteral("M = %1 kNm").arg(liczba(p.M));
    if (p.slup) t << QStringLiteral("NEd·ei = %1 kNm").arg(moment(p.NEd * p.slup->ei));
    if (p.e0) t << QStringLiteral("NEd·e0 = %1 kNm").arg(moment(p.NEd * *p.e0));
    if (p.drugi_rzad) t << QStringLiteral("M2 = %1 kNm").arg(moment(p.drugi_rzad->M2));
    t << QStringLiteral("MEd = %1 kNm").arg(moment(p.MEd));
    if (p.slup)
        t << QStringLiteral("λ = %1, λlim = %2")
                 .arg(qs(format_stale(p.slup->lambda, 2)), qs(format_stale(p.slup->lambda_lim, 2)));
    return t.join(QLatin1Char('\n'));
}

}  // namespace

// The design point's hint, or else that of the topmost marker (or its arrow), within a few pixels
// of `p`.
QString TWerdyktKombinacji::podpowiedz(QPoint p, const SkalaWykresu& skala, QSize obraz, TOznacz_Jezyk L) {
    if (!sprawdzenie()) return {};
    auto blisko = [&](double M, double N) {
        try {
            return std::abs(skala.x(M) - p.x()) <= 5 && std::abs(skala.y(N) - p.y()) <= 5;
        } catch (const Blad&) {
            return false;
        }
    };
    auto liczba = [](double v) { return qs(format_ogolny(v)); };
    auto eta = [&](const Werdykt& w) {
        return w.eta ? qs(format_eta(*w.eta, 2)) : QString::fromUtf8(slowo_werdyktu(w, L));
    };
    if (const auto& e = punkt_pokazany_) {
        const OcenaObciazenia o = *ocen_punkt(*e);
        if (blisko(e->M, e->N) || blisko(o.punkt.MEd, o.punkt.NEd)) {
            const Werdykt& w = o.werdykt;
            QString t = QStringLiteral("NEd = %1 kN\n%2\nη = %3")
                            .arg(liczba(e->N), momenty(o, QStringLiteral("MEd")), eta(w));
            if (w.eta && !w.ustalony) t += QLatin1Char('\n') + QString::fromUtf8(slowo_werdyktu(w, L));
            if (w.mrd)
                t += QStringLiteral("\nMRd+ = %1 kNm\nMRd− = %2 kNm")
                         .arg(qs(format_3(w.mrd->plus)), qs(format_3(w.mrd->minus)));
            else
                t += QLatin1Char('\n') + napis(Napis::PozaZakresemN, L);
            return t;
        }
    }
    for (std::size_t i = kombinacje_.size(); i-- > 0;) {
        const Kombinacja& c = kombinacje_[i];
        const OcenaObciazenia& o = oceny_[i];
        // Where the diagram drew it: at its judged point, or at the picture's edge with its arrow.
        const auto m = miejsce_znacznika(skala, obraz.width(), obraz.height(), o.punkt.MEd, o.punkt.NEd);
        if (!m || !m->obejmuje(p.x(), p.y())) continue;
        QString t = QStringLiteral("%1\nNEd = %2 kN\n%3\nη = %4")
                        .arg(nazwa_w_tekscie(qs(c.nazwa)), liczba(c.NEd), momenty(o, QStringLiteral("MEd")),
                             eta(o.werdykt));
        if (o.werdykt.eta && !o.werdykt.ustalony)
            t += QLatin1Char('\n') + QString::fromUtf8(slowo_werdyktu(o.werdykt, L));
        return t;
    }
    return {};
}

}  // namespace roz
