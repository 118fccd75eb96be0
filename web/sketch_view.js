// The sketch from the server as inline SVG, with zoom and pan: mouse wheel, dragging, two fingers
// (pointer events), + / − / arrow keys / Pos1. While the hand moves, the picture shown is only
// transformed; when it rests, the server draws the new view (new ticks, a resampled curve).
// The read-out under the pointer is (x | f(x)) with as many decimals as one pixel resolves.

import { holeMitKopf } from './api.js';
import { sketchUrl, ansichtAusAntwort, ausschnitt, kLeinwand } from './sketch_request.js';
import { zahlText, stellenFuer, polynomWert } from './numbers.js';
import { ohneInlineStil } from './markup_text.js';

const kRuhe = 180;          // ms without movement before the server draws the new view
const kRadFaktor = 0.0015;  // zoom per wheel delta unit (exp)
const kTastenZoom = 1.25;
const kTastenSchritt = 0.1; // arrow keys pan by this fraction of the view

function gleicheAnsicht(a, b) {
    return a && b && a.left === b.left && a.right === b.right && a.bottom === b.bottom && a.top === b.top;
}

export function brauchbar(v) {
    if (![v.left, v.right, v.bottom, v.top].every(Number.isFinite)) return false;
    const w = v.right - v.left;
    const h = v.top - v.bottom;
    const gx = Math.max(Math.abs(v.left), Math.abs(v.right));
    const gy = Math.max(Math.abs(v.bottom), Math.abs(v.top));
    return w > gx * 1e-12 && h > gy * 1e-12 && w > 1e-100 && h > 1e-100 && w < 1e15 && h < 1e15;
}

// Zoom by `faktor` (> 1 enlarges) around the plane point (cx, cy), which stays where it is.
export function zoomen(v, faktor, cx, cy) {
    return {
        left: cx - (cx - v.left) / faktor,
        right: cx + (v.right - cx) / faktor,
        bottom: cy - (cy - v.bottom) / faktor,
        top: cy + (v.top - cy) / faktor,
    };
}

export function verschieben(v, dx, dy) {
    const w = v.right - v.left;
    const h = v.top - v.bottom;
    return { left: v.left + dx * w, right: v.right + dx * w, bottom: v.bottom + dy * h, top: v.top + dy * h };
}

export class Skizze {
    constructor({ flaeche, ablesung, bereich, beiFehler }) {
        this.flaeche = flaeche;
        this.ablesung = ablesung;
        this.bereich = bereich;
        this.beiFehler = beiFehler;
        this.auftrag = null;    // { term, optionen, koeffizienten }
        this.gezeigt = null;    // view of the SVG on screen
        this.ansicht = null;    // view wanted
        this.start = null;      // the server's first view
        this.groesse = { w: 0, h: 0 };
        this.zeiger = new Map();
        this.timer = 0;
        this.laden = null;
        this.einrichten();
    }

    einrichten() {
        const f = this.flaeche;
        f.addEventListener('wheel', (e) => {
            if (!this.gezeigt) return;
            e.preventDefault();
            const p = this.ebene(e);
            this.setzen(zoomen(this.ansicht, Math.exp(-e.deltaY * kRadFaktor * (e.deltaMode === 1 ? 16 : 1)), p.x, p.y));
        }, { passive: false });
        f.addEventListener('pointerdown', (e) => {
            if (!this.gezeigt || (e.pointerType === 'mouse' && e.button !== 0)) return;
            f.setPointerCapture(e.pointerId);
            this.zeiger.set(e.pointerId, this.ort(e));
            this.geste = { ansicht: this.ansicht, punkte: new Map(this.zeiger) };
            f.classList.add('zieht');
        });
        f.addEventListener('pointermove', (e) => {
            if (!this.gezeigt) return;
            if (this.zeiger.has(e.pointerId)) {
                this.zeiger.set(e.pointerId, this.ort(e));
                this.gesteFortsetzen();
            }
            this.ablesen(this.ort(e).x);
        });
        const ende = (e) => {
            if (!this.zeiger.delete(e.pointerId)) return;
            this.geste = { ansicht: this.ansicht, punkte: new Map(this.zeiger) };
            if (this.zeiger.size === 0) f.classList.remove('zieht');
        };
        f.addEventListener('pointerup', ende);
        f.addEventListener('pointercancel', ende);
        f.addEventListener('pointerleave', (e) => {
            if (e.pointerType === 'mouse') this.ablesung.textContent = '\u00a0';
        });
        f.addEventListener('dblclick', () => this.zurueck());
        f.addEventListener('keydown', (e) => this.taste(e));
        new ResizeObserver(() => this.groesseGeaendert()).observe(f);
    }

