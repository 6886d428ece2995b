// The documentation link behind the "more..." label: its base address,
// slugs, paths, the label's look and its mouse protocol.

#include "test_support.h"

#include "platform/color_group.h"
#include "content/documentation_link.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// A function's documentation link, built as the window builds it: the base
// address, then the page's path.
QString functionLink(const QString &base, const QString &name)
{
    return base + QStringLiteral("/docs/refs/functions/") + documentation_link::functionSlug(name) +
           QLatin1Char('/');
}

// Whether Qt reads the link the program builds on a base address back with
// exactly the written scheme, host and port; the rest of the link is then
// the page's path. The host counts in the encoded form that leaves the
// program: Qt shows an internationalised name ("xn--...") decoded but opens
// it as written.
bool qtReadsTheBaseBack(const QUrl &link, const QString &address)
{
    const QString port = link.port() == -1 ? QString() : QLatin1Char(':') + QString::number(link.port());
    return link.isValid() && link.scheme() == u"https" &&
           link.scheme() + QStringLiteral("://") + link.host(QUrl::FullyEncoded) + port == address;
}

// What Qt reads back but a browser does not open by that name: a host that
// is no DNS name (labels of letters, digits and hyphens, 253 characters at
// most), a host whose last label is a number (decimal, or hex after "0x"),
// which browsers take for an IPv4 address, and port 0, where nothing
// listens. An A-label ("xn--...") counts as written: whether it is valid
// punycode, which a browser requires, is not judged here.
bool aBrowserOpensTheBase(const QUrl &link)
{
    const QString host = link.host(QUrl::FullyEncoded);
    static const QRegularExpression dnsName(QStringLiteral("^[a-z0-9-]+(\\.[a-z0-9-]+)*$"));
    static const QRegularExpression number(QStringLiteral("^([0-9]+|0x[0-9a-f]*)$"));
    return dnsName.match(host).hasMatch() && host.size() <= 253 &&
           !number.match(host.section(QLatin1Char('.'), -1)).hasMatch() && link.port() != 0;
}

bool takesAsBase(const QString &address)
{
    const QUrl link(functionLink(address, QStringLiteral("SaveAsJPGFile")));
    return qtReadsTheBaseBack(link, address) && aBrowserOpensTheBase(link);
}

} // namespace

class DocumentationLinkTest : public QObject
{
    Q_OBJECT

private:
    wnReference *window = nullptr;

    QString base() const { return documentation_link::baseAddress.toString(); }

    void showFunction(const QString &name)
    {
        window->ppDispatcher->setListIndex(1);
        platform::ListBox *names = window->lsFunctionsByName;
        for (int row = 0; row < names->rowCount(); ++row)
            if (names->cell(row, 0) == name)
                names->setListIndex(row);
        QCOMPARE(window->shownFunction(), name);
    }

    void mouse(QEvent::Type type, int x, int y)
    {
        const QPointF at(x, y);
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, window->stWebLink->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(window->stWebLink, &event);
    }

private slots:
    void init() { window = test_support::freshWindow(); }

    void theBaseAddressIsAnHttpsRoot()
    {
        QVERIFY2(takesAsBase(base()), qPrintable(base()));
        // The link the cases below are read on is the window's own.
        showFunction(QStringLiteral("SaveAsJPGFile"));
        QCOMPARE(window->webLink(), functionLink(base(), QStringLiteral("SaveAsJPGFile")));
    }

