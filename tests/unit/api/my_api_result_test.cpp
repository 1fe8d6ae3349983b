/*
 * Exercises the result object of an API call together with the HTTP result it points to: loading
 * state and request id, resets, copying, and typed reading of the decoded answer. The tests put
 * JSON straight into httpResult and read it back through the outer object, so no request is sent.
 * The answer's payload sits under "value" in jsonData, while attributes is a separate map with
 * readers of its own. The last test takes an HTTP result alone and compares its text dump line by
 * line.
 */
#include "shared/api/my_api_result.h"

#include <gtest/gtest.h>

namespace {

// as_object throws when the text is not a JSON object, so a slip in a literal fails the test
// instead of passing on an empty map.
JsonMap object(const char *json)
{
    return boost::json::parse(json).as_object();
}

TEST(MyApiResultTest, LoadingStatesAndRequestIdentity)
{
    MyApiResult r;
    EXPECT_EQ(r.loadingState, u"");
    r.setAsLoading(QStringLiteral("g1"));
    EXPECT_EQ(r.loadingState, u"loading");
    EXPECT_EQ(r.requestGuid, u"g1");
    // Without an argument the id from the earlier call stays, so a repeated start still belongs to
    // "g1".
    r.setAsLoading();
    EXPECT_EQ(r.requestGuid, u"g1");
    r.setAsLoaded();
    EXPECT_EQ(r.loadingState, u"loaded");
    // Canceling empties the request id along with changing the state.
    r.setAsCanceled();
    EXPECT_EQ(r.loadingState, u"canceled");
    EXPECT_EQ(r.requestGuid, u"");
}

TEST(MyApiResultTest, ResetKeepsDataUnlessAsked)
{
    MyApiResult r;
    r.isOk = r.hasEnvelope = true;
    r.statusCode = 200;
    r.elapsed = 1.5;
    r.httpResult->jsonData = object(R"({"value":{"a":1}})");
    r.httpResult->addInfo(QStringLiteral("m"));
    r.setAsLoading(QStringLiteral("g"));
    // A plain reset blanks the loading state and leaves the flags and messages of the last answer
    // in place.
    r.setAsReset();
    EXPECT_EQ(r.loadingState, u"");
    EXPECT_TRUE(r.isOk);
    EXPECT_TRUE(r.hasMessages());

    // clearData drops the flags, the status code and the messages, yet jsonData is not emptied:
    // "a" still reads 1 below.
    r.setAsReset({.clearData = true});
    EXPECT_FALSE(r.isOk);
    EXPECT_FALSE(r.hasEnvelope);
    EXPECT_EQ(r.statusCode, 0);
    EXPECT_FALSE(r.hasMessages());
    // elapsed, identity and the decoded answer stay.
    EXPECT_EQ(r.elapsed, 1.5);
    EXPECT_EQ(r.requestGuid, u"g");
    EXPECT_EQ(r.getValueAsMapKeyValueAsInt("a"), 1);
}

TEST(MyApiResultTest, CopyValuesOfSharesTheHttpResultAndDropsTheIdentity)
{
    MyApiResult source;
    source.hasEnvelope = true;
    source.isOk = false;
    source.statusCode = 400;
    source.elapsed = 0.25;
    source.loadingState = QStringLiteral("loaded");

    MyApiResult target;
    // Gives the target an id for the copy to drop, and a state that must win over the source's
    // "loaded".
    target.setAsLoading(QStringLiteral("g"));
    target.copyValuesOf(source);
    EXPECT_TRUE(target.hasEnvelope);
    EXPECT_FALSE(target.isOk);
    EXPECT_FALSE(target.succeeded());
    EXPECT_EQ(target.statusCode, 400);
    EXPECT_EQ(target.elapsed, 0.25);
    EXPECT_EQ(target.requestGuid, u"");
    EXPECT_EQ(target.loadingState, u"loading");
    // Compares pointers: both results hold the same HTTP result, so a change made through one is
    // seen through the other.
    EXPECT_EQ(target.httpResult, source.httpResult);
}

TEST(MyApiResultTest, SetValueAsString)
{
    // The text goes under the key "html" of the value map, which is created here because there is
    // no value yet.
    MyApiResult empty;
    empty.setValueAsString(QStringLiteral("<b>x</b>"));
    EXPECT_EQ(empty.getValueAsMapKeyValue("html"), u"<b>x</b>");

    // With a map already there, "html" is overwritten in place and its neighbour "a" and the outer
    // "isok" stay.
    MyApiResult withValue;
    withValue.httpResult->jsonData = object(R"({"value":{"a":"1","html":"old"},"isok":true})");
    withValue.setValueAsString(QStringLiteral("new"));
    EXPECT_EQ(boost::json::serialize(withValue.httpResult->jsonData),
              R"({"value":{"a":"1","html":"new"},"isok":true})");

    // A value that is not a map is replaced by one, so the old "t" is lost.
    MyApiResult textValue;
    textValue.httpResult->jsonData = object(R"({"value":"t"})");
    textValue.setValueAsString(QStringLiteral("h"));
    EXPECT_EQ(boost::json::serialize(textValue.httpResult->jsonData), R"({"value":{"html":"h"}})");
}

TEST(MyApiResultTest, ValueReaders)
{
    MyApiResult r;
    // A list is read as a map keyed by position: 7 lands under "0" and 8 under "1".
    r.httpResult->jsonData = object(R"({"value":[7,8]})");
    EXPECT_EQ(boost::json::serialize(r.getValueAsMap()), R"({"0":7,"1":8})");
    r.httpResult->jsonData = object(R"({"value":"text"})");
    EXPECT_TRUE(r.getValueAsMap().empty());
    EXPECT_EQ(r.getValueAsString(), u"text");
    r.httpResult->jsonData = object(R"({"value":{"reference":"12","code":"A1"}})");
    // The number arrives as the text "12" and is converted on reading.
    EXPECT_EQ(r.getValueAsMapKeyValueAsInt("reference"), 12);
    EXPECT_EQ(r.getValueAsMapKeyValue("code"), u"A1");
    EXPECT_EQ(r.getValueAsMapKeyValue("missing"), u"");
    r.httpResult->rawString = QStringLiteral("{raw}");
    EXPECT_EQ(r.getRawString(), u"{raw}");
}

TEST(MyApiResultTest, AttributeReadersForwardToTheHttpResult)
{
    MyApiResult r;
    r.httpResult->attributes = object(
            R"({"token":"t","empty":"","flag":"True","ref":"5","zero":0,"lines":[{"a":1},"{\"b\":2}",null],"map":[1]})");
    EXPECT_TRUE(r.hasAttributeString("token"));
    EXPECT_FALSE(r.hasAttributeString("empty"));
    EXPECT_FALSE(r.hasAttributeString("missing"));
    EXPECT_TRUE(r.getAttributeAsBool("flag", false));
    // The second argument is the answer for a missing key.
    EXPECT_TRUE(r.getAttributeAsBool("missing", true));
    EXPECT_EQ(r.getAttributeAsInt("ref"), 5);
    EXPECT_TRUE(r.hasAttributeReference("ref"));
    // A reference of 0 counts as none, even though the key exists.
    EXPECT_FALSE(r.hasAttributeReference("zero"));
    EXPECT_EQ(r.getAttributeAsString("ref"), u"5");
    const auto lines = r.getAttributeAsList("lines");
    // The list keeps its length: a text element is parsed as JSON and null becomes an empty map,
    // so positions still match the source.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(boost::json::serialize(lines[1]), R"({"b":2})");
    EXPECT_TRUE(lines[2].empty());
    EXPECT_EQ(boost::json::serialize(r.getAttributeAsMap("map")), R"({"0":1})");
}

