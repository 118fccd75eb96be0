/*
 * Builds the row for a family of functions, with the parameter's domain and one condition, plus
 * the example buttons S1 to S3. The constructor calls termGeaendert with an empty term, so the row
 * starts hidden, and each edit of the main input calls it again. The example buttons are parented
 * to the widget's parent, so hiding the row leaves them visible. A click fills the domain, clears
 * the condition and emits the term for the main window to analyse. bereich and bedingungen hand
 * trimmed UTF-8 text to the family analysis.
 */
#include "app/family_fields.h"

#include "family/family_analysis.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// One example: the term, the domain written into the domain field (empty for none), and the
// tooltip text.
struct Schar {
    const char* term;
    const char* bereich;
    const char* tag;
};

// Typical families of the textbook: a parameter in one coefficient with a domain, in two
// coefficients with a case distinction, and a factored family.
constexpr std::array<Schar, ScharFelder::kBeispiele> kScharen{{
    {"x^3 - t x^2", "t > 0", "f_t(x) = x³ − t·x² für t > 0"},
    {"x^4 - 2k x^2", "", "f_k(x) = x⁴ − 2k·x²"},
    {"(x - t)^2 (x + 1)", "", "f_t(x) = (x − t)²(x + 1)"},
}};

// Trimmed, so a line of only spaces counts as empty.
std::string utf8(const QString& s) {
    return s.trimmed().toUtf8().toStdString();
}

} // namespace

// i runs from 1 to kBeispiele; any other value makes at() throw std::out_of_range.
QString ScharFelder::beispielTerm(int i) {
    return QString::fromUtf8(kScharen.at(static_cast<std::size_t>(i - 1)).term);
}

QString ScharFelder::beispielBereich(int i) {
    return QString::fromUtf8(kScharen.at(static_cast<std::size_t>(i - 1)).bereich);
}

ScharFelder::ScharFelder(QWidget* parent) : QWidget(parent) {
    m_bereichT = new QLabel(this);
    m_bereichF = new QLineEdit(this);
    m_bereichF->setPlaceholderText(QStringLiteral("alle Werte, z. B. t > 0"));
    m_bereichT->setBuddy(m_bereichF);
    m_bedingungT = new QLabel(QStringLiteral("Bedingung:"), this);
    m_bedingungF = new QLineEdit(this);
    m_bedingungF->setPlaceholderText(QStringLiteral("z. B. P(3|0) oder f'(1) = 0"));
    m_bedingungF->setAccessibleName(QStringLiteral("Bedingung an den Parameter"));
    m_bedingungT->setBuddy(m_bedingungF);
    auto* zeile = new QHBoxLayout(this);
    zeile->setContentsMargins(0, 0, 0, 0);
    zeile->addWidget(m_bereichT);
    zeile->addWidget(m_bereichF, 1);
    zeile->addSpacing(8);
    zeile->addWidget(m_bedingungT);
    zeile->addWidget(m_bedingungF, 1);
    // The example buttons belong to the window's row of examples; this widget only owns them.
    for (int i = 1; i <= kBeispiele; ++i) {
        auto* b = new QPushButton(QStringLiteral("S%1").arg(i), parent);
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        b->setToolTip(QStringLiteral("Beispiel für eine Funktionenschar:\n") +
                      QString::fromUtf8(kScharen.at(static_cast<std::size_t>(i - 1)).tag));
        m_beispiele.at(static_cast<std::size_t>(i - 1)) = b;
        // i is captured by value, so each button keeps its own example, e.g. S2 writes "x^4 - 2k
        // x^2" with an empty domain; the old condition is cleared so it cannot apply to the new
        // family.
        connect(b, &QPushButton::clicked, this, [this, i] {
            m_bereichF->setText(beispielBereich(i));
            m_bedingungF->clear();
            emit beispielGewaehlt(beispielTerm(i));
        });
    }
    termGeaendert(QString());
}

void ScharFelder::termGeaendert(const QString& term) {
    // A result of 0 means no parameter; any other letter goes into the labels, e.g. 't' gives
    // "Bereich von t:".
    const char p = quadrova::schar::Parameterbuchstabe(term.toUtf8().toStdString());
    setVisible(p != 0);
    if (p == 0) return;
    const QString buchstabe(QChar::fromLatin1(p));
    m_bereichT->setText(QStringLiteral("Bereich von %1:").arg(buchstabe));
    m_bereichF->setAccessibleName(QStringLiteral("Bereich des Parameters %1").arg(buchstabe));
}

std::string ScharFelder::bereich() const {
    return utf8(m_bereichF->text());
}

std::vector<std::string> ScharFelder::bedingungen() const {
    const std::string b = utf8(m_bedingungF->text());
    // An empty line yields no condition rather than an empty string; the single line gives at most
    // one.
    if (b.empty()) return {};
    return {b};
}
