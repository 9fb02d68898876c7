// Error handler and message box.
#include "texcept.h"

#include "bledy.h"

#include <QAbstractButton>
#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <QWidget>

namespace roz {

const QString kTytulAplikacji = QStringLiteral("Rozuvoduz N-M");
const QString kPrefiksBledu = QStringLiteral("Podczas działania programu wystąpił błąd: ");

namespace {

// Plain text format keeps markup-like characters in an error message shown literally; clearing the
// OK button's icon leaves the box with no image at all.
void okno_komunikatu(QWidget* rodzic, const QString& tekst) {
    QMessageBox box(QMessageBox::NoIcon, kTytulAplikacji, tekst, QMessageBox::Ok, rodzic);
    box.setTextFormat(Qt::PlainText);
    box.button(QMessageBox::Ok)->setIcon(QIcon());
    box.exec();
}

}  // namespace

Prezentacja domyslna_prezentacja() {
    return okno_komunikatu;
}

// One function-local static, initialised to the modal box on first use; pokaz_komunikat calls
// whatever it holds at that moment, so a replacement assigned here takes effect for every later
// message.
Prezentacja& prezentacja_komunikatow() {
    static Prezentacja p = okno_komunikatu;
    return p;
}

void pokaz_komunikat(QWidget* rodzic, const QString& tekst) {
    prezentacja_komunikatow()(rodzic, tekst);
}

QString komunikat_bledu(const std::exception& e, TOznacz_Jezyk jezyk) {
    const auto* blad = dynamic_cast<const Blad*>(&e);
    // A Blad gives its message in `jezyk`; any other exception shows its what() read as UTF-8.
    return blad ? QString::fromStdString(blad->komunikat(jezyk)) : QString::fromUtf8(e.what());
}

void TExcept::ObslugaWyjatku(QObject* Sender, const std::exception& E) {
    // The message is always in Polish here, komunikat_bledu's default.
    ObslugaWyjatku(Sender, komunikat_bledu(E));
}

void TExcept::ObslugaWyjatku(QObject* Sender, const QString& komunikat) {
    // A sender that is not a widget, or null, leaves the box without a parent; a widget's
    // top-level window parents it instead.
    QWidget* rodzic = qobject_cast<QWidget*>(Sender);
    pokaz_komunikat(rodzic ? rodzic->window() : nullptr, kPrefiksBledu + QStringLiteral("\r\n") + komunikat);
}

}  // namespace roz
