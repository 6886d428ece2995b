#!/usr/bin/env python3
# Balancing aid for the function headers and argument tables in content/signatures/*.cpp.
#
# Reads the constant data straight from the source files (no build needed) and prints every
# whole-set figure that tests/tst_signature_content.cpp checks, expected beside actual, with
# breakdowns per content area and the rows that make up each figure.
#
#   tools/signature_stats.py            all figures, mismatches and breakdowns
#   tools/signature_stats.py --check    only the mismatches, worded as the test words them
#   tools/signature_stats.py --where T  every row with T as a cell, every header with T as
#                                       an argument
#
# Standard library only; the build does not use it.

import argparse
import collections
import pathlib
import re
import sys

WIDTH = 75  # header line width of the function header pane

# All 248 function names in table order, group by group.
KEY_GROUPS = [
    ('Barcodes', """
        Barcode39 Barcode93 Barcode128 BarcodeCodabar BarcodeEAN BarcodeI25 BarcodePDF417
        BarcodeQR BarcodeUPC
    """.split()),
    ('Layout', """
        OpenDrawing CloseDrawing OpenView CloseView OpenTag CloseTag OpenChart CloseChart
        OpenGroup CloseGroup OpenTable CloseTable
    """.split()),
    ('Data', """
        ChartData ChartDataOptions ChartDataUpperLimits ChartDataLowerLimits ChartDataRead
        ChartDataWrite
    """.split()),
    ('Charts', """
        ChordDiagram ChordDiagramData ChordDiagramLinkColorScheme ChordDiagramLinkStyle
        ChordDiagramLinkLabel ChordDiagramNodeColorScheme ChordDiagramNodeStyle
        ChordDiagramNodeLabel ChordDiagramOptions SankeyDiagram SankeyDiagramData
        SankeyDiagramNodeLabel SankeyDiagramLinkLabel SankeyDiagramLinkColorScheme
        SankeyDiagramLinkStyle SankeyDiagramNodeColorScheme SankeyDiagramNodeStyle
        SankeyDiagramOptions VennDiagram RadialGauge LinearGauge LinearMeter ContourPlot
        ContourPlotOptions DensityPlot DensityPlotOptions CircularBarChart ScatterChart
        ScatterChart2D LineChart LineChart2D AreaChart AreaChart2D AreaChartOptions BarChart
        BarChart2D BarChartOptions HeatMap HeatMapOptions GanttChart GanttChartOptions BubbleChart
        BubbleChartOptions BubbleChart2D PieChart PieChartExplodes PieChartExplodeDepths
        PieChartAuxLines PieChartLabelOptions PieChartInnerLabelTexts PieChartInnerLabelStyle
        PieChartInnerLabelBackground PieChartInnerLabelBackgroundOptions PieChartCenterLabelText
        PieChartCenterLabelStyle PieChartCenterLabelBackground
        PieChartCenterLabelBackgroundOptions PolarChart PolarChartOptions RadarChart
        RadarChartOptions HighLowChart HighLowChart2D HighLowChartOptions CandlestickChart
        CandlestickChart2D CandlestickChartOptions Histogram HistogramRange HistogramOptions
        BoxPlot BoxPlotOptions ViolinPlot ViolinPlotOptions TreeMap TreeMapOptions VectorPlot
        VectorPlot2D VectorPlotOptions
    """.split()),
    ('Styles', """
        FillColorScheme LineColorScheme SymbolColorScheme BorderColorScheme BarStyle FillStyle
        FillColorScale PictureStyle BorderStyle LineStyle SymbolStyle ShadowStyle ArrowStyle
        LabelTexts LabelStyle LabelBackground LabelBackgroundOptions LabelOptions
    """.split()),
    ('Backgrounds', """
        Background BackgroundOptions BackgroundPict ChartBackground ChartBackgroundOptions
        ChartBackgroundPict
    """.split()),
    ('Grids', """
        MajorGridLineWidths MajorGridLineColors MajorGridLinePatterns MinorGridLineWidths
        MinorGridLineColors MinorGridLinePatterns MajorGridStripeColors MajorGridStripePatterns
        MinorGridStripeColors MinorGridStripePatterns GridFrame GridLocation
    """.split()),
    ('Axes', """
        Scaling ScalingOptions AxisLine AxisMajorTicks AxisMinorTicks AxisOptions AxisLabelText
        AxisLabelStyle AxisLabelBackground AxisLabelBackgroundOptions AxisLabelOptions
        AxisMajorTickLabelTexts AxisMajorTickLabelStyle AxisMajorTickLabelBackground
        AxisMajorTickLabelBackgroundOptions AxisMajorTickLabelOptions AxisMinorTickLabelTexts
        AxisMinorTickLabelStyle AxisMinorTickLabelBackground AxisMinorTickLabelBackgroundOptions
        AxisMinorTickLabelOptions
    """.split()),
    ('Legend', """
        LegendColorScale LegendColorTones LegendTexts LegendStyle LegendBackground
        LegendBackgroundOptions LegendOptions LegendTitle
    """.split()),
    ('Title', """
        TitleText TitleStyle TitleSubStyle TitleBackground TitleBackgroundOptions TitleOptions
    """.split()),
    ('Drop Lines', """
        DropLineStyle DropLineReferencePoint DropLineReferenceLine DropLineReferenceSeries
    """.split()),
    ('Moving Averages', """
        MovingAverage MovingAverageLineStyle MovingAverageOptions
    """.split()),
    ('Curve Fitting', """
        CurveFitting CurveFittingLineStyle CurveFittingOptions
    """.split()),
    ('Error Bars', """
        ErrorBars ErrorBarData ErrorBarStyle ErrorBarStyle2D
    """.split()),
    ('Graphics Primitives', """
        AddArc AddArrow AddArrowExt AddEllipse AddFrame AddLine AddMultigon AddOval AddPath
        AddPicture AddPolygon AddRoundPolygon AddPolyline AddRect AddRoundFrame AddRoundRect
        AddSlice AddSmoothPolygon AddSmoothPolyline AddSymbol AddSymbolsOnPath AddText
        AddTextOnPath
    """.split()),
    ('Tag', """
        TagSymbol TagPicture TagText
    """.split()),
    ('Table', """
        TableTexts TableCellStyle TableCellPadding TableRowHeights TableColumnWidths
        TableColumnAlignments TableRowAlignments TableRowAlternateBackgrounds
        TableColumnAlternateBackgrounds TableCellBackground TableCellBorderRect TableCellBorderTop
        TableCellBorderRight TableCellBorderBottom TableCellBorderLeft TableRowGap TableColumnGap
    """.split()),
    ('Output', """
        SendToClipboard SaveAsPDFFile SaveAsGIFFile SaveAsJPGFile SaveAsEMFFile SaveAsBMPFile
        SaveAsPNGFile SaveAsSVGFile SaveAsTIFFile SaveAsWebPFile
    """.split()),
    ('Format', """
        DateTimeOptions HyphenationOptions SetDecimalPoint SetThousandsSep
    """.split()),
]

