// The example scripts of the "Data", "Layout" and "Output" functions.
#include "content/examples/examples.h"

namespace examples {
namespace {

// The second line groups values with ';' and blanks, including ".2" with no leading zero. The last
// two lines carry date and time forms written with '-', '/', '&' and ':'.
constexpr QStringView ChartData[] = {
    u"ChartData(12 56 -34 67 22)",
    u"ChartData(2 3 1.32 9; -0.2 5 0 3 8; 1 4 .2)",
    u"ChartData(2021-12-24 2022-01-15;2022-03-31)",
    u"ChartData(12/31/2021&14:00 12/31/2021&18:15 1/1/2022&7:53)",
};

constexpr QStringView ChartDataLowerLimits[] = {
    u"ChartDataLowerLimits(0)",
    u"ChartDataLowerLimits(0;0.1)",
};

// The second line calls ChartData, not ChartDataOptions. exampleOf joins all four lines, so the
// pane shows it between the option calls.
constexpr QStringView ChartDataOptions[] = {
    u"ChartDataOptions(xyxy)",
    u"ChartData(23 45;34 67;11 76;12 56;44 21)",
    u"ChartDataOptions(;1)      /* Sort in ascending order.  */",
    u"ChartDataOptions(xxyy;-1) /* Sort in descending order. */",
};

// \";\" and \" \" store a quoted semicolon and a quoted blank in the script text, so ';' appears
// both as a separator and inside quotes.
constexpr QStringView ChartDataRead[] = {
    u"ChartDataRead(\"Data/plotdata.txt\")",
    u"ChartDataRead(\"/Volumes/Macintosh HD/Data/plotdata.txt\";on)",
    u"ChartDataRead(\"C:/Programs/Data/plotdata.txt\";;\";\";\" \")",
};

constexpr QStringView ChartDataUpperLimits[] = {
    u"ChartDataUpperLimits(0)",
    u"ChartDataUpperLimits(9999)",
};

// The third line has eight fields, with the second to fourth empty, and it ends with four quoted
// texts.
constexpr QStringView ChartDataWrite[] = {
    u"ChartDataWrite(\"C:/Programs/Data/chartdata.txt\";replace)",
    u"ChartDataWrite(\"/Volumes/Macintosh HD/Data/chartdata.txt\";addCounter)",
    u"ChartDataWrite(\"ChartData.txt\";;;;\";\";\" \";\"|i0|\";\"|f2|\")",
};

// The second line adds a fifth field, "on", after the four numbers.
constexpr QStringView OpenChart[] = {
    u"OpenChart(0;0;400;300)",
    u"OpenChart(100;150;400;250;on)",
};

// The third field is a word on the second line and a decimal number on the third.
constexpr QStringView OpenDrawing[] = {
    u"OpenDrawing(300;200)",
    u"OpenDrawing(800;600;print)",
    u"OpenDrawing(600;400;2.5)",
};

constexpr QStringView OpenGroup[] = {
    u"OpenGroup()",
    u"OpenGroup(-90) /* Rotate group objects counter-clockwise by 90 degrees. */",
};

constexpr QStringView OpenTable[] = {
    u"OpenTable(0;0;left;top)",
    u"OpenTable(400;600;center;bottom)",
};

constexpr QStringView OpenTag[] = {
    u"OpenTag(20;20)",
    u"OpenTag(400;600;center;bottom)",
};

// The third line has five fields, one more than the first two.
constexpr QStringView OpenView[] = {
    u"OpenView(0;0;400;300)",
    u"OpenView(50;-20;300;200)",
    u"OpenView(-50;80;240;110;-90)",
};

// documentation_link maps this key, like every SaveAs*File key below, through its fixed table,
// because the case rule would give "save_as_bmpf_ile".
constexpr QStringView SaveAsBMPFile[] = {
    u"SaveAsBMPFile(\"Chart.bmp\";addCounter)",
    u"SaveAsBMPFile(\"Graphs/Graph_A.bmp\";replace)",
    u"SaveAsBMPFile(\"~/Desktop/Plots/Plot_01.bmp\")",
    u"SaveAsBMPFile(\"~/Plots/Plot_01.bmp\";replace;;2.5)",
};

constexpr QStringView SaveAsEMFFile[] = {
    u"SaveAsEMFFile(\"Chart.emf\";replace)",
    u"SaveAsEMFFile(\"Graphs/Graph_A.emf\";addCounter)",
    u"SaveAsEMFFile(\"~/Desktop/Plots/Plot_01.emf\")",
};

constexpr QStringView SaveAsGIFFile[] = {
    u"SaveAsGIFFile(\"Chart.gif\";replace)",
    u"SaveAsGIFFile(\"Graphs/Graph_A.gif\";addCounter)",
    u"SaveAsGIFFile(\"~/Desktop/Plots/Plot_01.gif\";replace;;2.0)",
};

// The second line sets five fields, with the third empty.
constexpr QStringView SaveAsJPGFile[] = {
    u"SaveAsJPGFile(\"Chart.jpg\";replace)",
    u"SaveAsJPGFile(\"Graphs/Graph_A.jpg\";replace;;high;2)",
    u"SaveAsJPGFile(\"~/Desktop/Plots/Plot_01.jpg\";replace;;max)",
    u"SaveAsJPGFile(\"/Volumes/Macintosh HD/Plots/Plot_01.jpg\")",
};

constexpr QStringView SaveAsPDFFile[] = {
    u"SaveAsPDFFile(\"Chart.pdf\";replace)",
    u"SaveAsPDFFile(\"~/Desktop/images.pdf\";3)    /* Append drawing to file. */",
    u"SaveAsPDFFile(\"~/Desktop/images.pdf\";3 18) /* Insert before page 18.  */",
    u"SaveAsPDFFile(\"~/Graphs/Graph_A.pdf\")",
    u"SaveAsPDFFile(\"/Volumes/Macintosh HD/Users/john/Documents/Chart.pdf\")",
    u"SaveAsPDFFile(\"/C:/Users/john/Documents/Chart.pdf\")",
};

// The last two lines set only the first and fourth fields.
constexpr QStringView SaveAsPNGFile[] = {
    u"SaveAsPNGFile(\"Chart.png\")",
    u"SaveAsPNGFile(\"Chart.png\";addCounter;;2)",
    u"SaveAsPNGFile(\"Graphs/Graph_a.png\";replace)",
    u"SaveAsPNGFile(\"~/Desktop/plots/plot_01.png\")",
    u"SaveAsPNGFile(\"/Volumes/Macintosh HD/Users/john/Desktop/plot_01.png\";;;3.5)",
    u"SaveAsPNGFile(\"/C:/Users/john/Desktop/plot_01.png\";;;3.5)",
};

constexpr QStringView SaveAsSVGFile[] = {
    u"SaveAsSVGFile(\"Chart.svg\";replace)",
    u"SaveAsSVGFile(\"Graphs/Graph_A.svg\";addCounter)",
    u"SaveAsSVGFile(\"~/Desktop/Plots/Plot_01.svg\")",
    u"SaveAsSVGFile(\"/Volumes/Macintosh HD/Plots/Plot_01.svg\")",
};

constexpr QStringView SaveAsTIFFile[] = {
    u"SaveAsTIFFile(\"Chart.tif\";addCounter)",
    u"SaveAsTIFFile(\"Graphs/Graph_A.tif\";replace;;2)",
    u"SaveAsTIFFile(\"~/Desktop/Plots/Plot_01.tif\";replace;;2.0)",
    u"SaveAsTIFFile(\"/Volumes/Macintosh HD/Plots/Plot_01.tif\")",
};

// The fixed table gives this key "save_as_webp_file", keeping "webp" as one word.
constexpr QStringView SaveAsWebPFile[] = {
    u"SaveAsWebPFile(\"Chart.webp\";replace)",
    u"SaveAsWebPFile(\"Graphs/Graph_A.webp\";replace;;0.5;2)",
    u"SaveAsWebPFile(\"~/Desktop/Plots/Plot_01.webp\";replace;;1.0)",
    u"SaveAsWebPFile(\"/Volumes/Macintosh HD/Plots/Plot_01.webp\")",
};

// The first line has no fields; the others set one number each. Padding lines up the comments.
constexpr QStringView SendToClipboard[] = {
    u"SendToClipboard()     /* Mac: PDF vector image, Win: Bitmap image (1x) */",
    u"SendToClipboard(1)    /* Bitmap image in original size. */",
    u"SendToClipboard(2.5)  /* Bitmap image 2.5x larger than original size. */",
    u"SendToClipboard(0.75) /* Bitmap image 75% of original size. */",
};

// CloseChart, CloseDrawing and CloseView have empty spans. findExample still returns their
// entries, unlike names that have no entry, and forEachExample visits them.
constexpr ExampleEntry entries[] = {
    {u"ChartData", ChartData},
    {u"ChartDataLowerLimits", ChartDataLowerLimits},
    {u"ChartDataOptions", ChartDataOptions},
    {u"ChartDataRead", ChartDataRead},
    {u"ChartDataUpperLimits", ChartDataUpperLimits},
    {u"ChartDataWrite", ChartDataWrite},
    {u"CloseChart", {}}, // no lines: the pane stays empty
    {u"CloseDrawing", {}}, // no lines: the pane stays empty
    {u"CloseView", {}}, // no lines: the pane stays empty
    {u"OpenChart", OpenChart},
    {u"OpenDrawing", OpenDrawing},
    {u"OpenGroup", OpenGroup},
    {u"OpenTable", OpenTable},
    {u"OpenTag", OpenTag},
    {u"OpenView", OpenView},
    {u"SaveAsBMPFile", SaveAsBMPFile},
    {u"SaveAsEMFFile", SaveAsEMFFile},
    {u"SaveAsGIFFile", SaveAsGIFFile},
    {u"SaveAsJPGFile", SaveAsJPGFile},
    {u"SaveAsPDFFile", SaveAsPDFFile},
    {u"SaveAsPNGFile", SaveAsPNGFile},
    {u"SaveAsSVGFile", SaveAsSVGFile},
    {u"SaveAsTIFFile", SaveAsTIFFile},
    {u"SaveAsWebPFile", SaveAsWebPFile},
    {u"SendToClipboard", SendToClipboard},
};

} // namespace

// The span views static storage and stays valid for the program's life. exampleAreas puts this
// area first.
std::span<const ExampleEntry> layoutDataOutputExamples()
{
    return entries;
}

} // namespace examples
