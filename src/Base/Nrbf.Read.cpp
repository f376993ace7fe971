#include "Base/Nrbf.h"

#include "Base/Nrbf.Format.h"

namespace Base::Nrbf {
namespace {

constexpr int kMaxDepth = 8;
constexpr size_t kMaxMembers = 16;
// An entry is three values: the pair, its key and its value.
constexpr size_t kMaxValues = 3 * kMaxEntries + kMaxMembers;

[[noreturn]] void Reject(std::string_view why) {
    throw FormatError("The object stream is damaged: {}.", why);
}

// Takes the format's fields off the front of a stream.
class Fields {
public:
    explicit Fields(std::string_view stream) : rest(stream) {}

    template <class Kind>
    Kind Code() {
        return static_cast<Kind>(Take(1).front());
    }

    bool Skip(Record record) {
        if (!rest.starts_with(static_cast<char>(record)))
            return false;
        rest.remove_prefix(1);
        return true;
    }

    int32_t Int32() {
        uint32_t number = 0;
        for (int shift = 0; shift < 32; shift += 8)
            number |= uint32_t{Code<uint8_t>()} << shift;
        return static_cast<int32_t>(number);
    }

    size_t Count(size_t limit) {
        const int32_t count = Int32();
        if (count < 0 || static_cast<size_t>(count) > limit)
            Reject("a count is out of range");
        return static_cast<size_t>(count);
    }

    std::string_view Text() {
        size_t length = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            const size_t byte = Code<uint8_t>();
            length |= (byte & 0x7f) << shift;
            if (byte < 0x80)
                return Take(length);
        }
        Reject("a length is too long");
    }

private:
    std::string_view Take(size_t count) {
        if (count > rest.size())
            Reject("it ends too soon");
        const std::string_view taken = rest.substr(0, count);
        rest.remove_prefix(count);
        return taken;
    }

    std::string_view rest;
};

struct ObjectId {
    int32_t number;
};
using Value = std::variant<std::monostate, bool, int32_t, ObjectId>;

struct Member {
    std::string_view name;
    std::optional<Primitive> primitive;  // stored bare; any other member is a record
};
struct Class {
    std::string_view name;
    std::vector<Member> members;
};
struct Instance {
    const Class* type;
    std::vector<Value> members;
};
using Array = std::vector<Value>;
using Object = std::variant<std::string_view, Instance, Array>;

// The objects of a stream by their ids. A reference may come before its object, so all are read before any is used.
class Graph {
public:
    explicit Graph(std::string_view stream) : fields(stream) {
        if (!fields.Skip(Record::Header))
            Reject("it has no header");
        root = ObjectId{fields.Int32()};
        fields.Int32();
        if (fields.Int32() != kMajorVersion || fields.Int32() != kMinorVersion)
            Reject("its version is unknown");
        while (!fields.Skip(Record::End))
            ReadRecord(0);
    }

    const Value& Root() const { return root; }

    // Null when the value is of another kind.
    template <class Kind>
    const Kind* Find(const Value& value) const {
        const auto* id = std::get_if<ObjectId>(&value);
        if (!id)
            return nullptr;
        const auto object = objects.find(id->number);
        if (object == objects.end())
            Reject("a reference leads nowhere");
        return std::get_if<Kind>(&object->second);
    }

    template <class Kind>
    const Kind& Get(const Value& value) const {
        const Kind* object = Find<Kind>(value);
        if (!object)
            Reject("a value is of the wrong kind");
        return *object;
    }

private:
    Value ReadRecord(int depth) {
        if (depth > kMaxDepth)
            Reject("it nests too deeply");
        while (fields.Skip(Record::Library)) {
            fields.Int32();
            fields.Text();
        }
        CountValue();
        switch (const auto record = fields.Code<Record>()) {
        case Record::Null: return {};
        case Record::TypedPrimitive: return ReadPrimitive(fields.Code<Primitive>());
        case Record::Reference: return ObjectId{fields.Int32()};
        default:
            const int32_t id = fields.Int32();
            if (!objects.emplace(id, ReadObject(record, id, depth + 1)).second)
                Reject("two objects share an id");
            return ObjectId{id};
        }
    }

    Object ReadObject(Record record, int32_t id, int depth) {
        switch (record) {
        case Record::String: return fields.Text();
        case Record::Array: return ReadArray(depth);
        case Record::SystemClass:
        case Record::LibraryClass: return ReadInstance(classes.emplace(id, ReadClass(record)).first->second, depth);
        case Record::ClassWithId:
            if (const auto known = classes.find(fields.Int32()); known != classes.end())
                return ReadInstance(known->second, depth);
            Reject("a class is unknown");
        default: Reject("a record is of an unknown kind");
        }
    }

