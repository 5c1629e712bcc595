#include "PngDatei.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "grund/Dateien.h"

namespace rudo::pruefen {

bool SchreibePng(const std::string& pfad, const Rasterbild& bild) {
    QImage bildQt(Rasterbild::Seite, Rasterbild::Seite, QImage::Format_RGB32);
    for (int y = 0; y < Rasterbild::Seite; ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bildQt.scanLine(y));
        for (int x = 0; x < Rasterbild::Seite; ++x) zeile[x] = 0xFF000000u | bild.bei(x, y);
    }
    QByteArray bytes;
    QBuffer puffer(&bytes);
    puffer.open(QIODevice::WriteOnly);
    if (!bildQt.save(&puffer, "PNG")) return false;
    return SchreibeDateiSicher(pfad, bytes.toStdString());
}

} // namespace rudo::pruefen
