#include "document/typesetter.h"

#include "document/formula_object.h"
#include "document/html_writer.h"
#include "document/sketch_figure.h"
#include "document/sketch_object.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextList>
#include <QFontMetricsF>
#include <QTextTable>
#include <algorithm>
#include <cmath>

namespace quadrova::doc {

namespace {

// Layout units are pixels of 96 per inch; painting scales them to the device's resolution.
constexpr double kEinheitenProZoll = 96;
constexpr double kCm = kEinheitenProZoll / 2.54;
constexpr double kA4Breite = 21.0 * kCm, kA4Hoehe = 29.7 * kCm;
constexpr double kRandLinks = 2.0 * kCm, kRandRechts = 2.0 * kCm, kRandOben = 2.0 * kCm, kRandUnten = 2.5 * kCm;
constexpr double kSatzBreite = kA4Breite - kRandLinks - kRandRechts;
constexpr double kSatzHoehe = kA4Hoehe - kRandOben - kRandUnten;

// The element that follows a heading: its table, or its next block.
QRectF Folgendes(const QTextDocument& doc, const QTextBlock& kopf) {
    auto* layout = doc.documentLayout();
    const QTextBlock naechster = kopf.next();
    if (!naechster.isValid()) return {};
    QTextCursor c(naechster);
    if (QTextTable* t = c.currentTable()) return layout->frameBoundingRect(t);
    return layout->blockBoundingRect(naechster);
}

int Seite(double y) {
    return static_cast<int>(std::floor(y / kSatzHoehe));
}

bool Zerrissen(const QRectF& r) {
    return r.height() < kSatzHoehe * 0.95 && Seite(r.top()) != Seite(r.bottom() - 0.5);
}

void UmbruchVor(const QTextBlock& b) {
    QTextCursor c(b);
    QTextBlockFormat f = b.blockFormat();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    c.setBlockFormat(f);
}

bool AmSeitenanfang(const QRectF& r) {
    return r.top() - Seite(r.top()) * kSatzHoehe < 2;
}

// A table that starts a block of its own (the second row of a wide value table): where it would be
// torn across a page end, the page breaks before it.
void TabelleZusammenhalten(QTextDocument& doc, QTextTable& t) {
    const QRectF r = doc.documentLayout()->frameBoundingRect(&t);
    if (!Zerrissen(r) || AmSeitenanfang(r)) return;
    QTextTableFormat f = t.format();
    f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    t.setFormat(f);
}

// A heading stays with what follows it, and a table or figure that fits one page is not split:
// where either would be torn across a page end, the page breaks before the heading (or the table).
// One pass from the top: a break moves only what comes after it, and the layout of the later
// blocks is asked for only after the earlier breaks are set.
void SeitenumbruecheSetzen(QTextDocument& doc) {
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        QTextCursor c(b);
        if (QTextTable* t = c.currentTable(); t != nullptr && b.position() == t->firstPosition()) {
            const QTextBlock vor = b.previous();
            if (!vor.isValid() || vor.blockFormat().headingLevel() < 2) TabelleZusammenhalten(doc, *t);
            continue;
        }
        const QTextBlockFormat format = b.blockFormat();
        if (format.headingLevel() < 2 || (format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0)
            continue;
        const QRectF kopf = doc.documentLayout()->blockBoundingRect(b);
        const QRectF folgendes = Folgendes(doc, b);
        if (folgendes.isNull() || !Zerrissen(kopf.united(folgendes))) continue;
        if (AmSeitenanfang(kopf)) continue;
        UmbruchVor(b);
    }
}

bool HatFormel(const QTextBlock& b) {
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().charFormat().toImageFormat().name().startsWith(QLatin1String(FormelObjekt::kName))) return true;
    return false;
}

// Qt draws a list's bullet at the top of the item's first line, where a stacked fraction makes the
// line tall; a list that holds formulas gets its bullets as text on the baseline instead, hanging
// in the indent where Qt draws them. True when a list was changed.
bool AufzaehlungszeichenAufDieGrundlinie(QTextDocument& doc) {
    std::vector<QTextList*> listen;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        if (QTextList* l = b.textList(); l != nullptr && l->format().style() == QTextListFormat::ListDisc && HatFormel(b) &&
                                         std::find(listen.begin(), listen.end(), l) == listen.end())
            listen.push_back(l);
    const QString zeichen = QStringLiteral("•  ");
    for (QTextList* l : listen) {
        for (int i = 0; i < l->count(); ++i) {
            const QTextBlock b = l->item(i);
            QTextCursor c(b);
            c.insertText(zeichen, b.charFormat());
            QTextBlockFormat f = b.blockFormat();
            f.setTextIndent(-QFontMetricsF(b.charFormat().font()).horizontalAdvance(zeichen));
            c.setBlockFormat(f);
        }
        QTextListFormat f = l->format();
        f.setStyle(QTextListFormat::ListStyleUndefined);
        l->setFormat(f);
    }
    return !listen.empty();
}

} // namespace

