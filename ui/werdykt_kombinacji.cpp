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

PunktNM TWerdyktKombinacji::punkt_projektowy() const {
    return punkt_pokazany_ ? *punkt_pokazany_ : PunktNM{stan_.moment, stan_.sila};
}

const OcenaPrzekroju* TWerdyktKombinacji::ocena() {
    if (!stan_.obliczone) return nullptr;
    if (!ocena_ || ocena_nieaktualna_ || rewizja_krzywej_ != stan_.rewizja) {
        const PunktNM p = punkt_projektowy();
        // The checks about z only where a load needs them: they compute the curve about z.
        std::optional<UkladPretow> prety;
        if (potrzebne_prety(kombinacje_, slup_, prety_)) prety = prety_;
        ocena_.emplace(SprawdzenieSlupa(stan_, wybrany_model(formularz_), slup_, prety), p.N, p.M,
                       kombinacje_);
        rewizja_krzywej_ = stan_.rewizja;
        ocena_nieaktualna_ = false;
        ++zmiany_;
    }
    return &*ocena_;
}

const KrzywaNM* TWerdyktKombinacji::krzywa() {
    const OcenaPrzekroju* o = ocena();
    return o ? &o->sprawdzenie().krzywa() : nullptr;
}

void TWerdyktKombinacji::ustaw_slup(const DaneSlupa& slup) {
    sprawdz_dane_slupa(slup);
    sprawdz_obciazenia(slup, kombinacje_);
    slup_ = slup;
    ocena_nieaktualna_ = true;
    ++zmiany_;
}

void TWerdyktKombinacji::ustaw_prety(const UkladPretow& prety) {
    prety_ = prety;
    os_z_.reset();
    sprawdzenie_z_.reset();
    ocena_nieaktualna_ = true;
    ++zmiany_;
}

void TWerdyktKombinacji::ustaw_kombinacje(std::vector<Kombinacja> kombinacje) {
    kombinacje_ = std::move(kombinacje);
    ocena_nieaktualna_ = true;
    ++zmiany_;
    wyrozniona_.reset();
}

void TWerdyktKombinacji::ustaw_punkt_pokazany(std::optional<PunktNM> punkt) {
    punkt_pokazany_ = punkt;
    // Only the design point is judged again; the combinations keep their judgements.
    const PunktNM p = punkt_projektowy();
    if (ocena_ && !ocena_nieaktualna_) {
        const Kombinacja& k = ocena_->obciazenia().front();
        // What oceny() gives, the combinations', is the same: zmiana() stays.
        if (k.NEd != p.N || k.MEd != p.M) ocena_->ustaw_punkt(p.N, p.M);
    }
}

std::span<const OcenaObciazenia> TWerdyktKombinacji::oceny() {
    const OcenaPrzekroju* o = ocena();
    return o ? std::span(o->oceny()).subspan(1) : std::span<const OcenaObciazenia>();
}

bool TWerdyktKombinacji::wyniki_gotowe() {
    return ocena() && !kombinacje_.empty();
}

std::string TWerdyktKombinacji::wyniki(TOznacz_Jezyk jezyk) {
    const OcenaPrzekroju* o = ocena();
    return o ? wyniki_przekroju(*o, jezyk) : std::string();
}

const OcenaObciazenia* TWerdyktKombinacji::ocena_punktu() {
    const OcenaPrzekroju* o = ocena();
    return o ? &o->oceny().front() : nullptr;
}

std::vector<ZnacznikKombinacji> TWerdyktKombinacji::znaczniki() {
    std::vector<ZnacznikKombinacji> z;
    const OcenaPrzekroju* ocena = this->ocena();
    if (!ocena) return z;
    z.reserve(kombinacje_.size());
    const std::span<const OcenaObciazenia> oceny = this->oceny();
    for (std::size_t i = 0; i < oceny.size(); ++i) {
        const OcenaObciazenia& o = oceny[i];
        z.push_back({o.punkt.MEd, o.punkt.NEd, o.werdykt.nosnosc, {}, !o.werdykt.ustalony, wyrozniona_ == i});
    }
    // Drawn alone, the name needs no isolation; its control characters would still show. The
    // design point, when it governs, is its own disc.
    if (const auto d = ocena->decydujaca(); d && *d > 0)
        z[*d - 1].podpis = nazwa_bez_sterujacych(qs(kombinacje_[*d - 1].nazwa)).toStdString();
    return z;
}

