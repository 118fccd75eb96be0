#include "app/main_window.h"

#include "widgets/dialog_hook.h"
#include "app/document_commands.h"
#include "app/family_fields.h"
#include "widgets/field_selection.h"
#include "widgets/flow_layout.h"
#include "app/font_zoom.h"
#include "app/menus.h"
#include "app/report_font.h"
#include "widgets/text_file.h"
#include "widgets/white_background.h"
#include "app/window_access.h"
#include "core/build_config.h"
#include "analysis/analysis_driver.h"
#include "family/family_analysis.h"
#include "family/family_text.h"
#include "report/classic_text.h"
#include "report/textbook_text.h"
#include "scheme/scheme_text.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QSettings>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace {

struct Beispiel {
    const char* text; // written into EingabeF
    const char* tag;  // the polynomial in the help tag
};

constexpr std::array<Beispiel, HauptFenster::kBeispiele> kBeispielTabelle{{
    {" xxxxx + xxx + x", "x^5 + x^3 + x"},
    {" 3xxxx-36xxx+138xx-180x", "3x^4 - 36x^3 + 138x^2 - 180x"},
    {" 4xxxxx-20xxx", "4x^5 - 20x^3"},
    {" xxxxx-32", "x^5 - 32"},
    {" xxxxx-7xxxx+19xxx-25xx+16x-4", "x^5 - 7x^4 + 19x^3 - 25x^2 + 16x - 4"},
    {"xxxxx-5xxxx+3xxx+17xx-28x+12", "x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12"},
    {" xxxxx-9xxxx+23xxx-15xx", "x^5 - 9x^4 + 23x^3 - 15x^2"},
    {" 3xxxx-36xxx+138xx-180x+1", "3x^4 - 36x^3 + 138x^2 - 180x + 1"},
    {" xxxxx-9xxxx+31xxx-51xx+40x-12", "x^5 - 9x^4 + 31x^3 - 51x^2 + 40x - 12"},
}};
constexpr int kSchulueblich = 5; // examples 1..5 can be solved by school methods
constexpr const char* kExaktSchluessel = "bericht/exakteWerte";
constexpr const char* kExtrasSchluessel = "bericht/tangentenUndFlaechen";

// The program's remembered choices (~/.config/Quadrova/Quadrova.conf on Linux).
QSettings einstellungen() {
    return QSettings(QStringLiteral("Quadrova"), QStringLiteral("Quadrova"));
}

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

std::string utf8(const QString& s) {
    return s.toUtf8().toStdString();
}

QPushButton* knopf(QWidget* parent, const char* text) {
    auto* k = new QPushButton(QString::fromUtf8(text), parent);
    // The buttons keep their natural size; the report area takes the room that is left.
    k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return k;
}

// The example buttons and "A1" are narrow: the style's usual minimum width of a text button would
// spread the nine examples over the whole row. Measured in the font, so it grows with the scaling.
void schmal(QPushButton* k) {
    const QFontMetrics masse = k->fontMetrics();
    k->setFixedWidth(masse.horizontalAdvance(QStringLiteral("A1")) + masse.height());
}

QLabel* beschriftung(QWidget* parent, const char* text, bool fett, bool zentriert) {
    auto* l = new QLabel(QString::fromUtf8(text), parent);
    if (fett) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    if (zentriert) l->setAlignment(Qt::AlignCenter);
    return l;
}

} // namespace

QString HauptFenster::beispielText(int i) {
    return QString::fromUtf8(kBeispielTabelle.at(static_cast<std::size_t>(i - 1)).text);
}

QString HauptFenster::beispielTag(int i) {
    const char* art = i <= kSchulueblich ? "Beispiel fuer eine schuluebliche Kurvenuntersuchung:"
                                         : "Beispiel fuer eine nicht schuluebliche Kurvenuntersuchung:";
    return QString::fromUtf8(art) + QChar('\n') + QStringLiteral("f(x) = ") +
           QString::fromUtf8(kBeispielTabelle.at(static_cast<std::size_t>(i - 1)).tag);
}

