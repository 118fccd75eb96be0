#include "standard_task/standard_task.h"

#include "core/number_reading.h"
#include "core/number_text.h"

#include <cmath>
#include <limits>
#include <utility>

namespace quadrova {

void MatrixKop(const Matrix4& quelle, Matrix4& ziel) {
    for (std::size_t i = 0; i < 4; ++i)
        for (std::size_t j = 0; j < 4; ++j) ziel[i][j] = quelle[i][j];
}

int vorz(int i, int j, int k, int l) {
    const std::array<int, 6> faktoren{l - i, l - j, l - k, k - j, k - i, j - i};
    int s = 1;
    for (int f : faktoren) s *= (f > 0) - (f < 0);
    return s;
}

mpq_class det(const Matrix4& m) {
    mpq_class summe = 0;
    mpq_class produkt;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            for (int k = 0; k < 4; ++k)
                for (int l = 0; l < 4; ++l) {
                    const int s = vorz(i, j, k, l);
                    if (s == 0) continue;
                    produkt = m[0][static_cast<std::size_t>(i)] * m[1][static_cast<std::size_t>(j)];
                    produkt *= m[2][static_cast<std::size_t>(k)];
                    produkt *= m[3][static_cast<std::size_t>(l)];
                    if (s > 0)
                        summe += produkt;
                    else
                        summe -= produkt;
                }
    return summe;
}

Feldwert FeldwertLesen(std::string_view name, std::string_view text) {
    Feldwert f;
    const Feldzahl z = FeldLesen(text);
    if (!z) {
        f.meldung = Ablehnungssatz("Der Wert von " + std::string(name), text, z.grund);
        return f;
    }
    f.wert = AlsBruch(*z.zahl);
    // The old limits of the fields stay: they keep the determinant's terms of moderate size.
    if (f.wert < -2147483648L || f.wert > 2147483647L) f.meldung = BereichsMeldung;
    return f;
}

Matrix4 SystemMatrix(const mpq_class& xP, const mpq_class& xA, const mpq_class& xB, const mpq_class& xE) {
    Matrix4 m;
    const std::array<const mpq_class*, 3> punkte{&xP, &xA, &xB};
    for (std::size_t r = 0; r < 3; ++r) {
        const mpq_class& x = *punkte[r];
        m[r] = {x * x * x, x * x, x, 1};
    }
    m[3] = {3 * xE * xE, 2 * xE, 1, 0};
    return m;
}

namespace {

// The nearest double below or at q in magnitude; beyond the doubles an infinity (mpq_get_d leaves
// that open). Decimals with many places can make a coefficient huge.
double alsDouble(const mpq_class& q) {
    static const mpq_class kGroesste(std::numeric_limits<double>::max());
    if (abs(q) > kGroesste) return sgn(q) < 0 ? -std::numeric_limits<double>::infinity()
                                              : std::numeric_limits<double>::infinity();
    return q.get_d();
}

} // namespace

Aufg1Ergebnis BerAufg1(const Aufg1Eingabe& eingabe) {
    Aufg1Ergebnis ergebnis;
    // Read in the order of the fields on the screen, so that the first refused one is named.
    const std::array<std::pair<std::string_view, const std::string*>, 5> felder{{
        {"x_A", &eingabe.xA}, {"x_B", &eingabe.xB}, {"x_P", &eingabe.xP}, {"y_P", &eingabe.yP}, {"x_E", &eingabe.xE}}};
    std::array<mpq_class, 5> w;
    for (std::size_t i = 0; i < felder.size(); ++i) {
        Feldwert f = FeldwertLesen(felder[i].first, *felder[i].second);
        if (!f.meldung.empty()) {
            ergebnis.meldung = std::move(f.meldung);
            return ergebnis;
        }
        w[i] = f.wert;
    }
    const auto& [xA, xB, xP, yP, xE] = w;

    const Matrix4 m = SystemMatrix(xP, xA, xB, xE);
    const mpq_class d = det(m);
    if (d == 0) {
        ergebnis.meldung = SingulaerMeldung;
        return ergebnis;
    }
    // Cramer's rule: coefficient k is det(M with column k replaced by the right-hand side) / det(M),
    // exactly; only the quotient becomes a double.
    const std::array<mpq_class, 4> rechts{yP, 0, 0, 0};
    for (std::size_t k = 0; k < 4; ++k) {
        Matrix4 kopie;
        MatrixKop(m, kopie);
        for (std::size_t r = 0; r < 4; ++r) kopie[r][k] = rechts[r];
        ergebnis.exakt[k] = det(kopie) / d;
        ergebnis.koeff[k] = alsDouble(ergebnis.exakt[k]);
    }
    const auto& [a, b, c, dd] = ergebnis.koeff;
    ergebnis.text =
        "a = " + Str(a) + ",     b = " + Str(b) + ",     c = " + Str(c) + ",     d = " + Str(dd) + " .";
    return ergebnis;
}

} // namespace quadrova
