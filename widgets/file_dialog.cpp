#include "widgets/file_dialog.h"

#include <QDateTime>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QStyle>
#include <QTreeView>

#include <algorithm>

namespace {

// The size the dialog opens with where the screen has room: name, size, type and date side by
// side without cutting one off.
constexpr QSize kGroesse(980, 640);

// The file list's columns as Qt numbers them.
constexpr int kSpalteGroesse = 1;
constexpr int kSpalteDatum = 3;

// Passes the file list through and writes its sizes and dates in German.
class DeutscheDateiangaben : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        const auto* dateien = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || dateien == nullptr || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex quelle = mapToSource(index);
        const QLocale deutsch(QLocale::German, QLocale::Germany);
        if (index.column() == kSpalteDatum) return deutsch.toString(dateien->lastModified(quelle), QLocale::ShortFormat);
        if (index.column() == kSpalteGroesse && !dateien->isDir(quelle))
            return deutsch.formattedDataSize(dateien->size(quelle));
        return QIdentityProxyModel::data(index, role);
    }
};

// The detail list: the name takes the room left by size, type and date, which are as wide as
// their headings and their usual German texts, so none of them is cut off.
void spaltenEinrichten(QFileDialog& dialog) {
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    if (liste == nullptr || liste->model() == nullptr) return;
    QHeaderView* kopf = liste->header();
    const QFontMetrics masse = kopf->fontMetrics();
    const QLocale deutsch(QLocale::German, QLocale::Germany);
    const QString muster[] = {
        {},
        deutsch.formattedDataSize(999'900'000),
        QStringLiteral("Einfaches Textdokument"), // the longest type of the program's own files
        deutsch.toString(QDateTime(QDate(2000, 12, 28), QTime(23, 58)), QLocale::ShortFormat),
    };
    const int luft = masse.horizontalAdvance(QStringLiteral("MMM")); // margins and the sort arrow
    kopf->setStretchLastSection(false);
    kopf->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int spalte = 1; spalte < kopf->count() && spalte < 4; ++spalte) {
        const QString titel = liste->model()->headerData(spalte, Qt::Horizontal).toString();
        const int breite = std::max(masse.horizontalAdvance(titel), masse.horizontalAdvance(muster[spalte]));
        kopf->setSectionResizeMode(spalte, QHeaderView::Interactive);
        kopf->resizeSection(spalte, breite + luft);
    }
}

} // namespace

void dateiDialogEinrichten(QFileDialog& dialog) {
    dialog.setProxyModel(new DeutscheDateiangaben(&dialog));
    spaltenEinrichten(dialog);
    QSize groesse = kGroesse;
    if (const QScreen* bildschirm = dialog.screen()) {
        // The title bar is not part of the size; the style's guess stands in for it.
        const QSize frei = bildschirm->availableGeometry().size() -
                           QSize(0, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        groesse = groesse.boundedTo(frei);
    }
    dialog.resize(groesse.expandedTo(dialog.minimumSizeHint()));
}
