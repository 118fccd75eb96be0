// The probe: the equations of a point condition are necessary, not sufficient. Whether the found f
// really has the named kind of point at x is decided by the first derivative of order 2 or more
// (3 or more for the inflection) that does not vanish there: with f'(x) = 0, an even order k with
// f^(k)(x) < 0 gives a maximum, > 0 a minimum, an odd order a saddle point; f'' changes its sign at
// x exactly when the first non-vanishing derivative from the third on has odd order.
#include "steckbrief/steckbrief.h"

#include <optional>

namespace quadrova::steckbrief {

namespace {

enum class Punktart { Hochpunkt, Tiefpunkt, Sattelpunkt, Keiner };

std::string_view Name(Punktart p) {
    switch (p) {
    case Punktart::Hochpunkt:
        return "Hochpunkt";
    case Punktart::Tiefpunkt:
        return "Tiefpunkt";
    case Punktart::Sattelpunkt:
        return "Sattelpunkt";
    case Punktart::Keiner:
        break;
    }
    return "";
}

struct Befund {
    int ordnung = 0;   // of the first non-vanishing derivative; 0 when all vanish
    std::string beleg; // "f''(2) = 0, f'''(2) = 6 ≠ 0"
};

// Derivatives from order `ab` up to the first non-vanishing one.
Befund Untersuchen(const std::vector<mpq_class>& koeff, const mpq_class& x, int ab) {
    Befund b;
    const int grad = static_cast<int>(koeff.size()) - 1;
    const std::string stelle = "(" + Zahl(x) + ")";
    for (int k = ab; k <= grad; ++k) {
        const mpq_class d = AbleitungsWert(koeff, k, x);
        if (!b.beleg.empty()) b.beleg += ", ";
        b.beleg += Ableitung(k) + stelle + " = " + Zahl(d);
        if (sgn(d) == 0) continue;
        b.ordnung = k;
        b.beleg += k % 2 == 1 ? " \u2260 0" : sgn(d) < 0 ? " < 0" : " > 0";
        return b;
    }
    return {};
}

// The kind of a point with horizontal tangent.
Punktart Einordnen(const Befund& b, const std::vector<mpq_class>& koeff, const mpq_class& x) {
    if (b.ordnung == 0) return Punktart::Keiner;
    if (b.ordnung % 2 == 1) return Punktart::Sattelpunkt;
    return sgn(AbleitungsWert(koeff, b.ordnung, x)) < 0 ? Punktart::Hochpunkt : Punktart::Tiefpunkt;
}

// One line of the probe; true when the point is of the expected kind.
bool Pruefe(const Bedingung& bed, const std::vector<mpq_class>& koeff, std::string& text) {
    const std::string bei = "Bei x = " + Zahl(bed.x) + " liegt ";
    if (bed.art == Art::Wendepunkt) {
        const Befund b = Untersuchen(koeff, bed.x, 3);
        if (b.ordnung == 0) {
            text += bei + "kein Wendepunkt vor: f'' ist überall 0.\n";
            return false;
        }
        const bool wechsel = b.ordnung % 2 == 1;
        text += bei + (wechsel ? "ein Wendepunkt vor: " + b.beleg + "."
                               : "kein Wendepunkt vor: " + b.beleg + "; f'' wechselt dort das Vorzeichen nicht.") +
                "\n";
        return wechsel;
    }

    // f'(x) = 0 (and f''(x) = 0 for the saddle point) hold: the system contains them.
    const bool sattel = bed.art == Art::Sattelpunkt;
    const Befund b = Untersuchen(koeff, bed.x, sattel ? 3 : 2);
    const Punktart gefunden = Einordnen(b, koeff, bed.x);
    std::optional<Punktart> erwartet;
    if (bed.art == Art::Hochpunkt) erwartet = Punktart::Hochpunkt;
    if (bed.art == Art::Tiefpunkt) erwartet = Punktart::Tiefpunkt;
    if (sattel) erwartet = Punktart::Sattelpunkt;
    const std::string erwartetName(erwartet ? Name(*erwartet) : "Extrempunkt");

    if (gefunden == Punktart::Keiner) {
        text += bei + "kein " + erwartetName + " vor: f ist konstant.\n";
        return false;
    }
    const bool extremum = gefunden == Punktart::Hochpunkt || gefunden == Punktart::Tiefpunkt;
    const bool passt = erwartet ? gefunden == *erwartet : extremum;
    if (passt) {
        text += bei + "ein " + erwartetName + (erwartet ? "" : " (" + std::string(Name(gefunden)) + ")") +
                " vor: " + b.beleg + ".\n";
    } else {
        text += bei + "kein " + erwartetName + ", sondern ein " + std::string(Name(gefunden)) + " vor: " + b.beleg +
                ".\n";
    }
    return passt;
}

} // namespace

bool Probe(const Aufgabe& a, const std::vector<mpq_class>& koeff, std::string& text) {
    bool bestanden = true;
    bool geprueft = false;
    for (const auto& bed : a.bedingungen) {
        switch (bed.art) {
        case Art::Hochpunkt:
        case Art::Tiefpunkt:
        case Art::Extrempunkt:
        case Art::Wendepunkt:
        case Art::Sattelpunkt:
            text += "  " + bed.text + ": ";
            bestanden = Pruefe(bed, koeff, text) && bestanden;
            geprueft = true;
            break;
        default:
            break;
        }
    }
    if (!geprueft) text += "  Alle Bedingungen sind Gleichungen; f erfüllt sie.\n";
    return bestanden;
}

} // namespace quadrova::steckbrief
