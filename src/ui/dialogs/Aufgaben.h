// SPDX-FileCopyrightText: 2026 Die RUDO-Entwickler
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tasks inside the program: the window "Aufgaben" that lists the shipped
// tasks (title and first line of each) and opens one, and the reader that
// shows a task's text beside the room and stays open.
#include <QDialog>
#include <QString>
#include <QWidget>

class QListWidget;
class QPlainTextEdit;

namespace rudo {

// A task folder's aufgabe.txt: Windows-1252 on disk, read as such; "" when
// there is none.
QString AufgabenText(const QString& ordner);
// The text with the lines of each paragraph joined, for a window that wraps
// at its own width; examples and lists keep their lines.
QString AlsAbsaetze(const QString& text);

// The list of tasks in `ordner` (one folder per task, in name order).
class Aufgabenwahl : public QDialog {
    Q_OBJECT
public:
    explicit Aufgabenwahl(QWidget* eltern = nullptr);
    // Fills the list anew from the task folder.
    void Lade(const QString& ordner);
    QListWidget* Liste() const { return liste_; }

signals:
    // The task of folder `ordner` is to be opened.
    void Gewaehlt(const QString& ordner);

private:
    void Oeffnen();
    QListWidget* liste_;
};

// The reader: the text of one task, kept open beside the room.
class Aufgabentext : public QWidget {
    Q_OBJECT
public:
    Aufgabentext();
    // Shows `text`, the task of folder `ordner` (AufgabenText), where the
    // window stands (whoever shows it first places it).
    void Zeige(const QString& ordner, const QString& text);
    QPlainTextEdit* Text() const { return text_; }
    const QString& Ordner() const { return ordner_; }

private:
    QPlainTextEdit* text_;
    QString ordner_;
};

} // namespace rudo
