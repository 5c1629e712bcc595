// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/mainwindow/Hauptform.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include "ui/common/Aufgaben.h"
#include "ui/mainwindow/Hilfe.h"
#include "ui/common/QtDateidialog.h"
#include "ui/common/Text.h"

namespace rudo {

namespace {
// The platform's dialog, opening beside the current file of its kind
// (`datei`) or in the task folder.
std::unique_ptr<Dateidialog> EigenerDialog(QWidget* eltern, const QString& filter,
                                           const QString& endung, Meldungen& meldungen,
                                           const std::string& datei) {
    auto dialog = std::make_unique<QtDateidialog>(eltern, filter, endung, meldungen);
    dialog->SetzeOrdner(AufgabenOrdner(QCoreApplication::applicationDirPath()),
                        [&datei] { return datei; });
    return dialog;
}
} // namespace

Hauptform::Hauptform(Modul& modul, Meldungen& meldungen, Punkteanzeige& punkte,
                     Dateidialog* cdRaum, Dateidialog* cdProgramm, QWidget* eltern)
    : QMainWindow(eltern),
      feld_(new Raumfeld(raum_.m, Bilder{&modul.BildRoboter, &modul.BildPunkt, &modul.BildTuer1,
                                         &modul.BildTuer2})),
      raum_(meldungen, *feld_, punkte),
      eigenerRaumDialog_(cdRaum ? nullptr
                                : EigenerDialog(this, QStringLiteral("RUDO-Raum (*.raum)"),
                                                QStringLiteral("raum"), meldungen, modul.RaumDatei)),
      eigenerProgrammDialog_(
          cdProgramm ? nullptr
                     : EigenerDialog(this, QStringLiteral("RUDO-Programm (*.programm)"),
                                     QStringLiteral("programm"), meldungen,
                                     modul.ProgrammDatei)),
      cdRaum_(cdRaum ? cdRaum : eigenerRaumDialog_.get()),
      cdProgramm_(cdProgramm ? cdProgramm : eigenerProgrammDialog_.get()),
      befehle_(raum_, *cdRaum_, modul.RaumDatei,
               [this](const std::string& titel) { setWindowTitle(QtText(titel)); }) {
    setObjectName("Hauptform");
    // Fixed single border, no maximise and no minimise button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::MSWindowsFixedSizeDialogHint);
    MenueBauen();
    setCentralWidget(feld_);
    ShowCaption();
}

Hauptform::~Hauptform() = default;

void Hauptform::MenueBauen() {
    QMenuBar* leiste = menuBar();
    auto menue = [&](const char* name, const QString& titel) {
        QMenu* m = leiste->addMenu(titel);
        m->setObjectName(QString::fromUtf8(name));
        m->menuAction()->setObjectName(QString::fromUtf8(name));
        return m;
    };
    auto eintrag = [](QMenu* m, const char* name, const QString& titel) {
        QAction* a = m->addAction(titel);
        a->setObjectName(QString::fromUtf8(name));
        return a;
    };
    auto trenner = [](QMenu* m, const char* name) { m->addSeparator()->setObjectName(name); };

    QMenu* m1 = menue("M1", QStringLiteral("Umgebung"));
    editirmodus_ = eintrag(m1, "Editirmodus", QStringLiteral("Editirmodus"));
    editirmodus_->setCheckable(true);
    connect(editirmodus_, &QAction::triggered, this, &Hauptform::EditirmodusGewaehlt);
    connect(eintrag(m1, "UmgebungZiel", QStringLiteral("Ziel definieren")), &QAction::triggered,
            this, &Hauptform::ZielGewaehlt);
    trenner(m1, "S1");
    connect(eintrag(m1, "Ende", QStringLiteral("Ende")), &QAction::triggered, this, &QWidget::close);

    QMenu* m2 = menue("M2", QStringLiteral("Raum"));
    connect(eintrag(m2, "RaumNeu", QStringLiteral("Neu")), &QAction::triggered, this,
            [this] { befehle_.Neu(); });
    connect(eintrag(m2, "RaumLaden", QStringLiteral("Laden")), &QAction::triggered, this,
            [this] { befehle_.Laden(); });
    connect(eintrag(m2, "RaumSpeichern", QStringLiteral("Speichern")), &QAction::triggered, this,
            [this] { befehle_.Speichern(); });
    connect(eintrag(m2, "RaumSpeichernAls", QStringLiteral("Speichern als")), &QAction::triggered,
            this, [this] { befehle_.SpeichernAls(); });

    QMenu* m3 = menue("M3", QStringLiteral("Programm"));
    connect(eintrag(m3, "ProgrammNeu", QStringLiteral("Neu")), &QAction::triggered, this,
            &Hauptform::ProgrammNeuGewaehlt);
    connect(eintrag(m3, "ProgrammLaden", QStringLiteral("Laden")), &QAction::triggered, this,
            &Hauptform::ProgrammLadenGewaehlt);
    connect(eintrag(m3, "ProgrammSpeichern", QStringLiteral("Speichern")), &QAction::triggered,
            this, &Hauptform::ProgrammSpeichernGewaehlt);
    connect(eintrag(m3, "ProgrammSpeichernAls", QStringLiteral("Speichern als")),
            &QAction::triggered, this, &Hauptform::ProgrammSpeichernAlsGewaehlt);

    QMenu* m4 = menue("M4", QStringLiteral("Bilder bearbeiten"));
    const char* const namen[] = {"BilderRUDO", "BilderPunkt", "BilderTür1", "BilderTür2"};
    const char* const titel[] = {"RUDO", "Punkt", "Tür1", "Tür2"};
    for (std::size_t nummer = 0; nummer < 4; ++nummer) {
        connect(eintrag(m4, namen[nummer], QString::fromUtf8(titel[nummer])), &QAction::triggered,
                this, [this, nummer] { emit BildBearbeitenGewaehlt(nummer); });
    }

    QMenu* m5 = menue("M5", QStringLiteral("Hilfe"));
    connect(eintrag(m5, "HilfeAllgemein", QStringLiteral("Allgemein")), &QAction::triggered, this,
            [this] { HilfeFenster().ZeigeAllgemein(); });
    connect(eintrag(m5, "HilfeIndex", QStringLiteral("Index")), &QAction::triggered, this,
            [this] { HilfeFenster().ZeigeIndex(); });
    trenner(m5, "S2");
    connect(eintrag(m5, "HilfeÜber", QStringLiteral("Über...")), &QAction::triggered, this,
            [this] { UeberRudo(this); });
}

Hilfe& Hauptform::HilfeFenster() {
    if (!hilfe_) hilfe_ = std::make_unique<Hilfe>(this);
    return *hilfe_;
}

void Hauptform::RasterAufbauen() {
    if (aufgebaut_) return;  // the grid is built exactly once
    aufgebaut_ = true;
    // All cells empty, no wall, the start marker and the robot on cell 380.
    raum_.m.LeererRaum();
    raum_.AllesZeichnen();
    // Inner area exactly the grid, below the menu bar.
    const int menueHoehe = menuBar()->heightForWidth(FeldSeite) > 0
                               ? menuBar()->heightForWidth(FeldSeite)
                               : menuBar()->sizeHint().height();
    setFixedSize(FeldSeite, FeldSeite + menueHoehe);
    if (QScreen* schirm = screen()) {
        const QRect s = schirm->geometry();
        const QSize aussen = frameGeometry().size();
        move(s.x() + (s.width() - aussen.width()) / 2, s.y() + (s.height() - aussen.height()) / 2);
    }
}

void Hauptform::BildBearbeitet(std::size_t nummer) {
    BildNeuZeigen(static_cast<int>(nummer), raum_.m, *feld_);
}

void Hauptform::closeEvent(QCloseEvent* ereignis) {
    // While a run, a single step or manual control holds the main window
    // disabled, the exit cannot save a stopped state: the close is refused.
    if (!isEnabled()) {
        ereignis->ignore();
        return;
    }
    emit Schliesst();
    if (hilfe_) hilfe_->close();
    ereignis->accept();
}

} // namespace rudo
