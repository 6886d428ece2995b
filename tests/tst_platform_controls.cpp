// The smaller parts of the Qt layer: text area, label, triangle, colour
// groups, named fonts, edge locks, key texts and the error guard.

#include "platform/color_group.h"
#include "platform/disclosure_triangle.h"
#include "platform/fonts.h"
#include "platform/label.h"
#include "platform/seams.h"
#include "platform/text_area.h"
#include "platform/window.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <stdexcept>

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
