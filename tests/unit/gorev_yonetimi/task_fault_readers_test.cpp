// The readers of the task service's answers: the envelope, the fault and its parts, and the
// sign-in answer. A missing or mistyped member reads as absent, never as an error.
#include "app/features/gorev_yonetimi/api_response.h"
#include "app/features/gorev_yonetimi/fault.h"
#include "app/features/gorev_yonetimi/login_response.h"
#include "shared/base/util_for_json.h"

#include <gmock/gmock.h>

namespace {

JsonMap object(const char *text)
{
    return UtilForJson::parseObject(QString::fromUtf8(text)).value_or(JsonMap());
}

std::optional<Fault> faultOf(const char *text)
{
    auto response = ApiResponse<Fault>::fromJson(object(text), &Fault::fromJson);
    return response ? std::optional<Fault>(response->envelope.body) : std::nullopt;
}

TEST(TaskFaultReaders, ReadEveryPartAndTakeMistypedMembersAsAbsent)
{
    const auto full = faultOf(
            R"({"Envelope":{"Body":{"Fault":{"Code":{"Value":"ns1:Sender"},)"
            R"("Reason":{"Text":{"@lang":"tr","$":"Hatalı şifre"}},"Detail":{"Exception":"E1"}}}}})");
    ASSERT_TRUE(full);
    EXPECT_EQ(full->codeValue(), "ns1:Sender");
    EXPECT_EQ(full->text(), "Hatalı şifre");
    ASSERT_TRUE(full->detail);
    EXPECT_EQ(full->detail->exception, "E1");

    struct Row
    {
        const char *json;
        bool envelope;
        bool code;
        std::optional<QString> codeValue;
        bool reason;
        std::optional<QString> text;
        bool detail;
    };
    const Row rows[] = {
            {R"({"Envelope":{"Body":{}}})", true, false, {}, false, {}, false},
            {R"({"Envelope":{"Body":{"Fault":"x"}}})", true, false, {}, false, {}, false},
            {R"({"Envelope":{"Body":{"Fault":{"Code":"ns1:Sender","Reason":{"Text":"t"}}}}})",
             true,
             false,
             {},
             true,
             {},
             false},
            {R"({"Envelope":{"Body":{"Fault":{"Code":{"Value":5},"Reason":{"Text":{"$":7}},)"
             R"("Detail":{"Exception":null}}}}})",
             true,
             true,
             {},
             true,
             {},
             true},
            {R"({"Envelope":{"Body":{"Fault":{"Code":{},"Reason":{}}}}})",
             true,
             true,
             {},
             true,
             {},
             false},
            {R"({"Envelope":{"Body":[]}})", false, false, {}, false, {}, false},
            {R"({"Envelope":"x"})", false, false, {}, false, {}, false},
            {R"({"Body":{"Fault":{}}})", false, false, {}, false, {}, false},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.json);
        const auto fault = faultOf(row.json);
        ASSERT_EQ(fault.has_value(), row.envelope);
        if (!fault)
            continue;
        EXPECT_EQ(fault->code.has_value(), row.code);
        EXPECT_EQ(fault->codeValue(), row.codeValue);
        EXPECT_EQ(fault->reason.has_value(), row.reason);
        EXPECT_EQ(fault->text(), row.text);
        EXPECT_EQ(fault->detail.has_value(), row.detail);
        if (fault->detail) {
            EXPECT_FALSE(fault->detail->exception.has_value());
        }
    }
}

TEST(TaskFaultReaders, SignInAnswerGivesTheSessionEmptyOrNone)
{
    struct Row
    {
        const char *body;
        std::optional<QString> sessionId;
    };
    const Row rows[] = {
            {R"({"loginForUIResponse":{"loginForUI":{"SessionId":"s-1"}}})", "s-1"},
            {R"({"loginForUIResponse":{"loginForUI":{}}})", QString()},
            {R"({"loginForUIResponse":{"loginForUI":{"SessionId":42}}})", QString()},
            {R"({"loginForUIResponse":{"loginForUI":"s-1"}})", std::nullopt},
            {R"({"loginForUIResponse":[]})", std::nullopt},
            {R"({})", std::nullopt},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.body);
        EXPECT_EQ(LoginResponse::fromJson(object(row.body)).sessionId, row.sessionId);
    }
}

} // namespace
