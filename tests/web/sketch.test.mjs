// The sketch: zoom with the mouse wheel around the pointer, two-finger zoom on a touch screen
// (touch events through the browser's own input channel), dragging, the keyboard and the read-out.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { umgebung, untersuchen } from './support.mjs';

let u;
before(async () => {
    u = await umgebung();
});
after(async () => {
    await u?.ende();
});

const ansicht = async (page, welche = 'ansicht') => {
    const t = await page.getAttribute('#skizze', `data-${welche}`);
    const [left, right, bottom, top] = t.split(' ').map(Number);
    return { left, right, bottom, top };
};

// The plane point at pixel (px, py) of the sketch in view v.
function ebene(v, groesse, px, py) {
    return {
        x: v.left + (px / groesse.w) * (v.right - v.left),
        y: v.top - (py / groesse.h) * (v.top - v.bottom),
    };
}

const nah = (a, b, rel = 1e-9) => Math.abs(a - b) <= rel * Math.max(1, Math.abs(a), Math.abs(b));

// Waits until the server has drawn the view wanted.
async function gezeichnet(page) {
    await page.waitForFunction(() => {
        const s = document.getElementById('skizze');
        return s.dataset.ansicht === s.dataset.gezeigt;
    });
}

test('the wheel zooms around the point under the pointer, and the server draws the new view', async () => {
    const page = await u.seite();
    await untersuchen(page, 'x^3 - 6x^2');
    await gezeichnet(page);
    await page.locator('#skizze').scrollIntoViewIfNeeded();
    const box = await page.locator('#skizze').boundingBox();
    const groesse = await page.evaluate(() => {
        const s = document.getElementById('skizze');
        return { w: s.clientWidth, h: s.clientHeight };
    });
    const vorher = await ansicht(page);
    // The first view is the one the server named: the whole interval [−1; 7] and every special point
    // of x³ − 6x² (values from −32 to 49) inside it.
    for (const [x, y] of [[-1, -7], [0, 0], [2, -16], [4, -32], [6, 0], [7, 49]])
        assert.ok(vorher.left < x && x < vorher.right && vorher.bottom < y && y < vorher.top, `(${x} | ${y}) in ${JSON.stringify(vorher)}`);
    // Whole pixels of the window (mouse events carry no fractions), inside the border of 1 pixel.
    const mx = Math.round(box.x + groesse.w * 0.3);
    const my = Math.round(box.y + groesse.h * 0.6);
    const px = mx - box.x - 1;
    const py = my - box.y - 1;
    const punkt = ebene(vorher, groesse, px, py);
    await page.mouse.move(mx, my);
    await page.mouse.wheel(0, -300);
    await page.waitForFunction((alt) => document.getElementById('skizze').dataset.ansicht !== alt, [vorher.left, vorher.right, vorher.bottom, vorher.top].join(' '));
    const nachher = await ansicht(page);
    assert.ok(nachher.right - nachher.left < vorher.right - vorher.left, 'zoomed in');
    const jetzt = ebene(nachher, groesse, px, py);
    assert.ok(nah(jetzt.x, punkt.x) && nah(jetzt.y, punkt.y), `the point under the pointer stays: ${JSON.stringify([punkt, jetzt])}`);
    await gezeichnet(page);
    // The read-out is (x | f(x)) at the pointer: f(x) = x³ − 6x² at the x it shows.
    const ablesung = await page.textContent('#skizze-ablesung');
    const m = /^\((−?[\d,]+) \| (−?[\d,]+)\)$/.exec(ablesung.trim());
    assert.ok(m, ablesung);
    const zahl = (t) => Number(t.replace('−', '-').replace(',', '.'));
    const x = zahl(m[1]);
    assert.ok(nah(x, punkt.x, 1e-2), `${x} ${punkt.x}`);
    const ny = (m[2].split(',')[1] ?? '').length;
    assert.ok(Math.abs(zahl(m[2]) - (x ** 3 - 6 * x ** 2)) <= Math.abs(3 * x ** 2 - 12 * x) * 10 ** -(m[1].split(',')[1] ?? '').length + 10 ** -ny,
        `${ablesung} against f(${x})`);
    await page.close();
});

