// The smaller parts of the Qt layer: text area, label, triangle, colour
// groups, named fonts, edge locks, key texts, the real seams and the error
// guard.

#include "platform/color_group.h"
#include "platform/disclosure_triangle.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/popup_menu.h"
#include "platform/seams.h"
#include "platform/text_area.h"
#include "platform/window.h"
#include "pictures.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

class PressRecordingWindow : public platform::Window
{
public:
    QList<QPoint> presses;

protected:
    bool Event_MouseDown(int x, int y) override
    {
        presses.append({x, y});
        return false;
    }
};

// Takes the addresses that Qt is asked to open, in place of the browser.
class UrlCatcher : public QObject
{
    Q_OBJECT

public:
    QList<QUrl> urls;

public slots:
    void open(const QUrl &url) { urls.append(url); }
};

// Which way a drawn mark points, read from its ink: the pixels that stand
// out from the background in the picture's corner. The mark's base is the
// side along which its ink spans the most; it points away from it. A mark
// that is as wide at every side (a box, a plus) points nowhere.
QString pointing(const QImage &picture)
{
    const QColor background = picture.pixelColor(0, 0);
    auto ink = [&](int x, int y) {
        const QColor c = picture.pixelColor(x, y);
        return std::max({std::abs(c.red() - background.red()), std::abs(c.green() - background.green()),
                         std::abs(c.blue() - background.blue())}) > 48;
    };
    QRect box;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (ink(x, y))
                box |= QRect(x, y, 1, 1);
    if (box.width() < 3 || box.height() < 3)
        return QStringLiteral("nowhere");
    // The extent of the ink across a band of columns (or of rows).
    auto spanAcross = [&](bool columns, int from, int to) {
        int low = std::numeric_limits<int>::max();
        int high = -1;
        for (int a = from; a <= to; ++a)
            for (int b = columns ? box.top() : box.left(); b <= (columns ? box.bottom() : box.right()); ++b)
                if (columns ? ink(a, b) : ink(b, a)) {
                    low = std::min(low, b);
                    high = std::max(high, b);
                }
        return high < 0 ? 0 : high - low + 1;
    };
    const int columns = std::max(1, box.width() / 3);
    const int rows = std::max(1, box.height() / 3);
    const int leftOverRight = spanAcross(true, box.left(), box.left() + columns - 1) -
                              spanAcross(true, box.right() - columns + 1, box.right());
    const int topOverBottom = spanAcross(false, box.top(), box.top() + rows - 1) -
                              spanAcross(false, box.bottom() - rows + 1, box.bottom());
    if (std::abs(leftOverRight) > std::abs(topOverBottom) + 1)
        return leftOverRight > 0 ? QStringLiteral("right") : QStringLiteral("left");
    if (std::abs(topOverBottom) > std::abs(leftOverRight) + 1)
        return topOverBottom > 0 ? QStringLiteral("down") : QStringLiteral("up");
    return QStringLiteral("nowhere");
}

// One row for each style Qt offers here; offscreen Qt draws in Fusion.
void styleRows()
{
    QTest::addColumn<QString>("styleName");
    for (const QString &name : QStyleFactory::keys())
        QTest::newRow(qPrintable(name)) << name;
}

} // namespace

class PlatformControlsTest : public QObject
{
    Q_OBJECT

private slots:
    void textAreaGivesBackExactlyWhatWasSet()
    {
        platform::TextArea area;
        int changes = 0;
        area.textChange.attach([&] { ++changes; });
        const QString text = QStringLiteral("a\u00A0b;\u200Bc  \n<b>bold</b>\n");
        area.setText(text);
        QCOMPARE(area.text(), text);
        QCOMPARE(changes, 1);
        QVERIFY(area.toPlainText().contains(QStringLiteral("<b>bold</b>")));
        area.setText(QString());
        QCOMPARE(changes, 2);
        QVERIFY(area.isReadOnly());
    }

