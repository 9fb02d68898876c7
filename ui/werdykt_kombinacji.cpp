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

}  // namespace

TWerdyktKombinacji::TWerdyktKombinacji(QWidget* okno, const StanObliczen& stan)
    : stan_(stan), lbl_Werdykt_(new QLabel(okno)) {
    lbl_Werdykt_->setObjectName(QStringLiteral("lbl_Werdykt_"));
    lbl_Werdykt_->setTextFormat(Qt::RichText);
    lbl_Werdykt_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Opaque in the window's own colour (white on paper), so that a new text repaints the label
    // alone and never the drawings behind it.
    lbl_Werdykt_->setAutoFillBackground(true);
    lbl_Werdykt_->setGeometry(kObszarWerdyktu);
}

TWerdyktKombinacji::~TWerdyktKombinacji() = default;

const KrzywaNM* TWerdyktKombinacji::krzywa() {
    if (!stan_.obliczone) return nullptr;
    if (!krzywa_ || rewizja_krzywej_ != stan_.rewizja) {
        krzywa_ = std::make_unique<KrzywaNM>(stan_);
        rewizja_krzywej_ = stan_.rewizja;
        werdykty_.clear();
    }
    if (werdykty_.size() != kombinacje_.size()) werdykty_ = ocen_kombinacje(kombinacje_, *krzywa_);
    return krzywa_.get();
}

void TWerdyktKombinacji::ustaw_kombinacje(std::vector<Kombinacja> kombinacje) {
    kombinacje_ = std::move(kombinacje);
    werdykty_.clear();
}

bool TWerdyktKombinacji::wyniki_gotowe() {
    return krzywa() && !kombinacje_.empty();
}

std::string TWerdyktKombinacji::wyniki(TOznacz_Jezyk jezyk) {
    if (!krzywa()) return {};
    return wyniki_kombinacji(kombinacje_, werdykty_, jezyk);
}

std::vector<ZnacznikKombinacji> TWerdyktKombinacji::znaczniki() {
    std::vector<ZnacznikKombinacji> z;
    if (!krzywa()) return z;
    z.reserve(kombinacje_.size());
    for (std::size_t i = 0; i < kombinacje_.size(); ++i)
        z.push_back({kombinacje_[i].MEd, kombinacje_[i].NEd, werdykty_[i].nosnosc, {}});
    // Drawn alone, the name needs no isolation; its control characters would still show.
    if (const auto d = decydujaca(werdykty_))
        z[*d].podpis = nazwa_bez_sterujacych(qs(kombinacje_[*d].nazwa)).toStdString();
    return z;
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

}  // namespace