HauptFenster::HauptFenster(QWidget* parent) : QMainWindow(parent) {
    setWindowTitle(QStringLiteral("Quadrova"));
    // No close box: the program ends through "Beenden", the quit command or the sketch's quit.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowMaximizeButtonHint);
    erzeugeOberflaeche();
    erzeugeAktionen();
    erzeugeVerbindungen();
    resize(kBreite, kHoehe + menuBar()->sizeHint().height());
    DialogHook::tastenBeobachten();
}

void HauptFenster::erzeugeOberflaeche() {
    auto* flaeche = new QWidget(this);
    weisserHintergrund(*flaeche);
    setCentralWidget(flaeche);

    // Creation order is the Tab order of the controls.
    m_ausgabeF = new QPlainTextEdit(flaeche);
    m_ausgabeF->setReadOnly(true);
    m_ausgabeF->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_ausgabeF->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ausgabeF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_ausgabeF->setMinimumHeight(120);
    QPalette schwarzAufWeiss = m_ausgabeF->palette();
    schwarzAufWeiss.setColor(QPalette::Base, Qt::white);
    schwarzAufWeiss.setColor(QPalette::Text, Qt::black);
    m_ausgabeF->setPalette(schwarzAufWeiss);

    m_startknopf = knopf(flaeche, "Verlauf Untersuchen");
    auto* fx = beschriftung(flaeche, "f(x) = ", false, false);
    m_quitknopf = knopf(flaeche, "Beenden");
    m_klemmbrettKnopf = knopf(flaeche, "Beschreibung ins Klemmbrett");
    auto* titel1 = beschriftung(flaeche, "Kurvenuntersuchung: Polynome 2. bis 10. Grades,", true, true);
    m_infoKnopf = knopf(flaeche, "Info");
    m_neuKnopf = knopf(flaeche, "Neu");
    m_mailtoKnopf = knopf(flaeche, "Fehlerhinweise, Kritik und Anregungen");
    m_mailtoKnopf->setToolTip(QStringLiteral("Email an den Entwickler"));
    // Kept out of reach: hidden, no focus, in no layout.
    m_bevelButton7 = knopf(flaeche, "Start2");
    m_bevelButton7->setFocusPolicy(Qt::NoFocus);
    m_bevelButton7->hide();
    m_zurHPKnopf = knopf(flaeche, "Zur Homepage des Entwicklers");

    m_eingabeF = new QLineEdit(flaeche);
    m_eingabeF->setMaxLength(32767);
    m_eingabeF->setMinimumWidth(160);
    m_scharF = new ScharFelder(flaeche);

    auto* beispieleText = beschriftung(flaeche, "Beispiele:", false, true);
    for (int i = 1; i <= kBeispiele; ++i) {
        QPushButton* b = knopf(flaeche, std::to_string(i).c_str());
        b->setToolTip(beispielTag(i));
        schmal(b);
        m_beispiele.at(static_cast<std::size_t>(i - 1)) = b;
    }
    auto* linie = new QFrame(flaeche);
    linie->setFrameShape(QFrame::VLine);
    linie->setStyleSheet(QStringLiteral("color: black;"));

    m_saveKnopf = knopf(flaeche, "Beschreibung Speichern");
    m_zeichneKnopf = knopf(flaeche, "Zum Kurvenzeichner");
    auto* titel2 = beschriftung(flaeche, "auch mit Brüchen, Dezimalzahlen und Klammern", true, true);
    m_extraT = beschriftung(flaeche, "Extras aktiviert", true, false);
    m_extraT->hide();
    m_interpolB = knopf(flaeche, "Interpolation");
    m_aufgB1 = knopf(flaeche, "A1");
    m_aufgB1->setToolTip(beispielTag(1));
    schmal(m_aufgB1);
    m_aufgB1->hide();
    m_interpolB1 = knopf(flaeche, "Gl-Löser");
    m_extrasBox = new QCheckBox(QStringLiteral("Tangenten und Flächen"), flaeche);
    m_extrasBox->setChecked(einstellungen().value(QString::fromUtf8(kExtrasSchluessel), false).toBool());
    m_extras = m_extrasBox->isChecked();
    m_extraT->setVisible(m_extras);
    m_steckbriefB = knopf(flaeche, "Steckbrief");
    m_exaktKasten = new QCheckBox(QStringLiteral("Exakte Werte und Eigenschaften anhängen"), flaeche);
    m_exaktKasten->setChecked(einstellungen().value(QString::fromUtf8(kExaktSchluessel), false).toBool());

    // Upper band: title and input in the stretching column, the command buttons in pairs beside
    // them, the switches for the report next to the start button, "Beenden" over the full height.
    // On narrow screens the title lines wrap instead of pushing the buttons off the screen.
    titel1->setWordWrap(true);
    titel2->setWordWrap(true);
    auto* schalter = new QVBoxLayout;
    schalter->setSpacing(2);
    schalter->addWidget(m_extrasBox);
    schalter->addWidget(m_extraT);
    schalter->addStretch(1);
    auto* oben = new QGridLayout;
    oben->addWidget(fx, 2, 0);
    oben->addWidget(titel1, 0, 1);
    oben->addWidget(titel2, 1, 1);
    oben->addWidget(m_eingabeF, 2, 1);
    oben->addWidget(m_scharF, 3, 1);
    oben->addWidget(m_infoKnopf, 0, 2, 2, 1);
    oben->addWidget(m_neuKnopf, 2, 2);
    oben->addWidget(m_startknopf, 0, 3, 2, 1);
    oben->addWidget(m_saveKnopf, 2, 3);
    oben->addLayout(schalter, 0, 4, 3, 1);
    oben->addWidget(m_zeichneKnopf, 0, 5, 2, 1);
    oben->addWidget(m_klemmbrettKnopf, 2, 5);
    oben->addWidget(m_quitknopf, 0, 6, 3, 1);
    oben->setColumnStretch(1, 1);

    // The examples stay together as one group; the lower row wraps between its groups.
    auto* beispiele = new QHBoxLayout;
    beispiele->setSpacing(0);
    beispiele->addWidget(beispieleText);
    beispiele->addSpacing(4);
    for (int i = 1; i <= kBeispiele; ++i) {
        if (i == kSchulueblich + 1) beispiele->addWidget(linie);
        beispiele->addWidget(m_beispiele.at(static_cast<std::size_t>(i - 1)));
    }
    auto* scharLinie = new QFrame(flaeche);
    scharLinie->setFrameShape(QFrame::VLine);
    scharLinie->setStyleSheet(QStringLiteral("color: black;"));
    beispiele->addWidget(scharLinie);
    for (int i = 1; i <= ScharFelder::kBeispiele; ++i) {
        schmal(m_scharF->BeispielKnopf(i));
        beispiele->addWidget(m_scharF->BeispielKnopf(i));
    }
    auto* unten = new FliessLayout;
    unten->addWidget(m_aufgB1);
    unten->addWidget(m_interpolB1);
    unten->addWidget(m_interpolB);
    unten->addItem(beispiele);
    unten->addWidget(m_zurHPKnopf);
    unten->addWidget(m_mailtoKnopf);

    auto* spalte = new QVBoxLayout(flaeche);
    spalte->setContentsMargins(4, 3, 4, 6);
    spalte->addLayout(oben);
    spalte->addWidget(m_ausgabeF, 1);
    // The additions beside the classic controls: the exact-values switch and the Steckbrief window.
    auto* zusatz = new FliessLayout;
    zusatz->addWidget(m_exaktKasten);
    zusatz->addWidget(m_steckbriefB);
    spalte->addLayout(zusatz);
    spalte->addLayout(unten);
    // Wrapped title lines and button rows need more height than the layout's minimum, which is
    // taken at the preferred width: the smallest window is measured at its smallest width.
    const int schmalste = spalte->minimumSize().width();
    flaeche->setMinimumSize(schmalste, spalte->heightForWidth(schmalste));
}

