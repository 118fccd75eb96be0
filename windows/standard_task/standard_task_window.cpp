/*
 * Builds the window for Standardaufgabe 1: five line edits prefilled from kFelder, a result area
 * and two buttons. Evaluating reads the five texts in the order x_A, x_B, x_P, y_P, x_E and passes
 * them as strings to quadrova::BerAufg1. A message is shown in a dialog and leaves the previous
 * result in place; otherwise the result text fills the result area. Closing only hides the window,
 * so the entries stay for the next opening.
 */
#include "standard_task/standard_task_window.h"

#include "widgets/dialog_hook.h"
#include "widgets/white_background.h"
#include "standard_task/standard_task.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The five input fields with their start values (they describe (x - 1)(x - 2)^2) and labels.
struct Eingabefeld {
    const char* start;
    const char* beschriftung;
};
// The position of each entry fixes its grid column and its index in m_felder, which the accessors
// rely on: xATF reads index 0 and xETF index 4.
constexpr std::array<Eingabefeld, 5> kFelder{{
    {"1", "x_A"},
    {"2", "x_B"},
    {"0", "x_P"},
    {"-4", "y_P"},
    {"2", "x_E"},
}};

} // namespace

AufgF::AufgF(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Standardaufgabe 1"));
    weisserHintergrund(*this);

    auto* aufgabe =
        new QLabel(QStringLiteral("Eine Parabel höchstens dritter Ordnung verläuft durch den Punkt P, "
                                  "schneidet die x-Achse in den Punkten A und B, und hat bei E ein "
                                  "Extremum. Gegeben sind:  xA, xB, xP, yP und xE."),
                   this);
    aufgabe->setWordWrap(true);
    aufgabe->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    auto* felder = new QGridLayout;
    felder->setHorizontalSpacing(24);
    for (std::size_t i = 0; i < kFelder.size(); ++i) {
        const auto& f = kFelder[i];
        const int spalte = static_cast<int>(i);
        // Each field sits in row 0 above its label in row 1 of the same column.
        m_felder[i] = new QLineEdit(QString::fromUtf8(f.start), this);
        felder->addWidget(m_felder[i], 0, spalte);
        felder->addWidget(new QLabel(QString::fromUtf8(f.beschriftung), this), 1, spalte);
    }

    auto* linie = new QFrame(this);
    linie->setFrameShape(QFrame::HLine);

    auto* ergebnisText = new QLabel(
        QStringLiteral("Die Koeffizienten der Funktionsgleichung f(x) = ax^3+bx^2+cx+d haben die Werte\n"),
        this);
    ergebnisText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    ergebnisText->setWordWrap(true);

    m_ergebnisF = new QPlainTextEdit(this);
    // At least three lines tall, whatever the font.
    m_ergebnisF->setMinimumHeight(3 * m_ergebnisF->fontMetrics().lineSpacing());
    // The style's sunken frame loses its top, right and bottom lines at fractional scalings such
    // as 150 % (the text area is drawn over them); a plain border is drawn whole at every scaling.
    m_ergebnisF->setStyleSheet(QStringLiteral("QPlainTextEdit { border: 1px solid palette(mid); }"));

    m_pushButton1 = new QPushButton(QStringLiteral("Eingabeparameter auswerten"), this);
    // The evaluate button is the default button, drawn as such.
    m_pushButton1->setDefault(true);
    m_paramAuswB = new QPushButton(QStringLiteral("Fenster schließen"), this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_pushButton1);
    knoepfe->addWidget(m_paramAuswB);

    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(28, 24, 28, 20);
    spalte->addWidget(aufgabe);
    spalte->addLayout(felder);
    spalte->addWidget(linie);
    spalte->addWidget(ergebnisText);
    spalte->addWidget(m_ergebnisF, 1);
    spalte->addLayout(knoepfe);
    // 600×356 at least, enlarged when the minimum size hint needs more room.
    resize(QSize(600, 356).expandedTo(minimumSizeHint()));

    connect(m_pushButton1, &QPushButton::clicked, this, &AufgF::PushButton1_Action);
    connect(m_paramAuswB, &QPushButton::clicked, this, &AufgF::ParamAuswB_Action);
}

void AufgF::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Both the main and keypad Return keys go through click(), so the same slot runs as for a
        // mouse click.
        m_pushButton1->click();
        return;
    case Qt::Key_Escape:
        // Escape hides the window through the close button.
        m_paramAuswB->click();
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void AufgF::ParamAuswB_Action() {
    hide();
}

void AufgF::PushButton1_Action() {
    BerAufg1();
}

void AufgF::BerAufg1() {
    // Field texts go to the calculation as standard strings, unparsed here; BerAufg1 does the
    // reading.
    const auto text = [](const QLineEdit* f) { return f->text().toStdString(); };
    const auto ergebnis =
        quadrova::BerAufg1({text(xATF()), text(xBTF()), text(xPTF()), text(yPTF()), text(xETF())});
    // A non-empty message means the input was refused; the result area keeps its previous text.
    if (!ergebnis.meldung.empty()) {
        DialogHook::meldung(this, QString::fromStdString(ergebnis.meldung));
        return;
    }
    m_ergebnisF->setPlainText(QString::fromStdString(ergebnis.text));
}
