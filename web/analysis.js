// The section "Analyse": the term field with the nine examples of the desktop program, the
// analysis through the server (result JSON first: a refusal shows its reason and selects the
// offending part, the field keeps its text), then the sketch, the typeset report, the classic text
// and the downloads. A term with a parameter is a family: its domain and condition fields appear,
// and the result is the family's discussion as text and JSON.

import { adresse, holeJson, holeText, Ablehnung } from './api.js';
import { teilMarkieren } from './term_error.js';
import { dokumentEinfuegen } from './document_import.js';
import { Skizze } from './sketch_view.js';
import { punkteAuflisten } from './sketch_points.js';
import { svgHerunterladen, pngHerunterladen } from './sketch_download.js';
import { bruchWert } from './numbers.js';
import { kScharBeispiele, scharFelderZeigen } from './family.js';

// The texts the example buttons write into the field, as typed (several begin with a blank).
const kBeispiele = [
    [' xxxxx + xxx + x', 'x^5 + x^3 + x'],
    [' 3xxxx-36xxx+138xx-180x', '3x^4 - 36x^3 + 138x^2 - 180x'],
    [' 4xxxxx-20xxx', '4x^5 - 20x^3'],
    [' xxxxx-32', 'x^5 - 32'],
    [' xxxxx-7xxxx+19xxx-25xx+16x-4', 'x^5 - 7x^4 + 19x^3 - 25x^2 + 16x - 4'],
    ['xxxxx-5xxxx+3xxx+17xx-28x+12', 'x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12'],
    [' xxxxx-9xxxx+23xxx-15xx', 'x^5 - 9x^4 + 23x^3 - 15x^2'],
    [' 3xxxx-36xxx+138xx-180x+1', '3x^4 - 36x^3 + 138x^2 - 180x + 1'],
    [' xxxxx-9xxxx+31xxx-51xx+40x-12', 'x^5 - 9x^4 + 31x^3 - 51x^2 + 40x - 12'],
];
const kSchulueblich = 5;

const $ = (id) => document.getElementById(id);

