#pragma once
// The window "Aufgaben erzeugen": degree, count, level, properties, seed, groups and bounds as in
// quadrova-aufgaben; "Erzeugen" shows the terms in the preview, "Als PDF speichern…" and
// "Drucken…" ask for the worksheet of the shown terms through signals, which app/ answers.

#include "task_generator/generator.h"

#include <QList>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class AufgabenFenster : public QWidget {
    Q_OBJECT
public:
    explicit AufgabenFenster(QWidget* parent = nullptr);

    QComboBox* GradF() const { return m_grad; }     // "nach Niveau", 2 … 5
    QSpinBox* AnzahlF() const { return m_anzahl; }
    QComboBox* NiveauF() const { return m_niveau; } // leicht, mittel, Abitur, ohne
    QCheckBox* EigenschaftKasten(quadrova::aufgaben::Eigenschaft e) const;
    QLineEdit* SeedF() const { return m_seed; }
    QCheckBox* GruppenKasten() const { return m_gruppen; }
    QSpinBox* GrenzeF() const { return m_grenze; }
    QPushButton* ErzeugenKnopf() const { return m_erzeugen; }
    QPlainTextEdit* VorschauF() const { return m_vorschau; }
    QPushButton* PdfKnopf() const { return m_pdf; }
    QPushButton* DruckenKnopf() const { return m_drucken; }

    // The request as the fields state it; empty (after a message) when the seed is no number.
    std::optional<quadrova::aufgaben::Auftrag> Auftrag() const;

signals:
    // The shown terms, one list per group, as worksheet.
    void pdfGewuenscht(const QList<QStringList>& gruppen);
    void druckenGewuenscht(const QList<QStringList>& gruppen);

private:
    void erzeugen();

    QComboBox* m_grad = nullptr;
    QSpinBox* m_anzahl = nullptr;
    QComboBox* m_niveau = nullptr;
    std::vector<std::pair<quadrova::aufgaben::Eigenschaft, QCheckBox*>> m_eigenschaften;
    QLineEdit* m_seed = nullptr;
    QCheckBox* m_gruppen = nullptr;
    QSpinBox* m_grenze = nullptr;
    QPushButton* m_erzeugen = nullptr;
    QPlainTextEdit* m_vorschau = nullptr;
    QPushButton* m_pdf = nullptr;
    QPushButton* m_drucken = nullptr;
    QList<QStringList> m_terme;
};
