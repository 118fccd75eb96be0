#pragma once
// The interactive drawing surface of the sketch window: paints the renderer's picture of the
// current view, zooms (wheel, + and -), pans (drag, arrow keys), returns to the initial view (Home,
// double click) and reports the curve's point under the mouse.

#include "sketch/sketch_renderer.h"

#include <QPoint>
#include <QWidget>

class SkizzenFlaeche : public QWidget {
    Q_OBJECT
public:
    SkizzenFlaeche(const quadrova::Analyseergebnis& r, QWidget* parent = nullptr);

    const quadrova::SketchView& ansicht() const { return m_ansicht; }
    // Shows v; `start` becomes the view that Home and a double click return to.
    void setzeAnsicht(const quadrova::SketchView& v, bool start);
    void zurueck() { setzeAnsicht(m_start, false); }
    // Whether the view is still the one last chosen (not zoomed or panned away).
    bool amStart() const {
        return m_ansicht.left == m_start.left && m_ansicht.right == m_start.right &&
               m_ansicht.bottom == m_start.bottom && m_ansicht.top == m_start.top;
    }

    const SketchOptionen& optionen() const { return m_optionen; }
    void setzeOptionen(const SketchOptionen& o);

    // What the last painting put where (labels, ticks, points), for the tests.
    const SketchLayout& layout() const { return m_layout; }

    // "(x | f(x))" of the curve at the pixel column px, with the German decimal comma.
    QString ablesung(double px) const;

    // Zoom by `faktor` around the pixel point p (> 1 enlarges).
    void zoomen(double faktor, QPointF p);

signals:
    void ansichtGeaendert();
    void ablesungGeaendert(const QString& text); // empty when the mouse leaves the plot

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    quadrova::Abbildung abbildung() const;

    const quadrova::Analyseergebnis& m_r;
    SketchOptionen m_optionen;
    quadrova::SketchView m_ansicht;
    quadrova::SketchView m_start;
    SketchLayout m_layout;
    bool m_ziehen = false;
    QPointF m_ziehStart;
    quadrova::SketchView m_ziehAnsicht;
};
