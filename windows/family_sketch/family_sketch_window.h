#pragma once
// The window "Skizze der Funktionenschar": the members for simple values of the parameter with the
// legend and the loci dashed, and a slider for the parameter that redraws one highlighted member
// with its labelled points (the family's formulas at that value).

#include "family/family_result.h"
#include "family/family_sketch.h"

#include <QWidget>

#include <optional>
#include <vector>

class QLabel;
class QSlider;

class ScharSkizzenFenster : public QWidget {
    Q_OBJECT
public:
    explicit ScharSkizzenFenster(QWidget* parent = nullptr);

    // Shows the family e; the slider starts at the first member.
    void zeigen(const quadrova::schar::Scharergebnis& e);

    QSlider* Regler() const { return m_regler; }
    QLabel* WertT() const { return m_wertT; }
    QWidget* Flaeche() const { return m_flaeche; }
    // What is drawn now: the members and the highlighted one (its index in the drawn members).
    const quadrova::schar::Scharskizze& skizze() const { return m_skizze; }
    std::optional<std::size_t> hervorgehoben() const { return m_hervor; }

private:
    void reglerBewegt(int stufe);

    std::optional<quadrova::schar::Scharergebnis> m_ergebnis;
    quadrova::schar::Scharskizze m_grund;  // the members of the legend
    quadrova::schar::Scharskizze m_skizze; // with the slider's member
    std::optional<std::size_t> m_hervor;
    std::vector<mpq_class> m_werte; // the slider's values of t
    QSlider* m_regler = nullptr;
    QLabel* m_wertT = nullptr;
    QWidget* m_flaeche = nullptr;
};
