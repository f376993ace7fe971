/*
 * Answers ray, sweep, overlap and penetration queries through one Bullet collision world that is
 * never stepped. Attach puts a body into that world, MarkStale queues one that has changed, and
 * the next query's Sync has Refresh rebuild its pose and, if need be, its shape before anything is
 * tested. Rays take only candidates from Bullet and leave the exact test to the collider itself,
 * while sweeps, overlaps and penetration run on the Bullet shapes that Refresh builds. Queries
 * therefore write to the shared world as well as read it.
 */
#include "Engine/Physics/Physics.h"

#include "Base/Rotations.h"
#include "Engine/Physics/Body.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/SceneObject.h"

#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>

namespace Engine::Physics {
namespace {

btVector3 ToBullet(Vec3 value) {
    return {value.x, value.y, value.z};
}

Vec3 FromBullet(const btVector3& value) {
    return {value.x(), value.y(), value.z()};
}

// Bullet's default pools hold 4,096 contact manifolds and as many collision algorithms, some 4 MB made resident at
// once. A query here makes one or two of each and frees them before it returns; past the pool Bullet allocates.
btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

// Only queries are asked of it, so it keeps no pairs and never steps.
struct World {
    // The order of these members matters: each is handed pointers to earlier ones, and destruction
    // runs backwards, so the collision world goes while the broad phase and dispatcher that it
    // still uses exist.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    std::vector<Body*> bodies;
    std::vector<Body*> moved;

    // Adding or moving an object then skips the immediate search for overlapping pairs, whose
    // results the null cache would drop anyway.
    World() { broadphase.m_deferedcollide = true; }

    // Reading every body's world matrix and sizes before each query was most of a ray's cost; a move or a new size is
    // told to its body instead.
    void Sync() {
        // Refresh must not lead to MarkStale, which could grow this vector while it is being
        // walked.
        for (Body* body : moved) {
            body->stale = false;
            body->Refresh();
        }
        moved.clear();
    }

    // A length past which nothing can be met: Bullet wants the end of a ray, and a far one would cost it precision.
    std::optional<float> Reach(Vec3 origin, float maxDistance) {
        // With no objects the tree has no bounds to measure, and there is nothing to hit either.
        if (world.getNumCollisionObjects() == 0)
            return {};
        if (std::isfinite(maxDistance))
            return maxDistance;
        btVector3 min, max;
        broadphase.getBroadphaseAabb(min, max);
        const Vec3 middle = FromBullet((min + max) * 0.5f);
        // The farthest corner is half a diagonal from the middle, so the whole diagonal plus 1
        // ends beyond everything. From 10 units off the middle of bounds with a diagonal of 4, the
        // reach is 15.
        return glm::distance(origin, middle) + FromBullet(max - min).length() + 1;
    }
};

World& TheWorld() {
    static World world;
    return world;
}

// Relies on Attach having set the user pointer before Refresh can add the object. It must not be
// called on a query's own probe, which has none.
Body& BodyOf(const btCollisionObject* object) {
    return *static_cast<Body*>(object->getUserPointer());
}

bool InMask(const Body& body, int layerMask) {
    // The shift binds tighter than the `&`: a mask of 8 has only bit 3 set, so it lets through
    // layer 3 alone. A mask of -1 has every bit set.
    return (layerMask >> body.collider.Owner().Layer() & 1) != 0;
}

// Collects whatever bounding boxes the ray may cross, with neither layer nor exact shape looked at
// yet; RaycastAll does both afterwards.
struct RayCandidates : btBroadphaseRayCallback {
    std::vector<Body*> found;
    bool process(const btBroadphaseProxy* proxy) override {
        found.push_back(&BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }
};

struct SweepHits : btCollisionWorld::ConvexResultCallback {
    int layerMask;
    float length;
    std::vector<RaycastHit> hits;

    SweepHits(int layerMask, float length) : layerMask(layerMask), length(length) {}
    // Replaces Bullet's own group and mask filter, so that the layer mask alone decides, before
    // the costly shape test is made.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return InMask(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask);
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Body& body = BodyOf(result.m_hitCollisionObject);
        const btVector3 normal = normalInWorldSpace
                                     ? result.m_hitNormalLocal
                                     : body.object.getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Despite its name, the hit point of a convex sweep is in world space. The fraction is of
        // the whole sweep: 0.25 of a length of 8 is a distance of 2.
        hits.push_back({body.collider, FromBullet(result.m_hitPointLocal), Base::Normalized(FromBullet(normal)),
                        result.m_hitFraction * length});
        // Not the nearest alone: every collider that the sweep meets is kept.
        return m_closestHitFraction;
    }
};

struct Overlaps : btCollisionWorld::ContactResultCallback {
    const btCollisionObject* probe;
    int layerMask;
    std::vector<Body*> found;