Schriftsatz::Schriftsatz(const std::vector<std::string>& teile, std::vector<Skizzenquelle> skizzen,
           std::vector<const exact::Term*> formeln)
    : m_skizzen(std::move(skizzen)), m_formeln(std::move(formeln)), m_objekt(std::make_unique<SkizzenObjekt>(m_skizzen)),
      m_formelObjekt(std::make_unique<FormelObjekt>(m_formeln, *m_objekt)) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPointSizeF(10);
    for (const std::string& html : teile) {
        auto doc = std::make_unique<QTextDocument>();
        doc->setDocumentMargin(0);
        doc->setDefaultStyleSheet(QString::fromUtf8(SatzStil()));
        doc->setDefaultFont(schrift);
        doc->documentLayout()->registerHandler(SkizzenObjekt::kTyp, m_formelObjekt.get());
        // With a null page size Qt's layout only forgets lines on a change: reading the HTML and
        // the edits before the real page size is set cost no layout. After such edits Qt's layout
        // leaves later blocks without lines; a document with them is laid out anew, once.
        doc->setPageSize(QSizeF(0, 0));
        doc->setHtml(QString::fromStdString(html));
        const bool geaendert = AufzaehlungszeichenAufDieGrundlinie(*doc);
        doc->setPageSize(QSizeF(kSatzBreite, kSatzHoehe));
        if (geaendert) (void)doc->documentLayout()->documentSize();
        SeitenumbruecheSetzen(*doc);
        m_teile.push_back(std::move(doc));
    }
}

Schriftsatz::~Schriftsatz() = default;

int Schriftsatz::seiten() const {
    int n = 0;
    for (const auto& d : m_teile) n += d->pageCount();
    return n;
}

void Schriftsatz::malen(QPagedPaintDevice& geraet) const {
    QPainter p(&geraet);
    const double skala = geraet.logicalDpiX() / kEinheitenProZoll;
    const int n = seiten();
    QFont fuss(QStringLiteral("DejaVu Sans"));
    fuss.setPointSizeF(8);
    int s = 0;
    for (const auto& doc : m_teile) {
        for (int t = 0; t < doc->pageCount(); ++t, ++s) {
            if (s > 0) geraet.newPage();
            p.save();
            p.scale(skala, skala);
            p.translate(kRandLinks, kRandOben - t * kSatzHoehe);
            const QRectF ausschnitt(0, t * kSatzHoehe, kSatzBreite, kSatzHoehe);
            p.setClipRect(ausschnitt);
            QAbstractTextDocumentLayout::PaintContext ctx;
            ctx.clip = ausschnitt;
            ctx.palette.setColor(QPalette::Text, Qt::black);
            doc->documentLayout()->draw(&p, ctx);
            p.restore();
            // The footer in device units: a font size in points already follows the device's resolution.
            p.setFont(fuss);
            p.setPen(Qt::black);
            const QRectF fusszeile(kRandLinks * skala, (kA4Hoehe - kRandUnten + 0.6 * kCm) * skala,
                                   kSatzBreite * skala, 0.8 * kCm * skala);
            p.drawText(fusszeile, Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("Seite %1 von %2").arg(s + 1).arg(n));
        }
    }
}

std::string Schriftsatz::SkizzenPlatzhalter(const Skizzenquelle& q, int n, bool komma) {
    const SkizzenMass m = SkizzenGroesse(q);
    const auto px = [](double cm) { return std::to_string(static_cast<int>(std::lround(cm * kCm))); };
    return "<p align=\"center\"><img src=\"" + std::string(SkizzenObjekt::kName) + std::to_string(n) +
           "\" width=\"" + px(m.cm.width()) + "\" height=\"" + px(m.cm.height()) + "\"/></p>\n<p class=\"massstab\">" +
           MassstabText(m, Zahlformat{komma}) + "</p>\n";
}

QByteArray PdfErzeugen(const std::vector<std::string>& teile, std::vector<Skizzenquelle> skizzen,
                       std::vector<const exact::Term*> formeln, const QString& titel) {
    const Schriftsatz satz(teile, std::move(skizzen), std::move(formeln));
    QByteArray pdf;
    QBuffer puffer(&pdf);
    puffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter w(&puffer);
        w.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
        w.setTitle(titel);
        w.setCreator(QStringLiteral("Quadrova"));
        satz.malen(w);
    }
    return pdf;
}

} // namespace quadrova::doc
