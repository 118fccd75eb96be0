/*
 * Builds the controls of the interpolation window and drives one computation at a time. The count
 * field sets m_daten.n and decides which point columns show. The two compute buttons set the
 * stretching flag in m_daten and pass the texts of all points and arguments to the interpolation
 * run. Its result fills the value and coefficient fields, hides coefficients above the degree, and
 * may reveal the export button. Export builds a term from m_daten.pkoeff, hides the window and
 * emits the term, so it relies on an earlier run having shown that button.
 */
#include "interpolation/interpolation_window.h"

#include "widgets/dialog_hook.h"
#include "widgets/white_background.h"

#include <QCloseEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

namespace ip = quadrova::interpolation;

// Starting size; the constructor enlarges it to the layout's minimum size hint whenever fonts or
// scaling need more room.
constexpr int kBreite = 754;
constexpr int kHoehe = 567;
const QColor kEingabeFarbe(204, 255, 204); // fields the user types into
const QColor kAusgabeFarbe(Qt::white);     // fields the program writes

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Field widths measured in the font, so that they grow with the scaling: a point takes a few
// digits, an argument or value a few more, a coefficient a long decimal.
QLineEdit* feld(QWidget* eltern, const char* muster, const QColor& farbe, const QString& text = {}) {
    auto* f = new QLineEdit(text, eltern);
    // The pattern is only measured, never shown; its width plus 10 pixels is the least the field
    // gets.
    f->setMinimumWidth(f->fontMetrics().horizontalAdvance(QString::fromLatin1(muster)) + 10);
    // Preferred horizontally so the grid columns can widen the field, fixed vertically so rows
    // keep their height.
    f->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // The Base colour is the field's background: green marks input, white marks output.
    QPalette p = f->palette();
    p.setColor(QPalette::Base, farbe);
    f->setPalette(p);
    return f;
}
// The leading minus in each pattern leaves room for negative numbers.
constexpr const char* kPunktMuster = "-0000";
constexpr const char* kWertMuster = "-000000";
constexpr const char* kKoeffMuster = "-0.0000000";

QLabel* beschriftung(QWidget* eltern, const QString& text) {
    return new QLabel(text, eltern);
}

QPushButton* knopf(QWidget* eltern, const QString& text, bool fett) {
    auto* k = new QPushButton(text, eltern);
    k->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Bold is used only for the two large buttons at the lower right.
    if (fett) {
        QFont f = k->font();
        f.setBold(true);
        k->setFont(f);
    }
    return k;
}

QFrame* trennlinie(QWidget* eltern) {
    auto* linie = new QFrame(eltern);
    linie->setFrameShape(QFrame::HLine);
    linie->setFrameShadow(QFrame::Sunken);
    return linie;
}

// Reads every field in index order, hidden ones included.
ip::TextFelder texte(const std::array<QLineEdit*, ip::kMaxPunkte>& felder) {
    ip::TextFelder t;
    for (std::size_t i = 0; i < felder.size(); ++i) t[i] = felder[i]->text().toStdString();
    return t;
}

} // namespace

IntFenster::IntFenster(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Interpolationspolynom"));
    weisserHintergrund(*this);

    // The controls must exist before the connects below.
    baueSteuerelemente();
    resize(QSize(kBreite, kHoehe).expandedTo(minimumSizeHint()));

    // Connected before the count is set below, so setting "2" runs sstellen_TextChange. With n =
    // 2, the rule k < 2 || n > k keeps columns 0 and 1 and hides columns 2 to 9.
    connect(m_sstellen, &QLineEdit::textChanged, this, &IntFenster::sstellen_TextChange);
    // Both compute buttons share berechnen; only the second asks for stretching.
    connect(m_pushButton1, &QPushButton::clicked, this, [this] { berechnen(false); });
    connect(m_pushButton2, &QPushButton::clicked, this, [this] { berechnen(true); });
    connect(m_exportB, &QPushButton::clicked, this, &IntFenster::ExportB_Action);
    connect(m_bevelButton3, &QPushButton::clicked, this, &IntFenster::BevelButton3_Action);

    // sstellen_Open: the window opens with two points.
    m_sstellen->setText(QStringLiteral("2"));
}