    Class ReadClass(Record record) {
        Class type{fields.Text(), {}};
        type.members.resize(fields.Count(kMaxMembers));
        for (Member& member : type.members)
            member.name = fields.Text();

        std::vector<MemberType> memberTypes(type.members.size());
        for (MemberType& memberType : memberTypes)
            memberType = fields.Code<MemberType>();
        for (size_t i = 0; i < memberTypes.size(); ++i)
            type.members[i].primitive = ReadTypeDetails(memberTypes[i]);

        if (record == Record::LibraryClass)
            fields.Int32();
        return type;
    }

    std::optional<Primitive> ReadTypeDetails(MemberType type) {
        if (type > MemberType::LibraryClass)
            Reject("a member is of an unknown type");
        if (type == MemberType::Primitive)
            return fields.Code<Primitive>();
        if (type == MemberType::SystemClass || type == MemberType::LibraryClass)
            fields.Text();
        if (type == MemberType::LibraryClass)
            fields.Int32();
        return std::nullopt;
    }

    Instance ReadInstance(const Class& type, int depth) {
        Instance instance{&type, {}};
        for (const Member& member : type.members)
            instance.members.push_back(ReadMember(member.primitive, depth));
        return instance;
    }

    Array ReadArray(int depth) {
        if (fields.Code<ArrayShape>() != ArrayShape::Single || fields.Int32() != 1)
            Reject("an array has an unknown shape");
        const size_t length = fields.Count(kMaxEntries);
        const std::optional<Primitive> primitive = ReadTypeDetails(fields.Code<MemberType>());
        Array array;
        while (array.size() < length)
            array.push_back(ReadMember(primitive, depth));
        return array;
    }

    Value ReadMember(std::optional<Primitive> primitive, int depth) {
        if (!primitive)
            return ReadRecord(depth);
        CountValue();
        return ReadPrimitive(*primitive);
    }

    Value ReadPrimitive(Primitive primitive) {
        if (primitive == Primitive::Boolean)
            return fields.Code<uint8_t>() != 0;
        if (primitive == Primitive::Int32)
            return fields.Int32();
        Reject("a number is of an unknown kind");
    }

    void CountValue() {
        if (++valueCount > kMaxValues)
            Reject("it holds too many values");
    }

    Fields fields;
    Value root;
    std::map<int32_t, Class> classes;
    std::map<int32_t, Object> objects;
    size_t valueCount = 0;
};

// The library named after each type argument differs from writer to writer.
bool IsDictionaryFromTextToObject(std::string_view name) {
    return name.starts_with(fmt::format("{}[[{},", kDictionaryClass, kTextClass)) &&
           name.find(fmt::format("],[{},", kObjectClass)) != std::string_view::npos;
}

const Value* FindMember(const Instance& instance, std::string_view name) {
    for (size_t i = 0; i < instance.members.size(); ++i) {
        if (instance.type->members[i].name == name)
            return &instance.members[i];
    }
    return nullptr;
}

const Value& GetMember(const Instance& instance, std::string_view name) {
    const Value* member = FindMember(instance, name);
    if (!member)
        Reject("a member is missing");
    return *member;
}

VariantDictionary ToDictionary(const Graph& graph, const Array& pairs) {
    // Each reference to a text becomes a copy of it, so a short stream could otherwise fill the memory.
    size_t textSize = 0;
    const auto text = [&](const Value& value) {
        const auto view = graph.Get<std::string_view>(value);
        textSize += view.size();
        if (textSize > kMaxStreamSize)
            Reject("it holds too much text");
        return view;
    };

    VariantDictionary dictionary;
    for (const Value& element : pairs) {
        const auto& pair = graph.Get<Instance>(element);
        const std::string_view key = text(GetMember(pair, "key"));
        if (dictionary.Contains(key))
            Reject("a key comes twice");
        Variant& entry = dictionary[key];

        const Value& value = GetMember(pair, "value");
        if (const auto* flag = std::get_if<bool>(&value))
            entry = *flag;
        else if (const auto* number = std::get_if<int32_t>(&value))
            entry = *number;
        else if (std::holds_alternative<ObjectId>(value))
            entry = text(value);
    }
    return dictionary;
}

}  // namespace

std::optional<VariantDictionary> Read(std::string_view stream) {
    const Graph graph(stream);
    const auto* root = graph.Find<Instance>(graph.Root());
    if (!root || !IsDictionaryFromTextToObject(root->type->name))
        return std::nullopt;

    const Value* pairs = FindMember(*root, "KeyValuePairs");
    if (pairs && !std::holds_alternative<std::monostate>(*pairs))
        return ToDictionary(graph, graph.Get<Array>(*pairs));

    const auto* hashSize = std::get_if<int32_t>(&GetMember(*root, "HashSize"));
    if (!hashSize || *hashSize != 0)
        Reject("its pairs are missing");
    return VariantDictionary();
}

std::optional<std::string> ReadText(std::string_view stream) {
    const Graph graph(stream);
    const auto* text = graph.Find<std::string_view>(graph.Root());
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

}  // namespace Base::Nrbf