# Headers written out in full: key, header, length, lines at width 75.
GIVEN_HEADERS = [
    ('Barcode39', 'Barcode39(left;top;width;height;text;color;checksumFlag)', 56, 1),
    ('OpenDrawing', 'OpenDrawing(width;height;resolution)', 36, 1),
    ('CloseDrawing', 'CloseDrawing()', 14, 1),
    ('OpenView', 'OpenView(left;top;width;height;rotation)', 40, 1),
    ('CloseView', 'CloseView()', 11, 1),
    ('CloseTag', 'CloseTag()', 10, 1),
    ('OpenChart', 'OpenChart(left;top;width;height;isPlotArea;clipFlag)', 52, 1),
    ('CloseChart', 'CloseChart()', 12, 1),
    ('CloseGroup', 'CloseGroup()', 12, 1),
    ('CloseTable', 'CloseTable()', 12, 1),
    ('ChartData', 'ChartData(dataSeries1;dataSeries2;...;dataSeries10000)', 54, 1),
    ('ChartDataUpperLimits', 'ChartDataUpperLimits(maxValue1;maxValue2;...;maxValue10000)', 59, 1),
    ('ChartDataLowerLimits', 'ChartDataLowerLimits(minValue1;minValue2;...;minValue10000)', 59, 1),
    ('ChartDataRead', 'ChartDataRead(fileName;doTranspose;seriesSeparator;elementSeparator)', 68, 1),
    ('ChartDataWrite', 'ChartDataWrite(fileName;fileFlag;creatorType;doTranspose;seriesSeparator;elementSeparator;formatSpecifier1;formatSpecifier2;...;formatSpecifier10000)', 149, 3),
    ('ChordDiagramData', 'ChordDiagramData(inputFormat;data1;data2;...;data1000)', 54, 1),
    ('ChordDiagramNodeLabel', 'ChordDiagramNodeLabel(nodeID;position;text;font;size;style;color;alignment;textWidthMax;textHeightMax;shadowEffect;shadowColor)', 127, 2),
    ('SankeyDiagramData', 'SankeyDiagramData(inputFormat;data1;data2;...;data1000)', 55, 1),
    ('SankeyDiagramNodeColorScheme', 'SankeyDiagramNodeColorScheme(colorScheme;colorVariant;opacity;borderStroke;borderColor;borderColorVariant)', 106, 2),
    ('RadialGauge', 'RadialGauge(appearanceConstants;startAngle;arcAngle;backgroundAsFullCircle;needleLength;needleThickness;needleHeadShape;needleTailShape;needlePivotDiameter;needlePivotColor;scaleRadius;scaleBackgroundExtend;scaleBackgroundBounds;scaleBackgroundShading;scaleBackgroundColor)', 273, 5),
    ('LinearMeter', 'LinearMeter(appearanceConstants;thickness;cornerRadius;scaleLineOffset;majorTickMarkOffset;minorTickMarkOffset;symbolOffset;barGap;barShape;meterFillColor;meterFillColorVariant;meterBorderStroke;meterBorderColor;meterBorderColorVariant)', 236, 4),
    ('CircularBarChart', 'CircularBarChart(appearanceConstants;startAngle;arcAngle;innerRadiusMin;barWidth;barGap;barBackgroundWidth;barBackgroundOffset;barBackgroundShading;barBackgroundColor1;barBackgroundColor2;...;barBackgroundColor100)', 214, 4),
    ('ScatterChart2D', 'ScatterChart2D(appearanceConstants)', 35, 1),
    ('PieChartExplodes', 'PieChartExplodes(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)', 75, 1),
    ('PieChartExplodeDepths', 'PieChartExplodeDepths(explodeOffset;sliceIndex1;sliceIndex2;...;sliceIndex10000)', 80, 2),
    ('PieChartInnerLabelTexts', 'PieChartInnerLabelTexts(text1;text2;...;text10000)', 50, 1),
    ('PolarChartOptions', 'PolarChartOptions(scalingAxisIndex;gridShape;doAddArrows;doNotClosePolygon;numOfAxes;innerRadius;doFillDoughnut)', 112, 2),
    ('RadarChartOptions', 'RadarChartOptions(scalingAxisIndex;gridShape;doAddArrows;doNotClosePolygon;innerRadius;doFillDoughnut)', 102, 2),
    ('HighLowChart', 'HighLowChart(appearanceConstants;doShiftIntervals;highLowChartType;highTickMarkLen;highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;openTickMarkAlign)', 203, 4),
    ('HighLowChart2D', 'HighLowChart2D(appearanceConstants;highLowChartType;highTickMarkLen;highTickMarkAlign;lowTickMarkLen;lowTickMarkAlign;closeTickMarkLen;closeTickMarkAlign;openTickMarkLen;openTickMarkAlign)', 188, 4),
    ('CandlestickChart', 'CandlestickChart(appearanceConstants;itemGap;highTickMarkLength;highTickMarkAlignment;lowTickMarkLength;lowTickMarkAlignment)', 125, 3),
    ('FillStyle', 'FillStyle(seriesIndex;color;colorVariant;color2;colorVariant2;...;...;color100;colorVariant100)', 95, 2),
    ('LabelTexts', 'LabelTexts(seriesIndex;text1;text2;...;text10000)', 49, 1),
    ('Background', 'Background(fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)', 107, 2),
    ('MajorGridLineWidths', 'MajorGridLineWidths(directionAxis;distributionAxis;stroke1;stroke2;...;stroke1000)', 82, 2),
    ('MajorGridLineColors', 'MajorGridLineColors(directionAxis;distributionAxis;color1;color2;...;color1000)', 79, 2),
    ('MajorGridLinePatterns', 'MajorGridLinePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)', 102, 2),
    ('MinorGridLineWidths', 'MinorGridLineWidths(directionAxis;distributionAxis;stroke1;stroke2;...;stroke1000)', 82, 2),
    ('MinorGridLineColors', 'MinorGridLineColors(directionAxis;distributionAxis;color1;color2;...;color1000)', 79, 2),
    ('MinorGridLinePatterns', 'MinorGridLinePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)', 102, 2),
    ('MajorGridStripeColors', 'MajorGridStripeColors(directionAxis;distributionAxis;color1;color2;...;color1000)', 81, 2),
    ('MajorGridStripePatterns', 'MajorGridStripePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)', 104, 2),
    ('MinorGridStripeColors', 'MinorGridStripeColors(directionAxis;distributionAxis;color1;color2;...;color1000)', 81, 2),
    ('MinorGridStripePatterns', 'MinorGridStripePatterns(directionAxis;distributionAxis;colorVariant1;colorVariant2;...;colorVariant1000)', 104, 2),
    ('AxisLabelText', 'AxisLabelText(axisIndex;text1;text2;...;text10000)', 50, 1),
    ('AxisMajorTickLabelTexts', 'AxisMajorTickLabelTexts(axisIndex;text1;text2;...;text10000)', 60, 1),
    ('AxisMinorTickLabelTexts', 'AxisMinorTickLabelTexts(axisIndex;text1;text2;...;text10000)', 60, 1),
    ('LegendColorScale', 'LegendColorScale(scaleValues;reverseScale;scaleInset;tickLength;tickOffset;tickStroke;tickColor;mirrorTicks;numOfSubTicks;subTickLength;labelFormat;borderStroke;borderColor)', 173, 3),
    ('LegendTexts', 'LegendTexts(text1;text2;...;text10000)', 38, 1),
    ('LegendOptions', 'LegendOptions(location;placeInside;hOffset;vOffset;distribution;markerType;markerWidth;markerHeight;markerGap;rowGap;columnGap;textLocation;markerShape)', 152, 3),
    ('TitleText', 'TitleText(title;subTitle)', 25, 1),
    ('DropLineReferencePoint', 'DropLineReferencePoint(seriesIndex;xCenter;yCenter;type;size;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)', 151, 3),
    ('DropLineReferenceSeries', 'DropLineReferenceSeries(seriesIndex;refSeriesIndex1;refSeriesIndex2;...;refSeriesIndex1000)', 91, 2),
    ('MovingAverage', 'MovingAverage(seriesIndex;numOfIntervals;calculationMethod;weightList)', 70, 1),
    ('CurveFitting', 'CurveFitting(seriesIndex;type)', 30, 1),
    ('CurveFittingOptions', 'CurveFittingOptions(seriesIndex;type;doSwitchAxes;doExtrapolate;doForceThruZero;numOfpSplineIntervals)', 102, 2),
    ('ErrorBars', 'ErrorBars(seriesIndex;axisIndex;errorDirection;type;addlData1;addlData2;addlData3;addlData4)', 92, 2),
    ('AddArc', 'AddArc(left;top;width;height;startAngle;arcAngle;lineStroke;lineColor;lineColorVariant;shadowEffect;shadowColor)', 112, 2),
    ('AddMultigon', 'AddMultigon(left;top;width;height;numOfVertices;rotation;innerRadiiRel;innerCornerRadiusRel;capParams;spokeThickness;fillColor;fillColorVariant;borderStroke;borderColor;borderColorVariant;shadowEffect;shadowColor)', 213, 4),
    ('AddSymbolsOnPath', 'AddSymbolsOnPath(pathData;pathStroke;pathColor;pathColorVariant;symbolDistribution;symbolType;symbolSize;symbolStroke;symbolColor;symbolColorVariant;symbolBackgroundColor;symbolBackgroundColorVariant;shadowEffect;shadowColor)', 225, 4),
    ('TagSymbol', 'TagSymbol(width;height;position;alignment;gap;type;stroke;color;colorVariant;backgroundColor;backgroundColorVariant;shadowEffect;shadowColor)', 141, 3),
    ('TagText', 'TagText(text;font;size;style;color;hAlignment;textWidthMax;textHeightMax;ellipsisPosition;shadowEffect;shadowColor)', 115, 2),
    ('TableCellPadding', 'TableCellPadding(cellIndices;padding)', 37, 1),
    ('TableRowHeights', 'TableRowHeights(height1;height2;...;height1000)', 47, 1),
    ('TableColumnWidths', 'TableColumnWidths(width1;width2;...;width1000)', 46, 1),
    ('TableColumnAlignments', 'TableColumnAlignments(alignment1;alignment2;...;alignment1000)', 62, 1),
    ('TableRowAlignments', 'TableRowAlignments(alignment1;alignment2;...;alignment1000)', 59, 1),
    ('TableRowAlternateBackgrounds', 'TableRowAlternateBackgrounds(color1;color2;...;color1000)', 57, 1),
    ('TableColumnAlternateBackgrounds', 'TableColumnAlternateBackgrounds(color1;color2;...;color1000)', 60, 1),
    ('TableCellBorderRect', 'TableCellBorderRect(cellIndices;borderStroke;borderColor;borderColorVariant)', 76, 2),
    ('TableCellBorderTop', 'TableCellBorderTop(rowIndices;columnIndices;borderStroke;borderColor;borderColorVariant)', 88, 2),
    ('SaveAsPDFFile', 'SaveAsPDFFile(fileName;fileFlag;creatorType;title;subject;author)', 65, 1),
    ('SetDecimalPoint', 'SetDecimalPoint(char)', 21, 1),
]

