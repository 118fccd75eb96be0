#pragma once
// The fields of a family of functions below the main window's input: the domain of the parameter
// and one condition on it. They appear only while the typed term has a parameter; their labels
// name its letter. The example families write a term and its domain.

#include <QString>
#include <QWidget>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;

class ScharFelder : public QWidget {
    Q_OBJECT
public:
    static constexpr int kBeispiele = 3;

    explicit ScharFelder(QWidget* parent = nullptr);

    // Shows the fields when term has a parameter, with its letter in the labels.
    void termGeaendert(const QString& term);

    std::string bereich() const;
    std::vector<std::string> bedingungen() const; // none when the line is empty

    QLineEdit* BereichF() const { return m_bereichF; }
    QLineEdit* BedingungF() const { return m_bedingungF; }
    QLabel* BereichT() const { return m_bereichT; }
    // The example family i (1-based) as buttons beside the main window's examples.
    QPushButton* BeispielKnopf(int i) const { return m_beispiele.at(static_cast<std::size_t>(i - 1)); }

    static QString beispielTerm(int i);
    static QString beispielBereich(int i);

signals:
    // An example family: the main window writes term into its field, domain into this one, and starts.
    void beispielGewaehlt(const QString& term);

private:
    QLabel* m_bereichT = nullptr;
    QLineEdit* m_bereichF = nullptr;
    QLabel* m_bedingungT = nullptr;
    QLineEdit* m_bedingungF = nullptr;
    std::array<QPushButton*, kBeispiele> m_beispiele{};
};
