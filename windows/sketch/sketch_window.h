#pragma once
// The curve sketch window: the interactive sketch of the last completed analysis with its views
// (everything, the critical points, the cluster of close points), switches for grid, coordinates,
// lettering, derivatives and extras, image export and the read-out under the mouse.

#include "sketch/plot_view.h"
#include "sketch/sketch_renderer.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QPushButton;
class QRadioButton;
class SkizzenFlaeche;

class GrafikFenster : public QWidget {
    Q_OBJECT
public:
    // The window draws the result it is given, which stays its own through every new analysis; the
    // program's instance reads the main window's.
    explicit GrafikFenster(const quadrova::Analyseergebnis& r, QWidget* parent = nullptr);

    // Shows the selected view of the current analysis from its start (the button "Kurve Skizzieren").
    void KurveZeichnen();

    // A new analysis has finished: new title, views and picture, or an empty sketch when it left
    // nothing to draw.
    void neueAnalyse();

    // True in the extended view ("Erweitertes Intervall").
    bool erweitert() const;

    // The labels (point names, coordinates, tick numbers) at `faktor` times their basic size: the
    // projector zoom, kept within 8 to 40 pt. Saved and copied pictures keep the basic size.
    void beschriftungSkalieren(double faktor);

    QPushButton* GrafikK1() const { return m_grafikK1; }
    QPushButton* BackK() const { return m_backK; }
    QPushButton* QuitK() const { return m_quitK; }
    QPushButton* SpeichernKnopf() const { return m_speichern; }
    QPushButton* KopierenKnopf() const { return m_kopieren; }
    QRadioButton* NurKritischKnopf() const { return m_nurKritischKnopf; }
    QRadioButton* ErweitertKnopf() const { return m_erweitertKnopf; }
    QRadioButton* AusschnittKnopf() const { return m_ausschnittKnopf; }
    QCheckBox* GitterBox() const { return m_gitter; }
    QCheckBox* KoordinatenBox() const { return m_koordinaten; }
    QCheckBox* KlassischBox() const { return m_klassisch; }
    QCheckBox* AbleitungenBox() const { return m_ableitungen; }
    QCheckBox* ExtrasBox() const { return m_extras; }
    SkizzenFlaeche* GraphCansas() const { return m_canvas; }
    QLabel* AnsichtText() const { return m_ansichtText; }
    QLabel* AblesungText() const { return m_ablesung; }

signals:
    // The user confirmed "Programm Beenden".
    void beendenGewuenscht();
    // Ctrl++, Ctrl+− and Ctrl+0 in this window: the projector zoom, which is not the window's own.
    void schriftGroesserGewuenscht();
    void schriftKleinerGewuenscht();
    void schriftNormalGewuenscht();

private:
    // Whether the report has tangents and areas to show.
    bool extras() const;
    void optionenUebernehmen();
    void ansichtBeschreiben();
    void BildSpeichern();
    void BildKopieren();
    void QuitK_Action();
    SketchOptionen exportOptionen() const;

    const quadrova::Analyseergebnis& m_r;
    QString m_ansichtName; // the view last chosen; empty once zoomed or panned
    QPushButton* m_grafikK1 = nullptr;
    QPushButton* m_backK = nullptr;
    QPushButton* m_quitK = nullptr;
    QPushButton* m_speichern = nullptr;
    QPushButton* m_kopieren = nullptr;
    QRadioButton* m_nurKritischKnopf = nullptr;
    QRadioButton* m_erweitertKnopf = nullptr;
    QRadioButton* m_ausschnittKnopf = nullptr;
    QCheckBox* m_gitter = nullptr;
    QCheckBox* m_koordinaten = nullptr;
    QCheckBox* m_klassisch = nullptr;
    QCheckBox* m_ableitungen = nullptr;
    QCheckBox* m_extras = nullptr;
    SkizzenFlaeche* m_canvas = nullptr;
    QLabel* m_ansichtText = nullptr;
    QLabel* m_ablesung = nullptr;
};
