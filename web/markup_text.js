// Markup from the server, cleaned as text before the browser parses it: parsing alone already
// applies inline styles, which the page's security policy refuses (and reports), so the <style>
// elements and style attributes go first. The page's own style sheet gives the look.

export function ohneInlineStil(markup) {
    return markup
        .replace(/<style\b[^>]*>[\s\S]*?<\/style\s*>/gi, '')
        .replace(/(<[^>]*?)\sstyle\s*=\s*("[^"]*"|'[^']*')/gi, '$1');
}