void IntFenster::baueSteuerelemente() {
    auto* anzahl = new QHBoxLayout;
    anzahl->addWidget(beschriftung(this, QStringLiteral("Anzahl der Stuetzstellen:")));
    // The initial "4" is replaced by the constructor's "2".
    m_sstellen = feld(this, "000", kEingabeFarbe, QStringLiteral("4"));
    m_sstellen->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // The width is fixed at the "000" pattern's width, so the field never grows with the window.
    m_sstellen->setFixedWidth(m_sstellen->minimumWidth());
    anzahl->addWidget(m_sstellen);
    anzahl->addStretch(1);

    // The support points in two rows, x over y; a column disappears with its hidden fields.
    auto* punkte = new QGridLayout;
    punkte->addWidget(beschriftung(this, QStringLiteral("x")), 0, 0);
    punkte->addWidget(beschriftung(this, QStringLiteral("y")), 1, 0);
    const std::array<const char*, 4> startwerte{"1", "2", "3", "4"};
    // Column 0 holds the labels x and y, and point i sits in column i + 1.
    for (int i = 0; i < kFelder; ++i) {
        // The first four x fields start at 1 to 4, and every y field starts empty.
        const QString text = i < 4 ? QString::fromLatin1(startwerte[idx(i)]) : QString();
        m_xF[idx(i)] = feld(this, kPunktMuster, kEingabeFarbe, text);
        m_yF[idx(i)] = feld(this, kPunktMuster, kEingabeFarbe);
        punkte->addWidget(m_xF[idx(i)], 0, i + 1);
        punkte->addWidget(m_yF[idx(i)], 1, i + 1);
    }
    // The stretch column after the last field takes up extra width, so the fields stay packed at
    // the left.
    punkte->setColumnStretch(kFelder + 1, 1);

    // Argument slots 0 ... 4 in the first row pair (slot 0 fixed at 0), 5 ... 9 in the second.
    auto* argumente = new QGridLayout;
    argumente->setVerticalSpacing(2);
    for (int zeile = 0; zeile < 2; ++zeile) {
        // The first pair uses rows 0 and 1, the second uses rows 3 and 4; row 2 is the 12-pixel
        // gap set below.
        const int oben = zeile == 0 ? 0 : 3;
        argumente->addWidget(beschriftung(this, QStringLiteral("x")), oben, 0);
        argumente->addWidget(beschriftung(this, QStringLiteral("y")), oben + 1, 0);
        for (int j = 0; j < 5; ++j) {
            const int slot = 5 * zeile + j;
            // Slot 0 is read-only, holds 0 and is coloured as output.
            const bool fest = slot == 0;
            m_argF[idx(slot)] = feld(this, kWertMuster, fest ? kAusgabeFarbe : kEingabeFarbe,
                                     fest ? QStringLiteral("0") : QString());
            m_argF[idx(slot)]->setReadOnly(fest);
            m_wertF[idx(slot)] = feld(this, kWertMuster, kAusgabeFarbe);
            m_wertF[idx(slot)]->setReadOnly(zeile == 0);
            argumente->addWidget(m_argF[idx(slot)], oben, j + 1);
            argumente->addWidget(m_wertF[idx(slot)], oben + 1, j + 1);
        }
    }
    argumente->setRowMinimumHeight(2, 12);

    m_pushButton1 = knopf(this, QStringLiteral("Berechnen"), false);
    m_pushButton2 = knopf(this, QStringLiteral("Berechnen und ggf. Strecken"), false);
    m_streckanzeige = beschriftung(this, QString());
    // Hidden until a run returns a stretch note.
    m_streckanzeige->hide();
    auto* rechnen = new QVBoxLayout;
    rechnen->addWidget(m_pushButton1);
    rechnen->addSpacing(12);
    rechnen->addWidget(m_pushButton2);
    rechnen->addWidget(m_streckanzeige);
    rechnen->addStretch(1);
    auto* mitte = new QHBoxLayout;
    mitte->addLayout(argumente, 1);
    mitte->addSpacing(16);
    mitte->addLayout(rechnen);

    // The caption ends in a line break; top-aligned, its text line sits where a one-line caption
    // would instead of being centred with the empty second line.
    m_staticText3 = beschriftung(this, QStringLiteral("Koeffizienten des Interpolationspolynoms\n"));
    m_staticText3->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Coefficients: x^0 ... x^4 in the upper row, x^5 ... x^9 below in the same columns, each with
    // its label "x^k" underneath.
    auto* koeffizienten = new QGridLayout;
    koeffizienten->setVerticalSpacing(2);
    for (int k = 0; k < kFelder; ++k) {
        // Coefficient k goes to row 0 or 3, column k % 5; for example, k = 7 lands in row 3,
        // column 2, with its label in row 4.
        const int zeile = k < 5 ? 0 : 3;
        m_KF[idx(k)] = feld(this, kKoeffMuster, kAusgabeFarbe);
        m_KF[idx(k)]->setReadOnly(true);
        m_xS[idx(k)] = beschriftung(this, QStringLiteral("x^%1").arg(k));
        koeffizienten->addWidget(m_KF[idx(k)], zeile, k % 5);
        koeffizienten->addWidget(m_xS[idx(k)], zeile + 1, k % 5);
    }
    koeffizienten->setRowMinimumHeight(2, 12);

    m_exportB = knopf(this, QStringLiteral("Kurvenuntersuchung"), true);
    // Twice the natural height.
    m_exportB->setMinimumHeight(2 * m_exportB->sizeHint().height());
    // Hidden until a run reports that the polynomial can be exported.
    m_exportB->hide();
    m_bevelButton3 = knopf(this, QStringLiteral("Fenster schließen"), true);
    m_bevelButton3->setMinimumHeight(2 * m_bevelButton3->sizeHint().height());
    auto* schluss = new QVBoxLayout;
    schluss->addWidget(m_exportB);
    schluss->addStretch(1);
    schluss->addWidget(m_bevelButton3);
    auto* unten = new QHBoxLayout;
    unten->addLayout(koeffizienten, 1);
    unten->addSpacing(16);
    unten->addLayout(schluss);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(40, 30, 40, 20);
    spalte->addLayout(anzahl);
    spalte->addLayout(punkte);
    spalte->addWidget(trennlinie(this));
    spalte->addWidget(beschriftung(this, QStringLiteral("Funktionswerte des Interpolationspolynoms")));
    spalte->addLayout(mitte);
    spalte->addWidget(trennlinie(this));
    spalte->addWidget(m_staticText3);
    spalte->addLayout(unten);
    // The final stretch keeps everything at the top when the window is taller than needed.
    spalte->addStretch(1);
}