const StanOsiZ& TWerdyktKombinacji::krzywa_z() {
    if (rewizja_z_ != stan_.rewizja) {
        os_z_.reset();
        sprawdzenie_z_.reset();
        rewizja_z_ = stan_.rewizja;
    }
    if (!os_z_) os_z_ = std::make_unique<StanOsiZ>(oblicz_os_z(stan_, wybrany_model(formularz_), prety_));
    return *os_z_;
}

std::vector<ZnacznikKombinacji> TWerdyktKombinacji::znaczniki_z() {
    std::vector<ZnacznikKombinacji> z;
    const OcenaPrzekroju* o = ocena();
    if (!o) return z;
    for (std::size_t i = 0; i < o->oceny().size(); ++i) {
        const OcenaObciazenia& w = o->oceny()[i];
        if (!w.z || o->nieoceniona(i)) continue;
        z.push_back({w.z->z.MEd, w.z->z.NEd, w.werdykt.nosnosc, {}, !w.werdykt.ustalony, false});
        if (o->decydujaca() == i)
            z.back().podpis = nazwa_bez_sterujacych(qs(o->obciazenia()[i].nazwa)).toStdString();
    }
    return z;
}

KonturMyMz TWerdyktKombinacji::kontur(std::vector<ZnacznikMyMz>& znaczniki) {
    krzywa_z();  // the bars checked, the views' numbers of this calculation
    const OcenaPrzekroju* o = ocena();
    const SprawdzenieSlupa* s = o && o->sprawdzenie().dwukierunkowe() ? &o->sprawdzenie() : nullptr;
    if (!s) {
        if (!sprawdzenie_z_)
            sprawdzenie_z_ =
                std::make_unique<SprawdzenieSlupa>(stan_, wybrany_model(formularz_), slup_, prety_);
        s = sprawdzenie_z_.get();
    }
    const std::optional<std::size_t> d = o ? o->decydujaca() : std::nullopt;
    const double NEd = d ? o->obciazenia()[*d].NEd : punkt_projektowy().N;
    znaczniki.clear();
    if (o)
        for (std::size_t i = 0; i < o->oceny().size(); ++i) {
            const OcenaObciazenia& w = o->oceny()[i];
            const double N = o->obciazenia()[i].NEd;
            if (o->nieoceniona(i) || !(std::abs(N - NEd) <= std::max(0.1 * std::abs(NEd), 1.0))) continue;
            znaczniki.push_back({w.punkt.MEd, w.z ? w.z->z.MEd : 0.0, w.werdykt.nosnosc});
        }
    return kontur_my_mz(*s, NEd);
}

std::vector<std::string> TWerdyktKombinacji::teksty_ostrzezen(TOznacz_Jezyk L) {
    const OcenaPrzekroju* o = ocena();
    return o ? o->ostrzezenia(L) : std::vector<std::string>{};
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
    if (const OcenaPrzekroju* o = ocena()) {
        if (punkt_pokazany_) {
            const Werdykt& w = o->oceny().front().werdykt;
            const QString kolor = kolor_werdyktu(w);
            if (w.eta)
                wiersze.append(
                    {kolor, znak_werdyktu(w) + QStringLiteral("η = ") + qs(format_eta(*w.eta, 2))});
            wiersze.append(
                {kolor, (w.eta ? QString() : znak_werdyktu(w)) + QString::fromUtf8(slowo_werdyktu(w, L))});
        }
        // The governing load, among the combinations and the design point, once there are combinations.
        if (const auto d = o->decydujaca(); d && !kombinacje_.empty()) {
            const Werdykt& w = o->oceny()[*d].werdykt;
            // A name from a file: it cannot reorder the line or the lines after it.
            const QString nazwa = nazwa_w_tekscie(qs(o->obciazenia()[*d].nazwa));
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
    if (p.slup) t << QStringLiteral("NEd·ei = %1 kNm").arg(moment(p.slup->M0 - p.M));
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
    const OcenaPrzekroju* ocena = this->ocena();
    if (!ocena) return {};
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
        const OcenaObciazenia& o = ocena->oceny().front();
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
    const std::span<const OcenaObciazenia> oceny = this->oceny();
    for (std::size_t i = kombinacje_.size(); i-- > 0;) {
        const Kombinacja& c = kombinacje_[i];
        const OcenaObciazenia& o = oceny[i];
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