    // Setting the text the area shows already leaves it as a new setting
    // would: TextChange, read-back, cursor at the start, no selection.
    void textAreaSetAgainIsAFreshSetting()
    {
        platform::TextArea area;
        area.resize(200, 60);
        int changes = 0;
        area.textChange.attach([&] { ++changes; });
        const QString text = QStringLiteral("one\ntwo\nthree\nfour\nfive\nsix\nseven");
        area.setText(text);
        area.setText(text);
        QCOMPARE(changes, 2);
        QCOMPARE(area.text(), text);

        area.selectAll();
        area.setText(text);
        QVERIFY(!area.textCursor().hasSelection());
        QCOMPARE(area.textCursor().position(), 0);
        area.setScrollPosition(3);
        QCOMPARE(area.scrollPosition(), 3);
        area.setText(text);
        QCOMPARE(area.scrollPosition(), 0);

        // Text put into the document past setText is replaced by the next setting.
        area.setPlainText(QStringLiteral("other"));
        area.setText(text);
        QCOMPARE(area.toPlainText(), text);
        QCOMPARE(changes, 5);
    }

    // In a batch every setting reads back and raises TextChange at once;
    // Qt gets the last text only, once.
    void textAreaBatchHandsQtTheLastTextOnce()
    {
        platform::TextArea area;
        QStringList seen;
        area.textChange.attach([&] { seen.append(area.text()); });
        QSignalSpy handedOver(&area, &QPlainTextEdit::textChanged);
        {
            const platform::TextArea::Batch batch(&area);
            area.setText(QStringLiteral("first"));
            QCOMPARE(area.text(), QStringLiteral("first"));
            area.setText(QStringLiteral("second\u00A0one"));
        }
        QCOMPARE(seen, (QStringList{QStringLiteral("first"), QStringLiteral("second\u00A0one")}));
        QCOMPARE(area.text(), QStringLiteral("second\u00A0one"));
        QCOMPARE(handedOver.count(), 1);
        QCOMPARE(area.toPlainText(), QStringLiteral("second one"));

        // The scroll position, used inside a batch, is that of the text last set.
        area.resize(200, 40);
        area.setText(QString());
        {
            const platform::TextArea::Batch batch(&area);
            area.setText(QStringLiteral("1\n2\n3\n4\n5\n6\n7\n8\n9"));
            area.setScrollPosition(4);
            QCOMPARE(area.scrollPosition(), 4);
        }
        QCOMPARE(area.scrollPosition(), 4);
        QCOMPARE(area.toPlainText(), area.text());
    }

    // The text is laid out in the area's latest font, also when the font
    // changes before the area ever shows.
    void textAreaLaysOutInItsLatestFont()
    {
        QFont small = QApplication::font();
        small.setPixelSize(9);
        QFont big = small;
        big.setPixelSize(21);

        platform::TextArea hidden;
        hidden.setFont(small);
        hidden.setFont(big);
        QCOMPARE(hidden.font().pixelSize(), 21);
        hidden.setText(QStringLiteral("one\ntwo"));
        QCOMPARE(hidden.document()->defaultFont().pixelSize(), 21);

        platform::TextArea shown;
        shown.setFont(small);
        shown.setFont(big);
        shown.show();
        QVERIFY(QTest::qWaitForWindowExposed(&shown));
        QCOMPARE(shown.document()->defaultFont().pixelSize(), 21);
        shown.setFont(small);
        QCOMPARE(shown.document()->defaultFont().pixelSize(), 9);
    }

