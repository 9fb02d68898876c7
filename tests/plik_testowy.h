// Writing a whole file and reading it back in tests, and what a program prints.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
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

// How a program run by uruchom ended: its status (-1 when it did not end normally) and what it
// wrote on standard output and standard error.
struct WynikProgramu {
    int status = -1;
    std::string wyjscie, bledy;
};

// Runs `program` in the folder `katalog` as a user would run it where there is no display, no Qt
// platform and no locale but `zmienne` ("LANG=pl_PL.UTF-8"), with `wejscie` on its standard input;
// `wyjscie_do`: a file that takes standard output in place of the pipe; `wejscie_z`: a file that
// is its standard input in place of `wejscie`, as the shell's "< FILE" gives it. Two minutes at most.
inline WynikProgramu uruchom(const QString& program, const QString& katalog, const QStringList& argumenty,
                             const std::string& wejscie = {}, const QStringList& zmienne = {},
                             const QString& wyjscie_do = {}, const QString& wejscie_z = {}) {
    QProcessEnvironment srodowisko = QProcessEnvironment::systemEnvironment();
    for (const char* z : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES", "LANG"})
        srodowisko.remove(QString::fromLatin1(z));
    for (const QString& z : zmienne)
        srodowisko.insert(z.section(QLatin1Char('='), 0, 0), z.section(QLatin1Char('='), 1));
    QProcess p;
    p.setProcessEnvironment(srodowisko);
    p.setWorkingDirectory(katalog);
    if (!wyjscie_do.isEmpty()) p.setStandardOutputFile(wyjscie_do);
    if (!wejscie_z.isEmpty()) p.setStandardInputFile(wejscie_z);
    p.start(program, argumenty);
    if (!p.waitForStarted()) return {};
    if (wejscie_z.isEmpty()) {
        p.write(wejscie.data(), static_cast<qint64>(wejscie.size()));
        p.closeWriteChannel();
    }
    if (!p.waitForFinished(120000)) p.kill();
    WynikProgramu w;
    w.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    w.wyjscie = p.readAllStandardOutput().toStdString();
    w.bledy = p.readAllStandardError().toStdString();
    return w;
}

}  // namespace roz::test
