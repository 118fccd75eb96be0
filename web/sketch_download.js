// The sketch as a file: the view on screen drawn by the server on the sketch window's canvas, as
// SVG or as PNG at twice the canvas' size (drawn from the same-origin SVG: the page's security
// policy admits no data: or blob: images).

import { holeText } from './api.js';
import { sketchUrl, kLeinwand } from './sketch_request.js';

function speichern(blob, name) {
    const url = URL.createObjectURL(blob);
    const a = document.createElement('a');
    a.href = url;
    a.download = name;
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10000);
}

export async function svgHerunterladen(skizze) {
    if (!skizze.auftrag || !skizze.ansicht) return;
    const text = await holeText(sketchUrl(skizze.auftrag, skizze.ansicht));
    speichern(new Blob([text], { type: 'image/svg+xml' }), 'skizze.svg');
}

export async function pngHerunterladen(skizze, faktor = 2) {
    if (!skizze.auftrag || !skizze.ansicht) return;
    const bild = new Image();
    bild.src = sketchUrl(skizze.auftrag, skizze.ansicht);
    await bild.decode();
    const leinwand = document.createElement('canvas');
    leinwand.width = kLeinwand.w * faktor;
    leinwand.height = kLeinwand.h * faktor;
    leinwand.getContext('2d').drawImage(bild, 0, 0, leinwand.width, leinwand.height);
    const blob = await new Promise((ok, nein) =>
        leinwand.toBlob((b) => (b ? ok(b) : nein(new Error('Das Bild konnte nicht erzeugt werden.'))), 'image/png'));
    speichern(blob, 'skizze.png');
}
