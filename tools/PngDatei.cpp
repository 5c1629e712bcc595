#include "PngDatei.h"

#include <QImage>
#include <QString>

namespace rudo::pruefen {

bool SchreibePng(const std::string& pfad, const Rasterbild& bild) {
    QImage bildQt(Rasterbild::Seite, Rasterbild::Seite, QImage::Format_RGB32);
    for (int y = 0; y < Rasterbild::Seite; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bildQt.scanLine(y));
        for (int x = 0; x < Rasterbild::Seite; ++x) zeile[x] = 0xFF000000u | bild.bei(x, y);
    }
    return bildQt.save(QString::fromStdString(pfad), "PNG");
}

} // namespace rudo::pruefen