    // A text area is white and shows its text in its own colour, in a dark
    // palette as well, with a vertical scroll bar whatever the length of
    // the text and no horizontal one.
    void textAreaLook()
    {
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        QPalette dark = before;
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
            dark.setColor(role, QColor(0x1E, 0x1E, 0x1E));
        for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            dark.setColor(role, QColor(0xDD, 0xDD, 0xDD));
        QApplication::setPalette(dark);

        platform::TextArea area;
        area.setTextColor(QColor(0x88, 0x88, 0x88));
        area.setText(QStringLiteral("Moving Averages"));
        area.resize(200, 60);
        area.show();
        QVERIFY(QTest::qWaitForWindowExposed(&area));
        const QImage picture = area.viewport()->grab().toImage();
        const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
        QCOMPARE(QColor(picture.pixel(picture.width() - 3, picture.height() - 3)), QColor(white));
        // The text, right of where the cursor stands.
        const QImage text = picture.copy(picture.rect().adjusted(6, 0, 0, 0));
        QCOMPARE(QColor(pictures::mostDistinct(text, white)), QColor(0x88, 0x88, 0x88));
        QVERIFY(area.verticalScrollBar()->isVisible());
        QVERIFY(!area.horizontalScrollBar()->isVisible());
    }

    // A "-" row of a popup menu is a separator: it keeps its place among
    // the rows, shows no text, cannot be chosen, and the arrow keys step
    // over it both ways.
    void popupMenuSeparatorIsNoChoice()
    {
        platform::PopupMenu popup;
        popup.setRows({QStringLiteral("first"), QStringLiteral("-"), QStringLiteral("second")});
        QCOMPARE(popup.count(), 3);
        QCOMPARE(popup.itemText(1), QString());
        QCOMPARE(popup.itemText(2), QStringLiteral("second"));
        QVERIFY(!popup.model()->flags(popup.model()->index(1, 0)).testFlag(Qt::ItemIsSelectable));
        popup.show();
        popup.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&popup));
        popup.setFocus();
        popup.setListIndex(0);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QCOMPARE(popup.listIndex(), 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        QCOMPARE(popup.listIndex(), 0);
    }

    void labelClaimsPressesItsHandlerClaims()
    {
        PressRecordingWindow window;
        auto *label = new platform::Label(window.content());
        window.addControl(label, QStringLiteral("label"), 10, 10, 40, 15);
        window.setContentSize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QStringList seen;
        label->mouseDrag.attach([&](int x, int y) { seen.append(QStringLiteral("drag %1,%2").arg(x).arg(y)); });
        label->mouseUp.attach([&](int x, int y) { seen.append(QStringLiteral("up %1,%2").arg(x).arg(y)); });

        // Unclaimed: the press goes on to the window; no drag or release.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 4));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(3, 4));
        QCOMPARE(window.presses.size(), 1);
        QCOMPARE(window.presses.first(), QPoint(13, 14));
        QVERIFY(seen.isEmpty());

        label->mouseDown.attach([](int, int) { return true; });
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(3, 4));
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 2), label->mapToGlobal(QPointF(50, 2)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(label, &move);
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(40, 15));
        QCOMPARE(seen, (QStringList{"drag 50,2", "up 40,15"}));
        QCOMPARE(window.presses.size(), 1);
    }

    void triangleRaisesActionForEveryClickAndEverySetting()
    {
        platform::DisclosureTriangle triangle;
        QList<bool> actions;
        triangle.action.attach([&] { actions.append(triangle.value()); });
        triangle.setValue(false);
        triangle.setValue(false);
        triangle.setValue(true);
        triangle.click();
        triangle.click();
        QCOMPARE(actions, (QList<bool>{false, false, true, false, true}));
        QCOMPARE(triangle.focusPolicy(), Qt::NoFocus);
    }

    // On the screen a closed triangle points right and an open one down,
    // whether code or a click set it, in whatever style Qt draws.
    void triangleShowsClosedRightAndOpenDown_data() { styleRows(); }

    void triangleShowsClosedRightAndOpenDown()
    {
        QFETCH(QString, styleName);
        const std::unique_ptr<QStyle> style(QStyleFactory::create(styleName));
        platform::DisclosureTriangle triangle;
        triangle.setStyle(style.get());
        triangle.resize(triangle.sizeHint());
        triangle.show();
        QVERIFY(QTest::qWaitForWindowExposed(&triangle));
        // What the window shows, not a picture drawn afresh for the test.
        auto shown = [&triangle] { return pointing(triangle.screen()->grabWindow(triangle.winId()).toImage()); };
        QCOMPARE(shown(), QStringLiteral("right"));
        triangle.setValue(true);
        QTRY_COMPARE(shown(), QStringLiteral("down"));
        triangle.setValue(false);
        QTRY_COMPARE(shown(), QStringLiteral("right"));
        QTest::mouseClick(&triangle, Qt::LeftButton);
        QVERIFY(triangle.value());
        QTRY_COMPARE(shown(), QStringLiteral("down"));
        QTest::mouseClick(&triangle, Qt::LeftButton);
        QTRY_COMPARE(shown(), QStringLiteral("right"));
    }

    void colourGroupsResolvePerPlatformAndAppearance()
    {
        platform::ColorGroup group;
        group.addColorPair(platform::Platform::MacOS, QColor(0x33, 0x33, 0x33), QColor(0xCC, 0xCC, 0xCC));
        group.addColor(QColor(0x11, 0x22, 0x33));
        QCOMPARE(group.resolve(platform::Platform::MacOS, false), QColor(0x33, 0x33, 0x33));
        QCOMPARE(group.resolve(platform::Platform::MacOS, true), QColor(0xCC, 0xCC, 0xCC));
        QCOMPARE(group.resolve(platform::Platform::Other, true), QColor(0x11, 0x22, 0x33));

        platform::ColorGroup single;
        single.addColor(Qt::blue);
        QCOMPARE(single.resolve(platform::Platform::MacOS, true), QColor(Qt::blue));

        // A pair is kept for whichever platform it is given, and for that
        // platform only.
        platform::ColorGroup other;
        other.addColorPair(platform::Platform::Other, QColor(0x44, 0x55, 0x66), QColor(0x99, 0xAA, 0xBB));
        other.addColor(QColor(0x11, 0x22, 0x33));
        QCOMPARE(other.resolve(platform::Platform::Other, false), QColor(0x44, 0x55, 0x66));
        QCOMPARE(other.resolve(platform::Platform::Other, true), QColor(0x99, 0xAA, 0xBB));
        QCOMPARE(other.resolve(platform::Platform::MacOS, true), QColor(0x11, 0x22, 0x33));
    }

    void courierIsFixedPitch()
    {
        const QFont courier = platform::namedFont(QStringLiteral("Courier"), 11);
        QVERIFY2(QFontInfo(courier).fixedPitch(), qPrintable(QFontInfo(courier).family()));
        const QFontMetrics metrics(courier);
        QCOMPARE(metrics.horizontalAdvance(QStringLiteral("iiii")), metrics.horizontalAdvance(QStringLiteral("WWWW")));
        QCOMPARE(courier.pixelSize(), 11);
        // The headers' 75 columns fit the 525-pixel panes.
        QVERIFY(metrics.horizontalAdvance(QString(75, u'x')) < 510);
    }

    void namedFontsFallBackToTheirKind()
    {
        QVERIFY(!QFontInfo(platform::namedFont(QStringLiteral("Verdana"), 10)).fixedPitch());
        QVERIFY(platform::namedFont(QStringLiteral("System"), 10, true).bold());
        QCOMPARE(platform::namedFont(QStringLiteral("Arial"), 11).pixelSize(), 11);
    }

    void lockedEdgesKeepTheirDistance()
    {
        platform::Window window;
        window.setContentSize(400, 300);
        auto *free = new platform::Label(window.content());
        auto *tall = new platform::Label(window.content());
        auto *bottom = new platform::Label(window.content());
        window.addControl(free, QStringLiteral("free"), 10, 10, 50, 20);
        window.addControl(tall, QStringLiteral("tall"), 10, 40, 50, 200, {true, true, false, true});
        window.addControl(bottom, QStringLiteral("bottom"), 10, 260, 50, 20, {false, false, true, true});
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        window.setContentSize(500, 400);
        QTRY_COMPARE(window.contentHeight(), 400);
        QCOMPARE(free->geometry(), QRect(10, 10, 50, 20));
        QCOMPARE(tall->geometry(), QRect(10, 40, 50, 300));
        QCOMPARE(bottom->geometry(), QRect(110, 360, 50, 20));

        // Shrinking below a control's height clamps it at zero and growing
        // again brings it back exactly.
        window.setContentSize(400, 100);
        QTRY_COMPARE(window.contentHeight(), 100);
        QCOMPARE(tall->height(), 0);
        window.setContentSize(400, 300);
        QTRY_COMPARE(window.contentHeight(), 300);
        QCOMPARE(tall->geometry(), QRect(10, 40, 50, 200));
    }

    // A control deleted before its window is forgotten: the next resize,
    // Open and focus query see only the controls that are left.
    void aDeletedControlIsForgotten()
    {
        platform::Window window;
        window.setContentSize(400, 300);
        auto *gone = new platform::TextArea(window.content());
        auto *focusedThenGone = new platform::TextArea(window.content());
        auto *kept = new platform::TextArea(window.content());
        window.addControl(gone, QStringLiteral("gone"), 10, 10, 100, 50, {true, true, true, true});
        window.addControl(focusedThenGone, QStringLiteral("focusedThenGone"), 10, 70, 100, 50, {true, true, true, true});
        window.addControl(kept, QStringLiteral("kept"), 10, 130, 100, 50, {true, true, true, true});
        int opens = 0;
        kept->open.attach([&] { ++opens; });
        delete gone;
        QCOMPARE(window.controls(), (QList<platform::Control *>{focusedThenGone, kept}));

        window.openWindow();
        QCOMPARE(opens, 1);
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        window.setContentSize(450, 320);
        QTRY_COMPARE(window.contentHeight(), 320);
        QCOMPARE(kept->geometry(), QRect(10, 130, 150, 70));
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        focusedThenGone->setFocus();
        QTRY_COMPARE(window.focusedControl(), focusedThenGone);
        delete focusedThenGone;
        QCOMPARE(window.controls(), QList<platform::Control *>{kept});
        QCOMPARE(window.focusedControl(), nullptr);
        kept->setFocus();
        QTRY_COMPARE(window.focusedControl(), kept);
        window.setContentSize(400, 300);
        QTRY_COMPARE(window.contentHeight(), 300);
        QCOMPARE(kept->geometry(), QRect(10, 130, 100, 50));
    }

    void keyTexts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("letter") << int(Qt::Key_A) << 0 << "a" << "a";
        QTest::newRow("capital") << int(Qt::Key_A) << int(Qt::ShiftModifier) << "A" << "A";
        QTest::newRow("ctrl letter") << int(Qt::Key_W) << int(Qt::ControlModifier) << "\x17" << "w";
        QTest::newRow("space") << int(Qt::Key_Space) << 0 << " " << " ";
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << "" << QString(QChar(30));
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << "" << QString(QChar(31));
        QTest::newRow("return") << int(Qt::Key_Return) << 0 << "\r" << QString(QChar(13));
        QTest::newRow("tab") << int(Qt::Key_Tab) << 0 << "\t" << QString(QChar(9));
        QTest::newRow("delete") << int(Qt::Key_Delete) << 0 << "" << QString(QChar(127));
        QTest::newRow("accented") << int(Qt::Key_Eacute) << 0 << QStringLiteral("\u00E9") << QStringLiteral("\u00E9");
        QTest::newRow("shift alone") << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << "";
        QTest::newRow("control alone") << int(Qt::Key_Control) << int(Qt::ControlModifier) << "" << "";
        QTest::newRow("alt alone") << int(Qt::Key_Alt) << int(Qt::AltModifier) << "" << "";
        QTest::newRow("alt gr alone") << int(Qt::Key_AltGr) << 0 << "" << "";
        QTest::newRow("meta alone") << int(Qt::Key_Meta) << int(Qt::MetaModifier) << "" << "";
        QTest::newRow("caps lock") << int(Qt::Key_CapsLock) << 0 << "" << "";
        QTest::newRow("F5") << int(Qt::Key_F5) << 0 << "" << QString(QChar(16));
        QTest::newRow("insert") << int(Qt::Key_Insert) << 0 << "" << QString(QChar(16));
    }

    void keyTexts()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, typed);
        QFETCH(QString, expected);
        const QKeyEvent event(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), typed);
        QCOMPARE(platform::keyText(&event), expected);
    }

    // The real keyboard seam reads the keys held at this moment (offscreen
    // Qt knows them from the key events it last delivered).
    void theRealKeyboardReadsTheKeysHeld()
    {
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            QSKIP("only the offscreen platform takes the keys held from the test's key events");
        platform::resetSeams();
        QWidget window;
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        QWindow *keyboard = window.windowHandle();
        QTest::keyPress(keyboard, Qt::Key_Shift, Qt::ShiftModifier);
        QVERIFY(platform::asyncShiftKey());
        QVERIFY(!platform::asyncControlKey());
        QTest::keyPress(keyboard, Qt::Key_Control, Qt::ShiftModifier | Qt::ControlModifier);
        QVERIFY(platform::asyncShiftKey() && platform::asyncControlKey());
        QVERIFY(platform::asyncKeyboard().command);
        QTest::keyRelease(keyboard, Qt::Key_Control, Qt::ShiftModifier);
        QTest::keyRelease(keyboard, Qt::Key_Shift, Qt::NoModifier);
        QVERIFY(!platform::asyncShiftKey() && !platform::asyncControlKey());
    }

    // The real browser seam hands Qt the address as it is given.
    void theRealBrowserIsHandedTheAddress()
    {
        platform::resetSeams();
        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
        const QUrl address(QStringLiteral("https://example.org/docs/refs/functions/add_arc/"));
        platform::seams().openUrl(address);
        QCOMPARE(catcher.urls, QList<QUrl>{address});
    }

    // The real quit seam ends the event loop the program runs, with the
    // exit code.
    void theRealQuitEndsTheEventLoopWithTheCode()
    {
        platform::resetSeams();
        QTimer::singleShot(0, [] { platform::seams().quit(3); });
        QTimer stuck; // ends the loop if the quit does not
        stuck.setSingleShot(true);
        connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(-1); });
        stuck.start(10'000);
        QCOMPARE(QCoreApplication::exec(), 3);
    }

    // The real message seam shows a modal message box with the text; the
    // test reads it and presses its button.
    void theRealMessageIsAModalBoxWithTheText()
    {
        platform::resetSeams();
        struct Shown {
            QString text;
            bool modal = false;
            int buttons = 0;
        };
        QList<Shown> shown;
        QTimer reader;
        connect(&reader, &QTimer::timeout, [&shown] {
            for (QWidget *widget : QApplication::topLevelWidgets())
                if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                    shown.append({box->text(), QApplication::activeModalWidget() == box,
                                  int(box->buttons().size())});
                    box->buttons().constFirst()->click();
                }
        });
        reader.start(10);
        const QString message = QStringLiteral("Insufficient memory to continue.");
        platform::seams().showMessage(message);
        reader.stop();
        QCOMPARE(shown.size(), 1);
        QCOMPARE(shown.first().text, message);
        QVERIFY(shown.first().modal);
        QCOMPARE(shown.first().buttons, 1);
    }

    // The real appearance is dark when the palette's window is darker than
    // its text; colour groups resolve by it.
    void theRealAppearanceFollowsThePalette()
    {
        platform::resetSeams();
        const QPalette before = QApplication::palette();
        const auto restore = qScopeGuard([&before] { QApplication::setPalette(before); });
        platform::ColorGroup group;
        group.addColorPair(platform::currentPlatform(), QColor(0x33, 0x33, 0x33), QColor(0xCC, 0xCC, 0xCC));
        for (const bool dark : {true, false}) {
            QPalette palette = before;
            palette.setColor(QPalette::Window, dark ? QColor(0x32, 0x32, 0x32) : QColor(0xEC, 0xEC, 0xEC));
            palette.setColor(QPalette::WindowText, dark ? QColor(0xDD, 0xDD, 0xDD) : QColor(0x10, 0x10, 0x10));
            QApplication::setPalette(palette);
            QCOMPARE(platform::isDarkAppearance(), dark);
            QCOMPARE(group.resolve(), dark ? QColor(0xCC, 0xCC, 0xCC) : QColor(0x33, 0x33, 0x33));
        }
    }

    void keyEventsCarryTheirModifiers()
    {
        platform::seams().asyncKeyboard = [] { return platform::KeyboardState{}; };
        QVERIFY(!platform::eventKeyboard().command);
        {
            const platform::KeyEventScope scope(Qt::ControlModifier | Qt::ShiftModifier);
            QVERIFY(platform::eventKeyboard().command);
            QVERIFY(platform::eventKeyboard().shift);
            QVERIFY(!platform::eventKeyboard().alt);
        }
        QVERIFY(!platform::eventKeyboard().command);
        platform::resetSeams();
    }

    // The real tick counter counts sixtieths of a second. It is read at
    // both ends of a pause, each reading between two readings of the steady
    // clock: the steady clock's inner interval is the least the counter can
    // have counted, its outer one the most. A slow or busy machine only
    // widens the bounds.
    void theRealTickCounterCountsSixtiethsOfASecond()
    {
        using Clock = std::chrono::steady_clock;
        platform::resetSeams();
        const auto outerStart = Clock::now();
        const qint64 first = platform::ticks();
        const auto innerStart = Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        const auto innerEnd = Clock::now();
        const qint64 last = platform::ticks();
        const auto outerEnd = Clock::now();
        auto inTicks = [](Clock::duration interval) { return std::chrono::duration<double>(interval).count() * 60; };
        // Each reading drops the part of a tick begun: one tick either way.
        const double least = std::floor(inTicks(innerEnd - innerStart)) - 1;
        const double most = std::ceil(inTicks(outerEnd - outerStart)) + 1;
        const qint64 counted = last - first;
        QVERIFY2(least <= double(counted) && double(counted) <= most,
                 qPrintable(QStringLiteral("%1 ticks counted, %2 to %3 expected").arg(counted).arg(least).arg(most)));
    }

    void anErrorInAHandlerStaysInTheHandler()
    {
        platform::Event<int(int)> event;
        event.attach([](int value) -> int {
            if (value < 0)
                throw std::runtime_error("negative");
            return value * 2;
        });
        QCOMPARE(event.raise(4), 8);
        QCOMPARE(event.raise(-1), 0);
        platform::Event<void()> unattached;
        unattached.raise();
    }

    // A handler may attach its own replacement while it runs: it finishes
    // with everything it holds, and the next raise runs the replacement.
    void aHandlerMayReplaceItself()
    {
        platform::Event<int()> event;
        std::weak_ptr<int> held;
        {
            auto state = std::make_shared<int>(7);
            held = state;
            event.attach([state, &event, &held]() -> int {
                const std::weak_ptr<int> *watch = &held;
                event.attach([] { return 0; });
                return watch->expired() ? -1 : 7;
            });
        }
        QCOMPARE(event.raise(), 7);
        QVERIFY(held.expired());
        QCOMPARE(event.raise(), 0);
    }
};

QTEST_MAIN(PlatformControlsTest)
#include "tst_platform_controls.moc"
