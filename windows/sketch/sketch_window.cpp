/*
 * Builds the sketch window around a SkizzenFlaeche and keeps its controls in step with the result
 * m_r. neueAnalyse runs at construction and after each analysis: it sets the title and enabled
 * states, then pushes the check boxes' options and the chosen view to the canvas. KurveZeichnen
 * picks the view from the radio buttons and marks it as the start, and the canvas's
 * ansichtGeaendert signal rewrites the description below. Saving and copying render apart from the
 * canvas at the basic font size, so the projector zoom only changes the screen.
 */
#include "sketch/sketch_window.h"

#include "widgets/dialog_hook.h"
#include "widgets/flow_layout.h"
#include "sketch/image_dialog.h"
#include "sketch/sketch_canvas.h"
#include "sketch/sketch_export.h"
#include "sketch/sketch_numbers.h"
#include "sketch/sketch_renderer.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Creates a check box in its initial state and places it in the given row.
QCheckBox* schalter(const QString& text, bool an, QLayout* zeile) {
    auto* k = new QCheckBox(text);
    k->setChecked(an);
    zeile->addWidget(k);
    return k;
}

// "von −1 bis 7" with as many decimals as the span needs.
QString bereich(double lo, double hi) {
    // The step is a hundredth of the span, rounded by SchoeneSchrittweite, and both ends are
    // printed with its number of decimals.
    const int nk = quadrova::NachkommaFuer(quadrova::SchoeneSchrittweite((hi - lo) / 100));
    return QStringLiteral("von ") + qs(quadrova::Zahltext(lo, quadrova::SkizzenZahl(nk))) +
           QStringLiteral(" bis ") + qs(quadrova::Zahltext(hi, quadrova::SkizzenZahl(nk)));
}

} // namespace

GrafikFenster::GrafikFenster(const quadrova::Analyseergebnis& r, QWidget* parent)
    : QWidget(parent, Qt::Window), m_r(r) {
    // The controls wrap between their groups on narrow screens.
    auto* knoepfe = new FliessLayout;
    m_grafikK1 = new QPushButton(QStringLiteral("Kurve Skizzieren"));
    knoepfe->addWidget(m_grafikK1);
    m_erweitertKnopf = new QRadioButton(QStringLiteral("Erweitertes Intervall"));
    m_nurKritischKnopf = new QRadioButton(QStringLiteral("Nur kritische Punkte"));
    m_ausschnittKnopf = new QRadioButton(QStringLiteral("Ausschnitt"));
    m_ausschnittKnopf->setToolTip(QStringLiteral("Vergrößert die Stelle, an der besondere Punkte eng beieinander liegen"));
    // Grouping the three radio buttons makes them exclusive, so exactly one view is selected at a
    // time.
    auto* gruppe = new QButtonGroup(this);
    auto* ansichten = new QHBoxLayout;
    for (auto* r : {m_erweitertKnopf, m_nurKritischKnopf, m_ausschnittKnopf}) {
        gruppe->addButton(r);
        ansichten->addWidget(r);
    }
    knoepfe->addItem(ansichten);
    m_erweitertKnopf->setChecked(true);
    m_speichern = new QPushButton(QStringLiteral("Bild speichern…"));
    m_kopieren = new QPushButton(QStringLiteral("Bild kopieren"));
    m_backK = new QPushButton(QStringLiteral("Zurueck zum Berechnungsprogramm"));
    m_quitK = new QPushButton(QStringLiteral("Programm Beenden"));
    // Each pair sits in its own row layout, so the wrapping layout breaks between pairs and never
    // splits one.
    for (const auto& paar : {std::pair{m_speichern, m_kopieren}, std::pair{m_backK, m_quitK}}) {
        auto* zwei = new QHBoxLayout;
        zwei->setSpacing(6);
        zwei->addWidget(paar.first);
        zwei->addWidget(paar.second);
        knoepfe->addItem(zwei);
    }

    auto* schalterZeile = new FliessLayout;
    m_gitter = schalter(QStringLiteral("Gitter"), true, schalterZeile);
    m_koordinaten = schalter(QStringLiteral("Koordinaten"), false, schalterZeile);
    m_klassisch = schalter(QStringLiteral("Beschriftung wie im Bericht"), false, schalterZeile);
    m_ableitungen = schalter(QStringLiteral("f\u2032 und f\u2033"), false, schalterZeile);
    m_extras = schalter(QStringLiteral("Tangenten und Flächen"), true, schalterZeile);

    m_canvas = new SkizzenFlaeche(r);
    auto* fuss = new QHBoxLayout;
    m_ansichtText = new QLabel;
    m_ansichtText->setWordWrap(true);
    m_ablesung = new QLabel;
    m_ablesung->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // Sized for a long sample read-out, so the label keeps its width while the numbers under the
    // mouse change.
    m_ablesung->setMinimumWidth(m_ablesung->fontMetrics().horizontalAdvance(QStringLiteral("(−0000,000 | −000000,000)")));
    fuss->addWidget(m_ansichtText, 1);
    fuss->addWidget(m_ablesung);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(knoepfe);
    spalte->addLayout(schalterZeile);
    spalte->addWidget(m_canvas, 1);
    spalte->addLayout(fuss);
    // Wrapped rows need more height than the layout's minimum, which is taken at the preferred
    // width: the smallest window is measured at its smallest width, with room for a second line
    // of the view's description.
    const int schmalste = spalte->minimumSize().width();
    setMinimumSize(schmalste, spalte->heightForWidth(schmalste) + fontMetrics().lineSpacing());
    // Wide enough for the controls in one row where the screen allows (the program's access point
    // bounds the size to the screen).
    resize(std::max(900, sizeHint().width()), 760);

    connect(m_grafikK1, &QPushButton::clicked, this, &GrafikFenster::KurveZeichnen);
    for (auto* r : {m_erweitertKnopf, m_nurKritischKnopf, m_ausschnittKnopf})
        connect(r, &QRadioButton::clicked, this, &GrafikFenster::KurveZeichnen);
    for (auto* k : {m_gitter, m_koordinaten, m_klassisch, m_ableitungen, m_extras})
        connect(k, &QCheckBox::toggled, this, &GrafikFenster::optionenUebernehmen);
    connect(m_speichern, &QPushButton::clicked, this, &GrafikFenster::BildSpeichern);
    connect(m_kopieren, &QPushButton::clicked, this, &GrafikFenster::BildKopieren);
    // Going back only hides the window; its view and switches stay as they are.
    connect(m_backK, &QPushButton::clicked, this, &QWidget::hide);
    connect(m_quitK, &QPushButton::clicked, this, &GrafikFenster::QuitK_Action);
    // The canvas's read-out text goes straight into the label, and empty text clears it.
    connect(m_canvas, &SkizzenFlaeche::ablesungGeaendert, m_ablesung, &QLabel::setText);
    connect(m_canvas, &SkizzenFlaeche::ansichtGeaendert, this, &GrafikFenster::ansichtBeschreiben);
    // These shortcuts only emit signals: the font zoom is applied from outside through
    // beschriftungSkalieren.
    const std::pair<QKeySequence, void (GrafikFenster::*)()> zoomTasten[] = {
        {QKeySequence::ZoomIn, &GrafikFenster::schriftGroesserGewuenscht},
        {QKeySequence::ZoomOut, &GrafikFenster::schriftKleinerGewuenscht},
        {QKeySequence(QStringLiteral("Ctrl+0")), &GrafikFenster::schriftNormalGewuenscht},
    };
    for (const auto& [taste, signal] : zoomTasten) {
        auto* a = new QAction(this);
        a->setShortcut(taste);
        // The action is added to the window so its shortcut fires while this window is active.
        addAction(a);
        connect(a, &QAction::triggered, this, signal);
    }
    // Runs last, because it reads and sets all the controls and the canvas created above.
    neueAnalyse();
}

