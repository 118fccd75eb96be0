// The four sections as tabs: click or Enter opens one, the arrow keys, Pos1 and Ende move between
// the tabs (only the chosen one is in the tab order), and the address's #fragment names the open one.

export function reiterEinrichten(liste, beimWechsel = () => {}) {
    const reiter = [...liste.querySelectorAll('[role="tab"]')];

    function waehlen(neu, fokus) {
        for (const r of reiter) {
            const an = r === neu;
            r.setAttribute('aria-selected', String(an));
            r.tabIndex = an ? 0 : -1;
            document.getElementById(r.getAttribute('aria-controls')).hidden = !an;
        }
        if (fokus) neu.focus();
        const id = neu.getAttribute('aria-controls');
        if (location.hash !== `#${id}`) history.replaceState(null, '', `#${id}`);
        beimWechsel(id);
    }

    liste.addEventListener('click', (e) => {
        const r = e.target.closest('[role="tab"]');
        if (r) waehlen(r, true);
    });
    liste.addEventListener('keydown', (e) => {
        const i = reiter.indexOf(document.activeElement);
        if (i < 0) return;
        const ziel = { ArrowRight: i + 1, ArrowLeft: i - 1, Home: 0, End: reiter.length - 1 }[e.key];
        if (ziel === undefined) return;
        e.preventDefault();
        waehlen(reiter[(ziel + reiter.length) % reiter.length], true);
    });

    const anfang = reiter.find((r) => `#${r.getAttribute('aria-controls')}` === location.hash);
    if (anfang) waehlen(anfang, false);

    return {
        oeffnen(id) {
            const r = reiter.find((x) => x.getAttribute('aria-controls') === id);
            if (r) waehlen(r, false);
        },
    };
}
