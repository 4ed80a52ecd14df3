// The loading guard puts back what it found, so a window rebuilt inside another's rebuilding does not
// end the outer guard early.

#include "state/loading_guard.h"

#include <gtest/gtest.h>

namespace korvel::state {
namespace {

TEST(LoadingGuard, AGuardInsideAnotherLeavesTheOuterOneRaised) {
    ProgramState st;
    {
        LoadingGuard outer(st);
        EXPECT_EQ(st.loadingFlag, 1);
        {
            LoadingGuard inner(st);
            EXPECT_EQ(st.loadingFlag, 1);
        }
        EXPECT_EQ(st.loadingFlag, 1);
    }
    EXPECT_EQ(st.loadingFlag, 0);
}

} // namespace
} // namespace korvel::state
