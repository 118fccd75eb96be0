/*
 * Places its items left to right and starts a new row when the next item would pass the right
 * edge. ordne does both jobs: with anordnen false it only measures the height for heightForWidth,
 * with true it also sets each item's geometry from setGeometry. Items that report isEmpty take no
 * room. The layout deletes the items added to it when it is destroyed.
 */
#include "widgets/flow_layout.h"

#include <QWidget>

#include <algorithm>

FliessLayout::FliessLayout(QWidget* parent) : QLayout(parent) {}

// takeAt(0) returns null once the list is empty, which ends the loop.
FliessLayout::~FliessLayout() {
    while (QLayoutItem* item = takeAt(0)) delete item;
}

void FliessLayout::addItem(QLayoutItem* item) {
    m_items.append(item);
}

int FliessLayout::count() const {
    return static_cast<int>(m_items.size());
}

QLayoutItem* FliessLayout::itemAt(int index) const {
    return index >= 0 && index < m_items.size() ? m_items.at(index) : nullptr;
}

QLayoutItem* FliessLayout::takeAt(int index) {
    return index >= 0 && index < m_items.size() ? m_items.takeAt(index) : nullptr;
}

Qt::Orientations FliessLayout::expandingDirections() const {
    // The layout claims no extra room in either direction; its height follows the width through
    // heightForWidth.
    return {};
}

bool FliessLayout::hasHeightForWidth() const {
    return true;
}

int FliessLayout::heightForWidth(int width) const {
    // Only the width matters for measuring, so the height of the rectangle is 0.
    return ordne(QRect(0, 0, width, 0), false);
}

// The widest single item: below that no wrapping helps.
QSize FliessLayout::minimumSize() const {
    QSize groesse;
    for (const QLayoutItem* item : m_items) groesse = groesse.expandedTo(item->minimumSize());
    const QMargins r = contentsMargins();
    return groesse + QSize(r.left() + r.right(), r.top() + r.bottom());
}

// All items in one row.
QSize FliessLayout::sizeHint() const {
    int breite = 0;
    int hoehe = 0;
    int sichtbare = 0;
    for (const QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        breite += item->sizeHint().width();
        hoehe = std::max(hoehe, item->sizeHint().height());
        ++sichtbare;
    }
    const QMargins r = contentsMargins();
    return {breite + std::max(0, sichtbare - 1) * spacing() + r.left() + r.right(), hoehe + r.top() + r.bottom()};
}

void FliessLayout::setGeometry(const QRect& rect) {
    QLayout::setGeometry(rect);
    ordne(rect, true);
}

int FliessLayout::ordne(const QRect& rect, bool anordnen) const {
    const QRect innen = rect.marginsRemoved(contentsMargins());
    // spacing() can be negative when none is set, so it is clamped to 0.
    const int abstand = std::max(0, spacing());
    int x = innen.x();
    int y = innen.y();
    int zeilenHoehe = 0;
    // Items of one row share its height and are centred in it, as in a plain row of buttons.
    QList<QLayoutItem*> zeile;
    auto zeileSetzen = [&] {
        if (anordnen) {
            for (QLayoutItem* item : zeile) {
                const QRect ort = item->geometry();
                // An item 20 high in a row 30 high moves down (30 − 20) / 2 = 5.
                item->setGeometry(ort.translated(0, (zeilenHoehe - ort.height()) / 2));
            }
        }
        zeile.clear();
    };
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty()) continue;
        const QSize groesse = item->sizeHint();
        // The first item of a row always stays, even if wider than the row, so no empty row
        // appears. right() is x + width − 1: with x 0 and width 100, an item at x 60 and 40 wide
        // ends at 100 and still fits.
        if (x > innen.x() && x + groesse.width() > innen.right() + 1) {
            zeileSetzen();
            x = innen.x();
            y += zeilenHoehe + abstand;
            zeilenHoehe = 0;
        }
        if (anordnen) {
            item->setGeometry(QRect(QPoint(x, y), groesse));
            zeile.append(item);
        }
        x += groesse.width() + abstand;
        zeilenHoehe = std::max(zeilenHoehe, groesse.height());
    }
    zeileSetzen();
    const QMargins r = contentsMargins();
    // The height counts from the top of rect, so the top margin is already in y; with margins of 5
    // and one row 20 high the result is 5 + 20 + 5 = 30.
    return y + zeilenHoehe - rect.y() + r.bottom();
}
