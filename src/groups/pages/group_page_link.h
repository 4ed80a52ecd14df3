#pragma once

namespace korvel::groups {

// A group window that the other group window of the same tournament puts a group on: in a mixed
// composition the groups-of-3 window hands the first group of 4 (or a group of 4 missing a result) to the
// groups-of-4 window, which hands the last group of 3 back. The caller shows the window under the
// loading guard first; the link then fills the page as the window's own arrows do.
class GroupPageLink {
  public:
    virtual ~GroupPageLink() = default;
    // Puts group `group` on the page, then focuses the side-1 score box of `focusMatch`, or with 0 the
    // first empty side-1 score box (none when all hold a score).
    virtual void receiveGroup(int group, int focusMatch) = 0;
};

} // namespace korvel::groups