# Every stored argument table with its number of rows.
TABLE_ROW_COUNTS = {
    'AxisLabelBackground': 8, 'AxisLabelBackgroundOptions': 3, 'AxisLabelOptions': 4,
    'AxisLabelStyle': 12, 'AxisLabelText': 5, 'AxisLine': 4, 'AxisMajorTickLabelBackground': 8,
    'AxisMajorTickLabelBackgroundOptions': 3, 'AxisMajorTickLabelOptions': 6,
    'AxisMajorTickLabelStyle': 12, 'AxisMajorTickLabelTexts': 5, 'AxisMajorTicks': 6,
    'AxisMinorTickLabelBackground': 8, 'AxisMinorTickLabelBackgroundOptions': 3,
    'AxisMinorTickLabelOptions': 7, 'AxisMinorTickLabelStyle': 12, 'AxisMinorTickLabelTexts': 5,
    'AxisMinorTicks': 6, 'AxisOptions': 3, 'Scaling': 8, 'ScalingOptions': 4,
    'ChartBackground': 8, 'ChartBackgroundOptions': 2, 'ChartBackgroundPict': 8, 'Background': 7,
    'BackgroundOptions': 2, 'BackgroundPict': 7, 'Barcode128': 6, 'Barcode39': 7, 'Barcode93': 6,
    'BarcodeCodabar': 6, 'BarcodeEAN': 6, 'BarcodeI25': 6, 'BarcodePDF417': 6, 'BarcodeQR': 7,
    'BarcodeUPC': 7, 'AreaChart': 2, 'AreaChart2D': 2, 'AreaChartOptions': 3, 'BarChart': 5,
    'BarChart2D': 5, 'BarChartOptions': 4, 'BoxPlot': 5, 'BoxPlotOptions': 9, 'BubbleChart': 2,
    'BubbleChart2D': 1, 'BubbleChartOptions': 3, 'CandlestickChart': 6, 'CandlestickChart2D': 6,
    'CandlestickChartOptions': 2, 'ChordDiagram': 4, 'ChordDiagramData': 5,
    'ChordDiagramLinkLabel': 14, 'ChordDiagramLinkColorScheme': 2, 'ChordDiagramLinkStyle': 4,
    'ChordDiagramNodeColorScheme': 6, 'ChordDiagramNodeLabel': 12, 'ChordDiagramNodeStyle': 6,
    'ChordDiagramOptions': 3, 'CircularBarChart': 13, 'ContourPlot': 5, 'ContourPlotOptions': 4,
    'DensityPlot': 5, 'DensityPlotOptions': 2, 'GanttChart': 3, 'GanttChartOptions': 1,
    'HeatMap': 3, 'HeatMapOptions': 5, 'HighLowChart': 11, 'HighLowChart2D': 10,
    'HighLowChartOptions': 6, 'Histogram': 3, 'HistogramOptions': 5, 'HistogramRange': 3,
    'LinearMeter': 14, 'LinearGauge': 8, 'LineChart': 3, 'LineChart2D': 2, 'PieChart': 5,
    'PieChartAuxLines': 6, 'PieChartCenterLabelBackground': 7,
    'PieChartCenterLabelBackgroundOptions': 2, 'PieChartCenterLabelStyle': 11,
    'PieChartCenterLabelText': 1, 'PieChartExplodeDepths': 5, 'PieChartExplodes': 5,
    'PieChartInnerLabelBackground': 7, 'PieChartInnerLabelBackgroundOptions': 2,
    'PieChartInnerLabelStyle': 11, 'PieChartInnerLabelTexts': 4, 'PieChartLabelOptions': 4,
    'PolarChart': 3, 'PolarChartOptions': 7, 'RadarChart': 4, 'RadarChartOptions': 6,
    'RadialGauge': 18, 'SankeyDiagram': 5, 'SankeyDiagramData': 5, 'SankeyDiagramLinkLabel': 14,
    'SankeyDiagramNodeLabel': 13, 'SankeyDiagramLinkColorScheme': 2, 'SankeyDiagramLinkStyle': 4,
    'SankeyDiagramNodeColorScheme': 6, 'SankeyDiagramNodeStyle': 6, 'SankeyDiagramOptions': 4,
    'ScatterChart': 2, 'ScatterChart2D': 1, 'TreeMap': 1, 'TreeMapOptions': 3, 'VectorPlot': 2,
    'VectorPlot2D': 1, 'VectorPlotOptions': 4, 'VennDiagram': 2, 'ViolinPlot': 7,
    'ViolinPlotOptions': 7, 'CurveFitting': 2, 'CurveFittingLineStyle': 5,
    'CurveFittingOptions': 6, 'ChartData': 4, 'ChartDataLowerLimits': 4, 'ChartDataOptions': 3,
    'ChartDataRead': 4, 'ChartDataUpperLimits': 4, 'ChartDataWrite': 10,
    'DropLineReferenceLine': 10, 'DropLineReferencePoint': 12, 'DropLineReferenceSeries': 5,
    'DropLineStyle': 5, 'ErrorBarData': 5, 'ErrorBarStyle': 7, 'ErrorBarStyle2D': 7,
    'ErrorBars': 8, 'DateTimeOptions': 2, 'HyphenationOptions': 2, 'SetDecimalPoint': 1,
    'SetThousandsSep': 1, 'AddArc': 11, 'AddArrow': 14, 'AddArrowExt': 12, 'AddEllipse': 9,
    'AddFrame': 9, 'AddLine': 9, 'AddMultigon': 17, 'AddOval': 11, 'AddPath': 8, 'AddPicture': 11,
    'AddPolygon': 9, 'AddPolyline': 7, 'AddRect': 11, 'AddRoundFrame': 11, 'AddRoundPolygon': 10,
    'AddRoundRect': 13, 'AddSlice': 14, 'AddSmoothPolygon': 10, 'AddSmoothPolyline': 8,
    'AddSymbol': 11, 'AddSymbolsOnPath': 14, 'AddText': 15, 'AddTextOnPath': 12, 'GridFrame': 4,
    'GridLocation': 2, 'MajorGridLineColors': 6, 'MajorGridLinePatterns': 6,
    'MajorGridLineWidths': 6, 'MajorGridStripeColors': 6, 'MajorGridStripePatterns': 6,
    'MinorGridLineColors': 6, 'MinorGridLinePatterns': 6, 'MinorGridLineWidths': 6,
    'MinorGridStripeColors': 6, 'MinorGridStripePatterns': 6, 'CloseChart': 0, 'CloseDrawing': 0,
    'CloseView': 0, 'OpenChart': 6, 'OpenDrawing': 3, 'OpenView': 5, 'OpenGroup': 1, 'OpenTag': 4,
    'OpenTable': 4, 'LegendBackground': 7, 'LegendBackgroundOptions': 2, 'LegendOptions': 13,
    'LegendStyle': 11, 'LegendTexts': 4, 'LegendTitle': 13, 'LegendColorScale': 13,
    'LegendColorTones': 8, 'MovingAverage': 4, 'MovingAverageLineStyle': 7,
    'MovingAverageOptions': 9, 'SaveAsBMPFile': 4, 'SaveAsEMFFile': 2, 'SaveAsGIFFile': 4,
    'SaveAsJPGFile': 5, 'SaveAsWebPFile': 5, 'SaveAsPDFFile': 6, 'SaveAsPNGFile': 4,
    'SaveAsSVGFile': 6, 'SaveAsTIFFile': 4, 'SendToClipboard': 1, 'ArrowStyle': 9, 'BarStyle': 3,
    'BorderColorScheme': 3, 'BorderStyle': 5, 'FillColorScale': 8, 'FillColorScheme': 3,
    'FillStyle': 9, 'LabelBackground': 8, 'LabelBackgroundOptions': 3, 'LabelOptions': 6,
    'LabelStyle': 12, 'LabelTexts': 5, 'LineColorScheme': 3, 'LineStyle': 5, 'PictureStyle': 4,
    'ShadowStyle': 3, 'SymbolColorScheme': 3, 'SymbolStyle': 8, 'TableTexts': 2,
    'TableCellStyle': 7, 'TableRowHeights': 4, 'TableColumnWidths': 4, 'TableColumnAlignments': 4,
    'TableRowAlignments': 4, 'TableRowAlternateBackgrounds': 4,
    'TableColumnAlternateBackgrounds': 4, 'TableCellBackground': 3, 'TableCellBorderRect': 4,
    'TableCellBorderTop': 5, 'TableCellBorderRight': 5, 'TableCellBorderBottom': 5,
    'TableCellBorderLeft': 5, 'TableRowGap': 2, 'TableColumnGap': 2, 'TagPicture': 12,
    'TagSymbol': 13, 'TagText': 11, 'TitleBackground': 7, 'TitleBackgroundOptions': 2,
    'TitleOptions': 6, 'TitleStyle': 11, 'TitleSubStyle': 11, 'TitleText': 2,
    'TableCellPadding': 2,
}

