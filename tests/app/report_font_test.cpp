#include "app/report_font.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// The report font is judged by what it is, not by its name: whichever family is asked for (a
// fixed-pitch one, a proportional one, one that is not installed), the result is fixed-pitch.
// "Courier" may resolve to a proportional font where the ghostscript fonts are installed; here a
// proportional family that is installed for certain stands for it.
TEST(Berichtsschrift, IstImmerFesteBreite) {
    const QString proportional = QStringLiteral("DejaVu Sans");
    ASSERT_TRUE(QFontDatabase::families().contains(proportional));
    ASSERT_FALSE(QFontInfo(QFont(proportional)).fixedPitch());
    for (const QString& familie : {QStringLiteral("Courier"), proportional, QStringLiteral("Gibt es nicht")}) {
        EXPECT_TRUE(QFontInfo(berichtsschrift(familie)).fixedPitch()) << familie.toStdString();
    }
    EXPECT_NE(QFontInfo(berichtsschrift(proportional)).family(), proportional);
    // An installed fixed-pitch family asked for is the one taken.
    EXPECT_EQ(QFontInfo(berichtsschrift(QStringLiteral("DejaVu Sans Mono"))).family(),
              QStringLiteral("DejaVu Sans Mono"));
}

} // namespace
