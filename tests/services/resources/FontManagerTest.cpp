/*
 * Shapes one text in Latin and Cyrillic letters with every listed font and counts the distinct
 * widths, so a name that fell back on another font would leave the set too small.
 */
#include "services/resources/FontManager.h"
#include "support/EngineTest.h"

#include <set>

namespace zavvo {

using Fonts = EngineTest;

TEST_F(Fonts, AllDifferAndAnUnknownNameGetsTheFirst) {
    const FontManager& fonts = FontManager::I();
    std::set<float> widths;
    for (const std::string& name : fonts.newfontsNames)
        widths.insert(fonts.FontNamed(name).Shape("Well done! Молодец!").width);
    EXPECT_GT(widths.size(), 1);
    EXPECT_EQ(widths.size(), fonts.newfonts.size());
    EXPECT_EQ(fonts.FontNamed("Missing"), fonts.newfonts.front());
    EXPECT_NE(fonts.defaultButton, nullptr);
}

} // namespace zavvo