# Tables written out in full: key, row, name, type, range, default, note.
GIVEN_ROWS = [
    ('OpenView', 0, 'left', 'num', '-10000..10000', '(required)', 'Dimension:[pt]'),
    ('OpenView', 1, 'top', 'num', '-10000..10000', '(required)', 'Dimension:[pt]'),
    ('OpenView', 2, 'width', 'num', '     1..10000', '(required)', 'Dimension:[pt]'),
    ('OpenView', 3, 'height', 'num', '     1..10000', '(required)', 'Dimension:[pt]'),
    ('OpenView', 4, 'rotation', 'num', '  -360..+360 ', '0', 'Dimension:[deg]'),
    ('OpenChart', 0, 'left', 'num', '-10000..10000', '(required)', 'Dimension:[pt]'),
    ('OpenChart', 1, 'top', 'num', '-10000..10000', '(required)', 'Dimension:[pt]'),
    ('OpenChart', 2, 'width', 'num', '     1..10000', '(required)', 'Dimension:[pt]'),
    ('OpenChart', 3, 'height', 'num', '     1..10000', '(required)', 'Dimension:[pt]'),
    ('OpenChart', 4, 'isPlotArea', 'int', '     0..1    ', 'off', 'for overlay graphs'),
    ('OpenChart', 5, 'clipFlag', 'int', '     0..2    ', '0', 'v5.0.5 or higher req.'),
    ('RadialGauge', 0, 'appearanceConst', 'int', '   0..127 ', 'default', ''),
    ('RadialGauge', 1, 'startAngle', 'num', '-360..+360', '-90', ''),
    ('RadialGauge', 2, 'arcAngle', 'num', '-360..+360', '180', '< 0,counter-clockwise.'),
    ('RadialGauge', 3, 'backgroundAsFullCircl', 'int', '   0..1   ', 'off', ''),
    ('RadialGauge', 4, 'needleLengths', 'num[]', '   0..2   ', '1 0 0', 'headLen tailLen offset'),
    ('RadialGauge', 5, 'needleThicknesses', 'num[]', '   0..1   ', '0.03 0.03 0', 'atCenter atHead split'),
    ('RadialGauge', 6, 'needleHeadShape', 'num[]', '   1..3   ', '1 1', ''),
    ('RadialGauge', 7, 'needleTailShape', 'num[]', '   1..2   ', '1 0', ''),
    ('RadialGauge', 8, 'needlePivotDiameters', 'num[]', '  -1..1   ', '0 0', 'outerDia innerDia'),
    ('RadialGauge', 9, 'needlePivotColor', 'rgba', '   0..255 ', 'none', ''),
    ('RadialGauge', 10, 'scaleRadius', 'num', '   0..1   ', '1', ''),
    ('RadialGauge', 11, 'scaleBckgrdExtends', 'num[]', '   0..0.5 ', '0 0', 'atScaleStart atScaleEn'),
    ('RadialGauge', 12, 'scaleBckgrdBounds', 'num[]', '   0..2   ', '1 0.9', ''),
    ('RadialGauge', 13, 'scaleBckgrdShading', 'int', '  -1..128 ', 'solid', ''),
    ('RadialGauge', 14, 'scaleBckgrdColor1', 'rgba', '   0..255', 'none', ''),
    ('RadialGauge', 15, 'scaleBckgrdColor2', 'rgba', '   0..255', 'none', ''),
    ('RadialGauge', 16, '...', 'rgba', '   0..255', 'none', ''),
    ('RadialGauge', 17, 'scaleBckgrdCol100', 'rgba', '   0..255', 'none', ''),
    ('ChartData', 0, 'dataSeries1', 'num[]', '-inf..+inf', '(required)', ''),
    ('ChartData', 1, 'dataSeries2', 'num[]', '-inf..+inf', '(required)', ''),
    ('ChartData', 2, '...', 'num[]', '-inf..+inf', '(required)', ''),
    ('ChartData', 3, 'dataSeries10000', 'num[]', '-inf..+inf', '(required)', ''),
    ('DropLineReferenceSeries', 0, 'seriesIndex', 'int', '0..10000', 'all', ''),
    ('DropLineReferenceSeries', 1, 'refSeries1', 'int', '0..10000', 'all', ''),
    ('DropLineReferenceSeries', 2, 'refSeries2', 'int', '0..10000', 'all', ''),
    ('DropLineReferenceSeries', 3, '...', 'int', '0..10000', 'all', ''),
    ('DropLineReferenceSeries', 4, 'refSeries1000', 'int', '0..10000', 'all', ''),
    ('AxisLabelText', 0, 'axisIndex', 'int', '0..10000', 'all', ''),
    ('AxisLabelText', 1, 'text1', 'styt', '0..1000 ', '""', 'max. 1000 chars.'),
    ('AxisLabelText', 2, 'text2', 'styt', '0..1000 ', '""', 'max. 1000 chars.'),
    ('AxisLabelText', 3, '...', 'styt', '0..1000 ', '""', 'max. 1000 chars.'),
    ('AxisLabelText', 4, 'text10000', 'styt', '0..1000 ', '""', 'max. 1000 chars.'),
    ('TableCellBorderTop', 0, 'rowIndices', 'int[]', '-1000..1000', '0', '0...all'),
    ('TableCellBorderTop', 1, 'columnIndices', 'int[]', '-1000..1000', '0', '0...all'),
    ('TableCellBorderTop', 2, 'borderStroke', 'num[]', '    0..1000', '1', ''),
    ('TableCellBorderTop', 3, 'borderColor', 'rgba', '    0..255 ', 'black', ''),
    ('TableCellBorderTop', 4, 'borderColorVariant', 'int', '   -1..128 ', 'solid', ''),
    ('ChordDiagramData', 0, 'inputFormat', 'int', '1..3', '(required)', ''),
    ('ChordDiagramData', 1, 'data1', 'str&num', '', '(required)', ''),
    ('ChordDiagramData', 2, 'data2', 'str&num', '', '(required)', ''),
    ('ChordDiagramData', 3, '...', 'str&num', '', '(required)', ''),
    ('ChordDiagramData', 4, 'data1000', 'str&num', '', '(required)', ''),
    ('ChartDataRead', 0, 'fileName', 'str', '1..1000', '(required)', 'max. 1000 chars.'),
    ('ChartDataRead', 1, 'doTranspose', 'int', '0..1   ', 'off', ''),
    ('ChartDataRead', 2, 'seriesSeparator', 'str', '1..1   ', '"\\n"', ''),
    ('ChartDataRead', 3, 'elementSeparator', 'str', '1..1   ', '"\\t"', ''),
    ('HighLowChart', 0, 'appearanceConst', 'int', '0..127', 'default', ''),
    ('HighLowChart', 1, 'doShiftIntervals', 'int', '0..1  ', 'off', ''),
    ('HighLowChart', 2, 'highLowChartType', 'int', '1..3  ', 'highLow', ''),
    ('HighLowChart', 3, 'highTickMarkLength', 'num', '0..100', '25', '% of interval width'),
    ('HighLowChart', 4, 'highTickMarkAlignment', 'int', '1..3  ', 'center', ''),
    ('HighLowChart', 5, 'lowTickMarkLength', 'num', '0..100', '25', '% of interval width'),
    ('HighLowChart', 6, 'lowTickMarkAlignment', 'int', '1..3  ', 'center', ''),
    ('HighLowChart', 7, 'closeTickMarkLength', 'num', '0..100', '25', '% of interval width'),
    ('HighLowChart', 8, 'closeTickMarkAlignment', 'int', '1..3  ', 'center', ''),
    ('HighLowChart', 9, 'openTickMarkLength', 'num', '0..100', '25', '% of interval width'),
    ('HighLowChart', 10, 'openTickMarkAlignment', 'int', '1..3  ', 'center', ''),
    ('TagText', 0, 'text', 'styt', '    0..10000', '""', ''),
    ('TagText', 1, 'fontName', 'str', '    0..255  ', 'ApplFont', ''),
    ('TagText', 2, 'textSize', 'num', '    0..1000 ', '9', ''),
    ('TagText', 3, 'textStyle', 'int', '    0..7    ', '0', ''),
    ('TagText', 4, 'textColor', 'rgba', '    0..255  ', 'black', ''),
    ('TagText', 5, 'hAlignment', 'int', '    1..3    ', '1', ''),
    ('TagText', 6, 'textWidthMax', 'num[]', '   -1..10000', '-1', ''),
    ('TagText', 7, 'textHeightMax', 'num[]', '   -1..10000', '-1', ''),
    ('TagText', 8, 'ellipsisPosition', 'int', '    0..4    ', '3', ''),
    ('TagText', 9, 'shadowEffect', 'num[]', '-1000..1000 ', '0', ''),
    ('TagText', 10, 'shadowColor', 'rgba', '    0..255  ', '#888a', ''),
    ('FillStyle', 0, 'seriesIndex', 'int', ' 0..10000', 'all', ''),
    ('FillStyle', 1, 'color', 'rgba', ' 0..255  ', 'see desc.', ''),
    ('FillStyle', 2, 'colorVariant', 'int', '-1..128  ', 'solid', ''),
    ('FillStyle', 3, 'color2', 'rgba', ' 0..255  ', 'see desc.', 'For Gantt charts only.'),
    ('FillStyle', 4, 'colorVariant2', 'int', '-1..128  ', 'solid', 'For Gantt charts only.'),
    ('FillStyle', 5, '...', 'rgba', ' 0..255  ', 'see desc.', 'For Gantt charts only.'),
    ('FillStyle', 6, '...', 'int', '-1..128  ', 'solid', 'For Gantt charts only.'),
    ('FillStyle', 7, 'color100', 'rgba', ' 0..255  ', 'see desc.', 'For Gantt charts only.'),
    ('FillStyle', 8, 'colorVariant100', 'int', '-1..128  ', 'solid', 'For Gantt charts only.'),
]

# Tables whose row names differ from their header in at least one row.
RENAMING_TABLES = [
    'DropLineReferenceSeries', 'LegendColorScale', 'LegendColorTones', 'TitleOptions',
    'AreaChart', 'AreaChart2D', 'BarChart', 'BarChart2D', 'BoxPlot', 'BubbleChart',
    'BubbleChart2D', 'CandlestickChart', 'CandlestickChart2D', 'ChordDiagram', 'CircularBarChart',
    'ContourPlot', 'ContourPlotOptions', 'DensityPlot', 'GanttChart', 'HeatMap', 'HighLowChart',
    'HighLowChart2D', 'Histogram', 'HistogramOptions', 'LinearMeter', 'LinearGauge', 'LineChart',
    'LineChart2D', 'PieChart', 'PolarChart', 'RadarChart', 'RadialGauge', 'SankeyDiagram',
    'ScatterChart', 'ScatterChart2D', 'TreeMap', 'VectorPlot', 'VectorPlot2D', 'VennDiagram',
    'ViolinPlot', 'AddArrow', 'AddSymbol', 'AddSymbolsOnPath', 'TagSymbol', 'TagText',
    'TableCellStyle',
]
# Tables that show their ranges as stored, not aligned on "..".
UNALIGNED_RANGE_TABLES = [
    'CurveFitting', 'CurveFittingLineStyle', 'CurveFittingOptions', 'ChartDataOptions',
    'DropLineReferenceLine', 'PictureStyle', 'HeatMapOptions', 'PieChartLabelOptions',
    'RadialGauge', 'TreeMapOptions', 'AddMultigon',
]