// What the area says, one entry a line: the design point's η and verdict (once it is shown on a
// current curve), the governing combination, and a fck outside the model's range. The lines are
// set, never wrapped, in the largest of the window's font sizes at which they fit, down to the
// smallest still easy to read; below that the range warning says only that fck is out of range
// and a line still too wide (a long combination name) ends in an ellipsis. The hint holds it all.
void TWerdyktKombinacji::pokaz(TOznacz_Jezyk L, int model, const QFont& czcionka) {
    QList<WierszWerdyktu> wiersze;
    std::optional<QString> ostrzezenie;
    if (const KrzywaNM* k = krzywa()) {
        if (const auto& p = punkt_pokazany_) {
            const Werdykt w = k->ocen(p->N, p->M);
            const QString kolor = w.nosnosc ? kHtmlZielony : kHtmlCzerwony;
            if (w.eta)
                wiersze.append(
                    {kolor, znak(w.nosnosc) + QStringLiteral(" η = ") + qs(format_eta(*w.eta, 2))});
            wiersze.append({kolor, (w.eta ? QString() : znak(w.nosnosc) + QLatin1Char(' ')) +
                                       QString::fromUtf8(slowo_werdyktu(w, L))});
        }
        if (const auto d = decydujaca(werdykty_)) {
            const Werdykt& w = werdykty_[*d];
            // A name from a file: it cannot reorder the line or the lines after it.
            const QString nazwa = nazwa_w_tekscie(qs(kombinacje_[*d].nazwa));
            const QString kolor = w.nosnosc ? kHtmlZielony : kHtmlCzerwony;
            wiersze.append({kolor, w.eta ? znak(w.nosnosc) + QLatin1Char(' ') + napis(Napis::MaksEta, L) +
                                               QStringLiteral(" = ") + qs(format_eta(*w.eta, 2)) +
                                               QStringLiteral(" (") + nazwa + QLatin1Char(')')
                                         : znak(w.nosnosc) + QLatin1Char(' ') + nazwa + QStringLiteral(": ") +
                                               QString::fromUtf8(slowo_werdyktu(w, L))});
        }
        if (const auto o = ostrzezenie_modelu(model, stan_.fck, L)) ostrzezenie = qs(*o);
    }

    QStringList calosc;
    for (const WierszWerdyktu& w : wiersze)
        calosc << w.tekst;
    if (ostrzezenie) calosc << *ostrzezenie;

    // The forms to try, fullest first: the warning whole on one line, split after its colon,
    // then short.
    QList<QList<WierszWerdyktu>> formy;
    if (ostrzezenie) {
        const qsizetype dwukropek = ostrzezenie->indexOf(QStringLiteral(": "));
        formy.append(wiersze + QList<WierszWerdyktu>{{kHtmlOstrzezenie, *ostrzezenie}});
        formy.append(wiersze + QList<WierszWerdyktu>{{kHtmlOstrzezenie, ostrzezenie->left(dwukropek + 1)},
                                                     {kHtmlOstrzezenie, ostrzezenie->mid(dwukropek + 2)}});
        formy.append(wiersze + QList<WierszWerdyktu>{{kHtmlOstrzezenie, napis(Napis::FckPozaZakresem, L)}});
    } else {
        formy.append(wiersze);
    }
    const QSize obszar = lbl_Werdykt_->size();
    QFont f = czcionka;
    std::optional<QList<WierszWerdyktu>> wybrane;
    for (const auto& forma : formy) {
        for (int piksele = czcionka.pixelSize(); piksele >= kNajmniejszaCzcionka && !wybrane; --piksele) {
            f.setPixelSize(piksele);
            if (miesci_sie_w_obszarze(forma, f, obszar)) wybrane = forma;
        }
        if (wybrane) break;
    }
    if (!wybrane) {
        wybrane = formy.last();
        f.setPixelSize(kNajmniejszaCzcionka);
        const QFontMetrics m(f);
        for (WierszWerdyktu& w : *wybrane)
            w.tekst = domknij_izolacje(m.elidedText(w.tekst, Qt::ElideRight, obszar.width()));
    }

    const QString tekst = html(*wybrane);
    if (tekst == lbl_Werdykt_->text() && f == lbl_Werdykt_->font()) return;
    lbl_Werdykt_->setFont(f);
    lbl_Werdykt_->setText(tekst);
    // A combination's name is the file's text: shown as plain text, never as markup.
    lbl_Werdykt_->setToolTip(calosc.isEmpty() ? QString()
                                              : Qt::convertFromPlainText(calosc.join(QLatin1Char('\n'))));
}

// The design point's hint, or else that of the topmost marker (or its arrow), within a few pixels
// of `p`.
QString TWerdyktKombinacji::podpowiedz(QPoint p, const SkalaWykresu& skala, QSize obraz, TOznacz_Jezyk L) {
    const KrzywaNM* k = krzywa();
    if (!k) return {};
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
    if (const auto& e = punkt_pokazany_; e && blisko(e->M, e->N)) {
        const Werdykt w = k->ocen(e->N, e->M);
        QString t =
            QStringLiteral("NEd = %1 kN\nMEd = %2 kNm\nη = %3").arg(liczba(e->N), liczba(e->M), eta(w));
        if (w.mrd)
            t += QStringLiteral("\nMRd+ = %1 kNm\nMRd− = %2 kNm")
                     .arg(qs(format_3(w.mrd->plus)), qs(format_3(w.mrd->minus)));
        else
            t += QLatin1Char('\n') + napis(Napis::PozaZakresemN, L);
        return t;
    }
    for (std::size_t i = kombinacje_.size(); i-- > 0;) {
        const Kombinacja& c = kombinacje_[i];
        // Where the diagram drew it: at its point, or at the picture's edge with its arrow.
        const auto m = miejsce_znacznika(skala, obraz.width(), obraz.height(), c.MEd, c.NEd);
        if (!m || !m->obejmuje(p.x(), p.y())) continue;
        return QStringLiteral("%1\nNEd = %2 kN\nMEd = %3 kNm\nη = %4")
            .arg(nazwa_w_tekscie(qs(c.nazwa)), liczba(c.NEd), liczba(c.MEd), eta(werdykty_[i]));
    }
    return {};
}

}  // namespace roz
