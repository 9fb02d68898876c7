// UTF-8 validation, the Windows-1250 code page, and lines of text.
#include "kodowanie.h"

#include <algorithm>
#include <cstdint>

#include "bledy.h"

namespace roz {

namespace {

// Code points of the bytes 0x80 ... 0xFF of Windows-1250; 0xFFFD where the code page has none.
constexpr char16_t kCp1250[128] = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

void dopisz_utf8(std::string& t, char16_t znak) {
    if (znak < 0x80) {
        t += static_cast<char>(znak);
    } else if (znak < 0x800) {
        t += static_cast<char>(0xC0 | (znak >> 6));
        t += static_cast<char>(0x80 | (znak & 0x3F));
    } else {
        t += static_cast<char>(0xE0 | (znak >> 12));
        t += static_cast<char>(0x80 | ((znak >> 6) & 0x3F));
        t += static_cast<char>(0x80 | (znak & 0x3F));
    }
}

bool ciag(std::uint8_t b) {
    return (b & 0xC0) == 0x80;
}

}  // namespace

std::size_t pierwszy_blad_utf8(std::string_view bajty) {
    const std::size_t n = bajty.size();
    std::size_t i = 0;
    auto b = [&](std::size_t k) { return static_cast<std::uint8_t>(bajty[k]); };
    while (i < n) {
        const std::uint8_t p = b(i);
        std::size_t dlugosc = 0;
        // The allowed range of the second byte narrows for E0, ED, F0 and F4: that is what keeps
        // out overlong forms, surrogates and code points above U+10FFFF.
        std::uint8_t od = 0x80, do_ = 0xBF;
        if (p < 0x80) {
            dlugosc = 1;
        } else if (p >= 0xC2 && p <= 0xDF) {
            dlugosc = 2;
        } else if (p >= 0xE0 && p <= 0xEF) {
            dlugosc = 3;
            if (p == 0xE0) od = 0xA0;
            if (p == 0xED) do_ = 0x9F;
        } else if (p >= 0xF0 && p <= 0xF4) {
            dlugosc = 4;
            if (p == 0xF0) od = 0x90;
            if (p == 0xF4) do_ = 0x8F;
        } else {
            return i;
        }
        if (dlugosc > 1) {
            if (i + 1 >= n || b(i + 1) < od || b(i + 1) > do_) return i;
            for (std::size_t k = 2; k < dlugosc; ++k)
                if (i + k >= n || !ciag(b(i + k))) return i;
        }
        i += dlugosc;
    }
    return std::string_view::npos;
}

std::string z_cp1250(std::string_view bajty) {
    std::string t;
    t.reserve(bajty.size() + bajty.size() / 4);
    for (char c : bajty) {
        const auto b = static_cast<std::uint8_t>(c);
        dopisz_utf8(t, b < 0x80 ? char16_t{b} : kCp1250[b - 0x80]);
    }
    return t;
}

std::string_view bez_bom(std::string_view tekst) {
    constexpr std::string_view kBom = "\xEF\xBB\xBF";
    return tekst.substr(0, kBom.size()) == kBom ? tekst.substr(kBom.size()) : tekst;
}

void sprawdz_zapis_tekstu(std::string_view bajty, const std::string& plik) {
    if (bajty.starts_with("\xFF\xFE") || bajty.starts_with("\xFE\xFF"))
        throw blad_pliku(plik, 0, "tekst w UTF-16; zapisz plik w UTF-8",
                         "the text is UTF-16; save the file as UTF-8");
    if (bajty.find('\r') != std::string_view::npos && bajty.find('\n') == std::string_view::npos)
        throw blad_pliku(plik, 0,
                         "wiersze kończą się samym znakiem CR; zapisz plik z końcami wierszy LF albo CR LF",
                         "the lines end in a CR alone; save the file with LF or CR LF line ends");
}

bool na_pewno_utf8(std::string_view linia) {
    if (pierwszy_blad_utf8(linia) != std::string_view::npos) return false;
    for (std::size_t i = 0; i < linia.size(); ++i) {
        const auto b = static_cast<std::uint8_t>(linia[i]);
        // Lead bytes C2 ... C5 start U+0080 ... U+017F; E2 80 ... E2 83 start U+2000 ... U+20FF,
        // of which U+20D0 on (E2 83 90 ...) are combining marks, not counted.
        if (b >= 0xC2 && b <= 0xC5) return true;
        if (b == 0xE2 && i + 2 < linia.size()) {
            const auto b1 = static_cast<std::uint8_t>(linia[i + 1]),
                       b2 = static_cast<std::uint8_t>(linia[i + 2]);
            if (b1 >= 0x80 && (b1 < 0x83 || (b1 == 0x83 && b2 < 0x90))) return true;
        }
    }
    return false;
}

bool nastepny_wiersz(std::string_view& reszta, std::string_view& linia) {
    if (reszta.empty()) return false;
    const std::size_t koniec = reszta.find('\n');
    if (koniec == std::string_view::npos) {
        // The last line, without an end: a CR it ends with ends no line, and stays in it.
        linia = reszta;
        reszta = {};
        return true;
    }
    linia = reszta.substr(0, koniec);
    if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
    reszta.remove_prefix(koniec + 1);
    return true;
}

std::string_view bez_odstepow(std::string_view tekst) {
    const std::size_t p = tekst.find_first_not_of(" \t");
    if (p == std::string_view::npos) return {};
    return tekst.substr(p, tekst.find_last_not_of(" \t") - p + 1);
}

}  // namespace roz
