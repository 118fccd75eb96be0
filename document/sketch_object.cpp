/*
 * Puts the sketches into a QTextDocument as custom text objects. platzhalterErsetzen finds images
 * named kName plus a number and replaces each with an object replacement character. That
 * character's format carries the sketch number and the image's size. During layout intrinsicSize
 * returns that stored size, and drawObject paints sketch n from m_skizzen. m_skizzen is a
 * reference, so the vector passed to the constructor must outlive the object.
 */
#include "document/sketch_object.h"

#include "document/sketch_figure.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

namespace quadrova::doc {

namespace {

// Property keys start above QTextFormat::UserProperty so they cannot clash with Qt's own
// properties.
enum Eigenschaft { kNummer = QTextFormat::UserProperty + 1, kGroesse };

} // namespace

void SkizzenObjekt::platzhalterErsetzen(QTextDocument& doc) const {
    struct Fund {
        int pos, laenge, nummer;
        QSizeF groesse;
    };
    std::vector<Fund> funde;
    const QString name = QString::fromLatin1(kName);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment f = it.fragment();
            if (!f.charFormat().isImageFormat()) continue;
            const QTextImageFormat bild = f.charFormat().toImageFormat();
            if (!bild.name().startsWith(name)) continue;
            // The number follows the prefix, so "quadrova-skizze:3" gives 3. A name with no number
            // after the prefix gives 0 from toInt.
            funde.push_back({f.position(), f.length(), bild.name().mid(name.size()).toInt(),
                             QSizeF(bild.width(), bild.height())});
        }
    }
    // From the back, so the positions of the earlier finds stay valid.
    for (auto it = funde.rbegin(); it != funde.rend(); ++it) {
        QTextCursor c(&doc);
        c.setPosition(it->pos);
        c.setPosition(it->pos + it->laenge, QTextCursor::KeepAnchor);
        QTextCharFormat objekt;
        objekt.setObjectType(kTyp);
        objekt.setProperty(kNummer, it->nummer);
        objekt.setProperty(kGroesse, it->groesse);
        // With the image fragment selected, insertText replaces it with one object character
        // carrying the new format.
        c.insertText(QString(QChar::ObjectReplacementCharacter), objekt);
    }
}

QSizeF SkizzenObjekt::intrinsicSize(QTextDocument* /*doc*/, int /*pos*/, const QTextFormat& format) {
    return format.property(kGroesse).toSizeF();
}

void SkizzenObjekt::drawObject(QPainter* painter, const QRectF& rect, QTextDocument* /*doc*/, int /*pos*/,
                               const QTextFormat& format) {
    const int n = format.property(kNummer).toInt();
    // A number out of range, or an empty entry, draws nothing.
    if (n < 0 || static_cast<std::size_t>(n) >= m_skizzen.size() || m_skizzen[static_cast<std::size_t>(n)] == nullptr)
        return;
    SkizzeMalen(*painter, rect, *m_skizzen[static_cast<std::size_t>(n)]);
}

} // namespace quadrova::doc
