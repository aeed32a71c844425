/*
 * Converts a UTF-8 path to the system's ANSI code page by way of UTF-16.
 */
#include "support/CodePage.h"

#include <windows.h>

namespace QOR::Test {

std::string inCodePage(const std::string& path)
{
    const int size = static_cast<int>(path.size());
    // UTF-8 never has fewer bytes than UTF-16 has units, so this is large enough.
    std::wstring wide(path.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, path.data(), size, wide.data(), size));
    const int wideSize = static_cast<int>(wide.size());
    // Without a buffer, the call only returns the length needed.
    const int length = WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, 0, wide.data(), wideSize, text.data(), length, nullptr, nullptr);
    return text;
}

} // namespace QOR::Test
