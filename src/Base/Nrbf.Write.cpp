/*
 * Writes a dictionary or a single text as a binary stream, built up in one string that the writer
 * gives away at the end, so a writer serves for one stream. The dictionary is a class record that
 * refers by id to records after it: a comparer and, unless it is empty, an array of pairs. A value
 * of an unsupported kind stops the writing at once, while the size limits are checked on the
 * finished dictionary stream.
 */
#include "Base/Nrbf.h"

#include "Base/Nrbf.Format.h"

namespace Base::Nrbf {
namespace {

constexpr int32_t kDictionaryId = 1;
constexpr int32_t kComparerId = 2;
constexpr int32_t kPairsId = 3;
// Records that are values, as the pairs are, have negative ids.
constexpr int32_t kFirstPairId = -4;

std::string TypeArgument(std::string_view name) {
    return fmt::format("[{}, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]", name);
}

// Each argument keeps its own brackets inside the outer ones, because the commas within a full
// type name would otherwise read as breaks between arguments.
std::string FromTextToObject(std::string_view generic) {
    return fmt::format("{}[{},{}]", generic, TypeArgument(kTextClass), TypeArgument(kObjectClass));
}

// A reader sizes its hash table by this, and takes 0 to mean that no pairs follow.
int32_t HashSize(int32_t count) {
    if (count == 0)
        return 0;
    const auto isPrime = [](int32_t odd) {
        for (int32_t divisor = 3; divisor * divisor <= odd; divisor += 2) {
            if (odd % divisor == 0)
                return false;
        }
        return true;
    };
    // The size stays odd, so isPrime need not try 2. A count of 3 gives 3, 4 gives 7, and 8 gives
    // 17, since 7 leads to 15, which 3 divides.
    int32_t size = 3;
    while (size < count) {
        size = size * 2 + 1;
        while (!isPrime(size))
            size += 2;
    }
    return size;
}

class Writer {
public:
    std::string Write(const VariantDictionary& dictionary) && {
        Put(Record::Header, kDictionaryId, -1, kMajorVersion, kMinorVersion);
        PutDictionary(static_cast<int32_t>(dictionary.size()));
        Put(Record::SystemClass, kComparerId, comparerClass, 0);
        // PutDictionary lists the pairs under the same condition. The two tests must agree, or its
        // reference would point at a record that never comes.
        if (!dictionary.empty())
            PutPairs(dictionary);
        Put(Record::End);
        return std::move(stream);
    }

    std::string WriteText(std::string_view text) && {
        constexpr int32_t kTextId = 1;
        Put(Record::Header, kTextId, -1, kMajorVersion, kMinorVersion);
        Put(Record::String, kTextId, text, Record::End);
        return std::move(stream);
    }

private:
    void PutDictionary(int32_t count) {
        const bool hasPairs = count > 0;
        Put(Record::SystemClass, kDictionaryId, FromTextToObject(kDictionaryClass), hasPairs ? 4 : 3);

        // Names, types, type details and values follow in four groups with the same member order,
        // so a change to one group must be matched in the others.
        Put("Version", "Comparer", "HashSize");
        if (hasPairs)
            Put("KeyValuePairs");

        Put(MemberType::Primitive, MemberType::SystemClass, MemberType::Primitive);
        if (hasPairs)
            Put(MemberType::SystemClass);

        Put(Primitive::Int32, comparerClass, Primitive::Int32);
        if (hasPairs)
            Put(pairClass + "[]");

        Put(count, Record::Reference, kComparerId, HashSize(count));
        if (hasPairs)
            Put(Record::Reference, kPairsId);
    }

    void PutPairs(const VariantDictionary& dictionary) {
        constexpr int32_t kRank = 1;
        Put(Record::Array, kPairsId, ArrayShape::Single, kRank, static_cast<int32_t>(dictionary.size()),
            MemberType::SystemClass, pairClass);
        for (const auto& [key, value] : dictionary) {
            const int32_t id = -NextId();
            // The counter starts at 3, so the first pair gets -4 and spells out the class, and
            // later pairs only name that id. If the first key and its text value take 5 and 6, the
            // second pair is -7.
            if (id == kFirstPairId)
                Put(Record::SystemClass, id, pairClass, 2, "key", "value", MemberType::String, MemberType::Object);
            else
                Put(Record::ClassWithId, id, kFirstPairId);
            Put(Record::String, NextId(), key);
            PutValue(key, value);
        }
    }

    void PutValue(std::string_view key, const Variant& value) {
        if (value.IsNull())
            Put(Record::Null);
        else if (const auto* text = value.TryGet<std::string>())
            Put(Record::String, NextId(), *text);
        else if (const auto* number = value.TryGet<int32_t>())
            Put(Record::TypedPrimitive, Primitive::Int32, *number);
        else if (const auto* flag = value.TryGet<bool>())
            Put(Record::TypedPrimitive, Primitive::Boolean, static_cast<std::byte>(*flag));
        else
            throw NotSupportedError("Cannot save '{}': its kind is {}.", key, value.KindName());
    }

    template <class... Fields>
    void Put(const Fields&... fields) {
        (PutField(fields), ...);
    }

    // A code takes one byte. PutValue turns a bool into std::byte to land here, as a plain bool
    // would widen to int32_t and take four.
    template <class Code>
        requires std::is_enum_v<Code>
    void PutField(Code code) {
        stream += static_cast<char>(code);
    }

    void PutField(int32_t number) {
        for (int shift = 0; shift < 32; shift += 8)
            stream += static_cast<char>(number >> shift);
    }

    // The length goes first, seven bits to a byte.
    void PutField(std::string_view text) {
        // The lowest bits come first, and a set top bit means that another byte of length follows:
        // 300 becomes AC 02. An empty text is a single zero byte.
        size_t length = text.size();
        for (; length >= 0x80; length >>= 7)
            stream += static_cast<char>(length | 0x80);
        stream += static_cast<char>(length);
        stream += text;
    }

    int32_t NextId() { return ++lastId; }

    const std::string comparerClass =
        fmt::format("System.Collections.Generic.GenericEqualityComparer`1[{}]", TypeArgument(kTextClass));
    const std::string pairClass = FromTextToObject("System.Collections.Generic.KeyValuePair`2");
    std::string stream;
    int32_t lastId = kPairsId;
};

}  // namespace

std::string Write(const VariantDictionary& dictionary) {
    std::string stream = Writer().Write(dictionary);
    if (dictionary.size() > kMaxEntries || stream.size() > kMaxStreamSize)
        throw NotSupportedError("The dictionary is too large to be read back.");
    return stream;
}

std::string WriteText(std::string_view text) {
    return Writer().WriteText(text);
}

}  // namespace Base::Nrbf
