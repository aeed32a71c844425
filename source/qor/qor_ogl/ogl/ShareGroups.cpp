// The members of Context that keep track of which contexts share their objects.

#include "qor/qor_ogl/ogl/Context.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/core/memory/QORMemory.h"
#include "qor/core/utility/IsOneOf.h"
#include "qor/core/utility/ScopeExit.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/ogl/ScopedContextWrapper.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace QOR::OGL {
namespace {

/// The members in the order in which they joined; never empty.
using ShareGroup = std::vector<const Context*>;
using ShareGroups = std::vector<ShareGroup>;

/// More members than a sound group can have.
constexpr std::size_t LARGE_INDEX = 0xFFFFFFF;

// Exists only while there are contexts, so that nothing is left to free once the host's hooks are gone.
ShareGroups* gVectorOfContextVectors = nullptr;

ShareGroups& EnsureShareGroups()
{
    if (!gVectorOfContextVectors)
        gVectorOfContextVectors = QOR_NEW_OR_THROW(ShareGroups);
    return *gVectorOfContextVectors;
}

/// The first group for which the predicate holds, or null.
template <typename Predicate>
ShareGroup* findGroup(Predicate predicate)
{
    if (!gVectorOfContextVectors)
        return nullptr;
    const auto found =
        std::find_if(gVectorOfContextVectors->begin(), gVectorOfContextVectors->end(), predicate);
    return found != gVectorOfContextVectors->end() ? &*found : nullptr;
}

ShareGroup* groupOf(const Context* context)
{
    return findGroup([context](const ShareGroup& group) { return isOneOf(context, group); });
}

/// A core profile has no display lists and answers each attempt with an error, for which the next checked
/// call would be blamed.
void dropError()
{
    glGetError();
}

/// Whether a display list made in `a` appears in `b`, and vanishes with it: `b` may have its own of that
/// name.
bool SharesLists(const Context* a, const Context* b)
{
    QOR_ASSERT(a);
    QOR_ASSERT(b);
    const ScopedContextWrapper callersContext;

    a->makeCurrent();
    const GLuint list = glGenLists(1);
    if (list == 0) {
        dropError();
        return false;
    }
    const auto deleteList = [&] {
        a->makeCurrent();
        glDeleteLists(list, 1);
    };
    ScopeExit cleanUp(deleteList);

    b->makeCurrent();
    if (!glIsList(list)) {
        dropError();
        return false;
    }

    deleteList();
    cleanUp.dismiss();
    b->makeCurrent();
    return !glIsList(list);
}

} // namespace

void Context::addShareContext(const Context* sibling) const
{
    QOR_ASSERT(sibling != this);
    if (!sibling) {
        EnsureShareGroups().push_back({this});
        return;
    }
    ShareGroup* group = groupOf(sibling);
    QOR_ASSERT_TEXT(group, "outerIter != gVectorOfContextVectors->end()");
    group->push_back(this);
}

void Context::RegisterContextWrapped(const Context* wrapped)
{
    if (ShareGroup* shared =
            findGroup([=](const ShareGroup& group) { return SharesLists(group.front(), wrapped); }))
        shared->push_back(wrapped);
    else
        EnsureShareGroups().push_back({wrapped});
}

void Context::unregisterSharedContext()
{
    if (renderContext_)
        UnregisterShareContext(this);
}

void Context::UnregisterShareContext(const Context* context)
{
    if (!gVectorOfContextVectors)
        return;

    ShareGroups& groups = *gVectorOfContextVectors;
    if (ShareGroup* group = groupOf(context)) {
        group->erase(std::find(group->begin(), group->end(), context));
        if (group->empty())
            groups.erase(groups.begin() + (group - groups.data()));
    }
    if (groups.empty())
        QOR_DELETE(std::exchange(gVectorOfContextVectors, nullptr));
}

bool Context::isSharingWithCurrentContext() const
{
    HGLRC current = CurrentContext();
    if (!current)
        return false;

    const auto holdsCurrent = [current](const ShareGroup& group) {
        QOR_ASSERT_TEXT(group.size() < LARGE_INDEX - 1, "index< LARGE_INDEX-1");
        return std::any_of(group.begin(), group.end(),
                           [current](const Context* member) { return member->renderContext() == current; });
    };
    const ShareGroup* ownGroup = groupOf(this);
    QOR_ASSERT_TEXT(ownGroup, "indexSource < LARGE_INDEX-1");
    if (holdsCurrent(*ownGroup))
        return true;
    QOR_ASSERT_TEXT(findGroup(holdsCurrent), "indexQuery < LARGE_INDEX-1");
    return false;
}

} // namespace QOR::OGL
