// The projector zoom: keys and menu entries change the report font within 8 to 40 pt, the size is
// remembered, and an unusable settings file falls back to the basic size.
#include "app/font_zoom.h"
#include "app/main_window.h"
#include "tests/widgets/dialog_fixture.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>

#include <vector>

namespace {

class SchriftzoomTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        QSettings().clear();
    }
    void TearDown() override {
        QSettings().clear();
        DialogFixture::TearDown();
    }

    // Replaces the settings file by raw bytes.
    static void dateiSchreiben(const QByteArray& inhalt) {
        const QString pfad = QSettings().fileName();
        QDir().mkpath(QFileInfo(pfad).absolutePath()); // a test process of its own starts without it
        QFile datei(pfad);
        ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
        datei.write(inhalt);
        // QSettings keeps what it read while the file's size and time are unchanged; a file of the
        // same size written within the same moment as the last one would go unseen. Each file gets
        // a time of its own.
        static int schritt = 0;
        datei.flush(); // a write after the time would set it anew
        datei.setFileTime(QDateTime::currentDateTime().addSecs(-3600 + ++schritt), QFileDevice::FileModificationTime);
    }

    // Through the platform's key path, where shortcuts are resolved.
    static void tastendruck(QWidget* w, const QKeySequence& folge) { QTest::keySequence(w, folge); }
};

TEST_F(SchriftzoomTest, StepsStayWithinTheRangeAndComeBack) {
    Schriftzoom zoom(10);
    std::vector<int> gemeldet;
    QObject::connect(&zoom, &Schriftzoom::groesseGeaendert, [&gemeldet](int p) { gemeldet.push_back(p); });
    EXPECT_EQ(zoom.groesse(), 10);
    int vorher = zoom.groesse();
    for (int i = 0; i < 30; ++i) {
        zoom.groesser();
        EXPECT_GE(zoom.groesse(), vorher);
        vorher = zoom.groesse();
    }
    EXPECT_EQ(zoom.groesse(), Schriftzoom::kGroesste);
    for (int i = 0; i < 30; ++i) zoom.kleiner();
    EXPECT_EQ(zoom.groesse(), Schriftzoom::kKleinste);
    zoom.zuruecksetzen();
    EXPECT_EQ(zoom.groesse(), 10);
    EXPECT_EQ(gemeldet.back(), 10);
    // Every change is signalled once, none at the ends of the range.
    const int stufenHoch = 11; // 10 → 11, 12, 14, 16, 18, 20, 24, 28, 32, 36, 40
    const int stufenRunter = 13;
    EXPECT_EQ(gemeldet.size(), stufenHoch + stufenRunter + 1);
}

TEST_F(SchriftzoomTest, SizeIsRememberedBetweenRuns) {
    {
        Schriftzoom zoom(10);
        zoom.groesser();
        zoom.groesser();
        EXPECT_EQ(zoom.groesse(), 12);
    }
    EXPECT_EQ(Schriftzoom(10).groesse(), 12);
    // The basic size of Ctrl+0 is the program's, not the remembered one.
    Schriftzoom zoom(10);
    zoom.zuruecksetzen();
    EXPECT_EQ(Schriftzoom(10).groesse(), 10);
}

TEST_F(SchriftzoomTest, UnusableSettingsAreIgnored) {
    const QByteArray dateien[] = {
        "[Ansicht]\nBerichtsschrift=1000\n",
        "[Ansicht]\nBerichtsschrift=-3\n",
        "[Ansicht]\nBerichtsschrift=zwölf\n",
        "[Ansicht]\nBerichtsschrift=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x18)\n",
        "[Ansicht\nBerichtsschrift=12",
        QByteArray("\xff\xfe\x00[[[=\n\x01\x02", 10),
        QByteArray(100000, '['),
    };
    for (const QByteArray& inhalt : dateien) {
        SCOPED_TRACE(inhalt.left(40).toStdString());
        dateiSchreiben(inhalt);
        Schriftzoom zoom(11);
        EXPECT_EQ(zoom.groesse(), 11);
        zoom.groesser();
        EXPECT_EQ(zoom.groesse(), 12);
    }
}

// The keys of the main window reach the report area's font.
TEST_F(SchriftzoomTest, KeysOfTheMainWindowChangeTheReportFont) {
    HauptFenster w;
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const int grund = w.schriftzoom().grundgroesse();
    EXPECT_EQ(w.AusgabeF()->font().pointSize(), grund);
    EXPECT_EQ(w.GroesserAktion()->shortcut(), QKeySequence(QKeySequence::ZoomIn));
    EXPECT_EQ(w.KleinerAktion()->shortcut(), QKeySequence(QKeySequence::ZoomOut));
    EXPECT_EQ(w.NormalgroesseAktion()->shortcut(), QKeySequence(QStringLiteral("Ctrl+0")));

    w.EingabeF()->setFocus();
    tastendruck(w.EingabeF(), w.GroesserAktion()->shortcut());
    EXPECT_GT(w.AusgabeF()->font().pointSize(), grund);
    EXPECT_TRUE(QFontInfo(w.AusgabeF()->font()).fixedPitch());
    tastendruck(w.EingabeF(), w.KleinerAktion()->shortcut());
    tastendruck(w.EingabeF(), w.KleinerAktion()->shortcut());
    EXPECT_LT(w.AusgabeF()->font().pointSize(), grund);
    tastendruck(w.EingabeF(), w.NormalgroesseAktion()->shortcut());
    EXPECT_EQ(w.AusgabeF()->font().pointSize(), grund);

    w.GroesserAktion()->trigger();
    HauptFenster neu; // the next run starts at the remembered size
    EXPECT_EQ(neu.AusgabeF()->font().pointSize(), w.AusgabeF()->font().pointSize());
}

} // namespace
