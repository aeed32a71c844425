/*
 * Finds out what is bound by asking OpenGL anew with the object's own binding query, which is why
 * target and query change together.
 */
#include "qor/qor_ogl/ogl/Object.h"

#include "qor/qor_ogl/ogl/internal/Integers.h"

namespace QOR::OGL {

Object::Object(unsigned int target, unsigned int bindingQuery) : target_(target), bindingQuery_(bindingQuery)
{}

Object::~Object() = default;

unsigned int Object::getBoundID() const
{
    return static_cast<unsigned int>(internal::getInteger(bindingQuery_));
}

bool Object::isBound() const
{
    // While the object has no name, objectID_ is 0, so this is true when nothing is bound.
    return getBoundID() == objectID_;
}

void Object::changeTarget(unsigned int target, unsigned int bindingQuery)
{
    target_ = target;
    bindingQuery_ = bindingQuery;
}

} // namespace QOR::OGL
