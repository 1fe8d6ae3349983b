/*
 * Checks how window size picks sizes and layouts: height sets the icon and font sizes, width sets
 * which of three children a builder shows. The tests compare plain numbers on both sides of the
 * limits, then resize real widgets and read the outcome back, with a counter shared by the
 * builder's factories to show when a child is made. A small last test covers an optional image
 * file.
 */
#include "shared/ui/pictures/my_image_file.h"
#include "shared/ui/responsive_builder.h"
#include "shared/ui/responsive_design_offer.h"

#include <QLabel>

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(ResponsiveDesignOfferTest, HeightClassesGiveIconAndFontSizes)
{
    struct Case
    {
        double height;
        int icon;
        int font;
    };
    // A limit belongs to the class above it: 399.9 still gives 20, 400 gives 25. NaN compares
    // false with every number, and it is expected in the top class, 40 and 12.
    const Case cases[] = {{0, 20, 9},
                          {399.9, 20, 9},
                          {400, 25, 10},
                          {499, 25, 10},
                          {500, 30, 11},
                          {600, 35, 12},
                          {700, 35, 12},
                          {799.9, 35, 12},
                          {800, 40, 12},
                          {2000, 40, 12},
                          {std::numeric_limits<double>::quiet_NaN(), 40, 12}};
    for (const Case &c : cases) {
        const auto offer = ResponsiveDesignOffer::forHeight(c.height);
        EXPECT_EQ(offer.iconSize, c.icon) << c.height;
        EXPECT_EQ(offer.fontSize, c.font) << c.height;
    }
}

TEST(ResponsiveDesignOfferTest, MeasuresTheShownWindowAndZeroWithoutContext)
{
    QWidget window;
    window.resize(450, 700);
    window.show();
    const ResponsiveDesignOffer shown{QPointer<QWidget>(&window)};
    EXPECT_EQ(shown.pageHeight, 700);
    EXPECT_EQ(shown.iconSize, 35);

    const ResponsiveDesignOffer gone{QPointer<QWidget>()};
    EXPECT_EQ(gone.pageHeight, 0);
    EXPECT_EQ(gone.iconSize, 20);
    EXPECT_EQ(gone.fontSize, 9);
}

TEST(ResponsiveBuilderTest, WidthChoosesTheLayoutAndRebuildsOnlyOnAChangeOfClass)
{
    int builds = 0;
    auto make = [&builds](const QString &name) {
        return [&builds, name](QWidget *, QSize) {
            ++builds;
            return new QLabel(name);
        };
    };
    ResponsiveBuilder builder(make("mobile"), make("tablet"), make("desktop"));
    const std::pair<int, ResponsiveBuilder::Layout> widths[]
            = {{599, ResponsiveBuilder::Layout::mobile},
               {600, ResponsiveBuilder::Layout::tablet},
               {1099, ResponsiveBuilder::Layout::tablet},
               {1100, ResponsiveBuilder::Layout::desktop}};
    for (const auto &[width, layout] : widths)
        EXPECT_EQ(ResponsiveBuilder::layoutForWidth(width), layout) << width;

    // 450 and 500 are both below 600, so the second resize keeps the label already built. 1200
    // passes over the tablet range in one step and adds a single build, 2 in all.
    builder.resize(450, 700);
    builder.show();
    ASSERT_TRUE(builder.currentChild());
    EXPECT_EQ(qobject_cast<QLabel *>(builder.currentChild())->text(), u"mobile");
    builder.resize(500, 700);
    EXPECT_EQ(builds, 1);
    builder.resize(1200, 700);
    EXPECT_EQ(qobject_cast<QLabel *>(builder.currentChild())->text(), u"desktop");
    EXPECT_EQ(builds, 2);
}

TEST(MyImageFileTest, AbsentWithoutFile)
{
    EXPECT_FALSE(MyImageFile().getAsFile());
    // The test never writes this path: a set path is enough for a value, whether or not a file is
    // there.
    const auto file = MyImageFile(QStringLiteral("/tmp/resim.jpg")).getAsFile();
    ASSERT_TRUE(file);
    EXPECT_EQ(file->fileName(), u"resim.jpg");
}

} // namespace
