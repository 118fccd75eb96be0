// The server's interpolation endpoint: the support points as typed, one "x | y" per line.

export function interpolationsUrl(adresse, punkte, argumente, strecken) {
    return adresse('/api/interpolation', { punkte, argumente: argumente.trim() || undefined, strecken });
}

// What the section shows of an answer.
export function interpolationsErgebnis(daten) {
    return {
        funktion: daten.term ? `p(x) = ${daten.term}` : '',
        streckung: daten.streckfaktor && daten.streckfaktor !== '1' ? `Streckfaktor = ${daten.streckfaktor}` : '',
        werte: (daten.werte ?? []).map((w) => [String(w.x), String(w.y)]),
        exportTerm: daten.export ?? '',
    };
}
