// The server's interpolation (/api/interpolation, as quadrova-interpolation --json): the support
// points as the texts of the window's fields "X0 Y0 X1 Y1 …", the further argument fields, and
// "Berechnen und ggf. Strecken".

export class Eingabefehler extends Error {}

// One point per line, "x | y" (or the two numbers separated by blanks or a semicolon).
export function punkteTexte(text) {
    const texte = [];
    text.split('\n').forEach((zeile, i) => {
        if (zeile.trim() === '') return;
        const teile = zeile.split(/[|;\s]+/).filter(Boolean);
        if (teile.length !== 2) throw new Eingabefehler(`Zeile ${i + 1} »${zeile.trim()}«: ein Stützpunkt ist »x | y«.`);
        texte.push(...teile);
    });
    return texte;
}

export function interpolationsUrl(adresse, punkte, stellen, strecken) {
    return adresse('/api/interpolation', {
        punkte: punkteTexte(punkte).join(' '),
        stellen: stellen.trim() || undefined,
        strecken,
    });
}

// What the section shows of an answer: the coefficients of x^0, x^1, …, the values at 0 and at the
// further arguments, the stretch factor's line and the term for the curve analysis.
export function interpolationsErgebnis(daten, stellen) {
    const argumente = ['0', ...stellen.trim().split(/\s+/).filter(Boolean)];
    return {
        koeffizienten: (daten.koeffizienten ?? []).map(String),
        werte: (daten.werte ?? []).map((y, i) => [argumente[i] ?? '', String(y)]),
        streckung: daten.streckfaktor ?? '',
        exportTerm: daten.kurvenuntersuchung ?? '',
    };
}
