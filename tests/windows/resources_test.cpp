// The resources of lupradin.exe, read from the file as Windows reads them.

#include "support/windows_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

#pragma pack(push, 2)
// The layout is that of the resource bytes, 6 for the header and 14 for an entry. Without the
// packing to 2, the DWORD would pad an entry to 16 and each entry after the first would be read
// from the wrong place.
struct GroupIconHeader
{
    WORD reserved;
    WORD type;
    WORD count;
};
struct GroupIconEntry
{
    BYTE width;
    BYTE height;
    BYTE colourCount;
    BYTE reserved;
    WORD planes;
    WORD bitCount;
    DWORD bytes;
    WORD id;
};
#pragma pack(pop)

class ResourcesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        program = BuildFolder() + L"lupradin.exe";
        // Mapped as data only, so no code of the program runs.
        module = LoadLibraryExW(program.c_str(),
                                nullptr,
                                LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE);
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override
    {
        // TearDown also runs when the assertion in SetUp failed, and then there is no module to
        // free.
        if (module)
            FreeLibrary(module);
    }

    // Gives a copy of the resource's bytes, or an empty string when it is missing. The length is
    // passed along, so zero bytes inside the data are kept.
    std::string Resource(LPCWSTR name, LPCWSTR type) const
    {
        HRSRC found = FindResourceW(module, name, type);
        if (!found)
            return {};
        const void *data = LockResource(LoadResource(module, found));
        return std::string(static_cast<const char *>(data), SizeofResource(module, found));
    }

    std::wstring program;
    HMODULE module = nullptr;
};

TEST_F(ResourcesTest, IconGroupHoldsTheTenImages)
{
    const std::string group
            = Resource(MAKEINTRESOURCEW(101), MAKEINTRESOURCEW(14) /* RT_GROUP_ICON */);
    ASSERT_GE(group.size(), sizeof(GroupIconHeader));
    const auto *header = reinterpret_cast<const GroupIconHeader *>(group.data());
    EXPECT_EQ(header->type, 1);
    ASSERT_EQ(header->count, 10);
    // The size must be exactly 6 + 10 * 14 = 146 bytes, which is checked before the entries are
    // read in place.
    ASSERT_EQ(group.size(), sizeof(GroupIconHeader) + 10 * sizeof(GroupIconEntry));
    const auto *entries
            = reinterpret_cast<const GroupIconEntry *>(group.data() + sizeof(GroupIconHeader));

    std::vector<std::tuple<int, int, int>> images; // size, bits, colours
    for (int i = 0; i < header->count; ++i) {
        const GroupIconEntry &entry = entries[i];
        EXPECT_EQ(entry.width, entry.height);
        // The width is a single byte, so 256 does not fit and is stored as 0.
        const int size = entry.width == 0 ? 256 : entry.width;
        images.emplace_back(size, entry.bitCount, entry.colourCount);
        // Each image is there, of the size the group gives.
        std::string image = Resource(MAKEINTRESOURCEW(entry.id), MAKEINTRESOURCEW(3) /* RT_ICON */);
        EXPECT_EQ(image.size(), entry.bytes) << "image " << i;
        // Has Windows decode the image, which catches damaged data that a matching size would let
        // through. TRUE asks for an icon rather than a cursor, and 0x00030000 is the format
        // version the call expects.
        HICON icon = CreateIconFromResourceEx(reinterpret_cast<BYTE *>(image.data()),
                                              DWORD(image.size()),
                                              TRUE,
                                              0x00030000,
                                              size,
                                              size,
                                              0);
        EXPECT_NE(icon, nullptr) << "image " << i << " of " << size << " px, " << entry.bitCount
                                 << " bits";
        if (icon)
            DestroyIcon(icon);
    }
    // Sorting by size, then bits, then colours makes the check independent of the order in the
    // group.
    std::sort(images.begin(), images.end());
    // The colour count is 16 for 4-bit images and 0 for deeper ones, since 256 colours do not fit
    // in its byte.
    const std::vector<std::tuple<int, int, int>> expected = {
            {16, 4, 16},
            {16, 8, 0},
            {16, 32, 0},
            {32, 4, 16},
            {32, 8, 0},
            {32, 32, 0},
            {48, 4, 16},
            {48, 8, 0},
            {48, 32, 0},
            {256, 32, 0},
    };
    EXPECT_EQ(images, expected);
}

TEST_F(ResourcesTest, ManifestAsksForTheInvokerPerMonitorDpiAndTheFourSystems)
{
    const std::string manifest
            = Resource(MAKEINTRESOURCEW(1), MAKEINTRESOURCEW(24) /* RT_MANIFEST */);
    ASSERT_FALSE(manifest.empty());
    // Plain text search, so the manifest must match in spelling, case and quotes:
    // level='asInvoker' would fail although it means the same in XML.
    for (const char *part : {"level=\"asInvoker\"",
                             "uiAccess=\"false\"",
                             ">PerMonitorV2<",
                             "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",
                             "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",
                             "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",
                             "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"})
        EXPECT_NE(manifest.find(part), std::string::npos) << part;
}

TEST_F(ResourcesTest, VersionBlockNamesTheProgramAndItsVersion)
{
    DWORD unused = 0;
    const DWORD size = GetFileVersionInfoSizeW(program.c_str(), &unused);
    // A size of 0 means that the file has no version block.
    ASSERT_GT(size, 0u);
    std::vector<char> block(size);
    ASSERT_TRUE(GetFileVersionInfoW(program.c_str(), 0, size, block.data()));

    // VerQueryValueW returns pointers into block, so block has to outlive fixed and the strings
    // read below.
    VS_FIXEDFILEINFO *fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(block.data(), L"\\", reinterpret_cast<void **>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, MAKELONG(0, 2));
    EXPECT_EQ(fixed->dwFileVersionLS, MAKELONG(14, 0));
    EXPECT_EQ(fixed->dwProductVersionMS, MAKELONG(0, 2));

    const struct
    {
        const wchar_t *name;
        const wchar_t *value;
    } strings[] = {
            {L"FileVersion", L"2.0.0+14"},
            {L"ProductVersion", L"2.0.0+14"},
            {L"FileDescription", L"lupradin"},
            {L"InternalName", L"lupradin"},
            {L"ProductName", L"lupradin"},
            {L"OriginalFilename", L"lupradin.exe"},
    };
    for (const auto &s : strings) {
        wchar_t *value = nullptr;
        // 040904e4 names the string table: language 0409, US English, and code page 04e4, which is
        // 1252 in decimal.
        const std::wstring path = std::wstring(L"\\StringFileInfo\\040904e4\\") + s.name;
        // Stops on a missing string, as value would otherwise still be null in the comparison.
        ASSERT_TRUE(VerQueryValueW(
                block.data(), path.c_str(), reinterpret_cast<void **>(&value), &length))
                << "missing string";
        EXPECT_STREQ(value, s.value);
    }
}

} // namespace
