// A server's operation button read from its record.
#include "app/features/liste/button_info.h"

#include <gtest/gtest.h>

TEST(ButtonInfo, ReadsTheFourTextsAndMissingOnesAreEmpty)
{
    // The keys are not the member names throughout: btn_type fills btnType. The unknown key
    // "other" holds a number and must not disturb the four texts.
    const ButtonInfo full = ButtonInfo::fromMap({{"baslik", "Onayla"},
                                                 {"tip", "islem"},
                                                 {"url", "https://erp.example/api/Onay?id=4"},
                                                 {"btn_type", "success"},
                                                 {"other", 1}});
    EXPECT_EQ(full.baslik, "Onayla");
    EXPECT_EQ(full.tip, "islem");
    EXPECT_EQ(full.url, "https://erp.example/api/Onay?id=4");
    EXPECT_EQ(full.btnType, "success");

    const ButtonInfo bare = ButtonInfo::fromMap({{"baslik", "Yazdır"}});
    EXPECT_EQ(bare.baslik, "Yazdır");
    EXPECT_TRUE(bare.tip.isEmpty() && bare.url.isEmpty() && bare.btnType.isEmpty());

    // A reload fills every field anew, so an old value does not stay behind.
    ButtonInfo reloaded = full;
    // The object starts with all four texts set and the map holds only baslik, so loadFromMap has
    // to write an empty text for every key it does not find.
    reloaded.loadFromMap({{"baslik", "Yazdır"}});
    EXPECT_EQ(reloaded, bare);
}

TEST(ButtonInfo, EqualOnlyWhenAllFourAre)
{
    const ButtonInfo base = ButtonInfo::fromMap(
            {{"baslik", "A"}, {"tip", "t"}, {"url", "http://h/x"}, {"btn_type", "danger"}});
    EXPECT_EQ(base,
              ButtonInfo::fromMap({{"baslik", "A"},
                                   {"tip", "t"},
                                   {"url", "http://h/x"},
                                   {"btn_type", "danger"}}));
    // Each pass alters one key of an otherwise equal record, so a comparison that leaves out one
    // field fails with that key named in the message.
    for (const char *key : {"baslik", "tip", "url", "btn_type"}) {
        JsonMap changed{
                {"baslik", "A"}, {"tip", "t"}, {"url", "http://h/x"}, {"btn_type", "danger"}};
        changed[key] = "other";
        EXPECT_NE(base, ButtonInfo::fromMap(changed)) << key;
    }
}
