// The text alternative of the sketch: every labelled point of the curve with its coordinates and
// kinds, from the analysis result (the points of the description, with the interval's ends).

import { zahlText } from './numbers.js';

const kArten = {
    nullpunkt: 'Nullpunkt',
    hochpunkt: 'Hochpunkt',
    tiefpunkt: 'Tiefpunkt',
    wendepunkt: 'Wendepunkt',
    sattelpunkt: 'Sattelpunkt',
};

function zeile(p, rolle) {
    const arten = (p.arten ?? []).map((a) => kArten[a] ?? a);
    if (rolle) arten.unshift(rolle);
    const li = document.createElement('li');
    const name = document.createElement('strong');
    name.textContent = `${p.buchstabe} (${zahlText(p.x, 5)} | ${zahlText(p.y, 5)})`;
    li.append(name, arten.length ? `: ${arten.join(', ')}` : '');
    return li;
}

export function punkteAuflisten(liste, ergebnis) {
    const b = ergebnis.beschreibung;
    const zeilen = [];
    if (b) {
        if (b.anfangspunkt) zeilen.push(zeile(b.anfangspunkt, 'Anfangspunkt des Intervalls'));
        for (const p of b.punkte ?? []) zeilen.push(zeile(p, ''));
        if (b.endpunkt) zeilen.push(zeile(b.endpunkt, 'Endpunkt des Intervalls'));
    }
    if (!zeilen.length) {
        const li = document.createElement('li');
        li.textContent = 'Keine besonderen Punkte.';
        zeilen.push(li);
    }
    liste.replaceChildren(...zeilen);
}
