// The fonts the texts are set in, from the program's own folder when the system lacks them.
#pragma once

namespace roz {

// DejaVu Sans (the drawings and the report) and Liberation Sans (the window's captions) from the
// folder "fonts" beside the program, each family only when the system does not have it: a Windows
// machine has neither, and Qt's offscreen platform there sees no system font at all. A build with
// no such folder (the Debian package, which depends on the fonts' packages) reads nothing. Call
// it once the application object exists, before the first text is measured.
void dolacz_czcionki();

}  // namespace roz