    Overlaps(const btCollisionObject* probe, int layerMask) : probe(probe), layerMask(layerMask) {}
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return InMask(BodyOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)), layerMask);
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper* second, int, int) override {
        // Bullet may put the probe on either side of the pair, so the other object is whichever is
        // not the probe.
        const btCollisionObject* other =
            first->getCollisionObject() == probe ? second->getCollisionObject() : first->getCollisionObject();
        // Bullet also reports points that are near but still apart, with a positive distance;
        // exact touching, at 0, counts as overlap. One pair can give several points, hence the
        // search for a body already found.
        if (point.getDistance() <= 0 && std::ranges::find(found, &BodyOf(other)) == found.end())
            found.push_back(&BodyOf(other));
        return 0;
    }
};

// The capsule's pose for Bullet, whose capsules stand along y.
btTransform CapsulePose(Vec3 point1, Vec3 point2) {
    // The midpoint is the origin, as Bullet's capsules are centred on theirs: points (0, 0, 0) and
    // (0, 2, 0) need no turn and give (0, 1, 0).
    const Quat rotation = Base::FromToRotation(Base::kUp, point2 - point1);
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet((point1 + point2) / 2.f));
}

std::vector<RaycastHit> Sweep(const btConvexShape& shape, btTransform from, Vec3 direction, float maxDistance,
                              int layerMask) {
    World& world = TheWorld();
    // Has to come before Reach, which measures the bounds that Sync brings up to date.
    world.Sync();
    const Vec3 unit = Base::Normalized(direction);
    const auto length = world.Reach(FromBullet(from.getOrigin()), maxDistance);
    // A sweep of no length or direction meets nothing, even where the shape already overlaps a
    // collider.
    if (unit == Vec3(0) || !length || *length <= 0)
        return {};
    // Only the origin changes, so the shape slides without turning.
    btTransform to = from;
    to.setOrigin(from.getOrigin() + ToBullet(unit * *length));
    SweepHits hits(layerMask, *length);
    world.world.convexSweepTest(&shape, from, to, hits);
    // Bullet reports hits in the order of its tree. Hits at equal distances keep that order.
    std::ranges::stable_sort(hits.hits, {}, &RaycastHit::distance);
    // A member of a local is not moved from by itself on return; without the move the vector would
    // be copied.
    return std::move(hits.hits);
}

std::vector<Ref<Collider>> Overlap(btCollisionShape& shape, const btTransform& pose, int layerMask) {
    World& world = TheWorld();
    world.Sync();
    // The probe is never added to the world: contactTest takes its box from the shape and pose, so
    // other queries cannot meet it.
    btCollisionObject probe;
    probe.setCollisionShape(&shape);
    probe.setWorldTransform(pose);
    Overlaps overlaps(&probe, layerMask);
    world.world.contactTest(&probe, overlaps);
    std::vector<Ref<Collider>> found;
    for (Body* body : overlaps.found)
        found.push_back(body->collider);
    return found;
}

}  // namespace

// `inWorld` says that the body is attached, `usable` that its object is really in Bullet's world.
// They differ for an attached body that is scaled flat, so each is tested on its own. A second
// attach does nothing.
void Body::Attach() {
    if (std::exchange(inWorld, true))
        return;
    object.setUserPointer(this);
    TheWorld().bodies.push_back(this);
    Refresh();
}

void Body::Detach() {
    if (!std::exchange(inWorld, false))
        return;
    World& world = TheWorld();
    // Only a usable body was ever added to Bullet, so only that one is taken out.
    if (std::exchange(usable, false))
        world.world.removeCollisionObject(&object);
    std::erase(world.bodies, this);
    // Otherwise the next Sync would refresh a detached body and add it to the world again.
    if (std::exchange(stale, false))
        std::erase(world.moved, this);
    // So that the next attach puts it back whether or not it moved meanwhile.
    matrix = Mat4(0);
}

// The flag keeps a body from being queued twice, however often it moves between queries. A
// detached body needs no mark, since Attach refreshes it.
void Body::MarkStale() {
    if (inWorld && !std::exchange(stale, true))
        TheWorld().moved.push_back(this);
}

btTransform Body::PoseAt(Vec3 position, Quat rotation) const {
    // The shape's scale is built into it; the centre moves with the pose given.
    const Vec3 origin = position + rotation * (collider.center * scale);
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(origin));
}

