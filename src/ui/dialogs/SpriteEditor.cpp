// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/dialogs/SpriteEditor.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

namespace rudo {

namespace {
constexpr int Zelle = 25;
constexpr int KnopfHoehe = 41;
}

// One sprite pixel: black when set, white when clear. A click toggles it; a
// double click toggles it once more, so two quick clicks toggle twice (Qt
// delivers the second press of a double click as the double-click event).
class EditorZelle : public QWidget {
public:
    EditorZelle(bool schwarz, QWidget* eltern) : QWidget(eltern), schwarz_(schwarz) {}
    bool schwarz() const { return schwarz_; }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), schwarz_ ? Qt::black : Qt::white);
    }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) Umschalten();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) Umschalten();
    }

private:
    void Umschalten() {
        schwarz_ = !schwarz_;
        update();
    }
    bool schwarz_;
};

Editor::Editor(const Bild& bild, const QString& titel, QWidget* eltern) : QDialog(eltern) {
    setObjectName("Editor");
    setWindowTitle(titel);
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(true);
    for (int n = 0; n < 100; ++n) {
        const int x = n % 10, y = n / 10;  // cell n is sprite pixel (x, y)
        auto* zelle = new EditorZelle(bild[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)], this);
        zelle->setObjectName(QStringLiteral("Feld%1").arg(n));
        zelle->setGeometry(Zelle * x, Zelle * y, Zelle, Zelle);
        felder_[static_cast<std::size_t>(n)] = zelle;
    }
    const int breite = 10 * Zelle, hoehe = 10 * Zelle + KnopfHoehe;  // 250 x 291
    auto* speichern = new QPushButton(QStringLiteral("Speichern"), this);
    speichern->setObjectName("Command1");
    speichern->setAutoDefault(false);
    speichern->setGeometry(0, hoehe - KnopfHoehe, breite / 2, KnopfHoehe);
    auto* abbruch = new QPushButton(QStringLiteral("Abbruch"), this);
    abbruch->setObjectName("Command2");
    abbruch->setAutoDefault(false);
    abbruch->setGeometry(breite / 2, hoehe - KnopfHoehe, breite / 2, KnopfHoehe);
    connect(speichern, &QPushButton::clicked, this, &QDialog::accept);
    connect(abbruch, &QPushButton::clicked, this, &QDialog::reject);
    setFixedSize(breite, hoehe);
    // Centred on the screen, also at start-up when no other window exists.
    if (QScreen* schirm = screen()) move(schirm->geometry().center() - rect().center());
}

Bild Editor::Ergebnis() const {
    Bild b{};
    for (int n = 0; n < 100; ++n)
        b[static_cast<std::size_t>(n % 10)][static_cast<std::size_t>(n / 10)] =
            felder_[static_cast<std::size_t>(n)]->schwarz();
    return b;
}

bool BildBearbeiten(const BildEintrag& eintrag, Modul& modul, Meldungen& meldungen,
                    QWidget* eltern) {
    Bild& sprite = modul.*eintrag.bild;
    modul.BildEditor = sprite;
    modul.EditorTitel = eintrag.editorTitel;
    {
        Editor editor(modul.BildEditor, QString::fromUtf8(eintrag.editorTitel), eltern);
        editor.exec();
        // The close handler: the working copy from the cells, saved or not.
        modul.BildEditor = editor.Ergebnis();
        modul.EditorGespeichert = editor.Gespeichert();
    }
    return BildSpeichern(eintrag, modul, meldungen);
}

} // namespace rudo