export function analyseEinrichten() {
    const feld = $('term');
    const fehler = $('term-fehler');
    const status = $('analyse-status');
    const ergebnis = $('ergebnis');
    let lauf = null;

    const skizze = new Skizze({
        flaeche: $('skizze'),
        ablesung: $('skizze-ablesung'),
        bereich: $('skizze-bereich'),
        beiFehler: (e) => { status.textContent = `Skizze: ${e.message}`; },
    });

    function fehlerZeigen(meldungen) {
        fehler.replaceChildren(...meldungen.map((m) => Object.assign(document.createElement('p'), { textContent: m })));
        fehler.hidden = false;
        feld.setAttribute('aria-invalid', 'true');
    }

    function fehlerWeg() {
        fehler.hidden = true;
        fehler.replaceChildren();
        feld.removeAttribute('aria-invalid');
    }

    async function untersuchen() {
        const term = feld.value;
        const optionen = { extras: $('extras').checked, vollstaendig: $('vollstaendig').checked };
        if (term.trim() === '') {
            fehlerZeigen(['Bitte einen Funktionsterm eingeben.']);
            feld.focus();
            return;
        }
        if (lauf) lauf.abort();
        const dieser = new AbortController();
        lauf = dieser;
        const signal = dieser.signal;
        const schar = scharFelderZeigen($('schar-felder'), $('bereich-titel'), term);
        const parameter = schar
            ? { term, bereich: $('bereich').value.trim() || undefined, bedingung: $('bedingung').value.trim() || undefined }
            : { term, extras: optionen.extras, vollstaendig: optionen.vollstaendig };
        status.textContent = schar ? 'Die Funktionenschar wird untersucht …' : 'Die Kurve wird untersucht …';
        ergebnis.setAttribute('aria-busy', 'true');
        try {
            const { daten } = await holeJson(adresse('/api/bericht', { ...parameter, format: 'json' }), signal);
            fehlerWeg();
            // A family's sketch of several members is part of its document.
            for (const id of ['skizze-block', 'dl-svg', 'dl-png']) $(id).hidden = schar;
            const [text, html] = await Promise.all([
                holeText(adresse('/api/bericht', { ...parameter, format: 'text' }), signal),
                holeText(adresse('/api/bericht', { ...parameter, format: 'html' }), signal),
            ]);
            if (signal.aborted) return;
            $('bericht-text').textContent = text;
            dokumentEinfuegen($('dokument'), html);
            for (const [id, format] of [['dl-pdf', 'pdf'], ['dl-json', 'json'], ['dl-text', 'text']])
                $(id).href = adresse('/api/bericht', { ...parameter, format });
            ergebnis.hidden = false;
            if (schar) {
                const n = daten.schar.faelle.length;
                status.textContent = `Untersuchung der Funktionenschar fertig: der Bericht steht unten (${n} ${n === 1 ? 'Fall' : 'Fälle'}).`;
                return;
            }
            punkteAuflisten($('skizze-punkte'), daten);
            status.textContent = 'Untersuchung fertig: Skizze, Kurvendiskussion und Bericht stehen unten.';
            const koeffizienten = (daten.polynom?.koeffizienten ?? []).map(bruchWert);
            await skizze.zeigen({ term, optionen, koeffizienten });
        } catch (e) {
            if (e.name === 'AbortError') return;
            status.textContent = '';
            if (e instanceof Ablehnung) {
                fehlerZeigen(e.meldungen);
                ergebnis.hidden = true;
                teilMarkieren(feld, e.meldungen);
            } else {
                fehlerZeigen([e.message]);
            }
        } finally {
            // Counts finished runs, so that whoever waits for a result knows it is the new one.
            const abschnitt = $('analyse');
            abschnitt.dataset.laeufe = String(Number(abschnitt.dataset.laeufe ?? 0) + 1);
            if (lauf === dieser) {
                lauf = null;
                ergebnis.removeAttribute('aria-busy');
            }
        }
    }

    $('analyse-form').addEventListener('submit', (e) => {
        e.preventDefault();
        untersuchen();
    });
    feld.addEventListener('input', () => {
        feld.removeAttribute('aria-invalid');
        scharFelderZeigen($('schar-felder'), $('bereich-titel'), feld.value);
    });

    kBeispiele.forEach(([text, polynom], i) => {
        const knopf = document.createElement('button');
        knopf.type = 'button';
        knopf.className = 'beispiel';
        knopf.textContent = String(i + 1);
        const art = i < kSchulueblich ? 'schulübliche' : 'nicht schulübliche';
        knopf.title = `Beispiel für eine ${art} Kurvenuntersuchung:\nf(x) = ${polynom}`;
        knopf.setAttribute('aria-label', `Beispiel ${i + 1}: f(x) = ${polynom}`);
        knopf.addEventListener('click', () => {
            feld.value = text;
            untersuchen();
        });
        $(i < kSchulueblich ? 'beispiele-schul' : 'beispiele-nichtschul').append(knopf);
    });

    kScharBeispiele.forEach((b, i) => {
        const knopf = document.createElement('button');
        knopf.type = 'button';
        knopf.className = 'beispiel';
        knopf.textContent = `S${i + 1}`;
        knopf.title = `Beispiel für eine Funktionenschar:\n${b.zeigen}`;
        knopf.setAttribute('aria-label', `Funktionenschar S${i + 1}: ${b.zeigen}`);
        knopf.addEventListener('click', () => {
            feld.value = b.term;
            $('bereich').value = b.bereich;
            $('bedingung').value = '';
            untersuchen();
        });
        $('beispiele-schar').append(knopf);
    });

    $('skizze-plus').addEventListener('click', () => skizze.zoomStufe(1.25));
    $('skizze-minus').addEventListener('click', () => skizze.zoomStufe(0.8));
    $('skizze-zurueck').addEventListener('click', () => skizze.zurueck());
    for (const [id, herunterladen] of [['dl-svg', svgHerunterladen], ['dl-png', pngHerunterladen]])
        $(id).addEventListener('click', () => herunterladen(skizze).catch((e) => { status.textContent = `Skizze: ${e.message}`; }));

    return {
        // A polynomial handed over by another section.
        untersuchen(term) {
            feld.value = term;
            untersuchen();
        },
    };
}
