#include "Engine/Scene/ComponentIndex.h"

#include <deque>
#include <typeindex>
#include <unordered_map>

namespace Engine {
namespace {

// Neither ever shrinks, and neither moves its entries.
std::deque<ComponentIndex::Query> queries;
std::unordered_map<std::type_index, ComponentBucket> buckets;

// Whether a class answers a query is learnt from one of its components, the first time that there is one.
void MeetNewQueries(ComponentBucket& bucket) {
    if (bucket.components.empty())
        return;
    for (; bucket.queriesMet < queries.size(); ++bucket.queriesMet) {
        ComponentIndex::Query& query = queries[bucket.queriesMet];
        if (query.accepts(*bucket.components.front()))
            query.buckets.push_back(&bucket);
    }
}

}  // namespace

const ComponentIndex::Query& ComponentIndex::Open(bool (*accepts)(const Component&)) {
    const Query& query = queries.emplace_back(accepts);
    for (auto& [type, bucket] : buckets)
        MeetNewQueries(bucket);
    return query;
}

size_t ComponentIndex::Count(const Query& query) {
    size_t count = 0;
    for (const ComponentBucket* bucket : query.buckets)
        count += bucket->components.size();
    return count;
}

Component* ComponentIndex::Oldest(const Query& query) {
    Component* oldest = nullptr;
    for (const ComponentBucket* bucket : query.buckets) {
        for (Component* component : bucket->components) {
            if (!oldest || component->serial < oldest->serial)
                oldest = component;
        }
    }
    return oldest;
}

// The animators, canvases and the like are asked for in every frame, and sorting them each time cost more than what
// was done with them.
std::vector<Component*> ComponentIndex::OldestFirst(const Query& query) {
    uint64_t changes = 0;
    for (const ComponentBucket* bucket : query.buckets)
        changes += bucket->changes;
    if (changes != query.oldestFirstAt) {
        std::vector<Component*>& found = query.oldestFirst;
        found.clear();
        for (const ComponentBucket* bucket : query.buckets)
            found.insert(found.end(), bucket->components.begin(), bucket->components.end());
        std::ranges::sort(found, {}, &Component::serial);
        query.oldestFirstAt = changes;
    }
    return query.oldestFirst;
}

void ComponentIndex::Insert(Component& component) {
    ComponentBucket& bucket = buckets[typeid(component)];
    component.bucket = &bucket;
    component.indexInBucket = bucket.components.size();
    bucket.components.push_back(&component);
    ++bucket.changes;
    MeetNewQueries(bucket);
}

void ComponentIndex::Erase(Component& component) {
    ComponentBucket* bucket = std::exchange(component.bucket, nullptr);
    if (!bucket)
        return;
    Component* last = bucket->components.back();
    last->indexInBucket = component.indexInBucket;
    bucket->components[component.indexInBucket] = last;
    bucket->components.pop_back();
    ++bucket->changes;
}

}  // namespace Engine