COUNTED_DEFAULTS = {
    '0': 230, '(required)': 156, 'black': 111, '1': 103, 'solid': 95, 'all': 80, 'off': 57,
    '#888a': 55, '""': 44, '-1': 34, 'default': 34, 'none': 32, '(autom.)': 30, 'center': 28,
    '9': 22, 'ApplFont': 18, '3': 17, '"|u|"': 17, 'see desc.': 17, 'gray': 15, '2%': 14,
    'white': 12, 'plain': 11, 'replace': 10, '2': 10, '25': 10, '100': 9, '"????"': 9, 'left': 8,
    '10': 7, '12': 7, 'on': 6, 'xxyy': 6, '0.5': 6, 'clipboard': 5, 'lightGray': 5, '5': 4,
    'linear': 4, '-inf': 4, '+inf': 4, '8': 4, '360': 4, '#e6e6e6': 4, '0.0': 4, 'bullet': 3,
    'oval': 3, '4': 3, 'average': 3, 'poly': 3, '90': 3,
}
# Defaults that stand in one or two rows each.
RARE_DEFAULTS = [
    'out', 'back', '"\\n"', '"\\t"', 'centerRight', 'end', '16', '75', '0%', '0.4', '#8886',
    'auto', '#888', '0.25', '#aaaf', 'highLow', '20%', '20', '0 0', '5%', '(img width)',
    '(img height)', 'top', 'transparent', 'both', 'stdError', 'automatic', '6', '"|u|-|u|"',
    'backward', '-9e99', '+9e99', '3 3 3', 'topCenter', 'bold', '50', '30', 'areaProp', '6%',
    '0.15', '1.0', '-90', '180', '1 0 0', '0.03 0.03 0', '1 1', '1 0', '1 0.9', '10%', '25%',
    '15%', 'mdy', 'arrowheadFilledIndent', 'baseline', 'screen', 'high', '0.8', 'square',
]

COUNTED_NOTES = {
    'Dimension:[pt]': 143, 'max. 1000 chars.': 49, 'Dimension:[deg]': 27,
    'px or % of drawingDiag': 20, '0...all': 14, '0...automatic': 13, 'v5.0.5 or higher req.': 12,
    'in % of bar width': 10, 'ignored': 9, 'in % of box width': 9, 'in %': 8, '-1...No limit': 8,
    '% of interval width': 8, 'For Gantt charts only.': 6, 'in % of pie radius': 6,
    'max. 100 chars.': 5, 'horizontal align.': 4, 'vertical align.': 4, 'max. 10000 chars.': 3,
    'v5.0.7 or higher req.': 3, 'Rel. to outer radius.': 3, 'Abs|rel % of plot area': 3,
}
# Notes that stand in one or two rows each.
RARE_NOTES = [
    '< 0,counter-clockwise.', 'Rel. to bar width.', 'v5.0.4 or higher req.', '0...no scaling',
    'in % of outer radius', '[px] or in % of plot area', 'Ignored', 'Relative to text',
    'max. 13 digits', 'max. 1850 chars.', 'max. 12 digits', 'Requires v4.0.6+',
    'pos. x-error values', 'neg. x-error values', 'pos. y-error values', 'neg. y-error values',
    'data for pos.x-error', 'data for neg.x-error', 'data for pos.y-error',
    'data for neg.y-error', 'see description', 'rect,oval,rdRect', 'Rel to color tone size',
    'in % probability', '1...counterclockwise', 'Absolute in px or in % of plot area.',
    'square 0..1 oval', '+/-...asc/dec sort order', 'not implemented', 'in % of pie depth',
    'headLen tailLen offset', 'atCenter atHead split', 'outerDia innerDia',
    'atScaleStart atScaleEn', '[px] or in % of arrow Len', 'tail 0..1 head',
    'in % of series width', '0...back, 1...front', 'v5.0.6 or higher req.',
    'in % of max. density', 'month-day-year', '1...Sunday', 'in % of slice radius',
    'for overlay graphs', 'Currently not used.',
]

KEYS = [key for _, names in KEY_GROUPS for key in names]
KEY_POSITION = {key: i for i, key in enumerate(KEYS)}

LINE_COUNTS = {1: 130, 2: 73, 3: 38, 4: 6, 5: 1}
ARGUMENT_COUNTS = {0: 6, 1: 10, 2: 27, 3: 24, 4: 34, 5: 30, 6: 34, 7: 18, 8: 14, 9: 8, 10: 5,
                   11: 13, 12: 9, 13: 7, 14: 6, 15: 2, 17: 1}
ROW_COUNTS = {0: 3, 1: 10, 2: 27, 3: 24, 4: 34, 5: 30, 6: 34, 7: 18, 8: 14, 9: 8, 10: 5,
              11: 13, 12: 9, 13: 7, 14: 6, 15: 1, 17: 1, 18: 1}
FIVE_LONGEST = [('RadialGauge', 273), ('LinearMeter', 236), ('AddSymbolsOnPath', 225),
                ('CircularBarChart', 214), ('AddMultigon', 213)]
FOUR_LINE_HEADERS = ['LinearMeter', 'CircularBarChart', 'HighLowChart', 'HighLowChart2D',
                     'AddMultigon', 'AddSymbolsOnPath']
FULL_WIDTH_LINES = [('ChordDiagramNodeLabel', 1), ('SankeyDiagramNodeColorScheme', 1),
                    ('RadialGauge', 1), ('PieChartExplodes', 1), ('PolarChartOptions', 1),
                    ('RadarChartOptions', 1), ('LegendColorScale', 1), ('LegendOptions', 1),
                    ('DropLineReferencePoint', 2), ('TagSymbol', 2)]
TYPE_COUNTS = {'int': 512, 'num': 385, 'rgba': 220, 'num[]': 197, 'str': 82, 'styt': 38,
               'int[]': 20, 'str&num': 8}
TOP_RANGES = {'0..255': 234, '0..1000': 211, '-1..128': 109, '-inf..+inf': 103, '0..1': 92,
              '0..10000': 83, '-1000..1000': 80, '1..3': 61, '0..inf': 41, '0..3': 41}
SHORTENED_NAMES = ['arrangeColumnByCol.', 'contourSmoothingFac.', 'numOfGridPointsHor.',
                   'numOfGridPointsVert.']
DATA_ROW_TABLES = ['ChordDiagramData', 'SankeyDiagramData']  # rows 1 to 4: str&num, no range
SOURCE_DATA_TABLES = ['ChartBackgroundPict', 'PictureStyle', 'AddPicture', 'BackgroundPict',
                      'TagPicture']

# The order in which the program visits the content areas.
AREA_FILES = ['document_signatures.cpp', 'chart_signatures.cpp', 'chart_element_signatures.cpp',
              'overlay_signatures.cpp', 'drawing_signatures.cpp']

NUMBER = r'[+-]?(?:[0-9]+(?:\.[0-9]+)?|1e6|inf)'
RANGE = re.compile(r'( *)(' + NUMBER + r')\.\.(' + NUMBER + r')( *)')
NAME = re.compile(r'[a-z][A-Za-z0-9]*')


# ---------------------------------------------------------------------------------------------
# Reading the source files

STRING = r'u"((?:[^"\\]|\\.)*)"'
HEADER_LINE = re.compile(r'\s*\{\s*' + STRING + r'\s*,\s*' + STRING + r'\s*\},?\s*(//.*)?')
TABLE_LINE = re.compile(r'\s*\{\s*' + STRING + r'\s*,\s*(\w+|\{\s*\})\s*\},?\s*(//.*)?')
ROW_LINE = re.compile(r'\s*\{' + r'\s*,\s*'.join([r'\s*' + STRING] * 5) + r'\s*\},?\s*(//.*)?')
ROW_ARRAY = re.compile(r'.*\bArgumentRow\s+(\w+)\s*\[\s*\]')


SIMPLE_ESCAPES = {'n': '\n', 't': '\t', 'r': '\r'}


def unescape(text):
    def replace(match):
        if match.group(1):
            return chr(int(match.group(1), 16))
        return SIMPLE_ESCAPES.get(match.group(2), match.group(2))
    return re.sub(r'\\u([0-9A-Fa-f]{4})|\\(.)', replace, text)


class Area:
    def __init__(self, name):
        self.name = name
        self.headers = []  # (key, header)
        self.tables = []   # (key, rows); a row is [name, type, range, default, note]


def read_area(path):
    area = Area(path.stem.replace('_signatures', ''))
    arrays = {}
    table_refs = []
    current = None
    for number, line in enumerate(path.read_text().splitlines(), 1):
        match = ROW_ARRAY.match(line)
        if match:
            current = arrays.setdefault(match.group(1), [])
            continue
        if 'u"' not in line:
            if line.strip().startswith('};'):
                current = None
            continue
        match = ROW_LINE.fullmatch(line)
        if match and current is not None:
            current.append([unescape(match.group(i)) for i in range(1, 6)])
            continue
        match = HEADER_LINE.fullmatch(line)
        if match:
            area.headers.append((unescape(match.group(1)), unescape(match.group(2))))
            continue
        match = TABLE_LINE.fullmatch(line)
        if match:
            table_refs.append((unescape(match.group(1)), match.group(2), number))
            continue
        print(f'warning: {path.name}:{number}: line not understood: {line.strip()}',
              file=sys.stderr)
    for key, array, number in table_refs:
        if array.startswith('{'):
            area.tables.append((key, []))
        elif array in arrays:
            area.tables.append((key, arrays[array]))
        else:
            print(f'warning: {path.name}:{number}: no row array named {array}', file=sys.stderr)
    return area


