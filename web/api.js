// Requests to the server's API. Every parameter is percent-encoded (a "+" in a term stays a plus),
// and a refusal arrives as {"fehler": [...]} or {"fehler": "..."}: it becomes an Ablehnung whose
// messages the page shows as they are.

export class Ablehnung extends Error {
    constructor(meldungen, status) {
        super(meldungen.join('\n'));
        this.meldungen = meldungen;
        this.status = status;
    }
}

export function adresse(pfad, parameter) {
    const teile = [];
    for (const [name, wert] of Object.entries(parameter)) {
        if (wert === undefined || wert === null || wert === false) continue;
        teile.push(`${encodeURIComponent(name)}=${encodeURIComponent(wert === true ? '1' : String(wert))}`);
    }
    return teile.length ? `${pfad}?${teile.join('&')}` : pfad;
}

async function meldungenAus(antwort) {
    const text = await antwort.text();
    try {
        const f = JSON.parse(text).fehler;
        if (Array.isArray(f) && f.length) return f.map(String);
        if (typeof f === 'string' && f) return [f];
    } catch {
        // not JSON: fall through to the status line
    }
    if (antwort.status === 503) return ['Der Server ist gerade ausgelastet. Bitte gleich noch einmal versuchen.'];
    return [`Der Server hat die Anfrage nicht beantwortet (Status ${antwort.status}).`];
}

async function anfrage(url, signal) {
    let antwort;
    try {
        antwort = await fetch(url, { signal, credentials: 'omit', cache: 'no-store' });
    } catch (e) {
        if (e.name === 'AbortError') throw e;
        throw new Ablehnung(['Der Server ist nicht erreichbar.'], 0);
    }
    if (!antwort.ok) throw new Ablehnung(await meldungenAus(antwort), antwort.status);
    return antwort;
}

export async function holeText(url, signal) {
    return (await anfrage(url, signal)).text();
}

// The text with the answer's header lines.
export async function holeMitKopf(url, signal) {
    const antwort = await anfrage(url, signal);
    return { text: await antwort.text(), kopf: antwort.headers };
}

export async function holeJson(url, signal) {
    const text = await holeText(url, signal);
    return { daten: JSON.parse(text), text };
}

// Several JSON answers of one request (one object per line, as the tools write them for several
// inputs) or a single object.
export function ersteZeile(text) {
    const zeile = text.split('\n').find((z) => z.trim() !== '');
    return zeile === undefined ? null : JSON.parse(zeile);
}
