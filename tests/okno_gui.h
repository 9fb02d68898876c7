// The real window, offscreen, for GUI tests: a fixture that shows it and captures the message
// boxes, and helpers to click and type.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDropEvent>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "aplikacja.h"
#include "druk.h"
#include "frm_rozuvoduz.h"
#include "obrazek.h"
#include "plotno_qt.h"
#include "rysunki.h"
#include "texcept.h"
#include "watki.h"

// Readable QStrings in test failures.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace roz {

// Runs `klikniecie`, and `akcja` on the modal dialog of type D once it shows. A dialog closed
// while it is still being shown (possible under load) would leave its event loop waiting; the
// timer then closes it once more, which ends that loop.
template <class D>
void z_dialogiem(const std::function<void(D*)>& akcja, const std::function<void()>& klikniecie) {
    QPointer<D> dialog;
    bool zrobione = false;
    QTimer zegar;
    QObject::connect(&zegar, &QTimer::timeout, [&] {
        if (!zrobione) {
            auto* d = qobject_cast<D*>(QApplication::activeModalWidget());
            if (!d || !d->isVisible()) return;
            zrobione = true;
            dialog = d;
            akcja(d);
        } else if (dialog && !dialog->isVisible()) {
            QMetaObject::invokeMethod(dialog, "done", Q_ARG(int, dialog->result()));
        }
    });
    zegar.start(5);
    klikniecie();
    zegar.stop();
}

inline TExcept* g_obsluga = nullptr;

// Counts the paint events a widget receives, once installed as its event filter.
class LicznikMalowan : public QObject {
  public:
    int ile = 0;

  private:
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++ile;
        return false;
    }
};

inline const QString kPrefiks = QStringLiteral("Podczas działania programu wystąpił błąd: \r\n");

class Okno : public ::testing::Test {
  protected:
    std::vector<QString> komunikaty;
    std::unique_ptr<Tfrm_rozuvoduz> w;

