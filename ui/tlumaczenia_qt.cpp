// Qt's translation for its dialogs, kept by the application object once loaded.
#include "tlumaczenia_qt.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QTranslator>

namespace roz {

namespace {

const QString kNazwa = QStringLiteral("qtbase_pl");

QTranslator* polskie_teksty_qt() {
    auto* app = QCoreApplication::instance();
    if (auto* t = app->findChild<QTranslator*>(kNazwa, Qt::FindDirectChildrenOnly)) return t;
    auto* t = new QTranslator(app);
    t->setObjectName(kNazwa);
    const QString katalog = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!t->load(kNazwa, katalog))
        qWarning("Qt's Polish translation %s is not in %s", qPrintable(kNazwa), qPrintable(katalog));
    return t;
}

// Dialogs kept from an earlier use take the new texts now, before they are shown.
void zmien_teksty() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

}  // namespace

TJezykDialogowQt::TJezykDialogowQt(TOznacz_Jezyk jezyk) {
    if (jezyk != pl) return;
    QTranslator* t = polskie_teksty_qt();
    if (t->isEmpty() || !QCoreApplication::installTranslator(t)) return;
    zainstalowany_ = t;
    zmien_teksty();
}

TJezykDialogowQt::~TJezykDialogowQt() {
    if (!zainstalowany_) return;
    QCoreApplication::removeTranslator(zainstalowany_);
    zmien_teksty();
}

}  // namespace roz
