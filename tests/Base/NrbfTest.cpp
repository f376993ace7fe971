/*
 * Checks that a dictionary survives being written to a binary stream and read back, and that
 * damaged or oversized streams are refused. Most cases start from the written form of one sample
 * and swap a few bytes through Edited; others append records to a fixed header. Read has two ways
 * to decline: it returns nullopt for a well-formed stream holding something else, and throws
 * FormatError for a broken one.
 */
#include "Base/Nrbf.h"

#include "Base/Text.h"

#include <gtest/gtest.h>

namespace Base::Nrbf {
namespace {

using namespace std::string_literals;

const VariantDictionary kSample{{"text", "abc"}, {"number", -7}, {"flag", true}, {"nothing", nullptr}};
// The s suffix matters: without it the text would end at its first zero byte.
const std::string kHeader = "\0\1\0\0\0\xff\xff\xff\xff\1\0\0\0\0\0\0\0"s;

// The stream of kSample with one piece replaced.
std::string Edited(std::string_view from, std::string_view to) {
    const std::string stream = Write(kSample);
    // If the piece were absent, Replace would change nothing and the caller would be testing the
    // untouched stream.
    EXPECT_TRUE(Contains(stream, from));
    return Replace(stream, from, to);
}

TEST(Nrbf, AcceptsAnotherComparerAndAnotherLibraryVersion) {
    EXPECT_EQ(Read(Edited("GenericEqualityComparer", "OrdinalEqualityComparer")), kSample);
    EXPECT_EQ(Read(Edited("Version=4", "Version=2")), kSample);
}

TEST(Nrbf, AnObjectOfAnotherTypeIsNoDictionary) {
    EXPECT_EQ(Read(kHeader + "\6\1\0\0\0\2hi\x0b"s), std::nullopt);
    EXPECT_EQ(Read(Edited("System.Object", "System.Double")), std::nullopt);
}

TEST(Nrbf, RefusesEveryStreamThatIsCutShort) {
    const std::string stream = Write(kSample);
    for (size_t size = 0; size < stream.size(); ++size)
        EXPECT_THROW(Read(stream.substr(0, size)), FormatError) << size;
}

TEST(Nrbf, RefusesHostileStreams) {
    std::string nested = kHeader + "\4\1\0\0\0\1c\1\0\0\0\1m\2"s;
    for (int i = 0; i < 100'000; ++i)
        nested += "\1\2\0\0\0\1\0\0\0"s;

    const std::pair<const char*, std::string> cases[] = {
        {"a huge text", Edited("\3abc", "\xff\xff\xff\xff\7")},
        {"a huge array", Edited("\0\1\0\0\0\4\0\0\0\3"s, "\0\1\0\0\0\xff\xff\xff\x7f\3"s)},
        {"a huge class", kHeader + "\4\1\0\0\0\1c\xff\xff\xff\x7f"s},
        {"a reference to nothing", Edited("\6\6\0\0\0\3abc"s, "\x09\x63\0\0\0"s)},
        {"a reference to the dictionary", Edited("\6\6\0\0\0\3abc"s, "\x09\1\0\0\0"s)},
        {"a key twice", Edited("flag", "text")},
        {"endless nesting", nested},
    };
    for (const auto& [name, stream] : cases)
        EXPECT_THROW(Read(stream), FormatError) << name;
}

TEST(Nrbf, ReferencesToOneLongTextCannotFillTheMemory) {
    // The text takes a quarter of the size limit. Once the four numbers become references to it,
    // the stream stays small but would expand to five quarters of the limit.
    VariantDictionary dictionary{{"long", std::string(kMaxStreamSize / 4, 'x')}};
    // Four equal non-zero bytes let the search below find each number as a plain literal, and one
    // Replace changes all four.
    for (const char* key : {"a", "b", "c", "d"})
        dictionary.Add(key, 0x01010101);
    EXPECT_THROW(Read(Replace(Write(dictionary), "\x08\x08\1\1\1\1", "\x09\6\0\0\0"s)), FormatError);
}

TEST(Nrbf, WritesOnlyWhatItCanReadBack) {
    EXPECT_THROW(Write({{"gold", BigInteger(1)}}), NotSupportedError);
    // The text alone uses up the whole limit, leaving no room for the records around it.
    EXPECT_THROW(Write({{"text", std::string(kMaxStreamSize, 'x')}}), NotSupportedError);

    VariantDictionary dictionary;
    // Fills the dictionary to exactly the limit, which must still round-trip; one entry more is
    // refused on writing.
    while (dictionary.size() < kMaxEntries)
        dictionary.Add(std::to_string(dictionary.size()), "value");
    EXPECT_TRUE(Read(Write(dictionary)) == dictionary);
    dictionary.Add("one more", 1);
    EXPECT_THROW(Write(dictionary), NotSupportedError);
}

}  // namespace
}  // namespace Base::Nrbf
