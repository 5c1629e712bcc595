#include "ui/Fenster.h"

#include <QFont>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include "grund/Zahlen.h"

namespace rudo {

int32_t InTwips(int pixel) { return static_cast<int32_t>(pixel) * TwipsJePixel; }

int AusTwips(int32_t twips) {
    return static_cast<int>(RundeGerade(static_cast<double>(twips) / TwipsJePixel));
}

bool SchliessenErlaubt(bool markiert, Meldungen& meldungen) {
    if (markiert) return true;
    meldungen.Zeige("Sie können diese Form nicht schließen. Wenn sie das Programm beenden "
                    "wollen, dann schließen sie die Hauptform.",
                    "Fehler");
    return false;
}

bool VerschiebeSichtbar(QWidget& fenster, int x, int y) {
    QRect ziel = fenster.frameGeometry();
    ziel.moveTo(x, y);
    for (QScreen* schirm : QGuiApplication::screens()) {
        const QRect sichtbar = ziel.intersected(schirm->geometry());
        if (sichtbar.width() >= 32 && sichtbar.height() >= 16) {
            fenster.move(x, y);
            return true;
        }
    }
    return false;
}

void KleineFensterart(QWidget& fenster, const QString& weitereRegeln) {
    QFont schrift = fenster.font();
    schrift.setPixelSize(11);
    fenster.setFont(schrift);
    fenster.setStyleSheet(
        QStringLiteral("QGroupBox { border: 1px solid palette(mid); margin-top: 6px; }"
                       "QGroupBox::title { subcontrol-origin: margin; subcontrol-position: "
                       "top left; left: 6px; padding: 0 2px; }") +
        weitereRegeln);
}

} // namespace rudo