void HauptFenster::erzeugeAktionen() {
    auto* menues = new MenuBar1([this] { programmBeenden(); }, this);
    setMenuBar(menues);

    // The report font (report_font.h) at the remembered zoom size.
    m_berichtsschrift = berichtsschrift();
    const int grund = m_berichtsschrift.pointSize();
    m_zoom = new Schriftzoom(grund > 0 ? grund : 10, this);
    schriftgroesseSetzen(m_zoom->groesse());

    QMenu* ansicht = menues->addMenu(QStringLiteral("&Ansicht"));
    auto aktion = [this](QMenu* menu, const QString& text, const QKeySequence& taste) {
        QAction* a = menu->addAction(text);
        a->setShortcut(taste);
        addAction(a); // works while the menu bar is hidden, as in full-screen mode
        return a;
    };
    m_groesserAktion = aktion(ansicht, QStringLiteral("Schrift größer"), QKeySequence::ZoomIn);
    m_kleinerAktion = aktion(ansicht, QStringLiteral("Schrift kleiner"), QKeySequence::ZoomOut);
    m_normalgroesseAktion =
        aktion(ansicht, QStringLiteral("Normale Schriftgröße"), QKeySequence(QStringLiteral("Ctrl+0")));

    QMenu* extras = menues->addMenu(QStringLiteral("E&xtras"));
    m_standardaufgabeAktion = aktion(extras, QStringLiteral("Standardaufgabe 1 …"), QKeySequence());
    m_aufgabenAktion = aktion(extras, QStringLiteral("Aufgaben erzeugen…"), QKeySequence());
    connect(m_aufgabenAktion, &QAction::triggered, this, &HauptFenster::aufgabenGewuenscht);
    connect(menues->FileSteckbrief, &QAction::triggered, this, &HauptFenster::steckbriefGewuenscht);
    dokumentBefehleAnlegen(*this, *menues);
}

