#include "shared/base/message_type.h"
#include "shared/base/my_function_result.h"
#include "shared/base/my_message_list.h"

#include <gtest/gtest.h>

namespace {

TEST(MyFunctionResultTest, NewResultAndClearKeepValueAndAttributes)
{
    MyFunctionResult r;
    EXPECT_FALSE(r.isOk);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_TRUE(r.attributes.empty());
    EXPECT_FALSE(r.hasValue());

    r.setAsOk();
    r.value = 7;
    r.setAttribute("token", "abc");
    r.setAttribute("", "ignored");
    r.addInfo(QStringLiteral("i"));
    r.clear();
    EXPECT_FALSE(r.isOk);
    EXPECT_TRUE(r.messages.isEmpty());
    EXPECT_EQ(r.value, JsonValue(7));
    EXPECT_EQ(r.attributes.size(), 1u);
    EXPECT_EQ(r.getAttribute("token"), u"abc");
    EXPECT_EQ(r.getAttribute("missing"), u"");
}

TEST(MyFunctionResultTest, OnlyAddErrorClearsTheFlag)
{
    MyFunctionResult r;
    r.setAsOk();
    r.addWarning(QStringLiteral("w")).addInfo(QStringLiteral("i")).addSuccess(QStringLiteral("s"));
    EXPECT_TRUE(r.isOk);
    r.addError(QStringLiteral("e"));
    EXPECT_FALSE(r.isOk);
    ASSERT_EQ(r.messages.size(), 4);
    EXPECT_EQ(r.messages[0].type, u"warning");
    EXPECT_EQ(r.messages[1].type, u"info");
    EXPECT_EQ(r.messages[2].type, u"success");
    EXPECT_EQ(r.messages[3].type, u"danger");

    MyFunctionResult other;
    other.setAsOk();
    other.addInfo(QStringLiteral("x"));
    other.merge(r);
    EXPECT_TRUE(other.isOk);
    EXPECT_EQ(other.messages.toString(), u"x\r\nw\r\ni\r\ns\r\ne");
}

TEST(MessageTypeTest, TypeTextsMapToKinds)
{
    const struct
    {
        const char *text;
        MessageTypes kind;
    } cases[] = {{"error", MessageTypes::error},
                 {"danger", MessageTypes::error},
                 {"warning", MessageTypes::warning},
                 {"warn", MessageTypes::warning},
                 {"success", MessageTypes::success},
                 {"succ", MessageTypes::success},
                 {"sucess", MessageTypes::success},
                 {"Error", MessageTypes::info},
                 {"", MessageTypes::info},
                 {"i", MessageTypes::info}};
    for (const auto &c : cases)
        EXPECT_EQ(MessageType::getTypeFromString(QString::fromUtf8(c.text)), c.kind) << c.text;
    EXPECT_EQ(toString(MessageTypes::warning), u"MessageTypes.warning");
}

TEST(MyMessageTest, FactoriesAndTests)
{
    const MyMessage e = MyMessage::error(QStringLiteral("x"));
    EXPECT_TRUE(e.isError());
    EXPECT_EQ(e.type, u"danger");
    EXPECT_TRUE(MyMessage(QStringLiteral("t"), QStringLiteral("i")).isInfo());
    EXPECT_TRUE(MyMessage(QStringLiteral("t"), QStringLiteral("warn")).isWarning());
    EXPECT_TRUE(MyMessage(QStringLiteral("t"), QStringLiteral("succ")).isSuccess());
    EXPECT_FALSE(MyMessage(QStringLiteral("t"), QStringLiteral("sucess")).isSuccess());
    EXPECT_FALSE(MyMessage(QStringLiteral("t"), QStringLiteral("Error")).isError());
    EXPECT_TRUE(MyMessage::warning(QStringLiteral("w")).isWarning());
    EXPECT_TRUE(MyMessage::success(QStringLiteral("s")).isSuccess());
    EXPECT_TRUE(MyMessage::info(QStringLiteral("i")).isInfo());
}

TEST(MyMessageListTest, FromMapTakesTextMapsAndTextsInOrder)
{
    bool ok = false;
    const auto list = MyMessageList::fromMap(
            boost::json::parse(
                    R"({"1":{"text":"a","type":"warn"},"2":"b","3":5,"4":{"type":"error"},"5":[1],"6":{"text":"c"}})"),
            &ok);
    EXPECT_TRUE(ok);
    ASSERT_EQ(list.size(), 3);
    EXPECT_EQ(list[0], MyMessage(QStringLiteral("a"), QStringLiteral("warn")));
    EXPECT_EQ(list[1], MyMessage(QStringLiteral("b"), QStringLiteral("info")));
    EXPECT_EQ(list[2], MyMessage(QStringLiteral("c"), QStringLiteral("info")));
    EXPECT_EQ(list.toString(), u"a\r\nb\r\nc");
}

TEST(MyMessageListTest, FromMapOfNoMapIsEmptyAndNonTextTextFails)
{
    bool ok = false;
    EXPECT_TRUE(MyMessageList::fromMap(JsonValue("x"), &ok).isEmpty());
    EXPECT_TRUE(ok);
    EXPECT_TRUE(MyMessageList::fromMap(boost::json::parse(R"({"1":"a","2":{"text":5}})"), &ok)
                        .isEmpty());
    EXPECT_FALSE(ok);
}

TEST(MyMessageListTest, AddMessageKeepsTypeAndTextFormJoinsWithCrLf)
{
    MyMessageList list;
    EXPECT_EQ(list.toString(), u"");
    list.addMessage(QStringLiteral("a"), QStringLiteral("custom"))
            .addMessage(QStringLiteral("b"), {});
    EXPECT_EQ(list.toString(), u"a\r\nb");
    EXPECT_EQ(list[0].type, u"custom");
    list.clear();
    EXPECT_TRUE(list.isEmpty());
}

} // namespace
