// How an extension manager learns what its device offers.

#include "qor/qor_ogl/extensionator/ExtensionManagerOGL.h"

#include "qor/core/exceptions/Assert.h"
#include "qor/platform/OpenGL.h"
#include "qor/qor_ogl/extensionator/FunctionTable.h"
#include "qor/qor_ogl/extensionator/OpenGLInterceptor.h"
#include "qor/qor_ogl/extensionator/wgl/ExtensionsWGL.h"
#include "qor/qor_ogl/extensionator/wgl/WGLInterceptor.h"
#include "qor/qor_ogl/ogl/Context.h"

#include <algorithm>
#include <cctype>
#include <initializer_list>
#include <locale>
#include <sstream>
#include <string_view>
#include <utility>

namespace QOR::OGL {
namespace {

// Ties a version number to the identifier under which initializeGL() finds the entry points of
// that version.
struct Version {
    unsigned int major;
    unsigned int minor;
    OpenGLExtension id;
};

/// An OpenGL version with the extensions that became part of it, which a driver need not list any more.
struct CoreVersion {
    Version version;
    // The list only points to its array. That array lasts as long as kCoreVersions because it is
    // written inside the table's own initializer.
    std::initializer_list<OpenGLExtension> extensions;
};

/// Newest first.
const CoreVersion kCoreVersions[] = {
    {{4, 4, GL_VERSION_4_4},
     {GL_ARB_BUFFER_STORAGE, GL_ARB_CLEAR_TEXTURE, GL_ARB_ENHANCED_LAYOUTS, GL_ARB_MULTI_BIND,
      GL_ARB_TEXTURE_MIRROR_CLAMP_TO_EDGE, GL_ARB_TEXTURE_STENCIL8, GL_ARB_VERTEX_TYPE_10F_11F_11F_REV}},
    {{4, 3, GL_VERSION_4_3},
     {GL_ARB_ARRAYS_OF_ARRAYS,
      GL_ARB_FRAGMENT_LAYER_VIEWPORT,
      GL_ARB_SHADER_IMAGE_SIZE,
      GL_ARB_ES3_COMPATIBILITY,
      GL_ARB_CLEAR_BUFFER_OBJECT,
      GL_ARB_COMPUTE_SHADER,
      GL_ARB_COPY_IMAGE,
      GL_KHR_DEBUG,
      GL_ARB_EXPLICIT_UNIFORM_LOCATION,
      GL_ARB_FRAMEBUFFER_NO_ATTACHMENTS,
      GL_ARB_INTERNALFORMAT_QUERY2,
      GL_ARB_INVALIDATE_SUBDATA,
      GL_ARB_MULTI_DRAW_INDIRECT,
      GL_ARB_PROGRAM_INTERFACE_QUERY,
      GL_ARB_ROBUST_BUFFER_ACCESS_BEHAVIOR,
      GL_ARB_SHADER_STORAGE_BUFFER_OBJECT,
      GL_ARB_STENCIL_TEXTURING,
      GL_ARB_TEXTURE_BUFFER_RANGE,
      GL_ARB_TEXTURE_QUERY_LEVELS,
      GL_ARB_TEXTURE_STORAGE_MULTISAMPLE,
      GL_ARB_TEXTURE_VIEW,
      GL_ARB_VERTEX_ATTRIB_BINDING}},
    {{4, 2, GL_VERSION_4_2},
     {GL_ARB_BASE_INSTANCE, GL_ARB_SHADING_LANGUAGE_420PACK, GL_ARB_TRANSFORM_FEEDBACK_INSTANCED,
      GL_ARB_COMPRESSED_TEXTURE_PIXEL_STORAGE, GL_ARB_CONSERVATIVE_DEPTH, GL_ARB_INTERNALFORMAT_QUERY,
      GL_ARB_MAP_BUFFER_ALIGNMENT, GL_ARB_SHADER_ATOMIC_COUNTERS, GL_ARB_SHADER_IMAGE_LOAD_STORE,
      GL_ARB_SHADING_LANGUAGE_PACKING, GL_ARB_TEXTURE_STORAGE}},
    {{4, 1, GL_VERSION_4_1},
     {GL_ARB_ES2_COMPATIBILITY, GL_ARB_GET_PROGRAM_BINARY, GL_ARB_SEPARATE_SHADER_OBJECTS,
      GL_ARB_SHADER_PRECISION, GL_ARB_VERTEX_ATTRIB_64BIT, GL_ARB_VIEWPORT_ARRAY}},
    {{4, 0, GL_VERSION_4_0},
     {GL_ARB_TEXTURE_QUERY_LOD, GL_ARB_DRAW_INDIRECT, GL_ARB_GPU_SHADER5, GL_ARB_GPU_SHADER_FP64,
      GL_ARB_SHADER_SUBROUTINE, GL_ARB_TESSELLATION_SHADER, GL_ARB_TEXTURE_BUFFER_OBJECT_RGB32,
      GL_ARB_TEXTURE_CUBE_MAP_ARRAY, GL_ARB_TEXTURE_GATHER, GL_ARB_TRANSFORM_FEEDBACK2,
      GL_ARB_TRANSFORM_FEEDBACK3}},
    {{3, 3, GL_VERSION_3_3},
     {GL_ARB_BLEND_FUNC_EXTENDED, GL_ARB_SAMPLER_OBJECTS, GL_ARB_EXPLICIT_ATTRIB_LOCATION,
      GL_ARB_OCCLUSION_QUERY2, GL_ARB_SHADER_BIT_ENCODING, GL_ARB_TEXTURE_RGB10_A2UI, GL_ARB_TEXTURE_SWIZZLE,
      GL_ARB_TIMER_QUERY, GL_ARB_VERTEX_TYPE_2_10_10_10_REV}},
    {{3, 2, GL_VERSION_3_2},
     {GL_ARB_DRAW_ELEMENTS_BASE_VERTEX, GL_ARB_PROVOKING_VERTEX, GL_ARB_SYNC, GL_ARB_TEXTURE_MULTISAMPLE}},
    {{3, 1, GL_VERSION_3_1}, {GL_ARB_COPY_BUFFER, GL_ARB_UNIFORM_BUFFER_OBJECT}},
    {{3, 0, GL_VERSION_3_0},
     {GL_ARB_FRAMEBUFFER_OBJECT, GL_ARB_MAP_BUFFER_RANGE, GL_ARB_VERTEX_ARRAY_OBJECT}},
    {{2, 1, GL_VERSION_2_1}, {}},
    {{2, 0, GL_VERSION_2_0}, {}},
    {{1, 5, GL_VERSION_1_5}, {}},
    {{1, 4, GL_VERSION_1_4}, {}},
    {{1, 3, GL_VERSION_1_3}, {}},
    {{1, 2, GL_VERSION_1_2}, {}},
};

constexpr std::size_t kNone = std::string::npos;

/// A driver answers null for a text that it does not have.
std::string textOf(const char* answer)
{
    // Building a std::string from a null pointer is undefined, so null becomes the empty text
    // here. Callers either test for that or find nothing in it.
    return answer ? answer : "";
}

std::string textOf(const GLubyte* answer)
{
    return textOf(reinterpret_cast<const char*>(answer));
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != kNone;
}

// Tries one occurrence after another, since an early one may be buried in a longer word. In
// "CORPORATION" the part "ATI" is found at 6, but the letter R precedes it, and the search from 7
// finds no other, so the answer is false. "ATI TECHNOLOGIES" matches at 0, where the text begins
// and a space follows.
bool containsWord(std::string_view text, std::string_view word)
{
    const auto isInWord = [&](std::size_t i) {
        // The bound lets a word end where the text ends. The cast is needed because isalnum is
        // undefined for negative character values.
        return i < text.size() && std::isalnum(static_cast<unsigned char>(text[i]));
    };
    for (std::size_t at = text.find(word); at != kNone; at = text.find(word, at + 1)) {
        if ((at == 0 || !isInWord(at - 1)) && !isInWord(at + word.size()))
            return true;
    }
    return false;
}

/// Appends a part of a version text to the stream and reads a number; without one, the target keeps its
/// value.
template <class Number>
void readNumber(std::stringstream& stream, const std::string& part, Number& target)
{
    // Reading the previous number up to the end of the text set the end-of-file state, and nothing
    // can be appended until that is cleared.
    stream.clear();
    stream << part;
    // A failed extraction may overwrite its operand, with 0 for instance, so the number goes
    // through a temporary and the target changes only on success.
    if (Number number = 0; stream >> number)
        target = number;
}

} // namespace

// Fills the empty table that the delegated constructor made, by questioning the driver. The
// context must be current first, because the glGetString answers and the looked-up addresses
// belong to the current context; it is left current afterwards. The order of the steps matters:
// the version number decides which entry points loadVersions() looks up, and listing the
// extensions of OpenGL 3.0 or later needs one of those entry points.
ExtensionManager::ExtensionManager(Context* context) : ExtensionManager()
{
    displayDevice_ = context->displayDevice();
    context->makeCurrent();

    vendor_ = ClassifyVendor(textOf(glGetString(GL_VENDOR)));
    detectVersions();
    loadVersions();
    loadGLExtensions();
    loadWGLExtensions();
    loadCreateContextAttribs();

    // Some NVIDIA hardware reports OpenGL 2.0 but has such textures only in software.
    nonPowerOfTwo_ = isSupported(GL_ARB_TEXTURE_NON_POWER_OF_TWO) ||
                     (vendor_ != VENDOR_NVIDIA && isSupported(GL_VERSION_2_0));
}

void ExtensionManager::detectVersions()
{
    const std::string version = textOf(glGetString(GL_VERSION));
    // Without a version text there is nothing to choose entry points by, so detection stops here
    // instead of going on with an arbitrary number.
    QOR_ASSERT_TEXT(!version.empty(), "!sVersionLong.empty()");
    TokenizeVersionString(version, majorVersion_, minorVersion_, releaseVersion_, additionalVersionInfo_);

    // A driver without the shading language answers null, which is read as "0.0" and leaves both
    // GLSL numbers at 0. The release and the rest of this text are dropped.
    const std::string glslVersion = textOf(glGetString(GL_SHADING_LANGUAGE_VERSION));
    int glslRelease = 0;
    std::string glslRest;
    TokenizeVersionString(glslVersion.empty() ? "0.0" : glslVersion, glslMajorVersion_, glslMinorVersion_,
                          glslRelease, glslRest);

    const Version& newest = kCoreVersions[0].version;
    // A driver newer than the table is treated as the newest version known here: 4.6 becomes 4.4.
    // Without this, loadVersions() would find no row equal to 4.6 and load nothing. It relies on
    // the first row being the newest, so a new version has to be added at the front. The release
    // number and the additional text still describe the driver's own answer.
    if (std::pair(majorVersion_, minorVersion_) > std::pair(newest.major, newest.minor)) {
        majorVersion_ = newest.major;
        minorVersion_ = newest.minor;
    }
}

void ExtensionManager::loadVersions()
{
    // A number that names no known version, such as 2.2, promises nothing and loads nothing.
    bool reached = false;
    // Once the row of the context's version is met, reached stays true for the older rows below
    // it. With 3.3, the rows from 4.4 to 4.0 are passed over and those from 3.3 down to 1.2 are
    // tried. A version that lacks an entry point is skipped together with its extensions, but the
    // older ones are still tried.
    for (const auto& [version, extensions] : kCoreVersions) {
        reached = reached || (version.major == majorVersion_ && version.minor == minorVersion_);
        if (!reached || !initializeGL(version.id))
            continue;
        supportedExtensions_.insert(version.id);
        for (const OpenGLExtension extension : extensions)
            tryInitializing(extension, false);
    }
}

void ExtensionManager::loadGLExtensions()
{
    // The list keeps the names that the driver reports, even those that nameToEnumGL() does not
    // know. The set of identifiers receives only extensions whose entry points were all found.
    TokenizeExtensionString(getExtensionsString(), supportedExtensionNames_);
    for (const std::string& name : supportedExtensionNames_) {
        const OpenGLExtension id = nameToEnumGL(name.c_str());
        if (id != OPENGL_EXTENSION_UNKNOWN)
            tryInitializing(id, false);
    }
}

void ExtensionManager::loadWGLExtensions()
{
    // This loads the pointer that is called below to get the list, so without it no WGL extension
    // can be discovered.
    if (!initializeWGL(WGL_ARB_EXTENSIONS_STRING))
        return;

    std::vector<std::string> names;
    TokenizeExtensionString(textOf(_wcgmGetExtensionsStringARB(QOR_WGL_CALL(GetCurrentDC))), names);
    for (std::string& name : names) {
        const OpenGLExtension id = nameToEnumWGL(name.c_str());
        // Unlike the OpenGL names, a WGL name joins the list only if its extension could be
        // initialized.
        if (initializeWGL(id)) {
            supportedExtensions_.insert(id);
            supportedExtensionNames_.push_back(std::move(name));
        }
    }
}

void ExtensionManager::loadCreateContextAttribs()
{
    // The exported WGL pointers belong to whichever device was detected last; this one must be our own.
    decltype(_wcgmGetExtensionsStringARB) getExtensions = nullptr;
    // The function is looked up again into a local pointer, and called only if the lookup
    // succeeded. The entry point for creating contexts with attributes is then stored only if the
    // device lists the extension.
    if (internal::storeWGL(getExtensions, QOR_WGL_CALL(GetProcAddress, "wglGetExtensionsStringARB")) &&
        contains(textOf(getExtensions(QOR_WGL_CALL(GetCurrentDC))), "WGL_ARB_create_context"))
        internal::storeWGL(wglCreateContextAttribs_,
                           QOR_WGL_CALL(GetProcAddress, "wglCreateContextAttribsARB"));
}

// Loads entry points without adding the identifier to supportedExtensions_, so isSupported() does
// not change its answer. tryInitializing() is the one that records success.
bool ExtensionManager::initialize(OpenGLExtension id)
{
    // Each of the two refuses the other's identifiers without looking anything up.
    return initializeGL(id) || initializeWGL(id);
}

void ExtensionManager::tryInitializing(OpenGLExtension id, bool required)
{
    // A missing optional extension is passed over silently; the detection steps in this class ask
    // for all of theirs that way.
    if (initializeGL(id))
        supportedExtensions_.insert(id);
    else if (required)
        QOR_THROW_MSG("Attempted initialization of a required extension failed");
}

std::string ExtensionManager::getExtensionsString()
{
    // A core profile no longer answers glGetString(GL_EXTENSIONS), so from 3.0 on the names are
    // fetched one by one.
    if (majorVersion_ < 3)
        return textOf(glGetString(GL_EXTENSIONS));

    // The pointer is read from this manager's own table, where loadVersions() has put it if the
    // driver has the function.
    const auto getStringi = table().get<PFNGLGETSTRINGIPROC>(Slot::kGetStringi);
    if (!getStringi)
        QOR_THROW_MSG("The driver reports OpenGL 3.0 or later but has no glGetStringi");

    GLint count = 0;
    QOR_GL_CALL(GetIntegerv, GL_NUM_EXTENSIONS, &count);

    std::string names;
    for (GLint index = 0; index < count; ++index) {
        const std::string name = textOf(getStringi(GL_EXTENSIONS, static_cast<GLuint>(index)));
        QOR_ASSERT_TEXT(!name.empty(), "!anExtensionString.empty()");
        // Joining the names with single spaces gives the same form as the older query, so one
        // tokenizer serves both. A count of 0 gives an empty text.
        if (index > 0)
            names += ' ';
        names += name;
    }
    return names;
}

ExtensionManager::Vendor ExtensionManager::ClassifyVendor(std::string text)
{
    // Works on the by-value copy, in the classic locale so that the host's global locale cannot
    // change how letters are mapped.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return std::toupper(c, std::locale::classic()); });
    // The order decides when a text contains several of the names. An empty text, from a driver
    // that answers null, matches none and ends as VENDOR_OTHER.
    if (contains(text, "NVIDIA"))
        return VENDOR_NVIDIA;
    if (contains(text, "INTEL"))
        return VENDOR_INTEL;
    // "ATI" also stands in "CORPORATION".
    if (contains(text, "AMD") || containsWord(text, "ATI"))
        return VENDOR_AMD;
    return VENDOR_OTHER;
}

/// The text has the form "major.minor[.release][ rest]".
void ExtensionManager::TokenizeVersionString(const std::string& text, unsigned int& major,
                                             unsigned int& minor, int& release, std::string& rest)
{
    // The value -1 means that the text has no release part, which releaseVersion() checks for. For
    // "4.6.0 NVIDIA 390" the point is at 1, which gives major 4. The minor part runs from 2 to the
    // point at 3, which gives 6; the release part runs from 4 to the space at 5, which gives 0;
    // and the rest is "NVIDIA 390".
    release = -1;
    rest.clear();

    std::stringstream numbers;
    numbers.imbue(std::locale::classic());

    const std::size_t point = text.find('.');
    readNumber(numbers, text.substr(0, point), major);

    std::size_t begin = point == kNone ? 0 : point + 1;
    std::size_t end = text.find_first_of(" .", begin);
    readNumber(numbers, text.substr(begin, end - begin), minor);

    // Only a second point introduces a release. In "3.3 rest" the minor part ends at the space
    // instead, so the release stays -1 and the text after that space becomes the rest.
    if (end != kNone && text[end] == '.') {
        begin = end + 1;
        end = text.find(' ', begin);
        readNumber(numbers, text.substr(begin, end - begin), release);
    }
    if (end != kNone)
        rest = text.substr(end + 1);
}

void ExtensionManager::TokenizeExtensionString(const std::string& text, std::vector<std::string>& names)
{
    std::istringstream stream(text);
    // Splitting at single spaces yields empty pieces where spaces are doubled, and these are
    // dropped: "A  B" gives "A" and "B". Names are appended, so whatever the vector already holds
    // stays.
    for (std::string name; std::getline(stream, name, ' ');) {
        if (!name.empty())
            names.push_back(name);
    }
}

} // namespace QOR::OGL
