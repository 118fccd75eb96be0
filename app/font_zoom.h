#pragma once
// The projector zoom: the point size of the report area (and of whatever else follows the signal,
// such as the sketch's labels), 8 to 40 pt, remembered between runs in the program's settings.

#include <QObject>

class Schriftzoom : public QObject {
    Q_OBJECT
public:
    static constexpr int kKleinste = 8;
    static constexpr int kGroesste = 40;

    // grundgroesse is the size of Ctrl+0 and of a missing or unusable setting.
    explicit Schriftzoom(int grundgroesse, QObject* parent = nullptr);

    int groesse() const { return m_groesse; }
    int grundgroesse() const { return m_grund; }

    void groesser();
    void kleiner();
    void zuruecksetzen();

signals:
    void groesseGeaendert(int punkte);

private:
    void setzen(int punkte);

    int m_grund;
    int m_groesse;
};
