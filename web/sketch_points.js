// The text alternative of the sketch: every labelled point of the curve with its coordinates and
// kinds, from the analysis result (the points of the description, with the interval's ends; for a
// textbook term the zeros and special points of its discussion).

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

const kBuchstaben = { Hochpunkt: 'H', Tiefpunkt: 'T', Wendepunkt: 'W', Sattelpunkt: 'S' };
const kTiefgestellt = '₀₁₂₃₄₅₆₇₈₉';

// "T₁", "T₂" where a letter names several points, "H" where it names one (as in the sketch).
function namen(buchstaben) {
    const zahl = {};
    for (const b of buchstaben) zahl[b] = (zahl[b] ?? 0) + 1;
    const schon = {};
    return buchstaben.map((b) => {
        schon[b] = (schon[b] ?? 0) + 1;
        return zahl[b] > 1 ? b + [...String(schon[b])].map((d) => kTiefgestellt[d]).join('') : b;
    });
}

// The discussion of a textbook term has no description: its zeros and special points with their
// exact coordinates, from left to right, one line for a point that is both ("H = N₂").
function lehrbuchZeilen(exakt) {
    const punkte = [];
    const finde = (x) => {
        let p = punkte.find((q) => q.x.wert === x.wert);
        if (!p) punkte.push((p = { x, y: null, art: null, null: false }));
        return p;
    };
    for (const n of exakt.nullstellen ?? []) {
        if (n.ableitung !== 0) continue;
        const p = finde(n.x);
        p.null = true;
        p.y ??= { anzeige: '0' };
    }
    for (const q of exakt.punkte ?? []) {
        const p = finde(q.x);
        p.art = q.art;
        p.y = q.y;
    }
    punkte.sort((a, b) => a.x.wert - b.x.wert);
    const nullNamen = namen(punkte.filter((p) => p.null).map(() => 'N'));
    const artNamen = namen(punkte.filter((p) => p.art).map((p) => kBuchstaben[p.art] ?? '?'));
    return punkte.map((p) => {
        const teile = [];
        if (p.art) teile.push(artNamen.shift());
        if (p.null) teile.push(nullNamen.shift());
        const arten = [p.art, p.null ? 'Nullpunkt' : null].filter(Boolean);
        const li = document.createElement('li');
        const name = document.createElement('strong');
        name.textContent = `${teile.join(' = ')}(${p.x.anzeige} | ${p.y.anzeige})`;
        li.append(name, `: ${arten.join(', ')}`);
        return li;
    });
}

export function punkteAuflisten(liste, ergebnis) {
    const b = ergebnis.beschreibung;
    const zeilen = [];
    if (b) {
        if (b.anfangspunkt) zeilen.push(zeile(b.anfangspunkt, 'Anfangspunkt des Intervalls'));
        for (const p of b.punkte ?? []) zeilen.push(zeile(p, ''));
        if (b.endpunkt) zeilen.push(zeile(b.endpunkt, 'Endpunkt des Intervalls'));
    } else if (ergebnis.lehrbuch && ergebnis.exakt) {
        zeilen.push(...lehrbuchZeilen(ergebnis.exakt));
    }
    if (!zeilen.length) {
        const li = document.createElement('li');
        li.textContent = 'Keine besonderen Punkte.';
        zeilen.push(li);
    }
    liste.replaceChildren(...zeilen);
}
