#include "family_sketch/family_sketch_window.h"

#include "sketch/family_sketch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>

namespace {

using quadrova::schar::Scharskizze;

class SkizzenFlaeche : public QWidget {
public:
    SkizzenFlaeche(const Scharskizze& s, const std::optional<std::size_t>& h, QWidget* parent)
        : QWidget(parent), m_s(s), m_h(h) {
        setMinimumSize(360, 320);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter g(this);
        ScharskizzeZeichnen(g, QRectF(rect()), m_s, m_h, 13, SketchFarben::ausPalette(palette()));
    }

private:
    const Scharskizze& m_s;
    const std::optional<std::size_t>& m_h;
};

QString Zahl(const mpq_class& q) {
    QString s = QString::fromStdString(q.get_str());
    if (s.startsWith(QLatin1Char('-'))) s.replace(0, 1, QStringLiteral("\u2212"));
    return s;
}

} // namespace

ScharSkizzenFenster::ScharSkizzenFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Skizze der Funktionenschar"));
    m_flaeche = new SkizzenFlaeche(m_skizze, m_hervor, this);
    m_regler = new QSlider(Qt::Horizontal, this);
    m_regler->setAccessibleName(QStringLiteral("Wert des Parameters"));
    m_wertT = new QLabel(this);
    // room for the widest value, so that the slider does not jump while it moves
    m_wertT->setMinimumWidth(m_wertT->fontMetrics().horizontalAdvance(QStringLiteral("t = \u221219/4")));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_wertT);
    zeile->addWidget(m_regler, 1);
    auto* spalte = new QVBoxLayout(this);
    spalte->addWidget(m_flaeche, 1);
    spalte->addLayout(zeile);
    connect(m_regler, &QSlider::valueChanged, this, &ScharSkizzenFenster::reglerBewegt);
    resize(760, 720);
}

void ScharSkizzenFenster::zeigen(const quadrova::schar::Scharergebnis& e) {
    m_ergebnis = e;
    m_grund = quadrova::schar::SkizzeBerechnen(*m_ergebnis);
    // The slider runs over the values −5 … 5 in steps of a quarter that the domain holds and at
    // which the member is defined; the members of the legend are among them.
    m_werte.clear();
    for (int k = -20; k <= 20; ++k) {
        mpq_class t(k, 4);
        t.canonicalize();
        if (m_ergebnis->bereich.Enthaelt(t) && quadrova::schar::GliedBei(*m_ergebnis, t)) m_werte.push_back(t);
    }
    const QSignalBlocker still(m_regler);
    m_regler->setRange(0, std::max<int>(0, static_cast<int>(m_werte.size()) - 1));
    int start = 0;
    if (!m_grund.glieder.empty()) {
        const auto it = std::find(m_werte.begin(), m_werte.end(), m_grund.glieder.front().t);
        if (it != m_werte.end()) start = static_cast<int>(it - m_werte.begin());
    }
    m_regler->setValue(start);
    reglerBewegt(start);
}

void ScharSkizzenFenster::reglerBewegt(int stufe) {
    m_skizze = m_grund;
    m_hervor.reset();
    if (!m_ergebnis || stufe < 0 || static_cast<std::size_t>(stufe) >= m_werte.size()) {
        m_wertT->clear();
        m_flaeche->update();
        return;
    }
    const mpq_class& t = m_werte[static_cast<std::size_t>(stufe)];
    m_wertT->setText(QString(QChar::fromLatin1(m_skizze.parameter)) + QStringLiteral(" = ") + Zahl(t));
    auto& g = m_skizze.glieder;
    auto it = std::find_if(g.begin(), g.end(), [&](const auto& x) { return x.t == t; });
    // A value between the legend's members is drawn after them: they keep their colours and
    // their lines in the legend while the slider moves.
    if (it == g.end()) {
        if (auto neu = quadrova::schar::GliedBei(*m_ergebnis, t)) {
            g.push_back(std::move(*neu));
            it = std::prev(g.end());
        }
    }
    if (it != g.end()) m_hervor = static_cast<std::size_t>(it - g.begin());
    m_flaeche->update();
}
