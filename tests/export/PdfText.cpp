/*
 * Pulls the shown text of each page out of a PDF so tests can check what an export wrote.
 * readObjects splits the bytes into numbered objects and inflates Flate streams. extractPdfText
 * then reads each font's ToUnicode CMap with readCMap, keyed by resource name, and walks every
 * /Pages node's /Kids to each page's content stream. showText maps hex strings through the font
 * last chosen with Tf, four hex digits per code, and ends a line at each ET; literal strings give
 * no text.
 */
#include "PdfText.h"

#include <QHash>
#include <QRegularExpression>

#include <optional>

namespace servosel::test {

namespace {

// The dictionary is the text between the header and the stream keyword, or the whole body when
// there is no stream.
struct PdfObject {
    QByteArray dictionary;
    QByteArray stream; // decompressed when it was compressed
};

// zlib data as qUncompress takes it: preceded by a size hint, which it grows as needed.
QByteArray inflate(const QByteArray& data)
{
    QByteArray framed(4, '\0');
    // qUncompress reads a big-endian 32-bit expected size before the zlib data. For example, 100
    // compressed bytes give a hint of 464.
    const quint32 hint = static_cast<quint32>(data.size()) * 4 + 64;
    framed[0] = static_cast<char>(hint >> 24);
    framed[1] = static_cast<char>(hint >> 16);
    framed[2] = static_cast<char>(hint >> 8);
    framed[3] = static_cast<char>(hint);
    return qUncompress(framed + data);
}

QHash<int, PdfObject> readObjects(const QByteArray& pdf)
{
    QHash<int, PdfObject> objects;
    static const QRegularExpression header(QStringLiteral("(?:^|[\\r\\n])(\\d+) 0 obj"));
    // Latin-1 maps each byte to one character, so match offsets in this string are byte offsets in
    // pdf. Only generation-0 headers at the start of the file or of a line are found.
    const QString latin = QString::fromLatin1(pdf);
    auto match = header.globalMatch(latin);
    while (match.hasNext()) {
        const auto found = match.next();
        const int id = found.captured(1).toInt();
        const qsizetype start = found.capturedEnd(0);
        // An object runs to the next endobj; a header with no endobj after it ends the scan.
        const qsizetype end = pdf.indexOf("endobj", start);
        if (end < 0)
            break;
        const QByteArray body = pdf.mid(start, end - start);
        PdfObject object;
        const qsizetype streamAt = body.indexOf("stream");
        if (streamAt < 0) {
            object.dictionary = body;
        } else {
            object.dictionary = body.left(streamAt);
            // Skips the keyword and the one end-of-line after it, either CRLF or LF.
            qsizetype dataStart = streamAt + 6;
            if (body.mid(dataStart, 2) == "\r\n")
                dataStart += 2;
            else if (body.at(dataStart) == '\n')
                dataStart += 1;
            // Line ends before endstream are trimmed off the data.
            qsizetype dataEnd = body.lastIndexOf("endstream");
            while (dataEnd > dataStart && (body.at(dataEnd - 1) == '\n' || body.at(dataEnd - 1) == '\r'))
                --dataEnd;
            object.stream = body.mid(dataStart, dataEnd - dataStart);
            // Streams with any other filter are kept as stored.
            if (object.dictionary.contains("/FlateDecode"))
                object.stream = inflate(object.stream);
        }
        // A repeated object number replaces the earlier entry, because QHash::insert overwrites.
        objects.insert(id, object);
    }
    return objects;
}

std::optional<int> reference(const QByteArray& dictionary, const char* key)
{
    // Matches an indirect reference such as "/Contents 12 0 R" and returns 12. A direct value or
    // an array yields nullopt.
    const QRegularExpression pattern(QString::fromLatin1(key) + QStringLiteral("\\s+(\\d+)\\s+0\\s+R"));
    const auto match = pattern.match(QString::fromLatin1(dictionary));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt();
}

QString hexToUtf16(const QString& hex)
{
    QString text;
    // Reads four hex digits per UTF-16 unit, so "00410042" gives "AB". Fewer than four leftover
    // digits are dropped, and a surrogate pair passes through as two units.
    for (qsizetype i = 0; i + 4 <= hex.size(); i += 4)
        text += QChar(static_cast<char16_t>(hex.mid(i, 4).toUInt(nullptr, 16)));
    return text;
}

using CodeMap = QHash<uint, QString>;

// The bfchar and bfrange entries of a ToUnicode CMap.
CodeMap readCMap(const QByteArray& cmap)
{
    CodeMap map;
    const QString text = QString::fromLatin1(cmap);
    // The backreference makes a section end at its own keyword, endbfchar or endbfrange.
    static const QRegularExpression sections(QStringLiteral("begin(bfchar|bfrange)(.*?)end\\1"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression charEntry(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression rangeEntry(
        QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*(<[0-9A-Fa-f]+>|\\[[^\\]]*\\])"));
    static const QRegularExpression hexString(QStringLiteral("<([0-9A-Fa-f]+)>"));
    auto section = sections.globalMatch(text);
    while (section.hasNext()) {
        const auto found = section.next();
        const QString body = found.captured(2);
        if (found.captured(1) == QStringLiteral("bfchar")) {
            auto entry = charEntry.globalMatch(body);
            while (entry.hasNext()) {
                const auto e = entry.next();
                map.insert(e.captured(1).toUInt(nullptr, 16), hexToUtf16(e.captured(2)));
            }
            continue;
        }
        auto entry = rangeEntry.globalMatch(body);
        while (entry.hasNext()) {
            const auto e = entry.next();
            const uint low = e.captured(1).toUInt(nullptr, 16);
            const uint high = e.captured(2).toUInt(nullptr, 16);
            const QString target = e.captured(3);
            // An array gives one destination per code, starting at low and stopping at whichever
            // runs out first.
            if (target.startsWith(u'[')) {
                auto item = hexString.globalMatch(target);
                for (uint code = low; code <= high && item.hasNext(); ++code)
                    map.insert(code, hexToUtf16(item.next().captured(1)));
            } else {
                const QString first = hexToUtf16(target.mid(1, target.size() - 2));
                // A single destination is advanced by the code's offset in its last UTF-16 unit.
                // For example, <0003> <0005> <0041> maps 3, 4 and 5 to A, B and C.
                for (uint code = low; code <= high; ++code) {
                    QString mapped = first;
                    mapped.back() = QChar(static_cast<char16_t>(mapped.back().unicode() + (code - low)));
                    map.insert(code, mapped);
                }
            }
        }
    }
    return map;
}

// The text shown by Tj and TJ in a content stream, each font's codes mapped by its CMap.
QString showText(const QByteArray& content, const QHash<QString, CodeMap>& fonts)
{
    static const QRegularExpression token(
        QStringLiteral("/([^\\s/<>\\[\\]()]+)\\s+[-\\d.]+\\s+Tf|<([0-9A-Fa-f]*)>|(Tj|TJ|ET)\\b"));
    QString text;
    const CodeMap* font = nullptr;
    auto match = token.globalMatch(QString::fromLatin1(content));
    while (match.hasNext()) {
        const auto found = match.next();
        if (!found.captured(1).isEmpty()) {
            const auto it = fonts.find(found.captured(1));
            // A font without a ToUnicode map makes later strings add nothing until the next Tf.
            font = it == fonts.end() ? nullptr : &*it;
        } else if (found.capturedLength(2) > 0 || found.captured(0) == QStringLiteral("<>")) {
            const QString hex = found.captured(2);
            // A code absent from the map adds an empty string; Tj and TJ themselves add nothing,
            // because their strings were taken when met.
            for (qsizetype i = 0; font && i + 4 <= hex.size(); i += 4)
                text += font->value(hex.mid(i, 4).toUInt(nullptr, 16));
        } else if (found.captured(3) == QStringLiteral("ET")) {
            text += u'\n';
        }
    }
    return text;
}

} // namespace

PdfText extractPdfText(const QByteArray& pdf)
{
    const auto objects = readObjects(pdf);

    // Font resources: /Name n 0 R inside a /Font dictionary, each font's ToUnicode map.
    QHash<QString, CodeMap> fonts;
    // Font resource names from all objects share one table, so a later font with the same name
    // replaces an earlier one.
    static const QRegularExpression fontDictionary(QStringLiteral("/Font\\s*<<(.*?)>>"),
                                                   QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fontEntry(QStringLiteral("/([^\\s/]+)\\s+(\\d+)\\s+0\\s+R"));
    for (const PdfObject& object : objects) {
        auto dictionary = fontDictionary.globalMatch(QString::fromLatin1(object.dictionary));
        while (dictionary.hasNext()) {
            auto entry = fontEntry.globalMatch(dictionary.next().captured(1));
            while (entry.hasNext()) {
                const auto e = entry.next();
                const auto font = objects.find(e.captured(2).toInt());
                if (font == objects.end())
                    continue;
                const auto cmap = reference(font->dictionary, "/ToUnicode");
                if (cmap && objects.contains(*cmap))
                    fonts.insert(e.captured(1), readCMap(objects.value(*cmap).stream));
            }
        }
    }

    // Pages in the order of the page tree's /Kids.
    PdfText result;
    static const QRegularExpression kids(QStringLiteral("/Kids\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression kid(QStringLiteral("(\\d+)\\s+0\\s+R"));
    for (const PdfObject& object : objects) {
        if (!object.dictionary.contains("/Type /Pages"))
            continue;
        // Kids references are read in order, and each one becomes one page entry.
        auto pageRefs = kid.globalMatch(kids.match(QString::fromLatin1(object.dictionary)).captured(1));
        while (pageRefs.hasNext()) {
            const PdfObject page = objects.value(pageRefs.next().captured(1).toInt());
            const auto contents = reference(page.dictionary, "/Contents");
            // A page whose /Contents is not a single reference gets an empty string.
            result.pages << (contents ? showText(objects.value(*contents).stream, fonts) : QString());
        }
    }
    // pageCount counts the entries built from /Kids.
    result.pageCount = static_cast<int>(result.pages.size());
    return result;
}

// Drops every character QChar::isSpace reports, so comparisons ignore the line breaks added at ET
// and any spacing.
QString withoutSpace(const QString& text)
{
    QString stripped;
    for (const QChar c : text) {
        if (!c.isSpace())
            stripped += c;
    }
    return stripped;
}

} // namespace servosel::test
