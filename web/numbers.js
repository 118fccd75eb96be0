// Numbers as the program writes them: decimal comma, the typographic minus, no trailing zeros.

export function zahlText(v, nachkomma) {
    if (!Number.isFinite(v)) return '?';
    let roh = v.toFixed(Math.max(0, Math.min(20, nachkomma)));
    if (roh.includes('.')) roh = roh.replace(/0+$/, '').replace(/\.$/, '');
    if (roh === '-0') roh = '0';
    if (roh === '0' && v !== 0) roh = v.toPrecision(3);
    return roh.replace('.', ',').replace('-', '\u2212');
}

// As many decimals as one step of `proSchritt` resolves.
export function stellenFuer(proSchritt) {
    const d = Math.ceil(-Math.log10(proSchritt));
    return Number.isFinite(d) ? Math.max(0, Math.min(12, d)) : 12;
}

// f(x) by Horner's scheme from the coefficients, lowest power first.
export function polynomWert(koeffizienten, x) {
    let s = 0;
    for (let k = koeffizienten.length - 1; k >= 0; --k) s = s * x + koeffizienten[k];
    return s;
}

// A coefficient text "p" or "p/q" as a pair of BigInts.
export function bruch(text) {
    const [p, q] = String(text).trim().split('/');
    return { p: BigInt(p), q: q === undefined ? 1n : BigInt(q) };
}

// The nearest number to a coefficient text "p" or "p/q".
export function bruchWert(text) {
    const { p, q } = bruch(text);
    return Number(p) / Number(q);
}

function ggT(a, b) {
    a = a < 0n ? -a : a;
    b = b < 0n ? -b : b;
    while (b) [a, b] = [b, a % b];
    return a;
}

// The coefficients stretched by the least common multiple of their denominators: whole numbers
// with the same zeros and extrema.
export function ganzzahligGestreckt(koeffizienten) {
    const b = koeffizienten.map(bruch);
    let kgv = 1n;
    for (const { q } of b) kgv = (kgv / ggT(kgv, q)) * q;
    return { faktor: kgv, ganz: b.map(({ p, q }) => (p * kgv) / q) };
}

// "x^3 - 6x^2 + 9x" from whole coefficients, lowest power first.
export function termAus(ganz) {
    let t = '';
    for (let k = ganz.length - 1; k >= 0; --k) {
        const a = ganz[k];
        if (a === 0n) continue;
        const negativ = a < 0n;
        const betrag = negativ ? -a : a;
        const zahl = k > 0 && betrag === 1n ? '' : betrag.toString();
        const potenz = k === 0 ? '' : k === 1 ? 'x' : `x^${k}`;
        t += t === '' ? (negativ ? '-' : '') : negativ ? ' - ' : ' + ';
        t += zahl + potenz;
    }
    return t === '' ? '0' : t;
}
