/*
 * Feeds sections of known height to PrintHelperAlt and counts the marks on each page of the
 * preview. The helper works only while it is registered, which the fixture sees to, and each call
 * of Flow replaces the content of the one before. Sizes are in 1/96 inch, so Letter paper is 816
 * by 1056.
 */
#include "print/PrintHelperAlt.h"
#include "support/Testing.h"

#include <QWidget>

namespace Velq::Testing {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const PrintPageDescription Letter{{816, 1056}, {24, 24, 768, 1008}};

/// A section of `count` marks, one under the other.
struct Bars
{
    double Height;
    int Count = 1;

    Drawing Arrange(QSizeF) const
    {
        // Each bar is appended as a piece of its own, so a section can be split between bars but
        // not within one.
        Drawing drawing;
        for (int bar = 0; bar < Count; ++bar)
            drawing.Append({{{{}, Height}}, Height});
        return drawing;
    }
};

class Pagination : public testing::Test
{
protected:
    Pagination() { Helper.RegisterForPrinting(); }

    /// How many marks each page gets.
    std::vector<int> Flow(const std::vector<PrintElement>& sections, const PrintPageDescription& paper = Letter)
    {
        Helper.PreparePrintContent(sections);
        std::vector<int> counts;
        for (const Drawing& page : Helper.PrintDocument()->RequestPreview(paper))
            counts.push_back(int(page.Marks.size()));
        return counts;
    }

    // Declared before Helper, which takes its address, and so also destroyed after it.
    QWidget Page;
    PrintHelperAlt Helper{&Page};
};

// Each margin is the sum of both sides: the larger of 10 percent of the width, or 6 percent of the
// height, and the paper less its imageable size. For 816 that is 81.6 against 816 - 768 = 48, so
// 81.6 wins; with 700 imageable, 116 wins.
TEST_F(Pagination, MarginsAreTheLargerOfTheMinimumAndWhatThePrinterCannotReach)
{
    const struct
    {
        QSizeF Imageable;
        double MarginWidth, ContentWidth, MarginHeight, ContentHeight;
    } cases[] = {
        {{768, 1008}, 81.6, 734.4, 63.36, 992.64},
        {{700, 1008}, 116, 700, 63.36, 992.64},
        {{816, 956}, 81.6, 734.4, 100, 956},
    };
    for (const auto& each : cases) {
        Flow({PrintText{.Content = "|", .Alignment = Qt::AlignRight}, Bars{10}}, {{816, 1056}, {{}, each.Imageable}});
        EXPECT_DOUBLE_EQ(Helper.MarginWidth(), each.MarginWidth);
        EXPECT_DOUBLE_EQ(Helper.ContentWidth(), each.ContentWidth);
        EXPECT_DOUBLE_EQ(Helper.MarginHeight(), each.MarginHeight);
        EXPECT_DOUBLE_EQ(Helper.ContentHeight(), each.ContentHeight);

        const auto& marks = Helper.Pages().at(0).Marks;
        EXPECT_DOUBLE_EQ(marks.at(0).Position.y(), each.MarginHeight / 2);
        // The "|" is right-aligned, so its left edge must lie within 8 units of the right margin:
        // between 767.2 and 775.2 in the first case.
        EXPECT_THAT(marks.at(0).Position.x(), DoubleNear(816 - each.MarginWidth / 2 - 4, 4));
        EXPECT_DOUBLE_EQ(marks.at(1).Position.x(), each.MarginWidth / 2);
    }
}

TEST_F(Pagination, SectionsFillAPageUpTo929Point28AndOnlyTallerOnesAreSplit)
{
    // A page holds 929.28, which is the content height 992.64 less 63.36. Fifteen bars of 100
    // after one of 500 exceed a page and are split: four fit in the first 900, nine on the next
    // page, and two go with the last bar. Nine such bars make 900, so they move as a whole.
    const struct
    {
        const char* Name;
        std::vector<PrintElement> Sections;
        std::vector<int> MarksPerPage;
    } cases[] = {
        {"nothing", {}, {}},
        {"exactly full", {Bars{900}, Bars{29.28}}, {2}},
        {"one pixel more", {Bars{900}, Bars{30.28}}, {1, 1}},
        {"moves whole", {Bars{500}, Bars{100, 9}, Bars{10}}, {1, 10}},
        {"exactly a page moves whole", {Bars{10}, Bars{92.928, 10}}, {1, 10}},
        {"taller than a page", {Bars{500}, Bars{100, 15}, Bars{10}}, {5, 9, 3}},
        {"too little room to begin in", {Bars{900}, Bars{20, 50}}, {1, 46, 4}},
        {"cannot be split at all", {Bars{2000}, Bars{10}}, {1, 1}},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(Flow(each.Sections), each.MarksPerPage) << each.Name;
        // The second pass uses the same helper, so pages or positions left from the first would
        // show.
        EXPECT_EQ(Flow(each.Sections), each.MarksPerPage) << each.Name << ", again";
    }
}

TEST_F(Pagination, AHeadingIsNotLeftAloneAtTheFootOfAPage)
{
    // The bars take 900, which leaves 29.28: enough for the heading but not for the name as well.
    // With KeepWithNext the heading gives up its place and moves along.
    const auto panel = [](bool keep) {
        return PrintStack{{Bars{100, 9}, PrintText{.Content = "Crew", .KeepWithNext = keep}, PrintText{"Ana Ruiz"}}};
    };
    EXPECT_THAT(Flow({panel(false)}), ElementsAre(10, 1));
    EXPECT_THAT(Flow({panel(true)}), ElementsAre(9, 2));
}

TEST_F(Pagination, RequestsOutOfTurnAreIgnored)
{
    ASSERT_THAT(Flow({Bars{10}}), SizeIs(1));
    // There is one page, so 2 is beyond the end.
    EXPECT_NO_THROW(emit Helper.PrintDocument()->GetPreviewPage(2));

    Helper.UnregisterForPrinting();
    EXPECT_THAT(Flow({Bars{10}}), IsEmpty());
    Helper.RegisterForPrinting();
    EXPECT_THAT(Flow({Bars{10}}), SizeIs(1));

    // A helper that was never registered can be unregistered too.
    PrintHelperAlt(&Page).UnregisterForPrinting();
}

} // namespace
} // namespace Velq::Testing
