#pragma once

// Which kind of platform the application runs on. Every build of this system answers as the
// Windows desktop build does, so the callers take their desktop branches.
class PlatformDetails
{
public:
    static const PlatformDetails &instance();

    bool isDesktop() const { return true; }
    bool isWindows() const { return true; }
    bool isMobile() const { return false; }
    bool isAndroid() const { return false; }
    bool isIOS() const { return false; }
    bool isWeb() const { return false; }

private:
    PlatformDetails() = default;
};
