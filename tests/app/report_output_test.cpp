// The report leaves the program through the clipboard and the save dialog; the Edit menu works on
// whichever text control has the focus.
#include "app/main_window.h"
#include "app/menus.h"
#include "scheme/complete_scheme.h"
#include "scheme/scheme_text.h"
#include "tests/widgets/dialog_fixture.h"
#include "tests/support/file_size_limit.h"

#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <memory>
#include <unistd.h>

namespace {

// Every save failure message begins with this prefix. The tests also require the system's reason
// to follow it.
const QString kFehler = QStringLiteral("Die Datei konnte nicht gespeichert werden: ");

QByteArray lies(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Replaces a file's content. The tests use it to plant "alter Inhalt", which shows whether a save
// replaced or kept the old file.
void schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// The temporary folder is declared before the window, so it is destroyed after the window.
// speicherPfad, set in SetUp to Polynomdaten.txt inside that folder, is the target the save tests
// read and write.
class BerichtTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        ASSERT_TRUE(ordner.isValid());
        speicherPfad = ordner.filePath(QStringLiteral("Polynomdaten.txt"));
    }

    QString bericht() const { return w.AusgabeF()->toPlainText(); }

    QTemporaryDir ordner;
    HauptFenster w;
};

TEST_F(BerichtTest, CopyPutsTheWholeReportOnTheClipboard) {
    // Example 2 gives a report of more than 1000 characters. After Neu, copying puts an empty text
    // on the clipboard.
    w.BeispileKnopf(2)->click();
    ASSERT_GT(bericht().size(), 1000);
    w.InsKlemmbrettKnopf()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), bericht());

    w.NeuKnopf()->click();
    w.InsKlemmbrettKnopf()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString());
}

// The check box "Exakte Werte und Eigenschaften anhängen": off by default, appends the complete
// scheme after one blank line, takes it away again, is remembered, and copy and save carry it.
TEST_F(BerichtTest, ExactValuesCheckBoxAppendsTheSchemeAndIsRemembered) {
    QSettings einstellungen(QStringLiteral("Quadrova"), QStringLiteral("Quadrova"));
    // The remembered key is removed first, so the unchecked default is tested regardless of
    // earlier runs.
    einstellungen.remove(QStringLiteral("bericht/exakteWerte"));
    // The window is held in a unique_ptr so it can be destroyed at reset before the second window
    // is built, as at a new program start.
    auto a = std::make_unique<HauptFenster>();
    QCheckBox* kasten = a->ExaktKasten();
    EXPECT_EQ(kasten->text(), QStringLiteral("Exakte Werte und Eigenschaften anhängen"));
    EXPECT_FALSE(kasten->isChecked());
    // The window is never shown, so visibility is judged relative to it.
    EXPECT_TRUE(kasten->isVisibleTo(a.get()));

    tippe(a->EingabeF(), QStringLiteral("x^3-3x^2-3x+1"));
    a->Startknopf()->click();
    const QString klassisch = a->AusgabeF()->toPlainText();
    ASSERT_TRUE(klassisch.startsWith(QStringLiteral("Untersuchung der Funktion f")));
    EXPECT_FALSE(klassisch.contains(QStringLiteral("Ergänzung")));

    kasten->click();
    // The coefficients run from the highest degree down, as in x^3 − 3x^2 − 3x + 1.
    const std::int64_t f[] = {1, -3, -3, 1};
    const QString ergaenzung =
        QString::fromStdString(quadrova::schema::SchemaText(quadrova::schema::BerechneSchema(f)));
    const QString mit = a->AusgabeF()->toPlainText();
    EXPECT_EQ(mit, klassisch + QStringLiteral("\n\n") + ergaenzung);
    // f′(x) = 3x² − 6x − 3 = 0 gives x = 1 ± √2, with the minimum at 1 + √2 ≈ 2.41421. There,
    // (1+√2)³ = 7 + 5√2 and (1+√2)² = 3 + 2√2, so f = 7 + 5√2 − 9 − 6√2 − 3 − 3√2 + 1 = −4 − 4√2 ≈
    // −9.65685.
    EXPECT_TRUE(mit.contains(QStringLiteral("Tiefpunkt T(1 + √2 | −4 − 4√2) ≈ T(2.41421 | −9.65685)")));
    a->InsKlemmbrettKnopf()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), mit);
    a->SaveKnopf()->click();
    // The saved file holds the report with the scheme, as UTF-8, plus one line feed.
    EXPECT_EQ(lies(speicherPfad), mit.toUtf8() + '\n');

    kasten->click();
    EXPECT_EQ(a->AusgabeF()->toPlainText(), klassisch);
    // The box is left checked before Neu, so the next window starts with the remembered choice on.
    kasten->click();
    a->NeuKnopf()->click();
    EXPECT_TRUE(a->AusgabeF()->toPlainText().isEmpty());

    // A new window (the next program start) remembers the choice and appends at once.
    a.reset();
    HauptFenster b;
    EXPECT_TRUE(b.ExaktKasten()->isChecked());
    tippe(b.EingabeF(), QStringLiteral("x^3-3x^2-3x+1"));
    b.Startknopf()->click();
    EXPECT_EQ(b.AusgabeF()->toPlainText(), mit);
    // Unchecking writes false to the settings at once.
    b.ExaktKasten()->click();
    EXPECT_FALSE(QSettings(QStringLiteral("Quadrova"), QStringLiteral("Quadrova"))
                     .value(QStringLiteral("bericht/exakteWerte"))
                     .toBool());
}