test('dragging pans, + and Pos1 on the keyboard zoom and go back', async () => {
    const page = await u.seite();
    await untersuchen(page, 'x^3 - 6x^2');
    await gezeichnet(page);
    const start = await ansicht(page);
    await page.locator('#skizze').scrollIntoViewIfNeeded();
    const box = await page.locator('#skizze').boundingBox();
    const w = await page.evaluate(() => document.getElementById('skizze').clientWidth);
    await page.mouse.move(box.x + 200, box.y + 150);
    await page.mouse.down();
    await page.mouse.move(box.x + 100, box.y + 150, { steps: 5 });
    await page.mouse.up();
    const verschoben = await ansicht(page);
    assert.ok(nah(verschoben.left - start.left, (100 / w) * (start.right - start.left)), 'moved right by the dragged distance');
    assert.ok(nah(verschoben.right - verschoben.left, start.right - start.left), 'same width');
    await page.focus('#skizze');
    await page.keyboard.press('+');
    const gross = await ansicht(page);
    assert.ok(nah((verschoben.right - verschoben.left) / (gross.right - gross.left), 1.25));
    await page.keyboard.press('Home');
    assert.deepEqual(await ansicht(page), start);
    await page.close();
});

test('two fingers spreading apart zoom in around their midpoint', async () => {
    const page = await u.seite({ width: 390, height: 844, touch: true });
    await untersuchen(page, 'x^3 - 6x^2');
    await gezeichnet(page);
    await page.locator('#skizze').scrollIntoViewIfNeeded();
    const box = await page.locator('#skizze').boundingBox();
    const groesse = await page.evaluate(() => {
        const s = document.getElementById('skizze');
        return { w: s.clientWidth, h: s.clientHeight, l: s.clientLeft, t: s.clientTop };
    });
    const vorher = await ansicht(page);
    const mx = groesse.w / 2;
    const my = groesse.h / 2;
    const finger = (d) => [
        { x: box.x + groesse.l + mx - d, y: box.y + groesse.t + my, id: 1 },
        { x: box.x + groesse.l + mx + d, y: box.y + groesse.t + my, id: 2 },
    ];
    const senden = (type, punkte) => page.cdp.send('Input.dispatchTouchEvent', { type, touchPoints: punkte });
    await senden('touchStart', finger(40));
    for (const d of [50, 60, 70, 80]) await senden('touchMove', finger(d));
    await senden('touchEnd', []);
    const nachher = await ansicht(page);
    // The distance of the fingers doubled: half the width and height, the midpoint fixed.
    assert.ok(nah((vorher.right - vorher.left) / (nachher.right - nachher.left), 2, 1e-6), JSON.stringify([vorher, nachher]));
    assert.ok(nah((vorher.top - vorher.bottom) / (nachher.top - nachher.bottom), 2, 1e-6));
    const a = ebene(vorher, groesse, mx, my);
    const b = ebene(nachher, groesse, mx, my);
    assert.ok(nah(a.x, b.x, 1e-6) && nah(a.y, b.y, 1e-6), JSON.stringify([a, b]));
    await gezeichnet(page);
    await page.close();
});

test('no script error on the way', () => {
    assert.deepEqual(u.fehler, []);
});

test('a textbook term has its sketch, its read-out and its points with exact coordinates', async () => {
    const page = await u.seite();
    await untersuchen(page, '1/4x^4 - 2x^2');
    await gezeichnet(page);
    const v = await ansicht(page);
    // f = x²(x² − 8)/4: zeros ±2√2 and 0, minima (±2 | −4), maximum (0 | 0).
    for (const [x, y] of [[-2 * Math.SQRT2, 0], [-2, -4], [0, 0], [2, -4], [2 * Math.SQRT2, 0]])
        assert.ok(v.left < x && x < v.right && v.bottom < y && y < v.top, `(${x} | ${y}) in ${JSON.stringify(v)}`);
    const punkte = await page.locator('#skizze-punkte li').allTextContents();
    for (const zeile of ['T₁(−2 | −4): Tiefpunkt', 'H = N₂(0 | 0): Hochpunkt, Nullpunkt', 'N₃(2√2 | 0): Nullpunkt'])
        assert.ok(punkte.includes(zeile), `${zeile} in\n${punkte.join('\n')}`);
    await page.locator('#skizze').scrollIntoViewIfNeeded();
    const box = await page.locator('#skizze').boundingBox();
    await page.mouse.move(Math.round(box.x + box.width * 0.3), Math.round(box.y + box.height * 0.5));
    const ablesung = (await page.textContent('#skizze-ablesung')).trim();
    const m = /^\((−?[\d,]+) \| (−?[\d,]+)\)$/.exec(ablesung);
    assert.ok(m, ablesung);
    const zahl = (t) => Number(t.replace('−', '-').replace(',', '.'));
    const x = zahl(m[1]);
    const stellen = (t) => (t.split(',')[1] ?? '').length;
    assert.ok(Math.abs(zahl(m[2]) - (x ** 4 / 4 - 2 * x ** 2)) <= Math.abs(x ** 3 - 4 * x) * 10 ** -stellen(m[1]) + 10 ** -stellen(m[2]),
        `${ablesung} against f(${x})`);
    await page.close();
});
