/*
 * Builds the menu bar's "Datei" and "Bearbeiten" menus and routes each Edit command to whichever
 * text control holds the focus when the command fires. The constructor creates the actions with
 * application-wide shortcuts, taking the platform's standard key where one exists and a fixed
 * fallback otherwise. Each Edit action calls bearbeiten, which finds the focused widget, works out
 * its type and hands it to the shared template textBearbeiten. The document commands start
 * disabled, and only Quit and the Edit commands are connected here.
 */
#include "app/menus.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <type_traits>

namespace {

// The three text control classes share undo, cut, copy, paste and selectAll, so one template
// serves them all; only Clear differs. Commands that change the text are skipped on read-only
// controls, while Copy and SelectAll run on any control.
template <typename Feld> void textBearbeiten(Feld& feld, Bearbeiten befehl) {
    const bool schreibbar = !feld.isReadOnly();
    switch (befehl) {
    case Bearbeiten::Undo:
        if (schreibbar) feld.undo();
        break;
    case Bearbeiten::Cut:
        if (schreibbar) feld.cut();
        break;
    case Bearbeiten::Copy:
        feld.copy();
        break;
    case Bearbeiten::Paste:
        if (schreibbar) feld.paste();
        break;
    case Bearbeiten::Clear:
        if constexpr (std::is_same_v<Feld, QLineEdit>) {
            // QLineEdit::del removes the character after the cursor when nothing is selected, so
            // without the selection check Clear would delete one character.
            if (schreibbar && feld.hasSelectedText()) feld.del();
        } else if (schreibbar) {
            // The text edits have no del for the selection, so the selection is removed through a
            // copy of the cursor, which is then set back on the control; with no selection nothing
            // is removed.
            QTextCursor cursor = feld.textCursor();
            cursor.removeSelectedText();
            feld.setTextCursor(cursor);
        }
        break;
    case Bearbeiten::SelectAll:
        feld.selectAll();
        break;
    }
}

} // namespace

void bearbeiten(Bearbeiten befehl) {
    // The focus is read at trigger time, so one menu item serves the fields of every window; a
    // focused widget of any other type, or no focus at all, leaves the command without effect.
    QWidget* fokus = QApplication::focusWidget();
    if (auto* zeile = qobject_cast<QLineEdit*>(fokus)) {
        textBearbeiten(*zeile, befehl);
    } else if (auto* flaeche = qobject_cast<QPlainTextEdit*>(fokus)) {
        textBearbeiten(*flaeche, befehl);
    } else if (auto* text = qobject_cast<QTextEdit*>(fokus)) {
        textBearbeiten(*text, befehl);
    }
}

MenuBar1::MenuBar1(std::function<void()> beenden, QWidget* parent) : QMenuBar(parent) {
    // The shortcuts work in every window of the program, as with a menu bar shared by all windows.
    auto eintrag = [](QMenu* menu, const QString& text, const QKeySequence& taste) {
        QAction* a = menu->addAction(text);
        a->setShortcut(taste);
        a->setShortcutContext(Qt::ApplicationShortcut);
        return a;
    };
    // The platform's standard key where it has one; some platforms define none for Quit.
    auto standard = [](QKeySequence::StandardKey k, const char* ersatz) {
        // For example, where QKeySequence::Quit is empty on a platform, the result is "Ctrl+Q".
        const QKeySequence s(k);
        return s.isEmpty() ? QKeySequence(QString::fromLatin1(ersatz)) : s;
    };
    FileMenu = addMenu(QStringLiteral("&Datei"));
    // The report as a document; app/ connects them and enables them while a report is shown.
    FilePdf = eintrag(FileMenu, QStringLiteral("Als PDF speichern…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    FileHtml = eintrag(FileMenu, QStringLiteral("Als HTML speichern…"), QKeySequence());
    // This is a plain checkable toggle with no shortcut, so its checked state changes only by
    // clicking it.
    FileDezimalpunkt = FileMenu->addAction(QStringLiteral("Dezimalpunkt statt Dezimalkomma"));
    FileDezimalpunkt->setCheckable(true);
    FileMenu->addSeparator();
    FileVorschau = eintrag(FileMenu, QStringLiteral("Druckvorschau…"), QKeySequence());
    FileDrucken = eintrag(FileMenu, QStringLiteral("Drucken…"), standard(QKeySequence::Print, "Ctrl+P"));
    // While disabled these actions cannot fire, not even through their shortcuts.
    for (QAction* a : {FilePdf, FileHtml, FileVorschau, FileDrucken}) a->setEnabled(false);
    FileMenu->addSeparator();
    FileSteckbrief = FileMenu->addAction(QStringLiteral("&Steckbrief …"));
    FileMenu->addSeparator();
    FileQuit = eintrag(FileMenu, QStringLiteral("&Beenden"), standard(QKeySequence::Quit, "Ctrl+Q"));
    // With QuitRole, Qt may move the item into the application menu on platforms that have one.
    FileQuit->setMenuRole(QAction::QuitRole);
    // The callback is moved into the lambda, so this connection holds the one copy of it.
    connect(FileQuit, &QAction::triggered, this, [beenden = std::move(beenden)] { beenden(); });

    EditMenu = addMenu(QStringLiteral("&Bearbeiten"));
    EditUndo = eintrag(EditMenu, QStringLiteral("&Rückgängig"), standard(QKeySequence::Undo, "Ctrl+Z"));
    EditMenu->addSeparator();
    EditCut = eintrag(EditMenu, QStringLiteral("&Ausschneiden"), standard(QKeySequence::Cut, "Ctrl+X"));
    EditCopy = eintrag(EditMenu, QStringLiteral("&Kopieren"), standard(QKeySequence::Copy, "Ctrl+C"));
    EditPaste = eintrag(EditMenu, QStringLiteral("Ein&fügen"), standard(QKeySequence::Paste, "Ctrl+V"));
    EditClear = eintrag(EditMenu, QStringLiteral("&Löschen"), QKeySequence());
    EditMenu->addSeparator();
    EditSelectAll =
        eintrag(EditMenu, QStringLiteral("Alles aus&wählen"), standard(QKeySequence::SelectAll, "Ctrl+A"));

    // This table pairs each Edit action with its command, so the loop below can make all six
    // connections the same way.
    const std::pair<QAction*, Bearbeiten> befehle[] = {
        {EditUndo, Bearbeiten::Undo},   {EditCut, Bearbeiten::Cut},
        {EditCopy, Bearbeiten::Copy},   {EditPaste, Bearbeiten::Paste},
        {EditClear, Bearbeiten::Clear}, {EditSelectAll, Bearbeiten::SelectAll}};
    for (const auto& [aktion, befehl] : befehle)
        connect(aktion, &QAction::triggered, this, [b = befehl] { bearbeiten(b); });
}
