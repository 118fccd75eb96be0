// The equation solver, the Steckbrief and the interpolation sections, each reached by keyboard
// through the tabs, against the real server.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { umgebung, fertigeLaeufe, laufAbwarten } from './support.mjs';

let u;
let page;
before(async () => {
    u = await umgebung();
    page = await u.seite();
});
after(async () => {
    await u?.ende();
});

async function reiter(name) {
    await page.focus('#reiter-analyse');
    for (let i = 0; i < 4 && (await page.evaluate(() => document.activeElement.textContent)) !== name; ++i)
        await page.keyboard.press('ArrowRight');
    assert.equal(await page.getAttribute(`[role="tab"]:text-is("${name}")`, 'aria-selected'), 'true');
}

test('the equation solver solves an equation in school notation and from coefficients', async () => {
    await reiter('Gleichungslöser');
    await page.fill('#gleichung', 'x^3 - 6x^2 + 11x - 6 = 0');
    await page.press('#gleichung', 'Enter');
    await page.waitForSelector('#loeser-ergebnis:not([hidden])');
    assert.deepEqual(await page.locator('#loeser-loesungen li').allTextContents(), ['x1 = 1', 'x2 = 2', 'x3 = 3']);
    assert.match(await page.textContent('#loeser-text'), /x1 {2}= {2}1 ,/);

    await page.fill('#gleichung', '');
    await page.fill('#koeffizienten', '1 -2 1');
    await page.press('#koeffizienten', 'Enter');
    await page.waitForFunction(() => document.getElementById('loeser-loesungen').textContent.includes('2-fach'));
    assert.deepEqual(await page.locator('#loeser-loesungen li').allTextContents(), ['x1 = 1 (2-fach)']);
});

test('a refused equation names the reason and selects the offending part', async () => {
    await reiter('Gleichungslöser');
    await page.fill('#gleichung', 'x^3 - y');
    await page.press('#gleichung', 'Enter');
    await page.waitForSelector('#loeser-fehler:not([hidden])');
    assert.match(await page.textContent('#loeser-fehler'), /Dieses Zeichen ist im Funktionsterm nicht erlaubt: »y« an Stelle 7/);
    assert.equal(await page.evaluate(() => {
        const f = document.getElementById('gleichung');
        return f.value.slice(f.selectionStart, f.selectionEnd);
    }), 'y');
});

test('a Steckbrief gives the polynomial with its written solution and hands it to the analysis', async () => {
    await reiter('Steckbrief');
    await page.selectOption('#steckbrief-grad', '3');
    await page.fill('#bedingungen', 'N(0)\nH(2|4)\nW(1)');
    await page.click('#steckbrief-form button[type="submit"]');
    await page.waitForSelector('#steckbrief-ergebnis:not([hidden])');
    const text = await page.textContent('#steckbrief-text');
    assert.match(text, /f\(x\) = −x³ \+ 3x²/);
    assert.match(text, /Probe bestanden\./);
    const vorher = await fertigeLaeufe(page);
    await page.click('#steckbrief-analyse');
    await laufAbwarten(page, vorher);
    assert.equal(await page.isVisible('#analyse'), true);
    assert.ok((await page.textContent('#bericht-text')).includes('f(x) =  - x^3 + 3x^2 '));
    assert.equal(await page.inputValue('#term'), '-x^3 + 3x^2');
});

test('an unreadable Steckbrief line is named with its number', async () => {
    await reiter('Steckbrief');
    await page.fill('#bedingungen', 'N(0)\nH(2|4)\nWx(1)');
    await page.click('#steckbrief-form button[type="submit"]');
    await page.waitForSelector('#steckbrief-fehler:not([hidden])');
    assert.match(await page.textContent('#steckbrief-fehler'), /Zeile 3 »Wx\(1\)«/);
});


test('the interpolation polynomial through four points of x³ − 6x² goes on to the analysis', async () => {
    await reiter('Interpolation');
    await page.fill('#stuetzpunkte', '0 | 0\n1 | -5\n2 | -16\n3 | -27');
    await page.fill('#argumente', '4 -1');
    await page.click('#interpolation-form button[type="submit"]');
    await page.waitForSelector('#interpolation-ergebnis:not([hidden])');
    const zahl = (t) => Number(t.replace(',', '.').replace('−', '-'));
    const koeffizienten = (await page.locator('#interpolation-koeffizienten tbody td').allTextContents()).map(zahl);
    assert.deepEqual(koeffizienten, [0, 0, -6, 1]);
    // The values at 0, 4 and −1: f(0) = 0, f(4) = −32, f(−1) = −7.
    const werte = await page.locator('#interpolation-werte tbody tr').evaluateAll((z) => z.map((r) => [...r.cells].map((c) => c.textContent)));
    assert.deepEqual(werte.map(([x, y]) => [zahl(x), zahl(y)]), [[0, 0], [4, -32], [-1, -7]]);
    const vorher = await fertigeLaeufe(page);
    await page.click('#interpolation-analyse');
    await laufAbwarten(page, vorher);
    assert.ok((await page.textContent('#bericht-text')).includes('f(x) =  x^3 - 6x^2 '));
});

test('two equal abscissas are refused with the window\'s message', async () => {
    await reiter('Interpolation');
    await page.fill('#stuetzpunkte', '1 | 0\n1 | 2');
    await page.click('#interpolation-form button[type="submit"]');
    await page.waitForSelector('#interpolation-fehler:not([hidden])');
    assert.match(await page.textContent('#interpolation-fehler'), /Die Stützstellen muessen paarweise verschieden sein/);
});

test('by keyboard alone: Tab reaches the field, the start button, the examples and the sketch', async () => {
    await page.focus('#reiter-analyse');
    await page.keyboard.press('Enter');
    await page.keyboard.press('Tab');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'term');
    await page.keyboard.type('x^3 - 3x');
    const vorher = await fertigeLaeufe(page);
    await page.keyboard.press('Enter');
    await laufAbwarten(page, vorher);
    const erreicht = [];
    for (let i = 0; i < 25; ++i) {
        await page.keyboard.press('Tab');
        erreicht.push(await page.evaluate(() => {
            const a = document.activeElement;
            return a.id || a.getAttribute('aria-label') || a.textContent.trim();
        }));
    }
    for (const ziel of ['Verlauf untersuchen', 'extras', 'vollstaendig', 'Beispiel 1: f(x) = x^5 + x^3 + x', 'dl-pdf', 'skizze'])
        assert.ok(erreicht.includes(ziel), `${ziel} not reached: ${erreicht.join(' | ')}`);
});

test('no script error on the way', () => {
    assert.deepEqual(u.fehler, []);
});
