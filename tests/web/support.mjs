// The real quadrova-server on an ephemeral loopback port and Debian's Chromium, headless, with a
// fresh profile: what every browser test starts before its cases and stops after them.

import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { createRequire } from 'node:module';
import { chromium } from 'playwright-core';

const require = createRequire(import.meta.url);

export const kChromium = process.env.QUADROVA_CHROMIUM || '/usr/bin/chromium';

// --headless itself comes from playwright-core's own headless switch.
const kChromiumFlags = [
    '--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync',
];

// Starts the server and resolves with its address once it prints "http://ADDRESS:PORT/".
export function serverStarten() {
    const programm = process.env.QUADROVA_SERVER;
    if (!programm) throw new Error('QUADROVA_SERVER must name the quadrova-server program');
    const kind = spawn(programm, ['--listen', '127.0.0.1:0'], { stdio: ['ignore', 'pipe', 'pipe'] });
    let fehler = '';
    kind.stderr.on('data', (d) => { fehler += d; });
    return new Promise((ok, nein) => {
        let ausgabe = '';
        kind.stdout.on('data', (d) => {
            ausgabe += d;
            const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(ausgabe);
            if (m) ok({ url: `http://127.0.0.1:${m[1]}`, kind, stoppen: () => stoppen(kind) });
        });
        kind.on('exit', (code) => nein(new Error(`quadrova-server ended (${code}) before listening: ${fehler}`)));
        kind.on('error', nein);
    });
}

function stoppen(kind) {
    if (kind.exitCode !== null) return Promise.resolve(kind.exitCode);
    return new Promise((ok) => {
        kind.on('exit', (code) => ok(code));
        kind.kill('SIGTERM');
    });
}

// One headless Chromium with its own throw-away profile.
export async function browserStarten() {
    const profil = mkdtempSync(path.join(tmpdir(), 'quadrova-chromium-'));
    const kontext = await chromium.launchPersistentContext(profil, {
        executablePath: kChromium,
        headless: true,
        args: kChromiumFlags,
        acceptDownloads: true,
        viewport: { width: 1366, height: 768 },
        locale: 'de-DE',
    });
    return {
        kontext,
        async schliessen() {
            await kontext.close();
            rmSync(profil, { recursive: true, force: true });
        },
    };
}

// Server and browser together, with a page that counts the page's errors and the security
// policy's refusals (either is a fault of the page).
export async function umgebung() {
    const server = await serverStarten();
    const browser = await browserStarten();
    const fehler = [];
    async function seite({ width = 1366, height = 768, touch = false } = {}) {
        const page = touch
            ? await neueTouchSeite(browser.kontext, width, height)
            : await browser.kontext.newPage();
        if (!touch) await page.setViewportSize({ width, height });
        page.on('pageerror', (e) => fehler.push(`pageerror: ${e.message}`));
        page.on('console', (m) => {
            if (m.type() === 'error' && !/status of 422|status of 4\d\d/.test(m.text())) fehler.push(`console: ${m.text()}`);
        });
        await page.goto(`${server.url}/`);
        await page.waitForFunction(() => document.documentElement.dataset.bereit === 'ja');
        return page;
    }
    return {
        server,
        browser,
        seite,
        fehler,
        async ende() {
            await browser.schliessen();
            await server.stoppen();
        },
    };
}

// A page that reports touch support (touch events through CDP reach it as pointer events).
async function neueTouchSeite(kontext, width, height) {
    const page = await kontext.newPage();
    const cdp = await kontext.newCDPSession(page);
    await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await cdp.send('Emulation.setDeviceMetricsOverride', { width, height, deviceScaleFactor: 1, mobile: true });
    page.cdp = cdp;
    return page;
}

// Runs a term through the analysis section and waits for the sketch.
export async function untersuchen(page, term) {
    const vorher = await fertigeLaeufe(page);
    await page.fill('#term', term);
    await page.press('#term', 'Enter');
    await laufAbwarten(page, vorher);
    await page.waitForSelector('#skizze > svg');
}

export const fertigeLaeufe = (page) => page.evaluate(() => Number(document.getElementById('analyse').dataset.laeufe ?? 0));

// Waits until the analysis section has finished a run after the `vorher`-th.
export async function laufAbwarten(page, vorher) {
    await page.waitForFunction((n) => Number(document.getElementById('analyse').dataset.laeufe ?? 0) > n, vorher);
}

export const axeQuelle = () => readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core on the page as it stands: the violations of impact serious or critical.
export async function axeSchwere(page) {
    // The page's security policy forbids inline scripts, so axe comes in through the test's own
    // evaluation, which the policy does not govern.
    await page.evaluate(axeQuelle());
    const ergebnis = await page.evaluate(() => window.axe.run(document, { resultTypes: ['violations'] }));
    return ergebnis.violations
        .filter((v) => v.impact === 'serious' || v.impact === 'critical')
        .map((v) => `${v.id} (${v.impact}): ${v.help} – ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

// Whether the page scrolls sideways.
export function querUeberlauf(page) {
    return page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
}

// Fills every section with a result, as a pupil would leave it.
export async function allesAusfuellen(page) {
    await untersuchen(page, 'x^3 - 6x^2');
    await page.click('#reiter-loeser');
    await page.fill('#gleichung', 'x^3 - 6x^2 + 11x - 6 = 0');
    await page.press('#gleichung', 'Enter');
    await page.waitForSelector('#loeser-ergebnis:not([hidden])');
    await page.click('#reiter-steckbrief');
    await page.click('#steckbrief-form button[type="submit"]');
    await page.waitForSelector('#steckbrief-ergebnis:not([hidden])');
    await page.click('#reiter-interpolation');
    await page.fill('#argumente', '4 -1');
    await page.click('#interpolation-form button[type="submit"]');
    await page.waitForSelector('#interpolation-ergebnis:not([hidden])');
}
