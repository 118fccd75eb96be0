/*
 * Implements the sketch surface's interaction. Every change of view goes through setzeAnsicht,
 * which stores the view, repaints and emits ansichtGeaendert. Painting hands SketchRenderer a copy
 * of the options with palette colours and keeps the returned layout. Zooming maps the pixel point
 * into plane coordinates through abbildung() and keeps the result only if quadrova::Brauchbar
 * accepts it. A drag remembers its starting pixel and view, so each move is measured from the
 * press and not added up.
 */
#include "sketch/sketch_canvas.h"

#include "sketch/sketch_numbers.h"
#include "sketch/sketch_points.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

namespace {

// Factor per wheel notch or key press: two notches zoom by 1.25² = 1.5625, and minus divides by
// 1.25.
constexpr double kZoomSchritt = 1.25;
constexpr double kVerschiebung = 0.1; // arrow keys move by a tenth of the view

QString qs(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace

SkizzenFlaeche::SkizzenFlaeche(const quadrova::Analyseergebnis& r, QWidget* parent) : QWidget(parent), m_r(r) {
    // Qt does not clear the background before painting, so the renderer's picture has to cover the
    // whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Move events then arrive without a pressed button, which the read-out under the mouse needs.
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(240, 180);
    setCursor(Qt::OpenHandCursor);
}

void SkizzenFlaeche::setzeAnsicht(const quadrova::SketchView& v, bool start) {
    m_ansicht = v;
    if (start) m_start = v;
    update();
    emit ansichtGeaendert();
}

void SkizzenFlaeche::setzeOptionen(const SketchOptionen& o) {
    m_optionen = o;
    update();
}

quadrova::Abbildung SkizzenFlaeche::abbildung() const {
    // The view is mapped onto the whole widget, from pixel (0, 0) to its current width and height.
    return {m_ansicht, 0, 0, static_cast<double>(width()), static_cast<double>(height())};
}

QString SkizzenFlaeche::ablesung(double px) const {
    // Returns empty with no sketch, an unusable view or zero width, before any division by the
    // width.
    if (!m_r.skizze || !quadrova::Brauchbar(m_ansicht) || width() <= 0) return {};
    const quadrova::Abbildung a = abbildung();
    const double x = a.ebeneX(px);
    // As many decimals as one pixel resolves on each axis.
    auto stellen = [](double proPixel) {
        // Example: a view 10 wide over 500 px gives 0.02 per pixel, so −log10 ≈ 1.7 and ceil gives
        // 2 decimals. One unit or more per pixel clamps to 0, and a zero span makes d infinite,
        // which gives 12.
        const double d = std::ceil(-std::log10(proPixel));
        return std::isfinite(d) ? static_cast<int>(std::clamp(d, 0.0, 12.0)) : 12;
    };
    const int nx = stellen((m_ansicht.right - m_ansicht.left) / a.breite);
    const int ny = stellen((m_ansicht.top - m_ansicht.bottom) / a.hoehe);
    return QStringLiteral("(") + qs(quadrova::Zahltext(x, quadrova::SkizzenZahl(nx))) +
           QStringLiteral(" | ") +
           qs(quadrova::Zahltext(quadrova::Skizzenwert(*m_r.skizze, 0, x), quadrova::SkizzenZahl(ny))) +
           QStringLiteral(")");
}

void SkizzenFlaeche::zoomen(double faktor, QPointF p) {
    const quadrova::Abbildung a = abbildung();
    const quadrova::SketchView neu = quadrova::Zoomen(m_ansicht, faktor, a.ebeneX(p.x()), a.ebeneY(p.y()));
    if (quadrova::Brauchbar(neu)) setzeAnsicht(neu, false);
}

void SkizzenFlaeche::paintEvent(QPaintEvent*) {
    QPainter g(this);
    SketchOptionen o = m_optionen;
    o.farben = SketchFarben::ausPalette(palette());
    m_layout = SketchRenderer(m_r).zeichnen(g, QRectF(rect()), m_ansicht, o);
}

void SkizzenFlaeche::wheelEvent(QWheelEvent* event) {
    // angleDelta counts a standard notch as 120, so a fine-resolution wheel reporting 60 zooms by
    // 1.25^0.5.
    const double stufen = event->angleDelta().y() / 120.0;
    if (stufen != 0) zoomen(std::pow(kZoomSchritt, stufen), event->position());
    event->accept();
}

void SkizzenFlaeche::keyPressEvent(QKeyEvent* event) {
    // Keyboard zoom keeps the widget's centre in place.
    const QPointF mitte(width() / 2.0, height() / 2.0);
    switch (event->key()) {
    case Qt::Key_Plus:
        zoomen(kZoomSchritt, mitte);
        break;
    case Qt::Key_Minus:
        zoomen(1 / kZoomSchritt, mitte);
        break;
    case Qt::Key_Left:
        setzeAnsicht(quadrova::Verschieben(m_ansicht, -kVerschiebung, 0), false);
        break;
    case Qt::Key_Right:
        setzeAnsicht(quadrova::Verschieben(m_ansicht, kVerschiebung, 0), false);
        break;
    case Qt::Key_Up:
        setzeAnsicht(quadrova::Verschieben(m_ansicht, 0, kVerschiebung), false);
        break;
    case Qt::Key_Down:
        setzeAnsicht(quadrova::Verschieben(m_ansicht, 0, -kVerschiebung), false);
        break;
    case Qt::Key_Home:
        zurueck();
        break;
    default:
        // Unhandled keys go to the base class and return without being accepted here.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SkizzenFlaeche::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    m_ziehen = true;
    m_ziehStart = event->position();
    // The view at the press, which every later move of this drag is measured from.
    m_ziehAnsicht = m_ansicht;
    setCursor(Qt::ClosedHandCursor);
}

void SkizzenFlaeche::mouseMoveEvent(QMouseEvent* event) {
    if (m_ziehen && width() > 0 && height() > 0) {
        const QPointF d = event->position() - m_ziehStart;
        // Offsets are fractions of the widget size since the press. x is negated and y is not,
        // because pixel y grows downward, so the picture follows the mouse.
        setzeAnsicht(quadrova::Verschieben(m_ziehAnsicht, -d.x() / width(), d.y() / height()), false);
    }
    // The read-out is updated on every move, whether dragging or not.
    emit ablesungGeaendert(ablesung(event->position().x()));
}

void SkizzenFlaeche::mouseReleaseEvent(QMouseEvent*) {
    // Any released button ends a drag.
    m_ziehen = false;
    setCursor(Qt::OpenHandCursor);
}

void SkizzenFlaeche::mouseDoubleClickEvent(QMouseEvent*) {
    zurueck();
}

void SkizzenFlaeche::leaveEvent(QEvent*) {
    // Empty text clears the read-out label once the mouse leaves.
    emit ablesungGeaendert(QString());
}
