// A file dialog's filter as the dialogs read it: its entries, and the extension a save under one of them
// writes.

#include "forms/services.h"

#include <gtest/gtest.h>

namespace korvel::forms {
namespace {

// The filter is split on '|' into description and pattern pairs; the trailing "Dangling" has no
// pattern and is dropped, and an empty filter gives no entries.
TEST(FileFilters, EntriesPairDescriptionsWithTheirPatterns) {
    const auto entries = filterEntries("Tournament (*.tre)|*.tre|Lists|*.ind;*.txt|Dangling");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].description, "Tournament (*.tre)");
    EXPECT_EQ(entries[0].patterns, "*.tre");
    EXPECT_EQ(entries[1].description, "Lists");
    EXPECT_EQ(entries[1].patterns, "*.ind;*.txt");
    EXPECT_TRUE(filterEntries("").empty());
}

// The index counts entries from 1; 9, past the end, takes the last one and 0 the first. The
// pattern is lowered to give the extension, while a wildcard, several patterns or an empty filter
// give none.
TEST(FileFilters, TheExtensionIsTheChosenFilterEntrysSinglePattern) {
    const struct {
        std::string filter;
        int index;
        std::string extension;
    } filters[] = {
        {"Tournament with groups of 3(*.tre)|*.tre", 1, "tre"},
        {"List of competitors (*.ind)|*.ind|Tournament with groups of 3 (*.3ve)|*.3ve", 2, "3ve"},
        {"List of competitors (*.ind)|*.ind|Tournament with groups of 3 (*.3ve)|*.3ve", 9, "3ve"},
        {"List of competitors (*.ind)|*.ind|Tournament with groups of 3 (*.3ve)|*.3ve", 0, "ind"},
        {"Upper (*.TRE)|*.TRE", 1, "tre"},
        {"All files (*.*)|*.*", 1, ""},
        {"Lists|*.ind;*.txt", 1, ""},
        {"", 1, ""},
    };
    // The trace shows filter and index together, since the same filter appears with several
    // indices.
    for (const auto& f : filters)
        EXPECT_EQ(filterExtension(f.filter, f.index), f.extension) << f.filter << " " << f.index;
}

} // namespace
} // namespace korvel::forms
