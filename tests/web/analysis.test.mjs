// The analysis section in a real browser against the real server: typed terms, the reports, a
// refused term, the examples and the downloads.

import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { umgebung, untersuchen, fertigeLaeufe, laufAbwarten } from './support.mjs';

let u;
let page;
before(async () => {
    u = await umgebung();
    page = await u.seite();
});
after(async () => {
    await u?.ende();
});

test('a typed term gives the classic report, the typeset report and the sketch', async () => {
    await untersuchen(page, 'x^3 - 6x^2');
    const text = await page.textContent('#bericht-text');
    assert.match(text, /^Untersuchung der Funktion f mit f\(x\) = {2}x\^3 - 6x\^2 mit schulüblichen Mitteln\./);
    assert.match(text, /Lösungsmenge ist also \{0, 6\} \./);
    // The exact bytes of the report endpoint: the page shows them unchanged.
    const roh = await page.evaluate(() => fetch('/api/bericht?term=x%5E3%20-%206x%5E2&format=text').then((r) => r.text()));
    assert.equal(text, roh);
    const dokument = await page.textContent('#dokument');
    assert.match(dokument, /Kurvendiskussion/);
    assert.ok(await page.locator('#dokument table').count() > 0, 'the sign and value tables are real tables');
    // The text alternative of the sketch lists its points with their coordinates: the zeros 0 and 6,
    // the minimum (4 | −32) and the inflection point (2 | −16).
    const punkte = await page.locator('#skizze-punkte li').allTextContents();
    assert.ok(punkte.some((p) => /\(4 \| −32\).*Tiefpunkt/.test(p)), punkte.join('\n'));
    assert.ok(punkte.some((p) => /\(2 \| −16\).*Wendepunkt/.test(p)), punkte.join('\n'));
    assert.ok(punkte.some((p) => /\(6 \| 0\).*Nullpunkt/.test(p)), punkte.join('\n'));
    assert.equal(await page.inputValue('#term'), 'x^3 - 6x^2', 'the field keeps the text as typed');
});

test('a term in school notation is expanded and keeps its text in the field', async () => {
    await untersuchen(page, '(x-2)^2(x+1)');
    assert.match(await page.textContent('#bericht-text'), /^Ausmultipliziert: f\(x\) = {2}x\^3 - 3x\^2 \+ 4/);
    assert.equal(await page.inputValue('#term'), '(x-2)^2(x+1)');
});

