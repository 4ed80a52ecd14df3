// The classic style: Qt's "Windows" look, with its standard icons read only when first drawn.

#include "desktop/classic_style.h"

#include <QIcon>
#include <QImage>
#include <QStyle>
#include <QStyleFactory>

#include <gtest/gtest.h>

#include <memory>

namespace korvel::desktop::testing {
namespace {

// For a sample of title-bar, toolbar, message-box and dialog icons, the classic style's icon must
// match the stock "Windows" style's icon in null-ness, in listed sizes and in the pixels drawn at
// 16 and 32.
TEST(ClassicStyleTest, StandardIconsDrawAsTheWindowsStylesOwn) {
    const std::unique_ptr<QStyle> classic(createClassicStyle());
    const std::unique_ptr<QStyle> windows(QStyleFactory::create("Windows"));
    ASSERT_TRUE(classic && windows);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_TitleBarCloseButton, QStyle::SP_TitleBarMinButton, QStyle::SP_TitleBarNormalButton,
          QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_MessageBoxWarning,
          QStyle::SP_DialogOkButton}) {
        const QIcon deferred = classic->standardIcon(which);
        const QIcon own = windows->standardIcon(which);
        EXPECT_EQ(deferred.isNull(), own.isNull()) << which;
        EXPECT_TRUE(deferred.availableSizes() == own.availableSizes()) << which;
        // The icons are compared through their drawn images, because the classic style's icon is a
        // different QIcon object from the stock one.
        EXPECT_TRUE(deferred.pixmap(16).toImage() == own.pixmap(16).toImage()) << which;
        EXPECT_TRUE(deferred.pixmap(32).toImage() == own.pixmap(32).toImage()) << which;
    }
}

// An icon copied out of the classic style and kept after that style is destroyed must give a null
// pixmap when it is drawn.
TEST(ClassicStyleTest, AnIconKeptPastItsStyleDrawsNothing) {
    QIcon kept;
    {
        const std::unique_ptr<QStyle> classic(createClassicStyle());
        ASSERT_TRUE(classic);
        kept = classic->standardIcon(QStyle::SP_TitleBarCloseButton);
    }
    // The style was destroyed at the end of the inner block, before this first draw.
    EXPECT_TRUE(kept.pixmap(16).isNull());
}

} // namespace
} // namespace korvel::desktop::testing
