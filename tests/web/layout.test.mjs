// Every section, filled with a result, on a phone, a tablet upright and across, and a projector's
// 1366 × 768 at 200 % zoom: no sideways scrolling of the page, and axe-core finds no serious or
// critical violation.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { umgebung, allesAusfuellen, axeSchwere, querUeberlauf } from './support.mjs';

let u;
before(async () => {
    u = await umgebung();
});
after(async () => {
    await u?.ende();
});

// The 200 % zoom of 1366 × 768 is a layout viewport of 683 × 384 CSS pixels.
const kGroessen = [
    { name: 'Telefon 390 × 844', width: 390, height: 844 },
    { name: 'Tablet hochkant 768 × 1024', width: 768, height: 1024 },
    { name: 'Tablet quer 1024 × 768', width: 1024, height: 768 },
    { name: 'Beamer 1366 × 768 bei 200 %', width: 683, height: 384 },
];

const kBereiche = ['analyse', 'loeser', 'steckbrief', 'interpolation'];

for (const g of kGroessen) {
    test(`${g.name}: no sideways scrolling and no serious accessibility fault in any section`, async () => {
        const page = await u.seite({ width: g.width, height: g.height });
        await allesAusfuellen(page);
        for (const bereich of kBereiche) {
            await page.click(`#reiter-${bereich}`);
            await page.waitForSelector(`#${bereich}:not([hidden])`);
            assert.ok(await querUeberlauf(page) <= 0, `${bereich} scrolls sideways by ${await querUeberlauf(page)} px`);
            assert.deepEqual(await axeSchwere(page), [], `${bereich}`);
        }
        await page.close();
    });
}

test('no script error on the way', () => {
    assert.deepEqual(u.fehler, []);
});
