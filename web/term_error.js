// A refusal that names the place ("… »/(x+1)« an Stelle 4") selects that part of the field, as the
// desktop window does. The place counts characters (code points), the field UTF-16 units.

const kOrt = /»(.*)« an Stelle (\d+)\s*$/u;

export function fehlerOrt(meldung) {
    const m = kOrt.exec(meldung);
    if (!m) return null;
    return { teil: m[1], stelle: Number(m[2]) };
}

function utf16Index(text, zeichen) {
    let i = 0;
    for (let n = 0; n < zeichen && i < text.length; ++n) i += text.codePointAt(i) > 0xffff ? 2 : 1;
    return i;
}

// Selects the offending part of the field's text; returns whether a place was found.
export function teilMarkieren(feld, meldungen) {
    for (const meldung of meldungen) {
        const ort = fehlerOrt(meldung);
        if (!ort || ort.stelle < 1) continue;
        const text = feld.value;
        const von = utf16Index(text, ort.stelle - 1);
        const bis = Math.min(text.length, von + ort.teil.length);
        feld.focus();
        feld.setSelectionRange(von, bis);
        return true;
    }
    feld.focus();
    return false;
}
