#pragma once
// The main window: input field, report area, start button and the commands around them. It owns
// the analysis state of the whole program and is the surface the analysis writes to. It knows no
// other window: it asks for them through its signals, and app/ connects those (window_access.h).

#include "analysis/analysis_result.h"
#include "family/family_analysis.h"

#include <QFont>
#include <QMainWindow>
#include <QString>

#include <array>
#include <optional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QFrame;
class ScharFelder;
class Schriftzoom;

class HauptFenster : public QMainWindow {
    Q_OBJECT
public:
    // The inner size the window opens with where the screen has room for it.
    static constexpr int kBreite = 1136;
    static constexpr int kHoehe = 925;
    static constexpr int kBeispiele = 9;

    explicit HauptFenster(QWidget* parent = nullptr);

    // The result of the last run, as data (what the typeset document is made of).
    const quadrova::Analyseergebnis& ergebnis() const { return m_ergebnis; }
    // The result with the complete scheme (added on the first call after a run).
    const quadrova::Analyseergebnis& ergebnisMitSchema();

    // Runs the analysis of the term in EingabeF (start button, Return, examples) and then
    // signals analyseBeendet.
    void starteAnalyse();

    // Writes term into EingabeF, brings the window to the front and analyses it (the term export
    // of the interpolation window).
    void termUntersuchen(const QString& term);

    // The hidden activation: extras on and the standard-task button shown. The check box
    // "Tangenten und Flächen" switches the extras alone, both ways.
    bool extrasAktiviert() const { return m_extras; }
    // The last run finished its report, so the sketch can be drawn ("Erst Kurve untersuchen" otherwise).
    bool skizzeBereit() const { return m_ergebnis.skizze.has_value(); }
    void extrasAktivieren();

    // Opens the window at its own size where the screen's free area holds it, otherwise
    // maximised to that area.
    void oeffnen();

    // The projector zoom of the report area; other windows may follow its signal.
    Schriftzoom& schriftzoom() const { return *m_zoom; }

    // Ends the program without asking (the quit menu item, the sketch window's confirmed quit).
    void programmBeenden();

    // Writes s as a UTF-8 text file chosen in the save dialog; an existing file is replaced only
    // after a complete write.
    void Speichern(const QString& s);

    // Controls, for the other windows and the tests.
    QLineEdit* EingabeF() const { return m_eingabeF; }
    QPlainTextEdit* AusgabeF() const { return m_ausgabeF; }
    QPushButton* Startknopf() const { return m_startknopf; }
    QPushButton* NeuKnopf() const { return m_neuKnopf; }
    QPushButton* InfoKnopf() const { return m_infoKnopf; }
    QPushButton* Quitknopf() const { return m_quitknopf; }
    QPushButton* InsKlemmbrettKnopf() const { return m_klemmbrettKnopf; }
    QPushButton* SaveKnopf() const { return m_saveKnopf; }
    QPushButton* ZeichneKnopf() const { return m_zeichneKnopf; }
    QPushButton* MailtoKnopf() const { return m_mailtoKnopf; }
    QPushButton* ZurHPKnopf() const { return m_zurHPKnopf; }
    QPushButton* BeispileKnopf(int i) const { return m_beispiele.at(static_cast<std::size_t>(i - 1)); }
    // The domain and condition of a family, shown while the term has a parameter, and its examples.
    ScharFelder* ScharF() const { return m_scharF; }
    // The last family discussed (none after a single function or "Neu").
    // The family shown (with the answers to its conditions), none after a single function.
    const quadrova::schar::Scharergebnis* schar() const { return m_schar ? &*m_schar->ergebnis : nullptr; }
    const quadrova::schar::Scharanalyse* scharAnalyse() const { return m_schar ? &*m_schar : nullptr; }
    QPushButton* interpolB() const { return m_interpolB; }
    QPushButton* interpolB1() const { return m_interpolB1; }
    QPushButton* AufgB1() const { return m_aufgB1; }
    QPushButton* SteckbriefKnopf() const { return m_steckbriefB; }
    QLabel* ExtraT() const { return m_extraT; }
    QCheckBox* ExaktKasten() const { return m_exaktKasten; }
    QCheckBox* ExtrasBox() const { return m_extrasBox; }
    QAction* StandardaufgabeAktion() const { return m_standardaufgabeAktion; }
    QAction* AufgabenAktion() const { return m_aufgabenAktion; }
    QAction* GroesserAktion() const { return m_groesserAktion; }
    QAction* KleinerAktion() const { return m_kleinerAktion; }
    QAction* NormalgroesseAktion() const { return m_normalgroesseAktion; }