def read_areas(folder):
    files = sorted(folder.glob('*_signatures.cpp'),
                   key=lambda p: (AREA_FILES.index(p.name) if p.name in AREA_FILES else 99,
                                  p.name))
    return [read_area(path) for path in files]


# ---------------------------------------------------------------------------------------------
# Shared helpers: the same rules as the test

def wrap(header, width=WIDTH):
    """Lines of the header pane: cut after the last ';' within the width, continuation lines
    indented to the column after the first '('."""
    if len(header) <= width:
        return [header]
    indent = header.find('(') + 1
    if indent >= width:
        return [header]
    lines = []
    rest = header
    while len(rest) > width:
        cut = width
        while cut > 0 and rest[cut - 1] != ';':
            cut -= 1
        if cut <= indent:
            cut = width  # no ';' to cut after: cut hard so that the wrap still ends
        lines.append(rest[:cut])
        rest = ' ' * indent + rest[cut:]
    lines.append(rest)
    return lines


def arguments(key, header):
    """The header's argument names; '()' gives none."""
    if header.startswith(key + '(') and header.endswith(')'):
        inner = header[len(key) + 1:-1]
    else:
        start, end = header.find('('), header.rfind(')')
        inner = header[start + 1:end] if 0 <= start < end else ''
    return inner.split(';') if inner else []


def key_order(key):
    return (KEY_POSITION.get(key, len(KEYS)), key)


def q(text):
    return "'" + text + "'"


def listing(items):
    return ', '.join(items) if items else '(none)'


class Content:
    def __init__(self, areas):
        self.areas = areas
        self.headers = [(area.name, key, header) for area in areas for key, header in area.headers]
        self.tables = [(area.name, key, rows) for area in areas for key, rows in area.tables]
        self.rows = [(key, index, row) for _, key, rows in self.tables
                     for index, row in enumerate(rows)]

    def find_header(self, name):
        for _, key, header in self.headers:
            if key.lower() == name.lower():
                return key, header
        return None

    def find_table(self, name):
        for _, key, rows in self.tables:
            if key.lower() == name.lower():
                return key, rows
        return None


class Report:
    """Collects figures (expected beside actual) and mismatches, section by section."""

    def __init__(self):
        self.sections = []

    def section(self, title):
        self.sections.append((title, []))

    def figure(self, text, expected, actual):
        message = f'{text} expected {expected}, got {actual}'
        self.sections[-1][1].append((message, expected == actual))

    def mismatch(self, message):
        self.sections[-1][1].append((message, False))

    def mismatches(self):
        return [m for _, items in self.sections for m, ok in items if not ok]


def tally(values):
    return collections.Counter(values)


# ---------------------------------------------------------------------------------------------
# Function headers

def check_header_keys(content, report):
    report.section('header keys')
    stored = [key for _, key, _ in content.headers]
    report.figure('header keys:', len(KEYS), len(stored))
    for key in KEYS:
        if key not in stored:
            report.mismatch(f'header keys: missing {q(key)}')
    for key in stored:
        if key not in KEY_POSITION:
            report.mismatch(f'header keys: unexpected {q(key)}')
    seen = tally(key.lower() for key in stored)
    reported = set()
    for key in stored:
        if seen[key.lower()] > 1 and key.lower() not in reported:
            reported.add(key.lower())
            report.mismatch(f'header keys: {q(key)} stored {seen[key.lower()]} times '
                            '(letter case ignored)')


def check_header_form(content, report):
    report.section('header form')
    for _, key, header in content.headers:
        if not header.startswith(key + '('):
            report.mismatch(f'header form: {key} does not start with {q(key + "(")}')
        if not header.endswith(')'):
            report.mismatch(f"header form: {key} does not end with ')'")
        opens, closes = header.count('('), header.count(')')
        if opens != 1 or closes != 1:
            report.mismatch(f"header form: {key} holds {opens} '(' and {closes} ')'")
        for position, char in enumerate(header, 1):
            if not (char.isascii() and (char.isalnum() or char in '();.')):
                report.mismatch(f'header form: {key} holds {q(char)} at position {position}')
                break
        for argument in arguments(key, header):
            if argument == '':
                report.mismatch(f'header form: {key} has an empty argument')
            elif argument != '...' and not NAME.fullmatch(argument):
                report.mismatch(f'header form: {key} argument {q(argument)} is not lower '
                                'camel case')


def check_given_headers(content, report):
    report.section('given headers')
    for key, expected, length, lines in GIVEN_HEADERS:
        found = content.find_header(key)
        if found is None:
            report.mismatch(f'given header: {key} missing')
            continue
        header = found[1]
        if header != expected:
            report.mismatch(f'given header: {key} expected {q(expected)}, got {q(header)}')
        if len(header) != length:
            report.mismatch(f'given header: {key} length expected {length}, got {len(header)}')
        if len(wrap(header)) != lines:
            report.mismatch(f'given header: {key} lines expected {lines}, '
                            f'got {len(wrap(header))}')


def check_header_figures(content, report):
    report.section('header figures')
    headers = [(key, header) for _, key, header in content.headers]
    counts = tally(len(arguments(key, header)) for key, header in headers)
    for n in sorted(set(ARGUMENT_COUNTS) | set(counts)):
        report.figure(f'argument histogram: {n} args', ARGUMENT_COUNTS.get(n, 0), counts[n])

    if headers:
        report.figure('header length: shortest', 10, min(len(h) for _, h in headers))
        by_length = sorted(headers, key=lambda e: (-len(e[1]), key_order(e[0])))
        fifth = len(by_length[min(4, len(by_length) - 1)][1])
        longest = [f'{k} {len(h)}' for k, h in by_length if len(h) >= fifth]
        report.figure('five longest:', listing(f'{k} {n}' for k, n in FIVE_LONGEST),
                      listing(longest))
        positions = [h.find('(') + 1 for _, h in headers if '(' in h]
        if positions:
            report.figure("'(' position: first", 7, min(positions))
            report.figure("'(' position: last", 37, max(positions))

    wrapped = {key: wrap(header) for key, header in headers}
    line_counts = tally(len(lines) for lines in wrapped.values())
    for n in sorted(set(LINE_COUNTS) | set(line_counts)):
        report.figure(f'header lines: {n} lines', LINE_COUNTS.get(n, 0), line_counts[n])
    ordered = sorted(wrapped, key=key_order)
    report.figure('four-line headers:', listing(FOUR_LINE_HEADERS),
                  listing(k for k in ordered if len(wrapped[k]) == 4))
    report.figure('five-line headers:', 'RadialGauge',
                  listing(k for k in ordered if len(wrapped[k]) == 5))
    full = [f'{k} line {i}' for k in ordered for i, line in enumerate(wrapped[k], 1)
            if len(line) == WIDTH]
    report.figure('75-character lines:', listing(f'{k} line {i}' for k, i in FULL_WIDTH_LINES),
                  listing(full))
    for key in ordered:
        for i, line in enumerate(wrapped[key], 1):
            if len(line) > WIDTH:
                report.mismatch(f'header lines: {key} line {i} is {len(line)} characters, '
                                'over 75')

    for key, header in headers:
        indent = header.find('(') + 1
        for argument in arguments(key, header):
            if indent + len(argument) + 1 > 50:
                report.mismatch(f"argument limit: {key} '(' at {indent} + {q(argument)} "
                                f'{len(argument)} + 1 = {indent + len(argument) + 1}, over 50')
        for i, line in enumerate(wrapped[key][:-1], 1):
            if len(line) - indent < 33:
                report.mismatch(f'cut distance: {key} line {i} ends {len(line) - indent} '
                                'characters past the indent, under 33')

    with_ellipsis = [k for k, h in headers if '...' in arguments(k, h)]
    report.figure('ellipsis headers:', 33, len(with_ellipsis))
    report.figure('ellipsis elements:', 34,
                  sum(arguments(k, h).count('...') for k, h in headers))


# ---------------------------------------------------------------------------------------------
# Argument tables

def check_table_keys(content, report):
    report.section('table keys')
    stored = [key for _, key, _ in content.tables]
    report.figure('table keys:', len(TABLE_ROW_COUNTS), len(stored))
    for key in TABLE_ROW_COUNTS:
        if key not in stored:
            report.mismatch(f'table keys: missing {q(key)}')
    for key in stored:
        if key not in TABLE_ROW_COUNTS:
            report.mismatch(f'table keys: unexpected {q(key)}')
    seen = tally(key.lower() for key in stored)
    reported = set()
    for key in stored:
        if seen[key.lower()] > 1 and key.lower() not in reported:
            reported.add(key.lower())
            report.mismatch(f'table keys: {q(key)} stored {seen[key.lower()]} times '
                            '(letter case ignored)')


def check_row_counts(content, report):
    report.section('row counts')
    for key, expected in TABLE_ROW_COUNTS.items():
        found = content.find_table(key)
        if found is None:
            report.mismatch(f'row count: {key} has no stored table')
        elif len(found[1]) != expected:
            report.mismatch(f'row count: {key} expected {expected}, got {len(found[1])}')