void HauptFenster::erzeugeVerbindungen() {
    connect(m_startknopf, &QPushButton::clicked, this, &HauptFenster::Startknopf_Action);
    connect(m_eingabeF, &QLineEdit::returnPressed, this, &HauptFenster::starteAnalyse);
    connect(m_eingabeF, &QLineEdit::textChanged, m_scharF, &ScharFelder::termGeaendert);
    connect(m_scharF->BereichF(), &QLineEdit::returnPressed, this, &HauptFenster::starteAnalyse);
    connect(m_scharF->BedingungF(), &QLineEdit::returnPressed, this, &HauptFenster::starteAnalyse);
    connect(m_scharF, &ScharFelder::beispielGewaehlt, this, [this](const QString& term) {
        m_eingabeF->setText(term);
        starteAnalyse();
    });
    connect(m_neuKnopf, &QPushButton::clicked, this, &HauptFenster::NeuKnopf_Action);
    connect(m_infoKnopf, &QPushButton::clicked, this, &HauptFenster::InfoKnopf_Action);
    connect(m_quitknopf, &QPushButton::clicked, this, &HauptFenster::Quitknopf_Action);
    connect(m_klemmbrettKnopf, &QPushButton::clicked, this, &HauptFenster::InsKlemmbrettKnopf_Action);
    connect(m_saveKnopf, &QPushButton::clicked, this, &HauptFenster::SaveKnopf_Action);
    connect(m_zeichneKnopf, &QPushButton::clicked, this, &HauptFenster::ZeichneKnopf_Action);
    m_zeichneKnopf->installEventFilter(this);
    connect(m_bevelButton7, &QPushButton::clicked, this, &HauptFenster::BevelButton7_Action);
    connect(m_mailtoKnopf, &QPushButton::clicked, this, [] {
        DialogHook::oeffneUrl(QUrl(QStringLiteral("mailto:") + QString::fromUtf8(quadrova::config::mail)));
    });
    connect(m_zurHPKnopf, &QPushButton::clicked, this,
            [] { DialogHook::oeffneUrl(QUrl(QString::fromUtf8(quadrova::config::homepage))); });
    for (int i = 1; i <= kBeispiele; ++i)
        connect(m_beispiele.at(static_cast<std::size_t>(i - 1)), &QPushButton::clicked, this,
                [this, i] { BeispileKnopf_Action(i); });
    connect(m_interpolB, &QPushButton::clicked, this, &HauptFenster::interpolationGewuenscht);
    connect(m_interpolB1, &QPushButton::clicked, this, &HauptFenster::gleichungsLoeserGewuenscht);
    connect(m_aufgB1, &QPushButton::clicked, this, &HauptFenster::standardaufgabeGewuenscht);
    connect(m_standardaufgabeAktion, &QAction::triggered, this, &HauptFenster::standardaufgabeGewuenscht);
    connect(m_steckbriefB, &QPushButton::clicked, this, &HauptFenster::steckbriefGewuenscht);
    connect(m_exaktKasten, &QCheckBox::toggled, this, &HauptFenster::exaktUmschalten);
    connect(m_extrasBox, &QCheckBox::toggled, this, &HauptFenster::extrasUmschalten);
    // The pupil's own choice is remembered; the hidden activation holds for this run only.
    connect(m_extrasBox, &QCheckBox::clicked, this,
            [](bool an) { einstellungen().setValue(QString::fromUtf8(kExtrasSchluessel), an); });
    connect(m_groesserAktion, &QAction::triggered, m_zoom, &Schriftzoom::groesser);
    connect(m_kleinerAktion, &QAction::triggered, m_zoom, &Schriftzoom::kleiner);
    connect(m_normalgroesseAktion, &QAction::triggered, m_zoom, &Schriftzoom::zuruecksetzen);
    connect(m_zoom, &Schriftzoom::groesseGeaendert, this, &HauptFenster::schriftgroesseSetzen);
}

