#pragma once

#include "qor/qor_ocl/ExtensionManagerOCL.h"
#include "qor/qor_ocl/Profile.h"

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

namespace QOR::OCL::internal {

/// Reads a value of unknown length: asks for its size in bytes, then for the value.
///
/// `query(size, value, sizeReturned)` is a clGet...Info call that throws when it fails.
template <typename T, typename Query>
std::vector<T> queryList(Query query)
{
    // NOLINTNEXTLINE(bugprone-sizeof-expression): T may be a handle
    constexpr std::size_t kElementSize = sizeof(T);

    std::size_t size = 0;
    query(std::size_t{0}, nullptr, &size);
    std::vector<T> values(size / kElementSize);
    query(values.size() * kElementSize, values.data(), nullptr);
    return values;
}

/// As queryList(), for a text. It ends at its first NUL, if it has one.
template <typename Query>
std::string queryText(Query query)
{
    const std::vector<char> text = queryList<char>(query);
    return {text.begin(), std::find(text.begin(), text.end(), '\0')};
}

/// Lists platforms or devices: asks for their number, then for their handles.
///
/// `query(capacity, handles, count)` is a clGet...IDs call that throws when it fails.
template <typename Object, typename Query>
std::vector<Object> queryObjects(Query query)
{
    cl_uint count = 0;
    query(cl_uint{0}, nullptr, &count);
    std::vector<typename Object::Handle> handles(count);
    query(count, handles.data(), nullptr);
    return std::vector<Object>(handles.begin(), handles.end());
}

inline Enum::Profile profileNamed(const std::string& text)
{
    if (text == "FULL_PROFILE")
        return Enum::PROFILE_FULL;
    return text == "EMBEDDED_PROFILE" ? Enum::PROFILE_EMBEDDED : Enum::PROFILE_UNKNOWN;
}

/// Whether the extension's name is one of the words of `list`.
inline bool isListed(const std::string& list, Enum::Extension extension)
{
    std::vector<std::string> words;
    tokenizeExtensionString(list, words);
    const std::string name = ExtensionManager::extensionEnumToString(extension);
    return std::find(words.begin(), words.end(), name) != words.end();
}

} // namespace QOR::OCL::internal
