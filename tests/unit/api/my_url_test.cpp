// Request addresses: parsing, scheme changes, paths and queries, clones and cache keys.
#include "shared/api/my_url.h"
#include "shared/api/util_for_url.h"

#include <gmock/gmock.h>

namespace {

TEST(MyUrlTest, FullAddressTable)
{
    // base goes to the constructor and path through addToPath; expected is the whole address after
    // both.
    struct Case
    {
        const char *base;
        const char *path;
        const char *expected;
    };
    // A port that is the scheme's default is left out (443 for https, 80 for http), while 8080
    // stays. The path is appended as plain text, so "/api" plus "Login" gives "/apiLogin" and a
    // base needs its closing slash. A repeated query name keeps its first place with its last
    // value: a=1&b=2&a=3 becomes a=3&b=2. User info and fragment do not appear in the result.
    const Case cases[] = {
            {"https://srv:443/api/", "Login", "https://srv/api/Login"},
            {"http://srv:80/api/", "Login", "http://srv/api/Login"},
            {"http://srv:8080/api/", "Login", "http://srv:8080/api/Login"},
            {"https://srv/api", "Login", "https://srv/apiLogin"},
            {"HTTPS://Srv/api/", "", "https://srv/api/"},
            {"http://srv/api/?a=1&b=2&a=3", "", "http://srv/api/?a=3&b=2"},
            {"ftp://srv/x", "", "ftp://srv:0/x"},
            {"http://user:pw@srv/api/#frag", "", "http://srv/api/"},
            {"http://[::1]:8080/api/", "", "http://[::1]:8080/api/"},
    };
    for (const Case &c : cases) {
        MyUrl url(QString::fromUtf8(c.base));
        url.addToPath(QString::fromUtf8(c.path));
        EXPECT_EQ(url.getFullUrl(), c.expected) << c.base;
    }
}

TEST(MyUrlTest, QueryMapMergesAndEncodes)
{
    MyUrl url(QStringLiteral("http://srv:8080/api/Oku?tip=eski&z=1"));
    // "tip" is already in the address, so the new value takes its place at the front; new names
    // follow at the end. In values a space becomes "+", "ş" its UTF-8 bytes, and ~._- stay as they
    // are.
    url.query["tip"] = "a b";
    url.query["ç"] = "ş/&=~._-";
    url.query["n"] = 5;
    EXPECT_EQ(url.getFullUrl(),
              QStringLiteral("http://srv:8080/api/Oku?tip=a+b&z=1&ç=%C5%9F%2F%26%3D~._-&n=5"));
}

TEST(MyUrlTest, ParsingAndSchemes)
{
    EXPECT_FALSE(MyUrl().isOK());
    EXPECT_EQ(MyUrl().getFullUrl(), "");
    // A space inside the host makes parsing fail, which leaves both uri and urlText empty.
    EXPECT_FALSE(MyUrl(QStringLiteral("http://a b/")).uri.has_value());
    EXPECT_EQ(MyUrl(QStringLiteral("http://a b/")).urlText, "");
    // Kept as given, parsed trimmed.
    EXPECT_EQ(MyUrl(QStringLiteral("  http://srv/api/ ")).urlText, "  http://srv/api/ ");
    EXPECT_EQ(MyUrl(QStringLiteral("  http://srv/api/ ")).getFullUrl(), "http://srv/api/");

    // Without a scheme the address still parses, so uri is set, but isOK stays false until a
    // scheme is given.
    MyUrl bare(QStringLiteral("10.0.0.5:8080/api/"));
    EXPECT_TRUE(bare.uri.has_value());
    EXPECT_FALSE(bare.isOK());
    EXPECT_FALSE(bare.hasProtocol());
    bare.setProtocolAsHttps();
    EXPECT_EQ(bare.getFullUrl(), "https://10.0.0.5:8080/api/");
    EXPECT_TRUE(bare.isHttpUrlIsValid());

    MyUrl name(QStringLiteral("srv/api"));
    name.setProtocolAsHttp();
    EXPECT_EQ(name.getFullUrl(), "http://srv/api");
    name.setProtocolAsHttps();
    EXPECT_EQ(name.getFullUrl(), "https://srv/api");

    // A port written in the address survives the change of scheme.
    MyUrl explicitPort(QStringLiteral("http://srv:8080/api/"));
    explicitPort.setProtocolAsHttps();
    EXPECT_EQ(explicitPort.getFullUrl(), "https://srv:8080/api/");
    EXPECT_TRUE(explicitPort.isProtocol("https"));
    EXPECT_EQ(MyUrl(QStringLiteral("HtTp://x/")).getProtocol(), "http");

    // The ending is compared without regard to letter case, and an address without a scheme is
    // refused whatever its ending.
    EXPECT_TRUE(UtilForUrl::isUrlForImage(QStringLiteral("https://srv/p/A.PNG")));
    EXPECT_TRUE(UtilForUrl::isUrlForImage(QStringLiteral("http://srv/a.jpeg")));
    EXPECT_FALSE(UtilForUrl::isUrlForImage(QStringLiteral("srv/a.png")));
    EXPECT_FALSE(UtilForUrl::isUrlForImage(QStringLiteral("https://srv/a.gif")));
}

TEST(MyUrlTest, CloneAndCacheKey)
{
    MyUrl url(QStringLiteral("http://srv/api/?x=1"));
    url.setExpectedResultAsJson();
    url.query["q"] = "1";
    url.addPostParameter(QStringLiteral("fis"), QStringLiteral("{}"));
    // A parameter without a name is ignored, so the size stays 1.
    url.addPostParameter(QString(), QStringLiteral("ignored"));
    EXPECT_EQ(url.postData.size(), 1u);

    // The clone carries address, query and post data, but its expected result is back at "auto".
    MyUrl clone = url.myClone();
    EXPECT_EQ(clone.expectedResult, "auto");
    EXPECT_EQ(clone.getFullUrl(), url.getFullUrl());
    EXPECT_EQ(clone.toCacheKey(), url.toCacheKey());
    // Changing the clone must not reach the original, whose address and post data are checked
    // next.
    clone.addToPath(QStringLiteral("Login"));
    clone.addPostParameter(QStringLiteral("bearer"), QStringLiteral("t"));
    EXPECT_EQ(url.getFullUrl(), "http://srv/api/?x=1&q=1");
    EXPECT_EQ(url.postData.size(), 1u);

    // The key text is the full address, then "@@", then the post data as JSON, so requests that
    // differ only in post data get different keys.
    EXPECT_EQ(url.toCacheKeyAsString(), "http://srv/api/?x=1&q=1@@{\"fis\":\"{}\"}");
    EXPECT_EQ(url.toCacheKey().size(), 40);
    EXPECT_NE(url.toCacheKey(), clone.toCacheKey());
    EXPECT_FALSE(MyUrl().myClone().isOK());
}

TEST(MyUrlTest, QueryStringOfAPath)
{
    // "=skip" has no name and is dropped, "b" gets an empty value, and the second "a" overwrites
    // the first in its place. Only the first "=" splits, so "d=e=f" gives "e=f"; "%20" and "+"
    // both turn into a space.
    const auto pairs = MyUrl::splitQueryString(QStringLiteral("a=1&=skip&b&c=x%20y+z&a=2&d=e=f"));
    using P = std::pair<QString, QString>;
    EXPECT_EQ(pairs, (QList<P>{P{"a", "2"}, P{"b", ""}, P{"c", "x y z"}, P{"d", "e=f"}}));
}

} // namespace
