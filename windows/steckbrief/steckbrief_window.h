#pragma once
// The window "Steckbrief": degree, conditions (one per line), "Lösen", the written solution with
// copy and save, and the hand-over of the found polynomial to the curve analysis. The hand-over is
// a signal; the application connects it to the main window.

#include "steckbrief/steckbrief.h"

#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class SteckbriefFenster : public QWidget {
    Q_OBJECT
public:
    explicit SteckbriefFenster(QWidget* parent = nullptr);

    // Controls, for the tests.
    QSpinBox* GradF() const { return m_grad; }
    QPlainTextEdit* BedingungenF() const { return m_bedingungen; }
    QPushButton* LoesenKnopf() const { return m_loesen; }
    QPlainTextEdit* LoesungF() const { return m_loesung; }
    QPushButton* KopierenKnopf() const { return m_kopieren; }
    QPushButton* SpeichernKnopf() const { return m_speichern; }
    QPushButton* UebergabeKnopf() const { return m_uebergabeKnopf; }
    QLabel* Hinweis() const { return m_hinweis; }

signals:
    // The term for the main window's input field, with whole coefficients.
    void kurvenuntersuchung(const QString& term);

private:
    QString gradAblehnung() const;
    void loesen();
    void kopieren();
    void speichern();
    void uebergeben();

    quadrova::steckbrief::Uebergabe m_uebergabe;

    QSpinBox* m_grad = nullptr;
    QPlainTextEdit* m_bedingungen = nullptr;
    QPushButton* m_loesen = nullptr;
    QPlainTextEdit* m_loesung = nullptr;
    QPushButton* m_kopieren = nullptr;
    QPushButton* m_speichern = nullptr;
    QPushButton* m_uebergabeKnopf = nullptr;
    QLabel* m_hinweis = nullptr;
};
