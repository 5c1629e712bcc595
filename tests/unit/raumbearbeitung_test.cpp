// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
// The mouse rules of edit mode, on a room model and a recording cell painter,
// with the real palette (its tiles clicked) providing the mark and the label.
#include <QLabel>
#include <QtTest>

#include "hilfen/Fakes.h"
#include "hilfen/Raumbild.h"
#include "ui/EditorBedienung.h"
#include "ui/Raumbearbeitung.h"

using namespace rudo;
using rudo::test::Zeichne;

namespace {

// Records the drawing calls in order: "RUDO 380 2", "Punkt 5", "Tuer1 5",
// "Tuer2 5", "Nix 5", "Feld 380", "L 3", "O 3".
class FakeMaler : public Zellmaler {
public:
    std::vector<std::string> aufrufe;
    void ShowRUDO(int i, int16_t r) override { Neu("RUDO", i, " " + std::to_string(r)); }
    void ShowPunkt(int i) override { Neu("Punkt", i); }
    void ShowTuer1(int i) override { Neu("Tuer1", i); }
    void ShowTuer2(int i) override { Neu("Tuer2", i); }
    void ShowNix(int i) override { Neu("Nix", i); }
    void FeldZeichnen(int i) override { Neu("Feld", i); }
    void BalkenZeichnen(Balken art, int i) override {
        Neu(art == Balken::LinksRechts ? "L" : "O", i);
    }
private:
    void Neu(const char* was, int i, const std::string& rest = {}) {
        aufrufe.push_back(std::string(was) + " " + std::to_string(i) + rest);
    }
};

bool GleicherRaum(const Raummodell& a, const Raummodell& b) {
    return a.Tag == b.Tag && a.LinksRechts == b.LinksRechts && a.ObenUnten == b.ObenUnten &&
           a.RoboterX == b.RoboterX && a.RoboterY == b.RoboterY &&
           a.RoboterRichtung == b.RoboterRichtung && a.RoboterPunkte == b.RoboterPunkte;
}

using Aufrufe = std::vector<std::string>;

} // namespace

class RaumbearbeitungTest : public QObject {
    Q_OBJECT

    Raummodell raum;
    bool editirmodus = true;
    FakeMaler maler;
    rudo::test::FakeMeldungen meldungen;
    FensterPositionen positionen;
    std::unique_ptr<EditorBedienung> palette;
    std::unique_ptr<Raumbearbeitung> bearbeitung;

    void Markiere(int kachel) {
        QTest::mouseClick(palette->Feld(kachel), Qt::LeftButton);
        QCOMPARE(palette->Makiert(), kachel);
    }
    const std::string& Tag(int i) const { return raum.Tag[static_cast<std::size_t>(i)]; }

private slots:
    void init() {
        raum = Raummodell{};
        raum.LeererRaum();
        editirmodus = true;
        maler = FakeMaler{};
        palette = std::make_unique<EditorBedienung>(meldungen, positionen);
        palette->Oeffne(Bild{}, Bild{}, Bild{}, Bild{});
        bearbeitung = std::make_unique<Raumbearbeitung>(raum, editirmodus, maler, *palette);
    }

    void vierLinksklicksDrehenEinmalRundum() {
        for (int soll : {2, 3, 4, 1}) {
            bearbeitung->FeldMouseDown(380, Qt::LeftButton);
            QCOMPARE(int(raum.RoboterRichtung), soll);
        }
        QCOMPARE(maler.aufrufe, (Aufrufe{"RUDO 380 2", "RUDO 380 3", "RUDO 380 4", "RUDO 380 1"}));
        QCOMPARE(Tag(380), TagRudo);
        QCOMPARE(raum.RoboterX, 0);
        QCOMPARE(raum.RoboterY, 19);
    }

    // Right clicks on the robot turn it back and never clear its cell.
    void rechtsklickDrehtZurueck() {
        bearbeitung->FeldMouseDown(380, Qt::LeftButton);  // 2
        bearbeitung->FeldMouseDown(380, Qt::RightButton);
        QCOMPARE(raum.RoboterRichtung, int16_t{1});
        bearbeitung->FeldMouseDown(380, Qt::RightButton);
        QCOMPARE(raum.RoboterRichtung, int16_t{4});
        QCOMPARE(maler.aufrufe, (Aufrufe{"RUDO 380 2", "RUDO 380 1", "RUDO 380 4"}));
        QCOMPARE(Tag(380), TagRudo);
    }

