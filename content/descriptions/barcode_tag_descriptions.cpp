// The descriptions of the barcodes and tags.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

namespace {

// Every barcode text closes with these two lines.
constexpr QStringView printNote =
    u"Please note: Using a high print resolution is recommended for all types of barcodes.";
// Paired with printNote in barcodeText and in getDescBarcodeQR, always as the last entry.
constexpr QStringView printExample = u"For example: OpenDrawing(300;200;print)";

// Builds every barcode text except the QR one: the function's own paragraph, an empty entry, then
// the note and the example as consecutive entries with no empty entry between them.
QString barcodeText(QStringView functionParagraph)
{
    const QStringView lines[] = {functionParagraph, u"", printNote, printExample};
    return joinLines(lines);
}

} // namespace

QString getDescBarcode128()
{
    return barcodeText(u"The Barcode128() function makes it possible to create Code 128 barcodes.");
}

QString getDescBarcode39()
{
    return barcodeText(u"The Barcode39() function makes it possible to create Code 39 barcodes. Code 39 is also known "
                       u"as Alpha39, Code 3 of 9, Code 3/9, Type 39, USS Code 39 or USD-3. Setting "
                       u"\"checksumFlag=on\" adds a checksum.");
}

QString getDescBarcode93()
{
    return barcodeText(u"The Barcode93() function makes it possible to create Code 93 barcodes.");
}

QString getDescBarcodeCodabar()
{
    return barcodeText(u"The BarcodeCodabar() function makes it possible to create Codabar barcodes. Codabar is also "
                       u"known as Codeabar, Ames Code, NW-7, Monarch, Code 2 of 7, Rationalized Codabar, ANSI/AIM "
                       u"BC3-1995 or USD-4.");
}

// The EAN and UPC texts follow one pattern of three sentences: the codes, the checksum digit, then
// the add-on codes that only go with the main codes.
QString getDescBarcodeEAN()
{
    return barcodeText(u"The BarcodeEAN() function makes it possible to create EAN-8 and EAN-13 barcodes. The code is "
                       u"accepted with and without its checksum digit. The add-on codes EAN-5 and EAN-2 are used only "
                       u"in addition to EAN-8 or EAN-13.");
}

QString getDescBarcodeI25()
{
    return barcodeText(u"The BarcodeI25() function makes it possible to create Interleaved 2 of 5 barcodes.");
}

QString getDescBarcodePDF417()
{
    return barcodeText(u"The BarcodePDF417() function makes it possible to create two-dimensional PDF417 barcode "
                       u"symbols.");
}

// Lists its own array instead of calling barcodeText, because the four error correction levels
// must sit between the function paragraph and the closing note. Its last two entries are the same
// constants that barcodeText appends.
QString getDescBarcodeQR()
{
    // "Error correction" is written apart in the list, unlike the argument.
    static constexpr QStringView lines[] = {
        u"The BarcodeQR() function makes it possible to create QR (Quick Response) matrix barcodes. The argument "
        u"errorCorrection sets the degree of error correction; four levels are available. Without "
        u"errorCorrection the level L (Low) applies.",
        u"",
        u"Error correction=1: L (Low)",
        u"Error correction=2: M (Mid)",
        u"Error correction=3: Q (Quartile)",
        u"Error correction=4: H (High)",
        u"",
        printNote,
        printExample,
    };
    return joinLines(lines);
}

QString getDescBarcodeUPC()
{
    return barcodeText(u"The BarcodeUPC() function makes it possible to create UPC-A and UPC-E barcodes. UPC-A code "
                       u"is accepted with and without its checksum digit. The add-on codes UPC-5 and UPC-2 are used "
                       u"only in addition to UPC-A or UPC-E.");
}

QString getDescTagPicture()
{
    // The tag sentence, then on the same line the picture paragraphs of
    // AddPicture from its second paragraph on.
    const QString picture = getDescAddPicture();
    // indexOf finds the first blank line of the AddPicture text, and the +2 steps past its two
    // newline characters, so the first paragraph is dropped. For example, from "A\n\nB\n\nC",
    // indexOf gives 1 and sliced(3) yields "B\n\nC", which is joined to the tag text by one space.
    return getDescOpenTag() + u' ' + picture.sliced(picture.indexOf(u"\n\n") + 2);
}

// Returns the OpenTag text unchanged, as getDescTagText does. Neither adds text of its own.
QString getDescTagSymbol()
{
    return getDescOpenTag();
}

QString getDescTagText()
{
    return getDescOpenTag();
}

} // namespace Descriptions
