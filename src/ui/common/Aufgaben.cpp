// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/common/Aufgaben.h"

#include <QDir>
#include <QFileInfo>

namespace rudo {

QString AufgabenOrdner(const QString& programmOrdner) {
    const QDir ordner(programmOrdner);
    for (const QString& name : {QStringLiteral("aufgaben"), QStringLiteral("../share/rudo/aufgaben"),
                                QStringLiteral("../share/rudo/examples/aufgaben")}) {
        const QFileInfo kandidat(ordner.filePath(name));
        if (kandidat.isDir()) return QDir::cleanPath(kandidat.absoluteFilePath());
    }
    return QString();
}

} // namespace rudo
