/*
 * Reads an xlsx workbook's first sheet back into rows of cell texts. The shared-strings and
 * first-worksheet zip members are read whole with minizip, and the shared strings are collected in
 * order. Each <c> element of the sheet is then placed by its reference, with shared-string indices
 * resolved and non-text cells counted. A file that does not open as a zip, a missing or broken
 * worksheet member, or an XML error in the worksheet gives no result.
 */
#include "support/XlsxSheetReader.h"

#include <QFile>
#include <QXmlStreamReader>
#include <unzip.h>

namespace {

// One member of the zip file, or none when it is missing.
std::optional<QByteArray> member(unzFile zip, const char* name) {
    // The 1 makes the name match case-sensitive, so the member must be named exactly as written.
    if (unzLocateFile(zip, name, 1) != UNZ_OK || unzOpenCurrentFile(zip) != UNZ_OK) return std::nullopt;
    QByteArray bytes;
    char buffer[65536];
    int read = 0;
    while ((read = unzReadCurrentFile(zip, buffer, sizeof buffer)) > 0)
        bytes.append(buffer, read);
    // unzReadCurrentFile returns 0 at the end and a negative code on error. Only a read that
    // reached the end counts, and the member is closed either way.
    const bool whole = read == 0;
    if (unzCloseCurrentFile(zip) != UNZ_OK || !whole) return std::nullopt;
    return bytes;
}

// The text of an element holding <t> runs (a shared string, an inline string), the reader past its end.
QString runsText(QXmlStreamReader& xml) {
    QString text;
    // The name of the element the reader is on, so the loop stops at its own end element. A <t>
    // found at any depth inside it, as in rich-text runs, is appended.
    const QString end = xml.name().toString();
    while (xml.readNext() != QXmlStreamReader::Invalid && !(xml.isEndElement() && xml.name() == end))
        if (xml.isStartElement() && xml.name() == QLatin1String("t")) text += xml.readElementText();
    return text;
}

QStringList sharedStrings(const QByteArray& xml) {
    QStringList strings;
    QXmlStreamReader reader(xml);
    while (!reader.atEnd()) {
        reader.readNext();
        // Each <si> gives one entry, even an empty one, so list positions stay equal to the
        // indices the cells refer to.
        if (reader.isStartElement() && reader.name() == QLatin1String("si")) strings << runsText(reader);
    }
    return strings;
}

// "C12" as the column 2 from 0 and the row 11 from 0.
std::pair<int, int> cellPlace(QStringView reference) {
    int column = 0;
    qsizetype i = 0;
    // Letters read as base 26 with A as 1: "AB" gives 1*26+2 = 28, column 27 from 0. A reference
    // with no digits gives row -1, which place drops.
    for (; i < reference.size() && reference[i].isLetter(); ++i)
        column = column * 26 + (reference[i].toLatin1() - 'A' + 1);
    return {reference.mid(i).toInt() - 1, column - 1};
}

void place(SheetContents& sheet, std::pair<int, int> at, const QString& text) {
    const auto [row, column] = at;
    // A missing or unreadable reference gives a negative place, and the cell is skipped.
    if (row < 0 || column < 0) return;
    // Rows and cells grow just enough to reach the place, with the skipped ones empty, so cells
    // the file leaves out read as empty strings.
    if (sheet.rows.size() <= size_t(row)) sheet.rows.resize(size_t(row) + 1);
    QStringList& cells = sheet.rows[size_t(row)];
    while (cells.size() <= column)
        cells << QString();
    cells[column] = text;
}

// One <c> element, the reader on its start.
void readCell(QXmlStreamReader& xml, const QStringList& strings, SheetContents& sheet) {
    const auto at = cellPlace(xml.attributes().value(QLatin1String("r")));
    const QString type = xml.attributes().value(QLatin1String("t")).toString();
    QString value;
    bool formula = false;
    while (xml.readNext() != QXmlStreamReader::Invalid &&
           !(xml.isEndElement() && xml.name() == QLatin1String("c"))) {
        if (!xml.isStartElement()) continue;
        if (xml.name() == QLatin1String("f"))
            formula = true;
        else if (xml.name() == QLatin1String("v"))
            value = xml.readElementText();
        else if (xml.name() == QLatin1String("is"))
            value = runsText(xml);
    }
    // Decided before the shared-string lookup. A formula, or any type other than a shared or
    // inline string (no t for a number, b, e, str), counts as not text.
    if (formula || (type != QLatin1String("s") && type != QLatin1String("inlineStr"))) ++sheet.cellsNotText;
    if (type == QLatin1String("s")) {
        const int index = value.toInt();
        // An index outside the list gives an empty cell rather than failing.
        value = index >= 0 && index < strings.size() ? strings[index] : QString();
    }
    place(sheet, at, value);
}

} // namespace

std::optional<SheetContents> ReadFirstSheet(const QString& path) {
    unzFile zip = unzOpen(QFile::encodeName(path).constData());
    if (zip == nullptr) return std::nullopt;
    const std::optional<QByteArray> shared = member(zip, "xl/sharedStrings.xml");
    const std::optional<QByteArray> sheetXml = member(zip, "xl/worksheets/sheet1.xml");
    // Both members are read before the zip is closed. A missing shared-strings member is allowed,
    // since a sheet of numbers or inline strings needs none.
    unzClose(zip);
    if (!sheetXml) return std::nullopt;

    const QStringList strings = shared ? sharedStrings(*shared) : QStringList();
    SheetContents sheet;
    QXmlStreamReader xml(*sheetXml);
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("c")) readCell(xml, strings, sheet);
    }
    // Malformed sheet XML stops the loop at the error and gives no result rather than a partial
    // sheet.
    if (xml.hasError()) return std::nullopt;
    return sheet;
}
