// The program's file dialogs: a size at which the columns can be read, on the screen, and dates
// and sizes in German whatever the system's locale.
#include "widgets/file_dialog.h"
#include "app/qt_german.h"

#include <QAbstractProxyModel>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QDir>
#include <QHeaderView>
#include <QTreeView>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Qt's own dialog, as on a desktop without a platform dialog of its own.
class DateiDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dateiDialogEinrichten(dialog);
    }
    QFileDialog dialog;
};

// Larger than Qt's own 624 × 412, where the date column is cut off, and never beyond the screen.
TEST_F(DateiDialogTest, OpensReadableAndOnTheScreen) {
    const QRect frei = dialog.screen()->availableGeometry();
    EXPECT_GT(dialog.width(), 624);
    EXPECT_GT(dialog.height(), 412);
    EXPECT_LE(dialog.width(), frei.width());
    EXPECT_LE(dialog.height(), frei.height());
    EXPECT_GE(dialog.width(), dialog.minimumSizeHint().width());
}

// A file of 1536 bytes changed on 5 March 2024 at 14:07: "05.03.24 14:07" and "1,5 KiB", not the
// C locale's "3/5/24 2:07 PM" and "1.5 KiB". The locale of the process is left as the system has it.
TEST_F(DateiDialogTest, DatesAndSizesAreGerman) {
    const QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString pfad = ordner.filePath(QStringLiteral("Polynomdaten.txt"));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    ASSERT_EQ(datei.write(QByteArray(1536, 'x')), 1536);
    datei.close(); // the written bytes must be on disk before the time is set
    ASSERT_TRUE(datei.open(QIODevice::Append));
    const QDateTime zeit(QDate(2024, 3, 5), QTime(14, 7));
    ASSERT_TRUE(datei.setFileTime(zeit, QFileDevice::FileModificationTime));
    datei.close();

    dialog.setDirectory(ordner.path());
    auto* liste = qobject_cast<QAbstractProxyModel*>(dialog.proxyModel());
    ASSERT_NE(liste, nullptr);
    auto* dateien = qobject_cast<QFileSystemModel*>(liste->sourceModel());
    ASSERT_NE(dateien, nullptr);
    // The file list is read in a thread of its own.
    QModelIndex zeile;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            zeile = liste->mapFromSource(dateien->index(pfad));
            return zeile.isValid() && !liste->index(zeile.row(), 3, zeile.parent()).data().toString().isEmpty();
        },
        10000));
    const QString datum = liste->index(zeile.row(), 3, zeile.parent()).data().toString();
    const QString groesse = liste->index(zeile.row(), 1, zeile.parent()).data().toString();
    EXPECT_TRUE(datum.contains(QStringLiteral("05.03.")) && datum.contains(QStringLiteral("14:07"))) << datum.toStdString();
    EXPECT_TRUE(groesse.startsWith(QStringLiteral("1,5"))) << groesse.toStdString();
    // The names of the file list pass through unchanged.
    EXPECT_EQ(liste->index(zeile.row(), 0, zeile.parent()).data().toString(), QStringLiteral("Polynomdaten.txt"));
}

// In the detail list no heading and no text of the size, type and date columns is cut off, for a
// file and a folder, and the name column takes the rest of the width.
TEST_F(DateiDialogTest, NoColumnIsCutOff) {
    const QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    QFile datei(ordner.filePath(QStringLiteral("Kurvendiskussion.txt")));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(123456, 'x'));
    datei.close();
    ASSERT_TRUE(QDir(ordner.path()).mkdir(QStringLiteral("Arbeitsblätter")));
    qtTexteDeutsch(*qApp); // the headings and "Ordner" as the program shows them
    dialog.setDirectory(ordner.path());
    dialog.show();
    auto* liste = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(liste, nullptr);
    auto* daten = qobject_cast<QAbstractProxyModel*>(liste->model());
    ASSERT_NE(daten, nullptr);
    auto* dateien = qobject_cast<QFileSystemModel*>(daten->sourceModel());
    ASSERT_NE(dateien, nullptr);
    // The file list is read in a thread of its own; the date is the last to come.
    std::vector<QModelIndex> zeilen;
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            zeilen.clear();
            for (const QString& name : {QStringLiteral("Kurvendiskussion.txt"), QStringLiteral("Arbeitsblätter")}) {
                const QModelIndex i = daten->mapFromSource(dateien->index(ordner.filePath(name)));
                if (!i.isValid() || i.siblingAtColumn(3).data().toString().isEmpty()) return false;
                zeilen.push_back(i);
            }
            return true;
        },
        10000));
    QHeaderView* kopf = liste->header();
    const QFontMetrics masse = liste->fontMetrics();
    for (int spalte = 1; spalte <= 3; ++spalte) {
        const QString titel = daten->headerData(spalte, Qt::Horizontal).toString();
        SCOPED_TRACE(titel.toStdString());
        EXPECT_LT(kopf->fontMetrics().horizontalAdvance(titel), kopf->sectionSize(spalte));
        for (const QModelIndex& zeile : zeilen) {
            const QString text = zeile.siblingAtColumn(spalte).data().toString();
            EXPECT_LT(masse.horizontalAdvance(text), kopf->sectionSize(spalte)) << text.toStdString();
        }
    }
    EXPECT_GT(kopf->sectionSize(0), kopf->sectionSize(1) + kopf->sectionSize(2));
    EXPECT_LE(kopf->length(), liste->viewport()->width());
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

// The program's start makes German the default locale, so Qt's own texts of days and months
// follow the translation.
TEST(DeutscheVoreinstellung, QtTexteDeutschSetztDasGebietsschema) {
    const QLocale vorher;
    qtTexteDeutsch(*qApp);
    EXPECT_EQ(QLocale().language(), QLocale::German);
    EXPECT_EQ(QLocale().toString(QDate(2024, 3, 5), QStringLiteral("MMMM")), QStringLiteral("März"));
    for (QTranslator* t : qApp->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
    QLocale::setDefault(vorher);
}

} // namespace
