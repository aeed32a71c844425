// A host may include the OpenCL headers first, for a later version than the layer's own.
#define CL_TARGET_OPENCL_VERSION 300
#include <CL/cl.h>

#include "qor_ocl/Fixtures.h"

#include <climits>
#include <sstream>

namespace QOR::Test {
namespace {

using namespace OCL;

TEST(Range, HoldsOneValueForEachDimension)
{
    Range<3> range(4);
    // One argument fills all three dimensions with 4, so changing the middle one gives 4, 5, 4.
    range[1] = 5;
    EXPECT_EQ(range, Range<3>(4, 5, 4));
    EXPECT_NE(range, Range<3>(4, 5, 6));
    EXPECT_THAT(Range<2>(640, 480).range_, ElementsAre(640, 480));
    EXPECT_EQ(range.end() - range.begin(), range.dimensions());
}

TEST(Range, RefusesAnotherNumberOfDimensions)
{
    const Range<2> range(1);
    // The number of arguments must equal the number of dimensions, except that a single one fills
    // them all. The message is the text of the condition that failed.
    EXPECT_EQ(messageOf([] { Range<1>(1, 2); }), "N==2");
    EXPECT_EQ(messageOf([] { Range<2>(1, 2, 3); }), "N==3");
    EXPECT_EQ(messageOf([] { Range<1>(1)[1]; }), "i < range_.size()");
    // Valid indices run from 0 to one less than the number of dimensions, so 2 is the first that a
    // Range<2> refuses.
    EXPECT_EQ(messageOf([&] { range[2]; }), "i < range_.size()");
}

TEST(ExceptionOCL, KeepsItsCodeAndDescriptionThroughAClone)
{
    // The temporary exception is gone after this statement, so the clone has to stand by itself
    // when it is written.
    const ScopedPtr<ExceptionBase> clone(ExceptionOCL("file", 7, "", CL_OUT_OF_RESOURCES).clone());
    std::ostringstream text;
    clone->write(text);
    EXPECT_EQ(text.str(), "OCL Exception: CL_OUT_OF_RESOURCES file:7 ()");
    // The code is -5 and comes back unsigned: 4294967296 - 5 = 4294967291.
    EXPECT_EQ(dynamic_cast<ExceptionOCL&>(*clone).errorNumber(), 4294967291U);
}

TEST(ExceptionOCL, NamesOnlyTheErrorsOfOpenCL10)
{
    EXPECT_STREQ(ExceptionOCL::errorToCString(0), "CL_SUCCESS");
    EXPECT_STREQ(ExceptionOCL::errorToCString(-12), "CL_MAP_FAILURE");
    EXPECT_STREQ(ExceptionOCL::errorToCString(-62), "CL_INVALID_MIP_LEVEL");
    // These lie just outside the two blocks of known codes, 0 to -12 and -30 to -62, or far from
    // them. INT_MIN matters because negating it to get a table index would overflow.
    for (const int code : {1, -13, -29, -63, -1001, INT_MIN})
        EXPECT_STREQ(ExceptionOCL::errorToCString(code), "UNKNOWN CL ERROR CODE") << code;
}

TEST(TokenName, GivesOneNameToAValue)
{
    // CL_SUCCESS and CL_NONE are both 0, and a value alone cannot tell which was meant, so one
    // name has to serve for both.
    EXPECT_STREQ(TokenName(CL_SUCCESS), "CL_NONE");
    EXPECT_STREQ(TokenName(CL_DEVICE_EXTENSIONS), "CL_DEVICE_EXTENSIONS");
    EXPECT_STREQ(TokenName(CL_DEVICE_PARTITION_TYPES_EXT), "CL_DEVICE_PARITION_TYPES_EXT");
    EXPECT_STREQ(TokenName(CL_DEVICE_TYPE_ALL), "CL_DEVICE_TYPE_ALL");
    EXPECT_STREQ(TokenName(CL_IMAGE_DEPTH + 1), "Unknown Token");
}

TEST(ExtensionString, WordsAreAppended)
{
    std::vector<std::string> words{"earlier"};
    tokenizeExtensionString("  cl_khr_fp64\tcl_khr_icd  ", words);
    // Blanks and tabs both separate words, and a run of them yields no empty word, so this call
    // appends nothing.
    tokenizeExtensionString(" \t", words);
    tokenizeExtensionString("last", words);
    EXPECT_THAT(words, ElementsAre("earlier", "cl_khr_fp64", "cl_khr_icd", "last"));
}

TEST(BinaryArray, OwnsCopiesOfTheBinaries)
{
    unsigned char bytes[] = {1, 2, 3};
    const unsigned char* binaries[] = {nullptr, bytes};
    const std::size_t sizes[] = {0, 2};
    const Program::BinaryArray array(std::vector<cl_device_id>(2), sizes, binaries);
    // The array was built when this byte was 2 and must still hold 2 afterwards. Its size of 2
    // also leaves the third byte out.
    bytes[1] = 9;

    ASSERT_EQ(array.nBinary(), 2U);
    EXPECT_EQ(array.binaries()[0], nullptr);
    EXPECT_EQ(array.binaries()[1][1], 2);
    EXPECT_EQ(array.sizes()[1], 2U);
}

TEST(BinaryArray, RefusesCountsAndSizesThatDoNotFit)
{
    // There are two devices in each case and every binary has 4 bytes; only the sizes and the
    // number of binaries vary.
    const auto refusal = [](const std::vector<std::size_t>& sizes, std::size_t binaries) {
        return messageOf([&] {
            Program::BinaryArray(std::vector(2, Device(nullptr)), sizes,
                                 std::vector(binaries, std::vector<unsigned char>(4)));
        });
    };
    EXPECT_EQ(refusal({4, 4, 4}, 3), "devs.size() == sizes.size()");
    EXPECT_EQ(refusal({4, 4}, 1), "sizes.size() == binaries.size()");
    // A size may be smaller than its binary, as 3 of 4 bytes is, but 5 would read past the end.
    EXPECT_EQ(refusal({3, 5}, 2), "sizes[i] <= binaries[i].size()");
}

TEST(BeforeInitialization, OperationsThrow)
{
    EXPECT_EQ(messageOf(platforms), "The OpenCL library is not initialized.");
    EXPECT_EQ(messageOf([] { Device(nullptr).type(); }), "property_typename == type_name");
    EXPECT_EQ(messageOf(Library::terminate), "bInitialized_");
}

} // namespace
} // namespace QOR::Test
