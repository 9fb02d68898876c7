// Names from files, made safe to show among the window's texts.
#include "nazwy.h"

#include <QChar>
#include <QList>

namespace roz {

namespace {

// The isolate characters used to wrap a name that holds right-to-left text, and the one that
// closes any open isolate.
constexpr char16_t kFsi = 0x2068, kPdi = 0x2069;

bool formatowanie_kierunku(char16_t c) {
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2066 && c <= 0x2069);
}

bool sterujacy(char16_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

bool otwiera_izolacje(char16_t c) {
    return c >= 0x2066 && c <= 0x2068;
}

}  // namespace

QString nazwa_bez_sterujacych(const QString& nazwa) {
    QString t;
    t.reserve(nazwa.size());
    for (const QChar z : nazwa) {
        const char16_t c = z.unicode();
        // Direction formatting characters are dropped outright, so none of them survives. Control
        // characters are replaced rather than dropped, so the name keeps a visible sign of them.
        if (formatowanie_kierunku(c)) continue;
        t += sterujacy(c) ? QChar(QChar::ReplacementCharacter) : z;
    }
    return t;
}

QString nazwa_w_tekscie(const QString& nazwa) {
    const QString t = nazwa_bez_sterujacych(nazwa);
    // toUcs4 joins surrogate pairs, so a right-to-left letter outside the Basic Multilingual Plane
    // is judged by its whole code point and not by its halves.
    for (const char32_t c : t.toUcs4()) {
        const QChar::Direction k = QChar::direction(c);
        if (k == QChar::DirR || k == QChar::DirAL || k == QChar::DirAN) return QChar(kFsi) + t + QChar(kPdi);
    }
    return t;
}

QString domknij_izolacje(QString linia) {
    qsizetype otwarte = 0;
    for (const QChar z : linia) {
        // Only isolates still open at the end are counted, and a U+2069 with none open is left as
        // it stands. For example, FSI a FSI b PDI leaves one open, so one U+2069 is appended.
        if (otwiera_izolacje(z.unicode()))
            ++otwarte;
        else if (z.unicode() == kPdi && otwarte > 0)
            --otwarte;
    }
    for (; otwarte > 0; --otwarte)
        linia += QChar(kPdi);
    return linia;
}

}  // namespace roz