TEST_F(BerichtTest, SaveWritesTheReportAsUtf8WithOneLineFeed) {
    // With an empty report no name is proposed, which the test reads as no dialog at all.
    w.SaveKnopf()->click(); // nothing to save: no dialog
    EXPECT_TRUE(vorschlaege.isEmpty());

    w.BeispileKnopf(1)->click();
    schreibe(speicherPfad, "alter Inhalt");
    w.SaveKnopf()->click();
    EXPECT_EQ(vorschlaege, QStringList{QStringLiteral("Polynomdaten")});
    EXPECT_TRUE(meldungen.isEmpty());
    const QByteArray inhalt = lies(speicherPfad);
    EXPECT_EQ(inhalt, bericht().toUtf8() + '\n');
    EXPECT_TRUE(inhalt.contains("schulüblichen"));
    EXPECT_FALSE(inhalt.contains('\r'));
    EXPECT_EQ(ordner.path() + "/Polynomdaten.txt", speicherPfad);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("Polynomdaten.txt")});

    speicherPfad.clear(); // dialog cancelled
    w.SaveKnopf()->click();
    // A cancelled save leaves the previously saved file as it was.
    EXPECT_EQ(lies(ordner.filePath(QStringLiteral("Polynomdaten.txt"))), bericht().toUtf8() + '\n');
}

// A place where the file cannot be written: the folder made read-only. The administrator (as whom
// the tests run in CI) ignores folder permissions; for him the place is a file of /proc, which no
// one can replace and beside which no one can create the temporary file.
TEST_F(BerichtTest, ReadOnlyFolderLeavesTheOldFileAndShowsTheReason) {
    w.BeispileKnopf(1)->click();
    schreibe(speicherPfad, "alter Inhalt");
    // The owner keeps read and execute rights but loses write. The access check finds out whether
    // this user is still able to write there.
    ASSERT_TRUE(QFile::setPermissions(ordner.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    if (::access(ordner.path().toLocal8Bit().constData(), W_OK) == 0) {
        speicherPfad = QStringLiteral("/proc/version");
    }
    const QByteArray alt = lies(speicherPfad);
    ASSERT_NE(alt, QByteArray("<fehlt>"));

    w.SaveKnopf()->click();
    // Write permission is restored before any assertion, so a failing ASSERT cannot leave the
    // temporary folder locked for its own removal.
    QFile::setPermissions(ordner.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(kFehler));
    EXPECT_GT(meldungen[0].size(), kFehler.size()) << "the system's reason is missing";
    // The old file's content must be unchanged.
    EXPECT_EQ(lies(speicherPfad), alt);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("Polynomdaten.txt")});
}

// A full disk, imitated by a file size limit that holds even for the administrator.
TEST_F(BerichtTest, FailedWriteLeavesTheOldFileAndNoTemporaryFile) {
    w.BeispileKnopf(1)->click();
    schreibe(speicherPfad, "alter Inhalt");
    {
        // The limit holds only inside this block, so it is lifted before the checks and before the
        // files are read.
        const quadrova::testing::Dateigroessengrenze grenze(100);
        ASSERT_TRUE(grenze.gesetzt());
        w.SaveKnopf()->click();
    }

    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(kFehler));
    EXPECT_GT(meldungen[0].size(), kFehler.size()) << "the system's reason is missing";
    EXPECT_EQ(lies(speicherPfad), QByteArray("alter Inhalt"));
    // Neither a partial file nor a temporary file may remain after the failed write.
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files), QStringList{QStringLiteral("Polynomdaten.txt")});
}

TEST_F(BerichtTest, ChoosingAFolderShowsTheReason) {
    w.BeispileKnopf(1)->click();
    speicherPfad = ordner.path();
    w.SaveKnopf()->click();
    ASSERT_EQ(meldungen.size(), 1);
    EXPECT_TRUE(meldungen[0].startsWith(kFehler));
    EXPECT_TRUE(QFileInfo(ordner.path()).isDir());
}

