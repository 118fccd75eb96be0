/*
 * Builds the Steckbrief window, where a degree spin box and a condition text go to sb::Loesen. Its
 * result text or error lines fill a read-only solution area. loesen first resets the hint and the
 * stored handover and refuses an unfinished degree text. Afterwards it enables the handover button
 * only when the new result allows it, and uebergeben then emits the stored term for the curve
 * analysis. Copying and saving act on whatever the solution area currently shows, error lines
 * included.
 */
#include "steckbrief/steckbrief_window.h"

#include "widgets/text_file.h"
#include "core/number_reading.h"

#include <QClipboard>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTextCursor>
#include <QTextDocument>
#include <QVBoxLayout>

namespace sb = quadrova::steckbrief;

namespace {

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// A monospaced font squeezes "⇒" into one narrow cell, where it shrinks to a fraction of the
// letters beside it: the arrows take the window's ordinary font at the same size.
void pfeileInTextgroesse(QPlainTextEdit& feld) {
    const QString pfeil(QChar(0x21D2));
    QTextCharFormat format;
    // Only the family is set, so the arrows keep the size of the surrounding text. parentWidget()
    // is the window here, since the solution area is created with it as parent.
    format.setFontFamilies(QStringList{feld.parentWidget()->font().family()});
    QTextDocument* dokument = feld.document();
    // Each search starts after the previous match, and merging changes the family while keeping
    // the rest of the format.
    for (QTextCursor c = dokument->find(pfeil); !c.isNull(); c = dokument->find(pfeil, c)) c.mergeCharFormat(format);
}

} // namespace

SteckbriefFenster::SteckbriefFenster(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Steckbrief"));
    resize(760, 720);

    m_grad = new QSpinBox(this);
    // The allowed degrees come from the Steckbrief constants, and the field starts at 3.
    m_grad->setRange(sb::kMinGrad, sb::kMaxGrad);
    m_grad->setValue(3);
    m_bedingungen = new QPlainTextEdit(this);
    m_bedingungen->setPlaceholderText(QStringLiteral("N(0)\nH(2|4)\nW(1)"));
    // Tab moves the focus on instead of typing a tab into the conditions.
    m_bedingungen->setTabChangesFocus(true);
    m_loesen = new QPushButton(QStringLiteral("Lösen"), this);
    m_loesung = new QPlainTextEdit(this);
    m_loesung->setReadOnly(true);
    m_loesung->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_kopieren = new QPushButton(QStringLiteral("Ins Klemmbrett"), this);
    m_speichern = new QPushButton(QStringLiteral("Speichern"), this);
    m_uebergabeKnopf = new QPushButton(QStringLiteral("Kurvenuntersuchung"), this);
    // Stays disabled until a solve produces a handover that is possible.
    m_uebergabeKnopf->setEnabled(false);
    m_hinweis = new QLabel(this);
    m_hinweis->setWordWrap(true);

    auto* gradZeile = new QHBoxLayout;
    gradZeile->addWidget(new QLabel(QStringLiteral("Grad der Funktion:"), this));
    gradZeile->addWidget(m_grad);
    gradZeile->addStretch();
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_kopieren);
    knoepfe->addWidget(m_speichern);
    knoepfe->addStretch();
    knoepfe->addWidget(m_uebergabeKnopf);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(gradZeile);
    spalte->addWidget(new QLabel(QStringLiteral("Bedingungen (eine je Zeile), zum Beispiel N(0), H(2|4), W(1), "
                                                "f'(1) = 0, Tangente in 1: y = 2x − 1, achsensymmetrisch:"),
                                 this));
    spalte->addWidget(m_bedingungen, 1);
    spalte->addWidget(m_loesen, 0, Qt::AlignLeft);
    // The solution area gets three times the extra height the conditions get.
    spalte->addWidget(m_loesung, 3);
    spalte->addLayout(knoepfe);
    spalte->addWidget(m_hinweis);

    connect(m_loesen, &QPushButton::clicked, this, &SteckbriefFenster::loesen);
    connect(m_kopieren, &QPushButton::clicked, this, &SteckbriefFenster::kopieren);
    connect(m_speichern, &QPushButton::clicked, this, &SteckbriefFenster::speichern);
    connect(m_uebergabeKnopf, &QPushButton::clicked, this, &SteckbriefFenster::uebergeben);
}

// The sentence that refuses the degree field's text, empty when it is the degree the spin box
// holds. While its text is unfinished (emptied, or a digit outside the range) the spin box keeps
// its last value, which must not be solved for in silence.
QString SteckbriefFenster::gradAblehnung() const {
    // cleanText drops the spin box's prefix, suffix and surrounding spaces.
    const std::string text = m_grad->cleanText().toStdString();
    const quadrova::Feldzahl z = quadrova::FeldLesen(text, {.ganz = true});
    // A text that cannot be read at all is refused with the sentence built from the reading's
    // reason.
    if (!z) return qs(quadrova::Ablehnungssatz("Der Grad der Funktion", text, z.grund));
    // If the text reads 3 and the box holds 3, nothing is refused. A readable number the box did
    // not take differs from its held value and gets the range sentence.
    if (quadrova::AlsBruch(*z.zahl) == m_grad->value()) return {};
    return qs("Der Grad der Funktion muss zwischen " + std::to_string(sb::kMinGrad) + " und " +
              std::to_string(sb::kMaxGrad) + " liegen: »" + text + "«");
}

void SteckbriefFenster::loesen() {
    m_hinweis->clear();
    // The handover is reset before the early return, so a refused run can never hand over the
    // previous result.
    m_uebergabe = {};
    if (const QString ablehnung = gradAblehnung(); !ablehnung.isEmpty()) {
        m_loesung->setPlainText(ablehnung + QChar('\n'));
        m_uebergabeKnopf->setEnabled(false);
        m_uebergabeKnopf->setToolTip({});
        return;
    }
    // Solves with the spin box's value, which the check above has just matched to its text.
    const sb::Lauf lauf = sb::Loesen(m_grad->value(), m_bedingungen->toPlainText().toStdString());
    if (!lauf.ergebnis) {
        QString text;
        // Each error takes its own line in the solution area.
        for (const auto& f : lauf.fehler) text += qs(f) + QChar('\n');
        m_loesung->setPlainText(text);
    } else {
        m_loesung->setPlainText(qs(lauf.ergebnis->text));
        // Runs after setPlainText, because replacing the text drops earlier formatting.
        pfeileInTextgroesse(*m_loesung);
        m_uebergabe = lauf.ergebnis->uebergabe;
    }
    // After a failed run m_uebergabe is still the value reset above.
    m_uebergabeKnopf->setEnabled(m_uebergabe.moeglich);
    // The tooltip carries the handover's reason, empty or not.
    m_uebergabeKnopf->setToolTip(qs(m_uebergabe.grund));
}

void SteckbriefFenster::kopieren() {
    QGuiApplication::clipboard()->setText(m_loesung->toPlainText());
}

void SteckbriefFenster::speichern() {
    const QString text = m_loesung->toPlainText();
    // An empty solution area saves nothing.
    if (!text.isEmpty()) textSpeichern(this, text, QStringLiteral("Steckbrief"));
}

void SteckbriefFenster::uebergeben() {
    if (!m_uebergabe.moeglich) return;
    // The hint is shown before the term is emitted for the curve analysis.
    m_hinweis->setText(qs(m_uebergabe.hinweis));
    emit kurvenuntersuchung(qs(m_uebergabe.term));
}