bool GrafikFenster::extras() const {
    return m_r.skizze && m_r.skizze->extras;
}

bool GrafikFenster::erweitert() const {
    return m_erweitertKnopf->isChecked();
}

void GrafikFenster::beschriftungSkalieren(double faktor) {
    // Rejects zero, negative, NaN (which fails faktor > 0) and infinite factors.
    if (!(faktor > 0) || !std::isfinite(faktor)) return;
    SketchOptionen o = m_canvas->optionen();
    // Within the zoom's range of 8 to 40 pt (at 96 pixels per inch), whatever the report's basic size.
    constexpr double kPixelProPunkt = 96.0 / 72.0;
    // The factor scales the default size, not the current one, so repeated calls do not compound.
    // The result is kept between 8 pt ≈ 10.67 px and 40 pt ≈ 53.33 px.
    o.schriftPixel = std::clamp(SketchOptionen{}.schriftPixel * faktor, 8 * kPixelProPunkt, 40 * kPixelProPunkt);
    m_canvas->setzeOptionen(o);
}

SketchOptionen GrafikFenster::exportOptionen() const {
    SketchOptionen o = m_canvas->optionen();
    // Saved and copied pictures always use the default label size, whatever the screen zoom is.
    o.schriftPixel = SketchOptionen{}.schriftPixel;
    return o;
}

void GrafikFenster::neueAnalyse() {
    const bool bereit = m_r.skizze.has_value();
    std::string term = bereit ? m_r.skizze->funktion : std::string();
    while (!term.empty() && term.front() == ' ') term.erase(term.begin());
    setWindowTitle(bereit ? QStringLiteral("Kurvenskizze: f(x) = ") + qs(term) : QStringLiteral("Kurvenskizze"));
    // The Ausschnitt button is left out here; KurveZeichnen enables it depending on whether a
    // cluster view exists.
    for (auto* w : std::initializer_list<QWidget*>{m_speichern, m_kopieren, m_erweitertKnopf, m_nurKritischKnopf})
        w->setEnabled(bereit);
    // Tangents and areas belong to the extras: offered once they are switched on.
    m_extras->setVisible(extras());
    m_extras->setEnabled(bereit);
    // The discussion of a textbook term names its points without the report's letters.
    m_klassisch->setEnabled(!bereit || m_r.skizze->buchstaben);
    // Options come after the enabled states above, because optionenUebernehmen reads
    // m_klassisch->isEnabled().
    optionenUebernehmen();
    KurveZeichnen();
}

