/*
 * Draws on an InkCanvas with mouse, finger and pen, and checks the strokes that its container
 * holds afterwards. Points are stored in the pad's own units, not in pixels, so the expected
 * positions differ from those the input was sent to.
 */
#include "harness/Driver.h"
#include "ui/Layout.h"
#include "ui/controls/InkCanvas.h"
#include "ui/controls/InkToolbar.h"
#include "ui/navigation/AppWindow.h"

#include <QTabletEvent>
#include <QTest>

namespace Velq {
namespace {

using namespace Testing;

class Ink : public testing::Test
{
protected:
    Ink()
    {
        Window.SetContent(Panel(Column({Canvas, Make<InkToolbar>("", Canvas), Stretch()})));
        Window.resize(600, 300);
        Window.Activate();
        // Input needs a window that is really on screen. It is an EXPECT because an ASSERT returns
        // from its function, which a constructor does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&Window));
    }

    const InkStrokeContainer& Strokes() const { return *Canvas->StrokeContainer(); }

    void Pen(QEvent::Type type, QPointF place, double pressure) const
    {
        // Static, so that the press, move and release of a stroke all come from the same device.
        static const QPointingDevice stylus("pen", 7, QInputDevice::DeviceType::Stylus,
                                            QPointingDevice::PointerType::Pen, QInputDevice::Capability::Pressure, 1,
                                            1);
        QTabletEvent event(type, &stylus, place, Canvas->mapToGlobal(place), pressure, 0, 0, 0, 0, 0, {},
                           type == QEvent::TabletMove ? Qt::NoButton : Qt::LeftButton, Qt::LeftButton);
        QApplication::sendEvent(Canvas, &event);
    }

    AppWindow Window;
    InkCanvas* Canvas = Make<InkCanvas>("Canvas");
};

TEST_F(Ink, TheEraserTakesWhatItCrossesAndClearTakesAll)
{
    Drag(Canvas, {{60, 30}, {60, 150}});
    // The last place lies outside the canvas and is held at the pad's corner, 1000 by 300.
    Drag(Canvas, {{300, 30}, {300, 150}, {900, 500}});
    ASSERT_EQ(Strokes().Count(), 2);
    EXPECT_EQ(Strokes()[1].Points.back().Position, QPointF(1000, 300)) << "ink stays on the pad";

    Click("EraserButton");
    // The line at height 90 crosses the stroke at x = 60 but ends before the one at x = 300. The
    // survivor began at pixel 300, 30, stored as 500, 50, a factor of 5/3.
    Drag(Canvas, {{10, 90}, {200, 90}});
    ASSERT_EQ(Strokes().Count(), 1);
    EXPECT_EQ(Strokes()[0].Points[0].Position, QPointF(500, 50));

    Click("ClearButton");
    EXPECT_TRUE(Strokes().IsEmpty());
    Click(Canvas);
    EXPECT_EQ(Strokes().Count(), 1) << "the pen is back in hand";
}

TEST_F(Ink, FingerAndPenDrawButARestingHandDoesNot)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // The returned sequence sends its event when it is destroyed at the end of the statement, so
    // contacts chained in one statement arrive together.
    const auto touch = [&] { return QTest::touchEvent(Window.windowHandle(), screen.get()); };
    touch().press(0, {30, 30});
    // The second contact must neither start a stroke nor add to the first, which keeps its three
    // places.
    touch().move(0, {90, 60}).press(1, {400, 100});
    touch().move(0, {120, 30}).release(1, {410, 100});
    touch().release(0, {120, 30});
    ASSERT_EQ(Strokes().Count(), 1);
    EXPECT_EQ(Strokes()[0].Points.size(), 3);

    touch().press(0, {500, 150});
    // The touch came first, as a hand does that rests before the pen lands. Its stroke must give
    // way to the pen's, which has two points, since the release adds none.
    Pen(QEvent::TabletPress, {200, 50}, 0.25);
    touch().move(0, {520, 150});
    Pen(QEvent::TabletMove, {260, 80}, 0.75);
    Pen(QEvent::TabletRelease, {260, 80}, 0);
    touch().release(0, {520, 150});
    ASSERT_EQ(Strokes().Count(), 2);
    EXPECT_THAT(Strokes()[1].Points, testing::ElementsAre(testing::Field(&InkPoint::Pressure, 0.25),
                                                          testing::Field(&InkPoint::Pressure, 0.75)));
}

} // namespace
} // namespace Velq