// The menu bar speaks German like the rest of the program; the text commands and quitting use the
// platform's own keys.
TEST_F(BerichtTest, MenusHaveTheirGermanItemsInOrder) {
    auto* menues = qobject_cast<MenuBar1*>(w.menuBar());
    ASSERT_NE(menues, nullptr);
    QStringList titel;
    for (QAction* a : menues->actions()) titel << a->text();
    EXPECT_EQ(titel, (QStringList{QStringLiteral("&Datei"), QStringLiteral("&Bearbeiten"), QStringLiteral("&Ansicht"),
                                  QStringLiteral("E&xtras")}));
    struct Eintrag {
        const char* text;
        QKeySequence taste;
    };
    // The platform's key; where it defines none (some have no quit key), the usual one stands in.
    const auto plattform = [](QKeySequence::StandardKey k, const char* sonst) {
        return QKeySequence(k).isEmpty() ? QKeySequence(QString::fromLatin1(sonst)) : QKeySequence(k);
    };
    const Eintrag datei[] = {{"Als PDF speichern…", QKeySequence(QStringLiteral("Ctrl+Shift+S"))},
                             {"Als HTML speichern…", QKeySequence()},
                             {"Dezimalpunkt statt Dezimalkomma", QKeySequence()},
                             {"", QKeySequence()},
                             {"Druckvorschau…", QKeySequence()},
                             {"Drucken…", plattform(QKeySequence::Print, "Ctrl+P")},
                             {"", QKeySequence()},
                             {"&Steckbrief \u2026", QKeySequence()},
                             {"", QKeySequence()},
                             {"&Beenden", plattform(QKeySequence::Quit, "Ctrl+Q")}};
    const Eintrag bearbeiten[] = {{"&Rückgängig", plattform(QKeySequence::Undo, "Ctrl+Z")},
                                  {"", QKeySequence()},
                                  {"&Ausschneiden", plattform(QKeySequence::Cut, "Ctrl+X")},
                                  {"&Kopieren", plattform(QKeySequence::Copy, "Ctrl+C")},
                                  {"Ein&fügen", plattform(QKeySequence::Paste, "Ctrl+V")},
                                  {"&Löschen", QKeySequence()},
                                  {"", QKeySequence()},
                                  {"Alles aus&wählen", plattform(QKeySequence::SelectAll, "Ctrl+A")}};
    auto pruefe = [](QMenu* menu, const char* titel, auto& erwartet) {
        EXPECT_EQ(menu->title(), QString::fromUtf8(titel));
        const auto aktionen = menu->actions();
        ASSERT_EQ(aktionen.size(), static_cast<qsizetype>(std::size(erwartet)));
        for (qsizetype i = 0; i < aktionen.size(); ++i) {
            EXPECT_EQ(aktionen[i]->text(), QString::fromUtf8(erwartet[i].text));
            // An entry with empty text is expected to be a separator, and every other entry a
            // normal action.
            EXPECT_EQ(aktionen[i]->isSeparator(), std::string_view(erwartet[i].text).empty());
            EXPECT_EQ(aktionen[i]->shortcut(), erwartet[i].taste) << erwartet[i].text;
        }
    };
    pruefe(menues->FileMenu, "&Datei", datei);
    pruefe(menues->EditMenu, "&Bearbeiten", bearbeiten);
    // QuitRole lets the platform place the quit item where its menus expect it.
    EXPECT_EQ(menues->FileQuit->menuRole(), QAction::QuitRole);
}

TEST_F(BerichtTest, EditItemsActOnTheFocusedTextControl) {
    auto* menues = qobject_cast<MenuBar1*>(w.menuBar());
    ASSERT_NE(menues, nullptr);
    w.show();
    QApplication::setActiveWindow(&w);
    // The input field is focused first, so every Edit item acts on it.
    w.EingabeF()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.EingabeF());

    tippe(w.EingabeF(), QStringLiteral("x^3-6x^2"));
    menues->EditSelectAll->trigger();
    menues->EditCut->trigger();
    EXPECT_TRUE(w.EingabeF()->text().isEmpty());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QStringLiteral("x^3-6x^2"));
    menues->EditPaste->trigger();
    EXPECT_EQ(w.EingabeF()->text(), QStringLiteral("x^3-6x^2"));
    // Undo reverts the paste just made, so the field is empty again.
    menues->EditUndo->trigger();
    EXPECT_TRUE(w.EingabeF()->text().isEmpty());
    menues->EditPaste->trigger();
    // Selecting the first three characters marks "x^3", and Clear removes them, leaving "-6x^2".
    w.EingabeF()->setSelection(0, 3);
    menues->EditClear->trigger();
    EXPECT_EQ(w.EingabeF()->text(), QStringLiteral("-6x^2"));

    w.EingabeF()->setText(QStringLiteral("x^3-6x^2"));
    w.Startknopf()->click();
    const QString vorher = bericht();
    ASSERT_FALSE(vorher.isEmpty());
    w.AusgabeF()->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), w.AusgabeF());
    menues->EditSelectAll->trigger();
    menues->EditCopy->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), vorher);
    menues->EditCut->trigger(); // the report area is read-only
    menues->EditClear->trigger();
    menues->EditPaste->trigger();
    EXPECT_EQ(bericht(), vorher);
}

} // namespace
