// The descriptions of the barcodes and tags.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescBarcode128()
{
    return {};
}

QString getDescBarcode39()
{
    return {};
}

QString getDescBarcode93()
{
    return {};
}

QString getDescBarcodeCodabar()
{
    return {};
}

QString getDescBarcodeEAN()
{
    return {};
}

QString getDescBarcodeI25()
{
    return {};
}

QString getDescBarcodePDF417()
{
    return {};
}

QString getDescBarcodeQR()
{
    return {};
}

QString getDescBarcodeUPC()
{
    return {};
}

QString getDescTagPicture()
{
    return {};
}

QString getDescTagSymbol()
{
    return {};
}

QString getDescTagText()
{
    return {};
}

} // namespace Descriptions
