// The "Image quality" and "File Path Syntax" notes of the "Important Notes" page.
#include "content/pages/page_texts.h"
#include "content/reference_text.h"

#include <QStringView>

#include <span>

namespace Descriptions {
namespace {

// In the example calls a zero-width space follows every ";" so that the pane
// may break a long call there; it takes no room, so the comments still line up
// on screen. The comments are framed by no-break spaces to keep "/*" and "*/"
// on the line of their words.
constexpr QStringView imageQualityLines[] = {
    u"Drawings look good on screen only if FileMaker does not rescale the image that qbGRAPH "
        u"creates. Most important, the FileMaker container field must have exactly the width and "
        u"height given to qbGRAPH's \"OpenDrawing()\" function. The padding values of the field "
        u"(in \"Layout Mode\": \"Inspector > Appearance > Advanced Graphic > Padding\") must be "
        u"taken into account when calculating the drawing size, or the padding must be set to 0. "
        u"The container format (in \"Layout Mode\": \"Inspector > Data > Data Formatting > "
        u"Format\") must be set to \"Reduce image to fit\".",
    u"",
    u"The third argument \"resolution\" of the \"OpenDrawing()\" function controls the image "
        u"resolution. Without a third argument, or with \"resolution=screen\", the drawing is "
        u"created as a PNG bitmap with a resolution optimized for screen display, taking into "
        u"account Apple\u2019s Retina display resolutions, the HighDPI display resolutions of "
        u"Windows and the current \"Zoom Level\" set in FileMaker.",
    u"",
    u"Important:",
    u"Please note, for a transparent background make sure to checkmark \"Preserve PDF "
        u"transparency\" in FileMaker Inspector > Data > Data Formatting.",
    u"",
    u"Examples:",
    u"OpenDrawing(800;\u200B600) /*\u00A0PNG bitmap, optimized for screen display.\u00A0*/",
    u"OpenDrawing(800;\u200B600;\u200Bscreen) /*\u00A0Same as OpenDrawing(800;600)\u00A0*/",
    u"OpenDrawing(800;\u200B600;\u200B0)      /*\u00A0Same as OpenDrawing(800;600)\u00A0*/",
    u"OpenDrawing(800;\u200B600;\u200Bprint)  /*\u00A0Optimized for printing (300 dpi)\u00A0*/",
    u"OpenDrawing(800;\u200B600;\u200B-1)     /*\u00A0Same as "
        u"OpenDrawing(800;600;print)\u00A0*/",
    u"OpenDrawing(800;\u200B600;\u200B3.5)    /*\u00A0High resolution PNG bitmap: "
        u"2800x2100\u00A0*/",
    u"",
    u"qbGRAPH supports image resolution factors from 0.25 (very coarse and pixelated) to 4 "
        u"(high resolution). A high-resolution bitmap, for example \"OpenDrawing(800;600;print)\", "
        u"is recommended for FileMaker script steps such as \"[Save Records As PDF]\" or \"[Export "
        u"Field Contents]\", and for all kinds of barcodes, QR codes included.",
};

// Blanks inside quoted paths are no-break spaces, so that the pane never breaks
// a path at a volume or folder name.
constexpr QStringView filePathSyntaxLines[] = {
    u"------------------------",
    u"[1] Absolute File Paths:",
    u"------------------------",
    u"",
    u"macOS:",
    u"-----",
    u"Syntax variant 1: /users/user_name/folder_path/file_name",
    u"Syntax variant 2: /Volumes/volume/folder_path/file_name",
    u"",
    u"Examples:",
    u"SaveAsPNGFile(\"/users/jane/desktop/graph123.png\")",
    u"SaveAsPNGFile(\"/Volumes/Macintosh\u00A0HD/users/john/desktop/graph123.png\")",
    u"SaveAsPNGFile(\"/Volumes/Backup\u00A0HD/graphs/graph123.png\")",
    u"SaveAsPNGFile(\"/Volumes/Macintosh\u00A0HD/Users/Shared/graph123.png\")",
    u"SaveAsPDFFile(\"/Volumes/Macintosh\u00A0HD/Library/"
        u"FileMaker\u00A0Server/Data/Documents/graph123.pdf\")",
    u"",
    u"Windows:",
    u"--------",
    u"Syntax: /drive:/folder_path/file_name",
    u"A slash in front of the drive letter is optional and can be omitted.",
    u"",
    u"Examples:",
    u"SaveAsPNGFile(\"/C:/users/jane/desktop/graph123.png\")",
    u"SaveAsPNGFile(\"C:/users/john/desktop/graph123.png\")",
    u"SaveAsPNGFile(\"/Z:/graphs/graph123.png\")",
    u"SaveAsPNGFile(\"Z:/graphs/graph123.png\")",
    u"SaveAsPNGFile(\"/C:/Users/Public/Documents/graph123.png\")",
    u"SaveAsPDFFile(\"/C:/Program\u00A0Files/FileMaker/"
        u"FileMaker\u00A0Server/Data/Documents/graph123.pdf\")",
    u"",
    u"------------------------",
    u"[2] Relative File Paths:",
    u"------------------------",
    u"",
    u"[a] Path relative to current directory:",
    u"---------------------------------------",
    u"Syntax: ./folder_path/file_name",
    u"The file path is relative to the current database\u2019s location.",
    u"\"./\" in front of the path is optional and can be omitted.",
    u"",
    u"Examples:",
    u"SaveAsPNGFile(\"graph123.png\")",
    u"SaveAsPNGFile(\"./graph123.png\") /*\u00A0Same as line above.\u00A0*/",
    u"SaveAsPNGFile(\"sub_directory/graph123.png\")",
    u"SaveAsPNGFile(\"./sub_directory/graph123.png\") /*\u00A0Same as line above.\u00A0*/",
    u"SaveAsPNGFile(\"/sub_directory/graph123.png\")  /*\u00A0Error: qbGRAPH\u00A03 "
        u"syntax.\u00A0*/",
    u"",
    u"[b] Path relative to parent directories:",
    u"----------------------------------------",
    u"Syntax: ../folder_path/file_name",
    u"",
    u"Examples:",
    u"SaveAsPNGFile(\"../graph123.png\")",
    u"SaveAsPNGFile(\"../sub_directory/graph123.png\")",
    u"SaveAsPNGFile(\"../../graph123.png\")",
    u"SaveAsPNGFile(\"../../sub_directory/graph123.png\")",
    u"SaveAsPNGFile(\"../../../../sub_directory/graph123.png\")",
    u"",
    u"[c] Path relative to user\u2019s home directory:",
    u"-------------------------------------------",
    u"Syntax: ~/folder_path/file_name",
    u"",
    u"Example:",
    u"SaveAsPNGFile(\"~/graphs/graph123.png\")",
    u"Same as:",
    u"SaveAsPNGFile(\"/users/jane/graphs/graph123.png\")    /*\u00A0macOS\u00A0*/",
    u"SaveAsPNGFile(\"/C:/users/john/graphs/graph123.png\") /*\u00A0Windows\u00A0*/",
    u"",
    u"-----------------",
    u"FileMaker Server:",
    u"-----------------",
    u"Please note that relative file paths are not supported in FileMaker Server. Instead, use "
        u"absolute file paths. For example:",
    u"",
    u"macOS:",
    u"SaveAsJPGFile(\"/Volumes/Macintosh\u00A0HD/Users/Shared/plot_01.jpg\")",
    u"SaveAsSVGFile(\"/Volumes/Macintosh\u00A0HD/Library/"
        u"FileMaker\u00A0Server/Data/Documents/plot_01.svg\")",
    u"",
    u"Windows:",
    u"SaveAsJPGFile(\"/C:/Users/Public/Documents/plot_01.jpg\")",
    u"SaveAsSVGFile(\"/C:/Program\u00A0Files/FileMaker/"
        u"FileMaker\u00A0Server/Data/Documents/plot_01.svg\")",
};

} // namespace

// The lines are joined on every call, so each call returns a new QString and nothing is kept
// between calls. Adjacent literals in the table concatenate, so each long paragraph is a single
// line however many source lines it spans. A "," placed between two of its pieces would split the
// paragraph into two lines.
QString getDescNoteImageQuality()
{
    // The resolution example follows from the text itself: 800 × 3.5 = 2800 and 600 × 3.5 = 2100.
    // If the sizes in those example calls change, the stated pixel size must change with them.
    return joinLines(imageQualityLines);
}

QString getDescNoteFilePathSyntax()
{
    // Returned through the same joinLines call as the image-quality note. The empty elements
    // between blocks act as blank lines, and the dash rows under each heading stay lines of their
    // own.
    return joinLines(filePathSyntaxLines);
}

} // namespace Descriptions
