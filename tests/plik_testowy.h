// Writing a whole file and reading it back in tests.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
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

// Makes the file hold `bajty` and nothing else; a test failure when it cannot. Returns its path.
inline QString zapisz(const QString& sciezka, const QByteArray& bajty) {
    QFile f(sciezka);
    if (!f.open(QIODevice::WriteOnly) || f.write(bajty) != bajty.size())
        ADD_FAILURE() << "cannot write " << sciezka.toStdString();
    return sciezka;
}

}  // namespace roz::test