CELLS = ['name', 'type', 'range', 'default', 'note']


def check_given_tables(content, report):
    report.section('given tables')
    for key, index, *expected in GIVEN_ROWS:
        found = content.find_table(key)
        if found is None:
            report.mismatch(f'given table: {key} row {index} missing (no stored table)')
            continue
        rows = found[1]
        if index >= len(rows):
            report.mismatch(f'given table: {key} row {index} missing (table has {len(rows)} '
                            'rows)')
            continue
        for cell, want, have in zip(CELLS, expected, rows[index]):
            if want != have:
                report.mismatch(f'given table: {key} row {index} {cell} expected {q(want)}, '
                                f'got {q(have)}')


def argument_for_row(key, index):
    """The header argument that row index describes; RadialGauge's last argument has four."""
    return min(index, 14) if key == 'RadialGauge' else index


def check_tables_match_headers(content, report):
    report.section('tables and headers')
    equal_tables = 0
    appearance = 0
    ellipsis_rows = 0
    ellipsis_tables = 0
    for _, key, rows in content.tables:
        found = content.find_header(key)
        if found is None:
            report.mismatch(f'arguments: {key} has a table but no header')
            continue
        args = arguments(key, found[1])
        if key == 'RadialGauge':
            if len(args) != 15:
                report.mismatch(f'arguments: RadialGauge header has {len(args)} arguments, '
                                'expected 15')
        elif len(args) != len(rows):
            report.mismatch(f'arguments: {key} header has {len(args)} arguments, table has '
                            f'{len(rows)} rows')
        names = [row[0] for row in rows]
        paired = [(i, names[i], args[argument_for_row(key, i)]) for i in range(len(rows))
                  if argument_for_row(key, i) < len(args)]

        for i, name, argument in paired:
            if key == 'RadialGauge' and i >= 14:
                continue
            if name == '...' and argument != '...':
                report.mismatch(f"ellipsis rows: {key} row {i} is '...' but header argument "
                                f'is {q(argument)}')
            if argument == '...' and name != '...':
                report.mismatch(f"ellipsis rows: {key} header argument {i} is '...' but row "
                                f'is {q(name)}')
        count = names.count('...')
        ellipsis_rows += count
        ellipsis_tables += count > 0
        for start in range(len(rows)):
            if names[start] != '...' or (start > 0 and names[start - 1] == '...'):
                continue
            run = 1
            while start + run < len(rows) and names[start + run] == '...':
                run += 1
            for i in range(start, start + run):
                last = i + run
                if last >= len(rows):
                    report.mismatch(f"ellipsis rows: {key} row {i} has no last element after "
                                    'it')
                elif rows[i][1] != rows[last][1]:
                    report.mismatch(f'ellipsis rows: {key} row {i} type {q(rows[i][1])} '
                                    f"differs from the run's last element (row {last}) "
                                    f'{q(rows[last][1])}')

        differing = [(i, name, argument) for i, name, argument in paired if name != argument]
        if rows and key not in RENAMING_TABLES:
            if not differing and len(paired) == len(rows):
                equal_tables += 1
            for i, name, argument in differing:
                report.mismatch(f'row names: {key} row {i} {q(name)} differs from header '
                                f'argument {q(argument)}')
        elif rows and not differing:
            report.mismatch(f'row names: {key} is listed as renaming but every row name '
                            'equals its header argument')

        if rows and rows[0][0] == 'appearanceConst':
            appearance += 1
            if args and args[0] != 'appearanceConstants':
                report.mismatch(f'appearanceConst: {key} row 0 header argument expected '
                                f"'appearanceConstants', got {q(args[0])}")
    report.figure('row names: tables equal to their header', 196, equal_tables)
    report.figure('appearanceConst: row 0 of tables', 34, appearance)
    report.figure('ellipsis rows:', 35, ellipsis_rows)
    report.figure('ellipsis tables:', 34, ellipsis_tables)


def check_rows_and_types(content, report):
    report.section('rows and type words')
    report.figure('rows: total', 1462, len(content.rows))
    counts = tally(len(rows) for _, _, rows in content.tables)
    for n in sorted(set(ROW_COUNTS) | set(counts)):
        report.figure(f'row histogram: {n} rows', ROW_COUNTS.get(n, 0), counts[n])
    types = tally(row[1] for _, _, row in content.rows)
    for word, expected in TYPE_COUNTS.items():
        report.figure(f'type words: {q(word)}', expected, types[word])
    for key, index, row in content.rows:
        if row[1] not in TYPE_COUNTS:
            report.mismatch(f'type words: {key} row {index} has unknown type {q(row[1])}')
        if row[1] == 'str&num' and not (key in DATA_ROW_TABLES and 1 <= index <= 4):
            report.mismatch(f"type words: {key} row {index} is 'str&num' outside the data rows")
        for cell, text in zip(CELLS, row):
            if any(not (' ' <= char <= '~') for char in text):
                report.mismatch(f'cell texts: {key} row {index} {cell} holds a character '
                                'outside printable ASCII')
    for key in DATA_ROW_TABLES:
        found = content.find_table(key)
        for index in range(1, 5):
            if found and index < len(found[1]) and found[1][index][1] != 'str&num':
                report.mismatch(f"type words: {key} row {index} expected 'str&num', "
                                f'got {q(found[1][index][1])}')


def check_names(content, report):
    report.section('names')
    names = [row[0] for _, _, row in content.rows]
    report.figure('names: different', 396, len(set(names)))
    for key, index, row in content.rows:
        name = row[0]
        if name != '...' and not NAME.fullmatch(name.removesuffix('.')):
            report.mismatch(f'names: {key} row {index} {q(name)} is not a lower camel case '
                            'name')
    report.figure("names ending in '.':", listing(q(n) for n in SHORTENED_NAMES),
                  listing(q(n) for n in sorted({n for n in names
                                               if n.endswith('.') and n != '...'})))


def aligned(ranges):
    """The padded form of each (min, max) pair: min right-aligned, max left-aligned."""
    left = max(len(low) for low, _ in ranges)
    right = max(len(high) for _, high in ranges)
    return [low.rjust(left) + '..' + high.ljust(right) for low, high in ranges]


def check_ranges(content, report):
    report.section('ranges')
    for _, key, rows in content.tables:
        parsed = []
        for index, row in enumerate(rows):
            text = row[2]
            if text.strip() == '':
                continue
            match = RANGE.fullmatch(text)
            if not match:
                report.mismatch(f'ranges: {key} row {index} {q(text)} is not of the form '
                                'min..max')
                continue
            parsed.append((index, text, match.group(2), match.group(3)))
        if not parsed:
            continue
        expected = aligned([(low, high) for _, _, low, high in parsed])
        if key in UNALIGNED_RANGE_TABLES:
            if all(text == want for (_, text, _, _), want in zip(parsed, expected)):
                report.mismatch(f'range padding: {key} expected ranges as stored with other '
                                'widths, got them aligned')
        else:
            for (index, text, _, _), want in zip(parsed, expected):
                if text != want:
                    report.mismatch(f'range padding: {key} row {index} {q(text)} expected '
                                    f'{q(want)}')

    ranges = [row[2] for _, _, row in content.rows]
    report.figure('range texts: different', 205, len({r for r in ranges if r}))
    bare = tally(r.replace(' ', '') for r in ranges if r.strip())
    report.figure('ranges without blanks: different', 71, len(bare))
    for text, expected in TOP_RANGES.items():
        report.figure(f'range frequency: {q(text)}', expected, bare[text])
    # The listed ranges are the most frequent ones: every other range is rarer than the rarest
    # of them that is in use.
    in_use = [text for text in TOP_RANGES if bare[text] > 0]
    if in_use:
        rarest = min(in_use, key=lambda text: bare[text])
        for text in sorted(bare):
            if text not in TOP_RANGES and bare[text] >= bare[rarest]:
                report.mismatch(f'range frequency: {q(text)} in {bare[text]} rows is not listed, '
                                f'but no rarer than the listed {q(rarest)} in {bare[rarest]} rows')

    empty = [(key, index, row) for key, index, row in content.rows if row[2] == '']
    report.figure('empty ranges:', 12, len(empty))
    for key in DATA_ROW_TABLES:
        found = content.find_table(key)
        for index in range(1, 5):
            if found and index < len(found[1]) and found[1][index][2] != '':
                report.mismatch(f'empty ranges: {key} row {index} expected empty, '
                                f'got {q(found[1][index][2])}')
    tick_rows = 0
    for key, index, row in empty:
        if key == 'HighLowChartOptions':
            tick_rows += 1
            if 'tick' not in row[0].lower():
                report.mismatch(f'empty ranges: HighLowChartOptions row {index} {q(row[0])} '
                                'is not a tick-mark row')
        elif not (key in DATA_ROW_TABLES and 1 <= index <= 4):
            report.mismatch(f'empty ranges: {key} row {index} is empty')
    report.figure('empty ranges: HighLowChartOptions', 4, tick_rows)

    blank = [(key, index, row) for key, index, row in content.rows
             if row[2] and not row[2].strip()]
    report.figure('blank ranges:', 5, len(blank))
    for key, index, row in blank:
        if key not in SOURCE_DATA_TABLES or row[0] != 'sourceData':
            report.mismatch(f'blank ranges: {key} row {index} {q(row[0])} is blank-only')
        elif row[1] != 'str':
            report.mismatch(f"blank ranges: {key} row {index} sourceData type expected 'str', "
                            f'got {q(row[1])}')
    for key in SOURCE_DATA_TABLES:
        if not any(k == key and row[0] == 'sourceData' for k, _, row in blank):
            report.mismatch(f'blank ranges: {key} has no sourceData row with a blank-only range')