TEST(MyHttpResultTest, DumpLines)
{
    // The first Value line and the Data, Messages and Attributes lines are left out when there is
    // nothing to show; the closing Value line is printed regardless.
    MyHttpResult bare;
    EXPECT_EQ(bare.toString(),
              QStringLiteral("QuarnoHttpResult => {\r\n"
                             "   IsOK : FALSE\r\n"
                             "   Status : 0\r\n"
                             "   Data Type : \r\n"
                             "   MessageSize : 0\r\n"
                             "   Value : \r\n"
                             "}"));

    MyHttpResult full;
    full.setAsOk();
    full.value = 2.0;
    full.httpStatus = 200;
    full.dataType = QStringLiteral("QUARNO_API_RESULT");
    // Data Size counts top-level keys, here "isok" and "value", so it is 2 and not a length in
    // characters.
    full.jsonData = object(R"({"isok":true,"value":2.0})");
    full.addInfo(QStringLiteral("a")).addWarning(QStringLiteral("b"));
    full.setAttribute("k", "Ş");
    EXPECT_EQ(full.toString(),
              QStringLiteral("QuarnoHttpResult => {\r\n"
                             "   IsOK : TRUE\r\n"
                             "   Value : 2.0\r\n"
                             "   Status : 200\r\n"
                             "   Data Type : QUARNO_API_RESULT\r\n"
                             "   Data Size : 2\r\n"
                             "   Data : {\"isok\":true,\"value\":2.0}\r\n"
                             "   MessageSize : 2\r\n"
                             "   Messages : a\r\nb\r\n"
                             "   AttributeSize : 1\r\n"
                             "   Attributes : {\"k\":\"Ş\"}\r\n"
                             "   Value : 2.0\r\n"
                             "}"));
    // Starting a new load also sets the status of the previous answer back to 0.
    full.setAsLoading();
    EXPECT_EQ(full.httpStatus, 0);
}

} // namespace
