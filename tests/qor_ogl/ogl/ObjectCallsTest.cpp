/*
 * Records the OpenGL calls behind each operation that needs several, then makes those calls fail
 * one at a time. Three tests walk the same table, which pairs each operation with its expected
 * sequence. A snapshot of the borrowed state is taken before and compared after, so an operation
 * has to put back what it changes even when it throws. Calls that generate names are weighed
 * against those that delete them, which shows whether an object was leaked.
 */
#include "qor/core/utility/ScopeExit.h"
#include "qor_ogl/ogl/ObjectSupport.h"

#include <algorithm>
#include <functional>

namespace QOR::Test {
namespace {

using namespace OGL;

/// The operations that make several OpenGL calls, with other objects bound that they must put back.
class ObjectCalls : public ContextFixture {
protected:
    struct Operation {
        std::function<void()> run;
        std::string calls; ///< Without "gl"; a run of one call counts once, followed by its length.
    };

    static constexpr Texture::InternalFormat kRGBA8 = Texture::INTERNAL_FORMAT_RGBA8;
    static constexpr Texture::Format kRGBA = Texture::FORMAT_RGBA;
    static constexpr Texture::Type kByte = Texture::TYPE_UNSIGNED_BYTE;

    // Leaves `line_` and `volume_` unbound but `image_` bound, so the table covers reads that must
    // bind their texture and reads that find it in place. The pack alignment is moved from its
    // default of 4, so that resetting it to the default would not pass for restoring it.
    ObjectCalls()
    {
        bind(otherLine_);
        bind(image_);
        bind(otherVolume_);
        otherBuffer_.bind();
        renderbuffer_.bind();
        QOR_GL_CALL(PixelStorei, GL_PACK_ALIGNMENT, 1);
    }

    std::vector<Operation> operations()
    {
        // These pieces end in a space so that they can be joined. Where one would end with the
        // call the next begins with, the two form a single run and must be written with a length,
        // as in "GetIntegerv*2".
        const std::string bind = "GetIntegerv BindTexture ";
        const std::string unpack = "PushClientAttrib PixelStorei*8 ";
        const std::string pack = "PushClientAttrib PixelStorei ";
        const std::string bindBuffer = "GetIntegerv BindBuffer ";
        // Operations that create an object use a temporary, so the calls of its destructor belong
        // to the sequence as well.
        return {
            {[] { Buffer(4, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STATIC_DRAW, nullptr); },
             "GenBuffers GetIntegerv*2 BindBuffer BufferData BindBuffer DeleteBuffers"},
            {[] { Framebuffer(); }, "GenFramebuffersEXT DeleteFramebuffersEXT"},
            {[] { Renderbuffer(GL_RGBA8, 2, 2); },
             "GetIntegerv*2 GenRenderbuffersEXT GetIntegerv BindRenderbufferEXT RenderbufferStorageEXT "
             "GetIntegerv BindRenderbufferEXT*2 DeleteRenderbuffersEXT"},
            {[] { Texture1D(kRGBA8, 2, true); },
             "GenTextures " + bind + "TexImage1D*2 TexParameteri*3 BindTexture DeleteTextures"},
            {[] { Texture2D(kRGBA8, 2, 2, true, nullptr); },
             "GenTextures " + bind +
                 "TexImage2D*2 TexParameteri*2 GetIntegerv TexParameteri*2 BindTexture DeleteTextures"},
            {[] { Texture3D(kRGBA8, 2, 2, 2, true); },
             "GenTextures " + bind + "TexImage3D*2 TexParameteri*5 BindTexture DeleteTextures"},
            {[this] { Texture3D(kRGBA8, 0, 1, 1, 1, kRGBA, kByte, pixel_, {}); },
             "GenTextures " + bind + unpack +
                 "TexImage3D PopClientAttrib TexParameteri*5 BindTexture DeleteTextures"},
            {[this] { line_.subImage(0, 0, 1, kRGBA, kByte, pixel_, {}); },
             unpack + "TexSubImage1D PopClientAttrib"},
            {[this] { image_.subImage(0, 0, 0, 1, 1, kRGBA, kByte, pixel_, {}); },
             unpack + "TexSubImage2D PopClientAttrib"},
            {[this] { volume_.subImage(0, 0, 0, 0, 1, 1, 1, kRGBA, kByte, pixel_, {}); },
             unpack + "TexSubImage3D PopClientAttrib"},
            {[this] { line_.subImage(0, 0, 1, kRGBA, kByte, &source_, 0, {}); },
             unpack + bindBuffer + "TexSubImage1D PopClientAttrib BindBuffer"},
            {[this] { image_.subImage(0, 0, 0, 1, 1, kRGBA, kByte, &source_, 0, {}); },
             unpack + bindBuffer + "TexSubImage2D BindBuffer PopClientAttrib"},
            {[this] { volume_.subImage(0, 0, 0, 0, 1, 1, 1, kRGBA, kByte, &source_, 0, {}); },
             unpack + bindBuffer + "TexSubImage3D BindBuffer PopClientAttrib"},
            {[this] { otherLine_.getPixelData(pixel_, 0, GL_RGBA, GL_UNSIGNED_BYTE); },
             "GetIntegerv GetTexImage"},
            {[this] { image_.getPixelData(pixel_, 0, kRGBA, kByte, 2); },
             "GetIntegerv " + pack + "GetTexImage PopClientAttrib"},
            {[this] { volume_.getPixelData(pixel_, 0, kRGBA, kByte, 2); },
             bind + pack + "GetTexImage PopClientAttrib BindTexture"},
            {[this] { line_.getPixelData(&destination_, 0, 0, GL_RGBA, GL_UNSIGNED_BYTE); },
             "PixelStorei " + bindBuffer + bind + "GetTexImage BindTexture BindBuffer"},
            {[this] { image_.getPixelData(&destination_, 0, 0, kRGBA, kByte, 2); },
             "GetIntegerv " + pack + bindBuffer + "GetTexImage BindBuffer PopClientAttrib"},
            {[this] { volume_.getPixelData(&destination_, 0, 0, kRGBA, kByte, 2); },
             bind + pack + bindBuffer + "GetTexImage BindBuffer PopClientAttrib BindTexture"},
        };
    }

