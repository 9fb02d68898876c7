// The fonts beside the program, added to the application's font database.
#include "czcionki.h"

#include <QCoreApplication>
#include <QDir>
#include <QFontDatabase>
#include <QStringList>

namespace roz {

void dolacz_czcionki() {
    const QDir katalog(QCoreApplication::applicationDirPath() + QStringLiteral("/fonts"));
    if (!katalog.exists()) return;
    // The family's files by the first part of their names: DejaVuSans*.ttf, LiberationSans-*.ttf.
    const struct {
        const char* rodzina;
        const char* pliki;
    } kCzcionki[] = {{"DejaVu Sans", "DejaVuSans*.ttf"}, {"Liberation Sans", "LiberationSans-*.ttf"}};
    for (const auto& c : kCzcionki) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(c.rodzina))) continue;
        const QStringList pliki = katalog.entryList({QString::fromLatin1(c.pliki)}, QDir::Files, QDir::Name);
        for (const QString& plik : pliki)
            QFontDatabase::addApplicationFont(katalog.filePath(plik));
    }
}

}  // namespace roz
