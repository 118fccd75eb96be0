#include "app/file_dialog.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QScreen>
#include <QStyle>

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

} // namespace

void dateiDialogEinrichten(QFileDialog& dialog) {
    dialog.setProxyModel(new DeutscheDateiangaben(&dialog));
    QSize groesse = kGroesse;
    if (const QScreen* bildschirm = dialog.screen()) {
        // The title bar is not part of the size; the style's guess stands in for it.
        const QSize frei = bildschirm->availableGeometry().size() -
                           QSize(0, dialog.style()->pixelMetric(QStyle::PM_TitleBarHeight));
        groesse = groesse.boundedTo(frei);
    }
    dialog.resize(groesse.expandedTo(dialog.minimumSizeHint()));
}