void IntFenster::sstellen_TextChange() {
    const ip::Anzahl anzahl = ip::StuetzstellenAnzahl(m_sstellen->text().toStdString());
    // A text on its way to a count ("", "1," while typing "1,5") changes nothing yet; the compute
    // buttons refuse it.
    if (!anzahl.meldung.empty()) return;
    // Columns 0 and 1 always show; for example, n = 5 shows columns 0 to 4.
    m_daten.n = anzahl.n;
    // Setting the text changes it again; "10" then reads as 10 and leaves it alone.
    if (anzahl.zuGross) m_sstellen->setText(QStringLiteral("10"));
    for (int k = 0; k < kFelder; ++k) {
        const bool sichtbar = k < 2 || m_daten.n > k;
        m_xF[idx(k)]->setVisible(sichtbar);
        m_yF[idx(k)]->setVisible(sichtbar);
    }
}

void IntFenster::berechnen(bool strecken) {
    m_daten.Strecken = strecken;
    // The previous run's stretch note and export button are hidden first, so a refused run leaves
    // neither of them showing.
    m_streckanzeige->hide();
    m_exportB->hide();
    Interpolation();
}

void IntFenster::ExportB_Action() {
    Polynomexport();
}

void IntFenster::BevelButton3_Action() {
    if (DialogHook::frage(this, QStringLiteral("Wirklich dieses Fenster schließen? "),
                          QStringLiteral("Ja, Fenster Schließen"),
                          QStringLiteral("Nein, Interpolationsfenster noch offen Lassen"))) {
        hide();
    }
}

void IntFenster::closeEvent(QCloseEvent* event) {
    // Only a later run shows the button again, so a reopened window never offers an export from
    // before.
    m_exportB->hide();
    QWidget::closeEvent(event);
}

void IntFenster::Interpolation() {
    // The count is checked again because sstellen_TextChange ignores a text that has a message;
    // here the message is shown.
    if (const ip::Anzahl anzahl = ip::StuetzstellenAnzahl(m_sstellen->text().toStdString()); !anzahl.meldung.empty()) {
        DialogHook::meldung(this, qs(anzahl.meldung));
        return;
    }
    const ip::Eingaben eingaben{texte(m_xF), texte(m_yF), texte(m_argF)};
    const ip::Lauf lauf = ip::Interpolation(m_daten, eingaben);
    // On a refusal, the value and coefficient fields keep the previous run's results.
    if (!lauf.anzeige) {
        DialogHook::meldung(this, qs(lauf.meldung));
        return;
    }
    const auto& anzeige = lauf.anzeige;
    // All coefficients are shown before the higher ones are hidden, so a lower degree than in the
    // last run still hides the right fields.
    Entbirg();
    for (int i = 0; i < kFelder; ++i) m_wertF[idx(i)]->setText(qs(anzeige->werte[idx(i)]));
    for (int k = 0; k < kFelder; ++k) m_KF[idx(k)]->setText(qs(anzeige->koeffizienten[idx(k)]));
    if (!anzeige->streckanzeige.empty()) {
        m_streckanzeige->setText(qs(anzeige->streckanzeige));
        m_streckanzeige->show();
    }
    if (anzeige->exportMoeglich) m_exportB->show();
    // Counts down from 9 while above sichtbarBis; for example, sichtbarBis = 3 hides x^9 through
    // x^4.
    for (int k = kFelder - 1; k > anzeige->sichtbarBis; --k) Verbirg(k);
}

void IntFenster::Entbirg() {
    // Starts at 1 because x^0 is never hidden.
    for (int k = 1; k < kFelder; ++k) {
        m_KF[idx(k)]->show();
        m_xS[idx(k)]->show();
    }
}

void IntFenster::Verbirg(int k) {
    // k = 0 and indices out of range are ignored, so x^0 always stays visible.
    if (k < 1 || k >= kFelder) return;
    m_KF[idx(k)]->hide();
    m_xS[idx(k)]->hide();
}

void IntFenster::Polynomexport() {
    // Reads the coefficients that the last run left in m_daten.
    const QString term = qs(ip::ExportTerm(m_daten.pkoeff));
    // The window and the button are hidden before the signal, so a receiver that shows another
    // window finds this one already gone.
    hide();
    m_exportB->hide();
    emit termExportiert(term);
}
