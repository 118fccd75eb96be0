// Screenshots of every section, filled with a result, at the sizes the page is made for:
//   QUADROVA_SERVER=build/test/bin/quadrova-server node tests/web/screenshots.mjs OUTDIR
// Not a test: the pictures are for looking at.

import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { umgebung, allesAusfuellen } from './support.mjs';

const ziel = process.argv[2] ?? 'screenshots';
mkdirSync(ziel, { recursive: true });
const groessen = [[390, 844, 1], [768, 1024, 1], [1024, 768, 1], [1366, 768, 1], [1366, 768, 2]];
const u = await umgebung();
try {
    for (const [width, height, zoom] of groessen) {
        const page = await u.seite({ width: Math.round(width / zoom), height: Math.round(height / zoom) });
        await allesAusfuellen(page);
        for (const bereich of ['analyse', 'loeser', 'steckbrief', 'interpolation']) {
            await page.click(`#reiter-${bereich}`);
            await page.waitForTimeout(400); // the sketch follows a change of size after a short rest
            const name = `${bereich}-${width}x${height}${zoom > 1 ? `-${zoom * 100}` : ''}`;
            // Screen by screen, as a pupil scrolls (at most eight screens).
            const hoehe = await page.evaluate(() => document.documentElement.scrollHeight);
            const schirm = Math.round(height / zoom);
            for (let i = 0; i * schirm < hoehe && i < 8; ++i) {
                await page.evaluate((y) => window.scrollTo(0, y), i * schirm);
                await page.screenshot({ path: path.join(ziel, `${name}-${i + 1}.png`) });
            }
        }
        await page.close();
    }
} finally {
    await u.ende();
}
console.log(u.fehler.length ? u.fehler.join('\n') : 'keine Fehler');
