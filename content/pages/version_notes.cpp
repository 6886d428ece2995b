// The "Deprecations" and "Incompatibilities" notes of the "Important Notes" page.
#include "content/pages/page_texts.h"
#include "content/reference_text.h"

#include <QStringView>

#include <span>

namespace Descriptions {
namespace {

// Exactly as long as each of the two section headings it frames.
constexpr QStringView dashLine = u"--------------------------";

// The qbGRAPH 5 section is broken by hand at 73 columns; from the qbGRAPH 4
// section on every paragraph is one line that the notes pane wraps. The version
// strings are fixed text about the script language, not this program's version.
constexpr QStringView deprecationLines[] = {
    dashLine,
    u"Deprecations in qbGRAPH 5:",
    dashLine,
    u"",
    u"Path commands given as numbers are deprecated, use the command letters",
    u"instead. See the description of AddPath() for details.",
    u"",
    u"The fileFlag constant throwError was deprecated in qbGRAPH 4 and has",
    u"been removed entirely in qbGRAPH 5.",
    u"",
    u"qbGR_GetVersion(): A number as function argument is deprecated.",
    u"qbGR_GetVersion( 1 ), use qbGR_GetVersion(\"long\") instead.",
    u"qbGR_GetVersion( 2 ), use qbGR_GetVersion(\"short\") instead.",
    u"qbGR_GetVersion( 3 ), use qbGR_GetVersion(\"norm\") instead.",
    u"qbGR_GetVersion( 4 ) or qbGR_GetVersion(\"platform\") has been deprecated,",
    u"instead use FileMaker's built-in function Get(SystemPlatform).",
    u"qbGR_GetVersion(\"autoupdate\") has been deprecated, instead use argument",
    u"\"norm\". qbGR_GetVersion(\"norm\") returns the normalized version info as an",
    u"8-character string in the format:",
    u"Major version (2 characters)",
    u"Minor version (2 characters)",
    u"Patch version (2 characters)",
    u"Build number (2 characters)",
    u"For example: For v5.0.11 qbGR_GetVersion(\"norm\") returns \"05001100\".",
    u"",
    u"qbGR_SetLanguage() has been deprecated.",
    u"",
    u"The external function qbGR_AutoUpdate() has been removed as obsolete.",
    u"",
    dashLine,
    u"Deprecations in qbGRAPH 4:",
    dashLine,
    u"",
    u"The import of images from the clipboard has been deprecated. Instead, import images from "
        u"a file, or directly from FileMaker as a base64-encoded PNG image stream.",
    u"",
    u"The export of images to the clipboard has been deprecated. Instead, use FileMaker's "
        u"built-in \"[Copy]\" script step.",
    u"",
    u"The built-in gradients have been deprecated. Please use the color gradients instead, "
        u"which are much more flexible.",
    u"",
    u"OpenDrawing(width;height;format;antialiasing;targetName)",
    u"The arguments \"antialiasing\" and \"targetName\" are ignored in qbGRAPH 4 or higher. "
        u"\"targetName\" has been replaced with the 2nd parameter \"fileName\" of the external "
        u"function qbGR_DrawChart().",
    u"",
    u"The last 3 arguments \"location\", \"adjustment\" and \"isProportional\" of "
        u"BackgroundPict(), ChartBackgroundPict() and AddPicture() are ignored.",
    u"",
    u"The fileFlag constant \"throwError\" has been deprecated in all SaveAs... functions, and "
        u"the 3rd argument \"creatorType\" of all SaveAs... functions is ignored.",
    u"",
    u"The last 2 arguments \"creator\" and \"keywords\" of SaveAsPDFFile() are ignored in "
        u"qbGRAPH 4 or higher.",
    u"",
    u"The argument \"shadowPattern\" of ShadowStyle() and of all background functions has been "
        u"removed.",
    u"",
    u"The schemeIndex constant \"none\" has been deprecated in all color scheme functions. For "
        u"future projects use the new constant \"classic\", or simply set the argument "
        u"\"schemeIndex\" to 0.",
    u"",
    u"The obsolete MacOS PICT format has been removed in qbGRAPH 4 or higher. As a "
        u"consequence, the output function SaveAsPICTFile() is ignored.",
};

// Paragraphs are single lines for the pane to wrap. The two example lines end
// in the same column.
constexpr QStringView incompatibilityLines[] = {
    u"BackgroundPict(), ChartBackgroundPict(), AddPicture():",
    u"The arguments location, adjustment and isProportional from the obsolete qbGRAPH versions "
        u"2 and 3 are outdated and have been replaced by the attributes borderStroke, borderColor "
        u"and borderColorVariant.",
    u"",
    u"The timestamp entry format option \"date time\", with timestamps enclosed in quotes and "
        u"separated by whitespace, was deprecated in qbGRAPH 4 and has been removed entirely in "
        u"qbGRAPH 5 - date and time must now be joined by an ampersand (&), and must no longer be "
        u"enclosed in quotes. For example:",
    u"ChartData(\"2022-01-01 11:22\" \"2022-03-15 18:33:12\") // Error in qbGRAPH 5+",
    u"ChartData(2022-01-01&11:22 2022-03-15&18:33:12)   // Correct in qbGRAPH 5+",
    u"",
    u"All symbol names of qbGRAPH 4 work in qbGRAPH 5, but the symbol number IDs of qbGRAPH 4, "
        u"range [0..58], work only up to number ID 34, range [0..34].",
    u"",
    u"The default path fill rule changed in qbGRAPH 5 from even\u2013odd to the non\u2013zero "
        u"winding rule.",
};

} // namespace

// Builds the note from 53 entries joined by 52 line breaks, rebuilt on every call. dashLine is one
// QStringView placed four times, above and below each heading, so editing it changes all four
// frames. In the qbGRAPH 5 section a paragraph spans several entries, because it is broken by
// hand. Each qbGRAPH 4 paragraph is a single entry, even where its literal is split across source
// lines. The last entry has no break after it, so the text ends on the PICT sentence.
QString getDescNoteDeprecations()
{
    return joinLines(deprecationLines);
}

QString getDescNoteIncompatibilities()
{
    return joinLines(incompatibilityLines);
}

} // namespace Descriptions
