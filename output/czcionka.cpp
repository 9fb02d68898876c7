// TrueType fonts read for the report: the tables of the OpenType specification that give glyphs
// (cmap), their widths (hhea, hmtx), the outlines (loca, glyf) and what a subset must keep.
#include "czcionka.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "bledy.h"

namespace roz {

namespace {

std::uint16_t u16(std::string_view b, std::size_t o) {
    if (o + 2 > b.size()) throw std::out_of_range("u16");
    return static_cast<std::uint16_t>((static_cast<unsigned char>(b[o]) << 8) |
                                      static_cast<unsigned char>(b[o + 1]));
}
std::int16_t i16(std::string_view b, std::size_t o) {
    return static_cast<std::int16_t>(u16(b, o));
}
std::uint32_t u32(std::string_view b, std::size_t o) {
    return (static_cast<std::uint32_t>(u16(b, o)) << 16) | u16(b, o + 2);
}
void zapisz16(std::string& b, std::size_t o, std::uint16_t v) {
    b[o] = static_cast<char>(v >> 8);
    b[o + 1] = static_cast<char>(v & 0xFF);
}
void zapisz32(std::string& b, std::size_t o, std::uint32_t v) {
    zapisz16(b, o, static_cast<std::uint16_t>(v >> 16));
    zapisz16(b, o + 2, static_cast<std::uint16_t>(v & 0xFFFF));
}
void dopisz16(std::string& b, std::uint16_t v) {
    b += static_cast<char>(v >> 8);
    b += static_cast<char>(v & 0xFF);
}
void dopisz32(std::string& b, std::uint32_t v) {
    dopisz16(b, static_cast<std::uint16_t>(v >> 16));
    dopisz16(b, static_cast<std::uint16_t>(v & 0xFFFF));
}

// The sum of a table's big-endian 32-bit words, the last one padded with zeros.
std::uint32_t suma_kontrolna(std::string_view t) {
    std::uint32_t s = 0;
    for (std::size_t i = 0; i < t.size(); i += 4) {
        std::uint32_t w = 0;
        for (std::size_t k = 0; k < 4; ++k)
            w = (w << 8) | (i + k < t.size() ? static_cast<unsigned char>(t[i + k]) : 0u);
        s += w;
    }
    return s;
}

// The parts of a composite glyph: where each part's glyph index stands in its outline.
constexpr std::uint16_t kSlowaArgumentow = 0x0001, kSkala = 0x0008, kWiecejCzesci = 0x0020, kSkalaXY = 0x0040,
                        kMacierz = 0x0080;
std::vector<std::size_t> czesci_zlozonego(std::string_view glif) {
    std::vector<std::size_t> czesci;
    if (glif.size() < 10 || i16(glif, 0) >= 0) return czesci;
    std::size_t o = 10;
    for (;;) {
        const std::uint16_t flagi = u16(glif, o);
        czesci.push_back(o + 2);
        o += 4 + ((flagi & kSlowaArgumentow) ? 4 : 2);
        if (flagi & kSkala)
            o += 2;
        else if (flagi & kSkalaXY)
            o += 4;
        else if (flagi & kMacierz)
            o += 8;
        if (!(flagi & kWiecejCzesci)) break;
    }
    return czesci;
}

}  // namespace

std::u32string kody_utf8(std::string_view t) {
    std::u32string k;
    k.reserve(t.size());
    for (std::size_t i = 0; i < t.size();) {
        const auto b = static_cast<unsigned char>(t[i]);
        const int n = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
        char32_t c = n == 1 ? b : n == 2 ? (b & 0x1F) : n == 3 ? (b & 0x0F) : (b & 0x07);
        bool dobry = n > 0 && i + static_cast<std::size_t>(n) <= t.size();
        for (int j = 1; dobry && j < n; ++j) {
            const auto d = static_cast<unsigned char>(t[i + static_cast<std::size_t>(j)]);
            dobry = (d & 0xC0) == 0x80;
            c = (c << 6) | (d & 0x3F);
        }
        if (!dobry) {
            k += U'\uFFFD';
            ++i;
            continue;
        }
        k += c;
        i += static_cast<std::size_t>(n);
    }
    return k;
}

std::string utf8(std::u32string_view k) {
    std::string t;
    for (const char32_t c : k) {
        if (c < 0x80) {
            t += static_cast<char>(c);
        } else if (c < 0x800) {
            t += static_cast<char>(0xC0 | (c >> 6));
            t += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            t += static_cast<char>(0xE0 | (c >> 12));
            t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            t += static_cast<char>(0xF0 | (c >> 18));
            t += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            t += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            t += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return t;
}

std::string_view CzcionkaTrueType::tabela(const char* znacznik) const {
    const std::string_view b = bajty_;
    const std::uint16_t n = u16(b, 4);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t r = 12 + 16 * i;
        if (b.substr(r, 4) == znacznik) {
            const std::uint32_t o = u32(b, r + 8), d = u32(b, r + 12);
            if (o > b.size() || d > b.size() - o) break;
            return b.substr(o, d);
        }
    }
    return {};
}

CzcionkaTrueType::CzcionkaTrueType(std::string bajty, std::string nazwa)
    : bajty_(std::move(bajty)), nazwa_(std::move(nazwa)) {
    try {
        const std::string_view head = tabela("head"), hhea = tabela("hhea"), maxp = tabela("maxp"),
                               hmtx = tabela("hmtx"), cmap = tabela("cmap");
        if (head.empty() || hhea.empty() || maxp.empty() || hmtx.empty() || cmap.empty() ||
            tabela("loca").empty() || tabela("glyf").empty())
            throw std::out_of_range("table");
        jednostki_ = u16(head, 18);
        if (jednostki_ <= 0) throw std::out_of_range("unitsPerEm");
        const double em = jednostki_;
        ramka_ = {i16(head, 36) / em, i16(head, 38) / em, i16(head, 40) / em, i16(head, 42) / em};
        format_loca_ = i16(head, 50);
        wznios_ = i16(hhea, 4) / em;
        zejscie_ = -i16(hhea, 6) / em;
        przerwa_ = i16(hhea, 8) / em;
        const std::string_view os2 = tabela("OS/2");
        wersaliki_ = os2.size() >= 90 && u16(os2, 0) >= 2 ? i16(os2, 88) / em : 0.7;
        glifow_ = u16(maxp, 4);
        const std::size_t metryk = u16(hhea, 34);
        if (metryk == 0 || metryk > glifow_) throw std::out_of_range("numberOfHMetrics");
        szerokosci_.resize(glifow_);
        for (std::size_t g = 0; g < glifow_; ++g)
            szerokosci_[g] = u16(hmtx, 4 * std::min(g, metryk - 1));

        // Unicode subtables: the BMP's (format 4), then the whole range's (format 12) over it.
        bmp_.assign(0x10000, 0);
        std::size_t f4 = 0, f12 = 0;
        for (std::size_t i = 0, n = u16(cmap, 2); i < n; ++i) {
            const std::uint16_t platforma = u16(cmap, 4 + 8 * i), kodowanie = u16(cmap, 6 + 8 * i);
            const std::uint32_t o = u32(cmap, 8 + 8 * i);
            const bool unicode = platforma == 0 || (platforma == 3 && (kodowanie == 1 || kodowanie == 10));
            if (!unicode) continue;
            const std::uint16_t format = u16(cmap, o);
            if (format == 4 && !f4) f4 = o;
            if (format == 12 && !f12) f12 = o;
        }
        if (!f4 && !f12) throw std::out_of_range("cmap");
        if (f4) {
            const std::size_t seg = u16(cmap, f4 + 6) / 2;
            const std::size_t konce = f4 + 14, poczatki = konce + 2 * seg + 2, delty = poczatki + 2 * seg,
                              przesuniecia = delty + 2 * seg;
            for (std::size_t i = 0; i < seg; ++i) {
                const std::uint32_t od = u16(cmap, poczatki + 2 * i), do_ = u16(cmap, konce + 2 * i);
                const std::uint16_t delta = u16(cmap, delty + 2 * i);
                const std::size_t ro_adres = przesuniecia + 2 * i;
                const std::uint16_t ro = u16(cmap, ro_adres);
                for (std::uint32_t c = od; c <= do_ && c < 0xFFFF; ++c) {
                    std::uint16_t g = 0;
                    if (ro == 0) {
                        g = static_cast<std::uint16_t>(c + delta);
                    } else {
                        g = u16(cmap, ro_adres + ro + 2 * (c - od));
                        if (g) g = static_cast<std::uint16_t>(g + delta);
                    }
                    if (g < glifow_) bmp_[c] = g;
                }
            }
        }
        if (f12) {
            const std::uint32_t grup = u32(cmap, f12 + 12);
            for (std::uint32_t i = 0; i < grup; ++i) {
                const std::size_t o = f12 + 16 + 12 * static_cast<std::size_t>(i);
                const std::uint32_t od = u32(cmap, o), do_ = u32(cmap, o + 4), g0 = u32(cmap, o + 8);
                for (std::uint32_t c = od; c <= do_ && c <= 0x10FFFF; ++c) {
                    const std::uint32_t g = g0 + (c - od);
                    if (g >= glifow_) break;
                    if (c < 0x10000)
                        bmp_[c] = static_cast<Glif>(g);
                    else
                        reszta_[c] = static_cast<Glif>(g);
                }
            }
        }
    } catch (const std::out_of_range&) {
        throw BladDwujezyczny(nazwa_ + ": to nie jest czcionka TrueType, jakiej potrzebuje raport",
                              nazwa_ + ": not a TrueType font such as the report needs");
    }
}

Glif CzcionkaTrueType::glif(char32_t c) const {
    if (c < 0x10000) return bmp_[c];
    const auto i = reszta_.find(c);
    return i == reszta_.end() ? 0 : i->second;
}

double CzcionkaTrueType::szerokosc(Glif g) const {
    return g < szerokosci_.size() ? szerokosci_[g] / static_cast<double>(jednostki_) : 0;
}

double CzcionkaTrueType::szerokosc(std::string_view utf8, double rozmiar) const {
    double w = 0;
    for (const char32_t c : kody_utf8(utf8))
        w += szerokosc(glif(c));
    return w * rozmiar;
}

CzcionkaTrueType::Podzbior CzcionkaTrueType::podzbior(const std::vector<Glif>& glify) const {
    const std::string_view loca = tabela("loca"), glyf = tabela("glyf"), hmtx = tabela("hmtx");
    auto polozenie = [&](std::size_t g) -> std::size_t {
        return format_loca_ ? u32(loca, 4 * g) : 2u * u16(loca, 2 * g);
    };
    auto zarys = [&](Glif g) {
        const std::size_t od = polozenie(g), do_ = polozenie(g + 1u);
        return do_ > od && do_ <= glyf.size() ? glyf.substr(od, do_ - od) : std::string_view();
    };
    // The glyphs in their new order, the parts of composite ones after them.
    Podzbior p;
    std::vector<Glif> kolejne;
    auto dodaj = [&](Glif g) {
        if (g >= glifow_ || p.numery.count(g)) return;
        p.numery[g] = static_cast<Glif>(kolejne.size());
        kolejne.push_back(g);
    };
    dodaj(0);
    for (const Glif g : glify)
        dodaj(g);
    for (std::size_t i = 0; i < kolejne.size(); ++i) {
        const std::string_view z = zarys(kolejne[i]);
        for (const std::size_t o : czesci_zlozonego(z))
            dodaj(u16(z, o));
    }

    std::string nowy_glyf, nowa_loca, nowy_hmtx;
    const std::size_t metryk = u16(tabela("hhea"), 34);
    for (const Glif g : kolejne) {
        dopisz32(nowa_loca, static_cast<std::uint32_t>(nowy_glyf.size()));
        std::string z(zarys(g));
        for (const std::size_t o : czesci_zlozonego(z))
            zapisz16(z, o, p.numery.at(u16(z, o)));
        nowy_glyf += z;
        while (nowy_glyf.size() % 4)
            nowy_glyf += '\0';
        dopisz16(nowy_hmtx, szerokosci_[g]);
        const std::size_t lsb = g < metryk ? 4 * g + 2 : 4 * metryk + 2 * (g - metryk);
        dopisz16(nowy_hmtx, u16(hmtx, lsb));
    }
    dopisz32(nowa_loca, static_cast<std::uint32_t>(nowy_glyf.size()));
    const auto n = static_cast<std::uint16_t>(kolejne.size());

    std::string head(tabela("head")), hhea(tabela("hhea")), maxp(tabela("maxp"));
    zapisz32(head, 8, 0);   // checkSumAdjustment, set once the whole font is known
    zapisz16(head, 50, 1);  // long offsets in loca
    zapisz16(hhea, 34, n);
    zapisz16(maxp, 4, n);
    std::string post(tabela("post").substr(0, 32));
    post.resize(32, '\0');
    zapisz32(post, 0, 0x00030000);  // no glyph names
    std::map<std::string, std::string> tabele = {{"glyf", nowy_glyf}, {"head", head},      {"hhea", hhea},
                                                 {"hmtx", nowy_hmtx}, {"loca", nowa_loca}, {"maxp", maxp},
                                                 {"post", post}};
    // The hinting programs the outlines call, and the metrics some readers want.
    for (const char* t : {"cvt ", "fpgm", "prep", "OS/2"})
        if (const std::string_view v = tabela(t); !v.empty()) tabele[t] = std::string(v);

    const auto liczba = static_cast<std::uint16_t>(tabele.size());
    std::uint16_t potega = 1, wykladnik = 0;
    while (potega * 2 <= liczba) {
        potega = static_cast<std::uint16_t>(potega * 2);
        ++wykladnik;
    }
    std::string f;
    dopisz32(f, 0x00010000);
    dopisz16(f, liczba);
    dopisz16(f, static_cast<std::uint16_t>(16 * potega));
    dopisz16(f, wykladnik);
    dopisz16(f, static_cast<std::uint16_t>(16 * liczba - 16 * potega));
    std::size_t o = 12 + 16 * tabele.size();
    std::string dane;
    std::size_t polozenie_head = 0;
    for (const auto& [znacznik, t] : tabele) {
        f += znacznik;
        dopisz32(f, suma_kontrolna(t));
        dopisz32(f, static_cast<std::uint32_t>(o + dane.size()));
        dopisz32(f, static_cast<std::uint32_t>(t.size()));
        if (znacznik == "head") polozenie_head = o + dane.size();
        dane += t;
        while (dane.size() % 4)
            dane += '\0';
    }
    f += dane;
    zapisz32(f, polozenie_head + 8, 0xB1B0AFBAu - suma_kontrolna(f));
    p.bajty = std::move(f);
    return p;
}

namespace {

std::string czytaj_plik(const std::string& sciezka) {
    std::ifstream f(sciezka, std::ios::binary);
    if (!f) return {};
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
}

std::vector<std::string>& katalogi_programu() {
    static std::vector<std::string> k;
    return k;
}

CzcionkiRaportu znajdz_czcionki() {
    std::vector<std::string> katalogi = katalogi_programu();
#ifdef ROZ_KATALOG_CZCIONEK
    katalogi.push_back(ROZ_KATALOG_CZCIONEK);
#endif
    for (const char* k :
         {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF", "/usr/share/fonts/dejavu",
          "/usr/share/fonts/dejavu-sans-fonts", "/usr/local/share/fonts"})
        if (std::find(katalogi.begin(), katalogi.end(), k) == katalogi.end()) katalogi.emplace_back(k);
    for (const std::string& k : katalogi) {
        std::string zwykla = czytaj_plik(k + "/DejaVuSans.ttf"),
                    gruba = czytaj_plik(k + "/DejaVuSans-Bold.ttf");
        if (zwykla.empty() || gruba.empty()) continue;
        return {std::make_shared<CzcionkaTrueType>(std::move(zwykla), "DejaVuSans"),
                std::make_shared<CzcionkaTrueType>(std::move(gruba), "DejaVuSans-Bold"), k};
    }
    std::string gdzie;
    for (const std::string& k : katalogi)
        gdzie += (gdzie.empty() ? "" : ", ") + k;
    throw BladDwujezyczny(
        "nie znaleziono czcionek raportu DejaVuSans.ttf i DejaVuSans-Bold.ttf (szukano w: " + gdzie + ")",
        "the report's fonts DejaVuSans.ttf and DejaVuSans-Bold.ttf were not found (looked in: " + gdzie +
            ")");
}

}  // namespace

void dodaj_katalog_czcionek(std::string katalog) {
    katalogi_programu().push_back(std::move(katalog));
}

const CzcionkiRaportu& czcionki_raportu() {
    static const CzcionkiRaportu c = znajdz_czcionki();
    return c;
}

}  // namespace roz
