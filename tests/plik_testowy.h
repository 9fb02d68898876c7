// Writing a whole file and reading it back in tests, and what a program prints.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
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

// What `program` run with `argumenty` prints on its standard output, once it has ended.
inline QString wyjscie_programu(const QString& program, const QStringList& argumenty) {
    QProcess p;
    p.start(program, argumenty);
    p.waitForFinished();
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace roz::test