    // The text an example button writes into EingabeF and the polynomial of its help tag.
    static QString beispielText(int i);
    static QString beispielTag(int i);

signals:
    // A run of the analysis has ended, whatever its result (the state says which).
    void analyseBeendet();
    // "Neu" has put the last term aside: nothing may show it any longer.
    void termVerworfen();
    // The sketch button after a completed analysis: show the sketch and draw it.
    void skizzeGewuenscht();
    // The sketch button after a family's discussion: show the family's sketch.
    void scharSkizzeGewuenscht();
    // The space bar held while the sketch button takes the focus: draw without showing.
    void skizzeZeichnen();
    void interpolationGewuenscht();
    void gleichungsLoeserGewuenscht();
    void standardaufgabeGewuenscht();
    void steckbriefGewuenscht();
    // Extras → "Aufgaben erzeugen…"
    void aufgabenGewuenscht();

protected:
    void closeEvent(QCloseEvent* event) override;
    void ergebnisZeigen(std::size_t ab);
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void erzeugeOberflaeche();
    void erzeugeAktionen();
    void erzeugeVerbindungen();
    void schriftgroesseSetzen(int punkte);

    // The discussion of a family (a term with a parameter) instead of the single function's.
    void scharUntersuchen();
    void Startknopf_Action();
    void BeispileKnopf_Action(int i);
    void NeuKnopf_Action();
    void InfoKnopf_Action();
    void Quitknopf_Action();
    void InsKlemmbrettKnopf_Action();
    void SaveKnopf_Action();
    void ZeichneKnopf_Action();
    void ZeichneKnopf_GotFocus();
    void BevelButton7_Action();
    bool beendenBestaetigt();
    void exaktUmschalten(bool an);
    void extrasUmschalten(bool an);

    quadrova::Analyseergebnis m_ergebnis;
    std::optional<quadrova::schar::Scharanalyse> m_schar; // accepted ones only
    bool m_extras = false;  // tangents and areas for the next run
    bool m_beendet = false; // the program is quitting: the close event needs no question

    QPlainTextEdit* m_ausgabeF = nullptr;
    QLineEdit* m_eingabeF = nullptr;
    ScharFelder* m_scharF = nullptr;
    QPushButton* m_startknopf = nullptr;
    QPushButton* m_quitknopf = nullptr;
    QPushButton* m_klemmbrettKnopf = nullptr;
    QPushButton* m_infoKnopf = nullptr;
    QPushButton* m_neuKnopf = nullptr;
    QPushButton* m_mailtoKnopf = nullptr;
    QPushButton* m_bevelButton7 = nullptr;
    QPushButton* m_zurHPKnopf = nullptr;
    std::array<QPushButton*, kBeispiele> m_beispiele{};
    QPushButton* m_saveKnopf = nullptr;
    QPushButton* m_zeichneKnopf = nullptr;
    QLabel* m_extraT = nullptr;
    QPushButton* m_interpolB = nullptr;
    QPushButton* m_aufgB1 = nullptr;
    QPushButton* m_interpolB1 = nullptr;
    QPushButton* m_steckbriefB = nullptr;
    // "Exakte Werte und Eigenschaften anhängen": the last run's classic report, so the supplement can
    // be added or taken away again while that report is shown.
    QCheckBox* m_exaktKasten = nullptr;
    QString m_klassischerBericht;
    // The term of the report on the screen (empty when none is shown).
    QString m_berichtsTerm;
    QCheckBox* m_extrasBox = nullptr;
    QAction* m_standardaufgabeAktion = nullptr;
    QAction* m_aufgabenAktion = nullptr;
    QAction* m_groesserAktion = nullptr;
    QAction* m_kleinerAktion = nullptr;
    QAction* m_normalgroesseAktion = nullptr;
    Schriftzoom* m_zoom = nullptr;
    QFont m_berichtsschrift; // the report font at its basic size; the zoom sets the size
};