void HauptFenster::schriftgroesseSetzen(int punkte) {
    QFont schrift = m_berichtsschrift;
    schrift.setPointSize(punkte);
    m_ausgabeF->setFont(schrift);
}

void HauptFenster::oeffnen() {
    const QScreen* bildschirm = screen();
    if (bildschirm == nullptr) {
        show();
        return;
    }
    // The frame around the inner size: the menu bar and, as far as the platform can tell before
    // the window exists, the title bar.
    const QRect frei = bildschirm->availableGeometry();
    const int titel = style()->pixelMetric(QStyle::PM_TitleBarHeight);
    const int menue = menuBar()->sizeHint().height();
    if (frei.width() >= kBreite && frei.height() >= kHoehe + menue + titel) {
        resize(kBreite, kHoehe + menue);
        show();
    } else {
        // Already the size of the free area for a desktop without a window manager, where the
        // request to maximise goes unanswered.
        setGeometry(QRect(frei.topLeft(), frei.size() - QSize(0, titel)));
        showMaximized();
    }
}

// Shows the result of a run: the report in AusgabeF, the messages of internal errors from index
// ab on, and a rejection with the field's text selected for correcting.
void HauptFenster::ergebnisZeigen(std::size_t ab) {
    const quadrova::Analyseergebnis& r = m_ergebnis;
    if (!r.kanonisch.empty()) m_eingabeF->setText(qs(r.kanonisch));
    // A textbook term has its own discussion, exact values included.
    m_ausgabeF->setPlainText(!r.eingelesen ? QString()
                             : r.lehrbuch  ? qs(quadrova::LehrbuchText(r))
                                           : qs(quadrova::KlassischerText(r)));
    for (std::size_t i = ab; i < r.meldungen.size(); ++i) DialogHook::meldung(this, qs(r.meldungen[i]));
    if (!r.eingelesen) {
        DialogHook::meldung(this, qs(r.ablehnung) + QChar(12) + qs(std::string(quadrova::kBitteKorrekt)));
        m_eingabeF->setFocus();
        TeilMarkieren(*m_eingabeF, r.fehlerStelle, r.fehlerLaenge);
    }
}

