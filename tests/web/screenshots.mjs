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
            await page.evaluate(() => window.scrollTo(0, 0));
            const name = `${bereich}-${width}x${height}${zoom > 1 ? `-${zoom * 100}` : ''}`;
            await page.screenshot({ path: path.join(ziel, `${name}.png`) });
            await page.screenshot({ path: path.join(ziel, `${name}-ganz.png`), fullPage: true });
        }
        await page.close();
    }
} finally {
    await u.ende();
}
console.log(u.fehler.length ? u.fehler.join('\n') : 'keine Fehler');
