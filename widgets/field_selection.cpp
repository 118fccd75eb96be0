/*
 * Turns a reader's code-point position (from 1) and length into the UTF-16 offsets
 * QLineEdit::setSelection needs, counting a surrogate pair as two units; a zero position or length
 * selects everything.
 */
#include "widgets/field_selection.h"

#include <QLineEdit>

#include <algorithm>

void TeilMarkieren(QLineEdit& feld, std::size_t stelle, std::size_t laenge) {
    if (laenge == 0 || stelle == 0) {
        feld.selectAll();
        return;
    }
    const QString text = feld.text();
    const auto einheiten = [&text](std::size_t zeichen) {
        qsizetype i = 0;
        for (; zeichen > 0 && i < text.size(); --zeichen) i += text.at(i).isHighSurrogate() ? 2 : 1;
        return static_cast<int>(std::min(i, text.size()));
    };
    const int anfang = einheiten(stelle - 1);
    feld.setSelection(anfang, einheiten(stelle - 1 + laenge) - anfang);
}