void GrafikFenster::KurveZeichnen() {
    // Judged on the classic canvas, so the offer does not come and go as the window is resized.
    const auto ausschnitt = m_r.skizze ? quadrova::Ausschnitt(*m_r.skizze, SketchRenderer::kCanvas.width(),
                                                              SketchRenderer::kCanvas.height())
                                       : std::nullopt;
    m_ausschnittKnopf->setEnabled(ausschnitt.has_value());
    // If Ausschnitt was chosen but the new analysis offers none, the choice falls back to the
    // extended view.
    if (m_ausschnittKnopf->isChecked() && !ausschnitt) m_erweitertKnopf->setChecked(true);
    // Without a sketch the default-constructed view is shown and the name stays empty.
    quadrova::SketchView v;
    if (!m_r.skizze) {
        m_ansichtName.clear();
    } else if (m_ausschnittKnopf->isChecked()) {
        v = *ausschnitt;
        m_ansichtName = QStringLiteral("Ausschnitt um die eng beieinander liegenden Punkte");
    } else if (m_nurKritischKnopf->isChecked()) {
        v = quadrova::KritischeAnsicht(*m_r.skizze);
        m_ansichtName = QStringLiteral("Nur kritische Punkte");
    } else {
        v = quadrova::StartAnsicht(*m_r.skizze);
        m_ansichtName = QStringLiteral("Erweitertes Intervall mit allen besonderen Punkten");
    }
    // Passing true makes this the start view, so amStart holds and the description uses
    // m_ansichtName.
    m_canvas->setzeAnsicht(v, true);
}

void GrafikFenster::optionenUebernehmen() {
    SketchOptionen o = m_canvas->optionen();
    o.gitter = m_gitter->isChecked();
    o.koordinaten = m_koordinaten->isChecked();
    // A checked but disabled box counts as off.
    o.klassisch = m_klassisch->isChecked() && m_klassisch->isEnabled();
    o.ableitungen = m_ableitungen->isChecked();
    // Extras are drawn only when the box is checked and the report has tangents and areas.
    o.extras = m_extras->isChecked() && extras();
    m_canvas->setzeOptionen(o);
}

void GrafikFenster::ansichtBeschreiben() {
    if (!m_r.skizze) {
        m_ansichtText->setText(QStringLiteral("Noch keine Kurve: erst Kurve untersuchen."));
        return;
    }
    const quadrova::SketchView& v = m_canvas->ansicht();
    // Any zoom or pan away from the start replaces the view name with the hint on how to return.
    const QString name = m_canvas->amStart() ? m_ansichtName
                                             : QStringLiteral("Eigener Ausschnitt (Pos1 oder Doppelklick: zurück)");
    m_ansichtText->setText(QStringLiteral("Gezeigt: ") + name + QStringLiteral(" – x ") + bereich(v.left, v.right) +
                           QStringLiteral(", y ") + bereich(v.bottom, v.top));
}

void GrafikFenster::BildSpeichern() {
    if (!m_r.skizze) return;
    // Measured when asked: the screen-size picture is the plot as it stands now.
    const auto tabelle = Bildaufloesungen(m_canvas->size(), m_canvas->devicePixelRatioF());
    const BildWahl wahl = BildDialog::waehle(this, BildaufloesungTexte(tabelle));
    if (wahl.pfad.isEmpty()) return;
    // The index is clamped into the table: with three entries, 5 becomes 2 and −1 becomes 0.
    const auto i = static_cast<std::size_t>(std::clamp(wahl.aufloesung, 0, static_cast<int>(tabelle.size()) - 1));
    const QString grund = SkizzeSpeichern(wahl.pfad, m_r, m_canvas->ansicht(), exportOptionen(), tabelle.at(i));
    // A non-empty reason from SkizzeSpeichern means the file was not written.
    if (!grund.isEmpty())
        DialogHook::meldung(this, QStringLiteral("Das Bild konnte nicht gespeichert werden: ") + grund);
}

void GrafikFenster::BildKopieren() {
    if (!m_r.skizze) return;
    // Copying uses the second entry of the same table that saving offers, at the canvas's current
    // size and pixel ratio.
    const auto a = Bildaufloesungen(m_canvas->size(), m_canvas->devicePixelRatioF()).at(1);
    QGuiApplication::clipboard()->setImage(
        SkizzeBild(m_r, m_canvas->ansicht(), exportOptionen(), a.breite, a.hoehe, a.dpi));
}

void GrafikFenster::QuitK_Action() {
    const QString text = QStringLiteral("Beim Beenden gehen alle Daten verloren.") + QChar(12) +
                         QStringLiteral(" Wirklich Beenden?");
    // "Beendenl" is the button's caption as the program has always had it.
    if (DialogHook::frage(this, text, QStringLiteral("Ja, Programm Beendenl"), QStringLiteral("Im Programm bleiben")))
        emit beendenGewuenscht();
}