    // The pixel of the sketch under a pointer event.
    ort(e) {
        const r = this.flaeche.getBoundingClientRect();
        return { x: e.clientX - r.left - this.flaeche.clientLeft, y: e.clientY - r.top - this.flaeche.clientTop };
    }

    // The plane point under a pointer event, in the view wanted now.
    ebene(e) {
        const p = this.ort(e);
        return this.punktEbene(p.x, p.y);
    }

    punktEbene(px, py) {
        const v = this.ansicht;
        const { w, h } = this.groesse;
        return { x: v.left + (px / w) * (v.right - v.left), y: v.top - (py / h) * (v.top - v.bottom) };
    }

    // One finger or the mouse pans; two fingers zoom around their midpoint and pan with it.
    gesteFortsetzen() {
        const g = this.geste;
        const ids = [...this.zeiger.keys()].filter((id) => g.punkte.has(id));
        const { w, h } = this.groesse;
        const v = g.ansicht;
        const vw = v.right - v.left;
        const vh = v.top - v.bottom;
        if (ids.length === 1) {
            const a = g.punkte.get(ids[0]);
            const b = this.zeiger.get(ids[0]);
            this.setzen(verschieben(v, -(b.x - a.x) / w, (b.y - a.y) / h));
        } else if (ids.length >= 2) {
            const [a0, a1] = [g.punkte.get(ids[0]), g.punkte.get(ids[1])];
            const [b0, b1] = [this.zeiger.get(ids[0]), this.zeiger.get(ids[1])];
            const d0 = Math.hypot(a1.x - a0.x, a1.y - a0.y);
            const d1 = Math.hypot(b1.x - b0.x, b1.y - b0.y);
            if (d0 < 1 || d1 < 1) return;
            const faktor = d1 / d0;
            // The plane point under the old midpoint comes to lie under the new midpoint.
            const am = { x: (a0.x + a1.x) / 2, y: (a0.y + a1.y) / 2 };
            const bm = { x: (b0.x + b1.x) / 2, y: (b0.y + b1.y) / 2 };
            const px = v.left + (am.x / w) * vw;
            const py = v.top - (am.y / h) * vh;
            const nw = vw / faktor;
            const nh = vh / faktor;
            const left = px - (bm.x / w) * nw;
            const top = py + (bm.y / h) * nh;
            this.setzen({ left, right: left + nw, top, bottom: top - nh });
        }
    }

    taste(e) {
        if (!this.gezeigt) return;
        const v = this.ansicht;
        const mitte = { x: (v.left + v.right) / 2, y: (v.bottom + v.top) / 2 };
        const neu = {
            '+': () => zoomen(v, kTastenZoom, mitte.x, mitte.y),
            '=': () => zoomen(v, kTastenZoom, mitte.x, mitte.y),
            '-': () => zoomen(v, 1 / kTastenZoom, mitte.x, mitte.y),
            ArrowLeft: () => verschieben(v, -kTastenSchritt, 0),
            ArrowRight: () => verschieben(v, kTastenSchritt, 0),
            ArrowUp: () => verschieben(v, 0, kTastenSchritt),
            ArrowDown: () => verschieben(v, 0, -kTastenSchritt),
            Home: () => this.start,
        }[e.key];
        if (!neu) return;
        e.preventDefault();
        this.setzen(neu());
    }

    zoomStufe(faktor) {
        if (!this.gezeigt) return;
        const v = this.ansicht;
        this.setzen(zoomen(v, faktor, (v.left + v.right) / 2, (v.bottom + v.top) / 2));
    }

    zurueck() {
        if (this.start) this.setzen(this.start);
    }

    // A new view: the shown picture is transformed at once, the server draws it when the hand rests.
    setzen(neu) {
        if (!brauchbar(neu)) return;
        this.ansicht = neu;
        this.transformieren();
        this.bereichZeigen();
        clearTimeout(this.timer);
        this.timer = setTimeout(() => this.zeichnen(), kRuhe);
    }

    transformieren() {
        const svg = this.flaeche.firstElementChild;
        if (!svg || !this.gezeigt) return;
        const s = this.gezeigt;
        const t = this.ansicht;
        const { w, h } = this.groesse;
        const kx = (s.right - s.left) / (t.right - t.left);
        const ky = (s.top - s.bottom) / (t.top - t.bottom);
        const ax = ((s.left - t.left) / (t.right - t.left)) * w;
        const ay = ((t.top - s.top) / (t.top - t.bottom)) * h;
        svg.style.transform = `translate(${ax}px, ${ay}px) scale(${kx}, ${ky})`;
    }

