// The section "Steckbrief": degree and conditions (one per line) to the polynomial with the written
// solution; a unique polynomial of degree 3 to 5 goes on to the analysis, stretched to whole
// coefficients as the desktop window does.

import { adresse, holeJson, Ablehnung } from './api.js';
import { ganzzahligGestreckt, termAus } from './numbers.js';

const $ = (id) => document.getElementById(id);

export function steckbriefEinrichten(analyse, reiter) {
    const fehler = $('steckbrief-fehler');
    const ergebnis = $('steckbrief-ergebnis');
    const uebergabe = $('steckbrief-analyse');
    let term = '';

    $('steckbrief-form').addEventListener('submit', async (e) => {
        e.preventDefault();
        const bedingungen = $('bedingungen');
        const url = adresse('/api/steckbrief', { grad: $('steckbrief-grad').value, bedingungen: bedingungen.value });
        try {
            const { daten } = await holeJson(url);
            if (daten.fehler) throw new Ablehnung([].concat(daten.fehler), 422);
            fehler.hidden = true;
            bedingungen.removeAttribute('aria-invalid');
            $('steckbrief-text').textContent = daten.text ?? '';
            $('steckbrief-json').href = url;
            const k = daten.koeffizienten ?? [];
            let grad = k.length - 1;
            while (grad >= 0 && /^-?0(\/|$)/.test(k[grad])) --grad;
            const art = { eindeutig: 'Das Polynom ist eindeutig bestimmt.', keine: 'Die Bedingungen widersprechen sich: kein Polynom erfüllt sie alle.', unendlich: 'Die Bedingungen bestimmen das Polynom nicht eindeutig.' };
            $('steckbrief-funktion').textContent = art[daten.art] ?? '';
            term = '';
            if (daten.art === 'eindeutig' && grad >= 3 && grad <= 5) {
                const { faktor, ganz } = ganzzahligGestreckt(k);
                term = termAus(ganz);
                uebergabe.textContent = faktor === 1n ? `Kurvenuntersuchung von f(x) = ${term}`
                    : `Kurvenuntersuchung von ${faktor}·f(x) = ${term}`;
            }
            uebergabe.hidden = term === '';
            ergebnis.hidden = false;
        } catch (err) {
            fehler.replaceChildren(...(err instanceof Ablehnung ? err.meldungen : [err.message])
                .map((m) => Object.assign(document.createElement('p'), { textContent: m })));
            fehler.hidden = false;
            ergebnis.hidden = true;
            bedingungen.setAttribute('aria-invalid', 'true');
            bedingungen.focus();
        }
    });

    uebergabe.addEventListener('click', () => {
        if (!term) return;
        reiter.oeffnen('analyse');
        analyse.untersuchen(term);
        document.getElementById('term').focus();
    });
}
