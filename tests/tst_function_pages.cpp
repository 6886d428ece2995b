// The function pages: the two function lists, their group folders and the
// triangle, the page popup with its separator and its selection carry-over,
// the controls each page shows, and the fillers that a selection runs.

#include "test_support.h"

#include "content/function_groups.h"
#include "content/pages/constants.h"

#include <QAbstractItemView>
#include <QHash>
#include <QTest>

namespace {

QStringList rowTexts(const platform::ListBox *list)
{
    QStringList texts;
    for (int row = 0; row < list->rowCount(); ++row)
        texts.append(list->cell(row, 0));
    return texts;
}

int rowOf(const platform::ListBox *list, const QString &text)
{
    return int(rowTexts(list).indexOf(text));
}

enum Page { ByGroup = 0, ByName = 1, Separator = 2, Constants = 3, Formats = 4, Notes = 5 };

constexpr int pages[] = {ByGroup, ByName, Constants, Formats, Notes};

const char *pageName(int page)
{
    switch (page) {
    case ByGroup: return "Functions by Group";
    case ByName: return "Functions by Name";
    case Constants: return "Constants";
    case Formats: return "Format Specifiers";
    case Notes: return "Important Notes";
    default: return "-";
    }
}

QString pageStep(int page)
{
    return QStringLiteral("page ") + QLatin1String(pageName(page));
}

// The controls a page shows besides the popup, the triangle and the
// "more..." label; it hides every other control. "req." never shows.
QStringList pageControls(int page)
{
    const QStringList functionFields{"stFunctionHeader", "txFunctionHeader", "stArguments", "lsArguments",
                                     "stType",           "stRange",          "stDefault",   "stNote",
                                     "stExamples",       "txExamples",       "stDescription", "txDescription"};
    switch (page) {
    case ByGroup: return QStringList{"lsFunctionsByGroup"} + functionFields;
    case ByName: return QStringList{"lsFunctionsByName"} + functionFields;
    case Constants: return QStringList{"lsConstants"} + functionFields;
    case Formats: return {"lsFormats", "stFormats", "txFormats"};
    case Notes: return {"lsNotes", "stNotes", "txNotes"};
    default: return {};
    }
}

// The user's steps that leave the folders of a page's list, as the window
// opens them, with one folder open or with every folder closed. Nothing
// for a page without folders.
QStringList folderSteps(int page, bool open)
{
    switch (page) {
    case ByGroup: return open ? QStringList{"click Barcodes", "Right"} : QStringList{};
    case Constants: return open ? QStringList{"click AreaChart appearance", "Right"} : QStringList{};
    case Formats: // both groups start open
        return open ? QStringList{"click Date & Time Formats", "Left"}
                    : QStringList{"click Date & Time Formats", "Left", "click Number Formats", "Left"};
    default: return {};
    }
}

} // namespace

class FunctionPagesTest : public QObject
{
    Q_OBJECT

private:
    wnReference *window = nullptr;

    void select(platform::ListBox *list, const QString &text)
    {
        const int row = rowOf(list, text);
        QVERIFY2(row >= 0, qPrintable(text));
        list->setListIndex(row);
    }

    void openGroup(const QString &group)
    {
        const int row = rowOf(window->lsFunctionsByGroup, group);
        QVERIFY(row >= 0);
        window->lsFunctionsByGroup->setExpanded(row, true);
    }

    void showPage(int page) { window->ppDispatcher->setListIndex(page); }

    // Opens the page popup with a click, as the user does: its list of
    // rows, or nullptr if it did not open. The popup takes the keys while
    // it is open.
    QAbstractItemView *openPagePopup()
    {
        QTest::mouseClick(window->ppDispatcher, Qt::LeftButton);
        QAbstractItemView *rows = window->ppDispatcher->view();
        const bool open = QTest::qWaitFor([rows] {
            return rows->isVisible() && QApplication::activePopupWidget() &&
                   QGuiApplication::focusWindow() == rows->window()->windowHandle();
        });
        return open ? rows : nullptr;
    }

    // Whether the page popup has closed and given the keys back to the
    // window.
    bool pagePopupClosed()
    {
        QAbstractItemView *rows = window->ppDispatcher->view();
        return QTest::qWaitFor(
            [this, rows] { return !rows->isVisible() && QGuiApplication::focusWindow() == window->windowHandle(); });
    }

    // One step as the user takes it: "page <text of a popup row>", picked
    // with the arrow keys and Return in the popup that a click opened; a
    // click or a Ctrl+click on the row with a given text in the page's list
    // ("click Charts", "ctrl-click AddArc"); or an arrow key ("Right",
    // "Left", "Down"), which goes to the focused widget.
    void userStep(const QString &step)
    {
        if (step.startsWith(QLatin1String("page "))) {
            platform::PopupMenu *popup = window->ppDispatcher;
            const int row = popup->findText(step.mid(5));
            QVERIFY2(row >= 0, qPrintable(step));
            QAbstractItemView *rows = openPagePopup();
            QVERIFY2(rows, qPrintable(step));
            const Qt::Key arrow = row > rows->currentIndex().row() ? Qt::Key_Down : Qt::Key_Up;
            for (int presses = 0; presses < popup->count() && rows->currentIndex().row() != row; ++presses)
                test_support::systemKey(arrow);
            test_support::systemKey(Qt::Key_Return);
            QVERIFY2(pagePopupClosed(), qPrintable(step));
            QCOMPARE(popup->listIndex(), row);
            return;
        }
        static const QHash<QString, Qt::Key> arrows{
            {"Right", Qt::Key_Right}, {"Left", Qt::Key_Left}, {"Down", Qt::Key_Down}, {"Up", Qt::Key_Up}};
        if (arrows.contains(step)) {
            QVERIFY2(QApplication::focusWidget(), qPrintable(step));
            test_support::systemKey(arrows.value(step));
            return;
        }
        platform::ListBox *list = test_support::pageList(window, window->ppDispatcher->listIndex());
        const QString text = step.section(QLatin1Char(' '), 1);
        const QList<QTreeWidgetItem *> rows = list->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
        QVERIFY2(rows.size() == 1, qPrintable(step));
        list->scrollToItem(rows.first());
        const Qt::KeyboardModifiers modifiers =
            step.startsWith(QLatin1String("ctrl-click ")) ? Qt::ControlModifier : Qt::NoModifier;
        QTest::mouseClick(list->viewport(), Qt::LeftButton, modifiers, list->visualItemRect(rows.first()).center());
    }