void HauptFenster::starteAnalyse() {
    if (quadrova::schar::IstSchar(utf8(m_eingabeF->text()))) {
        scharUntersuchen();
        return;
    }
    m_schar.reset();
    m_ausgabeF->clear();
    m_ergebnis = quadrova::Analysieren(utf8(m_eingabeF->text()),
                                       {.extras = m_extras, .exakt = m_exaktKasten->isChecked()});
    ergebnisZeigen(0);
    if (m_ergebnis.frageOffen) {
        // The incomplete report stays in view while the question is open.
        const auto& f = quadrova::kNaeherungsfrage;
        const std::size_t bisher = m_ergebnis.meldungen.size();
        const bool ja = DialogHook::frage(this, qs(std::string(f.text)), qs(std::string(f.ja)), qs(std::string(f.nein)));
        quadrova::Fortsetzen(m_ergebnis, ja);
        if (ja) ergebnisZeigen(bisher);
    }
    m_klassischerBericht = m_ausgabeF->toPlainText();
    m_berichtsTerm = m_klassischerBericht.isEmpty() ? QString() : m_eingabeF->text();
    if (m_exaktKasten->isChecked()) exaktUmschalten(true);
    emit analyseBeendet();
}

// A family has no single graph to sketch and no classic report to supplement: the result of the
// single function is emptied, and the report area shows the family's discussion.
void HauptFenster::scharUntersuchen() {
    m_ausgabeF->clear();
    m_ergebnis = {};
    m_klassischerBericht.clear();
    const std::string term = utf8(m_eingabeF->text());
    auto a = quadrova::schar::ScharAnalysieren(term, m_scharF->bereich(), m_scharF->bedingungen());
    m_schar.reset();
    if (a.ergebnis) {
        m_ausgabeF->setPlainText(qs(quadrova::schar::ScharBericht(*a.ergebnis, a.antworten)));
    } else if (a.intern) {
        DialogHook::meldung(this, qs(a.ablehnung));
    } else {
        DialogHook::meldung(this, qs(a.ablehnung) + QChar(12) + qs(std::string(quadrova::kBitteKorrekt)));
        QLineEdit* feld = a.bereichFalsch ? m_scharF->BereichF() : m_eingabeF;
        feld->setFocus();
        if (a.bereichFalsch) feld->selectAll();
        else TeilMarkieren(*feld, a.fehlerStelle, a.fehlerLaenge);
    }
    m_berichtsTerm = a.ergebnis ? m_eingabeF->text() : QString();
    if (a.ergebnis) m_schar = std::move(a);
    emit analyseBeendet();
}

// The box may be ticked after the run, and the document needs the scheme whether ticked or not: the
// result gets it once, when first asked for.
const quadrova::Analyseergebnis& HauptFenster::ergebnisMitSchema() {
    quadrova::SchemaErgaenzen(m_ergebnis);
    return m_ergebnis;
}

// Adds or removes the supplement of exact values, but only while the output area still shows the
// last run's report (after "Neu" there is nothing to add to).
void HauptFenster::exaktUmschalten(bool an) {
    einstellungen().setValue(QString::fromUtf8(kExaktSchluessel), an);
    if (m_klassischerBericht.isEmpty()) return;
    const quadrova::Analyseergebnis& r = ergebnisMitSchema();
    if (!r.schema || r.lehrbuch) return; // the discussion of a textbook term holds them already
    const QString mit = qs(quadrova::schema::MitSchema(utf8(m_klassischerBericht), *r.schema));
    const QString jetzt = m_ausgabeF->toPlainText();
    if (an && jetzt == m_klassischerBericht) m_ausgabeF->setPlainText(mit);
    if (!an && jetzt == mit) m_ausgabeF->setPlainText(m_klassischerBericht);
}

// The extras are part of the report: a report on the screen is made again for its own term, so
// that what is shown always matches the switch.
void HauptFenster::extrasUmschalten(bool an) {
    m_extras = an;
    m_extraT->setVisible(an);
    if (m_berichtsTerm.isEmpty()) return;
    m_eingabeF->setText(m_berichtsTerm);
    starteAnalyse();
}

void HauptFenster::termUntersuchen(const QString& term) {
    m_eingabeF->setText(term);
    raise();
    activateWindow();
    starteAnalyse();
}

void HauptFenster::extrasAktivieren() {
    m_extrasBox->setChecked(true); // switches the report's extras and shows ExtraT
    m_interpolB->show();
    m_aufgB1->show();
}

void HauptFenster::programmBeenden() {
    m_beendet = true;
    DialogHook::programmEnde();
}

void HauptFenster::Startknopf_Action() {
    starteAnalyse();
}

