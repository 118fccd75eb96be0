// The sketch from the server: /api/bericht?format=svg draws a view on the sketch window's canvas of
// 725 × 677 pixels, and says in "X-Skizze-Ansicht: LINKS RECHTS UNTEN OBEN" which view it drew
// (the window's first view when the page asked for none).

import { adresse } from './api.js';

export const kLeinwand = { w: 725, h: 677 };

export function sketchUrl(auftrag, ansicht) {
    const p = { term: auftrag.term, format: 'svg', extras: auftrag.optionen.extras };
    if (ansicht) p.ansicht = [ansicht.left, ansicht.right, ansicht.bottom, ansicht.top].join(':');
    return adresse('/api/bericht', p);
}

export function ansichtAusAntwort(kopf) {
    const [left, right, bottom, top] = (kopf.get('X-Skizze-Ansicht') ?? '').trim().split(/\s+/).map(Number);
    return { left, right, bottom, top };
}

// A box of w × h pixels shows the view v at the canvas's own scale where it is smaller than the
// canvas, so that labels and ticks keep their size on a phone: the server draws a larger view
// whose middle part of w × h canvas pixels is v, and the page shows only that part. A larger box
// shows the canvas enlarged.
export function ausschnitt(v, w, h) {
    const s = Math.max(1, w / kLeinwand.w, h / kLeinwand.h);
    const rw = w / s;
    const rh = h / s;
    const ox = (kLeinwand.w - rw) / 2;
    const oy = (kLeinwand.h - rh) / 2;
    const ex = (v.right - v.left) / rw; // plane units per canvas pixel
    const ey = (v.top - v.bottom) / rh;
    const left = v.left - ox * ex;
    const top = v.top + oy * ey;
    return {
        gross: { left, right: left + kLeinwand.w * ex, bottom: top - kLeinwand.h * ey, top },
        viewBox: `${ox} ${oy} ${rw} ${rh}`,
    };
}
