// The section "Gleichungslöser": an equation in school notation or the coefficients a₀ … a₁₀, solved
// by the server as the command-line solver does; the answer text and the solutions with their
// multiplicities.

import { adresse, holeJson, Ablehnung } from './api.js';
import { teilMarkieren } from './term_error.js';
import { zahlText } from './numbers.js';

const $ = (id) => document.getElementById(id);

export function loeserEinrichten() {
    const gleichung = $('gleichung');
    const koeffizienten = $('koeffizienten');
    const fehler = $('loeser-fehler');
    const ergebnis = $('loeser-ergebnis');

    function melden(meldungen, feld) {
        fehler.replaceChildren(...meldungen.map((m) => Object.assign(document.createElement('p'), { textContent: m })));
        fehler.hidden = false;
        ergebnis.hidden = true;
        if (feld) {
            feld.setAttribute('aria-invalid', 'true');
            teilMarkieren(feld, meldungen);
        }
    }

    $('loeser-form').addEventListener('submit', async (e) => {
        e.preventDefault();
        for (const f of [gleichung, koeffizienten]) f.removeAttribute('aria-invalid');
        const alsGleichung = gleichung.value.trim() !== '';
        const feld = alsGleichung ? gleichung : koeffizienten;
        if (feld.value.trim() === '') {
            melden(['Bitte eine Gleichung oder die Koeffizienten eingeben.'], gleichung);
            return;
        }
        const parameter = alsGleichung ? { gleichung: gleichung.value } : { koeffizienten: koeffizienten.value.trim() };
        const url = adresse('/api/loesen', parameter);
        try {
            const { daten } = await holeJson(url);
            if (daten.fehler) throw new Ablehnung([].concat(daten.fehler), 422);
            fehler.hidden = true;
            const liste = $('loeser-loesungen');
            const loesungen = daten.loesungen ?? [];
            liste.replaceChildren(...loesungen.map((l, i) => {
                const li = document.createElement('li');
                const vielfach = l.vielfachheit > 1 ? ` (${l.vielfachheit}-fach)` : '';
                li.textContent = `x${i + 1} = ${zahlText(l.x, 6)}${vielfach}`;
                return li;
            }));
            if (!loesungen.length) liste.replaceChildren(Object.assign(document.createElement('li'), { textContent: 'Keine reelle Lösung.' }));
            $('loeser-text').textContent = daten.text ?? '';
            $('loeser-json').href = url;
            ergebnis.hidden = false;
        } catch (err) {
            melden(err instanceof Ablehnung ? err.meldungen : [err.message], feld);
        }
    });
}