    void userSteps(const QStringList &steps)
    {
        for (const QString &step : steps) {
            userStep(step);
            if (QTest::currentTestFailed())
                return;
        }
    }

    void activate()
    {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
    }

    // What the window shows on a page, with or without the "more..." link:
    // exactly the page's controls among the 25, the lists at the left and
    // the format and note texts at 278 whatever page is shown, and the
    // triangle enabled on the pages with folders only.
    void verifyPage(int page, bool linkShown)
    {
        QStringList onThePage = pageControls(page) + QStringList{"ppDispatcher", "btOpenCloseAll"};
        if (linkShown)
            onThePage.append(QStringLiteral("stWebLink"));
        QStringList expected;
        QStringList shown;
        for (const platform::Control *control : window->controls()) {
            const QWidget *widget = control->widget();
            if (onThePage.contains(widget->objectName()))
                expected.append(widget->objectName());
            if (widget->isVisible())
                shown.append(widget->objectName());
        }
        QCOMPARE(window->controls().size(), 25);
        QVERIFY(window->isVisible());
        QCOMPARE(shown, expected);

        for (int listPage : pages)
            QCOMPARE(test_support::pageList(window, listPage)->geometry().left(), 14);
        QCOMPARE(window->txFormats->geometry().left(), 278);
        QCOMPARE(window->txNotes->geometry().left(), 278);
        QCOMPARE(window->btOpenCloseAll->isEnabled(), page == ByGroup || page == Constants || page == Formats);
    }

private slots:
    void init() { window = test_support::freshWindow(); }

    void theGroupListHoldsNineteenClosedGroups()
    {
        const platform::ListBox *groups = window->lsFunctionsByGroup;
        QCOMPARE(rowTexts(groups),
                 (QStringList{"Axes", "Backgrounds", "Barcodes", "Charts", "Curve Fitting", "Data", "Drop Lines",
                              "Error Bars", "Format", "Graphics Primitives", "Grids", "Layout", "Legend",
                              "Moving Averages", "Output", "Styles", "Table", "Tag", "Title"}));
        for (int row = 0; row < groups->rowCount(); ++row) {
            QVERIFY(groups->isFolder(row));
            QVERIFY(groups->cellBold(row, 0));
            QVERIFY(!groups->isExpanded(row));
        }
    }

