#pragma once

namespace QOR::OGL::internal {

/// A function that calls an operation on the head of its chain, in the name of a source position.
///
/// It lets QOR_GL_CALL and QOR_WGL_CALL keep their arguments apart from the position. Dropping a comma with
/// `##__VA_ARGS__` instead would not let one call stand among the arguments of another.
template <class Interceptor, class Result, class... Parameters>
auto callAt(const char* file, unsigned int line,
            Result (Interceptor::*operation)(const char*, unsigned int, Parameters...))
{
    return [=](Parameters... arguments) {
        return (Interceptor::Instance()->*operation)(file, line, arguments...);
    };
}

} // namespace QOR::OGL::internal
