// A family of functions on the page "Analyse": the parameter's letter of a typed term, the two
// fields that appear with it (the domain and one condition), and the example families.

// A leading "f(x) =", "f_t(x) =" or "y =" names the function; the rest is the term.
const kKopf = /^\s*(?:f(?:_[a-z])?\s*\(\s*x\s*\)|y)\s*=/;

// The parameter: a letter other than x and e (Euler's number) in the term, or '' for a single
// function. The server's reader decides everything else (two letters, a letter in an exponent).
export function parameterbuchstabe(term) {
    const rumpf = term.replace(kKopf, '');
    const treffer = rumpf.match(/[a-df-wzA-Z]/);
    return treffer ? treffer[0] : '';
}

export const kScharBeispiele = [
    { term: 'x^3 - t x^2', bereich: 't > 0', zeigen: 'f_t(x) = x³ − t·x² für t > 0' },
    { term: 'x^4 - 2k x^2', bereich: '', zeigen: 'f_k(x) = x⁴ − 2k·x²' },
    { term: '(x - t)^2 (x + 1)', bereich: '', zeigen: 'f_t(x) = (x − t)²(x + 1)' },
];

// Shows the fields while the term has a parameter, with its letter in the domain's label.
export function scharFelderZeigen(felder, titel, term) {
    const p = parameterbuchstabe(term);
    felder.hidden = p === '';
    if (p !== '') titel.textContent = `Bereich von ${p}`;
    return p !== '';
}
