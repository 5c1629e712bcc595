// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Einstellungen.h"

#include <QSettings>

namespace rudo::Einstellungen {

namespace {
QString& EigeneDatei() {
    static QString datei;
    return datei;
}

QSettings Oeffne() {
    if (!EigeneDatei().isEmpty()) return QSettings(EigeneDatei(), QSettings::IniFormat);
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("RUDO"), QStringLiteral("rudo"));
}
} // namespace

bool Wahr(const QString& name) { return Oeffne().value(name, false).toBool(); }

void SetzeWahr(const QString& name, bool wert) { Oeffne().setValue(name, wert); }

int Zahl(const QString& name, int vorgabe) {
    bool ok = false;
    const int wert = Oeffne().value(name, vorgabe).toInt(&ok);
    return ok ? wert : vorgabe;
}

void SetzeZahl(const QString& name, int wert) { Oeffne().setValue(name, wert); }

QString Datei() { return Oeffne().fileName(); }

void SetzeDatei(const QString& datei) { EigeneDatei() = datei; }

} // namespace rudo::Einstellungen