    // The questions about unsaved changes of the section file, each as its text; the fixture
    // answers them Discard (what opening another file did before the window asked), and a test of
    // the question answers them itself.
    std::vector<QString> pytania;
    void SetUp() override {
        prezentacja_komunikatow() = [this](QWidget*, const QString& t) { komunikaty.push_back(t); };
        odpowiadaj(QMessageBox::Discard);
        nowe_okno();
    }
    // From now on each question about unsaved changes is answered by pressing `przycisk`.
    void odpowiadaj(QMessageBox::StandardButton przycisk) {
        Tfrm_rozuvoduz::pytanie_o_zmiany() = [this, przycisk](QMessageBox& b) {
            pytania.push_back(b.text());
            b.button(przycisk)->click();
        };
    }
    // The stand-ins a test set for the boxes and dialogs go with it, whether it ended or failed.
    void TearDown() override {
        w.reset();
        prezentacja_komunikatow() = [](QWidget*, const QString&) {};
        Tfrm_rozuvoduz::wybor_pliku() = [](QFileDialog&) { return false; };
        Tfrm_rozuvoduz::pytanie_o_zmiany() = [](QMessageBox&) {};  // no button: Cancel
        dialog_druku() = [](QPrinter&, QWidget*) { return false; };
    }
    // A fresh window with the defaults in place of `w`, shown; `przed_pokazaniem` is done to it
    // before it shows. A fatal failure when it does not come on the screen.
    void nowe_okno(const std::function<void(Tfrm_rozuvoduz&)>& przed_pokazaniem = {}) {
        w = std::make_unique<Tfrm_rozuvoduz>(*g_obsluga);
        w->pokaz_logo = false;  // the About message has a test of its own
        if (przed_pokazaniem) przed_pokazaniem(*w);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QTest::qWait(20);
    }
    // The file dialogs the window opens from now on choose `sciezka` at once; `dialogow` counts them.
    int dialogow = 0;
    void wybierz(const QString& sciezka) {
        Tfrm_rozuvoduz::wybor_pliku() = [this, sciezka](QFileDialog& d) {
            ++dialogow;
            d.selectFile(sciezka);
            return true;
        };
    }
    // Runs `wyzwolenie`, with `akcja` driving the file dialog it opens in place of the user; the
    // dialog's own accept() does the rest, as when the user presses Save or Open.
    static void z_dialogiem_pliku(const std::function<void(QFileDialog*)>& akcja,
                                  const std::function<void()>& wyzwolenie) {
        Tfrm_rozuvoduz::wybor_pliku() = [&akcja](QFileDialog& d) {
            d.setResult(QDialog::Rejected);
            d.show();
            akcja(&d);
            d.hide();
            return d.result() == QDialog::Accepted;
        };
        wyzwolenie();
        Tfrm_rozuvoduz::wybor_pliku() = [](QFileDialog&) { return false; };
    }
    // Clicks the save button with `akcja` driving the save dialog.
    void zapisz_dialogiem(const std::function<void(QFileDialog*)>& akcja) {
        z_dialogiem_pliku(akcja, [this] { klik(w->btn_ZapiszMN_); });
    }
    // Drops a file on the window as a file manager would.
    void upusc(const QString& sciezka) {
        QMimeData dane;
        dane.setUrls({QUrl::fromLocalFile(sciezka)});
        QDragEnterEvent wejscie(QPoint(100, 100), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &wejscie);
        ASSERT_TRUE(wejscie.isAccepted());
        QDropEvent upuszczenie(QPointF(100, 100), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(w.get(), &upuszczenie);
    }
    static QLineEdit* nazwa_pliku(QFileDialog* d) {
        return d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }
    // Presses Save; an existing file is replaced without the dialog's own question.
    static void zatwierdz(QFileDialog* d) {
        d->setOption(QFileDialog::DontConfirmOverwrite, true);
        QMetaObject::invokeMethod(d, "accept");
        d->setOption(QFileDialog::DontConfirmOverwrite, false);
    }
    void klik(QWidget* b) {
        QTest::mouseClick(b, Qt::LeftButton);
        QTest::qWait(5);
    }
    // Presses the keys `k` in `gdzie`, which gets the focus first.
    void klawisz(QWidget* gdzie, QKeyCombination k) {
        gdzie->setFocus();
        QTest::keyClick(gdzie, k.key(), k.keyboardModifiers());
        QTest::qWait(5);
    }
    void wpisz(QLineEdit* e, const QString& tekst) {
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, tekst);
    }
    // Pastes `tekst` over the field's text with one key, as a user pastes a long text: typed a key
    // at a time, 30 kB would take minutes on a busy machine.
    void wklej(QLineEdit* e, const QString& tekst) {
        QApplication::clipboard()->setText(tekst);
        e->setFocus();
        e->selectAll();
        QTest::keyClick(e, Qt::Key_V, Qt::ControlModifier);
    }
    const QImage& wykres() const { return w->img_Wykres_->bitmapa; }
    bool biale(const QImage& img) const {
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != 0xffffffff) return false;
        return true;
    }
    // The diagram as the drawing code makes it on its own, for comparison with the window's: the
    // curve, the combinations' `znaczniki` over it, and the design point on top when `kropka`.
    QImage wykres_wzorcowy(bool kropka, const std::vector<ZnacznikKombinacji>& znaczniki = {}) {
        QImage img(wykres().size(), QImage::Format_RGB32);
        img.fill(Qt::white);
        PlotnoQt p(img, czcionka_rysunkow());
        Rysowanie_Wykresu(p, w->stan(), czytaj_kroki(*w));
        if (!znaczniki.empty()) Rysowanie_Kombinacji(p, w->stan(), czytaj_kroki(*w), znaczniki);
        if (kropka) {
            const KrokiSiatki kroki = czytaj_kroki(*w);
            Rysowanie_Kropki(p, w->stan(), kroki, czytaj_punkt(*w, p, w->stan(), kroki));
        }
        return img;
    }
};

}  // namespace roz

namespace roz {

// Every thread Qt started (the save dialog's file-information thread, the drawing thread pool, on
// X11 the accessibility bridge's D-Bus thread) must be gone before the leak check at the end of
// the exit, which stops the threads and may crash on one that is ending. Qt's own wait for a
// thread returns before the system has removed it, so this waits for the system; a thread still
// there after ten seconds was never ended, and fails the run. Registered at the start of main, it
// runs after every exit-time teardown of what came later, Qt's own included.
inline void przy_wyjsciu_sprawdz_watki() {
    std::atexit([] {
        const std::vector<std::string> pozostale = czekaj_na_jedyny_watek(std::chrono::seconds(10));
        if (pozostale.empty()) return;
        std::fprintf(stderr, "Threads still running at exit:");
        for (const std::string& w : pozostale)
            std::fprintf(stderr, " %s", w.c_str());
        std::fprintf(stderr, "\n");
        std::_Exit(1);
    });
}

}  // namespace roz

// The test program's main: the application object with its error handler, then the tests, then
// the check that no other thread outlives them.
#define ROZ_GLOWNA_TESTOW_GUI()                             \
    int main(int argc, char** argv) {                       \
        roz::przy_wyjsciu_sprawdz_watki();                  \
        roz::TExcept obsluga;                               \
        roz::g_obsluga = &obsluga;                          \
        int wynik = 0;                                      \
        {                                                   \
            roz::TAplikacja aplikacja(argc, argv, obsluga); \
            ::testing::InitGoogleTest(&argc, argv);         \
            wynik = RUN_ALL_TESTS();                        \
        }                                                   \
        return wynik;                                       \
    }
