// The server's sketch endpoint: which part of the plane to draw at which size, and which part the
// server chose when the page asked for its first view.

import { adresse } from './api.js';

export function sketchUrl(auftrag, ansicht, breite, hoehe, format = 'svg') {
    const p = { term: auftrag.term, breite, hoehe, extras: auftrag.optionen.extras, format };
    if (ansicht) Object.assign(p, { links: ansicht.left, rechts: ansicht.right, unten: ansicht.bottom, oben: ansicht.top });
    return adresse('/api/skizze', p);
}

// The view the server drew, from the picture's own attributes.
export function ansichtAusSvg(svg) {
    const zahl = (name) => Number(svg.getAttribute(`data-${name}`));
    return { left: zahl('links'), right: zahl('rechts'), bottom: zahl('unten'), top: zahl('oben') };
}
