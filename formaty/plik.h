// Reading a whole file the user named: a section file or a combinations file.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

struct stat;

namespace roz {

// 100,000 combinations take a few MB; a file many times that large is not one of ours.
constexpr std::size_t kNajwiekszyPlik = 64 * 1024 * 1024;
// A file changed this many seconds ago or less may still be being written (see czytaj_plik_lub_wejscie).
constexpr double kCzasZapisu = 2;
// The name that stands for standard input.
constexpr std::string_view kStandardoweWejscie = "-";

// The bytes of the file at `sciezka`, or of standard input for "-" (read as it comes, a pipe
// bounded too). Anything but "-" must be a regular file once links are followed: a FIFO, a device
// or a socket is refused without waiting for it. A file that cannot be read, holds more than
// kNajwiekszyPlik bytes or changed while it was read throws BladPliku naming it as `nazwa`, in
// both languages; so does one whose last line has no end when it was changed within kCzasZapisu
// seconds (a file, standard input too, that another program may still be writing), naming that line.
std::string czytaj_plik_lub_wejscie(const std::string& sciezka, const std::string& nazwa);

// Whether a file changed between `przed` and `po` (its status before and after reading it, the
// same open file): another size or modification time, or a size other than the `przeczytane`
// bytes that were read.
bool zmienil_sie_w_czasie_odczytu(const struct stat& przed, const struct stat& po, std::size_t przeczytane);

}  // namespace roz
