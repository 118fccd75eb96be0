#pragma once
// Every message box, question, file choice, address hand-over and keyboard-state query of the
// windows goes through these replaceable functions, so that tests can answer them without a
// blocking dialog. The defaults show the real Qt dialogs.

#include <QString>
#include <QUrl>
#include <Qt>
#include <functional>

class QPrinter;
class QWidget;

struct DialogHook {
    // Plain message box with one text. A form feed (code 12) in it separates the main text from
    // the informative text.
    static std::function<void(QWidget* parent, const QString& text)> meldung;

    // Modal question with an action button and a cancel button; true = action button pressed. A
    // form feed (code 12) in the message separates the statement from the question.
    static std::function<bool(QWidget* parent, const QString& message, const QString& action,
                              const QString& cancel)>
        frage;

    // Save dialog proposing a file name; an empty result means cancelled.
    static std::function<QString(QWidget* parent, const QString& vorschlag)> speicherDatei;

    // Save dialog for a typeset document: art is "pdf" or "html"; empty means cancelled.
    static std::function<QString(QWidget* parent, const QString& vorschlag, const QString& art)> dokumentDatei;

    // The print dialog (vorschau false) or the print preview (true) for the printer; malen paints
    // the pages into it when the user asks for them.
    static std::function<void(QWidget* parent, QPrinter& drucker, bool vorschau,
                              const std::function<void(QPrinter*)>& malen)>
        drucken;

    // Hands a mail or web address to the system.
    static std::function<void(const QUrl& url)> oeffneUrl;

    // Modifier keys held at this moment (the hidden activations look for Alt).
    static std::function<Qt::KeyboardModifiers()> modifikatoren;

    // Whether the space bar is held at this moment.
    static std::function<bool()> leertasteGedrueckt;

    // Ends the application's event loop.
    static std::function<void()> programmEnde;

    // Starts watching the space bar for the default leertasteGedrueckt (needs the application).
    static void tastenBeobachten();

    // Puts every function back to the real dialog.
    static void standard();
};
