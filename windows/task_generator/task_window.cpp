/*
 * Builds the task-generation form and turns its fields into a request. Auftrag() reads every
 * control into a quadrova::aufgaben::Auftrag and rejects a seed that is not a number. erzeugen()
 * hands that request to Erzeugen, writes the messages and the terms as text into the preview, and
 * keeps the terms per group in m_terme. The PDF and print buttons stay disabled until a run yields
 * tasks, and then emit m_terme through the signals.
 */
#include "task_generator/task_window.h"

#include "task_generator/task_output.h"
#include "widgets/dialog_hook.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <charconv>
#include <random>

namespace {

using namespace quadrova::aufgaben;

std::uint64_t ZufallsSeed() {
    std::random_device zufall;
    // The first draw is shifted into the upper 32 bits and the second is XORed into the lower
    // bits, so one 64-bit seed comes from two device draws.
    return (static_cast<std::uint64_t>(zufall()) << 32U) ^ zufall();
}

} // namespace

AufgabenFenster::AufgabenFenster(QWidget* parent) : QWidget(parent, Qt::Window) {
    setWindowTitle(QStringLiteral("Aufgaben erzeugen"));
    auto* form = new QFormLayout;
    m_grad = new QComboBox;
    // Data 0 stands for "no fixed degree": Auftrag() sets a.grad only when the data is above 0.
    m_grad->addItem(QStringLiteral("nach Niveau"), 0);
    for (int n = 2; n <= 5; ++n) m_grad->addItem(QString::number(n), n);
    form->addRow(QStringLiteral("Grad:"), m_grad);
    m_anzahl = new QSpinBox;
    m_anzahl->setRange(1, kAnzahlMax);
    m_anzahl->setValue(5);
    form->addRow(QStringLiteral("Anzahl je Gruppe:"), m_anzahl);
    m_niveau = new QComboBox;
    for (const auto& n : kNiveaus) m_niveau->addItem(QString::fromUtf8(n.text.data(), static_cast<int>(n.text.size())), static_cast<int>(n.n));
    // Data -1 stands for "no level": Auftrag() sets a.niveau only for data of 0 or more.
    m_niveau->addItem(QStringLiteral("ohne (nur die gewählten Eigenschaften)"), -1);
    m_niveau->setCurrentIndex(1);
    form->addRow(QStringLiteral("Niveau:"), m_niveau);
    // A fresh random seed is filled in, so each window starts with a different seed that the user
    // can overwrite.
    m_seed = new QLineEdit(QString::fromStdString(SeedText(ZufallsSeed())));
    form->addRow(QStringLiteral("Seed:"), m_seed);
    m_grenze = new QSpinBox;
    m_grenze->setRange(1, 1000);
    m_grenze->setValue(10);
    form->addRow(QStringLiteral("Grenze der Koordinaten (±):"), m_grenze);
    m_gruppen = new QCheckBox(QStringLiteral("zwei Gruppen (A und B)"));
    form->addRow(QString(), m_gruppen);

    auto* kasten = new QGroupBox(QStringLiteral("Eigenschaften"));
    auto* raster = new QGridLayout(kasten);
    int i = 0;
    for (const auto& n : kEigenschaften) {
        auto* k = new QCheckBox(QString::fromUtf8(n.text.data(), static_cast<int>(n.text.size())));
        m_eigenschaften.emplace_back(n.e, k);
        // Two columns, filled row by row: i=0 goes to (0,0), 1 to (0,1), 2 to (1,0).
        raster->addWidget(k, i / 2, i % 2);
        ++i;
    }

    m_erzeugen = new QPushButton(QStringLiteral("Erzeugen"));
    m_vorschau = new QPlainTextEdit;
    m_vorschau->setReadOnly(true);
    m_pdf = new QPushButton(QStringLiteral("Als PDF speichern…"));
    m_drucken = new QPushButton(QStringLiteral("Drucken…"));
    m_pdf->setEnabled(false);
    m_drucken->setEnabled(false);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(m_erzeugen);
    knoepfe->addStretch();
    knoepfe->addWidget(m_pdf);
    knoepfe->addWidget(m_drucken);

    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(form);
    spalte->addWidget(kasten);
    spalte->addLayout(knoepfe);
    spalte->addWidget(m_vorschau, 1);

    connect(m_erzeugen, &QPushButton::clicked, this, &AufgabenFenster::erzeugen);
    // The lambda reads m_terme when the button is clicked, so it always sends the terms of the
    // latest generation.
    connect(m_pdf, &QPushButton::clicked, this, [this] { emit pdfGewuenscht(m_terme); });
    connect(m_drucken, &QPushButton::clicked, this, [this] { emit druckenGewuenscht(m_terme); });
}

// Linear search; returns nullptr for a property that is not among the created boxes.
QCheckBox* AufgabenFenster::EigenschaftKasten(Eigenschaft e) const {
    for (const auto& [eigenschaft, k] : m_eigenschaften)
        if (eigenschaft == e) return k;
    return nullptr;
}

std::optional<Auftrag> AufgabenFenster::Auftrag() const {
    quadrova::aufgaben::Auftrag a;
    if (const int g = m_grad->currentData().toInt(); g > 0) a.grad = g;
    a.anzahl = m_anzahl->value();
    if (const int n = m_niveau->currentData().toInt(); n >= 0) a.niveau = static_cast<Niveau>(n);
    for (const auto& [e, k] : m_eigenschaften)
        if (k->isChecked()) a.eigenschaften.push_back(e);
    a.gruppen = m_gruppen->isChecked() ? 2 : 1;
    a.koordinaten = m_grenze->value();
    const std::string seed = m_seed->text().trimmed().toStdString();
    // The parse must consume the whole trimmed text: "12x" stops at 'x', so ende falls short of
    // the end and the request is refused.
    const auto [ende, fehler] = std::from_chars(seed.data(), seed.data() + seed.size(), a.seed);
    if (seed.empty() || fehler != std::errc() || ende != seed.data() + seed.size()) {
        DialogHook::meldung(const_cast<AufgabenFenster*>(this),
                            QStringLiteral("Der Seed ist keine natürliche Zahl: »") + m_seed->text() + QStringLiteral("«"));
        return std::nullopt;
    }
    return a;
}

void AufgabenFenster::erzeugen() {
    const auto a = Auftrag();
    if (!a) return;
    const Erzeugung e = Erzeugen(*a);
    m_terme.clear();
    // One empty list per group comes first, so that group 'A' can index slot 0 and 'B' slot 1.
    for (int g = 0; g < a->gruppen; ++g) m_terme.append(QStringList());
    for (const auto& t : e.aufgaben) m_terme[t.gruppe - 'A'].append(QString::fromStdString(t.term));
    QString text;
    for (const std::string& m : e.meldungen) text += QString::fromStdString(m) + QLatin1Char('\n');
    if (!e.aufgaben.empty()) {
        // A blank line separates the messages from the task text, but only when there are
        // messages.
        if (!text.isEmpty()) text += QLatin1Char('\n');
        text += QString::fromStdString(AlsText(e, *a));
    }
    m_vorschau->setPlainText(text);
    m_pdf->setEnabled(!e.aufgaben.empty());
    m_drucken->setEnabled(!e.aufgaben.empty());
}