    void theNameListHoldsEveryNameSorted()
    {
        const QStringList names = rowTexts(window->lsFunctionsByName);
        QCOMPARE(names.size(), 247);
        QCOMPARE(names.first(), QStringLiteral("AddArc"));
        QCOMPARE(names.last(), QStringLiteral("ViolinPlotOptions"));
        QVERIFY(names.indexOf("Barcode128") < names.indexOf("Barcode39"));
        QVERIFY(names.indexOf("Barcode39") < names.indexOf("Barcode93"));
        QVERIFY(!names.contains(QStringLiteral("TableCellPadding")));
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 247);
    }

    // Each group opens into its own members, in the order the group stores
    // them. Every name stays in some group when a member moves to another
    // group or two members change places, so only a look into each group
    // shows such a fault.
    void eachGroupOpensIntoItsMembers_data()
    {
        QTest::addColumn<int>("k"); // the group's place in the list, from 1
        QTest::addColumn<QString>("members");
        QTest::newRow("Axes") << 1
            << "AxisLabelBackground,AxisLabelBackgroundOptions,AxisLabelOptions,AxisLabelStyle,"
               "AxisLabelText,AxisLine,AxisMajorTickLabelBackground,AxisMajorTickLabelBackgroundOptions,"
               "AxisMajorTickLabelOptions,AxisMajorTickLabelStyle,AxisMajorTickLabelTexts,"
               "AxisMajorTicks,AxisMinorTickLabelBackground,AxisMinorTickLabelBackgroundOptions,"
               "AxisMinorTickLabelOptions,AxisMinorTickLabelStyle,AxisMinorTickLabelTexts,"
               "AxisMinorTicks,AxisOptions,Scaling,ScalingOptions";
        QTest::newRow("Backgrounds") << 2
            << "Background,BackgroundOptions,BackgroundPict,ChartBackground,ChartBackgroundOptions,"
               "ChartBackgroundPict";
        QTest::newRow("Barcodes") << 3
            << "Barcode128,Barcode39,Barcode93,BarcodeCodabar,BarcodeEAN,BarcodeI25,BarcodePDF417,"
               "BarcodeQR,BarcodeUPC";
        QTest::newRow("Charts") << 4
            << "AreaChart,AreaChart2D,AreaChartOptions,BarChart,BarChart2D,BarChartOptions,BoxPlot,"
               "BoxPlotOptions,BubbleChart,BubbleChart2D,BubbleChartOptions,CandlestickChart,"
               "CandlestickChart2D,CandlestickChartOptions,ChordDiagram,ChordDiagramData,"
               "ChordDiagramLinkColorScheme,ChordDiagramLinkLabel,ChordDiagramLinkStyle,"
               "ChordDiagramNodeColorScheme,ChordDiagramNodeLabel,ChordDiagramNodeStyle,"
               "ChordDiagramOptions,CircularBarChart,ContourPlot,ContourPlotOptions,DensityPlot,"
               "DensityPlotOptions,GanttChart,GanttChartOptions,HeatMap,HeatMapOptions,HighLowChart,"
               "HighLowChart2D,HighLowChartOptions,Histogram,HistogramOptions,HistogramRange,"
               "LinearGauge,LinearMeter,LineChart,LineChart2D,PieChart,PieChartAuxLines,"
               "PieChartCenterLabelBackground,PieChartCenterLabelBackgroundOptions,"
               "PieChartCenterLabelStyle,PieChartCenterLabelText,PieChartExplodeDepths,PieChartExplodes,"
               "PieChartInnerLabelBackground,PieChartInnerLabelBackgroundOptions,"
               "PieChartInnerLabelStyle,PieChartInnerLabelTexts,PieChartLabelOptions,PolarChart,"
               "PolarChartOptions,RadarChart,RadarChartOptions,RadialGauge,SankeyDiagram,"
               "SankeyDiagramData,SankeyDiagramLinkColorScheme,SankeyDiagramLinkLabel,"
               "SankeyDiagramLinkStyle,SankeyDiagramNodeColorScheme,SankeyDiagramNodeLabel,"
               "SankeyDiagramNodeStyle,SankeyDiagramOptions,ScatterChart,ScatterChart2D,TreeMap,"
               "TreeMapOptions,VectorPlot,VectorPlot2D,VectorPlotOptions,VennDiagram,ViolinPlot,"
               "ViolinPlotOptions";
        QTest::newRow("Curve Fitting") << 5
            << "CurveFitting,CurveFittingLineStyle,CurveFittingOptions";
        QTest::newRow("Data") << 6
            << "ChartData,ChartDataLowerLimits,ChartDataOptions,ChartDataRead,ChartDataUpperLimits,"
               "ChartDataWrite";
        QTest::newRow("Drop Lines") << 7
            << "DropLineStyle,DropLineReferenceLine,DropLineReferencePoint,DropLineReferenceSeries";
        QTest::newRow("Error Bars") << 8
            << "ErrorBarData,ErrorBars,ErrorBarStyle,ErrorBarStyle2D";
        QTest::newRow("Format") << 9
            << "DateTimeOptions,HyphenationOptions,SetDecimalPoint,SetThousandsSep";
        QTest::newRow("Graphics Primitives") << 10
            << "AddArc,AddArrow,AddArrowExt,AddEllipse,AddFrame,AddLine,AddMultigon,AddOval,AddPath,"
               "AddPicture,AddPolygon,AddPolyline,AddRect,AddRoundFrame,AddRoundPolygon,AddRoundRect,"
               "AddSlice,AddSmoothPolygon,AddSmoothPolyline,AddSymbol,AddSymbolsOnPath,AddText,"
               "AddTextOnPath";
        QTest::newRow("Grids") << 11
            << "GridFrame,GridLocation,MajorGridLineColors,MajorGridLinePatterns,MajorGridLineWidths,"
               "MajorGridStripeColors,MajorGridStripePatterns,MinorGridLineColors,MinorGridLinePatterns,"
               "MinorGridLineWidths,MinorGridStripeColors,MinorGridStripePatterns";
        QTest::newRow("Layout") << 12
            << "CloseChart,CloseDrawing,CloseGroup,CloseTable,CloseTag,CloseView,OpenChart,OpenDrawing,"
               "OpenGroup,OpenTable,OpenTag,OpenView";
        QTest::newRow("Legend") << 13
            << "LegendBackground,LegendBackgroundOptions,LegendColorScale,LegendColorTones,"
               "LegendOptions,LegendStyle,LegendTexts,LegendTitle";
        QTest::newRow("Moving Averages") << 14
            << "MovingAverage,MovingAverageLineStyle,MovingAverageOptions";
        QTest::newRow("Output") << 15
            << "SaveAsBMPFile,SaveAsEMFFile,SaveAsGIFFile,SaveAsJPGFile,SaveAsPDFFile,SaveAsPNGFile,"
               "SaveAsSVGFile,SaveAsTIFFile,SaveAsWebPFile,SendToClipboard";
        QTest::newRow("Styles") << 16
            << "ArrowStyle,BarStyle,BorderColorScheme,BorderStyle,FillColorScale,FillColorScheme,"
               "FillStyle,LabelBackground,LabelBackgroundOptions,LabelOptions,LabelStyle,LabelTexts,"
               "LineColorScheme,LineStyle,PictureStyle,ShadowStyle,SymbolColorScheme,SymbolStyle";
        QTest::newRow("Table") << 17
            << "TableCellBackground,TableCellBorderBottom,TableCellBorderLeft,TableCellBorderRect,"
               "TableCellBorderRight,TableCellBorderTop,TableCellStyle,TableColumnAlignments,"
               "TableColumnAlternateBackgrounds,TableColumnGap,TableColumnWidths,TableRowAlignments,"
               "TableRowAlternateBackgrounds,TableRowGap,TableRowHeights,TableTexts";
        QTest::newRow("Tag") << 18
            << "TagPicture,TagSymbol,TagText";
        QTest::newRow("Title") << 19
            << "TitleBackground,TitleBackgroundOptions,TitleOptions,TitleStyle,TitleSubStyle,TitleText";
    }

    void eachGroupOpensIntoItsMembers()
    {
        QFETCH(int, k);
        QFETCH(QString, members);
        const QString group = QString::fromLatin1(QTest::currentDataTag());
        const QStringList names = members.split(QLatin1Char(','));
        QCOMPARE(function_groups::memberList(k), members);

        platform::ListBox *groups = window->lsFunctionsByGroup;
        const int folder = k - 1;
        QCOMPARE(groups->cell(folder, 0), group);
        groups->setExpanded(folder, true);
        QCOMPARE(groups->rowCount(), function_groups::groupCount + names.size());
        QCOMPARE(rowTexts(groups).mid(folder + 1, names.size()), names);
    }

    void dropLinesKeepTheirStoredOrder()
    {
        openGroup(QStringLiteral("Drop Lines"));
        const int folder = rowOf(window->lsFunctionsByGroup, QStringLiteral("Drop Lines"));
        QCOMPARE(rowTexts(window->lsFunctionsByGroup).mid(folder + 1, 4),
                 (QStringList{"DropLineStyle", "DropLineReferenceLine", "DropLineReferencePoint",
                              "DropLineReferenceSeries"}));
    }

    void openingAndClosingAGroup()
    {
        platform::ListBox *groups = window->lsFunctionsByGroup;
        groups->setExpanded(2, true); // Barcodes
        QCOMPARE(groups->cell(3, 0), QStringLiteral("Barcode128"));
        QCOMPARE(groups->cell(11, 0), QStringLiteral("BarcodeUPC"));
        QCOMPARE(groups->cell(12, 0), QStringLiteral("Charts"));
        QVERIFY(!groups->isFolder(3));
        QVERIFY(!groups->cellBold(3, 0));
        QVERIFY(window->btOpenCloseAll->value());

        groups->setExpanded(2, false);
        QCOMPARE(groups->rowCount(), 19);
        QVERIFY(!window->btOpenCloseAll->value());
        QVERIFY(window->btOpenCloseAll->doRunActionEvent);
    }

    void closingOneOfTwoOpenGroups()
    {
        platform::ListBox *groups = window->lsFunctionsByGroup;
        openGroup(QStringLiteral("Title"));
        groups->setExpanded(0, true); // Axes
        groups->setExpanded(0, false);
        QCOMPARE(groups->rowCount(), 25);
        QCOMPARE(groups->cell(18, 0), QStringLiteral("Title"));
        QCOMPARE(groups->cell(19, 0), QStringLiteral("TitleBackground"));
        QVERIFY(window->btOpenCloseAll->value());
    }

    void doubleClicksToggleFoldersOnly()
    {
        platform::ListBox *groups = window->lsFunctionsByGroup;
        groups->doubleClick.raise(); // nothing selected
        QCOMPARE(groups->rowCount(), 19);
        groups->setListIndex(2);
        groups->doubleClick.raise();
        QCOMPARE(groups->rowCount(), 28);
        groups->setListIndex(3);
        groups->doubleClick.raise(); // a member row
        QCOMPARE(groups->rowCount(), 28);
        QVERIFY(window->btOpenCloseAll->value());
        groups->setListIndex(2);
        groups->doubleClick.raise();
        QCOMPARE(groups->rowCount(), 19);
        QVERIFY(!window->btOpenCloseAll->value());
    }

    void theTriangleOpensAndClosesEveryGroup()
    {
        platform::ListBox *groups = window->lsFunctionsByGroup;
        groups->setListIndex(1);
        window->btOpenCloseAll->click();
        QCOMPARE(groups->rowCount(), 266);
        QCOMPARE(groups->listIndex(), -1);
        QCOMPARE(groups->cell(0, 0), QStringLiteral("Axes"));
        QCOMPARE(groups->cell(1, 0), QStringLiteral("AxisLabelBackground"));
        QCOMPARE(groups->cell(22, 0), QStringLiteral("Backgrounds"));
        QVERIFY(groups->isVisible() || !window->isVisible());
        window->btOpenCloseAll->click();
        QCOMPARE(groups->rowCount(), 19);
        QVERIFY(window->btOpenCloseAll->doRunActionEvent);
    }

    void aValueSetByCodeRebuildsNothing()
    {
        platform::ListBox *groups = window->lsFunctionsByGroup;
        groups->setExpanded(2, true);
        groups->setListIndex(4);
        window->btOpenCloseAll->doRunActionEvent = false;
        window->btOpenCloseAll->setValue(false);
        QCOMPARE(groups->rowCount(), 28);
        QCOMPARE(groups->listIndex(), 4);
        QVERIFY(window->btOpenCloseAll->doRunActionEvent);
    }

    void selectingAFunctionFillsThePanes()
    {
        openGroup(QStringLiteral("Barcodes"));
        select(window->lsFunctionsByGroup, QStringLiteral("Barcode39"));
        QCOMPARE(window->txFunctionHeader->text(),
                 QStringLiteral("Barcode39(left;top;width;height;text;color;checksumFlag)"));
        QCOMPARE(window->lsArguments->rowCount(), 7);
        QVERIFY(!window->stWebLink->isHidden());
        QCOMPARE(window->webLink(), QStringLiteral("https://docs.qbgraph.example/docs/refs/functions/barcode_39/"));
        QCOMPARE(window->shownFunction(), QStringLiteral("Barcode39"));
    }

    void aGroupRowOrNoSelectionEmptiesThePanes()
    {
        openGroup(QStringLiteral("Barcodes"));
        select(window->lsFunctionsByGroup, QStringLiteral("Barcode39"));
        select(window->lsFunctionsByGroup, QStringLiteral("Charts"));
        QCOMPARE(window->txFunctionHeader->text(), QString());
        QCOMPARE(window->lsArguments->rowCount(), 0);
        QCOMPARE(window->txExamples->text(), QString());
        QCOMPARE(window->txDescription->text(), QString());
        QVERIFY(window->stWebLink->isHidden());
        QCOMPARE(window->webLink(), QStringLiteral("https://docs.qbgraph.example"));

        select(window->lsFunctionsByGroup, QStringLiteral("Barcode39"));
        window->lsFunctionsByGroup->setListIndex(-1);
        QCOMPARE(window->txFunctionHeader->text(), QString());
        QVERIFY(window->stWebLink->isHidden());
    }

    void closingTheGroupOfTheShownFunctionEmptiesThePanes()
    {
        openGroup(QStringLiteral("Barcodes"));
        select(window->lsFunctionsByGroup, QStringLiteral("BarcodeQR"));
        window->lsFunctionsByGroup->setExpanded(2, false);
        QCOMPARE(window->lsFunctionsByGroup->listIndex(), -1);
        QCOMPARE(window->txFunctionHeader->text(), QString());
        QCOMPARE(window->lsArguments->rowCount(), 0);
    }

    void bothListsShowTheSameFunctionAlike()
    {
        openGroup(QStringLiteral("Charts"));
        select(window->lsFunctionsByGroup, QStringLiteral("ScatterChart2D"));
        const QString header = window->txFunctionHeader->text();
        const QString link = window->webLink();
        const QString firstArgument = window->lsArguments->cell(0, 0);
        select(window->lsFunctionsByGroup, QStringLiteral("Charts"));
        select(window->lsFunctionsByName, QStringLiteral("ScatterChart2D"));
        QCOMPARE(window->txFunctionHeader->text(), header);
        QCOMPARE(window->webLink(), link);
        QCOMPARE(window->lsArguments->cell(0, 0), firstArgument);
        QCOMPARE(link, QStringLiteral("https://docs.qbgraph.example/docs/refs/functions/scatter_chart_2d/"));
    }

    void typingANameFillsThePanesLikeAClick()
    {
        showPage(ByName);
        test_support::outside().ticks += 100;
        QTest::keyClicks(window->lsFunctionsByName, QStringLiteral("rad"));
        QCOMPARE(window->lsFunctionsByName->text(), QStringLiteral("RadarChart"));
        QCOMPARE(window->shownFunction(), QStringLiteral("RadarChart"));
        QVERIFY(window->txFunctionHeader->text().startsWith(QStringLiteral("RadarChart(")));
    }

    void carryOverBetweenTheFunctionPages()
    {
        openGroup(QStringLiteral("Graphics Primitives"));
        select(window->lsFunctionsByGroup, QStringLiteral("AddArc"));
        showPage(ByName);
        QCOMPARE(window->lsFunctionsByName->text(), QStringLiteral("AddArc"));
        QCOMPARE(window->shownFunction(), QStringLiteral("AddArc"));
        QVERIFY(!window->btOpenCloseAll->isEnabled());
        QVERIFY(!window->btOpenCloseAll->value());
        QVERIFY(!window->stWebLink->isHidden());

        select(window->lsFunctionsByName, QStringLiteral("AddText"));
        showPage(ByGroup);
        QCOMPARE(window->lsFunctionsByGroup->text(), QStringLiteral("AddText"));
        QVERIFY(window->btOpenCloseAll->isEnabled());
        QVERIFY(window->btOpenCloseAll->value());
    }

    // The first carry-over selects a row of a name list that has never been
    // shown: it shows with that row in view, as does the group list when
    // the selection comes back to it.
    void carryOverShowsTheSelectedRow()
    {
        auto selectedRowInView = [](platform::ListBox *list) {
            const QRect row = list->visualItemRect(list->selectedItems().value(0));
            return !row.isEmpty() && list->viewport()->rect().contains(row);
        };
        window->btOpenCloseAll->click(); // every group open
        select(window->lsFunctionsByGroup, QStringLiteral("ViolinPlotOptions"));
        showPage(ByName);
        QCoreApplication::processEvents();
        QCOMPARE(window->lsFunctionsByName->text(), QStringLiteral("ViolinPlotOptions"));
        QVERIFY(window->lsFunctionsByName->scrollPosition() > 200);
        QVERIFY(selectedRowInView(window->lsFunctionsByName));

        select(window->lsFunctionsByName, QStringLiteral("AddArc"));
        showPage(ByGroup);
        QCoreApplication::processEvents();
        QCOMPARE(window->lsFunctionsByGroup->text(), QStringLiteral("AddArc"));
        QVERIFY(selectedRowInView(window->lsFunctionsByGroup));
    }

    void carryOverOpensTheGroupOfTheFunction()
    {
        showPage(ByName);
        select(window->lsFunctionsByName, QStringLiteral("BarStyle"));
        showPage(ByGroup);
        const int styles = rowOf(window->lsFunctionsByGroup, QStringLiteral("Styles"));
        QVERIFY(window->lsFunctionsByGroup->isExpanded(styles));
        QCOMPARE(window->lsFunctionsByGroup->listIndex(), styles + 2);
        QCOMPARE(window->lsFunctionsByGroup->text(), QStringLiteral("BarStyle"));
        QVERIFY(window->btOpenCloseAll->value());
        QVERIFY(window->btOpenCloseAll->doRunActionEvent);
    }

    void aGroupRowCarriesOverAsNoSelection()
    {
        select(window->lsFunctionsByGroup, QStringLiteral("Charts"));
        showPage(ByName);
        QCOMPARE(window->lsFunctionsByName->listIndex(), -1);
        QCOMPARE(window->txFunctionHeader->text(), QString());
        QVERIFY(window->stWebLink->isHidden());

        openGroup(QStringLiteral("Tag"));
        showPage(ByGroup);
        select(window->lsFunctionsByGroup, QStringLiteral("TagText"));
        showPage(ByName);
        window->lsFunctionsByName->setListIndex(-1);
        showPage(ByGroup);
        QCOMPARE(window->lsFunctionsByGroup->listIndex(), -1);
    }

    // What a page switch leaves on the function page it shows, after steps
    // taken as the user takes them. A group list without a selection, or
    // with a folder row selected, carries over as no selection, whatever
    // the name list held before; back on "Functions by Group" the triangle
    // shows open exactly while a group is open there, whatever the page
    // left showed.
    void switchingToAFunctionPage_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("selected"); // in the list of the page shown at the end
        QTest::addColumn<bool>("triangleOpen");

        QTest::newRow("no group selection over a name selection")
            << QStringList{"page Functions by Name", "click AddArc", "page Functions by Group", "ctrl-click AddArc",
                           "page Functions by Name"}
            << "" << false;
        QTest::newRow("a folder row over a name selection")
            << QStringList{"page Functions by Name", "click AddArc", "page Functions by Group", "click Charts",
                           "page Functions by Name"}
            << "" << false;
        QTest::newRow("every group closed, from Constants with a group open")
            << QStringList{"page Constants", "click AreaChart appearance", "Right", "page Functions by Group"} << ""
            << false;
        QTest::newRow("every group closed, from Format Specifiers")
            << QStringList{"page Format Specifiers", "page Functions by Group"} << "" << false;
        QTest::newRow("every group closed, from no name selection")
            << QStringList{"page Functions by Name", "page Functions by Group"} << "" << false;
        QTest::newRow("a group open, from Constants with every group closed")
            << QStringList{"click Barcodes", "Right", "page Constants", "page Functions by Group"} << "Barcodes"
            << true;
    }

    void switchingToAFunctionPage()
    {
        QFETCH(QStringList, steps);
        QFETCH(QString, selected);
        QFETCH(bool, triangleOpen);
        activate();
        userSteps(steps);
        if (QTest::currentTestFailed())
            return;
        const platform::ListBox *list = test_support::pageList(window, window->ppDispatcher->listIndex());
        QCOMPARE(static_cast<QWidget *>(QApplication::focusWidget()), static_cast<const QWidget *>(list));
        QCOMPARE(list->text(), selected);
        QCOMPARE(window->btOpenCloseAll->value(), triangleOpen);
        QCOMPARE(window->txFunctionHeader->text(), QString());
    }

    void otherPagesDoNotCarryOver()
    {
        showPage(ByName);
        select(window->lsFunctionsByName, QStringLiteral("LegendTexts"));
        showPage(ByGroup);
        select(window->lsFunctionsByGroup, QStringLiteral("Legend"));
        openGroup(QStringLiteral("Legend"));
        select(window->lsFunctionsByGroup, QStringLiteral("LegendTitle"));
        showPage(Constants);
        QVERIFY(!window->txFunctionHeader->isHidden()); // the function fields stay
        QVERIFY(window->stWebLink->isHidden());
        showPage(ByName);
        QCOMPARE(window->lsFunctionsByName->text(), QStringLiteral("LegendTexts"));
        QCOMPARE(window->shownFunction(), QStringLiteral("LegendTitle"));
    }

    // Back on a function page from a page that carries nothing over, the
    // list keeps its own earlier selection while the panes go on showing
    // the last function shown: the "more..." link is that of the function
    // shown, on either function page. Built from the list's selection it
    // would open the page of a function the panes do not show.
    void theLinkFollowsTheShownFunctionOnReturn_data()
    {
        QTest::addColumn<int>("page");       // the function page left and returned to
        QTest::addColumn<QString>("listed"); // selected there before leaving it
        QTest::addColumn<QString>("shown");  // then selected on the other function page
        QTest::addColumn<int>("away");       // the page in between
        QTest::addColumn<QString>("link");

        const QString legendTitle = QStringLiteral("https://docs.qbgraph.example/docs/refs/functions/legend_title/");
        const QString barStyle = QStringLiteral("https://docs.qbgraph.example/docs/refs/functions/bar_style/");
        QTest::newRow("Functions by Name, from Constants")
            << int(ByName) << "LegendTexts" << "LegendTitle" << int(Constants) << legendTitle;
        QTest::newRow("Functions by Name, from Important Notes")
            << int(ByName) << "LegendTexts" << "LegendTitle" << int(Notes) << legendTitle;
        QTest::newRow("Functions by Group, from Constants")
            << int(ByGroup) << "AddArc" << "BarStyle" << int(Constants) << barStyle;
        QTest::newRow("Functions by Group, from Format Specifiers")
            << int(ByGroup) << "AddArc" << "BarStyle" << int(Formats) << barStyle;
    }

    void theLinkFollowsTheShownFunctionOnReturn()
    {
        QFETCH(int, page);
        QFETCH(QString, listed);
        QFETCH(QString, shown);
        QFETCH(int, away);
        QFETCH(QString, link);
        const int other = page == ByGroup ? ByName : ByGroup;

        window->btOpenCloseAll->click(); // every group open: each name has a row
        showPage(page);
        select(test_support::pageList(window, page), listed);
        showPage(other); // carries "listed" over
        select(test_support::pageList(window, other), shown);
        QCOMPARE(window->webLink(), link);
        showPage(away);
        showPage(page); // carries nothing over
        QCOMPARE(test_support::pageList(window, page)->text(), listed);
        QCOMPARE(window->shownFunction(), shown);
        QVERIFY(!window->stWebLink->isHidden());
        QCOMPARE(window->webLink(), link);
    }

    void theTrianglePerPage()
    {
        showPage(Constants);
        QVERIFY(window->btOpenCloseAll->isEnabled());
        QVERIFY(!window->btOpenCloseAll->value());
        window->lsConstants->setExpanded(5, true);
        QVERIFY(window->btOpenCloseAll->value());
        window->lsConstants->setExpanded(5, false);
        QVERIFY(!window->btOpenCloseAll->value());

        showPage(Formats);
        QCOMPARE(window->lsFormats->rowCount(), 6);
        QVERIFY(window->btOpenCloseAll->value());

        showPage(Notes);
        QVERIFY(!window->btOpenCloseAll->isEnabled());
        QVERIFY(!window->btOpenCloseAll->value());
        window->btOpenCloseAll->setEnabled(true);
        window->btOpenCloseAll->click(); // no list to rebuild here
        QVERIFY(window->btOpenCloseAll->doRunActionEvent);
        QCOMPARE(window->lsConstants->rowCount(), 74);
    }

    void theSeparatorRowShowsNoPage()
    {
        showPage(Constants);
        showPage(Separator);
        QVERIFY(!window->lsConstants->isHidden());
        QVERIFY(window->lsFunctionsByGroup->isHidden());
    }

    void onlyThePagesListShows()
    {
        // The popup opens on "Functions by Group": switch away first.
        const QList<QPair<int, QWidget *>> pages{{ByName, window->lsFunctionsByName},
                                                 {Constants, window->lsConstants},
                                                 {Formats, window->lsFormats},
                                                 {Notes, window->lsNotes},
                                                 {ByGroup, window->lsFunctionsByGroup}};
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        for (const auto &[page, list] : pages) {
            showPage(page);
            for (const auto &[other, otherList] : pages) {
                QCOMPARE(!otherList->isHidden(), other == page);
                QCOMPARE(otherList->geometry().left(), 14);
            }
            QCOMPARE(window->txFormats->isHidden(), page != Formats);
            QCOMPARE(window->txNotes->isHidden(), page != Notes);
            QCOMPARE(window->txFunctionHeader->isHidden(), page == Formats || page == Notes);
            QVERIFY(window->stRequired->isHidden());
            QVERIFY(window->focusedControl());
            QCOMPARE(window->focusedControl()->widget(), list);
        }
    }

    // Every control of the window on every page, reached from the window as
    // it opens and from each other page: a control that the page before
    // left shown, or hid, is the fault to catch. Before the page before, a
    // row is chosen on every page, so that each page has a text that links
    // to the documentation: "more..." then shows on every page but
    // "Constants". As the window opens no page has one, and it shows on
    // none. The page's list has the focus.
    void everyControlOnEveryPage_data()
    {
        QTest::addColumn<int>("before"); // -1: the window as it opens
        QTest::addColumn<int>("page");
        for (int page : pages) {
            QTest::addRow("%s, as the window opens", pageName(page)) << -1 << page;
            for (int before : pages)
                if (before != page)
                    QTest::addRow("%s from %s", pageName(page), pageName(before)) << before << page;
        }
    }

    void everyControlOnEveryPage()
    {
        QFETCH(int, before);
        QFETCH(int, page);
        activate();
        if (before >= 0) {
            userSteps({"click Barcodes", "Right", "click Barcode39", pageStep(ByName), pageStep(Formats), "Down",
                       "Down", pageStep(Notes), "click Texts", pageStep(before)});
            QCOMPARE(window->lsFunctionsByName->text(), QStringLiteral("Barcode39"));
            QCOMPARE(window->lsFormats->listIndex(), 1);
            QVERIFY(!window->txNotes->text().isEmpty());
        }
        if (page != window->ppDispatcher->listIndex())
            userStep(pageStep(page));
        if (QTest::currentTestFailed())
            return;

        verifyPage(page, before >= 0 && page != Constants);
        if (before >= 0 || page != ByGroup)
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(test_support::pageList(window, page)));
    }

    // Back on a page with folders the triangle is enabled, and shows open
    // exactly while a folder of the page's list is open. On the page in
    // between the folders are set the other way, so that a triangle left
    // over from there shows.
    void theTriangleOnReturn_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("open");
        for (int page : {ByGroup, Constants, Formats}) {
            for (int away : pages) {
                if (away == page)
                    continue;
                for (bool open : {false, true}) {
                    QStringList steps;
                    if (page != ByGroup)
                        steps.append(pageStep(page));
                    steps << folderSteps(page, open) << pageStep(away) << folderSteps(away, !open) << pageStep(page);
                    QTest::addRow("%s, %s, from %s", pageName(page), open ? "a folder open" : "every folder closed",
                                  pageName(away))
                        << steps << open;
                }
            }
        }
    }

    void theTriangleOnReturn()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, open);
        activate();
        userSteps(steps);
        if (QTest::currentTestFailed())
            return;
        const int page = window->ppDispatcher->listIndex();
        const platform::ListBox *list = test_support::pageList(window, page);
        const int folders = page == ByGroup     ? function_groups::groupCount
                            : page == Constants ? constants::groupCount
                                                : 2;
        QCOMPARE(list->rowCount() > folders, open);
        QVERIFY(window->btOpenCloseAll->isEnabled());
        QCOMPARE(window->btOpenCloseAll->value(), open);
    }

    // Row 2 of the page popup is a separator: drawn as a line lower than a
    // row, with no text, and neither enabled nor selectable.
    void thePopupsSeparatorIsNoRow()
    {
        const platform::PopupMenu *popup = window->ppDispatcher;
        QCOMPARE(popup->count(), 6);
        for (int page : pages)
            QCOMPARE(popup->itemText(page), QLatin1String(pageName(page)));
        const QAbstractItemModel *model = popup->model();
        const QModelIndex separator = model->index(Separator, 0);
        QCOMPARE(popup->itemText(Separator), QString());
        // What the popup's list draws as a separator line.
        QCOMPARE(separator.data(Qt::AccessibleDescriptionRole).toString(), QStringLiteral("separator"));
        QVERIFY(!(model->flags(separator) & Qt::ItemIsEnabled));
        QVERIFY(!(model->flags(separator) & Qt::ItemIsSelectable));

        activate();
        QAbstractItemView *rows = openPagePopup();
        QVERIFY(rows);
        QVERIFY(rows->visualRect(separator).height() < rows->visualRect(model->index(ByName, 0)).height());
        test_support::systemKey(Qt::Key_Escape);
        QVERIFY(pagePopupClosed());
        QCOMPARE(popup->listIndex(), int(ByGroup));
    }

    // Down and Up pick the next page and the one before, stepping over the
    // separator both ways: in the open popup (then Return picks the page),
    // and on the closed popup with the focus, which picks the page at once.
    // The page shows as a click in the popup shows it, its list focused.
    void theKeysOnThePopupPickTheNextPage_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("inTheOpenPopup");
        QTest::addColumn<int>("to");
        QTest::newRow("Down over the separator, in the open popup")
            << int(ByName) << int(Qt::Key_Down) << true << int(Constants);
        QTest::newRow("Up over the separator, in the open popup")
            << int(Constants) << int(Qt::Key_Up) << true << int(ByName);
        for (int i = 0; i + 1 < int(std::size(pages)); ++i) {
            const int upper = pages[i];
            const int lower = pages[i + 1];
            QTest::addRow("Down from %s, on the closed popup", pageName(upper))
                << upper << int(Qt::Key_Down) << false << lower;
            QTest::addRow("Up from %s, on the closed popup", pageName(lower))
                << lower << int(Qt::Key_Up) << false << upper;
        }
    }

    void theKeysOnThePopupPickTheNextPage()
    {
        QFETCH(int, from);
        QFETCH(int, key);
        QFETCH(bool, inTheOpenPopup);
        QFETCH(int, to);
        activate();
        if (from != ByGroup)
            userStep(pageStep(from));
        platform::PopupMenu *popup = window->ppDispatcher;
        if (inTheOpenPopup) {
            QAbstractItemView *rows = openPagePopup();
            QVERIFY(rows);
            QCOMPARE(rows->currentIndex().row(), from);
            test_support::systemKey(Qt::Key(key));
            QCOMPARE(rows->currentIndex().row(), to);
            test_support::systemKey(Qt::Key_Return);
            QVERIFY(pagePopupClosed());
        } else {
            popup->setFocus(Qt::TabFocusReason);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(popup));
            test_support::systemKey(Qt::Key(key));
        }
        QCOMPARE(popup->listIndex(), to);
        QCOMPARE(popup->currentText(), QLatin1String(pageName(to)));
        verifyPage(to, false);
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget *>(test_support::pageList(window, to)));
    }

    // A click on the separator of the open popup picks nothing: the page
    // and the popup's row stay as they were. A click on a page in the popup
    // opened again picks that page. The pointer comes to each row before
    // the click, as the user's does.
    void aClickOnTheSeparatorPicksNothing()
    {
        activate();
        userStep(pageStep(Constants));
        const auto clickRow = [this](int row) {
            QAbstractItemView *rows = openPagePopup();
            QVERIFY(rows);
            const QPoint centre = rows->visualRect(rows->model()->index(row, 0)).center();
            QTest::mouseMove(rows->viewport(), centre);
            QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, centre);
            if (rows->isVisible())
                test_support::systemKey(Qt::Key_Escape);
            QVERIFY(pagePopupClosed());
        };
        clickRow(Separator);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window->ppDispatcher->listIndex(), int(Constants));
        QCOMPARE(window->ppDispatcher->currentText(), QStringLiteral("Constants"));
        QVERIFY(window->lsConstants->isVisible());

        clickRow(Formats);
        if (QTest::currentTestFailed())
            return;
        QCOMPARE(window->ppDispatcher->listIndex(), int(Formats));
        QVERIFY(window->lsFormats->isVisible());
    }
};

QTEST_MAIN(FunctionPagesTest)
#include "tst_function_pages.moc"