test('a refused term shows its reason, keeps the field and selects the offending part', async () => {
    const fall = [
        ['x^3/(x+1)', 'Division durch einen Term mit x ist bei Polynomen nicht möglich: »/(x+1)« an Stelle 4', '/(x+1)'],
        ['\u{1D70B} x^3 + 2y', 'Dieses Zeichen ist im Funktionsterm nicht erlaubt: »\u{1D70B}« an Stelle 1', '\u{1D70B}'],
        ['x² + ½ + 2x^-1', 'Negative Exponenten sind bei Polynomen nicht möglich: »^-1« an Stelle 12', '^-1'],
    ];
    for (const [term, grund, markiert] of fall) {
        const vorher = await fertigeLaeufe(page);
        await page.fill('#term', term);
        await page.click('#analyse-form button[type="submit"]');
        await laufAbwarten(page, vorher);
        assert.match(await page.textContent('#term-fehler'), new RegExp(grund.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
        assert.equal(await page.inputValue('#term'), term);
        const auswahl = await page.evaluate(() => {
            const f = document.getElementById('term');
            return { text: f.value.slice(f.selectionStart, f.selectionEnd), fokus: document.activeElement === f };
        });
        assert.deepEqual(auswahl, { text: markiert, fokus: true });
        assert.equal(await page.getAttribute('#term', 'aria-invalid'), 'true');
        assert.equal(await page.isVisible('#ergebnis'), false);
    }
    // A good term afterwards clears the message.
    await untersuchen(page, 'x^3 - 3x');
    assert.equal(await page.isVisible('#term-fehler'), false);
});

test('an example button writes its text as typed and starts the analysis', async () => {
    for (const [knopf, feld, funktion] of [
        ['6', 'xxxxx-5xxxx+3xxx+17xx-28x+12', 'f(x) =  x^5 - 5x^4 + 3x^3 + 17x^2 - 28x + 12 '],
        ['3', ' 4xxxxx-20xxx', 'f(x) =  4x^5 - 20x^3 '],
    ]) {
        const vorher = await fertigeLaeufe(page);
        await page.click(`button[aria-label^="Beispiel ${knopf}:"]`);
        await laufAbwarten(page, vorher);
        assert.equal(await page.inputValue('#term'), feld);
        assert.ok((await page.textContent('#bericht-text')).includes(funktion));
    }
});

test('a family shows its domain and condition fields and the bytes of the report endpoint', async () => {
    await page.fill('#term', 'x^3 - 6x^2');
    assert.equal(await page.isVisible('#schar-felder'), false);
    await page.fill('#term', 'x^3 - t x^2');
    assert.equal(await page.isVisible('#schar-felder'), true);
    assert.equal(await page.textContent('#bereich-titel'), 'Bereich von t');
    await page.fill('#bereich', 't > 0');
    await page.fill('#bedingung', 'P(3|0)');
    const vorher = await fertigeLaeufe(page);
    await page.press('#bedingung', 'Enter');
    await laufAbwarten(page, vorher);
    const text = await page.textContent('#bericht-text');
    const roh = await page.evaluate(() =>
        fetch('/api/bericht?term=x%5E3%20-%20t%20x%5E2&bereich=t%20%3E%200&bedingung=P(3%7C0)&format=text').then((r) => r.text()));
    assert.equal(text, roh);
    assert.match(text, /Ortskurve der Tiefpunkte \(t > 0\): y = −x³\/2 für x > 0/);
    assert.match(text, /Bedingung P\(3\|0\):/);
    assert.equal(await page.isVisible('#skizze-block'), false, 'a family has no single sketch');
    // Its document holds the discussion with the sketch of several members.
    assert.ok((await page.textContent('#dokument')).includes('Fallunterscheidung'));
    assert.equal(await page.locator('#dokument svg').count(), 1);
    assert.match(await page.getAttribute('#dl-pdf', 'href'), /format=pdf/);
    // The example family writes its term and domain.
    const wieder = await fertigeLaeufe(page);
    await page.click('#beispiele-schar button:nth-child(2)');
    await laufAbwarten(page, wieder);
    assert.equal(await page.inputValue('#term'), 'x^4 - 2k x^2');
    assert.equal(await page.textContent('#bereich-titel'), 'Bereich von k');
    assert.match(await page.textContent('#bericht-text'), /^Untersuchung der Funktionenschar f_k/);
});

test('the PDF download is a PDF, the JSON download the analysis result', async () => {
    await untersuchen(page, 'x^3 - 6x^2');
    const [pdf] = await Promise.all([page.waitForEvent('download'), page.click('#dl-pdf')]);
    const bytes = readFileSync(await pdf.path());
    assert.equal(bytes.subarray(0, 5).toString('latin1'), '%PDF-');
    const [json] = await Promise.all([page.waitForEvent('download'), page.click('#dl-json')]);
    const ergebnis = JSON.parse(readFileSync(await json.path(), 'utf8'));
    assert.deepEqual(ergebnis.polynom.koeffizienten, ['0', '0', '-6', '1']);
    const [svg] = await Promise.all([page.waitForEvent('download'), page.click('#dl-svg')]);
    assert.match(readFileSync(await svg.path(), 'utf8'), /<svg[\s>]/);
    const [png] = await Promise.all([page.waitForEvent('download'), page.click('#dl-png')]);
    assert.deepEqual([...readFileSync(await png.path()).subarray(0, 4)], [0x89, 0x50, 0x4e, 0x47]);
});

test('no script error and no refusal of the security policy on the way', () => {
    assert.deepEqual(u.fehler, []);
});