// Brings pose, shape and membership of Bullet's world in line with the collider, and returns
// whether it can be queried. It does nothing when neither the matrix nor the sizes have changed.
bool Body::Refresh() {
    const Mat4& now = collider.Owner().WorldMatrix();
    const Vec4 sizes = collider.Dimensions();
    if (now == matrix && sizes == dimensions)
        return usable;
    matrix = now;
    glm::mat3 basis;
    Vec3 scales;
    // The length of each column is the scale along that axis, and the column divided by it the
    // axis itself. Lengths lose the sign, so a mirrored axis is dealt with further down. A zero
    // column is kept from dividing by zero.
    for (int axis = 0; axis < 3; ++axis) {
        scales[axis] = glm::length(Vec3(now[axis]));
        basis[axis] = scales[axis] > 0 ? Vec3(now[axis]) / scales[axis] : Vec3(0);
    }
    World& world = TheWorld();
    // A body flattened along any axis has no volume to test, so it leaves Bullet's world but stays
    // attached.
    if (scales.x == 0 || scales.y == 0 || scales.z == 0) {
        if (std::exchange(usable, false))
            world.world.removeCollisionObject(&object);
        // Sizes that will not match the collider's make the next scale without a zero build the
        // shape anew.
        dimensions = Vec4(-1);
        return false;
    }
    // Moving or turning alone keeps the shape; only new sizes or scales cost an allocation.
    if (sizes != dimensions || scales != scale) {
        dimensions = sizes;
        scale = scales;
        switch (collider.ShapeKind()) {
        case Collider::Kind::Box:
            // Bullet wants half extents: sizes (2, 4, -6) under scales (1, 1, 2) give (1, 2, 6).
            shape = std::make_unique<btBoxShape>(ToBullet(glm::abs(Vec3(sizes)) * scales / 2.f));
            // Bullet rounds a box's edges by its margin: none keeps them sharp, as the rays see them.
            shape->setMargin(0);
            break;
        case Collider::Kind::Sphere:
            // A sphere cannot be stretched, so the largest scale counts: radius 0.5 under (1, 3,
            // 2) becomes 1.5.
            shape = std::make_unique<btSphereShape>(sizes.x * std::max({scales.x, scales.y, scales.z}));
            break;
        case Collider::Kind::Capsule: {
            // The sizes are radius, full height with caps, and axis. The radius takes the larger
            // scale across the axis, and Bullet wants the height without caps. Radius 0.5, height
            // 2 and axis 1 under scales (1, 2, 3) give a radius of 1.5 and a cylinder of 4 - 3 =
            // 1. A height below the diameter leaves a cylinder of 0, which is a sphere.
            const int along = std::clamp(int(sizes.z), 0, 2);
            const float radius = sizes.x * std::max(scales[(along + 1) % 3], scales[(along + 2) % 3]);
            const float cylinder = std::max(sizes.y * scales[along] - 2 * radius, 0.f);
            shape = along == 0   ? std::make_unique<btCapsuleShapeX>(radius, cylinder)
                    : along == 1 ? std::make_unique<btCapsuleShape>(radius, cylinder)
                                 : std::make_unique<btCapsuleShapeZ>(radius, cylinder);
            break;
        }
        }
        // The object holds a bare pointer, and the assignment above has freed the old shape, so it
        // must be given the new one before Bullet uses it again.
        object.setCollisionShape(shape.get());
    }
    // A mirrored object still has a shape that is symmetric about each of its axes: one axis turned back makes a
    // rotation of it.
    if (glm::determinant(basis) < 0)
        basis[0] = -basis[0];
    const Quat rotation = glm::quat_cast(basis);
    // The full matrix places the centre, mirroring included, so the axis turned back above does
    // not shift it.
    const Vec3 origin = now * Vec4(collider.center, 1);
    object.setWorldTransform(
        btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(origin)));
    // Shape and transform must be set by now, as both calls compute the bounding box from them.
    // With no stepping, nothing else would update the box of a body that has moved.
    if (!std::exchange(usable, true))
        world.world.addCollisionObject(&object);
    else
        world.world.updateSingleAabb(&object);
    return true;
}