    // The cases that the build's configure check is tested on as well
    // (documentation_base_rule): the build takes exactly the bases whose
    // links Qt reads back as written and that pass the browser checks above.
    void theBuildAndTheProgramHoldOneRule_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("accepted");
        QFile cases(QFINDTESTDATA("documentation_bases.txt"));
        QVERIFY(cases.open(QIODevice::ReadOnly | QIODevice::Text));
        static const QRegularExpression line(QStringLiteral("^(accept|refuse) (.*)$"));
        while (!cases.atEnd()) {
            const QRegularExpressionMatch match = line.match(QString::fromUtf8(cases.readLine()).chopped(1));
            if (match.hasMatch())
                QTest::newRow(qPrintable(match.captured(2))) << match.captured(2) << (match.captured(1) == u"accept");
        }
    }

    void theBuildAndTheProgramHoldOneRule()
    {
        QFETCH(QString, address);
        QFETCH(bool, accepted);
        QCOMPARE(takesAsBase(address), accepted);
    }

    // Only the site's scheme, host and port count, not how the text begins.
    void onlyTheSiteCounts_data()
    {
        QTest::addColumn<QString>("path"); // written after the base address
        QTest::addColumn<bool>("onSite");
        QTest::newRow("a page") << "/docs/refs/texts/" << true;
        QTest::newRow("a fragment") << "/docs/refs/images/#file_path_syntax" << true;
        QTest::newRow("nothing") << "" << true;
        QTest::newRow("longer host") << ".evil/docs/" << false;
        QTest::newRow("other host after user info") << "@evil.example/docs/" << false;
        QTest::newRow("other port") << ":8080/docs/" << false;
        QTest::newRow("host with a hyphen") << "-evil.example/" << false;
    }

    void onlyTheSiteCounts()
    {
        QFETCH(QString, path);
        QFETCH(bool, onSite);
        QCOMPARE(documentation_link::isOnSite(QUrl(base() + path)), onSite);

        // The label opens nothing that is not on the site.
        showFunction(QStringLiteral("AddArc"));
        window->setUpWebLink(path);
        mouse(QEvent::MouseButtonPress, 5, 5);
        mouse(QEvent::MouseButtonRelease, 5, 5);
        const QList<QUrl> opened{QUrl(base() + path)};
        QCOMPARE(test_support::outside().openedUrls, onSite ? opened : QList<QUrl>{});
    }

    void otherSchemesAndHostsAreNotOnTheSite_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("http") << QStringLiteral("http") + base().sliced(5) + QStringLiteral("/docs/");
        QTest::newRow("other host") << "https://docs.example.org/docs/";
        QTest::newRow("not an address") << "https://[bad";
        QTest::newRow("empty") << "";
    }

    void otherSchemesAndHostsAreNotOnTheSite()
    {
        QFETCH(QString, address);
        QVERIFY(!documentation_link::isOnSite(QUrl(address)));
    }

    void slugs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");
        QTest::newRow("2D") << "ScatterChart2D" << "scatter_chart_2d";
        QTest::newRow("PDF417") << "BarcodePDF417" << "barcode_pdf417";
        QTest::newRow("digits") << "Barcode128" << "barcode_128";
        QTest::newRow("capitals") << "BarcodeUPC" << "barcode_upc";
        QTest::newRow("I25") << "BarcodeI25" << "barcode_i25";
        QTest::newRow("style 2D") << "ErrorBarStyle2D" << "error_bar_style_2d";
        QTest::newRow("long") << "AxisMajorTickLabelBackgroundOptions" << "axis_major_tick_label_background_options";
        QTest::newRow("by rule") << "SaveAsPNGFileX" << "save_as_pngf_ile_x";
        QTest::newRow("one character") << "Q" << "q";
        QTest::newRow("empty") << "" << "";
        QTest::newRow("send") << "SendToClipboard" << "send_to_clipboard";
    }

    void slugs()
    {
        QFETCH(QString, name);
        QFETCH(QString, slug);
        QCOMPARE(documentation_link::functionSlug(name), slug);
    }

    // The names whose slug the rule would cut in the wrong place, each with
    // the slug of its page, written out here rather than read from the
    // program's table.
    void fixedSlugs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("slug");
        QTest::newRow("BMP") << "SaveAsBMPFile" << "save_as_bmp_file";
        QTest::newRow("EMF") << "SaveAsEMFFile" << "save_as_emf_file";
        QTest::newRow("GIF") << "SaveAsGIFFile" << "save_as_gif_file";
        QTest::newRow("JPG") << "SaveAsJPGFile" << "save_as_jpg_file";
        QTest::newRow("PDF") << "SaveAsPDFFile" << "save_as_pdf_file";
        QTest::newRow("PNG") << "SaveAsPNGFile" << "save_as_png_file";
        QTest::newRow("SVG") << "SaveAsSVGFile" << "save_as_svg_file";
        QTest::newRow("TIF") << "SaveAsTIFFile" << "save_as_tif_file";
        QTest::newRow("WebP") << "SaveAsWebPFile" << "save_as_webp_file";
    }

    void fixedSlugs()
    {
        QFETCH(QString, name);
        QFETCH(QString, slug);
        QCOMPARE(documentation_link::functionSlug(name), slug);
        QCOMPARE(documentation_link::functionSlug(name.toLower()), slug); // found whatever the case
        showFunction(name);
        QCOMPARE(window->webLink(), base() + QStringLiteral("/docs/refs/functions/") + slug + QLatin1Char('/'));
    }

    void notePaths_data()
    {
        QTest::addColumn<QString>("topic");
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("shown");
        QTest::newRow("image quality") << "Image quality" << "/docs/refs/images/#export_to_filemaker" << true;
        QTest::newRow("texts") << "Texts" << "/docs/refs/texts/" << true;
        QTest::newRow("styled") << "Styled Texts" << "/docs/refs/texts/#styled_texts" << true;
        QTest::newRow("comments") << "Comments" << "/docs/getting_started/scripts/#comments" << true;
        QTest::newRow("paths") << "File Path Syntax" << "/docs/refs/images/#file_path_syntax" << true;
        QTest::newRow("incompatibilities") << "Incompatibilities" << "" << false;
        QTest::newRow("deprecations") << "Deprecations" << "" << false;
        QTest::newRow("empty") << "" << "" << false;
    }

    void notePaths()
    {
        QFETCH(QString, topic);
        QFETCH(QString, path);
        QFETCH(bool, shown);
        window->setUpNotesWebLink(topic);
        QCOMPARE(window->webLink(), base() + path);
        QCOMPARE(!window->stWebLink->isHidden(), shown);
    }

    void formatPaths_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<QString>("part");
        QTest::addColumn<QString>("path");
        QTest::newRow("number definition") << "Number Formats" << "Definition" << "/docs/refs/numbers/#output";
        QTest::newRow("number examples") << "number formats" << "EXAMPLES" << "/docs/refs/numbers/#output";
        QTest::newRow("date definition") << "Date & Time Formats" << "Definition" << "/docs/refs/datetime/#output";
        QTest::newRow("date examples") << "Date & Time Formats" << "Examples" << "/docs/refs/datetime/#output";
        QTest::newRow("group row") << "Number Formats" << "Number Formats" << "";
        QTest::newRow("no part") << "Date & Time Formats" << "" << "";
        QTest::newRow("no group") << "Definition" << "" << "";
    }

    void formatPaths()
    {
        QFETCH(QString, group);
        QFETCH(QString, part);
        QFETCH(QString, path);
        window->setUpFormatsWebLink(group, part);
        QCOMPARE(window->webLink(), base() + path);
        QCOMPARE(window->stWebLink->isHidden(), path.isEmpty());
    }

    void theLabelShowsWhileTheHeaderHoldsText()
    {
        showFunction(QStringLiteral("AddArc"));
        QVERIFY(!window->stWebLink->isHidden());
        window->txFunctionHeader->setText(QString());
        QVERIFY(window->stWebLink->isHidden());
        window->txFunctionHeader->setText(QStringLiteral("x"));
        QVERIFY(!window->stWebLink->isHidden());
    }

    // A real pointer moved onto the label and off it again.
    void theLookFollowsThePointer()
    {
        showFunction(QStringLiteral("AddArc"));
        platform::Label *label = window->stWebLink;
        QVERIFY(QTest::qWaitForWindowExposed(window));
        const QPoint away = window->txDescription->geometry().center();
        QTest::mouseMove(window->content(), away);
        QCOMPARE(label->textColor(), QColor(Qt::black)); // until the pointer first enters
        QVERIFY(!label->underline());

        QTest::mouseMove(label, label->rect().center());
        QTRY_COMPARE(label->textColor(), QColor(0x00, 0x00, 0xFF));
        QVERIFY(label->underline());
        QTest::mouseMove(window->content(), away);
        QTRY_COMPARE(label->textColor(), QColor(0x33, 0x33, 0x33));
        QVERIFY(!label->underline());
        QTest::mouseMove(label, label->rect().center());
        QTRY_VERIFY(label->underline());
    }

    // Black before the first hover in every appearance, whatever colour the
    // palette gives labels.
    void theLabelIsBlackBeforeTheFirstHover()
    {
        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Window, QColor(0x32, 0x32, 0x32));
        dark.setColor(QPalette::WindowText, QColor(0xDD, 0xDD, 0xDD));
        QApplication::setPalette(dark);
        window = test_support::freshWindow();
        showFunction(QStringLiteral("AddArc"));
        const QColor shown = window->stWebLink->textColor();
        QApplication::setPalette(light);
        QCOMPARE(shown, QColor(Qt::black));
        QCOMPARE(window->stWebLink->textColor(), QColor(Qt::black));
    }

    void aReleaseInsideOpensTheLink_data()
    {
        QTest::addColumn<QList<QPoint>>("drags");
        QTest::addColumn<QPoint>("release");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<bool>("hover");
        QTest::newRow("click") << QList<QPoint>{} << QPoint(5, 5) << true << false;
        QTest::newRow("at width and height") << QList<QPoint>{} << QPoint(42, 15) << true << false;
        QTest::newRow("left of it") << QList<QPoint>{{-1, 5}} << QPoint(-1, 5) << false << false;
        QTest::newRow("dragged out") << QList<QPoint>{{20, 5}, {60, 5}} << QPoint(60, 5) << false << false;
        QTest::newRow("out and back") << QList<QPoint>{{60, 5}, {20, 5}} << QPoint(20, 5) << true << true;
        QTest::newRow("below it") << QList<QPoint>{{5, 16}} << QPoint(5, 16) << false << false;
    }

    void aReleaseInsideOpensTheLink()
    {
        QFETCH(QList<QPoint>, drags);
        QFETCH(QPoint, release);
        QFETCH(bool, opens);
        QFETCH(bool, hover);
        showFunction(QStringLiteral("BarcodePDF417"));
        QCOMPARE(window->stWebLink->geometry().size(), QSize(42, 15));
        mouse(QEvent::MouseButtonPress, 5, 5);
        for (const QPoint &drag : drags)
            mouse(QEvent::MouseMove, drag.x(), drag.y());
        mouse(QEvent::MouseButtonRelease, release.x(), release.y());
        const QList<QUrl> expected{QUrl(base() + QStringLiteral("/docs/refs/functions/barcode_pdf417/"))};
        QCOMPARE(test_support::outside().openedUrls, opens ? expected : QList<QUrl>{});
        if (!drags.isEmpty())
            QCOMPARE(window->stWebLink->underline(), hover);
    }

    void colourGroupsAreMadeOnceWithBothAppearances()
    {
        QCOMPARE(&CG_Link_Normal(), &CG_Link_Normal());
        QCOMPARE(&CG_Link_Hover(), &CG_Link_Hover());
        using platform::Platform;
        QCOMPARE(CG_Link_Normal().resolve(Platform::MacOS, false), QColor(0x33, 0x33, 0x33));
        QCOMPARE(CG_Link_Normal().resolve(Platform::MacOS, true), QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(CG_Link_Hover().resolve(Platform::MacOS, false), QColor(0x00, 0x00, 0xFF));
        QCOMPARE(CG_Link_Hover().resolve(Platform::MacOS, true), QColor(0x00, 0x00, 0x00));
        QCOMPARE(CG_Link_Normal().resolve(Platform::Other, true), QColor(0x33, 0x33, 0x33));
        QCOMPARE(CG_Link_Hover().resolve(Platform::Other, true), QColor(0x00, 0x00, 0xFF));
    }
};

QTEST_MAIN(DocumentationLinkTest)
#include "tst_documentation_link.moc"
