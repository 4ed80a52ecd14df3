// The runs of controls every group page builds alike, at the places each window gives.

#include "groups/pages/group_page.h"

namespace korvel::groups::page {

using namespace korvel::forms;

// The four controls share one top and a height of 375. Only their left edges come from the caller.
// The caption is 1095 wide, the bordered, centred group number 495, and each button 615.
void addGroupLine(Form& window, int top, GroupLineLefts lefts) {
    auto& caption = window.add<Label>("Label2");
    caption.move(lefts.caption, top, 1095, 375);
    caption.setCaption("  Group");
    caption.setFont(kLargeBoldFont);
    auto& number = window.add<Label>("etcnumerogirone");
    number.move(lefts.number, top, 495, 375);
    number.setBorderStyle(1);
    number.setAlignment(Alignment::Center);
    number.setFont(kLargeBoldFont);
    auto& forward = window.add<CommandButton>("Command1");
    forward.move(lefts.forward, top, 615, 375);
    forward.setCaption("----->");
    forward.setFont(kBoldFont);
    auto& back = window.add<CommandButton>("Command2");
    back.move(lefts.back, top, 615, 375);
    back.setCaption("<-----");
    back.setFont(kBoldFont);
}

// The two options are added with the frame as their container, so lefts 120 and tops 240 and
// secondTop are measured inside the frame. Option2 is set last, so "First two classified" is the
// choice the window starts with.
void addQualifiedFrame(Form& window, int left, int top, int height, int secondTop) {
    auto& frame = window.add<Frame>("Frame1");
    frame.move(left, top, 2415, height);
    frame.setCaption("Qualified");
    auto& onlyFirst = window.add<OptionButton>("Option1", -1, &frame);
    onlyFirst.move(120, 240, 2175, 255);
    onlyFirst.setCaption("Only the first classified");
    auto& firstTwo = window.add<OptionButton>("Option2", -1, &frame);
    firstTwo.move(120, secondTop, 2175, 255);
    firstTwo.setCaption("First two classified");
    firstTwo.setValue(true);
}

// Only the left edge, top, width, name and caption vary, and the height is always 255. The label
// is returned so the caller can set more of it.
Label& addSectionHeading(Form& window, const std::string& name, int left, int top, int width,
                         const std::string& caption) {
    auto& heading = window.add<Label>(name);
    heading.move(left, top, width, 255);
    heading.setCaption(caption);
    heading.setBackColor(kHeadingColor);
    return heading;
}

} // namespace korvel::groups::page