    static std::vector<std::string> callsOf(const Operation& operation)
    {
        // Exists only during this function, so nothing but the operation's own calls is recorded.
        const PassThrough chain;
        operation.run();
        return chain.names();
    }

private:
    // The base class is constructed before these members and destroyed after them, so the fixture
    // is in place for the whole life of the objects.
    Texture1D line_{kRGBA8, 1, false};
    Texture1D otherLine_{kRGBA8, 1, false};
    Texture2D image_{kRGBA8, 1, 1, false, nullptr};
    Texture3D volume_{kRGBA8, 1, 1, 1, false};
    Texture3D otherVolume_{kRGBA8, 1, 1, 1, false};
    // Four bytes hold exactly one RGBA texel of unsigned bytes, which is all that an operation
    // transfers.
    Buffer source_{4, Buffer::BUFFER_TYPE_UNPACK, Buffer::USAGE_STREAM_DRAW, nullptr};
    Buffer destination_{4, Buffer::BUFFER_TYPE_PACK, Buffer::USAGE_STREAM_READ, nullptr};
    Buffer otherBuffer_{4, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STATIC_DRAW, nullptr};
    Renderbuffer renderbuffer_{GL_RGBA8, 1, 1};
    std::uint8_t pixel_[4] = {};
};

// Shortens a list of calls to the form used in the table: glGenTextures, glTexImage1D,
// glTexImage1D becomes "GenTextures TexImage1D*2". Only neighbours are merged, so a call that
// returns later is listed again. Each name must start with a prefix of two characters.
std::string summaryOf(const std::vector<std::string>& names)
{
    std::string summary;
    for (auto run = names.begin(); run != names.end();) {
        const auto end =
            std::find_if(run, names.end(), [&](const std::string& name) { return name != *run; });
        summary += (summary.empty() ? "" : " ") + run->substr(2);
        if (end - run > 1)
            summary += "*" + std::to_string(end - run);
        run = end;
    }
    return summary;
}

bool startsWith(const std::string& text, const char* start)
{
    return text.rfind(start, 0) == 0;
}

auto countOf(const PassThrough& chain, const char* start)
{
    return std::count_if(chain.calls.begin(), chain.calls.end(),
                         [start](const Call& call) { return startsWith(call.name, start); });
}

// Traces and recordings show these calls, so their order is part of the interface.
TEST_F(ObjectCalls, ComeInAFixedOrderAndPutTheBindingsBack)
{
    const auto before = borrowedState();
    for (const Operation& operation : operations()) {
        EXPECT_EQ(summaryOf(callsOf(operation)), operation.calls);
        EXPECT_EQ(borrowedState(), before) << operation.calls;
    }
}

TEST_F(ObjectCalls, WhicheverFailsNothingIsLeftBehind)
{
    // A pop that never reaches the driver cannot be made up for, so that one call fails after the fact.
    struct FailingChain : PassThrough {
        void cgmPopClientAttrib(const char* file, unsigned int line) override
        {
            // If the failure is raised before the driver is reached, this guard passes the pop on
            // while the exception leaves. Otherwise the pop has already happened, and dismissing
            // the guard prevents a second one.
            ScopeExit pop([&] { interceptor()->cgmPopClientAttrib(file, line); });
            PassThrough::cgmPopClientAttrib(file, line);
            pop.dismiss();
        }
    };

    const auto before = borrowedState();
    for (const Operation& operation : operations()) {
        // A first run without failures tells how many calls there are, and each of them then fails
        // in a run of its own.
        const std::vector<std::string> names = callsOf(operation);
        for (std::size_t failing = 0; failing < names.size(); ++failing) {
            SCOPED_TRACE(operation.calls + ", failing call " + std::to_string(failing));
            FailingChain chain;
            // The call in question is already in the list when this is asked, so index 0 fails at
            // a size of 1. Calls made later for the clean-up find a larger size and succeed.
            chain.fails = [&](const Call&) { return chain.calls.size() == failing + 1; };
            // Deletions happen in destructors, which must not let an exception out.
            if (startsWith(names[failing], "glDelete"))
                EXPECT_NO_THROW(operation.run());
            else
                EXPECT_THROW(operation.run(), ExceptionOGL);

            // A failed generating call yields no object, so one deletion fewer is due: 1 - 1 = 0.
            // A failed deletion still counts, because it was attempted.
            EXPECT_EQ(countOf(chain, "glDelete"),
                      countOf(chain, "glGen") - startsWith(names[failing], "glGen"));
            // Stops at the first difference, since later rounds would start from the changed
            // state.
            ASSERT_EQ(borrowedState(), before);
        }
    }
}

// Such an error is reported by the first checked call, although that call has taken effect.
TEST_F(ObjectCalls, AnErrorThatTheHostLeftPendingLeavesNothingBehindEither)
{
    const auto before = borrowedState();
    for (const Operation& operation : operations()) {
        SCOPED_TRACE(operation.calls);
        const PassThrough chain;
        // Called directly and not through the checked macro, so the error for the invalid value
        // stays pending until the operation's first check finds it.
        glEnable(GL_NONE);
        EXPECT_THROW(operation.run(), ExceptionOGL);
        // Nothing is subtracted here: the generating call did its work before the old error was
        // reported, so its object must be deleted.
        EXPECT_EQ(countOf(chain, "glDelete"), countOf(chain, "glGen"));
        ASSERT_EQ(borrowedState(), before);
    }
}

TEST_F(ObjectCalls, AFullAttributeStackKeepsWhatTheHostPushed)
{
    // Fills the stack to its limit, so the operation's own push overflows. Popping after a failed
    // push would remove an entry of the host, which the snapshot taken afterwards would reveal.
    for (GLuint room = stateOf(GL_MAX_CLIENT_ATTRIB_STACK_DEPTH); room > 0; --room)
        QOR_GL_CALL(PushClientAttrib, GL_CLIENT_PIXEL_STORE_BIT);
    const auto before = borrowedState();
    EXPECT_THROW(Texture3D(kRGBA8, 0, 1, 1, 1, kRGBA, kByte, nullptr, {}), ExceptionOGL);
    EXPECT_EQ(borrowedState(), before);
}

TEST_F(ObjectCalls, ANameOfZeroIsRefusedAndNotDeleted)
{
    PassThrough chain;
    chain.answers = [](const Call& call) {
        // Answered calls do not reach the driver, so no name is generated. The storage call is
        // dropped too, because without a bound renderbuffer it would raise an OpenGL error before
        // the name is checked.
        const bool dropped = startsWith(call.name, "glGen") || call.name == "glRenderbufferStorageEXT";
        return dropped ? std::optional<Word>(0) : std::nullopt;
    };
    // Serves as an observer: it never makes a call fail, but reports any attempt to delete the
    // name zero.
    chain.fails = [](const Call& call) {
        EXPECT_FALSE(startsWith(call.name, "glDelete")) << call.name;
        return false;
    };
    const auto before = borrowedState();
    EXPECT_REFUSED(Buffer(4, Buffer::BUFFER_TYPE_ARRAY, Buffer::USAGE_STATIC_DRAW, nullptr),
                   "objectID_ != 0");
    EXPECT_REFUSED(Framebuffer(), "objectID_ != 0");
    EXPECT_REFUSED(Renderbuffer(GL_RGBA8, 1, 1), "objectID_ != 0");
    EXPECT_REFUSED(Texture1D(kRGBA8, 1, false),
                   "Texture:: contructor failed to allocate new GPU texture resource");
    EXPECT_EQ(borrowedState(), before);
}

} // namespace
} // namespace QOR::Test
