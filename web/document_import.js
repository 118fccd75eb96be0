// The typeset report (the server's HTML document) inside the page: only the body's content, without
// scripts, inline styles or event attributes (the page's own style sheet sets the document's look,
// and the page's security policy allows nothing inline). Its headings move below the page's own,
// and every table gets a frame of its own that scrolls sideways on a narrow screen.

import { ohneInlineStil } from './markup_text.js';

const kUeberschrift = { H1: 'h3', H2: 'h4', H3: 'h5', H4: 'h6', H5: 'h6', H6: 'h6' };

function saeubern(wurzel) {
    for (const el of wurzel.querySelectorAll('script, style, link, meta, iframe, object, embed, foreignObject')) el.remove();
    for (const el of wurzel.querySelectorAll('*')) {
        for (const a of [...el.attributes]) {
            if (a.name === 'style' || a.name.startsWith('on')) el.removeAttribute(a.name);
            else if ((a.name === 'href' || a.name === 'src' || a.name === 'xlink:href') && /^\s*javascript:/i.test(a.value))
                el.removeAttribute(a.name);
        }
    }
}

function umbenennen(el, name) {
    const neu = el.ownerDocument.createElement(name);
    for (const a of el.attributes) neu.setAttribute(a.name, a.value);
    neu.append(...el.childNodes);
    el.replaceWith(neu);
}

export function dokumentEinfuegen(ziel, html) {
    const dok = new DOMParser().parseFromString(ohneInlineStil(html), 'text/html');
    const koerper = dok.body;
    saeubern(koerper);
    for (const el of [...koerper.querySelectorAll('h1, h2, h3, h4, h5, h6')]) umbenennen(el, kUeberschrift[el.tagName]);
    for (const t of [...koerper.querySelectorAll('table')]) {
        const rahmen = dok.createElement('div');
        rahmen.className = 'tabellenrahmen';
        rahmen.tabIndex = 0;
        rahmen.setAttribute('role', 'region');
        rahmen.setAttribute('aria-label', 'Tabelle, seitlich verschiebbar');
        t.replaceWith(rahmen);
        rahmen.append(t);
    }
    for (const svg of koerper.querySelectorAll('svg')) {
        svg.setAttribute('role', 'img');
        if (!svg.getAttribute('aria-label')) {
            const titel = svg.querySelector('title');
            svg.setAttribute('aria-label', titel ? titel.textContent : 'Skizze des Graphen von f');
        }
    }
    ziel.replaceChildren(...[...koerper.childNodes].map((n) => document.importNode(n, true)));
}

