// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/Aufgaben.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/common/Text.h"

namespace rudo {

// Reads the task texts from disk, lists them for choosing and shows one in a reader. AufgabenText
// delivers a folder's text with plain "\n" line ends, and the code after it relies on that when it
// splits lines. Aufgabenwahl keeps each folder's path in its list entry and emits it through
// Gewaehlt; it does not open the reader itself. Aufgabentext receives folder and text through
// Zeige and lets AlsAbsaetze join the lines before showing them.
QString AufgabenText(const QString& ordner) {
    QFile datei(QDir(ordner).filePath(QStringLiteral("aufgabe.txt")));
    if (!datei.open(QIODevice::ReadOnly)) return QString();
    // At most 1048576 bytes (1 << 20) are read; a longer file is cut there.
    const QByteArray roh = datei.read(1 << 20);
    QString text = QtAus1252(roh.toStdString());
    // A "\r" left at a line's end would hide the ":" that AlsAbsaetze looks for with endsWith.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

Aufgabenwahl::Aufgabenwahl(QWidget* eltern) : QDialog(eltern), liste_(new QListWidget(this)) {
    setObjectName(QStringLiteral("Aufgabenwahl"));
    setWindowTitle(QStringLiteral("Aufgaben"));
    liste_->setObjectName(QStringLiteral("Liste"));
    liste_->setWordWrap(true);
    liste_->setAlternatingRowColors(true);
    liste_->setSpacing(2);
    auto* hinweis = new QLabel(QStringLiteral("Wähle eine Aufgabe: RUDO lädt ihren Raum und zeigt ihren Text."), this);
    hinweis->setWordWrap(true);
    auto* knoepfe = new QDialogButtonBox(this);
    QPushButton* oeffnen = knoepfe->addButton(QStringLiteral("Ö&ffnen"), QDialogButtonBox::AcceptRole);
    oeffnen->setObjectName(QStringLiteral("Oeffnen"));
    knoepfe->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("Schliessen"));
    // The button leads to Oeffnen and not to accept(), so choosing a task does not by itself close
    // the list.
    connect(oeffnen, &QPushButton::clicked, this, &Aufgabenwahl::Oeffnen);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(liste_, &QListWidget::itemActivated, this, &Aufgabenwahl::Oeffnen);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->addWidget(hinweis);
    anordnung->addWidget(liste_);
    anordnung->addWidget(knoepfe);
    resize(480, 520);
}

void Aufgabenwahl::Lade(const QString& ordner) {
    liste_->clear();
    const QDir dir(ordner);
    for (const QString& name : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        const QString pfad = dir.filePath(name);
        // Splitting an empty text still gives one empty string, so front() is valid for a folder
        // without aufgabe.txt too.
        const QStringList zeilen = AufgabenText(pfad).split(QLatin1Char('\n'));
        if (zeilen.front().trimmed().isEmpty()) continue;  // no task text: no task
        // The title, and the first line of the text under it.
        QString erste;
        // Blank lines under the title are skipped; `erste` stays empty when nothing but the title
        // has text.
        for (qsizetype i = 1; i < zeilen.size() && erste.isEmpty(); ++i) erste = zeilen[i].trimmed();
        auto* eintrag = new QListWidgetItem(zeilen.front().trimmed() + QLatin1Char('\n') + erste, liste_);
        eintrag->setData(Qt::UserRole, pfad);
    }
    if (liste_->count() > 0) liste_->setCurrentRow(0);
}

void Aufgabenwahl::Oeffnen() {
    // With an empty list there is no current entry, and nothing is emitted.
    if (QListWidgetItem* eintrag = liste_->currentItem()) emit Gewaehlt(eintrag->data(Qt::UserRole).toString());
}

Aufgabentext::Aufgabentext() : QWidget(nullptr, Qt::Window), text_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("Aufgabentext"));
    // An open reader does not keep the program running once the last other window is closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    text_->setObjectName(QStringLiteral("Text"));
    text_->setReadOnly(true);
    QFont schrift = text_->font();
    schrift.setPointSizeF(schrift.pointSizeF() + 1);
    text_->setFont(schrift);
    auto* anordnung = new QVBoxLayout(this);
    anordnung->setContentsMargins(4, 4, 4, 4);
    anordnung->addWidget(text_);
    resize(text_->fontMetrics().averageCharWidth() * 72, 460);
}

QString AlsAbsaetze(const QString& text) {
    // The files break their lines at 72 columns; the reader wraps them at
    // its own width. A line goes on the one before it (the title stays on
    // its own) unless either is
    // empty or indented (an example, a list) or the one before ends a
    // sentence's lead-in with ":".
    QStringList aus;
    const QStringList zeilen = text.split(QLatin1Char('\n'));
    for (const QString& z : zeilen) {
        // aus.back() is the paragraph as joined so far, not the previous file line. The lines
        // "Titel", "", "Der Roboter", "geht." become "Titel", "", "Der Roboter geht.": the third
        // stands alone because an empty line precedes it, the fourth is appended.
        const bool eigene = aus.size() < 2 || z.trimmed().isEmpty() || z.startsWith(QLatin1Char(' ')) ||
                            aus.back().trimmed().isEmpty() || aus.back().startsWith(QLatin1Char(' ')) ||
                            aus.back().endsWith(QLatin1Char(':')) ||
                            (z.size() > 1 && z[0].isDigit() && z[1] == QLatin1Char('.'));
        if (eigene) aus << z;
        else aus.back() += QLatin1Char(' ') + z;
    }
    return aus.join(QLatin1Char('\n'));
}

void Aufgabentext::Zeige(const QString& ordner, const QString& text) {
    ordner_ = ordner;
    text_->setPlainText(AlsAbsaetze(text));
    // The title comes from the first line of the unjoined text.
    setWindowTitle(QStringLiteral("Aufgabe - ") + text.section(QLatin1Char('\n'), 0, 0).trimmed());
    show();
    // show() alone would leave a reader that is already open behind other windows.
    raise();
}

} // namespace rudo