    // The robot placed on another cell: a door 1 goes, anything else stays
    // under it; the start marker stays where it was.
    void roboterSetzen_data() {
        QTest::addColumn<QString>("bild");     // the cell right of the robot
        QTest::addColumn<QString>("tagDanach");
        QTest::newRow("Tür1 weg") << "S 1" << QString::fromLatin1("");
        QTest::newRow("Punkt bleibt") << "S P" << QString::fromLatin1("Punkt");
        QTest::newRow("Tür2 bleibt") << "S 2" << QString::fromLatin1("T\xFCr2");
        QTest::newRow("leer") << "S ." << QString::fromLatin1("");
    }
    void roboterSetzen() {
        QFETCH(QString, bild);
        QFETCH(QString, tagDanach);
        const QByteArray zeile = bild.toLatin1();
        Zeichne(raum, {zeile.constData()});
        raum.RoboterX = 5;  // the robot elsewhere, facing right
        raum.RoboterY = 2;
        raum.RoboterRichtung = 2;
        bearbeitung->FeldMouseDown(381, Qt::LeftButton);
        QCOMPARE(Tag(381), tagDanach.toLatin1().toStdString());
        QCOMPARE(raum.RoboterX, 1);
        QCOMPARE(raum.RoboterY, 19);
        QCOMPARE(raum.RoboterRichtung, int16_t{2});
        QCOMPARE(Tag(380), TagRudo);
        QCOMPARE(maler.aufrufe, (Aufrufe{"Feld 45", "RUDO 381 2"}));
    }

    void kachelnLegenInhaltAb_data() {
        QTest::addColumn<int>("kachel");
        QTest::addColumn<QString>("zeichnen");
        QTest::addColumn<QString>("tag");
        QTest::newRow("Punkt") << 1 << "Punkt" << QString::fromLatin1("Punkt");
        QTest::newRow("Tür1") << 2 << "Tuer1" << QString::fromLatin1("T\xFCr1");
        QTest::newRow("Tür2") << 3 << "Tuer2" << QString::fromLatin1("T\xFCr2");
    }
    void kachelnLegenInhaltAb() {
        QFETCH(int, kachel);
        QFETCH(QString, zeichnen);
        QFETCH(QString, tag);
        const std::string t = tag.toLatin1().toStdString();
        Markiere(kachel);
        bearbeitung->FeldMouseDown(0, Qt::LeftButton);
        QCOMPARE(Tag(0), t);
        // on the robot's own cell the content goes under the robot
        bearbeitung->FeldMouseDown(380, Qt::LeftButton);
        QCOMPARE(Tag(380), t);
        QCOMPARE(raum.RoboterX, 0);
        QCOMPARE(raum.RoboterY, 19);
        QCOMPARE(raum.RoboterRichtung, int16_t{1});
        const std::string z = zeichnen.toStdString();
        QCOMPARE(maler.aufrufe, (Aufrufe{z + " 0", z + " 380"}));
    }

    void rechtsklickLeertZellen_data() {
        QTest::addColumn<QString>("zelle");
        for (const char* z : {".", "P", "1", "2", "S"}) QTest::newRow(z) << QString::fromLatin1(z);
    }
    void rechtsklickLeertZellen() {
        QFETCH(QString, zelle);
        const QByteArray zeile = (zelle + " ^").toLatin1();  // robot on (1, 19)
        Zeichne(raum, {zeile.constData()});
        bearbeitung->FeldMouseDown(380, Qt::RightButton);
        QCOMPARE(Tag(380), std::string());
        QCOMPARE(maler.aufrufe, Aufrufe{"Nix 380"});
        QCOMPARE(raum.RoboterX, 1);
        QCOMPARE(raum.RoboterRichtung, int16_t{1});
    }

    void andereTastenTunNichts() {
        Zeichne(raum, {"P 1"});
        const Raummodell vorher = raum;
        for (Qt::MouseButton t : {Qt::MiddleButton, Qt::BackButton, Qt::ForwardButton, Qt::NoButton})
            for (int i : {380, 381, 0}) bearbeitung->FeldMouseDown(i, t);
        QVERIFY(GleicherRaum(raum, vorher));
        QVERIFY(maler.aufrufe.empty());
    }

