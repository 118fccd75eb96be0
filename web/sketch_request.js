// The server's sketch endpoint: which part of the plane to draw at which size, and which part the
// server chose when the page asked for its first view.

import { adresse } from './api.js';

export function sketchUrl(auftrag, ansicht, breite, hoehe, format = 'svg') {
    const p = { term: auftrag.term, breite, hoehe, extras: auftrag.optionen.extras, format };
    if (ansicht) Object.assign(p, { links: ansicht.left, rechts: ansicht.right, unten: ansicht.bottom, oben: ansicht.top });
    return adresse('/api/skizze', p);
}

// The view the server drew when the page left the choice to it: the header line
// "X-Skizze-Ansicht: LINKS RECHTS UNTEN OBEN" or the same four numbers as data-links, data-rechts,
// data-unten and data-oben on the picture's root.
export function ansichtAusAntwort(svg, kopf) {
    const zeile = kopf.get('X-Skizze-Ansicht');
    const werte = zeile ? zeile.trim().split(/\s+/).map(Number)
        : ['links', 'rechts', 'unten', 'oben'].map((n) => Number(svg.getAttribute(`data-${n}`) ?? NaN));
    const [left, right, bottom, top] = werte;
    return { left, right, bottom, top };
}
