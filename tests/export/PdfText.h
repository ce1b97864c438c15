#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace servosel::test {

// The text a PDF viewer would extract from a PDF as Qt writes it: glyph codes of the content
// streams mapped through the fonts' ToUnicode tables. Enough to check that a report's text
// is in the file as text, not a general PDF reader.
struct PdfText {
    int pageCount = 0;
    QStringList pages; // the text of each page, in page order
};

PdfText extractPdfText(const QByteArray& pdf);

// `text` without any white space, for comparisons that must not depend on line layout.
QString withoutSpace(const QString& text);

} // namespace servosel::test