    // Any button toggles; twice is as before.
    void balkenZweimalWieVorher_data() {
        QTest::addColumn<int>("art");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("taste");
        QTest::newRow("L 0 links") << int(Balken::LinksRechts) << 0 << int(Qt::LeftButton);
        QTest::newRow("L 379 rechts") << int(Balken::LinksRechts) << 379 << int(Qt::RightButton);
        QTest::newRow("O 18 mitte") << int(Balken::ObenUnten) << 18 << int(Qt::MiddleButton);
        QTest::newRow("O 379 links") << int(Balken::ObenUnten) << 379 << int(Qt::LeftButton);
    }
    void balkenZweimalWieVorher() {
        QFETCH(int, art);
        QFETCH(int, index);
        QFETCH(int, taste);
        const Balken b = static_cast<Balken>(art);
        const auto k = static_cast<std::size_t>(index);
        raum.ObenUnten[5] = true;  // a wall elsewhere that must stay
        auto& flags = b == Balken::LinksRechts ? raum.LinksRechts : raum.ObenUnten;
        const Raummodell vorher = raum;
        bearbeitung->BalkenMouseDown(b, index, static_cast<Qt::MouseButton>(taste));
        QVERIFY(flags[k]);
        bearbeitung->BalkenMouseDown(b, index, static_cast<Qt::MouseButton>(taste));
        QVERIFY(GleicherRaum(raum, vorher));
        const std::string z = (b == Balken::LinksRechts ? "L " : "O ") + std::to_string(index);
        QCOMPARE(maler.aufrufe, (Aufrufe{z, z}));
    }

    void labelUeberZellen_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::newRow("0") << 0 << "X=0 Y=0";
        QTest::newRow("19") << 19 << "X=19 Y=0";
        QTest::newRow("20") << 20 << "X=0 Y=1";
        QTest::newRow("380") << 380 << "X=0 Y=19";
        QTest::newRow("399") << 399 << "X=19 Y=19";
    }
    void labelUeberZellen() {
        QFETCH(int, index);
        QFETCH(QString, text);
        bearbeitung->FeldMouseMove(index);
        QCOMPARE(palette->Label1()->text(), text);
        QVERIFY(maler.aufrufe.empty());
    }

    void ohneEditirmodusNichts() {
        Zeichne(raum, {"P 1 2", "  -  ", "^|. ."});
        Markiere(1);
        editirmodus = false;
        const Raummodell vorher = raum;
        for (Qt::MouseButton t : {Qt::LeftButton, Qt::RightButton}) {
            for (int i : {360, 361, 362, 380, 381, 0}) bearbeitung->FeldMouseDown(i, t);
            bearbeitung->BalkenMouseDown(Balken::LinksRechts, 361, t);
            bearbeitung->BalkenMouseDown(Balken::ObenUnten, 361, t);
        }
        bearbeitung->FeldMouseMove(399);
        QVERIFY(GleicherRaum(raum, vorher));
        QVERIFY(maler.aufrufe.empty());
        QVERIFY(palette->Label1()->text().isEmpty());
        editirmodus = true;  // read at every event
        bearbeitung->FeldMouseMove(399);
        QCOMPARE(palette->Label1()->text(), QStringLiteral("X=19 Y=19"));
    }

    // A room file may bring a direction outside 1..4: one click brings the
    // robot back into sight.
    void ungueltigeRichtung_data() {
        QTest::addColumn<int>("richtung");
        QTest::addColumn<int>("taste");
        QTest::addColumn<int>("danach");
        QTest::newRow("7 links") << 7 << int(Qt::LeftButton) << 1;
        QTest::newRow("0 links") << 0 << int(Qt::LeftButton) << 1;
        QTest::newRow("7 rechts") << 7 << int(Qt::RightButton) << 4;
        QTest::newRow("-2 rechts") << -2 << int(Qt::RightButton) << 4;
    }
    void ungueltigeRichtung() {
        QFETCH(int, richtung);
        QFETCH(int, taste);
        QFETCH(int, danach);
        raum.RoboterRichtung = static_cast<int16_t>(richtung);
        bearbeitung->FeldMouseDown(380, static_cast<Qt::MouseButton>(taste));
        QCOMPARE(int(raum.RoboterRichtung), danach);
        QCOMPARE(maler.aufrufe, Aufrufe{"RUDO 380 " + std::to_string(danach)});
    }

    // A robot outside the room (from a file) is placed without redrawing a
    // cell that does not exist; indices outside the grid are ignored.
    void ausserhalbDesRaums() {
        raum.RoboterX = 30;
        raum.RoboterY = -1;
        bearbeitung->FeldMouseDown(5, Qt::LeftButton);
        QCOMPARE(raum.RoboterX, 5);
        QCOMPARE(raum.RoboterY, 0);
        QCOMPARE(maler.aufrufe, Aufrufe{"RUDO 5 1"});
        maler.aufrufe.clear();
        const Raummodell vorher = raum;
        bearbeitung->FeldMouseDown(400, Qt::RightButton);
        bearbeitung->FeldMouseDown(-1, Qt::LeftButton);
        bearbeitung->BalkenMouseDown(Balken::ObenUnten, 380, Qt::LeftButton);
        bearbeitung->FeldMouseMove(400);
        QVERIFY(GleicherRaum(raum, vorher));
        QVERIFY(maler.aufrufe.empty());
    }
};

QTEST_MAIN(RaumbearbeitungTest)
#include "raumbearbeitung_test.moc"
