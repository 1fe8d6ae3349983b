#include "host/windows/utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(WideToUtf8, ConvertsAndGivesEmptyOnNullOrInvalidInput)
{
    const wchar_t loneSurrogate[] = {0xD800, 0};
    const wchar_t surrogateInside[] = {L'a', 0xDC00, L'b', 0};
    const struct
    {
        const wchar_t *input;
        std::string expected;
    } cases[] = {
            {nullptr, ""},
            {L"", ""},
            {L"\u015F", "\xC5\x9F"},
            {L"Depo \u015Eube 1",
             "Depo \xC5\x9E"
             "ube 1"},
            {L"\U0001F4E6", "\xF0\x9F\x93\xA6"},
            {loneSurrogate, ""},
            {surrogateInside, ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(WideToUtf8(c.input), c.expected) << "case " << (&c - cases);
}

TEST(CommandLineArgumentsUtf8, SplitsWithoutTheProgramPathInOrder)
{
    const std::vector<std::string> expected = {"a", "b c", "\xC5\x9F"};
    EXPECT_EQ(CommandLineArgumentsUtf8(L"lupradin.exe a \"b c\" \u015F"), expected);
    EXPECT_EQ(CommandLineArgumentsUtf8(
                      L"\"C:\\Program Files\\lupradin\\lupradin.exe\" a \"b c\" \u015F"),
              expected);
}

TEST(CommandLineArgumentsUtf8, ProgramPathAloneGivesNoArguments)
{
    EXPECT_TRUE(CommandLineArgumentsUtf8(L"lupradin.exe").empty());
    EXPECT_TRUE(CommandLineArgumentsUtf8(L"\"C:\\Program Files\\lupradin\\lupradin.exe\"").empty());
}

TEST(CommandLineArgumentsUtf8, InvalidArgumentBecomesEmptyInItsPlace)
{
    std::wstring line = L"lupradin.exe a x";
    line.back() = wchar_t(0xD800);
    line += L" c";
    const std::vector<std::string> expected = {"a", "", "c"};
    EXPECT_EQ(CommandLineArgumentsUtf8(line.c_str()), expected);
}

} // namespace