    bereichZeigen() {
        const v = this.ansicht;
        // The view in full precision, for whoever reads the page's state (the browser tests).
        this.flaeche.dataset.ansicht = [v.left, v.right, v.bottom, v.top].join(' ');
        if (this.gezeigt) this.flaeche.dataset.gezeigt = [this.gezeigt.left, this.gezeigt.right, this.gezeigt.bottom, this.gezeigt.top].join(' ');
        const eigen = gleicheAnsicht(v, this.start) ? '' : ' (Pos1 oder Doppelklick: ganze Kurve)';
        const nx = stellenFuer((v.right - v.left) / 100);
        const ny = stellenFuer((v.top - v.bottom) / 100);
        this.bereich.textContent = `Gezeigt: x von ${zahlText(v.left, nx)} bis ${zahlText(v.right, nx)}, ` +
            `y von ${zahlText(v.bottom, ny)} bis ${zahlText(v.top, ny)}${eigen}`;
    }

    ablesen(px) {
        if (!this.auftrag || !this.ansicht) return;
        const v = this.ansicht;
        const { w, h } = this.groesse;
        const x = v.left + (px / w) * (v.right - v.left);
        const y = polynomWert(this.auftrag.koeffizienten, x);
        const nx = stellenFuer((v.right - v.left) / w);
        const ny = stellenFuer((v.top - v.bottom) / h);
        this.ablesung.textContent = `(${zahlText(x, nx)} | ${zahlText(y, ny)})`;
    }

    // A new function: the server's first view.
    async zeigen(auftrag) {
        this.auftrag = auftrag;
        this.gezeigt = this.ansicht = this.start = null;
        this.flaeche.replaceChildren();
        this.ablesung.textContent = '\u00a0';
        await this.zeichnen();
    }

    groesseGeaendert() {
        const w = this.flaeche.clientWidth;
        const h = this.flaeche.clientHeight;
        if (w === this.groesse.w && h === this.groesse.h) return;
        this.groesse = { w, h };
        if (!this.auftrag) return;
        clearTimeout(this.timer);
        this.timer = setTimeout(() => this.zeichnen(), kRuhe);
    }

    // The SVG text as an element of the page, cleaned of anything active.
    svgElement(text) {
        const svg = new DOMParser().parseFromString(ohneInlineStil(text), 'image/svg+xml').documentElement;
        if (svg.nodeName !== 'svg') throw new Error('Die Skizze konnte nicht gelesen werden.');
        for (const el of svg.querySelectorAll('script, foreignObject')) el.remove();
        for (const el of svg.querySelectorAll('*'))
            for (const a of [...el.attributes]) if (a.name.startsWith('on')) el.removeAttribute(a.name);
        svg.setAttribute('aria-hidden', 'true');
        svg.setAttribute('focusable', 'false');
        return document.importNode(svg, true);
    }

    async zeichnen() {
        if (!this.auftrag) return;
        const { w, h } = this.groesse;
        if (w < 10 || h < 10) return;
        if (this.laden) this.laden.abort();
        const laden = new AbortController();
        this.laden = laden;
        const ansicht = this.ansicht;
        const teil = ansicht ? ausschnitt(ansicht, w, h) : null;
        let text;
        let kopf;
        let svg;
        try {
            ({ text, kopf } = await holeMitKopf(sketchUrl(this.auftrag, teil?.gross), laden.signal));
            if (laden.signal.aborted) return;
            svg = this.svgElement(text);
        } catch (e) {
            if (e.name !== 'AbortError') this.beiFehler(e);
            return;
        }
        // The first picture is the whole canvas; the view comes with it.
        const gezeigt = ansicht ?? ansichtAusAntwort(kopf);
        if (!brauchbar(gezeigt)) {
            this.beiFehler(new Error('Die Skizze nennt ihren Ausschnitt nicht.'));
            return;
        }
        svg.setAttribute('viewBox', teil ? teil.viewBox : `0 0 ${kLeinwand.w} ${kLeinwand.h}`);
        svg.setAttribute('preserveAspectRatio', 'none');
        svg.setAttribute('width', String(w));
        svg.setAttribute('height', String(h));
        this.flaeche.replaceChildren(svg);
        this.gezeigt = gezeigt;
        if (!this.start) this.start = gezeigt;
        if (!this.ansicht) this.ansicht = gezeigt;
        this.transformieren();
        this.bereichZeigen();
        // The same view once more at the box's own scale.
        if (!teil && (w !== kLeinwand.w || h !== kLeinwand.h)) this.zeichnen();
    }
}