std::optional<RaycastHit> Raycast(const Base::Ray& ray, float maxDistance, int layerMask) {
    const std::vector<RaycastHit> hits = RaycastAll(ray, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

// Bullet's broad phase picks the colliders along the ray, and each shape's own exact test says where it enters.
std::vector<RaycastHit> RaycastAll(const Base::Ray& ray, float maxDistance, int layerMask) {
    // With a direction of length 1, distances along the ray are world units and can be compared
    // with `maxDistance`.
    const Base::Ray unit{ray.origin, Base::Normalized(ray.direction)};
    std::vector<RaycastHit> hits;
    World& world = TheWorld();
    world.Sync();
    const auto length = world.Reach(unit.origin, maxDistance);
    if (unit.direction == Vec3(0) || !length || *length < 0)
        return hits;
    RayCandidates candidates;
    // Bullet's tree test reads these fields and does not fill them in itself. Direction (0, 0, -1)
    // gives a large inverse with sign 0 for x and y, and an inverse of -1 with sign 1 for z.
    for (int axis = 0; axis < 3; ++axis) {
        candidates.m_rayDirectionInverse[axis] = unit.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / unit.direction[axis];
        candidates.m_signs[axis] = candidates.m_rayDirectionInverse[axis] < 0;
    }
    candidates.m_lambda_max = *length;
    world.broadphase.rayTest(ToBullet(unit.origin), ToBullet(unit.At(*length)), candidates);
    for (Body* body : candidates.found) {
        if (!InMask(*body, layerMask))
            continue;
        // Crossing the box is no proof of a hit, and the shape may be entered beyond the limit
        // even when its box begins within it.
        if (const auto contact = body->collider.Intersect(unit); contact && contact->distance <= maxDistance)
            hits.push_back({body->collider, unit.At(contact->distance), contact->normal, contact->distance});
    }
    std::ranges::stable_sort(hits, {}, &RaycastHit::distance);
    return hits;
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, int layerMask) {
    std::vector<RaycastHit> hits = SphereCastAll(origin, radius, direction, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> SphereCastAll(Vec3 origin, float radius, Vec3 direction, float maxDistance, int layerMask) {
    const btSphereShape shape(radius);
    return Sweep(shape, btTransform(btQuaternion::getIdentity(), ToBullet(origin)), direction, maxDistance, layerMask);
}

std::optional<RaycastHit> CapsuleCast(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                                      int layerMask) {
    std::vector<RaycastHit> hits = CapsuleCastAll(point1, point2, radius, direction, maxDistance, layerMask);
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

std::vector<RaycastHit> CapsuleCastAll(Vec3 point1, Vec3 point2, float radius, Vec3 direction, float maxDistance,
                                       int layerMask) {
    // Bullet adds the caps to the height given: centres 1 apart with a radius of 0.5 make a
    // capsule 2 long.
    const btCapsuleShape shape(radius, glm::distance(point1, point2));
    return Sweep(shape, CapsulePose(point1, point2), direction, maxDistance, layerMask);
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, int layerMask) {
    btSphereShape shape(radius);
    return Overlap(shape, btTransform(btQuaternion::getIdentity(), ToBullet(center)), layerMask);
}

std::vector<Ref<Collider>> OverlapCapsule(Vec3 point1, Vec3 point2, float radius, int layerMask) {
    btCapsuleShape shape(radius, glm::distance(point1, point2));
    return Overlap(shape, CapsulePose(point1, point2), layerMask);
}

std::optional<Penetration> ComputePenetration(const Collider& first, Vec3 firstPosition, Quat firstRotation,
                                              const Collider& second, Vec3 secondPosition, Quat secondRotation) {
    // The poses come from the caller, but the shapes and scales used are those of the last
    // Refresh.
    TheWorld().Sync();
    const Body* one = Body::Of(first);
    const Body* other = Body::Of(second);
    if (!one || !other || !one->usable || !other->usable)
        return {};
    // Stand-alone objects borrow the two shapes, so the bodies in the world stay where they are.
    btCollisionObject a, b;
    a.setCollisionShape(one->shape.get());
    a.setWorldTransform(one->PoseAt(firstPosition, firstRotation));
    b.setCollisionShape(other->shape.get());
    b.setWorldTransform(other->PoseAt(secondPosition, secondRotation));

    struct Deepest : btCollisionWorld::ContactResultCallback {
        const btCollisionObject* first;
        float depth = 0;
        Vec3 direction{0};
        explicit Deepest(const btCollisionObject* first) : first(first) {}
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* one, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            // Depth starts at 0, so mere touching never counts. Of points at distances -0.1 and
            // -0.3 the second wins, and its normal goes with it.
            if (-point.getDistance() > depth) {
                depth = -point.getDistance();
                // The normal is on the manifold's second object, towards its first.
                const Vec3 normal = FromBullet(point.m_normalWorldOnB);
                direction = one->getCollisionObject() == first ? normal : -normal;
            }
            return 0;
        }
    } deepest(&a);
    TheWorld().world.contactPairTest(&a, &b, deepest);
    if (deepest.depth <= 0 || deepest.direction == Vec3(0))
        return {};
    return Penetration{Base::Normalized(deepest.direction), deepest.depth};
}

}  // namespace Engine::Physics
