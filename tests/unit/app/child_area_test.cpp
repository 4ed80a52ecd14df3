// The frame opens large enough for every child window as it was laid out.
#include "../support/program_fixture.h"

#include <algorithm>

namespace korvel::app {
namespace {

using ChildAreaTest = korvel::testing::ProgramTest;

// The room a window's controls take: the farthest right and bottom edges of the controls not inside
// another, and the margin the windows leave beyond them.
forms::Size controlsExtent(const forms::Form& f) {
    constexpr int kMargin = 120;
    forms::Size extent;
    for (const auto& c : f.controls()) {
        if (c->container() || c->kind() == forms::ControlKind::Timer) continue;
        int right = c->rect().left + c->rect().width, bottom = c->rect().top + c->rect().height;
        if (c->kind() == forms::ControlKind::Line) {
            const auto& line = static_cast<const forms::Line&>(*c);
            right = std::max(line.x1, line.x2);
            bottom = std::max(line.y1, line.y2);
        }
        extent.width = std::max(extent.width, right + kMargin);
        extent.height = std::max(extent.height, bottom + kMargin);
    }
    return extent;
}

TEST_F(ChildAreaTest, EveryChildWindowFitsTheFramesChildAreaAndOneFillsIt) {
    const forms::Size area = forms().frame()->childArea;
    forms::Size largest;
    // Under the loading guard a window's set-up leaves the state alone.
    st().loadingFlag = 1;
    for (const auto& name : forms().registeredNames()) {
        forms::Form& f = forms().load(name);
        if (f.role() != forms::FormRole::Child) continue;
        const forms::Size extent = controlsExtent(f);
        const forms::Size need{std::max(extent.width, f.rect().width),
                               std::max(extent.height, f.rect().height)};
        EXPECT_LE(need.width, area.width) << name;
        EXPECT_LE(need.height, area.height) << name;
        largest = {std::max(largest.width, need.width), std::max(largest.height, need.height)};
    }
    EXPECT_EQ(largest, area) << "no larger than the largest window";
}

} // namespace
} // namespace korvel::app
