// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngDatei.h"

#include <csetjmp>
#include <png.h>

#include "grund/Dateien.h"

namespace rudo::pruefen {

namespace {

void Anhaengen(png_structp png, png_bytep daten, png_size_t laenge) {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<const char*>(daten), laenge);
}
void NichtsZuLeeren(png_structp) {}

} // namespace

std::string PngBytes(const Rasterbild& bild) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return "";
    }
    // Rows are made before the jump point: nothing to free after a longjmp.
    constexpr int Seite = Rasterbild::Seite;
    std::vector<png_byte> rgb(static_cast<std::size_t>(Seite) * Seite * 3);
    for (std::size_t i = 0; i < bild.pixel.size(); ++i) {
        rgb[3 * i] = static_cast<png_byte>(bild.pixel[i] >> 16);
        rgb[3 * i + 1] = static_cast<png_byte>(bild.pixel[i] >> 8);
        rgb[3 * i + 2] = static_cast<png_byte>(bild.pixel[i]);
    }
    std::vector<png_bytep> zeilen(Seite);
    for (std::size_t y = 0; y < zeilen.size(); ++y) zeilen[y] = &rgb[y * Seite * 3];
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return "";
    }
    png_set_write_fn(png, &bytes, Anhaengen, NichtsZuLeeren);
    png_set_IHDR(png, info, Seite, Seite, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, zeilen.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

bool SchreibePng(const std::string& pfad, const Rasterbild& bild) {
    const std::string bytes = PngBytes(bild);
    return !bytes.empty() && SchreibeDateiSicher(pfad, bytes);
}

} // namespace rudo::pruefen
