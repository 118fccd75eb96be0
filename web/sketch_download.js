// The sketch as a file: SVG as the server drew it for the view on screen, PNG at twice the screen's
// size, drawn from the same-origin SVG (the page's security policy admits no data: images).

import { sketchUrl } from './sketch_request.js';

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

export function svgHerunterladen(skizze) {
    if (!skizze.svgText) return;
    speichern(new Blob([skizze.svgText], { type: 'image/svg+xml' }), 'skizze.svg');
}

export async function pngHerunterladen(skizze, faktor = 2) {
    if (!skizze.auftrag || !skizze.gezeigt) return;
    if (skizze.ersatz) throw new Error('Ein PNG-Bild gibt es nur von der Skizze des Servers; bitte die SVG-Datei nehmen.');
    const { w, h } = skizze.groesse;
    const bild = new Image();
    bild.src = sketchUrl(skizze.auftrag, skizze.ansicht, w, h);
    await bild.decode();
    const leinwand = document.createElement('canvas');
    leinwand.width = w * faktor;
    leinwand.height = h * faktor;
    leinwand.getContext('2d').drawImage(bild, 0, 0, leinwand.width, leinwand.height);
    const blob = await new Promise((ok, nein) =>
        leinwand.toBlob((b) => (b ? ok(b) : nein(new Error('Das Bild konnte nicht erzeugt werden.'))), 'image/png'));
    speichern(blob, 'skizze.png');
}
