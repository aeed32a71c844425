#include "qor/platform/Platform.h"

namespace QOR::System {
namespace {

/// The text of a call that reports the size it needs when the buffer is too small; empty if the call fails.
template <typename Query>
std::wstring queryText(Query query)
{
    std::wstring text(query(nullptr, 0), L'\0');
    const DWORD length = query(text.data(), static_cast<DWORD>(text.size()));
    text.resize(length < text.size() ? length : 0);
    return text;
}

std::wstring widen(const std::string& text)
{
    // No code page makes more wide characters than there are bytes.
    const int size = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_ACP, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), size));
    return wide;
}

std::wstring absolutePath(const std::wstring& path)
{
    return queryText(
        [&](wchar_t* text, DWORD size) { return GetFullPathNameW(path.c_str(), size, text, nullptr); });
}

} // namespace

HMODULE loadModule(const std::string& directory, const std::string& fileName)
{
    std::wstring path = directory.empty() ? queryText(GetSystemDirectoryW) : absolutePath(widen(directory));
    if (path.empty())
        return nullptr;
    if (path.back() != L'\\')
        path += L'\\';
    return LoadLibraryW((path + widen(fileName)).c_str());
}

} // namespace QOR::System
