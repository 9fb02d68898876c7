// Names the user gave (load combinations' names, file names) as the window shows them among its
// own texts: nothing in a name may move, hide or break the text around it.
#pragma once

#include <QString>

namespace roz {

// The name with what could act on the text around it taken out: the bidirectional formatting
// characters (the embeddings and overrides U+202A–U+202E, the isolates U+2066–U+2069, the marks
// U+200E, U+200F and U+061C) are removed, and the control characters (C0, DEL, C1) and the line and
// paragraph separators become U+FFFD, so that they show as what they are. Any other name comes back
// as it was.
QString nazwa_bez_sterujacych(const QString& nazwa);

// The name as it stands inside a line of the window's text: without its control characters (as
// above) and, when it holds right-to-left letters or Arabic digits, between U+2068 FIRST STRONG
// ISOLATE and U+2069 POP DIRECTIONAL ISOLATE, so that it neither sets the line's direction nor
// reorders what follows it. A name of left-to-right text, digits and punctuation alone cannot, in
// the window's left-to-right lines, and is shown as it is.
QString nazwa_w_tekscie(const QString& nazwa);

// A line whose end was cut off (an elided line may lose a name's closing U+2069) with an isolate
// it opened closed again, so that it cannot reach the lines after it.
QString domknij_izolacje(QString linia);

}  // namespace roz
