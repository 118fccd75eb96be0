#include "equation_solver/equation_solver_window.h"

#include "core/school_equation.h"
#include "widgets/dialog_hook.h"
#include "widgets/field_selection.h"
#include "widgets/flow_layout.h"
#include "widgets/white_background.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

QPushButton* Knopf(QWidget* eltern, const QString& text) {
    auto* k = new QPushButton(text, eltern);
    k->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return k;
}

// A coefficient field wide enough for a few digits, measured in the font.
QLineEdit* Feld(QWidget* eltern) {
    auto* f = new QLineEdit(eltern);
    f->setFixedWidth(f->fontMetrics().horizontalAdvance(QStringLiteral("-000")) + 10);
    return f;
}

} // namespace

GleichungsF::GleichungsF(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Gleichungs-Löser"));
    weisserHintergrund(*this);

    auto* titel = new QLabel(QStringLiteral("Lösung der Gleichung "), this);
    m_quitB1 = Knopf(this, QStringLiteral("Neue Gleichung"));
    m_berechneB1 = Knopf(this, QStringLiteral("Gleichung Einlesen"));
    m_einleseB = Knopf(this, QStringLiteral("Lösungen Berechnen"));
    m_einleseB->setEnabled(false);

    // The fields read as the equation a_0 + a_1 x + ... + a_10 x^10 = 0; on a narrow screen the
    // equation wraps between its terms.
    auto* gleichung = new FliessLayout;
    gleichung->setSpacing(2);
    for (std::size_t p = 0; p < m_xF.size(); ++p) {
        m_xF[p] = Feld(this);
        QString rest;
        if (p == 0) rest = QStringLiteral("+");
        else if (p == 1) rest = QStringLiteral("x + ");
        else if (p < m_xF.size() - 1) rest = QStringLiteral("x^%1 + ").arg(p);
        else rest = QStringLiteral("x^%1 = 0").arg(p);
        auto* glied = new QHBoxLayout;
        glied->setSpacing(3);
        glied->addWidget(m_xF[p]);
        glied->addWidget(new QLabel(rest, this));
        gleichung->addItem(glied);
    }

    // Above the fields: an equation as in the textbook; Return takes it into the fields.
    m_termF = new QLineEdit(this);
    m_termF->setPlaceholderText(QStringLiteral("z. B. 1/3x^3 = x"));
    auto* termZeile = new QHBoxLayout;
    termZeile->addWidget(new QLabel(QStringLiteral("oder als Gleichung: "), this));
    termZeile->addWidget(m_termF, 1);

    m_ausgabeF = new QPlainTextEdit(this);
    m_ausgabeF->setReadOnly(true);
    m_ausgabeF->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    m_ausgabeF->setMinimumHeight(80);
    QPalette gelb = m_ausgabeF->palette();
    gelb.setColor(QPalette::Base, QColor(255, 255, 204));
    m_ausgabeF->setPalette(gelb);

    m_quitB = Knopf(this, QStringLiteral("Fenster schließen"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(titel);
    oben->addWidget(m_quitB1);
    oben->addStretch(1);
    oben->addWidget(m_berechneB1);
    oben->addWidget(m_einleseB);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(m_quitB);
    auto* spalte = new QVBoxLayout(this);
    spalte->setContentsMargins(20, 20, 20, 12);
    spalte->setSpacing(14);
    spalte->addLayout(oben);
    spalte->addLayout(termZeile);
    spalte->addLayout(gleichung);
    spalte->addWidget(m_ausgabeF, 1);
    spalte->addLayout(unten);
    resize(QSize(1044, 362).expandedTo(minimumSizeHint()));

    for (auto* f : m_xF) connect(f, &QLineEdit::textChanged, this, &GleichungsF::xF_TextChange);
    connect(m_einleseB, &QPushButton::clicked, this, &GleichungsF::EinleseB_Action);
    connect(m_berechneB1, &QPushButton::clicked, this, &GleichungsF::BerechneB1_Action);
    connect(m_quitB, &QPushButton::clicked, this, &GleichungsF::QuitB_Action);
    connect(m_quitB1, &QPushButton::clicked, this, &GleichungsF::QuitB1_Action);
    connect(m_termF, &QLineEdit::returnPressed, this, &GleichungsF::TermF_Return);
}

// The equation cleared of denominators fills the fields (whole numbers, lowest power first), and
// is read as "Gleichung Einlesen" reads it; a refusal names the place and selects it.
void GleichungsF::TermF_Return() {
    const quadrova::SchulTermLesung l = quadrova::SchulGleichungLesen(m_termF->text().toStdString());
    if (!l.polynom) {
        DialogHook::meldung(this, qs(l.fehler->meldung()));
        m_termF->setFocus();
        TeilMarkieren(*m_termF, l.fehler->stelle, l.fehler->laenge);
        return;
    }
    const std::vector<std::string> koeffizienten = quadrova::GanzzahligeKoeffizienten(*l.polynom);
    for (std::size_t i = 0; i < m_xF.size(); ++i)
        m_xF[i]->setText(i < koeffizienten.size() ? qs(koeffizienten[i]) : QString());
    BerechneB1_Action();
}

// A changed equation has to be read again before it can be solved.
void GleichungsF::xF_TextChange() {
    m_einleseB->setEnabled(false);
}

void GleichungsF::EinleseB_Action() {
    m_loeser.Ableiten();
    m_loeser.NullstellenBerechnen();
    const QString gleichung = GleichungAusgeben();
    // The engine's answer repeats the equation; it is taken whole once the equation printed.
    if (!gleichung.isNull()) m_ausgabeF->setPlainText(qs(m_loeser.Antwort()));
}

void GleichungsF::BerechneB1_Action() {
    Init();
    if (!GleichungEinlesen()) return;
    const QString gleichung = GleichungAusgeben();
    if (gleichung.isNull()) return;
    m_ausgabeF->setPlainText(qs(m_loeser.leer[1]) + QStringLiteral("Eingegebene Gleichung:   ") + gleichung);
}

void GleichungsF::QuitB_Action() {
    hide();
}

void GleichungsF::QuitB1_Action() {
    const bool loeschen = DialogHook::frage(this, QStringLiteral(" Wirklich alle Koeffizienten löschen ? "),
                                            QStringLiteral("Alte Koeffizienten Löschen l"),
                                            QStringLiteral("Koeffizienten Behalten"));
    if (!loeschen) return;
    for (auto* f : m_xF) f->clear();
    m_termF->clear();
}

void GleichungsF::Init() {
    m_einleseB->setEnabled(false);
    m_loeser.Init();
}

bool GleichungsF::GleichungEinlesen() {
    quadrova::KoeffTexte texte;
    Einlesen(texte);
    // The fields keep what was typed: "1,5" stays "1,5".
    const quadrova::Lesung lesung = m_loeser.GleichungEinlesen(texte);
    if (lesung == quadrova::Lesung::Ok) {
        m_einleseB->setEnabled(true);
        return true;
    }
    m_einleseB->setEnabled(false);
    DialogHook::meldung(this, qs(m_loeser.Meldung(lesung)));
    return false;
}

void GleichungsF::Einlesen(quadrova::KoeffTexte& texte) const {
    for (std::size_t i = 0; i < texte.size(); ++i) texte[i] = m_xF[i]->text().toStdString();
}

// The equation as text; a null string (after the message) when it has no non-zero coefficient.
QString GleichungsF::GleichungAusgeben() {
    const auto text = m_loeser.GleichungAusgeben();
    if (text) return qs(*text);
    DialogHook::meldung(this, QStringLiteral("Schwerer Fehler"));
    return {};
}
