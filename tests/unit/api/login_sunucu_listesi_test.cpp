// The server list: stored order, renumbering, the stored text and its round trip.
#include "shared/api/login_sunucu_listesi.h"

#include <gmock/gmock.h>

namespace {

// Checks how a JSON object of servers becomes an ordered list, how the list is written back to
// text, and how entries are added, selected and removed by key. Each test builds its own list, so
// no state passes between them. The second test feeds the text from toJsonString() back into
// getListFromJson(), so writer and reader are held to the same form.
TEST(LoginSunucuListesiTest, ReadsObjectsInStoredOrderAndRenumbers)
{
    LoginSunucuListesi list;
    list.getListFromJson(QStringLiteral(
            R"({"Z": {"url": "https://a/", "sortindex": 9}, "B": 5, "A": {"selected": 1}})"));
    ASSERT_EQ(list.getSunucuSayisi(), 2);
    EXPECT_EQ(list.getKeyAt(0), "Z");
    EXPECT_EQ(list.getKeyAt(1), "A");
    // The stored sortindex is replaced by the position counted from 1: Z loses its 9 and becomes
    // 1, A has none and becomes 2. "B" is a number and not an object, so it is skipped and uses up
    // no position.
    EXPECT_EQ(list.getServerAt(0).sortindex, 1);
    EXPECT_EQ(list.getServerAt(1).sortindex, 2);
    EXPECT_EQ(list.getServerAt(1).selected, 1);
    EXPECT_EQ(list.getKeyAt(2), "");
    EXPECT_EQ(list.getKeyAt(-1), "");
    EXPECT_EQ(list.getServerAt(2).url, "");
    EXPECT_EQ(list.getServer("B"), nullptr);

    // The list still holds Z and A on the first pass, so a count of 0 also proves that unreadable
    // text empties the list and does not leave the old entries in place.
    for (const char *damaged : {"[1,2]", "{\"a\": ", "\"text\"", ""}) {
        list.getListFromJson(QString::fromUtf8(damaged));
        EXPECT_EQ(list.getSunucuSayisi(), 0) << damaged;
    }
}

TEST(LoginSunucuListesiTest, StoredFormSurvivesQuotesAndBackslashes)
{
    LoginSunucuListesi list;
    list.addSunucu(QStringLiteral("Depo \"Ana\" \\ Şube"), QStringLiteral("https://srv:8443/api/"));
    list.addSunucu(QStringLiteral("İkinci"), QStringLiteral("srv2/api"));
    // The host comes without port and path, and only from an address with a scheme: "srv2/api"
    // gives none.
    EXPECT_EQ(list.getServerAt(0).host, "srv");
    EXPECT_EQ(list.getServerAt(1).host, "");

    const QString text = list.toJsonString();
    EXPECT_EQ(text,
              QStringLiteral(R"({"Depo \"Ana\" \\ Şube" : {"name":"Depo \"Ana\" \\ Şube",)"
                             R"("url":"https://srv:8443/api/","host":"srv","token":"",)"
                             R"("kullanici":"","sortindex":0,"selected":0},"İkinci" : )"
                             R"({"name":"İkinci","url":"srv2/api","host":"","token":"",)"
                             R"("kullanici":"","sortindex":0,"selected":0}})"));
    LoginSunucuListesi back;
    back.getListFromJson(text);
    ASSERT_EQ(back.getSunucuSayisi(), 2);
    EXPECT_EQ(back.getKeyAt(0), "Depo \"Ana\" \\ Şube");
    EXPECT_EQ(back.getServerAt(0).name, "Depo \"Ana\" \\ Şube");
    // Added servers are written with sortindex 0; the numbers appear on reading, so the second
    // entry goes from 0 to 2.
    EXPECT_EQ(back.getServerAt(1).sortindex, 2);
    EXPECT_EQ(LoginSunucuListesi().toJsonString(), "{}");
}

TEST(LoginSunucuListesiTest, AddSelectAndRemove)
{
    LoginSunucuListesi list;
    list.getListFromJson(QStringLiteral(
            R"({"A": {"name": "A", "url": "https://a/", "host": "a", "token": "t", "kullanici": "ali"},)"
            R"( "B": {"name": "B", "url": "https://b/"}})"));
    // Adding under a key that exists changes the address and host in place. Position, token and
    // user stay.
    list.addSunucu(QStringLiteral("A"), QStringLiteral("http://yeni:81/api/"));
    EXPECT_EQ(list.getKeyAt(0), "A");
    const LoginSunucuAdresi a = list.getServerAt(0);
    EXPECT_EQ(a.url, "http://yeni:81/api/");
    EXPECT_EQ(a.host, "yeni");
    EXPECT_EQ(a.token, "t");
    EXPECT_EQ(a.kullanici, "ali");
    EXPECT_EQ(a.sortindex, 1);

    EXPECT_EQ(list.selectServerWithKey("B")->name, "B");
    EXPECT_EQ(list.getServer("A")->selected, 0);
    EXPECT_EQ(list.getServer("B")->selected, 1);
    // An unknown key must leave the earlier selection alone, so B stays selected.
    EXPECT_EQ(list.selectServerWithKey("Yok"), nullptr);
    EXPECT_EQ(list.getServer("B")->selected, 1);

    list.removeServerWithKey("A");
    list.removeServerWithKey("Yok");
    EXPECT_EQ(list.getSunucuSayisi(), 1);
    EXPECT_EQ(list.getKeyAt(0), "B");
}

} // namespace