void HauptFenster::BeispileKnopf_Action(int i) {
    if (i == 1 && DialogHook::modifikatoren().testFlag(Qt::AltModifier)) {
        emit standardaufgabeGewuenscht();
        return;
    }
    m_eingabeF->setText(beispielText(i));
    starteAnalyse();
}

void HauptFenster::NeuKnopf_Action() {
    m_eingabeF->clear();
    m_ausgabeF->clear();
    // Nothing of the old term may live on: the sketch, the supplement and the redraw for the
    // extras start again with the next analysis.
    m_ergebnis = {};
    m_schar.reset();
    m_klassischerBericht.clear();
    m_berichtsTerm.clear();
    // After the clearing, so that switching the extras on has no report to make again.
    if (DialogHook::modifikatoren().testFlag(Qt::AltModifier)) extrasAktivieren();
    m_eingabeF->setFocus();
    emit termVerworfen();
}

void HauptFenster::InfoKnopf_Action() {
    DialogHook::meldung(this, QStringLiteral("Quadrova ") + QString::fromUtf8(quadrova::config::version) +
                                  QStringLiteral("\nKurvenuntersuchung von Polynomen 3. bis 5. Grades "
                                                 "mit schulüblichen Mitteln\n\n"
                                                 "Entwickelt vom Quadrova-Projekt\n"
                                                 "E-Mail: ") +
                                  QString::fromUtf8(quadrova::config::mail) + QChar('\n') +
                                  QString::fromUtf8(quadrova::config::homepage));
}

bool HauptFenster::beendenBestaetigt() {
    const QString text = QStringLiteral("Beim Beenden gehen alle Daten verloren.") + QChar(12) +
                         QStringLiteral(" Wirklich Beenden?");
    return DialogHook::frage(this, text, QStringLiteral("Programm Beenden"),
                             QStringLiteral("Im Programm Bleiben"));
}

void HauptFenster::Quitknopf_Action() {
    if (beendenBestaetigt()) programmBeenden();
}

// The window asks for no close box, but a window manager may offer one anyway: it must not end
// the program without the same question as "Beenden".
void HauptFenster::closeEvent(QCloseEvent* event) {
    if (m_beendet) {
        event->accept();
        return;
    }
    if (beendenBestaetigt()) {
        event->accept();
        programmBeenden();
    } else {
        event->ignore();
    }
}

void HauptFenster::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) m_eingabeF->setFocus();
    QMainWindow::changeEvent(event);
}

bool HauptFenster::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_zeichneKnopf && event->type() == QEvent::FocusIn) ZeichneKnopf_GotFocus();
    return QMainWindow::eventFilter(watched, event);
}

void HauptFenster::InsKlemmbrettKnopf_Action() {
    QGuiApplication::clipboard()->setText(m_ausgabeF->toPlainText());
}

void HauptFenster::SaveKnopf_Action() {
    const QString text = m_ausgabeF->toPlainText();
    if (!text.isEmpty()) Speichern(text);
}

void HauptFenster::Speichern(const QString& s) {
    textSpeichern(this, s, QStringLiteral("Polynomdaten"));
}

void HauptFenster::ZeichneKnopf_Action() {
    if (m_schar) {
        emit scharSkizzeGewuenscht();
        return;
    }
    if (!skizzeBereit()) {
        DialogHook::meldung(this, QStringLiteral("Erst Kurve untersuchen"));
        return;
    }
    emit skizzeGewuenscht();
}

// Space held while the button takes the focus draws at once; only a completed analysis has
// usable ranges.
void HauptFenster::ZeichneKnopf_GotFocus() {
    if (DialogHook::leertasteGedrueckt() && skizzeBereit()) emit skizzeZeichnen();
}

// The hidden button: the approximation path once more on the last term read (nothing before one).
void HauptFenster::BevelButton7_Action() {
    if (!m_ergebnis.eingelesen || m_ergebnis.lehrbuch) return;
    quadrova::Start2(m_ergebnis);
    m_ausgabeF->setPlainText(qs(quadrova::KlassischerText(m_ergebnis)));
    emit analyseBeendet();
}
