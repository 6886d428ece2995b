// The descriptions of the output and format functions.
#include "content/descriptions/descriptions.h"
#include "content/reference_text.h"

namespace Descriptions {

QString getDescDateTimeOptions()
{
    return {};
}

QString getDescHyphenationOptions()
{
    return {};
}

QString getDescSetDecimalPoint()
{
    return {};
}

QString getDescSetThousandsSep()
{
    return {};
}

QString getDescSaveAsBMPFile()
{
    return {};
}

QString getDescSaveAsEMFFile()
{
    return {};
}

QString getDescSaveAsGIFFile()
{
    return {};
}

QString getDescSaveAsJPGFile()
{
    return {};
}

QString getDescSaveAsPDFFile()
{
    return {};
}

QString getDescSaveAsPNGFile()
{
    return {};
}

QString getDescSaveAsSVGFile()
{
    return {};
}

QString getDescSaveAsTIFFile()
{
    return {};
}

QString getDescSaveAsWebPFile()
{
    return {};
}

QString getDescSendToClipboard()
{
    return {};
}

} // namespace Descriptions
