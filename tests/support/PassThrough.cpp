#include "support/PassThrough.h"

#include "qor/qor_ogl/ExceptionOGL.h"

#include <algorithm>

namespace QOR::Test {

PassThrough::PassThrough() : isPushed_(true)
{
    addInterceptor(this);
}

PassThrough::~PassThrough()
{
    if (isPushed_ && Instance() == this)
        popInterceptor();
}

void PassThrough::failOnce(const std::string& name, int skip)
{
    fails = [name, skip](const Call& call) mutable { return call.name == name && skip-- == 0; };
}

std::vector<std::string> PassThrough::names() const
{
    std::vector<std::string> result;
    for (const Call& call : calls)
        result.push_back(call.name);
    return result;
}

int PassThrough::count(const std::string& name) const
{
    const auto all = names();
    return static_cast<int>(std::count(all.begin(), all.end(), name));
}

std::optional<Word> PassThrough::intercept(const char* name, const char* file, unsigned int line,
                                           std::initializer_list<Word> arguments)
{
    // A copy, since the hooks may make calls of their own, which move the log.
    const Call call{name, arguments, file, line};
    calls.push_back(call);
    beforeCall(name);
    if (fails && fails(call))
        throw OGL::ExceptionOGL(file, line, "out of memory", GL_OUT_OF_MEMORY);
    return answers ? answers(call) : std::nullopt;
}

} // namespace QOR::Test
