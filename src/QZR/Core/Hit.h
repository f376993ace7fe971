/*
 * A plain value record: the constructors fill it, the setters replace one part at a time without
 * checks, and the same four fields are described for reflection.
 */
#pragma once

#include "Base/BigInteger.h"
#include "Base/Geometry.h"
#include "Base/Reflection/Describe.h"

// One hit's damage, and where it came from: `origin` is the attacker's index, or -1 for none.
class Hit {
public:
    Hit() = default;
    // For a hit with no attacker, hence the -1.
    Hit(Base::Vec3 startPos, Base::BigInteger damage, bool critical) : Hit(startPos, std::move(damage), critical, -1) {}
    // The damage is taken by value and moved in, so a temporary number is not copied.
    Hit(Base::Vec3 startPos, Base::BigInteger damage, bool critical, int origin)
        : damage(std::move(damage)), critical(critical), origin(origin), startPosition(startPos) {}

    // Refers to the hit's own number, so it must not be used after the hit is gone, and SetDamage
    // changes what it shows.
    const Base::BigInteger& Damage() const { return damage; }
    void SetDamage(Base::BigInteger value) { damage = std::move(value); }
    bool Critical() const { return critical; }
    void SetCritical(bool value) { critical = value; }
    int Origin() const { return origin; }
    void SetOrigin(int value) { origin = value; }
    Base::Vec3 StartPosition() const { return startPosition; }
    void SetStartPosition(Base::Vec3 value) { startPosition = value; }

private:
    Base::BigInteger damage;
    bool critical = false;
    int origin = -1;
    Base::Vec3 startPosition{0};

    DESCRIBE_RECORD(Hit, damage, critical, origin, startPosition)
};
