// Printing.
#include "druk.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include "bledy.h"
#include "liczby.h"
#include "zmiennoprzecinkowe.h"

namespace roz {

StronaEkranu strona_w_pikselach_ekranu(long long Wp, long long Hp, long long Rx, long long Ry, long long P) {
    if (Rx <= 0 || Ry <= 0) throw Blad("The printer reports no resolution");
    return {Wp * P / Rx, Hp * P / Ry};
}

void drukuj_obraz(QPrinter& drukarka, const QImage& obraz, int P) {
    QPainter p;
    if (!p.begin(&drukarka)) {
        const QString plik = drukarka.outputFileName();
        std::string opis = "The printer could not start the document";
        if (!plik.isEmpty()) opis += " (" + QFileInfo(plik).absoluteFilePath().toStdString() + ")";
        throw Blad(opis);
    }
    const double sx = static_cast<double>(drukarka.physicalDpiX()) / P;
    const double sy = static_cast<double>(drukarka.physicalDpiY()) / P;
    const QRect cel(0, 0, static_cast<int>(nearest(obraz.width() * sx)),
                    static_cast<int>(nearest(obraz.height() * sy)));
    p.drawImage(cel, obraz);
    if (!p.end()) throw Blad("The printer could not finish the document");
}

DialogDruku& dialog_druku() {
    static DialogDruku d = [](QPrinter& drukarka, QWidget* rodzic) {
        QPrintDialog prd_Druk_(&drukarka, rodzic);
        prd_Druk_.setObjectName(QStringLiteral("prd_Druk_"));
        return prd_Druk_.exec() == QDialog::Accepted;
    };
    return d;
}

Drukowanie& drukowanie_obrazu() {
    static Drukowanie d = drukuj_obraz;
    return d;
}

}  // namespace roz