def check_vocabulary(content, report, column, label, counted, rare, distinct, rare_rows):
    texts = tally(row[column] for _, _, row in content.rows if row[column])
    for text, expected in counted.items():
        report.figure(f'{label}: {q(text)}', expected, texts[text])
    for text in rare:
        if not 1 <= texts[text] <= 2:
            report.mismatch(f'{label}: {q(text)} expected 1 or 2, got {texts[text]}')
    report.figure(f'{label}: rows with a one-or-two-row text', rare_rows,
                  sum(texts[text] for text in rare))
    report.figure(f'{label}: different', distinct, len(texts))
    for key, index, row in content.rows:
        text = row[column]
        if text and text not in counted and text not in rare:
            report.mismatch(f'{label}: {key} row {index} {q(text)} is not a listed {label[:-1]}')


def check_defaults(content, report):
    report.section('defaults')
    check_vocabulary(content, report, 3, 'defaults', COUNTED_DEFAULTS, RARE_DEFAULTS, 108, 81)
    for key, index, row in content.rows:
        if row[3] == '' and (key, index) != ('LegendTitle', 0):
            report.mismatch(f'defaults: {key} row {index} is empty')
    found = content.find_table('LegendTitle')
    if found and found[1]:
        first = found[1][0]
        if first[3] != '':
            report.mismatch(f'defaults: LegendTitle row 0 expected empty, got {q(first[3])}')
        if first[0] != 'title':
            report.mismatch(f"defaults: LegendTitle row 0 expected name 'title', "
                            f'got {q(first[0])}')


def check_notes_and_cells(content, report):
    report.section('notes and cell texts')
    report.figure('notes: empty', 1042, sum(1 for _, _, row in content.rows if row[4] == ''))
    check_vocabulary(content, report, 4, 'notes', COUNTED_NOTES, RARE_NOTES, 67, 53)
    cells = {text for _, _, row in content.rows for text in row if text}
    report.figure('cell texts: different', 782, len(cells))


CHECKS = [check_header_keys, check_header_form, check_given_headers, check_header_figures,
          check_table_keys, check_row_counts, check_given_tables, check_tables_match_headers,
          check_rows_and_types, check_names, check_ranges, check_defaults, check_notes_and_cells]


# ---------------------------------------------------------------------------------------------
# Breakdowns for balancing

GIVEN_KEYS = {key for key, *_ in GIVEN_HEADERS}

# Of those, the headers quoted whole beside an argument table rather than given as a row of the
# header table; they count among the headers the header table leaves to write.
QUOTED_KEYS = {'OpenView', 'ChartDataRead', 'TableCellBorderTop'}

# The headers the header table leaves to write (every key but its 70 given rows), by lines at
# width 75.
TO_WRITE = 178
TO_WRITE_LINES = {1: 96, 2: 50, 3: 32, 4: 0}


def print_area_tallies(content):
    print('\n== Per area ==')
    print(f'{"area":<15}{"headers":>8}{"written":>8}{"1 line":>8}{"2":>5}{"3":>5}{"4+":>5}'
          f'{"tables":>8}{"rows":>6}')
    for area in content.areas:
        written = [(k, h) for k, h in area.headers if k not in GIVEN_KEYS]
        lines = tally(min(len(wrap(h)), 4) for _, h in written)
        print(f'{area.name:<15}{len(area.headers):>8}{len(written):>8}{lines[1]:>8}'
              f'{lines[2]:>5}{lines[3]:>5}{lines[4]:>5}{len(area.tables):>8}'
              f'{sum(len(rows) for _, rows in area.tables):>6}')
    to_write = [h for _, k, h in content.headers if k not in GIVEN_KEYS - QUOTED_KEYS]
    written = [h for _, k, h in content.headers if k not in GIVEN_KEYS]
    lines = tally(min(len(wrap(h)), 4) for h in to_write)
    holds = len(to_write) == TO_WRITE and all(lines[n] == want for n, want in TO_WRITE_LINES.items())
    labels = {1: 'one line', 2: 'two', 3: 'three', 4: 'four or more'}
    print(f'headers outside the header table\'s given rows: {len(to_write)} ({TO_WRITE} expected), '
          f'{len(written)} written here and {len(to_write) - len(written)} quoted whole '
          f'({", ".join(sorted(QUOTED_KEYS))});')
    print('  by lines at width 75: '
          + ', '.join(f'{labels[n]} {lines[n]} ({want} expected)' for n, want in TO_WRITE_LINES.items())
          + ('; every figure holds' if holds else '; NOT every figure holds'))

    print('\nType words per area:')
    print(f'{"area":<15}' + ''.join(f'{w:>9}' for w in TYPE_COUNTS))
    for area in content.areas:
        words = tally(row[1] for _, rows in area.tables for row in rows)
        print(f'{area.name:<15}' + ''.join(f'{words[w]:>9}' for w in TYPE_COUNTS))
    words = tally(row[1] for _, _, row in content.rows)
    print(f'{"all":<15}' + ''.join(f'{words[w]:>9}' for w in TYPE_COUNTS))
    print(f'{"expected":<15}' + ''.join(f'{n:>9}' for n in TYPE_COUNTS.values()))


def print_written_headers_by_lines(content):
    print('\n== Written headers by line count ==')
    for area in content.areas:
        by_lines = collections.defaultdict(list)
        for key, header in area.headers:
            if key not in GIVEN_KEYS:
                by_lines[len(wrap(header))].append(f'{key} ({len(header)})')
        for n in sorted(by_lines):
            print(f'{area.name} {n} line(s): {", ".join(by_lines[n])}')


def places(content, column, text, limit=6):
    found = [f'{key} {index}' for key, index, row in content.rows if row[column] == text]
    more = f' +{len(found) - limit}' if len(found) > limit else ''
    return ', '.join(found[:limit]) + more


def print_vocabulary(content, column, title, counted, rare):
    print(f'\n== {title} in use (count, expected, rows of the less frequent texts) ==')
    texts = tally(row[column] for _, _, row in content.rows)
    listed = list(counted) + list(rare)
    for text in listed + sorted(t for t in texts if t not in listed):
        have = texts[text]
        if text in counted:
            want = str(counted[text])
            ok = have == counted[text]
        elif text in rare:
            want = '1-2'
            ok = 1 <= have <= 2
        else:
            want = 'unlisted' if text else 'empty'
            ok = not text
        where = places(content, column, text) if text and (text not in counted or have <= 6) else ''
        print(f'{"  " if ok else "! "}{q(text):<42}{have:>5}  {want:<8} {where}')


def print_ranges(content):
    print('\n== Ranges in use without blanks (count, expected for the ten most frequent, rows) ==')
    bare = tally(row[2].replace(' ', '') for _, _, row in content.rows if row[2].strip())
    for text, have in sorted(bare.items(), key=lambda e: (-e[1], e[0])):
        want = TOP_RANGES.get(text, '')
        flag = '! ' if want != '' and want != have else '  '
        where = ''
        if have <= 6:
            where = ', '.join(f'{key} {index}' for key, index, row in content.rows
                              if row[2].replace(' ', '') == text)
        print(f'{flag}{q(text):<22}{have:>5}  {str(want):<5} {where}')
    padded = tally(row[2] for _, _, row in content.rows if row[2])
    print(f'{len(padded)} different range texts (205 expected), {len(bare)} without blanks '
          f'(71 expected); counting the empty text as well: {len(padded) + 1} and '
          f'{len(bare) + 1}')


def print_where(content, text):
    for key, index, row in content.rows:
        hits = [cell for cell, value in zip(CELLS, row)
                if value == text or (cell == 'range' and value.replace(' ', '') == text)]
        if hits:
            print(f'{key} row {index} ({", ".join(hits)}): {" | ".join(q(v) for v in row)}')
    for _, key, header in content.headers:
        if text in arguments(key, header):
            print(f'{key} header argument {arguments(key, header).index(text)}')


def main():
    parser = argparse.ArgumentParser(
        description='Figures of the function headers and argument tables, expected beside actual.')
    parser.add_argument('--check', action='store_true',
                        help='print only the mismatches, as the test reports them')
    parser.add_argument('--where', metavar='TEXT',
                        help='list the rows and headers that use TEXT')
    parser.add_argument('--root', type=pathlib.Path,
                        default=pathlib.Path(__file__).resolve().parent.parent,
                        help='repository root (default: the one holding this script)')
    options = parser.parse_args()

    content = Content(read_areas(options.root / 'content' / 'signatures'))
    if options.where is not None:
        print_where(content, options.where)
        return 0

    report = Report()
    for check in CHECKS:
        check(content, report)
    if options.check:
        for message in report.mismatches():
            print(message)
        return 1 if report.mismatches() else 0

    for title, items in report.sections:
        print(f'\n== {title} ==')
        for message, ok in items:
            print(('  ' if ok else '! ') + message)
        if not items:
            print('  (no mismatches)')
    print_area_tallies(content)
    print_written_headers_by_lines(content)
    print_ranges(content)
    print_vocabulary(content, 3, 'Defaults', COUNTED_DEFAULTS, RARE_DEFAULTS)
    print_vocabulary(content, 4, 'Notes', COUNTED_NOTES, RARE_NOTES)
    print(f'\n{len(report.mismatches())} mismatches')
    return 1 if report.mismatches() else 0


if __name__ == '__main__':
    sys.exit(main())
