// The "Number Formats" texts of the "Format Specifiers" page.
#include "content/pages/page_texts.h"
#include "content/reference_text.h"

#include <QStringView>

#include <span>

namespace Descriptions {
namespace {

// The element list is aligned for a fixed-pitch pane: labels end in a colon at
// column 11, specifier letters stand at columns 9 to 11, descriptions begin at
// column 13. The "u" line keeps its trailing blank.
constexpr QStringView numberFormatDefinitionLines[] = {
    u"General structure:",
    u"",
    u"\"[text] | [+!][power]specifier precision | [text]\"",
    u"",
    u"Number format specifiers are to be placed in vertical",
    u"bars \"|\" (pipe character). Leading and trailing texts",
    u"can be attached as an option.",
    u"",
    u"The decimal point character is changed with the script function",
    u"SetDecimalPoint(). For example, after SetDecimalPoint(\",\") the",
    u"number 0.00123 is written as 0,00123.",
    u"",
    u"A thousands separator is inserted with the script function",
    u"SetThousandsSep(). For example, after SetThousandsSep(\",\") the",
    u"number 1234567 is written as 1,234,567.",
    u"",
    u"- Specifiers: (required)",
    u"          u  Default format. (max. 6 digits) ",
    u"          i  Integer format.",
    u"          f  Floating point format.",
    u"         e/E Scientific notation.",
    u"         g/G Scientific notation is used if the exponent is",
    u"             less than -4 or greater than or equal to the precision;",
    u"             otherwise f-format is used.",
    u"         h/H Engineering notation. (Engineering notation shows all",
    u"             exponents in multiples of three).",
    u"- Precision: 0..9 (required, except for u-format)",
    u"-         +: Optional. Number always displayed with a sign.",
    u"-         !: Optional. Display absolute value of a number.",
    u"-     Power: -9..9 Optional. Multiply number by 10th power.",
};

// Format specifiers open at column 22 and results at column 44; a result with a
// sign starts one column earlier so that its digits line up with the others.
// The results are stored, not computed.
constexpr QStringView numberFormatExampleLines[] = {
    u"Examples:",
    u"",
    u"  number          format specifier          result",
    u"1234.5678             \"|u|\"                 1234.57",
    u"                      \"|f5|\"                1234.56780",
    u"                      \"|f4|\"                1234.5678",
    u"                      \"|f3|\"                1234.568",
    u"                      \"|f2|\"                1234.57",
    u"                      \"|f1|\"                1234.6",
    u"                      \"|f0|\"                1235.",
    u"                      \"|i0|\"                1235",
    u"                      \"|i1|\"                1230",
    u"                      \"|i2|\"                1200",
    u"                      \"|i3|\"                1000",
    u"                      \"|i4|\"                0",
    u"",
    u"                      \"|2f1|\"               123456.8",
    u"                      \"|-2f3|\"              12.346",
    u"                      \"|+f1|\"              +1234.6",
    u"                      \"|+-2f1|\"            +12.3",
    u"",
    u"                      \"|e3|\"                1.235e+03",
    u"                      \"|+1E3|\"             +1.235E+04",
    u"12345.678             \"|+H1|\"              +12.3E+03",
    u"0.00000012345678      \"|g4|\"                0.1235e-06",
    u"0.00012345678         \"|g6|\"                0.000123",
    u"",
    u"0.12345               \"|2f1|%\"              12.3%",
    u"1234567.89            \"|-6f2| Mill $\"       1.23 Mill $",
    u"12.3456               \"(|+f2|)\"             (+12.35)",
    u"-12.3456              \"(|!f2|)\"             (12.35)",
};

} // namespace

QString getDescNumberFormatDefinition()
{
    return joinLines(numberFormatDefinitionLines);
}

QString getDescNumberFormatExamples()
{
    return joinLines(numberFormatExampleLines);
}

} // namespace Descriptions
