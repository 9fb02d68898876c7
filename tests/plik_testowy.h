// Reading a whole file back in tests.
#pragma once

#include <QFile>
#include <QString>
#include <string>

namespace roz::test {

// The file's bytes, or "<missing>" when it cannot be read.
inline std::string plik(const QString& sciezka) {
    QFile f(sciezka);
    if (!f.open(QIODevice::ReadOnly)) return "<missing>";
    return f.readAll().toStdString();
}

}  // namespace roz::test
