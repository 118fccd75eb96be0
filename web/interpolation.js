// The section "Interpolation": support points (one "x | y" per line) to the interpolation
// polynomial, optionally stretched to whole coefficients, with its values at chosen arguments; a
// polynomial of degree 3 to 5 goes on to the analysis.

import { adresse, holeJson, Ablehnung } from './api.js';
import { interpolationsUrl, interpolationsErgebnis } from './interpolation_request.js';

const $ = (id) => document.getElementById(id);

export function interpolationEinrichten(analyse, reiter) {
    const fehler = $('interpolation-fehler');
    const ergebnis = $('interpolation-ergebnis');
    const uebergabe = $('interpolation-analyse');
    let term = '';

    $('interpolation-form').addEventListener('submit', async (e) => {
        e.preventDefault();
        const punkte = $('stuetzpunkte');
        const stellen = $('argumente').value;
        try {
            const url = interpolationsUrl(adresse, punkte.value, stellen, $('strecken').checked);
            const { daten } = await holeJson(url);
            if (daten.fehler) throw new Ablehnung([].concat(daten.fehler), 422);
            const r = interpolationsErgebnis(daten, stellen);
            fehler.hidden = true;
            punkte.removeAttribute('aria-invalid');
            $('interpolation-funktion').textContent = 'Koeffizienten des Interpolationspolynoms';
            $('interpolation-koeffizienten').tBodies[0].replaceChildren(...r.koeffizienten.map((a, k) => {
                const tr = document.createElement('tr');
                tr.append(Object.assign(document.createElement('th'), { scope: 'row', textContent: `x^${k}` }),
                    Object.assign(document.createElement('td'), { textContent: a }));
                return tr;
            }));
            $('interpolation-streckung').textContent = r.streckung;
            const tabelle = $('interpolation-werte');
            tabelle.tBodies[0].replaceChildren(...r.werte.map(([x, y]) => {
                const tr = document.createElement('tr');
                for (const t of [x, y]) tr.append(Object.assign(document.createElement('td'), { textContent: t }));
                return tr;
            }));
            tabelle.hidden = r.werte.length === 0;
            term = r.exportTerm;
            uebergabe.hidden = !term;
            $('interpolation-json').href = url;
            ergebnis.hidden = false;
        } catch (err) {
            const meldungen = err instanceof Ablehnung ? err.meldungen : [err.message];
            fehler.replaceChildren(...meldungen
                .map((m) => Object.assign(document.createElement('p'), { textContent: m })));
            fehler.hidden = false;
            ergebnis.hidden = true;
            punkte.setAttribute('aria-invalid', 'true');
            punkte.focus();
        }
    });

    uebergabe.addEventListener('click', () => {
        if (!term) return;
        reiter.oeffnen('analyse');
        analyse.untersuchen(term);
        document.getElementById('term').focus();
    });
}
